// The bending-schedule print from the database to the print surface: schedules in a range,
// pages and their heads, page breaks, sheet modes, copies, the totals block, and the dialog.
#include "Afdrukopzet.h"
#include "Afdrukrecorder.h"
#include "NepDialogen.h"
#include "Pdflezer.h"
#include "Proefkaart.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "printing/Knikkaartdruk.h"
#include "printing/frmKnikkaart.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

using namespace kk::knikkaart;
using Soort = kk::Afdrukrecorder::Soort;
using modKnikkaarten::Verbinding;

namespace {

const QString PosttabelKnikkaartprint = QStringLiteral("P00000001");

} // namespace

// Fixture for the bending-schedule print: the database lives for the whole run, while the recorder
// and the dialog queues are renewed before each test. Each test fills KNIKKAART and the post
// table, drives Knikkaartdruk or frmKnikkaart, and then checks what the recorder caught by
// position, page and font size.
class TstKnikkaartprint : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    // Created once in initTestCase with the tables the print reads, and reset in cleanupTestCase
    // after the print setup is restored.
    std::unique_ptr<kk::Testdatabase> db;
    // Renewed in init so every test starts with an empty recording; the name it is built with is
    // the printer it reports as current, which kopieen expects back after a job.
    std::unique_ptr<kk::Afdrukrecorder> rec;
    // Holds the marker files of the print test mode; geen-check.it is never written by this
    // fixture, while testmodusNoemtPrinter writes check.it here.
    QTemporaryDir map;

    // The posts of these schedules are cut and bent.
    void NieuwePost(qlonglong kaart, kk::Proefpost p)
    {
        // These three fields are overwritten whatever the caller passed, so every post in these
        // tests carries the same number and cut and bend marks.
        p.nummer = QStringLiteral("001");
        p.knipbew = QStringLiteral("K");
        p.buigbew = QStringLiteral("B");
        kk::ZetPost(PosttabelKnikkaartprint, kaart, p);
    }

    // n shaped bars of diameter 12, 533 twips high each.
    void Staven(qlonglong kaart, int n, int vanaf = 1)
    {
        // Post numbers run on from vanaf, padded to four digits: vanaf 23 with n 22 gives 0023 to
        // 0044; each bar weighs 8.88, so two of them total 17,76.
        for (int i = 0; i < n; ++i)
            NieuwePost(kaart, {QString::number(vanaf + i).rightJustified(4, '0'), "9", "12", "4", 2500, 8.88, 8.80,
                               kk::Proefstaaf()});
    }

    // Only the sheet mode varies between tests: "N" starts each schedule with posts on its own
    // page, "J" runs all schedules on under one range head.
    Drukgegevens Gegevens(const QString& bladmodus = QStringLiteral("N"))
    {
        Drukgegevens g = kk::Schemagegevens(PosttabelKnikkaartprint, "01234 Brug", "Bouwers");
        g.bladmodus = bladmodus;
        return g;
    }

    // A fresh Totalen per call keeps one print's sums out of the next; Printen also asks the
    // number of copies, so a queued answer must be ready if a test needs one.
    void Druk(const Drukgegevens& g)
    {
        Totalen t;
        Knikkaartdruk(g, t).Printen();
    }

    // Keeps recording order, so index 0 and 1 are the first and second occurrence, which the page
    // tests rely on.
    QList<kk::Afdrukrecorder::Element> TekstenMet(const QString& begin) const
    {
        QList<kk::Afdrukrecorder::Element> r;
        for (const auto& e : rec->Teksten())
            if (e.tekst.startsWith(begin)) r << e;
        return r;
    }

private slots:
    // The print setup pins the printer, the clock, the company line and the role, so the heads and
    // dates in the expected strings never change from run to run.
    void initTestCase()
    {
        kk::ZetAfdrukbegin(map.filePath("geen-check.it"));
        db = std::make_unique<kk::Testdatabase>(
            "afdrukken_knikkaart", QStringList{"PROJECT", "ONDERDEEL", "KNIKKAART", PosttabelKnikkaartprint, "WAARDES", "TALEN"});
        QVERIFY(db->ok());
        kk::ZetNettypes();
        kk::ZetAfdrukopzet({.rol = 1, .printer = "Lijstenprinter", .nu = QDateTime(QDate(2024, 3, 5), QTime(10, 0)),
                            .firmaregel = "Staal BV - Weg 1 - Stad", .firmatelefoon = "010-1234567"});
    }
    // The print setup is restored before the database goes, mirroring the order in initTestCase.
    void cleanupTestCase()
    {
        kk::HerstelAfdrukopzet();
        db.reset();
    }
    // Both tables are emptied and the globals that tests change are put back, so no test sees
    // another's schedules, unit, number width, weld column or language.
    void init()
    {
        Verbinding.Uitvoeren("delete from KNIKKAART");
        Verbinding.Uitvoeren("delete from " + PosttabelKnikkaartprint);
        // ParameterW1[9] divides printed lengths: at 10 a length of 2500 prints as 250.
        // ParameterW1[3] sets the range width, where 5 gives four-digit bounds such as 0001.
        modKnikkaarten::ParameterW1[9] = 10;
        modKnikkaarten::ParameterW1[3] = 5;
        modKnikkaarten::MetLassen = false;
        modKnikkaarten::Taalcode = QStringLiteral("NE");
        // Leftover messages, questions or queued answers from an earlier test would otherwise be
        // read as this test's.
        dialogen.berichten.clear();
        dialogen.vragen.clear();
        dialogen.invoer.clear();
        rec = std::make_unique<kk::Afdrukrecorder>(QStringLiteral("Standaard"));
    }
    // pdf resets the recorder itself beforehand to reach the real printer, so this reset may find
    // it already empty.
    void cleanup() { rec.reset(); }

    void eenKaartEenPagina();
    void bladmodusN();
    void bladmodusJ();
    void paginaovergang();
    void totaalblokOpNieuwePagina();
    // Each _data slot feeds its rows to the slot of the same name without the suffix.
    void kopieen_data();
    void kopieen();
    void bereik();
    void geenPostenGeenOpdracht();
    void testmodusNoemtPrinter();
    void duitsEnLassen();
    void dialoogToetsen();
    void dialoogVanGroterDanTm();
    void dialoogPrint();
    void altOfCtrlIsGeenTekst();
    void bereikvakkenBreedGenoeg_data();
    void bereikvakkenBreedGenoeg();
    void pdf();
};

// Six posts of different kinds on one schedule; rows stack from 2600 by their heights: bar 533 to
// 3133, support 600 to 3733, spiral 1000 to 4733, mesh 1100 to 5833, sundry 500 to 6333.
void TstKnikkaartprint::eenKaartEenPagina()
{
    const qlonglong k = kk::ZetKnikkaart({"0001", "Poer"});
    NieuwePost(k, {"0001", "9", "12", "4", 2500, 8.88, 8.80, kk::Proefstaaf(), "Wand as A", "Verloop", ""});
    NieuwePost(k, {"0002", "S", "12", "3", 0, 7.50, 7.50, "  12 600 2,50"});
    NieuwePost(k, {"0003", "0", "10", "1", 9000, 5.79, 5.79, "S  300   12  100 9000"});
    NieuwePost(k, {"0004", "N", "Q188A", "2", 0, 24.60, 24.60, "N         Q188A     8-150     6-200        500   215 12,30"});
    NieuwePost(k, {"0005", "D", "", "1", 0, 1.00, 1.00, ""});
    NieuwePost(k, {"0006", "", "12", "1", 0, 99, 99, ""});  // no kind: not printed
    Druk(Gegevens());

    QCOMPARE(rec->Opdrachten(), 1);
    // A single schedule whose rows end well above the totals block needs no page break.
    QCOMPARE(rec->Van(Soort::NieuwePagina).size(), 0);
    const QStringList t = rec->Tekstregels();
    // The head.
    for (const char* s : {"550,800:Staal BV - Weg 1 - Stad", "8500,800: Tel.010-1234567", "550,1050:Knikkaart",
                          "550,1400:Project   : 01234 Brug", "550,1800:Knikkaart : 0001  Poer",
                          "9050,1400:Lijstdatum : 05-03-24", "9050,1800:Aanm.datum : 01-02-24", "9050,2000:Blad  :  1",
                          "550,2370:Bestemming"})
        QVERIFY2(t.contains(s), s);
    QCOMPARE(rec->ZoekTekst("Staal BV - Weg 1 - Stad")->letter.grootte, 10.0);
    QCOMPARE(rec->ZoekTekst("Project   : 01234 Brug")->letter.grootte, 8.0);
    QCOMPARE(rec->ZoekTekst("Tekening : T-12")->letter.grootte, 7.0);
    QCOMPARE(rec->ZoekTekst("Bestemming")->letter.grootte, 7.0);
    // Row 1 at 2600: the bar (533 high) with its line at 2950 and its length label.
    QVERIFY(t.contains("550,2670:Wand as A"));
    QCOMPARE(rec->ZoekTekst("Wand as A")->letter.grootte, 8.0);
    // The post number column is at 3150, and row texts sit 70 below the row top: 2600 + 70 = 2670.
    QVERIFY(t.contains("3150,2670:1"));
    // The length of 2500 is divided by ParameterW1[9], set to 10 in init, giving 250.
    QVERIFY(t.contains("5050,2670: 250"));
    QVERIFY(t.contains("5550,2670:     8,88"));
    QVERIFY(t.contains("8533,2817:560"));
    // The bar's line runs from 6733 to 10467 at 2950, with pen 15.
    bool staaf = false;
    for (const auto& e : rec->Lijnen())
        staaf |= e.x == 6733 && e.y == 2950 && e.x2 == 10467 && e.y2 == 2950 && e.lijndikte == 15;
    QVERIFY(staaf);
    // Row 2 at 3133 (a support, 600), row 3 at 3733 (a spiral, 1000), row 4 at 4733 (a mesh, 1100).
    QVERIFY(t.contains("7430,3398:|/\\/\\/\\ SUPP: 12 \\/\\/\\/|"));
    QVERIFY(t.contains("8350,3933:Diameter    :    30"));
    QVERIFY(t.contains("7500,5043:nettype Q188A"));
    QCOMPARE(rec->Van(Soort::Plaatje).size(), 1);
    const auto plaatje = rec->Van(Soort::Plaatje).first();
    // The spiral's picture starts 250 below its row top (3733 + 250 = 3983) and is about 1323
    // wide.
    QCOMPARE(plaatje.x, 7000.0);
    QCOMPARE(plaatje.y, 3983.0);
    QVERIFY(qAbs(plaatje.x2 - plaatje.x - 1323) < 2);
    // The sundry row starts at 5833, after the mesh's 1100, so its number is at 5903.
    QVERIFY(t.contains("3150,5903:5"));  // the sundry row at 5833
    // The post with an empty kind gets no row, so nothing appears at 6333 + 70.
    QVERIFY(!t.contains("3150,6403:6"));
    // The table closes at the last row's bottom (6333), and the block follows.
    bool gesloten = false;
    // The table box starts at the column head row (2300) and ends at the bottom of the sundry row,
    // 5833 + 500 = 6333.
    for (const auto& e : rec->Vakken()) gesloten |= e.x == 500 && e.y == 2300 && e.x2 == 11000 && e.y2 == 6333;
    QVERIFY(gesloten);
    // The total 47,77 is 8.88 + 7.50 + 5.79 + 24.60 + 1.00; the first weight column is summed, and
    // the unprinted post's 99 is not counted.
    for (const char* s : {"550,14200: 10", "550,14400: 12", "550,14600:Div.", "550,14800:Support", "3175,14200:Q188A",
                          "8425,15800:Totaal", "8925,15800:     47,77", "10025,15800:      1000"})
        QVERIFY2(t.contains(s), s);
    QCOMPARE(rec->ZoekTekst("Totaal")->letter.grootte, 8.0);
}

// Schedules without posts get no page. Each printed schedule counts its own sheets from 1 and gets
// its own totals: 2 × 8.88 = 17,76 on page 1 and 8,88 on page 2.
void TstKnikkaartprint::bladmodusN()
{
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    Staven(a, 2);
    kk::ZetKnikkaart({"0002", "Leeg"});
    const qlonglong c = kk::ZetKnikkaart({"0003", "Wand"});
    Staven(c, 1);
    // Einde reports 2 pages, so the trailing empty schedule adds none.
    kk::ZetKnikkaart({"0004", "Ook leeg"});  // last without posts: no empty page at the end
    Druk(Gegevens("N"));

    QCOMPARE(rec->Opdrachten(), 1);
    QCOMPARE(rec->Van(Soort::NieuwePagina).size(), 1);
    QCOMPARE(rec->Van(Soort::Einde).first().paginas, 2);
    const auto blad = TekstenMet("Blad");
    QCOMPARE(blad.size(), 2);
    QCOMPARE(blad[0].tekst, QString("Blad  :  1"));
    QCOMPARE(blad[1].tekst, QString("Blad  :  1"));
    QCOMPARE(blad[1].pagina, 2);
    QCOMPARE(TekstenMet("Knikkaart : ")[1].tekst, QString("Knikkaart : 0003  Wand"));
    const auto totaal = TekstenMet("Totaal");
    QCOMPARE(totaal.size(), 2);
    QCOMPARE(rec->Tekstregels().filter("8925,15800:").value(0), QString("8925,15800:     17,76"));
    QCOMPARE(rec->Tekstregels().filter("8925,15800:").value(1), QString("8925,15800:      8,88"));
}

// In sheet mode "J" no page break is made while the rows fit; the head shows the default range,
// and one totals block sums all three bars: 3 × 8.88 = 26,64.
void TstKnikkaartprint::bladmodusJ()
{
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    Staven(a, 2);
    const qlonglong b = kk::ZetKnikkaart({"0002", "Wand"});
    Staven(b, 1, 3);
    Druk(Gegevens("J"));

    QCOMPARE(rec->Van(Soort::NieuwePagina).size(), 0);
    QVERIFY(rec->Tekstregels().contains("550,1800:Knikkaart : 0001 t/m 9999"));
    // The second schedule's post directly under the first schedule's last row.
    QVERIFY(rec->Tekstregels().contains(QString("3150,%1:3").arg(2600 + 2 * 533 + 70)));
    QCOMPARE(TekstenMet("Totaal").size(), 1);
    QVERIFY(rec->Tekstregels().contains("8925,15800:     26,64"));
    QVERIFY(rec->Tekstregels().contains("550,14200: 12"));
}

// In "J" mode page 1 takes posts 1 to 21. Page 2 takes post 22, then 23 to 42 of the second
// schedule (21 rows again). Post 43 therefore opens page 3, which restarts the second schedule's
// sheet count.
void TstKnikkaartprint::paginaovergang()
{
    // 21 rows of 533 fill the page to 2600 + 21 * 533 = 13793; the 22nd would end at 14326.
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    Staven(a, 22);
    const qlonglong b = kk::ZetKnikkaart({"0002", "Wand"});
    Staven(b, 22, 23);
    Druk(Gegevens("J"));

    QCOMPARE(rec->Van(Soort::NieuwePagina).size(), 2);
    // Page 1 closes at its last row without a totals block.
    bool gesloten = false;
    // Page 1 is closed at its last row's bottom, 13793, with no totals under it.
    for (const auto& e : rec->Vakken())
        gesloten |= e.pagina == 1 && e.y == 2300 && e.y2 == 13793;
    QVERIFY(gesloten);
    // With sheet mode "J" there is only one totals block, and it comes after the last row on page
    // 3.
    QCOMPARE(TekstenMet("Totaal").size(), 1);
    QCOMPARE(TekstenMet("Totaal").first().pagina, 3);
    QCOMPARE(rec->ZoekTekst("22")->pagina, 2);
    QVERIFY(rec->Tekstregels().contains("3150,2670:22"));
    // The second schedule follows on page 2 under the first one's head; when its row opens
    // page 3, that page is its page 1.
    QCOMPARE(rec->ZoekTekst("23")->y, 2600 + 533 + 70.0);
    QCOMPARE(rec->ZoekTekst("43")->pagina, 3);
    QStringList blad;
    for (const auto& e : TekstenMet("Blad")) blad << QString::number(e.pagina) + e.tekst;
    QCOMPARE(blad, QStringList({"1Blad  :  1", "2Blad  :  2", "3Blad  :  1"}));
}

// The totals block starts at 13800, so a last row ending at or above that leaves it on the page,
// and one ending below it pushes the block to a new sheet.
void TstKnikkaartprint::totaalblokOpNieuwePagina()
{
    // 21 bars end at 2600 + 21 * 533 = 13793: the block, from 13800, fits under them.
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    Staven(a, 21);
    Druk(Gegevens("N"));
    QCOMPARE(rec->Van(Soort::NieuwePagina).size(), 0);
    QCOMPARE(rec->ZoekTekst("Totaal")->pagina, 1);

    // 20 bars and a support of 600 end at 13860: the row stays on the page, and the block,
    // which would cover it, goes to a new page under a fresh head.
    rec->Wis();
    Verbinding.Uitvoeren("delete from " + PosttabelKnikkaartprint);
    // 20 bars end at 2600 + 20 × 533 = 13260, and the support of 600 then ends at 13860, past
    // 13800.
    Staven(a, 20);
    NieuwePost(a, {"0021", "S", "12", "1", 0, 1, 1, "  12 600 2,50"});
    Druk(Gegevens("N"));
    QCOMPARE(rec->Van(Soort::NieuwePagina).size(), 1);
    bool gesloten = false;
    for (const auto& e : rec->Vakken()) gesloten |= e.pagina == 1 && e.y == 2300 && e.y2 == 13860;
    QVERIFY(gesloten);
    // The support's label lies at 13260 + 265 = 13525.
    QVERIFY(rec->Tekstregels().contains("7430,13525:|/\\/\\/\\ SUPP: 12 \\/\\/\\/|"));
    QCOMPARE(rec->ZoekTekst("Totaal")->pagina, 2);
    QCOMPARE(rec->ZoekTekst("Blad  :  2")->pagina, 2);
    QCOMPARE(rec->ZoekTekst("Totaal")->letter.grootte, 8.0);
    bool leeg = false;
    // The new sheet gets its head and an empty table box from 2300 to 2600 before the block.
    for (const auto& e : rec->Vakken()) leeg |= e.pagina == 2 && e.y == 2300 && e.y2 == 2600;
    QVERIFY(leeg);
}

// Each row gives whether the copies question is answered, the typed answer and the copies
// expected: 25 is capped at 10, 0 becomes 1, and a cancel prints one copy.
void TstKnikkaartprint::kopieen_data()
{
    QTest::addColumn<bool>("beantwoord");
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<int>("kopieen");
    QTest::newRow("standaard") << true << "1" << 1;
    QTest::newRow("drie") << true << "3" << 3;
    QTest::newRow("25") << true << "25" << 10;
    QTest::newRow("0") << true << "0" << 1;
    QTest::newRow("annuleren") << false << "" << 1;
}

// A nullopt in the input queue stands for cancelling the question; a cancelled question still
// prints.
void TstKnikkaartprint::kopieen()
{
    QFETCH(bool, beantwoord);
    QFETCH(QString, antwoord);
    QFETCH(int, kopieen);
    Staven(kk::ZetKnikkaart({"0001", "Poer"}), 1);
    dialogen.invoer.enqueue(beantwoord ? std::optional<QString>(antwoord) : std::nullopt);
    Druk(Gegevens());
    QCOMPARE(dialogen.vragen, QStringList({"Aantal prints"}));
    QCOMPARE(rec->Teksten().first().kopieen, kopieen);
    QCOMPARE(rec->Teksten().first().apparaat, QString("Lijstenprinter"));
    // The job restores the printer it found.
    QCOMPARE(rec->kopieen, 1);
    QCOMPARE(rec->apparaat, QString("Standaard"));
}

// Schedule number 0003 exists twice, the second under part 8; the range 0003 to 0003 prints only
// one head, the one with description K.
void TstKnikkaartprint::bereik()
{
    for (const char* n : {"0002", "0003", "0004"}) Staven(kk::ZetKnikkaart({n, "K"}), 1);
    Staven(kk::ZetKnikkaart({"0003", "Ander onderdeel", 8}), 1);
    Drukgegevens g = Gegevens();
    g.van = g.tm = QStringLiteral("0003");
    Druk(g);
    const auto kop = TekstenMet("Knikkaart : ");
    QCOMPARE(kop.size(), 1);
    QCOMPARE(kop.first().tekst, QString("Knikkaart : 0003  K"));
}

// A schedule without posts starts no print job and records nothing.
void TstKnikkaartprint::geenPostenGeenOpdracht()
{
    kk::ZetKnikkaart({"0001", "Leeg"});
    Drukgegevens g = Gegevens();
    Druk(g);
    QCOMPARE(rec->Opdrachten(), 0);
    QVERIFY(rec->elementen.isEmpty());
    // The copies are asked all the same.
    QCOMPARE(dialogen.vragen.size(), 1);
    // A post table name that is no post table reads nothing.
    Staven(kk::ZetKnikkaart({"0002", "Poer"}), 1);
    // Even with a real post now stored, a table name that is not a post table name gives no job.
    g.post = QStringLiteral("KNIKKAART; drop table PROJECT");
    Druk(g);
    QCOMPARE(rec->Opdrachten(), 0);
}

// The test file holds "OKE" while the prints run; an empty print shows no message, but a real one
// names the chosen printer once.
void TstKnikkaartprint::testmodusNoemtPrinter()
{
    const QString bestand = map.filePath("check.it");
    QFile f(bestand);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("OKE\n");
    f.close();
    modAlgemeen::ZetTestbestand(bestand);
    kk::ZetKnikkaart({"0001", "Leeg"});
    Druk(Gegevens());
    QVERIFY(dialogen.berichten.isEmpty());
    Staven(kk::ZetKnikkaart({"0002", "Poer"}), 30);
    Druk(Gegevens());
    // The test file is switched back before the check, so a failing comparison cannot leave test
    // mode on for later tests.
    modAlgemeen::ZetTestbestand(map.filePath("geen-check.it"));
    QCOMPARE(dialogen.berichten, QStringList({"Gekozen printer: Lijstenprinter"}));
}

// With welds on and German chosen, the heads, column titles and question are German and a weld
// column appears.
void TstKnikkaartprint::duitsEnLassen()
{
    modKnikkaarten::MetLassen = true;
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer", 7, ""});
    NieuwePost(a, {"0001", "9", "12", "4", 2500, 8.88, 8.80, kk::Proefstaaf(), "", "", "J"});
    NieuwePost(a, {"0002", "0", "10", "1", 9000, 5.79, 5.79, "S  300   12  100 9000"});
    Drukgegevens g = Gegevens("J");
    g.duits = true;
    Druk(g);
    const QStringList t = rec->Tekstregels();
    for (const char* s : {"550,1050:Biegelist", "550,1400:Auftrag   : 01234 Brug", "550,1800:Biegelistes: 0001 t/m 9999",
                          "9050,2000:Blatt :  1", "3150,2370:Pos.", "10450,2370:L", "10450,2670:*",
                          "8350,3333:Durchmesser    :    30", "8425,15800:Gesamt"})
        QVERIFY2(t.contains(s), s);
    // No creation-date line is printed on this schedule.
    QVERIFY(t.filter(":Erst.datum").isEmpty());
    QCOMPARE(dialogen.vragen, QStringList({"Anzahl drucks"}));
    bool lasregel = false;
    // The weld column is divided off by a vertical line at 10400 through the head row, from 2300
    // to 2600.
    for (const auto& e : rec->Lijnen()) lasregel |= e.x == 10400 && e.y == 2300 && e.y2 == 2600;
    QVERIFY(lasregel);
}

// The dialog opens at the defaults with the focus on the lower bound.
void TstKnikkaartprint::dialoogToetsen()
{
    frmKnikkaart f({});
    f.show();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(f.Tekst[1]->text(), QString("0001"));
    QCOMPARE(f.Tekst[2]->text(), QString("9999"));
    QCOMPARE(f.Tekst[3]->text(), QString("N"));
    QTRY_COMPARE(QApplication::focusWidget(), f.Tekst[1]);
    QVERIFY(f.Option1[0]->isChecked());

    // Digits only; the first replaces the text; Backspace is dropped.
    QTest::keyClicks(f.Tekst[1], "a1x2");
    QTest::keyClick(f.Tekst[1], Qt::Key_Backspace);
    QCOMPARE(f.Tekst[1]->text(), QString("12"));
    QTest::keyClick(f.Tekst[1], Qt::Key_Return);
    // Return pads the bound to the width set by ParameterW1[3] and moves the focus to the next
    // box; the upper bound keeps all six typed digits.
    QCOMPARE(f.Tekst[1]->text(), QString("0012"));
    QTRY_COMPARE(QApplication::focusWidget(), f.Tekst[2]);
    QTest::keyClicks(f.Tekst[2], "123456");
    QTest::keyClick(f.Tekst[2], Qt::Key_Enter);
    QCOMPARE(f.Tekst[2]->text(), QString("123456"));
    QTRY_COMPARE(QApplication::focusWidget(), f.Tekst[3]);
    QTest::keyClicks(f.Tekst[3], "jxn");
    // The sheet-mode box takes only j or n, stores them in capitals, and keeps the last one
    // accepted.
    QCOMPARE(f.Tekst[3]->text(), QString("N"));
    QTest::keyClicks(f.Tekst[3], "j");
    QCOMPARE(f.Tekst[3]->text(), QString("J"));
    QTest::keyClick(f.Tekst[3], Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), f.Tekst[1]);

    // Escape resets the range and the sheet mode but not the language, and leaves the dialog open.
    f.Option1[1]->setChecked(true);
    QTest::keyClick(f.Tekst[1], Qt::Key_Escape);
    QCOMPARE(f.Tekst[1]->text(), QString("0001"));
    QCOMPARE(f.Tekst[2]->text(), QString("9999"));
    QCOMPARE(f.Tekst[3]->text(), QString("N"));
    QVERIFY(f.Option1[1]->isChecked());
    QVERIFY(f.isVisible());
    QVERIFY(rec->elementen.isEmpty());

    // Longer schedule numbers widen the bounds.
    modKnikkaarten::ParameterW1[3] = 7;
    f.cmdCancel->click();
    QCOMPARE(f.Tekst[1]->text(), QString("000001"));
    QCOMPARE(f.Tekst[2]->text(), QString("999999"));
}

// A lower bound above the upper one is reported. The dialog stays open with both bounds padded and
// the focus back on the lower one, and no copies question or job follows.
void TstKnikkaartprint::dialoogVanGroterDanTm()
{
    Staven(kk::ZetKnikkaart({"0009", "Poer"}), 1);
    Knikkaartcontext context;
    context.onderdeelID = 7;
    context.posttabel = PosttabelKnikkaartprint;
    frmKnikkaart f(context);
    f.show();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // The focus is set by hand so the first typed digit replaces each box's default text.
    f.Tekst[1]->setFocus();
    QTest::keyClicks(f.Tekst[1], "10");
    f.Tekst[2]->setFocus();
    QTest::keyClicks(f.Tekst[2], "9");
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    QCOMPARE(dialogen.berichten, QStringList({"Van is groter dan t/m"}));
    QCOMPARE(f.Tekst[1]->text(), QString("0010"));
    QCOMPARE(f.Tekst[2]->text(), QString("0009"));
    QTRY_COMPARE(QApplication::focusWidget(), f.Tekst[1]);
    QVERIFY(f.isVisible());
    QVERIFY(dialogen.vragen.isEmpty());
    QCOMPARE(rec->Opdrachten(), 0);
}

// Taalcode "DU" preselects German, so OK prints the German head and asks the German copies
// question, with one queued answer of 2.
void TstKnikkaartprint::dialoogPrint()
{
    modKnikkaarten::Taalcode = QStringLiteral("DU");
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    NieuwePost(a, {"0001", "9", "12", "4", 2500, 8.88, 8.80, kk::Proefstaaf()});
    NieuwePost(a, {"0002", "9", "12", "4", 2500, 8.88, 8.80, kk::Proefstaaf()});
    auto* f = new frmKnikkaart({QStringLiteral("Project 01234 Brug"), 7, PosttabelKnikkaartprint, QStringLiteral("01234 Brug"),
                                QStringLiteral("01    Pijler"), QStringLiteral("Bouwers"), QStringLiteral("N")});
    f->show();
    QCOMPARE(f->lblWat->text(), QString("Project 01234 Brug"));
    QVERIFY(f->Option1[1]->isChecked());  // German preselected for "DU"
    dialogen.invoer.enqueue(QStringLiteral("2"));
    f->cmdOK->click();
    QVERIFY(!f->isVisible());
    QCOMPARE(dialogen.vragen, QStringList({"Anzahl drucks"}));
    QCOMPARE(rec->Opdrachten(), 1);
    QCOMPARE(rec->Teksten().first().kopieen, 2);
    QVERIFY(rec->Tekstregels().contains("550,1800:Biegeliste: 0001  Poer"));
    // Net flag "N": the entry of 12 holds gross weights.
    QVERIFY(rec->Tekstregels().contains("1050,14200:     17,76"));
    delete f;
}

// Alt or Ctrl with a digit is a command: it neither replaces the bound nor types.
void TstKnikkaartprint::altOfCtrlIsGeenTekst()
{
    // Alt+1 and Ctrl+2 leave the default text, and the following plain "3" still replaces it, so
    // the first-digit replacement is still pending.
    frmKnikkaart f({});
    f.show();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTRY_COMPARE(QApplication::focusWidget(), f.Tekst[1]);
    QTest::keyClick(f.Tekst[1], Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(f.Tekst[1], Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(f.Tekst[1]->text(), QString("0001"));
    QTest::keyClicks(f.Tekst[1], "3");
    QCOMPARE(f.Tekst[1]->text(), QString("3"));
}

// Each row pairs an application font with ParameterW1[3]: 5 gives four-digit bounds, 8 seven
// digits.
void TstKnikkaartprint::bereikvakkenBreedGenoeg_data()
{
    QTest::addColumn<QFont>("letter");
    QTest::addColumn<int>("kaartnummerbreedte");
    QTest::newRow("programmaletter") << QFont(QStringLiteral("Liberation Sans"), 8) << 5;
    QTest::newRow("lange nummers") << QFont(QStringLiteral("Liberation Sans"), 8) << 8;
    QTest::newRow("grote letter") << QFont(QStringLiteral("Liberation Sans"), 12) << 5;
}

// Each range box shows its longest value whole in the font it is drawn with.
void TstKnikkaartprint::bereikvakkenBreedGenoeg()
{
    QFETCH(QFont, letter);
    QFETCH(int, kaartnummerbreedte);
    // The application font and ParameterW1[3] are changed for this test and set back at its end.
    const QFont eerder = QApplication::font();
    QApplication::setFont(letter);
    modKnikkaarten::ParameterW1[3] = qint16(kaartnummerbreedte);
    {
        // The dialog is destroyed at the block's end, before the font is restored.
        frmKnikkaart f({});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int i : {1, 2}) {
            QLineEdit* vak = f.Tekst[i];
            // The style option is filled the way QLineEdit fills its own, so the style returns the
            // same contents rectangle the box draws into.
            QStyleOptionFrame opt;
            opt.initFrom(vak);
            opt.lineWidth = vak->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, vak);
            opt.state |= QStyle::State_Sunken;
            // The room QLineEdit leaves for its text: the contents less its margins of 2 beside it.
            const int ruimte = vak->style()->subElementRect(QStyle::SE_LineEditContents, &opt, vak).width()
                - vak->textMargins().left() - vak->textMargins().right() - 4;
            // Each box is checked with its current text and with a run of zeros of the same
            // length.
            for (const QString& waarde : {vak->text(), QString(vak->text().size(), u'0')})
                QVERIFY2(vak->fontMetrics().horizontalAdvance(waarde) < ruimte,
                         qPrintable(QStringLiteral("%1: %2 in %3").arg(i).arg(waarde).arg(ruimte)));
        }
        // Both bounds are padded to the same width.
        QCOMPARE(f.Tekst[1]->text().size(), f.Tekst[2]->text().size());
    }
    QApplication::setFont(eerder);
    modKnikkaarten::ParameterW1[3] = 5;
}

// With no printers listed and the recorder gone, the job is written as a PDF into the folder named
// by KNIKKAARTEN_AFDRUKMAP. The printer list and the variable are restored right after printing.
void TstKnikkaartprint::pdf()
{
    QTemporaryDir uit;
    qputenv("KNIKKAARTEN_AFDRUKMAP", uit.path().toUtf8());
    kk::Afdrukken::ZetPrinterlijst({}, QString());
    rec.reset();  // the real printer: no printer installed, so the job becomes a PDF file
    const qlonglong a = kk::ZetKnikkaart({"0001", "Poer"});
    NieuwePost(a, {"0001", "9", "12", "4", 2500, 8.88, 8.80, kk::Proefstaaf(), "Wand as A"});
    NieuwePost(a, {"0002", "S", "12", "3", 0, 7.50, 7.50, "  12 600 2,50"});
    NieuwePost(a, {"0003", "0", "10", "1", 9000, 5.79, 5.79, "S  300   12  100 9000"});
    NieuwePost(a, {"0004", "N", "Q188A", "2", 0, 24.60, 24.60, "N         Q188A     8-150     6-200        500   215 12,30"});
    NieuwePost(a, {"0005", "H", "10", "1", 3142, 1.94, 1.94, "H 2000"});
    NieuwePost(a, {"0006", "K", "10", "1", 1571, 0.97, 0.97, "K 1571 1000"});
    // A bar with a hook: a line, a bend of 135 degrees and a circle segment.
    const QString haak = QStringLiteral("020200400200200180000000330215000000000000 4000               +135°NNN")
        + QStringLiteral("400150030030400120000000000000000000000000  942                    NJN");
    NieuwePost(a, {"0007", "9", "16", "2", 4942, 15.60, 15.60, haak});
    Druk(Gegevens());
    kk::Afdrukken::ZetPrinterlijst({"Lijstenprinter", "Standaard"}, "Standaard");
    qunsetenv("KNIKKAARTEN_AFDRUKMAP");

    // Exactly one PDF is expected, and its text is read back for the checks below.
    const QStringList pdfs = QDir(uit.path()).entryList({"*.pdf"});
    QCOMPARE(pdfs.size(), 1);
    const auto gelezen = kk::LeesPdf(QDir(uit.path()).filePath(pdfs.first()));
    QVERIFY(gelezen);
    const QString tekst = *gelezen;
    // Setting KK_PDF_BEWAAR keeps a copy of the produced file.
    if (qEnvironmentVariableIsSet("KK_PDF_BEWAAR")) QFile::copy(QDir(uit.path()).filePath(pdfs.first()), qEnvironmentVariable("KK_PDF_BEWAAR"));
    // Both sides are simplified, so the spacing of the extracted text does not matter. The total
    // 65,28 is 8.88 + 7.50 + 5.79 + 24.60 + 1.94 + 0.97 + 15.60.
    for (const char* s : {"Staal BV - Weg 1 - Stad", "Knikkaart : 0001  Poer", "Wand as A", "SUPP: 12", "nettype Q188A",
                          "Diameter    :    30", "Radius:   100", "  200", "+135°", "400", "94,2", "Totaal", "65,28", "Support"})
        QVERIFY2(tekst.simplified().contains(QString(s).simplified()), s);
}

KK_TESTSUITE(tst_knikkaartprint, TstKnikkaartprint, Widgets)
#include "tst_knikkaartprint.moc"
