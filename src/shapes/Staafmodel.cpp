/*
 * Keeps the editor's ten segments in an array, reached as 1 to 10 through D and Deel, along with
 * the shown count, the selected segment and the last mouse button. Aanvang lays out the default
 * canvas, and Vervolg copies a shape's records over it while holding laden. Klik and Richting move
 * the selected segment's line ends or circle, and Herplaats then re-places its two auxiliary
 * labels. LabelOp and Laat carry label drag and drop. Opslaan turns the shown segments back into
 * records, and Beeld gives the visible parts at a tenth of the scale.
 */
#include "shapes/Staafmodel.h"

#include "core/Opmaak.h"

#include <cmath>

namespace kk::vormen {

namespace {
// Where the verloop box follows its length box, by verloop position 1 to 8.
constexpr std::array<QPointF, 8> Verloopverschil{{
    {0, -285}, {600, -285}, {600, 0}, {600, 285}, {0, 285}, {-600, 285}, {-600, 0}, {-600, -285},
}};
constexpr double Schuifstap = 10;
} // namespace

Staafmodel::Staafmodel() { Aanvang(); }

void Staafmodel::Aanvang()
{
    for (int k = 1; k <= Delen; ++k) {
        Segment& s = D(k);
        // Segment k's default line runs from x 200 to 3200 at y 100k + 1600, which is 1700 for
        // segment 1 and 2600 for segment 10.
        s.begin = QPointF(200, 100 * k + 1600);
        s.eind = QPointF(3200, 100 * k + 1600);
        // Label columns are 600 apart, from x 100 for segment 1 to 5500 for segment 10, with the
        // five boxes 300 apart starting at y 200.
        const double links = 600 * k - 500;
        s.labels = {QPointF(links, 200), QPointF(links, 500), QPointF(links, 800), QPointF(links, 1100),
                    QPointF(links, 1400)};
        s.hulpmaten = false;
    }
    aantal = 1;
}

void Staafmodel::Vervolg(const Vormfiguur& figuur)
{
    // While laden is set, calls to ZetHulpmaten and ZetCirkel are ignored, so they cannot
    // overwrite the flags copied here.
    laden = true;
    // An empty shape still shows one segment, and more than ten records are cut to ten. Segments
    // above n keep what they had.
    const int n = figuur.IsLeeg() ? 1 : std::clamp(figuur.AantalDelen(), 1, Delen);
    ZetAantal(n);
    gekozen = 1;
    if (!figuur.IsLeeg()) {
        static constexpr std::array<Veld, 5> links{Veld::LengteLinks, Veld::VerloopLinks, Veld::HoekLinks,
                                                   Veld::VerticaalLinks, Veld::HorizontaalLinks};
        for (int k = 1; k <= n; ++k) {
            const Figuurdeel d = figuur.Deel(k);
            Segment& s = D(k);
            s.begin = QPointF(d.X1(), d.Y1());
            s.eind = QPointF(d.X2(), d.Y2());
            // A circle record holds the square's top-left corner in X1/Y1 and its diameter in X2,
            // as Opslaan writes it, so X2 gives both sides.
            s.cirkel = QRectF(d.X1(), d.Y1(), d.X2(), d.X2());
            for (size_t i = 0; i < 5; ++i)
                s.labels[i] = QPointF(d.Twips(links[i]), d.Twips(Veld(int(links[i]) + 1)));
            s.hoektekst = d.Hoektekst();
            s.hulpmaten = d.Vlag(Veld::Hulpmaten) == u'J';
            s.isCirkel = d.Vlag(Veld::Cirkel) == u'J';
        }
    }
    gekozen = 1;
    laden = false;
}

void Staafmodel::ZetAantal(int n) { aantal = std::clamp(n, 1, Delen); }

void Staafmodel::ZetHulpmaten(int k, bool aan)
{
    if (!laden) D(k).hulpmaten = aan;
}

void Staafmodel::ZetCirkel(int k, bool aan)
{
    if (!laden) D(k).isCirkel = aan;
}

void Staafmodel::ZetHoektekst(int k, const QString& getypt) { D(k).hoektekst = modKnikkaarten::HoekTekst(getypt); }

bool Staafmodel::LabelZichtbaar(int k, Labelsoort s) const
{
    switch (s) {
    case Labelsoort::Lengte:
    case Labelsoort::Verloop: return Getoond(k);
    case Labelsoort::Hoek: return HoekZichtbaar(k);
    case Labelsoort::Verticaal:
    case Labelsoort::Horizontaal: return HulpZichtbaar(k);
    }
    return false;
}

void Staafmodel::Klik(double x, double y, Qt::MouseButton b)
{
    knop = b;
    Segment& s = D(gekozen);
    // For a circle, the left button moves it so the press becomes its centre, keeping the
    // diameter. Any other button resizes it about the centre through the press: centre (2500,1500)
    // and press (2800,1900) give r 500 and the square (2000,1000,1000,1000).
    if (s.isCirkel) {
        if (b == Qt::LeftButton) {
            const double h = s.cirkel.height();
            s.cirkel = QRectF(x - h / 2, y - h / 2, h, h);
        } else {
            const QPointF m = s.cirkel.center();
            const double r = std::hypot(x - m.x(), y - m.y());
            s.cirkel = QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r);
        }
    } else if (b == Qt::LeftButton) {
        s.begin = QPointF(x, y);
    } else {
        s.eind = QPointF(x, y);
    }
    Herplaats(gekozen);
}

void Staafmodel::Richting(int richting)
{
    // Only the end last set by Klik moves: begin after the left button, eind after the right.
    // After any other button nothing moves.
    QPointF* p = knop == Qt::LeftButton ? &D(gekozen).begin : knop == Qt::RightButton ? &D(gekozen).eind : nullptr;
    if (p) {
        switch (richting) {
        // Each step stops at 120 from the near edge, so y 125 moving up becomes 120 while y 135
        // becomes 125. The far limits are 2880 and 5880.
        case 0: p->setY(p->y() > 130 ? p->y() - Schuifstap : 120); break;
        case 1: p->setY(p->y() < 2870 ? p->y() + Schuifstap : 2880); break;
        case 2: p->setX(p->x() > 130 ? p->x() - Schuifstap : 120); break;
        case 3: p->setX(p->x() < 5870 ? p->x() + Schuifstap : 5880); break;
        default: break;
        }
    }
    Herplaats(gekozen);
}

void Staafmodel::Herplaats(int k)
{
    Segment& s = D(k);
    const double x1 = s.begin.x(), y1 = s.begin.y(), x2 = s.eind.x(), y2 = s.eind.y();
    // The x is taken from the start and the y from the end, with the sides chosen by the line's
    // direction. Begin (200,1700) and end (3200,2000) give the vertical box at (-450,1650) and the
    // horizontal one at (250,2050).
    s.labels[size_t(Labelsoort::Verticaal)] = QPointF(x1 < x2 ? x1 - 650 : x1 + 50, y1 < y2 ? y2 - 350 : y2 + 50);
    s.labels[size_t(Labelsoort::Horizontaal)] = QPointF(x1 < x2 ? x1 + 50 : x1 - 650, y1 < y2 ? y2 + 50 : y2 - 350);
}

std::pair<int, Labelsoort> Staafmodel::LabelOp(QPointF punt) const
{
    // Later boxes lie on top of earlier ones.
    for (int soort = 4; soort >= 0; --soort)
        for (int k = Delen; k >= 1; --k) {
            const Labelsoort s = Labelsoort(soort);
            if (!LabelZichtbaar(k, s)) continue;
            // Hit tests use this class's 600 x 285 box size, and hidden boxes are never found.
            if (QRectF(Label(k, s), QSizeF(VakBreedte, VakHoogte)).contains(punt)) return {k, s};
        }
    return {0, Labelsoort::Lengte};
}

bool Staafmodel::Laat(int k, Labelsoort s, QPointF punt, QPointF verschil)
{
    if (punt.x() < 0 || punt.y() < 0 || punt.x() >= Breedte || punt.y() >= Hoogte) return false;
    // Every visible box counts, the dragged one included, so a drop point still inside its own old
    // box is refused.
    if (LabelOp(punt).first != 0) return false;
    Segment& d = D(k);
    d.labels[size_t(s)] = punt - verschil;
    // The verloop label follows at the offset for verloopstand, which ZetVerloopstand keeps within
    // 1 to 8. With the default 3, a length box dropped at (1000,500) puts the verloop box at
    // (1600,500).
    if (s == Labelsoort::Lengte)
        d.labels[size_t(Labelsoort::Verloop)] = d.labels[size_t(Labelsoort::Lengte)] + Verloopverschil[size_t(verloopstand - 1)];
    return true;
}

Vormfiguur Staafmodel::Opslaan()
{
    QList<Figuurdeel> delen;
    // Only the shown segments are written. For a circle the model itself is changed: begin becomes
    // the square's corner and eind becomes (diameter, diameter).
    for (int k = 1; k <= aantal; ++k) {
        Segment& s = D(k);
        if (s.isCirkel) {
            s.begin = s.cirkel.topLeft();
            s.eind = QPointF(s.cirkel.height(), s.cirkel.height());
        }
        Segmentgegevens g;
        g.x1 = s.begin.x();
        g.y1 = s.begin.y();
        g.x2 = s.eind.x();
        g.y2 = s.eind.y();
        g.cirkel = s.isCirkel;
        g.cirkelLinks = s.cirkel.left();
        g.cirkelBoven = s.cirkel.top();
        g.cirkelDiameter = s.cirkel.height();
        for (size_t i = 0; i < 5; ++i) {
            g.labelLinks[i] = s.labels[i].x();
            g.labelBoven[i] = s.labels[i].y();
        }
        g.hoektekst = s.hoektekst;
        g.hulpmaten = s.hulpmaten;
        delen << SchrijfCatalogusdeel(g);
    }
    return Vormfiguur::UitDelen(delen);
}

Segmentbeeld Staafmodel::Beeld(int k) const
{
    const Segment& s = Deel(k);
    Segmentbeeld b;
    b.x1 = s.begin.x() / 10;
    b.y1 = s.begin.y() / 10;
    b.x2 = s.eind.x() / 10;
    b.y2 = s.eind.y() / 10;
    b.lijn = LijnZichtbaar(k);
    b.cirkel = CirkelZichtbaar(k);
    b.cirkelLinks = s.cirkel.left() / 10;
    b.cirkelBoven = s.cirkel.top() / 10;
    b.diameter = s.cirkel.height() / 10;
    b.hulplijnen = HulpZichtbaar(k);
    const QString l = Letter(k);
    // The texts are built from the segment's Letter in Labelsoort order. Only visible labels are
    // added, so b.labels can hold fewer than five.
    const QString teksten[5] = {l + l + l + l, "V" + l + l + l, "H" + l, "V=V" + l + l, "H=H" + l + l};
    for (int i = 0; i < 5; ++i) {
        const Labelsoort soort = Labelsoort(i);
        if (LabelZichtbaar(k, soort))
            b.labels << Segmentbeeld::Label{s.labels[size_t(i)].x() / 10, s.labels[size_t(i)].y() / 10, teksten[i]};
    }
    return b;
}

} // namespace kk::vormen
