// The bundle labels apart from the printer: label places on both sheet formats, the printer
// port's shift, the company variants and where they are kept, and the figures of the posts
// that are no shaped bar.
#include "Testprogramma.h"

#include "core/Globalen.h"
#include "printing/Labelsberekening.h"
#include "printing/Labelsinstellingen.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kk::labels;
using kk::knikkaart::Tekenstuk;

// Data-driven checks: each *_data slot fills rows and the slot of the same name fetches one row
// and compares one call against it.
class TstLabelsberekening : public QObject {
    Q_OBJECT
private slots:
    void plaatsen_data();
    void plaatsen();
    void poort();
    void varianten_data();
    void varianten();
    void instellingenbestand();
    void kniplengte_data();
    void kniplengte();
    void figuren_data();
    void figuren();
};

// Sheet sizes are in twips. On the 2x4 sheet a column is width / 2 and a row height / 4; for 11000
// by 16000, label 8 lies in column 1, row 3, which gives (5500, 12000).
void TstLabelsberekening::plaatsen_data()
{
    QTest::addColumn<Formaat>("formaat");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("breedte");
    QTest::addColumn<double>("hoogte");
    QTest::addColumn<QString>("poort");
    QTest::addColumn<QPoint>("plaats");
    const auto V = Formaat::TweeXVier;
    const auto D = Formaat::EenXDrie;
    QTest::newRow("2x4 label 1") << V << 1 << 11000.0 << 16000.0 << "" << QPoint(0, 0);
    QTest::newRow("2x4 label 2") << V << 2 << 11000.0 << 16000.0 << "" << QPoint(5500, 0);
    QTest::newRow("2x4 label 3") << V << 3 << 11000.0 << 16000.0 << "" << QPoint(0, 4000);
    QTest::newRow("2x4 label 8") << V << 8 << 11000.0 << 16000.0 << "" << QPoint(5500, 12000);
    // The port CPW2: adds (290, 240) to the place: 0 + 290 and 0 + 240 for label 1, 5500 + 290 and
    // 12000 + 240 for label 8.
    QTest::newRow("2x4 label 1 shifted") << V << 1 << 11000.0 << 16000.0 << "CPW2:" << QPoint(290, 240);
    QTest::newRow("2x4 label 8 shifted") << V << 8 << 11000.0 << 16000.0 << "CPW2:" << QPoint(5790, 12240);
    // A quarter height ending in a half goes to the even twip, down or up.
    QTest::newRow("2x4 half down") << V << 3 << 11000.0 << 16002.0 << "" << QPoint(0, 4000);
    // 16002 / 4 = 4000.5 rounds to 4000, and 16006 / 4 = 4001.5 rounds to 4002.
    QTest::newRow("2x4 half up") << V << 3 << 11000.0 << 16006.0 << "" << QPoint(0, 4002);
    // Widths follow the same rule: 11001 / 2 = 5500.5 gives 5500, and 11003 / 2 = 5501.5 gives
    // 5502.
    QTest::newRow("2x4 odd width") << V << 4 << 11001.0 << 16000.0 << "" << QPoint(5500, 4000);
    QTest::newRow("2x4 odd width up") << V << 4 << 11003.0 << 16000.0 << "" << QPoint(5502, 4000);
    // On the 1x3 sheet x stays 3000 for every label, while y steps from 200 to 5733 to 11267.
    QTest::newRow("1x3 label 1") << D << 1 << 11000.0 << 16000.0 << "" << QPoint(3000, 200);
    QTest::newRow("1x3 label 2") << D << 2 << 11000.0 << 16000.0 << "" << QPoint(3000, 5733);
    QTest::newRow("1x3 label 3") << D << 3 << 11000.0 << 16000.0 << "" << QPoint(3000, 11267);
    // 3000 + 290 = 3290 and 11267 + 240 = 11507.
    QTest::newRow("1x3 label 3 shifted") << D << 3 << 11000.0 << 16000.0 << "CPW2:" << QPoint(3290, 11507);
    // Only x changes with the width here, and the half case goes to the even twip as in the 2x4
    // rows: 11002 keeps 3000, while 11006 moves it to 3002.
    QTest::newRow("1x3 half down") << D << 1 << 11002.0 << 16000.0 << "" << QPoint(3000, 200);
    QTest::newRow("1x3 half up") << D << 1 << 11006.0 << 16000.0 << "" << QPoint(3002, 200);
}

void TstLabelsberekening::plaatsen()
{
    QFETCH(Formaat, formaat);
    QFETCH(int, n);
    QFETCH(double, breedte);
    QFETCH(double, hoogte);
    QFETCH(QString, poort);
    QFETCH(QPoint, plaats);
    // The shift is computed from the row's port, so an empty port gives an unshifted place.
    QCOMPARE(Labelplaats(n, formaat, breedte, hoogte, Poortverschuiving(poort)), plaats);
}

void TstLabelsberekening::poort()
{
    QCOMPARE(Poortverschuiving("CPW2:"), QPoint(290, 240));
    // Only the exact text "CPW2:" shifts. Lower case, a missing colon, a trailing space or another
    // port all give no shift.
    for (const char* p : {"", "cpw2:", "CPW2", "CPW2: ", "LPT1:"}) QCOMPARE(Poortverschuiving(p), QPoint(0, 0));
    QCOMPARE(LabelsPerBlad(Formaat::EenXDrie), 3);
    QCOMPARE(LabelsPerBlad(Formaat::TweeXVier), 8);
}

// p and f are the default lists. A company is compact when its number starts with one of the
// prefixes, case-sensitive, and carries a drawing number when it appears in the company list.
void TstLabelsberekening::varianten_data()
{
    QTest::addColumn<QString>("firmanummer");
    QTest::addColumn<QStringList>("prefixen");
    QTest::addColumn<QStringList>("firmas");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("tekening");
    const QStringList p{"V863"}, f{"V8635"};
    QTest::newRow("default company gets both") << "V8635" << p << f << true << true;
    // V8631 starts with V863 but is not in the company list, so it is compact without a drawing
    // number.
    QTest::newRow("prefix only") << "V8631" << p << f << true << false;
    QTest::newRow("other case") << "v8635" << p << f << false << false;
    QTest::newRow("other company") << "A1234" << p << f << false << false;
    QTest::newRow("short number") << "V86" << p << f << false << false;
    QTest::newRow("empty number") << "" << p << f << false << false;
    QTest::newRow("own lists") << "B7771" << QStringList{"A111", "B777"} << QStringList{"B7771"} << true << true;
    // The two tests are independent: C0001 has no prefix, yet it still gets the drawing number.
    QTest::newRow("drawing number only") << "C0001" << p << QStringList{"C0001"} << false << true;
    QTest::newRow("empty lists") << "V8635" << QStringList{} << QStringList{} << false << false;
}

void TstLabelsberekening::varianten()
{
    QFETCH(QString, firmanummer);
    QFETCH(QStringList, prefixen);
    QFETCH(QStringList, firmas);
    QFETCH(bool, compact);
    QFETCH(bool, tekening);
    // The prefixes come first and the drawing-number companies second.
    const Labelvarianten v{prefixen, firmas};
    QCOMPARE(IsCompact(firmanummer, v), compact);
    QCOMPARE(MetTekeningnummer(firmanummer, v), tekening);
}

void TstLabelsberekening::instellingenbestand()
{
    QTemporaryDir map;
    const QString bestand = map.filePath("Labels.ini");
    // No file: the defaults.
    Labelvarianten v = LeesVarianten(bestand);
    QCOMPARE(v.compactePrefixen, QStringList{"V863"});
    QCOMPARE(v.tekeningnummerFirmas, QStringList{"V8635"});
    QCOMPARE(Printerpoort("Labelprinter", bestand), QString());

    // Rewrites the whole file each time. The QFile is closed when the lambda returns, so the next
    // read sees the new contents.
    auto schrijf = [&](const QByteArray& inhoud) {
        QFile f(bestand);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhoud);
    };
    // Entries are split at commas and the spaces around them are dropped.
    schrijf("[Labels]\nCompacteLabels=A111, B222\n[Poorten]\nLabelprinter=CPW2:\n");
    v = LeesVarianten(bestand);
    QCOMPARE(v.compactePrefixen, QStringList({"A111", "B222"}));
    QCOMPARE(v.tekeningnummerFirmas, QStringList{"V8635"});  // a missing key keeps its default
    QCOMPARE(Printerpoort("Labelprinter", bestand), QString("CPW2:"));
    // A key absent from the [Poorten] section gives an empty port.
    QCOMPARE(Printerpoort("Lijstenprinter", bestand), QString());

    // Unlike a missing key, a key present with no value overrides the default.
    schrijf("[Labels]\nCompacteLabels=\nTekeningnummer=V8635\n");
    v = LeesVarianten(bestand);
    QVERIFY(v.compactePrefixen.isEmpty());  // an empty key: no company
    QCOMPARE(v.tekeningnummerFirmas, QStringList{"V8635"});

    // A quote left open ends at its line: the next key and section are read.
    schrijf("[Labels]\nCompacteLabels=\"A111\nTekeningnummer=X1\n[Poorten]\nLabelprinter=CPW2:\n");
    v = LeesVarianten(bestand);
    QCOMPARE(v.compactePrefixen, QStringList{"A111"});
    QCOMPARE(v.tekeningnummerFirmas, QStringList{"X1"});
    QCOMPARE(Printerpoort("Labelprinter", bestand), QString("CPW2:"));
    // Quotes hold a comma; a semicolon outside them begins a comment; CR LF line ends.
    schrijf("[Labels]\r\nCompacteLabels=\"A1,1\", B2 ; twee\r\nTekeningnummer=V8635            ; de firma\r\n");
    v = LeesVarianten(bestand);
    // The comma inside the quotes stays part of the entry, and the text from the semicolon on,
    // with the spaces before it, is dropped.
    QCOMPARE(v.compactePrefixen, QStringList({"A1,1", "B2"}));
    QCOMPARE(v.tekeningnummerFirmas, QStringList{"V8635"});

    // The environment names another file.
    qputenv("KNIKKAARTEN_LABELS", bestand.toUtf8());
    QCOMPARE(Instellingenbestand(), bestand);
    qunsetenv("KNIKKAARTEN_LABELS");
    // Without the variable, the file is some path ending in /Labels.ini.
    QVERIFY(Instellingenbestand().endsWith("/Labels.ini"));
}

// The length is divided by the unit: 1234 with unit 10 gives "123.4" with a point, 1230 gives
// "123" with no decimals, and a length of 0 gives an empty text.
void TstLabelsberekening::kniplengte_data()
{
    QTest::addColumn<double>("klengte");
    QTest::addColumn<int>("eenheid");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("none") << 0.0 << 1 << "";
    QTest::newRow("mm") << 1234.0 << 1 << "1234";
    QTest::newRow("cm with a fraction") << 1234.0 << 10 << "123.4";
    QTest::newRow("cm whole") << 1230.0 << 10 << "123";
    QTest::newRow("unit 0 counts as 1") << 75.0 << 0 << "75";
}

void TstLabelsberekening::kniplengte()
{
    QFETCH(double, klengte);
    QFETCH(int, eenheid);
    QFETCH(QString, tekst);
    QCOMPARE(Kniplengte(klengte, eenheid), tekst);
}

namespace {
// A text piece at (x, y) with pen 0; x2 and y2 keep their defaults.
Tekenstuk T(int x, int y, const QString& t)
{
    Tekenstuk s;
    s.soort = Tekenstuk::Tekst;
    s.x1 = x, s.y1 = y, s.pen = 0, s.tekst = t;
    return s;
}
// A line by default, or another kind such as Vak, from (x1, y1) to (x2, y2) with the given pen.
Tekenstuk L(int x1, int y1, int x2, int y2, int pen, Tekenstuk::Soort soort = Tekenstuk::Lijn)
{
    Tekenstuk s;
    s.soort = soort;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2, s.pen = pen;
    return s;
}
// A picture piece whose text field holds the picture's name.
Tekenstuk P(int x, int y, const QString& naam)
{
    Tekenstuk s;
    s.soort = Tekenstuk::Plaatje;
    s.x1 = x, s.y1 = y, s.pen = 0, s.tekst = naam;
    return s;
}
} // namespace

// The figures from the origin (1000, 2000).
void TstLabelsberekening::figuren_data()
{
    QTest::addColumn<QString>("soort");
    QTest::addColumn<QString>("figuur");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<bool>("duits");
    QTest::addColumn<int>("eenheid");
    QTest::addColumn<QList<Tekenstuk>>("stukken");
    // Support and construction share the same box and differ only in the word SUPP or CONS before
    // the diameter.
    QTest::newRow("support") << "S" << "" << "SUP1" << false << 10
                             << QList<Tekenstuk>{L(1650, 2940, 4500, 3150, 2, Tekenstuk::Vak),
                                                 T(1665, 2943, "|/\\/\\/\\ SUPP: SUP1 \\/\\/\\/|")};
    QTest::newRow("construction") << "C" << "" << "K 12" << false << 10
                                  << QList<Tekenstuk>{L(1650, 2940, 4500, 3150, 2, Tekenstuk::Vak),
                                                      T(1665, 2943, "|/\\/\\/\\ CONS: K 12 \\/\\/\\/|")};
    // The figure's 255 shows as 25 with unit 10 and as 255 with unit 1. The German row also swaps
    // both captions and widens the padding to match.
    QTest::newRow("spiral, cm") << "0" << "S  255    7" << "10" << false << 10
                                << QList<Tekenstuk>{P(1100, 2500, "Spiraal"), T(2600, 2400, "Diameter    :    25"),
                                                    T(2600, 2605, "# Wendingen :     7")};
    QTest::newRow("spiral, German, mm") << "0" << "S  255    7" << "10" << true << 1
                                        << QList<Tekenstuk>{P(1100, 2500, "Spiraal"),
                                                            T(2600, 2400, "Durchmesser    :   255"),
                                                            T(2600, 2605, "Dreungen wendel:     7")};
    // "H 2000" prints as "  200" at unit 10, over a pen-5 dimension line from x 1640 to 3880 with
    // end ticks from y 3450 to 3550.
    QTest::newRow("half circle") << "H" << "H 2000" << "10" << false << 10
                                 << QList<Tekenstuk>{P(1500, 2200, "Halvecircel"), T(2500, 3500, "  200"),
                                                     L(1640, 3500, 3880, 3500, 5), L(1640, 3450, 1640, 3550, 5),
                                                     L(3880, 3450, 3880, 3550, 5)};
    // The printed radius 100 matches the second number, 1005, at unit 10; the 1571 appears
    // nowhere.
    QTest::newRow("quarter circle") << "K" << "K 1571 1005" << "10" << false << 10
                                    << QList<Tekenstuk>{P(1500, 2200, "Kwartcircel"), T(2300, 3400, "Radius :   100")};
    // A sundry post draws nothing.
    QTest::newRow("sundry") << "D" << "D whatever" << "" << false << 10 << QList<Tekenstuk>{};
    QList<Tekenstuk> net;
    // Six uprights in three pairs at x 1500/1600, 3100/3200 and 4450/4550, each running from y
    // 2600 to 3400.
    for (int x : {500, 600, 2100, 2200, 3450, 3550}) net << L(1000 + x, 2600, 1000 + x, 3400, 2);
    const int ys[] = {700, 800, 900, 1000, 1100, 1200, 1300};
    const int xs[] = {3650, 700, 3650, 700, 3650, 700, 3650};
    // Seven horizontal lines from x 1400 at y 2700 to 3300, ending alternately at 4650 and 1700.
    for (int i = 0; i < 7; ++i) net << L(1400, 2000 + ys[i], 1000 + xs[i], 2000 + ys[i], 2);
    // The sketch's texts in 8 points, each left of the upright pair that follows it.
    auto schets = [](int x, int y, const QString& t, int rechts) {
        Tekenstuk s = T(x, y, t);
        s.x2 = rechts - 15;
        s.grootte = 8;
        return s;
    };
    net << schets(1750, 2710, "nettype Q188A", 3100) << schets(1750, 2910, "hw=8-150", 3100)
        << schets(3300, 2910, "vw=6-200", 4450) << schets(1750, 3110, "l=   500", 3100)
        << schets(3300, 3110, "b=   215", 4450);
    // The diameter column carries spaces around Q188A; the sketch still shows the mesh type from
    // the figure text.
    QTest::newRow("mesh") << "N" << "N         Q188A     8-150     6-200        500   215 12,30" << " Q188A " << false
                          << 10 << net;
}

void TstLabelsberekening::figuren()
{
    QFETCH(QString, soort);
    QFETCH(QString, figuur);
    QFETCH(QString, diameter);
    QFETCH(bool, duits);
    QFETCH(int, eenheid);
    QFETCH(QList<Tekenstuk>, stukken);
    // The whole list is compared in order, so an extra, missing or reordered piece fails the row.
    QCOMPARE(Figuurstukken(1000, 2000, soort, figuur, diameter, duits, eenheid), stukken);
}

KK_TESTSUITE(tst_labelsberekening, TstLabelsberekening, Widgets)
#include "tst_labelsberekening.moc"
