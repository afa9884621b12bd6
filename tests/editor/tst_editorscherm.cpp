/*
 * Drives the editor window frmAlgemeen through key presses, clicks and direct calls, and checks
 * what it shows, what it stores and which messages the fake dialogs catch. initTestCase fills one
 * test database with three projects, their parts and schedules, and eleven posts of schedule 1,
 * one of each post kind. The tests up to the marked point only read that data. The later ones
 * change weights, delivery dates and schedules. Open must come before NaarPosten or ZoekPost,
 * since both work on the latest editor in scherm. cleanup resets the globals that single tests
 * switch: the connection's break hook, ParameterW1[5] and the language.
 */
#include "Commitbreuk.h"
#include "Commitgevallen.h"
#include "Editortest.h"
#include "NepDialogen.h"
#include "Tabelstand.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Klok.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "core/MDIKnikkaarten.h"
#include "editor/Postrecords.h"
#include "editor/Registratie.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"
#include "schema/Begintekst.h"
#include "schema/Tabeldefinitie.h"
#include "core/Vertaal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

// The angle cell padded to five characters. This is the width of a segment's angle field, and
// schetsVanEenStaaf compares box 541 with this exact text, trailing space included.
const QString Plus90Editorscherm = QString::fromUtf8("+90° ");

// One segment of a bar record, always 70 characters: a 12-character coordinate, five 6-character
// label places, the length right-justified in 5, 15 spaces, the angle left-justified in 5, and
// "NNN". The angle therefore starts at character 12 + 30 + 5 + 15 + 1 = 63 of the segment.
QString SegmentEditorscherm(const QString& coord, const QString& lengte, const QString& hoek)
{
    return coord + "010020" "010050" "010080" "010110" "010140" + lengte.rightJustified(5, ' ') + QString(15, ' ')
           + hoek.leftJustified(5, ' ') + "NNN";
}

// Writes a post with the columns the screen reads filled in: count 1, fixed cut and bend codes,
// lengths 2000 and 1987, colour RD and destination Kelder. ngewicht goes into both BGEWICHT and
// NGEWICHT. kkid picks the schedule row; the default 1 is schedule 0001 of part 01.
void Post(const QString& nummer, const QString& code, const QString& diameter, const QString& soort,
          const QString& record, double egewicht, double ngewicht, double kkid = 1)
{
    // Padded to 700 characters so every mid() below yields a full part: three of 210 characters
    // and one of 70 (3 x 210 + 70 = 700).
    QString r = record.leftJustified(700, ' ');
    Uitvoeren("insert into P00000001 (NUMID, NUMMER, DIAMETER, EGEWICHT, AANTAL, KNIPBEW, BUIGBEW, BUIGD, LENGTE, "
              "KLENGTE, BGEWICHT, NGEWICHT, KLEUR, BESTEMMING, OPMERKING, DEEL1, DEEL2, DEEL3, DEEL4, SOORT, KKID) "
              "values (?, ?, ?, ?, '1', 'J', 'M', ' 40', 2000, 1987, ?, ?, 'RD', 'Kelder', 'Verloop = 25,0 cm in 4 stappen', "
              "?, ?, ?, ?, ?, ?)",
              {nummer, code, diameter, egewicht, ngewicht, ngewicht, r.mid(0, 210), r.mid(210, 210), r.mid(420, 210),
               r.mid(630, 70), soort, kkid});
}

// The first column of the first row as a number, or -1 when the query returns no row. The
// recordset is closed before the value is returned.
double GetalEditorscherm(const QString& opdracht)
{
    kk::Recordset antwoord;
    antwoord.Open(Verbinding, opdracht);
    double v = antwoord.Eof() ? -1 : antwoord.Getal(0);
    antwoord.Close();
    return v;
}

} // namespace

// Shares one database and one fake dialog collector across all its tests. Each test opens its own
// editor, and cleanup deletes it again.
class TstEditorscherm : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    // Owned for the whole run and destroyed in cleanupTestCase, before the clock is put back.
    std::unique_ptr<kk::Testdatabase> db;
    // A QPointer goes null once the window is destroyed. This lets QTRY_VERIFY(!scherm) wait for a
    // close, and lets cleanup delete it whether or not it still exists.
    QPointer<frmAlgemeen> scherm;

    // Only overwrites the pointer and never deletes the editor it held before. tweeEditors relies
    // on this to keep two editors open, and deletes the first one itself.
    frmAlgemeen* Open()
    {
        scherm = kk::OpenEditor();
        return scherm;
    }
    QString T(int i) const { return kk::Tekstbox(scherm, i)->text(); }
    // Sends one key to the box with number veld, held with Ctrl unless told otherwise. Ctrl with
    // an arrow, Home, End or N is how these tests browse, change level and start a new record.
    void Toets(int veld, Qt::Key toets, Qt::KeyboardModifiers mod = Qt::ControlModifier)
    {
        QTest::keyClick(kk::Tekstbox(scherm, veld), toets, mod);
    }
    // From the first project down to the posts of schedule 0001 of part 01.
    void NaarPosten()
    {
        // Ctrl+Down goes one level down and shows the last child, so each Down is followed by Home
        // to reach the first child. From the parts, Down lands on level 3, the schedules, and the
        // next Down reaches level 4, the posts of schedule 0001.
        Toets(1, Qt::Key_Down);
        Toets(101, Qt::Key_Home);
        Toets(101, Qt::Key_Down);
        Toets(301, Qt::Key_Home);
        Toets(301, Qt::Key_Down);
        QCOMPARE(scherm->Stand().Niveau, qint16(4));
    }
    // Uses the search frame of level 4. The number is typed without leading zeros, because
    // postsoorten passes "5" or "10".
    void ZoekPost(const QString& nummer)
    {
        kk::Deel<QToolButton>(scherm, "cmdZoeken", 4)->click();
        QTest::keyClicks(kk::Deel<QLineEdit>(scherm, "txtZoeken", 4), nummer);
        QTest::keyClick(kk::Deel<QLineEdit>(scherm, "txtZoeken", 4), Qt::Key_Return);
    }

private slots:
    // Runs once. Everything inserted here is read by the read-only tests below, so a change to
    // these rows changes their expected texts.
    void initTestCase()
    {
        kk::ZetEditorbegin();
        db = std::make_unique<kk::Testdatabase>("editor_scherm", kk::Editortabellen() << "P00000001");
        QVERIFY(db->ok());
        kk::MaakBonEnWeken();
        // The voucher, a weeks row of weight 100 and the waybill that schedule 0002 refers to
        // through VRNR. niveausOmlaagEnOmhoog shows that schedule locked, with "Uitvoerderbon:
        // B-77" and its waybill marked ready.
        Uitvoeren("insert into BON (NUMID) values ('B-77')");
        Uitvoeren("insert into WEKEN (NUMID, GEWICHT) values ('2024-03-05', 100)");
        Uitvoeren("insert into VRACHTBRIEF (NUMID, BEWERKING) values ('2024030001', 1)");
        // Project 1 has the weight factor 0,00785 and a delivered weight of 1234.5.
        // opentOpEersteProject expects them back as "0,007850" and "      1234,50", in Dutch
        // notation.
        Uitvoeren("insert into PROJECT (NUMID, OMSCHRY, SOORTGW, NETTOJN, GELEV_GW, STARTPR) values "
                  "('0001', 'Brug', '0,00785', 'J', 1234.5, '2024-02-01'), ('0002', 'Tunnel', '', 'N', 0, '2024-02-01'), "
                  "('0003', 'Dijk', '', 'N', 0, '2024-02-01')");
        // Parts 01 and 02 belong to project 1, and part 01 of project 2 has the same number, so
        // browsing must keep to the shown project's parts.
        Uitvoeren("insert into ONDERDEEL (NUMID, OMSCHRIJVING, KOPID) values ('01', 'Fundering', 1), ('02', 'Wanden', 1), "
                  "('01', 'Kelder', 2)");
        Uitvoeren("insert into KNIKKAART (NUMID, OMSCHRIJVING, CDATUM, LDATUM, GEWICHT, VRNR, BONNR, ONDID) values "
                  "('0001', 'Poeren', '01-03-24', '05-03-24', 0, '', 0, 1), "
                  "('0002', 'Balken', '01-03-24', '', 7, '2024030001', 1, 1)");
        Uitvoeren("insert into DIAMETER (NUMID, BEUGEL, DOORN, KORR, OMSCH) values ('10', 'A', '40', 10, 'Staal 10')");
        // A bar of two 1000-long segments, each followed by +90°. schetsVanEenStaaf finds the
        // second angle box hidden, so the angle after the last segment is not shown.
        const QString staaf = SegmentEditorscherm("020170320170", "1000", Plus90Editorscherm) + SegmentEditorscherm("320170320020", "1000", Plus90Editorscherm);
        Post("0001", "005", "10", "9", staaf, 0, 1.23);
        Post("0002", "0", "10", "0", "S  300   12    011310", 0, 7.42);
        Post("0003", "999", "10", "H", "H  500", 0, 0.49);
        Post("0004", "998", "10", "K", "K 1200  450", 0, 0.75);
        Post("0005", "N", "Q188A", "N", kk::editor::Netrecord("Q188A", "8-150", "8-150", 5000, 2150, 32.5, 10), 32.5, 32.5);
        Post("0006", "N", "Q188", "N", "Q1888-150   6-200   500  215  ", 0, 0);
        Post("0007", "P", "", "P", kk::editor::Pasnetrecord("Q18", "8-150", "6-200", "250", "120,5", 10), 12.5, 12.5);
        // Posts 0008 and 0009 share one record and differ only in kind, S or C. The label above
        // the frame shows this as "SUPP:H23" or "CONS:H23".
        Post("0008", "S", "H23", "S", " H23 6002,50", 2.5, 2.5);
        Post("0009", "", "H23", "C", " H23 6002,50", 2.5, 2.5);
        Post("0010", "D", "", "D", "", 1.25, 1.25);
        // 0011 has an empty kind and is the highest number. Going down to the posts shows it
        // first, and its kind is shown as 9, a shaped bar.
        Post("0011", "", "10", "", staaf, 0, 1);
        // Belongs to schedule 2, so its weight of 99 must stay out of the sum checked in
        // sluitenOpDePostenSlaatGewichtOp.
        Post("0001", "005", "10", "9", staaf, 0, 99, 2);  // a post of the other schedule
    }
    void cleanupTestCase()
    {
        delete scherm;
        db.reset();
        kk::Klok::Terug();
    }
    // Runs after every test, also after a failing QCOMPARE that returned before the test's own
    // resets. A ParameterW1[5] left at 11, or a language left other than NE, would change the
    // tests that follow.
    void cleanup()
    {
        Verbinding.proefonderbreking = nullptr;
        ParameterW1[5] = 0;
        delete scherm;
        dialogen.berichten.clear();
        // The other tests see the screen's own Dutch captions.
        Taalcode = "NE";
        Uitvoeren("drop table if exists TALEN");
        TekstenVernieuwen();
    }

    // A fresh editor starts at level 0 on the first project, with nothing being edited, so OK and
    // Cancel are off.
    void opentOpEersteProject()
    {
        Open();
        QCOMPARE(scherm->Stand().Niveau, qint16(0));
        QCOMPARE(T(1), QString("0001"));
        QCOMPARE(T(2), QString("Brug"));
        QCOMPARE(T(11), QString("01-02-2024"));
        QCOMPARE(T(17), QString("0,007850"));
        QCOMPARE(T(30), QString("      1234,50"));
        QCOMPARE(scherm->windowTitle(), QString("0001 Brug"));
        QCOMPARE(scherm->Stand().ProjectID, 1.0);
        QCOMPARE(scherm->Stand().Niveautabellen[4], QString("P00000001"));
        QVERIFY(!scherm->IsBewerken());
        QVERIFY(!kk::Deel<QPushButton>(scherm, "cmdOK")->isEnabled());
        QVERIFY(!kk::Deel<QPushButton>(scherm, "cmdCancel")->isEnabled());
        QVERIFY(kk::Deel<QToolButton>(scherm, "cmdRegels", 1)->isEnabled());
        QVERIFY(kk::Tekstbox(scherm, 23)->isHidden());
        QVERIFY(kk::Tekstbox(scherm, 418)->isHidden());
        // Seventeen post fields without welding. The lassen test expects 18 with MetLassen on.
        QCOMPARE(scherm->Stand().AantalVelden[4], qint16(17));
        // The boxes are laid out in twips at 15 twips a pixel: 5 x 120 = 600 twips, and 600 / 15 =
        // 40 pixels.
        QCOMPARE(kk::Tekstbox(scherm, 1)->width(), 40);  // 5 x 120 twips
        QCOMPARE(kk::Tekstbox(scherm, 401)->objectName(), QString("Tekst_401"));
        QCOMPARE(kk::Deel<QToolButton>(scherm, "Richting", 42)->objectName(), QString("Richting_42"));
        QCOMPARE(scherm->Stand().Veldformaat[409], QString("#####0"));
        QCOMPARE(scherm->Stand().Veldformaat[423], QString("##0.0"));
        QVERIFY(dialogen.berichten.isEmpty());
    }

    // Ctrl+Left and Ctrl+Right browse the three projects and wrap around at either end. Keys are
    // stored as int so they fit a QList<int> column.
    void bladeren_data()
    {
        QTest::addColumn<QList<int>>("toetsen");
        QTest::addColumn<QString>("nummer");
        QTest::newRow("previous on the first wraps to the last") << QList<int>{Qt::Key_Left} << "0003";
        QTest::newRow("next") << QList<int>{Qt::Key_Right} << "0002";
        QTest::newRow("next on the last wraps to the first") << QList<int>{Qt::Key_End, Qt::Key_Right} << "0001";
        QTest::newRow("first after last") << QList<int>{Qt::Key_End, Qt::Key_Home} << "0001";
        QTest::newRow("previous twice") << QList<int>{Qt::Key_Left, Qt::Key_Left} << "0002";
        // At level 0 there is nothing above, so Ctrl+Up leaves project 0002 shown and the level at
        // 0.
        QTest::newRow("up at the projects does nothing") << QList<int>{Qt::Key_Right, Qt::Key_Up} << "0002";
    }
    void bladeren()
    {
        QFETCH(QList<int>, toetsen);
        QFETCH(QString, nummer);
        Open();
        // Turns each stored int back into a key and sends it to box 1, one after another.
        for (int t : toetsen) Toets(1, Qt::Key(t));
        QCOMPARE(T(1), nummer);
        QCOMPARE(scherm->Stand().HuidigNummer, nummer);
        QCOMPARE(scherm->Stand().Niveau, qint16(0));
        QCOMPARE(scherm->Stand().ProjectID, double(nummer.toInt()));
    }

    void niveausOmlaagEnOmhoog()
    {
        Open();
        Toets(1, Qt::Key_Down);
        QCOMPARE(scherm->Stand().Niveau, qint16(1));
        QCOMPARE(T(101), QString("02"));  // going down shows the last child
        QVERIFY(!kk::Deel<QFrame>(scherm, "Raam", 1)->isHidden());
        QVERIFY(!kk::Tekstbox(scherm, 1)->isEnabled());
        Toets(101, Qt::Key_Right);
        QCOMPARE(T(101), QString("01"));
        QCOMPARE(scherm->Stand().OnderdeelID, 1.0);
        // Ctrl+Down from the parts skips level 2 and lands on level 3, showing the last schedule
        // of part 01.
        Toets(101, Qt::Key_Down);
        QCOMPARE(scherm->Stand().Niveau, qint16(3));
        QCOMPARE(T(301), QString("0002"));
        // A schedule with a voucher is locked; its waybill is reported ready.
        QCOMPARE(kk::Deel<QLabel>(scherm, "Vrachtlabel")->text(), QString("Uitvoerderbon: B-77"));
        QCOMPARE(kk::Deel<QLabel>(scherm, "Vracht1label")->text(), QString("Vrachtbrief: 2024030001*"));
        QVERIFY(scherm->Stand().Vergrendeld);
        QCOMPARE(scherm->Stand().VrachtStatus, qint16(1));
        // A locked schedule's number box is painted grey (192, 192, 192).
        QCOMPARE(kk::Tekstbox(scherm, 301)->palette().color(QPalette::Base), QColor(192, 192, 192));
        QCOMPARE(T(306), QString());  // stock bookings off: the empty delivery date stays
        Toets(301, Qt::Key_Left);
        QCOMPARE(T(301), QString("0001"));
        QCOMPARE(kk::Deel<QLabel>(scherm, "Vrachtlabel")->text(), QString());
        QCOMPARE(kk::Deel<QLabel>(scherm, "Vracht1label")->text(), QString(" "));
        QVERIFY(!scherm->Stand().Vergrendeld);
        // The delivery date of the schedule now shown is kept so that a later change can be
        // compared with it.
        QCOMPARE(scherm->Stand().OudeLeverdatum, QString("05-03-24"));
        Toets(301, Qt::Key_Down);
        QCOMPARE(scherm->Stand().Niveau, qint16(4));
        // The posts open on the last post number, 0011, as every level opens on its last record.
        QCOMPARE(T(401), QString("0011"));
        QCOMPARE(scherm->Stand().PostSoort, QString("9"));  // an empty kind shows as a shaped bar
        Toets(401, Qt::Key_Down);  // nothing below the posts
        QCOMPARE(scherm->Stand().Niveau, qint16(4));
        Toets(401, Qt::Key_Up);
        QCOMPARE(scherm->Stand().Niveau, qint16(3));
        QCOMPARE(T(301), QString("0001"));
        QVERIFY(kk::Deel<QFrame>(scherm, "Raam", 4)->isHidden());
        QVERIFY(kk::Tekstbox(scherm, 301)->isEnabled());
        kk::Deel<QToolButton>(scherm, "cmdTerug", 1)->click();
        QCOMPARE(T(101), QString("01"));
        kk::Deel<QToolButton>(scherm, "cmdTerug", 0)->click();
        QCOMPARE(scherm->Stand().Niveau, qint16(0));
        QCOMPARE(T(1), QString("0001"));
        QVERIFY(!scherm->IsBewerken());
    }

    // For each kind, which sub-frame alone is visible and the exact texts of some boxes, padding
    // included. For some kinds the record text Stand().Vormfiguur must hold is given too.
    void postsoorten_data()
    {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("raam");     // the visible sub-frame, empty for none
        QTest::addColumn<QStringList>("velden");  // box=text pairs
        QTest::addColumn<QString>("vormfiguur");
        QTest::newRow("shaped bar") << "0001" << "9" << "StaafFrame" << QStringList{"501= 100", "505= 100", "409=   200", "413=      1,23"} << "";
        QTest::newRow("spiral") << "0002" << "0" << "Helix" << QStringList{"701=   30", "704=   12", "702= 1131"} << "";
        QTest::newRow("half circle") << "0003" << "H" << "Hcircel" << QStringList{"710=   50"} << "";
        QTest::newRow("quarter circle") << "0004" << "K" << "Kcircel" << QStringList{"720=  120", "721=   45"} << "";
        QTest::newRow("mesh") << "0005" << "N" << "Netframe" << QStringList{"420=Q188A     ", "423= 500,0", "404=     32,50", "409=     0"} << "";
        QTest::newRow("older mesh") << "0006" << "N" << "Netframe"
                                    << QStringList{"420=Q188      ", "421=8-150     ", "423= 500  ", "404=      0,00"}
                                    << "N         Q188      8-150     6-200      500   215  ";
        QTest::newRow("fitted mesh") << "0007" << "P" << "Netframe" << QStringList{"420=Q18       ", "424= 120,5", "404=     12,50"} << "";
        QTest::newRow("support") << "0008" << "S" << "Ligframe" << QStringList{"403=H23"} << " H23 6002,50";
        QTest::newRow("construction") << "0009" << "C" << "Ligframe" << QStringList{"403=H23"} << " H23 6002,50";
        QTest::newRow("sundry") << "0010" << "D" << "" << QStringList{"404=      1,25"} << QString(36, ' ');
    }
    void postsoorten()
    {
        QFETCH(QString, nummer);
        QFETCH(QString, soort);
        QFETCH(QString, raam);
        QFETCH(QStringList, velden);
        QFETCH(QString, vormfiguur);
        Open();
        NaarPosten();
        // Drops the leading zeros for ZoekPost: "0005" becomes "5" and "0010" becomes "10", since
        // its last digit is 0.
        ZoekPost(nummer.right(1) == "0" ? nummer.right(2) : nummer.right(1));
        QCOMPARE(T(401), nummer);
        QCOMPARE(scherm->Stand().PostSoort, soort);
        // Exactly one of the six frames is visible, the one named raam. For a sundry post raam is
        // empty, so all six must be hidden.
        for (QWidget* w : {static_cast<QWidget*>(kk::Deel<kk::editor::Schetsraam>(scherm, "StaafFrame")), static_cast<QWidget*>(kk::Deel<QFrame>(scherm, "Netframe")),
                           static_cast<QWidget*>(kk::Deel<QFrame>(scherm, "Ligframe")), static_cast<QWidget*>(kk::Deel<QFrame>(scherm, "Hcircel")),
                           static_cast<QWidget*>(kk::Deel<QFrame>(scherm, "Helix")), static_cast<QWidget*>(kk::Deel<QFrame>(scherm, "Kcircel"))})
            QCOMPARE(!w->isHidden(), w->objectName() == raam);
        for (const QString& v : velden) {
            // Each pair "box=text" is split at its first '='. The text after it may start with
            // spaces and is compared whole.
            int box = v.section('=', 0, 0).toInt();
            QCOMPARE(T(box), v.section('=', 1));
        }
        if (!vormfiguur.isEmpty()) QCOMPARE(scherm->Stand().Vormfiguur, vormfiguur);
        // The open fields of the kind; the code field never.
        const QString masker = kk::editor::Weergavemasker(soort, false);
        QCOMPARE(scherm->Stand().VeldMasker, masker);
        for (int i = 1; i < masker.size(); ++i)
            QCOMPARE(kk::Tekstbox(scherm, 400 + i)->isEnabled(), masker[i - 1] == '1');
        if (soort == "S") QCOMPARE(kk::Deel<QLabel>(scherm, "lblLigger")->text(), QString("SUPP:H23"));
        if (soort == "C") QCOMPARE(kk::Deel<QLabel>(scherm, "lblLigger")->text(), QString("CONS:H23"));
        QVERIFY(!scherm->IsBewerken());
    }

    // Opens post 0001, the two-segment bar, and checks where its sketch puts the boxes and what
    // the recomputation shows.
    void schetsVanEenStaaf()
    {
        Open();
        NaarPosten();
        ZoekPost("1");
        QLineEdit* lengte = kk::Tekstbox(scherm, 501);
        QVERIFY(!lengte->isHidden());
        // 100 and 200 twips at 15 twips a pixel are 6.7 and 13.3 pixels, which round to (7, 13).
        QCOMPARE(lengte->pos(), QPoint(7, 13));  // 100 and 200 twips
        QVERIFY(kk::Tekstbox(scherm, 505)->isVisible());
        QVERIFY(kk::Tekstbox(scherm, 541)->isVisible());
        QCOMPARE(T(541), Plus90Editorscherm);
        QVERIFY(kk::Tekstbox(scherm, 542)->isHidden());  // no angle after the last segment
        QVERIFY(kk::Tekstbox(scherm, 502)->isHidden());  // no taper
        QVERIFY(kk::Tekstbox(scherm, 509)->isHidden());  // no third segment
        // Four characters per segment, one for each of its boxes 501-504 and 505-508. Only the
        // first box of each is shown, followed by 42 zeros for the remaining boxes and a closing
        // 1: 51 characters in all.
        QCOMPARE(scherm->Stand().StaafMasker, QString("1000") + "1000" + QString(42, '0') + "1");
        QCOMPARE(kk::Deel<kk::editor::Schetsraam>(scherm, "StaafFrame")->Getoond().aantal, 2);
        // The computation of the shown post.
        scherm->BepalenWaardes();
        QCOMPARE(T(409), QString("   200"));
        QCOMPARE(T(410), QString("   199"));
        QCOMPARE(T(411), QString("     0"));
        QCOMPARE(T(412), QString("      1,23"));
        QCOMPARE(scherm->Stand().Diametercorrectie, 10.0);
        QCOMPARE(scherm->Stand().Bewerkingscode, QString("JA40 Staal 10  "));
    }

    // A search for 77 finds no project. The screen then shows the empty project 0000, with ID 0,
    // and its child level cannot be opened.
    void zoekenZonderUitkomst()
    {
        Open();
        kk::Deel<QToolButton>(scherm, "cmdZoeken", 0)->click();
        QVERIFY(scherm->IsBewerken());
        QTest::keyClicks(kk::Deel<QLineEdit>(scherm, "txtZoeken", 0), "77");
        QTest::keyClick(kk::Deel<QLineEdit>(scherm, "txtZoeken", 0), Qt::Key_Return);
        QCOMPARE(T(1), QString("0000"));
        QCOMPARE(T(2), QString());
        QVERIFY(!kk::Tekstbox(scherm, 1)->isEnabled());
        QVERIFY(!kk::Deel<QToolButton>(scherm, "cmdRegels", 1)->isEnabled());
        QCOMPARE(scherm->Stand().HuidigNummer, QString());
        QCOMPARE(scherm->Stand().ProjectID, 0.0);
        QCOMPARE(T(30), QString("0"));
        // Escape leaves a search without looking anything up.
        kk::Deel<QToolButton>(scherm, "cmdZoeken", 0)->click();
        QTest::keyClick(kk::Deel<QLineEdit>(scherm, "txtZoeken", 0), Qt::Key_Escape);
        QVERIFY(kk::Deel<QFrame>(scherm, "Zoeken", 0)->isHidden());
        QVERIFY(!scherm->IsBewerken());
        QCOMPARE(T(1), QString("0001"));
        kk::Deel<QToolButton>(scherm, "cmdZoeken", 0)->click();
        QTest::keyClicks(kk::Deel<QLineEdit>(scherm, "txtZoeken", 0), "77");
        QTest::keyClick(kk::Deel<QLineEdit>(scherm, "txtZoeken", 0), Qt::Key_Return);
        // With nothing shown, the arrows all lead to the first project.
        kk::Deel<QToolButton>(scherm, "Richting", 2)->click();
        QCOMPARE(T(1), QString("0001"));
        QVERIFY(!scherm->IsBewerken());
    }

    // With no project shown, the delivered weight takes no typing: an OK after it wrote a
    // logbook line for an update of no row at all and showed nothing wrong.
    void leegProjectniveauZonderGeleverdGewicht()
    {
        Open();
        QVERIFY(kk::Tekstbox(scherm, 30)->isEnabled());
        kk::Deel<QToolButton>(scherm, "cmdZoeken", 0)->click();
        QTest::keyClicks(kk::Deel<QLineEdit>(scherm, "txtZoeken", 0), "77");
        QTest::keyClick(kk::Deel<QLineEdit>(scherm, "txtZoeken", 0), Qt::Key_Return);
        // HuidigID 0 means no project row is shown, so box 30 must be disabled and must not keep
        // the focus.
        QCOMPARE(scherm->Stand().HuidigID, 0.0);
        QVERIFY(!kk::Tekstbox(scherm, 30)->isEnabled());
        QVERIFY(!kk::Tekstbox(scherm, 30)->hasFocus());
        // A new project may carry a delivered weight again; so does a project shown.
        kk::Deel<QToolButton>(scherm, "cmdNew", 0)->click();
        QVERIFY(kk::Tekstbox(scherm, 30)->isEnabled());
        kk::Deel<QPushButton>(scherm, "cmdCancel")->click();
        kk::Deel<QToolButton>(scherm, "Richting", 0)->click();
        QCOMPARE(T(1), QString("0001"));
        QVERIFY(kk::Tekstbox(scherm, 30)->isEnabled());
    }

    // A key held with Alt or Ctrl is a command: in a box whose first key replaces its text it
    // must not type its letter (Alt+O while OK is still off emptied the description).
    void altOfCtrlTyptNiets_data()
    {
        QTest::addColumn<int>("veld");
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("Alt+O in the description") << 2 << int(Qt::Key_O) << int(Qt::AltModifier) << "Brug";
        QTest::newRow("Alt+C in the contractor") << 3 << int(Qt::Key_C) << int(Qt::AltModifier) << "";
        QTest::newRow("Alt+Shift+O in the net flag") << 18 << int(Qt::Key_O) << int(Qt::AltModifier | Qt::ShiftModifier) << "J";
        QTest::newRow("Ctrl+O in the description") << 2 << int(Qt::Key_O) << int(Qt::ControlModifier) << "Brug";
    }
    void altOfCtrlTyptNiets()
    {
        QFETCH(int, veld);
        QFETCH(int, toets);
        QFETCH(int, mod);
        QFETCH(QString, tekst);
        Open();
        // Checks the starting text first. An empty contractor box would otherwise prove nothing
        // about a typed letter.
        QCOMPARE(T(veld), tekst);
        QLineEdit* t = kk::Tekstbox(scherm, veld);
        t->setFocus();
        const QString letter = QString(QChar(toets)).toLower();
        // A plain key click with the modifier held and no delay.
        QTest::keyClick(t, Qt::Key(toets), Qt::KeyboardModifiers(mod), 0);
        // The same key sent again with its letter as the event's text, as a real keyboard would
        // send it. A box that reads the event text must still ignore it while Alt or Ctrl is down.
        QTest::sendKeyEvent(QTest::Click, t, Qt::Key(toets), letter, Qt::KeyboardModifiers(mod));
        QCOMPARE(T(veld), tekst);
        QVERIFY(!scherm->IsBewerken());
        QVERIFY(!kk::Deel<QPushButton>(scherm, "cmdOK")->isEnabled());
    }

    // The mesh type shows whole and the mesh sketch is no bar.
    void netboxenBreedGenoeg()
    {
        Open();
        NaarPosten();
        ZoekPost("5");
        QLineEdit* type = kk::Tekstbox(scherm, 420);
        QCOMPARE(type->text(), QString("Q188A     "));
        // The box must fit the full type text plus 8 pixels of frame and margin, so "Q188A" is not
        // cut off.
        QVERIFY(type->width() >= type->fontMetrics().horizontalAdvance(type->text()) + 8);
        auto* schets = kk::Deel<QFrame>(scherm, "Netframe")->findChild<QWidget*>("Netschets");
        QVERIFY(schets);
        // Not wider than twice its height, so the sketch is not drawn as a flat strip.
        QVERIFY(schets->width() <= 2 * schets->height());
    }

    // The turns are typed over, like the spiral's other numbers: 15 over 12 gives 15.
    void wendingenOvertypen()
    {
        Open();
        NaarPosten();
        ZoekPost("2");
        QCOMPARE(T(704).trimmed(), QString("12"));
        kk::Tekstbox(scherm, 701)->setFocus();
        // Enter in the diameter moves to the turns, box 704.
        QTest::keyClick(kk::Tekstbox(scherm, 701), Qt::Key_Return);
        QVERIFY(kk::Tekstbox(scherm, 704)->hasFocus());
        // The first key replaces the whole text, so "15" over "12" leaves "15" and not "1215" or
        // "1512".
        QTest::keyClicks(kk::Tekstbox(scherm, 704), "15");
        QCOMPARE(T(704), QString("15"));
        // Escape ends the edit begun by the typing, so cleanup deletes an editor that is not
        // editing.
        QTest::keyClick(kk::Tekstbox(scherm, 704), Qt::Key_Escape);
    }

    // The spiral frame names its turns in the user's language beside its diameter: the caption
    // that begins with "#" is translated from the program's start texts like every other.
    void spiraalInDeTaal_data()
    {
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QString>("doorsnede");
        QTest::addColumn<QString>("wendingen");
        QTest::newRow("German") << "DU" << "Durchmesser" << "# Windungen";
        QTest::newRow("English") << "EN" << "Diameter" << "# Turns";
        QTest::newRow("Dutch") << "NE" << "Doorsnede" << "# Wendingen";
    }
    void spiraalInDeTaal()
    {
        QFETCH(QString, taal);
        QFETCH(QString, doorsnede);
        QFETCH(QString, wendingen);
        QString talen = QStringLiteral("TALEN");
        // Builds TALEN and loads the start texts before the editor exists, because the captions
        // are read when the screen is built. Taalcode is set last, just before Open. cleanup drops
        // the table and sets NE back.
        MaakTabel(talen);
        bool ok = false;
        const auto teksten = LeesTekstbestand(Begintekstbestand(), &ok);
        QVERIFY(ok);
        QVERIFY(LaadTeksten(teksten) > 0);
        TekstenVernieuwen();
        Taalcode = taal;
        Open();
        NaarPosten();
        ZoekPost("2");
        QVERIFY(kk::Deel<QFrame>(scherm, "Helix")->isVisible());
        QCOMPARE(kk::Deel<QLabel>(scherm, "lblTekst701")->text(), doorsnede);
        QCOMPARE(kk::Deel<QLabel>(scherm, "lblTekst704")->text(), wendingen);
    }

    // The list of post kinds goes with the code field, also when Annuleren follows a code that
    // is not there.
    void soortenlijstNaNietAanwezig()
    {
        Open();
        NaarPosten();
        // Ctrl+N in the post number starts a new post. The focus goes to the code, box 402, and
        // the list of kinds opens beside it.
        Toets(401, Qt::Key_N);
        QVERIFY(kk::Tekstbox(scherm, 402)->hasFocus());
        QVERIFY(kk::Deel<QListWidget>(scherm, "Soorten")->isVisible());
        QTest::keyClicks(kk::Tekstbox(scherm, 402), "7");
        QTest::keyClick(kk::Tekstbox(scherm, 402), Qt::Key_Return);
        // The unknown code 7 is reported padded to three digits, "007", and the list stays open
        // while the code is being corrected.
        QCOMPARE(dialogen.berichten, QStringList{"007 is niet aanwezig!"});
        QVERIFY(kk::Deel<QListWidget>(scherm, "Soorten")->isVisible());
        // Escape cancels the new post, and the list must close with it.
        QTest::keyClick(kk::Tekstbox(scherm, 402), Qt::Key_Escape);
        QVERIFY(!scherm->IsBewerken());
        QVERIFY(kk::Deel<QListWidget>(scherm, "Soorten")->isHidden());
    }

    // Every tool button shows a picture and says what it does; no text stands in for a picture.
    void knoppenMetPlaatjes()
    {
        Open();
        const auto knoppen = scherm->findChildren<QToolButton*>();
        // More than 20 tool buttons, so a screen that built none of them cannot pass the loop
        // below unchecked.
        QVERIFY(knoppen.size() > 20);
        for (QToolButton* b : knoppen) {
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
            QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName() + ": " + b->text()));
        }
        QCOMPARE(scherm->findChild<QToolButton*>("Richting_0")->toolTip(), QString("Naar de eerste"));
    }

    void nieuwEnAnnuleren()
    {
        Open();
        // Ctrl+End shows the last project, 0003. Ctrl+N then proposes 0004, while HuidigNummer
        // still holds the number of the record left behind.
        Toets(1, Qt::Key_End);
        Toets(1, Qt::Key_N);
        QVERIFY(scherm->Stand().NieuwRecord);
        QVERIFY(scherm->IsBewerken());
        QVERIFY(kk::Deel<QPushButton>(scherm, "cmdOK")->isEnabled());
        QCOMPARE(T(1), QString("0004"));
        QCOMPARE(T(2), QString(" "));
        QCOMPARE(scherm->Stand().HuidigID, 0.0);
        QCOMPARE(scherm->Stand().HuidigNummer, QString("0003"));
        // An edit refuses the close.
        QVERIFY(!scherm->close());
        QVERIFY(scherm);
        QTest::keyClick(kk::Tekstbox(scherm, 2), Qt::Key_Escape);
        QVERIFY(!scherm->IsBewerken());
        QCOMPARE(T(1), QString("0003"));
        QCOMPARE(T(2), QString("Dijk"));
        QVERIFY(!scherm->Stand().NieuwRecord);
        QVERIFY(scherm->close());
        // QTRY_VERIFY spins the event loop until the QPointer goes null, so a deferred deletion
        // after the close also passes.
        QTRY_VERIFY(!scherm);
    }

    void nieuwePost()
    {
        Open();
        NaarPosten();
        ZoekPost("5");
        // A new post after post 0005 is numbered 0012, one above the highest number 0011. Its kind
        // and shape start empty, so no frame is shown.
        Toets(401, Qt::Key_N);
        QCOMPARE(T(401), QString("0012"));
        QCOMPARE(T(414), QString("RD"));
        QCOMPARE(T(416), QString("Kelder"));
        QCOMPARE(T(417), QString(" "));
        QCOMPARE(scherm->Stand().PostSoort, QString());
        QCOMPARE(scherm->Stand().Vormfiguur, QString());
        QVERIFY(kk::Deel<QFrame>(scherm, "Netframe")->isHidden());
        QVERIFY(kk::Tekstbox(scherm, 402)->hasFocus());
        QTest::keyClick(kk::Tekstbox(scherm, 402), Qt::Key_Escape);
        // Escape puts back the post shown before New.
        QCOMPARE(T(401), QString("0005"));
    }

    void label1SluitMiddenInEenWijziging()
    {
        Open();
        Toets(1, Qt::Key_N);
        QVERIFY(scherm->IsBewerken());
        // A click on Label1 closes the editor even in the middle of an edit, unlike close() in
        // nieuwEnAnnuleren.
        QTest::mouseClick(kk::Deel<QLabel>(scherm, "Label1"), Qt::LeftButton);
        QTRY_VERIFY(!scherm);
    }

    void tweeEditors()
    {
        Open();
        QPointer<frmAlgemeen> eerste = scherm;
        Toets(1, Qt::Key_Down);
        // The second editor starts at level 0, while the first stays on level 1 with part 02. The
        // two keep separate Stand() states.
        frmAlgemeen* tweede = Open();
        QCOMPARE(tweede->Stand().Niveau, qint16(0));
        QCOMPARE(eerste->Stand().Niveau, qint16(1));
        QCOMPARE(kk::Tekstbox(eerste, 101)->text(), QString("02"));
        delete eerste;
    }

    void enterGaatDoorDeVelden()
    {
        Open();
        kk::Tekstbox(scherm, 1)->setFocus();
        QTest::keyClick(kk::Tekstbox(scherm, 1), Qt::Key_Return);
        // Enter moves the focus to the next field and changes HuidigVeld, without starting an
        // edit.
        QCOMPARE(scherm->Stand().HuidigVeld, qint16(2));
        QVERIFY(kk::Tekstbox(scherm, 2)->hasFocus());
        kk::Tekstbox(scherm, 22)->setFocus();
        QTest::keyClick(kk::Tekstbox(scherm, 22), Qt::Key_Return);
        QCOMPARE(scherm->Stand().HuidigVeld, qint16(1));  // after the last counted field, the first
        QVERIFY(!scherm->IsBewerken());           // Enter saves nothing and changes nothing
    }

    void enterDoorEenPost()
    {
        Open();
        NaarPosten();
        ZoekPost("1");
        kk::Tekstbox(scherm, 401)->setFocus();
        QList<int> bezocht;
        for (int i = 0; i < 11; ++i) {
            // Each click on cmdDummy moves to the next open field, as Enter does. Eleven clicks
            // pass the ten open fields of the bar and return to 401.
            kk::Deel<QPushButton>(scherm, "cmdDummy")->click();
            bezocht << scherm->Stand().HuidigVeld;
        }
        // A stored shaped bar's display mask opens the bend code too.
        QCOMPARE(bezocht, (QList<int>{403, 405, 501, 505, 406, 407, 414, 415, 416, 417, 401}));
        QVERIFY(!scherm->IsBewerken());
    }

    void lassen()
    {
        // Set before Open, because the count of post fields is checked right after the editor is
        // built; it is set back at the end.
        MetLassen = true;
        Open();
        QCOMPARE(scherm->Stand().AantalVelden[4], qint16(18));
        QVERIFY(!kk::Tekstbox(scherm, 418)->isHidden());
        NaarPosten();
        QCOMPARE(scherm->Stand().VeldMasker.size(), 18);
        QCOMPARE(scherm->Stand().VeldMasker.back(), QChar('1'));
        QCOMPARE(T(418), QString());  // the welding column, not the record that stands at column 18
        MetLassen = false;
    }

    void hoofdvensterOpentDeEditor()
    {
        // Makes the editor known to the main window. Activating the window opens one editor,
        // OpenScherm opens a second, and SluitKinderen must be able to close both.
        kk::editor::Registreer();
        MDIKnikkaarten hoofd;
        hoofd.show();
        QApplication::setActiveWindow(&hoofd);
        QTRY_VERIFY(hoofd.IsGeactiveerd());
        QPointer<frmAlgemeen> editor = hoofd.findChild<frmAlgemeen*>();
        QVERIFY(editor);
        QCOMPARE(kk::Tekstbox(editor, 1)->text(), QString("0001"));
        QVERIFY(hoofd.OpenScherm("frmAlgemeen"));
        QCOMPARE(hoofd.findChildren<frmAlgemeen*>().size(), 2);
        QVERIFY(hoofd.SluitKinderen());
    }

    // From here on the database changes.
    void sluitenOpDePostenSlaatGewichtOp()
    {
        // Starts from known weights, whatever earlier tests booked: weeks at 100 and schedule 1 at
        // 0.
        Uitvoeren("update WEKEN set GEWICHT=100");
        Uitvoeren("update KNIKKAART set GEWICHT=0 where ID=1");
        Open();
        NaarPosten();
        Toets(401, Qt::Key_N);
        // Leaving the posts by a close sums the weights of schedule 1 even when the close is
        // refused during an edit.
        QVERIFY(!scherm->close());  // refused, but the weight is stored
        // The NGEWICHT of posts 0001 to 0011, including the 0 of 0006 and leaving out schedule 2's
        // 99: 62.14. Weeks then go from 100 to 162.14.
        const double som = 1.23 + 7.42 + 0.49 + 0.75 + 32.5 + 0 + 12.5 + 2.5 + 2.5 + 1.25 + 1;
        QCOMPARE(GetalEditorscherm("select GEWICHT from KNIKKAART where ID=1"), som);
        QCOMPARE(GetalEditorscherm("select GEWICHT from WEKEN"), 100 + som);
        // The schedule already holds 62.14, so summing again changes nothing and weeks grow by no
        // more.
        QVERIFY(!scherm->close());  // a second refusal books nothing more
        QCOMPARE(GetalEditorscherm("select GEWICHT from WEKEN"), 100 + som);
        QTest::keyClick(kk::Tekstbox(scherm, 416), Qt::Key_Escape);
        Toets(401, Qt::Key_Up);  // leaving the posts sums once more: nothing changed
        QCOMPARE(GetalEditorscherm("select GEWICHT from WEKEN"), 100 + som);
        QVERIFY(scherm->close());
    }

    // The empty recalculation of the screen's interface changes nothing and says nothing.
    void herberekendhLaatAllesStaan()
    {
        Open();
        NaarPosten();
        const QStringList tabellen{"PROJECT", "ONDERDEEL", "KNIKKAART", "WEKEN", "P00000001", "LOGBOEK"};
        // A snapshot of every table the recalculation could touch. Wijzigingen lists each
        // difference against a second snapshot, so an empty list means nothing changed.
        const auto voor = kk::test::LeesTabellen(tabellen);
        const auto niveau = scherm->Stand().Niveau;
        const auto knikkaart = scherm->Stand().KnikkaartID;
        scherm->Herberekendh();
        QCOMPARE(kk::test::Wijzigingen(voor, kk::test::LeesTabellen(tabellen)), QStringList());
        QVERIFY(dialogen.berichten.isEmpty());
        QCOMPARE(scherm->Stand().Niveau, niveau);
        QCOMPARE(scherm->Stand().KnikkaartID, knikkaart);
        QVERIFY(!scherm->IsBewerken());
    }

    void leverdatumVandaagBijVoorraad()
    {
        kk::Recordset antwoord;
        // Stock bookings on. Opening schedule 0002, whose delivery date is empty, must then show
        // today's date and store it. niveausOmlaagEnOmhoog, with them off, expects the box to stay
        // empty.
        ParameterW1[10] = 1;
        Open();
        Toets(1, Qt::Key_Down);
        Toets(101, Qt::Key_Home);
        Toets(101, Qt::Key_Down);
        QCOMPARE(T(301), QString("0002"));
        QCOMPARE(T(306), QString("12-03-24"));
        antwoord.Open(Verbinding, "select LDATUM from KNIKKAART where ID=2");
        QCOMPARE(antwoord.Tekst(0), QString("12-03-24"));
        antwoord.Close();
        QVERIFY(!scherm->IsBewerken());
        ParameterW1[10] = 0;
    }

    void vervolgstaat()
    {
        kk::Recordset antwoord;
        // With ParameterW1[5] at 11 and schedule 0001 holding 11 posts, Ctrl+N makes a
        // continuation schedule 0003. It copies the description, delivery date and part, has
        // weight 0, and holds the new post 0012.
        ParameterW1[5] = 11;
        Open();
        NaarPosten();
        Toets(401, Qt::Key_End);
        Toets(401, Qt::Key_N);
        // Set back straight after the key that needed it, so the checks below run with the normal
        // setting.
        ParameterW1[5] = 0;
        QCOMPARE(T(401), QString("0012"));
        QCOMPARE(T(301), QString("0003"));
        QCOMPARE(T(302), QString("Poeren"));
        QVERIFY(scherm->Stand().KnikkaartID > 2);
        antwoord.Open(Verbinding, "select NUMID, OMSCHRIJVING, LDATUM, ONDID, GEWICHT from KNIKKAART where ID="
                                       + QString::number(qlonglong(scherm->Stand().KnikkaartID)));
        QCOMPARE(antwoord.Tekst(0), QString("0003"));
        QCOMPARE(antwoord.Tekst(1), QString("Poeren"));
        QCOMPARE(antwoord.Tekst(2), QString("05-03-24"));
        QCOMPARE(antwoord.Getal(3), 1.0);
        QCOMPARE(antwoord.Getal(4), 0.0);
        antwoord.Close();
        QCOMPARE(scherm->Stand().OudGewicht, 0.0);
        QTest::keyClick(kk::Tekstbox(scherm, 402), Qt::Key_Escape);
    }

    // The continuation schedule whose connection breaks before its transaction, at its number's
    // lock: nothing is made, the user is told so at once, the screen stays on the full schedule,
    // and New again makes one.
    void vervolgstaatBreukVoorDeTransactie()
    {
        // Reads through Verbinding.Vraag directly. An empty answer gives 0 through the defaults of
        // value().
        auto getal = [](const QString& opdracht) { return Verbinding.Vraag(opdracht).rijen.value(0).value(0).toDouble(); };
        // Removes the continuation schedules made by earlier tests, so the count starts from the
        // two fixture schedules.
        Uitvoeren("delete from KNIKKAART where ID>2");
        const double aantal = getal("select count(*) from KNIKKAART");
        ParameterW1[5] = 11;
        Open();
        NaarPosten();
        Toets(401, Qt::Key_End);
        // The ID of the full schedule, which the screen must still show after the failed attempt.
        const double vol = scherm->Stand().KnikkaartID;
        {
            // Breaks the connection at the statement that begins with "select GET_LOCK(", before
            // the transaction starts. The block ends the break before the checks run.
            kk::Antwoordbreuk breuk(Verbinding, "select GET_LOCK(");
            Toets(401, Qt::Key_N);
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(dialogen.berichten, QStringList{VerbrokenNietOpgeslagen()});
        QCOMPARE(getal("select count(*) from KNIKKAART"), aantal);
        QCOMPARE(scherm->Stand().KnikkaartID, vol);
        QCOMPARE(T(301), QString("0001"));
        dialogen.berichten.clear();
        Toets(401, Qt::Key_N);
        ParameterW1[5] = 0;
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(getal("select count(*) from KNIKKAART"), aantal + 1);
        QCOMPARE(T(301), QString("0003"));
        QTest::keyClick(kk::Tekstbox(scherm, 402), Qt::Key_Escape);
    }

    // The continuation schedule whose connection breaks at its commit: the answer lost after
    // the server committed, also while the look at what was stored breaks too, or the connection
    // gone before. The user is told what is stored, the screen goes on with a stored one, and New
    // again makes no second one.
    void vervolgstaatNaBreuk_data()
    {
        // Adds the columns bereikt and nazichtBreekt, and the rows for each combination of them.
        kk::Commitgevallen();
    }
    void vervolgstaatNaBreuk()
    {
        QFETCH(bool, bereikt);
        QFETCH(bool, nazichtBreekt);
        auto getal = [](const QString& opdracht) { return Verbinding.Vraag(opdracht).rijen.value(0).value(0).toDouble(); };
        // The schedules of the fixture alone, whatever an earlier test made.
        Uitvoeren("delete from KNIKKAART where ID>2");
        const double aantal = getal("select count(*) from KNIKKAART");
        ParameterW1[5] = 11;
        Open();
        NaarPosten();
        Toets(401, Qt::Key_End);
        const double vol = scherm->Stand().KnikkaartID;

        {
            // The continuation schedule's own commit, not that of the weights written before it.
            kk::Commitbreuk breuk(Verbinding, db->Verbindingstekst(), bereikt,
                                  nazichtBreekt ? kk::Merknazicht() : QString(),
                                  QStringLiteral("insert into KNIKKAART set ID=0"));
            Toets(401, Qt::Key_N);
            QVERIFY(breuk.Gebroken());
        }
        // A row exists only when the commit reached the server.
        QCOMPARE(getal("select count(*) from KNIKKAART"), aantal + (bereikt ? 1 : 0));
        // Only a commit that was reached and then confirmed by the check lets the screen go on to
        // the new schedule at once.
        if (bereikt && !nazichtBreekt) {
            QCOMPARE(dialogen.berichten, QStringList{VerbrokenWelOpgeslagen()});
        } else {
            QCOMPARE(dialogen.berichten, QStringList{bereikt ? Verbroken() : VerbrokenNietOpgeslagen()});
            // The screen stays on the full schedule; New again goes on.
            QCOMPARE(scherm->Stand().KnikkaartID, vol);
            QCOMPARE(T(301), QString("0001"));
            dialogen.berichten.clear();
            Toets(401, Qt::Key_N);
            // A schedule that was stored but could not be confirmed is found by New again and
            // reported as stored. It is not made a second time, so the count below is one more in
            // every case.
            if (bereikt) QCOMPARE(dialogen.berichten, QStringList{VerbrokenWelOpgeslagen()});
            else QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        }
        ParameterW1[5] = 0;
        QCOMPARE(getal("select count(*) from KNIKKAART"), aantal + 1);
        // The screen ends on the newest schedule, whichever path made it.
        QCOMPARE(scherm->Stand().KnikkaartID, getal("select max(ID) from KNIKKAART"));
        QCOMPARE(T(301), QString("0003"));
        QTest::keyClick(kk::Tekstbox(scherm, 402), Qt::Key_Escape);
    }
};

KK_TESTSUITE(tst_editor_scherm, TstEditorscherm, WidgetsEigen)
#include "tst_editorscherm.moc"

