// The editor driven by the keyboard, as a user enters a project, a part, a schedule and its
// posts; the rows, the change log and the planned weights that come of it; failed saves,
// deletion, copying and the recalculations from the screen.
#include "Afdrukopzet.h"
#include "Editortest.h"
#include "NepDialogen.h"
#include "Pdflezer.h"
#include "Schermbesturing.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Klok.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "editor/Postberekening.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"
#include "printing/Staatberekening.h"
#include "printing/frmKnikkaart.h"
#include "printing/frmTotaalstaat2.h"
#include "core/Afdrukken.h"

#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QTableWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace modKnikkaarten;
using kk::Focus;
using kk::Invoer;

namespace {

// Five characters long, so it fills a segment's five-wide angle column exactly; fromUtf8 keeps the
// degree sign intact.
const QString Plus90 = QString::fromUtf8("+90° ");

// A catalogue segment: coordinates, label places, no lengths, the angle and its flags.
QString Segment(const QString& coord, const QString& hoek, const QString& hulp = "N")
{
    // Each segment is 12 + 5×6 + 20 + 5 + 1 + 2 = 70 characters long. The angle therefore starts
    // at offset 62, the flag passed as hulp sits at 67, and the last flag at 69. The tests below
    // read exactly these offsets, plus 70 for the second segment.
    return coord + "010020" "010050" "010080" "010110" "010140" + QString(20, ' ') + hoek.leftJustified(5, ' ') + hulp
           + "NN";
}

// Runs the query with bound parameters and returns the first column of the first row. When there
// is no row it returns "<geen>", so a missing row fails a comparison with a readable value.
QString Tekst(const QString& opdracht, const kk::Parameters& p = {})
{
    kk::Recordset r;
    r.Open(Verbinding, opdracht, p);
    return r.Eof() ? QStringLiteral("<geen>") : r.Tekst(0);
}

// Returns -1 when the query yields no row. A count or a coalesced sum always yields one, so -1 can
// only come from a direct lookup such as the GEWICHT of a week that does not exist.
double GetalEditorinvoer(const QString& opdracht, const kk::Parameters& p = {})
{
    kk::Recordset r;
    r.Open(Verbinding, opdracht, p);
    return r.Eof() ? -1 : r.Getal(0);
}

// Counts every table in the current schema whose name starts with P0. The failed-save test
// compares this count before and after a refused project to show that no post table was created.
int Posttabellen()
{
    return int(GetalEditorinvoer("select count(*) from information_schema.tables where table_schema=database() "
                     "and table_name like 'P0%'"));
}

} // namespace

// The slots run in declaration order against one shared database. Later tests depend on what
// earlier ones saved: project 0001, part 01 and later 02, schedule 0001 with posts 0001 to 0005,
// and the posttabel name. Running a single slot alone will therefore not reproduce its data.
class TstEditorinvoer : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    // Created once in initTestCase and reset in cleanupTestCase, so every test sees the rows the
    // previous ones left.
    std::unique_ptr<kk::Testdatabase> db;
    // A QPointer, so it becomes null if the form is destroyed elsewhere; deleting a null QPointer
    // does nothing.
    QPointer<frmAlgemeen> scherm;
    // Set only by projectMetKeyboard from the new project's ID. Every later query on posts depends
    // on it.
    QString posttabel;

    // Deletes the previous form first, so each test starts from a newly opened screen whose state
    // is read back from the database rather than carried over from an earlier test.
    frmAlgemeen* Open()
    {
        delete scherm;
        scherm = kk::OpenEditor();
        return scherm;
    }
    // Text of the numbered box. Boxes are numbered level × 100 plus field, e.g. 1 to 18 for the
    // project, 101 for the part, 301 for the schedule, 401 for the post, and 500 and up for the
    // sub-frames.
    QString T(int i) const { return kk::Tekstbox(scherm, i)->text(); }
    // Reads the number from the focused widget's object name after the six-character prefix
    // "Tekst_", e.g. "Tekst_402" gives 402. It returns -1 when nothing has focus or the focus is
    // on a button, so a comparison then fails clearly.
    int Veld() const
    {
        auto* w = Focus();
        return w && w->objectName().startsWith("Tekst_") ? w->objectName().mid(6).toInt() : -1;
    }
    // Sent to whichever widget has focus, since the screen's level navigation reacts to Ctrl+arrow
    // keys on its boxes.
    void Ctrl(Qt::Key k) { QTest::keyClick(Focus(), k, Qt::ControlModifier); }
    // Walks the levels with Ctrl+Down, from the project to the part and then the schedule, and on
    // to the posts (level 4). The Ctrl+Home steps before each descent make the route independent
    // of which part and schedule the screen showed last.
    void NaarPosten()
    {
        Open();
        kk::Tekstbox(scherm, 1)->setFocus();
        Ctrl(Qt::Key_Down);
        Ctrl(Qt::Key_Home);
        Ctrl(Qt::Key_Down);
        Ctrl(Qt::Key_Home);
        Ctrl(Qt::Key_Down);
        // Every caller expects the post level; failing here stops a test before it types into the
        // wrong boxes.
        QCOMPARE(scherm->Stand().Niveau, qint16(4));
    }
    // Uses the post level's search box; the number is typed and confirmed with Return. Callers
    // pass either "0001" or "1" and expect post 0001 to be shown.
    void ZoekPost(const QString& nummer)
    {
        kk::Deel<QToolButton>(scherm, "cmdZoeken", 4)->click();
        QTest::keyClicks(kk::Deel<QLineEdit>(scherm, "txtZoeken", 4), nummer);
        QTest::keyClick(kk::Deel<QLineEdit>(scherm, "txtZoeken", 4), Qt::Key_Return);
    }
    // kolom is pasted into the SQL unquoted, so callers can pass an expression such as
    // concat(...). Only the NUMID is bound as a parameter.
    QString Post(const QString& kolom, const QString& numid)
    {
        return Tekst("select " + kolom + " from " + posttabel + " where NUMID=?", {numid});
    }

private slots:
    // Builds the lookup tables the posts need. DIAMETER holds only 12 and 10, so 8 and 14 are
    // refused. NET has one mesh weighing 32.5 and SUPPORT one support weighing 2.5, which gives
    // the 65.00 and 10.00 expected below.
    void initTestCase()
    {
        kk::ZetEditorbegin();
        db = std::make_unique<kk::Testdatabase>("editor_invoer", kk::Editortabellen());
        QVERIFY(db->ok());
        // The two WEKEN rows start at weight 0. The tests read back what saving and recalculating
        // book on 12 and 20 March 2024, the schedule's two delivery dates.
        kk::MaakBonEnWeken();
        Uitvoeren("insert into WEKEN (NUMID, GEWICHT) values ('2024-03-20', 0), ('2024-03-12', 0)");
        Uitvoeren("insert into DIAMETER (NUMID, BEUGEL, DOORN, KORR, OMSCH) values "
                  "('12', 'A', '40', 10, 'Staal 12'), ('10', 'A', '40', 10, 'Staal 10')");
        Uitvoeren("insert into NET (NUMID, HOOFD, VERDEEL, LENGTE, BREED, GEWICHT) values "
                  "('Q188A', '8-150', '8-150', 5000, 2150, 32.5)");
        Uitvoeren("insert into SUPPORT (NUMID, LENGTE, GEWICHT) values ('H23', 600, 2.5)");
        // Shape 005 and shape 006 differ only in the second segment's flag: "N" in 005, "J" in
        // 006. plusEnSlash relies on 006, where "+" on that segment opens the two auxiliary cells.
        const QString vijf = Segment("020170320170", Plus90) + Segment("320170320020", "");
        const QString zes = Segment("020170320170", Plus90) + Segment("320170320020", "", "J");
        for (auto [nummer, figuur] : {std::pair{QString("005"), vijf}, std::pair{QString("006"), zes}}) {
            // Padding to 700 characters and cutting at 210, 210, 210 and 70 fills the four columns
            // with exactly 700 characters, room for ten 70-character segments.
            QString f = figuur.leftJustified(700, ' ');
            Uitvoeren("insert into STAAF (NUMID, DEEL1, DEEL2, DEEL3, DEEL4) values (?, ?, ?, ?, ?)",
                      {nummer, f.mid(0, 210), f.mid(210, 210), f.mid(420, 210), f.mid(630, 70)});
        }
    }
    // The form is deleted before the database is reset, and Klok::Terug is called only after both
    // are gone.
    void cleanupTestCase()
    {
        delete scherm;
        db.reset();
        kk::Klok::Terug();
    }
    // Runs after every test and every data row, so each comparison of berichten sees only the
    // messages of its own run.
    void cleanup() { dialogen.berichten.clear(); }

    // The road of one post, by keyboard alone, from an empty database.
    void projectMetKeyboard()
    {
        // Each new form opens on the project level with box 1 disabled until New is pressed.
        Open();
        QVERIFY(!kk::Tekstbox(scherm, 1)->isEnabled());
        kk::Deel<QToolButton>(scherm, "cmdNew", 0)->click();
        // The first project gets number 0001, and focus goes straight to the description (field
        // 2).
        QCOMPARE(T(1), QString("0001"));
        QCOMPARE(Veld(), 2);
        // The double quote is refused; the apostrophe, the backslash and Ø are typed.
        Invoer("Brug O'Neil \"x\" a\\b Ø\n");
        QCOMPARE(Veld(), 3);
        Invoer("Bouw \"BV\"\n");
        // Enter on empty fields 4 to 10 leaves them blank and only moves the focus.
        for (int i = 4; i < 11; ++i) Invoer("\n");
        QCOMPARE(Veld(), 11);
        Invoer("5\n");  // a day alone: this month
        QCOMPARE(T(11), QString("05-03-2024"));
        // Four Enters move the focus from field 12 to 16.
        Invoer("\n\n\n\n");
        QCOMPARE(Veld(), 16);
        Invoer("12000\n");
        Invoer("0\n");  // a specific weight of 0 is saved as the default
        QCOMPARE(Veld(), 18);
        Invoer("j");
        QCOMPARE(T(18), QString("J"));
        Invoer("n");
        QCOMPARE(T(18), QString("N"));
        QVERIFY(scherm->IsBewerken());
        // Alt+O saves. The test expects no message, editing to end, the record to be no longer
        // new, and focus back on field 1.
        kk::AltO(scherm);
        QVERIFY(dialogen.berichten.isEmpty());
        QVERIFY(!scherm->IsBewerken());
        QVERIFY(!scherm->Stand().NieuwRecord);
        QCOMPARE(Veld(), 1);
        QVERIFY(scherm->Stand().ProjectID > 0);
        // The project's post table is named after its new ID. The same name must appear as the
        // level-4 table, since all post work uses it.
        posttabel = Posttabelnaam(scherm->Stand().ProjectID);
        QCOMPARE(scherm->Stand().Niveautabellen[4], posttabel);

        kk::Recordset r;
        r.Open(Verbinding, "select NUMID, OMSCHRY, AANNEME, STARTPR, EINDEPR, GESCHGW, SOORTGW, NETTOJN from PROJECT");
        QCOMPARE(r.RecordCount(), 1);
        QCOMPARE(r.Tekst(0), QString("0001"));
        // Both double quotes and the backslash are absent from the stored description, while the
        // apostrophe and Ø are kept.
        QCOMPARE(r.Tekst(1), QString::fromUtf8("Brug O'Neil x ab Ø"));
        QCOMPARE(r.Tekst(2), QString("Bouw BV"));
        QCOMPARE(r.Veld(3).toDate(), QDate(2024, 3, 5));
        QCOMPARE(r.Veld(4).toDate(), QDate(2024, 3, 12));  // empty end date: today
        QCOMPARE(r.Getal(5), 12000.0);
        // The 0 typed into field 17 is stored as 0.007850, and the screen shows the same value
        // with a decimal comma.
        QCOMPARE(r.Tekst(6), QString("0.007850"));
        QCOMPARE(r.Tekst(7), QString("N"));
        QCOMPARE(T(17), QString("0,007850"));
        // Its post table exists, and the project's UPDATE is the only row of the change log.
        QCOMPARE(GetalEditorinvoer("select count(*) from " + posttabel), 0.0);
        QCOMPARE(GetalEditorinvoer("select count(*) from LOGBOEK"), 1.0);
        QCOMPARE(Tekst("select numid from LOGBOEK"), QString("frmAlgemeen"));
        const QString log = Tekst("select aktie from LOGBOEK");
        // The log entry quotes text values with double quotes and writes numbers bare, as the
        // SOORTGW and NETTOJN part shows.
        QVERIFY2(log.startsWith("Update PROJECT set NUMID=\"0001\",OMSCHRY=\"Brug O'Neil x ab Ø\""), qPrintable(log));
        QVERIFY(log.contains(",SOORTGW=0.007850,NETTOJN=\"N\","));
    }

    void onderdeelEnKnikkaart()
    {
        Open();
        kk::Tekstbox(scherm, 1)->setFocus();
        // From the project level, Ctrl+Down goes to level 1, the parts.
        Ctrl(Qt::Key_Down);
        QCOMPARE(scherm->Stand().Niveau, qint16(1));
        kk::Deel<QToolButton>(scherm, "cmdNew", 1)->click();
        QCOMPARE(T(101), QString("01"));
        QCOMPARE(Veld(), 102);
        // Fills description, start day, duration and estimate in turn; the day 7 alone becomes
        // 2024-03-07 in the current month.
        Invoer("Fundering\n7\n4\n1200");
        kk::AltO(scherm);
        QVERIFY(!scherm->IsBewerken());
        // KOPID ties the part to the project shown, so the expected row is built from
        // Stand().ProjectID.
        QCOMPARE(Tekst("select concat(NUMID, '|', OMSCHRIJVING, '|', AANVANG, '|', LOOPTIJD, '|', GESCHAT, '|', KOPID) "
                       "from ONDERDEEL"),
                 QString("01|Fundering|2024-03-07|4|1200|%1").arg(qlonglong(scherm->Stand().ProjectID)));

        // From the part level, Ctrl+Down goes straight to level 3; level 2 is not visited.
        Ctrl(Qt::Key_Down);
        QCOMPARE(scherm->Stand().Niveau, qint16(3));
        kk::Deel<QToolButton>(scherm, "cmdNew", 3)->click();
        QCOMPARE(T(301), QString("0001"));
        // The date proposed for a new schedule is today in two-digit-year form.
        QCOMPARE(T(305), QString("12-03-24"));
        // Enter in field 305 keeps the proposed date; "20" in field 306 is completed to 20-03-24
        // with the current month and year.
        Invoer("Poeren\nT-1\njb\n\n20\nj\n2");
        QCOMPARE(T(304), QString("jb"));  // the maker keeps what is typed
        QCOMPARE(T(306), QString("20-03-24"));
        kk::AltO(scherm);
        QVERIFY(!scherm->IsBewerken());
        // ONDID links the schedule to the part shown, so later post queries filter on the
        // schedule's KKID.
        QCOMPARE(Tekst("select concat(NUMID, '|', OMSCHRIJVING, '|', TEKENING, '|', CDATUM, '|', LDATUM, '|', PRELAS, "
                       "'|', AANTAL, '|', VOORSTEL, '|', ONDID) from KNIKKAART"),
                 QString("0001|Poeren|T-1|12-03-24|20-03-24|J|2|0|%1").arg(qlonglong(scherm->Stand().OnderdeelID)));
        // One log row per save so far: the project, the part and the schedule.
        QCOMPARE(GetalEditorinvoer("select count(*) from LOGBOEK"), 3.0);
    }

    void postenMetKeyboard()
    {
        NaarPosten();
        kk::Deel<QToolButton>(scherm, "cmdNew", 4)->click();
        QCOMPARE(T(401), QString("0001"));
        QCOMPARE(Veld(), 402);
        // The list of post kinds is visible while the code box has focus and hides once a code is
        // accepted.
        QVERIFY(kk::Deel<QListWidget>(scherm, "Soorten")->isVisible());

        // A shaped bar of shape 005, diameter 12, count 3*4, lengths 100 and 150 cm.
        Invoer("5\n");
        // "5" is padded to "005", found in STAAF, and gives kind 9. The focus then moves to the
        // diameter (403).
        QVERIFY(!kk::Deel<QListWidget>(scherm, "Soorten")->isVisible());
        QCOMPARE(T(402), QString("005"));
        QCOMPARE(scherm->Stand().PostSoort, QString("9"));
        QCOMPARE(Veld(), 403);
        Invoer("12\n");
        // After the diameter, the focus skips box 404, which only the sundry item visits.
        QCOMPARE(Veld(), 405);
        Invoer("3x4\n");
        // An "x" typed in the count becomes "*", and the stored AANTAL keeps the product form 3*4,
        // i.e. 12 pieces.
        QCOMPARE(T(405), QString("3*4"));
        QCOMPARE(Veld(), 501);
        Invoer("100\n");
        QCOMPARE(Veld(), 505);  // the right angle between them is not visited
        // Lengths are typed in centimetres and shown five wide. The stored segment holds
        // millimetres: 100 becomes " 1000" at offset 42.
        QCOMPARE(T(501), QString("  100"));
        Invoer("150\n");
        QCOMPARE(Veld(), 406);
        QCOMPARE(T(406), QString("N"));
        QCOMPARE(T(407), QString("A"));
        // Total length in centimetres: 100 + 150 = 250.
        QCOMPARE(T(409), QString("   250"));
        Invoer("\n");
        QCOMPARE(Veld(), 414);
        // "rd" goes into the colour (414); four further Enters carry the focus to the OK button,
        // and the Enter after that saves.
        Invoer("rd\n\n\n\n");
        QCOMPARE(Focus(), static_cast<QWidget*>(kk::Deel<QPushButton>(scherm, "cmdOK")));
        Invoer("\n");
        QVERIFY(dialogen.berichten.isEmpty());
        // The next new post begins at once.
        QVERIFY(scherm->Stand().NieuwRecord);
        QCOMPARE(T(401), QString("0002"));
        // The colour of the previous post is carried into the new one, so later posts need no
        // colour typed.
        QCOMPARE(T(414), QString("rd"));
        QCOMPARE(Veld(), 402);
        kk::Recordset r;
        r.Open(Verbinding, "select NUMMER, DIAMETER, AANTAL, KNIPBEW, BUIGBEW, BUIGD, LENGTE, KLENGTE, KLENGTE2, "
                           "BGEWICHT, NGEWICHT, HULPWAP, LAS, SOORT, KKID, DEEL1, DEEL2 from " + posttabel
                               + " where NUMID='0001'");
        QCOMPARE(r.RecordCount(), 1);
        QStringList v;
        for (int i = 0; i < 15; ++i) v << r.Tekst(i);
        // The gross weight 26.64 matches 12 pieces of 2.5 m at 0.888 kg/m, the weight of a 12 mm
        // bar at 0.00785 kg/cm³.
        QCOMPARE(v.join('|'), QString("005|12|3*4|N|A|40|2500|2490|0|26.64|26.5|N|N|9|%1").arg(qlonglong(scherm->Stand().KnikkaartID)));
        const QString deel1 = r.Tekst(15);
        // The second segment starts 70 characters after the first, so its length is read at 70 +
        // 42. The angle between the two segments sits at 62.
        QCOMPARE(deel1.mid(42, 5), QString(" 1000"));
        QCOMPARE(deel1.mid(62, 5), Plus90);
        QCOMPARE(deel1.mid(70 + 42, 5), QString(" 1500"));
        QCOMPARE(r.Tekst(16), QString());

        // A spiral: diameter 30 cm, 12 turns.
        Invoer("0\n10\n2\n");
        QCOMPARE(Veld(), 701);
        Invoer("30\n");
        QCOMPARE(Veld(), 704);
        Invoer("12\n");
        QCOMPARE(Veld(), 406);
        // Six Enters finish a post whose colour is already filled: one from 406 to 414, four to
        // OK, and one to save.
        Invoer("\n\n\n\n\n\n");
        QCOMPARE(T(401), QString("0003"));
        // The stored length 11310 is π × 300 mm × 12 turns = 11309.7 mm, rounded.
        QCOMPARE(Post("concat(SOORT, '|', NUMMER, '|', DEEL1, '|', LENGTE, '|', BGEWICHT)", "0002"),
                 QString("0|0|S  300   12    0    0|11310|14.85"));

        // A mesh, its type typed in small letters.
        Invoer("n\nq188a\n2\n");
        // The mesh type is upper-cased to match the NET row Q188A.
        QCOMPARE(T(403), QString("Q188A"));
        QCOMPARE(Veld(), 406);
        Invoer("\n\n\n\n\n\n\n");
        // The unit weight is taken from NET; gross 65.00 = 2 × 32.50, and net equals gross for a
        // mesh.
        QCOMPARE(Post("concat(SOORT, '|', DIAMETER, '|', EGEWICHT, '|', BGEWICHT, '|', NGEWICHT)", "0003"),
                 QString("N|Q188A|32.50|65.00|65.00"));
        // The mesh record lines up kind, type and the two bar specifications from NET in
        // ten-character columns.
        QVERIFY(Post("DEEL1", "0003").startsWith("N         Q188A     8-150     8-150"));

        // A support.
        Invoer("s\nh23\n");
        // The label shows the support found, confirming the lookup before the count is typed.
        QCOMPARE(kk::Deel<QLabel>(scherm, "lblLigger")->text(), QString("SUPP:H23"));
        // A support skips the boxes from 406 onward and goes from the count straight to the
        // colour.
        Invoer("4\n");
        QCOMPARE(Veld(), 414);
        Invoer("\n\n\n\n\n");
        // Weight 10.00 = 4 pieces × 2.50, with length 600 from SUPPORT.
        QCOMPARE(Post("concat(SOORT, '|', DIAMETER, '|', LENGTE, '|', EGEWICHT, '|', BGEWICHT, '|', DEEL1)", "0004"),
                 QString("S|H23|600|2.50|10.00| H23 6002,50"));

        // A sundry item goes from the number to the unit weight and from the count to the colour.
        Invoer("d\n");
        QCOMPARE(Veld(), 404);
        // The decimal comma is accepted and stored as 1.25; gross 2.50 = 2 × 1.25.
        Invoer("1,25\n");
        QCOMPARE(Veld(), 405);
        Invoer("2\n");
        QCOMPARE(Veld(), 414);
        Invoer("\n\n\n\n\n");
        QCOMPARE(Post("concat(SOORT, '|', EGEWICHT, '|', BGEWICHT)", "0005"), QString("D|1.25|2.50"));

        // Three earlier log rows plus one for each of the five posts.
        QCOMPARE(GetalEditorinvoer("select count(*) from LOGBOEK"), 8.0);
        QVERIFY(Tekst("select aktie from LOGBOEK order by ID desc limit 1").startsWith("Update " + posttabel + " set NUMID=\"0005\""));

        // Leaving the posts stores the schedule's gross weight (net flag N) and books it.
        QTest::keyClick(Focus(), Qt::Key_Escape);
        QCOMPARE(T(401), QString("0005"));
        Ctrl(Qt::Key_Up);
        QCOMPARE(scherm->Stand().Niveau, qint16(3));
        // Sum of the five gross weights, 118.99, since the project's net flag is N. QCOMPARE on
        // doubles compares with a tolerance, so the floating sum matches the stored value.
        const double som = 26.64 + 14.85 + 65 + 10 + 2.5;
        QCOMPARE(GetalEditorinvoer("select GEWICHT from KNIKKAART"), som);
        // The schedule's weight is booked on its delivery week, 20-03-24, which is why that WEKEN
        // row is read.
        QCOMPARE(GetalEditorinvoer("select GEWICHT from WEKEN where NUMID='2024-03-20'"), som);
    }

    void codeEnType_data()
    {
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<int>("veld");
        QTest::addColumn<QString>("bericht");
        // Each row gives the typed keys, the kind expected, the field that should have focus, and
        // the single message expected, if any.
        QTest::newRow("5") << "5\n" << "9" << 403 << "";
        QTest::newRow("05") << "05\n" << "9" << 403 << "";
        QTest::newRow("0 spiral") << "0\n" << "0" << 403 << "";
        // "00" and a blank code are both padded to shape 000, which does not exist, so the focus
        // stays in the code box.
        QTest::newRow("00 is shape 000") << "00\n" << "9" << 402 << "000 is niet aanwezig!";
        QTest::newRow("blank is shape 000") << "\n" << "9" << 402 << "000 is niet aanwezig!";
        QTest::newRow("998 quarter circle") << "998\n" << "K" << 403 << "";
        QTest::newRow("999 half circle") << "999\n" << "H" << 403 << "";
        // A fitted mesh jumps to its own box, 420.
        QTest::newRow("fitted mesh") << "p\n" << "P" << 420 << "";
        QTest::newRow("sundry") << "d\n" << "D" << 404 << "";
        // The refusal quotes the diameter as the box holds it, with a blank in front of the 8.
        QTest::newRow("diameter 8 with a blank") << "5\n8\n" << "9" << 403 << " 8 is niet aanwezig!";
        // For a spiral the diameter is not checked against DIAMETER, so 8 passes and the focus
        // moves on to the count.
        QTest::newRow("diameter of a spiral not looked up") << "0\n8\n" << "0" << 405 << "";
        QTest::newRow("unknown mesh") << "n\nq9\n" << "N" << 403 << "Q9 is niet aanwezig!";
    }
    void codeEnType()
    {
        QFETCH(QString, invoer);
        QFETCH(QString, soort);
        QFETCH(int, veld);
        QFETCH(QString, bericht);
        // NaarPosten opens a fresh form for every data row, and the Escape at the end abandons the
        // unsaved post, so the rows do not affect each other.
        NaarPosten();
        kk::Deel<QToolButton>(scherm, "cmdNew", 4)->click();
        Invoer(invoer);
        QCOMPARE(scherm->Stand().PostSoort, soort);
        QCOMPARE(Veld(), veld);
        QCOMPARE(dialogen.berichten, bericht.isEmpty() ? QStringList() : QStringList{bericht});
        // After a refusal the focus is still on 402. The test checks that the next key starts a
        // new value instead of being appended to the refused one.
        if (veld == 402) {
            // The next key replaces the refused code.
            Invoer("5");
            QCOMPARE(T(402), QString("5"));
        }
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }

    // The type box is looked up whole; after a refusal the focus stays and the next key starts
    // a new value, and a value found is kept as its table holds it.
    void typeNaWeigering_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<QStringList>("berichten");
        QTest::addColumn<int>("veld");
        QTest::addColumn<QString>("type");
        QTest::newRow("diameter after a refused one") << "5\n" << "14\n12\n" << QStringList{"14 is niet aanwezig!"} << 405
                                                      << "12";
        // The lookup compares the whole value, so 1412 is refused even though it ends in the known
        // 12.
        QTest::newRow("diameter ending in a known one") << "5\n" << "1412\n" << QStringList{"1412 is niet aanwezig!"}
                                                        << 403 << "1412";
        // The typed letter is upper-cased before the lookup, so the refusal quotes 12X.
        QTest::newRow("diameter and a letter") << "5\n" << "12x\n" << QStringList{"12X is niet aanwezig!"} << 403 << "12X";
        // Blanks around the value are dropped before the lookup, so " 12 " finds 12.
        QTest::newRow("diameter between blanks") << "5\n" << " 12 \n" << QStringList{} << 405 << "12";
        QTest::newRow("mesh after a refused one") << "n\n" << "q188b\nq188a\n" << QStringList{"Q188B is niet aanwezig!"}
                                                  << 405 << "Q188A";
        // The accented letter still finds the row, and the box then shows Q188A as NET spells it.
        QTest::newRow("mesh as its table spells it") << "n\n" << QString::fromUtf8("q188á\n") << QStringList{} << 405
                                                     << "Q188A";
        QTest::newRow("support after a refused one") << "s\n" << "h234\nh23\n" << QStringList{"H234 is niet aanwezig!"}
                                                     << 405 << "H23";
    }
    void typeNaWeigering()
    {
        QFETCH(QString, code);
        QFETCH(QString, invoer);
        QFETCH(QStringList, berichten);
        QFETCH(int, veld);
        QFETCH(QString, type);
        NaarPosten();
        kk::Deel<QToolButton>(scherm, "cmdNew", 4)->click();
        Invoer(code);
        QCOMPARE(Veld(), 403);
        Invoer(invoer);
        QCOMPARE(dialogen.berichten, berichten);
        QCOMPARE(Veld(), veld);
        QCOMPARE(T(403), type);
        // Where the focus stayed on the type box, typing "1" must replace the refused value.
        if (veld == 403) {
            Invoer("1");
            QCOMPARE(T(403), QString("1"));
        }
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }

    // A diameter typed and saved without Enter is looked up by the save: one that is not in the
    // table is refused and nothing is written.
    void diameterBijHetBewaren()
    {
        NaarPosten();
        ZoekPost("0001");
        QCOMPARE(T(401), QString("0001"));
        QCOMPARE(T(403), QString("12"));
        auto* ok = kk::Deel<QPushButton>(scherm, "cmdOK");
        // The existing post 0001 holds 12; after the click, "14" is what the save checks.
        QTest::mouseClick(kk::Tekstbox(scherm, 403), Qt::LeftButton);
        Invoer("14");
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialogen.berichten, QStringList{"14 is niet aanwezig!"});
        // The refused save writes nothing: the row keeps diameter 12 and the screen stays in edit
        // mode on box 403.
        QCOMPARE(Post("DIAMETER", "0001"), QString("12"));
        QVERIFY(scherm->IsBewerken());
        QCOMPARE(Veld(), 403);
        Invoer("10");
        QCOMPARE(T(403), QString("10"));
        // Escape discards the edit and reloads the saved 12.
        QTest::keyClick(Focus(), Qt::Key_Escape);
        QCOMPARE(T(403), QString("12"));

        // A new post's diameter, never confirmed with Enter.
        dialogen.berichten.clear();
        const double posten = GetalEditorinvoer("select count(*) from " + posttabel);
        kk::Deel<QToolButton>(scherm, "cmdNew", 4)->click();
        // "1412" is typed without Enter, so only the save itself looks it up.
        Invoer("5\n1412");
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialogen.berichten, QStringList{"1412 is niet aanwezig!"});
        // The refused new post leaves the row count as it was.
        QCOMPARE(GetalEditorinvoer("select count(*) from " + posttabel), posten);
        QCOMPARE(Veld(), 403);
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }

    // A box of a sub-frame that shows "0" takes the typed number in its place: 60 stays 60.
    void nulInEenDeelraam_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("veld");
        QTest::addColumn<QString>("maten");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("lengte");
        // Each row gives the code, the sub-frame box expected, the values typed, the stored figure
        // and the total length shown in box 409.
        QTest::newRow("half circle") << "999" << 710 << "60\n" << "H  600" << "    94";
        // The 60 typed in each box replaces the "0" shown there rather than joining it, so the
        // record holds 600 mm and not 6000.
        QTest::newRow("quarter circle") << "998" << 720 << "60\n60\n" << "K  600  600" << "    60";
        // Length 11310 cm = π × 60 cm × 60 turns = 11309.7, rounded.
        QTest::newRow("spiral") << "0" << 701 << "60\n60\n" << "S  600   60    0    0" << " 11310";
    }
    void nulInEenDeelraam()
    {
        QFETCH(QString, code);
        QFETCH(int, veld);
        QFETCH(QString, maten);
        QFETCH(QString, record);
        QFETCH(QString, lengte);
        NaarPosten();
        kk::Deel<QToolButton>(scherm, "cmdNew", 4)->click();
        // Diameter 12 and count 3 are the same for every row; only the code decides which
        // sub-frame opens.
        Invoer(code + "\n12\n3\n");
        QCOMPARE(Veld(), veld);
        QCOMPARE(T(veld).trimmed(), QString("0"));
        Invoer(maten);
        QCOMPARE(Veld(), 406);
        QCOMPARE(scherm->Stand().Vormfiguur, record);
        QCOMPARE(T(409), lengte);
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }

    // The schedule level's print button hands its context to a print dialog of its own, which
    // prints the part's schedules as they were entered.
    void afdrukkenVanDeKnikkaart()
    {
        Open();
        kk::Tekstbox(scherm, 1)->setFocus();
        // Only one Ctrl+Home, so the screen stops at level 3 on part 01's schedules.
        Ctrl(Qt::Key_Down);
        Ctrl(Qt::Key_Home);
        Ctrl(Qt::Key_Down);
        QVERIFY(kk::Deel<QToolButton>(scherm, "cmdPrint", 4)->isEnabled());
        // The print buttons of levels 0, 5 and 41 are enabled too, although the one of level 5 is
        // hidden.
        for (int i : {0, 5, 41}) QVERIFY(kk::Deel<QToolButton>(scherm, "cmdPrint", i)->isEnabled());
        QVERIFY(kk::Deel<QToolButton>(scherm, "cmdPrint", 5)->isHidden());
        // This local lambda shadows the member dialogen, which is why the fake dialogs are reached
        // below as this->dialogen.
        auto dialogen = [] {
            QList<frmKnikkaart*> l;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<frmKnikkaart*>(w)) l << f;
            return l;
        };
        const auto voor = dialogen();
        kk::Deel<QToolButton>(scherm, "cmdPrint", 4)->click();
        kk::Deel<QToolButton>(scherm, "cmdPrint", 4)->click();
        QList<frmKnikkaart*> nieuw;
        for (frmKnikkaart* f : dialogen())
            if (!voor.contains(f)) nieuw << f;
        // Comparing against the list taken before the clicks isolates the dialogs these two clicks
        // opened.
        QCOMPARE(nieuw.size(), 2);  // each click its own dialog
        frmKnikkaart* f = nieuw[0];
        QCOMPARE(f->Context().wat, scherm->windowTitle());
        QCOMPARE(f->Context().onderdeelID, qint64(scherm->Stand().OnderdeelID));
        QCOMPARE(f->Context().posttabel.Naam(), posttabel);
        // The project and part names join number and description with padding: "0001" plus two
        // blanks, "01" plus four.
        QCOMPARE(f->Context().prnaam, QString::fromUtf8("0001  Brug O'Neil x ab Ø"));
        QCOMPARE(f->Context().odnaam, QString("01    Fundering"));
        QCOMPARE(f->Context().oanaam, QString("Bouw BV"));
        QCOMPARE(f->Context().netto, QString("N"));
        QVERIFY(!scherm->IsBewerken());
        // The second dialog is deleted at once; the test prints only from the first.
        delete nieuw[1];

        // Printed without a printer: the job becomes a PDF file.
        QTemporaryDir uit;
        // The environment variable sends output into the temporary directory, and the empty
        // printer list makes the job a PDF there.
        qputenv("KNIKKAARTEN_AFDRUKMAP", uit.path().toUtf8());
        kk::Afdrukken::ZetPrinterlijst({}, QString());
        // The print run takes one answer from the fake dialogs' input queue, queued here as "1".
        this->dialogen.invoer.enqueue(QStringLiteral("1"));
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        // The variable is cleared straight after the click, so later tests do not write into a
        // directory that is about to be removed.
        qunsetenv("KNIKKAARTEN_AFDRUKMAP");
        const QStringList pdfs = QDir(uit.path()).entryList({"*.pdf"});
        QCOMPARE(pdfs.size(), 1);
        const auto gelezen = kk::LeesPdf(QDir(uit.path()).filePath(pdfs.first()));
        QVERIFY(gelezen);
        const QString tekst = gelezen->simplified();
        // When KK_PDF_BEWAAR is set, the PDF is copied there for inspection before the temporary
        // directory disappears.
        if (qEnvironmentVariableIsSet("KK_PDF_BEWAAR"))
            QFile::copy(QDir(uit.path()).filePath(pdfs.first()), qEnvironmentVariable("KK_PDF_BEWAAR"));
        // The text is compared after simplified(), so runs of blanks in the PDF match the single
        // blanks of these strings.
        for (const char* s : {"Knikkaart : 0001 Poeren", "Brug O'Neil x ab Ø", "Fundering", "3*4", "SUPP: H23",
                              "nettype Q188A", "Totaal"})
            QVERIFY2(tekst.contains(QString::fromUtf8(s)), s);
        delete f;
    }

    // The project level's totals button opens the selection screen of the project as entered;
    // the three lists of all its schedules print as three PDF files with their totals.
    void afdrukkenVanDeStaten()
    {
        kk::ZetNettypes();
        Open();
        QCOMPARE(scherm->Stand().Niveau, qint16(0));
        auto* knop = kk::Deel<QToolButton>(scherm, "cmdPrint", 0);
        QVERIFY(knop->isEnabled());
        QPointer<frmTotaalstaat2> f;
        const auto voor = QApplication::topLevelWidgets();
        knop->click();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<frmTotaalstaat2*>(w); t && !voor.contains(w)) f = t;
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->Context().wat, scherm->windowTitle());
        // The project is passed as its ID with one leading blank.
        QCOMPARE(f->Context().projekt, QStringLiteral(" %1").arg(qlonglong(scherm->Stand().ProjectID)));
        QCOMPARE(f->Context().netto, T(18));
        QVERIFY(f->AantalRijen() > 0);
        QHeaderView* kop = f->Grid->horizontalHeader();
        // The click lands five pixels from the left of the header, on the first column's section.
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, QPoint(5, kop->height() / 2));
        for (QCheckBox* c : f->chkLijst) c->setChecked(true);
        QTest::mouseClick(f->Printtaalknop[0], Qt::LeftButton);

        QTemporaryDir uit;
        qputenv("KNIKKAARTEN_AFDRUKMAP", uit.path().toUtf8());
        kk::Afdrukken::ZetPrinterlijst({}, QString());
        QTest::mouseClick(f->cmdPrinten, Qt::LeftButton);
        qunsetenv("KNIKKAARTEN_AFDRUKMAP");
        // The QPointer becomes null when the screen is destroyed; QTRY_VERIFY waits for that
        // instead of assuming the close is synchronous.
        QTRY_VERIFY(!f);  // the screen closes when the lists are printed
        const QStringList pdfs = QDir(uit.path()).entryList({"*.pdf"}, QDir::Files, QDir::Time | QDir::Reversed);
        QCOMPARE(pdfs.size(), 3);
        // What each list totals, from the posts as they were saved (the project weighs gross).
        const QString bruto = T(18) == "N" ? "BGEWICHT" : "NGEWICHT";
        const double alles = GetalEditorinvoer("select coalesce(sum(" + bruto + "),0) from " + posttabel);
        // The bar list's total leaves out the kinds N, P, C, S and D, auxiliary reinforcement, and
        // any diameter outside this list. The mesh list keeps only kind N with the listed types.
        const double staven = GetalEditorinvoer("select coalesce(sum(" + bruto + "),0) from " + posttabel
                                    + " where SOORT not in ('N','P','C','S','D') and HULPWAP<>'J' and DIAMETER in "
                                      "('6','8','10','12','14','16','18','20','22','25','28','32','40')");
        const double netten = GetalEditorinvoer("select coalesce(sum(" + bruto + "),0) from " + posttabel
                                    + " where SOORT='N' and DIAMETER in ('Q188A','Q257A','Q335A','Q424A','Q554A',"
                                      "'Q636A','R188A','R257A','R335A','R424A','R524')");
        // All three totals must be non-zero, so a list that printed nothing cannot pass by
        // matching 0.
        QVERIFY(alles > 0 && staven > 0 && netten > 0);
        const QList<std::pair<QString, double>> lijsten{{"Totaalstaat", alles}, {"Diameterstaat", staven},
                                                        {"Nettenstaat", netten}};
        QStringList teksten;
        for (const QString& pdf : pdfs) {
            const auto gelezen = kk::LeesPdf(QDir(uit.path()).filePath(pdf));
            QVERIFY(gelezen);
            teksten << gelezen->simplified();
            if (qEnvironmentVariableIsSet("KK_PDF_BEWAAR"))
                QFile::copy(QDir(uit.path()).filePath(pdf), qEnvironmentVariable("KK_PDF_BEWAAR") + "-" + pdf);
        }
        // Each title is looked for in every PDF, so the check does not depend on the order the
        // files were written.
        for (const auto& [titel, totaal] : lijsten) {
            bool gevonden = false;
            for (const QString& t : teksten) {
                if (!t.contains(titel)) continue;
                gevonden = true;
                QVERIFY2(t.contains("Subtotaal") && t.contains("Totaal"), qPrintable(titel));
                // Lijstgetal formats the total the way the lists print it, so the text search
                // matches the printed figure.
                QVERIFY2(t.contains(kk::staten::Lijstgetal(totaal).trimmed()), qPrintable(titel + ": " + t));
                QVERIFY(t.contains(QString::fromUtf8("Brug O'Neil x ab Ø")));
            }
            QVERIFY2(gevonden, qPrintable(titel));
        }
        kk::Afdrukken::WisPrinterlijst();
    }

    // The post level's hidden draft button prints the schedule shown, with no dialog.
    void kladknikkaartVanDePosten()
    {
        NaarPosten();
        auto* knop = kk::Deel<QToolButton>(scherm, "cmdPrint", 5);
        // click() still fires a hidden button, which is how the draft print is reached here.
        QVERIFY(knop->isHidden());
        QTemporaryDir uit;
        qputenv("KNIKKAARTEN_AFDRUKMAP", uit.path().toUtf8());
        kk::Afdrukken::ZetPrinterlijst({}, QString());
        knop->click();
        qunsetenv("KNIKKAARTEN_AFDRUKMAP");
        kk::Afdrukken::WisPrinterlijst();
        QVERIFY(knop->isEnabled());
        // Any message is accepted as long as none contains "fout".
        QVERIFY(dialogen.berichten.isEmpty() || !dialogen.berichten.join(' ').contains("fout", Qt::CaseInsensitive));
        const QStringList pdfs = QDir(uit.path()).entryList({"*.pdf"});
        QCOMPARE(pdfs.size(), 1);
        const auto gelezen = kk::LeesPdf(QDir(uit.path()).filePath(pdfs.first()));
        QVERIFY(gelezen);
        const QString tekst = gelezen->simplified();
        if (qEnvironmentVariableIsSet("KK_PDF_BEWAAR"))
            QFile::copy(QDir(uit.path()).filePath(pdfs.first()), qEnvironmentVariable("KK_PDF_BEWAAR") + "-klad.pdf");
        // The schedule number is padded or cut to six characters before the description, and
        // simplified() on both sides makes the padding blanks match.
        for (const QString& s : {QString(": ") + T(301).leftJustified(6).left(6) + T(302), QString("Datum"),
                                 QString(": 12-03-24"), QString("Kleur"), QString("constr. hulpwap."), QString("Totaal")})
            QVERIFY2(tekst.contains(s.simplified()), qPrintable(s));
    }

    void okMetDeMuisEnDeSneltoets_data()
    {
        QTest::addColumn<bool>("muis");
        QTest::addColumn<int>("cel");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<int>("plaats");  // in DEEL1
        QTest::addColumn<QString>("opgeslagen");
        // The mouse row types 120 cm into the first length: offset 42 gets " 1200". The shortcut
        // row types 16,5 into the second: offset 70 + 42 = 112 gets "  165".
        QTest::newRow("mouse, length cell") << true << 501 << "120" << 42 << " 1200";
        QTest::newRow("shortcut, length cell") << false << 505 << "16,5" << 112 << "  165";
    }
    void okMetDeMuisEnDeSneltoets()
    {
        QFETCH(bool, muis);
        QFETCH(int, cel);
        QFETCH(QString, getypt);
        QFETCH(int, plaats);
        QFETCH(QString, opgeslagen);
        NaarPosten();
        // Both rows change post 0001, whose stored lengths then feed the recalculation in
        // herberekenen.
        ZoekPost("1");
        kk::Tekstbox(scherm, cel)->setFocus();
        Invoer(getypt);
        QVERIFY(scherm->IsBewerken());
        if (muis) QTest::mouseClick(kk::Deel<QPushButton>(scherm, "cmdOK"), Qt::LeftButton);
        else kk::AltO(scherm);
        QVERIFY(!scherm->IsBewerken());
        QCOMPARE(Post("DEEL1", "0001").mid(plaats, 5), opgeslagen);
        // After a save of an existing post the focus returns to its number box, 401.
        QCOMPARE(Veld(), 401);
    }

    void plusEnSlash()
    {
        NaarPosten();
        kk::Deel<QToolButton>(scherm, "cmdNew", 4)->click();
        // Shape 006 is used because its second segment allows the auxiliary dimensions.
        Invoer("6\n12\n2\n");
        QCOMPARE(Veld(), 501);
        // "/" tapers the first segment and moves to its taper cell.
        Invoer("300/");
        QCOMPARE(Veld(), 502);
        QVERIFY(kk::Tekstbox(scherm, 502)->isVisible());
        QCOMPARE(scherm->Stand().Vormfiguur.mid(69, 1), QString("J"));
        // "+" on a segment that allows no auxiliary dimensions is text that drops out.
        Invoer("200+\n");
        QCOMPARE(Veld(), 505);
        // The first segment holds 3000 mm and its tapered end 2000 mm, side by side from offset
        // 42.
        QCOMPARE(scherm->Stand().Vormfiguur.mid(42, 10), QString(" 3000 2000"));
        // The second segment allows them: "+" opens the two cells, whose dimensions give its length.
        Invoer("+");
        QCOMPARE(Veld(), 507);
        QCOMPARE(scherm->Stand().Vormfiguur.mid(70 + 67, 1), QString("j"));
        Invoer("30\n40\n");
        // The two cells 30 and 40 give the segment length √(30² + 40²) = 50 cm.
        QCOMPARE(T(505), QString("   50"));
        QCOMPARE(scherm->Stand().Vormfiguur.mid(70 + 42, 20), QString("  500       300  400"));
        QCOMPARE(Veld(), 406);
        // From 300 cm to 200 cm is a taper of 100,0 cm; with 2 pieces the text reports one step.
        QCOMPARE(T(417), QString("Verloop = 100,0 cm in 1 stappen"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }

    void plakkenGaatDoorHetFilter()
    {
        NaarPosten();
        ZoekPost("1");
        kk::Tekstbox(scherm, 405)->setFocus();
        // The pasted text goes through the same filter as typing: "x" becomes "*" and the double
        // quote is dropped.
        QApplication::clipboard()->setText("3x\"4");
        QTest::keyClick(Focus(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(T(405), QString("3*4"));
        kk::Tekstbox(scherm, 415)->setFocus();
        QApplication::clipboard()->setText("nja");
        QTest::keyClick(Focus(), Qt::Key_V, Qt::ControlModifier);
        // The yes/no box keeps a single J from the pasted "nja", and Delete does not empty it.
        QCOMPARE(T(415), QString("J"));
        QTest::keyClick(Focus(), Qt::Key_Delete);
        QCOMPARE(T(415), QString("J"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }

    void mislukteOpslag()
    {
        // Check constraints make the server refuse one value per table, so each save below can be
        // made to fail on purpose.
        Uitvoeren("alter table ONDERDEEL add constraint geen_fout check (OMSCHRIJVING <> 'Fout')");
        Uitvoeren("alter table PROJECT add constraint geen_fout check (OMSCHRY <> 'Fout')");
        Uitvoeren("alter table " + posttabel + " add constraint geen_fout check (KLEUR <> 'XX')");
        const double logs = GetalEditorinvoer("select count(*) from LOGBOEK");

        // A new part the server refuses: reported, the screen as typed, no blank row.
        Open();
        kk::Tekstbox(scherm, 1)->setFocus();
        Ctrl(Qt::Key_Down);
        kk::Deel<QToolButton>(scherm, "cmdNew", 1)->click();
        Invoer("Fout\n");
        kk::AltO(scherm);
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY(dialogen.berichten[0].startsWith("De database weigert de opdracht:"));
        // After the refusal the screen keeps the proposed number and the typed text, and stays a
        // new record with no ID. ONDERDEEL still has only part 01.
        QCOMPARE(T(101), QString("02"));
        QCOMPARE(T(102), QString("Fout"));
        QVERIFY(scherm->Stand().NieuwRecord);
        QVERIFY(scherm->IsBewerken());
        QCOMPARE(scherm->Stand().HuidigID, 0.0);
        QCOMPARE(GetalEditorinvoer("select count(*) from ONDERDEEL"), 1.0);
        // Mended and saved again.
        kk::Tekstbox(scherm, 102)->setFocus();
        kk::Tekstbox(scherm, 102)->selectAll();
        Invoer("Wanden");
        kk::AltO(scherm);
        // The second save succeeds with no new message and adds part 02, which nummering later
        // relies on.
        QCOMPARE(dialogen.berichten.size(), 1);
        QCOMPARE(GetalEditorinvoer("select count(*) from ONDERDEEL"), 2.0);
        QCOMPARE(T(102), QString("Wanden"));

        // A new project: no row and no post table stay behind.
        const int tabellen = Posttabellen();
        // The back button returns to the project level before New is pressed there.
        kk::Deel<QToolButton>(scherm, "cmdTerug", 0)->click();
        kk::Deel<QToolButton>(scherm, "cmdNew", 0)->click();
        Invoer("Fout");
        kk::AltO(scherm);
        QCOMPARE(dialogen.berichten.size(), 2);
        QCOMPARE(GetalEditorinvoer("select count(*) from PROJECT"), 1.0);
        // The refused project leaves neither a PROJECT row nor a new post table, and the level-4
        // table still points at the existing project.
        QCOMPARE(Posttabellen(), tabellen);
        QCOMPARE(T(2), QString("Fout"));
        QCOMPARE(scherm->Stand().Niveautabellen[4], posttabel);
        QTest::keyClick(Focus(), Qt::Key_Escape);

        // A changed post keeps what was typed; its row is unchanged.
        NaarPosten();
        ZoekPost("1");
        kk::Tekstbox(scherm, 414)->setFocus();
        kk::Tekstbox(scherm, 414)->selectAll();
        Invoer("XX");
        kk::AltO(scherm);
        QCOMPARE(dialogen.berichten.size(), 3);
        QCOMPARE(T(414), QString("XX"));
        QVERIFY(scherm->IsBewerken());
        // The refused update leaves the row's colour "rd" while the box keeps "XX"; Escape then
        // restores the saved value.
        QCOMPARE(Post("KLEUR", "0001"), QString("rd"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
        QCOMPARE(T(414), QString("rd"));
        // The log holds each statement, also those the server refused.
        QCOMPARE(GetalEditorinvoer("select count(*) from LOGBOEK"), logs + 4);
        // The constraints are dropped so the later tests can save any description and colour.
        Uitvoeren("alter table ONDERDEEL drop constraint geen_fout");
        Uitvoeren("alter table PROJECT drop constraint geen_fout");
        Uitvoeren("alter table " + posttabel + " drop constraint geen_fout");
    }

    void aanhalingstekensInEenPost()
    {
        NaarPosten();
        ZoekPost("1");
        kk::Tekstbox(scherm, 416)->setFocus();
        kk::Tekstbox(scherm, 416)->selectAll();
        // In this box the double quote and the backslash drop out; the apostrophe and Ø are kept.
        Invoer("O'Neil \"a\\b Ø");
        kk::Tekstbox(scherm, 414)->setFocus();
        kk::Tekstbox(scherm, 414)->selectAll();
        // The colour box keeps a backslash followed by an apostrophe as typed.
        Invoer("\\'");
        kk::Tekstbox(scherm, 417)->setFocus();
        Invoer(QString(40, 'x'));
        // Forty characters are typed, but the box takes only 35.
        QCOMPARE(T(417).size(), 35);  // the remark column holds 35 characters
        kk::AltO(scherm);
        QVERIFY(dialogen.berichten.isEmpty());
        QCOMPARE(Post("BESTEMMING", "0001"), QString::fromUtf8("O'Neil ab Ø"));
        QCOMPARE(Post("KLEUR", "0001"), QString("\\'"));
        QCOMPARE(Post("OPMERKING", "0001"), QString(35, 'x'));
    }

    void kopierenEnVerwijderen()
    {
        Open();
        kk::Tekstbox(scherm, 1)->setFocus();
        Ctrl(Qt::Key_Down);
        Ctrl(Qt::Key_Home);
        Ctrl(Qt::Key_Down);
        QCOMPARE(T(301), QString("0001"));
        const double posten = GetalEditorinvoer("select count(*) from " + posttabel);
        // Copying disables the number box and opens the Kopieer frame, where the new number is
        // typed.
        kk::Deel<QToolButton>(scherm, "cmdKopie", 3)->click();
        QVERIFY(kk::Deel<QFrame>(scherm, "Kopieer", 3)->isVisible());
        QVERIFY(!kk::Tekstbox(scherm, 301)->isEnabled());
        Invoer("9\n");
        QVERIFY(dialogen.berichten.isEmpty());
        QVERIFY(!kk::Deel<QFrame>(scherm, "Kopieer", 3)->isVisible());
        QCOMPARE(T(301), QString("0009"));
        QCOMPARE(T(302), QString("Poeren"));
        QVERIFY(!scherm->IsBewerken());
        const double kopie = scherm->Stand().KnikkaartID;
        // All posts belonged to schedule 0001, so the copy must hold as many posts as the whole
        // table held before.
        QCOMPARE(GetalEditorinvoer("select count(*) from " + posttabel + " where KKID=" + QString::number(qlonglong(kopie))), posten);
        // A number that is taken is refused and the box stays open.
        kk::Deel<QToolButton>(scherm, "cmdKopie", 3)->click();
        Invoer("1\n");
        QCOMPARE(dialogen.berichten, QStringList{"Nummer reeds aanwezig"});
        QVERIFY(kk::Deel<QFrame>(scherm, "Kopieer", 3)->isVisible());
        // The refused number is cleared from the copy box while the frame stays open.
        QCOMPARE(kk::Deel<QLineEdit>(scherm, "txtKopieer", 3)->text(), QString());
        QTest::keyClick(Focus(), Qt::Key_Escape);
        QVERIFY(!kk::Deel<QFrame>(scherm, "Kopieer", 3)->isVisible());
        QVERIFY(!scherm->IsBewerken());

        // A left click deletes nothing; a right click asks, and No deletes nothing either.
        QTest::mouseClick(kk::Deel<QToolButton>(scherm, "cmdDelete", 3), Qt::LeftButton);
        dialogen.antwoorden.enqueue(kk::vbNee);
        // The fake dialog records the question "Verwijderen" and answers with the queued No, so
        // both schedules remain.
        QTest::mousePress(kk::Deel<QToolButton>(scherm, "cmdDelete", 3), Qt::RightButton);
        QCOMPARE(GetalEditorinvoer("select count(*) from KNIKKAART"), 2.0);
        dialogen.antwoorden.enqueue(kk::vbJa);
        QTest::mousePress(kk::Deel<QToolButton>(scherm, "cmdDelete", 3), Qt::RightButton);
        QCOMPARE(GetalEditorinvoer("select count(*) from KNIKKAART"), 1.0);
        // Deleting the copy takes its posts with it, bringing the post count back from twice
        // posten to posten.
        QCOMPARE(GetalEditorinvoer("select count(*) from " + posttabel), posten);
        QCOMPARE(T(301), QString("0001"));  // the next one, wrapping to the first
        QCOMPARE(dialogen.berichten, (QStringList{"Nummer reeds aanwezig", "Verwijderen", "Verwijderen"}));
    }

    void herberekenen()
    {
        const double oud = GetalEditorinvoer("select GEWICHT from KNIKKAART");
        // Zeroing the weights, changing the mesh weight to 30 and clearing WEKEN shows which
        // values the recalculation rebuilds and what it books.
        Uitvoeren("update " + posttabel + " set BGEWICHT=0, NGEWICHT=0");
        Uitvoeren("update NET set GEWICHT=30");
        Uitvoeren("update WEKEN set GEWICHT=0");
        Open();
        QCOMPARE(T(17), QString("0,007850"));
        dialogen.antwoorden.enqueue(kk::vbJa);
        // A right press on label 13 asks "Herberekenen"; the queued Yes starts the recalculation.
        QTest::mousePress(kk::Deel<QLabel>(scherm, "Labels", 13), Qt::RightButton);
        QCOMPARE(dialogen.berichten, QStringList{"Herberekenen"});
        // The shaped bar from its stored lengths with the project's specific weight, 12 pieces.
        double s = 0.00785;
        // LENGTE and KLENGTE are stored in millimetres; dividing by 10 gives centimetres for
        // BerekenGewicht, for diameter 12 and 12 pieces.
        const double bruto = BerekenGewicht(12, GetalEditorinvoer("select LENGTE from " + posttabel + " where NUMID='0001'") / 10, s, 12);
        const double netto = BerekenGewicht(12, GetalEditorinvoer("select KLENGTE from " + posttabel + " where NUMID='0001'") / 10, s, 12);
        QVERIFY(bruto > 0 && netto > 0 && netto < bruto);
        QCOMPARE(GetalEditorinvoer("select BGEWICHT from " + posttabel + " where NUMID='0001'"), bruto);
        QCOMPARE(GetalEditorinvoer("select NGEWICHT from " + posttabel + " where NUMID='0001'"), netto);
        // The spiral is not recalculated, so the zeros set above remain.
        QCOMPARE(Post("concat(BGEWICHT, '|', EGEWICHT)", "0002"), QString("0.00|0.00"));  // a spiral keeps its weights
        // The mesh takes the new NET weight: 2 × 30 = 60.00.
        QCOMPARE(Post("concat(BGEWICHT, '|', EGEWICHT)", "0003"), QString("60.00|30.00"));
        QCOMPARE(Post("BGEWICHT", "0004"), QString("10"));
        // The spiral counts as 0. The support's 10 and the sundry item's 2.5 match the values from
        // postenMetKeyboard.
        const double som = bruto + 60 + 10 + 2.5;
        QCOMPARE(GetalEditorinvoer("select GEWICHT from KNIKKAART"), som);
        // The booking is the change from the weight stored before.
        QCOMPARE(GetalEditorinvoer("select GEWICHT from WEKEN where NUMID='2024-03-20'"), som - oud);

        // The rebuild of the planned weights, and the level shown by the project number's label.
        Uitvoeren("update KNIKKAART set LDATUM=''");
        dialogen.antwoorden.enqueue(kk::vbJa);
        // Label 66 rebuilds the planned weights. The cleared delivery date becomes today,
        // 12-03-24, and the whole weight moves to that week, leaving 20 March at 0.
        QTest::mousePress(kk::Deel<QLabel>(scherm, "Labels", 66), Qt::RightButton);
        QCOMPARE(Tekst("select LDATUM from KNIKKAART"), QString("12-03-24"));
        QCOMPARE(GetalEditorinvoer("select GEWICHT from WEKEN where NUMID='2024-03-12'"), som);
        QCOMPARE(GetalEditorinvoer("select GEWICHT from WEKEN where NUMID='2024-03-20'"), 0.0);
        // A right press on label 0 reports the current level, 0 for the project.
        QTest::mousePress(kk::Deel<QLabel>(scherm, "Labels", 0), Qt::RightButton);
        QCOMPARE(dialogen.berichten.last(), QString("Waarde = 0"));
        // A left click does nothing; without planning the rebuild does not react.
        const int n = int(dialogen.berichten.size());
        QTest::mousePress(kk::Deel<QLabel>(scherm, "Labels", 13), Qt::LeftButton);
        // With ParameterW1[11] set to 0 the rebuild shows no question; it is set back to 1 at once
        // for the later tests.
        ParameterW1[11] = 0;
        QTest::mousePress(kk::Deel<QLabel>(scherm, "Labels", 66), Qt::RightButton);
        ParameterW1[11] = 1;
        QCOMPARE(dialogen.berichten.size(), n);
    }

    void leverdatumNeemtHetGeplandeGewichtMee()
    {
        const double gewicht = GetalEditorinvoer("select GEWICHT from KNIKKAART");
        QVERIFY(gewicht > 0);
        Uitvoeren("update WEKEN set GEWICHT=0");
        Open();
        kk::Tekstbox(scherm, 1)->setFocus();
        Ctrl(Qt::Key_Down);
        Ctrl(Qt::Key_Home);
        Ctrl(Qt::Key_Down);
        QCOMPARE(T(306), QString("12-03-24"));
        kk::Tekstbox(scherm, 306)->setFocus();
        // "20" alone is completed with the current month and year.
        Invoer("20");
        kk::AltO(scherm);
        QCOMPARE(Tekst("select LDATUM from KNIKKAART"), QString("20-03-24"));
        // Moving the delivery date books the weight off the old week and onto the new one, so 12
        // March goes negative by the same amount.
        QCOMPARE(GetalEditorinvoer("select GEWICHT from WEKEN where NUMID='2024-03-12'"), -gewicht);
        QCOMPARE(GetalEditorinvoer("select GEWICHT from WEKEN where NUMID='2024-03-20'"), gewicht);
    }

    void nummering_data()
    {
        QTest::addColumn<int>("w0");
        QTest::addColumn<int>("w6");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("voorstel");
        // ParameterW1[0] is the number width. With 5 the next project is proposed as "0002"; with
        // 6 nothing is proposed and the focus stays on the number box.
        QTest::newRow("projects, width 5") << 5 << 0 << 0 << "0002";
        QTest::newRow("projects, width 6: none") << 6 << 0 << 0 << " ";
        // ParameterW1[6] chooses whether schedule numbers count per part, "0001" in the empty part
        // 02, or across the project, "0002".
        QTest::newRow("schedules per part") << 5 << 0 << 3 << "0001";
        QTest::newRow("schedules over the project") << 5 << 1 << 3 << "0002";
    }
    void nummering()
    {
        QFETCH(int, w0);
        QFETCH(int, w6);
        QFETCH(int, niveau);
        QFETCH(QString, voorstel);
        ParameterW1[0] = qint16(w0);
        ParameterW1[6] = qint16(w6);
        Open();
        if (niveau == 3) {
            kk::Tekstbox(scherm, 1)->setFocus();
            Ctrl(Qt::Key_Down);
            Ctrl(Qt::Key_End);  // part 02, without schedules
            QCOMPARE(T(101), QString("02"));
            Ctrl(Qt::Key_Down);
        }
        kk::Deel<QToolButton>(scherm, "cmdNew", niveau)->click();
        QCOMPARE(T(niveau * 100 + 1), voorstel);
        // The focus lands on the description (level × 100 + 2) when a number is proposed, and on
        // the number box (+1) when it is blank.
        QCOMPARE(Veld(), niveau * 100 + (voorstel == " " ? 1 : 2));
        QTest::keyClick(Focus(), Qt::Key_Escape);
        // The defaults 5 and 0 are restored because the later tests expect the usual numbering.
        ParameterW1[0] = 5;
        ParameterW1[6] = 0;
    }

    void projectKopierenEnVerwijderen()
    {
        Open();
        QCOMPARE(T(1), QString("0001"));
        const double bron = scherm->Stand().ProjectID;
        const double posten = GetalEditorinvoer("select count(*) from " + posttabel);
        QVERIFY(posten > 0);
        kk::Deel<QToolButton>(scherm, "cmdKopie", 0)->click();
        // The copy gets number 0007, a new ID and its own post table with the same number of
        // posts.
        Invoer("7\n");
        QCOMPARE(T(1), QString("0007"));
        QVERIFY(scherm->Stand().ProjectID != bron);
        const QString kopie = Posttabelnaam(scherm->Stand().ProjectID);
        QCOMPARE(scherm->Stand().Niveautabellen[4], kopie);
        QCOMPARE(GetalEditorinvoer("select count(*) from " + kopie), posten);
        // Deleting the copy takes its parts, schedules and post table, and nothing of the source.
        const double onderdelen = GetalEditorinvoer("select count(*) from ONDERDEEL");
        dialogen.antwoorden.enqueue(kk::vbJa);
        QTest::mousePress(kk::Deel<QToolButton>(scherm, "cmdDelete", 0), Qt::RightButton);
        QCOMPARE(T(1), QString("0001"));
        QCOMPARE(GetalEditorinvoer("select count(*) from PROJECT"), 1.0);
        // The copy had as many parts as the source, so deleting it halves the ONDERDEEL count.
        QCOMPARE(GetalEditorinvoer("select count(*) from ONDERDEEL") * 2, onderdelen);
        QCOMPARE(GetalEditorinvoer("select count(*) from " + posttabel), posten);
        // The copy's table name is compared in lower case against information_schema.
        QCOMPARE(GetalEditorinvoer("select count(*) from information_schema.tables where table_schema=database() and table_name=?",
                       {kopie.toLower()}),
                 0.0);
    }

    void vergrendeldeKnikkaart()
    {
        Uitvoeren("insert into BON (NUMID) values ('B-1')");
        // Linking the schedule to a BON row locks it, so the post level refuses both typing and
        // pasting.
        Uitvoeren("update KNIKKAART set BONNR=1");
        NaarPosten();
        QVERIFY(scherm->Stand().Vergrendeld);
        kk::Deel<QToolButton>(scherm, "cmdNew", 4)->click();
        Invoer("5");
        // The locked box keeps its single blank after both the typed key and the paste.
        QCOMPARE(T(402), QString(" "));
        QApplication::clipboard()->setText("12");
        QTest::keyClick(Focus(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(T(402), QString(" "));
        QTest::keyClick(Focus(), Qt::Key_Escape);
        // The lock is removed again so the schedule can be edited afterwards.
        Uitvoeren("update KNIKKAART set BONNR=0");
    }

    // A click into a box of a new record selects its blank, so the typed text has none in front.
    void klikInEenNieuwVeld()
    {
        Open();
        kk::Deel<QToolButton>(scherm, "cmdNew", 0)->click();
        QLineEdit* aannemer = kk::Tekstbox(scherm, 3);
        QCOMPARE(aannemer->text(), QString(" "));
        // The click lands near the right end of the box. Typing still gives "Bouw" with no blank
        // in front.
        QTest::mouseClick(aannemer, Qt::LeftButton, {}, QPoint(aannemer->width() - 4, aannemer->height() / 2));
        QCOMPARE(Focus(), static_cast<QWidget*>(aannemer));
        Invoer("Bouw");
        QCOMPARE(aannemer->text(), QString("Bouw"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
    }
};

KK_TESTSUITE(tst_editor_invoerscherm, TstEditorinvoer, WidgetsEigen)
#include "tst_editorinvoer.moc"
