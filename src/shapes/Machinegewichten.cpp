/*
 * Counts and prints reinforcement weights by class: one class for each entry of Diameters, then
 * Hulpwapening, Netten, Supporten, Diversen and Totaal. Posts are read per schedule, with the net
 * or gross weight column, and are sorted into classes by Klasse. Gewichtentellen then sums them
 * into row 0 of a weight table. Gewichtenlijst::Druk prints one line per selected schedule: as
 * each line is printed, row 0 rolls into the part subtotal in row 1, and at each part's end row 1
 * rolls into the grand total in row 2. It prints a page head, a subtotal at each page foot and new
 * pages for each part. Telgewichten and Selectietekst give the on-screen sum of a selection.
 */
#include "core/Database.h"
#include "shapes/Machinegewichten.h"

#include "core/Afdrukken.h"
#include "core/Opmaak.h"
#include "core/Paginaloop.h"
#include "core/modKnikkaarten.h"

#include <cmath>

namespace kk::machine {

namespace {

// The room between a column's rule and its text, so that the widest figure of the mask still
// fits the column in the list's 7 points.
constexpr int Kantlijn = 30;

// Class EersteKlasse + i is the diameter Diameters[i]; Klasse and Klassekop both depend on this
// order.
const std::array<QString, 13> Diameters{"6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "40"};

// Weights of the selection are shown to the hundredth and never cut.
QString Kilogram(double w)
{
    // Two decimals with thousands grouping, padded on the left to the mask's 10 characters so the
    // figures line up.
    static const QString masker = QStringLiteral("###,##0.00");
    return modAlgemeen::MaskerTekst(w, masker).rightJustified(masker.size(), u' ');
}

} // namespace

QString Klassekop(int klasse)
{
    // A diameter head is three blanks, the Ø sign and the diameter, padded to 10 characters:
    // EersteKlasse + 2 gives "   Ø10    ".
    if (klasse >= EersteKlasse && klasse < Hulpwapening)
        return (QStringLiteral("   \u00D8") + Diameters[size_t(klasse - EersteKlasse)]).leftJustified(10, u' ');
    switch (klasse) {
    case Hulpwapening: return QStringLiteral("Hulpwap.  ");
    case Netten: return QStringLiteral("Netten    ");
    case Supporten: return QStringLiteral("Supporten ");
    case Diversen: return QStringLiteral("Diversen  ");
    case Totaal: return QStringLiteral("Totaal    ");
    // Any other value, such as Klasse's -1, gets an empty head.
    default: return QString();
    }
}

int Klasse(const Gewichtpost& post)
{
    // Order matters: HULPWAP "J" wins over the kind, and the kind letters win over the diameter.
    if (post.hulpwap == QLatin1String("J")) return Hulpwapening;
    const QString& s = post.soort;
    if (s == QLatin1String("N") || s == QLatin1String("P")) return Netten;
    if (s == QLatin1String("S") || s == QLatin1String("C")) return Supporten;
    if (s == QLatin1String("D")) return Diversen;
    // A diameter is stored right-aligned in two characters (" 8").
    const QString d = post.diameter.trimmed();
    for (size_t i = 0; i < Diameters.size(); ++i)
        if (d == Diameters[i]) return EersteKlasse + int(i);
    // No class; Gewichtentellen still adds this weight to the total.
    return -1;
}

void Gewichtentellen(Gewichtentabel& tabel, const QList<Gewichtpost>& posten)
{
    // Only row 0 is filled, and it is added to rather than reset; Printgewichten clears it once it
    // is printed.
    Gewichtrij& rij = tabel[0];
    double zonderKlasse = 0;
    for (const Gewichtpost& p : posten) {
        const int k = Klasse(p);
        if (k < 0)
            zonderKlasse += p.gewicht;
        else
            rij[size_t(k)] += p.gewicht;
    }
    // The total is the unclassed weight plus every class from EersteKlasse below Totaal: 120 kg of
    // Ø10, 30 kg of Netten and 5 kg unclassed give 155.
    double som = zonderKlasse;
    for (int k = EersteKlasse; k < Totaal; ++k) som += rij[size_t(k)];
    rij[Totaal] = som;
}

QMap<qint64, QList<Gewichtpost>> LeesGewichtposten(DbVerbinding& verbinding, qint64 projectID, bool netto,
                                                 const QList<qint64>& knikkaarten)
{
    QMap<qint64, QList<Gewichtpost>> posten;
    const Posttabel tabel = Posttabel::VanProject(double(projectID));
    // The post table comes from the project's ID; with no schedules or no valid table, the map is
    // empty and no query is made.
    if (knikkaarten.isEmpty() || !tabel.Geldig()) return posten;
    QStringList vragen;
    Parameters p;
    // One placeholder per schedule ID, with the IDs passed as bound parameters in the same order.
    for (qint64 id : knikkaarten) {
        vragen << QStringLiteral("?");
        p << id;
    }
    // The weight column is NGEWICHT or BGEWICHT according to netto, aliased GEWICHT so the rest of
    // the code reads a single name.
    const auto a = verbinding.Vraag(QStringLiteral("select KKID, SOORT, HULPWAP, ") + (netto ? u'N' : u'B')
                                        + QStringLiteral("GEWICHT as GEWICHT, DIAMETER from ") + tabel.Naam()
                                        + QStringLiteral(" where KKID in (") + vragen.join(u',')
                                        + QStringLiteral(") order by ID"),
                                    p);
    const int kkid = a.Kolom(QStringLiteral("KKID")), soort = a.Kolom(QStringLiteral("SOORT")),
              hulpwap = a.Kolom(QStringLiteral("HULPWAP")), gewicht = a.Kolom(QStringLiteral("GEWICHT")),
              diameter = a.Kolom(QStringLiteral("DIAMETER"));
    // Posts are grouped by schedule in ID order; a schedule without posts gets no entry in the
    // map.
    for (const auto& r : a.rijen)
        posten[r.value(kkid).toLongLong()].append({VariantTekst(r.value(soort)), VariantTekst(r.value(hulpwap)),
                                                   VariantTekst(r.value(diameter)), r.value(gewicht).toDouble()});
    return posten;
}

QMap<qint64, Postgewicht> LeesPostgewichten(DbVerbinding& verbinding, const Posttabel& posttabel, bool netto,
                                          const QList<qint64>& posten)
{
    QMap<qint64, Postgewicht> gewichten;
    // An empty list or an invalid table returns an empty map without a query.
    if (posten.isEmpty() || !posttabel.Geldig()) return gewichten;
    QStringList vragen;
    Parameters p;
    for (qint64 id : posten) {
        vragen << QStringLiteral("?");
        p << id;
    }
    const auto a = verbinding.Vraag(QStringLiteral("select ID, KKID, ") + (netto ? u'N' : u'B')
                                        + QStringLiteral("GEWICHT as GEWICHT from ") + posttabel.Naam()
                                        + QStringLiteral(" where ID in (") + vragen.join(u',') + u')',
                                    p);
    const int id = a.Kolom(QStringLiteral("ID")), kkid = a.Kolom(QStringLiteral("KKID")),
              gewicht = a.Kolom(QStringLiteral("GEWICHT"));
    // Each post that is found maps to its schedule and weight; IDs with no row are absent from the
    // map.
    for (const auto& r : a.rijen)
        gewichten.insert(r.value(id).toLongLong(), {r.value(kkid).toLongLong(), r.value(gewicht).toDouble()});
    return gewichten;
}

std::optional<Projectgegevens> LeesProject(DbVerbinding& verbinding, qint64 projectID)
{
    const auto a = verbinding.Vraag(
        QStringLiteral("select ID, NUMID, OMSCHRY, AANNEME, NETTOJN from PROJECT where ID = ? limit 1"), {projectID});
    if (a.rijen.isEmpty()) return std::nullopt;
    const auto& r = a.rijen.first();
    auto tekst = [&](const char* kolom) { return VariantTekst(r.value(a.Kolom(QLatin1String(kolom)))); };
    // The last field is the negation of Brutogewichten applied to the NETTOJN text.
    return Projectgegevens{tekst("NUMID"), tekst("OMSCHRY"), tekst("AANNEME"),
                           !modKnikkaarten::Brutogewichten(tekst("NETTOJN"))};
}

Telling Telgewichten(const QList<Gewichtregel>& regels)
{
    Telling t;
    // Every line counts toward the total; only selected lines add to the selected weight and the
    // count.
    for (const Gewichtregel& r : regels) {
        t.totaal += r.gewicht;
        if (!r.geselecteerd) continue;
        t.geselecteerd += r.gewicht;
        ++t.aantal;
    }
    return t;
}

QString Selectietekst(const Telling& telling)
{
    return QStringLiteral("Geselecteer ") + Kilogram(telling.geselecteerd) + QStringLiteral(" van ")
           + Kilogram(telling.totaal) + QStringLiteral("kg");
}

// ---- the print ------------------------------------------------------------------------------

QString Gewichtenlijst::Waarde(double w) const
{
    // Uses the list's own mask, not Kilogram's fixed one.
    return modAlgemeen::MaskerTekst(w, masker).rightJustified(masker.size(), u' ');
}

void Gewichtenlijst::Printgewichten(int y, int rij)
{
    // A negative row prints the row of its absolute value without rolling it on: Printtotaal's -1
    // shows the subtotal at a page foot without adding it to the total.
    const int r = std::abs(rij);
    for (int p = 0; p < Kolommen; ++p) {
        const size_t k = size_t(EersteKlasse + p);
        const double w = tabel[size_t(r)][k];
        const int x = oorsprong + p * kolombreedte;
        modAlgemeen::PrintTekstBinnen(x + Kantlijn, y, Waarde(w), x + kolombreedte - Kantlijn);
        // Rows 0 and 1 are rolled on once they are printed: 40 kg and then 60 kg of Ø12 on two
        // lines give a subtotal of 100, which is added to the total at the part's end; the source
        // row is cleared each time.
        if (rij == 0 || rij == 1) {
            tabel[size_t(rij + 1)][k] += w;
            tabel[size_t(rij)][k] = 0;
        }
    }
}

void Gewichtenlijst::Printtotaal(bool alles)
{
    using modAlgemeen::PrintLijn;
    using modAlgemeen::PrintTekst;
    // Lines are 200 apart from 2250 down; the totals take the line at n and the one below it.
    PrintLijn(100, 2250 + 200 * n, Einde(), 0);
    PrintTekst(150, 2300 + 200 * n, QStringLiteral("Subtotaal"));
    if (alles) {
        Printgewichten(2300 + 200 * n, 1);
        PrintTekst(150, 2500 + 200 * n, QStringLiteral("Totaal"));
        Printgewichten(2500 + 200 * n, 2);
    } else {
        // A page that is full carries the part's subtotal so far; it rolls on at the part's end.
        Printgewichten(2300 + 200 * n, -1);
    }
    // Column rules run from the top of the column heads down past the last total line.
    for (int p = 0; p < Kolommen; ++p) PrintLijn(oorsprong + p * kolombreedte, 2250, 0, 2700 + 200 * n);
    PrintLijn(100, 2000, Einde(), 2700 + 200 * n, 0, 1);
}

void Gewichtenlijst::Kop(const Gewichtenafdruk& afdruk, const Selectieregel& regel)
{
    using modAlgemeen::PrintLijn;
    using modAlgemeen::PrintTekst;
    // The head box runs from 750 to 1900, and the firm line takes the band above the rule at 1000.
    PrintLijn(100, 750, 10600, 1900, 0, 1);
    PrintLijn(100, 1000, 10600, 0);
    // Centred in its band of 250 between the box's top and the rule under it.
    PrintTekst(150, 762, afdruk.firmaregel, 10);
    PrintTekst(150, 1150, QStringLiteral("Project"), 8);
    PrintTekst(150, 1400, QStringLiteral("Onderdeel"));
    PrintTekst(1100, 1150, QStringLiteral(": ") + afdruk.project.nummer.leftJustified(6, u' ') + afdruk.project.omschrijving);
    PrintTekst(1100, 1400, QStringLiteral(": ") + regel.onderdeelnummer.leftJustified(6, u' ') + regel.onderdeelomschrijving);
    PrintTekst(5650, 1150, QStringLiteral("Aannemer"), 7);
    PrintTekst(5650, 1400, QStringLiteral("Tekening"));
    PrintLijn(5600, 1000, 0, 1900);
    PrintTekst(6550, 1150, QStringLiteral(": ") + afdruk.project.aannemer);
    PrintTekst(8650, 1150, QStringLiteral("Datum"));
    PrintTekst(8650, 1400, QStringLiteral("Tijd"));
    PrintTekst(8650, 1650, QStringLiteral("Blad"));
    PrintLijn(8600, 1000, 0, 1900);
    PrintTekst(9350, 1150, QStringLiteral(": ") + afdruk.moment.toString(QStringLiteral("dd-MM-yy")));
    PrintTekst(9350, 1400, QStringLiteral(": ") + afdruk.moment.toString(QStringLiteral("HH:mm")));
    // pagina is set by the Paginaloop head callback before Kop runs.
    PrintTekst(9350, 1650, QStringLiteral(":") + QString::number(pagina));

    for (int p = 0; p < Kolommen; ++p) {
        const int x = oorsprong + p * kolombreedte;
        PrintLijn(x, 2000, 0, 2250);
        modAlgemeen::PrintTekstBinnen(x + Kantlijn, 2050, Klassekop(EersteKlasse + p), x + kolombreedte - Kantlijn);
    }
    PrintLijn(100, 2000, Einde(), 2250, 0, 1);
    PrintTekst(150, 2050, QStringLiteral("Knikkaart"));
    // n starts again at 0, so each page's lines begin just under the column heads.
    n = 0;
}

void Gewichtenlijst::Druk(const Gewichtenafdruk& afdruk)
{
    kk::Afdrukvlak& vlak = modAlgemeen::Printer();
    vlak.staand = false;
    // Every row, the page number and the line count are reset, so each print starts from zero.
    tabel = {};
    pagina = 0;
    n = 0;
    const Selectieregel* vorige = nullptr;
    const Selectieregel* huidige = nullptr;
    // y counts the lines; a line goes on the page when the totals still fit under it.
    kk::Paginaloop bladen(&vlak);
    // The head reads the current line's part, so a page broken for a new part carries that part's
    // name.
    bladen.kop = [&](int blad) {
        pagina = blad;
        Kop(afdruk, *huidige);
    };
    // A page filled within a part ends with the part's subtotal so far, which is not rolled into
    // the total.
    bladen.voet = [this] { Printtotaal(false); };
    // The number of lines that fit is the page height less 2700, in steps of 200: a height of 7700
    // gives 25 lines.
    bladen.onder = (vlak.Hoogte() - 2700) / 200;
    for (const Selectieregel& regel : afdruk.regels) {
        huidige = &regel;
        // A new part number closes the previous part with its subtotal and total, then moves to a
        // new page.
        if (vorige && regel.onderdeelnummer != vorige->onderdeelnummer) {
            // Every part has pages of its own, under its own heading.
            Printtotaal(true);
            bladen.Breek();
        }
        // The line is placed before anything of it is drawn, so any page change comes before its
        // text and weights.
        bladen.Plaats(1);
        vorige = &regel;
        // The schedule's posts are summed into row 0, which is printed and rolled into the
        // subtotal on the same line.
        Gewichtentellen(tabel, afdruk.posten.value(regel.knikkaartID));
        // The schedule text is cut to 100 characters and ends before the first weight column.
        modAlgemeen::PrintTekstBinnen(150, 2250 + 200 * n, regel.tekst.left(100).trimmed(), oorsprong - Kantlijn);
        Printgewichten(2250 + 200 * n, 0);
        // n counts the lines on this page and is also Paginaloop's y.
        bladen.y = ++n;
    }
    // The last part gets its subtotal and total; with no selection lines, Printtotaal is not
    // called.
    if (vorige) Printtotaal(true);
}

} // namespace kk::machine
