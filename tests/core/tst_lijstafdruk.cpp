// The list print of a list window, read from the print recorder, and once end to end as PDF.
#include "Afdrukopzet.h"
#include "Afdrukrecorder.h"
#include "NepDialogen.h"
#include "Pdflezer.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Afdrukken.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Lijstafdruk.h"
#include "core/Lijstvenster.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using Soort = kk::Afdrukrecorder::Soort;

namespace {
// A list window for the print tests. Each column text is an alignment digit, four digits of width
// in twips, then the caption. So "71200Gewicht" is right-aligned (7), 1200 twips wide and
// captioned Gewicht, while "11000Nummer" is left-aligned (1) and 1000 wide, as the positions in
// eenBlad show.
class Proeflijst : public kk::Lijstvenster {
public:
    // breedte is the window width in twips; naam is the window name, and niets shows it decides
    // whether anything prints.
    explicit Proeflijst(const QStringList& kolommen, int breedte = 11000, const QString& naam = "frmLijstProef")
        : kk::Lijstvenster(naam, QStringLiteral("Proeflijst"))
    {
        ZetKolommen(kolommen);
        ZetVensterBreedte(breedte);
    }
};
}

class TstLijstafdruk : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        // A test-mode path of its own, separate from the database tests.
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-lijstafdruk-geen-check.it"));
        // TALEN receives the caption rows inserted below.
        db = std::make_unique<kk::Testdatabase>("kern_lijstafdruk", QStringList{"WAARDES", "TALEN"});
        QVERIFY(db->ok());
        // With language NE and each caption's NE text equal to its base, the printed labels read
        // "Datum" and "Blad", as in eenBlad.
        modKnikkaarten::Taalcode = "NE";
        for (const char* w : {"Datum", "Blad", "Breedte te groot voor de printer.", "Aanpassen J/N"})
            modKnikkaarten::Uitvoeren("insert into TALEN (BASIS, SOORT, NE) values (?, 'txt', ?)",
                                      {QString(w), QString(w)});
        // Printed at the left of the second header line, at y 400.
        modKnikkaarten::Firmanaam = "Buigcentrale Noord";
        modKnikkaarten::OpmaakZQW = true;
        // A fixed clock, so the header reads "Datum : 07-02-25".
        kk::Klok::Zet(QDateTime(QDate(2025, 2, 7), QTime(9, 0)));
        // Kantoor stays the default. eenBlad finds every list text on Lijstprinter and the
        // recorder back on Kantoor after the job.
        kk::ZetPrinters({"Kantoor", "Lijstprinter"}, "Kantoor", {"Lijstprinter", "Lijstprinter", "", "", ""});
    }
    void cleanupTestCase()
    {
        // Undoes the printer setup made in initTestCase.
        kk::HerstelAfdrukopzet();
        db.reset();
    }
    // dialogen is shared by all cases, so its messages are cleared before each one.
    void init() { dialogen.berichten.clear(); }

    // Every row fits width divided by 12.5 times the point size, rounded half to even: 2000/125 =
    // 16, 1750/175 = 10, 750/150 = 5, 750/100 = 7.5 gives 8, 850/100 = 8.5 gives 8, 40/100 gives
    // 0.
    void kolomlengte_data()
    {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<int>("grootte");
        QTest::addColumn<int>("lengte");
        QTest::newRow("8 punt") << 1000 << 8 << 10;
        QTest::newRow("10 punt 2000") << 2000 << 10 << 16;
        QTest::newRow("14 punt") << 1750 << 14 << 10;
        QTest::newRow("half naar even omlaag") << 750 << 12 << 5;   // 5,0
        QTest::newRow("half naar even 7,5") << 750 << 8 << 8;       // 7,5 -> 8
        QTest::newRow("half naar even 8,5") << 850 << 8 << 8;       // 8,5 -> 8
        QTest::newRow("klein") << 40 << 8 << 0;
    }
    void kolomlengte()
    {
        QFETCH(int, breedte);
        QFETCH(int, grootte);
        QFETCH(int, lengte);
        QCOMPARE(kk::Kolomlengte(breedte, grootte), lengte);
    }

    // Alignment 1 pads with blanks on the right or cuts the end. Alignment 7 keeps at most n-1
    // characters from the end, padded on the left, plus one closing blank, so "123456" in 4 gives
    // "456 ". Alignment 4 places "x" between blanks.
    void uitlijnen_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("uitlijning");
        QTest::addColumn<QString>("uit");
        QTest::newRow("links opgevuld") << "ab" << 5 << 1 << "ab   ";
        QTest::newRow("links verliest einde") << "abcdefg" << 4 << 1 << "abcd";
        QTest::newRow("rechts opgevuld") << "12" << 5 << 7 << "  12 ";
        QTest::newRow("rechts verliest begin") << "123456" << 4 << 7 << "456 ";
        QTest::newRow("rechts precies") << "123" << 4 << 7 << "123 ";
        QTest::newRow("leeg rechts") << "" << 3 << 7 << "   ";
        QTest::newRow("andere uitlijning als rechts") << "x" << 3 << 4 << " x ";
    }
    void uitlijnen()
    {
        QFETCH(QString, tekst);
        QFETCH(int, n);
        QFETCH(int, uitlijning);
        QFETCH(QString, uit);
        QCOMPARE(kk::LijstUitlijnen(tekst, n, uitlijning), uit);
    }

    void eenBlad()
    {
        // Widths of 1000, 50, 1200 and 2000 twips, 4250 in all, fit within the portrait page, so
        // no question is asked.
        Proeflijst w({"11000Nummer", "70050Smal", "71200Gewicht", "12000Omschrijving van de staaf"});
        w.VoegRijToe({"001", "x", "12,50", "Korte staaf"});
        w.VoegRijToe({"002", "y", "1234567,00", "Een heel lange omschrijving"});
        w.VoegRijToe({"003", "z", "7", "Geleverd"});
        w.VoegRijToe({"004", "", "8", "Daarna"});
        // The same expression sets Bewerkingskleuren[1] and colours row 2, the 002 row, which then
        // prints in italics; row 3, in colour 255, prints struck through.
        w.ZetRijkleur(2, kk::VbKleur(modKnikkaarten::Bewerkingskleuren[1] = 192 * 65793));
        w.ZetRijkleur(3, kk::VbKleur(255));
        kk::Afdrukrecorder rec("Kantoor");
        // A size different from the list's 8 points, to show below that the job puts it back.
        rec.letter.grootte = 20;
        kk::LijstPrinten(&w);
        QVERIFY(dialogen.berichten.isEmpty());  // narrower than the page: no question
        // Header lines sit at y 100 and 400, captions at 800, and rows from 1150 on, 250 apart.
        QCOMPARE(rec.Tekstregels(),
                 (QStringList{
                     "0,100:Proeflijst", "8000,100:Datum : 07-02-25", "0,400:Buigcentrale Noord", "8000,400:Blad : 1",
                     // 1000 twips at 8 points hold 10 characters; the 50-twip column is skipped
                     // but moves the next one; 1200 twips hold 12; 2000 hold 20.
                     "0,800:Nummer    ", "1050,800:    Gewicht ", "2250,800:Omschrijving van de ",
                     "0,1150:001       ", "1050,1150:      12,50 ", "2250,1150:Korte staaf         ",
                     "0,1400:002       ", "1050,1400: 1234567,00 ", "2250,1400:Een heel lange omsch",
                     "0,1650:003       ", "1050,1650:          7 ", "2250,1650:Geleverd            ",
                     "0,1900:004       ", "1050,1900:          8 ", "2250,1900:Daarna              "}));
        auto t = rec.Teksten();
        for (const auto& e : t) {
            // Every text is 8-point bold on Lijstprinter, whatever the recorder held before.
            QCOMPARE(e.letter.grootte, 8.0);
            QVERIFY(e.letter.vet);
            QCOMPARE(e.apparaat, QString("Lijstprinter"));
        }
        auto stijl = [&](const QString& tekst) {
            const auto* e = rec.ZoekTekst(tekst);
            return QString(e->letter.cursief ? "cursief" : "") + (e->letter.doorgestreept ? "doorgestreept" : "");
        };
        QCOMPARE(stijl("001       "), QString());
        QCOMPARE(stijl("002       "), QString("cursief"));
        QCOMPARE(stijl("003       "), QString("doorgestreept"));
        QCOMPARE(stijl("004       "), QString());
        // One job and no page break for four rows.
        QCOMPARE(rec.Opdrachten(), 1);
        QCOMPARE(rec.Van(Soort::NieuwePagina).size(), 0);
        QCOMPARE(rec.letter.grootte, 20.0);  // the job gave back the size it found
        QCOMPARE(rec.apparaat, QString("Kantoor"));
        // The grid is left on row 4 and column 3.
        QCOMPARE(w.Grid->currentRow(), 4);
        QCOMPARE(w.Grid->currentColumn(), 3);
    }

    void groteLetterEnElfdeKolom()
    {
        QStringList kolommen;
        // Builds "11000K0" to "11000K11": twelve left-aligned columns of 1000 twips.
        for (int k = 0; k < 12; ++k) kolommen << QStringLiteral("1%1K%2").arg(1000, 4, 10, QChar('0')).arg(k);
        Proeflijst w(kolommen);
        QStringList rij;
        for (int k = 0; k < 12; ++k) rij << QStringLiteral("c%1").arg(k);
        w.VoegRijToe(rij);
        // At 10 points, 1000 twips hold 8 characters, so texts are padded to 8, as in "c9      ".
        kk::ZetLettergrootte(&w, 10);
        kk::Afdrukrecorder rec;
        kk::LijstPrinten(&w);
        // 12000 twips of columns: landscape, every column at its own width, 8 characters at 10 points.
        QCOMPARE(rec.ZoekTekst("c9      ")->x, 9000.0);
        QCOMPARE(rec.ZoekTekst("c11     ")->x, 11000.0);
        QCOMPARE(rec.ZoekTekst("K11     ")->x, 11000.0);
        // 12000 twips exceed the 11000 portrait width, so the page is landscape.
        QVERIFY(!rec.ZoekTekst("c11     ")->staand);
        QCOMPARE(rec.ZoekTekst("Proeflijst")->letter.grootte, 10.0);
        QCOMPARE(rec.ZoekTekst("K0      ")->letter.grootte, 10.0);
        QVERIFY(rec.staand);  // the job gave back the orientation it found
    }

    void passen_data()
    {
        QTest::addColumn<QList<int>>("breedtes");
        QTest::addColumn<int>("grootte");
        QTest::addColumn<bool>("liggend");
        QTest::addColumn<int>("nieuweGrootte");
        QTest::addColumn<QList<int>>("nieuweBreedtes");
        // PasLijst gets the portrait width 11000 and landscape 16000. 11000 fits portrait and
        // 12600 fits landscape unchanged. 20000 is scaled by 16000/20000 = 0.8 in widths and size
        // (10 to 8), and 40000 by 0.4, whose 3.2 points are raised to 6.
        QTest::newRow("past staand") << QList<int>{5000, 6000} << 8 << false << 8 << QList<int>{5000, 6000};
        QTest::newRow("liggend") << QList<int>{1300, 1300, 3000, 3000, 3000, 1000} << 8 << true << 8
                                 << QList<int>{1300, 1300, 3000, 3000, 3000, 1000};
        QTest::newRow("smaller in verhouding") << QList<int>{10000, 50, 9950} << 10 << true << 8
                                               << QList<int>{8000, 40, 7960};
        QTest::newRow("niet onder 6 punt") << QList<int>{40000} << 8 << true << 6 << QList<int>{16000};
    }
    void passen()
    {
        QFETCH(QList<int>, breedtes);
        QFETCH(int, grootte);
        QFETCH(bool, liggend);
        QFETCH(int, nieuweGrootte);
        QFETCH(QList<int>, nieuweBreedtes);
        const kk::Lijstmaat m = kk::PasLijst(breedtes, grootte, 11000, 16000);
        QCOMPARE(m.liggend, liggend);
        QCOMPARE(m.grootte, nieuweGrootte);
        QCOMPARE(m.breedtes, nieuweBreedtes);
    }

    void heleTekens_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("uitlijning");
        QTest::addColumn<int>("heel");
        // The count is the first word for left alignment or the last for right, with a left text's
        // leading blanks included, plus one blank. "10 - 150 " counts as one word and gives 9;
        // empty or blank text gives 0.
        QTest::newRow("getal rechts met blank erna") << "28,40" << 7 << 6;
        QTest::newRow("opgevuld getal") << "    1244,500" << 7 << 9;
        QTest::newRow("code links") << "Q188A" << 1 << 6;
        QTest::newRow("blanks voor de code") << " 8" << 1 << 3;
        QTest::newRow("omschrijving: eerste woord") << "Een heel lange omschrijving" << 1 << 4;
        QTest::newRow("staven van een net") << "10 - 150 " << 1 << 9;
        QTest::newRow("nummer en omschrijving") << "2024001234 Nieuwbouw 12" << 1 << 11;
        QTest::newRow("rechts: laatste woord") << "2024050001   12,50" << 7 << 6;
        QTest::newRow("leeg") << "" << 7 << 0;
        QTest::newRow("blanks") << "   " << 1 << 0;
    }
    void heleTekens()
    {
        QFETCH(QString, tekst);
        QFETCH(int, uitlijning);
        QFETCH(int, heel);
        QCOMPARE(kk::HeleTekens(tekst, uitlijning), heel);
    }

    // Columns too narrow for their numbers: widened within the page, else the text printed
    // smaller, and past the smallest size the page turned for the room. 12 twips a point.
    void verbreden_data()
    {
        QTest::addColumn<QList<int>>("breedtes");
        QTest::addColumn<int>("grootte");
        QTest::addColumn<QList<int>>("nodig");
        QTest::addColumn<bool>("liggend");
        // A widened column gets its needed characters times 12 twips times the point size: 5 × 168
        // = 840 and 6 × 168 = 1008. Columns already wide enough keep their width.
        QTest::addColumn<QList<int>>("nieuweBreedtes");
        // At 14 points 750 twips hold 4 characters and 1000 hold 5.
        QTest::newRow("binnen het blad") << QList<int>{750, 1000, 1000, 1000} << 14 << QList<int>{5, 6, 4, 0} << false
                                         << QList<int>{840, 1008, 1000, 1000};
        // A column of 100 twips or less is not widened, even when its text does not fit; the check
        // at the end skips such columns too.
        QTest::newRow("kolom van 100 niet") << QList<int>{100, 1000} << 14 << QList<int>{5, 0} << false
                                            << QList<int>{100, 1000};
        // A full page: 60 characters in the room of 55 print at about 7,3 points, readable.
        QTest::newRow("kleiner") << QList<int>{5500, 5500} << 8 << QList<int>{60, 0} << false << QList<int>{5500, 5500};
        // 100 characters in room for 55 would be 4,4 points: landscape, with room for them.
        QTest::newRow("gedraaid") << QList<int>{5500, 5500} << 8 << QList<int>{100, 0} << true << QList<int>{9950, 5500};
        // Already landscape with its full 16000 used, the second column cannot grow, so the widths
        // stay.
        QTest::newRow("liggend vol") << QList<int>{8000, 8000} << 8 << QList<int>{0, 100} << true << QList<int>{8000, 8000};
    }
    void verbreden()
    {
        QFETCH(QList<int>, breedtes);
        QFETCH(int, grootte);
        QFETCH(QList<int>, nodig);
        QFETCH(bool, liggend);
        QFETCH(QList<int>, nieuweBreedtes);
        // 12 is the twips per point used to measure the needed characters.
        const kk::Lijstmaat m = kk::PasLijst(breedtes, grootte, 11000, 16000, nodig, 12);
        QCOMPARE(m.liggend, liggend);
        // In every row the point size stays what it was.
        QCOMPARE(m.grootte, grootte);
        QCOMPARE(m.breedtes, nieuweBreedtes);
        // Every widened column over 100 twips must hold the characters it needs at 12 twips a
        // point.
        for (int k = 0; k < breedtes.size(); ++k)
            if (breedtes[k] > 100 && m.breedtes[k] != breedtes[k])
                QVERIFY(kk::Kolomtekens(m.breedtes[k], grootte, 12.0 * grootte) >= nodig[k]);
    }

    // The mesh list at 14 points: every number and code on paper whole, the captions too, and
    // no text into the next column, measured in the font itself; a full page prints the long
    // ones smaller.
    void netlijstOp14()
    {
        // The columns add up to 10500 twips; columns 1 and 7, description and group letter, are
        // left out of the whole-text check below.
        const QStringList kolommen{"10750Mattentyp", "12000Omschrijving", "11000Hoofd", "11000Verdeel", "71000Lengte",
                                   "71000Breed", "71000Gewicht", "10750Groep", "71000Min.Vrd", "71000Voorraad"};
        Proeflijst w(kolommen, 11900);
        const QList<QStringList> rijen{
            {"Q188A", "Vloermat", "8 - 150", "8 - 150", "  500,0", "  215,0", "    28,40", "A", "10", "1234"},
            {"K131", "Wandmat met een lange omschrijving", "7 - 100", "6 - 150", "  600,0", "  240,0", "   123,45", "B",
             "5", "12345"}};
        for (const QStringList& r : rijen) w.VoegRijToe(r);
        kk::ZetLettergrootte(&w, 14);
        kk::Afdrukrecorder rec;
        rec.echteMaat = true;
        kk::LijstPrinten(&w);
        QVERIFY(dialogen.berichten.isEmpty());
        QStringList gedrukt;
        for (const auto& e : rec.Teksten()) gedrukt << e.tekst.trimmed();
        // For the number and code columns, each trimmed value must appear whole among the printed
        // texts.
        for (const QStringList& r : rijen)
            for (int k : {0, 2, 3, 4, 5, 6, 8, 9}) QVERIFY2(gedrukt.contains(r[k].trimmed()), qPrintable(r[k]));
        for (const QString kop : {"Mattentyp", "Omschrijving", "Verdeel", "Gewicht", "Voorraad"})
            QVERIFY2(gedrukt.contains(kop), qPrintable(kop));
        // A description may lose its end, never its first word.
        QVERIFY(gedrukt.contains("Wandmat met"));
        // At 14 points a line is higher than the rows are apart; along a line no text reaches
        // into the next one, nor past the page.
        QMap<double, QList<QRectF>> regels;
        // Text boxes are grouped by their y, one line of the list per key.
        for (const auto& e : rec.Teksten())
            if (!e.tekst.trimmed().isEmpty()) regels[e.y] << kk::Afdrukrecorder::Kader(e);
        for (auto& kaders : regels) {
            // Sorted left to right so neighbours can be compared.
            std::sort(kaders.begin(), kaders.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
            for (int i = 0; i < kaders.size(); ++i) {
                // No box runs past 11000 twips.
                QVERIFY(kaders[i].right() <= 11000);
                if (i > 0) QVERIFY2(kaders[i - 1].right() <= kaders[i].left(), qPrintable(QString::number(kaders[i].left())));
            }
        }
    }

    // The waybill list: its weights beyond the portrait page come out in landscape, and a list
    // wider than that is narrowed with its font; no question is asked.
    void geenKolomVerloren()
    {
        // One recorder for both lists; Wis empties it between them.
        kk::Afdrukrecorder rec;
        {
            // Widths of 1300 + 1300 + 3 × 3000 + 1000 = 12600 exceed the portrait page, so the
            // list turns landscape and Gewicht starts at 11600.
            Proeflijst w({"11300Vrachtbrief", "11300Datum", "13000Project", "13000Afleveradres", "13000Afleverplaats",
                          "71000Gewicht"},
                         11900);
            w.VoegRijToe({"2024030001", "05-03-2024", "Brug", "Kade 7", "Amsterdam", "12345,50"});
            kk::LijstPrinten(&w);
            QVERIFY(dialogen.berichten.isEmpty());
            QVERIFY(qAbs(w.VensterBreedte() - 11900) < 15);  // the window keeps its width
            // At 8 points, 1000 twips hold 10 characters: a blank, the 8-character weight and the
            // closing blank.
            const auto* gewicht = rec.ZoekTekst(" 12345,50 ");
            QVERIFY(gewicht);
            QCOMPARE(gewicht->x, 11600.0);
            QVERIFY(!gewicht->staand);
            QVERIFY(rec.ZoekTekst("  Gewicht "));
        }
        rec.Wis();
        QStringList kolommen;
        // Twenty left-aligned columns of 1000 twips, 20000 in all.
        for (int k = 0; k < 20; ++k) kolommen << QStringLiteral("11000K%1").arg(k);
        Proeflijst w(kolommen);
        QStringList rij;
        for (int k = 0; k < 20; ++k) rij << QStringLiteral("c%1").arg(k);
        w.VoegRijToe(rij);
        kk::LijstPrinten(&w);
        QVERIFY(dialogen.berichten.isEmpty());
        // 20000 twips on 16000: every column 800 wide, the font from 8 to 6 points.
        const auto* laatste = rec.ZoekTekst(QStringLiteral("c19").leftJustified(11));
        QVERIFY(laatste);
        // Column 19 starts at 19 × 800 = 15200.
        QCOMPARE(laatste->x, 15200.0);
        QCOMPARE(laatste->letter.grootte, 6.0);
        // No trimmed text, measured at 12 twips a point, runs past the 16000 landscape width.
        for (const auto& e : rec.Teksten())
            QVERIFY2(e.x + e.tekst.trimmed().size() * 12 * e.letter.grootte <= 16000, qPrintable(e.tekst));
    }

    void meerBladen()
    {
        Proeflijst w({"11000Nr"});
        // 130 rows at 60 to a page give three pages.
        for (int i = 1; i <= 130; ++i) w.VoegRijToe({QString::number(i)});
        kk::Afdrukrecorder rec;
        kk::LijstPrinten(&w);
        // Rows 250 apart from 1150; a row that would follow one below 16838 - 1000 opens a page.
        QCOMPARE(rec.ZoekTekst("60        ")->y, 15900.0);
        QCOMPARE(rec.ZoekTekst("60        ")->pagina, 1);
        QCOMPARE(rec.ZoekTekst("61        ")->pagina, 2);
        QCOMPARE(rec.ZoekTekst("61        ")->y, 1150.0);
        QCOMPARE(rec.ZoekTekst("121       ")->pagina, 3);
        QVERIFY(rec.ZoekTekst("Blad : 2"));
        QCOMPARE(rec.ZoekTekst("Blad : 3")->pagina, 3);
        // Three pages mean two breaks, all in one job.
        QCOMPARE(rec.Van(Soort::NieuwePagina).size(), 2);
        QCOMPARE(rec.Opdrachten(), 1);
        QCOMPARE(rec.Van(Soort::Einde)[0].paginas, 3);
    }

    void niets_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("rijen");
        // A list with captions but no rows, and a window named frmAlgemeen with rows, both print
        // nothing.
        QTest::newRow("alleen koppen") << "frmLijstProef" << 0;
        QTest::newRow("geen lijstvenster") << "frmAlgemeen" << 3;
    }
    void niets()
    {
        QFETCH(QString, naam);
        QFETCH(int, rijen);
        Proeflijst w({"11000Nr"}, 11000, naam);
        for (int i = 0; i < rijen; ++i) w.VoegRijToe({"x"});
        kk::Afdrukrecorder rec;
        kk::LijstPrinten(&w);
        // A null window prints nothing too.
        kk::LijstPrinten(nullptr);
        QVERIFY(rec.elementen.isEmpty());
        QVERIFY(dialogen.berichten.isEmpty());
    }

    // The mesh list at 14 points on paper, read back from the PDF: every number and code whole.
    void netlijstOp14NaarPdf()
    {
        QTemporaryDir map;
        // Sends the output to the temporary folder; with the printer list emptied next, printing
        // writes a PDF file there.
        qputenv("KNIKKAARTEN_AFDRUKMAP", map.path().toUtf8());
        kk::Afdrukken::ZetPrinterlijst({}, QString());
        Proeflijst w({"10750Nettype", "12000Omschrijving", "11000Hoofd", "11000Verdeel", "71000Lengte", "71000Breed",
                      "71000Gewicht", "10750Groep", "71000Min.Vrd", "71000Voorraad"},
                     11900, "frmLijstNetten");
        w.VoegRijToe({"Q188A", "Vloermat", "8 - 150", "8 - 150", "  500,0", "  215,0", "    28,40", "A", "10", "1234"});
        w.VoegRijToe({"Q524A", "Wandmat", "10 - 150", "10 - 150", "  600,0", "  240,0", "   123,45", "B", "5", "12345"});
        kk::ZetLettergrootte(&w, 14);
        kk::LijstPrinten(&w);
        const QStringList bestanden = QDir(map.path()).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(bestanden.size(), 1);
        const auto gelezen = kk::LeesPdf(QDir(map.path()).filePath(bestanden[0]));
        // The environment and printer list are put back before the checks, so a failing check
        // leaves neither changed.
        qunsetenv("KNIKKAARTEN_AFDRUKMAP");
        kk::Afdrukken::ZetPrinterlijst({"Kantoor", "Lijstprinter"}, "Kantoor");
        QVERIFY(gelezen);
        QStringList regels;
        for (const QString& r : gelezen->split('\n'))
            if (!r.simplified().isEmpty()) regels << r.simplified();
        // Two header lines, the caption line and the two rows; simplified collapses the column
        // padding to single blanks.
        QVERIFY2(regels.size() == 5, qPrintable(regels.join('|')));
        // Numbers, codes and the "10 - 150" groups come out whole, in column order.
        QCOMPARE(regels[3], QString("Q188A Vloermat 8 - 150 8 - 150 500,0 215,0 28,40 A 10 1234"));
        QCOMPARE(regels[4], QString("Q524A Wandmat 10 - 150 10 - 150 600,0 240,0 123,45 B 5 12345"));
    }

    // The real printer surface with no printer installed writes a PDF file.
    void naarPdf()
    {
        QTemporaryDir map;
        qputenv("KNIKKAARTEN_AFDRUKMAP", map.path().toUtf8());
        kk::Afdrukken::ZetPrinterlijst({}, QString());
        Proeflijst w({"11000Diameter", "71000Korrektie", "12000Omschrijving"});
        w.VoegRijToe({" 8", "0,50", "Staaf acht"});
        w.VoegRijToe({"10", "1,25", "Staaf tien"});
        kk::LijstPrinten(&w);
        QStringList bestanden = QDir(map.path()).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(bestanden.size(), 1);
        QString pad = QDir(map.path()).filePath(bestanden[0]);
        // One message, naming the PDF file's path.
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY(dialogen.berichten[0].contains(pad));
        const auto gelezen = kk::LeesPdf(pad);
        QVERIFY(gelezen);
        QStringList regels;
        for (QString r : gelezen->split('\n'))
            if (!r.simplified().isEmpty()) regels << r.simplified();
        QVERIFY2(regels.size() == 5, qPrintable(regels.join('|')));
        // The header pairs the title with the date and the company with the page number.
        QCOMPARE(regels[0], QString("Proeflijst Datum : 07-02-25"));
        QCOMPARE(regels[1], QString("Buigcentrale Noord Blad : 1"));
        QCOMPARE(regels[2], QString("Diameter Korrektie Omschrijving"));
        // The padded " 8" reads as "8" once blanks are collapsed.
        QCOMPARE(regels[3], QString("8 0,50 Staaf acht"));
        QCOMPARE(regels[4], QString("10 1,25 Staaf tien"));
        qunsetenv("KNIKKAARTEN_AFDRUKMAP");
        kk::Afdrukken::ZetPrinterlijst({"Kantoor", "Lijstprinter"}, "Kantoor");
    }
};

KK_TESTSUITE(tst_lijstafdruk, TstLijstafdruk, Widgets)
#include "tst_lijstafdruk.moc"
