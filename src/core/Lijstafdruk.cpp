#include "core/Lijstafdruk.h"

#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Lijstvenster.h"
#include "core/Twips.h"
#include "core/Vertaal.h"

#include <QLabel>
#include <QTableWidget>
#include <array>
#include <cmath>

namespace kk {

namespace {

// A word of the print in the user's language; the Dutch word when the texts cannot be read.
QString Woord(const QString& woord)
{
    try {
        return modKnikkaarten::Vertaal(woord, QStringLiteral("txt"), QString());
    } catch (const DbFout&) {
        return woord;
    }
}

// What the print reads of a list window. Windows built on Lijstvenster give the widths in
// twips as their column descriptions set them; any other window named frmLijst... is read
// from its controls.
struct Lijstgegevens {
    QWidget* venster;
    Lijstvenster* lijst;
    QTableWidget* grid;

    int Grootte() const
    {
        if (lijst) return lijst->Lettergrootte();
        auto* letter = venster->findChild<QLabel*>(QStringLiteral("Letter"));
        bool ok = false;
        int g = letter ? letter->text().trimmed().toInt(&ok) : 0;
        return ok && g > 0 ? g : (grid ? grid->font().pointSize() : 8);
    }
    int Breedte() const { return Twips::VanPixels(Venstermaat(venster).width()); }
    void ZetBreedte(int twips) const
    {
        if (lijst) return lijst->ZetVensterBreedte(twips);
        ZetVenstermaat(venster, twips, Twips::VanPixels(Venstermaat(venster).height()));
    }
    int Kolombreedte(int k) const { return lijst ? lijst->Kolombreedte(k) : Twips::VanPixels(grid->columnWidth(k)); }
    int Uitlijning(int k) const
    {
        if (lijst) return lijst->Kolomuitlijning(k);
        QTableWidgetItem* kop = grid->item(0, k);
        return kop && (Qt::Alignment(kop->textAlignment()) & Qt::AlignRight) ? 7 : 1;
    }
    QString Tekst(int r, int k) const
    {
        QTableWidgetItem* item = grid->item(r, k);
        return item ? item->text() : QString();
    }
    QColor Eerstekleur(int r) const
    {
        QTableWidgetItem* item = grid->item(r, 0);
        if (!item || item->background().style() == Qt::NoBrush) return QColor(Qt::white);
        return item->background().color();
    }
};

} // namespace

int Kolomlengte(int breedte, int grootte)
{
    if (grootte <= 0) return 0;
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    return int(std::nearbyint(breedte / (grootte * 12.5)));
}

QString LijstUitlijnen(const QString& tekst, int n, int uitlijning)
{
    if (n <= 0) return QString();
    if (uitlijning == 1) return tekst.leftJustified(n, ' ', true);
    QString t = tekst + ' ';
    return t.size() >= n ? t.right(n) : t.rightJustified(n, ' ');
}

void LijstPrinten(QWidget* venster)
{
    const QString datum = Woord(QStringLiteral("Datum"));
    const QString blad = Woord(QStringLiteral("Blad"));
    if (!IsLijstvenster(venster)) return;
    Lijstgegevens l{venster, qobject_cast<Lijstvenster*>(venster),
                    venster->findChild<QTableWidget*>(QStringLiteral("Grid"))};
    if (!l.grid) return;

    using namespace modAlgemeen;
    const QString titel = venster->windowTitle();
    const int grootte = l.Grootte();

    const double paginabreedte = Printer().PaginaBreedte();
    if (l.Breedte() > paginabreedte - 200) {
        QString vraag = Woord(QStringLiteral("Breedte te groot voor de printer.")) + "\n"
                        + Woord(QStringLiteral("Aanpassen J/N "));
        if (MsgBox(vraag, Knoppen::JaNee, Pictogram::Vraag) != vbJa) return;
        l.ZetBreedte(int(paginabreedte - 200));
    }

    l.grid->setCurrentCell(0, 0);
    int positie = 19999;
    int pagina = 0;
    // Only the first ten columns have a place on the page.
    std::array<int, 10> kolompositie{};
    std::array<int, 10> kolomlengte{};
    const int rijen = l.grid->rowCount();
    const int kolommen = l.grid->columnCount();

    for (int r = 1; r < rijen; ++r) {
        if (positie > Printer().PaginaHoogte() - 1000) {
            if (pagina == 0) PrintOpdracht(true, rolLijsten, 1);
            else Printer().NieuwePagina();
            positie = 100;
            ++pagina;
            PrintTekst(0, positie, titel, grootte);
            PrintTekst(8000, positie, datum + " : " + Klok::Vandaag().toString(QStringLiteral("dd-MM-yy")), 0);
            positie += 300;
            PrintTekst(0, positie, modKnikkaarten::Firmanaam, 0);
            PrintTekst(8000, positie, blad + " : " + QString::number(pagina), 0);
            positie += 400;
            for (int k = 0; k < kolommen && k < 10; ++k) {
                int breedte = l.Kolombreedte(k);
                if (k + 1 < 10) kolompositie[k + 1] = kolompositie[k] + breedte;
                if (breedte > 100) {
                    kolomlengte[k] = Kolomlengte(breedte, grootte);
                    PrintTekst(kolompositie[k], positie, LijstUitlijnen(l.Tekst(0, k), kolomlengte[k], l.Uitlijning(k)),
                               grootte);
                }
            }
            positie += 100;
        }
        positie += 250;

        // The waybill state colours of the schedule list: light grey italic, red struck through.
        QColor kleur = l.Eerstekleur(r);
        Printer().letter.cursief = kleur == QColor(192, 192, 192);
        Printer().letter.doorgestreept = kleur == QColor(255, 0, 0);
        for (int k = 0; k < kolommen && k < 10; ++k) {
            int breedte = l.Kolombreedte(k);
            if (breedte > 100)
                PrintTekst(kolompositie[k], positie, LijstUitlijnen(l.Tekst(r, k), kolomlengte[k], l.Uitlijning(k)), 0);
        }
        Printer().letter.cursief = false;
        Printer().letter.doorgestreept = false;
    }
    if (rijen > 0 && kolommen > 0) l.grid->setCurrentCell(rijen - 1, kolommen - 1);
    if (pagina > 0) PrintOpdracht(false, 0, 0);
}

} // namespace kk
