/*
 * Checks how a Vormfiguur is drawn for each output: the shape list (Staaflijst), the schedule
 * print (Knikkaart), labels and the editor canvas. Records are built field by field in units of 10
 * twips and drawn with Teken onto recorders that log each line, circle, text and box. The logs are
 * then compared with coordinates traced by hand. The shape list scales by 8.75 twips per unit with
 * halves rounded to even. The schedule print and labels scale by 20/3 twips per unit, and the
 * schedule print adds 6600 to x and 150 to y. The canvas draws at 10 twips per unit, unrounded.
 */
#include "Tekenrecorder.h"
#include "Testprogramma.h"
#include "shapes/Vormtekening.h"

#include <QtTest>

using namespace kk;
using namespace kk::vormen;
using kk::test::Doelrecorder;
using kk::test::Vlakrecorder;

namespace {
const QString GraadVormtekening = QStringLiteral("\u00B0");

// A record from its fields in units of 10 twips.
Figuurdeel DeelVormtekening(std::array<int, 4> punten, std::array<int, 10> labels, const QString& hoek = QString(),
                QChar hulp = u'N', QChar cirkel = u'N', QChar verloop = u'N')
{
    Figuurdeel d;
    const Veld p[] = {Veld::X1, Veld::Y1, Veld::X2, Veld::Y2};
    for (int i = 0; i < 4; ++i) d.ZetEenheden(p[i], punten[i]);
    // Relies on the ten label fields being consecutive Veld values starting at LengteLinks, in
    // left, top pairs.
    for (int i = 0; i < 10; ++i) d.ZetEenheden(Veld(int(Veld::LengteLinks) + i), labels[i]);
    // The four values are cleared, so each case sets only the ones it needs.
    for (Veld v : {Veld::Lengte, Veld::Verloop, Veld::Verticaal, Veld::Horizontaal}) d.WisWaarde(v);
    d.ZetHoektekst(hoek);
    d.ZetVlag(Veld::Hulpmaten, hulp);
    d.ZetVlag(Veld::Cirkel, cirkel);
    d.ZetVlag(Veld::Verloopvlag, verloop);
    return d;
}
} // namespace

class TstVormtekening : public QObject {
    Q_OBJECT

private slots:
    // The shape list: 8.75 twips per unit from the box corner, halves to even, wide labels.
    void staaflijstSegment()
    {
        // a has Hulpmaten J and b has N; only a's part of the log has the pen-5 lines and the "V="
        // and "H=" labels.
        Figuurdeel a = DeelVormtekening({20, 170, 320, 170}, {10, 30, 10, 50, 10, 80, 30, 110, 50, 140}, "+90" + GraadVormtekening, u'J');
        // b runs up from a's end; as the last segment its -45° is not drawn, and its label (330,
        // 100) lands at 2887.5 → 2888 + 500 = 3388 and 875 + 1500 = 2375.
        Figuurdeel b = DeelVormtekening({320, 170, 320, 30}, {330, 100, 0, 0, 330, 200, 0, 0, 0, 0}, "-45" + GraadVormtekening);
        Vlakrecorder vlak;
        vlak.letter.grootte = 10;
        AfdrukvlakDoel doel(vlak);
        // Staaflijst(500, 1500) puts the box corner at x 500, y 1500; labels are placeholders with
        // the segment's letter, drawn a character at a time 130 twips apart at size 10.
        Teken(doel, Vormfiguur::UitDelen({a, b}), Tekeninstellingen::Staaflijst(500, 1500));
        QStringList verwacht{
            // 20 * 8.75 = 175; 170 * 8.75 = 1487.5 rounds to the even 1488; 320 * 8.75 = 2800.
            "lijn 675 2988 3300 2988 pen 25",
            "lijn 675 2988 675 2988 pen 5",
            "lijn 3300 2988 675 2988 pen 5",
            // "V=Vaa" at (30, 110): 262.5 rounds to 262; 962.5 to 962.
            "tekst 762 2462 10 V", "tekst 892 2462 10 =", "tekst 1022 2462 10 V", "tekst 1152 2462 10 a",
            "tekst 1282 2462 10 a",
            "tekst 938 2725 10 H", "tekst 1068 2725 10 =", "tekst 1198 2725 10 H", "tekst 1328 2725 10 a",
            "tekst 1458 2725 10 a",
            // "aaaa" at (10, 30): 87.5 rounds to 88.
            "tekst 588 1762 10 a", "tekst 718 1762 10 a", "tekst 848 1762 10 a", "tekst 978 1762 10 a",
            // The angle text as it stands, its trailing blank included; 80 * 8.75 = 700.
            "tekst 588 2200 10 +", "tekst 718 2200 10 9", "tekst 848 2200 10 0", "tekst 978 2200 10 " + GraadVormtekening,
            "tekst 1108 2200 10  ",
            "lijn 3300 2988 3300 1762 pen 25",
            "tekst 3388 2375 10 b", "tekst 3518 2375 10 b", "tekst 3648 2375 10 b", "tekst 3778 2375 10 b",
        };
        QCOMPARE(vlak.log, verwacht);
        QCOMPARE(vlak.lijndikte, 1);  // the pen is restored after every line
    }

    void staaflijstCirkel_data()
    {
        QTest::addColumn<QChar>("vlag");
        QTest::addColumn<bool>("cirkel");
        // Only N draws a line; J and a blank flag both draw a circle.
        QTest::newRow("N lijn") << QChar(u'N') << false;
        QTest::newRow("J cirkel") << QChar(u'J') << true;
        QTest::newRow("blanco cirkel") << QChar(u' ') << true;
    }
    void staaflijstCirkel()
    {
        QFETCH(QChar, vlag);
        QFETCH(bool, cirkel);
        // Diameter read from Y2 (30), X2 says otherwise: r = 30 * 8.75 / 2 = 131.25, 131.
        Figuurdeel d = DeelVormtekening({100, 100, 50, 30}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", u'N', vlag);
        Doelrecorder doel;
        Teken(doel, Vormfiguur::UitDelen({d}), Tekeninstellingen::Staaflijst(0, 0));
        // The circle centre is left/top plus the radius: 875 + 131 = 1006; the line runs from 875,
        // 875 to 437.5 → 438, 262.5 → 262.
        QCOMPARE(doel.log.first(), cirkel ? QStringLiteral("cirkel 1006 1006 131 pen 25")
                                          : QStringLiteral("lijn 875 875 438 262 pen 25"));
    }

    // The schedule print's worked example: a bar from (20, 100) to (580, 100).
    void knikkaartVoorbeeld()
    {
        // Label (290, 80) carries the length; point y 100 and label y 80 give an extent of 800 to
        // 1000 twips at 10 per unit.
        Figuurdeel d = DeelVormtekening({20, 100, 580, 100}, {290, 80, 0, 0, 0, 0, 0, 0, 0, 0});
        d.ZetWaarde(Veld::Lengte, 5600);
        Vormfiguur v = Vormfiguur::UitDelen({d});
        Omvang o = VerticaleOmvang(v);
        QCOMPARE(o.boven, 800.0);
        QCOMPARE(o.onder, 1000.0);
        // The print band height: 200 × 0.6667 + 400 = 533.34, rounded to 533.
        QCOMPARE(RondEven((o.onder - o.boven) * 0.6667 + 400), 533.0);
        Doelrecorder doel;
        // Knikkaart(4000, 700) gives x = 6600 + units × 20/3 and y = 4000 + (units × 10 − 700) ×
        // 2/3 + 150; so x 20 → 6733, x 580 → 10467, y 100 → 4350, and label (290, 80) → 8533,
        // 4217.
        Teken(doel, v, Tekeninstellingen::Knikkaart(4000, o.boven - 100));
        // Only the length is written, because a single segment is also the last one and shows no
        // angle.
        QCOMPARE(doel.log, QStringList({"lijn 6733 4350 10467 4350 pen 15", "tekst 8533 4217 5600"}));
    }

    void knikkaartHoeken_data()
    {
        QTest::addColumn<QString>("hoek");
        QTest::addColumn<QChar>("cirkel");
        QTest::addColumn<bool>("getoond");
        // Right angles and angles after a circle are left out of the schedule print; other angles
        // are written at their label.
        QTest::newRow("+90 niet") << "+90" + GraadVormtekening << QChar(u'N') << false;
        QTest::newRow("-90 niet") << "-90" + GraadVormtekening << QChar(u'N') << false;
        QTest::newRow("+135 wel") << "+135" + GraadVormtekening << QChar(u'N') << true;
        QTest::newRow("+45 wel") << "+45" + GraadVormtekening << QChar(u'N') << true;
        QTest::newRow("na cirkel niet") << "+45" + GraadVormtekening << QChar(u'J') << false;
    }
    void knikkaartHoeken()
    {
        QFETCH(QString, hoek);
        QFETCH(QChar, cirkel);
        QFETCH(bool, getoond);
        // The angle label of a is its third pair, (30, 60).
        Figuurdeel a = DeelVormtekening({0, 0, 30, 30}, {0, 0, 0, 0, 30, 60, 0, 0, 0, 0}, hoek, u'N', cirkel);
        // b exists so that a is not the last segment.
        Figuurdeel b = DeelVormtekening({0, 0, 0, 0}, {0, 0, 0, 0, 30, 90, 0, 0, 0, 0}, "+45" + GraadVormtekening);
        Doelrecorder doel;
        Teken(doel, Vormfiguur::UitDelen({a, b}), Tekeninstellingen::Knikkaart(0, 0));
        QString label = "tekst 6800 550 " + hoek.trimmed();  // (30, 60): 200, 400 + 150
        QCOMPARE(doel.log.contains(label), getoond);
        // The last segment never shows its angle.
        QVERIFY(!doel.log.contains("tekst 6800 750 +45" + GraadVormtekening));
    }

    // Circles of the schedule print and the labels, with their dimension line.
    void cirkels()
    {
        // X1, Y1 = (60, 30) are the left and top; the diameter 30 is in X2 and Y2.
        Figuurdeel c = DeelVormtekening({60, 30, 30, 30}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", u'N', u'J');
        Doelrecorder doel;
        Teken(doel, Vormfiguur::UitDelen({c}), Tekeninstellingen::Knikkaart(0, 0));
        // 30 units: r = 100; the point of left and top is (400, 350); the line 275 below it.
        QCOMPARE(doel.log.mid(0, 4), QStringList({"lijn 7000 625 7200 625 pen 5", "lijn 7000 575 7000 675 pen 5",
                                                  "lijn 7200 575 7200 675 pen 5", "cirkel 7100 450 100 pen 15"}));
        // StraalLabel gives a third of ten times its argument in these cases: 100 → 333.3 → 333,
        // 150 → 500; StraalKnikkaart(30) is likewise 100.
        QCOMPARE(StraalLabel(100), 333.0);
        QCOMPARE(StraalLabel(150), 500.0);
        QCOMPARE(StraalKnikkaart(30), 100.0);
    }

    void labelVlak()
    {
        Figuurdeel d = DeelVormtekening({0, 0, 600, 300}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        Doelrecorder doel;
        Teken(doel, Vormfiguur::UitDelen({d}), Tekeninstellingen::Label(900, 1900));
        // Label(900, 1900) puts the corner at (900, 1900) with no y margin: 600 × 20/3 = 4000 and
        // 300 × 20/3 = 2000, drawn with pen 15.
        QCOMPARE(doel.log.first(), QStringLiteral("lijn 900 1900 4900 3900 pen 15"));
    }

    // Auxiliary dimensions and verloop in a post: only "j" draws them, only "J" shows verloop.
    void postHulpmatenEnVerloop_data()
    {
        QTest::addColumn<QChar>("hulp");
        QTest::addColumn<QChar>("verloop");
        QTest::addColumn<int>("hulplijnen");
        QTest::addColumn<int>("teksten");
        // teksten counts the length text plus the two auxiliary values for j, or plus the verloop
        // value for verloop J.
        QTest::newRow("J niets") << QChar(u'J') << QChar(u'N') << 0 << 1;
        QTest::newRow("N niets") << QChar(u'N') << QChar(u'N') << 0 << 1;
        QTest::newRow("j beide") << QChar(u'j') << QChar(u'N') << 2 << 3;
        QTest::newRow("verloop J") << QChar(u'N') << QChar(u'J') << 0 << 2;
    }
    void postHulpmatenEnVerloop()
    {
        QFETCH(QChar, hulp);
        QFETCH(QChar, verloop);
        QFETCH(int, hulplijnen);
        QFETCH(int, teksten);
        Figuurdeel d = DeelVormtekening({0, 50, 90, 60}, {10, 10, 20, 5, 0, 0, 30, 70, 40, 80}, "", hulp, u'N', verloop);
        d.ZetWaarde(Veld::Lengte, 1250);
        d.ZetWaarde(Veld::Verloop, 1000);
        d.ZetWaarde(Veld::Verticaal, 600);
        d.ZetWaarde(Veld::Horizontaal, 900);
        Tekeninstellingen inst = Tekeninstellingen::Knikkaart(0, 0);
        // Wraps each value so the log shows which value field a text came from.
        inst.waardetekst = [](const QString& v) { return "<" + v.trimmed() + ">"; };
        Doelrecorder doel;
        Teken(doel, Vormfiguur::UitDelen({d}), inst);
        QCOMPARE(int(doel.log.filter("pen 2").size()), hulplijnen);
        QCOMPARE(int(doel.log.filter("tekst").size()), teksten);
        // The length at label (10, 10): 6600 + 66.7 = 6667 and 66.7 + 150 = 217.
        QVERIFY(doel.log.contains("tekst 6667 217 <1250>"));
        if (hulplijnen) {
            // The auxiliary lines run down from (x1, y1) to (x1, y2), then from (x2, y2) back to
            // it: y 50 → 483, y 60 → 550, x 90 → 7200.
            QCOMPARE(doel.log.filter("pen 2"), QStringList({"lijn 6600 483 6600 550 pen 2", "lijn 7200 550 6600 550 pen 2"}));
            QVERIFY(doel.log.contains("tekst 6800 617 <600>"));
            QVERIFY(doel.log.contains("tekst 6867 683 <900>"));
        }
        // The verloop label (20, 5) lands at 6733, 183.
        if (verloop == u'J') QVERIFY(doel.log.contains("tekst 6733 183 <1000>"));
        // The extent counts the verloop label unless the flag is "N", the auxiliary ones for "j".
        Omvang o = VerticaleOmvang(Vormfiguur::UitDelen({d}));
        // The points reach 600 twips, and the V and H labels at 700 and 800 count only for j; the
        // top is the length label at 100, or the verloop label at 50.
        QCOMPARE(o.onder, hulp == u'j' ? 800.0 : 600.0);
        QCOMPARE(o.boven, verloop == u'J' ? 50.0 : 100.0);
    }

    // The canvas: placeholder boxes at full size, unrounded.
    void canvasPlaatshouders()
    {
        Figuurdeel a = DeelVormtekening({20, 170, 320, 170}, {10, 20, 10, 50, 10, 80, 10, 110, 10, 140}, "+90" + GraadVormtekening, u'J');
        Vormfiguur v = Vormfiguur::UitDelen({a, a});
        // Beeld is given the record and 2, 2 for the second of two; the placeholders carry the
        // letter b.
        Segmentbeeld b = Beeld(v.Deel(2), 2, 2, Tekeninstellingen::Canvas());
        QCOMPARE(b.labels, (QList<Segmentbeeld::Label>{{10, 110, "V=Vbb"}, {10, 140, "H=Hbb"}, {10, 20, "bbbb"}, {10, 50, "Vbbb"}}));
        // For the first of two, the labels end with the angle placeholder "Ha" at (10, 80); the
        // last segment has none.
        b = Beeld(v.Deel(1), 1, 2, Tekeninstellingen::Canvas());
        QCOMPARE(b.labels.last(), (Segmentbeeld::Label{10, 80, "Ha"}));
        Doelrecorder doel;
        Teken(doel, b, Tekeninstellingen::Canvas());
        // At full size 20 units are 200 twips; the auxiliary lines are dashed at pen 1, and the
        // first label becomes a box holding its placeholder.
        QCOMPARE(doel.log.mid(0, 4), QStringList({"lijn 200 1700 3200 1700 pen 5", "lijn 200 1700 200 1700 pen 1 streep",
                                                  "lijn 3200 1700 200 1700 pen 1 streep", "vak 100 1100 600 285 V=Vaa"}));
    }
};

KK_TESTSUITE(tst_vormtekening, TstVormtekening, Widgets)
#include "tst_vormtekening.moc"
