/*
 * Registers the project search screen with the core registry by name, and routes the registry's
 * key look-up to the modal frmZoeken picker.
 */
#include "search/Registratie.h"

#include "core/Register.h"
#include "search/frmZoeken.h"
#include "search/frmZoekproject.h"

namespace kk::zoeken {

void Registreer()
{
    Register::ZetScherm(QStringLiteral("frmZoekproject"), [] { return new frmZoekproject; });
    Register::KiesSleutel = [](const QString& tabel, int vertaaltaal, QWidget* ouder) {
        return frmZoeken::Kies(tabel, vertaaltaal, ouder);
    };
}

} // namespace kk::zoeken
