/*
 * Exercises Staafmodel, the editing state behind the segment editor, without any window. Each test
 * builds a fresh model and drives it the way the editor does. Klik sets a segment's begin with the
 * left button and its end with the right, Richting steps a point by 10 twips within the drawing
 * area, Laat drops a dragged label, and the Zet methods change the count, helper dimensions,
 * circles and angle texts. Opslaan turns the state into a Vormfiguur, which Aanvang and Vervolg
 * load back, and Beeld yields what the shared shape drawing renders.
 */
#include "Tekenrecorder.h"
#include "Testprogramma.h"
#include "shapes/Staafmodel.h"

#include <QtTest>

using namespace kk;
using namespace kk::vormen;

class TstStaafmodel : public QObject {
    Q_OBJECT

private slots:
    void aanvang()
    {
        Staafmodel m;
        // A new model shows one segment but holds all of them at default places: segment k lies at
        // y 1600 + 100k from x 200 to 3200, so segment 3 is at 1900.
        QCOMPARE(m.Aantal(), 1);
        QCOMPARE(m.Deel(3).begin, QPointF(200, 1900));
        QCOMPARE(m.Deel(3).eind, QPointF(3200, 1900));
        // Default length labels stand in a row at y 200, 600 apart: segment 1 at x 100 and segment
        // 3 at 1300.
        QCOMPARE(m.Label(3, Labelsoort::Lengte), QPointF(1300, 200));
        QCOMPARE(m.Label(3, Labelsoort::Horizontaal), QPointF(1300, 1400));
        // The default angle text is just "1", with no sign and no degree sign.
        QCOMPARE(m.Deel(1).hoektekst, QStringLiteral("1"));
    }

    void toetsen_data()
    {
        QTest::addColumn<Qt::MouseButton>("knop");
        QTest::addColumn<QPointF>("punt");
        QTest::addColumn<int>("richting");
        QTest::addColumn<QPointF>("begin");
        QTest::addColumn<QPointF>("eind");
        // Segment 1's defaults, which stay unchanged at the end the row does not move.
        const QPointF b0(200, 1700), e0(3200, 1700);
        // Direction 0 moves up, 1 down, 2 left and 3 right, by 10 twips each time. The point is
        // held to 120..2880 vertically and 120..5880 horizontally, but only on the side it moves
        // toward: 125 moved up gives 120, while 2990 moved up gives 2980, not 2880.
        QTest::newRow("op bij 125 naar 120") << Qt::LeftButton << QPointF(500, 125) << 0 << QPointF(500, 120) << e0;
        QTest::newRow("op bij 50 ook 120") << Qt::LeftButton << QPointF(500, 50) << 0 << QPointF(500, 120) << e0;
        QTest::newRow("op stap") << Qt::LeftButton << QPointF(500, 500) << 0 << QPointF(500, 490) << e0;
        QTest::newRow("neer bij 2875") << Qt::LeftButton << QPointF(500, 2875) << 1 << QPointF(500, 2880) << e0;
        QTest::newRow("neer stap") << Qt::LeftButton << QPointF(500, 2860) << 1 << QPointF(500, 2870) << e0;
        QTest::newRow("neer van 2990 weg van rand") << Qt::LeftButton << QPointF(500, 2990) << 0 << QPointF(500, 2980) << e0;
        QTest::newRow("links bij 125") << Qt::RightButton << QPointF(125, 700) << 2 << b0 << QPointF(120, 700);
        QTest::newRow("rechts bij 5875") << Qt::RightButton << QPointF(5875, 700) << 3 << b0 << QPointF(5880, 700);
        QTest::newRow("rechts vanaf 6000") << Qt::RightButton << QPointF(5990, 700) << 3 << b0 << QPointF(5880, 700);
        // A middle click leaves begin at its default; the row expects the end at (400, 400), with
        // direction 0 moving nothing.
        QTest::newRow("middelste knop: geen punt") << Qt::MiddleButton << QPointF(400, 400) << 0 << b0 << QPointF(400, 400);
    }
    void toetsen()
    {
        QFETCH(Qt::MouseButton, knop);
        QFETCH(QPointF, punt);
        QFETCH(int, richting);
        QFETCH(QPointF, begin);
        QFETCH(QPointF, eind);
        Staafmodel m;
        // The button decides which end is set: left sets begin, right sets end.
        m.Klik(punt.x(), punt.y(), knop);
        m.Richting(richting);
        QCOMPARE(m.Deel(1).begin, begin);
        QCOMPARE(m.Deel(1).eind, eind);
    }

    void toetsVoorEersteKlik()
    {
        Staafmodel m;
        m.ZetAantal(2);
        m.Kies(2);
        m.Richting(0);
        // With no click yet, direction 0 moves neither end of the chosen segment 2.
        QCOMPARE(m.Deel(2).begin, QPointF(200, 1800));
        QCOMPARE(m.Deel(2).eind, QPointF(3200, 1800));
        // The auxiliary boxes went to their computed places all the same.
        QCOMPARE(m.Label(2, Labelsoort::Verticaal), QPointF(-450, 1850));
        QCOMPARE(m.Label(2, Labelsoort::Horizontaal), QPointF(250, 1450));
    }

    void hulpvakkenHerplaatst_data()
    {
        QTest::addColumn<QPointF>("begin");
        QTest::addColumn<QPointF>("eind");
        QTest::addColumn<QPointF>("verticaal");
        QTest::addColumn<QPointF>("horizontaal");
        // Where the boxes land depends on the direction in which the segment was drawn; these rows
        // pin down both directions.
        QTest::newRow("naar rechtsonder") << QPointF(1000, 1000) << QPointF(2000, 2000) << QPointF(350, 1650) << QPointF(1050, 2050);
        QTest::newRow("naar linksboven") << QPointF(2000, 2000) << QPointF(1000, 1000) << QPointF(2050, 1050) << QPointF(1350, 650);
    }
    void hulpvakkenHerplaatst()
    {
        QFETCH(QPointF, begin);
        QFETCH(QPointF, eind);
        QFETCH(QPointF, verticaal);
        QFETCH(QPointF, horizontaal);
        Staafmodel m;
        m.ZetHulpmaten(1, true);
        // First drags segment 1's vertical box to (5000, 2500), so the places compared below come
        // from the later clicks and not from the defaults.
        m.Laat(1, Labelsoort::Verticaal, QPointF(5000, 2500), QPointF(0, 0));  // dragged away
        m.Klik(begin.x(), begin.y(), Qt::LeftButton);
        m.Klik(eind.x(), eind.y(), Qt::RightButton);
        QCOMPARE(m.Label(1, Labelsoort::Verticaal), verticaal);
        QCOMPARE(m.Label(1, Labelsoort::Horizontaal), horizontaal);
    }

    void verloopVolgt_data()
    {
        QTest::addColumn<int>("stand");
        QTest::addColumn<QPointF>("verschil");
        QTest::newRow("1 boven") << 1 << QPointF(0, -285);
        QTest::newRow("3 rechts") << 3 << QPointF(600, 0);
        QTest::newRow("5 onder") << 5 << QPointF(0, 285);
        QTest::newRow("7 links") << 7 << QPointF(-600, 0);
        QTest::newRow("8 linksboven") << 8 << QPointF(-600, -285);
    }
    void verloopVolgt()
    {
        QFETCH(int, stand);
        QFETCH(QPointF, verschil);
        Staafmodel m;
        m.ZetVerloopstand(stand);
        // Dropped at (2150, 300) after being grabbed 50 across and 100 down, the box lands at
        // (2150 − 50, 300 − 100) = (2100, 200), and Laat returns true.
        QVERIFY(m.Laat(1, Labelsoort::Lengte, QPointF(2150, 300), QPointF(50, 100)));
        QCOMPARE(m.Label(1, Labelsoort::Lengte), QPointF(2100, 200));
        // The slope box follows at an offset set by the stand: 285 above or below, 600 to one
        // side, or both for the corner stand 8.
        QCOMPARE(m.Label(1, Labelsoort::Verloop), QPointF(2100, 200) + verschil);
    }

    void loslatenDatBlijft_data()
    {
        QTest::addColumn<QPointF>("punt");
        // Each drop point, less the grab offset of 10, is refused: on the box's own place, on the
        // slope box below it at y 500, past the right edge, or above the top.
        QTest::newRow("op zichzelf") << QPointF(300, 300);
        QTest::newRow("op ander vak") << QPointF(300, 600);
        QTest::newRow("buiten het vlak") << QPointF(6100, 300);
        QTest::newRow("boven het vlak") << QPointF(300, -10);
    }
    void loslatenDatBlijft()
    {
        QFETCH(QPointF, punt);
        Staafmodel m;
        // A refused drop returns false and moves neither the box nor its slope box.
        QVERIFY(!m.Laat(1, Labelsoort::Lengte, punt, QPointF(10, 10)));
        QCOMPARE(m.Label(1, Labelsoort::Lengte), QPointF(100, 200));
        QCOMPARE(m.Label(1, Labelsoort::Verloop), QPointF(100, 500));
    }

    void zichtbaarheid()
    {
        Staafmodel m;
        m.ZetAantal(3);
        m.ZetHulpmaten(3, true);
        QVERIFY(m.HulpZichtbaar(3));
        // With three segments, the angle shows for segment 2 but not for the last, segment 3.
        QVERIFY(m.HoekZichtbaar(2));
        QVERIFY(!m.HoekZichtbaar(3));
        // Lowering the count hides all of segment 3 and takes the angle away from segment 2, which
        // is now the last.
        m.ZetAantal(2);
        QVERIFY(!m.Getoond(3));
        QVERIFY(!m.LijnZichtbaar(3));
        QVERIFY(!m.HulpZichtbaar(3));
        QVERIFY(!m.LabelZichtbaar(3, Labelsoort::Lengte));
        QVERIFY(!m.HoekZichtbaar(2));
        // Raised again, segment 3 shows as it was.
        m.ZetAantal(3);
        QVERIFY(m.HulpZichtbaar(3));
        // The selection may stay on a hidden segment; a save leaves it out.
        m.Kies(3);
        m.ZetAantal(2);
        // The click still lands on the hidden segment 3.
        m.Klik(4000, 1000, Qt::LeftButton);
        QCOMPARE(m.Deel(3).begin, QPointF(4000, 1000));
        QCOMPARE(m.Opslaan().AantalDelen(), 2);
    }

    void cirkel()
    {
        Staafmodel m;
        // The circle replaces the segment's line in the view.
        m.ZetCirkel(1, true);
        QVERIFY(!m.LijnZichtbaar(1));
        QVERIFY(m.CirkelZichtbaar(1));
        m.Klik(3000, 1500, Qt::LeftButton);  // centred at the click, same size
        // The default circle is 1000 across: centred on (3000, 1500), it spans 2500 to 3500 and
        // 1000 to 2000.
        QCOMPARE(m.Deel(1).cirkel, QRectF(2500, 1000, 1000, 1000));
        m.Klik(3000, 1800, Qt::RightButton);  // through the click, same centre
        // The click is 300 below the centre (3000, 1500), so the radius is 300 and the square
        // spans 2700..3300 and 1200..1800.
        QCOMPARE(m.Deel(1).cirkel, QRectF(2700, 1200, 600, 600));
        Vormfiguur v = m.Opslaan();
        Figuurdeel d = v.Deel(1);
        QVERIFY(d.IsCirkel());
        // Saved as left, top, width and height in tens: 2700, 1200, 600 and 600 become 270, 120,
        // 060 and 060.
        QCOMPARE(d.Tekst().left(12), QStringLiteral("270120060060"));
        QCOMPARE(m.Deel(1).begin, QPointF(2700, 1200));  // the line took the circle's geometry
        QCOMPARE(m.Deel(1).eind, QPointF(600, 600));
        // A circle dragged far reaches beyond what the fields hold: held to 000 and 999.
        m.Klik(0, 0, Qt::LeftButton);
        m.Klik(5990, 2990, Qt::RightButton);
        // Centred at (0, 0) with a radius of about 6695 out to (5990, 2990), left and top go
        // negative and width and height pass 9990, so they are saved as 000 and 999.
        QCOMPARE(m.Opslaan().Deel(1).Tekst().left(12), QStringLiteral("000000999999"));
    }

    void hoekTypen_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("tekst");
        // A missing sign becomes "+", the degree sign is appended and decimals are kept.
        QTest::newRow("45") << "45" << "+45\u00B0";
        QTest::newRow("-30") << "-30" << "-30\u00B0";
        QTest::newRow("22,5") << "22.5" << "+22.5\u00B0";
    }
    void hoekTypen()
    {
        QFETCH(QString, getypt);
        QFETCH(QString, tekst);
        Staafmodel m;
        m.ZetHoektekst(1, getypt);
        QCOMPARE(m.Deel(1).hoektekst, tekst);
    }

    void opslaanEnTerug()
    {
        Staafmodel m;
        m.ZetAantal(3);
        m.ZetHoektekst(1, "90");
        m.ZetHulpmaten(2, true);
        m.Kies(2);
        // The click goes to the chosen segment 2; in tens, 1215 rounds up to 122 and 1214 rounds
        // down to 121.
        m.Klik(1215, 1214, Qt::LeftButton);
        m.Laat(1, Labelsoort::Lengte, QPointF(100, 100), QPointF(300, 300));  // off the area to the top left
        Vormfiguur v = m.Opslaan();
        QCOMPARE(v.AantalDelen(), 3);
        QCOMPARE(v.Deel(1).Tekst().mid(12, 6), QStringLiteral("000000"));
        QCOMPARE(v.Deel(2).Tekst().left(6), QStringLiteral("122121"));
        QCOMPARE(v.Deel(2).Vlag(Veld::Hulpmaten), QChar(u'J'));
        // Saved angle texts are padded with blanks to five characters.
        QCOMPARE(v.Deel(1).Hoektekst(), QStringLiteral("+90\u00B0 "));
        QCOMPARE(v.Deel(3).Hoektekst(), QStringLiteral("1    "));  // never typed: saved as it stands

        Staafmodel n;
        // Loading is Aanvang followed by Vervolg; afterwards the selection is back on segment 1.
        n.Aanvang();
        n.Vervolg(v);
        QCOMPARE(n.Aantal(), 3);
        QCOMPARE(n.Gekozen(), 1);
        // Loaded coordinates are the saved tens times ten, so 1215 comes back as 1220 and 1214 as
        // 1210.
        QCOMPARE(n.Deel(2).begin, QPointF(1220, 1210));
        QVERIFY(n.HulpZichtbaar(2));
        // Saving the loaded model gives back an equal figure.
        QCOMPARE(n.Opslaan(), v);

        n.Aanvang();
        // An empty figure leaves one segment at its default place.
        n.Vervolg(Vormfiguur());
        QCOMPARE(n.Aantal(), 1);
        QCOMPARE(n.Deel(1).begin, QPointF(200, 1700));
        n.ZetHulpmaten(1, true);  // its boxes still act
        QVERIFY(n.HulpZichtbaar(1));
    }

    // The canvas draws through the one shape drawing: only what shows.
    void beeld()
    {
        Staafmodel m;
        m.ZetAantal(2);
        test::Doelrecorder doel;
        const Tekeninstellingen inst = Tekeninstellingen::Canvas();
        // Every segment index up to Staafmodel::Delen is drawn, yet the log holds only segments 1
        // and 2.
        for (int k = 1; k <= Staafmodel::Delen; ++k) Teken(doel, m.Beeld(k), inst);
        // Segment 1 gives three boxes and segment 2, the last one shown, gives two; the boxes are
        // recorded with 600 and 285, the same steps verloopVolgt uses.
        QCOMPARE(doel.log, QStringList({"lijn 200 1700 3200 1700 pen 5", "vak 100 200 600 285 aaaa", "vak 100 500 600 285 Vaaa",
                                        "vak 100 800 600 285 Ha", "lijn 200 1800 3200 1800 pen 5",
                                        "vak 700 200 600 285 bbbb", "vak 700 500 600 285 Vbbb"}));
    }
};

KK_TESTSUITE(tst_staafmodel, TstStaafmodel, Widgets)
#include "tst_staafmodel.moc"
