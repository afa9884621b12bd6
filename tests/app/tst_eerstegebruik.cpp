// The first-use tool makes the tables through a connection that may break and be made anew; the
// new session must have the program's session mode as the first had, or a server whose own mode
// refuses zero-date defaults refuses the tables that follow. It writes the settings files anew
// only where they name the private server, never a shop's own server or account.
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "app/Eerstegebruik.h"
#include "core/Database.h"
#include "core/Installatie.h"
#include "core/modKnikkaarten.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>
#include <utility>

namespace {

// What the session mode sets, as the server reports it for the connection's session.
QStringList Sessiestand(kk::DbVerbinding& v)
{
    const auto a = v.Vraag(QStringLiteral("select @@SESSION.sql_mode as M, @@SESSION.innodb_lock_wait_timeout as I, "
                                          "@@SESSION.lock_wait_timeout as L"));
    const auto& rij = a.rijen.value(0);
    return {rij.value(0).toString(), rij.value(1).toString(), rij.value(2).toString()};
}

// A settings file as a row gives it, with $DB for the private database (and its account) and
// $POORT for the private server's port.
QByteArray Ingevuld(QByteArray tekst, const QString& database, int poort)
{
    return tekst.replace("$DB", database.toUtf8()).replace("$POORT", QByteArray::number(poort));
}

QByteArray Installatietekst(const char* login, const char* wachtwoord, const char* poort, const char* socket = "")
{
    return QByteArray("[Database]\nLogin=\"") + login + "\"\nWachtwoord=\"" + wachtwoord
           + "\"\nDriver=\"MySQL ODBC 3.51 Driver\"\nPoort=" + poort + "\nSocket=\"" + socket + "\"\n";
}

// The files of a folder by name, with their bytes.
QMap<QString, QByteArray> Inhoud(const QString& map)
{
    QMap<QString, QByteArray> uit;
    for (const QString& naam : QDir(map).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(QDir(map).filePath(naam));
        uit.insert(naam, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(onleesbaar)"));
    }
    return uit;
}

} // namespace

class TstEerstegebruik : public QObject {
    Q_OBJECT

private slots:
    void herverbondenZelfdeModus()
    {
        kk::Testdatabase db(QStringLiteral("eerstegebruik"));
        QVERIFY(db.ok());
        kk::Eerstegebruikopties o;
        o.database = db.Naam();
        o.server = kk::Testdatabase::Server();
        kk::OpenProgrammaverbinding(kk::Installatie::Lees(), o);
        kk::DbVerbinding& v = modKnikkaarten::Verbinding;

        const QStringList eerst = Sessiestand(v);
        QCOMPARE(eerst.value(1), QString::number(modKnikkaarten::Slotwachttijd));
        QVERIFY2(!eerst.value(0).contains(QLatin1String("NO_ZERO_DATE")), qPrintable(eerst.value(0)));

        // The session goes as the server's time-out or a restart ends it; a read is sent again
        // on a new session.
        const QString id = v.Vraag(QStringLiteral("select connection_id()")).rijen.value(0).value(0).toString();
        kk::DbVerbinding ander;
        ander.Open(db.Verbindingstekst());
        ander.Uitvoeren("KILL CONNECTION " + id);
        QCOMPARE(v.Vraag(QStringLiteral("select 1")).rijen.value(0).value(0).toInt(), 1);
        QVERIFY(v.Vraag(QStringLiteral("select connection_id()")).rijen.value(0).value(0).toString() != id);

        QCOMPARE(Sessiestand(v), eerst);
    }

    // Settings that name the private server (or nothing) are made as before: the database's
    // name at the private server, its account with the password the file had, the private
    // server's port. Those of a shop's own server or account stay byte for byte, and nothing
    // else is written beside them.
    void instellingenVanDeWinkelBlijven_data()
    {
        QTest::addColumn<QByteArray>("knikkaarten");  // Knikkaarten.ini; none when null
        QTest::addColumn<QByteArray>("installatie");  // Installatie.ini; none when null
        QTest::addColumn<bool>("herschreven");
        QTest::addColumn<QString>("wachtwoord");      // kept when rewritten; a new one when empty

        const QByteArray eigen = "$DB@127.0.0.1\r\n";
        const QByteArray eigenInstallatie = Installatietekst("$DB", "Oud-wachtwoord-1", "$POORT");
        QTest::newRow("nieuw") << QByteArray() << QByteArray() << true << QString();
        QTest::newRow("privaat") << eigen << eigenInstallatie << true << "Oud-wachtwoord-1";
        QTest::newRow("privaat, zonder Installatie.ini") << eigen << QByteArray() << true << QString();
        QTest::newRow("privaat, Knikkaarten.ini leeg") << QByteArray("") << eigenInstallatie << true << "Oud-wachtwoord-1";

        const QByteArray winkel = Installatietekst("werkplaatsaccount", "Geheim-van-de-winkel", "3306");
        QTest::newRow("andere server") << QByteArray("$DB@db1.werkplaats.lan\r\n") << eigenInstallatie << false << QString();
        QTest::newRow("andere database") << QByteArray("kk_winkel@127.0.0.1\n") << eigenInstallatie << false << QString();
        QTest::newRow("ander account") << eigen << Installatietekst("werkplaatsaccount", "Geheim-van-de-winkel", "$POORT")
                                       << false << QString();
        QTest::newRow("andere poort") << eigen << Installatietekst("$DB", "Geheim-van-de-winkel", "3306") << false
                                      << QString();
        QTest::newRow("ander socket") << eigen
                                      << Installatietekst("$DB", "Geheim-van-de-winkel", "$POORT", "/run/mysqld/mysqld.sock")
                                      << false << QString();
        QTest::newRow("server en account van de winkel") << QByteArray("kk_winkel@192.168.1.20\r\n") << winkel << false
                                                    << QString();
        QTest::newRow("alleen Installatie.ini van de winkel") << QByteArray() << winkel << false << QString();
        QTest::newRow("alleen Knikkaarten.ini van de winkel") << QByteArray("kk_winkel@db1.werkplaats.lan\r\n")
                                                              << QByteArray() << false << QString();
    }

    void instellingenVanDeWinkelBlijven()
    {
        QFETCH(QByteArray, knikkaarten);
        QFETCH(QByteArray, installatie);
        QFETCH(bool, herschreven);
        QFETCH(QString, wachtwoord);

        kk::Testdatabase db(QStringLiteral("instellingen"));
        QVERIFY(db.ok());
        // The private server as it says itself: the first-use tool's administrator comes in
        // through its socket, the program through its port.
        const auto server = modKnikkaarten::Verbinding.Vraag(QStringLiteral("select @@socket, @@port"));
        kk::Eerstegebruikopties o;
        o.socket = server.rijen.value(0).value(0).toString();
        o.poort = server.rijen.value(0).value(1).toInt();
        o.database = o.gebruiker = db.Naam();
        o.server = kk::Testdatabase::Server();
        QVERIFY(!o.socket.isEmpty() && o.poort > 0);

        QTemporaryDir map;
        QVERIFY(map.isValid());
        o.programmamap = map.path();
        const QString knikkaartenbestand = QDir(map.path()).filePath(QStringLiteral("Knikkaarten.ini"));
        const QString installatiebestand = QDir(map.path()).filePath(QStringLiteral("Installatie.ini"));
        for (auto [pad, tekst] : {std::pair{knikkaartenbestand, knikkaarten}, std::pair{installatiebestand, installatie}}) {
            if (tekst.isNull()) continue;
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(Ingevuld(tekst, db.Naam(), o.poort));
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        const auto voor = Inhoud(map.path());

        // The accounts the tool makes for the test's database go with it, also when a check fails.
        struct Opruimen {
            QString socket, naam;
            ~Opruimen()
            {
                try {
                    kk::DbVerbinding beheer;
                    beheer.Open(modKnikkaarten::Verbindingstekst(QStringLiteral("root"), QString(), kk::Installatie().driver,
                                                                 QStringLiteral("localhost"), QStringLiteral("mysql"), 0,
                                                                 socket));
                    beheer.Uitvoeren("DROP USER IF EXISTS '" + naam + "'@'localhost', '" + naam + "'@'127.0.0.1'");
                } catch (const kk::DbFout& f) {
                    qWarning("Account niet opgeruimd: %s", qPrintable(f.melding));
                }
            }
        } opruimen{o.socket, db.Naam()};

        const QString melding = kk::AndereServerinstellingen(o);
        QCOMPARE(kk::Eerstegebruik(o), 0);
        // The test database is dropped on the test's account, which the tool's connection replaced.
        kk::OpenProgrammaverbinding(kk::Installatie::Lees(), o);

        if (!herschreven) {
            QCOMPARE(Inhoud(map.path()), voor);
            QVERIFY(!melding.isEmpty());
            QVERIFY2(!melding.contains(QLatin1String("Geheim")) && !melding.contains(QLatin1String("werkplaatsaccount")),
                     qPrintable(melding));
            return;
        }
        QVERIFY2(melding.isEmpty(), qPrintable(melding));
        QFile k(knikkaartenbestand);
        QVERIFY(k.open(QIODevice::ReadOnly));
        QCOMPARE(k.readAll(), (db.Naam() + "@127.0.0.1\r\n").toUtf8());
        const kk::Installatie inst = kk::Installatie::Lees(installatiebestand);
        QCOMPARE(inst.login, db.Naam());
        QCOMPARE(inst.poort, o.poort);
        QCOMPARE(inst.socket, QString());
        if (wachtwoord.isEmpty()) QCOMPARE(inst.wachtwoord.size(), 24);
        else QCOMPARE(inst.wachtwoord, wachtwoord);
        QCOMPARE(QFile::permissions(installatiebestand) & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                             | QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::Permissions());
        QVERIFY(QFile::exists(QDir(map.path()).filePath(QStringLiteral("Taal.ini"))));
        // The account the file names logs in with the file's password.
        kk::DbVerbinding als;
        als.Open(modKnikkaarten::Verbindingstekst(inst.login, inst.wachtwoord, inst.driver, o.server, o.database,
                                                  inst.poort, inst.socket));
        QCOMPARE(als.Vraag(QStringLiteral("select 1")).rijen.value(0).value(0).toInt(), 1);
    }
};

KK_TESTSUITE(tst_eerstegebruik, TstEerstegebruik, Console)
#include "tst_eerstegebruik.moc"
