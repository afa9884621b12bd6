#include "waybills/Registratie.h"

#include "core/Register.h"
#include "waybills/frmVrachtbrief.h"

namespace kk::vrachtbrieven {

void Registreer()
{
    Register::ZetScherm(QStringLiteral("frmVrachtbrief"), [] { return new frmVrachtbrief; });
}

} // namespace kk::vrachtbrieven
