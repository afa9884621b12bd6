/*
 * Checks the printed shape list and its dialog. DrukStaaflijst is driven against a recording
 * surface, and its log is compared entry by entry: four header texts, then a box and a number for
 * each shape, with a page break after ten boxes. The frmStaaflijst dialog is driven by keys and
 * clicks. Its OK starts a print job through the factory that initTestCase installs with
 * ZetAfdrukbegin and cleanupTestCase removes, so each job's start lands in opdrachten and its log
 * in afdruk. The last test follows a shape from the frmStaaf editor through the frmSymbolen tile
 * into the printed list. All tests share one test database and rewrite the STAAF table themselves.
 */
#include "NepDialogen.h"
#include "Schermbesturing.h"
#include "Tekenrecorder.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/MDIKnikkaarten.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "shapes/Staafcanvas.h"
#include "shapes/Staaflijst.h"
#include "shapes/Vormteken.h"
#include "shapes/frmStaaf.h"
#include "shapes/frmStaaflijst.h"
#include "shapes/frmSymbolen.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

using namespace kk;
using namespace kk::vormen;
using namespace modKnikkaarten;

namespace {
// Appended to every angle text, so each label reads "+45" followed by the degree sign.
const QString GraadStaaflijst = QStringLiteral("\u00B0");

// A shape of n segments, each from (10k, 100) to (10k + 10, 200).
Vormfiguur VormStaaflijst(int n)
{
    QList<Figuurdeel> d;
    for (int k = 1; k <= n; ++k) {
        Segmentgegevens s;
        // In twips these are ten times the units of the comment above: segment k runs from (100k,
        // 1000) to (100k + 100, 2000), so segment 1 is (100, 1000) to (200, 2000).
        s.x1 = 100 * k; s.y1 = 1000; s.x2 = 100 * k + 100; s.y2 = 2000;
        // tienDelen expects nine of ten segments to print this label.
        s.hoektekst = "+45" + GraadStaaflijst;
        d << SchrijfCatalogusdeel(s);
    }
    return Vormfiguur::UitDelen(d);
}

// The surface a print job hands out: it records, and a job's end is its destruction.
struct Job : test::Vlakrecorder {
    // Not owned: it points at the test's afdruk list, which outlives every job.
    QStringList* uit;
    explicit Job(QStringList* uit) : uit(uit) {}
    // Adds "einde", then overwrites the whole target list with this job's log, so afdruk holds
    // only the most recent job; the second half of dialoog relies on this when it expects nothing
    // but "einde".
    ~Job() override { *uit = log << "einde"; }
};
} // namespace

class TstStaaflijst : public QObject {
    Q_OBJECT
    NepDialogen dialogen;
    // Created in initTestCase and dropped last in cleanupTestCase, after the print factory is
    // cleared.
    std::unique_ptr<Testdatabase> db;
    QStringList afdruk;
    // One (role, copies) pair for each job the factory was asked for; dialoog expects none after a
    // refused OK and a single {1, 1} after a successful one.
    QList<QPair<int, int>> opdrachten;

    // Empties STAAF, then stores the same shape of `delen` segments under each number; Kolommen is
    // indexed 0 to 3 to fill DEEL1 to DEEL4.
    void Vul(const QStringList& nummers, int delen = 2)
    {
        Uitvoeren("delete from STAAF");
        for (const QString& n : nummers) {
            auto c = VormStaaflijst(delen).Kolommen();
            Uitvoeren("insert into STAAF (NUMID, DEEL1, DEEL2, DEEL3, DEEL4) values (?,?,?,?,?)", {n, c[0], c[1], c[2], c[3]});
        }
    }
    // Waits until the dialog is the active window, since the tests begin by checking that the
    // first field has keyboard focus.
    frmStaaflijst* Open()
    {
        auto* f = new frmStaaflijst;
        f->show();
        f->activateWindow();
        kk::WachtTotActief(f);
        return f;
    }
    // The order is title, date word, sheet word, firm name and print date; the header shows the
    // title at x 500, the firm at 4500 and the date at 8800, with the sheet number lower down at y
    // 15750.
    static Staaflijstteksten Teksten()
    {
        return {"Staafsymbolen lijst", "Datum", "Blad", "Buigcentrale", QDate(2026, 12, 13)};
    }

private slots:
    void initTestCase()
    {
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<Testdatabase>("vormen_staaflijst", QStringList{"STAAF", "TALEN", "WAARDES"});
        QVERIFY(db->ok());
        Taalcode = "NE";
        Firmanaam = "Buigcentrale";
        // Each text translates to itself in language NE, so printed labels and messages can be
        // compared literally.
        for (QString s : {"Staafsymbolen lijst", "Datum", "Blad", "buiging"})
            Uitvoeren("insert into TALEN (BASIS, SOORT, NE) values (?, 'txt', ?)", {s, s});
        // A fixed clock keeps the date in the printed header constant.
        Klok::Zet(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
        // Every print job the code starts goes through this factory: it logs the role and copy
        // count and returns a Job, whose destruction ends the job.
        ZetAfdrukbegin([this](qint16 rol, qint16 kopieen) -> std::unique_ptr<Afdrukvlak> {
            opdrachten << qMakePair(int(rol), int(kopieen));
            return std::make_unique<Job>(&afdruk);
        });
    }
    void cleanupTestCase()
    {
        // Undoes initTestCase in reverse order: the factory, then the clock, then the database.
        ZetAfdrukbegin({});
        Klok::Terug();
        db.reset();
    }

    void vakplaatsen()
    {
        // Boxes fill two columns, odd numbers at x 500 and even numbers at 5875, with rows 2875
        // apart: box 9 is in row five, at 1500 + 4 × 2875 = 13000.
        QCOMPARE(Vakplaats(1), QPointF(500, 1500));
        QCOMPARE(Vakplaats(2), QPointF(5875, 1500));
        QCOMPARE(Vakplaats(9), QPointF(500, 13000));
        QCOMPARE(Vakplaats(10), QPointF(5875, 13000));
    }

    void elfVormenTweePaginas()
    {
        QStringList nummers;
        // Zero-padded to three digits, like the range bounds "001" and "999".
        for (int i = 1; i <= 11; ++i) nummers << QString::asprintf("%03d", i);
        Vul(nummers);
        test::Vlakrecorder vlak;
        // Returns the number of shapes printed; eleven shapes fill page one with ten boxes and
        // spill one onto page two.
        QCOMPARE(DrukStaaflijst(vlak, "001", "999", Teksten()), 11);
        const QStringList kop1{"tekst 500 750 12 Staafsymbolen lijst", "tekst 4500 750 12 Buigcentrale",
                               "tekst 8800 750 12 Datum : 13-12-26", "tekst 5500 15750 10 Blad : 1"};
        QCOMPARE(vlak.log.mid(0, 4), kop1);
        QCOMPARE(vlak.log.filter("vak ").size(), 11);
        QCOMPARE(vlak.log.filter("vak ")[0], QStringLiteral("vak 500 1500 5750 4125 pen 2"));
        QCOMPARE(vlak.log.filter("vak ")[9], QStringLiteral("vak 5875 13000 11125 15625 pen 2"));
        // Each number sits at the same offset from its box: about 2538 right of the left edge (500
        // to 3038, 5875 to 8412) and at y 1262, above the box top at 1500.
        QVERIFY(vlak.log.contains("tekst 3038 1262 10 001"));
        QVERIFY(vlak.log.contains("tekst 8412 1262 10 002"));
        const qsizetype pagina = vlak.log.indexOf("pagina");
        QVERIFY(pagina > 0);
        // Page two repeats the header, so four entries after the page mark come sheet number 2,
        // then shape 011 in box position 1.
        QCOMPARE(vlak.log.mid(pagina + 4, 3), QStringList({"tekst 5500 15750 10 Blad : 2", "vak 500 1500 5750 4125 pen 2",
                                                            "tekst 3038 1262 10 011"}));
        QCOMPARE(vlak.log.count("pagina"), 1);
    }

    void tienDelen()
    {
        Vul({"005"}, 10);
        test::Vlakrecorder vlak;
        QCOMPARE(DrukStaaflijst(vlak, "005", "005", Teksten()), 1);
        // Segments print with pen 25 and boxes with pen 2, so this filter counts only the ten
        // segment lines.
        QCOMPARE(vlak.log.filter("pen 25").size(), 10);
        // Nine angle labels, each "+45°" and a blank, one character every 130 twips.
        QCOMPARE(vlak.log.filter(QRegularExpression(" \\+$")).size(), 9);
        // Segment 1: (100, 1000) twips is (10, 100) units: 87.5 rounds to 88, 875 stays.
        QVERIFY(vlak.log.contains("lijn 588 2375 675 3250 pen 25"));
    }

    void legeRijAlleenVakEnNummer()
    {
        Uitvoeren("delete from STAAF");
        // A row that has a number but none of the shape columns filled.
        Uitvoeren("insert into STAAF (NUMID) values ('003')");
        test::Vlakrecorder vlak;
        DrukStaaflijst(vlak, "001", "999", Teksten());
        // After the four header entries only the box and the number follow; the empty shape draws
        // no lines or labels.
        QCOMPARE(vlak.log.mid(4), QStringList({"vak 500 1500 5750 4125 pen 2", "tekst 3038 1262 10 003"}));
    }

    void dialoog()
    {
        // Two shapes, 005 and 007; the ranges below pick one of them or none.
        Vul({"005", "007"});
        frmStaaflijst* f = Open();
        // The fields start at the full range.
        QCOMPARE(f->Tekst[1]->text(), QStringLiteral("001"));
        QCOMPARE(f->Tekst[2]->text(), QStringLiteral("999"));
        QVERIFY(f->Tekst[1]->hasFocus());
        QTest::keyClicks(f->Tekst[1], "x9");  // the letter is dropped, the digit replaces the text
        QTest::keyClick(f->Tekst[1], Qt::Key_Backspace);
        QCOMPARE(f->Tekst[1]->text(), QStringLiteral("9"));
        QTest::keyClick(f->Tekst[1], Qt::Key_Return);  // Enter moves to the other field
        QVERIFY(f->Tekst[2]->hasFocus());
        // On leaving, the field is zero-padded to three digits: "9" becomes "009".
        QCOMPARE(f->Tekst[1]->text(), QStringLiteral("009"));
        QTest::keyClicks(f->Tekst[2], "7");
        QTest::keyClick(f->Tekst[2], Qt::Key_Return);
        QCOMPARE(f->Tekst[2]->text(), QStringLiteral("007"));
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);  // 009 after 007: refused
        QCOMPARE(dialogen.berichten.last(), QStringLiteral("Van is groter dan t/m"));
        // The refused range starts no print job and leaves the dialog open with its values.
        QVERIFY(opdrachten.isEmpty());
        QCOMPARE(f->Tekst[1]->text(), QStringLiteral("009"));

        f->Tekst[1]->setText("005");
        f->Tekst[2]->setText("005");
        // OK closes and deletes the dialog, which the guarded pointer shows by turning null.
        QPointer<frmStaaflijst> blijft(f);
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        QTRY_VERIFY(!blijft);
        // One job was started, with role 1 and one copy; it holds shape 005's box and number and
        // is ended by the Job's destruction.
        QCOMPARE(opdrachten, (QList<QPair<int, int>>{{1, 1}}));
        QCOMPARE(afdruk.filter("vak ").size(), 1);
        QVERIFY(afdruk.contains("tekst 3038 1262 10 005"));
        QCOMPARE(afdruk.last(), QStringLiteral("einde"));

        // A range without shapes begins and ends the job without a page, and closes.
        f = Open();
        f->Tekst[1]->setText("100");
        f->Tekst[2]->setText("200");
        blijft = f;
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        QTRY_VERIFY(!blijft);
        // afdruk now holds only the new job's log, and that log contains nothing but its end.
        QCOMPARE(afdruk, QStringList({"einde"}));
    }

    // Alt or Ctrl with a digit is a command: it neither empties the field nor types.
    void altOfCtrlIsGeenTekst_data()
    {
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("toetsen");
        QTest::newRow("Alt+1") << int(Qt::Key_1) << int(Qt::AltModifier);
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << int(Qt::ControlModifier);
    }
    void altOfCtrlIsGeenTekst()
    {
        QFETCH(int, toets);
        QFETCH(int, toetsen);
        frmStaaflijst* f = Open();
        QVERIFY(f->Tekst[1]->hasFocus());
        // Sent to the focused first field as a modified key press.
        QTest::keyClick(f->Tekst[1], Qt::Key(toets), Qt::KeyboardModifiers(toetsen));
        QCOMPARE(f->Tekst[1]->text(), QStringLiteral("001"));
        QTest::keyClicks(f->Tekst[1], "4");  // still the first typed digit: it replaces the text
        QCOMPARE(f->Tekst[1]->text(), QStringLiteral("4"));
        f->close();
    }

    void inHoofdvensterSluitMetKader()
    {
        // Printed from inside the main window, the dialog goes with its frame: no empty frame stays.
        Vul({"005"});
        // A main window on the stack, destroyed when the test returns.
        MDIKnikkaarten hoofd;
        auto* f = new frmStaaflijst;
        // Shown as a child inside the main window's MDI area, so the dialog gets a frame.
        hoofd.ToonKind(f);
        QPointer<frmStaaflijst> blijft(f);
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        QTRY_VERIFY(!blijft);
        QCOMPARE(kk::ZichtbareKaders(hoofd.findChild<QMdiArea*>()), QStringList());
    }

    // A shape drawn on the canvas and saved shows in the browser's tile and in the shape list.
    void vanCanvasNaarTegelEnLijst()
    {
        Uitvoeren("delete from STAAF");
        auto* editor = new frmStaaf;
        editor->show();
        // At this position the click comments below work out to 15 twips per pixel: x 200 becomes
        // 3000, y 160 becomes 2400.
        editor->VScroll1->setValue(2);
        QTest::mouseClick(editor->Frame1, Qt::LeftButton, {}, QPoint(60, 100));   // start of a: (900, 1500)
        QTest::mouseClick(editor->Frame1, Qt::RightButton, {}, QPoint(200, 40));  // end of a: (3000, 600)
        // After two segments are chosen, the next click pair draws b, which starts where a ended.
        editor->oAantal[2]->click();
        QTest::mouseClick(editor->Frame1, Qt::LeftButton, {}, QPoint(200, 40));
        QTest::mouseClick(editor->Frame1, Qt::RightButton, {}, QPoint(200, 160)); // b: down to (3000, 2400)
        editor->txtFiguur->setText("020");
        QTest::mouseClick(editor->cmdOpslaan, Qt::LeftButton);
        editor->close();

        // The browser reads AantalDelen when it is built, so it is set first; with 2 it shows the
        // two-segment shape 020.
        AantalDelen = 2;
        auto* browser = new frmSymbolen;
        browser->show();
        QCOMPARE(browser->Vormteken[1]->Nummer(), QStringLiteral("020"));
        // Four three-digit values per segment, twips divided by ten: a runs from (90, 150) to
        // (300, 60), and b from (300, 60) to (300, 240).
        QCOMPARE(browser->Vormteken[1]->Figuur(), QStringLiteral("090150300060300060300240"));
        test::Doelrecorder tegel;
        browser->Vormteken[1]->Teken(tegel);
        // The tile draws the figure with pen 1; only its two segment lines are compared.
        QCOMPARE(tegel.log.mid(0, 2), QStringList({"lijn 246 390 750 174 pen 1", "lijn 750 174 750 606 pen 1"}));
        browser->close();

        test::Vlakrecorder vlak;
        DrukStaaflijst(vlak, "020", "020", Teksten());
        // (90, 150) in units: 787.5 rounds to 788 and 1312.5 to 1312.
        QCOMPARE(vlak.log.filter("pen 25"), QStringList({"lijn 1288 2812 3125 2025 pen 25", "lijn 3125 2025 3125 3600 pen 25"}));
        // Segment a's angle label is the default text "1", its length label "aaaa".
        QCOMPARE(vlak.log.filter(" a").size(), 4);
        // Segment b's texts are counted the same way.
        QCOMPARE(vlak.log.filter(" b").size(), 4);
    }
};

KK_TESTSUITE(tst_staaflijst, TstStaaflijst, Widgets)
#include "tst_staaflijst.moc"
