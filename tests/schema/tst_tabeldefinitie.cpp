#include "NepDialogen.h"
#include "Testdatabase.h"
#include "core/modKnikkaarten.h"
#include "schema/Tabeldefinitie.h"

#include <QtTest>

using namespace modKnikkaarten;

namespace {
QStringList Tabellen()
{
    kk::Recordset r;
    r.Open(Verbinding, "show tables");
    QStringList t;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) t << r.Tekst(0).toUpper();
    return t;
}
}

class TstTabeldefinitie : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>("schema_definitie");
        QVERIFY(db->ok());
    }
    void cleanupTestCase() { db.reset(); }

    void definitietekst_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("net") << "net"
            << "Create table NET(ID int(10) not null auto_increment primary key,NUMID Char(5) default '',"
               "OMSCH Char(20) default '',HOOFD Char(8) default '',VERDEEL Char(8) default '',"
               "LENGTE Decimal(5,0) default 0,BREED Decimal(5,0) default 0,GEWICHT Decimal(6,2) default 0,"
               "GROEP Char(1) default '',MINVRD Decimal(5,0) default 0,VOORRAAD Decimal(5,0) default 0,"
               "GVOORRAAD Decimal(5,0) default 0)";
        QTest::newRow("VERSIE") << "VERSIE" << "Create table VERSIE(VERSIE Char(8) default '')";
        QTest::newRow("LOGBOEK") << "Logboek"
            << "Create table LOGBOEK(ID INT UNSIGNED AUTO_INCREMENT NOT NULL PRIMARY KEY,"
               "tijdstip Char(20) default '',numid Char(20) default '',aktie text)";
        QTest::newRow("WEKEN") << "WEKEN" << "";
        QTest::newRow("KLANT") << "klant" << "";
        QTest::newRow("P1") << "P10000000" << "";
    }
    void definitietekst()
    {
        QFETCH(QString, naam);
        QFETCH(QString, tekst);
        Opdracht = "iets";
        QString n = naam;
        TabelDefinitie(n, 9);
        QCOMPARE(n, naam.toUpper());
        QCOMPARE(Opdracht, tekst);
    }

    void kolommen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("eerste");
        QTest::addColumn<QString>("laatste");
        QTest::newRow("BEDRIJFSNAAM") << "BEDRIJFSNAAM" << 6 << "NAAM Char(50) default ''" << "NUMMER Char(5) default ''";
        QTest::newRow("KNIKKAART") << "KNIKKAART" << 16 << "ID int(10) not null auto_increment primary key" << "BONNR int(10) default 0";
        QTest::newRow("DIAMETER") << "DIAMETER" << 13 << "ID int(10) not null auto_increment primary key" << "GVOORRAADR Decimal(10,2) default 0";
        QTest::newRow("ONDERDEEL") << "ONDERDEEL" << 11 << "ID int(10) not null auto_increment primary key" << "KOPID int(10) default 0";
        QTest::newRow("PARAMETER") << "PARAMETER" << 4 << "ID int(10) not null auto_increment primary key" << "W2 Decimal(10,2) default 0";
        QTest::newRow("PROJECT") << "PROJECT" << 31 << "ID int(10) not null auto_increment primary key" << "GELEV_GW Decimal(12,2) default 0";
        QTest::newRow("STAAF") << "STAAF" << 6 << "ID int(10) not null auto_increment primary key" << "DEEL4 char(70) default ''";
        QTest::newRow("SUPPORT") << "SUPPORT" << 7 << "ID int(10) not null auto_increment primary key" << "GVOORRAAD Decimal(5,0) default 0";
        QTest::newRow("TALEN") << "TALEN" << 7 << "ID int(10) not null auto_increment primary key" << "TR Char(50) default ''";
        QTest::newRow("TEKENING") << "TEKENING" << 7 << "ID int(10) not null auto_increment primary key" << "KOPID int(10) default 0";
        QTest::newRow("VRACHTBRIEF") << "VRACHTBRIEF" << 18 << "ID int(10) not null auto_increment primary key" << "RIT Decimal(1,0) default 0";
        QTest::newRow("WAARDES") << "WAARDES" << 3 << "ID int(10) not null auto_increment primary key" << "INHOUD Char(50) default ''";
        QTest::newRow("posttabel") << "p00000738" << 26 << "ID int(10) not null auto_increment primary key" << "KKID int(10) default 0";
    }
    void kolommen()
    {
        QFETCH(QString, naam);
        QFETCH(int, aantal);
        QFETCH(QString, eerste);
        QFETCH(QString, laatste);
        QStringList k = Kolomdefinities(naam);
        QCOMPARE(k.size(), aantal);
        QCOMPARE(k.first(), eerste);
        QCOMPARE(k.last(), laatste);
    }

    void tabelnamen()
    {
        VulTabelnamen();
        QCOMPARE(Tabelnamen[0], QString());
        QCOMPARE(Tabelnamen[1], QString("Bedrijfsnaam"));
        QCOMPARE(Tabelnamen[15], QString("Waardes"));
        QCOMPARE(Tabelnamen[16], QString());
        // Every standard name has a definition that the server accepts, column for column.
        for (int i = 1; i <= 15; ++i) {
            QString n = Tabelnamen[i];
            TabelDefinitie(n, 0);
            kk::Recordset r;
            r.Open(Verbinding, "select * from " + n + " where 1=0");
            QCOMPARE(r.Kolommen(), Kolomdefinities(n).size());
            for (int c = 0; c < r.Kolommen(); ++c)
                QCOMPARE(r.Kolomnaam(c), Kolomdefinities(n)[c].section(' ', 0, 0));
        }
    }

    void beginrijen()
    {
        for (int keer = 0; keer < 2; ++keer) {
            QString p = "PARAMETER", v = "VERSIE";
            TabelDefinitie(p, 0);
            TabelDefinitie(v, 0);
        }
        kk::Recordset r;
        r.Open(Verbinding, "select NUMID, W1, W2 from PARAMETER order by NUMID");
        QStringList rijen;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) rijen << r.Tekst(0) + "=" + r.Tekst(1) + "/" + r.Tekst(2);
        QCOMPARE(rijen, (QStringList{"00=5/0", "01=2/0", "02=8/0", "03=5/0", "04=5/0", "05=0/0", "06=0/0", "07=0/0",
                                     "08=0/0", "09=10/0", "10=0/0", "11=0/0", "12=0/0", "13=0/0"}));
        r.Open(Verbinding, "select * from VERSIE");
        QCOMPARE(r.RecordCount(), 1);
        QCOMPARE(r.Tekst(0), QString("2.1.0"));
    }

    void projectGooitPosttabellenWeg()
    {
        for (QString n : {"P00000001", "P00100000", "p00000002"}) TabelDefinitie(n, 0);
        QString project = "PROJECT";
        TabelDefinitie(project, 9);
        QVERIFY(Tabellen().contains("P00000001"));
        TabelDefinitie(project, 0);
        QStringList t = Tabellen();
        QVERIFY(!t.contains("P00000001"));
        QVERIFY(!t.contains("P00000002"));
        QVERIFY(t.contains("P00100000"));
        QVERIFY(t.contains("PROJECT"));
    }

    void vreemdePostnaamBereiktGeenOpdracht()
    {
        QString n = "P0; drop table PROJECT";
        TabelDefinitie(n, 0);
        QCOMPARE(Opdracht, QString());
        QVERIFY(Tabellen().contains("PROJECT"));
    }

    void herhalen()
    {
        // Without a recovery statement the failure is passed over.
        UitvoerenOfHerhalen("create table DUBBEL(x int)", QString());
        UitvoerenOfHerhalen("create table DUBBEL(x int)", QString());
        // With one: drop, then a second try.
        UitvoerenOfHerhalen("create table DUBBEL(y int)", "Drop table DUBBEL");
        kk::Recordset r;
        r.Open(Verbinding, "select * from DUBBEL");
        QCOMPARE(r.Kolomnaam(0), QString("y"));
        // A second failure reaches the caller; the recovery ran once between the attempts.
        QVERIFY_THROWS_EXCEPTION(kk::DbFout, UitvoerenOfHerhalen("create table FOUT(", "Drop table if exists DUBBEL"));
        QVERIFY(!Tabellen().contains("DUBBEL"));
    }

    void toegangsvorm()
    {
        Opdracht = "Create table NET(ID int(10) not null auto_increment primary key,NUMID Char(5) default '',GEWICHT Decimal(6,2) default 0)";
        AccessDefinitie();
        QCOMPARE(Opdracht, QString("CREATE TABLE NET(ID INT(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,NUMID TEXT(5) DEFAULT '',GEWICHT DOUBLE DEFAULT 0)"));
    }
};

QTEST_MAIN(TstTabeldefinitie)
#include "tst_tabeldefinitie.moc"
