#include "Testdatabase.h"

#include "core/Database.h"
#include "core/Installatie.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Tabeldefinitie.h"

#include <QFileInfo>
#include <QtTest>

namespace kk {

namespace {
// Databases left by test runs that ended without cleaning up (a crash, a kill) go when their
// process is no longer there.
void RuimOp(DbVerbinding& beheer)
{
    auto a = beheer.Vraag(QStringLiteral("select SCHEMA_NAME from information_schema.SCHEMATA where SCHEMA_NAME like 'kt\\_test\\_%'"));
    for (const auto& rij : a.rijen) {
        QString naam = rij.value(0).toString();
        bool ok = false;
        qint64 pid = naam.section('_', -1).toLongLong(&ok);
        if (ok && pid > 0 && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
            beheer.Uitvoeren("DROP DATABASE IF EXISTS `" + naam + "`");
    }
}
}

Testdatabase::Testdatabase(const QString& naam, const QStringList& tabellen)
    // The process number keeps runs of the same suite apart: several checkouts may test on
    // one server at the same time.
    : database(QStringLiteral("kt_test_%1_%2").arg(naam).arg(QCoreApplication::applicationPid()))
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
        RuimOp(beheer);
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
        for (QString t : tabellen) MaakTabel(t);
        // Every save marks its commit, as the program's start makes sure it can.
        Uitvoeren(kk::schema::AanvullendeAanmaakopdracht(QStringLiteral("OPSLAGMERK")));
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

QStringList Tabellen()
{
    QStringList t;
    for (const auto& rij : modKnikkaarten::Verbinding.Vraag(QStringLiteral("show tables")).rijen)
        t << rij.value(0).toString().toUpper();
    t.sort();
    return t;
}

QStringList Kolom(const QString& opdracht) { return Kolom(opdracht, modKnikkaarten::Verbinding); }

QStringList Kolom(const QString& opdracht, DbVerbinding& verbinding)
{
    QStringList uit;
    for (const auto& rij : verbinding.Vraag(opdracht).rijen) uit << VariantTekst(rij.value(0));
    return uit;
}

} // namespace kk
