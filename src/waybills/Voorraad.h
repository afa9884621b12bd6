#pragma once
// Stock bookings of the waybills: one booking, the booking of a deviating mesh or support, the
// state change of a waybill and the save of its deviations.
#include <QList>
#include <QString>

namespace kk { class DbVerbinding; }

namespace modKnikkaarten {
// Set when a booking found no master row for its item; cleared by a state change before it books.
extern bool VoorraadFout;

// Books one stock change and writes its journal row (and, without a master row, its error row).
void BoekVoorraad(kk::DbVerbinding& verbinding, const QString& datum, const QString& omschrijving,
                  const QString& soort, const QString& sleutel, const QString& aantal,
                  const QString& gewicht, const QString& opmerking, int modus,
                  const QString& journaal);
}

namespace kk::vrachtbrieven {

// Outcome of a state change or a deviation save.
struct Boekingsuitslag {
    bool gelukt = false;        // bookings and state written (one transaction)
    bool voorraadFout = false;  // at least one item had no master row
    QString melding;            // why it did not happen: the server's text, or another workstation was first
};

// Books a deviating mesh or support (kind "N"/"S"), mode 1; gewicht gets the computed weight.
void Korrektie(kk::DbVerbinding& verbinding, const QString& kDatum, const QString& kOmschrijving,
               const QString& kSoort, const QString& kSleutel, const QString& kAantal,
               QString& kGewicht);

// The state button with this index (0 "G", 1 "L", 2 "H", 3 "T") on the saved waybill vrachtbriefID,
// whose state on screen is vanStatus. Books every post of its schedules and writes the new state
// in one transaction, only when the stored state is still vanStatus.
Boekingsuitslag WijzigStatus(kk::DbVerbinding& verbinding, int vrachtbriefID, int knop,
                             int vanStatus);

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

// Writes LDIAMETER of the changed rows and, on a delivered waybill (status 2), rebooks the new and
// the old side; one transaction.
Boekingsuitslag BewaarAfwijkingen(kk::DbVerbinding& verbinding, int vrachtbriefID,
                                  const QString& posttabel, int status,
                                  const QList<Afwijkingsregel>& regels);

} // namespace kk::vrachtbrieven
