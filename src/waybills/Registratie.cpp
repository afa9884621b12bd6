/*
 * Registreer gives the core's register five screen names, each paired with a function that makes a
 * new screen of that kind.
 */
#include "waybills/Registratie.h"

#include "core/Register.h"
#include "waybills/frmSpecs.h"
#include "waybills/frmVrachtbrieflijst.h"
#include "waybills/frmVrachtbrief.h"
#include "waybills/frmVrachtbriefs.h"

namespace kk::vrachtbrieven {

void Registreer()
{
    // Each lambda builds a new screen every time it is called, so a name can yield any number of
    // separate screens.
    Register::ZetScherm(QStringLiteral("frmSpecs"), [] { return new frmSpecs; });
    Register::ZetScherm(QStringLiteral("frmVrachtbrief"), [] { return new frmVrachtbrief; });
    Register::ZetScherm(QStringLiteral("frmVrachtbriefs"), [] { return new frmVrachtbriefs; });
    Register::ZetScherm(QStringLiteral("frmVrachtbrieflijst"), [] { return new frmVrachtbrieflijst; });
    Register::ZetScherm(QStringLiteral("frmLijstVrachtbrieven"), [] { return new frmLijstVrachtbrieven; });
}

} // namespace kk::vrachtbrieven
