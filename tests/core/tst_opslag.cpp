// The outcome of a save whose connection breaks: every break, at every step, as the server can
// tell it, and a save tried again that never stores twice.
#include "Commitbreuk.h"
#include "NepDialogen.h"
#include "Slotwacht.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "Tussenstation.h"
#include "core/Database.h"
#include "core/Installatie.h"
#include "core/Opslag.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QCursor>
#include <QGuiApplication>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

// The save every case makes: under the number lock of T, one row and its second statement in a
// transaction, the row's own ID named before the COMMIT. Unmarked, a statement ends the
// transaction implicitly before its COMMIT: no mark can vouch for what it stored.
struct Proefrij {
    qlonglong id = 0;
};

const QString Slot = QStringLiteral("select GET_LOCK(concat(database(), '.knikkaarten.T'), 0) as VAST");
const QString Merkrij = QStringLiteral("insert into OPSLAGMERK (TEKEN,TIJD) values (?,curdate())");
const QString Merkweg = QStringLiteral("delete from OPSLAGMERK");
const QString Merknazicht = QStringLiteral("select count(*) from OPSLAGMERK");

Proefrij SchrijfRij(kk::DbVerbinding& v, kk::Opslagspoor<Proefrij>& spoor, bool gemerkt = true)
{
    kk::ZonderHerverbinden zonder(v);
    if (v.Vraag(Slot).rijen.value(0).value(0).toInt() != 1) throw kk::DbFout(QStringLiteral("bezet"), Slot);
    Proefrij r;
    try {
        kk::Transactie t(v);
        v.Uitvoeren(QStringLiteral("insert into T (NAAM) values ('nieuw')"));
        r.id = v.Vraag(QStringLiteral("select last_insert_id()")).rijen.value(0).value(0).toLongLong();
        v.Uitvoeren(QStringLiteral("update T set N=1 where ID=?"), {r.id});
        if (!gemerkt) v.Uitvoeren(QStringLiteral("create table if not exists U (ID int)"));
        spoor.Zet(r);
        t.Commit();
    } catch (...) {
        try {
            v.Vraag(QStringLiteral("select RELEASE_LOCK(concat(database(), '.knikkaarten.T'))"));
        } catch (const kk::DbFout&) {
        }
        throw;
    }
    v.Vraag(QStringLiteral("select RELEASE_LOCK(concat(database(), '.knikkaarten.T'))"));
    return r;
}

} // namespace

class TstOpslag : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    kk::DbVerbinding ander;  // a second workstation

    int Aantal() { return int(ander.Vraag("select count(*) from T").rijen.value(0).value(0).toLongLong()); }
    int Merken() { return int(ander.Vraag("select count(*) from OPSLAGMERK").rijen.value(0).value(0).toLongLong()); }
    static qlonglong SessieVan(kk::DbVerbinding& v)
    {
        return v.Vraag("select connection_id()").rijen.value(0).value(0).toLongLong();
    }
    bool Bestaat(qlonglong id)
    {
        return ander.Vraag("select count(*) from information_schema.processlist where ID=?", {id}).rijen.value(0).value(0).toLongLong()
               > 0;
    }
    // Every row of T can be locked by another workstation at once.
    bool RijVrij()
    {
        return kk::Slotbezet(ander, {"T"}).isEmpty();
    }
    // The number lock is free for another workstation, at once.
    bool SlotVrij()
    {
        const bool vrij = ander.Vraag(Slot).rijen.value(0).value(0).toInt() == 1;
        if (vrij) ander.Vraag("select RELEASE_LOCK(concat(database(), '.knikkaarten.T'))");
        return vrij;
    }

private slots:
    void initTestCase()
    {
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<kk::Testdatabase>("kern_opslag");
        QVERIFY(db->ok());
        Uitvoeren("create table T (ID int auto_increment primary key, NAAM varchar(10), N int default 0) engine=InnoDB");
        ander.Open(db->Verbindingstekst());
    }
    void cleanupTestCase()
    {
        ander.Close();
        db.reset();
    }
    void init()
    {
        Verbinding.proefonderbreking = nullptr;
        ander.Uitvoeren("delete from T");
        ander.Uitvoeren("delete from OPSLAGMERK");
        dialogen.berichten.clear();
    }
    void cleanup() { Verbinding.proefonderbreking = nullptr; }

    // The session is killed from another workstation before a statement of the save leaves, or
    // right after the server carried it out: the outcome says exactly what is stored, at once,
    // whichever error the driver gives, and a second save stores no second row.
    void breukBijElkeStap_data()
    {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<bool>("uitgevoerd");
        QTest::addColumn<bool>("opgeslagen");
        const QStringList stappen = {Slot, "START TRANSACTION", "insert into T (NAAM) values ('nieuw')",
                                     "select last_insert_id()", "update T set N=1 where ID=?", Merkrij, "COMMIT",
                                     Merkweg};
        for (const QString& stap : stappen)
            for (bool uitgevoerd : {false, true}) {
                // Carried out, the COMMIT has stored the row; the mark's clearing comes after its
                // answer; every other step stored nothing.
                const bool opgeslagen = (uitgevoerd && stap == QLatin1String("COMMIT")) || stap == Merkweg;
                QTest::addRow("%s, %s", qPrintable(stap.left(30)), uitgevoerd ? "antwoord verloren" : "voor verzending")
                    << stap << uitgevoerd << opgeslagen;
            }
    }
    void breukBijElkeStap()
    {
        QFETCH(QString, opdracht);
        QFETCH(bool, uitgevoerd);
        QFETCH(bool, opgeslagen);
        std::optional<kk::Openstaand<Proefrij>> onbeslist;
        kk::Opslag<Proefrij> u;
        {
            // Before it is sent the statement meets the killed session as the driver finds it.
            kk::Sessiebreuk breuk(Verbinding, db->Verbindingstekst(), opdracht, uitgevoerd);
            u = kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<Proefrij>& s) { return SchrijfRij(Verbinding, s); });
            QVERIFY(breuk.gebroken);
        }
        QCOMPARE(u.stand, opgeslagen ? kk::Opslagstand::Bewaard : kk::Opslagstand::NietBewaard);
        QCOMPARE(u.naBreuk, opgeslagen);
        QVERIFY(!onbeslist);
        QCOMPARE(Aantal(), opgeslagen ? 1 : 0);
        if (opgeslagen) QCOMPARE(u.waarde.id, ander.Vraag("select ID from T").rijen.value(0).value(0).toLongLong());
        MeldOpslag(u);
        QCOMPARE(dialogen.berichten, QStringList{opgeslagen ? VerbrokenWelOpgeslagen() : VerbrokenNietOpgeslagen()});
        // The lost session is ended, and its end awaited, before the user is told: the number is
        // free when the message shows. The outcome known, no mark is left.
        QVERIFY(SlotVrij());
        QCOMPARE(Merken(), 0);
        // Saved again as the user would when told it was not stored: one row.
        if (!opgeslagen) {
            const auto opnieuw = kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<Proefrij>& s) { return SchrijfRij(Verbinding, s); });
            QVERIFY(opnieuw.Bewaard());
            QCOMPARE(Aantal(), 1);
            QCOMPARE(Merken(), 0);
        }
    }

    // The link goes silent, the server keeping the session, its locks and its transaction: the
    // statement gives up after the connection's wait for an answer, the session is ended on the
    // server, and the outcome is what the server holds. The number is free when the user is told,
    // also after a save whose commit no mark could vouch for, whose outcome nobody can tell.
    void stilleVerbinding_data()
    {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<bool>("na");
        QTest::addColumn<bool>("gemerkt");
        QTest::addColumn<int>("stand");
        QTest::addColumn<int>("rijen");
        const int bewaard = int(kk::Opslagstand::Bewaard), niet = int(kk::Opslagstand::NietBewaard),
                  onbekend = int(kk::Opslagstand::Onbekend);
        QTest::newRow("commit kwam niet aan") << "COMMIT" << false << true << niet << 0;
        QTest::newRow("commit uitgevoerd, antwoord weg") << "COMMIT" << true << true << bewaard << 1;
        QTest::newRow("merk uitgevoerd, antwoord weg") << Merkrij << true << true << niet << 0;
        QTest::newRow("wijziging uitgevoerd, antwoord weg") << "update T set N=1 where ID=?" << true << true << niet << 0;
        // The statement that ended the transaction stored the row before the COMMIT.
        QTest::newRow("ongemerkt, commit kwam niet aan") << "COMMIT" << false << false << onbekend << 1;
        QTest::newRow("ongemerkt, commit uitgevoerd") << "COMMIT" << true << false << onbekend << 1;
        QTest::newRow("ongemerkt, wijziging uitgevoerd") << "update T set N=1 where ID=?" << true << false << niet << 0;
    }
    void stilleVerbinding()
    {
        QFETCH(QString, opdracht);
        QFETCH(bool, na);
        QFETCH(bool, gemerkt);
        QFETCH(int, stand);
        QFETCH(int, rijen);
        const kk::Installatie inst = kk::Installatie::Lees();
        if (!kk::Breuktestmogelijk()) return;
        kk::Tussenstation station(inst.poort, opdracht.toUtf8(),
                                  na ? kk::Tussenstation::Breuk::StilNa : kk::Tussenstation::Breuk::StilVoor);
        QVERIFY(station.Poort() > 0);
        const QString tekst = station.Verbindingstekst(db->Naam());
        QVERIFY(!tekst.isEmpty());
        kk::DbVerbinding v;
        v.Open(tekst, {Sessiemodus()});
        const qlonglong oud = SessieVan(v);
        const auto u = kk::Bewaar<Proefrij>(v, [&](kk::Opslagspoor<Proefrij>& s) { return SchrijfRij(v, s, gemerkt); });
        QCOMPARE(station.Gebroken(), 1);
        QCOMPARE(int(u.stand), stand);
        QCOMPARE(u.naBreuk, stand == int(kk::Opslagstand::Bewaard));
        // The program ends the lost session and awaits its end before it answers.
        QVERIFY(!Bestaat(oud));
        QVERIFY(SlotVrij());
        QCOMPARE(Aantal(), rijen);
        QCOMPARE(Merken(), 0);
    }

    // The link goes silent at a step of the save and the server, restarting or out of reach,
    // refuses new sessions for a while, counted from the first that the program asks for. Within
    // the look's bound (1 s) the program asks again until it gets one, ends the lost session and
    // tells what is stored. Beyond it (8 s) the save says what it can, the lost session keeping
    // its locks meanwhile; once the server takes sessions again, the program ends it on its own,
    // while it stands idle and sends nothing, and the locks are free.
    void geweigerdeVerbinding_data()
    {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<bool>("na");
        QTest::addColumn<int>("weigerMs");
        QTest::addColumn<int>("stand");
        QTest::addColumn<int>("rijen");
        QTest::addColumn<bool>("rijVast");  // the lost session holds its row till it is ended
        const int bewaard = int(kk::Opslagstand::Bewaard), niet = int(kk::Opslagstand::NietBewaard),
                  onbekend = int(kk::Opslagstand::Onbekend);
        const QString wijziging = "update T set N=1 where ID=?";
        QTest::newRow("1 s, commit uitgevoerd") << "COMMIT" << true << 1000 << bewaard << 1 << false;
        QTest::newRow("1 s, commit kwam niet aan") << "COMMIT" << false << 1000 << niet << 0 << true;
        QTest::newRow("0,65 s, wijziging uitgevoerd") << wijziging << true << 650 << niet << 0 << true;
        QTest::newRow("8 s, commit uitgevoerd") << "COMMIT" << true << 8000 << onbekend << 1 << false;
        QTest::newRow("8 s, commit kwam niet aan") << "COMMIT" << false << 8000 << onbekend << 0 << true;
        QTest::newRow("8 s, wijziging uitgevoerd") << wijziging << true << 8000 << niet << 0 << true;
    }
    void geweigerdeVerbinding()
    {
        QFETCH(QString, opdracht);
        QFETCH(bool, na);
        QFETCH(int, weigerMs);
        QFETCH(int, stand);
        QFETCH(int, rijen);
        QFETCH(bool, rijVast);
        const kk::Installatie inst = kk::Installatie::Lees();
        if (!kk::Breuktestmogelijk()) return;
        kk::Tussenstation station(inst.poort, opdracht.toUtf8(),
                                  na ? kk::Tussenstation::Breuk::StilNa : kk::Tussenstation::Breuk::StilVoor, weigerMs);
        QVERIFY(station.Poort() > 0);
        const QString tekst = station.Verbindingstekst(db->Naam());
        QVERIFY(!tekst.isEmpty());
        kk::DbVerbinding v;
        v.Open(tekst, {Sessiemodus()});
        const qlonglong oud = SessieVan(v);
        const auto u = kk::Bewaar<Proefrij>(v, [&](kk::Opslagspoor<Proefrij>& s) { return SchrijfRij(v, s); });
        QCOMPARE(station.Gebroken(), 1);
        QVERIFY(station.Geweigerd() > 0);
        QCOMPARE(int(u.stand), stand);
        QCOMPARE(u.naBreuk, stand == int(kk::Opslagstand::Bewaard));
        if (weigerMs < 5000) {
            // Found within the look's bound: the lost session is gone when the user is told.
            QVERIFY(!Bestaat(oud));
        } else {
            // Nothing could reach the server: the lost session keeps the number, and its row.
            QVERIFY(Bestaat(oud));
            QVERIFY(!SlotVrij());
            QCOMPARE(RijVrij(), !rijVast);
            // The program stands idle: it sends nothing, and the server takes sessions again.
            QTRY_VERIFY_WITH_TIMEOUT(!station.Weigert(), 3 * weigerMs);
            QTRY_VERIFY_WITH_TIMEOUT(!Bestaat(oud), 5000);
        }
        QVERIFY(SlotVrij());
        QVERIFY(RijVrij());
        QCOMPARE(Aantal(), rijen);
        // Nothing is left to end: once a try under way is done, the program stops asking.
        QTest::qWait(1000);
        const int doorgelaten = station.Doorgelaten();
        QTest::qWait(1000);
        QCOMPARE(station.Doorgelaten(), doorgelaten);
    }

    // When nobody can tell yet (the look breaks too), the save says so and keeps its mark: the
    // next save looks first, and stores nothing twice. Not stored, the commit's answer lost stands
    // for a COMMIT the server never carried out: the second workstation undoes what it committed.
    void onbekendEnOpnieuw_data()
    {
        QTest::addColumn<bool>("opgeslagen");
        QTest::newRow("de eerste was opgeslagen") << true;
        QTest::newRow("de eerste was niet opgeslagen") << false;
    }
    void onbekendEnOpnieuw()
    {
        QFETCH(bool, opgeslagen);
        std::optional<kk::Openstaand<Proefrij>> onbeslist;
        bool gebroken = false;
        int nazicht = 0;
        Verbinding.proefonderbreking = [&](const QString& o, bool na) {
            if (!na) return false;
            if (o == QLatin1String("COMMIT") && !gebroken) {
                gebroken = true;
                if (!opgeslagen) {
                    ander.Uitvoeren("delete from T");
                    ander.Uitvoeren("delete from OPSLAGMERK");
                }
                return true;
            }
            // The first look breaks as well, and so does its second try on a new session.
            return o.startsWith(Merknazicht) && ++nazicht <= 2;
        };
        const auto eerst = kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<Proefrij>& s) { return SchrijfRij(Verbinding, s); });
        QCOMPARE(eerst.stand, kk::Opslagstand::Onbekend);
        QVERIFY(onbeslist);
        QVERIFY(!onbeslist->merk.isEmpty());
        MeldOpslag(eerst);
        QCOMPARE(dialogen.berichten, QStringList{Verbroken()});
        int geschreven = 0;
        const auto opnieuw = kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<Proefrij>& s) {
            ++geschreven;
            return SchrijfRij(Verbinding, s);
        });
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(opnieuw.Bewaard());
        QCOMPARE(opnieuw.naBreuk, opgeslagen);
        QCOMPARE(geschreven, opgeslagen ? 0 : 1);
        QVERIFY(!onbeslist);
        QCOMPARE(Aantal(), 1);
        QCOMPARE(Merken(), 0);
    }

    // The mark answers, not the rows: another workstation changes or deletes the saved row before
    // the look, and a save whose COMMIT landed is still found stored; one whose COMMIT never left
    // is not, though the other workstation wrote a row just like it.
    void andereWerkplekSchrijftDezelfdeRijen_data()
    {
        QTest::addColumn<bool>("bereikt");
        QTest::addColumn<QString>("ander");
        QTest::newRow("opgeslagen, rij gewijzigd") << true << "update T set N=2, NAAM='anders'";
        QTest::newRow("opgeslagen, rij verwijderd") << true << "delete from T";
        QTest::newRow("niet verzonden, zelfde rij elders") << false << "insert into T (NAAM, N) values ('nieuw', 1)";
    }
    void andereWerkplekSchrijftDezelfdeRijen()
    {
        QFETCH(bool, bereikt);
        QFETCH(QString, ander);
        const QString tweede = ander;
        this->ander.Uitvoeren("insert into T (ID, NAAM) values (7, 'oud')");
        std::optional<kk::Openstaand<Proefrij>> onbeslist;
        bool gebroken = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool na) {
            if (gebroken || o != QLatin1String("COMMIT") || na != bereikt) return false;
            gebroken = true;
            this->ander.Uitvoeren(tweede);
            return true;
        };
        const auto u = kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<Proefrij>& s) {
            kk::Transactie t(Verbinding);
            Proefrij r;
            Uitvoeren("update T set NAAM='nieuw', N=1 where ID=7");
            r.id = 7;
            s.Zet(r);
            t.Commit();
            return r;
        });
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(gebroken);
        QCOMPARE(u.stand, bereikt ? kk::Opslagstand::Bewaard : kk::Opslagstand::NietBewaard);
        QCOMPARE(u.naBreuk, bereikt);
        if (bereikt) QCOMPARE(u.waarde.id, 7LL);
        QVERIFY(!onbeslist);
        QCOMPARE(Merken(), 0);
    }

    // A save that commits twice marks each commit with a token of its own; the last one sent is
    // what a break at it looks for. The look clears the marks a crash left a week ago, and no
    // younger ones.
    void tweeCommitsEnOudeMerken()
    {
        ander.Uitvoeren("insert into OPSLAGMERK (TEKEN,TIJD) values ('oud', curdate() - interval 8 day), "
                        "('jong', curdate() - interval 6 day)");
        QStringList tekens;
        Verbinding.proefonderbreking = [&](const QString& o, bool na) { return na && o == QLatin1String("COMMIT") && tekens.size() == 1; };
        const auto u = kk::Bewaar<int>(Verbinding, [&](kk::Opslagspoor<int>& s) {
            for (int i = 0; i < 2; ++i) {
                kk::Transactie t(Verbinding);
                Uitvoeren("insert into T (NAAM) values ('twee')");
                s.Zet(i + 1);
                t.Commit();
                tekens << Verbinding.LaatsteMerk().teken;
            }
            return 2;
        });
        Verbinding.proefonderbreking = nullptr;
        QCOMPARE(tekens.size(), 1);
        QCOMPARE(Verbinding.LaatsteMerk().teken.size(), 32);
        QVERIFY(Verbinding.LaatsteMerk().teken != tekens.first());
        QVERIFY(u.Bewaard() && u.naBreuk);
        QCOMPARE(u.waarde, 2);
        QCOMPARE(Aantal(), 2);
        QCOMPARE(kk::Kolom("select TEKEN from OPSLAGMERK", ander), QStringList{"jong"});
    }

    // A save whose commit no mark could vouch for, broken after it may have stored: the outcome is
    // unknown, never "not stored". One the server refused stored nothing, in the server's words.
    void ongemerktEnGeweigerd()
    {
        Verbinding.proefonderbreking = [](const QString& o, bool na) { return na && o == QLatin1String("COMMIT"); };
        std::optional<kk::Openstaand<Proefrij>> onbeslist;
        const auto u = kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<Proefrij>& s) { return SchrijfRij(Verbinding, s, false); });
        Verbinding.proefonderbreking = nullptr;
        QCOMPARE(u.stand, kk::Opslagstand::Onbekend);
        QVERIFY(!onbeslist);
        QCOMPARE(Aantal(), 1);
        const auto geweigerd = kk::Bewaar<int>(Verbinding, [&](kk::Opslagspoor<int>&) {
            kk::Transactie t(Verbinding);
            Uitvoeren("insert into T (NAAM) values ('b')");
            Uitvoeren("insert into T (NAAM) values ('veel te lang voor de kolom')");
            t.Commit();
            return 1;
        });
        QCOMPARE(geweigerd.stand, kk::Opslagstand::NietBewaard);
        QVERIFY(geweigerd.fout && !geweigerd.fout->verbindingVerloren && !geweigerd.fout->nietOpgeslagen);
        QCOMPARE(Aantal(), 1);
    }

    // Another workstation holds a row the save changes: the wait times out, which undoes only that
    // statement on the server. A save that passes the failure over stores nothing of the rest:
    // it is told not stored, in the server's words, and the wait showed the program busy.
    void slotEldersFaaltDeHeleOpslag()
    {
        ander.Uitvoeren("insert into T (ID, NAAM) values (1, 'vast')");
        ander.BeginTransactie();
        ander.Uitvoeren("update T set N=5 where ID=1");
        // The server's own time-out, shortened for the test; the other workstation keeps the row.
        Uitvoeren("SET SESSION innodb_lock_wait_timeout=1");
        QList<bool> bezig;
        Verbinding.proefonderbreking = [&](const QString& o, bool na) {
            const QCursor* c = QGuiApplication::overrideCursor();
            if (!na && o.startsWith(QLatin1String("update T set N=6"))) bezig << (c && c->shape() == Qt::WaitCursor);
            return false;
        };
        const auto u = kk::Bewaar<int>(Verbinding, [&](kk::Opslagspoor<int>&) {
            kk::Transactie t(Verbinding);
            Uitvoeren("insert into T (NAAM) values ('nieuw')");
            try {
                Uitvoeren("update T set N=6 where ID=1");
            } catch (const kk::DbFout&) {
                // Passed over, as a booking that may fail silently is.
            }
            t.Commit();
            return 1;
        });
        Verbinding.proefonderbreking = nullptr;
        Uitvoeren(QStringLiteral("SET SESSION innodb_lock_wait_timeout=%1").arg(Slotwachttijd));
        ander.Rollback();
        QCOMPARE(u.stand, kk::Opslagstand::NietBewaard);
        QVERIFY(u.fout && !u.fout->verbindingVerloren && !u.fout->nietOpgeslagen);
        QCOMPARE(u.fout->foutnummer, 1205);
        QCOMPARE(bezig, QList<bool>{true});
        QCOMPARE(Aantal(), 1);
    }

    // Every statement the user waits for shows the program busy, wherever it is sent: a read
    // outside any save too. The thousands an action sends under one busy sign cost a count each
    // and leave no pointer behind.
    void bezigBijElkeOpdracht()
    {
        QList<bool> bezig;
        auto wacht = [] {
            const QCursor* c = QGuiApplication::overrideCursor();
            return c && c->shape() == Qt::WaitCursor;
        };
        Verbinding.proefonderbreking = [&](const QString&, bool) {
            bezig << wacht();
            return false;
        };
        Verbinding.Vraag("select count(*) from T");
        Uitvoeren("update T set N=N");
        {
            kk::Bezig buiten;
            for (int i = 0; i < 100; ++i) Verbinding.Vraag("select 1");
        }
        Verbinding.proefonderbreking = nullptr;
        QCOMPARE(bezig.size(), 204);
        QVERIFY(!bezig.contains(false));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The program shows itself busy for the whole save, the look after a break included, and no
    // longer.
    void bezigTijdensHetBewaren()
    {
        QList<bool> bezig;
        auto wacht = [] {
            const QCursor* c = QGuiApplication::overrideCursor();
            return c && c->shape() == Qt::WaitCursor;
        };
        Verbinding.proefonderbreking = [&](const QString& o, bool na) {
            if (na && o.startsWith(Merknazicht)) bezig << wacht();
            return na && o == QLatin1String("COMMIT");
        };
        const auto u = kk::Bewaar<Proefrij>(Verbinding, [&](kk::Opslagspoor<Proefrij>& s) {
            bezig << wacht();
            return SchrijfRij(Verbinding, s);
        });
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(u.Bewaard() && u.naBreuk);
        QCOMPARE(bezig, (QList<bool>{true, true}));
        QVERIFY(!wacht());
    }
};

KK_TESTSUITE(tst_opslag, TstOpslag, Widgets)
#include "tst_opslag.moc"
