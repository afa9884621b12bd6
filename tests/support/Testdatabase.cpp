#include "Testdatabase.h"

#include "core/Installatie.h"
#include "core/modKnikkaarten.h"
#include "schema/Tabeldefinitie.h"

#include <QtTest>

namespace kk {

Testdatabase::Testdatabase(const QString& naam, const QStringList& tabellen)
    : database(QStringLiteral("kt_test_") + naam)
{
    using namespace modKnikkaarten;
    ServerModus = true;
    Limiet = QStringLiteral(" limit 1");
    Aanhaling = QStringLiteral("\"");
    Installatie inst = Installatie::Lees();
    if (inst.login.isEmpty()) {
        qWarning("Geen installatie-instellingen: zet KNIKKAARTEN_INSTALLATIE (./test.sh doet dat)");
        return;
    }
    try {
        // First on no database in particular, to make ours afresh.
        DbVerbinding beheer;
        beheer.Open(modKnikkaarten::Verbindingstekst(inst.login, inst.wachtwoord, inst.driver, Server(),
                                                     QString(), inst.poort, inst.socket));
        beheer.Uitvoeren("DROP DATABASE IF EXISTS `" + database + "`");
        beheer.Uitvoeren("CREATE DATABASE `" + database + "` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
        beheer.Close();
    } catch (const DbFout& f) {
        qWarning("Testdatabase: %s", qPrintable(f.melding));
        return;
    }
    Databasenaam = database;
    Servernaam = Server();
    if (!Verbinden(true)) return;
    try {
        for (QString t : tabellen) TabelDefinitie(t, 0);
    } catch (const DbFout& f) {
        qWarning("Tabel: %s", qPrintable(f.melding));
        return;
    }
    gelukt = true;
}

Testdatabase::~Testdatabase()
{
    try {
        modKnikkaarten::Uitvoeren("DROP DATABASE IF EXISTS `" + database + "`");
    } catch (...) {
    }
    modKnikkaarten::Verbinden(false);
}

QString Testdatabase::Verbindingstekst() const
{
    Installatie inst = Installatie::Lees();
    return modKnikkaarten::Verbindingstekst(inst.login, inst.wachtwoord, inst.driver, Server(), database,
                                            inst.poort, inst.socket);
}

} // namespace kk
