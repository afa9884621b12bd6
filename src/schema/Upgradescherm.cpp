/*
 * Asks the user, runs the 0.4.9 upgrade under a busy pointer and turns its outcome into a new
 * version or a message. The pointer is restored on the refused, the successful and the thrown path
 * alike, before any message box shows.
 */
#include "schema/Upgradescherm.h"

#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/modKnikkaarten.h"
#include "schema/Upgrade049.h"

#include <QApplication>

namespace kk::schema {

QString Upgradevraag()
{
    return QStringLiteral("Terwijl het bijwerken de omgerekende tabellen in gebruik neemt, wachten de andere werkplekken die "
                          "de database lezen, bij veel projecten minutenlang, en kan wat zij doen mislukken. Werk de database "
                          "daarom bij als niemand met het programma werkt.\n\nNu bijwerken?");
}

std::optional<QString> UpgradeVanuitSetup(const std::function<void(const QString&)>& status)
{
    std::optional<QString> versie;
    // No returns the empty optional at once, so the caller sees that nothing was done.
    if (MsgBox(Upgradevraag(), Knoppen::JaNee, Pictogram::Vraag) != vbJa) return versie;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const modUpgrade::Uitkomst u = modUpgrade::Upgrade049(status);
        QApplication::restoreOverrideCursor();
        // A refused run leaves versie empty; its melding tells why nothing was changed.
        if (!u.gelukt) MsgBox(u.melding, Knoppen::OK, Pictogram::Fout);
        else versie = modUpgrade::Nieuweversie();
    } catch (const DbFout& fout) {
        QApplication::restoreOverrideCursor();
        modKnikkaarten::MeldFout(fout);
    }
    return versie;
}

} // namespace kk::schema
