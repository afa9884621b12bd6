/*
 * Registers the three maintenance screens under their form names with the core Register, each as a
 * factory that builds a new window on every call.
 */
#include "masterdata/Registratie.h"

#include "core/Register.h"
#include "masterdata/Onderhoudsscherm.h"

namespace kk::stamtabellen {

void Registreer()
{
    Register::ZetScherm(QStringLiteral("frmDiameter"), [] { return new frmDiameter; });
    Register::ZetScherm(QStringLiteral("frmNet"), [] { return new frmNet; });
    Register::ZetScherm(QStringLiteral("frmSupport"), [] { return new frmSupport; });
}

} // namespace kk::stamtabellen
