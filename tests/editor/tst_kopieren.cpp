#include "Commitbreuk.h"
#include "NepDialogen.h"
#include "Tabelstand.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "Tussenstation.h"
#include "core/Database.h"
#include "core/Installatie.h"
#include "core/Opslag.h"
#include "core/Klok.h"
#include "core/modKnikkaarten.h"
#include "editor/Kopieren.h"
#include "schema/Tabeldefinitie.h"

#include <QtTest>
#include <optional>

using namespace modKnikkaarten;
using modKopieren::Kopieeruitkomst;
using modKopieren::Kopieerresultaat;

namespace {

// Every quote and escape the statements could trip over, and a letter the ODBC layer once cut.
const QString Lastig = QStringLiteral("Hal 'A' \"B\" \\ Ø");

using Rij = QHash<QString, QVariant>;

// Project 1 "0001": part 11 "01" (schedule 101 "0001" with posts 1 to 3 and schedule 102
// "0002" without posts) and part 12 "02" (schedule 103 "0001" with post 4); one drawing.
// Project 2 "0002" without parts and with an empty post table.
void VulKopieren()
{
    for (QString t : {QStringLiteral("PROJECT"), QStringLiteral("ONDERDEEL"), QStringLiteral("KNIKKAART"),
                      QStringLiteral("TEKENING"), QStringLiteral("LOGBOEK"), QStringLiteral("P00000001"),
                      QStringLiteral("P00000002")})
        MaakTabel(t);
    kk::DbVerbinding::Antwoord oud = Verbinding.Vraag("show tables like 'p%'");
    for (const auto& r : oud.rijen) {
        const QString t = r.value(0).toString();
        if (IsPosttabel(t) && t.toUpper() != "P00000001" && t.toUpper() != "P00000002") Uitvoeren("drop table " + t);
    }
    Uitvoeren("insert into PROJECT (ID,NUMID,OMSCHRY,AANNEME,STARTPR,EINDEPR,GESCHGW,SOORTGW,NETTOJN,KGSPR,"
              "KLANT,BTWPERC,GELEV_GW) values (1,'0001',?,?,'2024-01-02','0000-00-00',1500,'0,007850','J',"
              "1.25,7,21,12345.67),(2,'0002','Leeg','','2024-01-02','2024-12-31',0,'','N',0,0,0,0)",
              {Lastig, "Bouw \"Noord\""});
    Uitvoeren("insert into ONDERDEEL (ID,NUMID,OMSCHRIJVING,AANVANG,LOOPTIJD,GESCHAT,TOTPR,GELEVERD,KOPID) values "
              "(11,'01',?,'2024-02-01',12,800,99.5,500,1),(12,'02','Kelder','2024-03-01',3,100,0,40,1)",
              {Lastig});
    Uitvoeren("insert into KNIKKAART values "
              "(101,'0001',?,'T-1','JB','01-01-24','15-02-24','J',2,1,250.5,250.5,'2024020001',12.5,11,42),"
              "(102,'0002','Leeg','','JB','01-01-24','','N',1,0,0,0,'',0,11,0),"
              "(103,'0001','Wanden','T-2','KV','02-01-24','20-02-24','N',1,2,10.25,10.25,'2024020002',0,12,0)",
              {Lastig});
    const QString vorm = QString("100100500100").leftJustified(42, ' ') + " 4000" + QString(15, ' ') + "+90° " + "NNN";
    Uitvoeren("insert into P00000001 (ID,NUMID,NUMMER,DIAMETER,EGEWICHT,AANTAL,KNIPBEW,BUIGBEW,BUIGD,LENGTE,KLENGTE,"
              "BGEWICHT,NGEWICHT,KLEUR,HULPWAP,BESTEMMING,OPMERKING,DEEL1,SOORT,LAS,KKID) values "
              "(1,'001','013','12',0.89,'2*5','J','J','48',4000,3985,35.6,35.47,'RD','N',?,?,?,'9','N',101),"
              "(2,'002','','Q188A',0,'3','','','',0,0,9.9,9.9,'','N','','','','N','N',101),"
              "(3,'002A','','10',0.62,'4','J','','',1200,1200,2.98,2.98,'','N','',?,'','D','N',101),"
              "(4,'001','','12',0.89,'1','J','','',600,600,0.53,0.53,'','N','','','','D','N',103)",
              {Lastig, Lastig, vorm, "Verloop 8 stappen"});
    Uitvoeren("insert into TEKENING (ID,NUMID,KOPID) values (1,'T-1',1)");
}

Rij LeesRij(const QString& tabel, qlonglong id)
{
    kk::DbVerbinding::Antwoord a = Verbinding.Vraag("select * from " + tabel + " where ID=?", {id});
    Rij r;
    if (a.rijen.isEmpty()) return r;
    for (int i = 0; i < a.namen.size(); ++i) r[a.namen[i].toUpper()] = a.rijen.first().value(i);
    return r;
}

// The differences between a copy and its source with the expected changes applied; empty when
// the copy is right.
QString Verschil(const QString& brontabel, qlonglong bron, const QString& doeltabel, qlonglong kopie,
                 const Rij& gewijzigd)
{
    const Rij b = LeesRij(brontabel, bron), k = LeesRij(doeltabel, kopie);
    if (b.isEmpty() || k.isEmpty()) return QStringLiteral("row missing");
    QStringList fouten;
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        if (it.key() == "ID") continue;
        const QVariant verwacht = gewijzigd.contains(it.key()) ? gewijzigd[it.key()] : it.value();
        if (kk::VariantTekst(k[it.key()]) != kk::VariantTekst(verwacht))
            fouten << it.key() + ": " + kk::VariantTekst(k[it.key()]) + " <> " + kk::VariantTekst(verwacht);
    }
    return fouten.join("; ");
}

QList<qlonglong> IDs(const QString& opdracht, const kk::Parameters& p = {})
{
    QList<qlonglong> ids;
    for (const auto& r : Verbinding.Vraag(opdracht, p).rijen) ids << r.value(0).toLongLong();
    return ids;
}

qlonglong Aantal(const QString& tabel)
{
    return Verbinding.Vraag("select count(*) from " + tabel).rijen.value(0).value(0).toLongLong();
}

bool TabelBestaatKopieren(const QString& naam)
{
    return Verbinding.Vraag("select count(*) from information_schema.tables where table_schema=database() "
                            "and lower(table_name)=lower(?)", {naam}).rijen.value(0).value(0).toLongLong() > 0;
}

// What a schedule copy sets; today is 5 March 2024 in these tests.
Rij Staatreset(qlonglong onderdeel)
{
    return {{"ONDID", onderdeel}, {"CDATUM", "05-03-24"}, {"VRNR", ""}, {"BONNR", 0}, {"VOORSTEL", 0}, {"VRACHT", 0}};
}

// Checks that the schedule copy holds copies of exactly the source's posts, in number order.
QString PostenGekopieerd(const QString& bronpost, qlonglong bronKK, const QString& doelpost, qlonglong kopieKK)
{
    const auto bron = IDs("select ID from " + bronpost + " where KKID=? order by NUMID", {bronKK});
    const auto kopie = IDs("select ID from " + doelpost + " where KKID=? order by NUMID", {kopieKK});
    if (bron.size() != kopie.size())
        return QString("%1 posts copied, %2 expected").arg(kopie.size()).arg(bron.size());
    for (int i = 0; i < bron.size(); ++i) {
        QString v = Verschil(bronpost, bron[i], doelpost, kopie[i], {{"KKID", kopieKK}});
        if (!v.isEmpty()) return v;
    }
    return QString();
}

// Project 1 gets a part "00" whose schedules and posts were entered out of number order, so
// that the new IDs show the order in which the rows are copied.
void VulVolgorde()
{
    Uitvoeren("insert into ONDERDEEL (ID,NUMID,KOPID) values (14,'00',1)");
    Uitvoeren("insert into KNIKKAART (ID,NUMID,ONDID) values (107,'0003',14),(106,'0001',14)");
    Uitvoeren("insert into P00000001 (ID,NUMID,KKID) values (9,'003',107),(5,'001',107),(8,'001',106),(7,'002',107)");
}

// k more posts in each of the schedules 101 and 103.
void VulPosten(int k)
{
    QStringList rijen;
    for (int i = 0; i < k; ++i)
        for (int kk : {101, 103}) rijen << QString("('%1',%2)").arg(i + 10, 3, 10, QChar('0')).arg(kk);
    Uitvoeren("insert into P00000001 (NUMID,KKID) values " + rijen.join(','));
}

// ID, number and parent of the rows of a table above an ID, one "TABLE:ID:NUMID:parent" each.
QStringList NieuweRijen(const QString& tabel, const QString& ouder, qlonglong boven)
{
    QStringList r;
    for (const auto& rij : Verbinding.Vraag("select ID,NUMID," + ouder + " from " + tabel + " where ID>? order by ID",
                                            {boven}).rijen)
        r << tabel + ':' + rij.value(0).toString() + ':' + rij.value(1).toString() + ':' + rij.value(2).toString();
    return r;
}

} // namespace

class TstKopieren : public QObject {
    Q_OBJECT
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>("kopieren_rijen");
        QVERIFY(db->ok());
        kk::Klok::Zet(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        ParameterW1[0] = 5;
        ParameterW1[3] = 5;
        ParameterW1[6] = 0;
    }
    void cleanupTestCase()
    {
        kk::Klok::Terug();
        db.reset();
    }
    void init() { VulKopieren(); }
    void cleanup() { Verbinding.proefonderbreking = nullptr; }

    void volledigNummer_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("nummer");
        QTest::newRow("part 3") << 1 << "3" << "03";
        QTest::newRow("part 12") << 1 << "12" << "12";
        QTest::newRow("project 5") << 0 << "5" << "0005";
        QTest::newRow("schedule 7") << 3 << "7" << "0007";
        QTest::newRow("schedule with letter") << 3 << "12A" << "0012A";
    }
    void volledigNummer()
    {
        QFETCH(int, niveau);
        QFETCH(QString, getypt);
        QFETCH(QString, nummer);
        QCOMPARE(modKopieren::VolledigNummer(niveau, getypt), nummer);
    }

    // Enter in the copy box: a taken number is refused where the copy would go, and only there.
    void nummercontrole_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<double>("onderdeel");
        QTest::addColumn<double>("knikkaart");
        QTest::addColumn<Kopieeruitkomst>("uitkomst");
        QTest::addColumn<QString>("tabel");
        QTest::newRow("project taken") << 0 << "2" << 11.0 << 101.0 << Kopieeruitkomst::NummerAanwezig << "PROJECT";
        QTest::newRow("project free") << 0 << "3" << 11.0 << 101.0 << Kopieeruitkomst::Gekopieerd << "PROJECT";
        QTest::newRow("part taken") << 1 << "2" << 11.0 << 101.0 << Kopieeruitkomst::NummerAanwezig << "ONDERDEEL";
        QTest::newRow("part free") << 1 << "3" << 11.0 << 101.0 << Kopieeruitkomst::Gekopieerd << "ONDERDEEL";
        QTest::newRow("schedule taken in its part") << 3 << "2" << 11.0 << 101.0 << Kopieeruitkomst::NummerAanwezig << "KNIKKAART";
        QTest::newRow("same number in another part") << 3 << "2" << 12.0 << 103.0 << Kopieeruitkomst::Gekopieerd << "KNIKKAART";
    }
    void nummercontrole()
    {
        QFETCH(int, niveau);
        QFETCH(QString, getypt);
        QFETCH(double, onderdeel);
        QFETCH(double, knikkaart);
        QFETCH(Kopieeruitkomst, uitkomst);
        QFETCH(QString, tabel);
        ParameterW1[6] = 1;  // run-on schedule numbers still check within the part only
        kk::NepDialogen d;
        const qlonglong voor = Aantal(tabel);
        auto r = modKopieren::KopieerNaar(niveau, getypt, 1, onderdeel, knikkaart, "P00000001");
        ParameterW1[6] = 0;
        QCOMPARE(r.uitkomst, uitkomst);
        if (uitkomst == Kopieeruitkomst::NummerAanwezig) {
            QCOMPARE(d.berichten, QStringList{"Nummer reeds aanwezig"});
            QCOMPARE(Aantal(tabel), voor);
            QCOMPARE(r.id, 0.0);
        } else {
            QCOMPARE(d.berichten, QStringList());
            QCOMPARE(Aantal(tabel), voor + 1);
            QCOMPARE(LeesRij(tabel, qlonglong(r.id)).value("NUMID").toString(), r.nummer);
        }
    }

    void schedule_data()
    {
        QTest::addColumn<double>("bron");
        QTest::addColumn<int>("posten");
        QTest::newRow("on a waybill, phase 1, with a voucher and three posts") << 101.0 << 3;
        QTest::newRow("without posts") << 102.0 << 0;
    }
    void schedule()
    {
        QFETCH(double, bron);
        QFETCH(int, posten);
        kk::NepDialogen d;
        const Rij voor = LeesRij("KNIKKAART", qlonglong(bron));
        auto r = modKopieren::KopieerNaar(3, "9", 1, 11, bron, "P00000001");
        QCOMPARE(r.uitkomst, Kopieeruitkomst::Gekopieerd);
        QCOMPARE(r.nummer, QString("0009"));
        Rij reset = Staatreset(11);
        reset["NUMID"] = "0009";
        QString v = Verschil("KNIKKAART", qlonglong(bron), "KNIKKAART", qlonglong(r.id), reset);
        QVERIFY2(v.isEmpty(), qPrintable(v));
        v = PostenGekopieerd("P00000001", qlonglong(bron), "P00000001", qlonglong(r.id));
        QVERIFY2(v.isEmpty(), qPrintable(v));
        // The copies went into the table being read: none of them was copied again.
        QCOMPARE(Aantal("P00000001"), 4 + posten);
        QCOMPARE(LeesRij("KNIKKAART", qlonglong(bron)), voor);
        QCOMPARE(Aantal("LOGBOEK"), 0);
        QCOMPARE(d.berichten, QStringList());
    }

    void part()
    {
        kk::NepDialogen d;
        auto r = modKopieren::KopieerNaar(1, "3", 1, 11, 101, "P00000001");
        QCOMPARE(r.uitkomst, Kopieeruitkomst::Gekopieerd);
        QCOMPARE(r.nummer, QString("03"));
        QString v = Verschil("ONDERDEEL", 11, "ONDERDEEL", qlonglong(r.id), {{"NUMID", "03"}, {"GELEVERD", 0}});
        QVERIFY2(v.isEmpty(), qPrintable(v));
        QCOMPARE(LeesRij("ONDERDEEL", 11).value("GELEVERD").toDouble(), 500.0);

        const auto bron = IDs("select ID from KNIKKAART where ONDID=11 order by NUMID");
        const auto kopie = IDs("select ID from KNIKKAART where ONDID=? order by NUMID", {qlonglong(r.id)});
        QCOMPARE(kopie.size(), bron.size());
        for (int i = 0; i < bron.size(); ++i) {
            v = Verschil("KNIKKAART", bron[i], "KNIKKAART", kopie[i], Staatreset(qlonglong(r.id)));
            QVERIFY2(v.isEmpty(), qPrintable(v));
            v = PostenGekopieerd("P00000001", bron[i], "P00000001", kopie[i]);
            QVERIFY2(v.isEmpty(), qPrintable(v));
        }
        QCOMPARE(Aantal("P00000001"), 7);
        QCOMPARE(Aantal("LOGBOEK"), 0);
    }

    void project()
    {
        kk::NepDialogen d;
        auto r = modKopieren::KopieerNaar(0, "5", 1, 11, 101, "P00000001");
        QCOMPARE(r.uitkomst, Kopieeruitkomst::Gekopieerd);
        QCOMPARE(r.nummer, QString("0005"));
        QCOMPARE(r.posttabel, Posttabelnaam(r.id));
        QVERIFY(IsPosttabel(r.posttabel));
        QString v = Verschil("PROJECT", 1, "PROJECT", qlonglong(r.id), {{"NUMID", "0005"}, {"GELEV_GW", 0}});
        QVERIFY2(v.isEmpty(), qPrintable(v));
        QCOMPARE(LeesRij("PROJECT", qlonglong(r.id)).value("OMSCHRY").toString(), Lastig);
        QCOMPARE(Verbinding.Vraag("select OPMERKING from " + r.posttabel + " where NUMID='001' and BESTEMMING<>''")
                     .rijen.value(0).value(0).toString(), Lastig);

        const auto bronDelen = IDs("select ID from ONDERDEEL where KOPID=1 order by NUMID");
        const auto kopieDelen = IDs("select ID from ONDERDEEL where KOPID=? order by NUMID", {qlonglong(r.id)});
        QCOMPARE(kopieDelen.size(), bronDelen.size());
        for (int i = 0; i < bronDelen.size(); ++i) {
            v = Verschil("ONDERDEEL", bronDelen[i], "ONDERDEEL", kopieDelen[i], {{"KOPID", qlonglong(r.id)}});
            QVERIFY2(v.isEmpty(), qPrintable(v));
            const auto bron = IDs("select ID from KNIKKAART where ONDID=? order by NUMID", {bronDelen[i]});
            const auto kopie = IDs("select ID from KNIKKAART where ONDID=? order by NUMID", {kopieDelen[i]});
            QCOMPARE(kopie.size(), bron.size());
            for (int k = 0; k < bron.size(); ++k) {
                v = Verschil("KNIKKAART", bron[k], "KNIKKAART", kopie[k], Staatreset(kopieDelen[i]));
                QVERIFY2(v.isEmpty(), qPrintable(v));
                v = PostenGekopieerd("P00000001", bron[k], r.posttabel, kopie[k]);
                QVERIFY2(v.isEmpty(), qPrintable(v));
            }
        }
        QCOMPARE(Aantal(r.posttabel), 4);
        QCOMPARE(Aantal("P00000001"), 4);
        QCOMPARE(Aantal("TEKENING"), 1);
        QCOMPARE(Aantal("LOGBOEK"), 0);
    }

    void projectZonderOnderdelen()
    {
        kk::NepDialogen d;
        auto r = modKopieren::KopieerNaar(0, "6", 2, 0, 0, "P00000002");
        QCOMPARE(r.uitkomst, Kopieeruitkomst::Gekopieerd);
        QVERIFY(TabelBestaatKopieren(r.posttabel));
        QCOMPARE(Aantal(r.posttabel), 0);
        QCOMPARE(Aantal("ONDERDEEL"), 2);
    }

    // A copy whose post table holds a row already: the stale table is replaced, not added to.
    void verouderdePosttabel()
    {
        const double volgende = Verbinding.Vraag("select max(ID)+1 from PROJECT").rijen.value(0).value(0).toDouble();
        QString oud = Posttabelnaam(volgende);
        MaakTabel(oud);
        Uitvoeren("insert into " + oud + " (NUMID,KKID) values ('999',1)");
        auto r = modKopieren::KopieerNaar(0, "7", 2, 0, 0, "P00000002");
        QCOMPARE(r.id, volgende);
        QCOMPARE(Aantal(r.posttabel), 0);
    }

    void bronVerdwenen_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::newRow("project") << 0;
        QTest::newRow("part") << 1;
        QTest::newRow("schedule") << 3;
    }
    void bronVerdwenen()
    {
        QFETCH(int, niveau);
        kk::NepDialogen d;
        auto r = modKopieren::KopieerNaar(niveau, "8", 99, 99, 99, "P00000099");
        QCOMPARE(r.uitkomst, Kopieeruitkomst::BronVerdwenen);
        QCOMPARE(d.berichten, QStringList());
        QCOMPARE(Aantal("PROJECT") + Aantal("ONDERDEEL") + Aantal("KNIKKAART"), 2 + 2 + 3);
        QVERIFY(!TabelBestaatKopieren(Posttabelnaam(3)));
    }

    // A statement that fails leaves nothing of the copy behind and is reported.
    void mislukt_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("voorbereiding");
        QTest::newRow("schedule whose post table is gone") << 3 << "9" << "drop table P00000001";
        QTest::newRow("part whose post table is gone") << 1 << "3" << "drop table P00000001";
        QTest::newRow("project whose posts cannot go into a new table")
            << 0 << "5" << "alter table P00000001 add EXTRA int default 0";
    }
    void mislukt()
    {
        QFETCH(int, niveau);
        QFETCH(QString, getypt);
        QFETCH(QString, voorbereiding);
        if (!voorbereiding.isEmpty()) Uitvoeren(voorbereiding);
        kk::NepDialogen d;
        auto r = modKopieren::KopieerNaar(niveau, getypt, 1, 11, 101, "P00000001");
        QCOMPARE(r.uitkomst, Kopieeruitkomst::Fout);
        QCOMPARE(d.berichten.size(), 1);
        QVERIFY2(d.berichten.first().startsWith("De database weigert"), qPrintable(d.berichten.first()));
        QCOMPARE(IDs("select ID from PROJECT order by ID"), (QList<qlonglong>{1, 2}));
        QCOMPARE(IDs("select ID from ONDERDEEL order by ID"), (QList<qlonglong>{11, 12}));
        QCOMPARE(IDs("select ID from KNIKKAART order by ID"), (QList<qlonglong>{101, 102, 103}));
        QVERIFY(!TabelBestaatKopieren(Posttabelnaam(3)));
        if (TabelBestaatKopieren("P00000001")) QCOMPARE(Aantal("P00000001"), 4);
    }

    // A copy whose connection breaks at its commit: the answer lost after the server committed,
    // also while the look at what was stored breaks too, or the connection gone before. A
    // committed project copy keeps its posts (never a project without them), the user is told
    // what is stored, and the copy tried again, as the editor does with the copy it keeps, makes
    // no second one.
    void kopieNaBreuk_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<bool>("bereikt");
        QTest::addColumn<bool>("nazichtBreekt");
        const QList<QPair<int, QString>> niveaus{{0, "PROJECT"}, {1, "ONDERDEEL"}, {3, "KNIKKAART"}};
        for (const auto& [niveau, tabel] : niveaus) {
            QTest::addRow("%s, committed", qPrintable(tabel)) << niveau << tabel << true << false;
            QTest::addRow("%s, committed, look breaks", qPrintable(tabel)) << niveau << tabel << true << true;
            QTest::addRow("%s, not sent", qPrintable(tabel)) << niveau << tabel << false << false;
        }
    }
    void kopieNaBreuk()
    {
        QFETCH(int, niveau);
        QFETCH(QString, tabel);
        QFETCH(bool, bereikt);
        QFETCH(bool, nazichtBreekt);
        const double nieuw = Verbinding.Vraag("select max(ID)+1 from PROJECT").rijen.value(0).value(0).toDouble();
        const QString posttabel = Posttabelnaam(nieuw);
        // The rows a copy of each level adds: the copied record and the schedules and posts
        // below it.
        const qlonglong staten = niveau == 0 ? 3 : niveau == 1 ? 2 : 1, posten = niveau == 0 ? 0 : 3;
        const qlonglong rijen = Aantal(tabel), kaarten = Aantal("KNIKKAART"), postrijen = Aantal("P00000001");
        const qlonglong hoogste = IDs("select max(ID) from " + tabel).value(0);
        kk::NepDialogen d;
        modKopieren::Onbeslistekopie onbeslist;
        std::optional<kk::Commitbreuk> breuk;
        breuk.emplace(Verbinding, db->Verbindingstekst(), bereikt,
                      nazichtBreekt ? kk::Merknazicht() : QString());
        auto r = modKopieren::KopieerNaar(niveau, "5", 1, 11, 101, "P00000001", onbeslist);
        QVERIFY(breuk->Gebroken());
        breuk.reset();
        const QString eerst = nazichtBreekt ? Verbroken() : bereikt ? VerbrokenWelOpgeslagen() : VerbrokenNietOpgeslagen();
        QCOMPARE(d.berichten, QStringList{eerst});
        QCOMPARE(r.uitkomst, bereikt && !nazichtBreekt ? Kopieeruitkomst::Gekopieerd : Kopieeruitkomst::Fout);
        QCOMPARE(bool(onbeslist), nazichtBreekt);
        QCOMPARE(Aantal(tabel), rijen + (bereikt ? 1 : 0));
        QCOMPARE(Aantal("KNIKKAART"), kaarten + (bereikt ? staten : 0));
        QCOMPARE(Aantal("P00000001"), postrijen + (bereikt ? posten : 0));
        if (niveau == 0 && bereikt) QCOMPARE(Aantal(posttabel), 4);
        if (niveau == 0) QCOMPARE(TabelBestaatKopieren(posttabel), bereikt);
        if (bereikt && !nazichtBreekt) QCOMPARE(r.id, double(IDs("select max(ID) from " + tabel).value(0)));

        // Copied again: one copy. The one kept is looked for first and shown; without it, its
        // number is found taken.
        d.berichten.clear();
        r = modKopieren::KopieerNaar(niveau, "5", 1, 11, 101, "P00000001", onbeslist);
        if (nazichtBreekt) {
            QCOMPARE(r.uitkomst, Kopieeruitkomst::Gekopieerd);
            QCOMPARE(d.berichten, QStringList{VerbrokenWelOpgeslagen()});
        } else {
            QCOMPARE(r.uitkomst, bereikt ? Kopieeruitkomst::NummerAanwezig : Kopieeruitkomst::Gekopieerd);
            QCOMPARE(d.berichten, bereikt ? QStringList{"Nummer reeds aanwezig"} : QStringList());
        }
        QVERIFY(!onbeslist);
        QCOMPARE(Aantal(tabel), rijen + 1);
        QCOMPARE(Aantal("KNIKKAART"), kaarten + staten);
        QCOMPARE(Aantal("P00000001"), postrijen + posten);
        const QString nummer = niveau == 0 ? "0005" : niveau == 1 ? "05" : "0005";
        const auto kopie = IDs("select ID from " + tabel + " where NUMID=? and ID>?", {nummer, hoogste});
        QCOMPARE(kopie.size(), 1);
        if (r.uitkomst == Kopieeruitkomst::Gekopieerd) QCOMPARE(qlonglong(r.id), kopie.first());
        if (niveau == 0) {
            QCOMPARE(Aantal(Posttabelnaam(double(kopie.first()))), 4);
            // The project copy that was not stored left no table behind.
            if (!bereikt) QVERIFY(!TabelBestaatKopieren(posttabel));
        }
    }

    // The link goes silent at a copy's COMMIT, the server keeping the session with its
    // transaction and the number's lock: the copy gives up after the wait for an answer, the old
    // session is ended, the user is told what is stored, and the copy tried again makes one copy.
    void stilleVerbinding_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<bool>("na");
        QTest::newRow("part, commit never arrived") << 1 << "ONDERDEEL" << false;
        QTest::newRow("schedule, commit carried out, answer withheld") << 3 << "KNIKKAART" << true;
    }
    void stilleVerbinding()
    {
        QFETCH(int, niveau);
        QFETCH(QString, tabel);
        QFETCH(bool, na);
        const kk::Installatie inst = kk::Installatie::Lees();
        if (!kk::Breuktestmogelijk()) return;
        const qlonglong rijen = Aantal(tabel);
        kk::Tussenstation station(inst.poort, "COMMIT", na ? kk::Tussenstation::Breuk::StilNa : kk::Tussenstation::Breuk::StilVoor);
        QVERIFY(station.Poort() > 0);
        const QString tekst = station.Verbindingstekst(db->Naam());
        QVERIFY(!tekst.isEmpty());
        Verbinding.Open(tekst, {Sessiemodus()});
        kk::NepDialogen d;
        auto r = modKopieren::KopieerNaar(niveau, "5", 1, 11, 101, "P00000001");
        QCOMPARE(station.Gebroken(), 1);
        QCOMPARE(d.berichten, QStringList{na ? VerbrokenWelOpgeslagen() : VerbrokenNietOpgeslagen()});
        QCOMPARE(r.uitkomst, na ? Kopieeruitkomst::Gekopieerd : Kopieeruitkomst::Fout);
        QCOMPARE(Aantal(tabel), rijen + (na ? 1 : 0));
        // Back on the link of every other test before the relay goes.
        QVERIFY(Verbinden(true));
        d.berichten.clear();
        r = modKopieren::KopieerNaar(niveau, "5", 1, 11, 101, "P00000001");
        QCOMPARE(r.uitkomst, na ? Kopieeruitkomst::NummerAanwezig : Kopieeruitkomst::Gekopieerd);
        QCOMPARE(Aantal(tabel), rijen + 1);
    }

    // The connection breaks before the copy's transaction: at its number's lock or at the check
    // that the number is free. Nothing can have been copied, and the user is told so at once;
    // copied again, it is made once.
    void breukVoorDeTransactie_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("opdracht");
        const QList<QPair<int, QString>> niveaus{{0, "PROJECT"}, {1, "ONDERDEEL"}, {3, "KNIKKAART"}};
        for (const auto& [niveau, tabel] : niveaus)
            for (const char* opdracht : {"select GET_LOCK(", "select ID from "})
                QTest::addRow("%s, %s", qPrintable(tabel), opdracht) << niveau << tabel << QString(opdracht);
    }
    void breukVoorDeTransactie()
    {
        QFETCH(int, niveau);
        QFETCH(QString, tabel);
        QFETCH(QString, opdracht);
        const auto tabellen = QStringList{"PROJECT", "ONDERDEEL", "KNIKKAART", "P00000001"};
        const auto voor = kk::test::LeesTabellen(tabellen);
        kk::NepDialogen d;
        Kopieerresultaat r;
        {
            kk::Antwoordbreuk breuk(Verbinding, opdracht);
            r = modKopieren::KopieerNaar(niveau, "5", 1, 11, 101, "P00000001");
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(r.uitkomst, Kopieeruitkomst::Fout);
        QCOMPARE(d.berichten, QStringList{VerbrokenNietOpgeslagen()});
        QCOMPARE(kk::test::Wijzigingen(voor, kk::test::LeesTabellen(tabellen)), QStringList());
        QVERIFY(!TabelBestaatKopieren(Posttabelnaam(3)));

        d.berichten.clear();
        r = modKopieren::KopieerNaar(niveau, "5", 1, 11, 101, "P00000001");
        QCOMPARE(r.uitkomst, Kopieeruitkomst::Gekopieerd);
        QVERIFY2(d.berichten.isEmpty(), qPrintable(d.berichten.join('|')));
        QCOMPARE(Aantal(tabel), qlonglong(voor.value(tabel).size()) + 1);
    }

    // The number of a copy is checked and taken under the number lock of its table, which other
    // workstations' copies and saves take too: while the copy runs, no other workstation takes a
    // number of that table; a number another workstation took meanwhile refuses the copy, and
    // nothing is copied.
    void nummerslot_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("intussen");  // what the other workstation stores meanwhile
        QTest::newRow("project") << 0 << "PROJECT" << "insert into PROJECT (NUMID) values ('0005')";
        QTest::newRow("part") << 1 << "ONDERDEEL" << "insert into ONDERDEEL (NUMID,KOPID) values ('05',1)";
        QTest::newRow("schedule") << 3 << "KNIKKAART" << "insert into KNIKKAART (NUMID,ONDID) values ('0005',11)";
    }
    void nummerslot()
    {
        QFETCH(int, niveau);
        QFETCH(QString, tabel);
        QFETCH(QString, intussen);
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        // The program's number lock of the table.
        const QString slot = "concat('kk.', md5(concat(database(), '.knikkaarten." + tabel + "')))";
        QList<int> vrij;
        Verbinding.proefonderbreking = [&](const QString& o, bool uitgevoerd) {
            if (uitgevoerd && (o.startsWith(QLatin1String("insert into ")) || o == QLatin1String("COMMIT")))
                vrij << ander.Vraag("select GET_LOCK(" + slot + ", 0)").rijen.value(0).value(0).toInt();
            return false;
        };
        kk::NepDialogen d;
        auto r = modKopieren::KopieerNaar(niveau, "5", 1, 11, 101, "P00000001");
        Verbinding.proefonderbreking = nullptr;
        QCOMPARE(r.uitkomst, Kopieeruitkomst::Gekopieerd);
        QVERIFY(!vrij.isEmpty());
        QCOMPARE(vrij.count(1), 0);
        QCOMPARE(ander.Vraag("select GET_LOCK(" + slot + ", 0)").rijen.value(0).value(0).toInt(), 1);
        ander.Vraag("select RELEASE_LOCK(" + slot + ")");

        // Copied once more to another number, which the other workstation takes between the
        // user's Enter and the check: refused, nothing copied.
        VulKopieren();
        const auto voor = kk::test::LeesTabellen({"PROJECT", "ONDERDEEL", "KNIKKAART", "P00000001"});
        bool genomen = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool uitgevoerd) {
            if (!genomen && uitgevoerd && o.startsWith(QLatin1String("select GET_LOCK("))) {
                genomen = true;
                ander.Uitvoeren(intussen);
            }
            return false;
        };
        r = modKopieren::KopieerNaar(niveau, "5", 1, 11, 101, "P00000001");
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(genomen);
        QCOMPARE(r.uitkomst, Kopieeruitkomst::NummerAanwezig);
        QCOMPARE(d.berichten, QStringList{"Nummer reeds aanwezig"});
        QStringList gewijzigd = kk::test::Wijzigingen(voor, kk::test::LeesTabellen({"PROJECT", "ONDERDEEL", "KNIKKAART", "P00000001"}));
        QCOMPARE(gewijzigd.size(), 1);  // the other workstation's row
        QVERIFY(!TabelBestaatKopieren(Posttabelnaam(3)));
    }

    // The copies pair rows through temporary tables of their own session, made in the copy's
    // transaction: a connection that breaks once they are made, before anything of the copy is
    // committed, is reported as a break with nothing copied, never as a table the server cannot
    // find; the copy tried again is made once.
    void kopieNaBreukBijDeKoppelingen_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("tabel");
        QTest::newRow("project") << 0 << "PROJECT";
        QTest::newRow("part") << 1 << "ONDERDEEL";
    }
    void kopieNaBreukBijDeKoppelingen()
    {
        QFETCH(int, niveau);
        QFETCH(QString, tabel);
        const qlonglong voor = Aantal(tabel);
        bool gemaakt = false, gebroken = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool uitgevoerd) {
            if (o.startsWith(QLatin1String("create temporary table NIEUWKAART"))) {
                gemaakt = true;
                return false;
            }
            if (!gemaakt || gebroken || uitgevoerd) return false;
            gebroken = true;
            return true;
        };
        kk::NepDialogen d;
        auto r = modKopieren::KopieerNaar(niveau, "5", 1, 11, 101, "P00000001");
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(gebroken);
        QCOMPARE(r.uitkomst, Kopieeruitkomst::Fout);
        QCOMPARE(d.berichten, QStringList{VerbrokenNietOpgeslagen()});
        QCOMPARE(Aantal(tabel), voor);
        QCOMPARE(Aantal("KNIKKAART"), 3);
        QVERIFY(!TabelBestaatKopieren(Posttabelnaam(3)));

        d.berichten.clear();
        r = modKopieren::KopieerNaar(niveau, "5", 1, 11, 101, "P00000001");
        QCOMPARE(r.uitkomst, Kopieeruitkomst::Gekopieerd);
        QVERIFY2(d.berichten.isEmpty(), qPrintable(d.berichten.join('|')));
        QCOMPARE(Aantal(tabel), voor + 1);
    }

    void tabelnamen_data()
    {
        QTest::addColumn<QString>("bron");
        QTest::addColumn<QString>("doel");
        QTest::newRow("statement in the name") << "PROJECT where 1=1; drop table ONDERDEEL; --" << "";
        QTest::newRow("another table") << "LOGBOEK" << "";
        QTest::newRow("post table without its eight digits") << "P0000001" << "";
        QTest::newRow("target") << "P00000001" << "P00000001 select 1";
    }
    void tabelnamen()
    {
        QFETCH(QString, bron);
        QFETCH(QString, doel);
        QVERIFY_THROWS_EXCEPTION(kk::DbFout, modKopieren::KopieerF(1, bron, doel));
        const QString posttabel = doel.isEmpty() ? bron : doel;
        modKopieren::Onbeslistekopie onbeslist;
        for (const auto& u : {modKopieren::KopieerKK(101, 11, "0009", posttabel, onbeslist),
                              modKopieren::KopieerOD(11, 1, "03", posttabel, onbeslist)}) {
            QCOMPARE(u.stand, kk::Opslagstand::NietBewaard);
            QVERIFY(u.fout && u.fout->melding.startsWith("Ongeldige"));
        }
        QCOMPARE(Aantal("ONDERDEEL"), 2);
        QCOMPARE(Aantal("KNIKKAART"), 3);
        QCOMPARE(Aantal("P00000001"), 4);
    }

    // The copies get their IDs in the order in which the rows were copied one by one: parts by
    // ID, each schedule by ID within its part, each post by ID right after its schedule.
    void nieuweIDs_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QStringList>("rijen");
        QTest::newRow("schedule") << 3 << "9"
            << QStringList{"KNIKKAART:108:0009:14", "P00000001:10:001:108", "P00000001:11:002:108",
                           "P00000001:12:003:108"};
        QTest::newRow("part") << 1 << "5"
            << QStringList{"ONDERDEEL:15:05:1", "KNIKKAART:108:0001:15", "KNIKKAART:109:0003:15",
                           "P00000001:10:001:108", "P00000001:11:001:109", "P00000001:12:002:109",
                           "P00000001:13:003:109"};
        QTest::newRow("project") << 0 << "5"
            << QStringList{"PROJECT:3:0005:0", "ONDERDEEL:15:01:3", "ONDERDEEL:16:02:3", "ONDERDEEL:17:00:3",
                           "KNIKKAART:108:0001:15", "KNIKKAART:109:0002:15", "KNIKKAART:110:0001:16",
                           "KNIKKAART:111:0001:17", "KNIKKAART:112:0003:17", "P00000003:1:001:108",
                           "P00000003:2:002:108", "P00000003:3:002A:108", "P00000003:4:001:110",
                           "P00000003:5:001:111", "P00000003:6:001:112", "P00000003:7:002:112",
                           "P00000003:8:003:112"};
    }
    void nieuweIDs()
    {
        QFETCH(int, niveau);
        QFETCH(QString, getypt);
        QFETCH(QStringList, rijen);
        VulVolgorde();
        kk::NepDialogen d;
        auto r = modKopieren::KopieerNaar(niveau, getypt, 1, 14, 107, "P00000001");
        QCOMPARE(r.uitkomst, Kopieeruitkomst::Gekopieerd);
        const QStringList nieuw = NieuweRijen("PROJECT", "0", 2) + NieuweRijen("ONDERDEEL", "KOPID", 14)
                                  + NieuweRijen("KNIKKAART", "ONDID", 107) + NieuweRijen("P00000001", "KKID", 9)
                                  + (niveau == 0 ? NieuweRijen(r.posttabel, "KKID", 0) : QStringList());
        QCOMPARE(nieuw, rijen);
    }

    // The statements of a copy do not grow with the posts it copies.
    void opdrachtenGroeienNiet_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::newRow("schedule") << 3;
        QTest::newRow("part") << 1;
        QTest::newRow("project") << 0;
    }
    void opdrachtenGroeienNiet()
    {
        QFETCH(int, niveau);
        QList<qlonglong> opdrachten;
        for (int k : {3, 30}) {
            VulKopieren();
            VulPosten(k);
            kk::NepDialogen d;
            const qlonglong begin = kk::test::Opdrachten();
            auto r = modKopieren::KopieerNaar(niveau, "8", 1, 11, 101, "P00000001");
            opdrachten << kk::test::Opdrachten() - begin;
            QCOMPARE(r.uitkomst, Kopieeruitkomst::Gekopieerd);
            const QString doel = niveau == 0 ? r.posttabel : QStringLiteral("P00000001");
            // The project copy holds every post; the others add the 3 + k posts of schedule 101.
            QCOMPARE(Aantal(doel), niveau == 0 ? 4 + 2 * k : 7 + 3 * k);
        }
        QCOMPARE(opdrachten[0], opdrachten[1]);
    }

    // Another workstation inserting rows at the same time takes IDs among those of the copy;
    // each copy still points to its own new parent, and the copy does not wait for the other's
    // open transaction.
    void tegelijkMetEenAndere_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::newRow("schedule") << 3;
        QTest::newRow("part") << 1;
        QTest::newRow("project") << 0;
    }
    void tegelijkMetEenAndere()
    {
        QFETCH(int, niveau);
        // Project 2 gets a part with a schedule and a post; the other workstation adds one of
        // each beside them and has not committed when the copy runs.
        Uitvoeren("insert into ONDERDEEL (ID,NUMID,KOPID) values (20,'01',2)");
        Uitvoeren("insert into KNIKKAART (ID,NUMID,ONDID) values (120,'0001',20)");
        Uitvoeren("insert into P00000001 (ID,NUMID,KKID) values (20,'001',120)");
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        ander.Uitvoeren("start transaction");
        ander.Uitvoeren("insert into ONDERDEEL (NUMID,KOPID) values ('09',2)");
        ander.Uitvoeren("insert into KNIKKAART (NUMID,ONDID) values ('0009',20)");
        ander.Uitvoeren("insert into P00000001 (NUMID,KKID) values ('009',120)");
        kk::NepDialogen d;
        auto r = modKopieren::KopieerNaar(niveau, "5", 1, 11, 101, "P00000001");
        ander.Uitvoeren("commit");
        QCOMPARE(r.uitkomst, Kopieeruitkomst::Gekopieerd);
        QCOMPARE(d.berichten, QStringList());
        // The other's rows took the first free IDs.
        QCOMPARE(IDs("select ID from ONDERDEEL where NUMID='09'"), QList<qlonglong>{21});
        QCOMPARE(IDs("select ID from KNIKKAART where NUMID='0009'"), QList<qlonglong>{121});
        QCOMPARE(IDs("select ID from P00000001 where NUMID='009'"), QList<qlonglong>{21});
        const QString doelpost = niveau == 0 ? r.posttabel : QStringLiteral("P00000001");
        if (niveau == 3) {
            const QString v = PostenGekopieerd("P00000001", 101, doelpost, qlonglong(r.id));
            QVERIFY2(v.isEmpty(), qPrintable(v));
            return;
        }
        const auto delen = niveau == 0 ? IDs("select ID from ONDERDEEL where KOPID=? order by ID", {qlonglong(r.id)})
                                       : QList<qlonglong>{qlonglong(r.id)};
        const auto bronDelen = niveau == 0 ? QList<qlonglong>{11, 12} : QList<qlonglong>{11};
        QCOMPARE(delen.size(), bronDelen.size());
        for (int i = 0; i < delen.size(); ++i) {
            const auto bron = IDs("select ID from KNIKKAART where ONDID=? order by ID", {bronDelen[i]});
            const auto kopie = IDs("select ID from KNIKKAART where ONDID=? order by ID", {delen[i]});
            QCOMPARE(kopie.size(), bron.size());
            for (int k = 0; k < kopie.size(); ++k) {
                const QString v = PostenGekopieerd("P00000001", bron[k], doelpost, kopie[k]);
                QVERIFY2(v.isEmpty(), qPrintable(v));
            }
        }
    }
};

KK_TESTSUITE(tst_kopieren, TstKopieren, Widgets)
#include "tst_kopieren.moc"
