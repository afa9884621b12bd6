// The draft print of one schedule: its head with date and time, the rows with their colour
// column, the drawings, the page breaks and the totals block that keeps auxiliary
// reinforcement apart.
#include "Afdrukopzet.h"
#include "Afdrukrecorder.h"
#include "NepDialogen.h"
#include "Proefkaart.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "printing/Kladknikkaart.h"

#include <QtTest>

using namespace kk::klad;
using Soort = kk::Afdrukrecorder::Soort;
using Element = kk::Afdrukrecorder::Element;
using modKnikkaarten::Verbinding;

namespace {

// The one post table all tests write to and the draft reads; init empties it, so each test starts
// with no posts.
const QString PosttabelConcept = QStringLiteral("P00000001");

// A post by its leading fields; the fields left out keep their defaults.
struct Rij {
    // Fields are filled by position and the rest keep their defaults: {"0003", "S", "H23", 2.5}
    // gives gross weight 2.5, count "1", length 0 and no drawing, colour or auxiliary flag.
    Rij(QString numid, QString soort, QString diameter, double bruto = 0, QString hulpwap = {}, QString figuur = {},
        QString kleur = {}, QString aantal = QStringLiteral("1"), double lengte = 0)
        : numid(numid), soort(soort), diameter(diameter), bruto(bruto), hulpwap(hulpwap), figuur(figuur), kleur(kleur),
          aantal(aantal), lengte(lengte)
    {
    }
    QString numid, soort, diameter;
    // The gross weight that the draft adds up in its totals.
    double bruto = 0;
    QString hulpwap, figuur, kleur, aantal;
    double lengte = 0;
};

} // namespace

// Each test fills the post table, runs the draft on a fresh recorder instead of a printer, and
// checks the recorded texts, lines, boxes and pictures by page and position; the fake dialogs
// collect any message the print shows.
class TstConcept : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    std::unique_ptr<kk::Afdrukrecorder> rec;

    // Every post is for the wall on axis A, with a remark.
    void Zet(const Rij& r, qlonglong kaart = 5)
    {
        // Net weight is 0.01 for every post, so a total that equals the sum of the gross weights
        // shows the draft weighs by gross. Posts go on schedule 5 unless a schedule is given.
        kk::ZetPost(PosttabelConcept, kaart,
                    {.numid = r.numid, .soort = r.soort, .diameter = r.diameter, .aantal = r.aantal, .lengte = r.lengte,
                     .bruto = r.bruto, .netto = 0.01, .figuur = r.figuur, .bestemming = "Wand as A",
                     .opmerking = "Verloop", .hulpwap = r.hulpwap, .kleur = r.kleur});
    }
    Kladgegevens Gegevens() const
    {
        // The length and weight formats fix the padding the expected texts depend on, e.g. weight
        // 8.88 printed as "     8,88".
        Kladgegevens g = kk::Kladgegevens(PosttabelConcept, "Brug", "Bouw BV");
        g.lengteformaat = "####0";
        g.gewichtformaat = "######0.00";
        return g;
    }
    QStringList Teksten(int pagina = 0) const
    {
        // Each text becomes "x,y:text", e.g. "3350,2370:1"; page 0 takes the texts of all pages.
        QStringList t;
        for (const Element& e : rec->Teksten())
            if (pagina == 0 || e.pagina == pagina) t << QStringLiteral("%1,%2:%3").arg(e.x).arg(e.y).arg(e.tekst);
        return t;
    }
    // The horizontal rules across the table: the bottoms of the rows.
    QList<double> Rijlijnen(int pagina) const
    {
        // Only full-width horizontal rules from 500 to 11000 strictly between 2000 and 13800
        // count, so the frame's top at 2000 is left out.
        QList<double> y;
        for (const Element& e : rec->Lijnen())
            if (e.pagina == pagina && e.x == 500 && e.x2 == 11000 && e.y == e.y2 && e.y > 2000 && e.y < 13800) y << e.y;
        return y;
    }

private slots:
    void initTestCase()
    {
        kk::ZetAfdrukbegin(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<kk::Testdatabase>("afdrukken_concept", QStringList{PosttabelConcept, "WAARDES"});
        QVERIFY(db->ok());
        // The fixed moment gives the head's "05-03-24" and "14:07", and the printer name is what
        // the recorder reports as the device.
        kk::ZetAfdrukopzet({.rol = 1, .printer = "Lijstenprinter", .nu = QDateTime(QDate(2024, 3, 5), QTime(14, 7)),
                            .firmaregel = "Staal BV - Weg 1 - Stad"});
    }
    void cleanupTestCase()
    {
        kk::HerstelAfdrukopzet();
        db.reset();
    }
    void init()
    {
        Verbinding.Uitvoeren("delete from " + PosttabelConcept);
        modKnikkaarten::ParameterW1[9] = 10;
        dialogen.berichten.clear();
        // A new recorder per test, so its elements, jobs and page counts start empty.
        rec = std::make_unique<kk::Afdrukrecorder>(QStringLiteral("Standaard"));
    }
    void cleanup() { rec.reset(); }

    void kopEnRijen();
    void totalen();
    void rijhoogteEnSleutel_data();
    void rijhoogteEnSleutel();
    void paginaovergang();
    void blokOpEigenPagina();
    void geenPosten();
    void posttabelGecontroleerd();
};

void TstConcept::kopEnRijen()
{
    Zet({"0001", "9", "12", 8.88, "", kk::Proefstaaf(), "RD", "4", 2500});
    Zet({"0002", "0", "10", 5.79, "", "S  300   12  100 9000"});
    Zet({"0003", "S", "H23", 2.5});
    Zet({"0004", "9", "12", 1, ""}, 6);  // another schedule
    Kladknikkaart(Gegevens());
    // All three posts of schedule 5 fit on one page in one job; post 0004 is on schedule 6 and is
    // left out, so the total is 8.88 + 5.79 + 2.5 = 17.17.
    QCOMPARE(rec->Opdrachten(), 1);
    QCOMPARE(rec->elementen.last().paginas, 1);
    QCOMPARE(rec->elementen.first().apparaat, QString("Lijstenprinter"));
    QCOMPARE(rec->elementen.first().kopieen, 1);
    const QStringList t = Teksten();
    for (const char* s : {"550,770:Staal BV - Weg 1 - Stad", "550,1150:Project", "550,1400:Onderdeel", "550,1650:Knikkaart",
                          "1500,1150:: 0001  Brug", "1500,1400:: 01    Poer", "1500,1650:: 0012  Wand A",
                          "6050,1150:Aannemer", "6950,1150:: Bouw BV", "6950,1400:: T-12", "6950,1650:: JD",
                          "9050,1150:Datum", "9750,1150:: 05-03-24", "9050,1400:Tijd", "9750,1400:: 14:07",
                          "9050,1650:Blad", "9750,1650:: 1", "2650,2070:Kleur", "3350,2070:Post", "5550,2070:Gewicht",
                          // The bar's row at 2300: colour, number, count, diameter, length in cm, weight.
                          "550,2370:Wand as A", "2650,2370:RD", "3350,2370:1", "3850,2370:     4", "4550,2370:12",
                          "5050,2370:  250", "5550,2370:     8,88", "6550,2370:Verloop",
                          // The spiral's row at 2833 with its three values.
                          "9000,3133:Diameter :    30", "9000,3333:# Wend.  :    12", "9000,3533:Hoogte w.:    10",
                          "8425,15800:Totaal", "10025,15800:    17,17"})
        QVERIFY2(t.contains(s), s);
    // The firm line, the head's labels, the contractor caption and the row texts are drawn in
    // three different sizes.
    QCOMPARE(rec->ZoekTekst("Staal BV - Weg 1 - Stad")->letter.grootte, 10.0);
    QCOMPARE(rec->ZoekTekst("Project")->letter.grootte, 8.0);
    QCOMPARE(rec->ZoekTekst("Aannemer")->letter.grootte, 7.0);
    QCOMPARE(rec->ZoekTekst("RD")->letter.grootte, 8.0);
    // The bar is drawn 100 twips further right than on the schedule print (6600 + 133).
    bool staaf = false;
    for (const Element& e : rec->Lijnen())
        if (e.x == 6833 && e.x2 == 10567 && e.y == 2650) staaf = true;
    QVERIFY(staaf);
    // The spiral's drawing is the only picture, placed at x 7000.
    QCOMPARE(rec->Van(Soort::Plaatje).size(), 1);
    QCOMPARE(rec->Van(Soort::Plaatje).first().x, 7000.0);
    // Rows are stacked from the head's bottom at 2300 by their heights: bar 533 to 2833, spiral
    // 1000 to 3833, support 600 to 4433.
    QCOMPARE(Rijlijnen(1), (QList<double>{2300, 2833, 3833, 4433}));
}

// Auxiliary reinforcement apart, every kind under its key, the gross weight whatever the flag.
void TstConcept::totalen()
{
    // Thirteen posts covering every kind, with posts 0002 and 0003 flagged as auxiliary; together
    // they weigh 73.51.
    const QList<Rij> rijen{{"0001", "9", "12", 10},        {"0002", "9", "12", 2, "J"},  {"0003", "9", "8", 3, "J"},
                           {"0004", "H", "10", 1.94},      {"0005", "K", "", 0.97},      {"0006", "N", "Q188A", 24.6},
                           {"0007", "N", "R257A", 5},      {"0008", "P", "Q188A", 3},    {"0009", "S", "H23", 4},
                           {"0010", "C", "K1", 5},         {"0011", "D", "", 1},         {"0012", "3", "16", 6},
                           {"0013", "", "16", 7}};
    for (const Rij& r : rijen) Zet(r);
    Kladknikkaart(Gegevens());
    const QStringList t = Teksten();
    QStringList verwacht;
    // The block's heading is repeated in four columns 2625 twips apart.
    for (int k = 0; k < 4; ++k) verwacht << QStringLiteral("%1,13850:diam    constr.    hulpwap.").arg(550 + 2625 * k);
    const QList<std::tuple<QString, QString, QString>> regels{
        {"  8", "      0,00", "      3,00"}, {" 10", "      1,94", ""}, {" 12", "     10,00", "      2,00"},
        {" 16", "     13,00", ""},           {"Div.", "      1,00", ""}, {"Net Q", "     24,60", ""},
        {"Net R", "      5,00", ""},         {"Pasnet", "      3,00", ""}, {"Support", "      4,00", ""},
        {"Constr.", "      5,00", ""},       {"Anders", "      0,97", ""}};
    // Eleven labels, eight per column: i / 8 picks the column and i % 8 the line, so "Support" (i
    // = 8) has c = 2675 and y = 14200, with its label at 3175 and its weight at 3675.
    for (int i = 0; i < regels.size(); ++i) {
        const int c = 50 + 2625 * (i / 8), y = 14200 + 200 * (i % 8);
        const auto& [label, gewoon, hulp] = regels[i];
        verwacht << QStringLiteral("%1,%2:%3").arg(c + 500).arg(y).arg(label)
                 << QStringLiteral("%1,%2:%3").arg(c + 1000).arg(y).arg(gewoon);
        // The auxiliary amount is printed only where there is auxiliary weight; for diameter 8 it
        // is 3,00 beside a constructive 0,00.
        if (!hulp.isEmpty()) verwacht << QStringLiteral("%1,%2:%3").arg(c + 2100).arg(y).arg(hulp);
    }
    verwacht << "8425,15800:Totaal" << "10025,15800:    73,51";
    QStringList blok;
    // The y between the first comma and the colon is read back as a number; everything from the
    // heading at 13850 down is the block.
    for (const QString& s : t)
        if (s.section(',', 1).section(':', 0, 0).toInt() >= 13850) blok << s;
    // The comparison is in order, so the block must be drawn heading first, then each line's
    // label, amount and auxiliary amount.
    QCOMPARE(blok, verwacht);
    // The heading is narrowed to stay within its column of the block.
    QVERIFY(rec->ZoekTekst("diam    constr.    hulpwap.")->letter.grootte < 8.0);
}

void TstConcept::rijhoogteEnSleutel_data()
{
    QTest::addColumn<QString>("soort");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("hulpwap");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<int>("sleutel");
    QTest::addColumn<int>("groep");
    // For bars the key is the diameter, and the auxiliary flag "J" moves the row to group 2.
    QTest::newRow("bar") << "9" << "12" << "" << 533 << 12 << 1;
    QTest::newRow("kind 3 is a bar") << "3" << "12" << "" << 533 << 12 << 1;
    QTest::newRow("empty kind is a bar") << "" << "14" << "J" << 533 << 14 << 2;
    QTest::newRow("spiral") << "0" << "10" << "" << 1000 << 10 << 1;
    QTest::newRow("half circle") << "H" << "10" << "" << 1000 << 10 << 1;
    QTest::newRow("quarter circle") << "K" << "25" << "J" << 1000 << 25 << 2;
    // A row that fits no key, such as a bar with diameter 100, letters as diameter or a mesh type
    // in lower case, goes to Restsleutel.
    QTest::newRow("quarter circle, no diameter") << "K" << "" << "" << 1000 << Restsleutel << 1;
    QTest::newRow("bar, letters") << "9" << "ab" << "" << 533 << Restsleutel << 1;
    QTest::newRow("bar, 100") << "9" << "100" << "" << 533 << Restsleutel << 1;
    QTest::newRow("sundry") << "D" << "" << "" << 500 << 100 << 1;
    QTest::newRow("support") << "S" << "H23" << "" << 600 << 128 << 1;
    QTest::newRow("construction") << "C" << "K1" << "" << 600 << 129 << 1;
    QTest::newRow("fitted mesh") << "P" << "q188a" << "" << 1100 << 127 << 1;
    QTest::newRow("mesh Q") << "N" << "Q188A" << "" << 1100 << 117 << 1;
    QTest::newRow("mesh A") << "N" << "A1" << "" << 1100 << 101 << 1;
    QTest::newRow("mesh Z") << "N" << "Z1" << "" << 1100 << 126 << 1;
    QTest::newRow("mesh, lower case") << "N" << "q188a" << "" << 1100 << Restsleutel << 1;
    QTest::newRow("mesh, no type") << "N" << "" << "" << 1100 << Restsleutel << 1;
}

void TstConcept::rijhoogteEnSleutel()
{
    QFETCH(QString, soort);
    QFETCH(QString, diameter);
    QFETCH(QString, hulpwap);
    QFETCH(int, hoogte);
    QFETCH(int, sleutel);
    QFETCH(int, groep);
    kk::knikkaart::Post p;
    p.soort = soort;
    p.diameter = diameter;
    // Every row gets the same test bar drawing, so only kind, diameter and flag vary between rows.
    p.figuur = kk::Proefstaaf();
    const Kladrij r = KladrijVan(p, hulpwap);
    QCOMPARE(r.hoogte, hoogte);
    QCOMPARE(r.sleutel, sleutel);
    QCOMPARE(r.groep, groep);
    // Every key, Restsleutel included, must have a label in the totals block.
    QVERIFY(!Kladlabel(r.sleutel).isEmpty());
}

// Rows that end exactly at 14000 stay on the page; the next row opens a new one with a head
// of its own; the totals block comes only at the end.
void TstConcept::paginaovergang()
{
    int n = 1;
    auto nummer = [&] { return QString::number(n++).rightJustified(4, '0'); };
    // From the head's bottom at 2300, 17 supports of 600 end at 12500, and three sundries of 500
    // end exactly at 14000, so post 20's text stands at 13570 on page one. Post 21 opens page two
    // at 2370, and the total is 21.00.
    for (int i = 0; i < 17; ++i) Zet({nummer(), "S", "H23", 1});
    for (int i = 0; i < 4; ++i) Zet({nummer(), "D", "", 1});
    Kladknikkaart(Gegevens());
    QCOMPARE(rec->Opdrachten(), 1);
    QCOMPARE(rec->elementen.last().paginas, 2);
    QCOMPARE(rec->Van(Soort::NieuwePagina).size(), 1);
    const QStringList een = Teksten(1), twee = Teksten(2);
    QVERIFY(een.contains("3350,13570:20"));
    QVERIFY(twee.contains("3350,2370:21"));
    QVERIFY(twee.contains("9750,1650:: 2"));
    QVERIFY(twee.contains("9750,1400:: 14:07"));
    QVERIFY(!een.contains("8425,15800:Totaal"));
    QVERIFY(twee.contains("8425,15800:Totaal"));
    QVERIFY(twee.contains("10025,15800:    21,00"));
    bool kader = false;
    // The table frame on page one runs from (500,2000) to (11000,14000).
    for (const Element& e : rec->Vakken())
        if (e.pagina == 1 && e.x == 500 && e.y == 2000 && e.x2 == 11000 && e.y2 == 14000) kader = true;
    QVERIFY(kader);
    for (int p = 1; p <= 2; ++p) QVERIFY(!Teksten(p).isEmpty());
}

// Rows that end below the top of the totals block leave it to a page of its own, under a head,
// so that it covers none of them.
void TstConcept::blokOpEigenPagina()
{
    int n = 1;
    auto nummer = [&] { return QString::number(n++).rightJustified(4, '0'); };
    // With 16 supports the rows end at 13900, which is below the block's top at 13850, so post 20
    // sits at 13470 on page one. The block moves to page two, where the only row rule is the
    // head's bottom at 2300 and the total is 20.00.
    for (int i = 0; i < 16; ++i) Zet({nummer(), "S", "H23", 1});
    for (int i = 0; i < 4; ++i) Zet({nummer(), "D", "", 1});
    Kladknikkaart(Gegevens());
    QCOMPARE(rec->elementen.last().paginas, 2);
    QVERIFY(Teksten(1).contains("3350,13470:20"));
    QVERIFY(!Teksten(1).contains("8425,15800:Totaal"));
    const QStringList twee = Teksten(2);
    QVERIFY(twee.contains("9750,1650:: 2"));
    QVERIFY(twee.contains("8425,15800:Totaal"));
    QVERIFY(twee.contains("10025,15800:    20,00"));
    QCOMPARE(Rijlijnen(2), QList<double>{2300});
}

// A schedule without posts: no head and no rows, the frame's top and the block with a zero
// total, on one page.
void TstConcept::geenPosten()
{
    // An empty post table still yields one job on one page, with no page break.
    Kladknikkaart(Gegevens());
    QCOMPARE(rec->Opdrachten(), 1);
    QCOMPARE(rec->elementen.last().paginas, 1);
    QCOMPARE(rec->Van(Soort::NieuwePagina).size(), 0);
    const QStringList t = Teksten();
    QVERIFY(!t.contains("550,1150:Project"));
    QVERIFY(t.contains("8425,15800:Totaal"));
    QVERIFY(t.contains("10025,15800:     0,00"));
    bool rand = false;
    // The frame's top rule at 2000 is drawn even with no head.
    for (const Element& e : rec->Lijnen())
        if (e.x == 500 && e.y == 2000 && e.x2 == 11000 && e.y2 == 2000) rand = true;
    QVERIFY(rand);
}

// Only a post table's name is put into the statement; the schedule is bound.
void TstConcept::posttabelGecontroleerd()
{
    Zet({"0001", "D", "", 1});
    Kladgegevens g = Gegevens();
    // A table name with a clause appended must not widen the query: no row for post 1 is printed
    // and no message is shown.
    g.posttabel = PosttabelConcept + " where 1=1 or KKID";
    Kladknikkaart(g);
    QVERIFY(dialogen.berichten.isEmpty());
    QVERIFY(!Teksten().contains("3350,2370:1"));
    rec->Wis();
    g = Gegevens();
    g.knikkaartID = 7;  // no schedule has this ID
    Kladknikkaart(g);
    QVERIFY(!Teksten().contains("3350,2370:1"));
    // The post table still holds its single post afterwards.
    QCOMPARE(Verbinding.Vraag("select count(*) from " + PosttabelConcept).rijen.at(0).at(0).toInt(), 1);
}

KK_TESTSUITE(tst_concept, TstConcept, Widgets)
#include "tst_concept.moc"
