#pragma once
// The upgrade of a 0.4.9 database as the set-up form's button runs it: busy pointer, each step handed
// to the form, a refusal or a failure as a message.

#include <QString>
#include <functional>
#include <optional>

namespace kk::schema {
// The database's new version when the upgrade went through whole; status gets each step. It asks
// first (Upgradevraag); No leaves everything as it was.
std::optional<QString> UpgradeVanuitSetup(const std::function<void(const QString&)>& status);

// The question asked before the upgrade: while it swaps the converted tables in, the other
// workstations wait for them.
QString Upgradevraag();
}
