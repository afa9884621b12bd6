#include "core/Bezighouden.h"

#include "core/Database.h"
#include "core/Globalen.h"

namespace modKnikkaarten {

void HoudVerbindingBezig()
{
    // GEBRUIKER belongs to another system and its columns are not ours to know: the round trip
    // asks for none of them, and the answer is dropped unread.
    try {
        Verbinding.Vraag(QStringLiteral("select 1 from GEBRUIKER ") + Limiet);
    } catch (const kk::DbFout&) {
    }
}

} // namespace modKnikkaarten
