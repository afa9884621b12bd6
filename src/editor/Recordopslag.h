#pragma once
// The statements with which the editor saves a record: one UPDATE per level that writes every
// field of the level by the record's ID. Values come from the boxes as the screen shows them.
//
// Every text value is cut to its column and escaped for the quote that surrounds it; numbers
// are written as numbers whatever the box holds, so no typed value can change a statement.

#include "core/Posttabel.h"

#include <QString>
#include <functional>
#include <optional>

namespace kk { class DbVerbinding; }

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
    QString wie;              // the change log's "who"
};

enum class Opslaguitkomst {
    Bewaard,
    Verdwenen,     // the row was deleted meanwhile: nothing written
    NummerBezet,   // the number is taken at its level: nothing written
};

struct Opslagantwoord {
    Opslaguitkomst uitkomst = Opslaguitkomst::Bewaard;
    double id = 0;  // the record's ID; a new record's own
    bool naBreuk = false;  // stored, though the connection broke as the save was committed
    QString nummer;        // with naBreuk: the number the record was stored under
};

// A new record whose commit lost its answer while nobody could tell yet whether the server
// carried it out. The screen keeps it while the record stays on screen as typed: saved again,
// the first save is looked up before anything is written, so that it is never stored twice.
struct Onbeslist {
    QString tijdstip, wie, opdracht;  // its change log's line
    double id = 0;
    QString nummer;
};

// The points between the steps of a save at which a save can be cut short.
enum class Opslagstap { Ingevoegd, Bijgewerkt, Gelogd };
// Called at each point of every save; a test makes it throw to cut the save short there.
void ZetOpslagonderbreking(std::function<void(Opslagstap)> onderbreking);

// Writes a record: under the number reservation of its table the number is checked to be free
// (unless nummerControle is off), then the blank row of a new record, its UPDATE and the change
// log's line are committed together, so that a save cut short at any point leaves nothing.
// A statement the server refuses is rolled back, logged as tried and thrown as kk::DbFout.
// When the commit's answer is lost, the log line of the same transaction tells what was stored:
// a record found is answered with naBreuk; one not stored is thrown with nietOpgeslagen. While
// the broken session still stands on the server nobody can tell: the failure is thrown as it
// came, and a new record's save is kept in onbeslist, which the next save of it hands back.
Opslagantwoord BewaarRecord(const Recordopslag& record, std::optional<Onbeslist>* onbeslist = nullptr);

// Makes the post table of a project when it is not there (a save cut short after the project's
// row was committed leaves a project without one). Throws kk::DbFout.
void ZorgVoorPosttabel(const kk::Posttabel& posttabel);

} // namespace kk::editor
