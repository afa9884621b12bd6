#include "shapes/Registratie.h"

#include "core/Register.h"
#include "shapes/frmMachine.h"

namespace kk::vormen {

void Registreer()
{
    // Opened by nothing: the editor's button for it stays hidden.
    Register::ZetScherm(QStringLiteral("frmMachine"), [] { return new frmMachine; });
}

} // namespace kk::vormen
