// The waybill list: the range dialog's fields, the rows of a range with their weights, and the
// list window under the main window's font-size and list-print commands.
#include "Afdrukopzet.h"
#include "Afdrukrecorder.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Klok.h"
#include "core/Lijstafdruk.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "waybills/Registratie.h"
#include "core/Bereikvenster.h"
#include "waybills/Vrachtbrieflijst.h"
#include "waybills/frmVrachtbrieflijst.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include "core/Twips.h"

#include <QScreen>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using namespace modKnikkaarten;
using namespace kk::vrachtbrieven;

namespace {

// Collects one grid row as its column texts, taken through the window's Tekst; row 0 holds the
// captions, so data rows start at 1.
QStringList RijVrachtbrieflijst(kk::Lijstvenster& w, int r)
{
    QStringList c;
    for (int k = 0; k < w.Grid->columnCount(); ++k) c << w.Tekst(r, k);
    return c;
}

// Builds a list window for the range van..tm through Bereik10 and shows it; the caller owns the
// returned window, which lijst and leeg_bereik_en_quotes wrap in a unique_ptr.
frmLijstVrachtbrieven* OpenLijst(const QString& van, const QString& tm)
{
    auto* w = new frmLijstVrachtbrieven(kk::Bereik10(van, tm));
    w->show();
    return w;
}

} // namespace

// The test functions share one test database, filled once in initTestCase; NepDialogen records the
// messages that would otherwise appear.
class TstVrachtbrieflijst : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        // Only these tables are set up; VRACHTBRIEFREGEL comes later from
        // AanvullendeTabellenMaken, once the base rows exist.
        db = std::make_unique<kk::Testdatabase>("stamtabellen_vrachtbrieflijst",
                                                QStringList{"PROJECT", "KNIKKAART", "VRACHTBRIEF", "TALEN", "WAARDES"});
        QVERIFY(db->ok());
        kk::vrachtbrieven::Registreer();
        // The clock is fixed in March 2021, so an empty range means 2021030001 to 2021039999 and
        // 2021040001 falls outside it.
        kk::Klok::Zet(QDateTime(QDate(2021, 3, 15), QTime(9, 0)));
        Verbinding.Uitvoeren("insert into PROJECT (ID,NUMID,OMSCHRY) values (7,'0000000123','Kantoor Ø12'),"
                             "(8,'0000000456','Brug')");
        // 2021030003's project is gone; 2021040001 lies outside March.
        Verbinding.Uitvoeren(
            "insert into VRACHTBRIEF (NUMID,KOPID,DATUM,AFLADR,AFLPL,BEWERKING) values "
            "('2021030002',7,'2021-03-12','Kade 1','Rotterdam',0),"
            "('2021030001',8,'2021-03-02','Dijk 9','Zwolle',1),"
            "('2021030003',99,'2021-03-13','Weg 2','Ede',0),"
            "('2021030004',8,'2021-03-14','Laan 3','Delft',9),"
            "('2021040001',7,'2021-04-01','Kade 1','Rotterdam',0)");
        // 00001 and 00002 give 2021030002 a weight of 1234,50 + 10,00 = 1244,500; 00003 belongs to
        // the April waybill and 00004 to none.
        Verbinding.Uitvoeren("insert into KNIKKAART (NUMID,GEWICHT,VRNR) values ('00001',1234.50,'2021030002'),"
                             "('00002',10.00,'2021030002'),('00003',99,'2021040001'),('00004',5,'')");
        // The subsequent delivery 2021030004 carries 00001 (also on 2021030002 by its number) and
        // 00004, the latter registered twice, and a schedule that no longer exists; a row that
        // registers 00003 for the normal waybill 2021030001 adds nothing to it.
        kk::schema::AanvullendeTabellenMaken(Verbinding);
        // A row's NUMID is a space followed by the schedule's ID, so it points at the schedule by
        // ID, not by its number.
        Verbinding.Uitvoeren("insert into VRACHTBRIEFREGEL (ID,NUMID) select v.ID,concat(' ',k.ID) from VRACHTBRIEF as v "
                             "join KNIKKAART as k on k.NUMID in ('00001','00004') where v.NUMID='2021030004'");
        // The ' 9999' row points at no schedule and the extra 00004 row repeats one. The expected
        // weight of 2021030004 is 1234,50 + 5 = 1239,500, so each schedule counts once. The 00003
        // row on 2021030001 is ignored because that waybill's BEWERKING is 1, not 9.
        Verbinding.Uitvoeren("insert into VRACHTBRIEFREGEL (ID,NUMID) select ID,' 9999' from VRACHTBRIEF "
                             "where NUMID='2021030004' union all select v.ID,concat(' ',k.ID) from VRACHTBRIEF as v "
                             "join KNIKKAART as k on k.NUMID='00004' where v.NUMID='2021030004' union all "
                             "select v.ID,concat(' ',k.ID) from VRACHTBRIEF as v join KNIKKAART as k on k.NUMID='00003' "
                             "where v.NUMID='2021030001'");
    }
    void cleanupTestCase()
    {
        kk::Klok::Terug();
        db.reset();
    }
    // Clears the recorded messages, so a test's final isEmpty check covers only that test.
    void init() { dialogen.berichten.clear(); }

    // veld 1 is the lower bound and 2 the upper. The date passed in supplies the year and month
    // for the short forms: "12" becomes sequence 0012 of March 2021, and "2/0" becomes month 2
    // starting at 0001 or ending at 9999.
    void grenzen_data()
    {
        QTest::addColumn<int>("veld");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("grens");
        QTest::newRow("leeg van") << 1 << "" << "2021030001";
        QTest::newRow("leeg t/m") << 2 << "" << "2021039999";
        QTest::newRow("volgnummer") << 1 << "12" << "2021030012";
        QTest::newRow("maand van") << 1 << "2/0" << "2021020001";
        QTest::newRow("maand t/m") << 2 << "2/0" << "2021029999";
        QTest::newRow("heel nummer") << 2 << "2020110007" << "2020110007";
    }
    void grenzen()
    {
        QFETCH(int, veld);
        QFETCH(QString, getypt);
        QFETCH(QString, grens);
        QCOMPARE(Vrachtbriefgrens(veld, getypt, QDate(2021, 3, 15)), grens);
    }

    void bereikvenster()
    {
        frmVrachtbrieflijst w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLineEdit* van = w.Veld(1);
        QLineEdit* tm = w.Veld(2);
        QCOMPARE(van->text(), QString("2021030001"));
        QCOMPARE(tm->text(), QString("2021039999"));
        QCOMPARE(van->toolTip(), QString("JJJJMM/VVVV"));
        QCOMPARE(QApplication::focusWidget(), van);
        // The field starts out holding 2021030001, so the typed "5" replaces it instead of being
        // appended.
        QTest::keyClicks(van, "5");  // the first key empties the field
        QCOMPARE(van->text(), QString("5"));
        QTest::keyClick(van, Qt::Key_Return);  // Enter moves on and opens nothing
        // Leaving the field expands the "5" to sequence 0005 of the current month.
        QCOMPARE(van->text(), QString("2021030005"));
        QCOMPARE(QApplication::focusWidget(), tm);
        QTest::keyClicks(tm, "2/0");
        QTest::keyClick(tm, Qt::Key_Return);
        QCOMPARE(tm->text(), QString("2021029999"));
        QCOMPARE(QApplication::focusWidget(), van);
        // Escape puts both fields back to the whole current month.
        QTest::keyClick(van, Qt::Key_Escape);  // back to the whole month, the dialog stays
        QCOMPARE(van->text(), QString("2021030001"));
        QCOMPARE(tm->text(), QString("2021039999"));
        QVERIFY(w.isVisible());
        QTest::keyClicks(van, "2");
        // OK hides the dialog and opens a list window, which the test then finds among the
        // top-level widgets; if there are several, the last one found is used.
        w.OK();
        QVERIFY(!w.isVisible());
        frmLijstVrachtbrieven* lijst = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<frmLijstVrachtbrieven*>(t)) lijst = l;
        QVERIFY(lijst);
        QCOMPARE(lijst->Bereik(), (kk::Lijstbereik{"2021030002", "2021039999"}));
        // One caption row plus 2021030002 and 2021030004; 2021030003 is left out because project
        // 99 does not exist.
        QCOMPARE(lijst->AantalRijen(), 1 + 2);
        QCOMPARE(lijst->Tekst(1, 0), QString("2021030002"));
        // The list window is not parented to the dialog, so the test deletes it.
        delete lijst;
    }

    void lijst()
    {
        std::unique_ptr<frmLijstVrachtbrieven> w(OpenLijst("2021030001", "2021039999"));
        QCOMPARE(w->windowTitle(), QString("Vrachtbrieven lijst"));
        // Wider than the 11900 it was given: its columns take 12600 twips, as far as the screen allows.
        int kolommen = 0;
        for (int k = 0; k < w->Grid->columnCount(); ++k) kolommen += w->Grid->columnWidth(k);
        // The 15 twips allow for rounding when pixels are converted to twips.
        QVERIFY(w->VensterBreedte() >= 11900 - 15);
        // Either the viewport is wide enough for every column, or the window has reached the
        // screen's available width.
        QVERIFY(w->Grid->viewport()->width() >= kolommen || w->VensterBreedte() >= kk::Twips::VanPixels(w->screen()->availableGeometry().width()) - 15);
        QCOMPARE(RijVrachtbrieflijst(*w, 0), (QStringList{"Vrachtbrief", "Datum", "Project", "Afleveradres", "Afleverplaats", "Gewicht"}));
        // Number order; the waybill of a deleted project is missing; a waybill without schedules
        // weighs nothing, a subsequent delivery what is registered for it.
        QCOMPARE(w->AantalRijen(), 1 + 3);
        // 2021030001 has no schedules linked through VRNR, and its VRACHTBRIEFREGEL row does not
        // count, so its weight is 0,000.
        QCOMPARE(RijVrachtbrieflijst(*w, 1), (QStringList{"2021030001", "02-03-2021", "0000000456 Brug", "Dijk 9", "Zwolle",
                                          "0,000"}));
        QCOMPARE(RijVrachtbrieflijst(*w, 2), (QStringList{"2021030002", "12-03-2021", "0000000123 Kantoor Ø12", "Kade 1", "Rotterdam",
                                          "     1244,500"}));
        QCOMPARE(w->Tekst(3, 0), QString("2021030004"));
        QCOMPARE(w->Tekst(3, 5), QString("     1239,500"));
        QCOMPARE(w->Kolomuitlijning(5), 7);

        // A caption click keeps the order.
        QHeaderView* kop = w->Grid->horizontalHeader();
        // The click lands 5 pixels inside the section of column 4, at half the header's height.
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, {},
                          QPoint(kop->sectionViewportPosition(4) + 5, kop->height() / 2));
        QCOMPARE(w->Tekst(1, 0), QString("2021030001"));

        // The main window's commands act on it.
        QVERIFY(kk::ZetLettergrootte(w.get(), 12));
        QCOMPARE(w->Letter->text(), QString("12"));
        QCOMPARE(w->Grid->item(2, 0)->font().pointSize(), 12);
        // Going back to 8 keeps the later print checks independent of the larger font.
        QVERIFY(kk::ZetLettergrootte(w.get(), 8));
        kk::ZetPrinters({"Lijstenprinter"}, "Lijstenprinter", {"Lijstenprinter", "Lijstenprinter", "", "", ""});
        // The recorder captures the print jobs sent to that printer, and the test reads back its
        // jobs and texts.
        kk::Afdrukrecorder rec(QStringLiteral("Lijstenprinter"));
        w->resize(200, 200);  // narrow enough for the page: no question
        kk::LijstPrinten(w.get());
        // Clears the printer list set up just before, so other tests do not see it.
        kk::Afdrukken::WisPrinterlijst();
        QCOMPARE(rec.Opdrachten(), 1);
        QVERIFY(rec.ZoekTekst("Vrachtbrieven lijst"));
        bool gevonden = false;
        // The list's cells may be padded, so they are trimmed before they are compared with the
        // number.
        for (const auto& e : rec.Teksten()) gevonden = gevonden || e.tekst.trimmed() == "2021030002";
        QVERIFY(gevonden);
        QVERIFY(dialogen.berichten.isEmpty());
    }

    void leeg_bereik_en_quotes()
    {
        // A bound range: quotes are only characters of the number.
        for (const auto& [van, tm] : {std::pair{"2021050001", "2021059999"}, std::pair{"2021039999", "2021030001"},
                                      std::pair{"x' or ''='", "z\" or \"\"=\""}}) {
            std::unique_ptr<frmLijstVrachtbrieven> w(OpenLijst(van, tm));
            QCOMPARE(w->AantalRijen(), 2);
            QCOMPARE(RijVrachtbrieflijst(*w, 1), QStringList(6, QString()));
        }
        QVERIFY(dialogen.berichten.isEmpty());
    }
};

// Registers the suite under tst_vrachtbrieflijst with the Widgets kind, which the window tests
// need.
KK_TESTSUITE(tst_vrachtbrieflijst, TstVrachtbrieflijst, Widgets)
#include "tst_vrachtbrieflijst.moc"
