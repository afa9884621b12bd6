#pragma once
// What the editor's screen reads and writes besides the save of a record: the parent of a
// level, the numbers it proposes, the look-ups of the code and type fields and the header of a
// continuation schedule. Every statement names its columns; every value is bound.
// Each function throws kk::DbFout when the server refuses.

#include "editor/Editorvelden.h"
#include "editor/Recordopslag.h"

#include <QString>
#include <optional>

namespace kk::editor {

// The parent record whose children a level's records are. The projects have none.
struct Ouderbereik {
    QString kolom;  // empty for the projects
    qlonglong id = 0;
    // "KOLOM=id", the condition of a statement; empty for the projects.
    QString Voorwaarde() const;
};
Ouderbereik Ouder(int niveau, double projectID, double onderdeelID, double knikkaartID);

// The condition of the schedules of a project, whose numbers may run on over its parts.
QString KnikkaartenVanProject(double projectID);

// The columns the screen loads of a level's record: the ID, its shown fields and what the level
// shows besides.
QString Laadkolommen(int niveau, const Veldinstellingen& instellingen);

// The highest number of the records of a table under their parent; empty when there is none.
// tabel: one of the editor's level tables.
QString LaatsteNummer(const QString& tabel, const Ouderbereik& ouder);

// The number after the highest schedule number of the project; 1 for a project without any.
int VolgendKnikkaartnummer(double projectID);

// The number of posts of a schedule. posttabel: a checked post table name.
int AantalPosten(const QString& posttabel, double knikkaartID);

// Stores a schedule's delivery date as shown ("dd-mm-yy"), through kk::Bewaar: after a break the
// date the row holds tells whether it is stored.
kk::Opslag<bool> ZetLeverdatum(double knikkaartID, const QString& datum);

// The number of an executor's voucher; none when no voucher has that ID.
std::optional<QString> Bonnummer(double bonID);

// Writes the header of a new continuation schedule into its blank row: the schedule's shown
// fields (boxes 301 to 308), its phase and its part; the delivery columns start empty.
void SchrijfVervolgstaat(const Veldtekst& tekst, int fase, double id, double onderdeelID);

// A continuation schedule as it was made.
struct Vervolgstaat {
    double id = 0;
    QString nummer;  // as stored and shown
};
// Makes the continuation schedule of a full one, through kk::Bewaar: under the number reservation
// of the schedules, its blank row and its header (boxes 302 to 308 as tekst shows the full
// schedule, the phase, the part) with the next number over the whole project, in one
// transaction. Its commit's mark is looked for after a break; the screen keeps
// onbeslist while it stays on the full schedule.
kk::Opslag<Vervolgstaat> MaakVervolgstaat(const Veldtekst& tekst, int fase, double projectID, double onderdeelID,
                                          std::optional<kk::Openstaand<Vervolgstaat>>& onbeslist);

// What a look-up of a key found for the post being typed.
struct Opzoekrij {
    QString numid;                          // the key as the table holds it
    std::optional<QString> vormfiguur;      // STAAF, NET, SUPPORT, CONSTRUCTIE: the post's record
    std::optional<QString> bewerkingscode;  // DIAMETER: "J", bend, mandrel and description
    double diametercorrectie = 0;           // DIAMETER
};
enum class Opzoekuitkomst { OngeldigeTabel, Afwezig, Gevonden };
struct Opzoeking {
    Opzoekuitkomst uitkomst = Opzoekuitkomst::Afwezig;
    Opzoekrij rij;
};
// Looks the key up in the NUMID of a table. A master table of the posts gives its values;
// any other table only answers whether the row is there. A table name that is not a plain
// name sends no statement.
Opzoeking ZoekOp(const QString& tabel, const QString& sleutel, int eenheid);

} // namespace kk::editor
