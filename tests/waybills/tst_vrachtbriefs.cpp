// The batch print of a range of waybills: one job for the range, boxed or plain text, the
// customer filter, waybills without schedules, long waybills, workbooks and the steps that
// fail, and the range dialog.
#include "Afdrukopzet.h"
#include "Afdrukrecorder.h"
#include "NepDialogen.h"
#include "Pdflezer.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "Vrachtbrieftest.h"
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Tekens.h"
#include "core/Werkboek.h"
#include "Werkboeklezer.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Tabeldefinitie.h"
#include "waybills/Vrachtbriefdruk.h"
#include "waybills/frmVrachtbriefs.h"
#include "waybills/Vrachtbriefnummer.h"

#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kk::vrachtbrieven;
using namespace vrachttest;
using Soort = kk::Afdrukrecorder::Soort;
using Element = kk::Afdrukrecorder::Element;

namespace {

// The whole March 2024 range, sequences 0000 to 9999. Customer 0 applies no customer filter, as
// the dialog's "0000" default and the unfiltered selection show.
const Batchbereik Maart{"2024030000", "2024039999", 0};
// Keeps the March range and only sets the customer, so each customer test filters the same
// waybills.
Batchbereik MetKlant(int klant)
{
    Batchbereik b = Maart;
    b.klant = klant;
    return b;
}

// A workbook target that keeps what is set, for the run's side of the workbooks.
struct Nepwerkblad : Werkbladdoel {
    // One workbook as the run filled it: the template path given to Open, the path it was saved
    // under, and the cells in the order they were set.
    struct Boek {
        QString sjabloon, pad;
        QList<Cel> cellen;
    };
    // Static so the test can read the saved workbooks after the run has dropped its instances,
    // since the options' factory makes a new one on each call. init empties it, and only a
    // successful save adds to it.
    static inline QList<Boek> bewaard;
    static inline QString weigerPad;  // saving under this name fails
    Boek boek;
    // Open fails only when the template file is missing; its content is never read, so an empty
    // file is enough to pass.
    bool Open(const QString& sjabloon, QString* fout) override
    {
        boek.sjabloon = sjabloon;
        if (QFile::exists(sjabloon)) return true;
        if (fout) *fout = "Bestand niet gevonden: " + sjabloon;
        return false;
    }
    void ZetTekst(int r, int k, const QString& t) override { boek.cellen.append({r, k, t}); }
    // The last argument is ignored; the cell keeps the number as a number, so a comparison with
    // Werkbladcellen tells numbers and texts apart.
    void ZetGetal(int r, int k, double g, int) override { boek.cellen.append({r, k, g}); }
    bool BewaarAls(const QString& pad, QString* fout) override
    {
        // The refused path leaves nothing in bewaard and hands the run a message starting
        // "Schrijven mislukt", which the run reports for that waybill.
        if (pad == weigerPad) {
            if (fout) *fout = "Schrijven mislukt: " + pad;
            return false;
        }
        boek.pad = pad;
        bewaard << boek;
        return true;
    }
};

} // namespace

class TstVrachtbriefs : public QObject {
    Q_OBJECT

    std::unique_ptr<kk::Testdatabase> db;
    // Records the print elements (texts, boxes, page breaks, job ends) instead of printing. It is
    // made anew in init and reset in cleanup, so each test sees only its own output.
    std::unique_ptr<kk::Afdrukrecorder> rec;
    // Collects the questions and messages the code would show, so tests can check, for example,
    // that a failed run tells its waybills in one message.
    kk::NepDialogen dialogen;
    // Temporary folder that holds the file given to ZetAfdrukbegin.
    QTemporaryDir map;

    // Inserts a waybill with just its ID, number and project; the other fields keep the defaults
    // of Vracht.
    void Waybill(qlonglong id, const QString& numid, qlonglong project)
    {
        Vracht v;
        v.id = id;
        v.numid = numid;
        v.kopid = project;
        Vrachtbrief(v);
    }
    // Three waybills of March and one of April; the second of March has no schedules.
    void DrieVrachtbrieven()
    {
        Waybill(1, "2024030001", 1);
        Waybill(2, "2024030002", 1);
        Waybill(3, "2024030003", 2);
        Waybill(4, "2024040001", 1);
        // Kaart's arguments as used here are ID, number, name, weight, waybill number and part ID.
        // Waybill 1 gets 1234.5 + 100 = 1334.5 kg and waybill 3 gets 300 kg on part 3. Waybill 2
        // gets no card, and the April card lies outside the March range.
        Kaart(1, "00001", "Poeren", 1234.5, "2024030001", 1);
        Kaart(2, "00002", "Balken", 100, "2024030001", 1);
        Kaart(3, "00003", "Vloer", 300, "2024030003", 3);
        Kaart(4, "00004", "April", 50, "2024040001", 1);
    }
    QList<Element> OpPagina(int pagina) const
    {
        QList<Element> r;
        for (const auto& e : rec->Teksten())
            if (e.pagina == pagina) r << e;
        return r;
    }
    const Element* Tekst(const QString& t, int pagina) const
    {
        for (const auto& e : rec->elementen)
            if (e.soort == Soort::Tekst && e.tekst == t && e.pagina == pagina) return &e;
        return nullptr;
    }
    // Default options have no Excel folder and no worksheet factory, so the run prints on paper;
    // the workbook tests fill in both instead.
    Batchopties Papier() const { return Batchopties{}; }

private slots:
    void initTestCase()
    {
        kk::ZetAfdrukbegin(map.filePath("geen-check.it"));
        // The test database with the tables the batch reads. AanvullendeTabellenMaken then adds
        // further tables, KLANT among them, which is used just after.
        db = std::make_unique<kk::Testdatabase>(
            "vrachtbriefs", QStringList{"PROJECT", "ONDERDEEL", "KNIKKAART", "VRACHTBRIEF", "P00000001", "WAARDES", "TALEN"});
        QVERIFY(db->ok());
        kk::schema::AanvullendeTabellenMaken(Db());
        // Customer 0012 is the one the dialog test types as "12" and whose name it expects beside
        // the field.
        Db().Uitvoeren("insert into KLANT (NUMID,REGEL1) values ('0012','Bouwbedrijf De Vries BV')");
        // The fixed time of 5 March 2024 sets the dialog's March defaults and the date
        // "05-03-2024"; the printer name and firm name are checked on the printed page.
        kk::ZetAfdrukopzet({.rol = 2, .printer = "Vrachtprinter", .nu = QDateTime(QDate(2024, 3, 5), QTime(10, 0)),
                            .firmanaam = "Staalbuig BV"});
    }
    void cleanupTestCase()
    {
        // The print setup is restored before the database goes.
        kk::HerstelAfdrukopzet();
        db.reset();
    }
    void init()
    {
        // The tables are emptied before each test so every test can reuse IDs from 1 upward; the
        // projects and parts are then laid in again.
        for (const char* t : {"PROJECT", "ONDERDEEL", "KNIKKAART", "VRACHTBRIEF", "P00000001", "VRACHTBRIEFREGEL"})
            Db().Uitvoeren(QString("delete from ") + t);
        // Project 1 belongs to customer 12 and has NETTOJN "N", so its workbooks take gross post
        // weights. Project 2 belongs to customer 13.
        Project(1, "2024001234", "Nieuwbouw school", "Bouwbedrijf De Vries", "Jan Jansen", "06-12345678", 12, "N");
        Project(2, "2024005678", "Brug", "Wegenbouw Noord", "Piet Pieters", "06-87654321", 13);
        // Parts 1 and 2 belong to project 1 with codes 01 and 02; part 3 belongs to project 2 and
        // has code 01 again.
        Onderdeel(1, "01", "Fundering", 1);
        Onderdeel(2, "02", "Vloer", 1);
        Onderdeel(3, "01", "Landhoofd", 2);
        // True selects the boxed layout. The plain-text and delivery tests switch it off, and each
        // test gets it back on here.
        modKnikkaarten::OpmaakZQW = true;
        dialogen.vragen.clear();
        dialogen.berichten.clear();
        Nepwerkblad::bewaard.clear();
        Nepwerkblad::weigerPad.clear();
        rec = std::make_unique<kk::Afdrukrecorder>(QStringLiteral("Standaard"));
    }
    void cleanup() { rec.reset(); }

    void selectie();
    void drieVrachtbrievenGeboxt();
    void drieVrachtbrievenTekst();
    void langeVrachtbrief();
    void klantfilter();
    void mislukteStatementsNietGeprint();
    void werkbladcellen();
    void werkboekenEnFouten();
    void werkboekenVanSjabloon();
    void werkboekGewichtenZonderRuis();
    void excelmap();
    void dialoog();
    void dialoogPrint();
    void pdf();
    void nalevering();
    void tekensNietGehalveerd();
    void kapotWerkboekVervangtNiets();
    void bereikAlleenVrachtbriefnummers();
    void bereikGeenGetal_data();
    void bereikGeenGetal();
    void statementsVastPerRun();
};

void TstVrachtbriefs::selectie()
{
    // The customer variant only adds a subselect on PROJECT.KLANT; the columns and the order by
    // NUMID stay the same.
    const QString kolommen = "select ID,NUMID,KOPID,DATUM,AFLADR,AFLPST,AFLPL,KOSTEN,OPM1,OPM2,OPM3,OPM4,BEWERKING ";
    QCOMPARE(Batchselectie(false), kolommen + "from VRACHTBRIEF where NUMID>=? and NUMID<=? order by NUMID");
    QCOMPARE(Batchselectie(true), kolommen + "from VRACHTBRIEF where NUMID>=? and NUMID<=? and KOPID in "
                                             "(select ID from PROJECT where KLANT=?) order by NUMID");
    // A number with a quote is no waybill number: nothing is selected and nothing breaks.
    Batchuitslag u = PrintVrachtbrieven(Db(), Batchbereik{"2024' or '1'='1", "2024039999", 0}, Papier());
    // The selection itself succeeds, yet with such a bound no waybill matches and no job is
    // started.
    QVERIFY(u.selectieGelukt);
    QVERIFY(u.gedaan.isEmpty());
    QVERIFY(rec->elementen.isEmpty());
}

void TstVrachtbriefs::drieVrachtbrievenGeboxt()
{
    DrieVrachtbrieven();
    Batchuitslag u = PrintVrachtbrieven(Db(), Maart, Papier());
    QCOMPARE(u.gedaan, (QStringList{"2024030001", "2024030002", "2024030003"}));
    QVERIFY(u.nietGedaan.isEmpty());
    QVERIFY(u.melding.isEmpty());
    QVERIFY(dialogen.vragen.isEmpty());  // no copies prompt
    // One job, one page per waybill.
    QCOMPARE(rec->Opdrachten(), 1);
    // The job's end element carries its page count: three waybills give three pages, even though
    // one of them has no schedules.
    QCOMPARE(rec->Van(Soort::Einde).first().paginas, 3);
    QCOMPARE(rec->Teksten().first().kopieen, 1);
    QCOMPARE(rec->Teksten().first().apparaat, QString("Vrachtprinter"));

    // Page 1: the header 2000 twips lower, without remark rows; weights with three decimals.
    QCOMPARE(Tekst("Staalbuig BV", 1)->y, 3000.0);
    // Positions are in twips; the header rows follow the firm name at 3000.
    QCOMPARE(Tekst("Vrachtbrief", 1)->y, 4000.0);
    QCOMPARE(Tekst("Leverdatum", 1)->y, 5050.0);
    QCOMPARE(Tekst("Omschrijving", 1)->y, 6550.0);
    QVERIFY(!Tekst("Opmerking", 1));
    QCOMPARE(Tekst("Onderdeel", 1)->y, 7050.0);
    // Schedule rows start at 7350 and step 250 down the page, so a third row would sit at 7850;
    // the total is drawn there, plus 50.
    QCOMPARE(Tekst("01 Fundering", 1)->y, 7350.0);
    QCOMPARE(Tekst("00002 Balken", 1)->y, 7600.0);
    // Weights carry three decimals and a dot for thousands, right-aligned in 11 characters; 1234.5
    // + 100 gives the total 1.334,500.
    QVERIFY(Tekst("  1.234,500", 1));
    QVERIFY(Tekst("Totaal levering", 1));
    QVERIFY(Tekst("  1.334,500", 1));
    QCOMPARE(Tekst("Totaal levering", 1)->y, 7850.0 + 50);
    // The footer starts at 7000 + 6750 = 13750, and the cost line sits 750 below its first row.
    QCOMPARE(Tekst("Uitvoerder", 1)->y, 7000.0 + 6750 + 50);
    QCOMPARE(Tekst("€ 50,00 per uur", 1)->y, 7000.0 + 6750 + 750 + 50);
    QVERIFY(!Tekst("Tel uitvoerder", 1));
    // A waybill of one page prints no "Blad x van y"; the long waybill test shows that text once a
    // waybill needs two pages.
    for (const auto& e : OpPagina(1)) QVERIFY(!e.tekst.startsWith("Blad"));

    // Page 2: the waybill without schedules gets its header and nothing more.
    QVERIFY(Tekst("2024030002", 2));
    QVERIFY(Tekst("Onderdeel", 2));
    QVERIFY(!Tekst("Totaal levering", 2));
    QVERIFY(!Tekst("Uitvoerder", 2));

    // Page 3: the first line shows its part, though the waybill before ended with part 01 too.
    QVERIFY(Tekst(QString("Wegenbouw Noord").leftJustified(50), 3));
    // The first schedule row of page 3 is at the same 7350 as on page 1, so each waybill starts
    // its table afresh.
    QCOMPARE(Tekst("01 Landhoofd", 3)->y, 7350.0);
    QVERIFY(Tekst("    300,000", 3));
    // The April waybill is outside the range.
    QVERIFY(!Tekst("2024040001", 3));
}

void TstVrachtbriefs::drieVrachtbrievenTekst()
{
    // In plain text each page is a block of lines starting at y 0, with its page breaks recorded
    // as NieuwePagina elements: two breaks for three waybills.
    modKnikkaarten::OpmaakZQW = false;
    DrieVrachtbrieven();
    Batchuitslag u = PrintVrachtbrieven(Db(), Maart, Papier());
    QCOMPARE(u.gedaan.size(), 3);
    QCOMPARE(rec->Opdrachten(), 1);
    QCOMPARE(rec->Van(Soort::NieuwePagina).size(), 2);
    // Page 1: the header block, two schedule lines and the total.
    const QList<Element> p1 = OpPagina(1);
    // 22 header lines, then one line per schedule, then the total line.
    QCOMPARE(p1.size(), 22 + 2 + 1);
    QCOMPARE(p1.first().y, 0.0);
    QVERIFY(p1.at(13).tekst.endsWith("BLAD: 1"));
    QCOMPARE(p1.at(5).tekst, QString("   Nummer: 2024030001"));
    // A schedule line has three blanks, then the part and the card, each padded to 39 with a blank
    // between them. The weight follows in 12 characters with two decimals and no thousands dot.
    QCOMPARE(p1.at(22).tekst, "   " + QString("01 Fundering").leftJustified(39) + " " + QString("00001 Poeren").leftJustified(39)
                                  + " " + "     1234,50");
    // The total's caption is padded to 80, so its weight lines up under the schedule weights.
    QCOMPARE(p1.last().tekst, "   " + QString("TOTAAL LEVERING: ").leftJustified(80) + "     1334,50");
    // Page 2: the header block alone; page 3 starts again at the top.
    QCOMPARE(OpPagina(2).size(), 22);
    QCOMPARE(OpPagina(2).at(5).tekst, QString("   Nummer: 2024030002"));
    QCOMPARE(OpPagina(3).first().y, 0.0);
    // Page numbering restarts at 1 for each waybill.
    QVERIFY(OpPagina(3).at(13).tekst.endsWith("BLAD: 1"));
}

void TstVrachtbriefs::langeVrachtbrief()
{
    // 30 schedules: 24 lines fit above the footer; the rest goes to a second page.
    Waybill(1, "2024030001", 1);
    // Card numbers 00001 to 00030, 10 kg each: 24 rows give the page-1 subtotal of 240, and the
    // full 300 stands on page 2.
    for (int i = 1; i <= 30; ++i) Kaart(i, QString("%1").arg(i, 5, 10, QChar('0')), "Wand", 10, "2024030001", 1);
    PrintVrachtbrieven(Db(), Maart, Papier());
    QCOMPARE(rec->Van(Soort::Einde).first().paginas, 2);
    QVERIFY(Tekst("Blad 1 van 2", 1));
    QVERIFY(Tekst("Sub-totaal", 1));
    QVERIFY(Tekst("    240,000", 1));
    QVERIFY(!Tekst("Uitvoerder", 1));
    QVERIFY(Tekst("Blad 2 van 2", 2));
    QVERIFY(Tekst("    300,000", 2));
    // On every page the table, its frame included, ends above the footer's top.
    for (int pagina = 1; pagina <= 2; ++pagina) {
        double tabelEinde = 0;
        for (const auto& e : rec->elementen)
            if (e.pagina == pagina && e.soort == Soort::Vak && e.x == 1000 && e.x2 == 11000) tabelEinde = e.y2;
        QVERIFY(tabelEinde > 0);
        // The frame must exist and end no lower than the footer's top at 7000 + 6750 = 13750.
        QVERIFY(tabelEinde <= 7000 + 6750);
        for (const auto& e : rec->Teksten())
            if (e.pagina == pagina && e.y > tabelEinde) QVERIFY2(pagina == 2 && e.y >= 7000 + 6750, qPrintable(e.tekst));
    }
}

void TstVrachtbriefs::klantfilter()
{
    DrieVrachtbrieven();
    // Customer 13 is project 2's: only the third waybill.
    Batchuitslag u = PrintVrachtbrieven(Db(), MetKlant(13), Papier());
    QCOMPARE(u.gedaan, QStringList{"2024030003"});
    QCOMPARE(rec->Van(Soort::Einde).first().paginas, 1);
    // A customer without waybills: no job at all, no message.
    rec->Wis();
    u = PrintVrachtbrieven(Db(), MetKlant(99), Papier());
    QVERIFY(u.gedaan.isEmpty());
    QVERIFY(u.melding.isEmpty());
    QVERIFY(rec->elementen.isEmpty());
}

void TstVrachtbriefs::mislukteStatementsNietGeprint()
{
    DrieVrachtbrieven();
    // Without ONDERDEEL every schedule select fails, including the one for the waybill that has no
    // schedules.
    Db().Uitvoeren("drop table ONDERDEEL");
    Batchuitslag u = PrintVrachtbrieven(Db(), Maart, Papier());
    QString t = "ONDERDEEL";
    // The table is made again right after the run and before any check, so a failed check cannot
    // leave it missing for later tests.
    modKnikkaarten::MaakTabel(t);
    // Every schedule select failed: nothing printed, nothing called done, each waybill named.
    QVERIFY(u.gedaan.isEmpty());
    QCOMPARE(u.nietGedaan.size(), 3);
    QVERIFY(u.melding.startsWith("Niet geprint:"));
    for (const char* n : {"2024030001", "2024030002", "2024030003"}) QVERIFY(u.melding.contains(n));
    QVERIFY(u.melding.contains("ONDERDEEL", Qt::CaseInsensitive));  // the server's text
    // The job is still opened, but it ends with zero pages and no page breaks.
    QCOMPARE(rec->Opdrachten(), 1);
    QCOMPARE(rec->Van(Soort::Einde).first().paginas, 0);  // no blank page
    QVERIFY(rec->Van(Soort::NieuwePagina).isEmpty());
}

void TstVrachtbriefs::werkbladcellen()
{
    Vrachtbriefrij v;
    v.numid = "2024030001";
    v.datum = QDate(2024, 3, 5);
    v.afladr = "Kade 7";
    v.aflpst = "1234 AB";
    v.aflpl = "Amsterdam";
    // Kopregel builds the fixed-width header record that the header cells are cut from.
    const QString kop = Kopregel(Projectkop{"2024001234", "School", "De Vries", "Jansen", "06"}, v, false);
    // Each schedule row holds ID, number, name, weight, part code and part name.
    QList<Kaartregel> kaarten = {{1, "00001", "Poeren", 100, "01", "Fundering"},
                                 {2, "00002", "Balken", 50, "01", "Fundering"},
                                 {3, "00003", "Vloer", 25, "02", "Vloer"}};
    Soortgewichten a, b, c;
    // The kind weights of a schedule go to columns 3 to 6, and its own weight goes to column 7.
    a.kind[0] = 60, a.kind[1] = 40;
    b.kind[2] = 30, b.kind[3] = 20;
    c.kind[0] = 25;
    const QList<Cel> cellen = Werkbladcellen(kop, "Staalbuig BV", kaarten, {a, b, c});
    // The firm goes to A1 and the header to column 2 of rows 6 to 12, with the place two blanks
    // after the postcode. Schedules start at row 16, and the part is written only when it changes,
    // so row 17 has an empty part. The total row follows the last schedule: 60 + 25 = 85 in column
    // 3 and 100 + 50 + 25 = 175 in column 7.
    const QList<Cel> verwacht = {
        {1, 1, QString("Staalbuig BV")},
        {6, 2, QString("05-03-2024")},
        {7, 2, QString("2024030001")},
        {8, 2, QString("De Vries")},
        {9, 2, QString("Kade 7")},
        {10, 2, QString("1234 AB  Amsterdam")},
        {11, 2, QString("202400")},
        {12, 2, QString("School")},
        {16, 1, QString("01 Fundering")}, {16, 2, QString("00001 Poeren")},
        {16, 3, 60.0}, {16, 4, 40.0}, {16, 5, 0.0}, {16, 6, 0.0}, {16, 7, 100.0},
        {17, 1, QString()}, {17, 2, QString("00002 Balken")},
        {17, 3, 0.0}, {17, 4, 0.0}, {17, 5, 30.0}, {17, 6, 20.0}, {17, 7, 50.0},
        {18, 1, QString("02 Vloer")}, {18, 2, QString("00003 Vloer")},
        {18, 3, 25.0}, {18, 4, 0.0}, {18, 5, 0.0}, {18, 6, 0.0}, {18, 7, 25.0},
        {19, 1, QString("Totaal levering")},
        {19, 3, 85.0}, {19, 4, 40.0}, {19, 5, 30.0}, {19, 6, 20.0}, {19, 7, 175.0},
    };
    QCOMPARE(cellen, verwacht);
    // Gewichtsoort maps N, S and D to kinds 1 to 3; the other codes tested, "9" included, count as
    // kind 0, the first weight column.
    QCOMPARE(Gewichtsoort("N"), 1);
    QCOMPARE(Gewichtsoort("S"), 2);
    QCOMPARE(Gewichtsoort("D"), 3);
    for (const char* s : {"9", "0", "H", "K", "P", "C"}) QCOMPARE(Gewichtsoort(s), 0);
}

void TstVrachtbriefs::werkboekenEnFouten()
{
    DrieVrachtbrieven();
    // Two more waybills: 2024030004 on project 2, and 2024030005 on project 1, whose save will be
    // refused.
    Waybill(5, "2024030004", 2);
    Kaart(5, "00005", "Pijlers", 75, "2024030004", 3);
    Waybill(6, "2024030005", 1);
    Kaart(6, "00006", "Trap", 40, "2024030005", 2);
    // Project 1 counts gross weights (NETTOJN "N"); project 2 has no post table.
    Post("P00000001", 1, "0001", "9", "12", "4", 8.88, 8.80);
    // Post's arguments as used here are the post table, card ID, post number and kind code, then
    // two more fields, then the gross and net weight last.
    Post("P00000001", 1, "0002", "N", "Q188A", "2", 24.60, 24.00);
    Post("P00000001", 2, "0001", "S", "12", "3", 7.50, 7.40);
    Post("P00000001", 2, "0002", "D", "Haak", "5", 1.25, 1.20);
    QTemporaryDir programma;
    QVERIFY(QDir(programma.path()).mkdir("Excel"));
    const QString excel = QDir(programma.path()).filePath("Excel");
    Batchopties o;
    // Excelmap returns the Excel subfolder of the program folder when that subfolder exists.
    o.excelmap = Excelmap(programma.path());
    QCOMPARE(o.excelmap, excel);
    o.nieuwWerkblad = [] { return std::make_unique<Nepwerkblad>(); };
    QStringList getoond;
    // toon returns false, as if the workbook could not be opened, so each written path ends up in
    // nietGetoond.
    o.toon = [&](const QString& pad) { getoond << pad; return false; };

    // No template: nothing written, every waybill named once.
    Batchuitslag u = PrintVrachtbrieven(Db(), Maart, o);
    // Without the template each waybill fails before saving, including the one without schedules,
    // and the message names the template file.
    QVERIFY(u.gedaan.isEmpty());
    QVERIFY(Nepwerkblad::bewaard.isEmpty());
    QVERIFY(u.melding.startsWith("Niet weggeschreven:"));
    QVERIFY(u.melding.contains("Vrachtbrief.xlsx"));
    QCOMPARE(u.nietGedaan.size(), 5);
    QVERIFY(rec->elementen.isEmpty());  // no print job when writing workbooks

    // With the template: 1 is written; 2 has no schedules, 3 and 4 no post table, 5 cannot be saved.
    QFile sjabloon(QDir(excel).filePath("Vrachtbrief.xlsx"));
    // An empty file is enough, since Nepwerkblad::Open only checks that it exists.
    QVERIFY(sjabloon.open(QIODevice::WriteOnly));
    sjabloon.close();
    // Saving the fifth waybill's workbook will be refused.
    Nepwerkblad::weigerPad = QDir(excel).filePath("Vr2024030005.xlsx");
    u = PrintVrachtbrieven(Db(), Maart, o);
    QCOMPARE(u.gedaan, QStringList{"2024030001"});
    // The four failures are listed in waybill order, each with its number and reason; waybills 3
    // and 4 both fail on the post table P00000002 of project 2.
    QCOMPARE(u.nietGedaan.size(), 4);
    QVERIFY(u.nietGedaan[0].startsWith("2024030002: geen knikkaarten"));
    QVERIFY(u.nietGedaan[1].startsWith("2024030003: "));
    QVERIFY(u.nietGedaan[1].contains("P00000002", Qt::CaseInsensitive));
    QVERIFY(u.nietGedaan[2].startsWith("2024030004: "));
    QVERIFY(u.nietGedaan[3].startsWith("2024030005: Schrijven mislukt"));
    QCOMPARE(Nepwerkblad::bewaard.size(), 1);
    const auto& boek = Nepwerkblad::bewaard.first();
    // The output name is "Vr" plus the waybill number, in the Excel folder next to the template.
    QCOMPARE(boek.pad, QDir(excel).filePath("Vr2024030001.xlsx"));
    QCOMPARE(boek.sjabloon, QDir(excel).filePath("Vrachtbrief.xlsx"));
    // Gross post weights per kind, the schedule's own weight in G.
    Soortgewichten poeren, balken;
    // Gross weights: card 1's posts of kinds 9 and N give kinds 0 and 1, and card 2's posts of
    // kinds S and D give kinds 2 and 3.
    poeren.kind[0] = 8.88, poeren.kind[1] = 24.60;
    balken.kind[2] = 7.50, balken.kind[3] = 1.25;
    auto p = LeesProjectkop(Db(), 1);
    auto v = LeesVrachtbrief(Db(), "2024030001");
    // The saved cells must equal what Werkbladcellen makes from the same database reads, so the
    // run writes nothing beyond them.
    QCOMPARE(boek.cellen, Werkbladcellen(Kopregel(p, *v, false), "Staalbuig BV", LeesKaarten(Db(), "2024030001"),
                                         {poeren, balken}));
    QCOMPARE(getoond, QStringList{boek.pad});
    QCOMPARE(u.nietGetoond, QStringList{boek.pad});
    // The message has one section for waybills not written and one for workbooks written but not
    // opened.
    QVERIFY(u.melding.contains("Niet weggeschreven:\n2024030002"));
    QVERIFY(u.melding.contains("Weggeschreven, maar niet geopend:\n" + boek.pad));

    // Net weights when the project says so.
    Db().Uitvoeren("update PROJECT set NETTOJN='J' where ID=1");
    auto netto = LeesSoortgewichten(Db(), 1, LeesKaarten(Db(), "2024030001"));
    QCOMPARE(netto.at(0).kind[0], 8.80);
    QCOMPARE(netto.at(0).kind[1], 24.00);
}

namespace {

using kk::Python;

// A template as a shop would keep it: captions beside the header cells and above the table,
// a number format on the weight columns, and a second sheet with the terms.
const char* MaakSjabloon = R"(
import sys, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Vrachtbrief"
for rij, tekst in enumerate(["Datum", "Vrachtbrief", "Opdrachtgever", "Adres", "Plaats", "Project", "Omschrijving"], 6):
    ws.cell(row=rij, column=1, value=tekst)
for kolom, tekst in enumerate(["Onderdeel", "Knikkaart", "Staal", "Netten", "Supports", "Diversen", "Totaal"], 1):
    ws.cell(row=15, column=kolom, value=tekst)
for rij in range(16, 40):
    for kolom in range(3, 8):
        ws.cell(row=rij, column=kolom).number_format = "#,##0.00"
ws["H16"] = "kg"
tweede = wb.create_sheet("Voorwaarden")
tweede["A1"] = "Leveringsvoorwaarden"
wb.save(sys.argv[1])
)";

// Every filled cell of every sheet: sheet -> cell -> [type, value].
const char* LeesBoek = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
uit = {"actief": wb.active.title}
for ws in wb.worksheets:
    cellen = {}
    for rij in ws.iter_rows():
        for c in rij:
            if c.value is not None:
                cellen[c.coordinate] = [type(c.value).__name__, c.value, c.number_format]
    uit[ws.title] = cellen
print(json.dumps(uit))
)";

} // namespace

void TstVrachtbriefs::werkboekenVanSjabloon()
{
    // Two waybills through the program's own workbook layer, read back with openpyxl.
    QTemporaryDir programma;
    QVERIFY(QDir(programma.path()).mkdir("Excel"));
    const QString excel = QDir(programma.path()).filePath("Excel");
    // Python runs the openpyxl script above with the given path as its argument, making a real
    // template.
    QVERIFY(Python(MaakSjabloon, {QDir(excel).filePath("Vrachtbrief.xlsx")}));
    Waybill(1, "2024030001", 1);
    Waybill(2, "2024030002", 1);
    Kaart(1, "00001", "Poeren", 1234.5, "2024030001", 1);
    Kaart(2, "00002", "Balken", 100, "2024030001", 1);
    Kaart(3, "00003", "Vloer", 300, "2024030001", 2);
    Kaart(4, "00004", "Trap", 40, "2024030002", 2);
    Post("P00000001", 1, "0001", "9", "12", "4", 8.88, 8.80);
    Post("P00000001", 1, "0002", "N", "Q188A", "2", 24.60, 24.00);
    Post("P00000001", 3, "0001", "S", "12", "3", 7.50, 7.40);
    Post("P00000001", 4, "0001", "D", "Haak", "5", 1.25, 1.20);
    QStringList getoond;
    // The workbook viewer is swapped for one that records paths and reports success; the earlier
    // viewer is put back after the run.
    kk::Werkboektoner eerder = kk::ZetWerkboektoner([&](const QString& pad) { getoond << pad; return true; });
    const QString oud = modAlgemeen::ProgrammaMap();
    // The program folder is moved only while the standard options are read, which fixes their
    // Excel folder; it is set back at once.
    modAlgemeen::ZetProgrammaMap(programma.path());
    const Batchopties opties = Standaardopties();
    modAlgemeen::ZetProgrammaMap(oud);
    QCOMPARE(opties.excelmap, excel);
    // Because the options hold an Excel folder, the run writes workbooks and starts no print job.
    Batchuitslag u = PrintVrachtbrieven(Db(), Maart, opties);
    kk::ZetWerkboektoner(eerder);
    QCOMPARE(u.gedaan, (QStringList{"2024030001", "2024030002"}));
    QVERIFY2(u.melding.isEmpty(), qPrintable(u.melding));
    QVERIFY(rec->elementen.isEmpty());
    const QString eerste = QDir(excel).filePath("Vr2024030001.xlsx");
    const QString tweede = QDir(excel).filePath("Vr2024030002.xlsx");
    QCOMPARE(getoond, (QStringList{eerste, tweede}));

    // LeesBoek prints each filled cell as [type, value, number format] per sheet, plus the title
    // of the active sheet.
    const QJsonObject boek = QJsonDocument::fromJson(Python(LeesBoek, {eerste}).value_or(QByteArray())).object();
    QCOMPARE(boek["actief"].toString(), QString("Vrachtbrief"));
    const QJsonObject blad = boek["Vrachtbrief"].toObject();
    auto tekst = [&](const char* cel) {
        const QJsonArray c = blad[cel].toArray();
        // A cell of another type yields "<type>", so a number where text is expected fails with
        // its type in view.
        return c.at(0).toString() == "str" ? c.at(1).toString() : QString("<%1>").arg(c.at(0).toString());
    };
    auto getal = [&](const char* cel) {
        const QJsonArray c = blad[cel].toArray();
        // -1 marks a cell that holds no number.
        return c.at(0).toString() == "float" || c.at(0).toString() == "int" ? c.at(1).toDouble() : -1.0;
    };
    QCOMPARE(tekst("A1"), QString("Staalbuig BV"));
    QCOMPARE(tekst("B6"), QString("05-03-2024"));
    QCOMPARE(tekst("B7"), QString("2024030001"));
    QCOMPARE(tekst("B8"), QString("Bouwbedrijf De Vries"));
    QCOMPARE(tekst("B9"), QString("Kade 7"));
    QCOMPARE(tekst("B10"), QString("1234 AB  Amsterdam"));
    QCOMPARE(tekst("B11"), QString("202400"));
    QCOMPARE(tekst("B12"), QString("Nieuwbouw school"));
    // The schedule rows from 16: texts as texts, weights as numbers (gross: NETTOJN "N").
    QCOMPARE(tekst("A16"), QString("01 Fundering"));
    QCOMPARE(tekst("B16"), QString("00001 Poeren"));
    QCOMPARE(getal("C16"), 8.88);
    QCOMPARE(getal("D16"), 24.60);
    // Column G is the schedule's own weight. C19 holds only card 1's 8.88, since no other card of
    // this waybill has a kind-0 post.
    QCOMPARE(getal("G16"), 1234.5);
    QCOMPARE(tekst("B17"), QString("00002 Balken"));
    QCOMPARE(getal("G17"), 100.0);
    QCOMPARE(tekst("A18"), QString("02 Vloer"));
    QCOMPARE(getal("E18"), 7.50);
    QCOMPARE(tekst("A19"), QString("Totaal levering"));
    QCOMPARE(getal("C19"), 8.88);
    QCOMPARE(getal("E19"), 7.50);
    // 1234.5 + 100 + 300 = 1634.5.
    QCOMPARE(getal("G19"), 1634.5);
    // The template's own captions, formats and second sheet are untouched.
    QCOMPARE(tekst("A6"), QString("Datum"));
    QCOMPARE(tekst("A12"), QString("Omschrijving"));
    QCOMPARE(tekst("G15"), QString("Totaal"));
    QCOMPARE(tekst("H16"), QString("kg"));
    // The template's number format survives on the written cells.
    QCOMPARE(blad["G16"].toArray().at(2).toString(), QString("#,##0.00"));
    QCOMPARE(boek["Voorwaarden"].toObject()["A1"].toArray().at(1).toString(), QString("Leveringsvoorwaarden"));

    const QJsonObject boek2 = QJsonDocument::fromJson(Python(LeesBoek, {tweede}).value_or(QByteArray())).object();
    const QJsonObject blad2 = boek2["Vrachtbrief"].toObject();
    QCOMPARE(blad2["B7"].toArray().at(1).toString(), QString("2024030002"));
    // The second workbook has one schedule: card 4's part 02 at row 16 and its kind-D post in
    // column F, then the total at row 17, with row 18 left empty.
    QCOMPARE(blad2["A16"].toArray().at(1).toString(), QString("02 Vloer"));
    QCOMPARE(blad2["F16"].toArray().at(1).toDouble(), 1.25);
    QCOMPARE(blad2["A17"].toArray().at(1).toString(), QString("Totaal levering"));
    QVERIFY(!blad2.contains("A18"));
}

void TstVrachtbriefs::werkboekGewichtenZonderRuis()
{
    // Weights of two decimals whose sums a double holds only nearly: the workbook has the sums
    // the waybill shows.
    QTemporaryDir programma;
    QVERIFY(QDir(programma.path()).mkdir("Excel"));
    const QString excel = QDir(programma.path()).filePath("Excel");
    QVERIFY(Python(MaakSjabloon, {QDir(excel).filePath("Vrachtbrief.xlsx")}));
    Waybill(1, "2024030001", 1);
    Kaart(1, "00001", "Poeren", 10, "2024030001", 1);
    Kaart(2, "00002", "Balken", 15.92, "2024030001", 1);
    Kaart(3, "00003", "Vloer", 191.36, "2024030001", 2);
    // All three posts are of kind 9 and on card 1, so column C gets 8.88 + 24.60 + 7.50 = 40.98.
    Post("P00000001", 1, "0001", "9", "8", "4", 8.88, 8.80);
    Post("P00000001", 1, "0002", "9", "10", "2", 24.60, 24.00);
    Post("P00000001", 1, "0003", "9", "12", "3", 7.50, 7.40);
    kk::Werkboektoner eerder = kk::ZetWerkboektoner([](const QString&) { return true; });
    Batchopties opties;
    opties.excelmap = excel;
    // NieuwWerkboek writes real files, unlike Nepwerkblad.
    opties.nieuwWerkblad = NieuwWerkboek;
    const Batchuitslag u = PrintVrachtbrieven(Db(), Maart, opties);
    kk::ZetWerkboektoner(eerder);
    QCOMPARE(u.gedaan, QStringList{"2024030001"});
    const QJsonObject blad = QJsonDocument::fromJson(Python(LeesBoek, {QDir(excel).filePath("Vr2024030001.xlsx")})
                                                         .value_or(QByteArray()))
                                 .object()["Vrachtbrief"]
                                 .toObject();
    auto getal = [&](const char* cel) {
        const QJsonArray c = blad[cel].toArray();
        return c.at(0).toString() == "float" || c.at(0).toString() == "int"
            ? QString::number(c.at(1).toDouble(), 'g', QLocale::FloatingPointShortest) : QString("<geen getal>");
    };
    QCOMPARE(getal("C16"), QString("40.98"));   // gross, the project's NETTOJN is "N"
    QCOMPARE(getal("G18"), QString("191.36"));
    QCOMPARE(blad["A19"].toArray().at(1).toString(), QString("Totaal levering"));
    QCOMPARE(getal("C19"), QString("40.98"));
    // 10 + 15.92 + 191.36 = 217.28.
    QCOMPARE(getal("G19"), QString("217.28"));
}

void TstVrachtbriefs::excelmap()
{
    QTemporaryDir programma;
    // The result is empty when the program folder has no Excel subfolder.
    QCOMPARE(Excelmap(programma.path()), QString());
    QFile bestand(QDir(programma.path()).filePath("Excel"));  // a file of that name is no folder
    QVERIFY(bestand.open(QIODevice::WriteOnly));
    bestand.close();
    QCOMPARE(Excelmap(programma.path()), QString());
    QTemporaryDir ander;
    QVERIFY(QDir(ander.path()).mkdir("EXCEL"));
    // The name matches in any case, and the returned path keeps the folder's own spelling.
    QCOMPARE(Excelmap(ander.path()), QDir(ander.path()).filePath("EXCEL"));
}

void TstVrachtbriefs::dialoog()
{
    // The form deletes itself when it closes.
    QPointer<frmVrachtbriefs> venster = new frmVrachtbriefs;
    frmVrachtbriefs& f = *venster;
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(f.objectName(), QString("frmVrachtbriefs"));
    // This month's whole range and all customers.
    QCOMPARE(f.Tekst[1]->text(), QString("2024030000"));
    QCOMPARE(f.Tekst[2]->text(), QString("2024039999"));
    QCOMPARE(f.Tekst[3]->text(), QString("0000"));
    QVERIFY(f.Tekst[1]->hasFocus());

    // Typing replaces the field; leaving completes it.
    QTest::keyClicks(f.Tekst[1], "2/15");
    QCOMPARE(f.Tekst[1]->text(), QString("2/15"));
    // Enter completes the typed text against the clock's March 2024 and moves the focus to the
    // next field.
    QTest::keyClick(f.Tekst[1], Qt::Key_Return);
    QCOMPARE(f.Tekst[1]->text(), QString("2024020015"));
    QVERIFY(f.Tekst[2]->hasFocus());
    QTest::keyClicks(f.Tekst[2], "7");
    // Enter goes back to the first field, never into the customer field.
    QTest::keyClick(f.Tekst[2], Qt::Key_Return);
    QCOMPARE(f.Tekst[2]->text(), QString("2024030007"));
    QVERIFY(f.Tekst[1]->hasFocus());

    // The customer field: completed to four digits.
    f.Tekst[3]->setFocus();
    QTest::keyClicks(f.Tekst[3], "12");
    QTest::keyClick(f.Tekst[3], Qt::Key_Return);
    QCOMPARE(f.Tekst[3]->text(), QString("0012"));
    // Leaving the customer field looks the customer up in KLANT and shows its name in the label
    // beside it.
    QCOMPARE(f.Labels[3]->text(), QString("Bouwbedrijf De Vries BV"));
    QVERIFY(f.Tekst[1]->hasFocus());

    // Annuleren (and Escape) returns to the defaults, which hold until OK.
    QTest::keyClick(f.Tekst[1], Qt::Key_Escape);
    QCOMPARE(f.Tekst[1]->text(), QString("2024030000"));
    QCOMPARE(f.Tekst[2]->text(), QString("2024039999"));
    QCOMPARE(f.Tekst[3]->text(), QString("0000"));
    f.cmdAnnuleren->setFocus();
    QCOMPARE(f.Tekst[1]->text(), QString("2024030000"));
    QVERIFY(f.Tekst[1]->hasFocus());

    // Number completion as the waybill editor does it.
    const QList<std::pair<QString, QString>> nummers = {
        {"7", "2024030007"}, {"2/15", "2024020015"}, {"202012/3", "2024120003"},
        {"2024030012", "2024030012"}, {"12345", "0000012345"}, {"", "2024030000"}};
    // The one-argument form takes its month from the clock, here March 2024.
    for (const auto& [typ, nummer] : nummers) QCOMPARE(modKnikkaarten::NormaliseerVrachtbriefnummer(typ), nummer);
    f.close();
    // QTRY_VERIFY waits until the deferred deletion has cleared the QPointer.
    QTRY_VERIFY(venster.isNull());
}

void TstVrachtbriefs::dialoogPrint()
{
    DrieVrachtbrieven();
    // A range typed backwards selects nothing: no job, no message.
    QPointer<frmVrachtbriefs> f1 = new frmVrachtbriefs;
    frmVrachtbriefs& f = *f1;
    // Default options make the form's run print on paper.
    f.opties = Batchopties{};
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTest::keyClicks(f.Tekst[1], "3");
    QTest::keyClick(f.Tekst[1], Qt::Key_Return);
    // The last field is left as "2"; OK completes it to 2024030002 before it builds the range.
    QTest::keyClicks(f.Tekst[2], "2");
    f.cmdOK->click();
    QCOMPARE(f.Printbereik, (Batchbereik{"2024030003", "2024030002", 0}));
    QTRY_VERIFY(f1.isNull());  // OK closes the form
    // A range whose start lies after its end matches no waybill, so no job starts and nothing is
    // told.
    QVERIFY(rec->elementen.isEmpty());
    QVERIFY(dialogen.berichten.isEmpty());

    // The waybills that could not be read are told once, in one message, after the run.
    QPointer<frmVrachtbriefs> g1 = new frmVrachtbriefs;
    frmVrachtbriefs& g = *g1;
    g.opties = Batchopties{};
    g.show();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    // The table is dropped after the form is shown, so only the run started by OK fails its
    // schedule reads.
    Db().Uitvoeren("drop table ONDERDEEL");
    g.Tekst[2]->setFocus();
    QTest::keyClicks(g.Tekst[2], "2");
    g.cmdOK->click();
    QString t = "ONDERDEEL";
    // The table is made again before any check.
    modKnikkaarten::MaakTabel(t);
    QCOMPARE(g.Printbereik, (Batchbereik{"2024030000", "2024030002", 0}));
    QCOMPARE(dialogen.berichten.size(), 1);
    QVERIFY(dialogen.berichten.first().startsWith("Niet geprint:\n2024030001"));
    QVERIFY(dialogen.berichten.first().contains("2024030002"));
    // 2024030003 lies outside the range from 2024030000 to 2024030002.
    QVERIFY(!dialogen.berichten.first().contains("2024030003"));
    QCOMPARE(rec->Opdrachten(), 1);
    QTRY_VERIFY(g1.isNull());

    // This month's range as the form opens: every March waybill in one job, nothing to tell.
    rec->Wis();
    dialogen.berichten.clear();
    auto* h = new frmVrachtbriefs;
    h->opties = Batchopties{};
    h->show();
    QVERIFY(QTest::qWaitForWindowActive(h));
    h->cmdOK->click();
    QVERIFY(dialogen.berichten.isEmpty());
    QCOMPARE(rec->Opdrachten(), 1);
    // Three pages for the three March waybills; the April one is left out.
    QCOMPARE(rec->Van(Soort::Einde).first().paginas, 3);
    QVERIFY(rec->ZoekTekst("2024030003"));
    QVERIFY(!rec->ZoekTekst("2024040001"));
}

void TstVrachtbriefs::pdf()
{
    // The month's range on a shop without a printer: one PDF file, a page per waybill, the
    // footer's last box still on the sheet.
    QTemporaryDir uit;
    // With an empty printer list, the output goes to a PDF in the folder this variable names.
    qputenv("KNIKKAARTEN_AFDRUKMAP", uit.path().toUtf8());
    kk::Afdrukken::ZetPrinterlijst({}, QString());
    // The recorder is dropped for this run; the pages are read back from the PDF instead.
    rec.reset();
    DrieVrachtbrieven();
    Batchuitslag u = PrintVrachtbrieven(Db(), Maart, Papier());
    // The printer list and the variable are set back right after the run, before any check could
    // end the test.
    kk::Afdrukken::ZetPrinterlijst({"Vrachtprinter", "Standaard"}, "Standaard");
    qunsetenv("KNIKKAARTEN_AFDRUKMAP");
    QCOMPARE(u.gedaan.size(), 3);
    const QStringList pdfs = QDir(uit.path()).entryList({"*.pdf"});
    QCOMPARE(pdfs.size(), 1);
    const QString pad = QDir(uit.path()).filePath(pdfs.first());
    // Setting KK_PDF_BEWAAR keeps a copy of the PDF for inspection.
    if (qEnvironmentVariableIsSet("KK_PDF_BEWAAR")) QFile::copy(pad, qEnvironmentVariable("KK_PDF_BEWAAR") + "-batch.pdf");
    QStringList paginas;
    for (int pagina = 1; pagina <= 3; ++pagina) {
        // LeesPdf reads one page at a time with its layout kept; simplified then folds runs of
        // blanks, so texts compare word for word.
        const auto gelezen = kk::LeesPdf(pad, {"-layout", "-f", QString::number(pagina), "-l", QString::number(pagina)});
        QVERIFY(gelezen);
        paginas << gelezen->simplified();
    }
    QVERIFY(paginas[0].contains("Vrachtnummer 2024030001"));
    QVERIFY(paginas[0].contains("01 Fundering 00001 Poeren 1.234,500"));
    QVERIFY(paginas[0].contains("Totaal levering 1.334,500"));
    QVERIFY(paginas[0].contains(QString::fromUtf8("Transportkosten € 50,00 per uur")));
    QVERIFY(paginas[0].contains("Bijzonderheden"));
    QVERIFY(paginas[1].contains("Vrachtnummer 2024030002"));
    QVERIFY(!paginas[1].contains("Totaal levering"));
    QVERIFY(paginas[2].contains("01 Landhoofd 00003 Vloer 300,000"));
    QVERIFY(!paginas[2].contains("2024040001"));
}

void TstVrachtbriefs::nalevering()
{
    // A subsequent delivery lists the schedules registered for it, whatever their VRNR holds,
    // with their weights and total, in every layout and in a workbook; the batch changes no phase.
    DrieVrachtbrieven();
    Vracht v;
    v.id = 7;
    v.numid = "2024030006";
    v.kopid = 1;
    // bewerking 9 marks the waybill as a subsequent delivery.
    v.bewerking = 9;
    Vrachtbrief(v);
    // Card 7 has no waybill number; its last argument 3 is the VOORSTEL value the run must leave
    // unchanged.
    Kaart(7, "00007", "Nalever", 12.5, "", 2, 3);
    // The VRACHTBRIEFREGEL rows link waybill 7 to card IDs written with a leading blank: card 7,
    // and card 2, which already sits on waybill 1.
    Db().Uitvoeren("insert into VRACHTBRIEFREGEL (ID,NUMID) values (7,' 7'),(7,' 2')");
    // The expected schedules are card 2, the second card read for waybill 1, then card 7; 100 +
    // 12.5 gives the 112.5 total.
    const QList<Kaartregel> eigen = LeesKaarten(Db(), "2024030001").mid(1, 1) + QList<Kaartregel>{
        {7, "00007", "Nalever", 12.5, "02", "Vloer"}};

    Batchuitslag u = PrintVrachtbrieven(Db(), Maart, Papier());
    QVERIFY(u.gedaan.contains("2024030006"));
    // Waybills 1 to 3 fill pages 1 to 3, so the delivery is on page 4.
    const int pagina = 4;
    QVERIFY(Tekst("2024030006", pagina));
    QVERIFY(Tekst("01 Fundering", pagina));
    QVERIFY(Tekst("00002 Balken", pagina));
    QVERIFY(Tekst("02 Vloer", pagina));
    QVERIFY(Tekst("00007 Nalever", pagina));
    QVERIFY(Tekst("Totaal levering", pagina));
    QVERIFY(Tekst(Gewicht(12.5, "###,##0.000"), pagina));
    QVERIFY(Tekst(Gewicht(112.5, "###,##0.000"), pagina));
    // VOORSTEL is still 3 after the run.
    QCOMPARE(Db().Vraag("select VOORSTEL from KNIKKAART where ID=7").rijen.value(0).value(0).toInt(), 3);

    rec->Wis();
    modKnikkaarten::OpmaakZQW = false;
    PrintVrachtbrieven(Db(), Maart, Papier());
    // In plain text the same schedule and total appear as whole lines.
    QVERIFY(rec->ZoekTekst(Kaartregeltekst("02 Vloer", "00007 Nalever", 12.5)));
    QVERIFY(rec->ZoekTekst(Totaalregeltekst(112.5)));
    modKnikkaarten::OpmaakZQW = true;

    QTemporaryDir programma;
    QVERIFY(QDir(programma.path()).mkdir("Excel"));
    Batchopties o;
    o.excelmap = Excelmap(programma.path());
    o.nieuwWerkblad = [] { return std::make_unique<Nepwerkblad>(); };
    QFile sjabloon(QDir(o.excelmap).filePath("Vrachtbrief.xlsx"));
    QVERIFY(sjabloon.open(QIODevice::WriteOnly));
    sjabloon.close();
    // Card 7's only post, of kind N, fills kind 1. init emptied the post table, so card 2 has no
    // posts and its kind weights are all zero.
    Post("P00000001", 7, "0001", "N", "Q188A", "1", 6.5, 6.0);
    u = PrintVrachtbrieven(Db(), Maart, o);
    QVERIFY(u.gedaan.contains("2024030006"));
    // The delivery is the last waybill in the range, so its workbook is the last one saved.
    const auto& boek = Nepwerkblad::bewaard.last();
    QCOMPARE(boek.pad, QDir(o.excelmap).filePath("Vr2024030006.xlsx"));
    Soortgewichten netten;
    netten.kind[1] = 6.5;
    QCOMPARE(boek.cellen, Werkbladcellen(Kopregel(LeesProjectkop(Db(), 1), *LeesVrachtbrief(Db(), "2024030006"), false),
                                         "Staalbuig BV", eigen, {Soortgewichten{}, netten}));
    Db().Uitvoeren("delete from VRACHTBRIEFREGEL");
}

void TstVrachtbriefs::tekensNietGehalveerd()
{
    // Cut to a width, a character outside the basic plane stays whole or goes whole.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString negenenveertig(49, QChar('a'));
    // Links counts that character as one: 49 letters plus the character fill width 50 exactly and
    // stay whole.
    QCOMPARE(Links(negenenveertig + emoji, 50), negenenveertig + emoji);
    // Here the character would be the 51st, so it goes whole.
    QCOMPARE(Links(negenenveertig + "b" + emoji, 50), negenenveertig + "b");
    // Padding counts it as one too: width 3 adds two blanks.
    QCOMPARE(Links(emoji, 3), emoji + "  ");
    QCOMPARE(Links("abc", 2), QString("ab"));

    // A delivery address of 50 characters ending in one: the record keeps it whole in its
    // field, every later field in its place, and the workbook holds it as typed.
    QTemporaryDir programma;
    QVERIFY(QDir(programma.path()).mkdir("Excel"));
    const QString excel = QDir(programma.path()).filePath("Excel");
    QVERIFY(Python(MaakSjabloon, {QDir(excel).filePath("Vrachtbrief.xlsx")}));
    Vracht v;
    v.id = 1;
    v.numid = "2024030001";
    v.kopid = 1;
    v.afladr = negenenveertig + emoji;
    Vrachtbrief(v);
    Kaart(1, "00001", "Poeren", 10, "2024030001", 1);
    const QString kop = Kopregel(LeesProjectkop(Db(), 1), *LeesVrachtbrief(Db(), "2024030001"), false);
    // Veld takes 1-based inclusive positions counted in characters: the address holds 201 to 250,
    // the postcode 251 to 265 and the place 266 to 315.
    QCOMPARE(Veld(kop, 201, 250), v.afladr);
    QCOMPARE(Veld(kop, 251, 265).trimmed(), QString("1234 AB"));
    QCOMPARE(Veld(kop, 266, 315).trimmed(), QString("Amsterdam"));
    // AantalTekens counts characters, so the record keeps its fixed length with the wide character
    // inside.
    QCOMPARE(kk::AantalTekens(kop), KoplengteZonderKosten);

    Batchopties o;
    o.excelmap = excel;
    o.nieuwWerkblad = NieuwWerkboek;
    o.toon = [](const QString&) { return true; };
    Batchuitslag u = PrintVrachtbrieven(Db(), Maart, o);
    QCOMPARE(u.gedaan, QStringList{"2024030001"});
    const QJsonObject boek =
        QJsonDocument::fromJson(Python(LeesBoek, {QDir(excel).filePath("Vr2024030001.xlsx")}).value_or(QByteArray())).object();
    QCOMPARE(boek["Vrachtbrief"].toObject()["B9"].toArray().at(1).toString(), v.afladr);

    // On paper the address stands whole in its box as well.
    rec->Wis();
    PrintVrachtbrieven(Db(), Maart, Papier());
    QVERIFY(rec->ZoekTekst(v.afladr));
}

void TstVrachtbriefs::kapotWerkboekVervangtNiets()
{
    // A workbook that would come out broken is not written: the good one of an earlier run
    // stays, and the run says which waybill it did not write.
    QTemporaryDir programma;
    QVERIFY(QDir(programma.path()).mkdir("Excel"));
    const QString excel = QDir(programma.path()).filePath("Excel");
    const QString sjabloon = QDir(excel).filePath("Vrachtbrief.xlsx");
    QVERIFY(Python(MaakSjabloon, {sjabloon}));
    Waybill(1, "2024030001", 1);
    Kaart(1, "00001", "Poeren", 10, "2024030001", 1);
    Batchopties o;
    o.excelmap = excel;
    o.nieuwWerkblad = NieuwWerkboek;
    o.toon = [](const QString&) { return true; };
    QCOMPARE(PrintVrachtbrieven(Db(), Maart, o).gedaan, QStringList{"2024030001"});
    const QString uit = QDir(excel).filePath("Vr2024030001.xlsx");
    QFile f(uit);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray goed = f.readAll();
    f.close();

    // The template's styles part loses its last 20 bytes, so a workbook built from it would come
    // out broken.
    kk::Zipdelen delen = kk::LeesZip(sjabloon);
    QVERIFY(delen.count("xl/styles.xml"));
    delen["xl/styles.xml"].chop(20);
    QVERIFY(QFile::remove(sjabloon));
    QVERIFY(kk::SchrijfZip(sjabloon, delen));
    // The new weights make any rewrite differ from the saved bytes.
    Db().Uitvoeren("update KNIKKAART set GEWICHT=20");
    const Batchuitslag u = PrintVrachtbrieven(Db(), Maart, o);
    QVERIFY(u.gedaan.isEmpty());
    QCOMPARE(u.nietGedaan.size(), 1);
    QVERIFY(u.melding.startsWith("Niet weggeschreven:\n2024030001"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The earlier file is unchanged, byte for byte.
    QCOMPARE(f.readAll(), goed);
}

void TstVrachtbriefs::bereikAlleenVrachtbriefnummers()
{
    // A sign, an exponent or a number of more than ten digits makes no waybill number: the
    // field keeps the number it had, and the range reaches the run as typed values.
    DrieVrachtbrieven();
    QPointer<frmVrachtbriefs> venster = new frmVrachtbriefs;
    frmVrachtbriefs& f = *venster;
    f.opties = Batchopties{};
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // "-5" is refused on Enter, and the field falls back to its default.
    QTest::keyClicks(f.Tekst[1], "-5");
    QTest::keyClick(f.Tekst[1], Qt::Key_Return);
    QCOMPARE(f.Tekst[1]->text(), QString("2024030000"));
    QTest::keyClicks(f.Tekst[2], "1e12");
    QTest::keyClick(f.Tekst[2], Qt::Key_Return);
    QCOMPARE(f.Tekst[2]->text(), QString("2024039999"));
    // Typing replaces the text, and OK completes "3" to 2024030003 without an Enter.
    QTest::keyClicks(f.Tekst[1], "3");
    f.cmdOK->click();
    QCOMPARE(f.Printbereik, (Batchbereik{"2024030003", "2024039999", 0}));
    QTRY_VERIFY(venster.isNull());
    // Only waybill 2024030003 lies in the range from that number to 2024039999.
    QCOMPARE(rec->Van(Soort::Einde).first().paginas, 1);
    QVERIFY(rec->ZoekTekst("2024030003"));

    // Each is refused: a sign, eleven digits, a letter O and the empty text; the ten-digit number
    // below is accepted.
    for (const QString& nummer : {QString("-000000005"), QString("20240300011"), QString("2024O30001"), QString()})
        QVERIFY2(!IsVrachtbriefnummer(nummer), qPrintable(nummer));
    QVERIFY(IsVrachtbriefnummer("2024030001"));
    // A range that holds no waybill numbers is no range.
    rec->Wis();
    // The run checks the range itself, so a bad start prints nothing even without the form.
    QVERIFY(PrintVrachtbrieven(Db(), Batchbereik{"-000000005", "2024039999", 0}, Papier()).gedaan.isEmpty());
    QVERIFY(rec->elementen.isEmpty());
}

// Letters and signs, typed or pasted, make no other number: the box gets its last number back;
// a number in any of its forms is completed.
void TstVrachtbriefs::bereikGeenGetal_data()
{
    // vak picks the box (1 first number, 2 last number, 3 customer); uit is what the box must show
    // after Enter and what the run must get.
    QTest::addColumn<int>("vak");
    QTest::addColumn<bool>("geplakt");
    QTest::addColumn<QString>("invoer");
    QTest::addColumn<QString>("uit");
    // Each case runs once typed and once pasted.
    for (bool geplakt : {false, true}) {
        const char* hoe = geplakt ? "geplakt" : "getypt";
        QTest::addRow("%s letters", hoe) << 2 << geplakt << "abc" << "2024039999";
        QTest::addRow("%s letter O", hoe) << 2 << geplakt << "2024O30001" << "2024039999";
        QTest::addRow("%s plus", hoe) << 2 << geplakt << "+2024030001" << "2024039999";
        // A blank inside the number makes it no number.
        QTest::addRow("%s blank midden", hoe) << 1 << geplakt << "2024 030001" << "2024030000";
        QTest::addRow("%s maand zonder cijfers", hoe) << 1 << geplakt << "x/5" << "2024030000";
        // Five digits after the slash are too many for the sequence, whereas 12345 alone is padded
        // to ten digits.
        QTest::addRow("%s volgnummer te lang", hoe) << 1 << geplakt << "2/12345" << "2024030000";
        QTest::addRow("%s klant met letter", hoe) << 3 << geplakt << "12a" << "0000";
        QTest::addRow("%s nummer", hoe) << 2 << geplakt << "2024030001" << "2024030001";
        QTest::addRow("%s maand", hoe) << 1 << geplakt << "2/15" << "2024020015";
        QTest::addRow("%s klant", hoe) << 3 << geplakt << "12" << "0012";
    }
}

void TstVrachtbriefs::bereikGeenGetal()
{
    QFETCH(int, vak);
    QFETCH(bool, geplakt);
    QFETCH(QString, invoer);
    QFETCH(QString, uit);
    QPointer<frmVrachtbriefs> venster = new frmVrachtbriefs;
    frmVrachtbriefs& f = *venster;
    f.opties = Batchopties{};
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Tekst[vak]->setFocus();
    // QTRY_VERIFY waits until the focus has really moved before typing.
    QTRY_VERIFY(f.Tekst[vak]->hasFocus());
    if (geplakt) {
        QApplication::clipboard()->setText(invoer);
        // selectAll makes the paste replace the whole text, as typing into the box does.
        f.Tekst[vak]->selectAll();
        f.Tekst[vak]->paste();
    } else {
        QTest::keyClicks(f.Tekst[vak], invoer);
    }
    // Enter: a Tab from the customer box would reach "Annuleren", which starts again.
    QTest::keyClick(f.Tekst[vak], Qt::Key_Return);
    QCOMPARE(f.Tekst[vak]->text(), uit);
    // And at OK, with the text still in its box: the run gets the box's last number.
    f.Tekst[vak]->setFocus();
    QTRY_VERIFY(f.Tekst[vak]->hasFocus());
    // The text is typed again but the box is not left, so OK itself must refuse it.
    QTest::keyClicks(f.Tekst[vak], invoer);
    f.cmdOK->click();
    // Printbereik is set only once OK has built a range.
    QVERIFY(f.Printbereik);
    const QString gekregen = vak == 1 ? f.Printbereik->van : vak == 2 ? f.Printbereik->tm
                                                                      : QString::number(f.Printbereik->klant).rightJustified(4, '0');
    QCOMPARE(gekregen, uit);
    QTRY_VERIFY(venster.isNull());
}

void TstVrachtbriefs::statementsVastPerRun()
{
    // The run reads its waybills in the same few statements however many there are, on paper
    // and into workbooks alike.
    auto vragen = [] {
        // MySQL's session counter 'Questions' counts the statements the session sent. The
        // difference before and after a run is the run's count, and the counting query adds the
        // same amount to each difference.
        return Db().Vraag("show session status like 'Questions'").rijen.value(0).value(1).toLongLong();
    };
    QTemporaryDir programma;
    QVERIFY(QDir(programma.path()).mkdir("Excel"));
    Batchopties boeken;
    boeken.excelmap = Excelmap(programma.path());
    boeken.nieuwWerkblad = [] { return std::make_unique<Nepwerkblad>(); };
    QFile sjabloon(QDir(boeken.excelmap).filePath("Vrachtbrief.xlsx"));
    QVERIFY(sjabloon.open(QIODevice::WriteOnly));
    sjabloon.close();
    QList<qint64> perPapier, perBoek;
    int n = 0;
    // First two waybills, then four more up to six; n keeps counting, so the second round adds to
    // the first.
    for (int aantal : {2, 6}) {
        while (n < aantal) {
            ++n;
            const QString nummer = QString("202403%1").arg(n, 4, 10, QChar('0'));
            Vracht v;
            v.id = n;
            v.numid = nummer;
            v.kopid = 1;
            // Waybills 3 and 6 are subsequent deliveries: their cards carry no waybill number and
            // are linked through VRACHTBRIEFREGEL instead.
            v.bewerking = n % 3 == 0 ? 9 : 0;
            Vrachtbrief(v);
            Kaart(n, QString("%1").arg(n, 5, 10, QChar('0')), "Staat", 10 * n, v.bewerking == 9 ? "" : nummer, 1);
            // Each card gets one post of kind N, so every workbook can be filled.
            Post("P00000001", n, "0001", "N", "Q188A", "1", n, n);
            if (v.bewerking == 9)
                Db().Uitvoeren("insert into VRACHTBRIEFREGEL (ID,NUMID) values (?,?)", {qlonglong(n), QString(" %1").arg(n)});
        }
        qint64 voor = vragen();
        Batchuitslag u = PrintVrachtbrieven(Db(), Maart, Papier());
        perPapier << vragen() - voor;
        QCOMPARE(u.gedaan.size(), aantal);
        voor = vragen();
        u = PrintVrachtbrieven(Db(), Maart, boeken);
        perBoek << vragen() - voor;
        QCOMPARE(u.gedaan.size(), aantal);
    }
    // Equal counts for 2 and 6 waybills show that the run's reads do not grow with the number of
    // waybills.
    QCOMPARE(perPapier[0], perPapier[1]);
    QCOMPARE(perBoek[0], perBoek[1]);
    // The workbook run stays within six statements.
    QVERIFY2(perBoek[1] <= 6, qPrintable(QString::number(perBoek[1])));
    Db().Uitvoeren("delete from VRACHTBRIEFREGEL");
}

KK_TESTSUITE(tst_vrachtbriefs, TstVrachtbriefs, Widgets)
#include "tst_vrachtbriefs.moc"
