// The bundle labels from the database to the print surface: the lines of a label in both
// languages and the company variants, one label per post placed on sheets of three or eight,
// the label number running on over schedules, the range and machine filter, no job or sheet
// for nothing, the figure of every kind of post, and the dialog.
#include "Afdrukopzet.h"
#include "Afdrukrecorder.h"
#include "NepDialogen.h"
#include "Proefkaart.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "printing/Labelsdruk.h"
#include "printing/frmLabels.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kk::labels;
using Soort = kk::Afdrukrecorder::Soort;
using Element = kk::Afdrukrecorder::Element;
using modKnikkaarten::Verbinding;

namespace {

const QString PosttabelLabels = QStringLiteral("P00000001");

// A post by its leading fields; the fields left out keep their defaults.
struct RijLabels {
    RijLabels() = default;
    RijLabels(QString numid, QString soort, QString diameter, QString aantal, double klengte, QString figuur)
        : numid(numid), soort(soort), diameter(diameter), aantal(aantal), klengte(klengte), figuur(figuur)
    {
    }
    QString numid, soort = QStringLiteral("D"), diameter = QStringLiteral("12"), aantal = QStringLiteral("4");
    double klengte = 0;
    QString figuur, bestemming, opmerking, las, buigbew = QStringLiteral("M");
};

// A segment of a post's shape: the points, the five label places, the four values, the angle
// and the flags (auxiliary dimensions, circle, taper).
QString SegmentLabels(const QString& punten, const QString& hoek = QString(), const QString& vlaggen = QStringLiteral("NNN"),
                const QString& waarden = QString(20, ' '))
{
    return punten + QStringLiteral("100100") + QStringLiteral("110110") + QStringLiteral("120120")
        + QStringLiteral("130130") + QStringLiteral("140140") + waarden + hoek.leftJustified(5, ' ') + vlaggen;
}

} // namespace

class TstLabels : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    std::unique_ptr<kk::Afdrukrecorder> rec;

    // Every post is cut; its length is its cutting length.
    void NieuwePost(qlonglong kaart, const RijLabels& r)
    {
        kk::ZetPost(PosttabelLabels, kaart,
                    {.numid = r.numid, .soort = r.soort, .diameter = r.diameter, .aantal = r.aantal,
                     .lengte = r.klengte, .figuur = r.figuur, .bestemming = r.bestemming, .opmerking = r.opmerking,
                     .las = r.las, .nummer = "001", .knipbew = "K", .buigbew = r.buigbew, .klengte = r.klengte});
    }

    void Posten(qlonglong kaart, int n, int vanaf = 1)
    {
        for (int i = 0; i < n; ++i) {
            RijLabels r;
            r.numid = QString::number(vanaf + i).rightJustified(4, '0');
            NieuwePost(kaart, r);
        }
    }

    Labelgegevens Gegevens(Formaat f = Formaat::TweeXVier)
    {
        Labelgegevens g;
        g.onderdeelID = 7;
        g.post = PosttabelLabels;
        g.prnaam = QStringLiteral("01234 Brug");
        g.odnaam = QStringLiteral("01    Pijler");
        g.formaat = f;
        return g;
    }

    // The labels as page and origin, from their post lines.
    QList<QPair<int, QPoint>> Labels() const
    {
        QList<QPair<int, QPoint>> r;
        for (const Element& e : rec->Teksten())
            if (e.tekst.startsWith("POST : ")) r << qMakePair(e.pagina, QPoint(int(e.x) - 50, int(e.y) - 665));
        return r;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        db = std::make_unique<kk::Testdatabase>("afdrukken_labels",
                                                QStringList{"KNIKKAART", PosttabelLabels, "WAARDES", "TALEN"});
        QVERIFY(db->ok());
        kk::ZetAfdrukopzet({.rol = 3, .printer = "Labelprinter"});
    }
    void cleanupTestCase()
    {
        kk::Afdrukken::WisPrinterlijst();
        db.reset();
    }
    void init()
    {
        modKnikkaarten::ParameterW1.fill(0);
        modKnikkaarten::ParameterW1[0] = 5;
        modKnikkaarten::ParameterW1[3] = 5;
        modKnikkaarten::ParameterW1[9] = 1;
        modKnikkaarten::Taalcode = QStringLiteral("NE");
        modKnikkaarten::Firmanummer = QStringLiteral("A0001");
        Verbinding.Uitvoeren("delete from KNIKKAART");
        Verbinding.Uitvoeren("delete from " + PosttabelLabels);
        rec = std::make_unique<kk::Afdrukrecorder>("Standaard");
        dialogen.berichten.clear();
    }
    void cleanup() { rec.reset(); }

    void regels_data();
    void regels();
    void plaatsing_data();
    void plaatsing();
    void doorlopendOverKaarten();
    void bereikEnMachine();
    void geenOpdrachtOfBladVoorNiets();
    void foutePosttabel();
    void vormfiguren();
    void anderePosten();
    void dialoog();
    void dialoogCompact();
};

void TstLabels::regels_data()
{
    QTest::addColumn<bool>("duits");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("tekening");
    QTest::addColumn<QString>("las");
    QTest::addColumn<double>("klengte");
    QTest::addColumn<int>("eenheid");
    QTest::addColumn<QString>("prnaam");
    QTest::addColumn<QStringList>("regels");
    const QString brug = QStringLiteral("01234 Brug");
    QTest::newRow("Dutch, weld, length in mm")
        << false << false << false << "J" << 1234.0 << 1 << brug
        << QStringList{"50,50:PROJ : 01234 Brug", "50,255:OD   : 01    Pijler", "50,460:KNKT : 0001  Poer",
                       "50,665:POST : 0001", "50,870:LAS", "50,2980:DIAM: 12   AANTAL: 4*5   LENGTE: 1234",
                       "50,3185:OPMERKING : Wand", "50,3390:BESTEMMING: As A",
                       "50,3595:LEVERDATUM: 10-03-24  AANMAAKDATUM: 01-02-24"};
    QTest::newRow("no weld, no length, cm")
        << false << false << false << "N" << 0.0 << 10 << brug
        << QStringList{"50,50:PROJ : 01234 Brug", "50,255:OD   : 01    Pijler", "50,460:KNKT : 0001  Poer",
                       "50,665:POST : 0001", "50,2980:DIAM: 12   AANTAL: 4*5   LENGTE: ",
                       "50,3185:OPMERKING : Wand", "50,3390:BESTEMMING: As A",
                       "50,3595:LEVERDATUM: 10-03-24  AANMAAKDATUM: 01-02-24"};
    QTest::newRow("German, length in cm")
        << true << false << false << "J" << 1234.0 << 10 << brug
        << QStringList{"50,50:AUFT : 01234 Brug", "50,255:TEIL : 01    Pijler", "50,460:KNKT : 0001  Poer",
                       "50,665:POST : 0001", "50,870:LAS",
                       QString::fromUtf8("50,2980:DURCH:12   ANZAHL: 4*5   LÄNGE : 123.4"),
                       "50,3185:BEMERKUNG : Wand", "50,3390:ZIEL      : As A",
                       "50,3595:LIEFERDAT.: 10-03-24  AANMAAKDATUM: 01-02-24"};
    QTest::newRow("compact, German")
        << true << true << false << "N" << 1230.0 << 10 << brug
        << QStringList{"50,50:AUFT : 01234 Brug", "50,255:TEIL : 01    Pijler", "50,460:KNKT : 0001  Poer",
                       "50,665:POST : 0001", QString::fromUtf8("50,2820:DURCH:12   ANZAHL: 4*5   LÄNGE : 123"),
                       "50,3025:BEMERKUNG : Wand", "50,3230:BESTIMUNG : As A",
                       "50,3435:LIEFERDAT.: 10-03-24  AANMAAKDATUM: 01-02-24"};
    QTest::newRow("compact, Dutch")
        << false << true << false << "N" << 0.0 << 1 << brug
        << QStringList{"50,50:PROJ : 01234 Brug", "50,255:OD   : 01    Pijler", "50,460:KNKT : 0001  Poer",
                       "50,665:POST : 0001", "50,2820:DIAM: 12   AANTAL: 4*5   LENGTE: ",
                       "50,3025:OPMERKING : Wand", "50,3230:BESTEMMING: As A",
                       "50,3435:LEVERDATUM: 10-03-24  AANMAAKDATUM: 01-02-24"};
    QTest::newRow("drawing number")
        << false << false << true << "N" << 0.0 << 1 << brug
        << QStringList{"50,50:PROJ : 01234 Brug", "50,255:OD   : 01    Pijler", "50,460:KNKT : 0001  Poer",
                       "50,665:POST : 0001", "50,2980:DIAM: 12   AANTAL: 4*5   LENGTE: ",
                       "50,3185:OPMERKING : Wand", "50,3390:BESTEMMING: As A",
                       "50,3595:LEVERDATUM: 10-03-24  TEKENING: T-12"};
    QTest::newRow("compact and drawing number, German")
        << true << true << true << "N" << 0.0 << 1 << brug
        << QStringList{"50,50:AUFT : 01234 Brug", "50,255:TEIL : 01    Pijler", "50,460:KNKT : 0001  Poer",
                       "50,665:POST : 0001", QString::fromUtf8("50,2820:DURCH:12   ANZAHL: 4*5   LÄNGE : "),
                       "50,3025:BEMERKUNG : Wand", "50,3230:BESTIMUNG : As A",
                       "50,3435:LIEFERDAT.: 10-03-24  PLAN.NR.: T-12"};
    // "PROJ : " and the name together are cut to 44 characters: 37 of the name.
    const QString lang = QStringLiteral("01234 ") + QString("Oeververbinding over het Amsterdam-Rijnkanaal");
    QTest::newRow("long project name")
        << false << false << false << "N" << 0.0 << 1 << lang
        << QStringList{"50,50:PROJ : " + lang.left(37), "50,255:OD   : 01    Pijler", "50,460:KNKT : 0001  Poer",
                       "50,665:POST : 0001", "50,2980:DIAM: 12   AANTAL: 4*5   LENGTE: ",
                       "50,3185:OPMERKING : Wand", "50,3390:BESTEMMING: As A",
                       "50,3595:LEVERDATUM: 10-03-24  AANMAAKDATUM: 01-02-24"};
}

void TstLabels::regels()
{
    QFETCH(bool, duits);
    QFETCH(bool, compact);
    QFETCH(bool, tekening);
    QFETCH(QString, las);
    QFETCH(double, klengte);
    QFETCH(int, eenheid);
    QFETCH(QString, prnaam);
    QFETCH(QStringList, regels);
    modKnikkaarten::ParameterW1[9] = qint16(eenheid);
    const qlonglong a = kk::ZetKnikkaart({"0001", " Poer "});
    RijLabels r;
    r.numid = "0001";
    r.aantal = "4*5";
    r.klengte = klengte;
    r.opmerking = " Wand";
    r.bestemming = "As A ";
    r.las = las;
    NieuwePost(a, r);
    Labelgegevens g = Gegevens();
    g.duits = duits;
    g.compact = compact;
    g.tekeningnummer = tekening;
    g.prnaam = prnaam;
    Labelsdruk(g).Printen();
    QCOMPARE(rec->Tekstregels(), regels);
    QCOMPARE(rec->Opdrachten(), 1);
    const Element eerste = rec->Teksten().first();
    QCOMPARE(eerste.apparaat, QString("Labelprinter"));
    QCOMPARE(eerste.letter.grootte, 9.0);
    QCOMPARE(eerste.letter.naam, QString("Courier New"));
    QCOMPARE(eerste.kopieen, 1);
}

void TstLabels::plaatsing_data()
{
    QTest::addColumn<Formaat>("formaat");
    QTest::addColumn<int>("posten");
    QTest::addColumn<QString>("poort");
    QTest::addColumn<QList<QPair<int, QPoint>>>("labels");
    using P = QPair<int, QPoint>;
    QList<P> negen;
    for (int n = 1; n <= 8; ++n) negen << P(1, QPoint(n % 2 ? 0 : 5500, 4000 * ((n - 1) / 2)));
    negen << P(2, QPoint(0, 0));
    QTest::newRow("nine in 2x4") << Formaat::TweeXVier << 9 << "" << negen;
    QTest::newRow("four in 1x3") << Formaat::EenXDrie << 4 << ""
                                 << QList<P>{P(1, {3000, 200}), P(1, {3000, 5733}), P(1, {3000, 11267}),
                                             P(2, {3000, 200})};
    QTest::newRow("2x4 on the shifted port") << Formaat::TweeXVier << 3 << "CPW2:"
                                             << QList<P>{P(1, {290, 240}), P(1, {5790, 240}), P(1, {290, 4240})};
}

// One label per post, whatever its count, placed row by row; the sheet after the last label is
// begun only by the next.
void TstLabels::plaatsing()
{
    QFETCH(Formaat, formaat);
    QFETCH(int, posten);
    QFETCH(QString, poort);
    using P = QPair<int, QPoint>;
    QFETCH(QList<P>, labels);
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    for (int i = 1; i <= posten; ++i) {
        RijLabels r;
        r.numid = QString::number(i).rightJustified(4, '0');
        r.aantal = i == 1 ? "20" : i == 2 ? "4*5" : "1";
        NieuwePost(a, r);
    }
    Labelgegevens g = Gegevens(formaat);
    g.poort = poort;
    Labelsdruk druk(g);
    druk.Printen();
    QCOMPARE(Labels(), labels);
    QCOMPARE(druk.Labels(), posten);
    QCOMPARE(rec->Van(Soort::NieuwePagina).size(), qsizetype(labels.last().first - 1));
    QCOMPARE(rec->Opdrachten(), 1);
    QCOMPARE(rec->Van(Soort::Einde).first().paginas, labels.last().first);
}

// The first post of the next schedule takes the next place on the same sheet, under its own
// schedule line.
void TstLabels::doorlopendOverKaarten()
{
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    const qlonglong b = kk::ZetKnikkaart({"0002", "Wand"});
    Posten(a, 3);
    Posten(b, 2);
    Labelsdruk(Gegevens()).Printen();
    using P = QPair<int, QPoint>;
    QCOMPARE(Labels(), (QList<P>{P(1, {0, 0}), P(1, {5500, 0}), P(1, {0, 4000}), P(1, {5500, 4000}), P(1, {0, 8000})}));
    QStringList knkt;
    for (const Element& e : rec->Teksten())
        if (e.tekst.startsWith("KNKT")) knkt << QStringLiteral("%1,%2:%3").arg(e.x).arg(e.y).arg(e.tekst);
    QCOMPARE(knkt, (QStringList{"50,460:KNKT : 0001  Poer", "5550,460:KNKT : 0001  Poer", "50,4460:KNKT : 0001  Poer",
                                "5550,4460:KNKT : 0002  Wand", "50,8460:KNKT : 0002  Wand"}));
    QCOMPARE(rec->Opdrachten(), 1);
}

// The range is compared as text, both bounds included; the machine keeps the posts of its own;
// a part's other schedules stay out.
void TstLabels::bereikEnMachine()
{
    const qlonglong k2 = kk::ZetKnikkaart({"0002", "Twee"});
    const qlonglong k3 = kk::ZetKnikkaart({"0003", "Drie"});
    const qlonglong k30 = kk::ZetKnikkaart({"00030", "Dertig"});
    const qlonglong ander = kk::ZetKnikkaart({"0003", "Ander onderdeel", 8});
    Posten(k2, 1, 1);
    RijLabels a;
    a.numid = "0002";
    a.buigbew = "A";
    NieuwePost(k3, a);
    Posten(k3, 1, 3);
    Posten(k30, 1, 4);
    Posten(ander, 1, 5);

    auto posten = [&](const QString& van, const QString& tm, const QString& machine) {
        rec->Wis();
        Labelgegevens g = Gegevens();
        g.van = van;
        g.tm = tm;
        g.machine = machine;
        Labelsdruk(g).Printen();
        QStringList r;
        for (const Element& e : rec->Teksten())
            if (e.tekst.startsWith("POST : ")) r << e.tekst.mid(7);
        return r;
    };
    QCOMPARE(posten("0003", "0003", ""), (QStringList{"0002", "0003"}));
    QCOMPARE(posten("0003", "0003", "A"), (QStringList{"0002"}));
    QCOMPARE(posten("0001", "9999", "M"), (QStringList{"0001", "0003", "0004"}));
    QCOMPARE(posten("0001", "9999", ""), (QStringList{"0001", "0002", "0003", "0004"}));
    // A value that reads like a statement stays a value.
    QCOMPARE(posten("0001' or '1'='1", "9999", "A' or 'x'='x"), QStringList{});
    QVERIFY(dialogen.berichten.isEmpty());
}

// No label, no job; a full sheet at the end leaves no empty sheet after it.
void TstLabels::geenOpdrachtOfBladVoorNiets()
{
    Labelsdruk(Gegevens()).Printen();  // no schedule
    QVERIFY(rec->elementen.isEmpty());
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    Labelsdruk(Gegevens()).Printen();  // a schedule without posts
    QVERIFY(rec->elementen.isEmpty());
    Labelgegevens g = Gegevens();
    g.machine = "A";
    Posten(a, 8);
    Labelsdruk(g).Printen();  // no post of that machine
    QVERIFY(rec->elementen.isEmpty());

    kk::ZetKnikkaart({"0002", "Leeg"});
    Labelsdruk(Gegevens()).Printen();
    QCOMPARE(rec->Opdrachten(), 1);
    QVERIFY(rec->Van(Soort::NieuwePagina).isEmpty());
    QCOMPARE(rec->Van(Soort::Einde).first().paginas, 1);
    QCOMPARE(rec->elementen.last().soort, Soort::Einde);
    QCOMPARE(rec->elementen.at(rec->elementen.size() - 2).tekst, QString("LEVERDATUM: 10-03-24  AANMAAKDATUM: 01-02-24"));
}

// A table name that is no post table is never put into a statement; a statement the server
// refuses is reported.
void TstLabels::foutePosttabel()
{
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    Posten(a, 2);
    for (const char* naam : {"KNIKKAART", "P0000001", "P00000001 where 1=1 or KKID", "P00000001;drop table KNIKKAART", ""}) {
        Labelgegevens g = Gegevens();
        g.post = QString::fromLatin1(naam);
        Labelsdruk(g).Printen();
        QVERIFY2(rec->elementen.isEmpty(), naam);
    }
    QVERIFY(dialogen.berichten.isEmpty());
    QCOMPARE(Verbinding.Vraag("select count(*) from KNIKKAART").rijen.at(0).at(0).toInt(), 1);

    // A post table the server does not have: the server's own words, and no job.
    Labelgegevens g = Gegevens();
    g.post = QStringLiteral("P00000099");
    Labelsdruk(g).Printen();
    QCOMPARE(dialogen.berichten.size(), 1);
    QVERIFY2(dialogen.berichten.first().contains("p00000099", Qt::CaseInsensitive), qPrintable(dialogen.berichten.first()));
    QVERIFY(rec->elementen.isEmpty());
}

// Shaped bars through the shared shape drawing at the label's scale: 600 x 300 units to
// 4000 x 2000 twips from the figure origin, circles by their diameter, angles but not the right
// ones and not after the last segment, auxiliary dimensions only where the post switched them on.
void TstLabels::vormfiguren()
{
    modKnikkaarten::ParameterW1[9] = 10;
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    RijLabels r;
    r.soort = "9";
    r.numid = "0001";
    r.figuur = SegmentLabels("000000600300");
    NieuwePost(a, r);
    r.numid = "0002";
    r.figuur = SegmentLabels("030030000100", "", "NJN");  // a circle of diameter 100
    NieuwePost(a, r);
    r.numid = "0003";
    r.figuur = SegmentLabels("030030000150", "", "NJN");
    NieuwePost(a, r);
    r.numid = "0004";
    // Three segments: a right angle after the first, 135 degrees after the second, one after the last.
    r.figuur = SegmentLabels("000000300000", "+90°", "NNN", " 1250               ")
        + SegmentLabels("300000300150", "+135°", "jNN", "  500       200  300") + SegmentLabels("300150600150", "-45°", "JNJ", "  700  600          ");
    NieuwePost(a, r);
    r.numid = "0005";
    r.soort = "";  // no kind: a shaped bar
    r.figuur = SegmentLabels("000000600300", "", "NNN", "  125               ");
    NieuwePost(a, r);
    Labelsdruk(Gegevens()).Printen();

    auto op = [&](int pagina, QPoint label) {
        QList<Element> r;
        for (const Element& e : rec->elementen)
            if (e.pagina == pagina && e.soort != Soort::Einde && e.soort != Soort::Tekst && e.x >= label.x() + 900
                && e.x < label.x() + 5400 && e.y >= label.y() + 900 && e.y < label.y() + 3900)
                r << e;
        return r;
    };
    // Label 1 at (0, 0): the figure origin is (900, 900).
    QList<Element> l = op(1, {0, 0});
    QCOMPARE(l.size(), 1);
    QCOMPARE(QLineF(l[0].x, l[0].y, l[0].x2, l[0].y2), QLineF(900, 900, 4900, 2900));
    QCOMPARE(l[0].lijndikte, 15);
    // Label 2 at (5500, 0): a circle of radius 333 with its dimension line 75 below it.
    l = op(1, {5500, 0});
    QList<Element> cirkels;
    for (const Element& e : l)
        if (e.soort == Soort::Cirkel) cirkels << e;
    QCOMPARE(cirkels.size(), 1);
    QCOMPARE(cirkels[0].straal, 333.0);
    QCOMPARE(QPointF(cirkels[0].x, cirkels[0].y), QPointF(6400 + 200 + 333, 900 + 200 + 333));
    QCOMPARE(cirkels[0].lijndikte, 15);
    QCOMPARE(l.size(), 4);  // the circle, the dimension line and its two ticks
    QCOMPARE(QLineF(l[0].x, l[0].y, l[0].x2, l[0].y2), QLineF(6600, 1841, 7266, 1841));
    QCOMPARE(l[0].lijndikte, 5);
    // Label 3 at (0, 4000): diameter 150 gives 500.
    for (const Element& e : op(1, {0, 4000}))
        if (e.soort == Soort::Cirkel) QCOMPARE(e.straal, 500.0);

    // Label 4 at (5500, 4000), origin (6400, 4900): the texts of the three-segment bar.
    QStringList teksten;
    for (const Element& e : rec->Teksten())
        if (e.x >= 6400 && e.y >= 4900 && e.y < 4900 + 2000) teksten << QStringLiteral("%1,%2:%3").arg(e.x).arg(e.y).arg(e.tekst);
    // Places: length (100,100) -> 667, angle (120,120) -> 800, auxiliary (130,130) -> 867 and
    // (140,140) -> 933, taper (110,110) -> 733.
    QCOMPARE(teksten, (QStringList{"7067,5567:125",
                                   "7267,5767:20", "7333,5833:30", "7067,5567:50", "7200,5700:+135°",
                                   "7067,5567:70", "7133,5633:60"}));
    // The auxiliary lines of the second segment, pen 2; none for the "J" of the third.
    int hulplijnen = 0;
    for (const Element& e : op(1, {5500, 4000}))
        if (e.soort == Soort::Lijn && e.lijndikte == 2) ++hulplijnen;
    QCOMPARE(hulplijnen, 2);
    // Label 5: an empty kind draws as a shaped bar; 125 mm reads 12,5 in centimetres.
    QVERIFY(rec->Tekstregels().contains("1567,9567:12,5"));
    // The figure never changes the label's size.
    for (const Element& e : rec->Teksten()) QCOMPARE(e.letter.grootte, 9.0);
}

// Spirals, arcs, meshes, supports and sundries on the label: pictures at their scale, texts in
// the label's size.
void TstLabels::anderePosten()
{
    modKnikkaarten::ParameterW1[9] = 10;
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    const QList<RijLabels> rijen{
        {"0001", "0", "10", "1", 9000, "S  255    7"},
        {"0002", "H", "10", "1", 3142, "H 2000"},
        {"0003", "K", "10", "1", 1571, "K 1571 1000"},
        {"0004", "S", "SUP1", "3", 0, "  12 600 2,50"},
        {"0005", "N", "Q188A", "2", 0, "N         Q188A     8-150     6-200        500   215 12,30"},
        {"0006", "D", "", "1", 0, "D"},
    };
    for (const RijLabels& r : rijen) NieuwePost(a, r);
    Labelsdruk(Gegevens()).Printen();
    QList<Element> plaatjes = rec->Van(Soort::Plaatje);
    QCOMPARE(plaatjes.size(), 3);
    auto vak = [](const Element& e) {
        return QRect(qRound(e.x), qRound(e.y), qRound(e.x2 - e.x), qRound(e.y2 - e.y));
    };
    // Their printed size follows from the picture's own, to within a twip.
    auto bijna = [](const QRect& a, const QRect& b) {
        return a.topLeft() == b.topLeft() && qAbs(a.width() - b.width()) <= 1 && qAbs(a.height() - b.height()) <= 1;
    };
    QVERIFY(bijna(vak(plaatjes[0]), QRect(1000, 1400, 1323, 662)));
    QVERIFY(bijna(vak(plaatjes[1]), QRect(6900, 1100, 2646, 1323)));
    QCOMPARE(QPointF(plaatjes[2].x, plaatjes[2].y), QPointF(1400, 5100));
    const QStringList t = rec->Tekstregels();
    for (const char* s : {"2500,1300:Diameter    :    25", "2500,1505:# Wendingen :     7", "7900,2400:  200",
                          "2200,6300:Radius :   100", "7065,5843:|/\\/\\/\\ SUPP: SUP1 \\/\\/\\/|",
                          "1650,9610:nettype Q188A", "3200,10010:b=   215"})
        QVERIFY2(t.contains(QString::fromLatin1(s)), s);
    QCOMPARE(rec->Vakken().size(), 1);
    // The sundry at (5500, 8000) has its lines but no figure.
    QVERIFY(t.contains("5550,8665:POST : 0006"));
    for (const Element& e : rec->elementen)
        QVERIFY(!(e.soort != Soort::Tekst && e.soort != Soort::Einde && e.x >= 6400 && e.y >= 8900));
    // The figure leaves the label's size as it was; only the mesh sketch's texts, which have no
    // room for 9 points between its lines, are smaller.
    for (const Element& e : rec->Teksten())
        QCOMPARE(e.letter.grootte, e.tekst.contains(QRegularExpression("^(nettype|hw=|vw=|l=|b=)")) ? 8.0 : 9.0);
}

// The dialog: the range set on showing, digits only, Enter between the boxes, the bounds
// checked, the machine row inside the window; OK hides it and prints with its choices.
void TstLabels::dialoog()
{
    modKnikkaarten::Taalcode = QStringLiteral("DU");
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    Posten(a, 4);
    RijLabels r;
    r.numid = "0005";
    r.buigbew = "A";
    NieuwePost(a, r);
    auto* f = new frmLabels({QStringLiteral("Project 01234 Brug"), 7, PosttabelLabels, QStringLiteral("01234 Brug"),
                             QStringLiteral("01    Pijler"), QStringLiteral("0001  Poer")});
    f->show();
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    QVERIFY(f->windowTitle().contains("Knikkaarten labels"));
    QCOMPARE(f->lblWat->text(), QString("Project 01234 Brug"));
    QCOMPARE(f->Tekst[1]->text(), QString("0001"));
    QCOMPARE(f->Tekst[2]->text(), QString("9999"));
    QVERIFY(f->Option1[1]->isChecked());
    QCOMPARE(f->cFormaat->currentText(), QString("2 X 4"));
    QCOMPARE(f->Combo1->currentText(), QString("0 - Alles"));
    // The machine row and the buttons lie inside the window.
    for (QWidget* w : {static_cast<QWidget*>(f->Combo1), static_cast<QWidget*>(f->lblMachine),
                       static_cast<QWidget*>(f->cmdOK), static_cast<QWidget*>(f->cmdCancel)}) {
        QVERIFY(w->isVisible());
        QVERIFY(f->rect().contains(w->geometry()));
    }

    // The first digit replaces the text; other keys are dropped; Enter goes to the other box.
    QTest::keyClicks(f->Tekst[1], "x2\b");
    QCOMPARE(f->Tekst[1]->text(), QString("2"));
    QTest::keyClick(f->Tekst[1], Qt::Key_Return);
    QCOMPARE(f->Tekst[1]->text(), QString("0002"));
    QCOMPARE(QApplication::focusWidget(), f->Tekst[2]);
    QTest::keyClicks(f->Tekst[2], "1");
    QTest::keyClick(f->Tekst[2], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f->Tekst[1]);
    f->cmdOK->click();
    QCOMPARE(dialogen.berichten, QStringList{"Van is groter dan t/m"});
    QVERIFY(f->isVisible());
    QVERIFY(rec->elementen.isEmpty());
    // Escape sets the range back and keeps the dialog.
    QTest::keyClick(f->Tekst[1], Qt::Key_Escape);
    QCOMPARE(f->Tekst[1]->text(), QString("0001"));
    QCOMPARE(f->Tekst[2]->text(), QString("9999"));
    QVERIFY(f->isVisible());

    f->cFormaat->setCurrentIndex(0);
    f->Combo1->setCurrentIndex(1);
    f->cmdOK->click();
    QVERIFY(!f->isVisible());
    QCOMPARE(rec->Opdrachten(), 1);
    QStringList t = rec->Tekstregels();
    QCOMPARE(t.first(), QString("3050,250:AUFT : 01234 Brug"));  // "1 X 3", German
    QVERIFY(t.contains("3050,865:POST : 0005"));
    QVERIFY(!t.contains("3050,865:POST : 0001"));  // only machine A
    delete f;

    // A typed format counts as "2 X 4"; a typed machine as no filter.
    rec->Wis();
    f = new frmLabels({QStringLiteral("x"), 7, PosttabelLabels, QStringLiteral("01234 Brug"), QStringLiteral("01"), QString()});
    f->show();
    f->cFormaat->setEditText("1 x 3");
    f->Combo1->setEditText("A");
    f->Option1[0]->setChecked(true);
    f->cmdOK->click();
    QCOMPARE(Labels().size(), 5);
    QCOMPARE(Labels().at(1).second, QPoint(5500, 0));
    QCOMPARE(rec->Teksten().first().tekst, QString("PROJ : 01234 Brug"));
    delete f;
}

// A company of a compact prefix gets no machine filter, a shorter dialog and the compact label;
// its drawing number where its number is listed.
void TstLabels::dialoogCompact()
{
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    RijLabels r;
    r.numid = "0001";
    r.buigbew = "A";
    NieuwePost(a, r);
    modKnikkaarten::Firmanummer = QStringLiteral("V8635");
    auto* gewoon = new frmLabels({"x", 7, PosttabelLabels, "p", "o", "k"}, nullptr, Labelvarianten{{"V999"}, {"V999"}});
    auto* f = new frmLabels({"x", 7, PosttabelLabels, "p", "o", "k"});
    gewoon->show();
    f->show();
    QVERIFY(f->Compact);
    QVERIFY(!gewoon->Compact);
    QVERIFY(f->Combo1->isHidden());
    QVERIFY(f->lblMachine->isHidden());
    QCOMPARE(gewoon->height() - f->height(), kk::Twips::NaarPixels(300));
    QCOMPARE(gewoon->cmdOK->y() - f->cmdOK->y(), kk::Twips::NaarPixels(300));
    QCOMPARE(f->cmdOK->y(), f->cmdCancel->y());
    QVERIFY(f->rect().contains(f->cmdOK->geometry()));
    // The hidden filter filters nothing, whatever it holds.
    f->Combo1->setCurrentIndex(2);
    f->cmdOK->click();
    QStringList t = rec->Tekstregels();
    QVERIFY(t.contains("50,2820:DIAM: 12   AANTAL: 4   LENGTE: "));
    QVERIFY(t.contains("50,3435:LEVERDATUM: 10-03-24  TEKENING: T-12"));
    rec->Wis();
    gewoon->cmdOK->click();
    t = rec->Tekstregels();
    QVERIFY(t.contains("50,2980:DIAM: 12   AANTAL: 4   LENGTE: "));
    QVERIFY(t.contains("50,3595:LEVERDATUM: 10-03-24  AANMAAKDATUM: 01-02-24"));
    delete f;
    delete gewoon;
}

KK_TESTSUITE(tst_labels, TstLabels, Widgets)
#include "tst_labels.moc"
