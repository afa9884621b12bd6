/*
 * Prints the draft card of one knikkaart. Kladdruk reads the card's posts from its post table in
 * NUMID order and prints each as a row of texts, a drawing and column lines; Paginaloop starts
 * each page with Kop and closes it with SluitTabel. KladrijVan decides each row's kind, height and
 * weight key. The weights add up per group and key, and after the last row Kladtotaalteksten lays
 * out the totals block. Positions throughout are in twips.
 */
#include "printing/Kladknikkaart.h"
#include "printing/Afdrukvelden.h"

#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Eenheid.h"
#include "core/Opmaak.h"
#include "core/Paginaloop.h"
#include "core/Tekens.h"
#include "core/modKnikkaarten.h"
#include "printing/Knikkaartdruk.h"
#include "printing/Knikkaartplaatjes.h"

#include <algorithm>
#include <cmath>

namespace kk::klad {

namespace kn = kk::knikkaart;
using kn::Plaatstekst;
using kn::Tekenstuk;
using modAlgemeen::PrintLijn;
using modAlgemeen::PrintTekst;
using modAlgemeen::Val;

namespace {

using afdruk::Masker;


// Line width passed to each PrintLijn of this print.
constexpr int Pen = 2;
// The x of each column divider; the column texts start 50 twips to the right of each one.
const QList<int> Kolomlijnen{2600, 3300, 3800, 4500, 5000, 5500, 6500};

// This print draws its shapes 100 twips further right than the schedule print.
constexpr int Verschuiving = 100;

QString Rechts(const QString& tekst, int n)
{
    // Pads on the left, then keeps the last n characters: 7 at n 3 gives two blanks and 7, while
    // 12345 gives 345.
    return tekst.rightJustified(n, u' ').right(n);
}

int Diametervolgorde(const QString& diameter)
{
    const QString d = diameter.trimmed();
    bool ok = false;
    const double n = d.toDouble(&ok);
    // Only a whole number from 1 to 99 is its own key: 8 gives 8, while 12.5, 0 or a non-number
    // give Restsleutel.
    if (!ok || n != std::floor(n) || n < 1 || n > 99) return Restsleutel;
    return int(n);
}

} // namespace

Kladrij KladrijVan(const kn::Post& post, const QString& hulpwap)
{
    Kladrij r;
    r.soort = kn::Drukssoort(post.soort);
    // Group 2 holds the weight of posts whose hulpwap is J and group 1 all others; the totals are
    // indexed by groep minus 1.
    r.groep = hulpwap == QLatin1String("J") ? 2 : 1;
    const QString& s = r.soort;
    if (s == QLatin1String("9")) {
        r.sleutel = Diametervolgorde(post.diameter);
        // A shape row is as high as its drawn shape; the other kinds have fixed heights.
        r.hoogte = kn::MaatVanVorm(post.figuur).hoogte;
    } else if (s == QLatin1String("0") || s == QLatin1String("H") || s == QLatin1String("K")) {
        // Half and quarter circles take the row and key the schedule print gives them.
        r.sleutel = Diametervolgorde(post.diameter);
        r.hoogte = 1000;
    } else if (s == QLatin1String("D")) {
        r.sleutel = 100;
        r.hoogte = 500;
    } else if (s == QLatin1String("S")) {
        r.sleutel = 128;
        r.hoogte = 600;
    } else if (s == QLatin1String("C")) {
        r.sleutel = 129;
        r.hoogte = 600;
    } else if (s == QLatin1String("P")) {
        r.sleutel = 127;
        r.hoogte = 1100;
    } else if (s == QLatin1String("N")) {
        const QChar eerste = post.diameter.isEmpty() ? QChar() : post.diameter.at(0);
        // A net letter A to Z maps to keys 101 to 126 (A is 65 plus 36), and Kladlabel takes the
        // 36 off again to print Net A. Anything else, including an empty diameter, is Restsleutel.
        r.sleutel = eerste >= u'A' && eerste <= u'Z' ? eerste.unicode() + 36 : Restsleutel;
        r.hoogte = 1100;
    } else {
        // A kind the editor does not write: a plain row, its weight kept apart.
        r.sleutel = Restsleutel;
        r.hoogte = 500;
    }
    return r;
}

QString Kladlabel(int sleutel)
{
    // Diameter keys print right-justified in three characters: 8 gives two blanks and 8. A key
    // with no label gives an empty text.
    if (sleutel >= 1 && sleutel <= 99) return QString::number(sleutel).rightJustified(3, u' ');
    if (sleutel == 100) return QStringLiteral("Div.");
    if (sleutel >= 101 && sleutel <= 126) return QStringLiteral("Net ") + QChar(sleutel - 36);
    if (sleutel == 127) return QStringLiteral("Pasnet");
    if (sleutel == 128) return QStringLiteral("Support");
    if (sleutel == 129) return QStringLiteral("Constr.");
    if (sleutel == Restsleutel) return QStringLiteral("Anders");
    return QString();
}

QList<Plaatstekst> Kladtotaalteksten(const Kladtotalen& t, const QString& gewichtformaat)
{
    QList<Plaatstekst> uit;
    for (int k = 0; k < 4; ++k)
        uit << Plaatstekst{550 + 2625 * k, 13850, QStringLiteral("diam    constr.    hulpwap."), k == 0 ? 8 : 0};
    int c = 50, r = 0;
    // Key 0 is never listed, and a key is skipped when its two weights together are not positive.
    for (int s = 1; s < AantalSleutels; ++s) {
        const double gewoon = t.gewicht[0][s], hulp = t.gewicht[1][s];
        if (gewoon + hulp <= 0) continue;
        uit << Plaatstekst{c + 500, 14200 + r, Kladlabel(s), 0};
        uit << Plaatstekst{c + 1000, 14200 + r, Rechts(Masker(gewoon, gewichtformaat), 10), 0};
        // The hulpwap weight prints only when it is positive.
        if (hulp > 0) uit << Plaatstekst{c + 2100, 14200 + r, Rechts(Masker(hulp, gewichtformaat), 10), 0};
        r += 200;
        // Rows go 200 twips apart, eight per column at offsets 0 to 1400; the ninth starts the
        // next column.
        if (r > 1500) {
            r = 0;
            c += 2625;
        }
    }
    uit << Plaatstekst{8425, 15800, QStringLiteral("Totaal"), 0};
    // The total's field is one character narrower than the mask, and at least one wide.
    uit << Plaatstekst{10025, 15800, Rechts(Masker(t.totaal, gewichtformaat), std::max<int>(1, gewichtformaat.size() - 1)), 0};
    return uit;
}

QList<Plaatstekst> Kladrijteksten(const kn::Post& post, int y, int eenheid, const QString& lengteformaat,
                                  const QString& gewichtformaat)
{
    // Texts sit 70 twips below the top of the row.
    const int ty = y + 70;
    QList<Plaatstekst> t;
    t << Plaatstekst{550, ty, post.bestemming, 8};
    auto voeg = [&](int x, const QString& tekst) {
        // Empty fields print nothing, while the destination is always placed, at size 8.
        if (!tekst.isEmpty()) t << Plaatstekst{x, ty, tekst, 0};
    };
    voeg(2650, post.kleur);
    voeg(3350, modKnikkaarten::PosNummer(post.numid));
    voeg(3850, Rechts(post.aantal, 6));
    voeg(4550, post.diameter);
    // A zero length leaves the column empty; other lengths are divided into the chosen unit.
    if (post.lengte != 0) voeg(5050, Masker(post.lengte / modKnikkaarten::Lengtedeler(eenheid), lengteformaat));
    // Keeps as many characters as the mask has, minus one, with at least one: a 7-character mask
    // keeps the last 6.
    voeg(5550, Masker(post.bgewicht, gewichtformaat).right(std::max<int>(1, gewichtformaat.size() - 1)));
    voeg(6550, post.opmerking);
    return t;
}

QList<Plaatstekst> Kladkopteksten(const Kladgegevens& g, const QString& datum, const QString& tijd, int blad)
{
    // Each label and value has a fixed position; the numbers are padded to 6 characters before
    // their descriptions.
    return {
        {550, 770, modKnikkaarten::Firmaregel, 10},
        {550, 1150, QStringLiteral("Project"), 8},
        {550, 1400, QStringLiteral("Onderdeel"), 0},
        {550, 1650, QStringLiteral("Knikkaart"), 0},
        {1500, 1150, QStringLiteral(": ") + afdruk::Links(g.projectnummer, 6) + g.projectomschrijving, 0},
        {1500, 1400, QStringLiteral(": ") + afdruk::Links(g.onderdeelnummer, 6) + g.onderdeelomschrijving, 0},
        {1500, 1650, QStringLiteral(": ") + afdruk::Links(g.kaartnummer, 6) + g.kaartomschrijving, 0},
        {6050, 1150, QStringLiteral("Aannemer"), 7},
        {6050, 1400, QStringLiteral("Tekening"), 0},
        {6050, 1650, QStringLiteral("KK.maker"), 0},
        {6950, 1150, QStringLiteral(": ") + g.aannemer, 0},
        {6950, 1400, QStringLiteral(": ") + g.tekening, 0},
        {6950, 1650, QStringLiteral(": ") + g.maker, 0},
        {9050, 1150, QStringLiteral("Datum"), 0},
        {9050, 1400, QStringLiteral("Tijd"), 0},
        {9050, 1650, QStringLiteral("Blad"), 0},
        {9750, 1150, QStringLiteral(": ") + datum, 0},
        {9750, 1400, QStringLiteral(": ") + tijd, 0},
        {9750, 1650, QStringLiteral(": ") + QString::number(blad), 0},
    };
}

QList<Tekenstuk> Kladtekening(const kn::Post& post, const QString& soort, int y, int eenheid)
{
    if (soort == QLatin1String("9")) {
        QList<Tekenstuk> stukken = kn::Vormtekening(post.figuur, y);
        for (Tekenstuk& s : stukken) {
            // Shape pieces shift right by Verschuiving.
            s.x1 += Verschuiving;
            // A circle carries its radius in x2.
            if (s.soort == Tekenstuk::Lijn || s.soort == Tekenstuk::Vak) s.x2 += Verschuiving;
        }
        return stukken;
    }
    if (soort == QLatin1String("S") || soort == QLatin1String("C") || soort == QLatin1String("N")
        || soort == QLatin1String("P"))
        return kn::Posttekening(post, y, false, eenheid);
    // A spiral row shows a picture and three numbers read from fixed 5-character slices of figuur,
    // starting at the second character. Diameter and height are divided into the length unit; the
    // number of turns is not.
    if (soort == QLatin1String("0")) {
        const QString& rec = post.figuur;
        const double e = modKnikkaarten::Lengtedeler(eenheid);
        Tekenstuk plaatje;
        plaatje.soort = Tekenstuk::Plaatje;
        plaatje.x1 = 7000;
        plaatje.y1 = y + 250;
        plaatje.tekst = QStringLiteral("Spiraal");
        return {plaatje,
                kn::TekstStuk(9000, y + 300, QStringLiteral("Diameter : ") + Masker(Val(rec.mid(1, 5)) / e, QStringLiteral("####0"))),
                kn::TekstStuk(9000, y + 500, QStringLiteral("# Wend.  : ") + Masker(Val(rec.mid(6, 5)), QStringLiteral("####0"))),
                kn::TekstStuk(9000, y + 700, QStringLiteral("Hoogte w.: ") + Masker(Val(rec.mid(11, 5)) / e, QStringLiteral("####0")))};
    }
    // Any other kind, H, K and D among them, draws nothing.
    return {};
}

namespace {

class Kladdruk {
public:
    explicit Kladdruk(const Kladgegevens& gegevens) : g(gegevens) {}

    void Printen()
    {
        // Date and time are read once, so every page head shows the same.
        const QDateTime nu = kk::Klok::Nu();
        datum = nu.toString(QStringLiteral("dd-MM-yy"));
        tijd = nu.toString(QStringLiteral("HH:mm"));
        eenheid = modKnikkaarten::Parameter::Lengteeenheid();
        // Starts the print job; both ways out below call PrintOpdracht with false.
        modAlgemeen::PrintOpdracht(true, modAlgemeen::rolLijsten, 1);
        // Paginaloop calls kop for each new page and voet to close the table frame of a page.
        bladen.kop = [this](int blad) { Kop(blad); };
        bladen.voet = [this] { SluitTabel(); };
        bladen.onder = kn::PaginaOnder;  // the schedule print's page
        try {
            // A table name that is no post table cannot have come from the editor: no rows.
            if (g.posttabel.Geldig()) {
                kk::Recordset r;
                // The post table's name goes into the text; the card id is the one parameter.
                r.Open(modKnikkaarten::Verbinding,
                       QStringLiteral("select NUMID, DIAMETER, AANTAL, KNIPBEW, BUIGBEW, LENGTE, BGEWICHT, NGEWICHT, "
                                      "KLEUR, HULPWAP, BESTEMMING, OPMERKING, DEEL1, DEEL2, DEEL3, DEEL4, SOORT, LAS from ")
                           + g.posttabel.Naam() + QStringLiteral(" where KKID = ? order by NUMID"),
                       {qlonglong(g.knikkaartID)});
                const kn::Postkolommen kolommen(r);
                // Each record becomes a row, with its hulpwap text read next to the parsed post.
                for (; !r.Eof(); r.MoveNext()) Post(kn::LeesPost(r, kolommen), r.Tekst(kolommen.hulpwap));
            }
        } catch (const kk::DbFout& f) {
            // On a database error the job ends, the error is shown and no totals are printed.
            modAlgemeen::PrintOpdracht(false, 0, 0);
            modKnikkaarten::MeldFout(f);
            return;
        }
        // The block would cover the last rows: it goes to a page of its own, under a head.
        if (bladen.y > kn::BlokBoven) bladen.Volgende();
        // The table frame of the last page closes before the totals block.
        SluitTabel();
        kn::DrukTotaalblok(Kladtotaalteksten(totalen, g.gewichtformaat));
        modAlgemeen::PrintOpdracht(false, 0, 0);
    }

private:
    void Post(const kn::Post& p, const QString& hulpwap)
    {
        const Kladrij rij = KladrijVan(p, hulpwap);
        // The weight is counted before the row is placed, per group and key.
        totalen.gewicht[rij.groep - 1][rij.sleutel] += p.bgewicht;
        // A row too high for any page still starts on an open one: no page is left blank.
        bladen.Plaats(rij.hoogte);
        // y is the top of this row on the current page, after any page change.
        const int y = int(bladen.y);
        kn::DrukRijteksten(Kladrijteksten(p, y, eenheid, g.lengteformaat, g.gewichtformaat), Kolomlijnen);
        totalen.totaal += p.bgewicht;
        kn::TekenStukken(Kladtekening(p, rij.soort, y, eenheid));
        // Column dividers span the row's height, and the next row starts at this row's bottom
        // line.
        for (int x : Kolomlijnen) PrintLijn(x, y, x, y + rij.hoogte, Pen);
        bladen.y = y + rij.hoogte;
        PrintLijn(500, y + rij.hoogte, 11000, y + rij.hoogte, Pen);
    }

    void Kop(int blad)
    {
        PrintLijn(500, 750, 11000, 1900, Pen, 1);
        PrintLijn(500, 1000, 11000, 1000, Pen);
        for (const Plaatstekst& t : Kladkopteksten(g, datum, tijd, blad)) PrintTekst(t.x, t.y, t.tekst, t.grootte);
        PrintLijn(6000, 1000, 6000, 1900, Pen);
        PrintLijn(9000, 1000, 9000, 1900, Pen);
        // The headings stand at the same x as the row texts of Kladrijteksten.
        const char* koppen[] = {"Bestemming", "Kleur", "Post", "Aantal", "Diam.", "Lgt", "Gewicht", "Opmerking"};
        const int xs[] = {550, 2650, 3350, 3850, 4550, 5050, 5550, 6550};
        for (int i = 0; i < 8; ++i) PrintTekst(xs[i], 2070, QString::fromLatin1(koppen[i]), 0);
        for (int x : Kolomlijnen) PrintLijn(x, 2000, x, 2300, Pen);
        // The first row on each page starts under the heading band at 2300.
        bladen.y = 2300;
        PrintLijn(500, 2300, 11000, 2300, Pen);
    }

    void SluitTabel()
    {
        // Without a row the frame is only its top.
        if (!bladen.Begonnen()) PrintLijn(500, 2000, 11000, 2000, Pen);
        else PrintLijn(500, 2000, 11000, int(bladen.y), Pen, 1);
    }

    // Held by value for the whole print.
    Kladgegevens g;
    Kladtotalen totalen;
    QString datum, tijd;
    // Replaced in Printen by the configured length unit.
    int eenheid = 1;
    kk::Paginaloop bladen;  // y: the top of the next row
};

} // namespace

void Kladknikkaart(const Kladgegevens& g)
{
    // Each call prints the card once with a new Kladdruk.
    Kladdruk(g).Printen();
}

} // namespace kk::klad
