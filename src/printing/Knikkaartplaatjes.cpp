#include "printing/Knikkaartplaatjes.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kk::knikkaart {

namespace {

constexpr int Breedte = 400, Hoogte = 200;
constexpr int PuntenPerMeter = 3780;  // 96 dpi

QImage Leeg()
{
    QImage beeld(Breedte, Hoogte, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    beeld.setDotsPerMeterX(PuntenPerMeter);
    beeld.setDotsPerMeterY(PuntenPerMeter);
    return beeld;
}

QPen Tekenpen(double dikte)
{
    QPen pen(Qt::black, dikte);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

QImage Spiraalplaatje()
{
    QImage beeld = Leeg();
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Tekenpen(7));
    // A coil seen from the side: four and a half turns along a horizontal axis, each turn
    // leaning a little forward so the windings read as a spring and not as a wave.
    const double turns = 4.5, links = 40, rechts = 360, midden = 100, straal = 75, helling = 14;
    QPainterPath pad;
    const int stappen = 900;
    for (int i = 0; i <= stappen; ++i) {
        const double t = turns * 2 * M_PI * i / stappen;
        const double x = links + (rechts - links) * i / stappen + helling * std::sin(t);
        const double y = midden - straal * std::cos(t);
        if (i == 0) pad.moveTo(x, y);
        else pad.lineTo(x, y);
    }
    p.drawPath(pad);
    return beeld;
}

QImage Halvecirkelplaatje()
{
    QImage beeld = Leeg();
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Tekenpen(9));
    // An arch standing on its open side: the upper half of a circle whose ends touch the foot.
    const QRectF cirkel(40, 30, 320, 320);
    p.drawArc(cirkel, 0, 180 * 16);
    return beeld;
}

QImage Kwartcirkelplaatje()
{
    QImage beeld = Leeg();
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Tekenpen(9));
    // A flat arc of a quarter circle, open side down: 45 to 135 degrees of a wide circle.
    const double straal = 240, mx = 200, my = 300;
    const QRectF cirkel(mx - straal, my - straal, 2 * straal, 2 * straal);
    p.drawArc(cirkel, 45 * 16, 90 * 16);
    return beeld;
}

QImage Plaatje(const QString& naam)
{
    // Each picture is drawn once and shared: a print with hundreds of coils then hands the
    // same image to the printer every time, which a PDF stores only once.
    static const QImage spiraal = Spiraalplaatje();
    static const QImage halvecirkel = Halvecirkelplaatje();
    static const QImage kwartcirkel = Kwartcirkelplaatje();
    if (naam == QLatin1String("Spiraal")) return spiraal;
    if (naam == QLatin1String("Halvecircel")) return halvecirkel;
    if (naam == QLatin1String("Kwartcircel")) return kwartcirkel;
    return QImage();
}

} // namespace kk::knikkaart
