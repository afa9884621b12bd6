// The upgrade of a 0.4.9 database: the field conversions, and on the server a database of that
// version built here, upgraded to the current tables, refused when it is not what the upgrade
// expects, and finished by a second run after a failure part-way.
#include "Commitbreuk.h"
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
#include "core/Toepassing.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>
#include <memory>
#include <utility>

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

// Every table as the server would create it again (its columns, keys and key counter), and a
// checksum of its rows.
QStringList VingerafdrukUpgrade()
{
    QStringList uit;
    for (const QString& t : Tabellen()) uit << Verbinding.Vraag("SHOW CREATE TABLE " + t).rijen.value(0).value(1).toString();
    for (const auto& rij : Verbinding.Vraag("CHECKSUM TABLE " + Tabellen().join(',')).rijen)
        uit << rij.value(0).toString() + '=' + rij.value(1).toString();
    return uit;
}

QList<QList<QVariant>> RijenUpgrade(const QString& opdracht) { return Verbinding.Vraag(opdracht).rijen; }

// A statement's first two words in capitals ("SELECT GET_LOCK", "RENAME TABLE").
QString Aanhef(const QString& opdracht)
{
    return opdracht.split(QRegularExpression("\\W+"), Qt::SkipEmptyParts).mid(0, 2).join(' ').toUpper();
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
        "insert into PROJECT (ID,NUMID,GELEV_GW) values (1,'0001',1234.5),(9,'0009',0)",
        "delete from PROJECT where ID=9",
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
    Verbinding.Uitvoeren("insert into P00000002 (ID,NUMID,SOORT,LENGTE) values (1,'0001','9',100),(2,'0002','S',100),"
                         "(7,'0007','S',1)");
    Verbinding.Uitvoeren("delete from P00000002 where ID=7");
    for (const QString& o : extra) Verbinding.Uitvoeren(o);
}

// The 0.4.9 database the break cases start from: built once, and copied whenever a case needs
// it afresh, which costs the server half of what building it does.
QString Vorm049() { return QStringLiteral("kt_test_upgradevorm_%1").arg(QCoreApplication::applicationPid()); }

void BewaarVorm049(const QStringList& tabellen)
{
    Verbinding.Uitvoeren("DROP DATABASE IF EXISTS " + Vorm049());
    Verbinding.Uitvoeren("CREATE DATABASE " + Vorm049() + " CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
    for (const QString& t : tabellen) {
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

    // The key counter as SHOW CREATE TABLE writes it: the table option, not a column's attribute
    // nor a comment's text.
    void sleutelteller_data()
    {
        QTest::addColumn<QString>("aanmaak");
        QTest::addColumn<qlonglong>("teller");  // -1: none
        const QString kop = "CREATE TABLE `P00000002` (\n  `ID` int(10) NOT NULL AUTO_INCREMENT,\n  PRIMARY KEY (`ID`)\n)";
        QTest::newRow("teller") << kop + " ENGINE=InnoDB AUTO_INCREMENT=8 DEFAULT CHARSET=utf8mb4" << 8LL;
        QTest::newRow("geen: nog geen sleutel gegeven") << kop + " ENGINE=InnoDB DEFAULT CHARSET=utf8mb4" << -1LL;
        QTest::newRow("groot") << kop + " ENGINE=InnoDB AUTO_INCREMENT=4294967296 DEFAULT CHARSET=utf8mb4" << 4294967296LL;
        QTest::newRow("in het commentaar") << kop + " ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COMMENT='AUTO_INCREMENT=5'" << -1LL;
        QTest::newRow("voor het commentaar") << kop + " ENGINE=InnoDB AUTO_INCREMENT=3 COMMENT='AUTO_INCREMENT=5'" << 3LL;
        QTest::newRow("geen tabel") << QString() << -1LL;
    }
    void sleutelteller()
    {
        QFETCH(QString, aanmaak);
        QFETCH(qlonglong, teller);
        QCOMPARE(modUpgrade::Sleutelteller(aanmaak).value_or(-1), teller);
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
            // The button asks first, saying that the other workstations wait meanwhile; No
            // changes nothing.
            const QStringList voor = VingerafdrukUpgrade();
            frmSetup f;
            QVERIFY(f.cmdKonversie->isVisibleTo(&f));
            dialogen.antwoorden.enqueue(kk::vbNee);
            f.cmdKonversie->click();
            QCOMPARE(dialogen.berichten, QStringList{kk::schema::Upgradevraag()});
            QVERIFY(dialogen.berichten.first().contains("wachten de andere werkplekken"));
            QVERIFY(dialogen.berichten.first().contains("als niemand met het programma werkt"));
            QVERIFY(f.cmdKonversie->isVisibleTo(&f));
            QCOMPARE(VingerafdrukUpgrade(), voor);
            dialogen.berichten.clear();
            dialogen.antwoorden.enqueue(kk::vbJa);
            f.cmdKonversie->click();
            QVERIFY(!f.cmdKonversie->isVisibleTo(&f));
            QCOMPARE(dialogen.berichten, QStringList{kk::schema::Upgradevraag()});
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

        // A key once given, to a project or a post deleted since, is not given again.
        QStringList tellers;
        for (const auto& rij : RijenUpgrade("select upper(TABLE_NAME), AUTO_INCREMENT from information_schema.TABLES where "
                                            "TABLE_SCHEMA=database() and upper(TABLE_NAME) in ('PROJECT','P00000002') order by 1"))
            tellers << rij.value(0).toString() + '=' + rij.value(1).toString();
        QCOMPARE(tellers, (QStringList{"P00000002=8", "PROJECT=10"}));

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
        dialogen.antwoorden.enqueue(kk::vbJa);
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
        QCOMPARE(dialogen.berichten, (QStringList{kk::schema::Upgradevraag(), melding}));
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

    // A run the server refuses part-way leaves the database as it was, and the next run
    // finishes the job with each length multiplied once.
    void onderbroken()
    {
        kk::Testdatabase db("upgrade");
        QVERIFY(db.ok());
        // Two posts with one ID: the converted table, keyed on ID, refuses them.
        Maak049({"alter table P00000002 drop primary key, modify ID int(10) default 0",
                 "insert into P00000002 (ID,NUMID,SOORT,LENGTE) values (2,'0003','9',40)"});
        const QStringList voor = VingerafdrukUpgrade();
        {
            kk::NepDialogen dialogen;
            dialogen.antwoorden.enqueue(kk::vbJa);
            kk::schema::UpgradeVanuitSetup({});
            QCOMPARE(dialogen.berichten.size(), 2);
            QVERIFY2(dialogen.berichten[1].startsWith("De database weigert de opdracht") &&
                         dialogen.berichten[1].contains("Duplicate entry '2'"),
                     qPrintable(dialogen.berichten[1]));
        }
        QCOMPARE(VingerafdrukUpgrade(), voor);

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

    // A company table without a column of the current one is brought to it under its new name,
    // its rows kept.
    void bedrijfstabelAangevuld()
    {
        kk::Testdatabase db("upgrade");
        QVERIFY(db.ok());
        Maak049({"alter table BEDRIJF drop NUMMER, drop FAX"});
        const auto u = modUpgrade::Upgrade049();
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        QCOMPARE(RijenUpgrade("select NAAM,PLAATS,FAX,NUMMER from BEDRIJFSNAAM"),
                 (QList<QList<QVariant>>{{"Vlechterij", "Delft", "", ""}}));
        QVERIFY(!modTabelcheck::ControleerTabel("BEDRIJFSNAAM").afwijkend);
        QStringList tabellen = Tabellen();
        tabellen.removeIf([](const QString& t) { return !t.startsWith("BEDRIJF") && !t.startsWith("UPG"); });
        QCOMPARE(tabellen, QStringList{"BEDRIJFSNAAM"});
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

    // Broken around the swap while another workstation's import or upgrade takes the lock as soon
    // as the broken sessions let it go, drops what this run left and builds its own tables under
    // the same names: the upgrade says it is done when it is, by the version the database holds,
    // and else that the database is still of version 0.4.9, which it then is.
    void verbrokenBezet_data()
    {
        QTest::addColumn<QString>("opdracht");  // how the statement the break meets begins
        QTest::addColumn<bool>("uitgevoerd");
        QTest::addColumn<bool>("bijgewerkt");
        QTest::newRow("voor de wissel") << "RENAME TABLE" << false << false;
        QTest::newRow("na de wissel") << "RENAME TABLE" << true << true;
        QTest::newRow("voor het weggooien") << "DROP TABLE IF EXISTS UPGO_" << false << true;
        QTest::newRow("na het weggooien") << "DROP TABLE IF EXISTS UPGO_" << true << true;
    }
    void verbrokenBezet()
    {
        QFETCH(QString, opdracht);
        QFETCH(bool, uitgevoerd);
        QFETCH(bool, bijgewerkt);
        kk::Testdatabase db("upgrade");
        QVERIFY(db.ok());
        Maak049();
        const QStringList voor = VingerafdrukUpgrade();
        kk::DbVerbinding ander;
        ander.Open(db.Verbindingstekst());
        bool gebroken = false;
        bool vast = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool na) {
            if (gebroken || na != uitgevoerd || !o.startsWith(opdracht)) return false;
            gebroken = true;
            vast = kk::VerbreekEnNeemTabelslot(ander);
            if (vast) {
                kk::schema::RestantenVerwijderen(ander);
                for (const char* t : {"NET", "VERSIE", "PROJECT"})
                    ander.Uitvoeren(QStringLiteral("CREATE TABLE UPGN_%1 LIKE %1").arg(QLatin1String(t)));
            }
            return na;
        };
        const auto u = modUpgrade::Upgrade049();
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(gebroken);
        QVERIFY(vast);
        QVERIFY2(u.gelukt == bijgewerkt, qPrintable(u.melding));
        ander.Uitvoeren("DO RELEASE_LOCK(CONCAT('kk-tabellen-', MD5(DATABASE())))");
        kk::schema::ResterendeTabellenOpruimen(Verbinding);
        if (bijgewerkt) {
            QCOMPARE(RijenUpgrade("select distinct VERSIE from VERSIE"), (QList<QList<QVariant>>{{modAlgemeen::VersieVoorDatabase()}}));
            QCOMPARE(RijenUpgrade("select LENGTE from NET order by ID"), (QList<QList<QVariant>>{{6000.0}, {3000.0}, {5000.0}}));
        } else {
            QCOMPARE(u.melding, QStringLiteral("De verbinding met de database is tijdens het bijwerken verbroken. Het bijwerken is "
                                               "gestopt: de database is nog van versie 0.4.9 en er is geen lengte omgerekend. "
                                               "Start het bijwerken opnieuw; het maakt het werk af."));
            QCOMPARE(VingerafdrukUpgrade(), voor);
        }
    }

    // The connection breaks at each statement of the upgrade in turn: before it is sent, and
    // after the server has carried it out with its answer lost. The run stops there (nothing of
    // the upgrade goes on on a new session without its lock) and either counts as done, because
    // the swap went through, or says in words that the database is still of version 0.4.9; then
    // it is the 0.4.9 database it was, without a table left under another name. The new session
    // reads until it holds the lock, and under it drops no more than the tables the run left
    // under other names.
    //
    // The next run is the next case's: on the database and the connection the break left, it
    // gets past the statement that broke (one further, to break there), and the one after the
    // last break before the swap does the whole job. A case run alone copies the database
    // afresh, as does one after a case that upgraded it.
    void verbroken_data()
    {
        QTest::addColumn<int>("k");  // the statement, counted from 0
        QTest::addColumn<bool>("uitgevoerd");
        modKnikkaarten::VulTabelnamen();  // also when only the cases are listed
        // QTest fills the cases again for every case named on the command line: the database of
        // the cases before goes with it.
        keten.reset();
        ketenHeel = false;
        {
            kk::Testdatabase db("upgrade");
            QVERIFY(db.ok());
            Maak049();
            // Of the tables the program keeps, the upgrade reads or changes these; the cases
            // copy no more.
            vormtabellen.clear();
            for (const QString& t : Tabellen())
                if (t.startsWith("P000") ||
                    QStringList{"BEDRIJF", "DIAMETER", "NET", "PROJECT", "SUPPORT", "VERSIE", "VRACHTBRIEF"}.contains(t))
                    vormtabellen << t;
            BewaarVorm049(vormtabellen);
        }
        QStringList opdrachten;
        {
            kk::Testdatabase db("upgrade");
            QVERIFY(db.ok());
            KopieerVorm049(vormtabellen);
            vorm = VingerafdrukUpgrade();
            Verbinding.proefonderbreking = [&](const QString& o, bool uitgevoerd) {
                if (!uitgevoerd) opdrachten << o;
                return false;
            };
            const auto u = modUpgrade::Upgrade049();
            Verbinding.proefonderbreking = nullptr;
            QVERIFY2(u.gelukt, qPrintable(u.melding));
            referentie = VingerafdrukUpgrade();
        }
        // Nothing of the upgrade is sent before its lock, and the swap is one statement.
        QVERIFY(!opdrachten.isEmpty());
        QCOMPARE(Aanhef(opdrachten.first()), QStringLiteral("SELECT GET_LOCK"));
        QStringList wissels;
        for (int k = 0; k < opdrachten.size(); ++k)
            if (Aanhef(opdrachten[k]) == QLatin1String("RENAME TABLE")) {
                wissels << opdrachten[k];
                wissel = k;
            }
        QCOMPARE(wissels.size(), 1);
        for (const bool uitgevoerd : {false, true})
            for (int k = 0; k < opdrachten.size(); ++k)
                QTest::addRow("%s %d: %s", uitgevoerd ? "na" : "voor", k, qPrintable(opdrachten[k].left(60))) << k << uitgevoerd;
    }
    void verbroken()
    {
        QFETCH(int, k);
        QFETCH(bool, uitgevoerd);
        const QString gestopt = QStringLiteral(
            "De verbinding met de database is tijdens het bijwerken verbroken. Het bijwerken is gestopt: de database is nog "
            "van versie 0.4.9 en er is geen lengte omgerekend. Start het bijwerken opnieuw; het maakt het werk af.");
        // The database of the case before, when that one stopped and left it as it was.
        if (!std::exchange(ketenHeel, false)) {
            keten.reset();
            keten = std::make_unique<kk::Testdatabase>("upgrade");
            QVERIFY(keten->ok());
            KopieerVorm049(vormtabellen);
        }
        kk::NepDialogen dialogen;
        dialogen.antwoorden.enqueue(kk::vbJa);
        kk::DbVerbinding ander;
        ander.Open(keten->Verbindingstekst());
        std::optional<QString> versie;
        QStringList daarna;
        {
            kk::Opdrachtbreuk breuk(Verbinding, k, uitgevoerd, [&ander] { kk::AlleSessiesVerbreken(ander); });
            versie = kk::schema::UpgradeVanuitSetup({});
            QVERIFY(breuk.gebroken);
            daarna = breuk.daarna;
        }
        bool vast = false;
        for (const QString& o : std::as_const(daarna)) {
            const QString aanhef = Aanhef(o);
            vast = vast || aanhef == QLatin1String("SELECT GET_LOCK");
            if (aanhef.startsWith("SELECT ") || aanhef.startsWith("SHOW ") || aanhef == QLatin1String("DO RELEASE_LOCK")) continue;
            const QString weg = QStringLiteral("DROP TABLE IF EXISTS ");
            QVERIFY2(vast && o.startsWith(weg, Qt::CaseInsensitive), qPrintable(o));
            for (const QString& t : o.mid(weg.size()).split(','))
                QVERIFY2(t.startsWith("UPGN_") || t.startsWith("UPGO_"), qPrintable(o));
        }
        // Done once the swap had gone through.
        QCOMPARE(bool(versie), k > wissel || (uitgevoerd && k == wissel));
        if (versie) {
            QCOMPARE(dialogen.berichten, QStringList{kk::schema::Upgradevraag()});
            QCOMPARE(VingerafdrukUpgrade(), referentie);
        } else {
            QCOMPARE(dialogen.berichten, (QStringList{kk::schema::Upgradevraag(), gestopt}));
            QCOMPARE(VingerafdrukUpgrade(), vorm);
            ketenHeel = true;
        }
        QCOMPARE(RijenUpgrade("select IS_FREE_LOCK(CONCAT('kk-tabellen-', MD5(DATABASE())))"), (QList<QList<QVariant>>{{1LL}}));
    }

    void cleanupTestCase()
    {
        keten.reset();
        kk::Testdatabase db("upgrade");
        QVERIFY(db.ok());
        Verbinding.Uitvoeren("DROP DATABASE IF EXISTS " + Vorm049());
    }

private:
    QStringList vormtabellen;  // of the 0.4.9 database the break cases copy
    QStringList vorm;          // every table of that database
    QStringList referentie;    // every table after a run that never broke
    int wissel = -1;           // the statement that swaps the converted tables in
    std::unique_ptr<kk::Testdatabase> keten;  // the break cases' database
    bool ketenHeel = false;    // and it is the 0.4.9 database, as the case before left it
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
    kk::Toepassing app(argc, argv);
    TstUpgrade t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_upgrade.moc"
