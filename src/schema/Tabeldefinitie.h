#pragma once
// The definition of every table the program keeps on the server, and their creation.

#include <QString>
#include <QStringList>

namespace modKnikkaarten {

// Fills slots 1 to 15 of Tabelnamen.
void VulTabelnamen();

// Mode 0 creates the table (drop, create, initial rows); any other mode only builds the
// definition text. Either way Opdracht holds the definition text afterwards, empty when the
// name has none. The caller's name becomes upper case. Throws kk::DbFout when creation fails.
void TabelDefinitie(QString& naam, qint16 modus);

// Executes a statement; when it fails, runs the recovery statement and tries once more.
// Without a recovery statement a failure is passed over.
void UitvoerenOfHerhalen(const QString& opdracht, const QString& herstel);

// Rewrites Opdracht into the form of a desktop database.
void AccessDefinitie();

// The column definitions of a table, in order; empty when it has none.
QStringList Kolomdefinities(const QString& naam);

} // namespace modKnikkaarten
