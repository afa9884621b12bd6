// The overview of the selected schedules behind the selection screen's hidden button, and the
// older count of a schedule's posts into the buckets of the totals or the diameter list.
#include "Afdrukopzet.h"
#include "Afdrukrecorder.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "printing/Overzichtdruk.h"
#include "printing/frmTotaalstaat2.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace kk::overzicht;
using kk::staten::Gewichten;
using kk::staten::Staatpost;
using Element = kk::Afdrukrecorder::Element;
using modKnikkaarten::Verbinding;

namespace {

// A text printed one character per 80 twips, as the recorder lists it.
QStringList Smal(int x, int y, const QString& tekst)
{
    QStringList t;
    // Each character gets a text of its own, 80 twips right of the one before, so Smal(6000, 1300,
    // "ab") yields "6000,1300:a" and "6080,1300:b". Spaces count as characters, which is how
    // right-justified numbers keep their padding in the list.
    for (int i = 0; i < tekst.size(); ++i) t << QStringLiteral("%1,%2:%3").arg(x + 80 * i).arg(y).arg(tekst[i]);
    return t;
}

// A text the recorder lists whole, in the form "x,y:text".
QString Regel(int x, int y, const QString& tekst) { return QStringLiteral("%1,%2:%3").arg(x).arg(y).arg(tekst); }

// The expected head of page blad. The company, date and page number stand on y 500, the project
// and time on y 800, and the column heads on y 1300. The schedule head and the five value heads
// are printed one character at a time.
QStringList Kop(int blad)
{
    QStringList t{Regel(500, 500, "Staalbuig BV"), Regel(6000, 500, "Datum"), Regel(6800, 500, "12-03-24"),
                  Regel(10000, 500, "Blad"), Regel(10500, 500, QString::number(blad)), Regel(500, 800, "0001 Brug"),
                  Regel(6000, 800, "Tijd"), Regel(6800, 800, "10:05"), Regel(500, 1300, "Onderdeel")};
    t << Smal(2750, 1300, "Knikkaart");
    // Each head is nine characters wide and right-aligned; the five start 1000 twips apart from x
    // 6000.
    const char* koppen[] = {"   Totaal", "     Knip", "    Kn.BA", "    Kn.BM", " Lasstaat"};
    for (int i = 0; i < 5; ++i) t << Smal(6000 + 1000 * i, 1300, koppen[i]);
    return t;
}

// Five values w, 2w, 3w, 4w and 5w with two decimals in nine characters, so Waarden(2) gives "
// 2.00" up to "    10.00". eenPagina shows the overview prints the strings it is handed, so they
// come back unchanged.
std::array<QString, 5> Waarden(double w)
{
    std::array<QString, 5> a;
    for (int i = 0; i < 5; ++i) a[i] = QString::number(w * (i + 1), 'f', 2).rightJustified(9);
    return a;
}

// The expected texts of one printed row. The part is at x 500 only when one is given, the schedule
// is printed whole at x 2750, and the five values are printed one character at a time from x 6000.
QStringList RijOverzicht(int y, const QString& deel, const QString& kaart, const std::array<QString, 5>& w)
{
    QStringList t;
    if (!deel.isEmpty()) t << Regel(500, y, deel);
    t << Regel(2750, y, kaart);
    for (int i = 0; i < 5; ++i) t << Smal(6000 + 1000 * i, y, w[i]);
    return t;
}

// The recorder's texts of one page, in the same "x,y:text" form as the expectations.
QStringList TekstenOverzicht(const kk::Afdrukrecorder& rec, int pagina)
{
    QStringList t;
    for (const Element& e : rec.Teksten())
        if (e.pagina == pagina) t << QStringLiteral("%1,%2:%3").arg(e.x).arg(e.y).arg(e.tekst);
    return t;
}

} // namespace

class TstOverzicht : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    // Made anew in init for each test, so the counts of jobs and texts cover that test only.
    std::unique_ptr<kk::Afdrukrecorder> rec;

private slots:
    void initTestCase()
    {
        kk::ZetAfdrukbegin(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<kk::Testdatabase>(
            "afdrukken_overzicht", QStringList{"PROJECT", "ONDERDEEL", "KNIKKAART", "P00000001", "WAARDES", "TALEN"});
        QVERIFY(db->ok());
        kk::ZetNettypes();
        modKnikkaarten::ParameterW1[3] = 5;
        // A fixed clock and company give the heads the "12-03-24", "10:05" and "Staalbuig BV" that
        // Kop expects.
        kk::ZetAfdrukopzet({.rol = 1, .printer = "Lijstenprinter", .nu = QDateTime(QDate(2024, 3, 12), QTime(10, 5)),
                            .firmanaam = "Staalbuig BV"});
    }
    void cleanupTestCase()
    {
        kk::HerstelAfdrukopzet();
        db.reset();
    }
    void init() { rec = std::make_unique<kk::Afdrukrecorder>(QStringLiteral("Standaard")); }
    void cleanup() { rec.reset(); }

    // Only selected rows print; a part is named on its first printed row, also when the grid
    // names it on a row that is not selected; the selected totals close the list.
    void eenPagina()
    {
        // The grid names "02 Kelder" on the unselected "Vloer" row, so the part must move to the
        // selected "Trap" row. The Trap text carries padding and a trailing " 17" after its name,
        // yet only "0002  Trap" is printed.
        const QList<Overzichtrij> rijen{
            {"01 Fundering", "0001  Poeren", Waarden(1), true},
            {"", "0002  Balken", Waarden(2), false},
            {"", "0003  Wanden", Waarden(3), true},
            {"02 Kelder", "0001  Vloer", Waarden(4), false},
            {"", "0002  Trap" + QString(60, ' ') + " 17", Waarden(5), true},
        };
        DrukOverzicht("0001 Brug", rijen, Waarden(9));
        QCOMPARE(rec->Opdrachten(), 1);
        QStringList verwacht = Kop(1);
        // Rows stand 250 twips apart from y 1600 (1600, 1850, 2100). The totals line comes 300
        // below the last row, at 2400.
        verwacht << RijOverzicht(1600, "01 Fundering", "0001  Poeren", Waarden(1)) << RijOverzicht(1850, "", "0003  Wanden", Waarden(3))
                 << RijOverzicht(2100, "02 Kelder", "0002  Trap", Waarden(5)) << Regel(500, 2400, "Totaal");
        for (int i = 0; i < 5; ++i) verwacht << Smal(6000 + 1000 * i, 2400, Waarden(9)[i]);
        QCOMPARE(rec->Tekstregels(), verwacht);
        // The company and date in the head print at size 10; the column heads and the totals line
        // print at size 7.
        QCOMPARE(rec->ZoekTekst("Staalbuig BV")->letter.grootte, 10.0);
        QCOMPARE(rec->ZoekTekst("Datum")->letter.grootte, 10.0);
        QCOMPARE(rec->ZoekTekst("Onderdeel")->letter.grootte, 7.0);
        QCOMPARE(rec->ZoekTekst("Totaal")->letter.grootte, 7.0);
        // The job goes upright to the printer set in initTestCase.
        QCOMPARE(rec->Teksten().first().apparaat, QString("Lijstenprinter"));
        QVERIFY(rec->Teksten().first().staand);
    }

    // Past y 15000 a page ends: 54 lines a page, each page with its head and number.
    void nieuweBladzijde()
    {
        QList<Overzichtrij> rijen;
        // Only the first row names the part; every row is selected and row i weighs Waarden(i).
        for (int i = 1; i <= 60; ++i)
            rijen << Overzichtrij{i == 1 ? "01 Fundering" : "", QString::number(i).rightJustified(4, '0'), Waarden(i), true};
        DrukOverzicht("0001 Brug", rijen, Waarden(100));
        QCOMPARE(rec->Opdrachten(), 1);
        // Sixty rows take two pages, so there is exactly one page break.
        QCOMPARE(rec->Van(kk::Afdrukrecorder::Soort::NieuwePagina).size(), 1);
        QStringList blad1 = Kop(1);
        // The 54th row stands at 1600 + 250 × 53 = 14850. The 55th would stand at 15100, past
        // 15000, so it opens page 2.
        for (int i = 1; i <= 54; ++i)
            blad1 << RijOverzicht(1600 + 250 * (i - 1), i == 1 ? "01 Fundering" : "", QString::number(i).rightJustified(4, '0'),
                         Waarden(i));
        QCOMPARE(TekstenOverzicht(*rec, 1), blad1);
        QStringList blad2 = Kop(2);
        // Page 2 starts again at y 1600 under a new head and does not repeat the part's name. Rows
        // 55 to 60 end at 2850, so the totals line lands at 3150.
        for (int i = 55; i <= 60; ++i)
            blad2 << RijOverzicht(1600 + 250 * (i - 55), "", QString::number(i).rightJustified(4, '0'), Waarden(i));
        blad2 << Regel(500, 3150, "Totaal");
        for (int i = 0; i < 5; ++i) blad2 << Smal(6000 + 1000 * i, 3150, Waarden(100)[i]);
        QCOMPARE(TekstenOverzicht(*rec, 2), blad2);
    }

    // The button stays out of sight; pressed all the same, it prints the screen's selection
    // with the selected totals.
    void knopOpHetScherm()
    {
        for (const char* t : {"PROJECT", "ONDERDEEL", "KNIKKAART", "P00000001"})
            Verbinding.Uitvoeren(QStringLiteral("delete from ") + t);
        // The project has NETTOJN 'N'. The two schedules weigh 12.5 and 3, and only schedule 5
        // gets a post.
        Verbinding.Uitvoeren("insert into PROJECT (ID, NUMID, OMSCHRY, NETTOJN) values (1, '0001', 'Brug', 'N')");
        Verbinding.Uitvoeren("insert into ONDERDEEL (ID, NUMID, OMSCHRIJVING, KOPID) values (1, '01', 'Poer', 1)");
        Verbinding.Uitvoeren("insert into KNIKKAART (ID, NUMID, OMSCHRIJVING, GEWICHT, ONDID) values "
                             "(5, '0001', 'Eerste', 12.5, 1), (6, '0002', 'Tweede', 3, 1)");
        Verbinding.Uitvoeren("insert into P00000001 (NUMID, DIAMETER, AANTAL, KNIPBEW, BUIGBEW, BGEWICHT, NGEWICHT, SOORT, "
                             "LAS, KKID) values ('0001', '12', '1', 'J', 'A', 10, 9, '9', 'J', 5)");
        QPointer<frmTotaalstaat2> f = new frmTotaalstaat2({"0001 Brug", " 1", "N"});
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // Without a selection, the hidden button is also disabled.
        QVERIFY(f->cmdKBBAL->isHidden());
        QVERIFY(!f->cmdKBBAL->isEnabled());
        // A click in column 1 on row 2 selects that one row, the second schedule.
        f->GridMuisKlik(2, 1, Qt::LeftButton);
        QVERIFY(f->cmdKBBAL->isEnabled());
        QVERIFY(f->cmdKBBAL->isHidden());
        // click() still fires on the hidden button once it is enabled.
        f->cmdKBBAL->click();
        QCOMPARE(rec->Opdrachten(), 1);
        QStringList verwacht = Kop(1);
        // The row carries the part named on the grid's first row and the stored weight 3 in the
        // first column. The kinds show zeros, since schedule 6 has no posts. The values come from
        // the grid, with a decimal comma.
        verwacht << RijOverzicht(1600, "01 Poer", "0002  Tweede", {"     3,00", "     0,00", "     0,00", "     0,00", "     0,00"})
                 << Regel(500, 1900, "Totaal");
        const std::array<QString, 5> totaal{"     3,00", "     0,00", "     0,00", "     0,00", "     0,00"};
        for (int i = 0; i < 5; ++i) verwacht << Smal(6000 + 1000 * i, 1900, totaal[i]);
        QCOMPARE(rec->Tekstregels(), verwacht);
        // The overview leaves the screen open.
        QVERIFY(f && f->isVisible());
        delete f.data();
    }

    // The older count: the list is emptied and the posts go into the totals list's buckets
    // or, with the other option, the diameter list's.
    void vulLijst_data()
    {
        // The six posts weigh 1, 2, 4, 8, 16 and 32, so each expected sum shows exactly which
        // posts a bucket holds.
        QTest::addColumn<bool>("totaalstaat");
        QTest::addColumn<QList<int>>("emmers");
        QTest::addColumn<QList<double>>("waarden");
        // Bar 12 (1), auxiliary bar 10 (2), mesh (4), support (8), sundry (16), bar of diameter 13 (32).
        QTest::newRow("totals list") << true << QList<int>{20, 21, 22, 23, 24, 25}
                                     << QList<double>{33, 2, 4, 8, 16, 63};
        // The diameter list shows bars of its thirteen diameters only; the rest goes where
        // nothing is printed.
        QTest::newRow("diameter list") << false << QList<int>{1, 11, 10, 20, 21, 22, 23, 24, 25}
                                       << QList<double>{62, 1, 0, 0, 0, 0, 0, 0, 1};
    }
    void vulLijst()
    {
        QFETCH(bool, totaalstaat);
        QFETCH(QList<int>, emmers);
        QFETCH(QList<double>, waarden);
        const QList<Staatpost> posten{
            {"9", "", "", "", "", "12", 1}, {"9", "J", "", "", "", "10", 2}, {"N", "", "", "", "", "Q188A", 4},
            {"S", "", "", "", "", "H23", 8}, {"D", "", "", "", "", "", 16},  {"9", "", "", "", "", "13", 32}};
        // The list starts with two entries so the test can see VulLijst empty it.
        QStringList lijst{"oud", "ouder"};
        Gewichten g;
        kk::overzicht::VulLijst(lijst, totaalstaat, posten, g);
        QVERIFY(lijst.isEmpty());
        // In the totals list, bucket 20 holds both bars (1 + 32 = 33) and bucket 25 holds all 63.
        // In the diameter list, bucket 1 gets 2 + 4 + 8 + 16 + 32 = 62, while bar 12 goes to
        // bucket 11 and is the only weight in total bucket 25.
        for (int i = 0; i < emmers.size(); ++i)
            QVERIFY2(qFuzzyCompare(g.Waarde(0, emmers[i]) + 1, waarden[i] + 1), qPrintable(QString::number(emmers[i])));
        // Nothing reaches the part's or the list's level.
        for (int e = 0; e < kk::staten::AantalEmmers; ++e) {
            QCOMPARE(g.Waarde(1, e), 0.0);
            QCOMPARE(g.Waarde(2, e), 0.0);
        }
    }

    // Read from the post table: gross or net weights of that schedule only.
    void vulLijstUitDeTabel()
    {
        Verbinding.Uitvoeren("delete from P00000001");
        Verbinding.Uitvoeren("insert into P00000001 (NUMID, DIAMETER, AANTAL, BGEWICHT, NGEWICHT, SOORT, KKID) values "
                             "('0001', '12', '1', 10, 9, '9', 5), ('0002', '12', '1', 100, 90, '9', 6)");
        for (bool bruto : {true, false}) {
            QStringList lijst{"oud"};
            Gewichten g;
            // Reads the posts of schedule 5 from the named table into the totals list's buckets:
            // gross when bruto is true, net otherwise.
            kk::overzicht::VulLijst(lijst, true, "P00000001", 5, bruto, g);
            QVERIFY(lijst.isEmpty());
            // Bar 12 lands in bucket 20 and in total bucket 25, both 10 or 9, with nothing of
            // schedule 6.
            QCOMPARE(g.Waarde(0, 20), bruto ? 10.0 : 9.0);
            QCOMPARE(g.Waarde(0, 25), bruto ? 10.0 : 9.0);
        }
    }
};

KK_TESTSUITE(tst_overzicht, TstOverzicht, Widgets)
#include "tst_overzicht.moc"
