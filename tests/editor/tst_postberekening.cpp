/*
 * Checks the post calculation in two layers. First come the single helpers: bar weight, bend
 * correction, taper steps and the whole-diameter check. Then whole posts are built from segment
 * records and passed to BerekenPost, and their lengths, cut lengths, weights and remarks are
 * compared, in some cases after ToonWaardes formats them. Bar posts come from Staaf, which repeats
 * one fixed segment record, while the other kinds fill the field of their own box instead.
 * Expected lengths are in mm and weights in kg.
 */
#include "Testprogramma.h"

#include "core/Globalen.h"
#include "editor/Postberekening.h"

#include <QtTest>

using namespace kk::editor;

namespace {
// One segment record: a line, flags for auxiliary dimensions, circle and taper.
QString SegmentPostberekening(bool cirkel = false)
{
    // Fixed line and label places come first, then 20 blanks where a segment's four 5-wide value
    // fields would be, then the 5-wide angle cell; the values a test needs are put in the post's
    // cells instead.
    QString s = QStringLiteral("020170320170010020010050010080010110010140") + QString(20, ' ') + QStringLiteral("+90° ");
    s += QStringLiteral("N") + QString(cirkel ? "J" : "N") + QStringLiteral("N");
    return s;
}

// Builds a bar post of kind 9 with diameter 10, density 0,00785 and one piece; as the tests below
// show, eenheid 10 reads the cells as cm and eenheid 1 as mm.
Postgegevens Staaf(int segmenten, int eenheid = 10)
{
    Postgegevens p;
    p.soort = QStringLiteral("9");
    for (int i = 0; i < segmenten; ++i) p.vormfiguur += SegmentPostberekening();
    p.aantal = QStringLiteral("1");
    p.diameter = QStringLiteral("10");
    p.soortgewicht = QStringLiteral("0,00785");
    p.doorn = 40;
    p.korrektie = 10;
    p.eenheid = eenheid;
    return p;
}
}

class TstPostberekening : public QObject {
    Q_OBJECT
private slots:
    void gewicht_data()
    {
        QTest::addColumn<int>("diameter");
        QTest::addColumn<double>("lengte");
        QTest::addColumn<double>("soortgewicht");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<double>("kg");
        QTest::addColumn<double>("soortgewichtNa");
        // Expected weights are rounded to 0.01 kg: diameter 10 over a length of 100 gives 0.62 at
        // 0.00785 and 0.63 at 0.008.
        QTest::newRow("usual steel") << 10 << 100.0 << 0.00785 << 1 << 0.62 << 0.00785;
        QTest::newRow("default 0.008") << 10 << 100.0 << 0.008 << 1 << 0.63 << 0.008;
        // A density of 0 is replaced by 0.008, and the test reads that default back from the
        // variable passed in by reference.
        QTest::newRow("zero becomes default") << 10 << 100.0 << 0.0 << 1 << 0.63 << 0.008;
        QTest::newRow("count") << 12 << 250.0 << 0.00785 << 40 << 88.8 << 0.00785;
        // A count of 0 gives no weight, whatever the length.
        QTest::newRow("no count") << 12 << 250.0 << 0.00785 << 0 << 0.0 << 0.00785;
        // A count past 16 bits stays positive.
        QTest::newRow("large count") << 8 << 100.0 << 0.00785 << 40000 << 15800.0 << 0.00785;
    }
    void gewicht()
    {
        QFETCH(int, diameter);
        QFETCH(double, lengte);
        QFETCH(double, soortgewicht);
        QFETCH(int, aantal);
        QFETCH(double, kg);
        QFETCH(double, soortgewichtNa);
        double s = soortgewicht;
        QCOMPARE(modKnikkaarten::BerekenGewicht(diameter, lengte, s, aantal), kg);
        QCOMPARE(s, soortgewichtNa);
    }

    void buigkorrektie_data()
    {
        QTest::addColumn<int>("hoek");
        QTest::addColumn<double>("mm");
        // In these rows the correction grows with the angle: 45° gives half the 12.876 of 90°, and
        // 135° gives one and a half times it.
        QTest::newRow("90") << 90 << 12.876;
        QTest::newRow("45") << 45 << 6.438;
        QTest::newRow("135") << 135 << 19.314;
        QTest::newRow("0") << 0 << 0.0;
    }
    void buigkorrektie()
    {
        QFETCH(int, hoek);
        QFETCH(double, mm);
        // Called with the same 40 and 10 that Staaf gives doorn and diameter, so these values
        // match the bend deductions in the post tests below; the result is scaled by 10 before
        // comparing.
        QVERIFY(qAbs(10 * modKnikkaarten::BerekenBuigkorrektie(hoek, 40, 10) - mm) < 0.0005);
    }

    void verlopen_data()
    {
        QTest::addColumn<QString>("aantal");
        QTest::addColumn<int>("stappen");
        // In these rows the steps are one fewer than the plain count or the number after the star:
        // "2*5" and "5" both give 4, "1" gives 0, and an empty count gives -1.
        QTest::newRow("2*5") << "2*5" << 4;
        QTest::newRow("5") << "5" << 4;
        QTest::newRow("1") << "1" << 0;
        QTest::newRow("empty") << "" << -1;
    }
    void verlopen()
    {
        QFETCH(QString, aantal);
        QFETCH(int, stappen);
        QCOMPARE(Verlopen(aantal), stappen);
    }

    // The diameter of a spiral or arc weighs the post without a table: only a whole number
    // above 0 will do.
    void geheleDiameter_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<bool>("geheel");
        QTest::newRow("14") << "14" << true;
        // Surrounding blanks and a leading zero are accepted; signs, a decimal comma, an inner
        // blank, zero and a number too long to convert are refused.
        QTest::newRow("between blanks") << " 8 " << true;
        QTest::newRow("leading zero") << "012" << true;
        QTest::newRow("letters") << "AB" << false;
        QTest::newRow("digit and letter") << "1X" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("negative") << "-5" << false;
        QTest::newRow("plus sign") << "+5" << false;
        QTest::newRow("decimal comma") << "12,5" << false;
        QTest::newRow("blank inside") << "1 2" << false;
        QTest::newRow("beyond a number") << "99999999999" << false;
    }
    void geheleDiameter()
    {
        QFETCH(QString, diameter);
        QFETCH(bool, geheel);
        QCOMPARE(IsGeheleDiameter(diameter), geheel);
    }

    // Two segments of 100 cm joined by a bend of +90° or -90°.
    void tweeSegmenten_data()
    {
        QTest::addColumn<QString>("hoek");
        QTest::newRow("+90") << QString::fromUtf8("+90°");
        QTest::newRow("-90") << QString::fromUtf8("-90°");
    }
    void tweeSegmenten()
    {
        QFETCH(QString, hoek);
        Postgegevens p = Staaf(2);
        // With eenheid 10 each cell of 100 reads as 1000 mm, so lengte is 2000; one 90° bend
        // deducts 12.876 mm, giving a klengte of 1987.124.
        p.lengteCel[1] = p.lengteCel[2] = QStringLiteral("  100");
        // Both rows expect the same result, so the sign of the angle does not change the
        // deduction.
        p.hoekCel[1] = hoek;
        Postwaardes w = BerekenPost(p);
        QCOMPARE(w.lengte, 2000.0);
        QVERIFY(qAbs(w.klengte - 1987.124) < 0.001);
        QCOMPARE(w.klengte2, 0.0);
        QVERIFY(!w.metOpmerking);
        // Shown in cm, 6 wide: 2000 becomes 200, and 1987.124 rounds to 199.
        Posttekst t = ToonWaardes(w, 10);
        QCOMPARE(t.lengte, QStringLiteral("   200"));
        QCOMPARE(t.klengte, QStringLiteral("   199"));
        QCOMPARE(t.klengte2, QStringLiteral("     0"));
        QCOMPARE(t.egewicht, QStringLiteral("      0,00"));
        QCOMPARE(w.bgewicht, 1.23);   // 0.617 kg/m over 2 m
        // 1.987 m at 0.617 kg/m is 1.226, which also rounds to 1.23.
        QCOMPARE(w.ngewicht, 1.23);   // over 1.987 m
    }

    void rechteStaaf()
    {
        // Eenheid 1 reads the cell as mm, so 1000 stays 1000 and ToonWaardes shows it unscaled.
        Postgegevens p = Staaf(1, 1);
        p.lengteCel[1] = QStringLiteral(" 1000");
        p.hoekCel[1] = QString::fromUtf8("+90°");  // no bend follows the last segment
        Postwaardes w = BerekenPost(p);
        QCOMPARE(w.lengte, 1000.0);
        QCOMPARE(w.klengte, 1000.0);
        QCOMPARE(w.bgewicht, w.ngewicht);
        QCOMPARE(ToonWaardes(w, 1).lengte, QStringLiteral(" 1000"));
    }

    void cirkelsegment()
    {
        Postgegevens p = Staaf(0);
        // The first segment is flagged as a circle and the second has length 0, so the whole
        // length comes from the circle: 50 with eenheid 10 gives 1571 mm, which is π times 500,
        // rounded.
        p.vormfiguur = SegmentPostberekening(true) + SegmentPostberekening();
        p.lengteCel[1] = QStringLiteral("50");
        p.lengteCel[2] = QStringLiteral("0");
        p.hoekCel[1] = QString::fromUtf8("+90°");  // follows a circle: deducts nothing
        Postwaardes w = BerekenPost(p);
        QCOMPARE(w.lengte, 1571.0);
        QCOMPARE(w.klengte, 1571.0);
    }

    void verloop_data()
    {
        QTest::addColumn<QString>("lengte");
        QTest::addColumn<QString>("verloop");
        QTest::addColumn<bool>("duits");
        QTest::addColumn<QString>("opmerking");
        // The count 2*5 gives 4 steps, so the taper is (1500 − 500) / 4 = 250 mm, shown as 25,0
        // cm.
        QTest::newRow("taper cell smaller") << "150" << "50" << false << "Verloop = 25,0 cm in 4 stappen";
        // Whichever cell holds the larger value, klengte gets it and klengte2 gets the smaller.
        QTest::newRow("taper cell larger is swapped in") << "50" << "150" << false << "Verloop = 25,0 cm in 4 stappen";
        QTest::newRow("german") << "150" << "50" << true << QString::fromUtf8("Gestaphelung = 25,0 cm in 4 Stäbe");
    }
    void verloop()
    {
        QFETCH(QString, lengte);
        QFETCH(QString, verloop);
        QFETCH(bool, duits);
        QFETCH(QString, opmerking);
        Postgegevens p = Staaf(1);
        p.aantal = QStringLiteral("2*5");
        p.duits = duits;
        p.lengteCel[1] = lengte;
        p.verloopCel[1] = verloop;
        Postwaardes w = BerekenPost(p);
        // lengte is the mean of the two ends, (1500 + 500) / 2 = 1000 mm, and the weight is taken
        // over all 10 pieces at that length.
        QCOMPARE(w.lengte, 1000.0);
        QCOMPARE(w.klengte, 1500.0);
        QCOMPARE(w.klengte2, 500.0);
        QVERIFY(w.metOpmerking);
        QCOMPARE(w.opmerking, opmerking);
        double s = 0.00785;
        QCOMPARE(w.bgewicht, modKnikkaarten::BerekenGewicht(10, 100, s, 10));  // over all 10 pieces
    }

    void verloopZonderStap()
    {
        Postgegevens p = Staaf(1);
        p.aantal = QStringLiteral("1");
        p.lengteCel[1] = QStringLiteral("150");
        p.verloopCel[1] = QStringLiteral("50");
        Postwaardes w = BerekenPost(p);
        QVERIFY(w.metOpmerking);
        // One piece leaves no steps, so the remark is the bare word; Verloopopmerking with eenheid
        // 1 gives 1000 / 4 = 250 in mm, without a decimal.
        QCOMPARE(w.opmerking, QStringLiteral("Verloop"));
        QCOMPARE(w.klengte, 1500.0);
        QCOMPARE(Verloopopmerking(1000, 4, 1, false), QStringLiteral("Verloop = 250 mm in 4 stappen"));
    }

    void leegSoortgewicht()
    {
        Postgegevens p = Staaf(1);
        p.soortgewicht.clear();
        p.lengteCel[1] = QStringLiteral("100");
        // An empty density falls back to 0.008, which gives the same 0.63 as the matching gewicht
        // row.
        QCOMPARE(BerekenPost(p).bgewicht, 0.63);
    }

    void grootAantal()
    {
        Postgegevens p = Staaf(1);
        p.aantal = QStringLiteral("200*200");
        p.lengteCel[1] = QStringLiteral("100");
        // "200*200" is taken as 40000 pieces, and 40000 times the 0.617 kg of one piece gives
        // 24680.
        QCOMPARE(BerekenPost(p).bgewicht, 24680.0);
    }

    void andereSoorten_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("veld");  // the kind's own box
        QTest::addColumn<QString>("aantal");
        QTest::addColumn<double>("lengte");
        QTest::addColumn<double>("egewicht");
        QTest::addColumn<double>("bgewicht");
        // Spiral of diameter 30 cm, pitch 0, 12 turns, diameter 10: 11309.73 mm at 0.008, times 1.045.
        QTest::newRow("spiral") << "0" << "" << "30|0|12" << "1" << 11309.733552923255 << 0.0 << 1.045 * 7.1;
        // These round kinds read their length from their own box, and with no density given they
        // weigh at 0.008: two half circles of 785 mm give 0.99, and 1200 mm gives 0.75.
        QTest::newRow("half circle") << "H" << "" << "50" << "2" << 785.0 << 0.0 << 0.99;
        QTest::newRow("quarter circle") << "K" << "" << "120" << "1" << 1200.0 << 0.0 << 0.75;
        // The mesh's weight is the last field of its record, 32,50, times 3 pieces; its length
        // stays 0.
        QTest::newRow("mesh") << "N" << (QString("N") + QString(9, ' ') + "Q188A     8-150     8-150     " + "   500" + "   215" + " 32,50") << "" << "3" << 0.0 << 32.5 << 97.5;
        QTest::newRow("fitted mesh") << "P" << "" << "12,5" << "2" << 0.0 << 12.5 << 25.0;
        // Support and construction take both the length 600 and the unit weight 2,50 from the
        // record itself, so 4 pieces weigh 10.
        QTest::newRow("support") << "S" << " H23 6002,50" << "" << "4" << 600.0 << 2.5 << 10.0;
        QTest::newRow("construction") << "C" << " H23 6002,50" << "" << "4" << 600.0 << 2.5 << 10.0;
        QTest::newRow("sundry") << "D" << "" << "1,25" << "4" << 0.0 << 1.25 << 5.0;
        // Without a kind nothing is calculated, and every value stays 0.
        QTest::newRow("no kind") << "" << "" << "5" << "4" << 0.0 << 0.0 << 0.0;
    }
    void andereSoorten()
    {
        QFETCH(QString, soort);
        QFETCH(QString, record);
        QFETCH(QString, veld);
        QFETCH(QString, aantal);
        QFETCH(double, lengte);
        QFETCH(double, egewicht);
        QFETCH(double, bgewicht);
        Postgegevens p;
        p.soort = soort;
        p.vormfiguur = record;
        p.aantal = aantal;
        p.diameter = QStringLiteral("10");
        p.eenheid = 10;
        p.lengteveld = QStringLiteral("0");
        if (soort == "0") {
            QStringList v = veld.split('|');
            p.spiraalDiameter = v[0];
            p.spiraalSpoed = v[1];
            p.spiraalWindingen = v[2];
        }
        // One string fills the box of each kind, so every row tests only the box that its own kind
        // reads.
        p.halveCirkel = p.kwartLengte = p.eenheidsgewicht = veld;
        Postwaardes w = BerekenPost(p);
        QVERIFY2(qAbs(w.lengte - lengte) < 0.005, qPrintable(QString::number(w.lengte, 'f', 4)));
        QCOMPARE(w.egewicht, egewicht);
        QVERIFY2(qAbs(w.bgewicht - bgewicht) < 1e-9, qPrintable(QString::number(w.bgewicht, 'f', 6)));
        QCOMPARE(w.ngewicht, w.bgewicht);
        // Only the round kinds copy their length into both cut lengths; every other kind leaves
        // them at 0.
        if (soort == "0" || soort == "H" || soort == "K") {
            QCOMPARE(w.klengte, w.lengte);
            QCOMPARE(w.klengte2, w.lengte);
        } else {
            QCOMPARE(w.klengte, 0.0);
            QCOMPARE(w.klengte2, 0.0);
        }
    }
};

KK_TESTSUITE(tst_editor_postberekening, TstPostberekening, Widgets)
#include "tst_postberekening.moc"
