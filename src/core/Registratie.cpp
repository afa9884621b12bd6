/*
 * Registers three core forms by their class names, each maker building a new form per request.
 */
#include "core/Registratie.h"

#include "core/Register.h"
#include "core/frmPrinter.h"
#include "core/frmTaal.h"
#include "core/frmVertalen.h"

namespace kk::kern {

// Must run before these names are asked for.
void Registreer()
{
    Register::ZetScherm(QStringLiteral("frmPrinter"), [] { return new frmPrinter; });
    Register::ZetScherm(QStringLiteral("frmTaal"), [] { return new frmTaal; });
    Register::ZetScherm(QStringLiteral("frmVertalen"), [] { return new frmVertalen; });
}

} // namespace kk::kern
