// The connection: transactions, and a lost connection mended by the next action.
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QtTest>

using namespace modKnikkaarten;

namespace {
int Aantal(kk::DbVerbinding& v, const QString& waar = QStringLiteral("1"))
{
    return int(v.Vraag("select count(*) from T where " + waar).rijen.value(0).value(0).toLongLong());
}
}

class TstVerbinding : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    kk::DbVerbinding ander;  // a second workstation

private slots:
    void initTestCase()
    {
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<kk::Testdatabase>("kern_verbinding");
        QVERIFY(db->ok());
        Uitvoeren("create table T (ID int auto_increment primary key, NAAM varchar(10)) engine=InnoDB");
        ander.Open(db->Verbindingstekst());
    }
    void cleanupTestCase()
    {
        ander.Close();
        db.reset();
    }
    void init()
    {
        Uitvoeren("delete from T");
        dialogen.berichten.clear();
    }

    // Nothing of an action that did not finish is left, also not for another workstation.
    void transactie_data()
    {
        QTest::addColumn<bool>("binnenBevestigd");
        QTest::addColumn<bool>("buitenBevestigd");
        QTest::addColumn<int>("rijen");
        QTest::newRow("bevestigd") << true << true << 2;
        QTest::newRow("binnen niet bevestigd: het geheel telt") << false << true << 2;
        QTest::newRow("buiten niet bevestigd") << true << false << 0;
        QTest::newRow("niets bevestigd") << false << false << 0;
    }
    void transactie()
    {
        QFETCH(bool, binnenBevestigd);
        QFETCH(bool, buitenBevestigd);
        QFETCH(int, rijen);
        {
            kk::Transactie buiten(Verbinding);
            QVERIFY(Verbinding.InTransactie());
            Uitvoeren("insert into T (NAAM) values ('a')");
            {
                kk::Transactie binnen(Verbinding);
                Uitvoeren("insert into T (NAAM) values ('b')");
                if (binnenBevestigd) binnen.Commit();
            }
            QVERIFY(Verbinding.InTransactie());
            QCOMPARE(Aantal(ander), 0);
            if (buitenBevestigd) buiten.Commit();
        }
        QVERIFY(!Verbinding.InTransactie());
        QCOMPARE(Aantal(Verbinding), rijen);
        QCOMPARE(Aantal(ander), rijen);
    }

    void transactieBijEenFout()
    {
        try {
            kk::Transactie t(Verbinding);
            Uitvoeren("insert into T (NAAM) values ('a')");
            Uitvoeren("insert into T (NAAM) values ('veel te lang voor de kolom')");
            t.Commit();
            QFAIL("de tweede opdracht moet mislukken");
        } catch (const kk::DbFout&) {
        }
        QVERIFY(!Verbinding.InTransactie());
        QCOMPARE(Aantal(Verbinding), 0);
        Verbinding.BeginTransactie();
        QVERIFY_THROWS_EXCEPTION(kk::DbFout, Verbinding.BeginTransactie());
        Verbinding.Rollback();
        QVERIFY(!Verbinding.InTransactie());
    }
};

QTEST_MAIN(TstVerbinding)
#include "tst_verbinding.moc"
