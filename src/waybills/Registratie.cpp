#include "waybills/Registratie.h"

#include "core/Register.h"
#include "waybills/frmVrachtbriefs.h"

namespace kk::vrachtbrieven {

void Registreer()
{
    Register::ZetScherm(QStringLiteral("frmVrachtbriefs"), [] { return new frmVrachtbriefs; });
}

} // namespace kk::vrachtbrieven
