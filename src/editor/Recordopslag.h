#pragma once
// The statements with which the editor saves a record: one UPDATE per level that writes every
// field of the level by the record's ID. Values come from the boxes as the screen shows them.
//
// Every text value is cut to its column and escaped for the quote that surrounds it; numbers
// are written as numbers whatever the box holds, so no typed value can change a statement.

#include "core/Opslag.h"
#include "core/Posttabel.h"

#include <QString>
#include <functional>
#include <optional>

namespace kk::editor {

// The text of box `index` as the screen shows it.
using Veldtekst = std::function<QString(int index)>;

// A number as statements write it where a blank leads: " 12", "-3.5".
QString Blankgetal(double waarde);

// The value forms of the save.
// T: the text between the quotes, at most `lengte` characters.
QString TekstWaarde(const QString& tekst, int lengte, const QString& aanhaling);
// T(S), a free text: its backslashes dropped, then as T.
QString VrijeTekstWaarde(const QString& tekst, int lengte, const QString& aanhaling);
// D: "dd-mm-yyyy" written "yyyy-mm-dd" between the quotes.
QString DatumWaarde(const QString& datum, const QString& aanhaling);
// N: a shown number (decimal comma) with a decimal point, unquoted.
QString GetalWaarde(const QString& getoond);
// L: a length shown in display units, written in millimetres after one blank.
QString LengteWaarde(const QString& getoond, int eenheid);

// The number of a level's record as its statement stores it (NUMID).
QString Nummerwaarde(int niveau, const QString& getoond);

// The statements. A parent ID above 0 adds the parent assignment of a new record.
QString Projectopdracht(const Veldtekst& tekst, double id, const QString& aanhaling);
QString Onderdeelopdracht(const Veldtekst& tekst, double id, double projectID, const QString& aanhaling);
QString Tekeningopdracht(const Veldtekst& tekst, double id, double projectID, const QString& aanhaling);
QString Knikkaartopdracht(const Veldtekst& tekst, int fase, double id, double onderdeelID, const QString& aanhaling);
// vormfiguur: the post's shape string or record of 700 characters.
QString Postopdracht(const Veldtekst& tekst, const QString& vormfiguur, const QString& soort, const QString& posttabel,
                     double id, double knikkaartID, int eenheid, const QString& aanhaling);

// ---- writing a record ----------------------------------------------------------------------

enum class Recorduitkomst {
    Bewaard,
    Verdwenen,     // the row was deleted meanwhile: nothing written
    NummerBezet,   // the number is taken at its level: nothing written
};

struct Opslagantwoord {
    Recorduitkomst uitkomst = Recorduitkomst::Bewaard;
    double id = 0;   // the record's ID; a new record's own
    QString nummer;  // the number the record was stored under
    QString stand;   // the record's Recordopslag::stand as stored
};

// A record the save writes: its table and ID (0 for a new record), its number and, for the check
// that the number is free, the number it had and the parent column its numbers count within.
struct Recordopslag {
    QString tabel;
    double id = 0;
    bool nieuw = false;
    QString nummer;           // NUMID as it will be stored
    QString oudNummer;        // NUMID as it was loaded; empty for a new record
    QString nummerbereik;     // the condition that limits the number check to the level's parent
    bool nummerControle = true;
    // The UPDATE of the record with the given ID.
    std::function<QString(double id)> opdracht;
    // What the change reads of the stored record before the UPDATE, in its transaction and under
    // the row's lock (the delivery date and planned weight a schedule holds, which erbij moves);
    // handed the record's ID; may be empty.
    std::function<void(double id)> ervoor;
    // What else the change brings with it, written in the same transaction after the UPDATE
    // (a schedule's planned weight that moves with its delivery date); may be empty. It is
    // handed the answer of an earlier save this one goes on top of (see kk::Bewaar), or null.
    std::function<void(const Opslagantwoord* eerder)> erbij;
    // What erbij starts from next time (the delivery date the save writes): kept in the answer.
    QString stand;
    QString wie;              // the change log's "who"
};

// The points between the steps of a save at which a save can be cut short.
enum class Opslagstap { Ingevoegd, Bijgewerkt, Gelogd };
// Called at each point of every save; a test makes it throw to cut the save short there.
void ZetOpslagonderbreking(std::function<void(Opslagstap)> onderbreking);

// Writes a record through kk::Bewaar: under the number reservation of its table the number is
// checked to be free (unless nummerControle is off), then the blank row of a new record, its
// UPDATE, what comes with it and the change log's line are committed together, so that a save cut
// short at any point leaves nothing. A statement the server refuses is rolled back and logged as
// tried. After a break at the COMMIT its mark is looked for (see kk::Bewaar); found, the answer is
// the record as it was stored. The screen keeps onbeslist while the record
// stays on it as typed, and drops it when the user leaves the record. A save after one whose
// outcome was unknown writes what was typed since: found stored, a new record is changed, not
// added again.
kk::Opslag<Opslagantwoord> BewaarRecord(const Recordopslag& record,
                                        std::optional<kk::Openstaand<Opslagantwoord>>& onbeslist);
// The same for a caller that keeps no unknown save.
kk::Opslag<Opslagantwoord> BewaarRecord(const Recordopslag& record);

// Makes the post table of a project when it is not there (a save cut short after the project's
// row was committed leaves a project without one). Throws kk::DbFout.
void ZorgVoorPosttabel(const kk::Posttabel& posttabel);

// Makes a new project's post table after its row is stored, showing the program busy. False when
// it could not be made now: the project gets it from ZorgVoorPosttabel when its parts are opened.
bool MaakNieuwePosttabel(const kk::Posttabel& posttabel);

} // namespace kk::editor
