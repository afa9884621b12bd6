/*
 * Tests the program's start-up forms against a test database: the splash that closes on a key, a
 * click or its one-second timer, the idle timers that minimise the main window, the connection
 * timer that keeps the session busy, and the login form's checks, keys, mode box and settings
 * file. initTestCase points the program folder at a temporary directory, writes a test-mode file
 * switched off and opens the main window the timer tests watch. init puts back the server mode,
 * its row-limit suffix and the captured messages before every test. The helpers read the server's
 * select counter and probe whether the shared connection still answers.
 */
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/MDIKnikkaarten.h"
#include "core/Installatie.h"
#include "core/frmLogin.h"
#include "core/frmSplash.h"
#include "core/frmTimer.h"
#include "core/frmVerbinding.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QtTest>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace modKnikkaarten;

namespace {

// Reads the session's count of select statements from the second column of the status row; the
// look may itself move the count, which verbindingHoudtBezig measures first and subtracts.
double SelectTeller()
{
    kk::Recordset r;
    r.Open(Verbinding, "show session status like 'Com_select'");
    return r.Getal(1);
}

// A database error counts as a lost connection instead of ending the test, so the login tests can
// assert that a failed attempt left the shared connection answering.
bool VerbindingWerkt()
{
    try {
        kk::Recordset r;
        r.Open(Verbinding, "select 1");
        return r.Getal(0) == 1;
    } catch (const kk::DbFout&) {
        return false;
    }
}

} // namespace

class TstTaalFormulieren : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    std::unique_ptr<MDIKnikkaarten> hoofd;
    // Used as the program folder for the whole run: the test-mode file and the login's settings
    // file are written inside it.
    QTemporaryDir map;

    // Writes "OKE" for on and "nee" for off; Truncate keeps an earlier, longer content from
    // lingering after the new word.
    void ZetTestmodus(bool aan)
    {
        QString pad = QDir(map.path()).filePath("check.it");
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(aan ? "OKE\n" : "nee\n");
        f.close();
        modAlgemeen::ZetTestbestand(pad);
    }
    // Returns null when the form never becomes active, so the caller's QVERIFY(f) stops the test;
    // the form closes when the pointer goes out of scope.
    std::unique_ptr<frmLogin> OpenLogin()
    {
        auto f = std::make_unique<frmLogin>();
        f->show();
        if (!QTest::qWaitForWindowActive(f.get())) return nullptr;
        return f;
    }

private slots:
    void initTestCase()
    {
        // The folder is set before the test-mode file and the main window, so nothing they write
        // lands outside the temporary directory.
        modAlgemeen::ZetProgrammaMap(map.path());
        ZetTestmodus(false);
        db = std::make_unique<kk::Testdatabase>("taal_formulieren", QStringList{"TALEN"});
        QVERIFY(db->ok());
        hoofd = std::make_unique<MDIKnikkaarten>();
        hoofd->show();
        QVERIFY(QTest::qWaitForWindowExposed(hoofd.get()));
    }
    void cleanupTestCase()
    {
        // The main window goes before the database it may still use, and the program folder is
        // cleared last.
        hoofd.reset();
        db.reset();
        modAlgemeen::ZetProgrammaMap(QString());
    }
    void init()
    {
        // The login's box changes the mode and its suffix; each test starts in the server mode.
        ServerModus = true;
        Limiet = QStringLiteral(" limit 1");
        dialogen.berichten.clear();
        // The timer tests leave the main window minimised; each test starts with it shown
        // normally.
        hoofd->showNormal();
    }

    void splash_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("toets") << "toets";
        QTest::newRow("klik op het kader") << "klik";
        QTest::newRow("na een seconde") << "klok";
    }
    void splash()
    {
        QFETCH(QString, hoe);
        frmSplash s;
        QSignalSpy ontladen(&s, &frmSplash::Ontladen);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.lblVersion->text(), "Version " + modAlgemeen::VersieVoorDatabase());
        QCOMPARE(s.lblProductName->text(), "Knikkaarten");
        QCOMPARE(s.Timer1->interval(), 1000);
        QCOMPARE(ontladen.count(), 0);
        if (hoe == "toets") QTest::keyClick(&s, Qt::Key_Space);
        else if (hoe == "klik") QTest::mouseClick(s.Frame1, Qt::LeftButton, {}, QPoint(20, 20));
        else QTRY_COMPARE_WITH_TIMEOUT(ontladen.count(), 1, 3000);
        QCOMPARE(ontladen.count(), 1);
        QVERIFY(!s.isVisible());
        // The start-up runs once, whatever follows.
        s.close();
        // Longer than the timer's interval: a timer still running would have fired a second time
        // and raised the count to 2.
        QTest::qWait(1200);
        QCOMPARE(ontladen.count(), 1);
    }

    void timerMinimaliseert()
    {
        frmTimer t;
        // Ticks are called directly: nine leave the window alone and the tenth minimises it; the
        // second round shows the count starts again after a minimise.
        QCOMPARE(t.Timer1->interval(), 65535);
        QVERIFY(!t.isVisible());
        for (int ronde = 1; ronde <= 2; ++ronde) {
            for (int tik = 1; tik <= 9; ++tik) {
                t.Timer1_Timer();
                QVERIFY2(!hoofd->isMinimized(), qPrintable(QString::number(tik)));
            }
            t.Timer1_Timer();
            QVERIFY(hoofd->isMinimized());
            hoofd->showNormal();
        }
    }

    void verbindingHoudtBezig()
    {
        Uitvoeren("create table GEBRUIKER (ID int, NAAM char(20))");
        Uitvoeren("insert into GEBRUIKER values (1, 'beheer')");
        AantalDelen = 0;
        frmVerbinding v;
        QCOMPARE(v.Timer1->interval(), 30000);
        // What one look at the counter costs, so only the keep-alive's own selects are counted.
        double vooraf = SelectTeller();
        // Two looks in a row: their difference is what one look adds to the counter.
        const double meten = SelectTeller() - vooraf;
        QList<int> gevraagd;
        for (int tik = 1; tik <= 15; ++tik) {
            double voor = SelectTeller();
            v.Timer1_Timer();
            // The 0.5 margin absorbs the floating-point counter, so a tick counts only when it
            // issued at least one select of its own; expected on ticks 5, 10 and 15.
            if (SelectTeller() - voor - meten > 0.5) gevraagd << tik;
        }
        QCOMPARE(gevraagd, (QList<int>{5, 10, 15}));
        // Without the table the keep-alive stays silent.
        Uitvoeren("drop table GEBRUIKER");
        // With the table gone the keep-alive's query fails, yet no message may reach the user and
        // the connection must still answer.
        for (int tik = 1; tik <= 5; ++tik) v.Timer1_Timer();
        QVERIFY(dialogen.berichten.isEmpty());
        QVERIFY(VerbindingWerkt());
    }

    void verbindingMinimaliseertNaRust()
    {
        AantalDelen = 0;
        frmVerbinding v;
        for (int tik = 1; tik <= 20; ++tik) v.Timer1_Timer();
        // Activity starts the count again.
        WachttijdNul();
        // After WachttijdNul the count starts from zero: 29 quiet ticks leave the window normal
        // and the 30th minimises it, whatever the 20 earlier ticks had counted.
        for (int tik = 1; tik <= 29; ++tik) {
            v.Timer1_Timer();
            QVERIFY(!hoofd->isMinimized());
        }
        v.Timer1_Timer();
        QVERIFY(hoofd->isMinimized());
        QCOMPARE(AantalDelen, qint16(0));
    }

    void loginControle_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("database");
        QTest::addColumn<bool>("lokaal");
        QTest::addColumn<QString>("melding");
        // Index of the field that must hold the focus after the refusal: 1 the server, 4 the
        // database.
        QTest::addColumn<int>("focus");
        QTest::newRow("niets") << "" << "" << false << "Er is geen servernaam of ipnummer ingegeven" << 1;
        QTest::newRow("geen database") << "127.0.0.1" << "" << false << "Er is geen database ingegeven" << 4;
        QTest::newRow("geen server") << "" << "kk" << false << "Er is geen servernaam of ipnummer ingegeven" << 1;
        QTest::newRow("lokaal") << "127.0.0.1" << "kk" << true << frmLogin::LokaalMelding() << 4;
        QTest::newRow("onbekende database") << "127.0.0.1" << "kt_test_bestaat_niet" << false
                                            << "Verbinding kan niet worden gemaakt" << 4;
    }
    void loginControle()
    {
        QFETCH(QString, server);
        QFETCH(QString, database);
        QFETCH(bool, lokaal);
        QFETCH(QString, melding);
        QFETCH(int, focus);
        // Kept to show that a refused login leaves the database name untouched.
        const QString databasenaam = Databasenaam;
        auto f = OpenLogin();
        QVERIFY(f);
        QVERIFY(f->Tekst[1]->hasFocus());
        f->Tekst[1]->setText(server);
        f->Tekst[4]->setText(database);
        if (lokaal) QTest::mouseClick(f->Check1, Qt::LeftButton);
        QCOMPARE(f->Check1->isChecked(), lokaal);
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        QCOMPARE(dialogen.berichten, QStringList{melding});
        QVERIFY(f->isVisible());
        QVERIFY(!f->Bevestigd);
        QVERIFY(f->Tekst[focus]->hasFocus());
        // A failed attempt leaves the program's connection and its names as they were.
        QCOMPARE(ServerModus, !lokaal);
        QCOMPARE(Databasenaam, databasenaam);
        QVERIFY(VerbindingWerkt());
        if (lokaal) QTest::mouseClick(f->Check1, Qt::LeftButton);
        QVERIFY(ServerModus);
    }

    // The box chooses the mode and its single-row suffix at once, each way.
    void loginVinkjeKiestModus()
    {
        auto f = OpenLogin();
        QVERIFY(f);
        QVERIFY(!f->Check1->isChecked());
        QTest::mouseClick(f->Check1, Qt::LeftButton);
        QVERIFY(!ServerModus);
        QCOMPARE(Limiet, QString());
        QTest::mouseClick(f->Check1, Qt::LeftButton);
        QVERIFY(ServerModus);
        QCOMPARE(Limiet, QString(" limit 1 "));
        QTest::mouseClick(f->Check1, Qt::LeftButton);
        f.reset();
        // A new opening shows the mode the box left.
        auto opnieuw = OpenLogin();
        QVERIFY(opnieuw);
        QVERIFY(opnieuw->Check1->isChecked());
        QTest::mouseClick(opnieuw->Check1, Qt::LeftButton);
        QVERIFY(ServerModus);
    }

    void loginVerkeerdWachtwoord()
    {
        auto f = OpenLogin();
        QVERIFY(f);
        QCOMPARE(f->Tekst[3]->echoMode(), QLineEdit::Password);
        f->Tekst[1]->setText(kk::Testdatabase::Server());
        f->Tekst[2]->setText("niemand");
        // The password carries a semicolon and a key of its own; the login must still be refused
        // and the shared connection keep working.
        f->Tekst[3]->setText("verkeerd;uid=root");
        f->Tekst[4]->setText(db->Naam());
        // The call reports the failure by returning false, with a single message shown.
        QVERIFY(!f->groot());
        QCOMPARE(dialogen.berichten, QStringList{"Verbinding kan niet worden gemaakt"});
        QVERIFY(VerbindingWerkt());
    }

    void loginToetsen()
    {
        auto f = OpenLogin();
        QVERIFY(f);
        QTest::keyClicks(f->Tekst[1], "server");
        // Return moves to the next field and Veld follows it; on the last field it only moves to
        // OK, which is why no message appears.
        QTest::keyClick(f->Tekst[1], Qt::Key_Return);
        QVERIFY(f->Tekst[2]->hasFocus());
        QCOMPARE(f->Veld, 2);
        QTest::keyClick(f->Tekst[2], Qt::Key_Return);
        QTest::keyClick(f->Tekst[3], Qt::Key_Return);
        QVERIFY(f->Tekst[4]->hasFocus());
        QTest::keyClick(f->Tekst[4], Qt::Key_Return);
        QVERIFY(f->cmdOK->hasFocus());
        QVERIFY(dialogen.berichten.isEmpty());

        // Back in a field by mouse (no selection): the first key replaces, later keys edit.
        QTest::mouseClick(f->Tekst[1], Qt::LeftButton);
        // A mouse click selects nothing, yet the first key still replaces the whole text: "server"
        // becomes "db".
        QVERIFY(!f->Tekst[1]->hasSelectedText());
        QTest::keyClicks(f->Tekst[1], "db");
        QCOMPARE(f->Tekst[1]->text(), "db");
        QCOMPARE(f->Veld, 1);

        // Escape resets the fields and leaves the form open.
        QTest::keyClick(f->Tekst[1], Qt::Key_Escape);
        QVERIFY(f->isVisible());
        QCOMPARE(f->Tekst[1]->text(), "");
        QVERIFY(f->Tekst[1]->hasFocus());
    }

    void loginInTestmodus()
    {
        ZetTestmodus(true);
        const QString ini = modAlgemeen::Instellingenbestand();
        // Removed so the file read below can only be the one this login writes.
        QFile::remove(ini);
        const kk::Installatie inst = kk::Installatie::Lees();
        {
            auto f = OpenLogin();
            QVERIFY(f);
            QCOMPARE(f->Instellingen, ini);
            f->Tekst[1]->setText(kk::Testdatabase::Server());
            f->Tekst[2]->setText(inst.login);
            f->Tekst[3]->setText(inst.wachtwoord);
            f->Tekst[4]->setText(db->Naam());
            QTest::mouseClick(f->cmdOK, Qt::LeftButton);
            QVERIFY(dialogen.berichten.isEmpty());
            QVERIFY(f->Bevestigd);
            QVERIFY(!f->isVisible());
            QCOMPARE(f->result(), int(QDialog::Accepted));
        }
        QVERIFY(VerbindingWerkt());
        QCOMPARE(Databasenaam, db->Naam());
        QCOMPARE(Servernaam, kk::Testdatabase::Server());
        // Server, user, an empty line where the password would be, and database.
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 kk::Testdatabase::Server() + "\r\n" + inst.login + "\r\n\r\n" + db->Naam() + "\r\n");

        // A new form reads the file back: server, user and database filled in, the password empty,
        // and the focus on the database field.
        auto opnieuw = OpenLogin();
        QVERIFY(opnieuw);
        QCOMPARE(opnieuw->Tekst[1]->text(), kk::Testdatabase::Server());
        QCOMPARE(opnieuw->Tekst[2]->text(), inst.login);
        QCOMPARE(opnieuw->Tekst[3]->text(), "");
        QCOMPARE(opnieuw->Tekst[4]->text(), db->Naam());
        QVERIFY(opnieuw->Tekst[4]->hasFocus());
        // Switched off again so the later tests run outside test mode.
        ZetTestmodus(false);
    }

    void loginBuitenTestmodusSchrijftNiets()
    {
        const QString ini = modAlgemeen::Instellingenbestand();
        QFile::remove(ini);
        auto f = OpenLogin();
        QVERIFY(f);
        f->Tekst[1]->setText(kk::Testdatabase::Server());
        f->Tekst[4]->setText(db->Naam());
        // A login that succeeds outside test mode still writes no settings file.
        QVERIFY(f->groot());
        QVERIFY(!QFile::exists(ini));
    }
};

KK_TESTSUITE(tst_taal_formulieren, TstTaalFormulieren, Widgets)
#include "tst_taal_formulieren.moc"
