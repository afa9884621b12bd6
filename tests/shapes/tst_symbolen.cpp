/*
 * Checks the frmSymbolen browser, which reads AantalDelen on construction and shows as tiles only
 * the stored shapes with that many segments. Tiles run five to a row, 1550 twips apart across and
 * 1000 down. A hidden tile sits at index 0, and a summary tile holding the count follows the
 * shapes. A vertical scroll bar shifts whole rows once there is more than one row. init empties
 * STAAF before every test, and the last test draws a lone Vormteken tile.
 */
#include "NepDialogen.h"
#include "Tekenrecorder.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Globalen.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "shapes/Vormteken.h"
#include "shapes/frmSymbolen.h"

#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace kk;
using namespace modKnikkaarten;

namespace {
// Builds a catalogue segment from (x1, y1) to (x2, y2) with the angle text "+90°".
Figuurdeel Deel(int x1, int y1, int x2, int y2)
{
    Segmentgegevens s;
    s.x1 = x1; s.y1 = y1; s.x2 = x2; s.y2 = y2;
    s.hoektekst = "+90\u00B0";
    return SchrijfCatalogusdeel(s);
}
} // namespace

class TstSymbolen : public QObject {
    Q_OBJECT
    NepDialogen dialogen;
    std::unique_ptr<Testdatabase> db;

    // n shapes of `delen` segments numbered from `van` on.
    void Vul(int n, int delen, int van = 1)
    {
        for (int i = 0; i < n; ++i) {
            QList<Figuurdeel> d;
            // Segment k runs from (100k, 100) to (100k + 100, 200), so each shape is a chain along
            // one row.
            for (int k = 0; k < delen; ++k) d << Deel(100 * k, 100, 100 * k + 100, 200);
            auto c = Vormfiguur::UitDelen(d).Kolommen();
            Uitvoeren("insert into STAAF (NUMID, DEEL1, DEEL2, DEEL3, DEEL4) values (?,?,?,?,?)",
                      {QString::asprintf("%03d", van + i), c[0], c[1], c[2], c[3]});
        }
    }
    frmSymbolen* Open(int delen)
    {
        AantalDelen = qint16(delen);
        auto* f = new frmSymbolen;
        AantalDelen = 0;  // read once, on loading
        f->show();
        return f;
    }

private slots:
    void initTestCase()
    {
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<Testdatabase>("vormen_symbolen", QStringList{"STAAF", "TALEN", "WAARDES"});
        QVERIFY(db->ok());
        Taalcode = "NE";
        Uitvoeren("insert into TALEN (BASIS, SOORT, NE) values ('buiging', 'txt', 'buiging')");
    }
    void cleanupTestCase() { db.reset(); }
    void init() { Uitvoeren("delete from STAAF"); }

    void geenVormen()
    {
        frmSymbolen* f = Open(2);
        // Two segments give "1 buiging"; in tegels, three give "2 buigingen".
        QCOMPARE(f->windowTitle(), QStringLiteral("1 buiging"));
        QCOMPARE(f->Vormteken.size(), 2);
        // With no shapes the only tile is the summary one, showing the count 0 padded to three
        // places between dashes.
        QCOMPARE(f->Vormteken[1]->Nummer(), QStringLiteral("-  0-"));
        QCOMPARE(f->Vormteken[1]->Figuur(), QString());
        QCOMPARE(f->Vormteken[1]->Modus(), QStringLiteral("S"));
        QCOMPARE(f->Plaats(1), QPoint(120, 60));
        QCOMPARE(f->BreedteTwips(), 8010);
        QVERIFY(f->Schuif->x() >= f->width());  // no sliver of the scroll bar at the edge
        QVERIFY(!f->Vormteken[0]->isVisible());
        // The hidden tile at index 0 sits off the window, at negative coordinates.
        QCOMPARE(f->Plaats(0), QPoint(-1430, -940));
        f->close();
    }

    void tegels_data()
    {
        QTest::addColumn<int>("vormen");
        QTest::addColumn<int>("breedte");
        QTest::addColumn<int>("maximum");
        // Shapes plus the summary tile fill rows of five: four shapes make five tiles and one row,
        // five make six tiles and two rows, and 59 make 60 tiles and twelve rows, scrollable from
        // row 1 to row 11.
        QTest::newRow("vier: een rij") << 4 << 8010 << 1;
        QTest::newRow("vijf: twee rijen") << 5 << 8375 << 1;
        QTest::newRow("twaalf rijen") << 59 << 8375 << 11;
    }
    void tegels()
    {
        QFETCH(int, vormen);
        QFETCH(int, breedte);
        QFETCH(int, maximum);
        Vul(vormen, 3);
        Vul(2, 2, 500);  // other numbers of segments are not shown
        // A row whose DEEL1 holds one segment's text plus "123"; like the two-segment shapes, it
        // adds no tile.
        Uitvoeren("insert into STAAF (NUMID, DEEL1) values ('900', ?)", {Deel(0, 0, 1, 1).Tekst() + "123"});
        frmSymbolen* f = Open(3);
        QCOMPARE(f->windowTitle(), QStringLiteral("2 buigingen"));
        QCOMPARE(f->Vormteken.size(), vormen + 2);
        QCOMPARE(f->BreedteTwips(), breedte);
        QCOMPARE(f->Schuif->minimum(), 1);
        QCOMPARE(f->Schuif->maximum(), maximum);
        // One row: the scroll bar lies wholly outside the window; more: wholly inside it.
        if (breedte == 8010) QVERIFY(f->Schuif->x() >= f->width());
        else QVERIFY(f->Schuif->geometry().right() < f->width());
        for (int i = 1; i <= vormen + 1; ++i)
            QCOMPARE(f->Plaats(i), QPoint(120 + 1550 * ((i - 1) % 5), 60 + 1000 * ((i - 1) / 5)));
        QCOMPARE(f->Vormteken[1]->Nummer(), QStringLiteral("001"));
        // Coordinates in tens, three digits each: the first segment, (0, 100) to (100, 200), reads
        // 000 010 010 020.
        QCOMPARE(f->Vormteken[1]->Figuur(), QStringLiteral("000010010020") + "010010020020" + "020010030020");
        QCOMPARE(f->Vormteken[vormen + 1]->Nummer(), "-" + QString::number(vormen).rightJustified(3) + "-");
        if (maximum == 11) {
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
            f->Schuif->setFocus();
            QTRY_VERIFY(f->Schuif->hasFocus());
            // At value 11, row 11 is at the top: tile 51, in row 11, rises to y 60, so tile 1 is
            // ten rows higher, at 60 − 10000 = −9940.
            f->Schuif->setValue(11);
            QCOMPARE(f->Plaats(51).y(), 60);    // row 11
            QCOMPARE(f->Plaats(56).y(), 1060);  // row 12, the summary tile's row
            QCOMPARE(f->Plaats(60).y(), 1060);
            QCOMPARE(f->Plaats(1).y(), -9940);
            QCOMPARE(f->Plaats(60).x(), 120 + 1550 * 4);
            // The scroll bar lets go of the focus.
            QVERIFY(f->hasFocus());
        }
        f->close();
    }

    // The tile draws its segments scaled into the tile and the number beneath.
    void tegelTekening()
    {
        ::Vormteken t;
        t.ZetModus("S");
        t.ZetNummer("012");
        // Two segments: (20, 170) to (320, 170), then up to (320, 30).
        t.ZetFiguur("020170320170" "320170320030");
        test::Doelrecorder doel;
        t.Teken(doel);
        // Both axes scale by 2.4 and shift by 30: x 20 gives 78 and 320 gives 798, y 170 gives 438
        // and 30 gives 102; the number is centred at (750, 770).
        QCOMPARE(doel.log, QStringList({"lijn 78 438 798 438 pen 1", "lijn 798 438 798 102 pen 1", "midden 750 770 012"}));
    }
};

KK_TESTSUITE(tst_symbolen, TstSymbolen, Widgets)
#include "tst_symbolen.moc"
