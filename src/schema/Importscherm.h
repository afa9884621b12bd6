#pragma once
// The import of "Exports.txt" as the set-up form runs it: busy pointer, progress handed to the
// form, the outcome as a message.

#include <QString>
#include <functional>

namespace kk::schema {
// True when the file was imported; voortgang gets the numbers of the record being written.
bool ImportVanuitSetup(const std::function<void(const QString&)>& voortgang);

// The question the set-up form asks before it imports: while the import swaps the projects in,
// the other workstations wait for them.
QString Importvraag();
}
