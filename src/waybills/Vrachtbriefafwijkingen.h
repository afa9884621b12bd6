#pragma once
// The deviations view of the waybill editor, apart from its window: the posts of the waybill's
// schedules as its grid shows them, the look-up of a typed item code, and the project's net flag
// that decides which weight the waybills count.

#include <QList>
#include <QString>
#include <optional>

namespace kk { class DbVerbinding; }

namespace kk::vrachtbrieven {

// One row of the deviations grid, its columns 0 to 8.
struct Afwijkingsrij {
    QString onderdeel;  // part number and description on a part's first row only
    QString knikkaart;  // schedule number and description on a schedule's first row only
    QString post;       // the post number in 100 characters, then the post's ID
    QString soort;      // the stock kind of a shaped bar ("R" coil, "H" straight), else the post kind
    QString origineel;  // DIAMETER
    QString afwijking;  // LDIAMETER
    QString gewicht;    // net or gross weight, decimal comma
    QString aantal;     // count text
    QString oud;        // LDIAMETER as loaded
};

// The post ID a grid row carries after its hundredth character; 0 when none.
int PostIDuitKolom(const QString& kolom2);

// True when the project of that number counts net weights (NETTOJN "J").
bool IsNetto(kk::DbVerbinding& verbinding, const QString& projectnummer);
// The net flag (NETTOJN) of the project with this ID as stored; none when there is no such
// project. Throws kk::DbFout.
std::optional<QString> Nettovlag(kk::DbVerbinding& verbinding, qlonglong projectID);

// The posts of every schedule on the waybill, by part and schedule number. The post table is
// the project's; a name that is no post table's throws kk::DbFout before anything is sent.
QList<Afwijkingsrij> LeesAfwijkingsrijen(kk::DbVerbinding& verbinding, const QString& vrachtbriefnummer,
                                         double projectID, bool netto);

// True when the master table of the row's kind holds the typed code: NET for "N", SUPPORT for
// "S", DIAMETER (right-aligned in two characters) for any other kind.
bool Afwijkingbestaat(kk::DbVerbinding& verbinding, const QString& soort, const QString& code);

} // namespace kk::vrachtbrieven
