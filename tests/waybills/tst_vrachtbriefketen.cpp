// A shop's day as a new user lives it: waybills and stock switched on in the set-up, a project
// with a schedule entered in the editor, the schedule put on a waybill, saved, reported ready and
// delivered; the schedule list colours it by the waybill's state and the stock holds the bookings.
#include "../editor/Editortest.h"
#include "NepDialogen.h"
#include "Pdflezer.h"
#include "Schermbesturing.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/modKnikkaarten.h"
#include "core/Bereikvenster.h"
#include "lists/frmLijsten.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Parameters.h"
#include "waybills/frmVrachtbrief.h"
#include "waybills/frmVrachtbriefs.h"
#include "core/Afdrukken.h"

#include <QHeaderView>
#include <QPointer>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

const QString Plus90 = QString::fromUtf8("+90° ");

// A catalogue segment: coordinates, label places, no lengths, the angle and its flags.
QString Segment(const QString& coord, const QString& hoek)
{
    return coord + "010020" "010050" "010080" "010110" "010140" + QString(20, ' ') + hoek.leftJustified(5, ' ') + "NNN";
}

using kk::Focus;
using kk::Invoer;
using kk::Kolom;

} // namespace

class TstVrachtbriefketen : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

    void Ctrl(Qt::Key k) { QTest::keyClick(Focus(), k, Qt::ControlModifier); }
    QColor Lijstkleur()
    {
        frmLijstKnikkaarten lijst(kk::Projectbereik("0001", "0001", 5));
        lijst.show();
        return lijst.Achtergrond(1, 0);
    }

private slots:
    void initTestCase()
    {
        kk::ZetEditorbegin();
        db = std::make_unique<kk::Testdatabase>("vrachtbrief_keten", kk::Editortabellen() << "PARAMETER");
        QVERIFY(db->ok());
        kk::schema::AanvullendeTabellenMaken(Verbinding);
        Uitvoeren("insert into DIAMETER (NUMID, BEUGEL, DOORN, KORR, OMSCH) values ('12', 'A', '40', 10, 'Staal 12')");
        Uitvoeren("insert into NET (NUMID, HOOFD, VERDEEL, LENGTE, BREED, GEWICHT, VOORRAAD) values "
                  "('Q188A', '8-150', '8-150', 5000, 2150, 32.5, 50)");
        Uitvoeren("insert into SUPPORT (NUMID, LENGTE, GEWICHT, VOORRAAD) values ('H23', 600, 2.5, 100)");
        QString f = (Segment("020170320170", Plus90) + Segment("320170320020", "")).leftJustified(700, ' ');
        Uitvoeren("insert into STAAF (NUMID, DEEL1, DEEL2, DEEL3, DEEL4) values ('005', ?, ?, ?, ?)",
                  {f.mid(0, 210), f.mid(210, 210), f.mid(420, 210), f.mid(630, 70)});
    }
    void cleanupTestCase()
    {
        db.reset();
        kk::Klok::Terug();
    }

    void vanKnikkaartTotLevering()
    {
        // The set-up switches waybills and stock on; the start reads them back.
        ParameterW1[10] = 1;
        ParameterW1[13] = 1;
        modParameters::BewaarParameters();
        ParameterW1.fill(0);
        LeesParameters();
        QVERIFY(Parameter::VoorraadAan());
        QVERIFY(Parameter::VrachtbrievenAan());
        VoorraadBoeken = true;  // no stock user named: everyone books

        // The project, its part, a schedule and three posts, from the keyboard.
        QPointer<frmAlgemeen> editor = kk::OpenEditor();
        kk::Deel<QToolButton>(editor, "cmdNew", 0)->click();
        Invoer("Brug\n");
        Invoer("Bouw\n");
        for (int i = 4; i < 11; ++i) Invoer("\n");
        Invoer("5\n\n\n\n\n12000\n0\nn");
        kk::AltO(editor);
        kk::Tekstbox(editor, 1)->setFocus();
        Ctrl(Qt::Key_Down);
        kk::Deel<QToolButton>(editor, "cmdNew", 1)->click();
        Invoer("Fundering\n7\n4\n1200");
        kk::AltO(editor);
        Ctrl(Qt::Key_Down);
        kk::Deel<QToolButton>(editor, "cmdNew", 3)->click();
        Invoer("Poeren\nT-1\njb\n\n20\nj\n2");
        kk::AltO(editor);
        Ctrl(Qt::Key_Down);
        QCOMPARE(editor->Stand().Niveau, qint16(4));
        kk::Deel<QToolButton>(editor, "cmdNew", 4)->click();
        Invoer("5\n12\n3x4\n100\n150\n\nrd\n\n\n\n\n");  // a shaped bar from the stirrup automat
        Invoer("n\nq188a\n2\n\n\n\n\n\n\n\n");            // two meshes
        Invoer("s\nh23\n4\n\n\n\n\n\n");                  // four supports
        QTest::keyClick(Focus(), Qt::Key_Escape);
        Ctrl(Qt::Key_Up);
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        const QString posttabel = Posttabelnaam(editor->Stand().ProjectID);
        QCOMPARE(Kolom("select concat(SOORT,'|',DIAMETER,'|',AANTAL,'|',BUIGBEW,'|',BGEWICHT) from " + posttabel + " order by NUMID"),
                 (QStringList{"9|12|3*4|A|26.64", "N|Q188A|2||65.00", "S|H23|4||10.00"}));
        QCOMPARE(Kolom("select GEWICHT from KNIKKAART"), QStringList{"101.64"});
        delete editor;
        QCOMPARE(Lijstkleur(), QColor(255, 255, 255));

        // The waybill: the project's schedule selected and saved.
        frmVrachtbrief vracht;
        vracht.show();
        QApplication::setActiveWindow(&vracht);
        QVERIFY(QTest::qWaitForWindowActive(&vracht));
        QCOMPARE(Focus(), vracht.Veldvak(2));
        Invoer("1\n");
        auto* grid = vracht.findChild<QTableWidget*>("Grid");
        QCOMPARE(grid->rowCount(), 1);
        QHeaderView* kop = grid->horizontalHeader();
        QTest::mousePress(kop->viewport(), Qt::LeftButton, {}, QPoint(kop->sectionViewportPosition(1) + 5, 5));
        kk::Deel<QPushButton>(&vracht, "cmdOK")->click();
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(vracht.HuidigNummer(), QStringLiteral("2024030001"));
        QCOMPARE(Kolom("select VRNR from KNIKKAART"), QStringList{"2024030001"});
        QCOMPARE(Kolom("select concat(GEWICHT,'|',BEWERKING,'|',DATUM) from VRACHTBRIEF"),
                 QStringList{"101.64|0|2024-03-12"});
        QCOMPARE(Kolom("select count(*) from VOORRAADMUTATIE"), QStringList{"0"});  // a save books nothing

        // Reported ready: the items stand in the ready-made stock.
        kk::Deel<QToolButton>(&vracht, "cmdGereed", 0)->click();
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(vracht.VrachtStatus(), 1);
        QVERIFY(kk::Deel<QToolButton>(&vracht, "cmdGereed", 1)->isEnabled());
        QCOMPARE(Kolom("select concat(GVOORRAADR,'|',VOORRAADR) from DIAMETER"), QStringList{"26.64|0.00"});
        QCOMPARE(Kolom("select concat(GVOORRAAD,'|',VOORRAAD) from NET"), QStringList{"2|50"});
        QCOMPARE(Kolom("select concat(GVOORRAAD,'|',VOORRAAD) from SUPPORT"), QStringList{"4|100"});
        QCOMPARE(Lijstkleur(), QColor(192, 192, 192));

        // Delivered: out of the ready-made stock and out of the stock.
        kk::Deel<QToolButton>(&vracht, "cmdGereed", 1)->click();
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(vracht.VrachtStatus(), 2);
        QCOMPARE(Kolom("select BEWERKING from VRACHTBRIEF"), QStringList{"2"});
        QCOMPARE(Kolom("select concat(GVOORRAADR,'|',VOORRAADR) from DIAMETER"), QStringList{"0.00|-26.64"});
        QCOMPARE(Kolom("select concat(GVOORRAAD,'|',VOORRAAD) from NET"), QStringList{"0|48"});
        QCOMPARE(Kolom("select concat(GVOORRAAD,'|',VOORRAAD) from SUPPORT"), QStringList{"0|96"});
        QCOMPARE(Kolom("select concat(SOORT,'|',MUTATIE,'|',AANTAL,'|',GEWICHT,'|',OMSCHRIJVING) from VOORRAADMUTATIE "
                       "where SOORT='N' order by ID"),
                 (QStringList{"N|2|2.00|65.00|Vrachtbrief 2024030001", "N|1|2.00|65.00|Vrachtbrief 2024030001",
                              "N|3|2.00|65.00|Vrachtbrief 2024030001"}));
        QCOMPARE(Kolom("select count(*) from VOORRAADMUTATIE"), QStringList{"9"});
        QCOMPARE(Kolom("select count(*) from VOORRAADFOUTEN"), QStringList{"0"});
        QCOMPARE(Lijstkleur(), QColor(255, 0, 0));

        // On paper, with no printer installed: the print button and the month's batch each give a
        // PDF that shows the waybill, its schedule and its total.
        QTemporaryDir uit;
        qputenv("KNIKKAARTEN_AFDRUKMAP", uit.path().toUtf8());
        kk::Afdrukken::ZetPrinterlijst({}, QString());
        auto pdfTekst = [&](const QString& map) {
            const QStringList pdfs = QDir(map).entryList({"*.pdf"});
            if (pdfs.size() != 1) return QString();
            return kk::LeesPdf(QDir(map).filePath(pdfs.first())).value_or(QString()).simplified();
        };
        auto toont = [](const QString& t) {
            for (const char* s : {"Vrachtbrief", "2024030001", "Poeren", "101,64", "Totaal levering"})
                if (!t.contains(QString::fromUtf8(s))) return false;
            return true;
        };
        OpmaakZQW = true;  // as the main window's first activation sets it
        QDir(uit.path()).mkdir("knop");
        qputenv("KNIKKAARTEN_AFDRUKMAP", QDir(uit.path()).filePath("knop").toUtf8());
        dialogen.invoer.enqueue(QStringLiteral("1"));
        QVERIFY(kk::Deel<QToolButton>(&vracht, "cmdPrint")->isEnabled());
        kk::Deel<QToolButton>(&vracht, "cmdPrint")->click();
        auto bewaard = [&] {  // the one message of a print without a printer: where the PDF went
            const bool een = dialogen.berichten.size() == 1 && dialogen.berichten.first().contains("bewaard als");
            dialogen.berichten.clear();
            return een;
        };
        QVERIFY(bewaard());
        const QString knop = pdfTekst(QDir(uit.path()).filePath("knop"));
        QVERIFY2(toont(knop), qPrintable(knop));

        QDir(uit.path()).mkdir("batch");
        qputenv("KNIKKAARTEN_AFDRUKMAP", QDir(uit.path()).filePath("batch").toUtf8());
        frmVrachtbriefs batch;
        batch.show();
        batch.Tekst[1]->setText(QStringLiteral("2024030001"));
        batch.Tekst[2]->setText(QStringLiteral("2024039999"));
        batch.OK();
        QVERIFY(bewaard());
        const QString reeks = pdfTekst(QDir(uit.path()).filePath("batch"));
        QVERIFY2(toont(reeks), qPrintable(reeks));
        kk::Afdrukken::ZetPrinterlijst({"Standaard"}, "Standaard");
        qunsetenv("KNIKKAARTEN_AFDRUKMAP");
    }
};

KK_TESTSUITE(tst_vrachtbriefketen, TstVrachtbriefketen, Widgets)
#include "tst_vrachtbriefketen.moc"
