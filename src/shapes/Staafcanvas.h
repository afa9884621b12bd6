#pragma once
// The drawing area of the catalogue editor: paints the editor's drawing through the one shape
// drawing and turns mouse presses into clicks and label drags in twips.

#include "shapes/Staafmodel.h"

#include <QWidget>

class Staafcanvas : public QWidget {
    Q_OBJECT
public:
    Staafcanvas(kk::vormen::Staafmodel& model, QWidget* ouder = nullptr);

    // Draws the visible segments in twips.
    void Teken(kk::vormen::Tekendoel& doel) const;

signals:
    void Gewijzigd();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    kk::vormen::Staafmodel& model;
    int sleepDeel = 0;
    kk::vormen::Labelsoort sleepSoort = kk::vormen::Labelsoort::Lengte;
    QPointF sleepVerschil;
};
