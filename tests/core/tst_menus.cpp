// The menus of the main window: names, captions, visibility, the screens they open and the
// commands of the main window itself.
#include "Afdrukopzet.h"
#include "Afdrukrecorder.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Lijstvenster.h"
#include "core/MDIKnikkaarten.h"
#include "core/Register.h"
#include "core/Registratie.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QtTest>

using Soort = kk::Afdrukrecorder::Soort;

namespace {

// A bare child window that uses its name as both object name and caption, 300 by 200 pixels, for
// the factories to return.
class Nepscherm : public kk::Kindvenster {
public:
    explicit Nepscherm(const QString& naam) : kk::Kindvenster(naam, naam) { resize(300, 200); }
};

// A list window named frmLijstDiameters with caption "Diameterlijst", two columns, a width of
// 11000 twips and two data rows; the lettergrootte test measures against these.
class Neplijst : public kk::Lijstvenster {
public:
    Neplijst() : kk::Lijstvenster(QStringLiteral("frmLijstDiameters"), QStringLiteral("Diameterlijst"))
    {
        ZetKolommen({"10750Diameter", "71000Korrektie"});
        ZetVensterBreedte(11000);
        VoegRijToe({" 8", "0,50"});
        VoegRijToe({"10", "0,75"});
    }
};

// A log of what the factories opened: the names in order and the value of
// modKnikkaarten::AantalDelen at each opening; -1 until a screen opens.
struct Geopend {
    QStringList namen;
    int aantalDelen = -1;
};
Geopend geopend;

// Registers a factory under naam; the name is captured by value, so it outlives this call.
void Registreer(const QString& naam)
{
    kk::Register::ZetScherm(naam, [naam]() -> QWidget* {
        geopend.namen << naam;
        // AantalDelen is read when the screen is made, so a test sees the value the menu set just
        // before opening it.
        geopend.aantalDelen = modKnikkaarten::AantalDelen;
        // Only frmLijstDiameters gets the list window; every other registered name gets a
        // Nepscherm.
        if (naam == QLatin1String("frmLijstDiameters")) return new Neplijst;
        return new Nepscherm(naam);
    });
}


} // namespace

class TstMenus : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    // A temporary folder for the test file and the printing setup; it goes with the test object.
    QTemporaryDir map;

    // Sends WindowActivate straight to the main window, so its activation code runs without
    // showing or focusing it.
    void Activeer(MDIKnikkaarten& m)
    {
        QEvent e(QEvent::WindowActivate);
        QApplication::sendEvent(&m, &e);
    }
    // Finds a menu action by object name; the result is null when no action has that name.
    QAction* A(MDIKnikkaarten& m, const QString& naam) { return m.findChild<QAction*>(naam); }

private slots:
    void initTestCase()
    {
        kk::ZetAfdrukbegin(map.filePath("check.it"));
        db = std::make_unique<kk::Testdatabase>("kern_menus", QStringList{"WAARDES", "TALEN"});
        QVERIFY(db->ok());
        // The language code picks the column of TALEN; NE holds the Dutch texts, as menusVertaald
        // shows.
        modKnikkaarten::Taalcode = "NE";
        kk::kern::Registreer();
        // The test factories for these five names log every opening in geopend.
        for (const char* s : {"frmAlgemeen", "frmDiameter", "frmSymbolen", "frmLijstDiameters", "frmTaal"})
            Registreer(QString::fromLatin1(s));
        // Every printer setting names the one printer "P", which the Afdrukrecorder in the print
        // tests records.
        kk::ZetPrinters({"P"}, "P", {"P", "P", "P", "P", "P"});
    }
    void cleanupTestCase()
    {
        db.reset();
        kk::Afdrukken::WisPrinterlijst();
    }
    void init()
    {
        // Before each test the log and the collected messages are emptied, so each test checks
        // only what it caused itself.
        geopend = {};
        dialogen.berichten.clear();
    }

    // One row per action: object name, caption with its & mnemonic, parent menu ("" for a menu-bar
    // menu), and whether it is visible and enabled right after construction, before any
    // activation.
    void items_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("kop");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("zichtbaar");
        QTest::addColumn<bool>("aan");
        auto rij = [](const char* naam, const char* kop, const char* menu, bool zichtbaar, bool aan) {
            QTest::newRow(naam) << QString(naam) << QString::fromUtf8(kop) << QString(menu) << zichtbaar << aan;
        };
        rij("menuBestand", "&Bestand", "", true, true);
        rij("mnuKomtrole", "Kontrole vrd.muts", "menuBestand", false, true);
        rij("mnuTimer", "Timer aanzetten", "menuBestand", false, true);
        rij("mnuScherm", "&Schermafdruk", "menuBestand", true, true);
        rij("mnuVertaler", "&Vertalen kode", "menuBestand", false, true);
        rij("mnuTabellencheck", "&Tabellen controleren", "menuBestand", false, false);
        rij("mnuPrinter", "&Printers", "menuBestand", true, true);
        rij("mnuTaal", "&Taal", "menuBestand", true, true);
        rij("mnuEinde", "&Einde", "menuBestand", true, true);
        rij("menuKnikkaarten", "Knik&kaarten", "", true, true);
        rij("mnuAlgemeen", "&Algemeen", "menuKnikkaarten", true, true);
        rij("mnuKnikkaart", "&Knikkaart printen", "menuKnikkaarten", false, true);
        rij("mnuTotaalstaat", "&Totaalstaat", "menuKnikkaarten", false, true);
        rij("menuZoekenSymbolen", "&Zoeken staafsymbolen", "menuKnikkaarten", true, true);
        rij("mnuSymbolen_1", "1  Buiging", "menuZoekenSymbolen", true, true);
        rij("mnuSymbolen_2", "2  Buigingen", "menuZoekenSymbolen", true, true);
        rij("mnuSymbolen_9", "9  Buigingen", "menuZoekenSymbolen", true, true);
        rij("mnuZoekproject", "&Zoeken projectnummers", "menuKnikkaarten", true, false);
        rij("mnuVrachtbrief", "&Vrachtbrieven", "menuKnikkaarten", false, false);
        rij("menuTabellen", "&Tabellen", "", true, true);
        rij("mnuDiameter", "&Diameters", "menuTabellen", true, true);
        rij("mnuStaafsymbolen", "&Staafsymbolen", "menuTabellen", true, false);
        rij("mnuNetten", "&Netten", "menuTabellen", true, false);
        rij("mnuSupport", "&Supporten", "menuTabellen", true, false);
        rij("mnuVertalen", "&Vertalen", "menuTabellen", true, true);
        rij("menuLijsten", "&Lijsten", "", true, true);
        rij("mnuLijstDiamters", "&Diameters", "menuLijsten", true, true);
        rij("mnuStaaflijst", "Staafsymbolen", "menuLijsten", true, false);
        rij("mnuLijstnetten", "&Netten", "menuLijsten", true, false);
        rij("mnuProjecten", "&Projecten", "menuLijsten", true, false);
        rij("mnuKnikkaarten", "&Knikkaarten", "menuLijsten", true, false);
        rij("mnuLijstVrachtbrieven", "&Vrachtbrieven", "menuLijsten", false, false);
        rij("menuDummylijst", "", "menuLijsten", true, true);
        rij("menuLetter", "Letter&grootte", "menuLijsten", true, true);
        rij("mnuGrootte_8", "8", "menuLetter", true, true);
        rij("mnuGrootte_9", "9", "menuLetter", true, true);
        rij("mnuGrootte_10", "10", "menuLetter", true, true);
        rij("mnuGrootte_11", "11", "menuLetter", true, true);
        rij("mnuGrootte_12", "12", "menuLetter", true, true);
        rij("mnuGrootte_14", "14", "menuLetter", true, true);
        rij("mnuLijstprinten", "&Lijst printen", "menuLijsten", true, true);
        rij("mnuWindows", "&Window", "", true, true);
    }
    void items()
    {
        QFETCH(QString, naam);
        QFETCH(QString, kop);
        QFETCH(QString, menu);
        QFETCH(bool, zichtbaar);
        QFETCH(bool, aan);
        MDIKnikkaarten m;
        QAction* a = A(m, naam);
        QVERIFY2(a, qPrintable(naam));
        QCOMPARE(a->text(), kop);
        QCOMPARE(a->isVisible(), zichtbaar);
        // A hidden item is also disabled, so that no shortcut reaches it.
        if (zichtbaar) QCOMPARE(a->isEnabled(), aan);
        // Menu-bar menus have no parent menu to check.
        if (!menu.isEmpty()) {
            auto* ouder = m.findChild<QMenu*>(menu);
            QVERIFY(ouder);
            QVERIFY(ouder->actions().contains(a));
        }
    }

    void volgorde()
    {
        MDIKnikkaarten m;
        QStringList menus;
        for (QAction* a : m.menuBar()->actions()) menus << a->objectName();
        // The order of the menu bar: File, marking cards, tables, lists and the window menu last.
        QCOMPARE(menus, (QStringList{"menuBestand", "menuKnikkaarten", "menuTabellen", "menuLijsten", "mnuWindows"}));
        QStringList lijsten;
        for (QAction* a : m.findChild<QMenu*>("menuLijsten")->actions()) lijsten << a->objectName();
        // mnuPrintVrachtbrieven and mnuSpecs have places in this order although the items table
        // does not list them.
        QCOMPARE(lijsten, (QStringList{"mnuLijstDiamters", "mnuStaaflijst", "mnuLijstnetten", "mnuProjecten",
                                        "mnuKnikkaarten", "mnuLijstVrachtbrieven", "mnuPrintVrachtbrieven",
                                        "mnuSpecs", "menuDummylijst", "menuLetter", "mnuLijstprinten"}));
        QVERIFY(A(m, "menuDummylijst")->isSeparator());
        // Ctrl+S starts the screen print that schermafdruk sends as a key.
        QCOMPARE(A(m, "mnuScherm")->shortcut(), QKeySequence("Ctrl+S"));
    }

    // The public operation that does nothing: windows, captions and menus stay as they are.
    void scherm1()
    {
        MDIKnikkaarten m;
        // Opens the printer screen first, so there is an active child, a title and menu state for
        // Scherm1 to leave alone.
        A(m, "mnuPrinter")->trigger();
        QWidget* actief = m.ActiefKind();
        const QString titel = m.windowTitle();
        // Collects the names of the actions that are both visible and enabled.
        auto zichtbareItems = [&m] {
            QStringList namen;
            for (QAction* a : m.findChildren<QAction*>())
                if (a->isVisible() && a->isEnabled()) namen << a->objectName();
            return namen;
        };
        const QStringList zichtbaar = zichtbareItems();
        // invokeMethod succeeds only when Scherm1 is reachable through the meta-object system; it
        // is then also called directly.
        QVERIFY(QMetaObject::invokeMethod(&m, "Scherm1"));
        m.Scherm1();
        QCOMPARE(m.ActiefKind(), actief);
        // Still only the printer screen: Scherm1 opened nothing.
        QCOMPARE(m.Vensters()->subWindowList().size(), 1);
        QCOMPARE(m.windowTitle(), titel);
        QCOMPARE(zichtbareItems(), zichtbaar);
        QVERIFY(dialogen.berichten.isEmpty());
    }

    // testmodus is what the test file says; vrachtbrieven goes to ParameterW1[13], and only the
    // value 1 shows the freight items.
    void eersteActivering_data()
    {
        QTest::addColumn<bool>("testmodus");
        QTest::addColumn<int>("vrachtbrieven");
        QTest::newRow("gewoon") << false << 0;
        QTest::newRow("testmodus") << true << 0;
        QTest::newRow("vrachtbrieven") << false << 1;
        QTest::newRow("vrachtbrieven 2 telt niet") << false << 2;
    }
    void eersteActivering()
    {
        QFETCH(bool, testmodus);
        QFETCH(int, vrachtbrieven);
        QFile f(map.filePath("check.it"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A first line "oke" turns test mode on, "nee" leaves it off, as the visibility of
        // mnuTabellencheck shows.
        f.write(testmodus ? "oke\n" : "nee\n");
        f.close();
        modAlgemeen::ZetTestbestand(map.filePath("check.it"));
        modKnikkaarten::ParameterW1[13] = qint16(vrachtbrieven);
        // The firm name ends the window title after " - ".
        modKnikkaarten::Firmanaam = "Staalbuig BV";
        MDIKnikkaarten m;
        // The first activation sets which items show and the title, and opens frmAlgemeen once.
        Activeer(m);
        QCOMPARE(A(m, "mnuTabellencheck")->isVisible(), testmodus);
        QCOMPARE(A(m, "mnuVrachtbrief")->isVisible(), vrachtbrieven == 1);
        QCOMPARE(A(m, "mnuLijstVrachtbrieven")->isVisible(), vrachtbrieven == 1);
        QCOMPARE(A(m, "mnuPrintVrachtbrieven")->isVisible(), vrachtbrieven == 1);
        QCOMPARE(A(m, "mnuSpecs")->isVisible(), vrachtbrieven == 1);
        QVERIFY(!A(m, "mnuKomtrole")->isVisible());
        QVERIFY(!A(m, "mnuKnikkaart")->isVisible());
        QVERIFY(m.windowTitle().contains("Knikkaarten administratie"));
        QVERIFY(m.windowTitle().endsWith(" - Staalbuig BV"));
        QCOMPARE(geopend.namen, QStringList{"frmAlgemeen"});
        // Only the first activation counts.
        modKnikkaarten::ParameterW1[13] = 1;
        Activeer(m);
        QCOMPARE(A(m, "mnuVrachtbrief")->isVisible(), vrachtbrieven == 1);
        QCOMPARE(geopend.namen.size(), 1);
        // The test file and parameter 13 are pointed away and reset, so later tests start without
        // test mode and without freight items.
        modAlgemeen::ZetTestbestand(map.filePath("check.it-weg"));
        modKnikkaarten::ParameterW1[13] = 0;
    }

    void menusVertaald()
    {
        kk::Recordset antwoord;
        // TALEN is emptied, then gets one row with captions for menuBestand in NE, EN and DU.
        modKnikkaarten::Uitvoeren("delete from TALEN");
        modKnikkaarten::Uitvoeren("insert into TALEN (BASIS, SOORT, NE, EN, DU) values "
                                  "('menuBestand', 'mnu', '&Bestand', '&File', '&Datei')");
        modKnikkaarten::Taalcode = "EN";
        MDIKnikkaarten m;
        Activeer(m);
        // The language is set back right after activation; the caption stays English because it
        // was translated when the window activated.
        modKnikkaarten::Taalcode = "NE";
        QCOMPARE(A(m, "menuBestand")->text(), QString("&File"));
        // The other keys are now in TALEN with their Dutch text.
        antwoord.Open(modKnikkaarten::Verbinding,
                                       "select NE from TALEN where BASIS='mnuSymbolen_3' and SOORT='mnu'");
        // A key that had no row now has one, filled with its Dutch caption.
        QCOMPARE(antwoord.Tekst(0), QString("3  Buigingen"));
        antwoord.Open(modKnikkaarten::Verbinding,
                                       "select NE from TALEN where BASIS='mnuLijstDiamters' and SOORT='mnu'");
        QCOMPARE(antwoord.Tekst(0), QString("&Diameters"));
        // Closes the result set before the window and the database go.
        antwoord.Close();
    }

    void schermenOpenen()
    {
        MDIKnikkaarten m;
        A(m, "mnuDiameter")->trigger();
        A(m, "mnuDiameter")->trigger();
        QCOMPARE(m.Vensters()->subWindowList().size(), 2);  // two independent instances
        A(m, "mnuNetten")->trigger();  // not in this build: nothing
        QCOMPARE(m.Vensters()->subWindowList().size(), 2);
        // Each mnuSymbolen_n item sets AantalDelen to n + 1 before opening frmSymbolen: 3 gives 4,
        // 1 gives 2, 9 gives 10.
        A(m, "mnuSymbolen_3")->trigger();
        QCOMPARE(geopend.namen.last(), QString("frmSymbolen"));
        QCOMPARE(geopend.aantalDelen, 4);
        A(m, "mnuSymbolen_1")->trigger();
        QCOMPARE(geopend.aantalDelen, 2);
        A(m, "mnuSymbolen_9")->trigger();
        QCOMPARE(geopend.aantalDelen, 10);
        // mnuPrinter opens frmPrinter, whose frame has no maximize button.
        A(m, "mnuPrinter")->trigger();
        QCOMPARE(m.ActiefKind()->objectName(), QString("frmPrinter"));
        QVERIFY(!(kk::Kindvenster::Kader(m.ActiefKind())->windowFlags() & Qt::WindowMaximizeButtonHint));

        // A screen registered later is enabled when its menu opens.
        QVERIFY(!A(m, "mnuSupport")->isEnabled());
        // Registered only after the window was built, so mnuSupport is still disabled at first.
        kk::Register::ZetScherm("frmSupport", [] { return new Nepscherm("frmSupport"); });
        // Opening the tables menu checks the register again and enables the item.
        emit m.findChild<QMenu*>("menuTabellen")->aboutToShow();
        QVERIFY(A(m, "mnuSupport")->isEnabled());

        // mnuVertaler is checkable: each trigger toggles it.
        A(m, "mnuVertaler")->trigger();
        QVERIFY(A(m, "mnuVertaler")->isChecked());
        A(m, "mnuVertaler")->trigger();
        QVERIFY(!A(m, "mnuVertaler")->isChecked());
    }

    // No activation here, so only the two windows opened below are in the window menu.
    void vensterlijst()
    {
        MDIKnikkaarten m;
        A(m, "mnuDiameter")->trigger();
        A(m, "mnuLijstDiamters")->trigger();
        auto* lijst = m.findChild<QMenu*>("mnuWindows");
        // The window menu is rebuilt as it opens: one entry per child window, with its title; the
        // active one is checked.
        emit lijst->aboutToShow();
        QCOMPARE(lijst->actions().size(), 2);
        QVERIFY(lijst->actions()[0]->text().contains("frmDiameter"));
        QVERIFY(lijst->actions()[1]->text().contains("Diameterlijst"));
        QVERIFY(lijst->actions()[1]->isChecked());
        // Triggering an entry makes its window the active child.
        lijst->actions()[0]->trigger();
        QCOMPARE(m.ActiefKind()->objectName(), QString("frmDiameter"));
    }

    void lettergrootte()
    {
        MDIKnikkaarten m;
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QVERIFY(m.SluitKinderen());  // the editor that the first activation opened
        A(m, "mnuGrootte_12")->trigger();  // no child window: nothing
        A(m, "mnuLijstDiamters")->trigger();
        // The active child must be the list window that the factory made.
        auto* lijst = dynamic_cast<Neplijst*>(m.ActiefKind());
        QVERIFY(lijst);
        // In the frame the window keeps its own size, and the resize rule still holds.
        QVERIFY(qAbs(lijst->VensterBreedte() - 11000) < 15);
        QVERIFY(qAbs(lijst->VensterHoogte() - 4545) < 15);
        lijst->ZetVensterBreedte(9000);
        QVERIFY(qAbs(lijst->VensterBreedte() - 9000) < 15);
        // QTRY_VERIFY polls until it holds, so pending events can resize the window before its
        // width is read.
        QTRY_VERIFY(qAbs(kk::Twips::VanPixels(lijst->width()) - 9000) < 15);
        // 9000 less the 100-twip margin gives 8900.
        QVERIFY(qAbs(kk::Twips::VanPixels(lijst->Grid->width()) - 8900) <= 15);
        // The size command reaches the active list window: its label shows 14 and its cells use 14
        // points.
        A(m, "mnuGrootte_14")->trigger();
        QCOMPARE(lijst->Letter->text(), QString("14"));
        QCOMPARE(lijst->Grid->item(2, 1)->font().pointSize(), 14);
        A(m, "mnuDiameter")->trigger();  // the editor is active now
        // The editor is active now, so the command leaves the list alone and its label keeps 14.
        A(m, "mnuGrootte_9")->trigger();
        QCOMPARE(lijst->Letter->text(), QString("14"));

        // The list print uses the size the label shows.
        m.Vensters()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(kk::Kindvenster::Kader(lijst)));
        // The recorder listens on "P" and keeps every print job with what was drawn.
        kk::Afdrukrecorder rec("P");
        A(m, "mnuLijstprinten")->trigger();
        const auto* titel = rec.ZoekTekst(lijst->windowTitle());
        QVERIFY(titel);
        // The title was printed at 14 points, the size the label shows.
        QCOMPARE(titel->letter.grootte, 14.0);
        // 750 twips at 14 points hold 4 characters (4,29).
        QVERIFY(rec.ZoekTekst("10  "));
    }

    void schermafdruk()
    {
        kk::Afdrukrecorder rec("P");
        MDIKnikkaarten m;
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QVERIFY(m.SluitKinderen());  // the editor that the first activation opened
        // With no child window the screen print starts and ends a job, prints no page and shows no
        // message.
        QTest::keyClick(&m, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(rec.Opdrachten(), 1);  // begun and ended, nothing printed
        QCOMPARE(rec.Van(Soort::Einde)[0].paginas, 0);
        QVERIFY(dialogen.berichten.isEmpty());

        A(m, "mnuDiameter")->trigger();
        QWidget* kader = kk::Kindvenster::Kader(m.ActiefKind());
        // With frmDiameter active, the second job holds one picture of the frame.
        QTest::keyClick(&m, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(rec.Opdrachten(), 2);
        auto p = rec.Van(Soort::Plaatje);
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0].apparaat, QString("P"));
        QCOMPARE(p[0].kopieen, 1);
        // The picture spans from (0, 0) to the frame's size in twips.
        QCOMPARE((QList<double>{p[0].x, p[0].y, p[0].x2, p[0].y2}),
                 (QList<double>{0, 0, double(kk::Twips::VanPixels(kader->width())),
                                double(kk::Twips::VanPixels(kader->height()))}));
        // The size of the picture itself is filled in as well.
        QVERIFY(!p[0].plaatjesmaat.isEmpty());
        m.SluitKinderen();
    }
};

KK_TESTSUITE(tst_menus, TstMenus, Widgets)
#include "tst_menus.moc"

