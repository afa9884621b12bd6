/*
 * Paints the model's segments and turns mouse presses into model clicks or label drags, with pixel
 * positions turned into twips. A left press on a label box records the segment, label kind and
 * offset; the release hands these to the model's Laat, which decides whether the label moved.
 * Presses anywhere else go to the model's Klik and always repaint and emit Gewijzigd.
 */
#include "shapes/Staafcanvas.h"

#include "core/Twips.h"

#include <QMouseEvent>
#include <QPainter>

using namespace kk::vormen;

Staafcanvas::Staafcanvas(Staafmodel& model, QWidget* ouder) : QWidget(ouder), model(model)
{
    setFixedSize(kk::Twips::NaarPixels(Staafmodel::Breedte), kk::Twips::NaarPixels(Staafmodel::Hoogte));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Staafcanvas::Teken(Tekendoel& doel) const
{
    const Tekeninstellingen inst = Tekeninstellingen::Canvas();
    for (int k = 1; k <= Staafmodel::Delen; ++k) kk::vormen::Teken(doel, model.Beeld(k), inst);
}

void Staafcanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f = font();
    f.setPixelSize(11);
    p.setFont(f);
    PainterDoel doel(p, 1.0 / kk::Twips::PerPixel);
    Teken(doel);
}

void Staafcanvas::mousePressEvent(QMouseEvent* e)
{
    const QPointF punt = e->position() * kk::Twips::PerPixel;
    auto [k, soort] = model.LabelOp(punt);
    if (k) {
        // A label box takes the press: the left button starts dragging it, others nothing.
        if (e->button() == Qt::LeftButton) {
            sleepDeel = k;
            sleepSoort = soort;
            // Keeps the grip point relative to the label, so the drop places it where the cursor
            // holds it.
            sleepVerschil = punt - model.Label(k, soort);
        }
        return;
    }
    model.Klik(punt.x(), punt.y(), e->button());
    update();
    emit Gewijzigd();
}

void Staafcanvas::mouseReleaseEvent(QMouseEvent* e)
{
    if (!sleepDeel || e->button() != Qt::LeftButton) return;
    // Clears the drag before dropping, so a later release without a press does nothing.
    const int k = std::exchange(sleepDeel, 0);
    if (model.Laat(k, sleepSoort, e->position() * kk::Twips::PerPixel, sleepVerschil)) {
        update();
        emit Gewijzigd();
    }
}
