/*
 * Turns a post's shape string into the sketch of its segments. Staven cuts the string into
 * fixed-length parts and reads each part's line ends, dimension cells and angle from fixed
 * character positions, placing cells through TekstTonen. It also builds the Enter-key mask from
 * what each segment shows.
 */
#include "editor/Schets.h"
#include "core/modAlgemeen.h"

#include "editor/Getallen.h"
#include "editor/Postrecords.h"
#include "core/Opmaak.h"
#include "core/Vertaal.h"
#include "shapes/Vormfiguur.h"

#include <cmath>

namespace kk::editor {

Schetscel TekstTonen(const QString& tekst)
{
    Schetscel c;
    c.zichtbaar = true;
    // Characters 1-3 give the left and 4-6 the top in units of 10 twips: "012034Tekst" gives (120,
    // 340) and the text "Tekst".
    c.plaats = QPoint(int(modAlgemeen::Val(tekst.mid(0, 3)) * 10), int(modAlgemeen::Val(tekst.mid(3, 3)) * 10));
    c.tekst = tekst.mid(6);
    return c;
}

Schets Staven(const QString& vormfiguur)
{
    Schets s;
    // The string length over the part length, rounded, so a last part that is at least half there
    // still counts as a segment.
    int n = int(std::lround(vormfiguur.size() / double(Figuurdeel::Lengte)));
    s.aantal = std::min(n, 10);
    // Mask cells 0-39 are four per segment, 40-49 the angle after each segment, and 50 the end
    // mark; every cell starts closed.
    s.masker = QString(50, '0') + '1';
    auto veld = [](const QString& deel, int van, int lengte) { return Deel(deel, van, lengte); };
    auto coord = [&](const QString& deel, int van) { return int(modAlgemeen::Val(veld(deel, van, 3)) * 10); };
    for (int i = 1; i <= 10; ++i) {
        Schetsdeel& d = s.delen[i];
        if (i > n) continue;
        d.zichtbaar = true;
        const QString deel = vormfiguur.mid(Figuurdeel::Lengte * (i - 1), Figuurdeel::Lengte);
        int x1 = coord(deel, 1), y1 = coord(deel, 4), x2 = coord(deel, 7), y2 = coord(deel, 10);
        d.lijn = QLine(x1, y1, x2, y2);
        d.cirkelvak = QRect(x1, y1, x2, x2);
        d.verticaal = QLine(x1, y1, x1, y2);
        d.horizontaal = QLine(x2, y2, x1, y2);
        // An upper-case J at 69 marks a circle, at 70 a taper, and a lower-case j at 68 the
        // projection lines.
        d.cirkel = veld(deel, 69, 1) == QLatin1String("J");
        const bool verloop = veld(deel, 70, 1) == QLatin1String("J");
        d.hulplijnen = veld(deel, 68, 1) == QLatin1String("j");
        const int plaatsen[4] = {13, 19, 31, 37};
        const int waarden[4] = {43, 48, 53, 58};
        for (int c = 0; c < 4; ++c)
            d.cellen[c] = TekstTonen(veld(deel, plaatsen[c], 6)
                                     + modKnikkaarten::DeelDoorEenheid(veld(deel, waarden[c], 5)));
        if (!verloop) d.cellen[1].zichtbaar = false;
        if (!d.hulplijnen) d.cellen[2].zichtbaar = d.cellen[3].zichtbaar = false;
        // A drawn segment opens its length cell, its taper cell only with a taper, and both
        // auxiliary cells only with projection lines.
        s.masker.replace(4 * i - 4, 4, QStringLiteral("1") + (verloop ? "1" : "0") + (d.hulplijnen ? "11" : "00"));
        if (i < n) {
            if (d.cirkel) continue;  // no angle after a circle, nor a mask bit for it
            d.hoek = TekstTonen(veld(deel, 25, 6) + veld(deel, 63, 5));
            // Characters 1-3 skip the sign, so both "+90°" and "-90°", as HoekTekst writes them,
            // close the angle cell.
            d.hoekUit = d.hoek.tekst.mid(1, 3) == QString::fromUtf8("90°");
            s.masker[40 + i - 1] = d.hoekUit ? '0' : '1';
        }
    }
    return s;
}

} // namespace kk::editor
