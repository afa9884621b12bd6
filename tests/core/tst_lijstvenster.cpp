// The list-window base: columns from their descriptions, the resize rule, colours, sorting
// and the font-size command.
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Lijstvenster.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

// Outside the anonymous namespace: the test class's lambdas hold it.
class ProeflijstLijstvenster : public kk::Lijstvenster {
public:
    explicit ProeflijstLijstvenster(const QString& naam = QStringLiteral("frmLijstProef"))
        : kk::Lijstvenster(naam, QStringLiteral("Proeflijst"))
    {
        // Each description is one alignment digit, then four characters of width in twips, then
        // the caption. "10750Diameter" gives alignment 1, width 750 and caption "Diameter";
        // "71000Korrektie" gives alignment 7 and width 1000, as kolombeschrijving checks.
        ZetKolommen({"10750Diameter", "71000Korrektie", "12000Omschrijving"});
    }
};

namespace {
// Grid geometry comes back in pixels while the window's rules are in twips, so the tests convert
// here and allow 15 twips either way for rounding to whole pixels.
int Twips(int pixels) { return kk::Twips::VanPixels(pixels); }
}

class TstLijstvenster : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    // Created in initTestCase and released in cleanupTestCase, so the test database lives exactly
    // as long as the suite.
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        // Points modAlgemeen's test file at a path in the temporary folder; in tst_menus the first
        // line of this file decides whether test mode is on.
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-lijst-geen-check.it"));
        // The database holds the tables WAARDES and TALEN; ok() must hold before any window is
        // built on it.
        db = std::make_unique<kk::Testdatabase>("kern_lijstvenster", QStringList{"WAARDES", "TALEN"});
        QVERIFY(db->ok());
    }
    void cleanupTestCase() { db.reset(); }

    void opent()
    {
        ProeflijstLijstvenster w;
        // The label's text carries decoration around the size, and showing the window must leave
        // only the digits, as the later comparison with "8" checks.
        w.Letter->setText("*--8--*");  // as a translation of its design caption might leave it
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.objectName(), QString("frmLijstProef"));
        QCOMPARE(w.Grid->objectName(), QString("Grid"));
        QCOMPARE(w.Letter->objectName(), QString("Letter"));
        QCOMPARE(w.Letter->text(), QString("8"));
        // The size is read from the label, and the grid font follows it, so label and grid agree
        // at 8 points.
        QCOMPARE(w.Lettergrootte(), 8);
        QCOMPARE(w.Grid->font().pointSize(), 8);
        // The default window is 11775 by 4545 twips, and the grid fills it less 100 twips in width
        // and 500 in height: 11675 by 4045.
        QCOMPARE(w.VensterBreedte(), 11775);
        QCOMPARE(w.VensterHoogte(), 4545);
        QVERIFY(qAbs(Twips(w.Grid->width()) - 11675) <= 15);
        QVERIFY(qAbs(Twips(w.Grid->height()) - 4045) <= 15);
        // The grid sits at the top left of the window, so the margins of the resize rule lie on
        // the right and at the bottom.
        QCOMPARE(w.Grid->pos(), QPoint(0, 0));
        QVERIFY(kk::IsLijstvenster(&w));
    }

    // Sizes in twips, one narrower, one larger in both directions, and one far below the default,
    // to show the rule holds at any size.
    void schikken_data()
    {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<int>("hoogte");
        QTest::newRow("smaller") << 9000 << 4545;
        QTest::newRow("breder en hoger") << 11900 << 6000;
        QTest::newRow("klein") << 3000 << 1500;
    }
    void schikken()
    {
        QFETCH(int, breedte);
        QFETCH(int, hoogte);
        ProeflijstLijstvenster w;
        w.ZetVensterBreedte(breedte);
        w.ZetVensterHoogte(hoogte);
        // The width goes through whole pixels and back, so it reads back rounded; 9000 twips
        // returns as the twip value of its pixel count.
        QCOMPARE(w.VensterBreedte(), Twips(kk::Twips::NaarPixels(breedte)));
        // Resize rule: the grid is 100 twips narrower and 500 twips lower than the window, so 9000
        // by 4545 gives 8900 by 4045.
        QVERIFY(qAbs(Twips(w.Grid->width()) - (breedte - 100)) <= 15);
        QVERIFY(qAbs(Twips(w.Grid->height()) - (hoogte - 500)) <= 15);
    }

    void kolombeschrijving_data()
    {
        QTest::addColumn<QString>("beschrijving");
        QTest::addColumn<int>("uitlijning");
        QTest::addColumn<int>("breedte");
        QTest::addColumn<QString>("kop");
        QTest::newRow("links") << "10750Diameter" << 1 << 750 << "Diameter";
        QTest::newRow("rechts") << "71000Korrektie" << 7 << 1000 << "Korrektie";
        QTest::newRow("kop met spaties") << "14000Staven Min.vrd" << 1 << 4000 << "Staven Min.vrd";
        // A description with nothing after its width gives an empty caption: "70100" reads as
        // alignment 7, width 100.
        QTest::newRow("zonder kop") << "70100" << 7 << 100 << "";
    }
    void kolombeschrijving()
    {
        QFETCH(QString, beschrijving);
        QFETCH(int, uitlijning);
        QFETCH(int, breedte);
        QFETCH(QString, kop);
        // LeesKolom is static: parsing a description needs no window.
        auto k = kk::Lijstvenster::LeesKolom(beschrijving);
        QCOMPARE(k.uitlijning, uitlijning);
        QCOMPARE(k.breedte, breedte);
        QCOMPARE(k.kop, kop);
    }

    // A column is at least as wide as its caption and its longest text, in the font they are
    // drawn with; a column whose texts fit keeps the width of its description.
    void kolomPastZijnTeksten()
    {
        // Built on the base class directly, with its own columns, so the width rule is tested
        // apart from the test subclass.
        kk::Lijstvenster w("frmLijstBreed", "Breed");
        // A space may stand in the width field: "1 600" still reads as alignment 1 and width 600,
        // as the comparison below shows.
        w.ZetKolommen({"1 600Durchmesser", "7 900Lagerbestand Min.vrd", "11500Typ"});
        w.VoegRijToe({"8", "ein sehr langer Wert in der Spalte", "S1"});
        auto past = [&](int kolom) {
            const QHeaderView* kop = w.Grid->horizontalHeader();
            // The width needed is the larger of the caption, measured in the header's font, and
            // the row-1 text, measured in the grid's font; row 0 holds the captions.
            const int nodig = std::max(QFontMetrics(kop->font()).horizontalAdvance(w.Tekst(0, kolom)),
                                       QFontMetrics(w.Grid->font()).horizontalAdvance(w.Tekst(1, kolom)));
            // Strictly wider, so a column merely equal to its text does not count as fitting.
            return w.Grid->columnWidth(kolom) > nodig;
        };
        QVERIFY(past(0));
        QVERIFY(past(1));
        // "Typ" and "S1" fit in 1500 twips, so this column keeps exactly its description's width
        // in pixels.
        QCOMPARE(w.Grid->columnWidth(2), kk::Twips::NaarPixels(1500));
        // The description's widths stay: the list print reads them.
        QCOMPARE((QList<int>{w.Kolombreedte(0), w.Kolombreedte(1), w.Kolombreedte(2)}), (QList<int>{600, 900, 1500}));
        // A longer text later, and a larger font, widen again.
        w.ZetTekst(1, 2, "ein langer Typ, länger als die Spalte");
        QVERIFY(past(2));
        const int voor = w.Grid->columnWidth(0);
        // A larger font makes every text wider, so the columns grow again; Kolombreedte keeps the
        // description's 600.
        QVERIFY(kk::ZetLettergrootte(&w, 14));
        QVERIFY(past(0) && past(1) && past(2));
        QVERIFY(w.Grid->columnWidth(0) > voor);
        QCOMPARE(w.Kolombreedte(0), 600);
    }

    void kolommen()
    {
        ProeflijstLijstvenster w;
        // Three columns from three descriptions, and one row: the hidden caption row 0 counts in
        // AantalRijen.
        QCOMPARE(w.Grid->columnCount(), 3);
        QCOMPARE(w.AantalRijen(), 1);
        QCOMPARE((QList<int>{w.Kolombreedte(0), w.Kolombreedte(1), w.Kolombreedte(2)}), (QList<int>{750, 1000, 2000}));
        QCOMPARE((QList<int>{w.Kolomuitlijning(0), w.Kolomuitlijning(1), w.Kolomuitlijning(2)}), (QList<int>{1, 7, 1}));
        // Row 0 holds the captions as ordinary cells, so Tekst(0, k) reads the caption of column
        // k.
        QCOMPARE(w.Tekst(0, 1), QString("Korrektie"));
        QCOMPARE(w.Grid->horizontalHeaderItem(1)->text(), QString("Korrektie"));
        // Alignment 7 right-aligns the header caption; alignment 1 leaves it at the left.
        QVERIFY(w.Grid->horizontalHeaderItem(1)->textAlignment() & Qt::AlignRight);
        QVERIFY(w.Grid->isRowHidden(0));
        // A caption changed in row 0 shows in the header.
        w.ZetTekst(0, 2, "Omschr.");
        QCOMPARE(w.Grid->horizontalHeaderItem(2)->text(), QString("Omschr."));
        // Even a text set on the grid's item directly shows in the header, not only one set
        // through ZetTekst.
        w.Grid->item(0, 2)->setText("Anders");
        QCOMPARE(w.Grid->horizontalHeaderItem(2)->text(), QString("Anders"));

        // The first data row gets index 1, because row 0 is the caption row.
        int r = w.VoegRijToe({" 8", "  0,50", "staaf"});
        QCOMPARE(r, 1);
        // Cell texts are kept exactly as given, leading spaces included.
        QCOMPARE(w.Tekst(1, 1), QString("  0,50"));
        QCOMPARE(w.Achtergrond(1, 0), QColor(Qt::white));
        // A row colour covers every cell of the row, as columns 0 and 2 show; VbKleur(255) is pure
        // red.
        w.ZetRijkleur(1, kk::VbKleur(255));
        QCOMPARE(w.Achtergrond(1, 0), QColor(255, 0, 0));
        QCOMPARE(w.Achtergrond(1, 2), QColor(255, 0, 0));
        // The count includes the caption row, and the captions survive the change.
        w.ZetAantalRijen(5);
        QCOMPARE(w.AantalRijen(), 5);
        QCOMPARE(w.Tekst(0, 0), QString("Diameter"));
        // After WisTeksten the data cells read back as empty strings.
        w.WisTeksten();
        QCOMPARE(w.Tekst(1, 2), QString());
        // Rows made on the grid itself keep row 0 as the hidden caption row.
        w.Grid->setRowCount(0);
        // The grid itself is cut to no rows and regrown, and row 0 is hidden again while row 1
        // shows.
        w.Grid->setRowCount(3);
        QVERIFY(w.Grid->isRowHidden(0));
        QVERIFY(!w.Grid->isRowHidden(1));
    }

    void kleuren()
    {
        // The packed value keeps red in the low byte, green in the middle byte and blue in the
        // high byte: 65280 = 255 * 256 is pure green.
        QCOMPARE(kk::VbKleur(16777215), QColor(255, 255, 255));
        QCOMPARE(kk::VbKleur(192 * 65536 + 192 * 256 + 192), QColor(192, 192, 192));
        QCOMPARE(kk::VbKleur(255), QColor(255, 0, 0));
        QCOMPARE(kk::VbKleur(65280), QColor(0, 255, 0));
    }

    // Cells that both read as numbers, with leading spaces, a decimal comma or a minus sign,
    // compare as numbers; otherwise both compare as text.
    void vergelijken_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("teken");
        QTest::newRow("getallen") << "9" << "12" << -1;
        QTest::newRow("met spaties") << " 8" << "10" << -1;
        // "  12,50" reads as 12.5 and "9,5" as 9.5, so the first is larger although '9' sorts
        // after ' ' as text.
        QTest::newRow("decimale komma") << "  12,50" << "9,5" << 1;
        QTest::newRow("gelijk") << "3,0" << "3" << 0;
        QTest::newRow("negatief") << "-4" << "2" << -1;
        QTest::newRow("tekst") << "Q257A" << "Q188A" << 1;
        // "10A" is no number, so both compare as text and "9" comes after "10A".
        QTest::newRow("getal en tekst als tekst") << "9" << "10A" << 1;
        // An empty cell is no number, so it compares as text and sorts before "5".
        QTest::newRow("leeg als tekst") << "" << "5" << -1;
    }
    void vergelijken()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, teken);
        int c = kk::Lijstvenster::VergelijkCellen(a, b);
        // Only the sign of VergelijkCellen is checked, not its size.
        QCOMPARE(c < 0 ? -1 : (c > 0 ? 1 : 0), teken);
    }

    // Sorteervolgorde gives the indexes of the keys in sorted order; equal keys keep their input
    // order.
    void sorteervolgorde_data()
    {
        QTest::addColumn<QStringList>("sleutels");
        QTest::addColumn<QList<int>>("volgorde");
        QTest::newRow("leeg") << QStringList{} << QList<int>{};
        // " 9" at index 1, "10" at index 2 and "12" at index 0, as numbers: {1, 2, 0}.
        QTest::newRow("getallen als getal") << QStringList{"12", " 9", "10"} << QList<int>{1, 2, 0};
        // "3,0" and "3" are equal numbers and keep their order (4, 5), then the two "a" (1, 3),
        // then the two "b" (0, 2).
        QTest::newRow("gelijke houden hun volgorde") << QStringList{"b", "a", "b", "a", "3,0", "3"}
                                                      << QList<int>{4, 5, 1, 3, 0, 2};
        // "2" < "10" as numbers, "10" < "1a" and "1a" < "2" as texts: the halves of the sort
        // decide, and they are the same for every grid.
        QTest::newRow("getallen en teksten in een kring") << QStringList{"2", "10", "1a"} << QList<int>{0, 1, 2};
        // The expected order puts "10" first, then both "1a" in input order, then both "2".
        QTest::newRow("kring in vijf") << QStringList{"1a", "2", "10", "1a", "2"} << QList<int>{2, 0, 3, 1, 4};
    }
    void sorteervolgorde()
    {
        QFETCH(QStringList, sleutels);
        QFETCH(QList<int>, volgorde);
        QCOMPARE(kk::Sorteervolgorde(sleutels), volgorde);
    }

    void kopklikSorteert()
    {
        ProeflijstLijstvenster w;
        w.VoegRijToe({"12", "1,00", "b"});
        w.VoegRijToe({" 9", "3,00", "a"});
        w.VoegRijToe({"10", "2,00", "c"});
        w.VoegRijToe({" 9", "0,50", "d"});
        // Row 3 ("10", "2,00", "c") is grey; after both sorts "c" happens to land on row 3 again,
        // so the check shows the colour moved with its row.
        w.ZetRijkleur(3, QColor(192, 192, 192));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QHeaderView* kop = w.Grid->horizontalHeader();
        auto klik = [&](int kolom) {
            // Clicks 5 pixels into the column's section, halfway down the header.
            QTest::mouseClick(kop->viewport(), Qt::LeftButton, {},
                              QPoint(kop->sectionViewportPosition(kolom) + 5, kop->height() / 2));
        };
        auto kolom = [&](int k) {
            QStringList r;
            // Starts at 1 so the caption row is left out.
            for (int i = 1; i < w.AantalRijen(); ++i) r << w.Tekst(i, k);
            return r;
        };
        klik(0);
        // Both " 9" sort as numbers before "10" and "12", and keep their order: "a" before "d".
        QCOMPARE(kolom(0), (QStringList{" 9", " 9", "10", "12"}));
        QCOMPARE(kolom(2), (QStringList{"a", "d", "c", "b"}));  // equal cells keep their order
        QCOMPARE(w.Tekst(0, 0), QString("Diameter"));
        // A header click also makes the clicked column the current one.
        QCOMPARE(w.Grid->currentColumn(), 0);
        klik(1);
        QCOMPARE(kolom(1), (QStringList{"0,50", "1,00", "2,00", "3,00"}));
        QCOMPARE(w.Achtergrond(3, 0), QColor(192, 192, 192));  // the colour goes with its row ("c")
        QCOMPARE(w.Tekst(3, 2), QString("c"));
        QCOMPARE(w.Grid->currentColumn(), 1);
    }

    void lettergrootte()
    {
        ProeflijstLijstvenster w;
        w.VoegRijToe({"1", "2", "3"});
        w.VoegRijToe({"4", "5", "6"});
        // ZetLettergrootte returns true for a list window and sets the label text that
        // Lettergrootte reads.
        QVERIFY(kk::ZetLettergrootte(&w, 12));
        QCOMPARE(w.Letter->text(), QString("12"));
        QCOMPARE(w.Lettergrootte(), 12);
        for (int r = 0; r < w.AantalRijen(); ++r)
            for (int k = 0; k < 3; ++k) QCOMPARE(w.Grid->item(r, k)->font().pointSize(), 12);
        // The test expects the current cell to be row 2, column 2: the last row and column.
        QCOMPARE(w.Grid->currentRow(), 2);
        QCOMPARE(w.Grid->currentColumn(), 2);

        // Not a list window: nothing changes.
        ProeflijstLijstvenster anders(QStringLiteral("frmAlgemeen"));
        // A window named "frmAlgemeen" is no list window: the call returns false and the label
        // keeps "8".
        QVERIFY(!kk::ZetLettergrootte(&anders, 14));
        QCOMPARE(anders.Letter->text(), QString("8"));
        QWidget los;
        // A plain QWidget is no list window.
        QVERIFY(!kk::IsLijstvenster(&los));
        ProeflijstLijstvenster klein(QStringLiteral("FRMLIJSTklein"));
        // The name "FRMLIJSTklein" in capitals still counts as a list window.
        QVERIFY(kk::ZetLettergrootte(&klein, 10));
    }
};

KK_TESTSUITE(tst_lijstvenster, TstLijstvenster, Widgets)
#include "tst_lijstvenster.moc"
