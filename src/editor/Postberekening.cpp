/*
 * Computes a post's lengths, cut lengths and weights from the texts the screen shows, and turns
 * the results back into display text. BerekenPost reads a Postgegevens and branches on the kind in
 * soort. It fills a Postwaardes whose lengths are display values times the unit divisor, using
 * BerekenGewicht for the weight of straight bars and BerekenBuigkorrektie for the deduction per
 * bend. ToonWaardes then divides the lengths by the same divisor and formats all six values with
 * fixed masks. The small helpers give the tables and keys used to look up a post's diameter or
 * type.
 */
#include "editor/Postberekening.h"
#include "core/modAlgemeen.h"

#include "editor/Getallen.h"
#include "core/Eenheid.h"
#include "core/Opmaak.h"
#include "core/Vertaal.h"
#include "shapes/Vormfiguur.h"

#include <cmath>

namespace modKnikkaarten {

double BerekenGewicht(int diameter, double lengte, double& soortgewicht, int aantal)
{
    // The default is written back through the reference, so a caller that passes one variable to
    // several calls has 0.008 in it after the first call.
    if (soortgewicht == 0) soortgewicht = kk::editor::StandaardSoortgewicht;
    double d = diameter;
    // Weight per metre is d²·π/4·soortgewicht, rounded to 3 decimals before use: diameter 10 with
    // 0.008 gives 0.62832, kept as 0.628.
    double perMeter = modAlgemeen::Afronden(d * d * kk::editor::KwartPi * soortgewicht, 3);
    // ×0.01 turns centimetres into metres; continuing the example, 250 cm and 4 bars give
    // 0.628·2.5·4 = 6.28.
    return modAlgemeen::Afronden(perMeter * lengte * 0.01 * aantal, 2);
}

double BerekenBuigkorrektie(int hoek, double doorn, double korrektie)
{
    // For hoek 90, doorn 40 and korrektie 10: (20+40) − (10+20)·1.5708 = 12.876, times 90/90,
    // divided by 10 gives 1.2876; other angles scale linearly with hoek/90.
    return ((2 * korrektie + doorn) - (korrektie + doorn * 0.5) * kk::editor::HalfPi) * (hoek / 90.0) / 10;
}

} // namespace modKnikkaarten

namespace kk::editor {

int Verlopen(const QString& aantal)
{
    // When there is a '*', only the text after the first one counts: "3*4" gives 4−1 = 3 steps,
    // and "5" gives 4.
    int ster = aantal.indexOf('*');
    double v = ster >= 0 ? modAlgemeen::Val(aantal.mid(ster + 1)) : modAlgemeen::Val(aantal);
    // nearbyint uses the current rounding mode; under the default mode, half-way values go to the
    // even neighbour, so 2.5 becomes 2.
    return int(std::nearbyint(v)) - 1;
}

int Diameterwaarde(const QString& diameterveld) { return int(std::nearbyint(modAlgemeen::Val(diameterveld))); }

bool DiameterZonderTabel(const QString& soort)
{
    return soort == QLatin1String("0") || soort == QLatin1String("H") || soort == QLatin1String("K");
}

bool IsGeheleDiameter(const QString& diameterveld)
{
    const QString d = diameterveld.trimmed();
    if (d.isEmpty()) return false;
    // Any non-digit rejects the text, including a sign or a decimal separator; only the ends were
    // trimmed, so inner blanks count as non-digits.
    for (QChar c : d)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    bool ok = false;
    // toInt fails on values too large for int, so such digit strings give false, and so does "0".
    const int waarde = d.toInt(&ok);
    return ok && waarde > 0;
}

// "8" becomes " 8", and "1412" stays whole because rightJustified does not truncate unless asked.
QString DiameterSleutel(const QString& diameterveld) { return diameterveld.trimmed().rightJustified(2, ' '); }

QString Typetabel(const QString& soort)
{
    if (soort == QLatin1String("9")) return QStringLiteral("DIAMETER");
    if (soort == QLatin1String("N")) return QStringLiteral("NET");
    if (soort == QLatin1String("S")) return QStringLiteral("SUPPORT");
    if (soort == QLatin1String("C")) return QStringLiteral("CONSTRUCTIE");
    // The kinds "0", "H", "K", "P" and "D", and any unknown kind, have no type table.
    return QString();
}

QString Typesleutel(const QString& tabel, const QString& tekst)
{
    // Only DIAMETER keys are padded to 2 characters; the other tables are searched by the trimmed
    // text.
    return tabel == QLatin1String("DIAMETER") ? DiameterSleutel(tekst) : tekst.trimmed();
}

QString Lengtemasker(int eenheid) { return eenheid == 1 ? QStringLiteral("####0") : QStringLiteral("#####0"); }

QString Verloopopmerking(double verschil, int stappen, int eenheid, bool duits)
{
    QString woord = duits ? QStringLiteral("Gestaphelung") : QStringLiteral("Verloop");
    // Without a step (a count of one piece, or a second factor of one) there is nothing to
    // divide by: the remark only says the bar is tapered.
    if (stappen <= 0) return woord;
    // The step is the length difference per step, divided back into display units.
    double stap = verschil / stappen / modKnikkaarten::Lengtedeler(eenheid);
    QString maat;
    // With eenheid 10 the step has one decimal, a decimal comma and "cm", as in "Verloop = 1,5 cm
    // in 4 stappen"; any other unit is rounded to whole "mm".
    if (eenheid == 10)
        maat = QString::number(modAlgemeen::Afronden(stap, 1), 'f', 1).replace('.', ',') + QStringLiteral(" cm");
    else
        maat = QString::number(modAlgemeen::Afronden(stap, 0), 'f', 0) + QStringLiteral(" mm");
    return woord + QStringLiteral(" = ") + maat + QStringLiteral(" in") + ' ' + QString::number(stappen) + ' '
           + (duits ? QString::fromUtf8("Stäbe") : QStringLiteral("stappen"));
}

Postwaardes BerekenPost(const Postgegevens& p)
{
    Postwaardes w;
    const int n = modKnikkaarten::AantalWaarde(p.aantal);
    const double u = modKnikkaarten::Lengtedeler(p.eenheid);
    const QString& s = p.soort;
    if (s == QLatin1String("9")) {
        int d = Diameterwaarde(p.diameter);
        int t = Verlopen(p.aantal);
        double sg = modAlgemeen::Val(modKnikkaarten::WisselDecimaalteken(p.soortgewicht));
        // The number of segments is the figure length divided by the segment length, rounded; the
        // loop stops at 10 because the grid arrays hold segments 1 to 10 at indices 1 to 10.
        int aantalDelen = int(std::nearbyint(p.vormfiguur.size() / double(Figuurdeel::Lengte)));
        double somL = 0, somV = 0, aftrek = 0;
        for (int i = 1; i <= aantalDelen && i <= 10; ++i) {
            // The circle flag of segment i is the second-to-last character of its slice of the
            // figure.
            bool cirkel = p.vormfiguur.mid(Figuurdeel::Lengte * i - 2, 1) == QLatin1String("J");
            double L = KommaWaarde(p.lengteCel[i]) * u;
            double V = KommaWaarde(p.verloopCel[i]) * u;
            // An empty or zero taper cell means the segment is not tapered. The swap keeps L as
            // the larger of the two, so somL collects the longest lengths and somV the shortest.
            if (V == 0) V = L;
            if (L < V) std::swap(L, V);
            if (cirkel) {
                // In a circle segment both values are multiplied by Pi and rounded to whole units.
                L = modAlgemeen::Afronden(L * Pi, 0);
                V = modAlgemeen::Afronden(V * Pi, 0);
            }
            somL += L;
            somV += V;
            // A bend deduction follows every segment except the last, and never follows a circle;
            // only the digits of the angle cell count, so "90°" gives 90.
            if (i < aantalDelen && !cirkel) {
                int hoek = int(std::nearbyint(modAlgemeen::Val(modAlgemeen::AlleenCijfers(p.hoekCel[i]))));
                aftrek += 10 * modKnikkaarten::BerekenBuigkorrektie(hoek, p.doorn, p.korrektie);
            }
        }
        // The ordered length is the mean of the two totals (3000 and 2400 give 2700); snij
        // subtracts the bend deductions from it for the net weight.
        w.lengte = (somL + somV) / 2;
        double snij = w.lengte - aftrek;
        // The comparison is exact: any difference marks the bar as tapered and gives it two cut
        // lengths and the remark; otherwise klengte2 stays 0.
        if (somL != somV) {
            w.klengte = somL - aftrek;
            w.klengte2 = somV - aftrek;
            w.metOpmerking = true;
            w.opmerking = Verloopopmerking(somL - somV, t, p.eenheid, p.duits);
        } else {
            w.klengte = w.lengte - aftrek;
        }
        // Gross weight uses the uncut mean length and net weight the cut length. sg is shared, so
        // if it is 0 the first call sets it to 0.008 and the second call sees that value.
        w.bgewicht = modKnikkaarten::BerekenGewicht(d, w.lengte / 10, sg, n);
        w.ngewicht = modKnikkaarten::BerekenGewicht(d, snij / 10, sg, n);
    } else if (s == QLatin1String("0")) {
        int d = Diameterwaarde(p.diameter);
        double D = KommaWaarde(p.spiraalDiameter), h = KommaWaarde(p.spiraalSpoed), wend = KommaWaarde(p.spiraalWindingen);
        // Helix length: the number of windings times the hypotenuse of the pitch and the
        // circumference per turn, with both scaled by u first.
        w.lengte = wend * std::sqrt((h * u) * (h * u) + (Pi * D * u) * (Pi * D * u));
        w.klengte = w.klengte2 = w.lengte;
        double sg = 0;
        // sg 0 makes BerekenGewicht use its default; the spiral weight is raised by Spiraalfactor,
        // and net equals gross because there is no cut deduction.
        w.bgewicht = Spiraalfactor * modKnikkaarten::BerekenGewicht(d, w.lengte / 10, sg, n);
        w.ngewicht = w.bgewicht;
    } else if (s == QLatin1String("H") || s == QLatin1String("K")) {
        int d = Diameterwaarde(p.diameter);
        // H takes HalfPi times the entered value times u; K takes the entered length times u; both
        // are rounded to whole units.
        if (s == QLatin1String("H")) w.lengte = modAlgemeen::Afronden(HalfPi * KommaWaarde(p.halveCirkel) * u, 0);
        else w.lengte = modAlgemeen::Afronden(u * KommaWaarde(p.kwartLengte), 0);
        w.klengte = w.klengte2 = w.lengte;
        double sg = 0;
        w.bgewicht = w.ngewicht = modKnikkaarten::BerekenGewicht(d, w.lengte / 10, sg, n);
    } else if (s == QLatin1String("N") || s == QLatin1String("P") || s == QLatin1String("D")) {
        // For N the unit weight is the 6 characters at offset 52 of the net record, the weight
        // field Netrecord writes; P and D read box 404 instead.
        if (s == QLatin1String("N")) w.egewicht = modAlgemeen::Val(modKnikkaarten::WisselDecimaalteken(p.vormfiguur.mid(52, 6)));
        else w.egewicht = modAlgemeen::Val(modKnikkaarten::WisselDecimaalteken(p.eenheidsgewicht));
        // D leaves lengte at 0.
        if (s != QLatin1String("D")) w.lengte = KommaWaarde(p.lengteveld);
        // Weight is the count times the unit weight; diameter and specific weight play no part.
        w.bgewicht = w.ngewicht = n * w.egewicht;
    } else if (s == QLatin1String("S") || s == QLatin1String("C")) {
        // Offsets 4 and 8 are the length and weight fields of the 12-character Supportrecord
        // layout (type, length, weight, 4 characters each).
        w.egewicht = modAlgemeen::Val(modKnikkaarten::WisselDecimaalteken(p.vormfiguur.mid(8, 4)));
        w.lengte = modAlgemeen::Val(modKnikkaarten::WisselDecimaalteken(p.vormfiguur.mid(4, 4)));
        w.bgewicht = w.ngewicht = n * w.egewicht;
    }
    // An unmatched kind returns all zeros and no remark.
    return w;
}

Posttekst ToonWaardes(const Postwaardes& w, int eenheid)
{
    const double u = modKnikkaarten::Lengtedeler(eenheid);
    const QString gewicht = QStringLiteral("######0.00");
    const QString lengte = Lengtemasker(eenheid);
    auto tekst = [](double v, const QString& masker) { return modAlgemeen::Opmaken(Puntgetal(v), masker); };
    Posttekst t;
    t.egewicht = tekst(w.egewicht, gewicht);
    // Lengths are divided back into display units; weights are formatted unchanged with two
    // decimals.
    t.lengte = tekst(w.lengte / u, lengte);
    t.klengte = tekst(w.klengte / u, lengte);
    t.klengte2 = tekst(w.klengte2 / u, lengte);
    t.bgewicht = tekst(w.bgewicht, gewicht);
    t.ngewicht = tekst(w.ngewicht, gewicht);
    return t;
}

} // namespace kk::editor
