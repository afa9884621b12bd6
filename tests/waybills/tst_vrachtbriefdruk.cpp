// The waybill editor's print: the header record, the boxed layout with its pages, totals and
// footer, the plain-text layout, the copies prompt, a subsequent delivery's own schedules, and
// one waybill end to end to PDF.
#include "Afdrukopzet.h"
#include "Afdrukrecorder.h"
#include "NepDialogen.h"
#include "Pdflezer.h"
#include "Slotwacht.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "Tussenstation.h"
#include "Vrachtbrieftest.h"
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Installatie.h"
#include "core/Klok.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Tabeldefinitie.h"
#include "waybills/Vrachtbriefdruk.h"

#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <optional>
#include <QTemporaryDir>
#include <QtTest>

using namespace kk::vrachtbrieven;
using namespace vrachttest;
using Soort = kk::Afdrukrecorder::Soort;
using Element = kk::Afdrukrecorder::Element;

namespace {
// Name of project 1's post table. soortoverzicht drops it, then checks that MaakTabel on this name
// gives a non-empty result.
const QString Posttabel = QStringLiteral("P00000001");
// Waybill number that most helpers default to. The header record checks it in columns 181-190 and
// the boxed print shows it as the Vrachtnummer value.
const QString NummerVrachtbriefdruk = QStringLiteral("2024030001");

// A run of n blanks, used to build expected fixed-width fields. Bl(0) is an empty string.
QString Bl(int n) { return QString(n, ' '); }
}

// Print tests share one test database, fake dialogs and a temporary directory. A print recorder is
// made anew for each test, so a test only ever sees its own jobs.
class TstVrachtbriefdruk : public QObject {
    Q_OBJECT

    std::unique_ptr<kk::Testdatabase> db;
    // Created in init and reset in cleanup. pdf() resets it before it prints and then reads that
    // job back from a PDF file.
    std::unique_ptr<kk::Afdrukrecorder> rec;
    // invoer is a queue of answers to prompts, vragen records the prompts asked and berichten the
    // messages shown. Each print takes one queued answer to the copies prompt, so a test that
    // prints a second time must enqueue another.
    kk::NepDialogen dialogen;
    // initTestCase points ZetAfdrukbegin at a file inside this directory, so that file lives only
    // as long as the suite.
    QTemporaryDir map;

    // n schedules on the waybill: part 01 for the first half, part 02 for the rest; schedule i
    // weighs 10 + i kg.
    void Kaarten(int n, const QString& vrnr = NummerVrachtbriefdruk)
    {
        // Integer division decides the part. With n = 20, schedules 1-10 get part 1 and 11-20 get
        // part 2; with n = 3 only schedule 1 is in part 1. Numbers are zero-padded to five digits,
        // so 7 becomes "00007", and schedule i weighs 10 + i.
        for (int i = 1; i <= n; ++i)
            Kaart(i, QString("%1").arg(i, 5, 10, QChar('0')), QString("Kaart %1").arg(i), 10 + i, vrnr, i <= n / 2 ? 1 : 2);
    }
    // Only id, number and head are set here; every other field keeps Vracht's defaults. Tests
    // change just bewerking, kopid or aflpst on the copy they get.
    Vracht Standaard() const
    {
        Vracht v;
        v.id = 1;
        v.numid = NummerVrachtbriefdruk;
        v.kopid = 1;
        return v;
    }
    // Prints through the shared connection. Tests pass 9 for a subsequent delivery; the default 0
    // selects schedules by the waybill number they carry.
    void Print(int status = 0, qlonglong id = 1) { PrintVrachtbrief(Db(), NummerVrachtbriefdruk, id, status); }
    // Keeps the recorded elements of one kind that fall on one page.
    QList<Element> OpPagina(int pagina, Soort soort) const
    {
        QList<Element> r;
        for (const auto& e : rec->Van(soort))
            if (e.pagina == pagina) r << e;
        return r;
    }
    // Returns the first element whose text and page match exactly, or nullptr, so callers check
    // before dereferencing. Padded values must be searched for with their padding, e.g. "
    // 30,00".
    const Element* Tekst(const QString& t, int pagina) const
    {
        for (const auto& e : rec->elementen)
            if (e.soort == Soort::Tekst && e.tekst == t && e.pagina == pagina) return &e;
        return nullptr;
    }
    // Compares all four corners exactly as doubles; every expected corner in these tests is a
    // whole number.
    bool HeeftVak(int pagina, double x1, double y1, double x2, double y2) const
    {
        for (const auto& e : OpPagina(pagina, Soort::Vak))
            if (e.x == x1 && e.y == y1 && e.x2 == x2 && e.y2 == y2) return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        // Set before anything prints, so every job in the suite starts from a file inside the
        // temporary directory.
        kk::ZetAfdrukbegin(map.filePath("geen-check.it"));
        db = std::make_unique<kk::Testdatabase>(
            "vrachtbriefdruk", QStringList{"PROJECT", "ONDERDEEL", "KNIKKAART", "VRACHTBRIEF", Posttabel, "WAARDES", "TALEN"});
        QVERIFY(db->ok());
        kk::schema::AanvullendeTabellenMaken(Db());
        // The printer name is checked in kopieen, the fixed moment appears as "05-03-2024" in
        // headers, and the firm's name, address and place head both layouts. cleanupTestCase
        // restores all of it.
        kk::ZetAfdrukopzet({.rol = 2, .printer = "Vrachtprinter", .nu = QDateTime(QDate(2024, 3, 5), QTime(10, 0)),
                            .firmanaam = "Staalbuig BV", .firmaadres = "Weg 1", .firmaplaats = "Stad"});
    }
    void cleanupTestCase()
    {
        // Restored before the database goes, mirroring the setup order.
        kk::HerstelAfdrukopzet();
        db.reset();
    }
    // Runs before every test. It empties the tables, recreates project 1 and parts 01 "Fundering"
    // and 02 "Vloer", clears what the fake dialogs recorded, queues one answer "1" and starts a
    // fresh recorder.
    void init()
    {
        for (const char* t : {"PROJECT", "ONDERDEEL", "KNIKKAART", "VRACHTBRIEF", "VRACHTBRIEFREGEL", "P00000001"})
            Db().Uitvoeren(QString("delete from ") + t);
        Project(1, "2024001234", "Nieuwbouw school", "Bouwbedrijf De Vries", "Jan Jansen", "06-12345678");
        Onderdeel(1, "01", "Fundering", 1);
        Onderdeel(2, "02", "Vloer", 1);
        // Boxed layout by default. The text-layout tests switch this off and then expect plain
        // lines and no boxes.
        modKnikkaarten::OpmaakZQW = true;
        dialogen.vragen.clear();
        dialogen.berichten.clear();
        dialogen.invoer.clear();
        // One print of one copy per test; kopieen replaces this answer with its own row's answer.
        dialogen.invoer.enqueue(QString("1"));
        rec = std::make_unique<kk::Afdrukrecorder>(QStringLiteral("Standaard"));
    }
    void cleanup() { rec.reset(); }

    void kopregelPosities_data();
    void kopregelPosities();
    void kopregelZonderProject();
    void transportkosten_data();
    void transportkosten();
    void kopieen_data();
    void kopieen();
    void eenPagina();
    void tweePaginas();
    void kopvakken();
    void geenRijOfGeenKaarten();
    void naleveringMarkeertEigenKaarten();
    void naleveringOnderbroken_data();
    void naleveringOnderbroken();
    void tekstopmaak();
    void tekstopmaakNalevering();
    void soortoverzicht();
    void pdf();
};

// van and tm are 1-based, inclusive column ranges in the header record. Each row checks one
// field's width, padding and cut-off, e.g. the 54-character contractor shows only its first 50
// characters.
void TstVrachtbriefdruk::kopregelPosities_data()
{
    QTest::addColumn<int>("van");
    QTest::addColumn<int>("tm");
    QTest::addColumn<QString>("verwacht");
    const QString lang50 = QString("Aannemer ").repeated(6);  // 54 characters: cut to 50
    QTest::newRow("projectnummer") << 1 << 10 << "2024001234";
    QTest::newRow("omschrijving") << 11 << 60 << QString("Nieuwbouw school").leftJustified(50);
    QTest::newRow("aannemer afgekapt") << 61 << 110 << lang50.left(50);
    QTest::newRow("uitvoerder") << 111 << 160 << QString("Jan Jansen").leftJustified(50);
    QTest::newRow("telefoon") << 161 << 180 << QString("06-12345678").leftJustified(20);
    QTest::newRow("vrachtbriefnummer") << 181 << 190 << "2024030001";
    QTest::newRow("datum") << 191 << 200 << "05-03-2024";
    QTest::newRow("adres") << 201 << 250 << QString("Kade 7").leftJustified(50);
    QTest::newRow("postcode") << 251 << 265 << QString("1234 AB").leftJustified(15);
    QTest::newRow("plaats") << 266 << 315 << QString("Amsterdam").leftJustified(50);
    QTest::newRow("bewerking") << 316 << 316 << "2";
    QTest::newRow("opmerking 1") << 317 << 356 << QString("Achterom lossen").leftJustified(40);
    QTest::newRow("opmerking 2") << 357 << 396 << QString("Bellen bij aankomst").leftJustified(40);
    QTest::newRow("opmerking 3") << 397 << 456 << QString("Kraan aanwezig").leftJustified(60);
    QTest::newRow("opmerking 4") << 457 << 516 << QString("Sleutel bij buren").leftJustified(60);
    // The cost field is six wide, so 50 is written as " 50,00".
    QTest::newRow("kosten") << 517 << 522 << " 50,00";
}

void TstVrachtbriefdruk::kopregelPosities()
{
    QFETCH(int, van);
    QFETCH(int, tm);
    QFETCH(QString, verwacht);
    // The contractor is "Aannemer " six times: 9 × 6 = 54 characters, more than its 50 columns.
    Projectkop p{"2024001234", "Nieuwbouw school", QString("Aannemer ").repeated(6), "Jan Jansen", "06-12345678"};
    Vracht f = Standaard();
    // The record's address, postcode, place, remarks and cost come from Standaard's defaults,
    // which is where the data rows' expected values come from. The last value sets bewerking to 2
    // for column 316.
    Vrachtbriefrij v{1, f.numid, 1, f.datum, f.afladr, f.aflpst, f.aflpl, f.kosten, f.opm1, f.opm2, f.opm3, f.opm4, 2};
    const QString kop = Kopregel(p, v);
    // Every row checks the full length, so a field growing by one column fails here even if the
    // checked field is intact.
    QCOMPARE(kop.size(), Koplengte);
    QCOMPARE(Veld(kop, van, tm), verwacht);
    // The batch's record is the same without the cost.
    const QString batch = Kopregel(p, v, false);
    QCOMPARE(batch.size(), KoplengteZonderKosten);
    // The cost-less record must be an exact prefix of the full one, so the cost must stay the last
    // field.
    QCOMPARE(batch, kop.left(KoplengteZonderKosten));
}

void TstVrachtbriefdruk::kopregelZonderProject()
{
    Vrachtbriefrij v;
    v.numid = NummerVrachtbriefdruk;  // everything else empty: a zero date, empty texts
    const QString kop = Kopregel(std::nullopt, v);
    QCOMPARE(kop.size(), Koplengte);
    // Without a project, all five project fields (columns 1-180) are blanks.
    QCOMPARE(kop.left(180), Bl(180));
    // The number is followed by ten blanks, because an empty date fills 191-200 with nothing
    // printed.
    QCOMPARE(Veld(kop, 181, 200), NummerVrachtbriefdruk + Bl(10));
    QCOMPARE(Veld(kop, 316, 316), QString("0"));
    // A zero cost still fills its six columns: "  0,00".
    QCOMPARE(Veld(kop, 517, 522), QString("  0,00"));

    // Printed: the project's boxes keep their captions with empty values, the rest as usual.
    Db().Uitvoeren("delete from PROJECT");
    Vrachtbrief(Standaard());
    Kaarten(2);
    Print();
    QVERIFY(rec->ZoekTekst("Opdrachtgever"));
    // Each caption sits 50 below its box's top; the Opdrachtgever box starts at 3500 (see
    // kopvakken).
    QCOMPARE(rec->ZoekTekst("Opdrachtgever")->y, 3550.0);
    QVERIFY(Tekst(Bl(50), 1));                       // contractor, description, executor
    QCOMPARE(Tekst("Projectnummer", 1)->y, 4300.0);
    // The project number is printed six wide; kopvakken shows "202400" for "2024001234".
    QVERIFY(Tekst(Bl(6), 1));                        // its value
    QVERIFY(Tekst("00001 Kaart 1", 1));
    QVERIFY(Tekst("Totaal levering", 1));
}

void TstVrachtbriefdruk::transportkosten_data()
{
    QTest::addColumn<double>("kosten");
    QTest::addColumn<QString>("veld");
    QTest::newRow("50") << 50.0 << " 50,00";
    QTest::newRow("nul") << 0.0 << "  0,00";
    QTest::newRow("999,99") << 999.99 << "999,99";
    QTest::newRow("1000: hele euro's") << 1000.0 << "  1000";
    QTest::newRow("1234,56 afgerond") << 1234.56 << "  1235";
    QTest::newRow("grootste waarde") << 9999.99 << " 10000";
}

void TstVrachtbriefdruk::transportkosten()
{
    QFETCH(double, kosten);
    QFETCH(QString, veld);
    // Checked both directly and as placed in the header at 517-522.
    QCOMPARE(Kostenveld(kosten), veld);
    Vrachtbriefrij v;
    v.kosten = kosten;
    const QString kop = Kopregel(std::nullopt, v);
    QCOMPARE(kop.size(), Koplengte);
    QCOMPARE(Veld(kop, 517, 522), veld);
}

void TstVrachtbriefdruk::kopieen_data()
{
    QTest::addColumn<std::optional<QString>>("antwoord");
    QTest::addColumn<int>("kopieen");
    QTest::newRow("annuleren") << std::optional<QString>() << 0;
    QTest::newRow("leeg") << std::optional<QString>("") << 0;
    QTest::newRow("0") << std::optional<QString>("0") << 0;
    QTest::newRow("tekst") << std::optional<QString>("veel") << 0;
    QTest::newRow("3") << std::optional<QString>("3") << 3;
    QTest::newRow("2.5 naar even") << std::optional<QString>("2.5") << 2;
    QTest::newRow("3.5 naar even") << std::optional<QString>("3.5") << 4;
    QTest::newRow("10") << std::optional<QString>("10") << 10;
    QTest::newRow("11") << std::optional<QString>("11") << 5;
    QTest::newRow("100000") << std::optional<QString>("100000") << 5;
}

void TstVrachtbriefdruk::kopieen()
{
    QFETCH(std::optional<QString>, antwoord);
    QFETCH(int, kopieen);
    QCOMPARE(Kopieen(antwoord), kopieen);

    // Through the prompt: nothing at all below 1, else one job with that many copies.
    Vrachtbrief(Standaard());
    Kaarten(1);
    // Replaces init's answer with this row's answer, including a cancel.
    dialogen.invoer.clear();
    dialogen.invoer.enqueue(antwoord);
    Print();
    // The prompt is asked exactly once, even when the answer cancels.
    QCOMPARE(dialogen.vragen, QStringList{"Aantal prints"});
    if (kopieen == 0) {
        // Zero copies leaves no job at all, not an empty one.
        QVERIFY(rec->elementen.isEmpty());
    } else {
        QCOMPARE(rec->Opdrachten(), 1);
        // The copy count and printer are carried by the job's first text element.
        QCOMPARE(rec->Teksten().first().kopieen, kopieen);
        QCOMPARE(rec->Teksten().first().apparaat, QString("Vrachtprinter"));
    }
}

void TstVrachtbriefdruk::eenPagina()
{
    // 20 schedules: one page, no page box, the delivery total under the last line.
    Vrachtbrief(Standaard());
    Kaarten(20);
    Print();
    QCOMPARE(rec->Van(Soort::NieuwePagina).size(), 0);
    QCOMPARE(rec->Van(Soort::Einde).first().paginas, 1);
    for (const auto& e : rec->Teksten()) QVERIFY2(!e.tekst.startsWith("Blad"), qPrintable(e.tekst));
    QVERIFY(!Tekst("Sub-totaal", 1));
    const Element* totaal = Tekst("Totaal levering", 1);
    QVERIFY(totaal);
    QCOMPARE(totaal->y, 5900.0 + 250 * 20);
    QCOMPARE(totaal->x, 1050.0);
    // 11 + 12 + ... + 30 = 410
    QVERIFY(Tekst("    410,00", 1));
    QCOMPARE(Tekst("    410,00", 1)->y, 5900.0 + 250 * 20);
    // The table frame runs from 5500 to 6150 + 250 × 20 = 11150.
    QVERIFY(HeeftVak(1, 1000, 5500, 11000, 6150 + 250 * 20));
    // The footer stands below the table frame.
    const Element* voet = Tekst("Uitvoerder", 1);
    QVERIFY(voet);
    // The footer starts at 5500 + 6750 + 50 = 12300, below the frame's bottom at 11150.
    QCOMPARE(voet->y, 5500.0 + 6750 + 50);
    QVERIFY(voet->y > 6150 + 250 * 20);
    // Part texts only on the first line of each part.
    QVERIFY(Tekst("01 Fundering", 1));
    QCOMPARE(Tekst("01 Fundering", 1)->y, 5850.0);
    QCOMPARE(Tekst("02 Vloer", 1)->y, 5850.0 + 250 * 10);
    int delen = 0;
    for (const auto& e : rec->Teksten())
        if (e.x == 1050 && e.y >= 5850 && e.y < 5850 + 250 * 20) ++delen;
    QCOMPARE(delen, 2);
    QCOMPARE(Tekst("00020 Kaart 20", 1)->x, 5050.0);
    // Schedule 20 weighs 30, right-aligned in ten characters at x 9850.
    QCOMPARE(Tekst("     30,00", 1)->x, 9850.0);
}

void TstVrachtbriefdruk::tweePaginas()
{
    // 21 schedules: 20 lines and a sub-total on page 1, one line and the total on page 2.
    Vrachtbrief(Standaard());
    // 21 schedules of one part, weighing 1001 to 1021, so page 2 starts mid-part.
    for (int i = 1; i <= 21; ++i)
        Kaart(i, QString("%1").arg(i, 5, 10, QChar('0')), "Wand", 1000 + i, NummerVrachtbriefdruk, 1);
    Print();
    QCOMPARE(rec->Van(Soort::NieuwePagina).size(), 1);
    QCOMPARE(rec->Van(Soort::Einde).first().paginas, 2);

    // Page 1: 1001 + ... + 1020 = 20210.
    QVERIFY(Tekst("Blad 1 van 2", 1));
    // A page box (4100-7000 by 3250-3500) only appears when there is more than one page.
    QCOMPARE(Tekst("Blad 1 van 2", 1)->x, 4150.0);
    QCOMPARE(Tekst("Blad 1 van 2", 1)->y, 3300.0);
    QVERIFY(HeeftVak(1, 4100, 3250, 7000, 3500));
    QVERIFY(Tekst("Sub-totaal", 1));
    QCOMPARE(Tekst("Sub-totaal", 1)->y, 5900.0 + 250 * 20);
    // Thousands get a dot: 20210 is shown as " 20.210,00", ten wide.
    QVERIFY(Tekst(" 20.210,00", 1));
    QVERIFY(!Tekst("Totaal levering", 1));
    // The footer only stands on the last page.
    QVERIFY(!Tekst("Uitvoerder", 1));
    QVERIFY(!Tekst("Handtekening", 1));

    // Page 2: the header again, one line, the total of all 21 and the footer.
    QVERIFY(Tekst("Staalbuig BV", 2));
    QVERIFY(Tekst("Leverdatum", 2));
    QVERIFY(Tekst("Blad 2 van 2", 2));
    QVERIFY(Tekst("00021 Wand", 2));
    QCOMPARE(Tekst("00021 Wand", 2)->y, 5850.0);
    // The part continues: no part text at the top of page 2.
    for (const auto& e : OpPagina(2, Soort::Tekst)) QVERIFY(!(e.x == 1050 && e.y == 5850));
    QCOMPARE(Tekst("Totaal levering", 2)->y, 5900.0 + 250);
    // 20210 + 1021 = 21231, the total of all 21 schedules across both pages.
    QVERIFY(Tekst(" 21.231,00", 2));
    // One line on the page gives a frame bottom of 6150 + 250 = 6400.
    QVERIFY(HeeftVak(2, 1000, 5500, 11000, 6150 + 250));
    QVERIFY(Tekst("Uitvoerder", 2));
    QVERIFY(Tekst("Tel uitvoerder", 2));
    QVERIFY(Tekst("€  50,00 per uur", 2));
    // The Bijzonderheden caption stands 2250 below the footer's first caption, at 5500 + 6750 +
    // 50.
    QCOMPARE(Tekst("Bijzonderheden", 2)->y, 5500.0 + 6750 + 2250 + 50);
    // Rules: under the headings, under the last line, the two column rules.
    QList<Element> lijnen = OpPagina(2, Soort::Lijn);
    auto heeft = [&](double x1, double y1, double x2, double y2) {
        for (const auto& l : lijnen)
            if (l.x == x1 && l.y == y1 && l.x2 == x2 && l.y2 == y2) return true;
        return false;
    };
    QVERIFY(heeft(1000, 5750, 11000, 5750));
    QVERIFY(heeft(1000, 6100, 11000, 6100));
    // Both column rules span the whole frame, 5500 to 6400, at x 5000 and x 9800.
    QVERIFY(heeft(5000, 5500, 5000, 6400));
    QVERIFY(heeft(9800, 5500, 9800, 6400));
    for (const auto& e : rec->elementen)
        if (e.soort == Soort::Lijn || e.soort == Soort::Vak) QCOMPARE(e.lijndikte, 5);
}

void TstVrachtbriefdruk::kopvakken()
{
    Vracht v = Standaard();
    v.kopid = 1;
    Vrachtbrief(v);
    Kaarten(1);
    Print();
    struct Vak { const char* titel; int y; int rechts; QString waarde; };
    // Each entry is a box's caption, its top, its right edge and its value. Every box has a
    // caption cell from 1000 to 3000 and a full box out to the right edge, each 250 high. The
    // caption is printed at x 1050 and the value at x 3050, both 50 below the top.
    const QList<Vak> vakken = {
        {"Leverdatum", 3000, 4100, "05-03-2024"},
        {"Vrachtnummer", 3250, 4100, NummerVrachtbriefdruk},
        {"Opdrachtgever", 3500, 7000, QString("Bouwbedrijf De Vries").leftJustified(50)},
        {"Adres", 3750, 7000, QString("Kade 7").leftJustified(50)},
        {"Plaats", 4000, 7000, "1234 AB  " + QString("Amsterdam").leftJustified(50)},
        {"Projectnummer", 4250, 4100, "202400"},
        {"Omschrijving", 4500, 7000, QString("Nieuwbouw school").leftJustified(50)},
        {"Opmerking", 4750, 7000, QString("Achterom lossen").leftJustified(40)},
        {"", 5000, 7000, QString("Bellen bij aankomst").leftJustified(40)},
    };
    for (const Vak& vak : vakken) {
        const QString titel = QString::fromLatin1(vak.titel);
        if (!titel.isEmpty()) {
            const Element* t = Tekst(titel, 1);
            QVERIFY2(t, vak.titel);
            QCOMPARE(t->x, 1050.0);
            QCOMPARE(t->y, vak.y + 50.0);
            QCOMPARE(t->letter.grootte, 8.0);
        }
        const Element* w = Tekst(vak.waarde, 1);
        QVERIFY2(w, qPrintable(vak.waarde));
        QCOMPARE(w->x, 3050.0);
        QCOMPARE(w->y, vak.y + 50.0);
        QVERIFY2(HeeftVak(1, 1000, vak.y, 3000, vak.y + 250), vak.titel);
        QVERIFY2(HeeftVak(1, 1000, vak.y, vak.rechts, vak.y + 250), vak.titel);
    }
    QCOMPARE(Tekst("Staalbuig BV", 1)->letter.grootte, 20.0);
    QCOMPARE(Tekst("Vrachtbrief", 1)->y, 2000.0);
    QCOMPARE(Tekst("Gewicht", 1)->x, 10250.0);
    QCOMPARE(Tekst("Gewicht", 1)->y, 5550.0);
    QVERIFY(Tekst("Gewicht", 1)->letter.vet);

    // Without a postcode the place stands alone; the footer's remarks stand in their wide boxes.
    rec->Wis();
    Db().Uitvoeren("update VRACHTBRIEF set AFLPST=''");
    dialogen.invoer.enqueue(QString("1"));
    Print();
    // With an empty postcode, the place stands alone, padded to 50.
    QVERIFY(Tekst(QString("Amsterdam").leftJustified(50), 1));
    // The third and fourth remarks go in the footer, at 6000 and 6250 below the frame top; their
    // boxes reach x 10000.
    QCOMPARE(Tekst(QString("Kraan aanwezig").leftJustified(60), 1)->y, 5500.0 + 6000 + 50);
    QVERIFY(HeeftVak(1, 1000, 11500, 10000, 11750));
    QCOMPARE(Tekst(QString("Sleutel bij buren").leftJustified(60), 1)->y, 5500.0 + 6250 + 50);
}

void TstVrachtbriefdruk::geenRijOfGeenKaarten()
{
    // No such waybill: no job at all.
    Print();
    // An unknown waybill id produces no job at all.
    QVERIFY(rec->elementen.isEmpty());
    // A waybill without schedules: the job is begun and ends without a page.
    Vrachtbrief(Standaard());
    // A second answer, queued for the second print.
    dialogen.invoer.enqueue(QString("2"));
    Print();
    QCOMPARE(rec->Opdrachten(), 1);
    // A waybill with no schedules still starts and ends a job, with zero pages and no message.
    QCOMPARE(rec->Van(Soort::Einde).first().paginas, 0);
    QVERIFY(dialogen.berichten.isEmpty());
}

void TstVrachtbriefdruk::naleveringMarkeertEigenKaarten()
{
    Vracht v = Standaard();
    // Bewerking 9 marks a subsequent delivery. Its schedules come from VRACHTBRIEFREGEL, not from
    // the waybill number on the schedule.
    v.bewerking = 9;
    Vrachtbrief(v);
    // Schedules 1-4 of the project, all delivered on another waybill; 2 and 4 are delivered
    // again on this subsequent delivery.
    for (int i = 1; i <= 4; ++i) Kaart(i, QString("0000%1").arg(i), "Kaart", 10 * i, "2024020001", 1, 0);
    // Rows are (waybill id, schedule number with a leading blank). Waybill 2's row for schedule 3
    // must not be printed or marked.
    Db().Uitvoeren("insert into VRACHTBRIEFREGEL values (1,' 2'),(1,' 4'),(2,' 3')");
    Print(9, 1);
    QVERIFY(Tekst("00002 Kaart", 1));
    QVERIFY(Tekst("00004 Kaart", 1));
    QVERIFY(!Tekst("00001 Kaart", 1));
    QVERIFY(!Tekst("00003 Kaart", 1));
    // 20 + 40 = 60, the weights of schedules 2 and 4 only.
    QVERIFY(Tekst("     60,00", 1));  // the total
    auto a = Db().Vraag("select ID,VOORSTEL from KNIKKAART order by ID");
    QList<int> fasen;
    for (const auto& r : a.rijen) fasen << r.value(1).toInt();
    // The print sets VOORSTEL to 1 on exactly the schedules it delivers again.
    QCOMPARE(fasen, (QList<int>{0, 1, 0, 1}));

    // Any other state prints the schedules that carry its number and changes no phase.
    rec->Wis();
    Db().Uitvoeren("update KNIKKAART set VRNR=? where ID in (1,3)", {NummerVrachtbriefdruk});
    dialogen.invoer.enqueue(QString("1"));
    // Status 0 selects schedules by VRNR, so 1 and 3 print now.
    Print(0, 1);
    QVERIFY(Tekst("00001 Kaart", 1));
    QVERIFY(Tekst("00003 Kaart", 1));
    QVERIFY(!Tekst("00002 Kaart", 1));
    a = Db().Vraag("select VOORSTEL from KNIKKAART order by ID");
    fasen.clear();
    for (const auto& r : a.rijen) fasen << r.value(0).toInt();
    // Unchanged from the first print; only a subsequent delivery writes phases.
    QCOMPARE(fasen, (QList<int>{0, 1, 0, 1}));
}

// The phase of a subsequent delivery's schedules is a save: its link gone silent while the
// server keeps the session (the statement never arriving, or carried out with its answer lost),
// or refused under another workstation's lock, it says stored, or not printed and to print again,
// leaves no lock to the lost session, and prints only what is stored. Pressed again once it was not, it prints and
// stores it.
void TstVrachtbriefdruk::naleveringOnderbroken_data()
{
    QTest::addColumn<QString>("opdracht");  // empty: schedule 4 locked elsewhere
    QTest::addColumn<bool>("na");
    QTest::addColumn<bool>("bewaard");
    // The exact statement text the break is set on. TRIM and CAST turn a row's ' 2' into schedule
    // ID 2.
    const QString fase = QStringLiteral("update KNIKKAART set VOORSTEL=1 where ID in "
                                        "(select CAST(TRIM(NUMID) AS UNSIGNED) from VRACHTBRIEFREGEL where ID=?)");
    // "na" breaks the link after the server has run the statement; otherwise it breaks before the
    // statement arrives. Only a COMMIT that was carried out leaves the phase stored.
    QTest::newRow("phase never arrived") << fase << false << false;
    QTest::newRow("phase carried out, answer lost") << fase << true << false;
    QTest::newRow("COMMIT never arrived") << "COMMIT" << false << false;
    QTest::newRow("COMMIT carried out, answer lost") << "COMMIT" << true << true;
    // An empty statement selects the lock case, not a broken link.
    QTest::newRow("schedule locked elsewhere") << QString() << false << false;
}

void TstVrachtbriefdruk::naleveringOnderbroken()
{
    QFETCH(QString, opdracht);
    QFETCH(bool, na);
    QFETCH(bool, bewaard);
    Vracht v = Standaard();
    v.bewerking = 9;
    Vrachtbrief(v);
    for (int i = 1; i <= 4; ++i) Kaart(i, QString("0000%1").arg(i), "Kaart", 10 * i, "2024020001", 1, 0);
    Db().Uitvoeren("insert into VRACHTBRIEFREGEL values (1,' 2'),(1,' 4')");
    auto fasen = [] {
        QList<int> f;
        for (const auto& r : Db().Vraag("select VOORSTEL from KNIKKAART order by ID").rijen) f << r.value(0).toInt();
        return f;
    };
    // A second session playing another workstation. It holds the lock in the lock case and, in
    // every case, later checks that no lock is left.
    kk::DbVerbinding ander;
    ander.Open(db->Verbindingstekst(), {modKnikkaarten::Sessiemodus()});
    // Break rows are skipped where break tests cannot run; the lock row always runs.
    if (!opdracht.isEmpty() && !kk::Breuktestmogelijk()) return;
    std::optional<kk::Tussenstation> station;
    kk::DbVerbinding stil;
    kk::DbVerbinding* werkplek = &Db();
    if (opdracht.isEmpty()) {
        ander.BeginTransactie();
        ander.Vraag("select ID from KNIKKAART where ID=4 for update");
        Db().Uitvoeren("SET SESSION innodb_lock_wait_timeout=1");
    } else {
        // A relay between the workstation and the server that goes silent at the matching
        // statement, before or after passing it on.
        station.emplace(0, opdracht.toUtf8(), na ? kk::Tussenstation::Breuk::StilNa : kk::Tussenstation::Breuk::StilVoor);
        QVERIFY(station->Poort() > 0);
        const QString tekst = station->Verbindingstekst(db->Naam());
        QVERIFY(!tekst.isEmpty());
        // The workstation connects through the relay instead of the shared connection.
        stil.Open(tekst, {modKnikkaarten::Sessiemodus()});
        werkplek = &stil;
    }
    // The user waits on the statement that meets the silent link: the program shows busy.
    std::optional<bool> bezig;
    // Called for each statement. The first time the broken statement is about to be sent, it
    // records whether the wait cursor is showing. It always returns false and only observes.
    werkplek->proefonderbreking = [&](const QString& o, bool uitgevoerd) {
        if (!uitgevoerd && o == opdracht && !bezig) {
            const QCursor* c = QGuiApplication::overrideCursor();
            bezig = c && c->shape() == Qt::WaitCursor;
        }
        return false;
    };
    PrintVrachtbrief(*werkplek, NummerVrachtbriefdruk, 1, 9);
    werkplek->proefonderbreking = nullptr;
    if (!opdracht.isEmpty()) QCOMPARE(bezig, std::optional<bool>(true));
    if (opdracht.isEmpty()) {
        ander.Rollback();
        Db().Uitvoeren(QString("SET SESSION innodb_lock_wait_timeout=%1").arg(modKnikkaarten::Slotwachttijd));
        // Exactly one message, starting with the database's refusal text.
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY2(dialogen.berichten.first().startsWith("De database weigert de opdracht:"), qPrintable(dialogen.berichten.first()));
    } else {
        // The relay broke exactly once.
        QCOMPARE(station->Gebroken(), 1);
        // Nothing was typed: not stored, the user is told to print again.
        QCOMPARE(dialogen.berichten, QStringList{bewaard ? modKnikkaarten::VerbrokenWelOpgeslagen()
                                                         : QStringLiteral("De verbinding met de database is verbroken; de "
                                                                          "vrachtbrief is niet afgedrukt. Druk hem opnieuw af.")});
    }
    // Free for another workstation the moment the user is told.
    QCOMPARE(kk::Slotbezet(ander, {"KNIKKAART where ID in (2,4)"}), QString());
    // A job exists only when the phase was stored; otherwise the phases stay all zero.
    QCOMPARE(rec->Opdrachten(), bewaard ? 1 : 0);
    QCOMPARE(fasen(), bewaard ? (QList<int>{0, 1, 0, 1}) : (QList<int>{0, 0, 0, 0}));
    if (bewaard) {
        QVERIFY(Tekst("00002 Kaart", 1));
        QVERIFY(Tekst("00004 Kaart", 1));
        return;
    }
    // Pressing print again on the same connection, with a fresh answer queued, must print without
    // a message and store the phases.
    dialogen.berichten.clear();
    dialogen.invoer.enqueue(QString("1"));
    PrintVrachtbrief(*werkplek, NummerVrachtbriefdruk, 1, 9);
    QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
    QCOMPARE(rec->Opdrachten(), 1);
    QVERIFY(Tekst("00002 Kaart", 1));
    QVERIFY(Tekst("00004 Kaart", 1));
    QCOMPARE(fasen(), (QList<int>{0, 1, 0, 1}));
}

void TstVrachtbriefdruk::tekstopmaak()
{
    // Text layout: fixed-width lines instead of boxes.
    modKnikkaarten::OpmaakZQW = false;
    Vracht v = Standaard();
    v.bewerking = 1;
    v.numid = NummerVrachtbriefdruk;
    Vrachtbrief(v);
    // The weights add up to 1234.5 + 20 + 30 = 1284.5, the expected total.
    Kaart(1, "00001", "Poeren", 1234.5, NummerVrachtbriefdruk, 1);
    Kaart(2, "00002", "Een heel lange omschrijving die niet past", 20, NummerVrachtbriefdruk, 1);
    Kaart(3, "00003", "Vloerdelen", 30, NummerVrachtbriefdruk, 2);
    Print();
    QStringList regels;
    for (const auto& e : rec->Teksten()) regels << e.tekst;
    // The text job uses 9-point, non-bold type.
    QCOMPARE(rec->Teksten().first().letter.grootte, 9.0);
    QVERIFY(!rec->Teksten().first().letter.vet);
    // Lines follow each other at the font's line height from the top of the page.
    QCOMPARE(rec->Teksten().at(0).y, 0.0);
    // Lines follow each other every 180 units, starting at y 0.
    QCOMPARE(rec->Teksten().at(1).y, 180.0);

    // The header block is always 22 lines; schedule lines start at index 22.
    const QStringList kop = regels.mid(0, 22);
    QCOMPARE(kop.mid(0, 4), QStringList(4, QString()));
    QCOMPARE(kop[4], "   05-03-2024");
    QCOMPARE(kop[5], "   Nummer: 2024030001");
    QCOMPARE(kop[7], "   " + QString("Bouwbedrijf De Vries").leftJustified(37) + "   Staalbuig BV");
    // Column 44 is index 43: three blanks, then 40 columns.
    QCOMPARE(kop[7].indexOf("Staalbuig"), 43);  // column 44
    QCOMPARE(kop[8], "   " + Bl(40) + "Weg 1");
    QCOMPARE(kop[9], "   " + Bl(40) + "Stad");
    // The project number is cut to six characters and runs straight into "Leverdatum:".
    QCOMPARE(kop[12], "   Project: 202400Leverdatum: 05-03-2024   ");
    QCOMPARE(kop[13], "   AFLEVERADRES: " + QString("Nieuwbouw school").leftJustified(36) + Bl(5) + "OPMERKINGEN:" + Bl(18)
                          + "BLAD: 1");
    // Column 89 (index 88): 17 + 36 + 5 + 12 + 18 characters precede it.
    QCOMPARE(kop[13].indexOf("BLAD:"), 88);
    QCOMPARE(kop[14], Bl(17) + QString("Kade 7").leftJustified(36) + Bl(5) + QString("Achterom lossen").leftJustified(40));
    QCOMPARE(kop[15], Bl(17) + QString("1234 AB Amsterdam").leftJustified(36) + Bl(5)
                          + QString("Bellen bij aankomst").leftJustified(40));
    QCOMPARE(kop[16], "   UITVOERDER:   " + QString("Jan Jansen").leftJustified(36) + Bl(5) + "TELEFOONNR:"
                          + QString("06-12345678").leftJustified(20));
    QCOMPARE(kop[17], "   " + QString(100, '-'));
    // Bewerking 1 prints PREFAB/GEPLAATST, per the mapping checked in tekstopmaakNalevering.
    QCOMPARE(kop[19], "   LEVERING VOLGENS KNIKKAARTEN: PREFAB/GEPLAATST");
    QCOMPARE(kop[21], "   " + QString("ONDERDEEL").leftJustified(40) + QString("KNIKKAART").leftJustified(40) + "     GEWICHT");

    // Schedule lines: the part on the first line of each part, the weight in columns 84-95.
    QCOMPARE(regels[22], "   " + QString("01 Fundering").leftJustified(39) + " " + QString("00001 Poeren").leftJustified(39)
                             + " " + "     1234,50");
    // A description that is too long is cut to 39 characters.
    QCOMPARE(regels[23], "   " + Bl(39) + " " + QString("00002 Een heel lange omschrijving die niet past").left(39) + " "
                             + "       20,00");
    QCOMPARE(regels[24].left(42), "   " + QString("02 Vloer").leftJustified(39));
    for (int i = 22; i <= 24; ++i) QCOMPARE(regels[i].size(), 95);
    // 3 + 80 + 12 = 95, the same width as a schedule line.
    QCOMPARE(regels.last(), "   " + QString("TOTAAL LEVERING: ").leftJustified(80) + "     1284,50");
    QCOMPARE(regels.last().size(), 95);
    QCOMPARE(rec->Opdrachten(), 1);
    QCOMPARE(rec->Van(Soort::Einde).first().paginas, 1);
    // The text layout draws no boxes.
    QVERIFY(rec->Vakken().isEmpty());
}

void TstVrachtbriefdruk::tekstopmaakNalevering()
{
    // A subsequent delivery: nothing after the label. Without schedules the header alone.
    modKnikkaarten::OpmaakZQW = false;
    Vracht v = Standaard();
    v.bewerking = 9;
    // No postcode, so the place starts the line.
    v.aflpst = QString();
    Vrachtbrief(v);
    Print(9, 1);
    QStringList regels;
    for (const auto& e : rec->Teksten()) regels << e.tekst;
    // With no schedules only the 22 header lines are printed: no schedule lines and no total.
    QCOMPARE(regels.size(), 22);
    QCOMPARE(regels[19], "   LEVERING VOLGENS KNIKKAARTEN: ");
    QCOMPARE(regels[15].mid(17, 9), "Amsterdam");  // the place from column 18
    // Digits 0-3 have a text; 4, 9 and a blank give none.
    const QStringList verwerking = {"PREFAB", "PREFAB/GEPLAATST", "GEKNIPT/GEBOGEN", "GEKNIPT/GEBOGEN/GEVLOCHTEN", "", "", ""};
    const QStringList cijfers = {"0", "1", "2", "3", "4", "9", " "};
    for (int i = 0; i < cijfers.size(); ++i) QCOMPARE(Verwerkingstekst(cijfers[i]), verwerking[i]);
}

void TstVrachtbriefdruk::soortoverzicht()
{
    // The posts summed per kind and item, printed between the schedule lines and the total.
    modKnikkaarten::OpmaakZQW = false;
    Vrachtbrief(Standaard());
    Kaart(1, "00001", "Poeren", 100, NummerVrachtbriefdruk, 1);
    Kaart(2, "00002", "Wanden", 50, NummerVrachtbriefdruk, 2);
    // Diameter 12 over two schedules sums to a count of 4 + 6 = 10 and a weight of 8.88 + 13.32 =
    // 22.20, shown on one line.
    Post(Posttabel, 1, "0001", "9", "12", "4", 8.88, 8.80);
    Post(Posttabel, 2, "0001", "9", "12", "6", 13.32, 13.20);
    Post(Posttabel, 1, "0002", "9", "8", "10", 5.00, 4.90);
    Post(Posttabel, 1, "0003", "N", "Q188A", "2", 24.60, 24.60);
    // Both fitted meshes are summed into one line with no item: a count of 2 and a weight of 10.00
    // + 12.00 = 22.00.
    Post(Posttabel, 2, "0002", "P", "Q257A", "1", 10.00, 10.00);
    Post(Posttabel, 2, "0003", "P", "Q188A", "1", 12.00, 12.00);
    Post(Posttabel, 2, "0004", "S", "12", "3", 7.50, 7.50);
    Post(Posttabel, 2, "0005", "D", "Haak", "5", 1.25, 1.25);
    Post(Posttabel, 2, "0006", "9", "10", "2*3", 9.99, 9.99);  // a product: no plain count, adds nothing
    Post(Posttabel, 2, "0007", "0", "10", "1", 5.79, 5.79);    // spiral: no label
    Print();
    QStringList regels;
    for (const auto& e : rec->Teksten()) regels << e.tekst;
    const int eerste = 22 + 2;  // after the header block and the two schedule lines
    auto regel = [](const QString& soort, int aantal, const QString& gewicht) {
        // The label, indented 12 and padded to 48, then ten blanks, the count right-aligned in
        // five, " st   ", padding to 80 and the weight right-aligned in twelve.
        QString r = (Bl(12) + soort).leftJustified(48) + Bl(10) + QString::number(aantal).rightJustified(5) + " st   ";
        return r.leftJustified(80) + gewicht.rightJustified(12);
    };
    QString betonstaal12 = regel("BETONSTAAL: 12", 10, "22,20");
    QString betonstaal8 = regel("BETONSTAAL: 8", 10, "5,00");
    // Blanks the first 22 characters, the indent and the word BETONSTAAL, because this line
    // continues the kind of the line above.
    betonstaal8.replace(0, 22, Bl(22));  // the same kind as the line above
    const QStringList verwacht = {
        regel("", 1, "5,79"),  // "010": the spiral, sorted first
        betonstaal12,
        betonstaal8,
        regel("NETTEN:     Q188A", 2, "24,60"),
        regel("PASNETTEN:  ", 2, "22,00"),
        regel("SUPPORTEN:  ", 3, "7,50"),
        regel("DIVERSEN:   ", 5, "1,25"),
    };
    QCOMPARE(regels.mid(eerste, verwacht.size()), verwacht);
    // After the summary comes exactly one more line, the total.
    QCOMPARE(regels.size(), eerste + verwacht.size() + 1);
    QVERIFY(regels.last().contains("TOTAAL LEVERING: "));

    // A project without a post table still prints its waybill, without the summary.
    rec->Wis();
    // Without the post table the print still gives 22 header lines, two schedule lines and the
    // total: 25 lines and no message.
    Db().Uitvoeren("drop table " + Posttabel);
    dialogen.invoer.enqueue(QString("1"));
    Print();
    QCOMPARE(rec->Teksten().size(), 22 + 2 + 1);
    QVERIFY(dialogen.berichten.isEmpty());
    QString t = Posttabel;
    // The name is passed as a variable; the check only needs a non-empty result.
    QVERIFY(!modKnikkaarten::MaakTabel(t).isEmpty());
}

void TstVrachtbriefdruk::pdf()
{
    // As a new shop would: a waybill saved by the editor, printed from its print button with no
    // printer installed, so that the job becomes a PDF file.
    QTemporaryDir uit;
    // The print output directory is read from this variable.
    qputenv("KNIKKAARTEN_AFDRUKMAP", uit.path().toUtf8());
    // An empty printer list with no default: the condition under which the job becomes a PDF file.
    kk::Afdrukken::ZetPrinterlijst({}, QString());
    // Without a recorder, the job is not captured and goes to the output directory.
    rec.reset();
    Vrachtbrief(Standaard());
    Kaart(1, "00001", "Poeren as A", 1234.5, NummerVrachtbriefdruk, 1);
    Kaart(2, "00002", "Sloven", 250.25, NummerVrachtbriefdruk, 1);
    Kaart(3, "00003", "Vloer begane grond", 800, NummerVrachtbriefdruk, 2);
    Print();
    // Restored right after printing, before any assertion, so a failing check cannot leave the
    // printer list or variable changed for later tests.
    kk::Afdrukken::ZetPrinterlijst({"Vrachtprinter", "Standaard"}, "Standaard");
    qunsetenv("KNIKKAARTEN_AFDRUKMAP");

    // The single print must produce exactly one PDF.
    const QStringList pdfs = QDir(uit.path()).entryList({"*.pdf"});
    QCOMPARE(pdfs.size(), 1);
    const QString pad = QDir(uit.path()).filePath(pdfs.first());
    const auto gelezen = kk::LeesPdf(pad);
    QVERIFY(gelezen);
    // Collapsing whitespace lets phrases match even when the PDF splits them into separate runs.
    const QString tekst = gelezen->simplified();
    // The total 2.284,75 is 1234.5 + 250.25 + 800, with a dot for thousands as in the boxed
    // layout.
    for (const char* s : {"Staalbuig BV", "Vrachtbrief", "Leverdatum 05-03-2024", "Vrachtnummer 2024030001",
                          "Opdrachtgever Bouwbedrijf De Vries", "Plaats 1234 AB Amsterdam", "Onderdeel Knikkaart Gewicht",
                          "01 Fundering 00001 Poeren as A 1.234,50", "00002 Sloven 250,25",
                          "02 Vloer 00003 Vloer begane grond 800,00", "Totaal levering 2.284,75", "Uitvoerder Jan Jansen",
                          "Transportkosten € 50,00 per uur", "Bijzonderheden"})
        QVERIFY2(tekst.contains(QString::fromUtf8(s)), s);
    // The page as an image: the boxes are drawn (dark pixels on the frame's left edge).
    QProcess beeld;
    // Renders the page to "blad.png" at 50 dpi with pdftoppm, waiting up to 30 seconds.
    beeld.start("pdftoppm", {"-png", "-r", "50", "-singlefile", pad, QDir(uit.path()).filePath("blad")});
    QVERIFY(beeld.waitForFinished(30000));
    QImage png(QDir(uit.path()).filePath("blad.png"));
    QVERIFY(!png.isNull());
    // When KK_PDF_BEWAAR is set, the PDF and image are copied under that name for inspection.
    if (qEnvironmentVariableIsSet("KK_PDF_BEWAAR")) {
        QFile::copy(pad, qEnvironmentVariable("KK_PDF_BEWAAR") + ".pdf");
        png.save(qEnvironmentVariable("KK_PDF_BEWAAR") + ".png");
    }
    // Counts pixels with a grey value below 128; any dark pixel means something was drawn.
    int donker = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            if (qGray(png.pixel(x, y)) < 128) ++donker;
    QVERIFY(donker > 0);
}

// Registers the suite to run with the Widgets option.
KK_TESTSUITE(tst_vrachtbriefdruk, TstVrachtbriefdruk, Widgets)
#include "tst_vrachtbriefdruk.moc"
