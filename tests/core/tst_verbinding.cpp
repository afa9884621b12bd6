// The connection: transactions, and a lost connection mended by the next action.
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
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

    // The server ends this workstation's connection (a restart, a time-out): the next action
    // makes it anew and goes on, with the session as the program set it up.
    void verlorenVerbindingWordtHersteld()
    {
        Uitvoeren("SET SESSION sql_mode=''");  // the next session must have the program's own again
        Kill(Verbinding);
        Uitvoeren("insert into T (NAAM) values ('na')");
        QCOMPARE(Aantal(ander, "NAAM='na'"), 1);
        const QString modus = Verbinding.Vraag("select @@session.sql_mode").rijen.value(0).value(0).toString();
        QCOMPARE(modus, QString("STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION"));
        Kill(Verbinding);
        QCOMPARE(Aantal(Verbinding, "NAAM='na'"), 1);
        QVERIFY(dialogen.berichten.isEmpty());
    }

    // Inside a transaction the work done so far is gone with the connection: the action fails,
    // nothing of it is saved, and the action after it works again.
    void verlorenTransactie()
    {
        {
            kk::Transactie t(Verbinding);
            Uitvoeren("insert into T (NAAM) values ('eerst')");
            Kill(Verbinding);
            try {
                Uitvoeren("insert into T (NAAM) values ('daarna')");
                QFAIL("een verloren transactie mag niet doorgaan");
            } catch (const kk::DbFout& f) {
                QVERIFY(f.verbindingVerloren);
                QVERIFY(!f.geenVerbinding);
            }
            QVERIFY(!Verbinding.InTransactie());
        }
        QCOMPARE(Aantal(Verbinding), 0);
        QCOMPARE(Aantal(ander), 0);
    }

    // When the connection cannot be made anew the action says so, and a later action tries again.
    void geenVerbinding()
    {
        const QString naam = db->Naam() + "_weg";
        ander.Uitvoeren("create database `" + naam + "`");
        kk::DbVerbinding eigen;
        QString tekst = db->Verbindingstekst();
        tekst.replace("database={" + db->Naam() + "}", "database={" + naam + "}");
        eigen.Open(tekst, {Sessiemodus()});
        ander.Uitvoeren("drop database `" + naam + "`");
        Kill(eigen);
        try {
            eigen.Vraag("select 1");
            QFAIL("zonder database kan de verbinding niet worden hersteld");
        } catch (const kk::DbFout& f) {
            QVERIFY(f.geenVerbinding);
            QCOMPARE(f.melding, "Geen verbinding met de database");
            MeldFout(f);
        }
        QCOMPARE(dialogen.berichten, QStringList{"Geen verbinding met de database"});
        ander.Uitvoeren("create database `" + naam + "`");
        QCOMPARE(eigen.Vraag("select 7").rijen.value(0).value(0).toInt(), 7);
        ander.Uitvoeren("drop database `" + naam + "`");
        // A connection closed on purpose stays closed.
        eigen.Close();
        QVERIFY_THROWS_EXCEPTION(kk::DbFout, eigen.Vraag("select 1"));
    }

    void verlorenVerbindingHerkennen_data()
    {
        QTest::addColumn<QString>("staat");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<bool>("verloren");
        QTest::newRow("verbinding verbroken") << "08S01" << 0 << "Communication link failure" << true;
        QTest::newRow("niet open") << "08003" << 0 << "" << true;
        QTest::newRow("weg") << "HY000" << 2006 << "MySQL server has gone away" << true;
        QTest::newRow("verloren") << "HY000" << 2013 << "Lost connection to server during query" << true;
        QTest::newRow("alleen de tekst") << "HY000" << 0 << "[ma-3.1.15]Connection not open" << true;
        QTest::newRow("gedood") << "70100" << 1927 << "Connection was killed" << true;
        QTest::newRow("schrijven") << "HY000" << 5014 << "[ma-3.1.15]Write error: Broken pipe (32)" << true;
        QTest::newRow("te lang") << "22001" << 1406 << "Data too long for column 'NAAM'" << false;
        QTest::newRow("dubbel") << "23000" << 1062 << "Duplicate entry" << false;
        QTest::newRow("syntaxis") << "42000" << 1064 << "You have an error in your SQL syntax" << false;
    }
    void verlorenVerbindingHerkennen()
    {
        QFETCH(QString, staat);
        QFETCH(int, nummer);
        QFETCH(QString, melding);
        QFETCH(bool, verloren);
        QCOMPARE(kk::IsVerbindingVerloren(staat, nummer, melding), verloren);
    }

private:
    // Ends the connection's thread on the server, as a restart of the server would.
    void Kill(kk::DbVerbinding& v)
    {
        const qlonglong id = v.Vraag("select connection_id()").rijen.value(0).value(0).toLongLong();
        ander.Uitvoeren("KILL CONNECTION " + QString::number(id));
    }
};

KK_TESTSUITE(tst_verbinding, TstVerbinding, Widgets)
#include "tst_verbinding.moc"
