// The schedule print's rules without a printer: row heights, the placing of shapes, the
// drawings of the other post kinds, the row and head texts, the totals and the block.
#include "Testprogramma.h"

#include "core/Globalen.h"
#include "core/Paginaloop.h"
#include "printing/Knikkaartberekening.h"

#include <QtTest>

using namespace kk::knikkaart;

namespace {

// A segment record of 70 characters; coordinates in canvas units, values as 5-character texts.
struct Seg {
    // Start and end of the segment in canvas units; for a circle segment the test rows put its top
    // point in x1,y1 and 30 in x2 and y2.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Label positions: lx,ly for the length, tx,ty for the taper length, ax,ay for the angle,
    // vx,vy and hx,hy for the vertical and horizontal helper dimensions, as the tests below read
    // them back.
    int lx = 0, ly = 0, tx = 0, ty = 0, ax = 0, ay = 0, vx = 0, vy = 0, hx = 0, hy = 0;
    // Each value field must be exactly five characters, because tekst() pastes them in without
    // padding; " 5600" prints as 560.
    QString lengte = QStringLiteral("     "), verloop = QStringLiteral("     "),
            vert = QStringLiteral("     "), hor = QStringLiteral("     ");
    QString hoek = QStringLiteral("     ");
    // Flags read as J/N; tests also use 'j' and a blank, which MaatVanVorm and Vormtekening treat
    // differently from 'J' and 'N'.
    QChar hulp = 'N', cirkel = 'N', verloopvlag = 'N';

    // Builds the fixed-width record that MaatVanVorm and Vormtekening parse; several records are
    // concatenated for a shape of several segments.
    QString tekst() const
    {
        // Pads with leading zeros to three digits without truncating, so every coordinate must
        // stay within 0..999 to keep its field three wide.
        auto c = [](int v) { return QString::number(v).rightJustified(3, '0'); };
        // 14 coordinates of 3 characters give 42, four 5-character values give 62, the angle cut
        // or padded to 5 gives 67, and the three flags make 70.
        QString s = c(x1) + c(y1) + c(x2) + c(y2) + c(lx) + c(ly) + c(tx) + c(ty) + c(ax) + c(ay) + c(vx) + c(vy)
            + c(hx) + c(hy) + lengte + verloop + vert + hor + hoek.leftJustified(5, ' ', true) + hulp + cirkel
            + verloopvlag;
        // Catches a field of the wrong width in debug builds, which would shift every later field
        // of the record.
        Q_ASSERT(s.size() == 70);
        return s;
    }
};

// The example bar: from (20,100) to (580,100), its length label at (290,80).
Seg Voorbeeldstaaf()
{
    // All labels sit inside the 80..130 band except the helper labels at y 300 and 250, which only
    // count when hulp is 'j'.
    Seg s;
    s.x1 = 20; s.y1 = 100; s.x2 = 580; s.y2 = 100;
    s.lx = 290; s.ly = 80;
    s.tx = 290; s.ty = 130;
    s.ax = 590; s.ay = 120;
    s.vx = 10; s.vy = 300; s.hx = 300; s.hy = 250;
    s.lengte = QStringLiteral(" 5600");
    return s;
}

// The index of a type is its totals key minus 100: Q188A at 1 gives 101 and R524 at 12 gives 112;
// slots 0 and 7 are empty.
const std::array<QString, 13> Nettypen = {QString(), "Q188A", "Q257A", "Q335A", "Q424A", "Q554A", "Q636A",
                                         QString(), "R188A", "R257A", "R335A", "R424A", "R524"};

// Every post gets number "0001"; figuur stays empty unless given, which Rijhoogte and Posttekening
// read as a post without a shape.
Post MaakPost(const QString& soort, const QString& diameter, const QString& aantal, double lengte,
              double bruto, double netto, const QString& figuur = QString())
{
    Post p;
    p.numid = QStringLiteral("0001");
    p.soort = soort;
    p.diameter = diameter;
    p.aantal = aantal;
    p.lengte = lengte;
    p.bgewicht = bruto;
    p.ngewicht = netto;
    p.figuur = figuur;
    return p;
}

// Turns each drawing piece into one comparable line: T for text, L for a line and V for a box with
// their pen, C for a circle with its radius, P for a picture with its position.
QStringList Regels(const QList<Tekenstuk>& stukken)
{
    QStringList r;
    for (const Tekenstuk& t : stukken) {
        switch (t.soort) {
        case Tekenstuk::Tekst: r << QStringLiteral("T %1,%2:%3").arg(t.x1).arg(t.y1).arg(t.tekst); break;
        case Tekenstuk::Lijn:
            r << QStringLiteral("L %1,%2-%3,%4/%5").arg(t.x1).arg(t.y1).arg(t.x2).arg(t.y2).arg(t.pen);
            break;
        case Tekenstuk::Vak:
            r << QStringLiteral("V %1,%2-%3,%4/%5").arg(t.x1).arg(t.y1).arg(t.x2).arg(t.y2).arg(t.pen);
            break;
        case Tekenstuk::Cirkel: r << QStringLiteral("C %1,%2 r%3/%4").arg(t.x1).arg(t.y1).arg(t.x2).arg(t.pen); break;
        case Tekenstuk::Plaatje: r << QStringLiteral("P %1 %2,%3").arg(t.tekst).arg(t.x1).arg(t.y1); break;
        }
    }
    return r;
}

// One line per placed text, with " @size" appended only when grootte is nonzero, so expected lists
// show a size only where the code sets one.
QStringList Regels(const QList<Plaatstekst>& teksten)
{
    QStringList r;
    for (const Plaatstekst& t : teksten)
        r << QStringLiteral("%1,%2:%3").arg(t.x).arg(t.y).arg(t.tekst) + (t.grootte ? QStringLiteral(" @%1").arg(t.grootte) : QString());
    return r;
}

} // namespace

// Each slot calls one pure function of kk::knikkaart and compares its output, mostly through
// Regels, so no printer or paint device is needed.
class TstKnikkaartberekening : public QObject {
    Q_OBJECT
private slots:
    // Qt runs init before every test function, so each test starts with this global at 10 whatever
    // an earlier test left in it.
    void init() { modKnikkaarten::ParameterW1[9] = 10; }

    void kopieen_data();
    void kopieen();
    void bereik();
    void plaatsing();
    void vormmaat_data();
    void vormmaat();
    void voorbeeldstaaf();
    void cirkeldeel();
    void hoeken_data();
    void hoeken();
    void hulpmaten();
    void andereSoorten_data();
    void andereSoorten();
    void rijhoogte_data();
    void rijhoogte();
    void rijteksten();
    void kop_data();
    void kop();
    void kopregel();
    void sleutels_data();
    void sleutels();
    void totalenPerSleutel();
    void blokIndeling_data();
    void blokIndeling();
};

// A cancelled, empty, non-numeric, zero or negative answer falls back to one copy; halves round to
// even and anything above ten is capped at ten.
void TstKnikkaartberekening::kopieen_data()
{
    QTest::addColumn<bool>("beantwoord");
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<int>("kopieen");
    QTest::newRow("annuleren") << false << QString() << 1;
    QTest::newRow("leeg") << true << "" << 1;
    QTest::newRow("tekst") << true << "twee" << 1;
    QTest::newRow("nul") << true << "0" << 1;
    QTest::newRow("negatief") << true << "-3" << 1;
    QTest::newRow("drie") << true << "3" << 3;
    QTest::newRow("half naar even omlaag") << true << "2.5" << 2;
    QTest::newRow("half naar even omhoog") << true << "3.5" << 4;
    QTest::newRow("tien") << true << "10" << 10;
    QTest::newRow("te veel") << true << "25" << 10;
}

void TstKnikkaartberekening::kopieen()
{
    QFETCH(bool, beantwoord);
    QFETCH(QString, antwoord);
    QFETCH(int, kopieen);
    // An unanswered dialog is modelled as std::nullopt, an answered one as the text typed, even
    // when that text is empty.
    QCOMPARE(Kopieen(beantwoord ? std::optional<QString>(antwoord) : std::nullopt), kopieen);
}

void TstKnikkaartberekening::bereik()
{
    // Bounds shorter than four characters are left-padded with zeros; longer ones are kept whole,
    // not truncated.
    QCOMPARE(Bereikgrens("12"), QString("0012"));
    QCOMPARE(Bereikgrens(""), QString("0000"));
    QCOMPARE(Bereikgrens("12345"), QString("12345"));
    QCOMPARE(Bereikgrens("0003"), QString("0003"));
    // Bereikbreedte maps 3 and 5 to 4 and 7 to 6; the second Bereikgrens argument then sets the
    // padded width.
    QCOMPARE(Bereikbreedte(5), 4);
    QCOMPARE(Bereikbreedte(3), 4);
    QCOMPARE(Bereikbreedte(7), 6);
    QCOMPARE(Bereikgrens("12", 6), QString("000012"));
    // The from-bound must be strictly greater than the to-bound; equal bounds do not count as
    // greater.
    QVERIFY(VanGroterDanTm("0010", "0009"));
    QVERIFY(!VanGroterDanTm("0003", "0003"));
    QVERIFY(!VanGroterDanTm("0001", "9999"));
    // As texts: a five-digit bound sorts by its first characters.
    QVERIFY(VanGroterDanTm("9999", "10000"));
}

void TstKnikkaartberekening::plaatsing()
{
    // Adding 500 gives the page x; x 20 lands at 6733 and x 580 at 10467, about 6.67 page units
    // per canvas unit.
    QCOMPARE(pLinks("020") + 500, 6733);
    QCOMPARE(pLinks("580") + 500, 10467);
    QCOMPARE(pLinks("290") + 500, 8533);
    // A blank x field yields 6100.
    QCOMPARE(pLinks("   "), 6100);
    // The second argument is the shape's top margin from MaatVanVorm; y 100 maps to 350 and y 80
    // to 217, again about 6.67 per unit.
    QCOMPARE(pBoven("100", 700), 350);
    QCOMPARE(pBoven("080", 700), 217);
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4; other values round to nearest,
    // 533.34 to 533.
    QCOMPARE(RondEven(2.5), 2);
    QCOMPARE(RondEven(3.5), 4);
    QCOMPARE(RondEven(533.34), 533);
}

// The rows fit a height of ten times the span of counted y values times Schaal plus 400, and a top
// margin of ten times the smallest counted y minus 100.
void TstKnikkaartberekening::vormmaat_data()
{
    QTest::addColumn<QString>("figuur");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<int>("bovenmarge");

    const Seg staaf = Voorbeeldstaaf();
    // Counted y values run from the length label at 80 to the bar at 100, a span of 20, so 200 *
    // Schaal + 400 rounds to 533 and the top margin is 80 * 10 - 100 = 700.
    QTest::newRow("voorbeeld") << staaf.tekst() << 533 << 700;

    Seg verloopLeeg = staaf;
    verloopLeeg.verloopvlag = ' ';  // a blank flag counts the taper label (y 130)
    // With a blank flag the taper label at y 130 counts too, widening the span from 80..100 to
    // 80..130, hence 500.
    QTest::newRow("verloopvlag blanco telt") << verloopLeeg.tekst() << RondEven(500 * Schaal + 400) << 700;

    Seg hulpJ = staaf;
    hulpJ.hulp = 'J';  // allowed, not entered: the labels at 300 and 250 stay out
    QTest::newRow("hulpmaten J") << hulpJ.tekst() << 533 << 700;
    Seg hulpj = staaf;
    hulpj.hulp = 'j';
    // Lower-case 'j' brings in the helper labels, so the span runs from 80 to 300, a span of 220.
    QTest::newRow("hulpmaten j") << hulpj.tekst() << RondEven(2200 * Schaal + 400) << 700;

    // Two segments: the first one's angle label (y 120) counts, the last one's never.
    Seg tweede = staaf;
    tweede.x1 = 580; tweede.y1 = 100; tweede.x2 = 580; tweede.y2 = 150;
    tweede.ly = 125;
    tweede.ay = 290;
    Seg eerste = staaf;
    eerste.ay = 40;
    // The first segment's angle label at y 40 sets the top, so the margin drops to 300; the bottom
    // is the second segment's end at 150, giving a span of 110, and its angle label at 290 is
    // ignored.
    QTest::newRow("hoek van eerste deel") << eerste.tekst() + tweede.tekst() << RondEven(1100 * Schaal + 400) << 300;

    // A circle of diameter 30 whose top is 100: its bottom 130 counts.
    Seg cirkel;
    cirkel.x1 = 200; cirkel.y1 = 100; cirkel.x2 = 30; cirkel.y2 = 30;
    cirkel.lx = 200; cirkel.ly = 100;
    cirkel.cirkel = 'J';
    // Counted values run from the top 100 to the bottom 130, so the span is 30 and the margin 900.
    QTest::newRow("cirkel") << cirkel.tekst() << RondEven(300 * Schaal + 400) << 900;

    // An empty figure yields a fixed height of 500, a margin of 0 and the leeg flag.
    QTest::newRow("geen deel") << QString() << 500 << 0;
}

void TstKnikkaartberekening::vormmaat()
{
    QFETCH(QString, figuur);
    QFETCH(int, hoogte);
    QFETCH(int, bovenmarge);
    // leeg must be set exactly when the figure text is empty, which the next three checks pin down
    // for every row.
    const Vormmaat m = MaatVanVorm(figuur);
    QCOMPARE(m.hoogte, hoogte);
    QCOMPARE(m.bovenmarge, bovenmarge);
    QCOMPARE(m.leeg, figuur.isEmpty());
}

void TstKnikkaartberekening::voorbeeldstaaf()
{
    const QStringList r = Regels(Vormtekening(Voorbeeldstaaf().tekst(), 3000));
    // Both y values are the row top 3000 plus pBoven: 350 for the bar, 217 for the label; the bar
    // uses pen 15.
    QCOMPARE(r, QStringList({"L 6733,3350-10467,3350/15", "T 8533,3217:560"}));
    // No figure text means no drawing pieces at all.
    QVERIFY(Vormtekening(QString(), 3000).isEmpty());
}

void TstKnikkaartberekening::cirkeldeel()
{
    // A circle record with length 942 and an angle, followed by the example bar so that the circle
    // is not the last segment.
    Seg c;
    c.x1 = 200; c.y1 = 100; c.x2 = 30; c.y2 = 30;
    c.lx = 200; c.ly = 100;
    c.lengte = QStringLiteral("  942");
    c.hoek = QStringLiteral("+135°");
    c.cirkel = 'J';
    Seg staart = Voorbeeldstaaf();
    const QString figuur = c.tekst() + staart.tekst();
    const int boven = MaatVanVorm(figuur).bovenmarge;
    // The expected coordinates are built the same way Vormtekening places the circle's anchor:
    // pLinks plus 500 and the row top plus pBoven.
    const int x0 = pLinks("200") + 500, y0 = 3000 + pBoven("100", boven);
    const QStringList r = Regels(Vormtekening(figuur, 3000));
    QCOMPARE(r.mid(0, 5), QStringList({
        QString("L %1,%2-%3,%2/5").arg(x0).arg(y0 + 275).arg(x0 + 200),
        QString("L %1,%2-%1,%3/5").arg(x0).arg(y0 + 225).arg(y0 + 325),
        QString("L %1,%2-%1,%3/5").arg(x0 + 200).arg(y0 + 225).arg(y0 + 325),
        QString("C %1,%2 r100/15").arg(x0 + 100).arg(y0 + 100),
        QString("T %1,%2:94,2").arg(x0).arg(y0),
    }));
    // A circle prints no angle, even when it is not the last segment.
    QVERIFY(!r.join('|').contains("135"));
}

void TstKnikkaartberekening::hoeken_data()
{
    QTest::addColumn<QString>("hoek");
    QTest::addColumn<bool>("gedrukt");
    // Right angles are never printed; other angles appear once, at the first segment's angle
    // label.
    QTest::newRow("+90") << "+90°" << false;
    QTest::newRow("-90") << "-90°" << false;
    QTest::newRow("+135") << "+135°" << true;
    QTest::newRow("-45") << "-45°" << true;
}

void TstKnikkaartberekening::hoeken()
{
    QFETCH(QString, hoek);
    QFETCH(bool, gedrukt);
    Seg een = Voorbeeldstaaf();
    een.hoek = hoek;
    Seg twee = Voorbeeldstaaf();
    twee.hoek = hoek;  // the last segment never prints its angle
    const QString figuur = een.tekst() + twee.tekst();
    const int boven = MaatVanVorm(figuur).bovenmarge;
    // The angle label of the example bar sits at (590,120); with row top 0 only pBoven gives the
    // y.
    const QString verwacht = QString("T %1,%2:%3").arg(pLinks("590") + 500).arg(pBoven("120", boven)).arg(hoek);
    const QStringList r = Regels(Vormtekening(figuur, 0));
    // Exactly one matching text when printed, none otherwise.
    QCOMPARE(r.count(verwacht), gedrukt ? 1 : 0);
    // Counts every line containing the angle, so an extra print at the second segment's label
    // would also fail the check.
    QCOMPARE(int(r.filter(hoek).size()), gedrukt ? 1 : 0);
}

void TstKnikkaartberekening::hulpmaten()
{
    Seg s = Voorbeeldstaaf();
    s.x2 = 400; s.y2 = 250;
    s.vert = QStringLiteral(" 1500");
    s.hor = QStringLiteral(" 3800");
    s.hulp = 'J';
    // With 'J' helper dimensions are allowed but not drawn, leaving only the bar line and its
    // length text.
    QCOMPARE(Vormtekening(s.tekst(), 0).size(), 2);  // the bar and its length

    s.hulp = 'j';
    // The margin must be recomputed after the flag change, because 'j' adds the helper labels at
    // 300 and 250 to the counted y values.
    const int boven = MaatVanVorm(s.tekst()).bovenmarge;
    auto px = [](const char* v) { return pLinks(v) + 500; };
    auto py = [&](const char* v) { return pBoven(v, boven); };
    const QStringList r = Regels(Vormtekening(s.tekst(), 0));
    // Order matters: the bar in pen 15, the vertical and horizontal helper lines in pen 2 meeting
    // at the bar's end point, then 1500 as 150 and 3800 as 380, then the length last.
    QCOMPARE(r, QStringList({
        QString("L %1,%2-%3,%4/15").arg(px("020")).arg(py("100")).arg(px("400")).arg(py("250")),
        QString("L %1,%2-%1,%3/2").arg(px("020")).arg(py("100")).arg(py("250")),
        QString("L %1,%2-%3,%2/2").arg(px("400")).arg(py("250")).arg(px("020")),
        QString("T %1,%2:150").arg(px("010")).arg(py("300")),
        QString("T %1,%2:380").arg(px("300")).arg(py("250")),
        QString("T %1,%2:560").arg(px("290")).arg(py("080")),
    }));

    // A tapered segment prints its taper length too.
    Seg v = Voorbeeldstaaf();
    v.verloop = QStringLiteral(" 4000");
    v.verloopvlag = 'J';
    const int bv = MaatVanVorm(v.tekst()).bovenmarge;
    // The taper value 4000 prints as 400 at the taper label (290,130) when the flag is 'J'.
    QVERIFY(Regels(Vormtekening(v.tekst(), 0)).contains(QString("T %1,%2:400").arg(px("290")).arg(pBoven("130", bv))));
}

void TstKnikkaartberekening::andereSoorten_data()
{
    QTest::addColumn<Post>("post");
    QTest::addColumn<bool>("duits");
    QTest::addColumn<QStringList>("tekening");

    // Supports and constructions draw a box in pen 2 with the diameter between zigzag marks; the
    // figure text of the support does not change the drawing.
    QTest::newRow("support") << MaakPost("S", "12", "4", 600, 10, 10, "  12 600 2,50") << false << QStringList({
        "V 7400,1250-10000,1470/2", "T 7430,1265:|/\\/\\/\\ SUPP: 12 \\/\\/\\/|"});
    QTest::newRow("constructie") << MaakPost("C", "HEA", "1", 0, 10, 10) << false << QStringList({
        "V 7400,1250-10000,1470/2", "T 7430,1265:|/\\/\\/\\ CONS: HEA \\/\\/\\/|"});
    // The spiral record yields a diameter of 30 and 12 turns, printed right-aligned after the
    // labels next to the spiral picture.
    QTest::newRow("spiraal") << MaakPost("0", "10", "1", 0, 1, 1, "S  300   12  100 9000") << false << QStringList({
        "P Spiraal 7000,1250", "T 8350,1200:Diameter    :    30", "T 8350,1400:# Wendingen :    12"});
    QTest::newRow("spiraal 305 duits") << MaakPost("0", "10", "1", 0, 1, 1, "S  305   12  100 9000") << true << QStringList({
        "P Spiraal 7000,1250", "T 8350,1200:Durchmesser    :    30", "T 8350,1400:Dreungen wendel:    12"});
    // The record's second number 1000 shows as a radius of 100.
    QTest::newRow("kwartcirkel") << MaakPost("K", "10", "1", 0, 1, 1, "K 1571 1000") << false << QStringList({
        "P Kwartcircel 8000,1050", "T 7900,1500:Radius:   100"});
    // The half circle adds a dimension line at 1750 with end ticks from 1700 to 1800 and the value
    // 2000 shown as 200.
    QTest::newRow("halve cirkel") << MaakPost("H", "10", "1", 0, 1, 1, "H 2000") << false << QStringList({
        "P Halvecircel 8000,1050", "L 8080,1750-9160,1750/5", "L 8080,1700-8080,1800/5",
        "L 9160,1700-9160,1800/5", "T 8300,1800:  200"});
    // A miscellaneous post draws nothing.
    QTest::newRow("divers") << MaakPost("D", "", "1", 0, 1, 1) << false << QStringList();

    // The grid shared by nets and fitted nets: six vertical lines, four full horizontals, three
    // short ones at the left and one at the right, all in pen 2.
    QStringList net;
    for (int x : {7250, 7350, 8850, 8950, 10200, 10300}) net << QString("L %1,1200-%1,2000/2").arg(x);
    for (int d : {300, 500, 700, 900}) net << QString("L 7150,%1-10400,%1/2").arg(1000 + d);
    for (int d : {400, 600, 800}) net << QString("L 7150,%1-7450,%1/2").arg(1000 + d);
    net << "L 8750,1400-10400,1400/2";
    auto l10 = [](const char* t) { return QString(t).leftJustified(10); };
    auto r6 = [](const char* t) { return QString(t).rightJustified(6); };
    // A net record: kind letter, nine blanks, three 10-wide fields for type and the two wire
    // specs, and 6-wide fields for length, width and a last value the drawing leaves out.
    const QString netrec = "N" + QString(9, ' ') + l10("Q188A") + l10("8-150") + l10("6-200") + r6("500") + r6("215")
        + r6("12,30");
    QTest::newRow("net") << MaakPost("N", "Q188A", "2", 0, 1, 1, netrec) << false
                         << (net + QStringList({"T 7500,1310:nettype Q188A", "T 7500,1510:hw=8-150",
                                                "T 9050,1510:vw=6-200", "T 7500,1710:l=   500",
                                                "T 9050,1710:b=   215"}));
    // A fitted net keeps its decimal texts as given, so the length and width appear padded to six
    // characters as in the record.
    const QString pasrec = "P" + QString(9, ' ') + l10("K50") + l10("10-100") + l10("8-250") + r6("120,5") + r6("80,0");
    QTest::newRow("pasnet") << MaakPost("P", "", "1", 0, 1, 1, pasrec) << false
                            << (net + QStringList({"T 7500,1310:nettype K50", "T 7500,1510:hw=10-100",
                                                   "T 9050,1510:vw=8-250", "T 7500,1710:l= 120,5",
                                                   "T 9050,1710:b=  80,0"}));
}

void TstKnikkaartberekening::andereSoorten()
{
    QFETCH(Post, post);
    QFETCH(bool, duits);
    QFETCH(QStringList, tekening);
    // Row top 1000, so every expected y is relative to it; the last argument is 10 for every row.
    QCOMPARE(Regels(Posttekening(post, 1000, duits, 10)), tekening);
}

// Any kind not listed as special falls to the shape height, so "3" behaves like "9" with the
// example bar's 533.
void TstKnikkaartberekening::rijhoogte_data()
{
    QTest::addColumn<QString>("soort");
    QTest::addColumn<int>("hoogte");
    QTest::newRow("vorm") << "9" << 533;
    QTest::newRow("vorm als 3") << "3" << 533;
    QTest::newRow("spiraal") << "0" << 1000;
    QTest::newRow("kwart") << "K" << 1000;
    QTest::newRow("half") << "H" << 1000;
    QTest::newRow("divers") << "D" << 500;
    QTest::newRow("support") << "S" << 600;
    QTest::newRow("constructie") << "C" << 600;
    QTest::newRow("net") << "N" << 1100;
    QTest::newRow("pasnet") << "P" << 1100;
}

void TstKnikkaartberekening::rijhoogte()
{
    QFETCH(QString, soort);
    QFETCH(int, hoogte);
    // Every row gets the example bar as figure, so only the kind decides whether that shape is
    // measured.
    QCOMPARE(Rijhoogte(MaakPost(soort, "10", "1", 0, 0, 0, Voorbeeldstaaf().tekst())), hoogte);
    // A row ending exactly at 14000 still fits; one unit lower it does not, so PaginaOnder acts as
    // a bottom of 14000.
    QVERIFY(!kk::Paginaloop::Vol(14000 - hoogte, hoogte, PaginaOnder));
    QVERIFY(kk::Paginaloop::Vol(14001 - hoogte, hoogte, PaginaOnder));
    // A row taller than the page is still reported as fitting at y 0.
    QVERIFY(!kk::Paginaloop::Vol(0, 20000, PaginaOnder));
}

// All row texts sit 70 below the row top at their column x; the destination is cut to 35
// characters and given size 8.
void TstKnikkaartberekening::rijteksten()
{
    Post p = MaakPost("9", "12", "4*5", 1250, 12.5, 12, Voorbeeldstaaf().tekst());
    p.numid = QStringLiteral("0012A");
    p.bestemming = QStringLiteral("Wand as A tot en met as F, begane grond links");
    p.kleur = QStringLiteral("RD");
    p.opmerking = QStringLiteral("Verloop 5 stappen");
    p.knipbew = QStringLiteral("K");
    p.buigbew = QStringLiteral("B");
    p.las = QStringLiteral("J");
    // Number "0012A" shows as 12A, the quantity is right-aligned to 8, length 1250 shows as 125
    // and weight 12.5 as 12,50 with a decimal comma.
    QCOMPARE(Regels(Rijteksten(p, 2600, true, 10)), QStringList({
        "550,2670:Wand as A tot en met as F, begane g @8", "2650,2670:RD", "3150,2670:12A",
        "3650,2670:     4*5", "4550,2670:12", "5050,2670: 125", "5550,2670:    12,50",
        "6550,2670:Verloop 5 stappen", "10450,2670:*", "10650,2670:K", "10850,2670:B"}));

    // Without welding no mark; a length of 0 and an empty destination leave gaps, the size stays.
    p.lengte = 0;
    p.bestemming.clear();
    p.kleur.clear();
    // The flag and the last number change here; the weld mark at 10450 then disappears though las
    // is still "J".
    const QStringList r = Regels(Rijteksten(p, 2600, false, 1));
    // An empty destination still yields its text, so the size 8 setting stays in place.
    QCOMPARE(r.first(), QString("550,2670: @8"));
    QVERIFY(r.filter("5050,").isEmpty());
    // The column at 10450 only appears in the first call's settings, as in Kopregelteksten where
    // the second flag adds the "L" heading.
    QVERIFY(r.filter("10450,").isEmpty());
    QVERIFY(r.filter("2650,").isEmpty());
}

void TstKnikkaartberekening::kop_data()
{
    QTest::addColumn<QString>("bladmodus");
    QTest::addColumn<bool>("duits");
    QTest::addColumn<QString>("telefoon");
    QTest::addColumn<QString>("cdatum");
    QTest::addColumn<QStringList>("teksten");

    // A per-card sheet shows the card's number and description; the project line sets size 8 and
    // the drawing number size 7.
    QTest::newRow("per kaart") << "N" << false << "010-1234567" << "01-02-24" << QStringList({
        "550,800:Staal BV - Weg 1 - Stad @10", "8500,800: Tel.010-1234567 @10", "550,1050:Knikkaart",
        "550,1400:Project   : 01234 Brug @8", "550,1600:Onderdeel : 01    Pijler", "550,1800:Knikkaart : 0003  Poer",
        "550,2000:Aannemer  : Bouwers", "6850,1400:Tekening : T-12 @7", "6850,1650:KK.maker : JD",
        "9050,1400:Lijstdatum : 05-03-24", "9050,1600:Leverdatum : 10-03-24", "9050,1800:Aanm.datum : 01-02-24",
        "9050,2000:Blad  :  2"});
    // A series sheet shows the from and to range instead; a blank telephone and an empty creation
    // date each drop their line, and labels switch to the German set.
    QTest::newRow("reeks duits, geen telefoon of aanmaakdatum") << "J" << true << "  " << "" << QStringList({
        "550,800:Staal BV - Weg 1 - Stad @10", "550,1050:Biegelist",
        "550,1400:Auftrag   : 01234 Brug @8", "550,1600:Bauteil   : 01    Pijler",
        "550,1800:Biegelistes: 0001 t/m 9999", "550,2000:Auftrag   : Bouwers", "6850,1400:Plan.nr: T-12 @7",
        "6850,1650:KK Hersteler : JD", "9050,1400:Listdatum  : 05-03-24", "9050,1600:Lieferterm.: 10-03-24",
        "9050,2000:Blatt :  2"});
}

void TstKnikkaartberekening::kop()
{
    QFETCH(QString, bladmodus);
    QFETCH(bool, duits);
    QFETCH(QString, telefoon);
    QFETCH(QString, cdatum);
    QFETCH(QStringList, teksten);
    Kopgegevens k;
    k.firmaregel = QStringLiteral("Staal BV - Weg 1 - Stad");
    k.firmatelefoon = telefoon;
    k.prnaam = QStringLiteral("01234 Brug");
    k.odnaam = QStringLiteral("01    Pijler");
    k.oanaam = QStringLiteral("Bouwers");
    k.bladmodus = bladmodus;
    k.van = QStringLiteral("0001");
    k.tm = QStringLiteral("9999");
    k.lijstdatum = QStringLiteral("05-03-24");
    k.blad = 2;
    Kaart kaart;
    kaart.numid = QStringLiteral("0003");
    kaart.omschrijving = QStringLiteral("Poer");
    kaart.tekening = QStringLiteral("T-12");
    kaart.maker = QStringLiteral("JD");
    kaart.cdatum = cdatum;
    kaart.ldatum = QStringLiteral("10-03-24");
    // Kopgegevens holds sheet-wide data, Kaart the card's own; Kopteksten merges both into one
    // list in a fixed order.
    QCOMPARE(Regels(Kopteksten(k, kaart, duits)), teksten);
}

void TstKnikkaartberekening::kopregel()
{
    // All headings sit at y 2370 at the same x values as the row texts; the second flag adds the
    // "L" column at 10450.
    QCOMPARE(Regels(Kopregelteksten(false, true)), QStringList({
        "550,2370:Bestemming", "3150,2370:Post", "3650,2370:Aantal", "4550,2370:Diam.", "5050,2370:Lgt",
        "5550,2370:Gewicht", "6550,2370:Opmerking", "10450,2370:L", "10650,2370:K", "10850,2370:B"}));
    QCOMPARE(Regels(Kopregelteksten(true, false)), QStringList({
        "550,2370:Bestimung", "3150,2370:Pos.", "3650,2370:Anzahl", "4550,2370:Durch", "5050,2370:Lgt",
        "5550,2370:Gewicht", "6550,2370:Bemerkung", "10650,2370:K", "10850,2370:B"}));
    // One flag gives eight column lines, the other nine.
    QCOMPARE(Kolomlijnen(false), QList<int>({3100, 3600, 4500, 5000, 5500, 6500, 10600, 10800}));
    QCOMPARE(Kolomlijnen(true).size(), 9);
}

void TstKnikkaartberekening::sleutels_data()
{
    QTest::addColumn<QString>("soort");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<int>("sleutel");
    QTest::newRow("staaf 8") << "9" << " 8" << 8;
    QTest::newRow("staaf als 3") << "3" << "12" << 12;
    QTest::newRow("spiraal") << "0" << "12" << 12;
    QTest::newRow("kwart") << "K" << "16" << 16;
    QTest::newRow("half") << "H" << "25" << 25;
    // An empty diameter or one of 100 gives key 0 for a bar kind.
    QTest::newRow("staaf 0") << "9" << "" << 0;
    QTest::newRow("staaf 100") << "9" << "100" << 0;
    QTest::newRow("divers") << "D" << "" << 100;
    // Net keys are 100 plus the type's index in the table passed in.
    QTest::newRow("net Q188A") << "N" << "Q188A" << 101;
    QTest::newRow("net R524") << "N" << "R524" << 112;
    // Lower-case or missing types match nothing and share key 126; a fitted net is 127 whatever
    // its type, a support 128, a construction 129.
    QTest::newRow("net kleine letters") << "N" << "q188a" << 126;
    QTest::newRow("net zonder type") << "N" << "" << 126;
    QTest::newRow("pasnet Q188A") << "P" << "Q188A" << 127;
    QTest::newRow("support") << "S" << "12" << 128;
    QTest::newRow("constructie") << "C" << "HEA" << 129;
}

void TstKnikkaartberekening::sleutels()
{
    QFETCH(QString, soort);
    QFETCH(QString, diameter);
    QFETCH(int, sleutel);
    QCOMPARE(Totaalsleutel(MaakPost(soort, diameter, "1", 0, 0, 0), Nettypen), sleutel);
}

// Totals are keyed by Totaalsleutel and hold lengths, net or gross weights and a gross grand
// total.
void TstKnikkaartberekening::totalenPerSleutel()
{
    Totalen t;
    // 4 bars of 2500 mm and 2*3 bars of 1000 mm of diameter 12, a spiral of 12, a bar of 8.
    t.Voeg(MaakPost("9", "12", "4", 2500, 8.88, 8.80), false, 10, Nettypen);
    t.Voeg(MaakPost("9", "12", "2*3", 1000, 5.33, 5.30), false, 10, Nettypen);
    t.Voeg(MaakPost("0", "12", "1", 9000, 8.35, 8.00), false, 10, Nettypen);
    t.Voeg(MaakPost("9", " 8", "10", 1200, 4.74, 4.70), false, 10, Nettypen);
    // 4 x 2500 + 2 x 3 x 1000 = 16000 divided by the last argument 10 gives 1600; the spiral's
    // 9000 is not counted, and "2*3" counts as six bars.
    QCOMPARE(t.lengte[12], 1600.0);
    QCOMPARE(t.lengte[8], 1200.0);
    // Weights are added per post as given, spiral included, and not multiplied by the quantity.
    QCOMPARE(t.gewicht[12], 8.80 + 5.30 + 8.00);
    QCOMPARE(t.brutoTotaal, 8.88 + 5.33 + 8.35 + 4.74);

    // Four heading columns at y 13850; rows start at 14200, 200 apart; the total line at 15800
    // shows 27,30, the sum of the gross weights, and 2800 = 1200 + 1600.
    const QStringList r = Regels(Totaalteksten(t, false, Nettypen));
    QCOMPARE(r, QStringList({
        "550,13850:diam    gewicht      lengte", "3175,13850:diam    gewicht      lengte",
        "5800,13850:diam    gewicht      lengte", "8425,13850:diam    gewicht      lengte",
        "550,14200:  8", "1050,14200:      4,70", "2150,14200:      1200",
        "550,14400: 12", "1050,14400:     22,10", "2150,14400:      1600",
        "8425,15800:Totaal", "8925,15800:     27,30", "10025,15800:      2800"}));

    // Wis clears all sums, so a Totalen can be reused for the next card.
    t.Wis();
    QCOMPARE(t.brutoTotaal, 0.0);
    QCOMPARE(t.gewicht[12], 0.0);
    // Gross weights when the net flag is "N".
    t.Voeg(MaakPost("9", "12", "1", 1000, 2.0, 1.5), true, 1, Nettypen);
    QCOMPARE(t.gewicht[12], 2.0);
    QCOMPARE(t.lengte[12], 1000.0);
}

// Bars fill the first column; nets and unknown types follow in the next free column, with unknown
// types summed under "Anders".
void TstKnikkaartberekening::blokIndeling_data()
{
    QTest::addColumn<QStringList>("diameters");
    QTest::addColumn<QStringList>("netten");
    QTest::addColumn<QStringList>("verwacht");  // texts other than the headings and the "Totaal" line

    QTest::newRow("netten en anders na de staven")
        << QStringList({"10"}) << QStringList({"Q188A", "Q188A", "X999"})
        << QStringList({"550,14200: 10", "1050,14200:      1,00", "3175,14200:Q188A", "3675,14200:      2,00",
                        "3175,14400:Anders", "3675,14400:      1,00"});
    QTest::newRow("alleen netten: tweede kolom")
        << QStringList() << QStringList({"R524"})
        << QStringList({"3175,14200:R524", "3675,14200:      1,00"});
    // Eight bar diameters take the first column's rows from 14200 to 15600, pushing nets into the
    // third column at 5800.
    QStringList acht;
    for (int d : {6, 8, 10, 12, 14, 16, 20, 25}) acht << QString::number(d);
    QStringList achtVerwacht;
    for (int i = 0; i < 8; ++i)
        achtVerwacht << QString("550,%1:%2").arg(14200 + 200 * i).arg(acht[i].rightJustified(3))
                     << QString("1050,%1:      1,00").arg(14200 + 200 * i);
    QTest::newRow("acht staven: netten in de derde kolom")
        << acht << QStringList({"Q257A"}) << (achtVerwacht + QStringList({"5800,14200:Q257A", "6300,14200:      1,00"}));
}

void TstKnikkaartberekening::blokIndeling()
{
    QFETCH(QStringList, diameters);
    QFETCH(QStringList, netten);
    QFETCH(QStringList, verwacht);
    Totalen t;
    for (const QString& d : diameters) t.Voeg(MaakPost("9", d, "1", 0, 1, 1), false, 10, Nettypen);
    for (const QString& n : netten) t.Voeg(MaakPost("N", n, "1", 0, 1, 1), false, 10, Nettypen);
    QStringList r = Regels(Totaalteksten(t, false, Nettypen));
    // Drops the four headings and the two total texts at the end; with every length 0 the total
    // line has only its label and weight.
    r = r.mid(4, r.size() - 6);
    QCOMPARE(r, verwacht);
    // No length anywhere: the "Totaal" line has no length.
    QVERIFY(Regels(Totaalteksten(t, true, Nettypen)).filter("10025,").isEmpty());
    QCOMPARE(Regels(Totaalteksten(t, true, Nettypen)).first(), QString("550,13850:Durch   Gewicht       Länge"));
}

KK_TESTSUITE(tst_knikkaartberekening, TstKnikkaartberekening, Console)
#include "tst_knikkaartberekening.moc"
