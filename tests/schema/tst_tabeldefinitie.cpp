/*
 * Tests the table definitions of modKnikkaarten against a live test database: the create text per
 * name, column lists, the standard table names, starting rows, which columns get indexes and which
 * indexes really exist, the repair of missing indexes, the retry helper, a connection lost while a
 * post table is made, and the Access form of a definition. One Testdatabase lives for the whole
 * case, so tables made by one test stay for the next; tests needing a bare table drop it first.
 * Indexen reads the server's own catalogue, so the checks see what the server holds, not what the
 * code meant to make.
 */
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/modKnikkaarten.h"
#include "schema/Tabeldefinitie.h"

#include <QtTest>

using namespace modKnikkaarten;

namespace {
using kk::Tabellen;

// Every index of a table as "NAME:COLUMN" (plain ones only) or "UNIQUE NAME:COLUMN", sorted.
QStringList Indexen(const QString& tabel)
{
    // Reads information_schema.STATISTICS for the current database, skips the primary key and
    // matches the table name in upper case on both sides; an index on two columns gives two
    // entries in column order, as "eigen:KOPID" then "eigen:NUMID".
    kk::Recordset r;
    r.Open(Verbinding, "select INDEX_NAME, upper(COLUMN_NAME), NON_UNIQUE from information_schema.STATISTICS "
                       "where TABLE_SCHEMA=database() and upper(TABLE_NAME)=? and INDEX_NAME<>'PRIMARY' "
                       "order by INDEX_NAME, SEQ_IN_INDEX", {tabel.toUpper()});
    QStringList uit;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        uit << (r.Getal(2) == 0 ? QStringLiteral("UNIQUE ") : QString()) + r.Tekst(0) + ":" + r.Tekst(1);
    // Sorted after the "UNIQUE " prefix is added, so the expected lists below are written in this
    // sorted order rather than in index-name order.
    uit.sort();
    return uit;
}
}

class TstTabeldefinitie : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    // Held by pointer so it can be made in initTestCase, where QVERIFY may stop the case, and
    // dropped at a known point in cleanupTestCase.
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>("schema_definitie");
        QVERIFY(db->ok());
    }
    void cleanupTestCase() { db.reset(); }
    // Clears the interruption hook after every test, so a hook left by a failing verbrokenBijMaken
    // row cannot fire in a later test.
    void cleanup() { Verbinding.proefonderbreking = nullptr; }

    // Names are given in mixed case; an empty expected text means no definition, as for WEKEN,
    // KLANT and P10000000, while p00000738 does get columns in kolommen.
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
        // TabelDefinitie takes the name by reference and writes it back in upper case, which the
        // first compare checks; the copy keeps naam for that comparison.
        QString n = naam;
        const QString definitie = TabelDefinitie(n);
        QCOMPARE(n, naam.toUpper());
        QCOMPARE(definitie, tekst);
    }

    void kolommen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("eerste");
        QTest::addColumn<QString>("laatste");
        // Rows give the column count and the first and last definition; the lower-case "p00000738"
        // still yields the 26 columns of a post table.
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
        // Slots 1 to 15 hold the standard names; slots 0 and 16 are empty, which the four compares
        // pin down.
        VulTabelnamen();
        QCOMPARE(Tabelnamen[0], QString());
        QCOMPARE(Tabelnamen[1], QString("Bedrijfsnaam"));
        QCOMPARE(Tabelnamen[15], QString("Waardes"));
        QCOMPARE(Tabelnamen[16], QString());
        // Every standard name has a definition that the server accepts, column for column.
        for (int i = 1; i <= 15; ++i) {
            QString n = Tabelnamen[i];
            MaakTabel(n);
            kk::Recordset r;
            // "where 1=0" returns no rows but still reports the columns, so each server column
            // name can be matched with the first word of its definition.
            r.Open(Verbinding, "select * from " + n + " where 1=0");
            QCOMPARE(r.Kolommen(), Kolomdefinities(n).size());
            for (int c = 0; c < r.Kolommen(); ++c)
                QCOMPARE(r.Kolomnaam(c), Kolomdefinities(n)[c].section(' ', 0, 0));
        }
    }

    void beginrijen()
    {
        // Made twice on purpose: the checks below prove that a second MaakTabel leaves exactly 14
        // PARAMETER rows and one VERSIE row, not doubled ones.
        for (int keer = 0; keer < 2; ++keer) {
            QString p = "PARAMETER", v = "VERSIE";
            MaakTabel(p);
            MaakTabel(v);
        }
        kk::Recordset r;
        r.Open(Verbinding, "select NUMID, W1, W2 from PARAMETER order by NUMID");
        QStringList rijen;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) rijen << r.Tekst(0) + "=" + r.Tekst(1) + "/" + r.Tekst(2);
        // Each entry is NUMID=W1/W2; only W1 of 00, 01, 02, 03, 04 and 09 is non-zero.
        QCOMPARE(rijen, (QStringList{"00=5/0", "01=2/0", "02=8/0", "03=5/0", "04=5/0", "05=0/0", "06=0/0", "07=0/0",
                                     "08=0/0", "09=10/0", "10=0/0", "11=0/0", "12=0/0", "13=0/0"}));
        r.Open(Verbinding, "select * from VERSIE");
        QCOMPARE(r.RecordCount(), 1);
        QCOMPARE(r.Tekst(0), QString("2.1.0"));
    }

    void projectGooitPosttabellenWeg()
    {
        for (QString n : {"P00000001", "P00100000", "p00000002"}) MaakTabel(n);
        QString project = "PROJECT";
        // Asking only for the definition of PROJECT must not drop the post tables; the next check
        // confirms P00000001 is still there.
        TabelDefinitie(project);
        QVERIFY(Tabellen().contains("P00000001"));
        // Making PROJECT drops P00000001 and P00000002 (made as lower-case p00000002) but keeps
        // P00100000 and makes PROJECT itself.
        MaakTabel(project);
        QStringList t = Tabellen();
        QVERIFY(!t.contains("P00000001"));
        QVERIFY(!t.contains("P00000002"));
        QVERIFY(t.contains("P00100000"));
        QVERIFY(t.contains("PROJECT"));
    }

    void vreemdePostnaamBereiktGeenOpdracht()
    {
        // A name carrying a second SQL statement makes MaakTabel return an empty string, and
        // PROJECT still existing shows the drop never ran.
        QString n = "P0; drop table PROJECT";
        QCOMPARE(MaakTabel(n), QString());
        QVERIFY(Tabellen().contains("PROJECT"));
    }

    void indexkolommen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QStringList>("kolommen");
        QTest::newRow("KNIKKAART") << "KNIKKAART" << QStringList{"NUMID", "VRNR", "ONDID"};
        // The table name is matched without regard to case, since "onderdeel" gives the ONDERDEEL
        // columns.
        QTest::newRow("ONDERDEEL") << "onderdeel" << QStringList{"NUMID", "KOPID"};
        QTest::newRow("TEKENING") << "TEKENING" << QStringList{"NUMID", "KOPID"};
        QTest::newRow("VRACHTBRIEF") << "VRACHTBRIEF" << QStringList{"NUMID", "KOPID"};
        QTest::newRow("PROJECT") << "PROJECT" << QStringList{"NUMID"};
        QTest::newRow("TALEN") << "TALEN" << QStringList{"BASIS"};
        QTest::newRow("WAARDES") << "WAARDES" << QStringList{"SCHERM"};
        QTest::newRow("posttabel") << "P00000738" << QStringList{"NUMID", "KKID"};
        QTest::newRow("BEDRIJFSNAAM") << "BEDRIJFSNAAM" << QStringList{};
        QTest::newRow("LOGBOEK: numid is a screen's name") << "LOGBOEK" << QStringList{};
        QTest::newRow("WEKEN") << "WEKEN" << QStringList{};
    }
    void indexkolommen()
    {
        QFETCH(QString, naam);
        QFETCH(QStringList, kolommen);
        QCOMPARE(Indexkolommen(naam), kolommen);
    }

    // A table is made with its look-up indexes: plain ones, so the same number may occur twice.
    void nieuweTabelHeeftIndexen()
    {
        // KNIKKAART gets three plain indexes, the post table P00000005 gets ix_KKID and ix_NUMID,
        // and BEDRIJFSNAAM gets none.
        for (QString n : {"KNIKKAART", "P00000005", "BEDRIJFSNAAM"}) MaakTabel(n);
        QCOMPARE(Indexen("KNIKKAART"), (QStringList{"ix_NUMID:NUMID", "ix_ONDID:ONDID", "ix_VRNR:VRNR"}));
        QCOMPARE(Indexen("P00000005"), (QStringList{"ix_KKID:KKID", "ix_NUMID:NUMID"}));
        QCOMPARE(Indexen("BEDRIJFSNAAM"), QStringList{});
        // Two identical rows go in; both are counted back, so none of the indexes on KNIKKAART
        // rejects a repeated NUMID or ONDID.
        Uitvoeren("insert into KNIKKAART (ID,NUMID,ONDID) values (0,'00001',7),(0,'00001',7)");
        kk::Recordset r;
        r.Open(Verbinding, "select count(*) from KNIKKAART where NUMID='00001' and ONDID=7");
        QCOMPARE(r.Getal(0), 2.0);
    }

    // Tables of an earlier version, made without indexes, get what they lack, once.
    void indexenAanvullen()
    {
        // Drops the table and remakes it from the bare create text, which carries no indexes,
        // mimicking a table from before indexes were made.
        auto zonderIndexen = [](QString naam) {
            Uitvoeren("drop table if exists " + naam);
            Uitvoeren(TabelDefinitie(naam));
        };
        for (const char* n : {"ONDERDEEL", "TALEN", "P00000009", "P00000010"}) zonderIndexen(n);
        // A column that already leads an index of another name counts as indexed.
        Uitvoeren("create index eigen on ONDERDEEL (KOPID, NUMID)");
        // Tables of other systems, or with a name that is no post table's, are left alone.
        Uitvoeren("drop table if exists KLANT");
        Uitvoeren("create table KLANT (ID int, NUMID char(5))");
        Uitvoeren("drop table if exists P0X");
        Uitvoeren("create table P0X (KKID int)");

        // 6 = ONDERDEEL 1 (KOPID leads "eigen", but NUMID only second there, so ix_NUMID is added)
        // + TALEN 1 + two post tables of 2 each; KLANT and P0X add nothing.
        QCOMPARE(IndexenAanvullen(), 6);
        QCOMPARE(Indexen("ONDERDEEL"), (QStringList{"eigen:KOPID", "eigen:NUMID", "ix_NUMID:NUMID"}));
        QCOMPARE(Indexen("TALEN"), QStringList{"ix_BASIS:BASIS"});
        QCOMPARE(Indexen("P00000009"), (QStringList{"ix_KKID:KKID", "ix_NUMID:NUMID"}));
        QCOMPARE(Indexen("P00000010"), (QStringList{"ix_KKID:KKID", "ix_NUMID:NUMID"}));
        QCOMPARE(Indexen("KLANT"), QStringList{});
        QCOMPARE(Indexen("P0X"), QStringList{});
        // A second run finds nothing to add.
        QCOMPARE(IndexenAanvullen(), 0);
        // After the second run the post table still has just its two indexes, so nothing was added
        // twice.
        QCOMPARE(Indexen("P00000010"), (QStringList{"ix_KKID:KKID", "ix_NUMID:NUMID"}));
    }

    void herhalen()
    {
        // Without a recovery statement the failure is passed over.
        UitvoerenOfHerhalen("create table DUBBEL(x int)", QString());
        // The second create fails because DUBBEL exists; with an empty recovery statement no
        // exception reaches the test.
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

    // The link breaks as a post table is made: before its create reached the server, or after
    // the server made it and the answer was lost. The user reads that the connection broke, not
    // the server's text of a drop that found no table; the next try makes the table.
    void verbrokenBijMaken_data()
    {
        // uitgevoerd picks whether the connection is killed before or after the create of
        // P00000077 runs.
        QTest::addColumn<bool>("uitgevoerd");
        QTest::newRow("voor het maken") << false;
        QTest::newRow("antwoord verloren") << true;
    }
    void verbrokenBijMaken()
    {
        QFETCH(bool, uitgevoerd);
        // A second connection is needed to send KILL CONNECTION with the main connection's id,
        // read on the next line.
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        const QString kill = "KILL CONNECTION " + Verbinding.Vraag("select connection_id()").rijen.value(0).value(0).toString();
        bool gebroken = false;
        // The hook fires once, only for the create of P00000077 and only in the phase matching
        // uitgevoerd; it kills the main connection from ander and then returns na.
        Verbinding.proefonderbreking = [&](const QString& o, bool na) {
            if (gebroken || !o.startsWith(QLatin1String("Create table P00000077")) || na != uitgevoerd) return false;
            gebroken = true;
            ander.Uitvoeren(kill);
            return na;
        };
        QString naam = "P00000077";
        dialogen.berichten.clear();
        try {
            // MaakTabel must not return normally; the DbFout it throws must say the connection was
            // lost, and MeldFout passes it to the fake dialogs.
            MaakTabel(naam);
            QFAIL("the create met a lost connection");
        } catch (const kk::DbFout& f) {
            QVERIFY(f.verbindingVerloren);
            MeldFout(f);
        }
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(gebroken);
        // Exactly one message, the broken-connection text, whichever phase the kill hit.
        QCOMPARE(dialogen.berichten, QStringList{Verbroken()});
        // The table exists only when the kill came after the create had run.
        QCOMPARE(Tabellen().contains("P00000077", Qt::CaseInsensitive), uitgevoerd);
        // The next try succeeds whether or not the table already exists, and the table ends with
        // both post-table indexes.
        MaakTabel(naam);
        QCOMPARE(Indexen("P00000077"), (QStringList{"ix_KKID:KKID", "ix_NUMID:NUMID"}));
        Uitvoeren("drop table P00000077");
    }

    void toegangsvorm()
    {
        // The Access form is upper case, Char(n) becomes TEXT(n) and Decimal(p,s) becomes DOUBLE;
        // the rest is kept word for word.
        QCOMPARE(AccessDefinitie("Create table NET(ID int(10) not null auto_increment primary key,NUMID Char(5) default '',GEWICHT Decimal(6,2) default 0)"), QString("CREATE TABLE NET(ID INT(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,NUMID TEXT(5) DEFAULT '',GEWICHT DOUBLE DEFAULT 0)"));
    }
};

KK_TESTSUITE(tst_tabeldefinitie, TstTabeldefinitie, Widgets)
#include "tst_tabeldefinitie.moc"
