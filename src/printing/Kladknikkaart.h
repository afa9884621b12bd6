#pragma once
// The draft print of one bending schedule, straight to the printer of role "Lijsten": one row
// and one drawing per post as the schedule print has them, in a simpler layout with a colour
// column, the date and time in the head, and a totals block that keeps auxiliary
// reinforcement apart. Dutch only, one copy, no dialog.

#include "core/Posttabel.h"
#include "printing/Knikkaartberekening.h"

#include <QString>
#include <array>

namespace kk::klad {

// What the editor hands the print: the schedule, the project's post table, its boxes as shown
// and the display formats of the length and gross-weight boxes.
struct Kladgegevens {
    double knikkaartID = 0;
    kk::Posttabel posttabel;
    QString projectnummer, projectomschrijving, aannemer;
    QString onderdeelnummer, onderdeelomschrijving;
    QString kaartnummer, kaartomschrijving, tekening, maker;
    QString lengteformaat = QStringLiteral("####0");
    QString gewichtformaat = QStringLiteral("######0.00");
};

inline constexpr int AantalSleutels = 131;
// Where a post goes that no other key holds: an empty or unusual diameter, a mesh type that
// does not begin with a capital. Its weight stays in sight in the block.
inline constexpr int Restsleutel = 130;

// The row of a post in this print: its kind, height and totals key.
struct Kladrij {
    QString soort;  // as printed: kinds before "9" other than "0" are shaped bars
    int hoogte = 0;
    int sleutel = 0;
    int groep = 1;  // 2: auxiliary reinforcement
};
Kladrij KladrijVan(const kk::knikkaart::Post& post, const QString& hulpwap);

// The label of a key in the totals block.
QString Kladlabel(int sleutel);

// Weights per group (0 ordinary, 1 auxiliary) and key, and the gross total of every post.
struct Kladtotalen {
    std::array<std::array<double, AantalSleutels>, 2> gewicht{};
    double totaal = 0;
};

// The texts of the totals block (headings, entries, the "Totaal" line).
QList<kk::knikkaart::Plaatstekst> Kladtotaalteksten(const Kladtotalen& t, const QString& gewichtformaat);

// The texts of a post's row whose top is y.
QList<kk::knikkaart::Plaatstekst> Kladrijteksten(const kk::knikkaart::Post& post, int y, int eenheid,
                                                 const QString& lengteformaat, const QString& gewichtformaat);

// The page head; datum "dd-mm-yy", tijd "HH:MM".
QList<kk::knikkaart::Plaatstekst> Kladkopteksten(const Kladgegevens& g, const QString& datum, const QString& tijd, int blad);

// The drawing of a post in its row whose top is y.
QList<kk::knikkaart::Tekenstuk> Kladtekening(const kk::knikkaart::Post& post, const QString& soort, int y, int eenheid);

// Prints the schedule. A failed read is reported; what was printed still goes out.
void Kladknikkaart(const Kladgegevens& g);

} // namespace kk::klad
