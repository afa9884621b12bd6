// Bundle labels as a new user gets them: a project, part, schedule and posts saved through the
// editor's own record functions, the editor's labels button, the dialog's OK, and the labels
// as a PDF file read back as text and rendered as a picture.
#include "../editor/Editortest.h"
#include "NepDialogen.h"
#include "Pdflezer.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/modKnikkaarten.h"
#include "editor/Recordopslag.h"
#include "printing/frmLabels.h"

#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

// Saves one new record through BewaarRecord and returns the id from its result. A box that velden
// does not hold reads as an empty string, and opdracht gets both this lookup and the record id.
double Bewaar(const QString& tabel, const QString& nummer, const QString& bereik,
              std::function<QString(const kk::editor::Veldtekst&, double)> opdracht, const QMap<int, QString>& velden)
{
    kk::editor::Recordopslag r;
    r.tabel = tabel;
    r.nieuw = true;
    r.nummer = nummer;
    r.nummerbereik = bereik;
    const kk::editor::Veldtekst tekst = [velden](int box) { return velden.value(box); };
    // Captures tekst and opdracht by value, so the record's builder keeps its own copies of them.
    r.opdracht = [=](double id) { return opdracht(tekst, id); };
    r.wie = QStringLiteral("frmAlgemeen");
    return kk::editor::BewaarRecord(r).waarde.id;
}

} // namespace

class TstLabelsEditor : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    // Held by pointer so that cleanupTestCase can close the test database before it turns the
    // clock back.
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        kk::ZetEditorbegin();
        db = std::make_unique<kk::Testdatabase>(
            "labels_editor", QStringList{"WAARDES", "TALEN", "LOGBOEK", "PROJECT", "ONDERDEEL", "TEKENING", "KNIKKAART",
                                         "DIAMETER", "NET", "SUPPORT", "STAAF", "VRACHTBRIEF"});
        // Stops the whole suite if the database with the listed tables could not be made.
        QVERIFY(db->ok());
        kk::MaakBonEnWeken();
    }
    void cleanupTestCase()
    {
        // The database is closed first, before the clock is turned back.
        db.reset();
        kk::Klok::Terug();
    }

    void labelsVanuitDeEditor()
    {
        using namespace kk::editor;
        // Passed as the last argument to every record builder below, for the project, part,
        // schedules and posts alike.
        const QString q = QStringLiteral("\"");
        // The project name holds an apostrophe, a backslash and Ø; the PDF checks below look for
        // "Brug O'Neil Ø", so the apostrophe and the Ø must survive saving and printing.
        const double project = Bewaar("PROJECT", "0001", {}, [&](const Veldtekst& t, double id) { return Projectopdracht(t, id, q); },
                                      {{1, "0001"}, {2, "Brug O'Neil \\ Ø"}, {3, "Bouw BV"}, {11, "05-03-2024"},
                                       {12, "12-03-2024"}, {16, "12000"}, {17, "0,007850"}, {18, "N"}});
        QVERIFY(project > 0);
        // The post table's name comes from the project id, and the table must exist before any
        // post is saved into it.
        const QString posttabel = Posttabelnaam(project);
        ZorgVoorPosttabel(posttabel);
        // The range KOPID=project keeps part numbers counted within this project only.
        const double onderdeel = Bewaar("ONDERDEEL", "01", QStringLiteral("KOPID=%1").arg(project),
                                        [&](const Veldtekst& t, double id) { return Onderdeelopdracht(t, id, project, q); },
                                        {{101, "01"}, {102, "Fundering"}, {103, "05-03-2024"}, {104, "1"}, {105, "0"}});
        // Both schedules hang on the same part. Their dates 12-03-24 and 20-03-24 come back in the
        // PDF as AANMAAKDATUM and LEVERDATUM on all five labels.
        auto kaart = [&](const QString& nummer, const QString& naam) {
            return Bewaar("KNIKKAART", nummer, QStringLiteral("ONDID=%1").arg(onderdeel),
                          [&](const Veldtekst& t, double id) { return Knikkaartopdracht(t, 0, id, onderdeel, q); },
                          {{301, nummer}, {302, naam}, {303, "T-7"}, {304, "JD"}, {305, "12-03-24"},
                           {306, "20-03-24"}, {307, "N"}, {308, "1"}});
        };
        const double poeren = kaart("0001", "Poeren");
        const double wanden = kaart("0002", "Wanden");
        struct P {
            double kaart;
            QString nummer, soort, diameter, aantal, klengte, bestemming, opmerking, las, figuur;
        };
        // The figure text of the shaped bar in post 0001, made of two parts; its 400, 150 and
        // +135° are looked for in the PDF text below.
        const QString haak = QStringLiteral("020200400200100100120120120120130130140140 4000               +135°NNN")
            + QStringLiteral("400200400050100100120120120120130130140140 1500                    NNN");
        // Five posts: three on Poeren and two on Wanden, which gives the KNKT counts 3 and 2 and
        // the POST counts 2, 2 and 1 checked below.
        const QList<P> posten{
            {poeren, "0001", "9", "12", "3*4", "550", "As A", "Poer 1", "J", haak},
            {poeren, "0002", "S", "H23", "20", "0", "Vloer", "", "N", "  12 600 2,50"},
            {poeren, "0003", "N", "Q188A", "2", "0", "", "Onderlaag", "N",
             "N         Q188A     8-150     6-200        500   215 12,30"},
            {wanden, "0001", "0", "10", "1", "900", "Kolom", "", "N", "S  300   12  100 9000"},
            {wanden, "0002", "D", "", "5", "0", "", "Bouten", "N", "D"},
        };
        // Each post gets the range KKID=schedule, so post numbers repeat across schedules. Box 402
        // is filled only for kind "9", and boxes 409 and 410 both get the cut length.
        for (const P& p : posten)
            Bewaar(posttabel, p.nummer, QStringLiteral("KKID=%1").arg(p.kaart),
                   [&](const Veldtekst& t, double id) { return Postopdracht(t, p.figuur, p.soort, posttabel, id, p.kaart, 10, q); },
                   {{401, p.nummer}, {402, p.soort == "9" ? "005" : ""}, {403, p.diameter}, {405, p.aantal}, {406, "K"},
                    {407, "B"}, {409, p.klengte}, {410, p.klengte}, {412, "1,00"}, {413, "1,00"}, {416, p.bestemming},
                    {417, p.opmerking}, {418, p.las}});

        // The editor, on the part's schedules.
        std::unique_ptr<frmAlgemeen> scherm(kk::OpenEditor());
        // Ctrl+Down, Ctrl+Home, Ctrl+Down must leave the editor at level 3, on the last schedule;
        // Context().kknaam later shows this is 0002 Wanden.
        kk::Tekstbox(scherm.get(), 1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(scherm->Stand().Niveau, qint16(3));
        auto* knop = kk::Deel<QToolButton>(scherm.get(), "cmdPrint", 41);
        QVERIFY(knop->isEnabled());
        QVERIFY(knop->isVisible());
        // This local lambda hides the member of the same name, so the member is reached as
        // this->dialogen further down.
        auto dialogen = [] {
            QList<frmLabels*> l;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<frmLabels*>(w)) l << f;
            return l;
        };
        // Two clicks open two dialogs. The first is kept and the second is deleted at once, so
        // only one dialog takes part in the print.
        knop->click();
        knop->click();
        QCOMPARE(dialogen().size(), 2);  // each click its own dialog
        std::unique_ptr<frmLabels> f(dialogen().at(0));
        delete dialogen().at(1);
        QCOMPARE(f->Context().wat, scherm->windowTitle());
        QCOMPARE(f->Context().onderdeelID, qint64(onderdeel));
        QCOMPARE(f->Context().posttabel.Naam(), posttabel);
        // Number fields of ParameterW1(0) + 1 characters.
        QCOMPARE(f->Context().prnaam, QString::fromUtf8("0001  Brug O'Neil  Ø"));
        QCOMPARE(f->Context().odnaam, QString("01    Fundering"));
        QCOMPARE(f->Context().kknaam, "0002  Wanden");  // the schedule the editor stands on
        QVERIFY(f->isVisible());
        // The label range opens as 0001 to 9999, so all five posts are printed.
        QCOMPARE(f->Tekst[1]->text(), QString("0001"));
        QCOMPARE(f->Tekst[2]->text(), QString("9999"));

        // Printed without a printer: the job becomes a PDF file.
        QTemporaryDir uit;
        // With an empty printer list and this variable set, OK writes the job as a PDF into the
        // temporary folder. Both settings are undone right after the click, so they last only for
        // this print.
        qputenv("KNIKKAARTEN_AFDRUKMAP", uit.path().toUtf8());
        kk::Afdrukken::ZetPrinterlijst({}, QString());
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        kk::Afdrukken::WisPrinterlijst();
        qunsetenv("KNIKKAARTEN_AFDRUKMAP");
        QVERIFY(!f->isVisible());
        // Only the note where the PDF went.
        QCOMPARE(this->dialogen.berichten.size(), 1);
        const QStringList pdfs = QDir(uit.path()).entryList({"*.pdf"});
        QCOMPARE(pdfs.size(), 1);
        const QString pdf = QDir(uit.path()).filePath(pdfs.first());
        // The single message ends with a newline and then the full path of the PDF that was
        // written.
        QVERIFY2(this->dialogen.berichten.first().endsWith('\n' + pdf), qPrintable(this->dialogen.berichten.first()));
        // Set KK_PDF_BEWAAR to keep a copy of the PDF after the temporary folder is removed.
        if (qEnvironmentVariableIsSet("KK_PDF_BEWAAR")) QFile::copy(pdf, qEnvironmentVariable("KK_PDF_BEWAAR"));
        const auto gelezen = kk::LeesPdf(pdf);
        QVERIFY(gelezen);
        // simplified() turns every run of whitespace into one space, so the padded field "0001
        // Brug O'Neil  Ø" is matched as "0001 Brug O'Neil Ø".
        const QString tekst = gelezen->simplified();
        // One label per post, five in all, and each label repeats the project, part and date
        // headings.
        QCOMPARE(tekst.count("PROJ : 0001 Brug O'Neil Ø"), 5);
        QCOMPARE(tekst.count("OD : 01 Fundering"), 5);
        QCOMPARE(tekst.count("KNKT : 0001 Poeren"), 3);
        QCOMPARE(tekst.count("KNKT : 0002 Wanden"), 2);
        QCOMPARE(tekst.count("LEVERDATUM: 20-03-24 AANMAAKDATUM: 12-03-24"), 5);
        for (const char* s : {"DIAM: 12 AANTAL: 3*4 LENGTE: 550", "LAS", "BESTEMMING: As A", "OPMERKING : Poer 1",
                              "400", "150", "+135°", "DIAM: H23 AANTAL: 20 LENGTE:", "SUPP: H23", "BESTEMMING: Vloer",
                              "DIAM: Q188A AANTAL: 2 LENGTE:", "nettype Q188A", "OPMERKING : Onderlaag",
                              "DIAM: 10 AANTAL: 1 LENGTE: 900", "Diameter : 30", "BESTEMMING: Kolom",
                              "DIAM: AANTAL: 5 LENGTE:", "OPMERKING : Bouten"})
            QVERIFY2(tekst.contains(QString::fromUtf8(s)), s);
        QCOMPARE(tekst.count("POST : 0001"), 2);
        QCOMPARE(tekst.count("POST : 0002"), 2);
        QCOMPARE(tekst.count("POST : 0003"), 1);

        // The page as a picture: one sheet, ink in every label cell that holds a label and none
        // in the three cells left empty.
        QProcess p;
        // Renders the PDF at 40 dpi into PNG files named after the prefix "blad"; exactly one file
        // means exactly one page.
        p.start("pdftoppm", {"-r", "40", "-png", pdf, QDir(uit.path()).filePath("blad")});
        QVERIFY(p.waitForFinished(30000));
        const QStringList pngs = QDir(uit.path()).entryList({"blad*.png"});
        QCOMPARE(pngs.size(), 1);
        const QImage beeld(QDir(uit.path()).filePath(pngs.first()));
        if (qEnvironmentVariableIsSet("KK_PNG_BEWAAR")) beeld.save(qEnvironmentVariable("KK_PNG_BEWAAR"));
        // Counts the dark pixels, grey below 128, in one cell of a grid two cells wide and four
        // high over the whole page.
        auto inkt = [&](int kolom, int rij) {
            int donker = 0;
            const int w = beeld.width() / 2, h = beeld.height() / 4;
            for (int y = rij * h; y < (rij + 1) * h; ++y)
                for (int x = kolom * w; x < (kolom + 1) * w; ++x)
                    if (qGray(beeld.pixel(x, y)) < 128) ++donker;
            return donker;
        };
        // Cells are counted row by row: n % 2 is the column and n / 2 the row. For example n = 4
        // is column 0, row 2, label 5. The first five cells need more than 100 dark pixels and the
        // last three none.
        for (int n = 0; n < 8; ++n) {
            if (n < 5) QVERIFY2(inkt(n % 2, n / 2) > 100, qPrintable(QString::number(n + 1)));
            else QVERIFY2(inkt(n % 2, n / 2) == 0, qPrintable(QString::number(n + 1)));
        }
    }
};

KK_TESTSUITE(tst_labels_editor, TstLabelsEditor, Widgets)
#include "tst_labels_editor.moc"
