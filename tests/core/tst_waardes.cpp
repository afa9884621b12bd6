/*
 * Tests the key-value store in WAARDES (BewaarWaarde, LeesWaarde, the key shape from Sleutelvorm,
 * and reading keys ahead), together with the placement of child windows in the MDIKnikkaarten
 * frame. It also covers the 21-character placement text and the reading of company data,
 * parameters and database version. Keys are padded to 50 characters, and keys not starting with
 * PAR are cut to 30 first. A check file holding "OKE" turns on a test mode in which nothing is
 * saved. ProefvensterWaardes refuses to close while gewijzigd is set, counts the attempts and can
 * move the focus when loaded. init empties WAARDES before every test.
 */
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Kindvenster.h"
#include "core/MDIKnikkaarten.h"
#include "core/Tekens.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QtTest>

using namespace modKnikkaarten;

namespace {
// A child window that refuses to close while it holds a change, as the editors do.
class ProefvensterWaardes : public kk::Kindvenster {
public:
    // Name and caption are the same. The 200 by 100 size comes back later as the window's size
    // when it is not maximized.
    explicit ProefvensterWaardes(const QString& naam) : Kindvenster(naam, naam) { resize(200, 100); }
    // While true, Sluiten returns false and the window stays open.
    bool gewijzigd = false;
    // Counts every call to Sluiten, refused or not.
    int sluitpogingen = 0;
    // A control that takes the focus when the window has loaded, as some forms do.
    QWidget* focusBijLaden = nullptr;
protected:
    // Moves the focus to focusBijLaden when set, so a test can have the window take the focus
    // while it loads.
    void Geladen() override
    {
        if (focusBijLaden) focusBijLaden->setFocus();
    }
    // Returning false refuses the close; sluitenStoptBijWeigering shows the frame then stops
    // closing.
    bool Sluiten() override
    {
        ++sluitpogingen;
        return !gewijzigd;
    }
};
}

class TstWaardes : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    QTemporaryDir testmap;

    // Writes the check file anew: "OKE" turns test mode on, and testmodusBewaartNiets shows saves
    // are then skipped. "nee" turns it off.
    void ZetTestmodus(bool aan)
    {
        QString pad = testmap.filePath("check.it");
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(aan ? "OKE" : "nee");
        f.close();
        modAlgemeen::ZetTestbestand(pad);
    }

private slots:
    void initTestCase()
    {
        // Sends QStandardPaths locations to test folders, so the run leaves the user's own ones
        // alone.
        QStandardPaths::setTestModeEnabled(true);
        // Test mode off, so saves in the tests reach the database.
        ZetTestmodus(false);
        db = std::make_unique<kk::Testdatabase>("kern_waardes", QStringList{"WAARDES", "PARAMETER", "BEDRIJFSNAAM", "VERSIE"});
        QVERIFY(db->ok());
    }
    void cleanupTestCase() { db.reset(); }
    void init() { Uitvoeren("delete from WAARDES"); }

    void sleutelvorm_data()
    {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("vorm");
        // A short key is padded with spaces to 50.
        QTest::newRow("venster") << "frmAlgemeen" << QString("frmAlgemeen").leftJustified(50);
        QTest::newRow("PAR") << "PARVOORRAADGEBRUIKER" << QString("PARVOORRAADGEBRUIKER").leftJustified(50);
        QTest::newRow("par klein is per gebruiker") << "parx" << QString("parx").leftJustified(50);
        // A 40-character key not starting with PAR is cut to 30 and padded with 20 spaces.
        QTest::newRow("40 tekens") << QString(40, 'a') << QString(30, 'a') + QString(20, ' ');
        // A PAR key of 60 is cut to 50: "PAR" plus 47 b's.
        QTest::newRow("PAR van 60") << "PAR" + QString(57, 'b') << "PAR" + QString(47, 'b');
    }
    void sleutelvorm()
    {
        QFETCH(QString, sleutel);
        QFETCH(QString, vorm);
        QCOMPARE(Sleutelvorm(sleutel), vorm);
    }

    void bewarenEnLezen()
    {
        kk::Recordset antwoord;
        // An absent key reads as an empty string.
        QCOMPARE(LeesWaarde("FAKTUURTAAL"), QString());
        BewaarWaarde("FAKTUURTAAL", "2");
        // Saving the same key again replaces the value instead of adding a row, as the count of
        // one shows.
        BewaarWaarde("FAKTUURTAAL", "3");
        QCOMPARE(LeesWaarde("FAKTUURTAAL"), QString("3"));
        antwoord.Open(Verbinding, "select count(*) from WAARDES");
        QCOMPARE(antwoord.Getal(0), 1.0);
        // A long key is stored and read by its first 30 characters.
        BewaarWaarde(QString(30, 'k') + "0123456789", "lang");
        QCOMPARE(LeesWaarde(QString(30, 'k') + "anders...."), QString("lang"));
        // Values with quotes and a value longer than the column.
        BewaarWaarde("PARVOORRAADGEBRUIKER", "o'Brien \"x\"");
        QCOMPARE(LeesWaarde("PARVOORRAADGEBRUIKER"), QString("o'Brien \"x\""));
        // A 60-character value is cut to the column's 50.
        BewaarWaarde("PARVOORRAADGEBRUIKER", QString(60, 'z'));
        QCOMPARE(LeesWaarde("PARVOORRAADGEBRUIKER"), QString(50, 'z'));
    }

    // Keys read ahead together give what their reads one by one give: the first of two rows of
    // a key, a key the server matches regardless of case, nothing for an absent key; each is
    // handed out once, and a value saved meanwhile is read anew.
    void vooruitGelezenZoalsApart()
    {
        // Two rows for one key and a lower-case key, all in the shape Sleutelvorm gives.
        Uitvoeren("insert into WAARDES (ID, SCHERM, INHOUD) values (0, ?, 'eerste'), (0, ?, 'tweede'), (0, ?, 'klein')",
                  {Sleutelvorm("PARVOORRAADGEBRUIKER"), Sleutelvorm("PARVOORRAADGEBRUIKER"),
                   Sleutelvorm("frmalgemeen")});
        const QStringList sleutels = {"PARVOORRAADGEBRUIKER", "frmAlgemeen", "FAKTUURTAAL", "frmDiameter"};
        QStringList apart;
        for (const QString& s : sleutels) apart << LeesWaarde(s);
        QCOMPARE(apart, QStringList({"eerste", "klein", "", ""}));

        // Reads all four keys in one go. The update after it changes every row, yet the keys read
        // ahead still give their old values.
        LeesWaardenVooruit(sleutels);
        Uitvoeren("update WAARDES set INHOUD='later'");
        // A save after the read-ahead wins over the copy read ahead.
        BewaarWaarde("frmDiameter", "bewaard");
        QStringList vooruit;
        for (const QString& s : sleutels) vooruit << LeesWaarde(s);
        QCOMPARE(vooruit, QStringList({"eerste", "klein", "", "bewaard"}));
        // After being handed out once, the key is read from the server again and gives the updated
        // value.
        QCOMPARE(LeesWaarde("PARVOORRAADGEBRUIKER"), QString("later"));
        // Drops what is still held from the read-ahead, so later tests read from the server.
        VergeetVoorgelezen();
    }

    // Characters outside the basic plane count once and are never cut in half.
    void tekensBuitenHetBasisvlak_data()
    {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<QString>("opgeslagen");
        // One character outside the basic plane, two UTF-16 units long.
        const QString lach = QString::fromUtf8("😀");
        // 49 a's and the emoji make 50 characters, which fit.
        QTest::newRow("past precies") << "frmLach" << QString(49, 'a') + lach << QString(49, 'a') + lach;
        // 51 characters: the emoji is dropped whole rather than split.
        QTest::newRow("valt er heel af") << "frmLach" << QString(50, 'a') + lach << QString(50, 'a');
        // Cut at 30 characters, 29 s's plus the emoji, then padded to 50.
        QTest::newRow("in de sleutel") << QString(29, 's') + lach + "rest" << "w" << "w";
        // "PAR", 46 p's, the emoji and "x" make 51 characters; cut to 50, the emoji stays whole.
        QTest::newRow("PAR-sleutel") << "PAR" + QString(46, 'p') + lach + "x" << lach << lach;
    }
    void tekensBuitenHetBasisvlak()
    {
        QFETCH(QString, sleutel);
        QFETCH(QString, waarde);
        QFETCH(QString, opgeslagen);
        BewaarWaarde(sleutel, waarde);
        QCOMPARE(LeesWaarde(sleutel), opgeslagen);
        kk::Recordset r;
        r.Open(Verbinding, "select INHOUD from WAARDES where SCHERM=?", {Sleutelvorm(sleutel)});
        QCOMPARE(r.Tekst(0), opgeslagen);
        // Neither a replacement character nor "?" may show up, so the character must reach the
        // server and come back intact.
        QVERIFY(!r.Tekst(0).contains(QChar(0xFFFD)) && !r.Tekst(0).contains('?'));
        // AantalTekens counts characters, not UTF-16 units, so every key shape is 50.
        QCOMPARE(kk::AantalTekens(Sleutelvorm(sleutel)), 50);
    }

    void testmodusBewaartNiets()
    {
        // Leading spaces in a value are kept.
        BewaarWaarde("frmProef", "  120  450");
        ZetTestmodus(true);
        // In test mode neither the change to an existing row nor a new key is written.
        BewaarWaarde("frmProef", "99999 9999");
        BewaarWaarde("frmNieuw", "1");
        ZetTestmodus(false);
        QCOMPARE(LeesWaarde("frmProef"), QString("  120  450"));
        QCOMPARE(LeesWaarde("frmNieuw"), QString());
    }

    void kindvensterPositie()
    {
        MDIKnikkaarten hoofd;
        hoofd.resize(1000, 800);
        auto* kind = new ProefvensterWaardes("frmProef");
        QMdiSubWindow* sub = hoofd.ToonKind(kind);
        // 80 and 30 pixels are 1200 and 450 twips, 15 twips per pixel.
        sub->move(80, 30);  // 1200 and 450 twips
        QVERIFY(sub->close());
        // Closing stores the place as two right-aligned five-character fields.
        QCOMPARE(LeesWaarde("frmProef"), QString(" 1200  450"));
        auto* weer = new ProefvensterWaardes("frmProef");
        // A window of the same name opens at its stored place again.
        QMdiSubWindow* sub2 = hoofd.ToonKind(weer);
        QCOMPARE(sub2->pos(), QPoint(80, 30));
    }

    // A window without a stored place opens inside the frame, also when the free room the frame
    // found for it is narrower than the window.
    void kindvensterBinnenHetKader()
    {
        MDIKnikkaarten hoofd;
        hoofd.resize(1000, 800);
        hoofd.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hoofd));
        auto* eerste = new ProefvensterWaardes("frmLinks");
        eerste->resize(600, 400);
        // The first window takes room, so the frame has less free space for the next one.
        hoofd.ToonKind(eerste);
        auto* breed = new ProefvensterWaardes("frmBreed");
        breed->resize(700, 300);
        QMdiSubWindow* sub = hoofd.ToonKind(breed);
        const QRect vlak = hoofd.Vensters()->viewport()->rect();
        QVERIFY2(vlak.contains(sub->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(sub->x()).arg(sub->y()).arg(sub->width())
                                .arg(sub->height()).arg(vlak.width()).arg(vlak.height())));
        // The window is kept at its own width instead of being shrunk to fit.
        QVERIFY(sub->width() >= 700);
        hoofd.Vensters()->closeAllSubWindows();
    }

    // A window opened while another is maximized opens maximized too, and shown normal it has
    // its own size, at its stored place when it has one; also when it took the focus while it
    // loaded, before it was shown. A window with a fixed border, which cannot be maximized,
    // opens at its own size, and the other stays maximized.
    void naastEenGemaximaliseerdVenster_data()
    {
        QTest::addColumn<QString>("plaats");
        QTest::addColumn<bool>("vasteRand");
        QTest::addColumn<bool>("focus");
        QTest::newRow("zonder plaats") << QString() << false << false;
        QTest::newRow("met plaats") << QString(" 1200  450") << false << false;
        QTest::newRow("vaste rand") << QString() << true << false;
        QTest::newRow("focus bij laden") << QString() << false << true;
        QTest::newRow("vaste rand, focus bij laden") << QString() << true << true;
    }
    void naastEenGemaximaliseerdVenster()
    {
        QFETCH(QString, plaats);
        QFETCH(bool, vasteRand);
        QFETCH(bool, focus);
        // Each data row starts without a stored place for frmNaast unless plaats gives one.
        Uitvoeren("delete from WAARDES where SCHERM='frmNaast'");
        if (!plaats.isEmpty()) BewaarWaarde("frmNaast", plaats);
        MDIKnikkaarten hoofd;
        hoofd.resize(1000, 800);
        hoofd.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hoofd));
        auto* eerste = new ProefvensterWaardes("frmGroot");
        eerste->resize(600, 400);
        QMdiSubWindow* groot = hoofd.ToonKind(eerste);
        groot->showMaximized();
        auto* tweede = new ProefvensterWaardes("frmNaast");
        tweede->resize(500, 300);
        // kkVasteRand marks a window with a fixed border, which cannot be maximized.
        if (vasteRand) tweede->setProperty("kkVasteRand", true);
        // The line edit becomes a child of the window; Geladen gives it the focus before the
        // window is shown.
        if (focus) tweede->focusBijLaden = new QLineEdit(tweede);
        QMdiSubWindow* sub = hoofd.ToonKind(tweede);
        // Lets pending window-state changes take effect before they are checked.
        QCoreApplication::processEvents();
        QCOMPARE(sub->isMaximized(), !vasteRand);
        QCOMPARE(groot->isMaximized(), vasteRand);
        sub->showNormal();
        QVERIFY(!sub->isMaximized());
        // After being restored, the window has its own size, not the maximized one.
        QCOMPARE(tweede->size(), QSize(500, 300));
        // " 1200  450" is 80 by 30 pixels.
        if (!plaats.isEmpty()) QCOMPARE(sub->pos(), QPoint(80, 30));
        QVERIFY(hoofd.Vensters()->viewport()->rect().contains(sub->geometry()));
        hoofd.Vensters()->closeAllSubWindows();
    }

    // The maximized state goes with the activation from window to window, and to the next
    // window when a maximized one closes, as in any frame of windows; never to a window with
    // a fixed border, which has no control to restore it.
    void gemaximaliseerdGaatMeeBijActiveren()
    {
        MDIKnikkaarten hoofd;
        hoofd.resize(1000, 800);
        hoofd.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hoofd));
        QMdiArea* vlak = hoofd.Vensters();
        QMdiSubWindow* a = hoofd.ToonKind(new ProefvensterWaardes("frmA"));
        auto* vast = new ProefvensterWaardes("frmVast");
        vast->setProperty("kkVasteRand", true);
        QMdiSubWindow* v = hoofd.ToonKind(vast);
        QMdiSubWindow* b = hoofd.ToonKind(new ProefvensterWaardes("frmB"));
        // Maximizes a, then activates the fixed window: a stays maximized and v opens normal.
        vlak->setActiveSubWindow(a);
        a->showMaximized();
        vlak->setActiveSubWindow(v);
        QVERIFY(!v->isMaximized());
        QVERIFY(a->isMaximized());
        vlak->setActiveSubWindow(b);
        // The window active before, the fixed one, was not maximized.
        QVERIFY(!b->isMaximized());
        // Going from a to b, a maximized window hands the state over: b grows and a gets back its
        // own 200 by 100.
        vlak->setActiveSubWindow(a);
        vlak->setActiveSubWindow(b);
        QVERIFY(b->isMaximized());
        QVERIFY(!a->isMaximized());
        QCOMPARE(a->widget()->size(), QSize(200, 100));
        vlak->setActiveSubWindow(v);
        QVERIFY(!v->isMaximized());
        vlak->setActiveSubWindow(b);
        // Closing v while b is active, and then b, leaves a active; it takes the maximized state.
        v->close();
        QCoreApplication::processEvents();
        QVERIFY(b->close());
        QCoreApplication::processEvents();
        QCOMPARE(vlak->activeSubWindow(), a);
        QVERIFY(a->isMaximized());
        QVERIFY(a->isVisible());
        vlak->closeAllSubWindows();
    }

    void sluitenStoptBijWeigering()
    {
        // On the heap, with a guarded pointer, to show a refused close does not destroy the frame.
        auto* hoofd = new MDIKnikkaarten;
        QPointer<MDIKnikkaarten> bewaakt(hoofd);
        auto* eerste = new ProefvensterWaardes("frmEen");
        auto* weigeraar = new ProefvensterWaardes("frmTwee");
        auto* derde = new ProefvensterWaardes("frmDrie");
        weigeraar->gewijzigd = true;
        hoofd->ToonKind(eerste);
        hoofd->ToonKind(weigeraar);
        hoofd->ToonKind(derde);
        // The close ends at the refusal, leaving two of the three windows, and the refusing one
        // was asked only once.
        QVERIFY(!hoofd->close());
        QVERIFY(bewaakt);
        QCOMPARE(hoofd->Vensters()->subWindowList().size(), 2);
        QCOMPARE(weigeraar->sluitpogingen, 1);
        // The refusing window still stored its position.
        QVERIFY(!LeesWaarde("frmTwee").isEmpty());
        // Verbinding stays open: the program goes on.
        QVERIFY(Verbinding.IsOpen());
        weigeraar->gewijzigd = false;
        // Once the change is gone, SluitKinderen closes all that remain.
        QVERIFY(hoofd->SluitKinderen());
        QCOMPARE(hoofd->Vensters()->subWindowList().size(), 0);
        delete hoofd;
    }

    void plaatsing_data()
    {
        QTest::addColumn<int>("toestand");
        QTest::addColumn<QString>("tekst");
        // Four zero-padded five-digit fields and a state digit: 12000, 09000, 01500, 00300 and 0.
        QTest::newRow("normaal") << 0 << "120000900001500003000";
        QTest::newRow("gemaximaliseerd") << 2 << "120000900001500003002";
        // A minimized window stores zeros for every field, with only the state digit 1.
        QTest::newRow("geminimaliseerd") << 1 << "000000000000000000001";
    }
    void plaatsing()
    {
        QFETCH(int, toestand);
        QFETCH(QString, tekst);
        QString t = modAlgemeen::PlaatsingTekst(12000, 9000, 1500, 300, toestand);
        QCOMPARE(t.size(), 21);
        QCOMPARE(t.right(1), QString::number(toestand));
        if (toestand == 1) QCOMPARE(t, tekst);
        else QCOMPARE(t.left(20), tekst.left(20));
        // An all-zero text reads back as zero in every field.
        auto p = modAlgemeen::LeesPlaatsing(QString(21, '0'));
        QCOMPARE(p.breedte + p.hoogte + p.links + p.boven + p.toestand, 0);
    }

    void hoofdvensterPlaatsingTerug()
    {
        {
            MDIKnikkaarten h;
            h.setGeometry(40, 60, 700, 500);
            h.show();
            // true saves the place. The geometry 40, 60, 700, 500 in pixels gives width 10500,
            // height 7500, left 600 and top 900 in twips.
            modAlgemeen::Vensterpositie(&h, true);
        }
        QSettings s("Knikkaarten", "Knikkaarten");
        QCOMPARE(s.value("Settings/MDIKnikkaarten").toString(), QString("105000750000600009000"));
        // State digit 2 gives a maximized window when the place is restored with false.
        s.setValue("Settings/MDIKnikkaarten", QString("105000750000600009002"));
        MDIKnikkaarten h2;
        modAlgemeen::Vensterpositie(&h2, false);
        QVERIFY(h2.windowState() & Qt::WindowMaximized);
        // An all-zero text leaves the geometry as it was.
        s.setValue("Settings/MDIKnikkaarten", QString(21, '0'));
        MDIKnikkaarten h3;
        QRect voor = h3.geometry();
        modAlgemeen::Vensterpositie(&h3, false);
        QCOMPARE(h3.geometry(), voor);
    }

    void eersteActiveringEenmaal()
    {
        Uitvoeren("delete from BEDRIJFSNAAM");
        // Two rows: the first is used, its trailing space trimmed, and Firmaregel joins name,
        // street and town with " - ".
        Uitvoeren("insert into BEDRIJFSNAAM values ('Staal BV ', 'Weg 1', 'Oss', '', '', '12'), ('Tweede', '', '', '', '', '')");
        QVERIFY(LeesFirmagegevens());
        QCOMPARE(Firmanaam, QString("Staal BV"));
        QCOMPARE(Firmaregel, QString("Staal BV - Weg 1 - Oss"));
        MDIKnikkaarten h;
        int keren = 0;
        // Counts the signal, so a second activation can be shown to send nothing.
        connect(&h, &MDIKnikkaarten::EersteActivering, [&] { ++keren; });
        h.show();
        QApplication::setActiveWindow(&h);
        QTRY_VERIFY(h.IsGeactiveerd());
        QCOMPARE(h.windowTitle(), QString("Knikkaarten administratie - Staal BV"));
        // A second activation neither sends the signal again nor changes the title.
        QEvent weer(QEvent::WindowActivate);
        QApplication::sendEvent(&h, &weer);
        QCOMPARE(keren, 1);
        QCOMPARE(h.windowTitle(), QString("Knikkaarten administratie - Staal BV"));
    }

    void firmagegevens()
    {
        Uitvoeren("delete from BEDRIJFSNAAM");
        QVERIFY(LeesFirmagegevens());
        // An empty table still reads successfully, giving empty fields joined by the separators.
        QCOMPARE(Firmaregel, QString(" -  - "));
        Uitvoeren("drop table BEDRIJFSNAAM");
        // Without the table, the read fails.
        QVERIFY(!LeesFirmagegevens());
    }

    void parametersEnVersie()
    {
        // Sets only entry 7, to 3 and 1.5; entries 0 and 9 are still expected to read 5 and 10.
        Uitvoeren("insert into PARAMETER values (0, '7', 3, 1.5)");
        LeesParameters();
        QCOMPARE(ParameterW1[0], qint16(5));
        QCOMPARE(ParameterW1[9], qint16(10));
        QCOMPARE(ParameterW1[7], qint16(3));  // "07" first, then "7"
        QCOMPARE(ParameterW2[7], 1.5);
        QCOMPARE(LeesDatabaseVersie(), QString("2.1.0"));
        Uitvoeren("drop table VERSIE");
        // Without the VERSIE table the version reads "0.0.0".
        QCOMPARE(LeesDatabaseVersie(), QString("0.0.0"));
    }
};

KK_TESTSUITE(tst_waardes, TstWaardes, Widgets)
#include "tst_waardes.moc"

