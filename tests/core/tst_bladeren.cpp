// Moving through the records of a table: the one browser every record screen uses.
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Bladeren.h"
#include "core/Database.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QtTest>

using namespace modKnikkaarten;
using kk::Richting;

// Each test reads the six rows that initTestCase puts in BLAD through the shared Verbinding; no
// test writes to the table, so every row's expectation depends only on that one fixed data set.
class TstBladeren : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<kk::Testdatabase>("kern_bladeren");
        QVERIFY(db->ok());
        // NUMID is text, but every value has three digits, so its text order is also its number
        // order: 001, 002, 004, 005, 007, 009.
        Uitvoeren("create table BLAD (ID int auto_increment primary key, NUMID varchar(10), KOPID int, NAAM varchar(20))");
        // Inserted out of order: the order is the number's, not the key's.
        Uitvoeren("insert into BLAD (NUMID, KOPID, NAAM) values ('005',1,'vijf'),('002',1,'twee'),('009',1,'negen'),"
                  "('007',2,'zeven'),('001',2,'een'),('004',4,'vier')");
    }
    void cleanupTestCase() { db.reset(); }

    void bladeren_data()
    {
        QTest::addColumn<QVariant>("ouder");  // KOPID, or none for the whole table
        QTest::addColumn<Richting>("richting");
        QTest::addColumn<QString>("huidig");
        QTest::addColumn<QString>("verwacht");  // NUMID of the row; empty: no row
        // An invalid QVariant means no filter. KOPID 1 holds 002, 005 and 009; KOPID 2 holds 001
        // and 007; KOPID 3 holds nothing; KOPID 4 holds only 004.
        const QVariant alles, een(1), twee(2), leeg(3), enkel(4);
        QTest::newRow("eerste") << alles << Richting::Eerste << "005" << "001";
        QTest::newRow("laatste") << alles << Richting::Laatste << "005" << "009";
        // 003 does not exist, so Volgende moves to the next higher number that does, 004.
        QTest::newRow("volgende") << alles << Richting::Volgende << "002" << "004";
        QTest::newRow("vorige") << alles << Richting::Vorige << "005" << "004";
        QTest::newRow("vorige van de eerste wordt de laatste") << alles << Richting::Vorige << "001" << "009";
        QTest::newRow("volgende van de laatste wordt de eerste") << alles << Richting::Volgende << "009" << "001";
        // The current number need not exist. From 006 the next higher number is 007.
        QTest::newRow("volgende van een verdwenen nummer") << alles << Richting::Volgende << "006" << "007";
        // Nothing lies above 999, so Volgende wraps to the first row, as it does from the last
        // row.
        QTest::newRow("voorbij het einde") << alles << Richting::Volgende << "999" << "001";
        QTest::newRow("exact") << alles << Richting::Exact << "007" << "007";
        // Exact returns only an equal key. It never falls back to a neighbour, so a missing number
        // gives no row.
        QTest::newRow("exact mis") << alles << Richting::Exact << "003" << "";
        // With no current value, Vorige does not wrap to the last row. It returns the first row,
        // 001.
        QTest::newRow("zonder huidig: de eerste") << alles << Richting::Vorige << "" << "001";
        QTest::newRow("exact zonder huidig: de eerste") << alles << Richting::Exact << "" << "001";
        QTest::newRow("laatste zonder huidig") << alles << Richting::Laatste << "" << "009";
        QTest::newRow("ouder: eerste") << een << Richting::Eerste << "" << "002";
        QTest::newRow("ouder: laatste") << een << Richting::Laatste << "002" << "009";
        // The filter is applied before moving, so 004, which has KOPID 4, is skipped between 002
        // and 005.
        QTest::newRow("ouder: volgende slaat een ander over") << een << Richting::Volgende << "002" << "005";
        QTest::newRow("ouder: rond aan het einde") << een << Richting::Volgende << "009" << "002";
        QTest::newRow("ouder: rond aan het begin") << een << Richting::Vorige << "002" << "009";
        // 007 exists, but under KOPID 2, so Exact with filter value 1 finds nothing.
        QTest::newRow("ouder: exact van een ander") << een << Richting::Exact << "007" << "";
        QTest::newRow("ouder 2: vorige") << twee << Richting::Vorige << "007" << "001";
        // KOPID 3 has no rows, so every direction gives no row, with or without a current value.
        QTest::newRow("leeg: eerste") << leeg << Richting::Eerste << "" << "";
        QTest::newRow("leeg: vorige") << leeg << Richting::Vorige << "005" << "";
        QTest::newRow("leeg: volgende") << leeg << Richting::Volgende << "005" << "";
        QTest::newRow("leeg: laatste") << leeg << Richting::Laatste << "005" << "";
        // When the filter leaves one row, both wrapping directions return that same row.
        QTest::newRow("een rij: vorige") << enkel << Richting::Vorige << "004" << "004";
        QTest::newRow("een rij: volgende") << enkel << Richting::Volgende << "004" << "004";
    }
    void bladeren()
    {
        QFETCH(QVariant, ouder);
        QFETCH(Richting, richting);
        QFETCH(QString, huidig);
        QFETCH(QString, verwacht);
        kk::Bladervraag vraag;
        vraag.tabel = "BLAD";
        vraag.kolommen = "ID, NUMID, KOPID, NAAM";
        if (ouder.isValid()) {
            vraag.filterKolom = "KOPID";
            vraag.filterWaarde = ouder;
        }
        auto rij = kk::Bladeren(Verbinding, vraag, richting, huidig);
        // An empty expectation stands for std::nullopt.
        QCOMPARE(rij ? rij->Tekst("NUMID") : QString(), verwacht);
        if (rij) {
            // Kolommen counts the columns listed in kolommen. Tekst(int) and Kolomnaam(int) are
            // zero-based, so in "ID, NUMID, KOPID, NAAM" index 1 is NUMID and index 3 is NAAM.
            QCOMPARE(rij->Kolommen(), 4);
            QCOMPARE(rij->Tekst(1), verwacht);
            QCOMPARE(rij->Kolomnaam(3), "NAAM");
            QVERIFY(rij->Getal("ID") > 0);
            if (ouder.isValid()) QCOMPARE(rij->Getal("kopid"), ouder.toDouble());
        }
    }

    void kolommenEnSleutel()
    {
        kk::Bladervraag vraag;
        vraag.tabel = "BLAD";
        vraag.kolommen = "ID, NAAM";
        vraag.sleutel = "NAAM";
        // When sleutel is set, rows are ordered and searched by that column's text instead of
        // NUMID.
        auto rij = kk::Bladeren(Verbinding, vraag, Richting::Volgende, "twee");
        QVERIFY(rij);
        QCOMPARE(rij->Kolommen(), 2);
        QCOMPARE(rij->Tekst(1), "vier");  // een, negen, twee, vier, vijf, zeven
        // A column that was not selected has index -1, and Tekst by that name returns an empty
        // string rather than failing.
        QCOMPARE(rij->Kolomindex("NUMID"), -1);
        QVERIFY(rij->Tekst("NUMID").isEmpty());
    }

    // A name that is not a plain name never reaches the server; a value is bound as it stands.
    void namenWordenGecontroleerd_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("kolommen");
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("filter");
        QTest::newRow("tabel") << "BLAD; drop table BLAD" << "ID, NUMID" << "NUMID" << "";
        QTest::newRow("tabel met aanhalingsteken") << "BLAD`" << "ID, NUMID" << "NUMID" << "";
        QTest::newRow("lege tabel") << "" << "ID, NUMID" << "NUMID" << "";
        QTest::newRow("kolom") << "BLAD" << "ID, (select 1)" << "NUMID" << "";
        QTest::newRow("geen kolommen") << "BLAD" << "" << "NUMID" << "";
        QTest::newRow("alle kolommen") << "BLAD" << "*" << "NUMID" << "";
        QTest::newRow("sleutel") << "BLAD" << "ID, NUMID" << "NUMID desc" << "";
        QTest::newRow("filter") << "BLAD" << "ID, NUMID" << "NUMID" << "KOPID=1 or 1";
    }
    void namenWordenGecontroleerd()
    {
        QFETCH(QString, tabel);
        QFETCH(QString, kolommen);
        QFETCH(QString, sleutel);
        QFETCH(QString, filter);
        // The fields are tabel, kolommen, sleutel, filterKolom and filterWaarde, in that order.
        // Each row breaks a single name, so any one bad name must make Bladeren throw kk::DbFout.
        kk::Bladervraag vraag{tabel, kolommen, sleutel, filter, 1};
        QVERIFY_THROWS_EXCEPTION(kk::DbFout, kk::Bladeren(Verbinding, vraag, Richting::Eerste, "001"));
        kk::Bladervraag blad;
        blad.tabel = "BLAD";
        blad.kolommen = "ID, NUMID";
        // The quoted text is bound as a plain value, so Exact looks for a NUMID equal to the whole
        // string and finds none.
        QVERIFY(kk::Bladeren(Verbinding, blad, Richting::Exact, "001' or '1'='1") == std::nullopt);
        // The table still answers with its last row, 009, after the rejected names and the bound
        // text.
        QCOMPARE(kk::Bladeren(Verbinding, blad, Richting::Laatste, "")->Tekst("NUMID"), "009");
    }
};

KK_TESTSUITE(tst_bladeren, TstBladeren, Widgets)
#include "tst_bladeren.moc"
