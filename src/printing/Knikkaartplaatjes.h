#pragma once
// The three pictures of the schedule print and the labels: a coiled bar, an arch of half a
// circle and a flat quarter arc, 400 x 200 pixels of black line art on white at 96 dpi, so
// that an eighth of their size is about 1320 x 660 twips on paper.

#include <QImage>
#include <QString>

namespace kk::knikkaart {

QImage Spiraalplaatje();
QImage Halvecirkelplaatje();
QImage Kwartcirkelplaatje();
// By name: "Spiraal", "Halvecircel" or "Kwartcircel"; a null image for any other name.
QImage Plaatje(const QString& naam);

} // namespace kk::knikkaart
