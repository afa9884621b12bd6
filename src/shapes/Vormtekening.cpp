/*
 * Draws bar shapes from their segment records onto two kinds of target. Beeld reads one Figuurdeel
 * into a Segmentbeeld according to a Tekeninstellingen: coordinates in units, circle or line,
 * whether auxiliary lines show, and labels with placeholder or stored text. Teken places that
 * picture through PlaatsX and PlaatsY and sends lines, circles and text to a Tekendoel.
 * AfdrukvlakDoel forwards to a print surface, swapping its pen or font size for one call only,
 * while PainterDoel scales twips by schaal onto a QPainter. VerticaleOmvang measures a shape's top
 * and bottom for the schedule print.
 */
#include "shapes/Vormtekening.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kk::vormen {

// ---- targets --------------------------------------------------------------------------------

void AfdrukvlakDoel::Lijn(double x1, double y1, double x2, double y2, const Pen& pen)
{
    // The surface's own thickness and style are saved and restored, so a later primitive drawn
    // directly on the surface keeps its settings.
    int dikte = vlak.lijndikte;
    Lijnstijl stijl = vlak.lijnstijl;
    vlak.lijndikte = pen.breedte;
    vlak.lijnstijl = pen.stijl;
    vlak.Lijn(x1, y1, x2, y2);
    vlak.lijndikte = dikte;
    vlak.lijnstijl = stijl;
}

void AfdrukvlakDoel::Cirkel(double middenX, double middenY, double straal, const Pen& pen)
{
    int dikte = vlak.lijndikte;
    Lijnstijl stijl = vlak.lijnstijl;
    vlak.lijndikte = pen.breedte;
    vlak.lijnstijl = pen.stijl;
    vlak.Cirkel(middenX, middenY, straal);
    vlak.lijndikte = dikte;
    vlak.lijnstijl = stijl;
}

void AfdrukvlakDoel::Tekst(double x, double y, const QString& tekst)
{
    // The surface draws text at its current position, so that position is moved to the target
    // point first.
    vlak.huidigeX = x;
    vlak.huidigeY = y;
    vlak.Tekst(tekst);
}

void AfdrukvlakDoel::TekstMidden(double x, double y, const QString& tekst)
{
    Tekst(x - vlak.TekstBreedte(tekst) / 2, y, tekst);
}

void AfdrukvlakDoel::TekstIn(double x, double y, const QString& tekst, double hoogte)
{
    // The font shrinks a quarter point at a time while the text is taller than the box, but not
    // below 1. The size is then restored, so later text is unaffected.
    const double eigen = vlak.letter.grootte;
    while (vlak.letter.grootte > 1 && vlak.TekstHoogte(tekst) > hoogte) vlak.letter.grootte -= 0.25;
    Tekst(x, y, tekst);
    vlak.letter.grootte = eigen;
}

void AfdrukvlakDoel::Labelvak(double x, double y, double breedte, double hoogte, const QString& tekst)
{
    bool vullen = vlak.vullen;
    // Filling is switched off so the box is drawn as an outline only, with the width of a default
    // Pen. Both settings are put back before the text is drawn.
    vlak.vullen = false;
    Pen dun;
    int dikte = vlak.lijndikte;
    vlak.lijndikte = dun.breedte;
    vlak.Vak(x, y, x + breedte, y + hoogte);
    vlak.lijndikte = dikte;
    vlak.vullen = vullen;
    Tekst(x + (breedte - vlak.TekstBreedte(tekst)) / 2, y + (hoogte - vlak.TekstHoogte(tekst)) / 2, tekst);
}

void PainterDoel::ZetPen(const Pen& pen)
{
    Qt::PenStyle s = Qt::SolidLine;
    switch (pen.stijl) {
    case Lijnstijl::Doorgetrokken: s = Qt::SolidLine; break;
    case Lijnstijl::Streep: s = Qt::DashLine; break;
    case Lijnstijl::Punt: s = Qt::DotLine; break;
    case Lijnstijl::StreepPunt: s = Qt::DashDotLine; break;
    case Lijnstijl::StreepPuntPunt: s = Qt::DashDotDotLine; break;
    }
    QPen qp(Qt::black, pen.breedte, s, Qt::RoundCap);
    p.setPen(qp);
    p.setBrush(Qt::NoBrush);
}

void PainterDoel::Lijn(double x1, double y1, double x2, double y2, const Pen& pen)
{
    ZetPen(pen);
    p.drawLine(QPointF(x1 * schaal, y1 * schaal), QPointF(x2 * schaal, y2 * schaal));
}

void PainterDoel::Cirkel(double middenX, double middenY, double straal, const Pen& pen)
{
    ZetPen(pen);
    p.drawEllipse(QPointF(middenX * schaal, middenY * schaal), straal * schaal, straal * schaal);
}

void PainterDoel::Tekst(double x, double y, const QString& tekst)
{
    p.setPen(Qt::black);
    QFontMetricsF fm(p.font());
    // drawText takes the baseline, so the ascent is added to put the text's top at y.
    p.drawText(QPointF(x * schaal, y * schaal + fm.ascent()), tekst);
}

void PainterDoel::TekstMidden(double x, double y, const QString& tekst)
{
    QFontMetricsF fm(p.font());
    // The advance is measured in device units; dividing by schaal turns half of it back into
    // twips.
    Tekst(x - fm.horizontalAdvance(tekst) / 2 / schaal, y, tekst);
}

void PainterDoel::TekstIn(double x, double y, const QString& tekst, double hoogte)
{
    const QFont eigen = p.font();
    QFont f = eigen;
    const double ruimte = hoogte * schaal;
    // A font given in pixels steps a pixel at a time, one given in points a quarter point.
    const bool punten = f.pointSizeF() > 0;
    // Example: a 12-pixel font steps to 11, then 10 and so on, until QFontMetricsF reports a
    // height no greater than the space, stopping at 1.
    for (double grootte = punten ? f.pointSizeF() : f.pixelSize(); grootte > 1 && QFontMetricsF(f).height() > ruimte;) {
        grootte -= punten ? 0.25 : 1;
        if (punten) f.setPointSizeF(grootte);
        else f.setPixelSize(int(grootte));
    }
    p.setFont(f);
    Tekst(x, y, tekst);
    p.setFont(eigen);
}

void PainterDoel::Labelvak(double x, double y, double breedte, double hoogte, const QString& tekst)
{
    QRectF r(x * schaal, y * schaal, breedte * schaal, hoogte * schaal);
    p.setPen(QPen(Qt::gray, 1));
    // A white fill covers whatever lies under the box before the text is centred in it.
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, tekst);
}

// ---- settings of the pictures ---------------------------------------------------------------

Tekeninstellingen Tekeninstellingen::Canvas()
{
    Tekeninstellingen t;
    t.labels = Labelbron::Plaatshouders;
    t.labelstijl = Labelstijl::Vak;
    t.verloop = Verloop::Altijd;
    t.hoekAlsTekst = false;
    t.staaf = Pen{5};
    t.hulplijn = Pen{1, Lijnstijl::Streep};
    return t;
}

Tekeninstellingen Tekeninstellingen::Staaflijst(double x, double y)
{
    Tekeninstellingen t;
    t.links = x;
    t.boven = y;
    t.factor = 0.875;  // 6000 x 3000 twips into a box of 5250 x 2625
    t.afronding = Afronding::HalfEven;
    t.cirkelAlsNietN = true;
    t.diameterveld = Veld::Y2;
    t.hulpmatenvlag = u'J';
    t.labels = Labelbron::Plaatshouders;
    t.labelstijl = Labelstijl::Breed;
    t.verloop = Verloop::Nooit;
    t.hoekAlsTekst = true;
    t.staaf = Pen{25};
    t.hulplijn = Pen{5};
    return t;
}

Tekeninstellingen Tekeninstellingen::Tegel(double x, double y, double factor)
{
    Tekeninstellingen t;
    t.links = x;
    t.boven = y;
    t.factor = factor;
    // A null flag turns auxiliary lines off, and with no labels a tile draws only lines and
    // circles.
    t.hulpmatenvlag = QChar();
    t.labels = Labelbron::Geen;
    t.staaf = Pen{1};
    return t;
}

Tekeninstellingen Tekeninstellingen::Knikkaart(double rijboven, double top)
{
    Tekeninstellingen t;
    // Placed 6600 twips across and 150 below the row top. Subtracting the top offset in PlaatsY
    // puts the shape's highest point exactly at boven.
    t.links = 6600;
    t.boven = rijboven + 150;
    t.factor = 0.6667;
    t.topverschuiving = top;
    t.afronding = Afronding::HalfEven;
    t.diameterveld = Veld::Y2;
    t.straal = StraalKnikkaart;
    t.maatlijnOnderCirkel = true;
    t.hulpmatenvlag = u'j';
    t.labels = Labelbron::Waarden;
    t.verloop = Verloop::BijVlag;
    t.hoekBijCirkel = false;
    t.hoekZonder90 = true;
    t.hoekZonderBlanco = true;
    t.staaf = Pen{15};
    t.hulplijn = Pen{2};
    t.maatlijn = Pen{5};
    return t;
}

Tekeninstellingen Tekeninstellingen::Label(double x0, double y0)
{
    // Starts from the schedule-print settings and replaces only the position and the radius. It
    // also makes Y2 read as the radius after a circle.
    Tekeninstellingen t = Knikkaart(0, 0);
    t.links = x0;
    t.boven = y0;
    t.straal = StraalLabel;
    t.straalAlsY2 = true;
    return t;
}

Tekeninstellingen Tekeninstellingen::Schets()
{
    Tekeninstellingen t;
    t.hulpmatenvlag = u'j';
    t.labels = Labelbron::Geen;
    t.staaf = Pen{5};
    t.hulplijn = Pen{1, Lijnstijl::Streep};
    return t;
}

// Example: a diameter of 30 units gives 30 * 0.6667 * 5 = 100.005, which rounds to 100.
double StraalKnikkaart(double diameter) { return RondEven(diameter * 0.6667 * 5); }

double StraalLabel(double diameter)
{
    // The diameter passes through its decimal text before it is scaled, as the label print's
    // scaling takes a text.
    double p = RondEven(modAlgemeen::Val(QString::number(diameter * 0.6667, 'g', 15)) * 10 * 0.6667);
    return RondEven(p * 0.75);
}

// ---- reading and drawing --------------------------------------------------------------------

QString Letter(int k) { return QString(QChar(u'a' + std::clamp(k, 1, 26) - 1)); }

double Rond(double x, Afronding a)
{
    switch (a) {
    case Afronding::HalfEven: return RondEven(x);
    case Afronding::HalfOp: return RondOp(x);
    case Afronding::Geen: break;
    }
    return x;
}

double PlaatsX(double v, const Tekeninstellingen& inst)
{
    // Example: in the shape list (factor 0.875, half to even), a coordinate of 120 units lands
    // 1050 twips right of links.
    return inst.links + Rond(v * inst.eenheid * inst.factor, inst.afronding);
}

double PlaatsY(double v, const Tekeninstellingen& inst)
{
    // Example: on the schedule print with a top offset of 300, v = 50 gives (500 - 300) * 0.6667 =
    // 133.34, which rounds to 133 below boven.
    return inst.boven + Rond((v * inst.eenheid - inst.topverschuiving) * inst.factor, inst.afronding);
}

Segmentbeeld Beeld(const Figuurdeel& deel, int k, int n, const Tekeninstellingen& inst)
{
    Segmentbeeld b;
    b.x1 = deel.Eenheden(Veld::X1);
    b.y1 = deel.Eenheden(Veld::Y1);
    b.x2 = deel.Eenheden(Veld::X2);
    b.y2 = deel.Eenheden(Veld::Y2);
    QChar c = deel.Vlag(Veld::Cirkel);
    // With cirkelAlsNietN, a blank or any other flag but "N" marks a circle; otherwise only "J"
    // does. lijn is its opposite, so a line and a circle are never both drawn.
    b.cirkel = inst.cirkelAlsNietN ? c != u'N' : c == u'J';
    b.lijn = !b.cirkel;
    if (b.cirkel) {
        b.cirkelLinks = b.x1;
        b.cirkelBoven = b.y1;
        // A circle's X1 and Y1 are its top-left corner. Which field holds the diameter depends on
        // the picture.
        b.diameter = deel.Eenheden(inst.diameterveld);
    }
    // Case matters here: the schedule print and the sketch look for "j", while the default
    // settings look for "J".
    b.hulplijnen = !inst.hulpmatenvlag.isNull() && deel.Vlag(Veld::Hulpmaten) == inst.hulpmatenvlag;
    if (inst.labels == Labelbron::Geen) return b;

    const bool plaats = inst.labels == Labelbron::Plaatshouders;
    const QString l = Letter(k);
    auto waarde = [&](Veld v) {
        QString veld = deel.Veldtekst(v);
        return inst.waardetekst ? inst.waardetekst(veld) : veld.trimmed();
    };
    auto label = [&](Veld links, const QString& tekst) {
        b.labels << Segmentbeeld::Label{double(deel.Eenheden(links)), double(deel.Eenheden(Veld(int(links) + 1))), tekst};
    };
    if (b.hulplijnen) {
        // For segment 2 the placeholders read "V=Vbb", "H=Hbb", "bbbb", "Vbbb" and "Hb". The
        // auxiliary labels are added first, then length, verloop and angle.
        label(Veld::VerticaalLinks, plaats ? "V=V" + l + l : waarde(Veld::Verticaal));
        label(Veld::HorizontaalLinks, plaats ? "H=H" + l + l : waarde(Veld::Horizontaal));
    }
    label(Veld::LengteLinks, plaats ? l + l + l + l : waarde(Veld::Lengte));
    if (inst.verloop == Verloop::Altijd || (inst.verloop == Verloop::BijVlag && deel.Vlag(Veld::Verloopvlag) == u'J'))
        label(Veld::VerloopLinks, plaats ? "V" + l + l + l : waarde(Veld::Verloop));
    // The last segment (k = n) gets no angle label. A circle gets none when hoekBijCirkel is off,
    // and a right angle gets none when hoekZonder90 is on.
    if (k < n && (inst.hoekBijCirkel || !b.cirkel) && !(inst.hoekZonder90 && deel.IsRechteHoek())) {
        QString hoek = inst.hoekAlsTekst ? deel.Hoektekst() : "H" + l;
        label(Veld::HoekLinks, inst.hoekZonderBlanco ? hoek.trimmed() : hoek);
    }
    return b;
}

void Teken(Tekendoel& doel, const Segmentbeeld& b, const Tekeninstellingen& inst)
{
    // y2 is placed before the circle branch so that straalAlsY2 can replace it. After a circle
    // only the auxiliary lines use it, since a circle draws no line.
    double y2 = PlaatsY(b.y2, inst);
    if (b.cirkel) {
        double x0 = PlaatsX(b.cirkelLinks, inst);
        double y0 = PlaatsY(b.cirkelBoven, inst);
        double r = inst.straal ? inst.straal(b.diameter)
                               : Rond(b.diameter * inst.eenheid * inst.factor * 0.5, inst.afronding);
        if (inst.maatlijnOnderCirkel) {
            // The dimension line runs 75 twips below the circle's bottom across its full width,
            // with ticks 50 twips up and down at each end.
            double y = y0 + 2 * r + 75;
            doel.Lijn(x0, y, x0 + 2 * r, y, inst.maatlijn);
            doel.Lijn(x0, y - 50, x0, y + 50, inst.maatlijn);
            doel.Lijn(x0 + 2 * r, y - 50, x0 + 2 * r, y + 50, inst.maatlijn);
        }
        doel.Cirkel(x0 + r, y0 + r, r, inst.staaf);
        if (inst.straalAlsY2) y2 = inst.boven + r;
    }
    if (b.lijn) doel.Lijn(PlaatsX(b.x1, inst), PlaatsY(b.y1, inst), PlaatsX(b.x2, inst), y2, inst.staaf);
    if (b.hulplijnen) {
        double x1 = PlaatsX(b.x1, inst), y1 = PlaatsY(b.y1, inst), x2 = PlaatsX(b.x2, inst);
        // The auxiliary lines form an L: straight down from the start point to the end's height,
        // then across to the end point.
        doel.Lijn(x1, y1, x1, y2, inst.hulplijn);
        doel.Lijn(x2, y2, x1, y2, inst.hulplijn);
    }
    for (const Segmentbeeld::Label& l : b.labels) {
        double x = PlaatsX(l.links, inst), y = PlaatsY(l.boven, inst);
        switch (inst.labelstijl) {
        case Labelstijl::Tekst: doel.TekstIn(x, y, l.tekst, inst.vakHoogte * inst.factor); break;
        case Labelstijl::Breed:
            for (qsizetype i = 0; i < l.tekst.size(); ++i) doel.Tekst(x + 130.0 * double(i), y, l.tekst.mid(i, 1));
            break;
        case Labelstijl::Vak:
            doel.Labelvak(x, y, inst.vakBreedte * inst.factor, inst.vakHoogte * inst.factor, l.tekst);
            break;
        }
    }
}

void Teken(Tekendoel& doel, const Vormfiguur& figuur, const Tekeninstellingen& inst)
{
    // n is passed on so Beeld can tell which segment is the last, since that one gets no angle
    // label.
    int n = std::min(figuur.AantalDelen(), int(Vormfiguur::MaxDelen));
    for (int k = 1; k <= n; ++k) Teken(doel, Beeld(figuur.Deel(k), k, n, inst), inst);
}

Omvang VerticaleOmvang(const Vormfiguur& figuur)
{
    // The extent starts at boven 3000 and onder 0, so the first value counted narrows both; an
    // empty shape keeps them as they are.
    Omvang o;
    auto tel = [&](double v) {
        o.boven = std::min(o.boven, v);
        o.onder = std::max(o.onder, v);
    };
    int n = figuur.AantalDelen();
    for (int k = 1; k <= n; ++k) {
        Figuurdeel d = figuur.Deel(k);
        tel(d.Twips(Veld::Y1));
        tel(d.Twips(Veld::LengteBoven));
        // For a circle the bottom is its top plus the diameter held in Y2: Y1 = 20 and Y2 = 30
        // give 500 twips.
        tel(d.IsCirkel() ? (d.Eenheden(Veld::Y1) + d.Eenheden(Veld::Y2)) * 10.0 : d.Twips(Veld::Y2));
        // Label tops count too: the verloop label's when its flag is not "N", the angle label's
        // except on the last segment, and the auxiliary labels' when character 68 is "j".
        if (d.Vlag(Veld::Verloopvlag) != u'N') tel(d.Twips(Veld::VerloopBoven));
        if (k < n) tel(d.Twips(Veld::HoekBoven));
        if (d.Vlag(Veld::Hulpmaten) == u'j') {
            tel(d.Twips(Veld::VerticaalBoven));
            tel(d.Twips(Veld::HorizontaalBoven));
        }
    }
    return o;
}

} // namespace kk::vormen
