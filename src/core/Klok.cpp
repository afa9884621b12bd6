/*
 * A valid fixed moment replaces the system clock; Terug clears it.
 */
#include "core/Klok.h"

namespace {
QDateTime vast;
}

namespace kk::Klok {
QDateTime Nu() { return vast.isValid() ? vast : QDateTime::currentDateTime(); }
void Zet(const QDateTime& moment) { vast = moment; }
void Terug() { vast = QDateTime(); }
}
