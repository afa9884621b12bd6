#include "core/Registratie.h"

#include "core/Register.h"
#include "core/frmPrinter.h"

namespace kk::kern {

void Registreer()
{
    Register::ZetScherm(QStringLiteral("frmPrinter"), [] { return new frmPrinter; });
}

} // namespace kk::kern
