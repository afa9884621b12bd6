/*
 * Checks how Staven turns a string of segment records into a sketch. Each record's coordinates
 * become a line and label places scaled by 10, and its values become cell texts. Its flags choose
 * the circle, the auxiliary lines and the taper cell, and a mask records which cells and angles
 * can be edited. DeelSchets builds those records field by field, so each test can vary one field
 * at a time.
 */
#include "Testprogramma.h"

#include "core/Globalen.h"
#include "editor/Schets.h"

#include <QtTest>

using namespace kk::editor;

namespace {
// A segment record: line, label places, values in mm, angle and the three flags.
QString DeelSchets(int x1, int y1, int x2, int y2, const QString& lengte, const QString& hoek, QChar hulp, QChar cirkel,
             QChar verloop, const QString& verloopwaarde = QString(5, ' '))
{
    // Coordinates are 3 digits with leading zeros; five place pairs follow, then four 5-wide
    // values (length, taper and two auxiliary dimensions), then the 5-wide angle.
    auto d3 = [](int v) { return QString::number(v).rightJustified(3, '0'); };
    QString s = d3(x1) + d3(y1) + d3(x2) + d3(y2);
    s += "010020" "010050" "010080" "010110" "010140";
    s += lengte.rightJustified(5, ' ') + verloopwaarde + "  300" + "  400";
    s += hoek.leftJustified(5, ' ');
    s += QString(hulp) + cirkel + verloop;
    return s;
}
const QString Plus90Schets = QString::fromUtf8("+90°");
const QString Plus45 = QString::fromUtf8("+45°");
}

class TstSchets : public QObject {
    Q_OBJECT
private slots:
    // With this parameter at 10 the expected texts divide the mm values by 10: 1500 shows as "
    // 150" and 300 as " 30".
    void initTestCase() { modKnikkaarten::ParameterW1[9] = 10; }

    void eenSegment()
    {
        Schets s = Staven(DeelSchets(20, 170, 320, 170, "1500", Plus90Schets, 'N', 'N', 'N'));
        QCOMPARE(s.aantal, 1);
        QVERIFY(s.delen[1].zichtbaar);
        QCOMPARE(s.delen[1].lijn, QLine(200, 1700, 3200, 1700));
        QVERIFY(s.delen[1].cellen[0].zichtbaar);
        QCOMPARE(s.delen[1].cellen[0].plaats, QPoint(100, 200));
        QCOMPARE(s.delen[1].cellen[0].tekst, QString(" 150"));
        QVERIFY(!s.delen[1].cellen[1].zichtbaar);
        QVERIFY(!s.delen[1].hoek.zichtbaar);
        // The mask holds 4 places per segment for ten segments, then one place per angle for ten
        // segments, then a final 1: 40 + 10 + 1 = 51.
        QCOMPARE(s.masker, QString("1000") + QString(46, '0') + "1");
    }

    void hoeken_data()
    {
        QTest::addColumn<QString>("eerste");
        QTest::addColumn<QString>("tweede");
        QTest::addColumn<QString>("masker41");
        QTest::newRow("90 then 45") << Plus90Schets << Plus45 << "01";
        QTest::newRow("45 then 90") << Plus45 << Plus90Schets << "10";
        QTest::newRow("-90 is a right angle too") << QString::fromUtf8("-90°") << Plus45 << "01";
    }
    void hoeken()
    {
        QFETCH(QString, eerste);
        QFETCH(QString, tweede);
        QFETCH(QString, masker41);
        QString v = DeelSchets(20, 170, 320, 170, "100", eerste, 'N', 'N', 'N') + DeelSchets(320, 170, 320, 20, "100", tweede, 'N', 'N', 'N')
                    + DeelSchets(320, 20, 500, 20, "100", Plus90Schets, 'N', 'N', 'N');
        Schets s = Staven(v);
        QCOMPARE(s.aantal, 3);
        // In these rows place 40 + i − 1 is 0 for a right angle of either sign and 1 otherwise, so
        // 90° then 45° gives "01", and hoekUit is set where it is 0.
        QCOMPARE(s.masker.mid(40, 2), masker41);
        QVERIFY(s.delen[1].hoek.zichtbaar && s.delen[2].hoek.zichtbaar);
        // The last segment shows no angle, because no segment follows it.
        QVERIFY(!s.delen[3].hoek.zichtbaar);
        QCOMPARE(s.delen[1].hoekUit, masker41[0] == '0');
        // The angle label sits at the third place pair, scaled by 10.
        QCOMPARE(s.delen[1].hoek.plaats, QPoint(100, 800));
    }

    void cirkelEnVlaggen()
    {
        QString v = DeelSchets(100, 50, 150, 150, "50", Plus90Schets, 'N', 'J', 'N') + DeelSchets(20, 170, 320, 170, "100", Plus90Schets, 'j', 'N', 'N')
                    + DeelSchets(320, 170, 320, 20, "100", Plus90Schets, 'J', 'N', 'J', "   50");
        Schets s = Staven(v);
        // The circle: diameter X2 x 10 at (X1, Y1) x 10, no angle after it.
        QVERIFY(s.delen[1].cirkel);
        QCOMPARE(s.delen[1].cirkelvak, QRect(1000, 500, 1500, 1500));
        QVERIFY(!s.delen[1].hoek.zichtbaar);
        // A circle segment has no angle, so its angle place stays 0.
        QCOMPARE(s.masker[40], QChar('0'));
        // Auxiliary dimensions entered: both projections and cells.
        QVERIFY(s.delen[2].hulplijnen);
        QCOMPARE(s.delen[2].verticaal, QLine(200, 1700, 200, 1700));
        QCOMPARE(s.delen[2].horizontaal, QLine(3200, 1700, 200, 1700));
        QVERIFY(s.delen[2].cellen[2].zichtbaar && s.delen[2].cellen[3].zichtbaar);
        QCOMPARE(s.delen[2].cellen[2].tekst, QString(" 30"));
        // The second segment's "1011" opens the length and both auxiliary cells but not the taper
        // cell; the third segment's "1100" opens the length and the taper.
        QCOMPARE(s.masker.mid(4, 4), QString("1011"));
        // The catalogue's upper-case J shows no auxiliary lines; a tapered segment its taper cell.
        QVERIFY(!s.delen[3].hulplijnen);
        QVERIFY(s.delen[3].cellen[1].zichtbaar);
        QCOMPARE(s.delen[3].cellen[1].tekst, QString(" 5"));
        QCOMPARE(s.masker.mid(8, 4), QString("1100"));
        QCOMPARE(s.masker.size(), 51);
        QCOMPARE(s.masker.back(), QChar('1'));
    }

    void tienSegmentenNietMeer()
    {
        QString v;
        for (int i = 0; i < 11; ++i) v += DeelSchets(0, 0, 10, 10, "1", Plus45, 'N', 'N', 'N');
        Schets s = Staven(v);
        // Only ten segments are kept, and the eleventh record is dropped.
        QCOMPARE(s.aantal, 10);
        QVERIFY(s.delen[10].hoek.zichtbaar);  // an eleventh segment follows it in the string
    }
};

KK_TESTSUITE(tst_editor_schets, TstSchets, Widgets)
#include "tst_schets.moc"
