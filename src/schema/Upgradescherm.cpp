#include "schema/Upgradescherm.h"

#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/modKnikkaarten.h"
#include "schema/Upgrade049.h"

#include <QApplication>

namespace kk::schema {

std::optional<QString> UpgradeVanuitSetup(const std::function<void(const QString&)>& status)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<QString> versie;
    try {
        const modUpgrade::Uitkomst u = modUpgrade::Upgrade049(status);
        QApplication::restoreOverrideCursor();
        if (!u.gelukt) MsgBox(u.melding, Knoppen::OK, Pictogram::Fout);
        else versie = modUpgrade::Nieuweversie();
    } catch (const DbFout& fout) {
        QApplication::restoreOverrideCursor();
        modKnikkaarten::MeldFout(fout);
    }
    return versie;
}

} // namespace kk::schema
