#pragma once
// The upgrade of a 0.4.9 database as the set-up form's button runs it: busy pointer, the step in
// the first status panel, a refusal or a failure as a message.

class frmSetup;

namespace kk::schema {
bool UpgradeVanuitSetup(frmSetup& f);
}
