#pragma once
// The import of "Exports.txt" as the set-up form runs it: busy pointer, progress in the first
// status panel, the outcome as a message.

class frmSetup;

namespace kk::schema {
void ImportVanuitSetup(frmSetup& f);
}
