#pragma once
// The waybill on paper: the print of the waybill editor's print button (boxed, or plain text
// while OpmaakZQW is off) and the batch print of a range of waybills, on the printer of role
// "Vrachtbrieven" or into workbooks.

#include "waybills/Vrachtbriefkop.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace kk {
class DbVerbinding;
template <class T> struct Opslag;
} // namespace kk

namespace kk::vrachtbrieven {

// ---- reading -------------------------------------------------------------------------------

// The stored waybill of this number; none when there is no such row. Throws kk::DbFout.
std::optional<Vrachtbriefrij> LeesVrachtbrief(kk::DbVerbinding& verbinding, const QString& nummer);
// The header record's project columns; none when the project is not there. Throws kk::DbFout.
std::optional<Projectkop> LeesProjectkop(kk::DbVerbinding& verbinding, qlonglong projectID);
// The schedules whose VRNR holds the number, by part and schedule number. Throws kk::DbFout.
QList<Kaartregel> LeesKaarten(kk::DbVerbinding& verbinding, const QString& vrachtbriefnummer);
// A subsequent delivery's own schedules (VRACHTBRIEFREGEL), after giving them phase 1: a save,
// through kk::Bewaar, whose answer is the schedules; after a break its commit's mark is looked for.
kk::Opslag<QList<Kaartregel>> LeesNaleverkaarten(kk::DbVerbinding& verbinding, qlonglong vrachtbriefID);
// The posts of these schedules summed per kind for the plain-text layout. Throws kk::DbFout,
// also when the project's post table is missing.
Soortoverzicht LeesSoortoverzicht(kk::DbVerbinding& verbinding, qlonglong projectID, const QList<Kaartregel>& kaarten);
// The kind weights of each schedule for a workbook, net or gross as the project says.
// Throws kk::DbFout.
QList<Soortgewichten> LeesSoortgewichten(kk::DbVerbinding& verbinding, qlonglong projectID,
                                         const QList<Kaartregel>& kaarten);

// ---- the waybill editor's print --------------------------------------------------------------

// The print button: nummer as field 1 shows it, huidigID and vrachtStatus the form's. Asks the
// copies, reads the stored waybill and prints it boxed (OpmaakZQW on) or as plain text. A
// failed statement is reported and nothing is printed. A subsequent delivery prints only once
// its schedules' phase is stored, also when that is found after a break; its outcome is said as
// every save's (modKnikkaarten::MeldOpslag).
void PrintVrachtbrief(kk::DbVerbinding& verbinding, const QString& nummer, qlonglong huidigID, int vrachtStatus);
// The same print in the boxed layout and in the plain-text layout, whatever OpmaakZQW says.
void PrintenMaarZQW(kk::DbVerbinding& verbinding, const QString& nummer, qlonglong huidigID, int vrachtStatus);
void PrintenMaar(kk::DbVerbinding& verbinding, const QString& nummer, qlonglong huidigID, int vrachtStatus);
// The plain-text header block, one line after another from the printer's current position; sP is
// the header record with the page number from position vanafPagina on.
void PrintKop(const QString& sP, int vanafPagina = Koplengte + 1);

// ---- the batch -------------------------------------------------------------------------------

// The range of the batch: two waybill numbers, both included, and a customer (0 for every
// customer).
struct Batchbereik {
    QString van, tm;
    int klant = 0;
    bool operator==(const Batchbereik&) const = default;
};
// What the range takes as a waybill number: ten digits.
bool IsVrachtbriefnummer(const QString& tekst);

// The select of the batch: the VRACHTBRIEF columns the prints read, '?' for the numbers and, with a customer,
// the customer (a waybill belongs to its project's customer, PROJECT.KLANT).
QString Batchselectie(bool metKlant);

// Where the workbooks go; an interface so that the run does not depend on how they are made.
class Werkbladdoel {
public:
    virtual ~Werkbladdoel() = default;
    virtual bool Open(const QString& sjabloon, QString* fout) = 0;
    virtual void ZetTekst(int rij, int kolom, const QString& tekst) = 0;
    // The number rounded to the decimals it is shown with.
    virtual void ZetGetal(int rij, int kolom, double getal, int decimalen) = 0;
    virtual bool BewaarAls(const QString& pad, QString* fout) = 0;
};

struct Batchopties {
    // The folder "Excel" of the program folder when it is there: the run writes workbooks.
    QString excelmap;
    std::function<std::unique_ptr<Werkbladdoel>()> nieuwWerkblad;
    // Shows a written workbook; false when nothing can show it.
    std::function<bool(const QString&)> toon;
};

struct Batchuitslag {
    QStringList gedaan;      // waybill numbers printed or written
    QStringList nietGedaan;  // "number: reason"
    QStringList nietGetoond; // workbooks written that nothing could show
    bool selectieGelukt = true;
    QString melding;         // what the user is told at the end; empty when all went well
};

// The folder "Excel" in the program folder (any case of its name); empty when there is none.
QString Excelmap(const QString& programmamap);

// One waybill of the batch with all the run prints or writes of it; fout is why it cannot be.
struct Batchbrief {
    Vrachtbriefrij rij;
    std::optional<Projectkop> project;
    QList<Kaartregel> kaarten;
    QList<Soortgewichten> gewichten;  // with soortgewichten
    Soortoverzicht overzicht;         // with overzicht
    QString fout;
};
// The waybills of the range with their projects, schedules (a subsequent delivery's own, as
// its print button lists them) and, when asked, the kind weights and the per-kind summary, in
// a few statements whatever the number of waybills. Throws kk::DbFout when the waybills
// themselves cannot be read; a later statement that fails marks the waybills it concerns.
QList<Batchbrief> LeesBatch(kk::DbVerbinding& verbinding, const Batchbereik& bereik, bool soortgewichten,
                            bool overzicht);

// Prints (or writes) every waybill of the range as one run. A waybill whose data cannot be
// read, whose template cannot be opened or whose workbook cannot be saved is left out; the
// others still go. Asks nothing and tells nothing: the caller shows the result's melding.
Batchuitslag PrintVrachtbrieven(kk::DbVerbinding& verbinding, const Batchbereik& bereik, const Batchopties& opties);

} // namespace kk::vrachtbrieven
