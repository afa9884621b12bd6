#include "core/Lijstafdruk.h"

#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Lijstvenster.h"
#include "core/Paginaloop.h"
#include "core/Twips.h"
#include "core/Vertaal.h"

#include <QLabel>
#include <QTableWidget>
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

// The printable width of the printer in one orientation, asked outside a job.
double Printbreedte(bool staand)
{
    kk::Afdrukvlak& p = modAlgemeen::Printer();
    const bool was = p.staand;
    p.staand = staand;
    const double b = p.Breedte();
    p.staand = was;
    return b;
}

} // namespace

Lijstmaat PasLijst(const QList<int>& breedtes, int grootte, double staandeBreedte, double liggendeBreedte)
{
    Lijstmaat m;
    m.breedtes = breedtes;
    m.grootte = grootte;
    double totaal = 0;
    for (int b : breedtes) totaal += std::max(0, b);
    if (totaal <= staandeBreedte) return m;
    m.liggend = true;
    if (totaal <= liggendeBreedte || liggendeBreedte <= 0) return m;
    // Narrowed in proportion, the font with the columns, so that a column still holds about as
    // many characters; below the smallest readable size the texts lose characters instead.
    const double factor = liggendeBreedte / totaal;
    m.grootte = std::max(std::min(grootte, KleinsteLijstgrootte), int(std::floor(grootte * factor)));
    double rand = 0;
    int gezet = 0;
    for (int k = 0; k < breedtes.size(); ++k) {
        rand += std::max(0, breedtes[k]) * factor;
        const int nieuw = int(std::floor(rand)) - gezet;
        m.breedtes[k] = nieuw;
        gezet += nieuw;
    }
    return m;
}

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

    l.grid->setCurrentCell(0, 0);
    const int rijen = l.grid->rowCount();
    const int kolommen = l.grid->columnCount();
    QList<int> breedtes;
    for (int k = 0; k < kolommen; ++k) breedtes << l.Kolombreedte(k);
    const Lijstmaat maat = PasLijst(breedtes, grootte, Printbreedte(true), Printbreedte(false));

    QList<int> kolompositie(kolommen + 1, 0);
    QList<int> kolomlengte(kolommen, 0);

    Paginaloop bladen;
    bladen.opdracht = [&] {
        PrintOpdracht(true, rolLijsten, 1);
        Printer().staand = !maat.liggend;
        bladen.onder = Printer().PaginaHoogte() - 1000;
    };
    bladen.kop = [&](int pagina) {
        int positie = 100;
        PrintTekst(0, positie, titel, maat.grootte);
        PrintTekst(8000, positie, datum + " : " + Klok::Vandaag().toString(QStringLiteral("dd-MM-yy")), 0);
        positie += 300;
        PrintTekst(0, positie, modKnikkaarten::Firmanaam, 0);
        PrintTekst(8000, positie, blad + " : " + QString::number(pagina), 0);
        positie += 400;
        // A character more than the column holds would stand in the next one.
        const double teken = Printer().TekstBreedte(QStringLiteral("0"));
        for (int k = 0; k < kolommen; ++k) {
            const int breedte = maat.breedtes[k];
            kolompositie[k + 1] = kolompositie[k] + breedte;
            if (breedtes[k] > 100) {
                kolomlengte[k] = Kolomlengte(breedte, maat.grootte);
                if (teken > 0) kolomlengte[k] = std::min(kolomlengte[k], int(std::floor(breedte / teken)));
                PrintTekst(kolompositie[k], positie, LijstUitlijnen(l.Tekst(0, k), kolomlengte[k], l.Uitlijning(k)),
                           maat.grootte);
            }
        }
        bladen.y = positie + 100;
    };

    for (int r = 1; r < rijen; ++r) {
        bladen.Plaats();
        bladen.y += 250;
        const int positie = int(bladen.y);

        // The waybill state colours of the schedule list: light grey italic, red struck through.
        QColor kleur = l.Eerstekleur(r);
        Printer().letter.cursief = kleur == QColor(192, 192, 192);
        Printer().letter.doorgestreept = kleur == QColor(255, 0, 0);
        for (int k = 0; k < kolommen; ++k) {
            if (breedtes[k] > 100)
                PrintTekst(kolompositie[k], positie, LijstUitlijnen(l.Tekst(r, k), kolomlengte[k], l.Uitlijning(k)), 0);
        }
        Printer().letter.cursief = false;
        Printer().letter.doorgestreept = false;
    }
    if (rijen > 0 && kolommen > 0) l.grid->setCurrentCell(rijen - 1, kolommen - 1);
    if (bladen.Begonnen()) PrintOpdracht(false, 0, 0);
}

} // namespace kk
