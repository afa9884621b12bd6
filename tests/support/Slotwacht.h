#pragma once
// Another workstation holding rows, as a save meets it: the save's wait for the lock is shortened
// to a second while a Slotwacht stands, and a refused save shows one message, in the server's
// words.

#include "core/Database.h"

#include <QString>
#include <QStringList>

namespace kk {

class Slotwacht {
public:
    // ander holds the rows of `slot` ("TABEL where ..." or a table) for update, in a transaction
    // it keeps until the Slotwacht goes; verbinding waits a second for them.
    Slotwacht(DbVerbinding& verbinding, DbVerbinding& ander, const QString& slot);
    ~Slotwacht();
    Slotwacht(const Slotwacht&) = delete;
    Slotwacht& operator=(const Slotwacht&) = delete;

private:
    DbVerbinding& verbinding;
    DbVerbinding& ander;
};

// Empty when another workstation, ander, can lock the rows of each of `sloten` ("TABEL where ..." or
// a table) at once, as the moment a user is told must find them; otherwise the first one held and
// the server's words.
QString Slotbezet(DbVerbinding& ander, const QStringList& sloten);

// Empty when the messages are the one refusal of a save that waited for another workstation's
// lock; otherwise what was said instead.
QString GeenSlotweigering(const QStringList& berichten);

} // namespace kk
