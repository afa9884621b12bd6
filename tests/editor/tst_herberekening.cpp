#include "Commitbreuk.h"
#include "Commitgevallen.h"
#include "Tabelstand.h"
#include "Slotwacht.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Klok.h"
#include "core/Opslag.h"
#include "core/modKnikkaarten.h"
#include "editor/Editorgegevens.h"
#include "editor/Herberekening.h"
#include "editor/Weekgewicht.h"
#include "schema/Tabeldefinitie.h"

#include <QtTest>
#include <optional>

using namespace modKnikkaarten;

namespace {

const QStringList Tabellen{"KNIKKAART", "P00000001", "P00000002", "WEKEN", "NET", "SUPPORT", "CONSTRUCTIE"};

// Project 1: part 11 (schedule 101 with posts 1 to 6, schedule 102 with posts 7 to 12), part 12
// (schedule 103 with post 14, schedule 104 without posts). Project 2: part 13 with schedule 105,
// whose posts live in P00000002; a post of project 1's table that belongs to schedule 105 and
// one of no schedule at all are none of project 1's. Every post kind, a type whose master row
// is gone, a type stored with a blank in front and one the master table writes in lower case.
// WEKEN holds the first delivery date twice: only its first row is booked.
void Vul()
{
    for (QString t : {QStringLiteral("ONDERDEEL"), QStringLiteral("KNIKKAART"), QStringLiteral("NET"),
                      QStringLiteral("SUPPORT"), QStringLiteral("P00000001"), QStringLiteral("P00000002")})
        MaakTabel(t);
    Uitvoeren("drop table if exists CONSTRUCTIE");
    Uitvoeren("create table CONSTRUCTIE like SUPPORT");
    Uitvoeren("drop table if exists WEKEN");
    Uitvoeren("create table WEKEN (ID int auto_increment primary key, NUMID char(10) default '', "
              "OMSCH char(10) default '', GEWICHT decimal(12,2) default 0)");
    Uitvoeren("insert into WEKEN (ID, NUMID, GEWICHT) values (1,'2024-03-05',100),(2,'2024-03-20',0),"
              "(3,'2024-03-05',50),(4,'2024-04-01',10)");
    Uitvoeren("insert into NET (NUMID, HOOFD, VERDEEL, LENGTE, BREED, GEWICHT) values "
              "('Q188A','8-150','8-150',5000,2150,32.5),('q257a','9-150','7-200',6000,2150,41.15)");
    Uitvoeren("insert into SUPPORT (NUMID, LENGTE, GEWICHT) values ('H23',600,2.5)");
    Uitvoeren("insert into CONSTRUCTIE (NUMID, LENGTE, GEWICHT) values ('K1',1200,12.25)");
    Uitvoeren("insert into ONDERDEEL (ID,NUMID,KOPID) values (11,'01',1),(12,'02',1),(13,'01',2)");
    Uitvoeren("insert into KNIKKAART (ID,NUMID,ONDID,GEWICHT,LDATUM) values "
              "(101,'0001',11,5,'05-03-24'),(102,'0002',11,0,'20-03-24'),(103,'0001',12,99.99,''),"
              "(104,'0002',12,7.5,'01-04-24'),(105,'0001',13,1,'05-03-24')");
    Uitvoeren("insert into P00000001 (ID,NUMID,DIAMETER,EGEWICHT,AANTAL,LENGTE,KLENGTE,KLENGTE2,BGEWICHT,NGEWICHT,"
              "DEEL1,SOORT,KKID) values "
              "(1,'001','12',0.89,'2*5',4000,3985,0,1,1,'','9',101),"
              "(2,'002','10',0.62,'3',2000,2500,1500,0,0,'','',101),"
              "(3,'003',' Q188A',30,'2',0,0,0,0,0,'oud','N',101),"
              "(4,'004','X999',4.25,'4',0,0,0,0,0,'weg','N',101),"
              "(5,'005','H23',1,'3',100,100,0,0,0,'','S',101),"
              "(6,'006','K1',0,'1',0,0,0,0,0,'','C',101),"
              "(7,'001','10',0,'1',11310,0,0,11.11,11.11,'S spiraal','0',102),"
              "(8,'002','10',0,'1',785,0,0,2.22,2.22,'H','H',102),"
              "(9,'003','10',0,'1',500,0,0,3.33,3.33,'K','K',102),"
              "(10,'004','',1.25,'3',0,0,0,0,0,'','D',102),"
              "(11,'005','Q188A',2.5,'2',0,0,0,0,0,'P pas','P',102),"
              "(12,'006','Q257A',0,'1',0,0,0,0,0,'','N',102),"
              "(13,'001','12',0.89,'1',1000,1000,0,7,7,'','9',105),"
              "(14,'001','8',0.4,'10',1500,1490,0,0,0,'','9',103),"
              "(15,'001','12',0.89,'1',1000,1000,0,8,8,'','9',0)");
    Uitvoeren("insert into P00000002 (ID,NUMID,DIAMETER,EGEWICHT,AANTAL,LENGTE,KLENGTE,BGEWICHT,NGEWICHT,SOORT,KKID) "
              "values (1,'001','12',0.89,'1',1000,1000,9,9,'9',105)");
}

// What the recalculation writes into the posts whose weights depend neither on the specific
// weight nor on net or gross: meshes, supports and construction items from their master rows
// (a mesh type that is gone keeps its weight of one piece), sundry items and fitted meshes.
// Spirals, half and quarter circles keep their weights.
const QStringList Vast{
    "P00000001:3:BGEWICHT=65",
    "P00000001:3:DEEL1=N         Q188A     8-150     8-150      500,0 215,0 32,50",
    "P00000001:3:EGEWICHT=32.5",
    "P00000001:3:NGEWICHT=65",
    "P00000001:4:BGEWICHT=17",
    "P00000001:4:NGEWICHT=17",
    "P00000001:5:BGEWICHT=7.5",
    "P00000001:5:DEEL1= H23 6002,50",
    "P00000001:5:EGEWICHT=2.5",
    "P00000001:5:LENGTE=600",
    "P00000001:5:NGEWICHT=7.5",
    "P00000001:6:BGEWICHT=2.25",
    "P00000001:6:DEEL1=  K112002,25",
    "P00000001:6:EGEWICHT=2.25",
    "P00000001:6:LENGTE=1200",
    "P00000001:6:NGEWICHT=2.25",
    "P00000001:10:BGEWICHT=3.75",
    "P00000001:10:NGEWICHT=3.75",
    "P00000001:11:BGEWICHT=5",
    "P00000001:11:NGEWICHT=5",
    "P00000001:12:BGEWICHT=41.15",
    "P00000001:12:DEEL1=N         q257a     9-150     7-200      600,0 215,0 41,15",
    "P00000001:12:EGEWICHT=41.15",
    "P00000001:12:NGEWICHT=41.15"};

} // namespace

class TstHerberekening : public QObject {
    Q_OBJECT
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>("herberekening");
        QVERIFY(db->ok());
        ParameterW1[9] = 10;
        // The planning gives a schedule without delivery date today's.
        kk::Klok::Zet(QDateTime(QDate(2024, 3, 12), QTime(10, 0)));
    }
    void cleanupTestCase()
    {
        kk::Klok::Terug();
        db.reset();
    }
    void init() { Vul(); }

    // Every cell that the recalculation of project 1 changes, in every table it could touch.
    void project_data()
    {
        QTest::addColumn<double>("soortgewicht");
        QTest::addColumn<bool>("netto");
        QTest::addColumn<bool>("planning");
        QTest::addColumn<QStringList>("wijzigingen");
        // The first WEKEN row of a date takes the change of its schedules; a schedule without
        // posts weighs 0, and one without delivery date books nothing.
        QTest::newRow("net weights, planning on") << 0.00785 << true << true
            << QStringList{"KNIKKAART:101:GEWICHT=130.84",
                   "KNIKKAART:102:GEWICHT=66.56",
                   "KNIKKAART:103:GEWICHT=5.89",
                   "KNIKKAART:104:GEWICHT=0",
                   "P00000001:1:BGEWICHT=35.52",
                   "P00000001:1:NGEWICHT=35.39",
                   "P00000001:2:BGEWICHT=3.7",
                   "P00000001:2:NGEWICHT=3.7"}
               + Vast
               + QStringList{"P00000001:14:BGEWICHT=5.93",
                   "P00000001:14:NGEWICHT=5.89",
                   "WEKEN:1:GEWICHT=225.84",
                   "WEKEN:2:GEWICHT=66.56",
                   "WEKEN:4:GEWICHT=2.5"};
        QTest::newRow("gross weights, no specific weight, planning off") << 0.0 << false << false
            << QStringList{"KNIKKAART:101:GEWICHT=131.72",
                   "KNIKKAART:102:GEWICHT=66.56",
                   "KNIKKAART:103:GEWICHT=6.03",
                   "KNIKKAART:104:GEWICHT=0",
                   "P00000001:1:BGEWICHT=36.2",
                   "P00000001:1:NGEWICHT=36.06",
                   "P00000001:2:BGEWICHT=3.77",
                   "P00000001:2:NGEWICHT=3.77"}
               + Vast
               + QStringList{"P00000001:14:BGEWICHT=6.03",
                   "P00000001:14:NGEWICHT=5.99"};
    }
    void project()
    {
        QFETCH(double, soortgewicht);
        QFETCH(bool, netto);
        QFETCH(bool, planning);
        QFETCH(QStringList, wijzigingen);
        const auto voor = kk::test::LeesTabellen(Tabellen);
        double s = soortgewicht;
        QVERIFY(kk::editor::Herbereken(1, "P00000001", netto, planning, s).Bewaard());
        QCOMPARE(s, soortgewicht == 0 ? 0.008 : soortgewicht);
        QCOMPARE(kk::test::Wijzigingen(voor, kk::test::LeesTabellen(Tabellen)), wijzigingen);
    }

    // Once all is recalculated, a second run changes nothing and books nothing.
    void tweedeKeer()
    {
        double s = 0.00785;
        QVERIFY(kk::editor::Herbereken(1, "P00000001", true, true, s).Bewaard());
        const auto voor = kk::test::LeesTabellen(Tabellen);
        QVERIFY(kk::editor::Herbereken(1, "P00000001", true, true, s).Bewaard());
        QCOMPARE(kk::test::Wijzigingen(voor, kk::test::LeesTabellen(Tabellen)), QStringList());
    }

    // A post that cannot be written leaves the whole project as it was.
    void mislukt()
    {
        Uitvoeren("alter table P00000001 add constraint WEIGER check (NUMID <> '004' or KKID <> 102 or BGEWICHT = 0)");
        const auto voor = kk::test::LeesTabellen(Tabellen);
        double s = 0.00785;
        QCOMPARE(kk::editor::Herbereken(1, "P00000001", true, true, s).stand, kk::Opslagstand::NietBewaard);
        QCOMPARE(kk::test::Wijzigingen(voor, kk::test::LeesTabellen(Tabellen)), QStringList());
    }

    // A booking or a schedule's weight that fails fails the whole recalculation: the server's
    // refusal is said in its words, a connection that breaks as one that stored nothing.
    void boekingMislukt_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("weigering");
        QTest::addColumn<bool>("breuk");
        QTest::newRow("booking refused") << "WEKEN" << "GEWICHT in (100, 0, 50, 10)" << false;
        QTest::newRow("schedule's weight refused") << "KNIKKAART" << "GEWICHT in (5, 0, 99.99, 7.5, 1)" << false;
        QTest::newRow("connection lost at a booking") << "WEKEN" << "" << true;
        QTest::newRow("connection lost at the weights") << "KNIKKAART" << "" << true;
    }
    void boekingMislukt()
    {
        QFETCH(QString, tabel);
        QFETCH(QString, weigering);
        QFETCH(bool, breuk);
        const auto voor = kk::test::LeesTabellen(Tabellen);
        double s = 0.00785;
        std::optional<kk::Antwoordbreuk> verloren;
        // Every booking and weight changes a value that the table holds still.
        if (breuk) verloren.emplace(Verbinding, "update " + tabel);
        else Uitvoeren("alter table " + tabel + " add constraint WEIGER check (" + weigering + ")");
        const auto u = kk::editor::Herbereken(1, "P00000001", true, true, s);
        const bool gebroken = verloren && verloren->Gebroken();
        verloren.reset();
        if (!breuk) Uitvoeren("alter table " + tabel + " drop constraint WEIGER");
        QCOMPARE(gebroken, breuk);
        QCOMPARE(u.stand, kk::Opslagstand::NietBewaard);
        QVERIFY(u.fout);
        QCOMPARE(u.fout->nietOpgeslagen, breuk);
        if (!breuk) QVERIFY2(u.fout->melding.contains("WEIGER"), qPrintable(u.fout->melding));
        QCOMPARE(kk::test::Wijzigingen(voor, kk::test::LeesTabellen(Tabellen)), QStringList());
    }

    // Either recalculation broken at its COMMIT, the session killed or kept by the server, the
    // COMMIT carried out with its answer lost or never sent: the rows as the recalculation left
    // them tell which, so the answer is "stored" or "not stored", and another workstation can
    // take every row it wrote at once.
    void naBreuk_data()
    {
        QTest::addColumn<bool>("planning");
        QTest::addColumn<int>("breuk");
        const char* namen[] = {"answer lost, session killed", "answer lost, session kept", "not sent, session killed",
                               "not sent, session kept"};
        for (bool planning : {false, true})
            for (int breuk = 0; breuk < 4; ++breuk)
                QTest::addRow("%s, %s", planning ? "planning" : "project", namen[breuk]) << planning << breuk;
    }
    void naBreuk()
    {
        QFETCH(bool, planning);
        QFETCH(int, breuk);
        const bool bereikt = breuk < 2;
        auto herbereken = [planning] {
            double s = 0.00785;
            return planning ? kk::editor::HerberekenPlanning() : kk::editor::Herbereken(1, "P00000001", true, true, s);
        };
        QVERIFY(herbereken().Bewaard());
        const auto opgeslagen = kk::test::LeesTabellen(Tabellen);
        Vul();
        const auto voor = kk::test::LeesTabellen(Tabellen);
        QVERIFY(!kk::test::Wijzigingen(voor, opgeslagen).isEmpty());
        kk::Opslag<bool> u;
        bool gebroken = false;
        if (breuk == 1) {
            kk::Antwoordbreuk b(Verbinding, "COMMIT");
            u = herbereken();
            gebroken = b.Gebroken();
        } else if (breuk == 3) {
            // The COMMIT never leaves, and the server keeps the session with its transaction open.
            Verbinding.proefonderbreking = [&gebroken](const QString& o, bool uitgevoerd) {
                if (uitgevoerd || gebroken || o != "COMMIT") return false;
                gebroken = true;
                return true;
            };
            u = herbereken();
            Verbinding.proefonderbreking = nullptr;
        } else {
            kk::Sessiebreuk b(Verbinding, db->Verbindingstekst(), "COMMIT", bereikt);
            u = herbereken();
            gebroken = b.gebroken;
        }
        QVERIFY(gebroken);
        QCOMPARE(u.stand, bereikt ? kk::Opslagstand::Bewaard : kk::Opslagstand::NietBewaard);
        QCOMPARE(u.naBreuk, bereikt);
        QCOMPARE(kk::test::Wijzigingen(bereikt ? opgeslagen : voor, kk::test::LeesTabellen(Tabellen)), QStringList());
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        QCOMPARE(kk::Slotbezet(ander, {"KNIKKAART", "WEKEN", "P00000001"}), QString());
    }

    // A schedule's weight whose commit loses its answer: found stored, or not stored, and summed
    // again with the weight the screen still holds, its change is booked once. A post changed
    // before the weight is saved again: the new weight is stored and only its change booked.
    void gewichtNaBreuk_data()
    {
        QTest::addColumn<bool>("bereikt");
        QTest::addColumn<bool>("nazichtBreekt");
        QTest::addColumn<bool>("gewijzigd");
        for (bool bereikt : {true, false})
            for (bool nazichtBreekt : {false, true})
                QTest::addRow("%s%s", bereikt ? "committed" : "not sent", nazichtBreekt ? ", look breaks" : "")
                    << bereikt << nazichtBreekt << false;
        QTest::newRow("committed, look breaks, a post changed since") << true << true << true;
    }
    void gewichtNaBreuk()
    {
        QFETCH(bool, bereikt);
        QFETCH(bool, nazichtBreekt);
        QFETCH(bool, gewijzigd);
        // Schedule 101 weighs 5 on 5 March, its posts' net weights 1 together.
        auto stand = [] {
            return kk::Kolom("select GEWICHT from KNIKKAART where ID=101").join(',') + '|'
                   + kk::Kolom("select GEWICHT from WEKEN where ID=1").join(',');
        };
        std::optional<kk::Openstaand<kk::editor::Knikkaartgewicht>> onbeslist;
        auto bewaar = [&] { return kk::editor::BewaarKnikkaartgewicht("P00000001", 101, true, true, onbeslist); };
        kk::Opslag<kk::editor::Knikkaartgewicht> u;
        {
            kk::Commitbreuk b(Verbinding, db->Verbindingstekst(), bereikt,
                              nazichtBreekt ? kk::Merknazicht() : QString());
            u = bewaar();
            QVERIFY(b.Gebroken());
        }
        QCOMPARE(stand(), bereikt ? QString("1|96") : QString("5|100"));
        QCOMPARE(u.stand, !bereikt ? kk::Opslagstand::NietBewaard
                                   : nazichtBreekt ? kk::Opslagstand::Onbekend : kk::Opslagstand::Bewaard);
        QCOMPARE(bool(onbeslist), bereikt && nazichtBreekt);
        if (gewijzigd) Uitvoeren("update P00000001 set NGEWICHT=NGEWICHT+2 where KKID=101 and NGEWICHT>0 limit 1");
        if (!u.Bewaard()) u = bewaar();
        QVERIFY(u.Bewaard());
        QCOMPARE(u.waarde.gewicht, gewijzigd ? 3.0 : 1.0);
        QCOMPARE(stand(), gewijzigd ? QString("3|98") : QString("1|96"));
        QCOMPARE(kk::Kolom("select count(*) from OPSLAGMERK"), QStringList{"0"});
    }

    // A weight save found unknown, the link still down: saved again it looks first, still cannot
    // tell, and answers so, without a read of its own that could throw past it.
    void gewichtOnbekendVerbindingWeg()
    {
        std::optional<kk::Openstaand<kk::editor::Knikkaartgewicht>> onbeslist;
        auto bewaar = [&] { return kk::editor::BewaarKnikkaartgewicht("P00000001", 101, true, true, onbeslist); };
        bool weg = false;
        Verbinding.proefonderbreking = [&weg](const QString& o, bool uitgevoerd) {
            if (o == QLatin1String("COMMIT") && uitgevoerd && !weg) return weg = true;
            // From the COMMIT on, nothing reaches the server and no answer comes back.
            return weg;
        };
        const auto eerst = bewaar();
        QCOMPARE(eerst.stand, kk::Opslagstand::Onbekend);
        QVERIFY(onbeslist);
        std::optional<kk::Opslag<kk::editor::Knikkaartgewicht>> tweede;
        try {
            tweede = bewaar();
        } catch (const kk::DbFout& f) {
            Verbinding.proefonderbreking = nullptr;
            QFAIL(qPrintable("thrown: " + f.melding));
        }
        Verbinding.proefonderbreking = nullptr;
        QCOMPARE(tweede->stand, kk::Opslagstand::Onbekend);
        QVERIFY(onbeslist);
        // The link back, the next save finds the first stored and books nothing twice.
        const auto derde = bewaar();
        QVERIFY(derde.Bewaard());
        QCOMPARE(kk::Kolom("select GEWICHT from KNIKKAART where ID=101"), QStringList{"1"});
        QCOMPARE(kk::Kolom("select GEWICHT from WEKEN where ID=1"), QStringList{"96"});
    }

    // The outcome after a break at the COMMIT, whose answer is lost, while another workstation
    // saves the same rows before the look: each save is found stored, whatever the rows hold by
    // then, and the schedule's weight, saved again as the user may, books nothing twice.
    void andereWerkplekNaBreuk_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("ander");
        QTest::addColumn<QString>("eind");
        QTest::newRow("schedule's weight") << 0
            << "update P00000001 set NGEWICHT=NGEWICHT+2 where ID=1; update KNIKKAART set GEWICHT=3 where ID=101; "
               "update WEKEN set GEWICHT=GEWICHT+2 where ID=1"
            << "3|98";
        QTest::newRow("planning") << 1 << "update WEKEN set GEWICHT=GEWICHT+5 where ID=2" << "";
        QTest::newRow("project") << 2 << "update P00000001 set BGEWICHT=BGEWICHT+1 where ID=1; "
                                         "update KNIKKAART set GEWICHT=GEWICHT+1 where ID=102" << "";
    }
    void andereWerkplekNaBreuk()
    {
        QFETCH(int, soort);
        QFETCH(QString, ander);
        QFETCH(QString, eind);
        kk::DbVerbinding tweede;
        tweede.Open(db->Verbindingstekst());
        std::optional<kk::Openstaand<kk::editor::Knikkaartgewicht>> onbeslist;
        auto gewicht = [&] { return kk::editor::BewaarKnikkaartgewicht("P00000001", 101, true, true, onbeslist); };
        bool gebroken = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool uitgevoerd) {
            if (gebroken || !uitgevoerd || o != QLatin1String("COMMIT")) return false;
            gebroken = true;
            for (const QString& opdracht : ander.split("; ")) tweede.Uitvoeren(opdracht);
            return true;
        };
        kk::Opslaguitkomst u;
        double s = 0.00785;
        switch (soort) {
        case 0: u = gewicht(); break;
        case 1: u = kk::editor::HerberekenPlanning(); break;
        default: u = kk::editor::Herbereken(1, "P00000001", true, true, s); break;
        }
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(gebroken);
        QCOMPARE(u.stand, kk::Opslagstand::Bewaard);
        QVERIFY(u.naBreuk);
        QVERIFY(!onbeslist);
        if (soort == 0) {
            QVERIFY(gewicht().Bewaard());
            QCOMPARE(kk::Kolom("select GEWICHT from KNIKKAART where ID=101").join(',') + '|'
                         + kk::Kolom("select GEWICHT from WEKEN where ID=1").join(','),
                     eind);
        }
    }

    // Two workstations save the same schedule in turn, each from the weight it loaded (0): the
    // first books the change on the week, the second finds it stored and books nothing more.
    void tweeWerkplekkenNaElkaar()
    {
        // Schedule 102 weighs 0 on 20 March; a post is added that weighs 7.
        Uitvoeren("update WEKEN set GEWICHT=100 where ID=2");
        Uitvoeren("update P00000001 set NGEWICHT=if(ID=7,7,0) where KKID=102");
        std::optional<kk::Openstaand<kk::editor::Knikkaartgewicht>> eerste, tweede;
        QVERIFY(kk::editor::BewaarKnikkaartgewicht("P00000001", 102, true, true, eerste).Bewaard());
        QCOMPARE(kk::Kolom("select GEWICHT from WEKEN where ID=2"), QStringList{"107"});
        QVERIFY(kk::editor::BewaarKnikkaartgewicht("P00000001", 102, true, true, tweede).Bewaard());
        QCOMPARE(kk::Kolom("select GEWICHT from KNIKKAART where ID=102"), QStringList{"7"});
        QCOMPARE(kk::Kolom("select GEWICHT from WEKEN where ID=2"), QStringList{"107"});
    }

    // A schedule's delivery date set where it had none, broken at its COMMIT: carried out with the
    // answer lost it is found stored, killed before it left it is found not stored.
    void leverdatumNaBreuk_data()
    {
        QTest::addColumn<bool>("uitgevoerd");
        QTest::newRow("answer lost") << true;
        QTest::newRow("not sent") << false;
    }
    void leverdatumNaBreuk()
    {
        QFETCH(bool, uitgevoerd);
        kk::Opslag<bool> u;
        {
            kk::Sessiebreuk b(Verbinding, db->Verbindingstekst(), "COMMIT", uitgevoerd);
            u = kk::editor::ZetLeverdatum(103, "12-03-24");
            QVERIFY(b.gebroken);
        }
        QCOMPARE(u.stand, uitgevoerd ? kk::Opslagstand::Bewaard : kk::Opslagstand::NietBewaard);
        QCOMPARE(kk::Kolom("select LDATUM from KNIKKAART where ID=103"), QStringList{uitgevoerd ? "12-03-24" : ""});
    }

    // The statements of a recalculation do not grow with the posts: k more shaped bars and
    // meshes of a type already there.
    void opdrachtenGroeienNiet()
    {
        QList<qlonglong> opdrachten;
        for (int k : {3, 30}) {
            Vul();
            QStringList rijen;
            for (int i = 0; i < k; ++i)
                rijen << QString("('1%1','12','3',1000,990,'9',101),('2%1','Q188A','2',0,0,'N',103)").arg(i, 3, 10, QChar('0'));
            Uitvoeren("insert into P00000001 (NUMID,DIAMETER,AANTAL,LENGTE,KLENGTE,SOORT,KKID) values " + rijen.join(','));
            double s = 0.00785;
            const qlonglong begin = kk::test::Opdrachten();
            QVERIFY(kk::editor::Herbereken(1, "P00000001", true, true, s).Bewaard());
            opdrachten << kk::test::Opdrachten() - begin;
            QCOMPARE(Verbinding.Vraag("select count(*) from P00000001 where KKID in (101,103) and BGEWICHT=0").rijen.value(0)
                         .value(0).toLongLong(), 0);
        }
        QCOMPARE(opdrachten[0], opdrachten[1]);
    }
};

KK_TESTSUITE(tst_herberekening, TstHerberekening, Widgets)
#include "tst_herberekening.moc"
