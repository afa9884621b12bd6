/*
 * A widget that shows one catalogue shape as a small tile. Each setter stores its string and
 * schedules a repaint. paintEvent clears the whole widget, sets a bold font and hands a
 * PainterDoel to Teken. Teken cuts the figuur string into 12-character pieces, widens each piece
 * to a full record and draws it with the tile settings, then centres the number below the picture.
 */
#include "shapes/Vormteken.h"

#include "core/Twips.h"

#include <QPainter>

using namespace kk::vormen;

namespace {
constexpr double Rand = 30;            // twips around the picture
constexpr double Factor = 0.24;        // 6000 x 3000 becomes 1440 x 720
constexpr double NummerBoven = 770;    // the number's top, below the picture
}

Vormteken::Vormteken(QWidget* ouder) : QWidget(ouder)
{
    setFixedSize(kk::Twips::NaarPixels(BreedteTwips), kk::Twips::NaarPixels(HoogteTwips));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Vormteken::ZetModus(const QString& m)
{
    modus = m;
    update();
}

void Vormteken::ZetNummer(const QString& n)
{
    nummer = n;
    update();
}

void Vormteken::ZetFiguur(const QString& f)
{
    figuur = f;
    update();
}

Tekeninstellingen Vormteken::Instellingen() { return Tekeninstellingen::Tegel(Rand, Rand, Factor); }

void Vormteken::Teken(Tekendoel& doel) const
{
    const Tekeninstellingen inst = Instellingen();
    // Only the end points travel with a tile, so every segment is drawn as its line.
    const int n = std::min<int>(int(figuur.size() / 12), kk::Vormfiguur::MaxDelen);
    for (int k = 1; k <= n; ++k) {
        // The piece fills only X1 to Y2 and the rest is blanks. The circle flag is therefore never
        // "J", and the tile settings ignore the auxiliary flag and make no labels.
        kk::Figuurdeel d(figuur.mid(qsizetype(k - 1) * 12, 12));
        kk::vormen::Teken(doel, Beeld(d, k, n, inst), inst);
    }
    doel.TekstMidden(BreedteTwips / 2.0, NummerBoven, nummer);
}

void Vormteken::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Qt::lightGray, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f(QStringLiteral("Courier New"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setRenderHint(QPainter::Antialiasing);
    // Dividing 1 by PerPixel gives device pixels per twip, the scale PainterDoel multiplies by.
    PainterDoel doel(p, 1.0 / kk::Twips::PerPixel);
    Teken(doel);
}
