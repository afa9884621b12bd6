/*
 * Prints the overview list and counts schedule posts for the totals lists. DrukOverzicht opens a
 * job on the "Lijsten" printer and gives a Paginaloop a callback that draws the head, plus its top
 * and bottom limits. It then places each selected row, naming the part only where it changes, and
 * ends with an unpaged totals line before closing the job. Each VulLijst overload clears the list
 * and counts posts into level 0 of the weights through Gewichten::Tel. The second overload first
 * reads the posts from the post table.
 */
#include "printing/Overzichtdruk.h"

#include "core/Afdrukken.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Paginaloop.h"
#include "printing/Staatdruk.h"

namespace kk::overzicht {

using modAlgemeen::PrintSmal;
using modAlgemeen::PrintTekst;

namespace {

constexpr int Regelafstand = 250;
constexpr int Kaartkolom = 2750;

// Column 0 (Totaal) starts at 6000 and each next one 1000 further, so column 4 (Lasstaat) starts
// at 10000.
int Waardekolom(int i) { return 6000 + 1000 * i; }

void Kop(const QString& wat, const QString& datum, const QString& tijd, int blad)
{
    PrintTekst(500, 500, modKnikkaarten::Firmanaam, 10);
    PrintTekst(6000, 500, QStringLiteral("Datum"));
    PrintTekst(6800, 500, datum);
    PrintTekst(10000, 500, QStringLiteral("Blad"));
    PrintTekst(10500, 500, QString::number(blad));
    PrintTekst(500, 800, wat);
    PrintTekst(6000, 800, QStringLiteral("Tijd"));
    PrintTekst(6800, 800, tijd);
    PrintTekst(500, 1300, QStringLiteral("Onderdeel"), 7);
    PrintSmal(Kaartkolom, 1300, QStringLiteral("Knikkaart"));
    const char* koppen[] = {"   Totaal", "     Knip", "    Kn.BA", "    Kn.BM", " Lasstaat"};
    for (int i = 0; i < 5; ++i) PrintSmal(Waardekolom(i), 1300, QString::fromLatin1(koppen[i]));
}

} // namespace

void DrukOverzicht(const QString& wat, const QList<Overzichtrij>& rijen, const std::array<QString, 5>& totalen)
{
    const QDateTime nu = kk::Klok::Nu();
    const QString datum = nu.toString(QStringLiteral("dd-MM-yy"));
    const QString tijd = nu.toString(QStringLiteral("HH:mm"));
    modAlgemeen::PrintOpdracht(true, modAlgemeen::rolLijsten, 1);
    // The head stands on the first page also without a row.
    kk::Paginaloop bladen;
    bladen.kop = [&](int blad) { Kop(wat, datum, tijd, blad); };
    bladen.boven = 1600;   // the first row, under the head
    bladen.onder = 15000;  // no row begins below this
    bladen.Volgende();
    QString deel, geprint;
    bool eerste = true;
    for (const Overzichtrij& r : rijen) {
        // The grid names a part on its first row only; a later row still belongs to it.
        if (!r.onderdeel.isEmpty()) deel = r.onderdeel;
        // The part is taken before the selection test, so an unselected first row still names the
        // part for the selected rows after it.
        if (!r.geselecteerd) continue;
        bladen.Plaats();
        const int y = int(bladen.y);
        // Rows of parts A, A, B print "A" on the first row, nothing on the second and "B" on the
        // third.
        if (eerste || deel != geprint) PrintTekst(500, y, deel.left(50).trimmed());
        eerste = false;
        geprint = deel;
        PrintTekst(Kaartkolom, y, r.kaart.left(50).trimmed());
        for (int i = 0; i < 5; ++i) PrintSmal(Waardekolom(i), y, r.waarden[i]);
        bladen.y += Regelafstand;
    }
    // The total stands 50 below the next free row without a call to Plaats, so no page break is
    // checked for it.
    const int y = int(bladen.y) + 50;
    PrintTekst(500, y, QStringLiteral("Totaal"));
    for (int i = 0; i < 5; ++i) PrintSmal(Waardekolom(i), y, totalen[i]);
    modAlgemeen::PrintOpdracht(false, 0, 0);
}

void VulLijst(QStringList& lijst, bool totaalstaat, const QList<kk::staten::Staatpost>& posten,
              kk::staten::Gewichten& gewichten)
{
    // Only the list is cleared; the counts go into gewichten, which is not cleared here and adds
    // to what level 0 already holds.
    lijst.clear();
    // Only the totals or diameter list; the mesh types come from modKnikkaarten::Nettypes.
    gewichten.Tel(totaalstaat ? kk::staten::Totaalstaat : kk::staten::Diameterstaat, posten, modKnikkaarten::Nettypes);
}

void VulLijst(QStringList& lijst, bool totaalstaat, const Posttabel& posttabel, qlonglong kaartID, bool bruto,
              kk::staten::Gewichten& gewichten)
{
    const QList<kk::staten::Staatpost> posten = kk::staten::LeesStaatposten(posttabel, kaartID, bruto, false);
    VulLijst(lijst, totaalstaat, posten, gewichten);
}

} // namespace kk::overzicht
