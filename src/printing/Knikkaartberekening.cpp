/*
 * Builds every piece of the bending-schedule print that needs no printer: the Dutch or German
 * texts, the copies count, range bounds, the schedule and post rows read from a recordset, and the
 * heights, texts and drawings of each row. A post is read with LeesPost through a Postkolommen
 * found once on the same recordset. Drukssoort then decides its kind, which picks the row height
 * (Rijhoogte), the drawing (Posttekening, or Vormtekening for shaped bars) and the totals key.
 * Totalen::Voeg sums each printed post, and Totaalteksten lays the sums out in a block of up to
 * four columns. Every text and drawing comes back as plain values (Plaatstekst, Tekenstuk) in
 * twips.
 */
#include "printing/Knikkaartberekening.h"
#include "printing/Afdrukvelden.h"

#include "core/Database.h"
#include "core/Eenheid.h"
#include "core/Opmaak.h"
#include "core/Tekens.h"
#include "shapes/Vormfiguur.h"
#include "shapes/Vormtekening.h"

#include <algorithm>
#include <cmath>

namespace kk::knikkaart {

using modAlgemeen::Val;

namespace {

using afdruk::HeelInEenheid;
using afdruk::Links;
using afdruk::Masker;
using afdruk::Stuk;


// Both branches fill every field; the order of koppen must match the x positions that
// Kopregelteksten gives the seven headings.
Teksten MaakTeksten(bool duits)
{
    Teksten t;
    if (!duits) {
        t.kopieenVraag = QStringLiteral("Aantal prints");
        t.titel = QStringLiteral("Knikkaart");
        t.project = QStringLiteral("Project   : ");
        t.onderdeel = QStringLiteral("Onderdeel : ");
        t.knikkaartEen = QStringLiteral("Knikkaart : ");
        t.knikkaartReeks = QStringLiteral("Knikkaart : ");
        t.aannemer = QStringLiteral("Aannemer  : ");
        t.tekening = QStringLiteral("Tekening : ");
        t.maker = QStringLiteral("KK.maker : ");
        t.lijstdatum = QStringLiteral("Lijstdatum : ");
        t.leverdatum = QStringLiteral("Leverdatum : ");
        t.aanmaakdatum = QStringLiteral("Aanm.datum : ");
        t.blad = QStringLiteral("Blad  : ");
        t.koppen = {QStringLiteral("Bestemming"), QStringLiteral("Post"), QStringLiteral("Aantal"),
                    QStringLiteral("Diam."), QStringLiteral("Lgt"), QStringLiteral("Gewicht"),
                    QStringLiteral("Opmerking")};
        t.spiraalDiameter = QStringLiteral("Diameter    : ");
        t.spiraalWindingen = QStringLiteral("# Wendingen : ");
        t.totaalKop = QStringLiteral("diam    ") + QStringLiteral("gewicht    ") + QStringLiteral("  lengte");
        t.totaal = QStringLiteral("Totaal");
    } else {
        t.kopieenVraag = QStringLiteral("Anzahl drucks");
        t.titel = QStringLiteral("Biegelist");
        t.project = QStringLiteral("Auftrag   : ");
        t.onderdeel = QStringLiteral("Bauteil   : ");
        t.knikkaartEen = QStringLiteral("Biegeliste: ");
        t.knikkaartReeks = QStringLiteral("Biegelistes: ");
        t.aannemer = QStringLiteral("Auftrag   : ");
        t.tekening = QStringLiteral("Plan.nr: ");
        t.maker = QStringLiteral("KK Hersteler : ");
        t.lijstdatum = QStringLiteral("Listdatum  : ");
        t.leverdatum = QStringLiteral("Lieferterm.: ");
        t.aanmaakdatum = QStringLiteral("Erst.datum : ");
        t.blad = QStringLiteral("Blatt : ");
        t.koppen = {QStringLiteral("Bestimung"), QStringLiteral("Pos."), QStringLiteral("Anzahl"),
                    QStringLiteral("Durch"), QStringLiteral("Lgt"), QStringLiteral("Gewicht"),
                    QStringLiteral("Bemerkung")};
        t.spiraalDiameter = QStringLiteral("Durchmesser    : ");
        t.spiraalWindingen = QStringLiteral("Dreungen wendel: ");
        t.totaalKop = QStringLiteral("Durch   ") + QStringLiteral("Gewicht    ") + QStringLiteral("   Länge");
        t.totaal = QStringLiteral("Gesamt");
    }
    return t;
}

// A number laid out by a mask and right-aligned to its width, as the print shows numbers.
// The number of a page as the head writes it: one blank before a number that is not negative.
QString Nummertekst(int n)
{
    // Worked: 3 gives " 3" and -2 gives "-2", so one-digit pages keep the same width whatever the
    // sign.
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

} // namespace

const Teksten& TekstenVoor(bool duits)
{
    // Each set is built once, on the first call; the returned reference stays valid for the rest
    // of the program.
    static const Teksten nl = MaakTeksten(false);
    static const Teksten du = MaakTeksten(true);
    return duits ? du : nl;
}

int Kopieen(const std::optional<QString>& antwoord)
{
    if (!antwoord) return 1;
    // With the default rounding mode, halves go to the even number: "2.5" gives 2 and "3.5" gives
    // 4. Worked: "10.6" rounds to 11 and is cut to 10.
    const double n = std::nearbyint(Val(*antwoord));
    // A negative answer is no number of copies: it prints one, like an empty answer.
    if (n < 1) return 1;
    if (n > 10) return 10;
    return int(n);
}

int Bereikbreedte(int kaartnummerbreedte)
{
    // Worked: a schedule-number width of 6 gives 5 digits, and a width of 3 still gives 4.
    return std::max(4, kaartnummerbreedte - 1);
}

QString Bereikgrens(const QString& tekst, int breedte)
{
    // Negative input is raised to 0 before padding. rightJustified only pads and never cuts, so
    // "12" at width 4 gives "0012" and "-3" gives "0000".
    const double n = std::nearbyint(Val(tekst));
    QString s = QString::number(qint64(std::max(0.0, n)));
    return s.rightJustified(breedte, QLatin1Char('0'));
}

bool VanGroterDanTm(const QString& van, const QString& tm)
{
    // This is a plain code-unit comparison, so the bounds only compare as numbers when Bereikgrens
    // has padded both to the same width: "9" sorts after "10", but "0009" sorts before "0010".
    return QString::compare(van, tm, Qt::CaseSensitive) > 0;
}

Kaart LeesKaart(const kk::Recordset& r)
{
    Kaart k;
    // Columns are looked up by name on every call, which suits the one schedule row read per card.
    k.id = r.Getal(QStringLiteral("ID"));
    k.numid = r.Tekst(QStringLiteral("NUMID"));
    k.omschrijving = r.Tekst(QStringLiteral("OMSCHRIJVING"));
    k.tekening = r.Tekst(QStringLiteral("TEKENING"));
    k.maker = r.Tekst(QStringLiteral("MAKER"));
    k.cdatum = r.Tekst(QStringLiteral("CDATUM"));
    k.ldatum = r.Tekst(QStringLiteral("LDATUM"));
    return k;
}

// Each index is found once by name, so LeesPost can read thousands of rows without a name lookup.
// The recordset must have the same columns as the one this was built from.
Postkolommen::Postkolommen(const kk::Recordset& r)
    : numid(r.Kolomindex(QStringLiteral("NUMID"))),
      diameter(r.Kolomindex(QStringLiteral("DIAMETER"))),
      aantal(r.Kolomindex(QStringLiteral("AANTAL"))),
      knipbew(r.Kolomindex(QStringLiteral("KNIPBEW"))),
      buigbew(r.Kolomindex(QStringLiteral("BUIGBEW"))),
      lengte(r.Kolomindex(QStringLiteral("LENGTE"))),
      bgewicht(r.Kolomindex(QStringLiteral("BGEWICHT"))),
      ngewicht(r.Kolomindex(QStringLiteral("NGEWICHT"))),
      kleur(r.Kolomindex(QStringLiteral("KLEUR"))),
      bestemming(r.Kolomindex(QStringLiteral("BESTEMMING"))),
      opmerking(r.Kolomindex(QStringLiteral("OPMERKING"))),
      deel1(r.Kolomindex(QStringLiteral("DEEL1"))),
      deel2(r.Kolomindex(QStringLiteral("DEEL2"))),
      deel3(r.Kolomindex(QStringLiteral("DEEL3"))),
      deel4(r.Kolomindex(QStringLiteral("DEEL4"))),
      soort(r.Kolomindex(QStringLiteral("SOORT"))),
      las(r.Kolomindex(QStringLiteral("LAS"))),
      klengte(r.Kolomindex(QStringLiteral("KLENGTE"))),
      hulpwap(r.Kolomindex(QStringLiteral("HULPWAP")))
{
}

Post LeesPost(const kk::Recordset& r, const Postkolommen& k)
{
    Post p;
    p.numid = r.Tekst(k.numid);
    p.diameter = r.Tekst(k.diameter);
    p.aantal = r.Tekst(k.aantal);
    p.knipbew = r.Tekst(k.knipbew);
    p.buigbew = r.Tekst(k.buigbew);
    // Length and both weights are read as numbers; every other field stays the text as stored.
    p.lengte = r.Getal(k.lengte);
    p.bgewicht = r.Getal(k.bgewicht);
    p.ngewicht = r.Getal(k.ngewicht);
    p.kleur = r.Tekst(k.kleur);
    p.bestemming = r.Tekst(k.bestemming);
    p.opmerking = r.Tekst(k.opmerking);
    // The four shape columns are joined into one shape string, which MaatVanVorm, Vormtekening and
    // Posttekening all read later.
    p.figuur = kk::Vormfiguur::UitKolommen(r.Tekst(k.deel1), r.Tekst(k.deel2), r.Tekst(k.deel3), r.Tekst(k.deel4)).Tekst();
    p.soort = r.Tekst(k.soort);
    p.las = r.Tekst(k.las);
    return p;
}

QString Drukssoort(const QString& soort)
{
    // The comparison is by code units, so "1" to "8", "10" and an empty kind all sort before "9"
    // and print as shaped bars. "0", "9" and letters such as "K" or "N" pass unchanged.
    if (soort != QLatin1String("0") && QString::compare(soort, QLatin1String("9")) < 0)
        return QStringLiteral("9");
    return soort;
}

int RondEven(double x)
{
    // This relies on the default rounding mode: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
    return int(std::nearbyint(x));
}

int pLinks(const QString& v)
{
    // Worked: "012" gives 12 * 10 * 0.6667 + 6100 = 6180.004, which rounds to 6180.
    return RondEven(Val(v) * 10 * Schaal + 6100);
}

int pBoven(const QString& v, int boven)
{
    // Worked: "050" with a top offset of 100 gives (500 - 100) * 0.6667 + 150 = 416.68, which
    // rounds to 417.
    return RondEven((Val(v) * 10 - boven) * Schaal + 150);
}

Vormmaat MaatVanVorm(const QString& figuur)
{
    Vormmaat m;
    const kk::Vormfiguur vorm(figuur);
    // A shape without any part keeps leeg set, so Vormtekening draws nothing for it.
    if (vorm.AantalDelen() < 1) {
        // Nothing to draw: a plain row, as a sundry item gets.
        m.hoogte = 500;
        return m;
    }
    const kk::vormen::Omvang o = kk::vormen::VerticaleOmvang(vorm);
    m.hoogte = RondEven((o.onder - o.boven) * Schaal + 400);
    m.bovenmarge = RondEven(o.boven) - 100;
    m.leeg = false;
    return m;
}

int Rijhoogte(const Post& post)
{
    const QString s = Drukssoort(post.soort);
    // Only shaped bars take their height from the shape; every other kind has a fixed height,
    // sized to what Posttekening draws for it.
    if (s == QLatin1String("9")) return MaatVanVorm(post.figuur).hoogte;
    if (s == QLatin1String("0") || s == QLatin1String("K") || s == QLatin1String("H")) return 1000;
    if (s == QLatin1String("S") || s == QLatin1String("C")) return 600;
    if (s == QLatin1String("N") || s == QLatin1String("P")) return 1100;
    // Sundries, and any kind the editor does not write: a plain row.
    return 500;
}

QList<int> Kolomlijnen(bool metLassen)
{
    QList<int> x{3100, 3600, 4500, 5000, 5500, 6500};
    // This extra rule separates the weld column at 10450, which is only printed with welds.
    if (metLassen) x << 10400;
    x << 10600 << 10800;
    return x;
}

QList<Plaatstekst> Rijteksten(const Post& post, int y, bool metLassen, int eenheid)
{
    const int ty = y + 70;
    QList<Plaatstekst> t;
    // The bestemming text is always added, even when empty, so the size 8 it carries is set on
    // every row before the size-0 texts that follow.
    t << Plaatstekst{550, ty, kk::KnipTekens(post.bestemming, 35), 8};
    auto voeg = [&](int x, const QString& tekst) {
        // Size 0 keeps the size in force, so these texts depend on the first text of the row
        // having set it.
        if (!tekst.isEmpty()) t << Plaatstekst{x, ty, tekst, 0};
    };
    voeg(2650, post.kleur);
    voeg(3150, modKnikkaarten::PosNummer(post.numid));
    // Padded to eight characters and then cut to the last eight. Worked: "12" becomes six blanks
    // and "12", and "123456789" becomes "23456789".
    voeg(3650, post.aantal.rightJustified(8, QLatin1Char(' ')).right(8));
    voeg(4550, post.diameter);
    // A zero length prints nothing rather than "0".
    if (post.lengte != 0) voeg(5050, Masker(post.lengte / modKnikkaarten::Lengtedeler(eenheid), QStringLiteral("###0")));
    // Only the last nine characters of the masked gross weight are kept, so the figure stays
    // inside its column.
    voeg(5550, Masker(post.bgewicht, QStringLiteral("######0.00")).right(9));
    voeg(6550, post.opmerking);
    // The asterisk is only printed when LAS is exactly "J" and the weld column is printed.
    if (metLassen && post.las == QLatin1String("J")) voeg(10450, QStringLiteral("*"));
    voeg(10650, post.knipbew);
    voeg(10850, post.buigbew);
    return t;
}

QList<Plaatstekst> Kopteksten(const Kopgegevens& kop, const Kaart& kaart, bool duits)
{
    const Teksten& w = TekstenVoor(duits);
    QList<Plaatstekst> t;
    // The size set here carries over to the size-0 texts until another size is given, so the order
    // of this list matters.
    t << Plaatstekst{550, 800, kop.firmaregel, 10};
    if (!kop.firmatelefoon.trimmed().isEmpty())
        t << Plaatstekst{8500, 800, QStringLiteral(" Tel.") + kop.firmatelefoon, 10};
    t << Plaatstekst{550, 1050, w.titel, 0};
    t << Plaatstekst{550, 1400, w.project + kop.prnaam, 8};
    t << Plaatstekst{550, 1600, w.onderdeel + kop.odnaam, 0};
    // Bladmodus "N" prints one schedule by its own number and description; any other value prints
    // the range van to tm.
    if (kop.bladmodus == QLatin1String("N"))
        t << Plaatstekst{550, 1800,
                         w.knikkaartEen + Links(kaart.numid, 6) + kaart.omschrijving, 0};
    else
        t << Plaatstekst{550, 1800, w.knikkaartReeks + kop.van + QStringLiteral(" t/m ") + kop.tm, 0};
    t << Plaatstekst{550, 2000, w.aannemer + kop.oanaam, 0};
    t << Plaatstekst{6850, 1400, w.tekening + kaart.tekening, 7};
    t << Plaatstekst{6850, 1650, w.maker + kaart.maker, 0};
    t << Plaatstekst{9050, 1400, w.lijstdatum + kop.lijstdatum, 0};
    t << Plaatstekst{9050, 1600, w.leverdatum + kaart.ldatum, 0};
    // The creation date is left out when blank, so no label appears without a date after it.
    if (!kaart.cdatum.trimmed().isEmpty())
        t << Plaatstekst{9050, 1800, w.aanmaakdatum + kaart.cdatum, 0};
    t << Plaatstekst{9050, 2000, w.blad + Nummertekst(kop.blad), 0};
    return t;
}

QList<Plaatstekst> Kopregelteksten(bool duits, bool metLassen)
{
    const Teksten& w = TekstenVoor(duits);
    // The headings sit 70 below the table top, the same offset Rijteksten uses within a row.
    const int y = TabelBoven + 70;
    QList<Plaatstekst> t;
    // These are the same x positions as the row texts in Rijteksten, so each heading stands over
    // its column.
    const int xs[7] = {550, 3150, 3650, 4550, 5050, 5550, 6550};
    for (int i = 0; i < 7; ++i) t << Plaatstekst{xs[i], y, w.koppen[i], 0};
    if (metLassen) t << Plaatstekst{10450, y, QStringLiteral("L"), 0};
    t << Plaatstekst{10650, y, QStringLiteral("K"), 0};
    t << Plaatstekst{10850, y, QStringLiteral("B"), 0};
    return t;
}

int Totaalsleutel(const Post& post, const std::array<QString, 13>& nettypes)
{
    const QString s = Drukssoort(post.soort);
    if (s == QLatin1String("9") || s == QLatin1String("0") || s == QLatin1String("K") || s == QLatin1String("H")) {
        // Worked: "12" gives key 12. "12.5" rounds to 12, and "0", "abc" or "150" give key 0,
        // which Totaalteksten never lists.
        const double d = std::nearbyint(Val(post.diameter));
        // Outside 1 to 99 a bar would fall on the key of another kind of item.
        return d >= 1 && d <= 99 ? int(d) : 0;
    }
    if (s == QLatin1String("N")) {
        // Index 0 of nettypes is never read, so the known types use places 1 to 12 and keys 101 to
        // 112.
        for (int i = 1; i <= 12; ++i) {
            // The empty place holds no type: a mesh without a type is "Anders", not lost.
            if (!nettypes[i].isEmpty() && nettypes[i] == post.diameter) return 100 + i;
        }
        return 126;
    }
    if (s == QLatin1String("P")) return 127;
    if (s == QLatin1String("S")) return 128;
    if (s == QLatin1String("C")) return 129;
    // Every kind not named above falls to key 100, the sundries.
    return 100;
}

QString Sleutellabel(int sleutel, const std::array<QString, 13>& nettypes)
{
    // Worked: key 8 gives "  8" and key 16 gives " 16", so diameters line up to the right.
    if (sleutel >= 1 && sleutel <= 99) return QString::number(sleutel).rightJustified(3, QLatin1Char(' '));
    if (sleutel == 100) return QStringLiteral("Div.");
    if (sleutel >= 101 && sleutel <= 112) return nettypes[sleutel - 100];
    if (sleutel == 126) return QStringLiteral("Anders");
    if (sleutel == 127) return QStringLiteral("Pasnet");
    if (sleutel == 128) return QStringLiteral("Support");
    if (sleutel == 129) return QStringLiteral("Constr.");
    // Key 0 and keys 113 to 125 and 130 get an empty label.
    return QString();
}

void Totalen::Voeg(const Post& post, bool bruto, int eenheid, const std::array<QString, 13>& nettypes)
{
    const int k = Totaalsleutel(post, nettypes);
    gewicht[k] += bruto ? post.bgewicht : post.ngewicht;
    // Only shaped bars add length; mesh, sundry and other keys only ever hold weight.
    if (Drukssoort(post.soort) == QLatin1String("9"))
        lengte[k] += post.lengte / modKnikkaarten::Lengtedeler(eenheid) * modKnikkaarten::AantalWaarde(post.aantal);
    brutoTotaal += post.bgewicht;
}

void Totalen::Wis()
{
    // Clears weights, lengths and the gross total together, so the next post summed starts from
    // zero.
    gewicht.fill(0);
    lengte.fill(0);
    brutoTotaal = 0;
}

QList<Plaatstekst> Totaalteksten(const Totalen& t, bool duits, const std::array<QString, 13>& nettypes)
{
    const Teksten& w = TekstenVoor(duits);
    QList<Plaatstekst> uit;
    // The heading is placed at the top of each of the four columns, 2625 twips apart: x = 550,
    // 3175, 5800 and 8425.
    for (int k = 0; k < 4; ++k) uit << Plaatstekst{550 + 2625 * k, 13850, w.totaalKop, 0};

    QList<int> eerste, tweede;
    for (int s = 1; s <= 129; ++s) {
        // The first group holds keys 1 to 100 and 127 to 129. Key 0 is never listed, though its
        // weight still counts in brutoTotaal.
        if (s >= 101 && s <= 126) continue;
        if (t.gewicht[s] + t.lengte[s] > 0) eerste << s;
    }
    for (int s = 101; s <= 112; ++s)
        if (t.gewicht[s] + t.lengte[s] > 0 && !Sleutellabel(s, nettypes).isEmpty()) tweede << s;
    if (t.gewicht[126] + t.lengte[126] > 0) tweede << 126;

    // Eight entries to a column; the mesh types begin in a column of their own. Only when that
    // would push entries past the fourth column do they follow the others directly.
    const int perKolom = 8;
    // Counts the columns the first group takes up before the second would start. Worked: 7 entries
    // give 1, and 8 entries give 2, because the eighth entry wraps the cursor into the next column
    // before the second group skips one more.
    const int kolommenEerste = (int(eerste.size()) + perKolom) / perKolom;  // the column after them
    const int kolommenTweede = (int(tweede.size()) + perKolom - 1) / perKolom;
    // Worked: 10 first entries (2 columns) with 12 mesh entries (2 columns) make 4, so the groups
    // stay apart; with 17 mesh entries (3 columns) the total is 5, and the mesh entries follow
    // straight on.
    const bool aansluiten = !tweede.isEmpty() && kolommenEerste + kolommenTweede > 4;

    double lengteTotaal = 0;
    int c = 50, r = 0;
    auto druk = [&](int s, bool lengteTellen) {
        // Rows are 200 apart from 14200; wrapping when r passes 1500 gives eight rows (r = 0 to
        // 1400) per column.
        const int y = 14200 + r;
        uit << Plaatstekst{c + 500, y, Sleutellabel(s, nettypes), 0};
        uit << Plaatstekst{c + 1000, y, Masker(t.gewicht[s], QStringLiteral("######0.00")), 0};
        if (t.lengte[s] > 0) {
            uit << Plaatstekst{c + 2100, y, Masker(t.lengte[s], QStringLiteral("#########0")), 0};
            // Only first-group lengths go into the length total; the second group's keys never
            // receive a length from Voeg.
            if (lengteTellen) lengteTotaal += t.lengte[s];
        }
        r += 200;
        if (r > 1500) {
            r = 0;
            c += 2625;
        }
    };
    for (int s : eerste) druk(s, true);
    // Without joining, the mesh types start at the top of the next column.
    if (!aansluiten) {
        c += 2625;
        r = 0;
    }
    for (int s : tweede) druk(s, false);

    // The total line stands under the fourth column, at the same x as that column's heading.
    uit << Plaatstekst{8425, 15800, w.totaal, 0};
    uit << Plaatstekst{8925, 15800, Masker(t.brutoTotaal, QStringLiteral("######0.00")), 0};
    // The length total is only printed when some first-group key has a length.
    if (lengteTotaal > 0)
        uit << Plaatstekst{10025, 15800, Masker(lengteTotaal, QStringLiteral("#########0")), 0};
    return uit;
}

} // namespace kk::knikkaart

namespace kk::knikkaart {

namespace {

Tekenstuk VakStuk(int x1, int y1, int x2, int y2, int pen)
{
    // A box uses the same two corners as a line; only its kind differs.
    Tekenstuk t = LijnStuk(x1, y1, x2, y2, pen);
    t.soort = Tekenstuk::Vak;
    return t;
}

Tekenstuk PlaatjeStuk(const QString& naam, int x, int y)
{
    // A picture has only a name and a position; x2, y2 and pen keep their defaults.
    Tekenstuk t;
    t.soort = Tekenstuk::Plaatje;
    t.x1 = x;
    t.y1 = y;
    t.tekst = naam;
    return t;
}

// A value label: millimetres in the length unit with a decimal comma, without blanks.
QString Waardelabel(const QString& veld)
{
    // A blank field gives an empty label, which Verzamelaar::Tekst then leaves out.
    if (veld.trimmed().isEmpty()) return QString();
    return modKnikkaarten::DeelDoorEenheid(veld).trimmed();
}

} // namespace

Tekenstuk TekstStuk(int x, int y, const QString& tekst)
{
    Tekenstuk t;
    t.soort = Tekenstuk::Tekst;
    t.x1 = x;
    t.y1 = y;
    t.tekst = tekst;
    return t;
}

Tekenstuk LijnStuk(int x1, int y1, int x2, int y2, int pen)
{
    Tekenstuk t;
    t.soort = Tekenstuk::Lijn;
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.pen = pen;
    return t;
}

QList<Tekenstuk> Posttekening(const Post& post, int y, bool duits, int eenheid)
{
    // Kind "9" and any kind not handled below return an empty list; shaped bars are drawn by
    // Vormtekening instead.
    const QString s = Drukssoort(post.soort);
    const QString& rec = post.figuur;
    QList<Tekenstuk> uit;
    if (s == QLatin1String("0")) {
        const Teksten& w = TekstenVoor(duits);
        uit << PlaatjeStuk(QStringLiteral("Spiraal"), 7000, y + 250);
        uit << TekstStuk(8350, y + 200, w.spiraalDiameter + HeelInEenheid(Stuk(rec, 2, 5), eenheid));
        // The number of turns is cut towards zero before masking, so 3.9 prints as 3.
        uit << TekstStuk(8350, y + 400, w.spiraalWindingen + Masker(std::trunc(Val(Stuk(rec, 7, 5))), QStringLiteral("####0")));
    } else if (s == QLatin1String("K")) {
        uit << PlaatjeStuk(QStringLiteral("Kwartcircel"), 8000, y + 50);
        uit << TekstStuk(7900, y + 500, QStringLiteral("Radius: ") + HeelInEenheid(Stuk(rec, 7, 5), eenheid));
    } else if (s == QLatin1String("H")) {
        uit << PlaatjeStuk(QStringLiteral("Halvecircel"), 8000, y + 50);
        uit << LijnStuk(8080, y + 750, 9160, y + 750, 5);
        uit << LijnStuk(8080, y + 700, 8080, y + 800, 5);
        uit << LijnStuk(9160, y + 700, 9160, y + 800, 5);
        uit << TekstStuk(8300, y + 800, HeelInEenheid(Stuk(rec, 2, 5), eenheid));
    } else if (s == QLatin1String("S") || s == QLatin1String("C")) {
        uit << VakStuk(7400, y + 250, 10000, y + 470, 2);
        uit << TekstStuk(7430, y + 265,
                         QStringLiteral("|/\\/\\/\\ ") + (s == QLatin1String("C") ? QStringLiteral("CONS") : QStringLiteral("SUPP"))
                             + QStringLiteral(": ") + post.diameter + QStringLiteral(" \\/\\/\\/|"));
    } else if (s == QLatin1String("N") || s == QLatin1String("P")) {
        for (int x : {7250, 7350, 8850, 8950, 10200, 10300}) uit << LijnStuk(x, y + 200, x, y + 1000, 2);
        for (int d : {300, 500, 700, 900}) uit << LijnStuk(7150, y + d, 10400, y + d, 2);
        for (int d : {400, 600, 800}) uit << LijnStuk(7150, y + d, 7450, y + d, 2);
        uit << LijnStuk(8750, y + 400, 10400, y + 400, 2);
        // A plain mesh takes its type from the diameter field; a fitted mesh takes it from its
        // shape string.
        const QString type = s == QLatin1String("N") ? post.diameter : Stuk(rec, 11, 10).trimmed();
        // Each text stands between two of the drawing's lines, 200 apart.
        uit << TekstStuk(7500, y + 310, QStringLiteral("nettype ") + type);
        uit << TekstStuk(7500, y + 510, QStringLiteral("hw=") + Stuk(rec, 21, 10).trimmed());
        uit << TekstStuk(9050, y + 510, QStringLiteral("vw=") + Stuk(rec, 31, 10).trimmed());
        uit << TekstStuk(7500, y + 710, QStringLiteral("l=") + Stuk(rec, 41, 6));
        uit << TekstStuk(9050, y + 710, QStringLiteral("b=") + Stuk(rec, 47, 6));
    }
    return uit;
}

namespace {

// Collects what the shared shape drawing draws, in the print's own terms.
class Verzamelaar : public kk::vormen::Tekendoel {
public:
    QList<Tekenstuk> stukken;
    void Lijn(double x1, double y1, double x2, double y2, const kk::vormen::Pen& pen) override
    {
        // Coordinates are rounded half to even, and only the pen width is kept.
        stukken << LijnStuk(RondEven(x1), RondEven(y1), RondEven(x2), RondEven(y2), pen.breedte);
    }
    void Cirkel(double x, double y, double straal, const kk::vormen::Pen& pen) override
    {
        Tekenstuk c;
        c.soort = Tekenstuk::Cirkel;
        c.x1 = RondEven(x);
        c.y1 = RondEven(y);
        // The radius is carried in x2, as Tekenstuk documents for circles.
        c.x2 = RondEven(straal);
        c.pen = pen.breedte;
        stukken << c;
    }
    void Tekst(double x, double y, const QString& tekst) override
    {
        // A blank value prints as an empty label: nothing to put on paper.
        if (!tekst.isEmpty()) stukken << TekstStuk(RondEven(x), RondEven(y), tekst);
    }
    // Centred texts are placed at their point like any other text.
    void TekstMidden(double x, double y, const QString& tekst) override { Tekst(x, y, tekst); }
    // Only the position and text are kept; the box size passed in is not used.
    void Labelvak(double x, double y, double, double, const QString& tekst) override { Tekst(x, y, tekst); }
};

} // namespace

QList<Tekenstuk> Vormtekening(const QString& figuur, int y)
{
    // MaatVanVorm is the same calculation that sets the row height, so the drawing and its row
    // agree on the top offset.
    const Vormmaat maat = MaatVanVorm(figuur);
    if (maat.leeg) return {};
    kk::vormen::Tekeninstellingen inst = kk::vormen::Tekeninstellingen::Knikkaart(y, maat.bovenmarge);
    // Value labels go through Waardelabel, so a blank value draws nothing.
    inst.waardetekst = Waardelabel;
    Verzamelaar doel;
    // The shared shape drawing calls back into doel, which turns each primitive into a Tekenstuk
    // in the order drawn.
    kk::vormen::Teken(doel, kk::Vormfiguur(figuur), inst);
    return doel.stukken;
}

} // namespace kk::knikkaart
