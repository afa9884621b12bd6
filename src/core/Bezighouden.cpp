#include "core/Bezighouden.h"

#include "core/Database.h"
#include "core/Globalen.h"

namespace modKnikkaarten {

void HoudVerbindingBezig()
{
    // GEBRUIKER belongs to another system and its columns are not ours to know: the statement
    // asks for whatever it holds, and the answer is dropped unread.
    try {
        Verbinding.Vraag(QStringLiteral("select * from GEBRUIKER ") + Limiet);
    } catch (const kk::DbFout&) {
    }
}

} // namespace modKnikkaarten
