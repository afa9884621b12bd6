#include "waybills/Registratie.h"

#include "core/Register.h"
#include "waybills/frmSpecs.h"

namespace kk::vrachtbrieven {

void Registreer()
{
    Register::ZetScherm(QStringLiteral("frmSpecs"), [] { return new frmSpecs; });
}

} // namespace kk::vrachtbrieven
