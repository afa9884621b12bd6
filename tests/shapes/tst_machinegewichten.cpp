/*
 * Tests the weight count and weight list behind frmMachine: how a post is classed by kind,
 * extra-reinforcement flag and diameter, how weights are summed per class and selection, and how
 * the landscape list is laid out over pages. The pure functions are called directly. The form
 * tests select rows with Kies, call Telgewichten and PrintSelectie, and read what was drawn back
 * from an Afdrukrecorder by page and position. The database is filled once in initTestCase and
 * shared by every test.
 */
#include "Afdrukrecorder.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Afdrukken.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "shapes/Machinegewichten.h"
#include "shapes/frmMachine.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

using namespace kk;
using namespace kk::machine;
using namespace modKnikkaarten;

namespace {

// The x of class column p's values and headings.
int X(int klasse) { return 4000 + (klasse - EersteKlasse) * 650 + 30; }

// The text drawn at exactly (x, y) on a page; empty when there is none.
QString TekstOp(const Afdrukrecorder& r, int pagina, int x, int y)
{
    // Coordinates are truncated to int before comparing. The first matching text on the page wins.
    for (const auto& e : r.Teksten())
        if (e.pagina == pagina && int(e.x) == x && int(e.y) == y) return e.tekst;
    return QString();
}

// Gives the y of the first text on the page equal to the given one, or -1 when there is none.
int YVan(const Afdrukrecorder& r, int pagina, const QString& tekst)
{
    for (const auto& e : r.Teksten())
        if (e.pagina == pagina && e.tekst == tekst) return int(e.y);
    return -1;
}

} // namespace

class TstMachinegewichten : public QObject {
    Q_OBJECT
    NepDialogen dialogen;
    std::unique_ptr<Testdatabase> db;

private slots:
    void initTestCase()
    {
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<Testdatabase>("vormen_machinegewichten",
                                            QStringList{"KNIKKAART", "PROJECT", "WAARDES", "P00000001", "TALEN"});
        QVERIFY(db->ok());
        ParameterW1[3] = 5;
        // NETTOJN 'J' makes the form count net weights; telgewichten switches it to 'N' for a
        // while to get gross weights.
        Uitvoeren("insert into PROJECT (ID, NUMID, OMSCHRY, AANNEME, NETTOJN) values (1, '00012', 'Projectnaam', "
                  "'Bouwer BV', 'J')");
        Uitvoeren("insert into KNIKKAART (ID, NUMID, OMSCHRIJVING, ONDID) values (1, '00001', 'Kolommen', 7), "
                  "(2, '00002', 'Balken', 7)");
        auto post = [](int id, const QString& nr, int kkid, const QString& soort, const QString& diameter,
                       const QString& hulpwap, double netto, double bruto) {
            Uitvoeren("insert into P00000001 (ID, NUMID, KKID, SOORT, NUMMER, DIAMETER, HULPWAP, NGEWICHT, BGEWICHT, "
                      "AANTAL) values (?,?,?,?,?,?,?,?,?,'1')",
                      {id, nr, kkid, soort, "012", diameter, hulpwap, netto, bruto});
        };
        // Of card 1 only posts 11, 12 and 18, all of kind "9", become grid rows. The other kinds
        // still count when the whole card is printed.
        post(11, "0001", 1, "9", " 8", "", 10.5, 11);
        post(12, "0002", 1, "9", "12", "J", 20, 21);
        post(18, "0003", 1, "9", "50", "", 3, 3.5);
        post(13, "0004", 1, "N", "Q188A", "J", 30, 31);
        post(14, "0005", 1, "P", "Q257A", "", 5, 5);
        post(15, "0006", 1, "S", "SUP1", "", 2, 2);
        post(16, "0007", 1, "D", "", "", 1, 1);
        post(17, "0008", 1, "0", "40", "", 4, 4);
        post(21, "0001", 2, "9", "16", "", 7, 8);
    }
    void cleanupTestCase() { db.reset(); }

    void klasse_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("hulpwap");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<int>("klasse");
        // A plain bar is classed by its diameter, "6" giving 8 and a right-aligned " 8" giving 9.
        // Kind "N" or a "J" flag puts the post in Hulpwapening before its diameter is looked at,
        // and the other kinds go to fixed classes. A diameter outside the list, or written with a
        // leading zero, gives -1.
        QTest::newRow("staaf 6") << "9" << "" << "6" << 8;
        QTest::newRow("staaf 8 rechts uitgelijnd") << "9" << "N" << " 8" << 9;
        QTest::newRow("beugel 40") << "0" << "" << "40" << 20;
        QTest::newRow("halve cirkel 25") << "H" << "" << "25" << 17;
        QTest::newRow("net als hulpwapening") << "N" << "J" << "Q188A" << Hulpwapening;
        QTest::newRow("staaf als hulpwapening") << "9" << "J" << "12" << Hulpwapening;
        QTest::newRow("net") << "N" << "" << "Q188A" << Netten;
        QTest::newRow("pasnet") << "P" << "" << "" << Netten;
        QTest::newRow("support") << "S" << "" << "10" << Supporten;
        QTest::newRow("constructie") << "C" << "" << "" << Supporten;
        QTest::newRow("divers") << "D" << "" << "8" << Diversen;
        QTest::newRow("onbekende diameter") << "9" << "" << "50" << -1;
        QTest::newRow("diameter met nul") << "9" << "" << "08" << -1;
    }
    void klasse()
    {
        QFETCH(QString, soort);
        QFETCH(QString, hulpwap);
        QFETCH(QString, diameter);
        QTEST(Klasse({soort, hulpwap, diameter, 1}), "klasse");
    }

    void koppen()
    {
        QStringList k;
        // Each heading is ten characters wide, from the first diameter class through to Totaal.
        for (int c = EersteKlasse; c <= Totaal; ++c) k << Klassekop(c);
        QCOMPARE(k.join(QString()), QStringLiteral("   \u00D86        \u00D88        \u00D810       \u00D812       "
                                                   "\u00D814       \u00D816       \u00D818       \u00D820       "
                                                   "\u00D822       \u00D825       \u00D828       \u00D832       "
                                                   "\u00D840    Hulpwap.  Netten    Supporten Diversen  Totaal    "));
    }

    void gewichtentellen()
    {
        Gewichtentabel t{};
        // A bar of an unknown diameter counts in the total only; it is not taken for the
        // diameter of the post before it.
        Gewichtentellen(t, {{"9", "", "10", 1.25}, {"9", "", "50", 3}, {"9", "", "10", 2}, {"N", "J", "", 4},
                            {"D", "", "", 0.5}});
        // The two Ø10 bars sum to 1.25 + 2 = 3.25; the Ø50 bar's 3 reaches only the total of 1.25
        // + 3 + 2 + 4 + 0.5 = 10.75. The net flagged "J" counts as Hulpwapening, not Netten. t
        // starts zeroed, and row 1 stays untouched.
        QCOMPARE(t[0][10], 3.25);
        QCOMPARE(t[0][Hulpwapening], 4.0);
        QCOMPARE(t[0][Netten], 0.0);
        QCOMPARE(t[0][Diversen], 0.5);
        QCOMPARE(t[0][Totaal], 10.75);
        QCOMPARE(t[1][Totaal], 0.0);
    }

    void selectietekst_data()
    {
        QTest::addColumn<double>("geselecteerd");
        QTest::addColumn<double>("totaal");
        QTest::addColumn<QString>("tekst");
        // Weights use a dot for thousands and a comma for decimals, rounded to two places
        // (1234.565 to 1.234,57) and right-aligned in ten characters. A wider number simply runs
        // longer.
        QTest::newRow("klein") << 17.5 << 40.5 << "Geselecteer      17,50 van      40,50kg";
        QTest::newRow("duizendtallen") << 0.0 << 1234.565 << "Geselecteer       0,00 van   1.234,57kg";
        QTest::newRow("breder dan het masker") << 1234567.0 << 1234567.0
                                               << "Geselecteer 1.234.567,00 van 1.234.567,00kg";
    }
    void selectietekst()
    {
        QFETCH(double, geselecteerd);
        QFETCH(double, totaal);
        QTEST(Selectietekst({totaal, geselecteerd, 1}), "tekst");
        // Only entries marked true count as selected: 1.5 + 0.25 = 1.75 out of 3.75, from two
        // rows.
        const Telling t = Telgewichten({{1.5, true}, {2, false}, {0.25, true}});
        QCOMPARE(t.totaal, 3.75);
        QCOMPARE(t.geselecteerd, 1.75);
        QCOMPARE(t.aantal, 2);
    }

    // ---- through the form ----

    void nietsGeselecteerd()
    {
        Afdrukrecorder recorder;
        frmMachine* f = Open();
        dialogen.berichten.clear();
        // Printing needs a count with something selected first; both calls show the message, and
        // no print job is started.
        f->PrintSelectie();  // no count before it
        f->Telgewichten();   // a count that finds nothing selected
        f->PrintSelectie();
        QCOMPARE(dialogen.berichten, QStringList({"Er is niets geselecteer", "Er is niets geselecteer"}));
        QCOMPARE(recorder.Opdrachten(), 0);
        QVERIFY(recorder.elementen.isEmpty());
        f->close();
    }

    void telgewichten()
    {
        frmMachine* f = Open();
        QCOMPARE(f->AantalRijen(), 4);  // posts 11, 12, 18 of the first schedule, 21 of the second
        Kies(f, 1);
        Kies(f, 4);
        f->Telgewichten();
        // Rows 1 and 4 are posts 11 and 21: 10.5 + 7 = 17.5 out of 10.5 + 20 + 3 + 7 = 40.5.
        QCOMPARE(f->lblGewicht->text(), QStringLiteral("Geselecteer      17,50 van      40,50kg"));
        // With the gross weights of a project that is not net.
        Uitvoeren("update PROJECT set NETTOJN = 'N' where ID = 1");
        f->Telgewichten();
        Uitvoeren("update PROJECT set NETTOJN = 'J' where ID = 1");
        // The same selection gross: 11 + 8 = 19 out of 11 + 21 + 3.5 + 8 = 43.5. NETTOJN is reset
        // before comparing, so the label must already hold the gross count.
        QCOMPARE(f->lblGewicht->text(), QStringLiteral("Geselecteer      19,00 van      43,50kg"));
        f->close();
    }

    void printSelectie()
    {
        Firmaregel = "Buigcentrale Noord";
        // The clock and the company line are fixed so that the date, time and first heading line
        // can be compared as text.
        Klok::Zet(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
        Afdrukrecorder recorder;
        frmMachine* f = Open();
        QPointer<frmMachine> blijft(f);
        Kies(f, 2);  // the first schedule, by one of its posts
        Kies(f, 3);
        f->Telgewichten();
        f->PrintSelectie();
        Klok::Terug();
        // Printing the selection closes the form, and it makes one landscape job of one copy with
        // no page break.
        QTRY_VERIFY(!blijft);
        QCOMPARE(recorder.Opdrachten(), 1);
        QVERIFY(recorder.Van(Afdrukrecorder::Soort::NieuwePagina).isEmpty());
        const auto teksten = recorder.Teksten();
        QVERIFY(!teksten.isEmpty());
        QVERIFY(!teksten.first().staand);
        QCOMPARE(teksten.first().kopieen, 1);

        const QStringList kop{"150,762:Buigcentrale Noord", "150,1150:Project", "150,1400:Onderdeel",
                              "1100,1150:: 00012 Projectnaam", "1100,1400:: 01    Deel", "5650,1150:Aannemer",
                              "5650,1400:Tekening", "6550,1150:: Bouwer BV", "8650,1150:Datum", "8650,1400:Tijd",
                              "8650,1650:Blad", "9350,1150:: 15-12-26", "9350,1400:: 09:30", "9350,1650::1"};
        QCOMPARE(recorder.Tekstregels().mid(0, kop.size()), kop);
        QCOMPARE(TekstOp(recorder, 1, X(9), 2050), Klassekop(9));
        QCOMPARE(TekstOp(recorder, 1, 150, 2050), QStringLiteral("Knikkaart"));

        // One line: the whole schedule, every kind of post in its class.
        QCOMPARE(TekstOp(recorder, 1, 150, 2250), QStringLiteral("00001 Kolommen"));
        QCOMPARE(TekstOp(recorder, 1, 150, 2500), QStringLiteral("Subtotaal"));
        QCOMPARE(TekstOp(recorder, 1, 150, 2700), QStringLiteral("Totaal"));
        QCOMPARE(YVan(recorder, 1, "00002 Balken"), -1);
        // Selecting two posts prints all of card 1: Ø8 10.5, Ø40 of kind "0" 4, Hulpwapening 20 +
        // 30, the mesh of kind "P" 5, S 2 and D 1. Ø50's 3 shows only in the total of 75.5. Card 2
        // was not selected, so line, subtotal and total match.
        const QList<std::pair<int, QString>> waarden{{8, "    0,0"},  {9, "   10,5"},  {20, "    4,0"},
                                                     {Hulpwapening, "   50,0"}, {Netten, "    5,0"},
                                                     {Supporten, "    2,0"}, {Diversen, "    1,0"},
                                                     {Totaal, "   75,5"}};
        for (int y : {2250, 2500, 2700})
            for (const auto& [klasse, w] : waarden) QCOMPARE(TekstOp(recorder, 1, X(klasse), y), w);
        // The table's box reaches below the totals.
        bool box = false;
        for (const auto& v : recorder.Vakken()) box |= v.x == 100 && v.y == 2000 && v.y2 == 2900;
        QVERIFY(box);
    }

    void paginasEnOnderdelen()
    {
        Afdrukrecorder recorder;
        Gewichtenafdruk a;
        a.project = {"00012", "Projectnaam", "Bouwer BV", true};
        a.moment = QDateTime(QDate(2026, 12, 15), QTime(9, 30));
        // 42 cards of part "01" and one of "02", each holding a single Ø10 post of weight 1.
        for (int i = 1; i <= 43; ++i) {
            const bool tweede = i == 43;
            a.regels.append({tweede ? "02" : "01", tweede ? "Kelder" : "Begane grond", QStringLiteral("Kaart %1").arg(i), i});
            a.posten[i] = {{"9", "", "10", 1}};
        }
        // The list is drawn inside a print job opened here and closed after it.
        modAlgemeen::PrintOpdracht(true, modAlgemeen::rolLijsten, 1);
        Gewichtenlijst lijst;
        lijst.Druk(a);
        modAlgemeen::PrintOpdracht(false, 0, 0);

        QCOMPARE(recorder.Van(Afdrukrecorder::Soort::NieuwePagina).size(), 2);
        for (int p = 1; p <= 3; ++p) QCOMPARE(TekstOp(recorder, p, 9350, 1650), QStringLiteral(":%1").arg(p));
        QCOMPARE(TekstOp(recorder, 3, 1100, 1400), QStringLiteral(": 02    Kelder"));

        // A full page carries the part's subtotal so far, and no total.
        const int y1 = YVan(recorder, 1, "Subtotaal");
        // Page 1 holds 41 card lines, from y 2250 in steps of 200 up to 10250, then the subtotal
        // at 10500.
        QCOMPARE(y1, 2300 + 200 * 41);
        QCOMPARE(TekstOp(recorder, 1, 150, 2250 + 200 * 40), QStringLiteral("Kaart 41"));
        QCOMPARE(TekstOp(recorder, 1, X(10), y1), QStringLiteral("   41,0"));
        QCOMPARE(YVan(recorder, 1, "Totaal"), -1);
        // The part's end: its subtotal and the running total, then its pages end.
        QCOMPARE(TekstOp(recorder, 2, 150, 2250), QStringLiteral("Kaart 42"));
        // Card 42 ends part "01" on page 2, so its subtotal and the running total are both 42.
        QCOMPARE(TekstOp(recorder, 2, X(Totaal), YVan(recorder, 2, "Subtotaal")), QStringLiteral("   42,0"));
        QCOMPARE(TekstOp(recorder, 2, X(Totaal), YVan(recorder, 2, "Totaal")), QStringLiteral("   42,0"));
        // The next part on a page of its own; the final total holds both.
        QCOMPARE(TekstOp(recorder, 3, 150, 2250), QStringLiteral("Kaart 43"));
        QCOMPARE(TekstOp(recorder, 3, X(Totaal), YVan(recorder, 3, "Subtotaal")), QStringLiteral("    1,0"));
        // Part "02" starts page 3 with its own subtotal of 1, and the final total covers all 43.
        QCOMPARE(TekstOp(recorder, 3, X(Totaal), YVan(recorder, 3, "Totaal")), QStringLiteral("   43,0"));
        // Every page's text stays on the landscape sheet.
        for (const auto& e : recorder.Teksten()) QVERIFY(e.y < 11000 && e.x < 16000);
    }

private:
    // Opens project 1, part 7 and post table P00000001, as the form tests of tst_machine do.
    frmMachine* Open()
    {
        auto* f = new frmMachine({1, 7, "P00000001", "00012 Projectnaam", "01    Deel"});
        f->show();
        return f;
    }
    static void Kies(frmMachine* f, int rij)
    {
        // Clicks column 1 of the 1-based row, which toggles that single post row.
        QRect r = f->Grid->visualRect(f->Grid->model()->index(rij - 1, 1));
        QTest::mouseClick(f->Grid->viewport(), Qt::LeftButton, {}, r.center());
    }
};

KK_TESTSUITE(tst_machinegewichten, TstMachinegewichten, Widgets)
#include "tst_machinegewichten.moc"
