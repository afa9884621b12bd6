#include "core/Lijstafdruk.h"

#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Lijstvenster.h"
#include "core/Paginaloop.h"
#include "core/Twips.h"
#include "core/Vertaal.h"

#include <QFont>
#include <QFontMetricsF>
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

// Every column on the page: turned, and narrowed with the font past landscape.
Lijstmaat Bladmaat(const QList<int>& breedtes, int grootte, double staandeBreedte, double liggendeBreedte)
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
    // many characters; below the smallest readable size it holds fewer.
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

// A character's printed width per point in the font of the list print, asked outside a job.
double TekenPerPunt(int grootte)
{
    kk::Afdrukvlak& p = modAlgemeen::Printer();
    const Lettertype was = p.letter;
    p.letter.naam = QStringLiteral("Courier New");
    p.letter.grootte = grootte;
    p.letter.vet = modKnikkaarten::OpmaakZQW;
    p.letter.cursief = false;
    const double b = p.TekstBreedte(QStringLiteral("0"));
    p.letter = was;
    return grootte > 0 ? b / grootte : 0;
}

// The narrowest width that holds n characters.
int BreedteVoor(int n, int grootte, double teken)
{
    int b = int(std::ceil(std::max(n * teken, (n - 0.5) * grootte * 12.5)));
    while (Kolomtekens(b, grootte, teken) < n) ++b;
    return b;
}

// A text of more characters than its column holds, printed smaller within the room of those
// characters: from the column's left edge, or to its right edge as the column's other texts end.
void PrintKleiner(int x, int y, const QString& tekst, double ruimte, bool rechts)
{
    kk::Afdrukvlak& p = modAlgemeen::Printer();
    const double eigen = p.letter.grootte;
    const double eigenHoogte = p.TekstHoogte(tekst);
    const double breedte = p.TekstBreedte(tekst);
    if (breedte > ruimte && ruimte > 0)
        // A quarter point at a time, as the schedule print narrows its texts.
        p.letter.grootte = std::max(1.0, std::floor(eigen * ruimte / breedte * 4) / 4);
    const double echt = p.TekstBreedte(tekst);
    // Texts hang from their top: a smaller one goes down to the row's baseline, else it reads as
    // raised beside the others.
    const QFontMetricsF vorm{QFont(p.letter.naam)};
    const double zakken = (eigenHoogte - p.TekstHoogte(tekst)) * vorm.ascent() / vorm.height();
    modAlgemeen::PrintTekst(rechts ? int(std::lround(x + ruimte - echt)) : x, y + int(std::lround(zakken)), tekst, 0);
    p.letter.grootte = eigen;
}

} // namespace

int HeleTekens(const QString& tekst, int uitlijning)
{
    if (uitlijning == 1) {
        qsizetype eind = 0;
        while (eind < tekst.size() && tekst.at(eind).isSpace()) ++eind;
        if (eind == tekst.size()) return 0;
        bool eerste = true;
        for (;;) {
            qsizetype begin = eind;
            while (begin < tekst.size() && tekst.at(begin).isSpace()) ++begin;
            qsizetype volgend = begin;
            bool letter = false;
            for (; volgend < tekst.size() && !tekst.at(volgend).isSpace(); ++volgend)
                letter = letter || tekst.at(volgend).isLetter();
            // With a blank after it, as a right-aligned text has, so it never touches the next column.
            if (volgend == begin || (!eerste && letter)) return int(eind) + 1;
            eind = volgend;
            eerste = false;
        }
    }
    qsizetype eind = tekst.size();
    while (eind > 0 && tekst.at(eind - 1).isSpace()) --eind;
    if (eind == 0) return 0;
    qsizetype begin = eind;
    while (begin > 0 && !tekst.at(begin - 1).isSpace()) --begin;
    return int(tekst.size() - begin + 1);
}

int Kolomtekens(int breedte, int grootte, double teken)
{
    const int n = Kolomlengte(breedte, grootte);
    return teken > 0 ? std::min(n, int(std::floor(breedte / teken))) : n;
}

Lijstmaat PasLijst(const QList<int>& breedtes, int grootte, double staandeBreedte, double liggendeBreedte,
                   const QList<int>& nodig, double tekenPerPunt)
{
    Lijstmaat m = Bladmaat(breedtes, grootte, staandeBreedte, liggendeBreedte);
    if (nodig.isEmpty() || tekenPerPunt <= 0) return m;
    // Widens what the page has room for; false when a text would then print below the
    // smallest size.
    auto verbreed = [&](Lijstmaat& x, double pagina) {
        double ruimte = pagina;
        for (int b : x.breedtes) ruimte -= std::max(0, b);
        const double teken = tekenPerPunt * x.grootte;
        bool leesbaar = true;
        for (int k = 0; k < x.breedtes.size() && k < nodig.size(); ++k) {
            if (breedtes[k] <= 100) continue;
            const int n = Kolomtekens(x.breedtes[k], x.grootte, teken);
            if (nodig[k] <= n) continue;
            const int nieuw = BreedteVoor(nodig[k], x.grootte, teken);
            if (nieuw - x.breedtes[k] <= ruimte) {
                ruimte -= nieuw - x.breedtes[k];
                x.breedtes[k] = nieuw;
            } else if (x.grootte * double(n) / nodig[k] < std::min(KleinsteLijstgrootte, x.grootte)) {
                leesbaar = false;
            }
        }
        return leesbaar;
    };
    if (!m.liggend) {
        Lijstmaat staand = m;
        if (verbreed(staand, staandeBreedte)) return staand;
        m.liggend = true;
    }
    verbreed(m, liggendeBreedte);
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
    QList<int> breedtes, uitlijningen, nodig(kolommen, 0);
    for (int k = 0; k < kolommen; ++k) {
        breedtes << l.Kolombreedte(k);
        uitlijningen << l.Uitlijning(k);
    }
    for (int r = 1; r < rijen; ++r)
        for (int k = 0; k < kolommen; ++k) nodig[k] = std::max(nodig[k], HeleTekens(l.Tekst(r, k), uitlijningen[k]));
    const Lijstmaat maat =
        PasLijst(breedtes, grootte, Printbreedte(true), Printbreedte(false), nodig, TekenPerPunt(grootte));

    QList<int> kolompositie(kolommen + 1, 0);
    QList<int> kolomlengte(kolommen, 0);
    double teken = 0;
    // A cell's text in its column; what would lose a character of its number or code prints
    // smaller instead.
    auto cel = [&](int k, int y, const QString& tekst) {
        const int n = kolomlengte[k];
        const int a = uitlijningen[k];
        const int heel = HeleTekens(tekst, a);
        if (heel <= n) return PrintTekst(kolompositie[k], y, LijstUitlijnen(tekst, n, a), 0);
        const double ruimte = n > 0 && teken > 0 ? n * teken : maat.breedtes[k];
        PrintKleiner(kolompositie[k], y, LijstUitlijnen(tekst, heel, a), ruimte, a != 1);
    };

    Paginaloop bladen;
    bladen.opdracht = [&] {
        PrintOpdracht(true, rolLijsten, 1);
        modAlgemeen::Printer().staand = !maat.liggend;
        bladen.onder = modAlgemeen::Printer().PaginaHoogte() - 1000;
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
        teken = modAlgemeen::Printer().TekstBreedte(QStringLiteral("0"));
        for (int k = 0; k < kolommen; ++k) {
            const int breedte = maat.breedtes[k];
            kolompositie[k + 1] = kolompositie[k] + breedte;
            if (breedtes[k] > 100) {
                kolomlengte[k] = Kolomtekens(breedte, maat.grootte, teken);
                modAlgemeen::Printer().letter.grootte = maat.grootte;
                cel(k, positie, l.Tekst(0, k));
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
        modAlgemeen::Printer().letter.cursief = kleur == QColor(192, 192, 192);
        modAlgemeen::Printer().letter.doorgestreept = kleur == QColor(255, 0, 0);
        for (int k = 0; k < kolommen; ++k) {
            if (breedtes[k] > 100) cel(k, positie, l.Tekst(r, k));
        }
        modAlgemeen::Printer().letter.cursief = false;
        modAlgemeen::Printer().letter.doorgestreept = false;
    }
    if (rijen > 0 && kolommen > 0) l.grid->setCurrentCell(rijen - 1, kolommen - 1);
    if (bladen.Begonnen()) PrintOpdracht(false, 0, 0);
}

} // namespace kk
