/*
 * Maps each of three screen names to a factory that makes a new form of that kind, so the core
 * registry can build those screens by name.
 */
#include "shapes/Registratie.h"

#include "core/Register.h"
#include "shapes/frmStaaf.h"
#include "shapes/frmStaaflijst.h"
#include "shapes/frmSymbolen.h"

namespace kk::vormen {

void Registreer()
{
    Register::ZetScherm(QStringLiteral("frmStaaf"), [] { return new frmStaaf; });
    Register::ZetScherm(QStringLiteral("frmSymbolen"), [] { return new frmSymbolen; });
    Register::ZetScherm(QStringLiteral("frmStaaflijst"), [] { return new frmStaaflijst; });
}

} // namespace kk::vormen
