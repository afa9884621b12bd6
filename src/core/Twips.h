#pragma once
// Screen geometry is given in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
#include <QtGlobal>
#include <cmath>

namespace kk::Twips {
constexpr int PerPixel = 15;
constexpr int PerInch = 1440;
inline int NaarPixels(double twips) { return int(std::lround(twips / PerPixel)); }
inline int VanPixels(int pixels) { return pixels * PerPixel; }
}
