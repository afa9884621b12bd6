#include "lists/Registratie.h"

#include "core/Register.h"
#include "lists/Bereikvensters.h"
#include "lists/frmLijsten.h"

namespace kk::lijsten {

void Registreer()
{
    Register::ZetScherm(QStringLiteral("frmLijstDiameters"), [] { return new frmLijstDiameters; });
    Register::ZetScherm(QStringLiteral("frmLijstNetten"), [] { return new frmLijstNetten; });
    Register::ZetScherm(QStringLiteral("frmProjectenlijst"), [] { return new frmProjectenlijst; });
    Register::ZetScherm(QStringLiteral("frmKnikkaartenlijst"), [] { return new frmKnikkaartenlijst; });
    // Opened by name with an empty range; their range dialogs open them with the range typed.
    Register::ZetScherm(QStringLiteral("frmLijstProjecten"), [] { return new frmLijstProjecten; });
    Register::ZetScherm(QStringLiteral("frmLijstKnikkaarten"), [] { return new frmLijstKnikkaarten; });
}

} // namespace kk::lijsten
