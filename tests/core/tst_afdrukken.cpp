// Printer roles, the print job, the primitives and the printer assignment dialog.
#include "Afdrukopzet.h"
#include "Afdrukrecorder.h"
#include "NepDialogen.h"
#include "Pdflezer.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Afdrukken.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Vertaal.h"
#include "core/frmPrinter.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "schema/Begintekst.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <optional>

using namespace modAlgemeen;
using modKnikkaarten::Printernamen;
using kk::ZetPrinters;
using Soort = kk::Afdrukrecorder::Soort;

namespace {
// A fresh settings object for the organisation and application both named Knikkaarten. The tests
// clear, write and read the group "Printers" through it, which holds one key per printer role;
// LeesPrinternamen and the printer dialog use those keys in the cases below.
QSettings Instellingen() { return QSettings(QStringLiteral("Knikkaarten"), QStringLiteral("Knikkaarten")); }
}

// The cases share one test database holding only WAARDES and TALEN, made once in initTestCase.
// They also share one set of fake dialogs whose berichten list collects each message shown, so a
// case can count and read the messages.
class TstAfdrukken : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        kk::ZetAfdrukbegin(QDir::temp().filePath("kk-afdruk-geen-check.it"));
        // Printer roles stored by an earlier run would otherwise decide what a role names when
        // LeesPrinternamen or the dialog reads the keys.
        Instellingen().remove(QStringLiteral("Printers"));
        db = std::make_unique<kk::Testdatabase>("kern_printers", QStringList{"WAARDES", "TALEN"});
        QVERIFY(db->ok());
        modKnikkaarten::OpmaakZQW = true;
    }
    // The database goes first, then the printer list that ZetPrinters filled in the cases.
    void cleanupTestCase()
    {
        db.reset();
        kk::Afdrukken::WisPrinterlijst();
    }
    // Each case starts with no stored roles and an empty message list, so pdfZonderPrinter and
    // reeksZonderPrinter can count messages from zero.
    void cleanup()
    {
        Instellingen().remove(QStringLiteral("Printers"));
        dialogen.berichten.clear();
    }

    // Role numbers 0 to 4 map to fixed names. The settings key is "Printer" for role 0 and
    // "Printer" with the role number appended for the others, as role 3 shows.
    void rolnamenEnSleutels()
    {
        QCOMPARE(Printerrolnaam(0), QString("Windows default"));
        QCOMPARE(Printerrolnaam(1), QString("Lijsten"));
        QCOMPARE(Printerrolnaam(2), QString("Vrachtbrieven"));
        QCOMPARE(Printerrolnaam(3), QString("Labels"));
        QCOMPARE(Printerrolnaam(4), QString("Facturen"));
        QCOMPARE(Printersleutel(0), QString("Printer"));
        QCOMPARE(Printersleutel(3), QString("Printer3"));
    }

    // Each row traces how PrintLijn reads its arguments. An x2 of 0 repeats x1, so (500,100,0,900)
    // draws 500,100 to 500,900; a y2 of 0 repeats y1; both 0 give a point at x1,y1. A pen of 0
    // becomes thickness 2. Mode 1 draws a box, while mode 2 still draws a line.
    void lijnen_data()
    {
        QTest::addColumn<QList<int>>("args");  // x1, y1, x2, y2, pen, mode
        QTest::addColumn<int>("soort");
        QTest::addColumn<QList<double>>("punten");
        QTest::addColumn<int>("dikte");
        QTest::newRow("lijn") << QList<int>{100, 200, 300, 400, 5, 0} << int(Soort::Lijn)
                              << QList<double>{100, 200, 300, 400} << 5;
        QTest::newRow("verticaal met x2 0") << QList<int>{500, 100, 0, 900, 1, 0} << int(Soort::Lijn)
                                            << QList<double>{500, 100, 500, 900} << 1;
        QTest::newRow("horizontaal met y2 0") << QList<int>{500, 100, 900, 0, 1, 2} << int(Soort::Lijn)
                                              << QList<double>{500, 100, 900, 100} << 1;
        QTest::newRow("punt") << QList<int>{700, 800, 0, 0, 0, 0} << int(Soort::Lijn)
                              << QList<double>{700, 800, 700, 800} << 2;
        QTest::newRow("pen 0 is 2") << QList<int>{1, 2, 3, 4, 0, 0} << int(Soort::Lijn)
                                    << QList<double>{1, 2, 3, 4} << 2;
        QTest::newRow("vak") << QList<int>{500, 2000, 11000, 9000, 3, 1} << int(Soort::Vak)
                             << QList<double>{500, 2000, 11000, 9000} << 3;
    }
    // While the recorder lives, the print primitives draw on it, one element per call. The
    // thickness, fill and colour set on it beforehand are checked again at the end, so a primitive
    // must put back whatever it changed for its own drawing.
    void lijnen()
    {
        QFETCH(QList<int>, args);
        QFETCH(int, soort);
        QFETCH(QList<double>, punten);
        QFETCH(int, dikte);
        kk::Afdrukrecorder rec;
        rec.lijndikte = 7;
        rec.vullen = true;
        rec.vulkleur = Qt::red;
        PrintLijn(args[0], args[1], args[2], args[3], args[4], args[5]);
        QCOMPARE(rec.elementen.size(), 1);
        const auto& e = rec.elementen[0];
        QCOMPARE(int(e.soort), soort);
        QCOMPARE((QList<double>{e.x, e.y, e.x2, e.y2}), punten);
        QCOMPARE(e.lijndikte, dikte);
        // A box leaves its inside transparent, so text inside it stays readable.
        if (e.soort == Soort::Vak) QCOMPARE(e.vullen, false);
        QCOMPARE(rec.lijndikte, 7);
        QCOMPARE(rec.vullen, true);
        QCOMPARE(rec.vulkleur, QColor(Qt::red));
    }

    void cirkelEnPlaatje()
    {
        kk::Afdrukrecorder rec;
        // A pen of 0 gives a circle of thickness 2, as it does for a line, while pen 4 is kept.
        // Neither circle leaves its thickness on the recorder.
        PrintCirkel(1000, 2000, 300, 0);
        PrintCirkel(1000, 2000, 300, 4);
        auto c = rec.Van(Soort::Cirkel);
        QCOMPARE(c.size(), 2);
        QCOMPARE(c[0].lijndikte, 2);
        QCOMPARE(c[1].lijndikte, 4);
        QCOMPARE((QList<double>{c[0].x, c[0].y, c[0].straal}), (QList<double>{1000, 2000, 300}));
        QCOMPARE(rec.lijndikte, 1);

        // 378 pixels at 3780 dots a metre are 10 cm: 10000 hundredths, so at 0.125 1250 twips.
        QImage plaatje(378, 189, QImage::Format_RGB32);
        plaatje.setDotsPerMeterX(3780);
        plaatje.setDotsPerMeterY(3780);
        PrintPlaatje(plaatje, 600, 700, 0.125);
        PrintPlaatje(plaatje, 0, 0);
        auto p = rec.Van(Soort::Plaatje);
        QCOMPARE(p.size(), 2);
        // With factor 0.125 the 378 by 189 pixel image covers 1250 by 625 twips, so its far corner
        // lies at 600+1250 = 1850 and 700+625 = 1325.
        QCOMPARE((QList<double>{p[0].x, p[0].y, p[0].x2, p[0].y2}), (QList<double>{600, 700, 1850, 1325}));
        // Without a factor the image keeps its full 10000 by 5000 size from the origin 0,0.
        QCOMPARE((QList<double>{p[1].x2, p[1].y2}), (QList<double>{10000, 5000}));
    }

    void tekstenEnMaat()
    {
        kk::Afdrukrecorder rec(QStringLiteral("A"));
        // The recorder stands for a printer named A, the only one installed and the one every role
        // names. Its font size of 20 must survive the job.
        ZetPrinters({"A"}, "A", {"A", "A", "A", "A", "A"});
        rec.letter.grootte = 20;
        // Starting the job sets Courier New, bold, size 11 on the surface, whatever the recorder
        // had.
        PrintOpdracht(true, rolLijsten, 1);
        PrintTekst(100, 200, "elf", 0);
        // A size of 9 changes the font for this text and for the ones after it. Size 0 keeps the
        // current font, so "nog negen" and the spaced letters are all size 9.
        PrintTekst(100, 400, "negen", 9);
        PrintTekst(100, 600, "nog negen", 0);
        // PrintBreed writes each character as a text of its own, the blank included. Here they
        // stand 130 twips apart from 1000, giving 1000, 1130, 1260 and 1390. PrintSmal spaces its
        // characters 80 apart, giving 2000 and 2080.
        PrintBreed(1000, 50, "AB C");
        PrintSmal(2000, 60, "xy");
        PrintOpdracht(false, 0, 0);
        QCOMPARE(rec.Tekstregels(), (QStringList{"100,200:elf", "100,400:negen", "100,600:nog negen", "1000,50:A",
                                                 "1130,50:B", "1260,50: ", "1390,50:C", "2000,60:x", "2080,60:y"}));
        auto t = rec.Teksten();
        QCOMPARE(t[0].letter.grootte, 11.0);
        QCOMPARE(t[0].letter.naam, QString("Courier New"));
        QVERIFY(t[0].letter.vet);
        QVERIFY(!t[0].letter.cursief);
        QCOMPARE(t[1].letter.grootte, 9.0);
        QCOMPARE(t[2].letter.grootte, 9.0);
        QCOMPARE(t.last().letter.grootte, 9.0);
        QCOMPARE(rec.letter.grootte, 20.0);
    }

    void opdrachtHerstelt()
    {
        kk::Afdrukrecorder rec(QStringLiteral("Kantoor"));
        // Role 1, Lijsten, names "Lijst", a printer other than the current "Kantoor", so starting
        // the job must switch the device.
        ZetPrinters({"Kantoor", "Lijst"}, "Kantoor", {"Kantoor", "Lijst", "Kantoor", "Kantoor", "Kantoor"});
        rec.letter = kk::Lettertype{"Arial", 14, false, true, true, false};
        rec.kopieen = 1;
        rec.staand = false;
        // The job is asked for zero copies but takes one, and it turns the page upright.
        PrintOpdracht(true, rolLijsten, 0);
        QVERIFY(kk::Afdrukken::OpdrachtLoopt());
        QCOMPARE(rec.apparaat, QString("Lijst"));
        QCOMPARE(rec.kopieen, 1);  // at least one copy
        QVERIFY(rec.staand);
        QVERIFY(rec.letter.onderstreept);  // left as it was
        // These changes made during the job count for the job's end element, not for the recorder
        // after the job.
        rec.letter.grootte = 30;
        rec.kopieen = 5;
        rec.staand = false;
        PrintTekst(0, 0, "x", 0);
        PrintOpdracht(false, 0, 0);
        // Ending the job puts back the device, font, copies and orientation it found when it
        // started.
        QVERIFY(!kk::Afdrukken::OpdrachtLoopt());
        QCOMPARE(rec.apparaat, QString("Kantoor"));
        QCOMPARE(rec.letter, (kk::Lettertype{"Arial", 14, false, true, true, false}));
        QCOMPARE(rec.kopieen, 1);
        QCOMPARE(rec.staand, false);
        // The end element keeps what the job ended with: device Lijst, the 5 copies set during the
        // job, and one page because one text was drawn.
        auto einde = rec.Van(Soort::Einde);
        QCOMPARE(einde.size(), 1);
        QCOMPARE(einde[0].apparaat, QString("Lijst"));
        QCOMPARE(einde[0].kopieen, 5);
        QCOMPARE(einde[0].paginas, 1);

        // The count passed to the job start becomes the number of copies.
        PrintOpdracht(true, rolLabels, 3);
        QCOMPARE(rec.kopieen, 3);
        PrintOpdracht(false, 0, 0);
        QCOMPARE(rec.Van(Soort::Einde).last().paginas, 0);  // nothing drawn, no page
    }

    // A job held as an object: what it draws reaches the printer, and it ends when it goes.
    void opdrachtAlsVoorwerp()
    {
        kk::Afdrukrecorder rec(QStringLiteral("A"));
        ZetPrinters({"A", "B"}, "A", {"A", "B", "A", "A", "A"});
        {
            // The returned surface is a job of its own. It picks role 1's printer, B, takes 2
            // copies, and begins with the job's size 11 font.
            std::unique_ptr<kk::Afdrukvlak> vlak = kk::Afdrukken::BeginOpdracht(rolLijsten, 2);
            QCOMPARE(vlak->apparaat, QString("B"));
            QCOMPARE(vlak->letter.grootte, 11.0);
            vlak->letter.grootte = 14;
            vlak->huidigeX = 500;
            vlak->huidigeY = 600;
            // Tekst writes at the surface's current position and then moves the position down by
            // the size times 20: 600 + 14 × 20 = 880.
            vlak->Tekst("Kop");
            QCOMPARE(vlak->huidigeY, 600 + 14 * 20.0);
            vlak->NieuwePagina();
            QCOMPARE(vlak->Pagina(), 2);
            // A primitive called while the surface lives draws on that surface, on its second page
            // and in its size 14 font.
            PrintTekst(100, 100, "via de primitieven", 0);
            QCOMPARE(vlak->PaginaHoogte(), 16838.0);
            // No job has ended yet while the surface is still held.
            QCOMPARE(rec.Opdrachten(), 0);
        }
        // Leaving the block destroys the surface, which ends the job. Its texts are recorded, one
        // job is counted with 2 copies, and the printer returns to A.
        QCOMPARE(rec.Tekstregels(), (QStringList{"500,600:Kop", "100,100:via de primitieven"}));
        QCOMPARE(rec.Teksten()[0].letter.grootte, 14.0);
        QCOMPARE(rec.Teksten()[1].letter.grootte, 14.0);
        QCOMPARE(rec.Teksten()[1].pagina, 2);
        QCOMPARE(rec.Opdrachten(), 1);
        QCOMPARE(rec.Van(Soort::Einde)[0].kopieen, 2);
        QCOMPARE(rec.apparaat, QString("A"));
        QVERIFY(!kk::Afdrukken::OpdrachtLoopt());
    }

    // Role 2 names "Verdwenen", which no row installs. A Vrachtbrieven job then falls back on role
    // 0's printer if that one is installed, and otherwise on the printer current before the job;
    // either way role 2 takes role 0's name. Names are matched with case counting, so "A" does not
    // find "a".
    void rolValtTerug_data()
    {
        QTest::addColumn<QStringList>("geinstalleerd");
        QTest::addColumn<QString>("rol0");
        QTest::addColumn<QString>("verwacht");
        QTest::addColumn<QString>("naamNa");
        QTest::addColumn<QString>("naEinde");
        // Role 0's B is installed, so the job and role 2 both take B, and the job's end returns to
        // Huidig.
        QTest::newRow("rol 0 neemt over") << QStringList{"Huidig", "A", "B"} << "B" << "B" << "B" << "Huidig";
        QTest::newRow("ook rol 0 weg") << QStringList{"A", "B", "Huidig"} << "C" << "Huidig" << "C" << "Huidig";
        QTest::newRow("hoofdletters tellen") << QStringList{"a", "b", "Huidig"} << "A" << "Huidig" << "A" << "Huidig";
        // The printer current before the job has gone too: the job ends on role 0's printer.
        QTest::newRow("vorige ook weg") << QStringList{"A", "B"} << "B" << "B" << "B" << "B";
    }
    // The recorder starts on "Huidig", the printer current before the job. The job's end returns
    // there, unless Huidig is no longer installed; then it returns to role 0's printer.
    void rolValtTerug()
    {
        QFETCH(QStringList, geinstalleerd);
        QFETCH(QString, rol0);
        QFETCH(QString, verwacht);
        QFETCH(QString, naamNa);
        QFETCH(QString, naEinde);
        kk::Afdrukrecorder rec(QStringLiteral("Huidig"));
        ZetPrinters(geinstalleerd, "A", {rol0, "A", "Verdwenen", "A", "A"});
        PrintOpdracht(true, rolVrachtbrieven, 1);
        QCOMPARE(rec.apparaat, verwacht);
        PrintOpdracht(false, 0, 0);
        QCOMPARE(Printernamen[2], naamNa);
        QCOMPARE(rec.apparaat, naEinde);
    }

    void printernamenLezen()
    {
        kk::Afdrukrecorder rec(QStringLiteral("Standaard"));
        auto s = Instellingen();
        s.setValue("Printers/Printer2", "Vrachtprinter");
        s.setValue("Printers/Printer4", "Factuurprinter");
        s.sync();
        // Roles without a stored key take the current printer, here "Standaard". Only roles 2 and
        // 4 have keys, since cleanup removed the rest.
        modKnikkaarten::LeesPrinternamen();
        QCOMPARE(Printernamen,
                 (std::array<QString, 5>{"Standaard", "Standaard", "Vrachtprinter", "Standaard", "Factuurprinter"}));
    }

    void dialoogToontEnBewaart()
    {
        kk::Afdrukrecorder rec(QStringLiteral("A"));
        // Role 2 names "Weg", which is not installed. The key stored for role 3 says B, while the
        // role list says A.
        ZetPrinters({"A", "B", "C"}, "A", {"A", "B", "Weg", "A", "C"});
        auto s = Instellingen();
        s.setValue("Printers/Printer3", "B");
        s.sync();
        // A job on the role of a printer that has gone takes role 0's printer; the dialog then
        // shows that one.
        PrintOpdracht(true, rolVrachtbrieven, 1);
        PrintOpdracht(false, 0, 0);

        // The dialog lists the three installed printers and leaves role 0 unchangeable.
        auto* d = new frmPrinter;
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QCOMPARE(d->windowTitle().contains("Printertoewijzing") || d->windowTitle().startsWith("*--"), true);
        QCOMPARE(d->cboPrinter[1]->count(), 3);
        QVERIFY(!d->cboPrinter[0]->isEnabled());
        QCOMPARE(d->Label[2]->objectName(), QString("Label_2"));
        QCOMPARE(d->cboPrinter[4]->objectName(), QString("cboPrinter_4"));
        // The dialog shows the role names the program holds, not the stored keys. Role 3 shows A
        // although its key says B, and role 2 shows A, taken over from role 0 by the job above.
        QStringList gekozen;
        for (auto* c : d->cboPrinter) gekozen << c->currentText();
        QCOMPARE(gekozen, (QStringList{"A", "B", "A", "A", "C"}));

        // Annuleren undoes a choice not yet confirmed.
        d->cboPrinter[1]->setCurrentIndex(2);
        QTest::mouseClick(d->cmdAnnuleren, Qt::LeftButton);
        QCOMPARE(d->cboPrinter[1]->currentText(), QString("B"));

        d->cboPrinter[3]->setCurrentIndex(0);  // the default printer: its key goes
        d->cboPrinter[4]->setCurrentIndex(1);
        QPointer<frmPrinter> weg(d);
        // OK stores each role's choice, closes the dialog and deletes it, as the guarded pointer
        // turning null shows. A role left on A, the printer current here, loses its key instead of
        // storing A, so roles 2 and 3 end without a key.
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        QTRY_VERIFY(weg.isNull());
        s.sync();
        QCOMPARE(s.value("Printers/Printer1").toString(), QString("B"));
        QVERIFY(!s.contains("Printers/Printer2"));
        QVERIFY(!s.contains("Printers/Printer3"));
        QCOMPARE(s.value("Printers/Printer4").toString(), QString("B"));
        QVERIFY(!s.contains("Printers/Printer"));
        QCOMPARE(Printernamen, (std::array<QString, 5>{"A", "B", "A", "A", "B"}));

        // After a restart the role without key follows the then current printer.
        rec.apparaat = "Nieuw";
        modKnikkaarten::LeesPrinternamen();
        QCOMPARE(Printernamen[3], QString("Nieuw"));
        QCOMPARE(Printernamen[1], QString("B"));
    }

    void dialoogZonderPrinters()
    {
        kk::Afdrukrecorder rec;
        ZetPrinters({}, "", {"", "X", "Y", "", ""});
        auto s = Instellingen();
        s.setValue("Printers/Printer1", "X");
        s.setValue("Printers/Printer2", "Y");
        s.sync();
        // With no printer installed the combo boxes stay empty with nothing chosen. OK then
        // removes the keys stored for roles 1 and 2 rather than writing empty names, leaving
        // neither top-level keys nor keys under Printers.
        auto* d = new frmPrinter;
        d->show();
        QCOMPARE(d->cboPrinter[1]->count(), 0);
        QCOMPARE(d->cboPrinter[1]->currentIndex(), -1);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        s.sync();
        QVERIFY(s.childKeys().isEmpty());
        s.beginGroup("Printers");
        QVERIFY(s.childKeys().isEmpty());
    }

    // The real surface, with no printer installed: the job becomes a PDF file.
    void pdfZonderPrinter()
    {
        QTemporaryDir map;
        qputenv("KNIKKAARTEN_AFDRUKMAP", map.path().toUtf8());
        ZetPrinters({}, "", {"", "", "", "", ""});
        // The clock is fixed so the file name is known: the job's date and time make
        // "Afdruk-20240305-143000.pdf".
        kk::Klok::Zet(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)));

        // A job that draws nothing writes no file and tells the user nothing.
        PrintOpdracht(true, rolLijsten, 1);
        PrintOpdracht(false, 0, 0);
        QVERIFY(QDir(map.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(dialogen.berichten.isEmpty());

        PrintOpdracht(true, rolLijsten, 1);
        PrintTekst(1000, 1000, "Eerste blad", 12);
        // A y2 of 0 makes this line horizontal, to 5000,1400; the next call, with mode 1, draws a
        // box.
        PrintLijn(1000, 1400, 5000, 0, 2, 0);
        PrintLijn(900, 900, 5200, 1600, 2, 1);
        // A new page within the job, so the PDF holds two pages; the text read from it shows them
        // as two form feeds.
        Printer().NieuwePagina();
        PrintTekst(1000, 1000, "Tweede blad", 0);
        PrintOpdracht(false, 0, 0);
        QStringList bestanden = QDir(map.path()).entryList(QDir::Files);
        QCOMPARE(bestanden, QStringList{"Afdruk-20240305-143000.pdf"});
        QString pad = QDir(map.path()).filePath(bestanden[0]);
        // The one message names the file's full path.
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY(dialogen.berichten[0].contains(pad));

        const auto gelezen = kk::LeesPdf(pad, {});
        QVERIFY(gelezen);
        QString tekst = *gelezen;
        QVERIFY2(tekst.contains("Eerste blad"), qPrintable(tekst));
        QVERIFY(tekst.contains("Tweede blad"));
        QCOMPARE(tekst.count('\f'), 2);  // two pages

        // A second job in the same second gets a name of its own.
        PrintOpdracht(true, rolLijsten, 1);
        PrintTekst(0, 0, "x", 0);
        PrintOpdracht(false, 0, 0);
        // The same second would give the same name, so the second file gets "-2" before its
        // extension.
        QVERIFY(QFile::exists(QDir(map.path()).filePath("Afdruk-20240305-143000-2.pdf")));

        // A folder that cannot be made: the user is told, and the job draws nothing more.
        QFile blokkade(map.filePath("bestand"));
        QVERIFY(blokkade.open(QIODevice::WriteOnly));
        blokkade.close();
        // The print folder now lies below an ordinary file, so it cannot be made.
        qputenv("KNIKKAARTEN_AFDRUKMAP", map.filePath("bestand/map").toUtf8());
        dialogen.berichten.clear();
        PrintOpdracht(true, rolLijsten, 1);
        PrintTekst(0, 0, "x", 0);
        PrintTekst(0, 500, "y", 0);
        PrintOpdracht(false, 0, 0);
        // The two texts drawn after the failure still give only the one message.
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY(dialogen.berichten[0].startsWith("Er kan niet worden afgedrukt op "));
        // The real clock and the print folder variable are restored for the cases after this one.
        kk::Klok::Terug();
        qunsetenv("KNIKKAARTEN_AFDRUKMAP");
    }

    // Several jobs of one print run, with no printer installed: each job is a file of its own,
    // and the user hears once where they went, all named, when the run ends, in the language
    // chosen, from the texts a new database is given. A job that drew nothing makes no file and
    // is not named; a lone job keeps its own message.
    void reeksZonderPrinter_data()
    {
        QTest::addColumn<QList<bool>>("tekenen");  // per job: does it draw
        QTest::addColumn<bool>("genest");          // the jobs run inside a second run
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QString>("begin");        // how the one message begins; empty: none
        // The two Dutch beginnings differ in number: one file gives "De afdruk is", more files
        // give "De afdrukken zijn".
        const QString een = QString::fromUtf8("Er is geen printer geïnstalleerd. De afdruk is bewaard als:\n");
        const QString meer = QString::fromUtf8("Er is geen printer geïnstalleerd. De afdrukken zijn bewaard als:\n");
        QTest::newRow("drie") << QList<bool>{true, true, true} << false << "NE" << meer;
        QTest::newRow("drie genest") << QList<bool>{true, true, true} << true << "NE" << meer;
        QTest::newRow("een van twee") << QList<bool>{false, true} << false << "NE" << een;
        QTest::newRow("niets") << QList<bool>{false, false} << false << "NE" << QString();
        QTest::newRow("Engels, een") << QList<bool>{true} << false << "EN"
                                     << QString("No printer is installed. The print has been saved as:\n");
        QTest::newRow("Engels, twee") << QList<bool>{true, true} << false << "EN"
                                      << QString("No printer is installed. The prints have been saved as:\n");
        QTest::newRow("Duits, een") << QList<bool>{true} << false << "DU"
                                    << QString("Es ist kein Drucker installiert. Der Ausdruck wurde gespeichert als:\n");
        QTest::newRow("Duits, twee")
            << QList<bool>{true, true} << false << "DU"
            << QString("Es ist kein Drucker installiert. Die Ausdrucke wurden gespeichert als:\n");
    }
    void reeksZonderPrinter()
    {
        QFETCH(QList<bool>, tekenen);
        QFETCH(bool, genest);
        QFETCH(QString, taal);
        QFETCH(QString, begin);
        bool gelezen = false;
        // The texts come from the text file and replace the whole TALEN table, as a new database
        // gets them, so the message reads from that file in the chosen language.
        const auto teksten = modKnikkaarten::LeesTekstbestand(KK_TEKSTBESTAND, &gelezen);
        QVERIFY(gelezen);
        modKnikkaarten::Uitvoeren("delete from TALEN");
        modKnikkaarten::LaadTeksten(teksten);
        modKnikkaarten::TekstenVernieuwen();
        // The language is set for this case only; the rollback restores it when the case ends.
        const QScopedValueRollback<QString> gekozen(modKnikkaarten::Taalcode, taal);
        QTemporaryDir map;
        qputenv("KNIKKAARTEN_AFDRUKMAP", map.path().toUtf8());
        ZetPrinters({}, "", {"", "", "", "", ""});
        {
            // While a run exists, jobs that save a file tell nothing. The end of the outer run
            // gives the one message for all of them.
            kk::Afdrukken::Afdrukreeks reeks;
            {
                std::optional<kk::Afdrukken::Afdrukreeks> binnen;
                // In the nested rows the inner run ends first, without a message of its own.
                if (genest) binnen.emplace();
                for (bool teken : tekenen) {
                    PrintOpdracht(true, rolLijsten, 1);
                    if (teken) PrintTekst(1000, 1000, "Staat", 10);
                    PrintOpdracht(false, 0, 0);
                }
            }
            // Even with the inner run gone, nothing has been said while the outer run still
            // exists.
            QVERIFY(dialogen.berichten.isEmpty());
        }
        QStringList bestanden;
        for (const QString& b : QDir(map.path()).entryList(QDir::Files, QDir::Name)) bestanden << QDir(map.path()).filePath(b);
        // One file is made for each job that drew, and none for a job that drew nothing.
        QCOMPARE(bestanden.size(), int(tekenen.count(true)));
        if (begin.isEmpty()) {
            QVERIFY(dialogen.berichten.isEmpty());
        } else {
            QCOMPARE(dialogen.berichten.size(), 1);
            QVERIFY2(dialogen.berichten[0].startsWith(begin), qPrintable(dialogen.berichten[0]));
            // After the fixed beginning the message names one path per line. Sorted, the paths
            // must match the directory listing sorted by name.
            QStringList genoemd = dialogen.berichten[0].mid(begin.size()).split('\n');
            genoemd.sort();
            QCOMPARE(genoemd, bestanden);
        }
        // After the run each job tells on its own again.
        dialogen.berichten.clear();
        // With the run gone, a lone job gives its own message again.
        PrintOpdracht(true, rolLijsten, 1);
        PrintTekst(1000, 1000, "Los", 10);
        PrintOpdracht(false, 0, 0);
        QCOMPARE(dialogen.berichten.size(), 1);
        qunsetenv("KNIKKAARTEN_AFDRUKMAP");
    }

    // Blanks around a text put no ink on the page, but the text stands where it stood with
    // them: a right-aligned number lines up with the same characters printed without blanks.
    void pdfBlankenHoudenDePlaats()
    {
        QTemporaryDir map;
        qputenv("KNIKKAARTEN_AFDRUKMAP", map.path().toUtf8());
        ZetPrinters({}, "", {"", "", "", "", ""});
        PrintOpdracht(true, rolLijsten, 1);
        // The number is written at x 1000 in size 9, with five blanks before it and two after.
        PrintTekst(1000, 1000, "     12,50  ", 9);
        // The width of the five blanks on the surface, rounded to whole units.
        const int blanken = int(std::lround(Printer().TekstBreedte("     ")));
        // The bare number is placed where the blanks would have put it.
        PrintTekst(1000 + blanken, 1500, "12,50", 0);
        PrintTekst(1000, 2000, "          ", 0);  // nothing to see
        PrintOpdracht(false, 0, 0);
        const QStringList bestanden = QDir(map.path()).entryList(QDir::Files);
        QCOMPARE(bestanden.size(), 1);
        // The reader's "-bbox" output lists each word with its left edge as xMin, which the loop
        // below parses.
        const auto gelezen = kk::LeesPdf(QDir(map.path()).filePath(bestanden[0]), {"-bbox"});
        QVERIFY(gelezen);
        const QString html = *gelezen;
        static const QRegularExpression woord(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        QList<double> links;
        // Each word found must be the number. The text of blanks alone, and the blanks around the
        // first number, give no word of their own.
        for (auto m = woord.globalMatch(html); m.hasNext();) {
            const auto w = m.next();
            QCOMPARE(w.captured(2), QString("12,50"));
            links << w.captured(1).toDouble();
        }
        QCOMPARE(links.size(), 2);
        // The two left edges may differ by less than 0.2, which leaves room for rounding the
        // blanks' width.
        QVERIFY2(std::abs(links[0] - links[1]) < 0.2, qPrintable(html));
        qunsetenv("KNIKKAARTEN_AFDRUKMAP");
        dialogen.berichten.clear();
    }
};

KK_TESTSUITE(tst_afdrukken, TstAfdrukken, Widgets)
#include "tst_afdrukken.moc"
