/*
 * Stands in for another workstation's row locks: one connection holds rows with select ... for
 * update while the program's connection waits one second for a lock, and Slotbezet probes with
 * nowait whether rows are free.
 */
#include "Slotwacht.h"

#include "core/modKnikkaarten.h"

namespace kk {

Slotwacht::Slotwacht(DbVerbinding& v, DbVerbinding& a, const QString& slot) : verbinding(v), ander(a)
{
    ander.BeginTransactie();
    ander.Vraag(QStringLiteral("select * from ") + slot + QStringLiteral(" for update"));
    verbinding.Uitvoeren(QStringLiteral("SET SESSION innodb_lock_wait_timeout=1"));
}

Slotwacht::~Slotwacht()
{
    try {
        // The wait is restored before the rollback frees the rows; errors are swallowed because a
        // destructor must not throw.
        verbinding.Uitvoeren(QStringLiteral("SET SESSION innodb_lock_wait_timeout=%1").arg(modKnikkaarten::Slotwachttijd));
        ander.Rollback();
    } catch (const DbFout&) {
    }
}

QString Slotbezet(DbVerbinding& ander, const QStringList& sloten)
{
    QString bezet;
    try {
        ander.BeginTransactie();
        for (const QString& slot : sloten) {
            // Set before each lock, so when one throws, bezet names that slot: with sloten {"A",
            // "B"} and B held it gives "B: " plus the server's message.
            bezet = slot;
            ander.Vraag(QStringLiteral("select * from ") + slot + QStringLiteral(" for update nowait"));
        }
        bezet.clear();
    } catch (const DbFout& f) {
        bezet += QStringLiteral(": ") + f.melding;
    }
    try {
        // Rolls back in every case, freeing whatever rows were locked.
        ander.Rollback();
    } catch (const DbFout&) {
    }
    return bezet;
}

QString GeenSlotweigering(const QStringList& berichten)
{
    if (berichten.size() == 1 && berichten.first().startsWith(QLatin1String("De database weigert de opdracht:"))
        && berichten.first().contains(QLatin1String("Lock wait timeout")))
        return QString();
    return berichten.isEmpty() ? QStringLiteral("(nothing said)") : berichten.join(QLatin1Char('|'));
}

} // namespace kk
