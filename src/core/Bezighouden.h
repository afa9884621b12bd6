#pragma once
// What the hidden form frmVerbinding asks of the database.

namespace modKnikkaarten {

// One small round trip on Verbinding, so that the server does not drop an idle connection.
// Silent: what comes back, or that the table it reads is missing, is of no interest.
void HoudVerbindingBezig();

} // namespace modKnikkaarten
