#include "schema/Importscherm.h"

#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/modKnikkaarten.h"
#include "schema/Import.h"

#include <QApplication>
#include <QDir>

namespace kk::schema {

QString Importvraag()
{
    return QStringLiteral("Importen textfile \n\nTerwijl de import de projecten vervangt, wachten de andere werkplekken die "
                          "projecten, knikkaarten of posten lezen, bij veel projecten minutenlang, en kan wat zij doen "
                          "mislukken. Importeer daarom als niemand met het programma werkt.");
}

bool ImportVanuitSetup(const std::function<void(const QString&)>& voortgang)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool gelukt = false;
    try {
        // The file lies in the current folder, as the old program wrote it.
        const modImport::Uitkomst u = modImport::Importeer(QDir::current().filePath(QStringLiteral("Exports.txt")), voortgang);
        QApplication::restoreOverrideCursor();
        gelukt = u.gelukt;
        // The set-up closes after the import, also when there was nothing to import.
        if (u.geenBestand) MsgBox(u.melding + QStringLiteral("\nDe installatie wordt nu gesloten."), Knoppen::OK, Pictogram::Fout);
        else if (!u.gelukt) MsgBox(u.melding, Knoppen::OK, Pictogram::Fout);
    } catch (const DbFout& fout) {
        QApplication::restoreOverrideCursor();
        modKnikkaarten::MeldFout(fout);
    }
    return gelukt;
}

} // namespace kk::schema
