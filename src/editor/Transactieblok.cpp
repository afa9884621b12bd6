/*
 * Opens a transaction only when the connection holds none and rolls it back on destruction unless
 * Commit ran; inside a caller's transaction it joins and leaves the start and the end to the
 * caller.
 */
#include "editor/Transactieblok.h"

namespace kk::editor {

Transactieblok::Transactieblok(kk::DbVerbinding& v, Lezen lezen) : verbinding(v)
{
    const auto a = verbinding.Vraag(QStringLiteral("select @@in_transaction"));
    eigen = a.rijen.value(0).value(0).toLongLong() == 0;
    if (!eigen) return;
    // Holds for the next transaction only.
    if (lezen == Lezen::Vastgelegd) verbinding.Uitvoeren(QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"));
    verbinding.Uitvoeren(QStringLiteral("START TRANSACTION"));
}

Transactieblok::~Transactieblok()
{
    if (klaar || !eigen) return;
    try {
        verbinding.Uitvoeren(QStringLiteral("ROLLBACK"));
    } catch (...) {
        // A lost connection has rolled back already.
    }
}

void Transactieblok::Commit()
{
    // klaar is set only after COMMIT returns, so a COMMIT that throws still leaves the destructor
    // to send ROLLBACK.
    if (eigen) verbinding.Uitvoeren(QStringLiteral("COMMIT"));
    klaar = true;
}

} // namespace kk::editor
