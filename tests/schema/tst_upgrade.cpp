// The upgrade of a 0.4.9 database: the field conversions, and on the server a database of that
// version built here, upgraded to the current tables, refused when it is not what the upgrade
// expects, and finished by a second run after a failure part-way.
#include "Kindproces.h"
#include "NepDialogen.h"
#include "Testdatabase.h"

#include "core/Globalen.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "schema/Registratie.h"
#include "schema/Tabelcheck.h"
#include "schema/Tabeldefinitie.h"
#include "schema/Upgrade049.h"
#include "schema/Tabelslot.h"
#include "schema/Upgradescherm.h"
#include "schema/frmSetup.h"

#include "core/Database.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

// A segment record with its four value fields; every other character its letter.
QString SegmentUpgrade(char teken, const QString& lengte, const QString& verloop, const QString& verticaal, const QString& horizontaal)
{
    QString r(70, QLatin1Char(teken));
    r.replace(42, 5, lengte);
    r.replace(47, 5, verloop);
    r.replace(52, 5, verticaal);
    r.replace(57, 5, horizontaal);
    return r;
}

const QString B5 = QStringLiteral("     ");

QStringList AlleUpgrade()
{
    QStringList t;
    for (const QString& n : Tabelnamen)
        if (!n.isEmpty()) t << n;
    return t;
}

using kk::Tabellen;

// Every table, its columns and a checksum of its rows.
QStringList VingerafdrukUpgrade()
{
    QStringList uit;
    for (const QString& t : Tabellen()) {
        QStringList kolommen;
        for (const auto& [n, type] : modTabelcheck::Velden(t)) kolommen << n + ' ' + type;
        uit << t + ": " + kolommen.join(',');
    }
    for (const auto& rij : Verbinding.Vraag("CHECKSUM TABLE " + Tabellen().join(',')).rijen)
        uit << rij.value(0).toString() + '=' + rij.value(1).toString();
    return uit;
}

QList<QList<QVariant>> RijenUpgrade(const QString& opdracht) { return Verbinding.Vraag(opdracht).rijen; }

// The kind of step a statement of the upgrade is: its first two words, and whether it names a
// table under the converted name or the old one. The statements of one kind meet a break
// alike, whichever table they are about ("INSERT INTO nieuw", "RENAME TABLE nieuw oud").
QString Opdrachtsoort(const QString& opdracht)
{
    const QStringList woorden = opdracht.split(QRegularExpression("\\W+"), Qt::SkipEmptyParts).mid(0, 2);
    QString soort = woorden.join(' ').toUpper();
    if (opdracht.contains("UPGN_")) soort += " nieuw";
    if (opdracht.contains("UPGO_")) soort += " oud";
    return soort;
}

// A database as version 0.4.9 left it: the company table under its old name, no stock columns,
// NET with an ID that may repeat and lengths in centimetres, narrower and other columns.
void Maak049(const QStringList& extra = {})
{
    for (QString t : AlleUpgrade()) MaakTabel(t);
    const QStringList opdrachten = {
        "rename table BEDRIJFSNAAM to BEDRIJF",
        "insert into BEDRIJF (NAAM,PLAATS) values ('Vlechterij','Delft')",
        "alter table DIAMETER drop MINVRD, drop MINVRDR, drop VOORRAAD, drop GVOORRAAD, drop VOORRAADR, drop GVOORRAADR",
        "insert into DIAMETER (NUMID,OMSCH) values ('12','rond 12')",
        "drop table NET",
        "create table NET (ID int(10) default 0, NUMID Char(5) default '', OMSCH Char(20) default '', HOOFD Char(8) default '', "
        "VERDEEL Char(8) default '', LENGTE Decimal(4,0) default 0, BREED Decimal(4,0) default 0, GEWICHT Decimal(6,2) default 0, "
        "GROEP Char(1) default '')",
        "insert into NET (ID,NUMID,LENGTE,BREED,GEWICHT) values (1,'Q1',600,215,30.5),(2,'Q2',300,215,14),(2,'Q2b',310,220,15),"
        "(3,'Q3',500,240,20)",
        "alter table PROJECT modify GELEV_GW Decimal(8,2) default 0",
        "insert into PROJECT (ID,NUMID,GELEV_GW) values (1,'0001',1234.5)",
        "alter table SUPPORT modify LENGTE Decimal(4,0) default 0, drop MINVRD, drop VOORRAAD, drop GVOORRAAD",
        "insert into SUPPORT (NUMID,LENGTE,GEWICHT) values ('S1',150,1.25)",
        "alter table VRACHTBRIEF drop KOSTEN, drop GEWICHT, modify BEWERKING Decimal(1,0) default 0 after RIT, "
        "modify KOPID int(10) default 0 after BEWERKING",
        "insert into VRACHTBRIEF (NUMID,KOPID,BEWERKING,AFLPL) values ('000001',1,1,'Delft')",
        "update VERSIE set VERSIE='0.4.9'",
        "insert into VERSIE values ('0.4.9')",
    };
    for (const QString& o : opdrachten) Verbinding.Uitvoeren(o);
    for (QString t : {QStringLiteral("P00000001"), QStringLiteral("P00000002")}) {
        MaakTabel(t);
        Verbinding.Uitvoeren("alter table " + t + " modify LENGTE Decimal(5,1) default 0, modify KLENGTE Decimal(5,1) default 0, "
                                                  "modify KLENGTE2 Decimal(5,1) default 0");
    }
    const QString staaf = SegmentUpgrade('a', "  125", B5, B5, "  125") + SegmentUpgrade('b', "12.5 ", "   30", B5, B5);
    Verbinding.Uitvoeren("insert into P00000001 (ID,NUMID,SOORT,LENGTE,KLENGTE,KLENGTE2,DEEL1) values "
                         "(1,'0001','9',250,245,0,?),(2,'0002','0',120.5,100,0,'spiraal'),(3,'0003','N',500,0,0,'Q131'),"
                         "(4,'0004','9',12.5,12.5,0,'')",
                         {staaf});
    Verbinding.Uitvoeren("insert into P00000002 (ID,NUMID,SOORT,LENGTE) values (1,'0001','9',100),(2,'0002','S',100)");
    for (const QString& o : extra) Verbinding.Uitvoeren(o);
}

// The 0.4.9 database the break cases start from: built once, and copied into each case's
// database, which costs the server half of what building it does.
QString Vorm049() { return QStringLiteral("kt_test_upgradevorm_%1").arg(QCoreApplication::applicationPid()); }

void BewaarVorm049()
{
    Verbinding.Uitvoeren("DROP DATABASE IF EXISTS " + Vorm049());
    Verbinding.Uitvoeren("CREATE DATABASE " + Vorm049() + " CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
    for (const QString& t : Tabellen()) {
        Verbinding.Uitvoeren("CREATE TABLE " + Vorm049() + '.' + t + " LIKE " + t);
        Verbinding.Uitvoeren("INSERT INTO " + Vorm049() + '.' + t + " SELECT * FROM " + t);
    }
}

void KopieerVorm049(const QStringList& tabellen)
{
    for (const QString& t : tabellen) Verbinding.Uitvoeren("CREATE TABLE " + t + " LIKE " + Vorm049() + '.' + t);
    kk::Transactie tr(Verbinding);
    for (const QString& t : tabellen) Verbinding.Uitvoeren("INSERT INTO " + t + " SELECT * FROM " + Vorm049() + '.' + t);
    tr.Commit();
}

} // namespace

class TstUpgrade : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { VulTabelnamen(); }

    void aanpas_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("uit");
        QTest::newRow("rechts") << "  125" << " 1250";
        QTest::newRow("breuk") << "12.5 " << "  125";
        QTest::newRow("blanco") << "     " << "     ";
        QTest::newRow("nul") << "    0" << "    0";
        QTest::newRow("te lang: de laatste vijf") << "99999" << "99990";
        QTest::newRow("negatief") << "  -12" << " -120";
    }
    void aanpas()
    {
        QFETCH(QString, veld);
        QFETCH(QString, uit);
        QCOMPARE(modUpgrade::Aanpas(veld), uit);
    }

    void aanpost()
    {
        QString figuur = "  " + SegmentUpgrade('a', "  125", B5, B5, "  125") + SegmentUpgrade('b', "12.5 ", "   30", " 1   ", B5) + "   ";
        const QString uit = modUpgrade::Aanpost("9", figuur);
        QCOMPARE(figuur.size(), 140);
        QCOMPARE(uit, (SegmentUpgrade('a', " 1250", B5, B5, " 1250") + SegmentUpgrade('b', "  125", "  300", "   10", B5)).leftJustified(700));
        // Other kinds keep their record.
        QString net = "Q131 8-150";
        QCOMPARE(modUpgrade::Aanpost("N", net), QStringLiteral("Q131 8-150").leftJustified(700));
    }

    // The whole upgrade of a 0.4.9 database, from the set-up form's button.
    void upgrade()
    {
        kk::Testdatabase db("upgrade");
        QVERIFY(db.ok());
        Maak049();
        kk::NepDialogen dialogen;
        kk::schema::Registreer();
        {
            frmSetup f;
            QVERIFY(f.cmdKonversie->isVisibleTo(&f));
            f.cmdKonversie->click();
            QVERIFY(!f.cmdKonversie->isVisibleTo(&f));
            QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        }
        {
            frmSetup f;
            QVERIFY(!f.cmdKonversie->isVisibleTo(&f));
        }

        // One row per mesh ID, the first one read; centimetres became millimetres.
        QCOMPARE(RijenUpgrade("select ID,NUMID,LENGTE,BREED,GEWICHT,MINVRD,VOORRAAD from NET order by ID"),
                 (QList<QList<QVariant>>{{1LL, "Q1", 6000.0, 2150.0, 30.5, 0.0, 0.0},
                                         {2LL, "Q2", 3000.0, 2150.0, 14.0, 0.0, 0.0},
                                         {3LL, "Q3", 5000.0, 2400.0, 20.0, 0.0, 0.0}}));
        const auto posten = RijenUpgrade("select ID,LENGTE,KLENGTE,KLENGTE2,DEEL1,DEEL2,DEEL3,DEEL4 from P00000001 order by ID");
        QCOMPARE(posten.size(), 4);
        QCOMPARE(posten[0].mid(1, 3), (QList<QVariant>{2500.0, 2450.0, 0.0}));
        QCOMPARE(posten[0][4].toString(), SegmentUpgrade('a', " 1250", B5, B5, " 1250") + SegmentUpgrade('b', "  125", "  300", B5, B5));
        for (int k = 5; k < 8; ++k) QCOMPARE(posten[0][k].toString(), QString());
        QCOMPARE(posten[1].mid(1, 4), (QList<QVariant>{0.0, 0.0, 0.0, "spiraal"}));
        QCOMPARE(posten[2].mid(1, 4), (QList<QVariant>{0.0, 0.0, 0.0, "Q131"}));
        QCOMPARE(posten[3].mid(1, 2), (QList<QVariant>{125.0, 125.0}));
        QCOMPARE(RijenUpgrade("select ID,LENGTE from P00000002 order by ID"), (QList<QList<QVariant>>{{1LL, 1000.0}, {2LL, 0.0}}));

        QCOMPARE(RijenUpgrade("select VERSIE from VERSIE"),
                 (QList<QList<QVariant>>{{modAlgemeen::VersieVoorDatabase()}, {modAlgemeen::VersieVoorDatabase()}}));
        QCOMPARE(RijenUpgrade("select NAAM,PLAATS from BEDRIJFSNAAM"), (QList<QList<QVariant>>{{"Vlechterij", "Delft"}}));
        QCOMPARE(RijenUpgrade("select NUMID,KOPID,BEWERKING,AFLPL,KOSTEN,GEWICHT from VRACHTBRIEF"),
                 (QList<QList<QVariant>>{{"000001", 1LL, 1.0, "Delft", 0.0, 0.0}}));
        QCOMPARE(RijenUpgrade("select GELEV_GW from PROJECT"), (QList<QList<QVariant>>{{1234.5}}));
        QCOMPARE(RijenUpgrade("select LENGTE,GEWICHT,MINVRD,VOORRAAD,GVOORRAAD from SUPPORT"), (QList<QList<QVariant>>{{150.0, 1.25, 0.0, 0.0, 0.0}}));

        // Every table as the program would create it now.
        for (const QString& t : modTabelcheck::Tabellen()) {
            const auto u = modTabelcheck::ControleerTabel(t);
            QVERIFY2(!u.afwijkend, qPrintable(t + ": " + u.fouten.join(" | ")));
        }

        // A second run changes nothing: it says why.
        const QStringList na = VingerafdrukUpgrade();
        const auto tweede = modUpgrade::Upgrade049();
        QVERIFY(!tweede.gelukt);
        QCOMPARE(tweede.melding, QStringLiteral("De database is niet van versie 0.4.9"));
        QCOMPARE(VingerafdrukUpgrade(), na);
    }

    // A database that is not what the upgrade expects is left as it is.
    void geweigerd_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("melding");
        QTest::newRow("andere versie") << QStringList{"update VERSIE set VERSIE='0.5.0' limit 1"}
                                       << "De database is niet van versie 0.4.9";
        QTest::newRow("geen bedrijfstabel") << QStringList{"drop table BEDRIJF"} << "Tabel BEDRIJF ontbreekt";
        QTest::newRow("NET in een andere volgorde")
            << QStringList{"alter table NET modify BREED Decimal(4,0) default 0 after VERDEEL"}
            << "Tabel NET heeft niet de kolommen ID,NUMID,OMSCH,HOOFD,VERDEEL,LENGTE,BREED,GEWICHT,GROEP in die volgorde";
        QTest::newRow("posttabel zonder knipmaat") << QStringList{"alter table P00000002 drop KLENGTE2"}
                                                   << "Tabel P00000002 mist de kolom KLENGTE2";
        QTest::newRow("vrachtbrief zonder bewerking") << QStringList{"alter table VRACHTBRIEF drop BEWERKING"}
                                                      << "Tabel VRACHTBRIEF mist de kolom BEWERKING";
    }
    void geweigerd()
    {
        QFETCH(QStringList, extra);
        QFETCH(QString, melding);
        kk::Testdatabase db("upgrade");
        QVERIFY(db.ok());
        Maak049(extra);
        const QStringList voor = VingerafdrukUpgrade();
        const auto u = modUpgrade::Upgrade049();
        QVERIFY(!u.gelukt);
        QCOMPARE(u.melding, melding);
        QCOMPARE(VingerafdrukUpgrade(), voor);
        // The set-up form says why, and keeps its button for another run once the database is mended.
        kk::NepDialogen dialogen;
        kk::schema::Registreer();
        frmSetup f;
        const bool knop = f.cmdKonversie->isVisibleTo(&f);
        QCOMPARE(knop, QByteArray(QTest::currentDataTag()) != "andere versie");
        if (knop) {
            f.cmdKonversie->click();
            QVERIFY(f.cmdKonversie->isVisibleTo(&f));
        } else {
            QVERIFY(!kk::schema::UpgradeVanuitSetup({}));
        }
        QCOMPARE(dialogen.berichten, QStringList{melding});
        QCOMPARE(VingerafdrukUpgrade(), voor);
    }

    // While another workstation imports or upgrades, the upgrade is refused in words and the
    // database stays as it was.
    void bezet()
    {
        kk::Testdatabase db("upgrade");
        QVERIFY(db.ok());
        Maak049();
        const QStringList voor = VingerafdrukUpgrade();
        kk::DbVerbinding ander;
        ander.Open(db.Verbindingstekst());
        kk::schema::Tabelslot slot(ander);
        QVERIFY(slot.Vast());
        const auto u = modUpgrade::Upgrade049();
        QVERIFY(!u.gelukt);
        QCOMPARE(u.melding, QString::fromUtf8(kk::schema::BezetMelding()));
        QCOMPARE(VingerafdrukUpgrade(), voor);
    }

    // Two upgrades started at once: one upgrades, the other is refused in words (the lock, or
    // the version it finds afterwards), never with a message of the server.
    void tweeTegelijk()
    {
        for (int ronde = 0; ronde < 6; ++ronde) {
            kk::Testdatabase db("upgrade");
            QVERIFY(db.ok());
            Maak049();
            const auto kinderen = kk::TweeTegelijk({QStringLiteral("--upgrade"), db.Naam()});
            QVERIFY(kinderen);
            int gelukt = 0;
            const QStringList woorden = {QString::fromUtf8(kk::schema::BezetMelding()),
                                         QStringLiteral("De database is niet van versie 0.4.9")};
            for (const auto& [code, uit] : *kinderen) {
                QVERIFY2(code == 0 || (code == 1 && woorden.contains(uit)),
                         qPrintable(QStringLiteral("ronde %1, uitgang %2: %3").arg(ronde).arg(code).arg(uit)));
                gelukt += code == 0;
            }
            QCOMPARE(gelukt, 1);
            QCOMPARE(RijenUpgrade("select LENGTE from NET order by ID"), (QList<QList<QVariant>>{{6000.0}, {3000.0}, {5000.0}}));
        }
    }

    // A run that fails part-way leaves every length as it was, and the next run finishes the job
    // with each length multiplied once.
    void onderbroken()
    {
        kk::Testdatabase db("upgrade");
        QVERIFY(db.ok());
        // Two posts with one ID: the converted table, keyed on ID, refuses them.
        Maak049({"alter table P00000002 drop primary key, modify ID int(10) default 0",
                 "insert into P00000002 (ID,NUMID,SOORT,LENGTE) values (2,'0003','9',40)"});
        {
            kk::NepDialogen dialogen;
            kk::schema::UpgradeVanuitSetup({});
            QCOMPARE(dialogen.berichten.size(), 1);
            QVERIFY2(dialogen.berichten[0].startsWith("De database weigert de opdracht") &&
                         dialogen.berichten[0].contains("Duplicate entry '2'"),
                     qPrintable(dialogen.berichten[0]));
        }
        QCOMPARE(RijenUpgrade("select VERSIE from VERSIE"), (QList<QList<QVariant>>{{"0.4.9"}, {"0.4.9"}}));
        QCOMPARE(RijenUpgrade("select LENGTE from NET order by ID,LENGTE"), (QList<QList<QVariant>>{{600.0}, {300.0}, {310.0}, {500.0}}));
        QCOMPARE(RijenUpgrade("select LENGTE from P00000001 where ID=1"), (QList<QList<QVariant>>{{250.0}}));

        Verbinding.Uitvoeren("delete from P00000002 where NUMID='0003'");
        const auto u = modUpgrade::Upgrade049();
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        QCOMPARE(RijenUpgrade("select LENGTE from NET order by ID"), (QList<QList<QVariant>>{{6000.0}, {3000.0}, {5000.0}}));
        QCOMPARE(RijenUpgrade("select LENGTE,KLENGTE from P00000001 where ID=1"), (QList<QList<QVariant>>{{2500.0, 2450.0}}));
        QCOMPARE(RijenUpgrade("select LENGTE from P00000002 order by ID"), (QList<QList<QVariant>>{{1000.0}, {0.0}}));
        QStringList over;
        for (const QString& t : Tabellen())
            if (t.startsWith("UPG")) over << t;
        QVERIFY2(over.isEmpty(), qPrintable(over.join(' ')));
        for (const QString& t : modTabelcheck::Tabellen()) {
            const auto c = modTabelcheck::ControleerTabel(t);
            QVERIFY2(!c.afwijkend, qPrintable(t + ": " + c.fouten.join(" | ")));
        }
    }

    // A session the server ended while the set-up form stood idle is made anew before the
    // upgrade takes its lock: the upgrade runs.
    void naStilte()
    {
        kk::Testdatabase db("upgrade");
        QVERIFY(db.ok());
        Maak049();
        kk::DbVerbinding ander;
        ander.Open(db.Verbindingstekst());
        ander.Uitvoeren("KILL CONNECTION " + Verbinding.Vraag("select connection_id()").rijen.value(0).value(0).toString());
        const qint64 grens = Verbinding.stiltegrensMs;
        const auto terug = qScopeGuard([grens] { Verbinding.stiltegrensMs = grens; });
        Verbinding.stiltegrensMs = 0;  // the form stood idle longer than that
        const auto u = modUpgrade::Upgrade049();
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        QCOMPARE(RijenUpgrade("select LENGTE from NET order by ID"), (QList<QList<QVariant>>{{6000.0}, {3000.0}, {5000.0}}));
    }

    // The connection breaks at a statement of the upgrade: before it is sent, and after the
    // server has carried it out with its answer lost; once at the first statement of each kind
    // (see Opdrachtsoort), so that the cases do not grow with the tables. The run stops there
    // (nothing of the upgrade goes on on a new session without its lock), and either counts as
    // done, because the swap went through, or says in words that the database is still of
    // version 0.4.9 without a length converted; a second run finishes it. Either way the
    // database ends as after a run that never broke, without a table left under another name.
    void verbroken_data()
    {
        QTest::addColumn<int>("k");  // the statement, counted from 0
        QTest::addColumn<bool>("uitgevoerd");
        {
            kk::Testdatabase db("upgrade");
            QVERIFY(db.ok());
            Maak049();
            vormtabellen = Tabellen();
            BewaarVorm049();
        }
        QStringList opdrachten;
        {
            kk::Testdatabase db("upgrade");
            QVERIFY(db.ok());
            KopieerVorm049(vormtabellen);
            Verbinding.proefonderbreking = [&](const QString& o, bool uitgevoerd) {
                if (!uitgevoerd) opdrachten << o;
                return false;
            };
            const auto u = modUpgrade::Upgrade049();
            Verbinding.proefonderbreking = nullptr;
            QVERIFY2(u.gelukt, qPrintable(u.melding));
            referentie = VingerafdrukUpgrade();
        }
        auto eerste = [&](const QString& soort) {
            for (int k = 0; k < opdrachten.size(); ++k)
                if (Opdrachtsoort(opdrachten[k]) == soort) return k;
            return -1;
        };
        slot = eerste("SELECT GET_LOCK");
        wissel = eerste("RENAME TABLE nieuw oud");
        QVERIFY(slot >= 0 && wissel > slot);
        // The lock's release, the drop of the old tables and a conversion are each a kind.
        QVERIFY(eerste("DO RELEASE_LOCK") > eerste("DROP TABLE oud"));
        QVERIFY(eerste("DROP TABLE oud") > wissel);
        QVERIFY(eerste("INSERT INTO nieuw") > slot);
        QSet<QString> gehad;
        for (const bool uitgevoerd : {false, true})
            for (int k = 0; k < opdrachten.size(); ++k) {
                const QString geval = (uitgevoerd ? "na " : "voor ") + Opdrachtsoort(opdrachten[k]);
                if (gehad.contains(geval)) continue;
                gehad.insert(geval);
                QTest::addRow("%s (%d)", qPrintable(geval), k) << k << uitgevoerd;
            }
    }
    void verbroken()
    {
        QFETCH(int, k);
        QFETCH(bool, uitgevoerd);
        const QString gestopt = QStringLiteral(
            "De verbinding met de database is tijdens het bijwerken verbroken. Het bijwerken is gestopt: de database is nog "
            "van versie 0.4.9 en er is geen lengte omgerekend. Start het bijwerken opnieuw; het maakt het werk af.");
        kk::NepDialogen dialogen;
        kk::Testdatabase db("upgrade");
        QVERIFY(db.ok());
        KopieerVorm049(vormtabellen);
        kk::DbVerbinding ander;
        ander.Open(db.Verbindingstekst());
        const QString kill = "KILL CONNECTION " + Verbinding.Vraag("select connection_id()").rijen.value(0).value(0).toString();
        int n = 0;
        bool doel = false;
        bool gebroken = false;
        QStringList daarna;
        Verbinding.proefonderbreking = [&](const QString& o, bool na) {
            if (gebroken) {
                if (!na) daarna << o;
                return false;
            }
            if (!na && n++ == k) doel = true;
            if (!doel || na != uitgevoerd) return false;
            ander.Uitvoeren(kill);
            gebroken = true;
            return na;
        };
        const auto versie = kk::schema::UpgradeVanuitSetup({});
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(gebroken);
        // Before the lock a lost session is made anew and the statement read again; under it,
        // nothing changes on the new session.
        if (k > slot) {
            for (const QString& o : daarna) {
                const QString woord = o.section(QLatin1Char(' '), 0, 0).toUpper();
                QVERIFY2(!QStringList({"ALTER", "RENAME", "INSERT", "CREATE", "UPDATE"}).contains(woord), qPrintable(o));
            }
        }
        // Done when the swap had gone through, and when the break came before the lock.
        QCOMPARE(bool(versie), k < slot || k > wissel || (uitgevoerd && k == wissel));
        if (versie) {
            QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        } else {
            QCOMPARE(dialogen.berichten, QStringList{gestopt});
            QCOMPARE(RijenUpgrade("select VERSIE from VERSIE"), (QList<QList<QVariant>>{{"0.4.9"}, {"0.4.9"}}));
            QCOMPARE(RijenUpgrade("select LENGTE from NET order by ID,LENGTE"),
                     (QList<QList<QVariant>>{{600.0}, {300.0}, {310.0}, {500.0}}));
            QCOMPARE(RijenUpgrade("select LENGTE,KLENGTE from P00000001 where ID=1"), (QList<QList<QVariant>>{{250.0, 245.0}}));
            const auto u = modUpgrade::Upgrade049();
            QVERIFY2(u.gelukt, qPrintable(u.melding));
        }
        QCOMPARE(VingerafdrukUpgrade(), referentie);
    }

    void cleanupTestCase()
    {
        kk::Testdatabase db("upgrade");
        QVERIFY(db.ok());
        Verbinding.Uitvoeren("DROP DATABASE IF EXISTS " + Vorm049());
    }

private:
    QStringList vormtabellen;  // of the 0.4.9 database the break cases copy
    QStringList referentie;  // every table of a run that never broke
    int slot = -1;           // the statement that takes the lock
    int wissel = -1;         // the swap
};

// With "--upgrade database" the executable is one of two upgrades started at once.
int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--upgrade") {
        return kk::DraaiAlsKind(argc, argv, QString::fromLocal8Bit(argv[2]), [] {
            const auto u = modUpgrade::Upgrade049();
            return std::pair{u.gelukt, u.melding};
        });
    }
    QApplication app(argc, argv);
    TstUpgrade t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_upgrade.moc"
