#pragma once
// The numeric readings of texts that the editor relies on.

#include <QString>

namespace kk::editor {

// The same, but a decimal comma (the way the screens show numbers) counts as the point.
double KommaWaarde(const QString& tekst);
// A number as the program writes it in statements and masks: a point, no exponent.
QString Puntgetal(double waarde);

} // namespace kk::editor
