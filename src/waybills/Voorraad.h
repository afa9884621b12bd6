#pragma once
// Stock bookings of the waybills: one booking, the booking of a deviating mesh or support, the
// state change of a waybill and the save of its deviations.
#include "core/Posttabel.h"

#include <QList>
#include <QString>
#include <optional>

namespace kk {
class DbVerbinding;
template <class T> struct Opslag;
template <class T> struct Openstaand;
} // namespace kk

namespace modKnikkaarten {
// Books one stock change and writes its journal row (and, without a master row, its error row).
// The journal is "VOORRAADMUTATIE"; another name is refused (kk::DbFout) before any statement.
// True when the item had no master row: the change went to the error rows only. A stock column
// that cannot hold the change is refused in words; within a caller's transaction without what
// the column holds, which that transaction, refused, can no longer read.
bool BoekVoorraad(kk::DbVerbinding& verbinding, const QString& datum, const QString& omschrijving,
                  const QString& soort, const QString& sleutel, const QString& aantal,
                  const QString& gewicht, const QString& opmerking, int modus,
                  const QString& journaal);

// What a booking is made of, apart from the database.
// The master table of a stock kind ("N" NET, "S" SUPPORT, "R" and "H" DIAMETER); empty for
// every other kind, which books nothing.
QString VoorraadTabel(const QString& soort);
// The stock column a mode changes: "G" for modes 2 and 3, "VOORRAAD", "R" for coil.
QString VoorraadKolom(const QString& soort, int modus);
// A diameter as DIAMETER.NUMID holds it: right-aligned in two characters.
QString Diametersleutel(const QString& code);
// The stock kind of a post: a shaped bar books coil ("R") when made on the stirrup automat
// ("A"), straight bar ("H") otherwise; every other post kind books as its own letter.
QString VoorraadSoort(const QString& postsoort, const QString& buigbewerking);
// A weight in the shown form (two decimals, decimal comma) and a shown number read back.
QString ToonGewicht(double gewicht);
double Getoond(const QString& tekst);
}

namespace kk::vrachtbrieven {

// The answer of a state change or a deviation save that ran to its end (kk::Bewaar): a statement
// the server refused or a connection that broke is the save's outcome, not this.
struct Boekingsuitslag {
    bool gelukt = false;        // bookings and state written (one transaction)
    bool voorraadFout = false;  // at least one item had no master row
    // Why nothing was written, in the program's words: another workstation was first, a stock
    // column that cannot hold the booking, a code its master table does not hold.
    QString melding;
    int postID = 0;             // the post whose deviation was refused ("Niet aanwezig") or changed elsewhere
};

// One booking of a state change or a deviation save, before it is made.
struct Voorraadboeking {
    bool korrektie = false;  // through Korrektie (the deviating item) rather than BoekVoorraad
    QString soort;           // stock kind
    QString sleutel;         // item code
    QString aantal;          // count, shown form
    QString gewicht;         // weight, shown form
    int modus = 0;
    QString omschrijving;
};

// A post as the state change reads it.
struct Postregel {
    QString soort;           // post kind
    QString diameter;        // item code as planned
    double gewicht = 0;      // net or gross weight, as the project says
    QString aantal;          // count text (a*b allowed)
    QString buigbewerking;
    QString ldiameter;       // the item delivered instead, empty when none
};

// The bookings the state button with this index makes for one post of waybill nummer, in order.
QList<Voorraadboeking> Postboekingen(int knop, const Postregel& post, const QString& nummer);
// Makes one booking on the connection; true when its item had no master row.
bool Boek(kk::DbVerbinding& verbinding, const QString& datum, const Voorraadboeking& boeking);

// The width LDIAMETER gets where a deviation does not fit: every master table's code fits.
inline constexpr int Afwijkingsbreedte = 10;

// Books a deviating mesh or support (kind "N"/"S"), mode 1; gewicht gets the computed weight.
// True when the item had no master row.
bool Korrektie(kk::DbVerbinding& verbinding, const QString& kDatum, const QString& kOmschrijving,
               const QString& kSoort, const QString& kSleutel, const QString& kAantal,
               QString& kGewicht);

// The state button with this index (0 "G", 1 "L", 2 "H", 3 "T") on the saved waybill vrachtbriefID,
// whose state on screen is vanStatus, through kk::Bewaar. Books every post of its schedules and
// writes the new state in one transaction, only when the stored state is still vanStatus. The
// bookings carry the waybill's saved delivery date and read its saved schedules. After a break its
// commit's mark is looked for. onbeslist is the screen's: a state change whose
// outcome stayed unknown is looked for before this one books anything.
kk::Opslag<Boekingsuitslag> WijzigStatus(kk::DbVerbinding& verbinding, int vrachtbriefID, int knop, int vanStatus,
                                         std::optional<kk::Openstaand<Boekingsuitslag>>& onbeslist);
kk::Opslag<Boekingsuitslag> WijzigStatus(kk::DbVerbinding& verbinding, int vrachtbriefID, int knop, int vanStatus);

// One changed row of the deviations view.
struct Afwijkingsregel {
    int postID = 0;
    QString soort;          // stock kind as the view shows it ("R", "H", "N", "S", ...)
    QString origineel;      // the post's DIAMETER
    QString nieuw;          // the typed deviation (trimmed on save)
    QString oud;            // LDIAMETER as loaded
    QString gewicht;        // shown form
    QString aantal;         // count text (a*b allowed)
};

// The rebookings of one changed deviation on a delivered waybill: the new side, then the old.
QList<Voorraadboeking> Afwijkingsboekingen(const Afwijkingsregel& regel, const QString& nummer);

// Writes LDIAMETER of the changed rows and, on a delivered waybill (status 2), rebooks the new and
// the old side with the post's kind, code, count and weight as stored, read under the post's lock;
// one transaction, through kk::Bewaar. onbeslist as for WijzigStatus.
kk::Opslag<Boekingsuitslag> BewaarAfwijkingen(kk::DbVerbinding& verbinding, int vrachtbriefID,
                                              const kk::Posttabel& posttabel, int status,
                                              const QList<Afwijkingsregel>& regels,
                                              std::optional<kk::Openstaand<Boekingsuitslag>>& onbeslist);
kk::Opslag<Boekingsuitslag> BewaarAfwijkingen(kk::DbVerbinding& verbinding, int vrachtbriefID,
                                              const kk::Posttabel& posttabel, int status,
                                              const QList<Afwijkingsregel>& regels);

} // namespace kk::vrachtbrieven
