// What the waybill editor lists and writes, against the real database: the schedules per state,
// the save with its number, links, weight and moved dates, and the deletion.
#include "NepDialogen.h"
#include "Slotwacht.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/Opslag.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Tabeldefinitie.h"
#include "waybills/Voorraad.h"
#include "waybills/Vrachtbriefopslag.h"

#include <QtTest>
#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <thread>

using namespace modKnikkaarten;
using namespace kk::vrachtbrieven;

namespace {

using kk::Kolom;
QString Waarde(const QString& opdracht) { return Kolom(opdracht).value(0); }

// The answer of a save that ran to its end; the failure of one that did not, added to fout.
template <class T>
T Uitkomstwaarde(const kk::Opslag<T>& u, QString& fout)
{
    if (!u.Bewaard()) fout += u.fout ? u.fout->melding : QStringLiteral("niet bewaard");
    return u.waarde;
}

} // namespace

class TstVrachtbriefopslag : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    qlonglong project = 0;
    // Schedule IDs: part 01 holds k1 (12,5 kg) and k2 (7,25 kg), part 02 holds k3 (10,25 kg).
    qlonglong k1 = 0, k2 = 0, k3 = 0;

    qlonglong Kaart(qlonglong onderdeel, const QString& numid, double gewicht, const QString& vrnr,
                    const QString& ldatum = QString())
    {
        Uitvoeren("insert into KNIKKAART (NUMID,OMSCHRIJVING,GEWICHT,VRNR,ONDID,LDATUM) values (?,?,?,?,?,?)",
                  {numid, "kaart " + numid, gewicht, vrnr, onderdeel, ldatum});
        return Kolom("select last_insert_id()").value(0).toLongLong();
    }

    Vrachtbriefopdracht Opdracht(double id, int status, const QList<qlonglong>& aan, const QList<qlonglong>& uit,
                                 double gewicht, const QString& nummer = QString())
    {
        Vrachtbriefopdracht o;
        o.huidigID = id;
        o.status = status;
        o.velden[1] = nummer;
        o.velden[2] = "P0001";
        o.velden[3] = "15-03-2021";
        o.velden[4] = "Dorpsstraat 1";
        o.velden[5] = "1234 AB";
        o.velden[6] = "Ergens";
        o.velden[7] = "  50,00";
        o.velden[8] = "O'Brien \\ kom";
        o.geselecteerd = aan;
        o.vrij = uit;
        o.geselecteerdGewicht = gewicht;
        // The screen as it was loaded now.
        if (id > 0) o.geladen = LeesStand(Verbinding, id).value_or(Vrachtbriefstand{});
        return o;
    }

    std::unique_ptr<kk::DbVerbinding> Werkplek()
    {
        auto v = std::make_unique<kk::DbVerbinding>();
        v->Open(db->Verbindingstekst(), {Sessiemodus()});
        return v;
    }

    // Runs a on a thread of its own and b here, both let go at the same moment.
    static void Tegelijk(const std::function<void()>& a, const std::function<void()>& b)
    {
        std::latch start(2);
        std::thread draad([&] {
            start.arrive_and_wait();
            a();
        });
        start.arrive_and_wait();
        b();
        draad.join();
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>("vrachtbrief_opslag", QStringList{"VRACHTBRIEF", "KNIKKAART", "ONDERDEEL",
                                                                                 "PROJECT", "DIAMETER", "NET", "SUPPORT"});
        QVERIFY(db->ok());
        kk::schema::AanvullendeTabellenMaken(Verbinding);
    }
    void init()
    {
        for (auto t : {"VRACHTBRIEF", "KNIKKAART", "ONDERDEEL", "PROJECT", "VRACHTBRIEFREGEL", "WEKEN"})
            Uitvoeren(QString("delete from ") + t);
        for (auto t : {"weigeren", "vastlopen", "tellen"}) Uitvoeren(QString("drop trigger if exists ") + t);
        kk::Klok::Zet(QDateTime(QDate(2021, 3, 17), QTime(10, 0)));
        Uitvoeren("insert into PROJECT (NUMID,OMSCHRY) values ('P0001','Brug')");
        project = Waarde("select ID from PROJECT").toLongLong();
        Uitvoeren("insert into ONDERDEEL (NUMID,OMSCHRIJVING,KOPID) values ('01','Poer',?),('02','Wand',?)",
                  {project, project});
        const qlonglong o1 = Waarde("select ID from ONDERDEEL where NUMID='01'").toLongLong();
        const qlonglong o2 = Waarde("select ID from ONDERDEEL where NUMID='02'").toLongLong();
        k1 = Kaart(o1, "00001", 12.5, "");
        k2 = Kaart(o1, "00002", 7.25, "");
        k3 = Kaart(o2, "00001", 10.25, "");
    }
    void cleanup() { kk::Klok::Terug(); }
    void cleanupTestCase() { db.reset(); }

    // Which schedules a waybill lists in each state, and which of them start selected.
    void lijstPerStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("bewaard");
        QTest::addColumn<QString>("verwacht");  // per listed schedule: its weight and "+" when selected
        // k1 is on this waybill, k2 on another, k3 free; a subsequent-delivery row holds k3.
        QTest::newRow("nieuw: alleen vrije") << 0 << false << "10.25";
        QTest::newRow("aangemaakt: vrije en eigen") << 0 << true << "12.5+ 10.25";
        QTest::newRow("gereedgemeld: eigen") << 1 << true << "12.5+";
        QTest::newRow("geleverd: eigen") << 2 << true << "12.5+";
        QTest::newRow("nalevering: alle") << 9 << true << "12.5 7.25 10.25+";
    }
    void lijstPerStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, bewaard);
        QFETCH(QString, verwacht);
        Uitvoeren("update KNIKKAART set VRNR='2021030001' where ID=?", {k1});
        Uitvoeren("update KNIKKAART set VRNR='2021030002' where ID=?", {k2});
        Uitvoeren("insert into VRACHTBRIEFREGEL values (77, ?)", {" " + QString::number(k3)});
        const auto regels = LeesGridregels(Verbinding, project, status, bewaard ? 77 : 0,
                                           bewaard ? "2021030001" : "", 5);
        QStringList uit;
        for (const auto& r : regels)
            uit << QString::number(modAlgemeen::Val(WisselDecimaalteken(r.gewicht.trimmed()))) + (r.geselecteerd ? "+" : "");
        QCOMPARE(uit.join(' '), verwacht);
    }

    void gridregelVorm()
    {
        const auto regels = LeesGridregels(Verbinding, project, 0, 0, "", 5);
        QCOMPARE(regels.size(), 3);
        QCOMPARE(regels[0].onderdeel, QStringLiteral("01 Poer"));
        QCOMPARE(regels[1].onderdeel, QString());  // further rows of a part
        QCOMPARE(regels[2].onderdeel, QStringLiteral("02 Wand"));
        QCOMPARE(regels[0].knikkaart.left(14), QStringLiteral("00001 kaart 00"));
        QCOMPARE(regels[0].knikkaart.size(), 101 + QString::number(k1).size());
        QCOMPARE(KnikkaartIDtekst(regels[0].knikkaart), QString::number(k1));
        QCOMPARE(regels[0].gewicht, QStringLiteral("    12,500"));
        bool gevonden = true;
        QVERIFY(LeesGridregels(Verbinding, project + 100, 0, 0, "", 5, &gevonden).isEmpty());
        QVERIFY(!gevonden);
    }

    // The project a waybill is typed for, found by its number, with the address it starts from.
    void projectZoeken()
    {
        Uitvoeren("update PROJECT set AFLADRE='Kade 3', AFLPOST='1234 AB', AFLPLAA='Urk' where ID=?", {project});
        const auto p = ZoekProject(Verbinding, "P0001");
        QVERIFY(p);
        QCOMPARE(p->id, double(project));
        QCOMPARE(QStringList({p->omschrijving, p->afleveradres, p->postkode, p->plaats}),
                 QStringList({"Brug", "Kade 3", "1234 AB", "Urk"}));
        QVERIFY(!ZoekProject(Verbinding, "P0002"));
    }

    // The month's numbers run from 0001; texts are stored as typed, backslashes dropped.
    void nieuwBewaren()
    {
        auto u = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1, k2}, {k3}, 19.75)).waarde;
        QCOMPARE(int(u.uitkomst), int(Vrachtbriefuitkomst::Bewaard));
        QCOMPARE(u.nummer, QStringLiteral("2021030001"));
        QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"2021030001", "2021030001", ""}));
        QCOMPARE(Kolom("select concat_ws('|',NUMID,KOPID,DATUM,AFLADR,KOSTEN,OPM1,GEWICHT,BEWERKING) from VRACHTBRIEF"),
                 QStringList{QString("2021030001|%1|2021-03-15|Dorpsstraat 1|50.00|O'Brien  kom|19.75|0").arg(project)});
        u = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k3}, {}, 10.25)).waarde;
        QCOMPARE(u.nummer, QStringLiteral("2021030002"));
        kk::Klok::Zet(QDateTime(QDate(2021, 4, 1), QTime(8, 0)));
        Uitvoeren("update KNIKKAART set VRNR='' where ID=?", {k3});
        u = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k3}, {}, 10.25)).waarde;
        QCOMPARE(u.nummer, QStringLiteral("2021040001"));
    }

    // Clearing a schedule of a saved waybill frees it and lowers the waybill's weight.
    void schemaVrijgeven()
    {
        auto u = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1, k2}, {k3}, 19.75)).waarde;
        u = BewaarVrachtbrief(Verbinding, Opdracht(u.id, 0, {k1}, {k2, k3}, 12.5, u.nummer)).waarde;
        QCOMPARE(int(u.uitkomst), int(Vrachtbriefuitkomst::Bewaard));
        QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"2021030001", "", ""}));
        QCOMPARE(Waarde("select GEWICHT from VRACHTBRIEF").toDouble(), 12.5);
    }

    // A subsequent delivery leaves every VRNR alone and replaces its rows.
    void naleveringBewaren()
    {
        Uitvoeren("update KNIKKAART set VRNR='2020120001' where ID=?", {k1});
        auto u = BewaarVrachtbrief(Verbinding, Opdracht(0, 9, {k1, k2}, {k3}, 19.75)).waarde;
        u = BewaarVrachtbrief(Verbinding, Opdracht(u.id, 9, {k2, k3}, {k1}, 17.5, u.nummer)).waarde;
        QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"2020120001", "", ""}));
        QCOMPARE(Kolom("select NUMID from VRACHTBRIEFREGEL order by NUMID"),
                 (QStringList{" " + QString::number(k2), " " + QString::number(k3)}));
        QCOMPARE(Kolom("select distinct ID from VRACHTBRIEFREGEL"), QStringList{QString::number(qlonglong(u.id))});
        QCOMPARE(Waarde("select concat(GEWICHT,'/',BEWERKING) from VRACHTBRIEF"), QStringLiteral("17.50/9"));
    }

    // With welding on the schedules move to the waybill's date, their planned weight with them.
    void datumsVerplaatsen_data()
    {
        QTest::addColumn<bool>("lassen");
        QTest::newRow("lassen uit") << false;
        QTest::newRow("lassen aan") << true;
    }
    void datumsVerplaatsen()
    {
        QFETCH(bool, lassen);
        Uitvoeren("update KNIKKAART set LDATUM='10-03-21' where ID=?", {k1});
        Uitvoeren("update KNIKKAART set LDATUM='15-03-21' where ID=?", {k2});
        Uitvoeren("insert into WEKEN (NUMID,GEWICHT) values ('2021-03-10',100),('2021-03-15',200)");
        auto o = Opdracht(0, 0, {k1, k2}, {}, 19.75);
        o.datumsVerplaatsen = lassen;
        BewaarVrachtbrief(Verbinding, o).waarde;
        if (lassen) {
            QCOMPARE(Kolom("select LDATUM from KNIKKAART where VRNR<>'' order by ID"), (QStringList{"15-03-21", "15-03-21"}));
            QCOMPARE(Kolom("select GEWICHT from WEKEN order by NUMID"), (QStringList{"87.5", "212.5"}));
        } else {
            QCOMPARE(Kolom("select LDATUM from KNIKKAART where VRNR<>'' order by ID"), (QStringList{"10-03-21", "15-03-21"}));
            QCOMPARE(Kolom("select GEWICHT from WEKEN order by NUMID"), (QStringList{"100", "200"}));
        }
    }

    // A statement that fails half-way leaves nothing: no row, no link, and the number unused.
    void mislukteBewaringLaatNietsAchter()
    {
        Uitvoeren("create trigger weigeren before update on KNIKKAART for each row "
                  "signal sqlstate '45000' set message_text='knikkaart geweigerd'");
        const auto u = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1}, {k2, k3}, 12.5));
        QCOMPARE(u.stand, kk::Opslagstand::NietBewaard);
        QVERIFY(u.fout && !u.fout->verbindingVerloren);
        QVERIFY2(u.fout->melding.contains("knikkaart geweigerd"), qPrintable(u.fout->melding));
        QCOMPARE(Waarde("select count(*) from VRACHTBRIEF"), QStringLiteral("0"));
        QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"", "", ""}));
        Uitvoeren("drop trigger weigeren");
        QCOMPARE(BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1}, {}, 12.5)).waarde.nummer, QStringLiteral("2021030001"));
    }

    // A schedule that another workstation put on its waybill after this grid was filled is not
    // taken: the save is refused whole and names it; one cleared here that is no longer ours stays.
    void geenSchemaVanEenAndereVrachtbrief()
    {
        auto eigen = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1, k2}, {}, 19.75)).waarde;
        kk::DbVerbinding b;
        b.Open(db->Verbindingstekst(), {Sessiemodus()});
        b.Uitvoeren("update KNIKKAART set VRNR='2021030099' where ID=?", {k3});
        auto u = BewaarVrachtbrief(Verbinding, Opdracht(eigen.id, 0, {k1, k3}, {k2}, 22.75, eigen.nummer)).waarde;
        QCOMPARE(int(u.uitkomst), int(Vrachtbriefuitkomst::Bezet));
        QCOMPARE(u.bezet, QStringList{"00001 (2021030099)"});
        QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"2021030001", "2021030001", "2021030099"}));
        QCOMPARE(Waarde("select GEWICHT from VRACHTBRIEF"), QStringLiteral("19.75"));

        // One of its own schedules taken elsewhere after the screen was loaded: the waybill is
        // no longer what the screen shows, and nothing is written.
        const auto geladen = Opdracht(eigen.id, 0, {k1}, {k2, k3}, 12.5, eigen.nummer);
        b.Uitvoeren("update KNIKKAART set VRNR='2021030099' where ID=?", {k2});
        u = BewaarVrachtbrief(Verbinding, geladen).waarde;
        QCOMPARE(int(u.uitkomst), int(Vrachtbriefuitkomst::Gewijzigd));
        QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"2021030001", "2021030099", "2021030099"}));
        QCOMPARE(Waarde("select OPM1 from VRACHTBRIEF"), QStringLiteral("O'Brien  kom"));
    }

    // Two workstations saving a new waybill at once get two numbers.
    void tweeWerkplekkenTweeNummers()
    {
        kk::DbVerbinding a, b;
        a.Open(db->Verbindingstekst(), {Sessiemodus()});
        b.Open(db->Verbindingstekst(), {Sessiemodus()});
        const qlonglong werkplekA = a.Vraag("select connection_id()").rijen[0][0].toLongLong();
        auto reservering = std::make_unique<Nummerreservering>("VRACHTBRIEF", b);
        QCOMPARE(reservering->Nummer(), QStringLiteral("2021030001"));
        std::atomic<bool> klaar = false;
        Opslaguitslag uitkomst;
        QString fout;
        std::thread werkplek([&] {
            uitkomst = Uitkomstwaarde(BewaarVrachtbrief(a, Opdracht(0, 0, {k1}, {}, 12.5)), fout);
            klaar = true;
        });
        auto wacht = [&] {
            return !b.Vraag("select ID from information_schema.PROCESSLIST where ID=? and STATE like '%lock%'", {werkplekA})
                        .rijen.isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(klaar || wacht(), 20000);
        b.Uitvoeren("insert into VRACHTBRIEF (NUMID) values (?)", {reservering->Nummer()});
        reservering.reset();
        werkplek.join();
        QCOMPARE(fout, QString());
        QCOMPARE(uitkomst.nummer, QStringLiteral("2021030002"));
        QCOMPARE(Kolom("select NUMID from VRACHTBRIEF order by NUMID"), (QStringList{"2021030001", "2021030002"}));
    }

    // Deleting frees the schedules and leaves the subsequent-delivery rows and planned weights.
    void verwijderen()
    {
        auto u = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1, k2}, {}, 19.75)).waarde;
        Uitvoeren("insert into VRACHTBRIEFREGEL values (?, ' 5')", {qlonglong(u.id)});
        QCOMPARE(int(VerwijderVrachtbrief(Verbinding, *LeesStand(Verbinding, u.id)).waarde), int(Verwijderuitkomst::Verwijderd));
        QCOMPARE(Waarde("select count(*) from VRACHTBRIEF"), QStringLiteral("0"));
        QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"", "", ""}));
        QCOMPARE(Waarde("select count(*) from VRACHTBRIEFREGEL"), QStringLiteral("1"));
    }

    // The row on screen deleted elsewhere: nothing is written.
    void verdwenen()
    {
        auto u = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1}, {}, 12.5)).waarde;
        Uitvoeren("delete from VRACHTBRIEF");
        Uitvoeren("update KNIKKAART set VRNR=''");
        auto v = BewaarVrachtbrief(Verbinding, Opdracht(u.id, 0, {k1, k2}, {}, 19.75, u.nummer)).waarde;
        QCOMPARE(int(v.uitkomst), int(Vrachtbriefuitkomst::Verdwenen));
        QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"", "", ""}));
    }
    // A save never writes the state; a screen loaded before the state, the number, the
    // schedules or any other column it shows and writes changed elsewhere is refused with
    // nothing written.
    void bewarenVanVerouderdScherm_data()
    {
        QTest::addColumn<QString>("elders");
        QTest::newRow("status") << "update VRACHTBRIEF set BEWERKING=1";
        QTest::newRow("nummer") << "update VRACHTBRIEF set NUMID='2021030007'";
        QTest::newRow("knikkaart erbij") << "update KNIKKAART set VRNR='2021030001' where GEWICHT=10.25";
        QTest::newRow("knikkaart eraf") << "update KNIKKAART set VRNR='' where GEWICHT<10";
        QTest::newRow("project") << "update VRACHTBRIEF set KOPID=KOPID+1";
        QTest::newRow("leverdatum") << "update VRACHTBRIEF set DATUM='2021-03-18'";
        QTest::newRow("afleveradres") << "update VRACHTBRIEF set AFLADR='Kerkstraat 2'";
        QTest::newRow("postkode") << "update VRACHTBRIEF set AFLPST='4321 BA'";
        QTest::newRow("plaats") << "update VRACHTBRIEF set AFLPL='Elders'";
        QTest::newRow("transportkosten") << "update VRACHTBRIEF set KOSTEN=75";
        QTest::newRow("opmerking 1") << "update VRACHTBRIEF set OPM1='Eerst bellen'";
        QTest::newRow("opmerking 2") << "update VRACHTBRIEF set OPM2='Kraan mee'";
        QTest::newRow("extra opmerking 1") << "update VRACHTBRIEF set OPM3='Hek dicht'";
        QTest::newRow("extra opmerking 2") << "update VRACHTBRIEF set OPM4='Na 14 uur'";
    }
    void bewarenVanVerouderdScherm()
    {
        QFETCH(QString, elders);
        auto u = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1, k2}, {k3}, 19.75)).waarde;
        auto o = Opdracht(u.id, 0, {k1, k2}, {k3}, 19.75, u.nummer);
        o.velden[8] = "nieuw";
        auto b = Werkplek();
        b->Uitvoeren(elders);
        const QStringList kaarten = Kolom("select VRNR from KNIKKAART order by ID");
        const QString alles = "select concat_ws('|',NUMID,KOPID,DATUM,AFLADR,AFLPST,AFLPL,KOSTEN,OPM1,OPM2,OPM3,OPM4,"
                              "GEWICHT,BEWERKING) from VRACHTBRIEF";
        const QString rij = Waarde(alles);
        QCOMPARE(int(BewaarVrachtbrief(Verbinding, o).waarde.uitkomst), int(Vrachtbriefuitkomst::Gewijzigd));
        QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), kaarten);
        QCOMPARE(Waarde(alles), rij);
        QCOMPARE(int(VerwijderVrachtbrief(Verbinding, o.geladen).waarde), int(Verwijderuitkomst::Gewijzigd));
        QCOMPARE(Waarde("select count(*) from VRACHTBRIEF"), QStringLiteral("1"));
    }

    // A column the screen neither shows nor writes may change elsewhere: the save goes ahead and
    // keeps that change.
    void bewarenNaAndereKolom()
    {
        auto u = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1, k2}, {k3}, 19.75)).waarde;
        auto o = Opdracht(u.id, 0, {k1, k2}, {k3}, 19.75, u.nummer);
        o.velden[8] = "nieuw";
        Werkplek()->Uitvoeren("update VRACHTBRIEF set NOTANR='F123'");
        QCOMPARE(int(BewaarVrachtbrief(Verbinding, o).waarde.uitkomst), int(Vrachtbriefuitkomst::Bewaard));
        QCOMPARE(Waarde("select concat_ws('|',OPM1,NOTANR) from VRACHTBRIEF"), QStringLiteral("nieuw|F123"));
    }

    // A remark saved from a screen loaded in state 0 while another workstation reports the
    // waybill ready: the state stays 1 and the stock is booked once, whoever is first.
    void bewarenTijdensGereedmelden()
    {
        const QString posten = Posttabelnaam(double(project));
        QString naam = posten;
        MaakTabel(naam);
        Uitvoeren("delete from " + posten);
        Uitvoeren("delete from DIAMETER");
        Uitvoeren("insert into DIAMETER (NUMID,GVOORRAAD) values (' 8',0)");
        Uitvoeren("insert into " + posten + " (NUMID,SOORT,DIAMETER,AANTAL,BGEWICHT,NGEWICHT,KKID) values "
                  "('00001','9','8','4',10,10,?)", {k1});
        const auto eerste = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1}, {k2, k3}, 12.5)).waarde;
        auto a = Werkplek();
        auto b = Werkplek();
        int bewaard = 0, geweigerd = 0;
        for (int i = 0; i < 150; ++i) {
            Uitvoeren("update VRACHTBRIEF set BEWERKING=0");
            Uitvoeren("update DIAMETER set GVOORRAAD=0");
            Uitvoeren("delete from VOORRAADMUTATIE");
            auto o = Opdracht(eerste.id, 0, {k1}, {k2, k3}, 12.5, eerste.nummer);
            o.velden[8] = QString("opmerking %1").arg(i);
            Opslaguitslag uA;
            QString fout;
            Boekingsuitslag uB;
            Tegelijk([&] {
                uA = Uitkomstwaarde(BewaarVrachtbrief(*a, o), fout);
            }, [&] { uB = WijzigStatus(*b, int(eerste.id), 0, 0).waarde; });
            QVERIFY2(fout.isEmpty(), qPrintable(fout));
            QVERIFY2(uB.gelukt, qPrintable(uB.melding));
            QCOMPARE(Waarde("select BEWERKING from VRACHTBRIEF"), QStringLiteral("1"));
            QCOMPARE(Waarde("select GVOORRAAD from DIAMETER").toDouble(), 10.0);
            QVERIFY(!WijzigStatus(*b, int(eerste.id), 0, 0).waarde.gelukt);  // no second "G"
            QCOMPARE(Waarde("select GVOORRAAD from DIAMETER").toDouble(), 10.0);
            if (uA.uitkomst == Vrachtbriefuitkomst::Bewaard) {
                ++bewaard;
                QCOMPARE(Waarde("select OPM1 from VRACHTBRIEF"), o.velden[8]);
            } else {
                ++geweigerd;
                QCOMPARE(int(uA.uitkomst), int(Vrachtbriefuitkomst::Gewijzigd));
            }
        }
        qInfo("bewaard %d, geweigerd %d", bewaard, geweigerd);
        // Both orders of the race must have come up, or the test has not shown the one missing.
        QVERIFY2(bewaard > 0 && geweigerd > 0,
                 qPrintable(QStringLiteral("bewaard %1, geweigerd %2").arg(bewaard).arg(geweigerd)));
    }

    // A delete from a screen that shows a number another workstation meanwhile deleted and gave
    // to a new waybill touches neither that waybill nor its schedules.
    void verwijderenVanVerouderdScherm()
    {
        auto a = Werkplek();
        auto b = Werkplek();
        for (int i = 0; i < 200; ++i) {
            Uitvoeren("delete from VRACHTBRIEF");
            Uitvoeren("update KNIKKAART set VRNR=''");
            const auto oud = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1}, {k2, k3}, 12.5)).waarde;
            const Vrachtbriefstand scherm = *LeesStand(Verbinding, oud.id);
            QString fout;
            Opslaguitslag nieuw;
            Verwijderuitkomst uA{};
            QCOMPARE(int(VerwijderVrachtbrief(*b, *LeesStand(*b, oud.id)).waarde), int(Verwijderuitkomst::Verwijderd));
            Tegelijk([&] {
                nieuw = Uitkomstwaarde(BewaarVrachtbrief(*b, Opdracht(0, 0, {k2, k3}, {k1}, 17.5)), fout);
            }, [&] {
                uA = Uitkomstwaarde(VerwijderVrachtbrief(*a, scherm), fout);
            });
            QVERIFY2(fout.isEmpty(), qPrintable(fout));
            QCOMPARE(nieuw.nummer, oud.nummer);
            QCOMPARE(int(uA), int(Verwijderuitkomst::Verdwenen));
            QCOMPARE(Kolom("select ID from VRACHTBRIEF"), QStringList{QString::number(qlonglong(nieuw.id))});
            QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"", oud.nummer, oud.nummer}));
        }
    }

    // A save and a delete of the same waybill at once: one of them goes first and the other is
    // told so; no deadlock reaches the user and nothing is left half done.
    void bewarenEnVerwijderenTegelijk()
    {
        auto a = Werkplek();
        auto b = Werkplek();
        int vastgelopen = 0;
        for (int i = 0; i < 200; ++i) {
            Uitvoeren("delete from VRACHTBRIEF");
            Uitvoeren("update KNIKKAART set VRNR=''");
            const auto eerste = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1, k2}, {k3}, 19.75)).waarde;
            const auto o = Opdracht(eerste.id, 0, {k1}, {k2, k3}, 12.5, eerste.nummer);
            QString fout;
            Opslaguitslag uA;
            Verwijderuitkomst uB{};
            Tegelijk([&] {
                uA = Uitkomstwaarde(BewaarVrachtbrief(*a, o), fout);
            }, [&] {
                uB = Uitkomstwaarde(VerwijderVrachtbrief(*b, o.geladen), fout);
            });
            QVERIFY2(fout.isEmpty(), qPrintable(fout));
            const bool weg = Waarde("select count(*) from VRACHTBRIEF") == QLatin1String("0");
            if (uA.uitkomst == Vrachtbriefuitkomst::Vastgelopen || uB == Verwijderuitkomst::Vastgelopen) ++vastgelopen;
            if (weg) {
                QCOMPARE(int(uB), int(Verwijderuitkomst::Verwijderd));
                QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"", "", ""}));
            } else {
                QVERIFY(uB != Verwijderuitkomst::Verwijderd);
                const QStringList verwacht = uA.uitkomst == Vrachtbriefuitkomst::Bewaard
                    ? QStringList{eerste.nummer, "", ""} : QStringList{eerste.nummer, eerste.nummer, ""};
                QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), verwacht);
            }
        }
        QCOMPARE(vastgelopen, 0);
    }

    // Another workstation holds a row a step of the save must change or read locked (the
    // schedule's link, the weeks its weight moves between, the waybill's own insert): the save
    // waits its bound (shortened here), leaves nothing and says so in words; once the lock is
    // gone, saved again, it stores it all once.
    void onderSlot_data()
    {
        QTest::addColumn<QString>("slot");  // %1: the first schedule
        QTest::newRow("schedule") << "KNIKKAART where ID=%1";
        QTest::newRow("old week") << "WEKEN where NUMID='2021-03-10'";
        QTest::newRow("new week") << "WEKEN where NUMID='2021-03-15'";
        QTest::newRow("waybill") << "VRACHTBRIEF";
    }
    void onderSlot()
    {
        QFETCH(QString, slot);
        dialogen.berichten.clear();
        Uitvoeren("update KNIKKAART set LDATUM='10-03-21' where ID=?", {k1});
        Uitvoeren("update KNIKKAART set LDATUM='15-03-21' where ID=?", {k2});
        Uitvoeren("insert into WEKEN (NUMID,GEWICHT) values ('2021-03-10',100),('2021-03-15',200)");
        auto stand = [] {
            return Kolom("select concat_ws('|',ID,VRNR,LDATUM) from KNIKKAART order by ID")
                   + Kolom("select concat_ws('|',NUMID,GEWICHT) from WEKEN order by NUMID")
                   + Kolom("select concat_ws('|',NUMID,GEWICHT) from VRACHTBRIEF order by ID");
        };
        const QStringList voor = stand();
        auto o = Opdracht(0, 0, {k1, k2}, {}, 19.75);
        o.datumsVerplaatsen = true;
        const auto ander = Werkplek();
        kk::Opslag<Opslaguitslag> u;
        {
            kk::Slotwacht wacht(Verbinding, *ander, QString(slot).replace("%1", QString::number(k1)));
            u = BewaarVrachtbrief(Verbinding, o);
        }
        QCOMPARE(u.stand, kk::Opslagstand::NietBewaard);
        MeldOpslag(u);
        QVERIFY2(kk::GeenSlotweigering(dialogen.berichten).isEmpty(), qPrintable(kk::GeenSlotweigering(dialogen.berichten)));
        QVERIFY(!Verbinding.InTransactie());
        QCOMPARE(stand(), voor);
        const auto opnieuw = BewaarVrachtbrief(Verbinding, o);
        QVERIFY(opnieuw.Bewaard());
        QCOMPARE(int(opnieuw.waarde.uitkomst), int(Vrachtbriefuitkomst::Bewaard));
        QCOMPARE(opnieuw.waarde.nummer, QStringLiteral("2021030001"));
        QCOMPARE(Kolom("select concat_ws('|',NUMID,GEWICHT) from WEKEN order by NUMID"),
                 (QStringList{"2021-03-10|87.50", "2021-03-15|212.50"}));
        QCOMPARE(Kolom("select concat_ws('|',VRNR,LDATUM) from KNIKKAART where VRNR<>'' order by ID"),
                 (QStringList{"2021030001|15-03-21", "2021030001|15-03-21"}));
        QCOMPARE(Waarde("select count(*) from VRACHTBRIEF"), QStringLiteral("1"));
    }

    // A deadlock is tried once more; stopped again, the save is told so and leaves nothing.
    void vastgelopenTweemaalGeprobeerd()
    {
        Uitvoeren("set @pogingen = 0");
        Uitvoeren("create trigger tellen before insert on VRACHTBRIEF for each row set @pogingen = @pogingen + 1");
        Uitvoeren("create trigger vastlopen before update on KNIKKAART for each row "
                  "signal sqlstate '40001' set message_text='Deadlock found', mysql_errno=1213");
        const auto u = BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1}, {k2, k3}, 12.5)).waarde;
        QCOMPARE(int(u.uitkomst), int(Vrachtbriefuitkomst::Vastgelopen));
        QCOMPARE(Waarde("select @pogingen"), QStringLiteral("2"));
        QCOMPARE(Waarde("select count(*) from VRACHTBRIEF"), QStringLiteral("0"));
        QVERIFY(Opslagmelding(u.uitkomst).contains("er is niets bewaard"));
        Uitvoeren("drop trigger vastlopen");
        Uitvoeren("drop trigger tellen");
        QCOMPARE(int(BewaarVrachtbrief(Verbinding, Opdracht(0, 0, {k1}, {k2, k3}, 12.5)).waarde.uitkomst),
                 int(Vrachtbriefuitkomst::Bewaard));
    }
};

KK_TESTSUITE(tst_vrachtbriefopslag, TstVrachtbriefopslag, Console)
#include "tst_vrachtbriefopslag.moc"
