#include "schema/Importscherm.h"

#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/modKnikkaarten.h"
#include "schema/Import.h"
#include "schema/frmSetup.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

namespace kk::schema {

void ImportVanuitSetup(frmSetup& f)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto voortgang = [&f](const QString& nummers) {
        f.Paneel(1)->setText(nummers);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    try {
        // The file lies in the current folder, as the old program wrote it.
        const modImport::Uitkomst u = modImport::Importeer(QDir::current().filePath(QStringLiteral("Exports.txt")), voortgang);
        QApplication::restoreOverrideCursor();
        if (u.gelukt) f.lblImport->hide();
        // The set-up closes after the import, also when there was nothing to import.
        else if (u.geenBestand) MsgBox(u.melding + QStringLiteral("\nDe installatie wordt nu gesloten."), Knoppen::OK, Pictogram::Fout);
        else MsgBox(u.melding, Knoppen::OK, Pictogram::Fout);
    } catch (const DbFout& fout) {
        QApplication::restoreOverrideCursor();
        modKnikkaarten::MeldFout(fout);
    }
    f.Paneel(1)->clear();
}

} // namespace kk::schema
