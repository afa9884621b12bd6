#pragma once
// The numeric readings of texts that the editor relies on.

#include "core/Opmaak.h"

#include <QString>

namespace kk::editor {

// A decimal comma (the way the screens show numbers) counts as the point.
using modAlgemeen::KommaWaarde;
// A number as the program writes it in statements and masks: a point, no exponent.
QString Puntgetal(double waarde);
// A record ID as it stands in a statement: a whole number.
QString Idtekst(double id);

} // namespace kk::editor
