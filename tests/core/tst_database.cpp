/*
 * Exercises the core database layer against a real test database built once in initTestCase with
 * the listed tables. Several cases first empty the rows they read, then work through the
 * module-wide Verbinding connection and the module's free functions. The cases cover text quoting
 * and round trips, connection strings and failed connections, new IDs and monthly numbers
 * (including two connections racing for the next number), the log table, cleanup after a lost
 * session, and look-ups that must leave open result sets where they were. NepDialogen objects
 * collect the messages the code shows, so cases can compare message texts. Several cases fix the
 * clock with Klok::Zet, which cleanupTestCase undoes with Klok::Terug after the database is
 * released.
 */
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Klok.h"
#include "core/Opslag.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "schema/Tabeldefinitie.h"

#include <QtTest>
#include <atomic>
#include <future>
#include <thread>

using namespace modKnikkaarten;

namespace {
// Renders an ID held as a double as whole-number text for SQL, so 12.0 becomes "12"; any fraction
// is dropped by the cast to qlonglong.
QString Id(double id) { return QString::number(qlonglong(id)); }
// Short form of modAlgemeen::EersteVeld: the value of the named column in the statement's first
// row, compared as text by the checks below.
QString EersteWaarde(const QString& opdracht, const QString& kolom) { return modAlgemeen::EersteVeld(opdracht, kolom); }
}

class TstDatabase : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    // Owns the test database for the whole run; it is reset in cleanupTestCase before the clock is
    // restored.
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        // Points the test-mode file at a path no case here writes. verbindingMisluktMetMelding
        // shows that a file holding "oke" makes Verbinden show the database and server names
        // first, and it points back here when done.
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        // The listed tables are the ones the cases below read and write; nieuwID rebuilds DIAMETER
        // with MaakTabel.
        db = std::make_unique<kk::Testdatabase>(
            "kern_database", QStringList{"LOGBOEK", "VRACHTBRIEF", "PROJECT", "TALEN", "DIAMETER", "WAARDES", "PARAMETER",
                                         "BEDRIJFSNAAM", "VERSIE"});
        QVERIFY(db->ok());
    }
    void cleanupTestCase()
    {
        db.reset();
        kk::Klok::Terug();
    }
    // Runs after every case, so a hook set during one case does not carry into the next.
    void cleanup() { Verbinding.proefonderbreking = nullptr; }

    void tekstKomtOngeschondenTerug()
    {
        kk::Recordset antwoord;
        // Holds a single quote, a double quote, a backslash and non-ASCII letters, each of which
        // must come back unchanged.
        const QString tekst = QString::fromUtf8("a'b\"c\\dØüR°ŘśÙ");
        double id = NieuwID("TALEN", true);
        // The same text goes in three ways: as a single-quoted literal through Letterlijk, as a
        // double-quoted literal through Letterlijk, and as a bound parameter for DU.
        Uitvoeren("update TALEN set NE='" + Letterlijk(tekst) + "', EN=\"" + Letterlijk(tekst) + "\", DU=? where ID=" + Id(id),
                  {tekst});
        antwoord.Open(Verbinding, "select NE, EN, DU, CHAR_LENGTH(NE) from TALEN where ID=" + Id(id));
        QCOMPARE(antwoord.Tekst(0), tekst);
        QCOMPARE(antwoord.Tekst(1), tekst);
        QCOMPARE(antwoord.Tekst(2), tekst);
        // CHAR_LENGTH counts characters. Equality with the 14 characters of the text shows the
        // letters were stored as characters, not as their UTF-8 bytes.
        QCOMPARE(antwoord.Getal(3), double(tekst.size()));
        // Through the program's own escaping the backslash is dropped, the rest stays.
        Uitvoeren("update TALEN set TR='" + SqlTekst(tekst, true) + "' where ID=" + Id(id));
        antwoord.Open(Verbinding, "select TR from TALEN where ID=" + Id(id));
        // The same text with its backslash gone, matching the "escape" row of sqlTekst_data.
        QCOMPARE(antwoord.Tekst(0), QString::fromUtf8("a'b\"cdØüR°ŘśÙ"));
        antwoord.Close();
    }

    // With escape on, a single quote gets a backslash before it; with it off, the quote stays
    // bare. In both, a backslash in the input is dropped, double quotes pass through and empty
    // input stays empty.
    void sqlTekst_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QString>("uit");
        QTest::newRow("escape") << "a'b\\c" << true << "a\\'bc";
        QTest::newRow("tonen") << "a'b\\c" << false << "a'bc";
        QTest::newRow("dubbel") << "\"x\"" << true << "\"x\"";
        QTest::newRow("leeg") << "" << true << "";
    }
    void sqlTekst()
    {
        QFETCH(QString, in);
        QFETCH(bool, escape);
        QFETCH(QString, uit);
        QCOMPARE(SqlTekst(in, escape), uit);
    }

    void verbindingstekstHoudtWaardenBinnenAccolades()
    {
        // Each value is wrapped in braces, so the ';' inside the password stays part of the value
        // instead of ending the attribute.
        QString t = Verbindingstekst("gebr", "gehe;im", "MySQL ODBC 3.51 Driver", "host", "db", 3306, QString());
        QVERIFY(t.startsWith("uid={gebr};pwd={gehe;im};driver={MySQL ODBC 3.51 Driver};server={host};database={db};"));
        // The utf8mb4 character set and port 3306 follow the database attribute.
        QVERIFY(t.contains("CHARSET={utf8mb4};PORT={3306};"));
        // A value that could close its braces and add attributes is refused.
        QVERIFY(Verbindingstekst("x", "a};SERVER={evil", "d", "s", "db", 0, QString()).isEmpty());
    }

    void verbindingMisluktMetMelding()
    {
        // Saved so the connection can be restored at the end, since later cases need Verbinding
        // working.
        QString db0 = Databasenaam;
        kk::NepDialogen d;
        Databasenaam = "bestaat_niet_xyz";
        // With no such database, Verbinden returns false and shows exactly one message.
        QVERIFY(!Verbinden(true));
        QCOMPARE(d.berichten, QStringList{"Verbinding kan niet worden gemaakt"});
        // In test mode the names are shown first, also when the connection then fails.
        QTemporaryDir map;
        QFile f(map.filePath("check.it"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("oke\n");
        f.close();
        modAlgemeen::ZetTestbestand(f.fileName());
        d.berichten.clear();
        QVERIFY(!Verbinden(true));
        // Two messages now, the names first: the database, " @ ", then the server name.
        QCOMPARE(d.berichten, (QStringList{"bestaat_niet_xyz @ " + Servernaam, "Verbinding kan niet worden gemaakt"}));
        // Restores the test-mode path from initTestCase and the database name, then reconnects;
        // the last QVERIFY fails the case if that does not work.
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        Databasenaam = db0;
        QVERIFY(Verbinden(true));
    }

    void nieuwID()
    {
        kk::Recordset antwoord;
        QString naam = "diameter";
        // MaakTabel builds DIAMETER afresh; the first ID being 1 shows it starts with no rows.
        MaakTabel(naam);
        // With true, each call gives the next ID, 1 then 2; the call with false returns 2 again.
        QCOMPARE(NieuwID("DIAMETER", true), 1.0);
        QCOMPARE(NieuwID("DIAMETER", true), 2.0);
        QCOMPARE(NieuwID("DIAMETER", false), 2.0);
        antwoord.Open(Verbinding, "select * from DIAMETER where ID=1");
        // The row made by the first call has an empty NUMID and a zero KORR.
        QCOMPARE(antwoord.Tekst("NUMID"), QString());
        QCOMPARE(antwoord.Getal("KORR"), 0.0);
        antwoord.Close();
    }

    // Numbers are the clock's year and month followed by a four-digit counter. With the clock in
    // December 2026 the prefix is 202612, rows of other months are ignored, and the highest of
    // this month plus one comes back.
    void volgendNummer_data()
    {
        QTest::addColumn<QStringList>("bestaand");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("eerste van de maand") << QStringList{"2026110007"} << "2026120001";
        QTest::newRow("0041 wordt 0042") << QStringList{"2026120040", "2026120041", "2026110099"} << "2026120042";
        QTest::newRow("andere maanden tellen niet") << QStringList{"2027010005", "2025120050"} << "2026120001";
        // The counter is not kept to four digits: 2026129999 plus one gives 2026130000.
        QTest::newRow("9999 loopt door") << QStringList{"2026129999"} << "2026130000";
    }
    void volgendNummer()
    {
        QFETCH(QStringList, bestaand);
        QFETCH(QString, verwacht);
        // A fixed clock makes the prefix 202612 whatever the real date.
        kk::Klok::Zet(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
        // Emptied for each data row, so only that row's numbers are present.
        Uitvoeren("delete from VRACHTBRIEF");
        for (const QString& n : bestaand) Uitvoeren("insert into VRACHTBRIEF (ID, NUMID) values (0, ?)", {n});
        QCOMPARE(VolgendNummer("VRACHTBRIEF"), verwacht);
    }

    void tweeWerkplekkenKrijgenVerschillendeNummers()
    {
        kk::Klok::Zet(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
        Uitvoeren("delete from VRACHTBRIEF");
        // The highest number of the month, so A should get 2026120042 and B, waiting for A,
        // 2026120043.
        Uitvoeren("insert into VRACHTBRIEF (ID, NUMID) values (0, '2026120041')");
        kk::DbVerbinding a, b;
        a.Open(db->Verbindingstekst());
        b.Open(db->Verbindingstekst());
        // B's server session id, used below to see in the process list when B is waiting.
        const qlonglong sessieB = b.Vraag("select connection_id()").rijen.value(0).value(0).toLongLong();
        QString nummerA, nummerB, foutA, foutB;
        std::atomic<bool> mislukt = false;
        // A holds its number until B waits for the lock: B must then read A's row.
        std::promise<void> vastA, verderA;
        // Each workplace reserves a number, optionally signals and waits, then inserts its number
        // while the reservation r is still in scope.
        auto werkplek = [&mislukt](kk::DbVerbinding& v, QString& nummer, QString& fout, std::promise<void>* vast,
                           std::future<void> verder) {
            try {
                Nummerreservering r("VRACHTBRIEF", v);
                nummer = r.Nummer();
                // std::exchange clears vast, so the catch below cannot set the same promise a
                // second time, which would throw.
                if (vast) std::exchange(vast, nullptr)->set_value();
                if (verder.valid()) verder.wait();
                v.Uitvoeren("insert into VRACHTBRIEF (ID, NUMID) values (0, ?)", {nummer});
            } catch (const kk::DbFout& f) {
                fout = f.melding;
                mislukt = true;
                // Releases the main thread waiting on vastA even when the reservation throws
                // before the signal.
                if (vast) vast->set_value();
            }
        };
        std::thread t1(werkplek, std::ref(a), std::ref(nummerA), std::ref(foutA), &vastA, verderA.get_future());
        // B starts only after A holds its number.
        vastA.get_future().wait();
        std::thread t2(werkplek, std::ref(b), std::ref(nummerB), std::ref(foutB), nullptr, std::future<void>());
        // 'User lock' is the MySQL process-list state of a session waiting for a user-level lock;
        // a count of 1 for B's session means B is blocked behind A.
        const auto wachtOpSlot = [&] {
            return EersteWaarde("select count(*) as AANTAL from information_schema.processlist where ID=" +
                                    QString::number(sessieB) + " and STATE='User lock'",
                                "AANTAL") == QLatin1String("1");
        };
        QElapsedTimer klok;
        klok.start();
        bool wacht = false;
        while (!(wacht = wachtOpSlot()) && !mislukt && klok.elapsed() < 20000) QThread::msleep(2);
        // Lets A insert and finish; only then can B get the lock and read A's row.
        verderA.set_value();
        t1.join();
        t2.join();
        QVERIFY2(foutA.isEmpty() && foutB.isEmpty(), qPrintable(foutA + foutB));
        // Without this check, the numbers could differ just because B ran after A finished, not
        // because the lock made it wait.
        QVERIFY(wacht);
        QCOMPARE(nummerA, QString("2026120042"));
        QCOMPARE(nummerB, QString("2026120043"));
    }

    void logboek()
    {
        kk::Recordset antwoord;
        // The fixed clock gives the tijdstip 260307-090503 checked below.
        kk::Klok::Zet(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
        Uitvoeren("delete from LOGBOEK");
        Logboek("frmAlgemeen", "Drop TABLE IF EXISTS logfile");
        Logboek("frmAlgemeen", "Create table logfile(x int)");
        // The two mixed-case statements on logfile left no log row.
        antwoord.Open(Verbinding, "select count(*) from LOGBOEK");
        QCOMPARE(antwoord.Getal(0), 0.0);
        Logboek("frmAlgemeen", "drop table if exists logfile");
        UitvoerenMetLog("frmAlgemeen", "update TALEN set NE='it\\'s' where ID=0");
        // The first row is the lowercase drop from the step before, so MoveNext is needed to reach
        // the update.
        antwoord.Open(Verbinding, "select tijdstip, numid, aktie from LOGBOEK order by ID");
        QCOMPARE(antwoord.RecordCount(), 2);
        antwoord.MoveNext();
        QCOMPARE(antwoord.Tekst(0), QString("260307-090503"));
        // numid holds the form name passed to Logboek.
        QCOMPARE(antwoord.Tekst(1), QString("frmAlgemeen"));
        // Escaped on the way in, so the log holds the statement without its backslashes.
        QCOMPARE(antwoord.Tekst(2), QString("update TALEN set NE='it's' where ID=0"));
        antwoord.Close();
    }

    // A save's log line is looked for once the broken session is gone: a session the server still
    // keeps is ended first, and its open transaction with it; a commit that landed stays.
    void logspoorNaDeVerbrokenSessie_data()
    {
        QTest::addColumn<bool>("bevestigd");
        QTest::newRow("bevestigd, antwoord verloren") << true;
        QTest::newRow("transactie nog open") << false;
    }
    void logspoorNaDeVerbrokenSessie()
    {
        QFETCH(bool, bevestigd);
        Uitvoeren("delete from LOGBOEK");
        kk::DbVerbinding oud;
        oud.Open(db->Verbindingstekst(), {Sessiemodus()});
        // Session id of oud, to check afterwards that the server no longer lists it.
        const qlonglong id = oud.Vraag("select connection_id()").rijen.value(0).value(0).toLongLong();
        oud.BeginTransactie();
        // Row written inside the transaction of oud; it is committed only in the bevestigd row.
        oud.Uitvoeren("insert into LOGBOEK values (0, '260307-090503', 'frmProef', 'update TALEN set NE=1')");
        if (bevestigd) oud.Commit();
        Verbinding.ProefVerlorenSessie(oud);
        // Returns true once the session is gone; the process-list count below checks the server
        // side.
        QVERIFY(Verbinding.VerlorenSessieWeg());
        QCOMPARE(EersteWaarde("select count(*) as AANTAL from information_schema.processlist where ID=" + QString::number(id),
                              "AANTAL"),
                 QString("0"));
        // The row stays only when its commit landed.
        QCOMPARE(EersteWaarde("select count(*) as AANTAL from LOGBOEK where tijdstip='260307-090503' and "
                              "aktie='update TALEN set NE=1'",
                              "AANTAL"),
                 QString(bevestigd ? "1" : "0"));
    }

    // A caller walking an answer may look values up while it walks: no look-up touches it.
    void opzoekenLaatAntwoordenStaan()
    {
        Uitvoeren("delete from PROJECT");
        // Two projects, so each result set below has a second row to stand on.
        Uitvoeren("insert into PROJECT (ID, NUMID, OMSCHRY) values (5, '00010', 'Brug'), (9, '00011', 'Tweede')");
        kk::Recordset eigen[4];
        kk::Recordset* gedeeld[] = {&eigen[0], &eigen[1], &eigen[2], &eigen[3]};
        for (kk::Recordset* r : gedeeld) {
            // Each set is opened on the first row and moved to the second, where it is checked
            // again after the look-ups.
            r->Open(Verbinding, "select NUMID from PROJECT order by ID");
            r->MoveNext();
        }
        QCOMPARE(modAlgemeen::ZoekID("PROJECT", "NUMID", "00010"), 5.0);
        QCOMPARE(modAlgemeen::ZoekIDopNummer("PROJECT", "00011"), 9.0);
        QCOMPARE(modAlgemeen::NummerVanID("PROJECT", 5), QString("00010"));
        QCOMPARE(modAlgemeen::LeesVeld("PROJECT", "OMSCHRY", "00011"), QString("Tweede"));
        QCOMPARE(modAlgemeen::ProjectNaam("00010"), QString("Brug"));
        QCOMPARE(modAlgemeen::EersteVeld("select count(*) as AANTAL from PROJECT", "AANTAL"), QString("2"));
        // PROJECT holds IDs 5 and 9, so a new ID is above 9.
        QVERIFY(NieuwID("PROJECT", true) > 9);
        // The monthly number is ten characters: six for year and month, four for the counter.
        QCOMPARE(VolgendNummer("PROJECT").size(), 10);
        BewaarWaarde("frmProef", "1");
        QCOMPARE(LeesWaarde("frmProef"), QString("1"));
        LeesParameters();
        QVERIFY(LeesFirmagegevens());
        LeesDatabaseVersie();
        for (kk::Recordset* r : gedeeld) {
            // Each result set is still on its second row, 00011, after all the look-ups.
            QVERIFY(!r->Eof());
            QCOMPARE(r->Tekst(0), QString("00011"));
            r->Close();
        }
        // Names that are no plain names never reach the server.
        QVERIFY_THROWS_EXCEPTION(kk::DbFout, modAlgemeen::ZoekID("PROJECT where 1=1 or NUMID", "NUMID", "x"));
        QVERIFY_THROWS_EXCEPTION(kk::DbFout, modAlgemeen::LeesVeld("PROJECT", "(select 1)", "x"));
        QVERIFY_THROWS_EXCEPTION(kk::DbFout, NieuwID("PROJECT set NUMID='x', ID", true));
    }

    void leesIDs()
    {
        Uitvoeren("delete from PROJECT");
        Uitvoeren("insert into PROJECT (ID, NUMID, OMSCHRY) values (5, '00010', 'a'), (9, '00010', 'b'), (12, '00011', 'c')");
        // Parameters may be a list or a single number; the IDs come back in the statement's order.
        QCOMPARE(LeesIDs("select ID from PROJECT where NUMID=? order by ID desc", kk::Parameters{"00010"}),
                 (QList<qlonglong>{9, 5}));
        QCOMPARE(LeesIDs("select ID from PROJECT where ID>? order by ID", 5.0), (QList<qlonglong>{9, 12}));
        // No matching rows gives an empty list.
        QCOMPARE(LeesIDs("select ID from PROJECT where ID>? order by ID", 12.0), QList<qlonglong>{});
        // Read whole: the rows may go while the list is walked.
        for (qlonglong id : LeesIDs("select ID from PROJECT order by ID", kk::Parameters{}))
            Uitvoeren("delete from PROJECT where ID=?", {id});
        QCOMPARE(EersteWaarde("select count(*) as AANTAL from PROJECT", "AANTAL"), QString("0"));
    }

    void opzoeken()
    {
        Uitvoeren("delete from PROJECT");
        Uitvoeren("insert into PROJECT (ID, NUMID, OMSCHRY) values (5, '00010', 'Brug'), (9, '00010', 'Tweede'), (12, '00011', 'x''y')");
        // ID 0 finds no row and gives empty text.
        QCOMPARE(modAlgemeen::NummerVanID("PROJECT", 0), QString());
        QCOMPARE(modAlgemeen::NummerVanID("PROJECT", 12), QString("00011"));
        // NUMID 00010 is on IDs 5 and 9; the look-up returns 5.
        QCOMPARE(modAlgemeen::ZoekID("PROJECT", "NUMID", "00010"), 5.0);
        // A value holding quotes is matched as plain text, finds nothing and gives 0.
        QCOMPARE(modAlgemeen::ZoekID("PROJECT", "NUMID", "' or ''='"), 0.0);
        QCOMPARE(modAlgemeen::ZoekIDopNummer("PROJECT", "00011"), 12.0);
        QCOMPARE(modAlgemeen::ZoekIDopNummer("PROJECT", "99999"), 0.0);
        // The doubled quote in the insert stores one quote, and it comes back as one.
        QCOMPARE(modAlgemeen::ProjectNaam("00011"), QString("x'y"));
        QCOMPARE(modAlgemeen::ProjectNaam("x' or '1'='1"), QString());
        QCOMPARE(modAlgemeen::LeesVeld("PROJECT", "OMSCHRY", "00010"), QString("Brug"));
        QCOMPARE(modAlgemeen::EersteVeld("select count(*) as AANTAL from PROJECT", "AANTAL"), QString("3"));
        // A statement with no rows gives empty text.
        QCOMPARE(modAlgemeen::EersteVeld("select NUMID from PROJECT where ID=77", "NUMID"), QString());
    }

    void foutGeeftServertekst()
    {
        try {
            Uitvoeren("select * from BESTAAT_NIET");
            QFAIL("geen fout");
        } catch (const kk::DbFout& f) {
            // melding carries the server's own text, here its missing-table message.
            QVERIFY(f.melding.contains("doesn't exist"));
            kk::NepDialogen d;
            // MeldFout shows a single message that includes melding.
            MeldFout(f);
            QCOMPARE(d.berichten.size(), 1);
            QVERIFY(d.berichten[0].contains(f.melding));
        }
    }

};

KK_TESTSUITE(tst_database, TstDatabase, Widgets)
#include "tst_database.moc"

