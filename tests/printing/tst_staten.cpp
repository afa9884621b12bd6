// The totals lists: a schedule's weight per list kind, the selection screen and its mouse
// rules, the three lists on the print surface (pages, subtotals, totals, columns, languages),
// the older list over a range of parts, and the schedule print's six weights.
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
#include "core/Twips.h"
#include "core/Vertaal.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "printing/Staatberekening.h"
#include "printing/Staatdruk.h"
#include "printing/frmKnikkaart.h"
#include "printing/frmTotaalstaat.h"
#include "printing/frmTotaalstaat2.h"
#include "schema/Begintekst.h"

#include <QCheckBox>
#include <QPointer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace kk::staten;
using Soort = kk::Afdrukrecorder::Soort;
using Element = kk::Afdrukrecorder::Element;
using modKnikkaarten::Verbinding;

namespace {

// The post table the tests write and read; the test database creates it along with the other
// tables.
const QString PosttabelStaten = QStringLiteral("P00000001");

// A post by its leading fields; the fields left out stay empty.
struct PostStaten {
    // The positional order is kind, diameter, gross, net, auxiliary, cut, bend, weld. So {"9",
    // "12", 6, 5, "", "J"} is a bar of diameter 12 weighing 6 gross and 5 net, with cut "J".
    PostStaten(QString soort, QString diameter, double bruto = 0, double netto = 0, QString hulpwap = {}, QString knipbew = {},
         QString buigbew = {}, QString las = {})
        : soort(soort), diameter(diameter), bruto(bruto), netto(netto), hulpwap(hulpwap), knipbew(knipbew),
          buigbew(buigbew), las(las)
    {
    }
    QString soort, diameter;
    double bruto = 0, netto = 0;
    QString hulpwap, knipbew, buigbew, las;
};

// The jobs the recorder saw, each as its elements.
QList<QList<Element>> Jobs(const kk::Afdrukrecorder& rec)
{
    // Starts with one open job; each Einde closes it and opens the next. The empty list left after
    // the last Einde is then dropped. No elements give no jobs, and elements after the last Einde
    // are dropped with it.
    QList<QList<Element>> jobs{{}};
    for (const Element& e : rec.elementen) {
        jobs.last() << e;
        if (e.soort == Soort::Einde) jobs << QList<Element>{};
    }
    jobs.removeLast();
    return jobs;
}

// Page 0 takes the texts of every page.
QStringList TekstenStaten(const QList<Element>& job, int pagina = 0)
{
    QStringList t;
    for (const Element& e : job)
        if (e.soort == Soort::Tekst && (pagina == 0 || e.pagina == pagina))
            t << QStringLiteral("%1,%2:%3").arg(e.x).arg(e.y).arg(e.tekst);
    return t;
}

// Every page a job sends carries text: none ends or begins blank.
void GeenLegePagina(const QList<Element>& job)
{
    QVERIFY(!job.isEmpty());
    // The page count is read from the job's last element, its Einde.
    const int paginas = job.last().paginas;
    QVERIFY(paginas > 0);
    for (int p = 1; p <= paginas; ++p) QVERIFY2(!TekstenStaten(job, p).isEmpty(), qPrintable(QString::number(p)));
}

// A screen made as the program makes it: it deletes itself when it closes.
template <class F>
struct Scherm {
    // A guarded pointer: if the screen has already deleted itself, it reads null and the delete in
    // the destructor does nothing.
    QPointer<F> f;
    explicit Scherm(F* nieuw) : f(nieuw) {}
    ~Scherm() { delete f.data(); }
    F* operator->() const { return f.data(); }
};

} // namespace

class TstStaten : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    std::unique_ptr<kk::Afdrukrecorder> rec;

    qlonglong Onderdeel(const QString& numid, const QString& omschrijving, qlonglong project = 1)
    {
        Verbinding.Uitvoeren("insert into ONDERDEEL (NUMID, OMSCHRIJVING, KOPID) values (?, ?, ?)",
                             {numid, omschrijving, project});
        // Takes the highest ID in the table as the new part's ID.
        return Verbinding.Vraag("select max(ID) from ONDERDEEL").rijen.at(0).at(0).toLongLong();
    }
    qlonglong Kaart(qlonglong onderdeel, const QString& numid, const QString& omschrijving = QStringLiteral("Wand"),
                    double gewicht = 0, const QString& tekening = QStringLiteral("T-1"))
    {
        Verbinding.Uitvoeren("insert into KNIKKAART (NUMID, OMSCHRIJVING, TEKENING, GEWICHT, ONDID) values (?, ?, ?, ?, ?)",
                             {numid, omschrijving, tekening, gewicht, onderdeel});
        return Verbinding.Vraag("select max(ID) from KNIKKAART").rijen.at(0).at(0).toLongLong();
    }
    void Zet(qlonglong kaart, const PostStaten& p)
    {
        // Every post gets number "0001" and count "1"; all other fields come from p.
        kk::ZetPost(PosttabelStaten, kaart,
                    {.numid = "0001", .soort = p.soort, .diameter = p.diameter, .aantal = "1", .bruto = p.bruto,
                     .netto = p.netto, .las = p.las, .hulpwap = p.hulpwap, .knipbew = p.knipbew, .buigbew = p.buigbew});
    }
    // n schedules in a part, each with one bar of diameter 12 weighing its number (gross) and
    // half of it (net).
    QList<Staatregel> Reeks(const QString& deel, int n, int vanaf = 1)
    {
        const qlonglong o = Onderdeel(deel, "Deel " + deel);
        QList<Staatregel> regels;
        for (int i = vanaf; i < vanaf + n; ++i) {
            const QString nr = QString::number(i).rightJustified(4, '0');
            const qlonglong k = Kaart(o, nr);
            Zet(k, {"9", "12", double(i), i / 2.0});
            // Each line names the part, "Deel " plus the part, "nnnn Wand" and the schedule's ID.
            // For example, Reeks("02", 3) yields 0001 to 0003 Wand weighing 1, 2 and 3.
            regels << Staatregel{deel, "Deel " + deel, nr + " Wand", k, {}};
        }
        return regels;
    }
    // The same number, description and contractor as the PROJECT row made in init.
    Staatproject Project() const { return {"0001", "Brug", "Bouw BV", {}}; }

private slots:
    void initTestCase()
    {
        kk::ZetAfdrukbegin(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<kk::Testdatabase>(
            "afdrukken_staten", QStringList{"PROJECT", "ONDERDEEL", "KNIKKAART", PosttabelStaten, "WAARDES", "TALEN"});
        QVERIFY(db->ok());
        // Loads the program's texts, so the labels come from the text file, the German ones among
        // them.
        modKnikkaarten::LaadTeksten(modKnikkaarten::LeesTekstbestand(KK_TEKSTBESTAND));
        modKnikkaarten::TekstenVernieuwen();
        kk::ZetNettypes();
        // The clock gives the heads "05-03-24" and "14:07". The firm line and the phone number are
        // joined in the lists' heads as "Staal BV - Weg 1 - Stad - Tel.Nr: 010-1234567".
        kk::ZetAfdrukopzet({.rol = 1, .printer = "Lijstenprinter", .nu = QDateTime(QDate(2024, 3, 5), QTime(14, 7)),
                            .firmaregel = "Staal BV - Weg 1 - Stad", .firmatelefoon = "010-1234567"});
    }
    void cleanupTestCase()
    {
        kk::HerstelAfdrukopzet();
        db.reset();
    }
    void init()
    {
        // Every test starts with project 1 alone and NETTOJN 'N'. It also starts with language
        // code NE, no messages and a fresh recorder.
        for (const char* t : {"PROJECT", "ONDERDEEL", "KNIKKAART", "P00000001"})
            Verbinding.Uitvoeren(QStringLiteral("delete from ") + t);
        Verbinding.Uitvoeren("insert into PROJECT (ID, NUMID, OMSCHRY, AANNEME, NETTOJN) values (1, '0001', 'Brug', 'Bouw BV', 'N')");
        modKnikkaarten::ParameterW1[3] = 5;
        modKnikkaarten::Taalcode = QStringLiteral("NE");
        dialogen.berichten.clear();
        rec = std::make_unique<kk::Afdrukrecorder>(QStringLiteral("Standaard"));
    }
    void cleanup() { rec.reset(); }

    void soortgewichten_data();
    void soortgewichten();
    void telGewichtenNettoOfBruto_data();
    void telGewichtenNettoOfBruto();
    void emmers_data();
    void emmers();
    void kaarttekst();
    void paginaovergang_data();
    void paginaovergang();
    void tweeOnderdelen();
    void kolommenEnTaal_data();
    void kolommenEnTaal();
    void geenProjectGeenOpdracht();
    void schermGrid();
    void schermMuis();
    void schermPrinten();
    void schermPrintenZonderPrinter();
    void vultekens_data();
    void vultekens();
    void oudeLijstVanGroterDanTm();
    void oudeLijst();
    void projectEnKaartenLezen();
    void zesGewichten();
};

// ---- weights per list kind ---------------------------------------------------------------

void TstStaten::soortgewichten_data()
{
    QTest::addColumn<QString>("soort");
    QTest::addColumn<QString>("knipbew");
    QTest::addColumn<QString>("buigbew");
    QTest::addColumn<QString>("las");
    QTest::addColumn<QString>("hulpwap");
    QTest::addColumn<QList<int>>("elementen");
    // Two posts of 2.5 each are counted, so every listed index must hold 5 and all others 0. Cut
    // counts J and j into 4. Bend M adds to 4 and 6 while m adds to 4 only; A goes to 5 and a goes
    // nowhere.
    QTest::newRow("cut J") << "9" << "J" << "" << "" << "" << QList<int>{4};
    QTest::newRow("cut j") << "9" << "j" << "" << "" << "" << QList<int>{4};
    QTest::newRow("bend M") << "9" << "" << "M" << "" << "" << QList<int>{4, 6};
    QTest::newRow("bend m") << "9" << "" << "m" << "" << "" << QList<int>{4};
    QTest::newRow("bend A") << "9" << "" << "A" << "" << "" << QList<int>{5};
    QTest::newRow("bend a") << "9" << "" << "a" << "" << "" << QList<int>{};
    QTest::newRow("bend a, cut J") << "9" << "J" << "a" << "" << "" << QList<int>{4};
    // Weld adds 7 on top of what the bend gives, in either case.
    QTest::newRow("weld J, bend A") << "9" << "" << "A" << "J" << "" << QList<int>{5, 7};
    QTest::newRow("weld j") << "9" << "" << "" << "j" << "" << QList<int>{7};
    // Meshes N and n go to 8 and supports S and s go to 9. Fitted meshes and construction items go
    // to none of the eleven indices.
    QTest::newRow("mesh N") << "N" << "" << "" << "" << "" << QList<int>{8};
    QTest::newRow("mesh n") << "n" << "" << "" << "" << "" << QList<int>{8};
    QTest::newRow("fitted mesh") << "P" << "" << "" << "" << "" << QList<int>{};
    QTest::newRow("support S") << "S" << "" << "" << "" << "" << QList<int>{9};
    QTest::newRow("support s") << "s" << "" << "" << "" << "" << QList<int>{9};
    QTest::newRow("construction") << "C" << "" << "" << "" << "" << QList<int>{};
    // The auxiliary mark changes nothing here: M still gives 4 and 6.
    QTest::newRow("auxiliary counts as any") << "9" << "" << "M" << "" << "J" << QList<int>{4, 6};
}

void TstStaten::soortgewichten()
{
    QFETCH(QString, soort);
    QFETCH(QString, knipbew);
    QFETCH(QString, buigbew);
    QFETCH(QString, las);
    QFETCH(QString, hulpwap);
    QFETCH(QList<int>, elementen);
    Staatpost p;
    p.soort = soort;
    p.knipbew = knipbew;
    p.buigbew = buigbew;
    p.las = las;
    p.hulpwap = hulpwap;
    p.gewicht = 2.5;
    const Soortgewichten g = TelSoorten({p, p});
    // All eleven indices are checked, so an extra weight anywhere fails.
    for (int i = 0; i < 11; ++i) QCOMPARE(g[i], elementen.contains(i) ? 5.0 : 0.0);
}

void TstStaten::telGewichtenNettoOfBruto_data()
{
    QTest::addColumn<QString>("netto");
    QTest::addColumn<QString>("project");
    QTest::addColumn<double>("knipstaat");
    QTest::addColumn<QString>("terug");
    // The given flag decides: "N" means gross, and "J" or anything else means net. An empty flag
    // takes the project's NETTOJN and hands it back in the flag.
    QTest::newRow("N: gross") << "N" << "J" << 10.0 << "N";
    QTest::newRow("J: net") << "J" << "N" << 8.0 << "J";
    QTest::newRow("other: net") << "x" << "N" << 8.0 << "x";
    QTest::newRow("empty, project N: gross") << "" << "N" << 10.0 << "N";
    QTest::newRow("empty, project J: net") << "" << "J" << 8.0 << "J";
}

void TstStaten::telGewichtenNettoOfBruto()
{
    QFETCH(QString, netto);
    QFETCH(QString, project);
    QFETCH(double, knipstaat);
    QFETCH(QString, terug);
    Verbinding.Uitvoeren("update PROJECT set NETTOJN=? where ID=1", {project});
    const qlonglong k = Kaart(Onderdeel("01", "Poer"), "0001");
    // A cut post (6 gross, 5 net) and a bend M post (4, 3) both count in index 4. That gives 6 + 4
    // = 10 gross or 5 + 3 = 8 net.
    Zet(k, {"9", "12", 6, 5, "", "J"});
    Zet(k, {"9", "12", 4, 3, "", "", "M"});
    // Passes project 1 and the schedule's ID as a double. netto is read and, when empty, filled
    // in.
    modKnikkaarten::TelGewichten(1, double(k), netto);
    QCOMPARE(modKnikkaarten::Staatgewichten[4], knipstaat);
    QCOMPARE(netto, terug);
}

void TstStaten::emmers_data()
{
    QTest::addColumn<int>("lijst");
    QTest::addColumn<QString>("soort");
    QTest::addColumn<QString>("hulpwap");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<int>("emmer");
    // In the totals list, bars of kinds 9, 0 and H of any diameter go to 20, and auxiliary "J"
    // goes to 21. A lower-case j does not count as auxiliary. Meshes N and P go to 22, supports
    // and construction items to 23, and sundries to 24. A lower-case n falls back to 20.
    QTest::newRow("totals: bar") << 0 << "9" << "" << "12" << 20;
    QTest::newRow("totals: spiral") << 0 << "0" << "" << "10" << 20;
    QTest::newRow("totals: half circle") << 0 << "H" << "" << "10" << 20;
    QTest::newRow("totals: odd diameter") << 0 << "9" << "" << "26" << 20;
    QTest::newRow("totals: auxiliary") << 0 << "9" << "J" << "12" << 21;
    QTest::newRow("totals: auxiliary mesh") << 0 << "N" << "J" << "Q188A" << 21;
    QTest::newRow("totals: auxiliary j") << 0 << "9" << "j" << "12" << 20;
    QTest::newRow("totals: mesh") << 0 << "N" << "" << "Q188A" << 22;
    QTest::newRow("totals: fitted mesh") << 0 << "P" << "" << "Q188A" << 22;
    QTest::newRow("totals: support") << 0 << "S" << "" << "H23" << 23;
    QTest::newRow("totals: construction") << 0 << "C" << "" << "K1" << 23;
    QTest::newRow("totals: sundry") << 0 << "D" << "" << "" << 24;
    QTest::newRow("totals: lower-case mesh") << 0 << "n" << "" << "Q188A" << 20;
    // The diameter list matches the diameter text exactly: "6" goes to 8 and "40" to 20. " 6",
    // "06", "26", auxiliary bars and every non-bar go to 1.
    QTest::newRow("diameters: 6") << 1 << "9" << "" << "6" << 8;
    QTest::newRow("diameters: 40") << 1 << "0" << "" << "40" << 20;
    QTest::newRow("diameters: blank 6") << 1 << "9" << "" << " 6" << 1;
    QTest::newRow("diameters: 06") << 1 << "9" << "" << "06" << 1;
    QTest::newRow("diameters: 26") << 1 << "9" << "" << "26" << 1;
    QTest::newRow("diameters: auxiliary") << 1 << "9" << "J" << "12" << 1;
    QTest::newRow("diameters: mesh") << 1 << "N" << "" << "12" << 1;
    QTest::newRow("diameters: support") << 1 << "S" << "" << "12" << 1;
    QTest::newRow("diameters: sundry") << 1 << "D" << "" << "12" << 1;
    // The mesh list matches the type against Nettypes exactly: Q188A goes to 8 and R524 to 19. A
    // shorter or lower-case type, no type, or a fitted mesh goes to 24.
    QTest::newRow("meshes: Q188A") << 2 << "N" << "" << "Q188A" << 8;
    QTest::newRow("meshes: R524") << 2 << "N" << "" << "R524" << 19;
    QTest::newRow("meshes: Q188") << 2 << "N" << "" << "Q188" << 24;
    QTest::newRow("meshes: q188a") << 2 << "N" << "" << "q188a" << 24;
    QTest::newRow("meshes: no type") << 2 << "N" << "" << "" << 24;
    QTest::newRow("meshes: fitted") << 2 << "P" << "" << "Q188A" << 24;
}

void TstStaten::emmers()
{
    QFETCH(int, lijst);
    QFETCH(QString, soort);
    QFETCH(QString, hulpwap);
    QFETCH(QString, diameter);
    QFETCH(int, emmer);
    Staatpost p;
    p.soort = soort;
    p.hulpwap = hulpwap;
    p.diameter = diameter;
    // List kinds 0, 1 and 2 are the totals, diameter and mesh lists.
    QCOMPARE(Emmer(Staatsoort(lijst), p, modKnikkaarten::Nettypes), emmer);
}

void TstStaten::kaarttekst()
{
    // A description of 127 characters gives a text of 104 characters. The number and description
    // are joined by two spaces and cut, yet the ID still comes back whole; Ø counts as one
    // character.
    const QString t = Kaarttekst("0007", QString::fromUtf8("Wand Ø ") + QString(120, 'x'), 738, 5);
    QCOMPARE(t.size(), 104);
    QVERIFY(t.startsWith(QString::fromUtf8("0007  Wand Ø x")));
    QCOMPARE(KaartID(t), 738LL);
    // Kaartnaam gives back only the number and description, without the padding and the ID.
    QCOMPARE(Kaartnaam(Kaarttekst("0007", "Wand", 12, 5)), QString("0007  Wand"));
    QCOMPARE(KaartID(Kaarttekst("0007", "Wand", 12, 5)), 12LL);
}

// ---- the lists on paper --------------------------------------------------------------------

void TstStaten::paginaovergang_data()
{
    QTest::addColumn<int>("lijst");
    QTest::addColumn<int>("rijen");
    QTest::addColumn<int>("opEen");  // rows on page 1
    // The totals list holds 65 rows on a page and the diameter list 43. One row more moves the
    // last row to page 2.
    QTest::newRow("totals, 65 rows: one page") << 0 << 65 << 65;
    QTest::newRow("totals, 66 rows: two pages") << 0 << 66 << 65;
    QTest::newRow("diameters, 43 rows: one page") << 1 << 43 << 43;
    QTest::newRow("diameters, 44 rows: two pages") << 1 << 44 << 43;
}

void TstStaten::paginaovergang()
{
    QFETCH(int, lijst);
    QFETCH(int, rijen);
    QFETCH(int, opEen);
    // One part with rijen schedules, schedule i weighing i gross.
    const QList<Staatregel> regels = Reeks("01", rijen);
    Staatdruk(Staatsoort(lijst), false, "Lijst", "N", PosttabelStaten, Project()).Druk(regels);
    const auto jobs = Jobs(*rec);
    QCOMPARE(jobs.size(), 1);
    GeenLegePagina(jobs[0]);
    const bool twee = rijen > opEen;
    QCOMPARE(jobs[0].last().paginas, twee ? 2 : 1);
    // Bar 12 sits in the totals list's first value column, 4650, and in the diameter list's
    // fourth, 4150 + 880 × 3 = 6790. The total columns are 9050 and 4150 + 880 × 13 = 15590.
    const int kolom = lijst == 0 ? 4650 : 4150 + 880 * 3;  // "Constr.wap" or Ø12
    const int totaalkolom = lijst == 0 ? 4650 + 880 * 5 : 4150 + 880 * 13;
    // Page 1: the rows 2250, 2450, ... and under the last one the closing lines.
    const QStringList een = TekstenStaten(jobs[0], 1);
    // Rows stand 200 apart from 2250, so yb is where the next row would stand. With 65 rows, yb =
    // 15250 and the last row is at 15050. The subtotal comes 50 below yb and the total 250 below.
    const int yb = 2250 + 200 * opEen;
    QVERIFY(een.contains(QStringLiteral("150,%1:%2 Wand").arg(yb - 200).arg(QString::number(opEen).rightJustified(4, '0'))));
    QVERIFY(!een.contains(QStringLiteral("150,%1:%2 Wand").arg(yb).arg(QString::number(opEen + 1).rightJustified(4, '0'))));
    // The gross weights 1 to n add up to n(n+1)/2; 65 rows give 2145.
    const double somEen = opEen * (opEen + 1) / 2.0;
    QVERIFY(een.contains(QStringLiteral("150,%1:Subtotaal").arg(yb + 50)));
    QVERIFY(een.contains(QStringLiteral("%1,%2:%3").arg(kolom).arg(yb + 50).arg(Lijstgetal(somEen))));
    // The total closes page 1 only when there is no second page.
    QCOMPARE(een.contains(QStringLiteral("150,%1:Totaal").arg(yb + 250)), !twee);
    const double som = rijen * (rijen + 1) / 2.0;
    if (!twee) {
        QVERIFY(een.contains(QStringLiteral("%1,%2:%3").arg(totaalkolom).arg(yb + 250).arg(Lijstgetal(som))));
        return;
    }
    // Page 2: the last row, then the subtotal of all rows of the part and the total.
    const QStringList t2 = TekstenStaten(jobs[0], 2);
    // On page 2 the single remaining row stands at 2250. The subtotal, covering every row of the
    // part, comes 250 below at 2500, and the total at 2700.
    QVERIFY(t2.contains(QStringLiteral("150,2250:%1 Wand").arg(QString::number(rijen).rightJustified(4, '0'))));
    QVERIFY(t2.contains("150,2500:Subtotaal"));
    QVERIFY(t2.contains(QStringLiteral("%1,2500:%2").arg(kolom).arg(Lijstgetal(som))));
    QVERIFY(t2.contains("150,2700:Totaal"));
    QVERIFY(t2.contains(QStringLiteral("%1,2700:%2").arg(totaalkolom).arg(Lijstgetal(som))));
    // The page number in the head.
    QVERIFY(t2.contains("9350,1650:: 2"));
}

// Each part on pages of its own, closed by its subtotal and the running total; a part's head
// names the part also when its first schedule is not printed.
void TstStaten::tweeOnderdelen()
{
    QList<Staatregel> a = Reeks("01", 2);
    QList<Staatregel> b = Reeks("02", 3);
    // Part 02 prints only 0002 and 0003, yet its head still names the part.
    b.removeFirst();
    // Part 01 weighs 1 + 2 = 3 and part 02 weighs 2 + 3 = 5, so the running total reads 3 on page
    // 1 and 8 on page 2.
    Staatdruk(Totaalstaat, false, "Totaalstaat", "N", PosttabelStaten, Project()).Druk(a + b);
    const auto jobs = Jobs(*rec);
    QCOMPARE(jobs.size(), 1);
    GeenLegePagina(jobs[0]);
    QCOMPARE(jobs[0].last().paginas, 2);
    const QStringList een = TekstenStaten(jobs[0], 1);
    const QStringList twee = TekstenStaten(jobs[0], 2);
    // Page 1 has two rows at 2250 and 2450, the subtotal 250 below at 2700, and the total at 2900.
    for (const char* s : {"150,770:Staal BV - Weg 1 - Stad - Tel.Nr: 010-1234567", "150,1150:Totaalstaat",
                          "150,1400:Project", "1100,1400:: 0001  Brug", "1100,1650:: 01    Deel 01",
                          "5650,1150:Aannemer", "6550,1150:: Bouw BV", "8650,1150:Datum", "9350,1150:: 05-03-24",
                          "9350,1400:: 14:07", "9350,1650:: 1", "150,2050:Knikkaart", "4650,2050:Constr.wap",
                          "5530,2050:Hulpwap.  ", "9050,2050:Totaal    ", "150,2250:0001 Wand", "150,2700:Subtotaal",
                          "4650,2700:      3,00", "150,2900:Totaal", "4650,2900:      3,00", "9050,2900:      3,00"})
        QVERIFY2(een.contains(s), s);
    for (const char* s : {"1100,1650:: 02    Deel 02", "9350,1650:: 2", "150,2250:0002 Wand", "150,2450:0003 Wand",
                          "150,2700:Subtotaal", "4650,2700:      5,00", "150,2900:Totaal", "4650,2900:      8,00"})
        QVERIFY2(twee.contains(s), s);
    // Sizes: the head's company line 10, project lines 8, the rest 7.
    QCOMPARE(rec->ZoekTekst("Staal BV - Weg 1 - Stad - Tel.Nr: 010-1234567")->letter.grootte, 10.0);
    QCOMPARE(rec->ZoekTekst(": 0001  Brug")->letter.grootte, 8.0);
    QCOMPARE(rec->ZoekTekst("0001 Wand")->letter.grootte, 7.0);
    // The closing box of the first page and its column rules run to the line under the total.
    bool vak = false;
    for (const Element& e : jobs[0])
        if (e.soort == Soort::Vak && e.pagina == 1 && e.x == 100 && e.y == 2250 && e.x2 == 4600 + 880 * 6 && e.y2 == 3100)
            vak = true;
    QVERIFY(vak);
}

void TstStaten::kolommenEnTaal_data()
{
    QTest::addColumn<int>("lijst");
    QTest::addColumn<bool>("duits");
    QTest::addColumn<bool>("staand");
    // In the totals list, bars make 10 + 9 + 8 = 27, auxiliary 2, meshes 7 + 1 + 3 = 11, support
    // and construction 4 + 5 = 9, and sundry 6, for 55 in all.
    QTest::addColumn<QStringList>("teksten");
    // The posts: bar 12 (10), auxiliary bar 12 (2), mesh Q188A (7), mesh R524 (1), fitted mesh
    // (3), support (4), construction (5), sundry (6), bar " 6" (9), bar 40 (8). Gross weights.
    QTest::newRow("totals, Dutch") << 0 << false << true
                                   << QStringList{"4650,2250:     27,00", "5530,2250:      2,00", "6410,2250:     11,00",
                                                  "7290,2250:      9,00", "8170,2250:      6,00", "9050,2250:     55,00",
                                                  "6410,2050:Netten    ", "150,2500:Subtotaal"};
    QTest::newRow("totals, German") << 0 << true << true
                                    << QStringList{"4650,2050:Stabstahl ", "5530,2050:Montage e.", "6410,2050:Matten    ",
                                                   "7290,2050:Böcke KK  ", "8170,2050:Extras    ", "9050,2050:Gesamt    ",
                                                   "150,1400:Auftrag", "150,1650:Bauteil", "5650,1150:Auftrag",
                                                   "5650,1400:Plan.nr", "8650,1400:Zeit", "8650,1650:Blatt",
                                                   "150,2050:Biegeliste", "150,2500:Zwischensumme", "150,2700:Gesamt"};
    // The diameter list counts only bar 12 (10) and bar 40 (8), total 18; the auxiliary bar and "
    // 6" are left out. Its columns run from Ø6 at 4150 to Ø40 at 4150 + 880 × 12 = 14710, with the
    // total at 15590.
    QTest::newRow("diameters") << 1 << false << false
                               << QStringList{"4150,2050:   Ø6     ", "6790,2050:   Ø12    ", "14710,2050:   Ø40    ",
                                              "15590,2050:Totaal    ", "6790,2250:     10,00", "14710,2250:      8,00",
                                              "15590,2250:     18,00"};
    // The mesh list counts Q188A 7 and R524 1, total 8, without the fitted mesh. Its columns start
    // at 4650, 880 apart: the empty seventh at 9930, R524 at 14330 and the total at 15210.
    QTest::newRow("meshes") << 2 << false << false
                            << QStringList{"4650,2050:Q188A     ", "9930,2050:          ", "14330,2050:R524      ",
                                           "15210,2050:Totaal    ", "4650,2250:      7,00", "14330,2250:      1,00",
                                           "15210,2250:      8,00"};
}

void TstStaten::kolommenEnTaal()
{
    QFETCH(int, lijst);
    QFETCH(bool, duits);
    QFETCH(bool, staand);
    QFETCH(QStringList, teksten);
    const qlonglong k = Kaart(Onderdeel("01", "Poer"), "0001");
    const QList<PostStaten> posten{{"9", "12", 10, 1},       {"9", "12", 2, 1, "J"}, {"N", "Q188A", 7, 1}, {"N", "R524", 1, 1},
                             {"P", "Q188A", 3, 1},     {"S", "H23", 4, 1},     {"C", "K1", 5, 1},     {"D", "", 6, 1},
                             {"9", " 6", 9, 1},        {"9", "40", 8, 1}};
    for (const PostStaten& p : posten) Zet(k, p);
    // One list row, for the schedule that holds all ten posts.
    Staatdruk(Staatsoort(lijst), duits, "Lijst", "N", PosttabelStaten, Project()).Druk({{"01", "Poer", "0001 Wand", k, {}}});
    const auto jobs = Jobs(*rec);
    QCOMPARE(jobs.size(), 1);
    GeenLegePagina(jobs[0]);
    const QStringList t = TekstenStaten(jobs[0]);
    for (const QString& s : teksten) QVERIFY2(t.contains(s), qPrintable(s));
    // Every element of the job has the list's orientation: upright for the totals list, landscape
    // for the other two.
    for (const Element& e : jobs[0]) QCOMPARE(e.staand, staand);
    // The empty seventh mesh column has its rule but never a value.
    if (lijst == 2)
        for (const Element& e : jobs[0]) QVERIFY(!(e.soort == Soort::Tekst && e.x == 9930 && e.y >= 2250));
}

void TstStaten::geenProjectGeenOpdracht()
{
    Verbinding.Uitvoeren("delete from PROJECT");
    const qlonglong k = Kaart(Onderdeel("01", "Poer"), "0001");
    Zet(k, {"9", "12", 10, 1});
    Scherm<frmTotaalstaat2> f(new frmTotaalstaat2({"Brug", " 1", "N"}));
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.f));
    // A left click on the header cell selects every row.
    f->GridMuisKlik(0, 0, Qt::LeftButton);
    f->chkLijst[0]->setChecked(true);
    // With the PROJECT table empty, PrintStaat returns false and sends no job, even with a row
    // selected and a list ticked.
    QVERIFY(!f->PrintStaat(Totaalstaat, "Totaalstaat"));
    QCOMPARE(rec->Opdrachten(), 0);
}

// ---- the selection screen ----------------------------------------------------------------

void TstStaten::schermGrid()
{
    const qlonglong a = Onderdeel("01", "Poer");
    const qlonglong b = Onderdeel("02", "Wand");
    Onderdeel("03", "Leeg");  // no schedules: not in the grid
    const qlonglong k1 = Kaart(a, "0001", "Eerste", 99.5);
    Zet(k1, {"9", "12", 10, 9, "", "J", "M"});
    Zet(k1, {"P", "Q188A", 3, 3});
    Zet(k1, {"C", "K1", 4, 4});
    Kaart(a, "0002", "Leeg", 1.25);
    Kaart(b, "0001", "Derde", 0);
    Scherm<frmTotaalstaat2> f(new frmTotaalstaat2({"Onderhoud projecten - 0001", " 1", "N"}));
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.f));
    QCOMPARE(f->windowTitle(), QString("Printen staten"));
    QCOMPARE(f->wat->text(), QString("Onderhoud projecten - 0001"));
    // Part 03 has no schedules, which leaves three rows: two of part 01 and one of part 02.
    QCOMPARE(f->Grid->rowCount(), 3);
    QCOMPARE(f->Grid->horizontalHeaderItem(3)->text(), QString("Knipstaat"));
    auto cel = [&](int r, int k) { return f->Grid->item(r, k)->text(); };
    QCOMPARE(cel(0, 0), QString("01 Poer"));
    // The part is named on its first row only.
    QCOMPARE(cel(1, 0), QString());
    QCOMPARE(cel(2, 0), QString("02 Wand"));
    QCOMPARE(Kaartnaam(cel(0, 1)), QString("0001  Eerste"));
    QCOMPARE(KaartID(cel(0, 1)), k1);
    const QStringList rij0{cel(0, 2), cel(0, 3), cel(0, 4), cel(0, 5), cel(0, 6), cel(0, 7), cel(0, 8)};
    // The stored weight, then the kinds: a fitted mesh is no mesh, a construction item no support.
    QCOMPARE(rij0, (QStringList{"    99,50", "    10,00", "     0,00", "    10,00", "     0,00", "     0,00", "     0,00"}));
    // The second schedule has no posts: it shows its stored 1.25 and zeros.
    QCOMPARE(cel(1, 2), QString("     1,25"));
    QCOMPARE(cel(1, 3), QString("     0,00"));
    QCOMPARE(f->Gridtotalen->item(1, 0)->text(), QString("Totaal"));
    // The totals grid's second row sums all schedules, 99.5 + 1.25 + 0 = 100.75. Its first row
    // sums the selection, 0 here.
    QCOMPARE(f->Gridtotalen->item(1, 2)->text(), QString("   100,75"));
    QCOMPARE(f->Gridtotalen->item(0, 2)->text(), QString("     0,00"));
    // Nothing is selected, so printing stays disabled.
    QVERIFY(!f->cmdPrinten->isEnabled());
    QVERIFY(f->cmdKBBAL->isHidden());
    QVERIFY(f->Printtaalknop[1]->isChecked());
    // Language button 1 is checked at the start, and Printtaal follows it.
    QCOMPARE(f->Printtaal, 1);
}

void TstStaten::schermMuis()
{
    const qlonglong a = Onderdeel("01", "Poer");
    const qlonglong b = Onderdeel("02", "Wand");
    // The weights 1, 2, 4 and 8 make every selected total name its rows; for example, "1010" gives
    // 1 + 4 = 5.
    for (auto [deel, nr, w] : {std::tuple{a, "0001", 1.0}, std::tuple{a, "0002", 2.0}, std::tuple{a, "0003", 4.0},
                               std::tuple{b, "0001", 8.0}})
        Kaart(deel, nr, "K", w);
    Scherm<frmTotaalstaat2> f(new frmTotaalstaat2({"Brug", " 1", "N"}));
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.f));
    // One character per row: '1' when the row is selected.
    auto gekozen = [&] {
        QString s;
        for (int r = 1; r <= f->AantalRijen(); ++r) s += f->IsGeselecteerd(r) ? '1' : '0';
        return s;
    };
    // Row 0 stands for the header; other rows are grid rows counted from 1.
    auto klik = [&](int rij, int kolom, Qt::MouseButton knop) {
        if (rij == 0) {
            QHeaderView* h = f->Grid->horizontalHeader();
            QTest::mouseClick(h->viewport(), knop, {}, QPoint(h->sectionViewportPosition(kolom) + 5, h->height() / 2));
        } else {
            QTest::mouseClick(f->Grid->viewport(), knop, {}, f->Grid->visualItemRect(f->Grid->item(rij - 1, kolom)).center());
        }
    };
    struct Stap {
        int rij, kolom;
        Qt::MouseButton knop;
        QString na, geselecteerd;
    };
    const QList<Stap> stappen{
        {1, 0, Qt::LeftButton, "1110", "     7,00"},   // a part's first row in column 0: the part
        {1, 0, Qt::LeftButton, "1110", "     7,00"},   // never a toggle
        {2, 0, Qt::RightButton, "1010", "     5,00"},  // a later row in column 0: that row
        {1, 0, Qt::RightButton, "0000", "     0,00"},
        {4, 3, Qt::LeftButton, "0001", "     8,00"},   // another column: the row
        {0, 5, Qt::LeftButton, "1111", "    15,00"},   // the header, any column: every row
        {0, 1, Qt::RightButton, "0000", "     0,00"},
        {3, 1, Qt::LeftButton, "0010", "     4,00"},
    };
    for (const Stap& s : stappen) {
        klik(s.rij, s.kolom, s.knop);
        QCOMPARE(gekozen(), s.na);
        QCOMPARE(f->Gridtotalen->item(0, 2)->text(), s.geselecteerd);
        // Printing is enabled exactly when some row is selected.
        QCOMPARE(f->cmdPrinten->isEnabled(), s.na.contains('1'));
    }
    // The total of all schedules stays 15 whatever is selected.
    QCOMPARE(f->Gridtotalen->item(1, 2)->text(), QString("    15,00"));
    // "&Annuleren" reloads the grid without a selection and leaves the screen open.
    QTest::mouseClick(f->cmdAnnuleren, Qt::LeftButton);
    QCOMPARE(gekozen(), QString("0000"));
    QCOMPARE(f->Gridtotalen->item(0, 2)->text(), QString("     0,00"));
    QVERIFY(!f->cmdPrinten->isEnabled());
    QVERIFY(f->isVisible());
    // A press beside the controls narrows the totals grid; with Shift it widens it.
    const int breedte = f->Gridtotalen->width();
    // A point 10000 twips across and 900 down, where no child widget lies.
    const QPoint leeg(kk::Twips::NaarPixels(10000), kk::Twips::NaarPixels(900));
    QVERIFY(!f->childAt(leeg));
    QTest::mouseClick(f.f, Qt::LeftButton, {}, leeg);
    QCOMPARE(f->Gridtotalen->width(), breedte - 1);
    QTest::mouseClick(f.f, Qt::LeftButton, Qt::ShiftModifier, leeg);
    QTest::mouseClick(f.f, Qt::LeftButton, Qt::ShiftModifier, leeg);
    // Each plain press narrows the grid by one pixel and each Shift press widens it by one. After
    // one plain press and two Shift presses, the width stands one above the start.
    QCOMPARE(f->Gridtotalen->width(), breedte + 1);
}

void TstStaten::schermPrinten()
{
    const qlonglong a = Onderdeel("01", "Poer");
    const qlonglong k = Kaart(a, "0001", "Eerste");
    Zet(k, {"9", "12", 10, 9});
    Zet(k, {"N", "Q188A", 7, 7});
    for (bool alle : {false, true}) {
        rec->Wis();
        Scherm<frmTotaalstaat2> f(new frmTotaalstaat2({"Brug", " 1", "J"}));
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.f));
        // The header click selects every row.
        f->GridMuisKlik(0, 0, Qt::LeftButton);
        if (alle) {
            for (QCheckBox* c : f->chkLijst) c->setChecked(true);
            // Language button 0 sets Printtaal to 0.
            QTest::mouseClick(f->Printtaalknop[0], Qt::LeftButton);
            QCOMPARE(f->Printtaal, 0);
        }
        QTest::mouseClick(f->cmdPrinten, Qt::LeftButton);
        // The screen closes after printing, whether or not any list was ticked.
        QVERIFY(!f->isVisible());
        const auto jobs = Jobs(*rec);
        if (!alle) {
            // No list ticked: nothing printed, and the screen is closed.
            QCOMPARE(jobs.size(), 0);
            continue;
        }
        QCOMPARE(jobs.size(), 3);
        // The three jobs come in the order totals, diameters, meshes.
        const char* titels[] = {"150,1150:Totaalstaat", "150,1150:Diameterstaat", "150,1150:Nettenstaat"};
        for (int i = 0; i < 3; ++i) {
            GeenLegePagina(jobs[i]);
            QVERIFY2(TekstenStaten(jobs[i]).contains(titels[i]), titels[i]);
        }
        // Net weights, as the project's flag says.
        QVERIFY(TekstenStaten(jobs[0]).contains("4650,2250:      9,00"));
        QVERIFY(TekstenStaten(jobs[2]).contains("4650,2250:      7,00"));
        QVERIFY(TekstenStaten(jobs[0]).contains("1100,1650:: 01    Poer"));
    }
}

// All three lists with no printer installed: three files, and one message that names them.
void TstStaten::schermPrintenZonderPrinter()
{
    const qlonglong k = Kaart(Onderdeel("01", "Poer"), "0001", "Eerste");
    Zet(k, {"9", "12", 10, 9});
    Zet(k, {"N", "Q188A", 7, 7});
    // Without the recorder, the print takes the program's own path into the temporary folder named
    // by the environment variable.
    rec.reset();
    QTemporaryDir map;
    qputenv("KNIKKAARTEN_AFDRUKMAP", map.path().toUtf8());
    // No printers are installed.
    kk::ZetPrinters({}, QString(), {});
    {
        // The block closes the screen before the files are checked.
        Scherm<frmTotaalstaat2> f(new frmTotaalstaat2({"Brug", " 1", "J"}));
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.f));
        f->GridMuisKlik(0, 0, Qt::LeftButton);
        for (QCheckBox* c : f->chkLijst) c->setChecked(true);
        QTest::mouseClick(f->cmdPrinten, Qt::LeftButton);
    }
    qunsetenv("KNIKKAARTEN_AFDRUKMAP");
    // Sets a printer again for the tests that follow.
    kk::ZetAfdrukopzet({.rol = 1, .printer = "Lijstenprinter"});
    const QStringList pdfs = QDir(map.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    QCOMPARE(pdfs.size(), 3);
    // A single message covers all three files.
    QCOMPARE(dialogen.berichten.size(), 1);
    QVERIFY2(dialogen.berichten[0].startsWith(QString::fromUtf8("Er is geen printer geïnstalleerd.")), qPrintable(dialogen.berichten[0]));
    // Each file named on a line of its own, in the order printed, each holding its own list.
    const QStringList genoemd = dialogen.berichten[0].split('\n').mid(1);
    QCOMPARE(genoemd.size(), 3);
    const char* titels[] = {"Totaalstaat", "Diameterstaat", "Nettenstaat"};
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(pdfs.contains(QFileInfo(genoemd[i]).fileName()), qPrintable(genoemd[i]));
        // Each file's text must hold its own list's title.
        const QString tekst = kk::LeesPdf(genoemd[i]).value_or(QString());
        QVERIFY2(tekst.contains(titels[i]), qPrintable(tekst));
    }
}

// ---- the older list ----------------------------------------------------------------------

void TstStaten::vultekens_data()
{
    QTest::addColumn<QString>("selectie");
    QTest::addColumn<QList<int>>("aan");  // the selected numbers up to 20, and 9999
    // An empty selection selects every number from 1 to 9999.
    QTest::newRow("empty: all") << "" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 9999};
    QTest::newRow("list and range") << "1,3-5" << QList<int>{1, 3, 4, 5};
    // A reversed range is read as if in order.
    QTest::newRow("range backwards") << "5-3" << QList<int>{3, 4, 5};
    QTest::newRow("open start") << "-2" << QList<int>{1, 2};
    QTest::newRow("open end") << "19-" << QList<int>{19, 20, 9999};
    // Zero, a number of more than four digits and an empty entry are skipped.
    QTest::newRow("zero and too long") << "0,123456,,7" << QList<int>{7};
    QTest::newRow("leading zeros") << "0012" << QList<int>{12};
}

void TstStaten::vultekens()
{
    QFETCH(QString, selectie);
    QFETCH(QList<int>, aan);
    // The mask has one character per number from 1 to 9999, with '1' at index n − 1 when n is
    // selected.
    const QString m = Vultekens(selectie);
    QCOMPARE(m.size(), 9999);
    for (int n = 1; n <= 20; ++n) QCOMPARE(m.at(n - 1) == '1', aan.contains(n));
    QCOMPARE(m.at(9998) == '1', aan.contains(9999));
    // Geselecteerd reads a schedule number with leading zeros against the mask.
    QCOMPARE(Geselecteerd(m, "0012"), aan.contains(12));
}

void TstStaten::oudeLijstVanGroterDanTm()
{
    Scherm<frmTotaalstaat> f(new frmTotaalstaat({"Brug", "1"}));
    f->show();
    QApplication::setActiveWindow(f.f);
    QVERIFY(QTest::qWaitForWindowActive(f.f));
    QCOMPARE(f->windowTitle(), QString("Staten printen"));
    // Focus starts in the from field, and the to field starts at "99".
    QTRY_COMPARE(QApplication::focusWidget(), f->Tekst[1]);
    QCOMPARE(f->Tekst[2]->text(), QString("99"));
    // Non-digits are refused as they are typed.
    QTest::keyClicks(f->Tekst[1], "5x");
    QCOMPARE(f->Tekst[1]->text(), QString("5"));
    QTest::keyClick(f->Tekst[1], Qt::Key_Return);
    // Return pads the from value to two digits and moves focus to the to field.
    QCOMPARE(f->Tekst[1]->text(), QString("05"));
    QCOMPARE(QApplication::focusWidget(), f->Tekst[2]);
    QTest::keyClicks(f->Tekst[2], "3");
    QTest::keyClick(f->Tekst[2], Qt::Key_Return);
    QTest::keyClicks(f->Tekst[3], "1,3-5a");
    // The selection field drops the letter.
    QCOMPARE(f->Tekst[3]->text(), QString("1,3-5"));
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
    // With from above to, OK shows one message. It keeps the screen open with the focus back on
    // from, and prints nothing.
    QCOMPARE(dialogen.berichten, QStringList{"Van is groter dan t/m"});
    QVERIFY(f->isVisible());
    QCOMPARE(QApplication::focusWidget(), f->Tekst[1]);
    QCOMPARE(rec->Opdrachten(), 0);
}

// Parts 01 to 03 with the selection "1-2,4": a first part with nothing selected leaves no page,
// each printed part begins a page and closes with its subtotal and the running total.
void TstStaten::oudeLijst()
{
    const qlonglong a = Onderdeel("01", "Kelder");
    const qlonglong b = Onderdeel("02", "Poer");
    const qlonglong c = Onderdeel("03", "Wand");
    Onderdeel("04", "Dak");
    // Part 01 holds only 0003, which is outside the selection, so it gets no page. 0005 in part 02
    // is outside the selection as well, and part 04 lies outside the range.
    Zet(Kaart(a, "0003", "Niet"), {"9", "12", 100, 1});
    Zet(Kaart(b, "0001", "Eerste", 0, "T-7"), {"9", "12", 10, 1});
    // This mesh, marked auxiliary with "J", counts in the auxiliary column at 5650.
    Zet(Kaart(b, "0002", "Tweede"), {"N", "Q188A", 3, 1, "J"});
    Zet(Kaart(b, "0005", "Buiten"), {"9", "12", 100, 1});
    Zet(Kaart(c, "0004", "Vierde", 0, "T-9"), {"S", "H23", 2, 1});
    Scherm<frmTotaalstaat> f(new frmTotaalstaat({"Brug", "1"}));
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.f));
    f->Tekst[1]->setText("01");
    f->Tekst[2]->setText("03");
    f->Tekst[3]->setText("1-2,4");
    // Runs OK's handler directly.
    f->cmdOK_Click();
    QVERIFY(!f->isVisible());
    const auto jobs = Jobs(*rec);
    QCOMPARE(jobs.size(), 1);
    GeenLegePagina(jobs[0]);
    QCOMPARE(jobs[0].last().paginas, 2);
    const QStringList een = TekstenStaten(jobs[0], 1);
    const QStringList twee = TekstenStaten(jobs[0], 2);
    // The older list's columns stand 1000 apart: bars at 4650, auxiliary at 5650, supports at 7650
    // and the total at 9650. Part 02 sums 10 + 3 = 13, and its head shows T-7, the drawing of its
    // first printed schedule.
    for (const char* s : {"150,770:Staal BV - Weg 1 - Stad", "150,1150:Project", "1100,1150:: 0001  Brug",
                          "150,1400:Onderdeel", "1100,1400:: 02    Poer", "5650,1150:Aannemer", "6550,1150:: Bouw BV",
                          "5650,1400:Tekening", "6550,1400:: T-7", "9350,1150:: 05-03-24", "9350,1400:: 14:07",
                          "9350,1650:: 1", "150,2050:Knikkaart", "4650,2050:Constr.wap", "5650,2050:Hulpwap.  ",
                          "9650,2050:Totaal    ", "150,2250:0001 Eerste", "4650,2250:     10,00", "150,2450:0002 Tweede",
                          "5650,2450:      3,00", "150,2700:Subtotaal", "9650,2700:     13,00", "150,2900:Totaal",
                          "9650,2900:     13,00"})
        QVERIFY2(een.contains(s), s);
    // Part 03's support of 2 gives a subtotal of 2 at 2500, under its one row, and a total of 13 +
    // 2 = 15 at 2700.
    for (const char* s : {"1100,1400:: 03    Wand", "6550,1400:: T-9", "150,2250:0004 Vierde", "7650,2250:      2,00",
                          "150,2500:Subtotaal", "9650,2500:      2,00", "9650,2700:     15,00"})
        QVERIFY2(twee.contains(s), s);
    for (const QString& t : een + twee) QVERIFY(!t.contains("Niet") && !t.contains("Buiten") && !t.contains("Kelder"));
}

// What the screens read for their lists: the project's head, the grid's schedules with their
// part (each column its own, though part and schedule share their column names) and the older
// list's parts and selected schedules.
void TstStaten::projectEnKaartenLezen()
{
    // Parts and schedules are made out of order, so the readings show how they are sorted.
    const qlonglong o2 = Onderdeel("02", "Dek");
    const qlonglong o1 = Onderdeel("01", "Pijler");
    const qlonglong k12 = Kaart(o1, "0002", "Poer", 12.5, "T-12");
    const qlonglong k11 = Kaart(o1, "0001", "Kolom", 3, "T-11");
    const qlonglong k21 = Kaart(o2, "0003", "Plaat", 7, "T-21");

    const Staatproject p = LeesStaatproject(1);
    QCOMPARE(QStringList({p.numid, p.omschrijving, p.aannemer, p.netto}), QStringList({"0001", "Brug", "Bouw BV", "N"}));
    // An unknown project gives an empty head.
    QVERIFY(LeesStaatproject(99).numid.isEmpty());

    QStringList grid;
    for (const Gridkaart& k : LeesGridkaarten(1))
        grid << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(k.deelnummer, k.deelomschrijving).arg(k.id).arg(k.numid, k.omschrijving).arg(k.gewicht);
    // Rows come sorted by part number and then by schedule number.
    QCOMPARE(grid, QStringList({QStringLiteral("01|Pijler|%1|0001|Kolom|3").arg(k11),
                                QStringLiteral("01|Pijler|%1|0002|Poer|12.5").arg(k12),
                                QStringLiteral("02|Dek|%1|0003|Plaat|7").arg(k21)}));
    QVERIFY(LeesGridkaarten(99).isEmpty());

    QStringList oud;
    // Parts 01 to 02 with schedules 2 and 3 selected, so 0001 Kolom is left out.
    for (const Staatonderdeel& d : LeesOudeStaat(1, "01", "02", Vultekens("2-3"))) {
        oud << d.numid + "|" + d.omschrijving;
        for (const Staatregel& r : d.kaarten) oud << QStringLiteral("  %1|%2|%3").arg(r.kaartID).arg(r.kaartnaam, r.tekening);
    }
    QCOMPARE(oud, QStringList({"01|Pijler", QStringLiteral("  %1|0002 Poer|T-12").arg(k12), "02|Dek",
                               QStringLiteral("  %1|0003 Plaat|T-21").arg(k21)}));
    // From 02 to 99 with everything selected, part 02 is the only part in range.
    QCOMPARE(LeesOudeStaat(1, "02", "99", Vultekens("")).size(), 1);
}

// ---- the schedule print's six weights ----------------------------------------------------

void TstStaten::zesGewichten()
{
    const qlonglong o = Onderdeel("01", "Poer");
    const qlonglong k1 = Kaart(o, "0001");
    // Schedule 1 has bars 10 + 1 = 11, the auxiliary mesh 3 and the fitted mesh 4. It also has
    // support and construction 5 + 6 = 11 and sundry 7, for 36 in all.
    for (const PostStaten& p : QList<PostStaten>{{"9", "12", 10, 1}, {"0", "10", 1, 1}, {"N", "Q188A", 3, 1, "J"}, {"P", "Q188A", 4, 1},
                                     {"S", "H23", 5, 1}, {"C", "K1", 6, 1}, {"D", "", 7, 1}})
        Zet(k1, p);
    const qlonglong k2 = Kaart(o, "0002");
    Zet(k2, {"9", "12", 20, 1});
    Knikkaartcontext context;
    context.posttabel = PosttabelStaten;
    context.onderdeelID = o;  // the part: the weights still come from the project's post table
    Scherm<frmKnikkaart> f(new frmKnikkaart(context));
    // The six weight columns, 1000 twips apart.
    const int x[] = {5050, 6050, 7050, 8050, 9050, 10050};
    auto rij = [&](int y) {
        QStringList t;
        for (const QString& s : rec->Tekstregels())
            if (s.section(',', 1).startsWith(QString::number(y) + ':')) t << s;
        return t;
    };
    auto verwacht = [&](int y, QList<double> w) {
        QStringList t;
        for (int k = 0; k < 6; ++k) t << QStringLiteral("%1,%2:%3").arg(x[k]).arg(y).arg(Lijstgetal(w[k]));
        return t;
    };
    f->Gewichtentellen(double(k1));
    // Level 0 prints a schedule's row and adds it to the subtotal.
    f->Printgewichten(1000, 0);
    QCOMPARE(rij(1000), verwacht(1000, {11, 3, 4, 11, 7, 36}));
    f->Gewichtentellen(double(k2));
    f->Printgewichten(1200, 0);
    // Schedule 2 has only its bar: 20 in the first column and in the total.
    QCOMPARE(rij(1200), verwacht(1200, {20, 0, 0, 0, 0, 20}));
    // The schedule rows went into the subtotal, the subtotal goes into the total.
    f->Printgewichten(1400, 1);
    QCOMPARE(rij(1400), verwacht(1400, {31, 3, 4, 11, 7, 56}));
    // Printing the subtotal clears it, so a second print shows zeros.
    f->Printgewichten(1600, 1);
    QCOMPARE(rij(1600), verwacht(1600, {0, 0, 0, 0, 0, 0}));
    f->Printgewichten(1800, 2);
    f->Printgewichten(2000, 2);
    // Printing the total leaves it standing, so it prints the same again: 36 + 20 = 56.
    QCOMPARE(rij(2000), verwacht(2000, {31, 3, 4, 11, 7, 56}));
    // A table that is no post table reads nothing.
    context.posttabel = QStringLiteral("P1 where 1=1; drop table KNIKKAART");
    Scherm<frmKnikkaart> g(new frmKnikkaart(context));
    g->Gewichtentellen(double(k1));
    // The total column of the schedule row stays 0, and no message is shown.
    QCOMPARE(g->Gewichten[0][5], 0.0);
    QVERIFY(dialogen.berichten.isEmpty());
}

KK_TESTSUITE(tst_staten, TstStaten, Widgets)
#include "tst_staten.moc"
