/*
 * Works out the bundle labels without drawing them: which company variant applies, where label n
 * stands on a sheet, the text lines of a label in Dutch or German, and the strokes of a figure for
 * a post that is no shaped bar. The line builders fill a Labelkop once per run or per schedule.
 * Labelregels then places those lines, together with the post's own lines, relative to an origin
 * from Labelplaats. Figuurstukken returns Tekenstuk strokes measured from the figure origin, and
 * the printing side dispatches them by kind.
 */
#include "printing/Labelsberekening.h"
#include "printing/Afdrukvelden.h"

#include "core/Database.h"
#include "core/Eenheid.h"
#include "core/Opmaak.h"

#include <cmath>

namespace kk::labels {

namespace {

using afdruk::HeelInEenheid;
using afdruk::Stuk;


// The most characters the project, part and schedule lines keep.
constexpr int Regelbreedte = 44;

// Builds a stroke with grootte left at its default; the mesh sketch sets the size afterwards.
Tekenstuk Stukmet(Tekenstuk::Soort soort, int x1, int y1, int x2, int y2, int pen, const QString& tekst = {})
{
    Tekenstuk t;
    t.soort = soort;
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.pen = pen;
    t.tekst = tekst;
    return t;
}

} // namespace

bool IsCompact(const QString& firmanummer, const Labelvarianten& v)
{
    // A number shorter than four characters is never compact. With the default list, "V8635"
    // yields "V863" and is compact.
    const QString begin = firmanummer.left(4);
    return begin.size() == 4 && v.compactePrefixen.contains(begin, Qt::CaseSensitive);
}

bool MetTekeningnummer(const QString& firmanummer, const Labelvarianten& v)
{
    // Matches the whole number, not a prefix.
    return v.tekeningnummerFirmas.contains(firmanummer, Qt::CaseSensitive);
}

int LabelsPerBlad(Formaat f)
{
    // Any format other than EenXDrie counts as eight.
    return f == Formaat::EenXDrie ? 3 : 8;
}

QPoint Poortverschuiving(const QString& poort)
{
    return poort == QLatin1String("CPW2:") ? QPoint(290, 240) : QPoint(0, 0);
}

QPoint Labelplaats(int n, Formaat f, double breedte, double hoogte, QPoint v)
{
    using kk::knikkaart::RondEven;
    // Three labels stack in one column. With breedte 12000 and hoogte 15000, label 2 stands at x
    // 3000 + 250 = 3250 and y (5000 + 200) + 200 = 5400, before the shift is added.
    if (f == Formaat::EenXDrie)
        return {RondEven(breedte / 4 + 250 + v.x()), RondEven((n - 1) * (hoogte / 3 + 200) + 200 + v.y())};
    // Two columns of four: odd n on the left, even n at half the width. The row is (n - 1) / 2 in
    // whole numbers, each row a quarter of the height. Label 4 on 12000 x 15000 lands at x 6000,
    // row 1, y 3750.
    const double x = n % 2 == 1 ? v.x() : breedte / 2 + v.x();
    return {RondEven(x), RondEven(hoogte / 4 * ((n - 1) / 2) + v.y())};
}

const Labelwoorden& WoordenVoor(bool duits)
{
    // Both tables are built on the first call and kept, their entries in the field order of
    // Labelwoorden. Only the German table has a compact destination word that differs from the
    // normal one.
    static const Labelwoorden nl{
        QStringLiteral("PROJ : "),      QStringLiteral("OD   : "),      QStringLiteral("KNKT : "),
        QStringLiteral("POST : "),      QStringLiteral("LAS"),          QStringLiteral("DIAM: "),
        QStringLiteral("AANTAL: "),     QStringLiteral("LENGTE: "),     QStringLiteral("OPMERKING : "),
        QStringLiteral("BESTEMMING: "), QStringLiteral("BESTEMMING: "), QStringLiteral("LEVERDATUM: "),
        QStringLiteral("AANMAAKDATUM: "), QStringLiteral("TEKENING: ")};
    static const Labelwoorden du{
        QStringLiteral("AUFT : "),      QStringLiteral("TEIL : "),      QStringLiteral("KNKT : "),
        QStringLiteral("POST : "),      QStringLiteral("LAS"),          QStringLiteral("DURCH:"),
        QStringLiteral("ANZAHL: "),     QString::fromUtf8("LÄNGE : "),  QStringLiteral("BEMERKUNG : "),
        QStringLiteral("ZIEL      : "), QStringLiteral("BESTIMUNG : "), QStringLiteral("LIEFERDAT.: "),
        QStringLiteral("AANMAAKDATUM: "), QStringLiteral("PLAN.NR.: ")};
    return duits ? du : nl;
}

Labelpost LeesLabelpost(const kk::Recordset& r, const kk::knikkaart::Postkolommen& k)
{
    const kk::knikkaart::Post p = kk::knikkaart::LeesPost(r, k);
    Labelpost l;
    l.numid = p.numid;
    l.diameter = p.diameter;
    l.aantal = p.aantal;
    l.bestemming = p.bestemming;
    l.opmerking = p.opmerking;
    l.figuur = p.figuur;
    l.soort = p.soort;
    l.las = p.las;
    // The cut length is read from the row itself through the KLENGTE index in k.
    l.klengte = r.Getal(k.klengte);
    return l;
}

QString Kniplengte(double klengte, int eenheid)
{
    // An exact 0 gives an empty text, so the length word then stands alone on the label.
    if (klengte == 0) return QString();
    // Format 'g' with 15 significant digits drops trailing zeros. Values under 0.0001 would come
    // out in exponent form.
    return QString::number(klengte / modKnikkaarten::Lengtedeler(eenheid), 'g', 15);
}

QString Projectregel(const QString& prnaam, bool duits)
{
    return (WoordenVoor(duits).proj + prnaam).left(Regelbreedte);
}

QString Onderdeelregel(const QString& odnaam, bool duits)
{
    return (WoordenVoor(duits).od + odnaam).left(Regelbreedte);
}

QString Knikkaartregel(const kk::knikkaart::Kaart& kaart, int nummerbreedte, bool duits)
{
    // The number is padded or cut to nummerbreedte characters: with width 5, "12" becomes "12   "
    // and "1234567" becomes "12345". The description is trimmed, and the whole line is cut to 44.
    return (WoordenVoor(duits).knkt + kaart.numid.leftJustified(nummerbreedte, u' ', true) + kaart.omschrijving.trimmed())
        .left(Regelbreedte);
}

QString Datumregel(const kk::knikkaart::Kaart& kaart, bool duits, bool tekeningnummer)
{
    const Labelwoorden& w = WoordenVoor(duits);
    // The delivery date is padded to 10 characters but not cut, and this line is not held to 44
    // characters.
    const QString lever = w.leverdatum + kaart.ldatum.leftJustified(10);
    return tekeningnummer ? lever + w.tekening + kaart.tekening : lever + w.aanmaakdatum + kaart.cdatum;
}

QString Maatregel(const Labelpost& post, int eenheid, bool duits)
{
    const Labelwoorden& w = WoordenVoor(duits);
    const QString drie(3, u' ');
    // Diameter and count are trimmed and set three blanks apart. The length comes from Kniplengte,
    // so it may be empty.
    return w.diam + post.diameter.trimmed() + drie + w.aantal + post.aantal.trimmed() + drie + w.lengte
        + Kniplengte(post.klengte, eenheid);
}

QList<Plaatstekst> Labelregels(const Labelkop& kop, const Labelpost& post, int x, int y)
{
    const Labelwoorden& w = WoordenVoor(kop.duits);
    const int onder = kop.compact ? -160 : 0;  // the compact label lifts its lower lines
    // Lines a full 9-point line apart (the font stands 204 twips from ascent to descent). The
    // upper four end above the figure, which begins 900 down; the weld line, short, stands left
    // of the figure, which begins 900 across.
    constexpr int Regel = 205;
    QList<Plaatstekst> r;
    // Only the first line names a size; the lines with size 0 keep whatever size is current.
    r << Plaatstekst{x + 50, y + 50, kop.regel1, 9};
    r << Plaatstekst{x + 50, y + 50 + Regel, kop.regel2, 0};
    r << Plaatstekst{x + 50, y + 50 + 2 * Regel, kop.regel3, 0};
    r << Plaatstekst{x + 50, y + 50 + 3 * Regel, w.post + post.numid, 0};
    // Only a post marked "J" gets the weld line; otherwise the list holds eight lines.
    if (post.las == QLatin1String("J")) r << Plaatstekst{x + 50, y + 50 + 4 * Regel, w.las, 0};
    // The lower block starts 2980 down, or 2820 on a compact label. Its date line therefore ends
    // up at 3595 or 3435.
    r << Plaatstekst{x + 50, y + 2980 + onder, Maatregel(post, kop.eenheid, kop.duits), 0};
    r << Plaatstekst{x + 50, y + 2980 + Regel + onder, w.opmerking + post.opmerking.trimmed(), 0};
    r << Plaatstekst{x + 50, y + 2980 + 2 * Regel + onder,
                     (kop.compact ? w.bestemmingCompact : w.bestemming) + post.bestemming.trimmed(), 0};
    r << Plaatstekst{x + 50, y + 2980 + 3 * Regel + onder, kop.datumregel, 0};
    return r;
}

QList<Tekenstuk> Figuurstukken(int x0, int y0, const QString& soort, const QString& figuur, const QString& diameter,
                               bool duits, int eenheid)
{
    using S = Tekenstuk::Soort;
    QList<Tekenstuk> uit;
    // Plain texts carry x2 0, so the printing side leaves them unclipped. Every offset is added to
    // the figure origin.
    auto tekst = [&](int x, int y, const QString& t) { uit << Stukmet(S::Tekst, x0 + x, y0 + y, 0, 0, 0, t); };
    // A text of the mesh sketch, between two of its long lines 200 apart and left of the
    // upright pair at rechts: in 8 points, as the label's 9 points stand taller than the room.
    auto schetstekst = [&](int x, int y, const QString& t, int rechts) {
        // x2 carries the right limit, 15 short of the upright line, and the label print clips the
        // text there.
        Tekenstuk s = Stukmet(S::Tekst, x0 + x, y0 + y, x0 + rechts - 15, 0, 0, t);
        s.grootte = 8;
        uit << s;
    };
    auto lijn = [&](int x1, int y1, int x2, int y2, int pen) {
        uit << Stukmet(S::Lijn, x0 + x1, y0 + y1, x0 + x2, y0 + y2, pen);
    };
    auto plaatje = [&](const char* naam, int x, int y) {
        uit << Stukmet(S::Plaatje, x0 + x, y0 + y, 0, 0, 0, QString::fromLatin1(naam));
    };

    if (soort == QLatin1String("S") || soort == QLatin1String("C")) {
        // As high and as wide as the label's 9 points need for the longest type code.
        uit << Stukmet(S::Vak, x0 + 650, y0 + 940, x0 + 3500, y0 + 1150, 2);
        tekst(665, 943,
              QStringLiteral("|/\\/\\/\\ ") + (soort == QLatin1String("S") ? QStringLiteral("SUPP") : QStringLiteral("CONS"))
                  + QStringLiteral(": ") + diameter + QStringLiteral(" \\/\\/\\/|"));
    } else if (soort == QLatin1String("N") || soort == QLatin1String("P")) {
        // Three pairs of uprights, 100 apart, running from 600 to 1400.
        for (int x : {500, 600, 2100, 2200, 3450, 3550}) lijn(x, 600, x, 1400, 2);
        // Lines at 700, 900, 1100 and 1300 run the full width to 3650. Those at 800, 1000 and 1200
        // stop at 700, so the texts sit in open bands 200 high.
        for (int y : {700, 800, 900, 1000, 1100, 1200, 1300}) lijn(400, y, (y / 100) % 2 == 1 ? 3650 : 700, y, 2);
        schetstekst(750, 710, QStringLiteral("nettype ") + diameter.trimmed(), 2100);
        // The mesh values are fields of the figure string cut out with Stuk. hw and vw are
        // trimmed; l and b are not.
        schetstekst(750, 910, QStringLiteral("hw=") + Stuk(figuur, 21, 10).trimmed(), 2100);
        schetstekst(2300, 910, QStringLiteral("vw=") + Stuk(figuur, 31, 10).trimmed(), 3450);
        schetstekst(750, 1110, QStringLiteral("l=") + Stuk(figuur, 41, 6), 2100);
        schetstekst(2300, 1110, QStringLiteral("b=") + Stuk(figuur, 47, 6), 3450);
    } else if (soort == QLatin1String("0")) {
        plaatje("Spiraal", 100, 500);
        // The spiral's diameter and its number of turns come from two five-character fields of the
        // figure.
        tekst(1600, 400, (duits ? QStringLiteral("Durchmesser    : ") : QStringLiteral("Diameter    : "))
                             + HeelInEenheid(Stuk(figuur, 2, 5), eenheid));
        tekst(1600, 605, (duits ? QStringLiteral("Dreungen wendel: ") : QStringLiteral("# Wendingen : "))
                             + modAlgemeen::Opmaken(Stuk(figuur, 7, 5), QStringLiteral("####0")));
    } else if (soort == QLatin1String("H")) {
        plaatje("Halvecircel", 500, 200);
        // The half circle's value stands on a dimension line from 640 to 2880, with a tick
        // reaching 50 above and below at each end.
        tekst(1500, 1500, HeelInEenheid(Stuk(figuur, 2, 5), eenheid));
        lijn(640, 1500, 2880, 1500, 5);
        lijn(640, 1450, 640, 1550, 5);
        lijn(2880, 1450, 2880, 1550, 5);
    } else if (soort == QLatin1String("K")) {
        plaatje("Kwartcircel", 500, 200);
        tekst(1300, 1400, QStringLiteral("Radius : ") + HeelInEenheid(Stuk(figuur, 7, 5), eenheid));
    }
    // Any other kind yields an empty list and so no figure.
    return uit;
}

double Plaatjesschaal(const QString& naam)
{
    // Any name but Spiraal, unknown names included, gets a quarter.
    return naam == QLatin1String("Spiraal") ? 0.125 : 0.25;
}

} // namespace kk::labels
