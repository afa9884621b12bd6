#pragma once
// Screen geometry is given in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
#include <QRect>
#include <QtGlobal>
#include <cmath>

namespace kk::Twips {
inline constexpr int PerPixel = 15;
inline constexpr int PerInch = 1440;
inline int NaarPixels(double twips) { return int(std::lround(twips / PerPixel)); }
inline int VanPixels(int pixels) { return pixels * PerPixel; }

// A control's place given in twips (left, top, width, height), in pixels.
inline QRect Plaats(int links, int boven, int breedte, int hoogte)
{
    return QRect(NaarPixels(links), NaarPixels(boven), NaarPixels(breedte), NaarPixels(hoogte));
}
// Puts a control at its place given in twips.
template <class Control>
void Plaats(Control* control, int links, int boven, int breedte, int hoogte)
{
    control->setGeometry(Plaats(links, boven, breedte, hoogte));
}
}
