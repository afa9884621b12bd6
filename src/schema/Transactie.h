#pragma once
// All or nothing for the statements of one action of the set-up.

#include "core/modKnikkaarten.h"

namespace kk {

class Transactie {
public:
    explicit Transactie(DbVerbinding&) { modKnikkaarten::Uitvoeren(QStringLiteral("START TRANSACTION")); }
    ~Transactie()
    {
        if (klaar) return;
        try {
            modKnikkaarten::Uitvoeren(QStringLiteral("ROLLBACK"));
        } catch (const DbFout&) {
        }
    }
    Transactie(const Transactie&) = delete;
    Transactie& operator=(const Transactie&) = delete;
    void Commit()
    {
        modKnikkaarten::Uitvoeren(QStringLiteral("COMMIT"));
        klaar = true;
    }

private:
    bool klaar = false;
};

} // namespace kk
