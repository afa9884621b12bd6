#include "masterdata/Registratie.h"

#include "core/Register.h"
#include "masterdata/Bereikvenster.h"
#include "masterdata/frmLijsten.h"
#include "masterdata/frmVrachtbrieflijst.h"
#include "masterdata/Onderhoudsscherm.h"
#include "masterdata/frmZoeken.h"
#include "masterdata/frmZoekproject.h"

namespace kk::stamtabellen {

void Registreer()
{
    Register::ZetScherm(QStringLiteral("frmDiameter"), [] { return new frmDiameter; });
    Register::ZetScherm(QStringLiteral("frmNet"), [] { return new frmNet; });
    Register::ZetScherm(QStringLiteral("frmSupport"), [] { return new frmSupport; });
    Register::ZetScherm(QStringLiteral("frmZoekproject"), [] { return new frmZoekproject; });
    Register::ZetScherm(QStringLiteral("frmLijstDiameters"), [] { return new frmLijstDiameters; });
    Register::ZetScherm(QStringLiteral("frmLijstNetten"), [] { return new frmLijstNetten; });
    Register::ZetScherm(QStringLiteral("frmProjectenlijst"), [] { return new frmProjectenlijst; });
    Register::ZetScherm(QStringLiteral("frmKnikkaartenlijst"), [] { return new frmKnikkaartenlijst; });
    // Opened by the range dialogs' OK with their range; by name they show the empty range.
    Register::ZetScherm(QStringLiteral("frmLijstProjecten"), [] { return new frmLijstProjecten; });
    Register::ZetScherm(QStringLiteral("frmLijstKnikkaarten"), [] { return new frmLijstKnikkaarten; });
    Register::ZetScherm(QStringLiteral("frmVrachtbrieflijst"), [] { return new frmVrachtbrieflijst; });
    Register::ZetScherm(QStringLiteral("frmLijstVrachtbrieven"), [] { return new frmLijstVrachtbrieven; });
    Register::KiesSleutel = [](const QString& tabel, int vertaaltaal, QWidget* ouder) {
        return frmZoeken::Kies(tabel, vertaaltaal, ouder);
    };
}

} // namespace kk::stamtabellen
