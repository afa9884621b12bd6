/*
 * Tests modVerwijderen::Verwijderen, which removes a record at a level (0 project, 1 part, 3
 * schedule, 4 post) together with everything under it, after one yes/no question. Each test
 * function starts from the fill in init, which is checked against Beginstand. Afterwards the test
 * compares Stand, a single line listing what is left in every table the cascade could reach.
 * NepDialogen supplies the answers and records every message shown, so each test also checks how
 * many dialogs appeared and what they said. Further cases break the connection at the commit, lose
 * a delete's answer, make a delete fail through a trigger or pass a bad post table name, and each
 * expects the rows to stay or go together.
 */
#include "Commitbreuk.h"
#include "NepDialogen.h"
#include "Tabelstand.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/modKnikkaarten.h"
#include "editor/Verwijderen.h"
#include "schema/Tabeldefinitie.h"

#include <QtTest>

using namespace modKnikkaarten;
using modVerwijderen::Verwijderuitkomst;

namespace {

// Two projects whose post tables hold the same post IDsVerwijderen, so a delete in the wrong table shows.
// Project 1: part 11 (schedules 101 with posts 1 and 2, 102 with post 3), part 12 (schedule
// 103 with post 4). Project 10: part 13 (schedule 104 with posts 1, 2 and 3). One drawing each.
const char* const Beginstand =
    "PROJECT:1,10 ONDERDEEL:11,12,13 KNIKKAART:101,102,103,104 "
    "P00000001:1,2,3,4 P00000010:1,2,3 TEKENING:2 LOGBOEK:0";

// Creates the seven tables and fills them with fixed IDs, so expected states can name rows by ID.
// init compares the result with Beginstand before every test function.
void VulVerwijderen()
{
    for (QString t : {QStringLiteral("PROJECT"), QStringLiteral("ONDERDEEL"), QStringLiteral("KNIKKAART"),
                      QStringLiteral("TEKENING"), QStringLiteral("LOGBOEK"), QStringLiteral("P00000001"),
                      QStringLiteral("P00000010")})
        MaakTabel(t);
    Uitvoeren("insert into PROJECT (ID,NUMID) values (1,'0001'),(10,'0010')");
    Uitvoeren("insert into ONDERDEEL (ID,NUMID,KOPID) values (11,'01',1),(12,'02',1),(13,'01',10)");
    // Only schedule 101 has a waybill number and a voucher, the case named in cascade_data. Its
    // delete is still expected to succeed.
    Uitvoeren("insert into KNIKKAART (ID,NUMID,ONDID,VRNR,BONNR,LDATUM,GEWICHT) values "
              "(101,'0001',11,'2024020001',7,'15-02-24',100),(102,'0002',11,'',0,'',0),"
              "(103,'0001',12,'',0,'',0),(104,'0001',13,'',0,'',0)");
    // Posts 1 to 3 exist in both post tables, so a delete that picks the wrong table removes a row
    // the expected state keeps.
    Uitvoeren("insert into P00000001 (ID,NUMID,KKID) values (1,'001',101),(2,'002',101),(3,'001',102),(4,'001',103)");
    Uitvoeren("insert into P00000010 (ID,NUMID,KKID) values (1,'001',104),(2,'002',104),(3,'003',104)");
    // Drawing T1 belongs to project 1, yet every expected state keeps TEKENING at 2 rows, so none
    // of these cascades removes drawings.
    Uitvoeren("insert into TEKENING (ID,NUMID,KOPID) values (1,'T1',1),(2,'T2',10)");
}

QString IDsVerwijderen(const QString& tabel)
{
    // Looks the table up case-insensitively in the current schema first, because a project delete
    // drops its post table and a select on it would fail.
    kk::DbVerbinding::Antwoord a = Verbinding.Vraag(
        QStringLiteral("select count(*) from information_schema.tables where table_schema=database() "
                       "and lower(table_name)=lower(?)"), {tabel});
    // A missing table reads as "name:-", which differs from an existing empty table, shown as
    // "name:" with nothing after the colon.
    if (a.rijen.value(0).value(0).toLongLong() == 0) return tabel + ":-";
    // Sorting by ID makes the string independent of the order in which the server returns rows.
    a = Verbinding.Vraag("select ID from " + tabel + " order by ID");
    QStringList ids;
    for (const auto& r : a.rijen) ids << r.value(0).toString();
    return tabel + ':' + ids.join(',');
}

QString AantalVerwijderen(const QString& tabel)
{
    // Gives only the row count, for tables whose rows the cascade tests don't name by ID.
    return tabel + ':' + Verbinding.Vraag("select count(*) from " + tabel).rijen.value(0).value(0).toString();
}

// Every table the cascade could touch, in one line.
QString Stand()
{
    // Lists five tables by their IDs and TEKENING and LOGBOEK by count. For example, after
    // deleting schedule 101 it holds "KNIKKAART:102,103,104 P00000001:3,4".
    return QStringList{IDsVerwijderen("PROJECT"), IDsVerwijderen("ONDERDEEL"), IDsVerwijderen("KNIKKAART"), IDsVerwijderen("P00000001"),
                       IDsVerwijderen("P00000010"), AantalVerwijderen("TEKENING"), AantalVerwijderen("LOGBOEK")}.join(' ');
}

// k more posts in schedule 101 of project 1, and as many with the same IDsVerwijderen in project 10's
// post table.
void VulPostenVerwijderen(int k)
{
    QStringList rijen;
    // Only %1 and %2 are filled here, so %3 stays in the text for the two inserts to replace. For
    // k = 3 this builds (100,'000',%3),(101,'001',%3),(102,'002',%3).
    for (int i = 0; i < k; ++i) rijen << QString("(%1,'%2',%3)").arg(100 + i).arg(i, 3, 10, QChar('0'));
    // The extra posts go under schedule 101, so deleting that schedule, its part or its project
    // must remove them too.
    Uitvoeren("insert into P00000001 (ID,NUMID,KKID) values " + rijen.join(',').replace("%3", "101"));
    // The same IDs, from 100 on, go under schedule 104 in project 10's table; these rows must
    // survive every delete in project 1.
    Uitvoeren("insert into P00000010 (ID,NUMID,KKID) values " + rijen.join(',').replace("%3", "104"));
}

} // namespace

// Each slot runs against one test database created once for the class, and init refills it before
// every test function.
class TstVerwijderen : public QObject {
    Q_OBJECT
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        // One database serves the whole class and is released again in cleanupTestCase.
        db = std::make_unique<kk::Testdatabase>("verwijderen_cascade");
        QVERIFY(db->ok());
    }
    void cleanupTestCase() { db.reset(); }
    void init()
    {
        VulVerwijderen();
        // If the fill does not match, the test function stops here, before a delete runs on an
        // unexpected state.
        QCOMPARE(Stand(), QString(Beginstand));
    }

    void cascade_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<double>("id");
        QTest::addColumn<QString>("posttabel");
        QTest::addColumn<QString>("stand");
        // A post is found by its ID in the table passed, so post 2 leaves only P00000001 here.
        QTest::newRow("post in the table of its own project") << 4 << 2.0 << "P00000001"
            << "PROJECT:1,10 ONDERDEEL:11,12,13 KNIKKAART:101,102,103,104 "
               "P00000001:1,3,4 P00000010:1,2,3 TEKENING:2 LOGBOEK:0";
        // With the other table, the same ID 2 goes from project 10's posts instead, and project
        // 1's posts are untouched.
        QTest::newRow("post of the other project") << 4 << 2.0 << "P00000010"
            << "PROJECT:1,10 ONDERDEEL:11,12,13 KNIKKAART:101,102,103,104 "
               "P00000001:1,2,3,4 P00000010:1,3 TEKENING:2 LOGBOEK:0";
        // Deleting schedule 101 takes posts 1 and 2, which carry KKID 101, and leaves post 3 of
        // schedule 102.
        QTest::newRow("schedule on a waybill with a voucher, and its posts") << 3 << 101.0 << "P00000001"
            << "PROJECT:1,10 ONDERDEEL:11,12,13 KNIKKAART:102,103,104 "
               "P00000001:3,4 P00000010:1,2,3 TEKENING:2 LOGBOEK:0";
        // Part 11 takes schedules 101 and 102 and their posts 1, 2 and 3. Part 12 keeps schedule
        // 103 and post 4.
        QTest::newRow("part with its schedules and posts") << 1 << 11.0 << "P00000001"
            << "PROJECT:1,10 ONDERDEEL:12,13 KNIKKAART:103,104 "
               "P00000001:4 P00000010:1,2,3 TEKENING:2 LOGBOEK:0";
        // No post table is passed for a project. Deleting project 1 drops P00000001 whole, which
        // Stand shows as "P00000001:-", and removes parts 11 and 12 and schedules 101 to 103.
        QTest::newRow("project 1, its post table dropped") << 0 << 1.0 << ""
            << "PROJECT:10 ONDERDEEL:13 KNIKKAART:104 "
               "P00000001:- P00000010:1,2,3 TEKENING:2 LOGBOEK:0";
        // Project 10 drops P00000010 and leaves every row of project 1.
        QTest::newRow("project 10 leaves project 1 whole") << 0 << 10.0 << ""
            << "PROJECT:1 ONDERDEEL:11,12 KNIKKAART:101,102,103 "
               "P00000001:1,2,3,4 P00000010:- TEKENING:2 LOGBOEK:0";
    }
    void cascade()
    {
        QFETCH(int, niveau);
        QFETCH(double, id);
        QFETCH(QString, posttabel);
        QFETCH(QString, stand);
        // One yes is queued for the confirmation. The expected message list shows that a
        // successful delete shows exactly one dialog.
        kk::NepDialogen d;
        d.antwoorden << kk::vbJa;
        QCOMPARE(modVerwijderen::Verwijderen(niveau, id, posttabel, "Onderhoud projecten"), Verwijderuitkomst::Verwijderd);
        QCOMPARE(d.berichten, QStringList{"Verwijderen"});
        QCOMPARE(Stand(), stand);
    }

    void nietsOfGeweigerd_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<double>("id");
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<Verwijderuitkomst>("uitkomst");
        QTest::addColumn<int>("vragen");
        // ID 0 means no record, so no question is asked even though a yes is queued.
        QTest::newRow("no record shown") << 0 << 0.0 << int(kk::vbJa) << Verwijderuitkomst::Niets << 0;
        QTest::newRow("new post not yet saved") << 4 << 0.0 << int(kk::vbJa) << Verwijderuitkomst::Niets << 0;
        // Level 2 deletes nothing here, even for an existing ID 1.
        QTest::newRow("drawing level") << 2 << 1.0 << int(kk::vbJa) << Verwijderuitkomst::Niets << 0;
        // A no, or a closed box, gives Geweigerd after exactly one question and leaves every row.
        QTest::newRow("No to the question") << 0 << 1.0 << int(kk::vbNee) << Verwijderuitkomst::Geweigerd << 1;
        QTest::newRow("box closed") << 3 << 101.0 << int(kk::vbAnnuleren) << Verwijderuitkomst::Geweigerd << 1;
    }
    void nietsOfGeweigerd()
    {
        QFETCH(int, niveau);
        QFETCH(double, id);
        QFETCH(int, antwoord);
        QFETCH(Verwijderuitkomst, uitkomst);
        QFETCH(int, vragen);
        kk::NepDialogen d;
        d.antwoorden << antwoord;
        QCOMPARE(modVerwijderen::Verwijderen(niveau, id, "P00000001", "Onderhoud projecten"), uitkomst);
        // vragen counts every dialog. Zero for Niets proves the queued answer is never asked for.
        QCOMPARE(d.berichten.size(), vragen);
        QCOMPARE(Stand(), QString(Beginstand));
    }

    void projectZonderPosttabel()
    {
        // The project's post table is already gone, and the delete must still remove project 1's
        // other rows without an error.
        Uitvoeren("drop table P00000001");
        kk::NepDialogen d;
        d.antwoorden << kk::vbJa;
        QCOMPARE(modVerwijderen::Verwijderen(0, 1, "P00000001", "Onderhoud projecten"), Verwijderuitkomst::Verwijderd);
        QCOMPARE(Stand(), QString("PROJECT:10 ONDERDEEL:13 KNIKKAART:104 "
                                  "P00000001:- P00000010:1,2,3 TEKENING:2 LOGBOEK:0"));
    }

    void ongeldigePosttabel_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("posttabel");
        // These names don't have the form the post tables use: a valid name followed by extra SQL
        // text, a table that exists but holds projects, and a name one digit short.
        QTest::newRow("post") << 4 << "P00000001 or 1=1";
        QTest::newRow("schedule") << 3 << "PROJECT";
        QTest::newRow("part") << 1 << "P0000001";
    }
    void ongeldigePosttabel()
    {
        QFETCH(int, niveau);
        QFETCH(QString, posttabel);
        kk::NepDialogen d;
        d.antwoorden << kk::vbJa;
        // The ID exists at each level (post 1, schedule 101, part 11), so only the table name can
        // make the call fail.
        QCOMPARE(modVerwijderen::Verwijderen(niveau, niveau == 4 ? 1 : niveau == 3 ? 101 : 11, posttabel, "x"),
                 Verwijderuitkomst::Fout);
        // The second message is the refusal of the name, shown after the question, and no row
        // changes.
        QCOMPARE(d.berichten.size(), 2);
        QVERIFY2(d.berichten.last().contains("Ongeldige posttabel"), qPrintable(d.berichten.last()));
        QCOMPARE(Stand(), QString(Beginstand));
    }

    // The cascade deletes its rows and nothing else, not a cell of another row, and the
    // statements it sends do not grow with the posts below the record.
    void alleenDeCascade_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<double>("id");
        QTest::addColumn<int>("rijen");  // the rows gone besides the k extra posts
        // Schedule 101 with posts 1 and 2 is 3 rows. Part 11 with schedules 101 and 102 and posts
        // 1 to 3 is 6. Project 1 with parts 11 and 12, schedules 101 to 103 and posts 1 to 4 is
        // 10.
        QTest::newRow("schedule") << 3 << 101.0 << 3;
        QTest::newRow("part") << 1 << 11.0 << 6;
        QTest::newRow("project") << 0 << 1.0 << 10;
    }
    void alleenDeCascade()
    {
        QFETCH(int, niveau);
        QFETCH(double, id);
        QFETCH(int, rijen);
        const QStringList tabellen{"PROJECT", "ONDERDEEL", "KNIKKAART", "P00000001", "P00000010", "TEKENING", "LOGBOEK"};
        QList<qlonglong> opdrachten;
        // Runs the same delete with 3 and with 30 extra posts, refilling each time, so the
        // statement counts of the two runs can be compared.
        for (int k : {3, 30}) {
            VulVerwijderen();
            VulPostenVerwijderen(k);
            // Takes a snapshot of all seven tables before the delete, to compare with one taken
            // after it.
            const auto voor = kk::test::LeesTabellen(tabellen);
            kk::NepDialogen d;
            d.antwoorden << kk::vbJa;
            // Counts only the statements sent during the delete, not those of the fill or the
            // snapshots.
            const qlonglong begin = kk::test::Opdrachten();
            QCOMPARE(modVerwijderen::Verwijderen(niveau, id, "P00000001", "x"), Verwijderuitkomst::Verwijderd);
            opdrachten << kk::test::Opdrachten() - begin;
            const QStringList weg = kk::test::Wijzigingen(voor, kk::test::LeesTabellen(tabellen));
            // Every change must be a removal ending in ":-", so no cell of a remaining row
            // changed.
            QCOMPARE(weg.filter(QRegularExpression(":-$")), weg);
            // For the project with k = 30 that is 40 rows, with the rows of the dropped post table
            // counted as removed.
            QCOMPARE(weg.size(), rijen + k);
            // Nothing of project 10 may appear among the changes.
            for (const char* ander : {"PROJECT:10:", "ONDERDEEL:13:", "KNIKKAART:104:", "P00000010:"})
                QCOMPARE(weg.filter(ander), QStringList());
        }
        // Equal counts for 3 and 30 extra posts mean the number of statements does not grow with
        // the posts under the record.
        QCOMPARE(opdrachten[0], opdrachten[1]);
    }

    // The connection breaks at the deletion's commit: the answer lost after the server
    // committed, or the session gone before. The user is told what is true, and what the rows
    // show agrees: all gone (a project's post table too), or all there.
    void breukBijDeCommit_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<double>("id");
        QTest::addColumn<bool>("bereikt");
        QTest::addColumn<QString>("stand");
        const QString schedule = "PROJECT:1,10 ONDERDEEL:11,12,13 KNIKKAART:102,103,104 "
                                 "P00000001:3,4 P00000010:1,2,3 TEKENING:2 LOGBOEK:0";
        const QString part = "PROJECT:1,10 ONDERDEEL:12,13 KNIKKAART:103,104 P00000001:4 P00000010:1,2,3 TEKENING:2 LOGBOEK:0";
        const QString project = "PROJECT:10 ONDERDEEL:13 KNIKKAART:104 P00000001:- P00000010:1,2,3 TEKENING:2 LOGBOEK:0";
        // Each level runs twice. In one run the server committed before the answer was lost, so
        // the full cascade's state is expected. In the other the session ended before the commit,
        // so Beginstand is expected.
        for (bool bereikt : {true, false}) {
            const char* geval = bereikt ? "committed" : "not sent";
            QTest::addRow("schedule, %s", geval) << 3 << 101.0 << bereikt << (bereikt ? schedule : QString(Beginstand));
            QTest::addRow("part, %s", geval) << 1 << 11.0 << bereikt << (bereikt ? part : QString(Beginstand));
            QTest::addRow("project, %s", geval) << 0 << 1.0 << bereikt << (bereikt ? project : QString(Beginstand));
        }
    }
    void breukBijDeCommit()
    {
        QFETCH(int, niveau);
        QFETCH(double, id);
        QFETCH(bool, bereikt);
        QFETCH(QString, stand);
        kk::NepDialogen d;
        d.antwoorden << kk::vbJa;
        Verwijderuitkomst uitkomst;
        {
            // The break exists only inside this block, around the delete, and the rows are read
            // after the block ends. bereikt picks which of the two breaks happens.
            kk::Commitbreuk breuk(Verbinding, db->Verbindingstekst(), bereikt);
            uitkomst = modVerwijderen::Verwijderen(niveau, id, "P00000001", "x");
            // Confirms the break really happened, so the test cannot pass on a delete that never
            // reached the commit.
            QVERIFY(breuk.Gebroken());
        }
        // Only a commit that reached the server counts as Verwijderd. The message after the
        // question tells the user whether the deletion was saved.
        QCOMPARE(uitkomst, bereikt ? Verwijderuitkomst::Verwijderd : Verwijderuitkomst::Fout);
        QCOMPARE(d.berichten, (QStringList{"Verwijderen", bereikt ? VerbrokenWelOpgeslagen() : VerbrokenNietOpgeslagen()}));
        QCOMPARE(Stand(), stand);
    }

    // The answer of the deletion's first statement is lost. Every level, a post too, deletes in a
    // transaction that went with the session: everything is there, as the user is told.
    void antwoordVerloren_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<double>("id");
        QTest::addColumn<QString>("stand");
        QTest::newRow("post") << 4 << 2.0 << QString(Beginstand);
        QTest::newRow("schedule") << 3 << 101.0 << QString(Beginstand);
        QTest::newRow("part") << 1 << 11.0 << QString(Beginstand);
        QTest::newRow("project") << 0 << 1.0 << QString(Beginstand);
    }
    void antwoordVerloren()
    {
        QFETCH(int, niveau);
        QFETCH(double, id);
        QFETCH(QString, stand);
        kk::NepDialogen d;
        d.antwoorden << kk::vbJa;
        Verwijderuitkomst uitkomst;
        {
            // Loses the answer to a statement that starts with "delete ".
            kk::Antwoordbreuk breuk(Verbinding, "delete ");
            uitkomst = modVerwijderen::Verwijderen(niveau, id, "P00000001", "x");
            QVERIFY(breuk.Gebroken());
        }
        // The outcome is Fout at every level, with the not-saved message after the question.
        QCOMPARE(uitkomst, Verwijderuitkomst::Fout);
        QCOMPARE(d.berichten, (QStringList{"Verwijderen", VerbrokenNietOpgeslagen()}));
        QCOMPARE(Stand(), stand);
    }

    // A statement that fails leaves every row as it was: the deletion is all or nothing.
    void mislukt_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<double>("id");
        QTest::addColumn<QString>("tabel");
        QTest::newRow("schedule") << 3 << 101.0 << "KNIKKAART";
        QTest::newRow("part") << 1 << 11.0 << "ONDERDEEL";
        QTest::newRow("project") << 0 << 1.0 << "PROJECT";
    }
    void mislukt()
    {
        QFETCH(int, niveau);
        QFETCH(double, id);
        QFETCH(QString, tabel);
        // Creates a trigger that fails every delete on the given table with SQLSTATE 45000 and the
        // text 'geweigerd'.
        Uitvoeren("create trigger WEIGER before delete on " + tabel
                  + " for each row signal sqlstate '45000' set message_text = 'geweigerd'");
        kk::NepDialogen d;
        d.antwoorden << kk::vbJa;
        // The outcome is kept and the trigger dropped before any check, so a failing QCOMPARE
        // doesn't leave the trigger behind for later test functions.
        const auto uitkomst = modVerwijderen::Verwijderen(niveau, id, "P00000001", "x");
        Uitvoeren("drop trigger WEIGER");
        QCOMPARE(uitkomst, Verwijderuitkomst::Fout);
        QCOMPARE(d.berichten.size(), 2);
        // The server's message reaches the user in the error dialog.
        QVERIFY2(d.berichten.last().contains("geweigerd"), qPrintable(d.berichten.last()));
        // Whatever the failing statement's table, every row is back, including any removed earlier
        // in the same deletion.
        QCOMPARE(Stand(), QString(Beginstand));
    }
};

KK_TESTSUITE(tst_verwijderen, TstVerwijderen, Widgets)
#include "tst_verwijderen.moc"
