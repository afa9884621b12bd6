#pragma once
// What the waybill editor reads and writes, apart from its window: the schedules its grid lists,
// the selection label, the delivery-date window, the save and the deletion.

#include "core/Bladeren.h"

#include <QDate>
#include <array>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace kk {
class DbVerbinding;
template <class T> struct Opslag;
template <class T> struct Openstaand;
} // namespace kk

namespace kk::vrachtbrieven {

// The fields Tekst(1) to Tekst(11) as shown, index 0 unused.
using Veldteksten = std::array<QString, 12>;

// One listed schedule of the grid.
struct Gridregel {
    QString onderdeel;  // column 0: part number and description on a part's first row, else empty
    QString knikkaart;  // column 1: number and description in 100 characters, then " " + ID
    QString gewicht;    // column 2: "#####0.000"
    bool geselecteerd = false;
    qlonglong id = 0;
};

// The schedule ID a grid row carries after its hundredth character ("" when none).
QString KnikkaartIDtekst(const QString& kolom1);

// The project's schedules the waybill lists in its state (0, 1, 2 or 9) and how they start out
// selected: state 0 the free ones and, of a saved waybill, its own; 1 and 2 its own; 9 all, those
// on its subsequent-delivery rows selected. nummerbreedte is the schedule-number width.
// gevonden tells whether the project has any schedule at all, listed or not.
QList<Gridregel> LeesGridregels(kk::DbVerbinding& verbinding, double projectID, int status, double huidigID,
                                const QString& huidigNummer, int nummerbreedte, bool* gevonden = nullptr);

// "Geselecteerd " + selected + " van " + total + "kg", each "###,##0.00" in ten characters.
QString Selectielabel(double geselecteerd, double totaal);
// True when the label says that nothing worth saving is selected.
bool NietsGeselecteerd(const QString& label);

// Where a delivery date lies against today: 0 within today -7 .. today +360, 1 too late, -1 too
// early.
int Datumvenster(const QDate& datum, const QDate& vandaag);

// The project a new waybill is typed for: its description and the delivery address the waybill
// starts from.
struct Vrachtbriefproject {
    double id = 0;
    QString omschrijving, afleveradres, postkode, plaats;
};
// The project of this number; none when there is no such project. Throws kk::DbFout.
std::optional<Vrachtbriefproject> ZoekProject(kk::DbVerbinding& verbinding, const QString& projectnummer);

// The row a navigation lands on, with the VRACHTBRIEF columns by name; an empty current number
// counts as "last".
std::optional<kk::Rij> ZoekVrachtbrief(kk::DbVerbinding& verbinding, kk::Richting richting, const QString& huidigNummer);

// What a workstation saw of a stored waybill when it loaded it. A save or a delete goes ahead
// only while the waybill still stands so: the same number, the same state, the same schedules
// and the same values in every other column the screen shows and a save writes.
struct Vrachtbriefstand {
    double id = 0;
    QString nummer;
    int status = 0;
    QList<qlonglong> kaarten;  // its schedules by ID, ascending: VRNR, or its subsequent-delivery rows
    QStringList kop;           // KOPID, DATUM, the address, KOSTEN and the remarks, as read
    bool operator==(const Vrachtbriefstand&) const = default;
};

// The stand of a waybill row read with its columns by name (as ZoekVrachtbrief reads it), with
// the schedules it carries.
Vrachtbriefstand StandVan(const kk::Rij& rij, const QList<qlonglong>& kaarten);

// The schedules of the stored waybill as they stand now, by ID ascending: those whose VRNR holds
// its number, or for a subsequent delivery (state 9) those on its rows. With vergrendel they stay
// locked until the transaction ends.
QList<qlonglong> Eigenkaarten(kk::DbVerbinding& verbinding, double id, const QString& nummer, int status,
                              bool vergrendel = false);
// The stand of stored waybill id now; none when it is gone.
std::optional<Vrachtbriefstand> LeesStand(kk::DbVerbinding& verbinding, double id, bool vergrendel = false);

// What OK hands the save.
struct Vrachtbriefopdracht {
    double huidigID = 0;        // 0 for a new waybill
    int status = 0;             // a new waybill's state: 0, or 9 for a subsequent delivery
    Vrachtbriefstand geladen;   // a stored waybill as the screen loaded it
    Veldteksten velden;   // as shown; field 1 is ignored for a new waybill
    QList<qlonglong> geselecteerd;  // listed schedules, selected
    QList<qlonglong> vrij;          // listed schedules, not selected
    double geselecteerdGewicht = 0;
    bool datumsVerplaatsen = false;  // ParameterW1(7) > 0
};

enum class Vrachtbriefuitkomst {
    Bewaard,
    Bezet,        // a selected schedule is on another waybill: nothing written
    Verdwenen,    // the waybill was deleted elsewhere: nothing written
    Gewijzigd,    // another workstation changed its number, state or schedules since it was loaded
    Vastgelopen,  // another workstation's work on the same rows stopped it twice: nothing written
};

struct Opslaguitslag {
    Vrachtbriefuitkomst uitkomst = Vrachtbriefuitkomst::Bewaard;
    double id = 0;
    QString nummer;           // the waybill's number, a new one's as given
    QStringList bezet;        // the schedules another waybill holds: "schedule number (waybill)"
};

// The save of OK, through kk::Bewaar, all in one transaction: the new number (held by the
// table's number reservation until its row carries it), the row, the schedule links or the
// subsequent-delivery rows, the weight and, when asked, the delivery dates moved with their
// planned weights. A stored waybill keeps its state and is written only while it stands as it
// was loaded. A schedule is linked only when it is free or this waybill's, and freed only when it
// is this waybill's.
// After a break its commit's mark is looked for; found, the answer names a new waybill's ID and
// number. Moved delivery dates book the schedules' weights as stored, read under their locks.
// onbeslist is the screen's: a
// save whose outcome stayed unknown is looked for before this one writes anything; found stored,
// what was changed since is not written, and the outcome says so (latereNietBewaard).
kk::Opslag<Opslaguitslag> BewaarVrachtbrief(kk::DbVerbinding& verbinding, const Vrachtbriefopdracht& opdracht,
                                            std::optional<kk::Openstaand<Opslaguitslag>>& onbeslist);
kk::Opslag<Opslaguitslag> BewaarVrachtbrief(kk::DbVerbinding& verbinding, const Vrachtbriefopdracht& opdracht);

enum class Verwijderuitkomst { Verwijderd, Verdwenen, Gewijzigd, Vastgelopen };

// Deletes the waybill loaded as geladen, by its ID, and frees the schedules linked to it, in one
// transaction, through kk::Bewaar; only while it stands as it was loaded. After a break it looks
// for the row: gone is deleted.
kk::Opslag<Verwijderuitkomst> VerwijderVrachtbrief(kk::DbVerbinding& verbinding, const Vrachtbriefstand& geladen,
                                                   std::optional<kk::Openstaand<Verwijderuitkomst>>& onbeslist);
kk::Opslag<Verwijderuitkomst> VerwijderVrachtbrief(kk::DbVerbinding& verbinding, const Vrachtbriefstand& geladen);

// Messages of a save or a delete that another workstation stopped.
QString Opslagmelding(Vrachtbriefuitkomst uitkomst);
QString Verwijdermelding(Verwijderuitkomst uitkomst);

} // namespace kk::vrachtbrieven
