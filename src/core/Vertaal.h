#pragma once
// The text of a key in the user's language, from TALEN.

#include <QString>

namespace modKnikkaarten {

// The text of key (basis) and kind (soort) in the language column Taalcode; a key not in TALEN
// yet is added with its Dutch text. Throws kk::DbFout when the table cannot be read.
QString Vertaal(const QString& basis, const QString& soort, const QString& nederlands);

} // namespace modKnikkaarten
