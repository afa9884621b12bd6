// The connection: transactions, and a lost connection mended by the next action without a
// change ever being sent twice.
#include "NepDialogen.h"
#include "Slotwacht.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "Tussenstation.h"
#include "core/Database.h"
#include "core/Installatie.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QtTest>
#include <atomic>
#include <thread>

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
    qint64 stiltegrens = 0;

private slots:
    void initTestCase()
    {
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<kk::Testdatabase>("kern_verbinding");
        QVERIFY(db->ok());
        Uitvoeren("create table T (ID int auto_increment primary key, NAAM varchar(10), N int default 0, "
                  "NUMID varchar(10) default '') engine=InnoDB");
        ander.Open(db->Verbindingstekst());
        stiltegrens = Verbinding.stiltegrensMs;
    }
    void cleanupTestCase()
    {
        ander.Close();
        db.reset();
    }
    void init()
    {
        Verbinding.proefonderbreking = nullptr;
        Uitvoeren("delete from T");
        dialogen.berichten.clear();
    }
    void cleanup()
    {
        Verbinding.proefonderbreking = nullptr;
        Verbinding.stiltegrensMs = stiltegrens;
    }

    // A statement without parameters goes to the server as it stands: a question mark inside a
    // literal, also after a quote written with a backslash, and a comment, are text, not places
    // for values, in a change as in a read.
    void vraagtekenInEenLetterlijkeTekst_data()
    {
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("naam");
        QTest::newRow("enkel") << "'a?b'" << "a?b";
        QTest::newRow("na \\'") << "'a\\'?b'" << "a'?b";
        QTest::newRow("na ''") << "'a''?'" << "a'?";
        QTest::newRow("dubbel na \\\"") << "\"\\\"?\"" << "\"?";
        QTest::newRow("backslash aan het eind") << "'a\\\\'" << "a\\";
    }
    void vraagtekenInEenLetterlijkeTekst()
    {
        QFETCH(QString, literal);
        QFETCH(QString, naam);
        QCOMPARE(Verbinding.Uitvoeren("insert into T (NAAM) values (" + literal + ") /* ? */"), 1);
        QCOMPARE(Verbinding.Uitvoeren("update T set N=1 where NAAM=" + literal + " -- ?\n"), 1);
        const auto a = Verbinding.Vraag("select NAAM, N from T where NAAM=" + literal + " and '?'='?'");
        QCOMPARE(a.rijen.size(), 1);
        QCOMPARE(a.rijen[0][0].toString(), naam);
        QCOMPARE(a.rijen[0][1].toInt(), 1);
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

    // Any statement the server refuses fails its transaction, also where the action passes the
    // failure over: a lock wait that timed out and a refused value undo only their own statement
    // on the server, so what came after would be stored without them.
    void geweigerdeStapFaaltDeTransactie_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::newRow("waarde te lang") << "te lang";
        QTest::newRow("sleutel bezet") << "sleutel";
        QTest::newRow("rij van een andere werkplek") << "slot";
    }
    void geweigerdeStapFaaltDeTransactie()
    {
        QFETCH(QString, soort);
        Uitvoeren("insert into T (ID, NAAM) values (1, 'vast')");
        Uitvoeren("drop table if exists T_LOS");
        if (soort == "slot") {
            // The other workstation keeps the row for as long as the test needs; this session waits
            // only a second for it, the server's own time-out.
            ander.BeginTransactie();
            ander.Uitvoeren("update T set N=5 where ID=1");
            Uitvoeren("SET SESSION innodb_lock_wait_timeout=1");
        }
        int nummer = 0;
        QString staat, melding;
        {
            kk::Transactie t(Verbinding);
            Uitvoeren("insert into T (NAAM) values ('eerst')");
            try {
                if (soort == "te lang") Uitvoeren("insert into T (NAAM) values ('veel te lang voor de kolom')");
                else if (soort == "sleutel") Uitvoeren("insert into T (ID, NAAM) values (1, 'dubbel')");
                else Uitvoeren("update T set N=6 where ID=1");
                QFAIL("de stap moet geweigerd worden");
            } catch (const kk::DbFout& f) {
                QVERIFY(!f.verbindingVerloren);
                nummer = f.foutnummer;
                staat = f.sqlstate;
                melding = f.melding;
            }
            QCOMPARE(nummer, soort == "te lang" ? 1406 : soort == "sleutel" ? 1062 : 1205);
            // Passed over: every later statement, a read too, and one that would commit on the
            // server implicitly, meets the same failure and is not carried out.
            for (const QString& daarna : {QStringLiteral("insert into T (NAAM) values ('daarna')"),
                                          QStringLiteral("select count(*) from T"),
                                          QStringLiteral("create table T_LOS (A int) engine=InnoDB"),
                                          QStringLiteral("COMMIT")}) {
                try {
                    Uitvoeren(daarna);
                    QFAIL(qPrintable("niet geweigerd: " + daarna));
                } catch (const kk::DbFout& f) {
                    QCOMPARE(f.foutnummer, nummer);
                    QCOMPARE(f.sqlstate, staat);
                    QCOMPARE(f.melding, melding);
                }
            }
            QVERIFY_THROWS_EXCEPTION(kk::DbFout, t.Commit());
            QVERIFY(Verbinding.InTransactie());
        }
        if (soort == "slot") {
            Uitvoeren(QStringLiteral("SET SESSION innodb_lock_wait_timeout=%1").arg(Slotwachttijd));
            ander.Rollback();
        }
        QVERIFY(!Verbinding.InTransactie());
        QCOMPARE(Aantal(ander, "NAAM in ('eerst', 'daarna')"), 0);
        QCOMPARE(ander.Vraag("select count(*) from information_schema.TABLES where TABLE_SCHEMA=database() "
                             "and TABLE_NAME='T_LOS'").rijen.value(0).value(0).toInt(), 0);
        // The transaction after it is one of its own.
        kk::Transactie t(Verbinding);
        Uitvoeren("insert into T (NAAM) values ('later')");
        t.Commit();
        QCOMPARE(Aantal(ander, "NAAM='later'"), 1);
    }

    // A statement that ended the transaction implicitly has stored what came before it: a refusal
    // after it fails only itself, so that an explicit undo can still run.
    void weigeringNaImplicietEinde()
    {
        Uitvoeren("drop table if exists T_LOS");
        {
            kk::Transactie t(Verbinding);
            Uitvoeren("insert into T (NAAM) values ('eerst')");
            Uitvoeren("create table T_LOS (A int) engine=InnoDB");
            QVERIFY_THROWS_EXCEPTION(kk::DbFout, Uitvoeren("insert into T (NAAM) values ('veel te lang voor de kolom')"));
            Uitvoeren("drop table T_LOS");
        }
        QCOMPARE(Aantal(ander, "NAAM='eerst'"), 1);
        QCOMPARE(ander.Vraag("select count(*) from information_schema.TABLES where TABLE_SCHEMA=database() "
                             "and TABLE_NAME='T_LOS'").rijen.value(0).value(0).toInt(), 0);
    }

    // The server ends this workstation's connection (a restart, a time-out): the next action
    // makes it anew and goes on, with the session as the program set it up. A read that meets
    // the break is sent again; a change fails, as it would have if it had reached the server.
    void verlorenVerbindingWordtHersteld()
    {
        Uitvoeren("SET SESSION sql_mode=''");  // the next session must have the program's own again
        Kill(Verbinding);
        QCOMPARE(Aantal(Verbinding, "NAAM='na'"), 0);
        Uitvoeren("insert into T (NAAM) values ('na')");
        QCOMPARE(Aantal(ander, "NAAM='na'"), 1);
        const QString modus = Verbinding.Vraag("select @@session.sql_mode").rijen.value(0).value(0).toString();
        QCOMPARE(modus, QString("STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION"));
        Kill(Verbinding);
        try {
            Uitvoeren("insert into T (NAAM) values ('weg')");
            QFAIL("a change that met a broken connection must not be sent again");
        } catch (const kk::DbFout& f) {
            QVERIFY(f.verbindingVerloren);
            QVERIFY(!f.geenVerbinding);
        }
        QCOMPARE(Aantal(Verbinding, "NAAM='na'"), 1);
        QCOMPARE(Aantal(ander, "NAAM='weg'"), 0);
        QVERIFY(dialogen.berichten.isEmpty());
    }

    // A session the server ended while the workstation stood idle (its time-out, a restart) is
    // found by a read before the next change, so the change goes through once, without a word.
    void wijzigingNaStilte()
    {
        Verbinding.stiltegrensMs = 0;
        Kill(Verbinding);
        Uitvoeren("insert into T (NAAM) values ('na stilte')");
        QCOMPARE(Aantal(ander, "NAAM='na stilte'"), 1);
        QVERIFY(dialogen.berichten.isEmpty());
    }

    // The same before work that holds a lock of its session, whatever the idle time: the
    // reservation of a number right after a break begins on a new session instead of failing at
    // its lock. The session was killed, taken for lost by a change that broke, or ended by the
    // server's time-out.
    void reserveringNaBreuk_data()
    {
        QTest::addColumn<QString>("breuk");
        QTest::newRow("gedood") << "kill";
        QTest::newRow("verloren") << "verloren";
        QTest::newRow("tijdslimiet") << "wait_timeout";
    }
    void reserveringNaBreuk()
    {
        QFETCH(QString, breuk);
        if (breuk == QLatin1String("kill")) {
            Kill(Verbinding);
        } else if (breuk == QLatin1String("verloren")) {
            BreekNa("insert into T (NAAM) values ('weg')");
            QVERIFY_THROWS_EXCEPTION(kk::DbFout, Uitvoeren("insert into T (NAAM) values ('weg')"));
        } else {
            const qlonglong id = SessieVan(Verbinding);
            Uitvoeren("set session wait_timeout=1");
            QTRY_VERIFY_WITH_TIMEOUT(!Bestaat(id), 20000);
        }
        Verbinding.proefonderbreking = nullptr;
        {
            Nummerreservering r("T");
            Uitvoeren("insert into T (NUMID) values (?)", {r.Nummer()});
        }
        QCOMPARE(Aantal(ander, "NUMID<>''"), 1);
        QVERIFY(dialogen.berichten.isEmpty());
    }

    // A statement of a transaction meets a lost connection before the COMMIT was sent: the server
    // rolls it back, and the error says that nothing was stored. The COMMIT itself, sent and its
    // answer lost, may have landed; so may a transaction that a CREATE had ended: unknown here.
    // (A COMMIT on a killed session meets "gone away" or "lost" as the driver finds it; what a save
    // then says is tested with the save's outcome, tst_opslag.)
    void breukInTransactie_data()
    {
        QTest::addColumn<QString>("opdracht");
        // "na": carried out, its answer lost; "voor": the driver found the connection gone before
        // it sent the statement; "kill": the session was killed before it was sent.
        QTest::addColumn<QString>("fase");
        QTest::addColumn<QString>("tussendoor");  // a statement between the two inserts
        QTest::addColumn<bool>("nietOpgeslagen");
        QTest::addColumn<int>("rijen");
        const QString tweede = "insert into T (NAAM) values ('b')";
        const QString create = "create table if not exists T2 (X int)";
        const QString tijdelijk = "create temporary table if not exists T3 (X int)";
        QTest::newRow("tweede opdracht, antwoord verloren") << tweede << "na" << "" << true << 0;
        QTest::newRow("tweede opdracht niet verzonden") << tweede << "voor" << "" << true << 0;
        QTest::newRow("tweede opdracht na een kill") << tweede << "kill" << "" << true << 0;
        QTest::newRow("commit uitgevoerd, antwoord verloren") << "COMMIT" << "na" << "" << false << 2;
        QTest::newRow("na een create") << tweede << "na" << create << false << 2;
        QTest::newRow("commit na een create, na een kill") << "COMMIT" << "kill" << create << false << 2;
        QTest::newRow("na een tijdelijke tabel") << tweede << "na" << tijdelijk << true << 0;
    }
    void breukInTransactie()
    {
        QFETCH(QString, opdracht);
        QFETCH(QString, fase);
        QFETCH(QString, tussendoor);
        QFETCH(bool, nietOpgeslagen);
        QFETCH(int, rijen);
        const QString kill = "KILL CONNECTION " + QString::number(SessieVan(Verbinding));
        bool gebroken = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool uitgevoerd) {
            if (gebroken || o != opdracht || uitgevoerd != (fase == QLatin1String("na"))) return false;
            gebroken = true;
            ander.Uitvoeren(kill);
            return fase != QLatin1String("kill");
        };
        try {
            kk::Transactie t(Verbinding);
            Uitvoeren("insert into T (NAAM) values ('a')");
            if (!tussendoor.isEmpty()) Uitvoeren(tussendoor);
            Uitvoeren("insert into T (NAAM) values ('b')");
            t.Commit();
            QFAIL("the connection broke");
        } catch (const kk::DbFout& f) {
            QVERIFY(f.verbindingVerloren);
            QCOMPARE(f.nietOpgeslagen, nietOpgeslagen);
            MeldFout(f);
        }
        QVERIFY(gebroken);
        QCOMPARE(dialogen.berichten, QStringList{nietOpgeslagen ? VerbrokenNietOpgeslagen() : Verbroken()});
        QCOMPARE(Aantal(ander), rijen);
        // The action after it works on a new session.
        Uitvoeren("insert into T (NAAM) values ('daarna')");
        QCOMPARE(Aantal(ander), rijen + 1);
    }

    // After a break the server may keep the session that broke for hours, with its locks and an
    // open transaction (the link failed on the way, the server never saw it go): the look at what
    // was stored ends it first and waits until it is gone. Its locks are free at once, and what its
    // transaction had not committed is gone with it.
    void verlorenSessieWordtBeeindigd_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("nog op de server, met sloten") << true;
        QTest::newRow("al gesloten") << false;
    }
    void verlorenSessieWordtBeeindigd()
    {
        QFETCH(bool, open);
        kk::DbVerbinding eigen;
        eigen.Open(db->Verbindingstekst());
        QVERIFY(eigen.VerlorenSessieWeg(0));
        // Another session stands in for this connection's, its link to the server gone silent.
        kk::DbVerbinding oud;
        oud.Open(db->Verbindingstekst());
        const qlonglong id = SessieVan(oud);
        const QString slot = "select GET_LOCK(concat(database(), '.knikkaarten.T'), 0)";
        oud.BeginTransactie();
        oud.Uitvoeren("insert into T (NAAM) values ('oud')");
        QCOMPARE(oud.Vraag(slot).rijen.value(0).value(0).toInt(), 1);
        eigen.ProefVerlorenSessie(oud);
        if (!open) oud.Close();
        // A workstation that waits for the number is refused while the old session holds it.
        if (open) QCOMPARE(ander.Vraag(slot).rijen.value(0).value(0).toInt(), 0);
        QVERIFY(eigen.VerlorenSessieWeg());
        QVERIFY(!Bestaat(id));
        QCOMPARE(ander.Vraag(slot).rijen.value(0).value(0).toInt(), 1);
        ander.Vraag("select RELEASE_LOCK(concat(database(), '.knikkaarten.T'))");
        QCOMPARE(Aantal(ander, "NAAM='oud'"), 0);
        QCOMPARE(eigen.Vraag("select 7").rijen.value(0).value(0).toInt(), 7);
    }

    // The link goes silent and the server keeps the session with its locks: where no later
    // statement comes to end it (the program closes its connection, a new login takes over, a
    // committed save's release of its number lock is what broke), it is ended before the
    // connection is let go, and the locks are free when that returns.
    void verlatenSessieWordtBeeindigd_data()
    {
        QTest::addColumn<QString>("wanneer");
        QTest::newRow("verbinding gesloten") << "sluiten";
        QTest::newRow("opnieuw aangemeld") << "aanmelden";
        QTest::newRow("nummer vrijgegeven") << "vrijgeven";
    }
    void verlatenSessieWordtBeeindigd()
    {
        QFETCH(QString, wanneer);
        if (!kk::Breuktestmogelijk()) return;
        const QString nummerslot = "concat('kk.', md5(concat(database(), '.', 'knikkaarten.T')))";
        const QString vrijgeven = "select RELEASE_LOCK(concat('kk.', md5(concat(database(), '.', ?))))";
        const QString wijziging = "update T set N=7 where NAAM=?";
        kk::Tussenstation station(0, (wanneer == "vrijgeven" ? vrijgeven : wijziging).toUtf8(),
                                  wanneer == "vrijgeven" ? kk::Tussenstation::Breuk::StilVoor : kk::Tussenstation::Breuk::StilNa);
        QVERIFY(station.Poort() > 0);
        const QString tekst = station.Verbindingstekst(db->Naam());
        QVERIFY(!tekst.isEmpty());
        Uitvoeren("insert into T (NAAM) values ('rij')");
        kk::DbVerbinding v;
        v.Open(tekst, {Sessiemodus()});
        const qlonglong oud = SessieVan(v);
        if (wanneer == "vrijgeven") {
            {
                Nummerreservering r("T", v);
                v.Uitvoeren("insert into T (NUMID) values (?)", {r.Nummer()});
                r.Vrijgeven();
            }
            QCOMPARE(station.Gebroken(), 1);
        } else {
            v.BeginTransactie();
            QCOMPARE(v.Vraag("select GET_LOCK(" + nummerslot + ", 0)").rijen.value(0).value(0).toInt(), 1);
            QVERIFY_THROWS_EXCEPTION(kk::DbFout, v.Uitvoeren(wijziging, {"rij"}));
            QCOMPARE(station.Gebroken(), 1);
            if (wanneer == "sluiten") v.Close();
            else v.Open(tekst, {Sessiemodus()});
        }
        QVERIFY(!Bestaat(oud));
        QCOMPARE(ander.Vraag("select IS_FREE_LOCK(" + nummerslot + ")").rijen.value(0).value(0).toInt(), 1);
        QCOMPARE(Aantal(ander, "N=7"), 0);
        QCOMPARE(Aantal(ander, "NUMID<>''"), wanneer == "vrijgeven" ? 1 : 0);
    }

    // The link goes silent in a transaction that holds a row, and the server refuses new sessions
    // for a while, counted from the first the program asks for. The look at the lost session asks
    // again within its bound until the server takes one (1 s); beyond it (8 s) the look says it
    // cannot tell, and the program ends the session on its own once the server answers, while it
    // stands idle and sends nothing, and then stops asking.
    void verlorenSessieNaWeigering_data()
    {
        QTest::addColumn<int>("weigerMs");
        QTest::newRow("1 s") << 1000;
        QTest::newRow("8 s") << 8000;
    }
    void verlorenSessieNaWeigering()
    {
        QFETCH(int, weigerMs);
        if (!kk::Breuktestmogelijk()) return;
        const QString wijziging = "update T set N=7 where NAAM=?";
        kk::Tussenstation station(0, wijziging.toUtf8(), kk::Tussenstation::Breuk::StilNa, weigerMs);
        QVERIFY(station.Poort() > 0);
        const QString tekst = station.Verbindingstekst(db->Naam());
        QVERIFY(!tekst.isEmpty());
        Uitvoeren("insert into T (NAAM) values ('rij')");
        kk::DbVerbinding v;
        v.Open(tekst, {Sessiemodus()});
        const qlonglong oud = SessieVan(v);
        v.BeginTransactie();
        QVERIFY_THROWS_EXCEPTION(kk::DbFout, v.Uitvoeren(wijziging, {"rij"}));
        QCOMPARE(station.Gebroken(), 1);
        QVERIFY(!RijVrij());
        if (weigerMs < 5000) {
            try {
                QVERIFY(v.VerlorenSessieWeg());
            } catch (const kk::DbFout& f) {
                QFAIL(qPrintable("the server took sessions again within the bound: " + f.melding));
            }
            QVERIFY(station.Geweigerd() > 1);
            QVERIFY(!Bestaat(oud));
        } else {
            try {
                v.VerlorenSessieWeg();
                QFAIL("the server took no session within the bound");
            } catch (const kk::DbFout& f) {
                QVERIFY(f.geenVerbinding);
            }
            QVERIFY(station.Geweigerd() > 1);
            QVERIFY(Bestaat(oud));
            QVERIFY(!RijVrij());
            QTRY_VERIFY_WITH_TIMEOUT(!station.Weigert(), 3 * weigerMs);
            QTRY_VERIFY_WITH_TIMEOUT(!Bestaat(oud), 5000);
        }
        QVERIFY(RijVrij());
        QCOMPARE(Aantal(ander, "N=7"), 0);
        // Nothing is left to end: once a try under way is done, the program stops asking.
        QTest::qWait(1000);
        const int doorgelaten = station.Doorgelaten();
        QTest::qWait(1000);
        QCOMPARE(station.Doorgelaten(), doorgelaten);
        QCOMPARE(v.Vraag("select 7").rijen.value(0).value(0).toInt(), 7);
    }

    // A lost session that could not take its own lock cannot be seen gone: a late COMMIT of it may
    // still land, so nobody answers "gone", also not at the end of the connection.
    void sessieZonderEigenSlot()
    {
        kk::DbVerbinding eigen;
        eigen.Open(db->Verbindingstekst());
        const kk::DbVerbinding zonderSlot;
        eigen.ProefVerlorenSessie(zonderSlot);
        QVERIFY(!eigen.VerlorenSessieWeg(0));
        QVERIFY(!eigen.EindigVerloren(0));
        QCOMPARE(eigen.Vraag("select 7").rijen.value(0).value(0).toInt(), 7);
    }

    // Only a session that broke is ended: not the look's own, not another workstation's that has
    // the number of one gone, as after a restart of the server.
    void alleenDeVerbrokenSessie()
    {
        kk::DbVerbinding eigen;
        eigen.Open(db->Verbindingstekst());
        const qlonglong eigenID = SessieVan(eigen);
        eigen.ProefVerlorenSessie(eigen);
        kk::DbVerbinding oud;
        oud.Open(db->Verbindingstekst());
        eigen.ProefVerlorenSessie(oud);
        oud.Close();
        kk::DbVerbinding anderWerk;
        anderWerk.Open(db->Verbindingstekst());
        QVERIFY(eigen.VerlorenSessieWeg());
        QVERIFY(Bestaat(eigenID));
        QVERIFY(Bestaat(SessieVan(anderWerk)));
        QCOMPARE(eigen.Vraag("select 7").rijen.value(0).value(0).toInt(), 7);
    }

    // The connection's own session, taken for lost while the server still has it (the answer
    // lost on the way, no kill), is closed by this side: the server ends it, with a transaction
    // still open too, and what is stored then is what the error said.
    void eigenSessieGaatNaDeBreuk_data()
    {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<int>("rijen");
        QTest::newRow("commit") << "COMMIT" << 1;
        QTest::newRow("opdracht in de transactie") << "insert into T (NAAM) values ('b')" << 0;
    }
    void eigenSessieGaatNaDeBreuk()
    {
        QFETCH(QString, opdracht);
        QFETCH(int, rijen);
        kk::DbVerbinding eigen;
        eigen.Open(db->Verbindingstekst());
        const qlonglong id = SessieVan(eigen);
        eigen.proefonderbreking = [&](const QString& o, bool uitgevoerd) { return uitgevoerd && o == opdracht; };
        try {
            kk::Transactie t(eigen);
            eigen.Uitvoeren("insert into T (NAAM) values ('a')");
            eigen.Uitvoeren("insert into T (NAAM) values ('b')");
            eigen.Uitvoeren("delete from T where NAAM='b'");
            t.Commit();
            QFAIL("the answer was lost");
        } catch (const kk::DbFout& f) {
            QVERIFY(f.verbindingVerloren);
            QCOMPARE(f.nietOpgeslagen, rijen == 0);
        }
        eigen.proefonderbreking = nullptr;
        QVERIFY(eigen.VerlorenSessieWeg());
        QVERIFY(!Bestaat(id));
        QCOMPARE(Aantal(ander), rijen);
    }

    // The connection breaks right after the server has carried out a statement, before its
    // answer arrives. A change is not made a second time on the new session: it fails as a
    // lost connection, its action says so in words, and the next action works. A read is sent
    // again and answers as if nothing happened; one that reads what the session had cannot be.
    void breukNaUitvoering_data()
    {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<bool>("herhaald");
        QTest::addColumn<QString>("na");  // the first column of T's rows afterwards, as NAAM:N
        QTest::newRow("invoegen: één rij") << "insert into T (NAAM) values ('nieuw')" << false << "a:0,b:0,nieuw:0";
        QTest::newRow("ophogen: één keer geboekt") << "update T set N=N+5 where NAAM='a'" << false << "a:5,b:0";
        QTest::newRow("voorwaardelijk: geen andere werkplek") << "update T set NAAM='c' where NAAM='b' and N=0" << false
                                                             << "a:0,c:0";
        QTest::newRow("verwijderen") << "delete from T where NAAM='a'" << false << "b:0";
        QTest::newRow("lezen wordt herhaald") << "select count(*) from T" << true << "a:0,b:0";
        QTest::newRow("laatste ID van de sessie") << "select last_insert_id()" << false << "a:0,b:0";
    }
    void breukNaUitvoering()
    {
        QFETCH(QString, opdracht);
        QFETCH(bool, herhaald);
        QFETCH(QString, na);
        Uitvoeren("insert into T (NAAM) values ('a'), ('b')");
        int gezonden = 0;
        BreekNa(opdracht, &gezonden);
        if (herhaald) {
            QCOMPARE(Verbinding.Vraag(opdracht).rijen.value(0).value(0).toInt(), 2);
            QCOMPARE(gezonden, 2);
            QVERIFY(dialogen.berichten.isEmpty());
        } else {
            try {
                Verbinding.Vraag(opdracht);
                QFAIL("the statement must fail as a lost connection");
            } catch (const kk::DbFout& f) {
                QVERIFY(f.verbindingVerloren);
                QVERIFY(!f.geenVerbinding);
                MeldFout(f);
            }
            QCOMPARE(gezonden, 1);
            QCOMPARE(dialogen.berichten, QStringList{Verbroken()});
        }
        QCOMPARE(kk::Kolom("select concat(NAAM, ':', N) from T order by NAAM", ander).join(','), na);
        Uitvoeren("insert into T (NAAM) values ('daarna')");
        QCOMPARE(Aantal(ander, "NAAM='daarna'"), 1);
    }

    // A new ID whose answer is lost leaves no empty row behind.
    void nieuwIDNaBreuk_data()
    {
        QTest::addColumn<QString>("opdracht");
        QTest::newRow("na het invoegen") << "insert into T set ID=0";
        QTest::newRow("na het lezen van het ID") << "select last_insert_id() as ID";
    }
    void nieuwIDNaBreuk()
    {
        QFETCH(QString, opdracht);
        BreekNa(opdracht);
        QVERIFY_THROWS_EXCEPTION(kk::DbFout, NieuwID("T", true));
        QCOMPARE(Aantal(ander), 0);
        QVERIFY(NieuwID("T", true) > 0);
        QCOMPARE(Aantal(ander), 1);
    }

    // A reserved document number holds a lock of the session: a broken connection is not made
    // anew while the reservation stands, so no number is read or written without the lock.
    void nummerreserveringZonderHerverbinden()
    {
        {
            Nummerreservering r("T");
            Kill(Verbinding);
            try {
                Verbinding.Vraag("select NUMID from T");
                QFAIL("without its lock the reservation must not go on");
            } catch (const kk::DbFout& f) {
                QVERIFY(f.verbindingVerloren);
            }
            QVERIFY_THROWS_EXCEPTION(kk::DbFout, Uitvoeren("insert into T (NUMID) values (?)", {r.Nummer()}));
        }
        QCOMPARE(Aantal(ander), 0);
        QCOMPARE(Aantal(Verbinding), 0);
    }

    void herhaalbaar_data()
    {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<bool>("herhaalbaar");
        QTest::newRow("select") << "select ID, NAAM from T where NAAM='x' order by ID" << true;
        QTest::newRow("tussen haakjes") << "(select 1) union (select 2)" << true;
        QTest::newRow("met commentaar ervoor") << "/* lijst */ SELECT 1" << true;
        QTest::newRow("woorden in een tekst") << "select ID from T where NAAM='update; @x last_insert_id() into'" << true;
        QTest::newRow("tekst met escape") << "select ID from T where NAAM='it\\'s for update'" << true;
        QTest::newRow("show tables") << "show tables like 'P000%'" << true;
        QTest::newRow("show full columns") << "SHOW FULL COLUMNS FROM T" << true;
        QTest::newRow("describe") << "describe T" << true;
        QTest::newRow("checksum") << "CHECKSUM TABLE T" << true;
        QTest::newRow("begin") << "START TRANSACTION" << true;
        QTest::newRow("rollback") << "ROLLBACK" << true;
        QTest::newRow("insert") << "insert into T (NAAM) values ('x')" << false;
        QTest::newRow("update") << "update T set N=N+1" << false;
        QTest::newRow("delete") << "delete from T" << false;
        QTest::newRow("replace") << "replace into T (ID) values (1)" << false;
        QTest::newRow("alter") << "alter table T add X int" << false;
        QTest::newRow("rename") << "RENAME TABLE T TO U" << false;
        QTest::newRow("drop") << "drop table if exists U" << false;
        QTest::newRow("commit") << "COMMIT" << false;
        QTest::newRow("do") << "DO RELEASE_LOCK('x')" << false;
        QTest::newRow("set") << "SET @a=1" << false;
        QTest::newRow("for update") << "select ID from T where ID=1 for update" << false;
        QTest::newRow("lock in share mode") << "select ID from T lock in share mode" << false;
        QTest::newRow("into") << "select ID into @x from T" << false;
        QTest::newRow("last_insert_id") << "select last_insert_id() as ID" << false;
        QTest::newRow("get_lock") << "SELECT GET_LOCK(CONCAT('kk-', MD5(DATABASE())), 0) as VAST" << false;
        QTest::newRow("release_lock") << "select RELEASE_LOCK(concat(database(), '.', ?))" << false;
        QTest::newRow("found_rows") << "select FOUND_ROWS()" << false;
        QTest::newRow("connection_id") << "select connection_id()" << false;
        QTest::newRow("variabele") << "select @x" << false;
        QTest::newRow("sessievariabele") << "select @@session.sql_mode" << false;
        QTest::newRow("reeks") << "select nextval(s)" << false;
        QTest::newRow("twee opdrachten") << "select 1; delete from T" << false;
        QTest::newRow("uitvoerbaar commentaar") << "select 1 /*!99999 , sleep(0) */" << false;
        QTest::newRow("sessiestatus") << "show session status like 'Com\\_%'" << false;
        QTest::newRow("waarschuwingen") << "SHOW WARNINGS" << false;
        QTest::newRow("leeg") << "  " << false;
        QTest::newRow("streepjes zonder spatie") << "select 1--1, last_insert_id()" << false;
        QTest::newRow("commentaar met spatie") << "select 1 -- last_insert_id()" << true;
        QTest::newRow("commentaar met tab tot de regel") << "select 1 --\tlast_insert_id()\n, NAAM from T" << true;
        QTest::newRow("commentaar aan het eind") << "select 1--" << true;
        QTest::newRow("hekje") << "select 1 #last_insert_id()" << true;
        QTest::newRow("commentaar vooraf") << "-- lijst\nselect 1" << true;
        QTest::newRow("naam tussen backticks") << "select `last_insert_id`()" << false;
        QTest::newRow("functie met backtick en spatie") << "select `connection_id` ()" << false;
        QTest::newRow("gewone namen tussen backticks") << "select `NAAM` from `T` where `ID`=1" << true;
        QTest::newRow("commit klein") << "commit" << false;
        QTest::newRow("invoegen met een select") << "insert into T (NAAM) select NAAM from T" << false;
        QTest::newRow("uitvoerbaar commentaar vooraf") << "/*!40101 select 1 */" << false;
    }
    void herhaalbaar()
    {
        QFETCH(QString, opdracht);
        QFETCH(bool, herhaalbaar);
        QCOMPARE(kk::IsHerhaalbaar(opdracht), herhaalbaar);
    }

    // A deadlock makes the server roll back the whole transaction, not only the statement that met
    // it: a statement the action sends after it (one that passes over a refused step) must not run
    // on its own and stay.
    void deadlockBeeindigtDeTransactie()
    {
        Uitvoeren("insert into T (NAAM) values ('a'), ('b'), ('c'), ('d'), ('e')");
        const QStringList ids = kk::Kolom("select ID from T order by NAAM");
        // By their keys: only the rows named are locked.
        const QString rijA = "update T set N=2 where ID=" + ids[0];
        kk::DbVerbinding derde;
        derde.Open(db->Verbindingstekst());
        std::atomic<bool> bezig = false;
        kk::Transactie t(Verbinding);
        Uitvoeren("update T set N=1 where ID=" + ids[0]);
        // The other workstation's transaction is the heavier: the server makes this one give way.
        std::thread ander2([&] {
            kk::DbVerbinding v;
            v.Open(db->Verbindingstekst());
            v.BeginTransactie();
            // One row at a time: a scan of a small table would wait for the row held here.
            for (const QString& id : ids.mid(1)) v.Uitvoeren("update T set N=2 where ID=" + id);
            bezig = true;
            v.Uitvoeren(rijA);
            v.Commit();
        });
        // Waiting for the row this transaction holds: its statement stands in the process list.
        const QString wacht = "select count(*) from information_schema.processlist where INFO=? and DB=database()";
        QTRY_VERIFY_WITH_TIMEOUT(bezig && derde.Vraag(wacht, {rijA}).rijen.value(0).value(0).toInt() == 1, 15000);
        try {
            Uitvoeren("update T set N=1 where ID=" + ids[1]);
            QFAIL("the server must choose this transaction to give way");
        } catch (const kk::DbFout& f) {
            QCOMPARE(f.foutnummer, 1213);
        }
        ander2.join();
        // Passed over, as a silent step would: the next statement is not run on its own.
        QVERIFY_THROWS_EXCEPTION(kk::DbFout, Uitvoeren("insert into T (NAAM) values ('los')"));
        QVERIFY_THROWS_EXCEPTION(kk::DbFout, t.Commit());
        QCOMPARE(Aantal(ander, "NAAM='los'"), 0);
        QCOMPARE(Aantal(ander, "N=2"), 5);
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

    // The network fails in the middle of the server's answer to a statement, after the first
    // part of it came: a read is sent again on a new connection, any other statement reports the
    // break, and the next statement finds the connection made anew. The driver crashed when it
    // got the first part of that answer while sending the statement and its execution at once.
    void breukInHetAntwoord_data()
    {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<int>("rijen");  // -1: the break is reported
        QTest::newRow("kolommen") << "show columns from T" << 4;
        QTest::newRow("rijen") << "select NAAM from T" << 1;
        QTest::newRow("sleutel") << "select last_insert_id() as ID" << -1;
        QTest::newRow("vergrendeld") << "select NAAM from T for update" << -1;
    }
    void breukInHetAntwoord()
    {
        QFETCH(QString, opdracht);
        QFETCH(int, rijen);
        const kk::Installatie inst = kk::Installatie::Lees();
        if (!kk::Breuktestmogelijk()) return;
        Uitvoeren("insert into T (NAAM) values ('a')");
        kk::Tussenstation proxy(inst.poort, opdracht.toUtf8(), kk::Tussenstation::Breuk::Knip);
        QVERIFY(proxy.Poort() > 0);
        kk::DbVerbinding v;
        v.Open(Verbindingstekst(inst.login, inst.wachtwoord, inst.driver, kk::Testdatabase::Server(), db->Naam(),
                                proxy.Poort(), QString()));
        try {
            QCOMPARE(v.Vraag(opdracht).rijen.size(), rijen);
        } catch (const kk::DbFout& f) {
            QVERIFY2(rijen < 0, qPrintable(f.melding));
            QVERIFY(f.verbindingVerloren);
        }
        QCOMPARE(proxy.Gebroken(), 1);
        QCOMPARE(v.Vraag("select count(*) from T").rijen.value(0).value(0).toLongLong(), 1);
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
        QTest::newRow("stilstand (MySQL)") << "HY000" << 4031
                                           << "The client was disconnected by the server because of inactivity." << true;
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
    // The program's connection breaks once, right after the server has carried out the
    // statement: its session is killed, and its answer counts as lost, as the driver reports
    // it. gezonden counts how often the statement was sent.
    void BreekNa(const QString& opdracht, int* gezonden = nullptr)
    {
        const qlonglong id = Verbinding.Vraag("select connection_id()").rijen.value(0).value(0).toLongLong();
        auto gebroken = std::make_shared<bool>(false);
        Verbinding.proefonderbreking = [this, id, opdracht, gebroken, gezonden](const QString& o, bool uitgevoerd) {
            if (o != opdracht) return false;
            if (!uitgevoerd) {
                if (gezonden) ++*gezonden;
                return false;
            }
            if (*gebroken) return false;
            *gebroken = true;
            ander.Uitvoeren("KILL CONNECTION " + QString::number(id));
            return true;
        };
    }

    // Ends the connection's thread on the server, as a restart of the server would.
    void Kill(kk::DbVerbinding& v) { ander.Uitvoeren("KILL CONNECTION " + QString::number(SessieVan(v))); }

    static qlonglong SessieVan(kk::DbVerbinding& v)
    {
        return v.Vraag("select connection_id()").rijen.value(0).value(0).toLongLong();
    }

    // The other workstation can lock every row of T at once.
    bool RijVrij()
    {
        return kk::Slotbezet(ander, {"T"}).isEmpty();
    }

    // Whether the server still has the session with this connection id.
    bool Bestaat(qlonglong id)
    {
        return ander.Vraag("select count(*) from information_schema.processlist where ID=?", {id}).rijen.value(0).value(0).toLongLong() > 0;
    }
};

KK_TESTSUITE(tst_verbinding, TstVerbinding, Widgets)
#include "tst_verbinding.moc"
