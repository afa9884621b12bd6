#pragma once
#include <QDateTime>

namespace kk::Klok {
// Today and the time of day; a test may fix them.
QDateTime Nu();
inline QDate Vandaag() { return Nu().date(); }
void Zet(const QDateTime& moment);
void Terug();  // back to the system clock
}
