#include "shapes/Registratie.h"

#include "core/Register.h"
#include "shapes/frmMachine.h"
#include "shapes/frmStaaf.h"

namespace kk::vormen {

void Registreer()
{
    Register::ZetScherm(QStringLiteral("frmStaaf"), [] { return new frmStaaf; });
    // Opened by nothing: the editor's button for it stays hidden.
    Register::ZetScherm(QStringLiteral("frmMachine"), [] { return new frmMachine; });
}

} // namespace kk::vormen
