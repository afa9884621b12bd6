#include "schema/Upgradescherm.h"

#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/modKnikkaarten.h"
#include "schema/Upgrade049.h"
#include "schema/frmSetup.h"

#include <QApplication>
#include <QLabel>

namespace kk::schema {

bool UpgradeVanuitSetup(frmSetup& f)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto status = [&f](const QString& tekst) {
        f.Paneel(1)->setText(tekst);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    bool gelukt = false;
    try {
        const modUpgrade::Uitkomst u = modUpgrade::Upgrade049(status);
        gelukt = u.gelukt;
        QApplication::restoreOverrideCursor();
        if (!u.gelukt) MsgBox(u.melding, Knoppen::OK, Pictogram::Fout);
        else f.Databaseversie = modUpgrade::Nieuweversie();
    } catch (const DbFout& fout) {
        QApplication::restoreOverrideCursor();
        modKnikkaarten::MeldFout(fout);
    }
    f.Paneel(1)->clear();
    return gelukt;
}

} // namespace kk::schema
