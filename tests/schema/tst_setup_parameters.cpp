// The parameters tab of the set-up form: PARAMETER rows, the stock user and the company details.
#include "Commitbreuk.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"

#include "core/Database.h"
#include "core/Tekens.h"
#include "core/modKnikkaarten.h"
#include "schema/Parameters.h"
#include "schema/Tabeldefinitie.h"
#include "schema/frmSetup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

// Every PARAMETER row as "NUMID W1 W2", in NUMID order.
QStringList Parameterrijen()
{
    kk::Recordset r;
    r.Open(Verbinding, QStringLiteral("select NUMID,W1,W2 from PARAMETER order by NUMID"));
    QStringList uit;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) uit << r.Tekst(0) + " " + r.Tekst(1) + " " + r.Tekst(2);
    return uit;
}

QStringList Bedrijf()
{
    kk::Recordset r;
    r.Open(Verbinding, QStringLiteral("select * from BEDRIJFSNAAM"));
    QStringList uit;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        QStringList rij;
        for (int i = 0; i < r.Kolommen(); ++i) rij << r.Tekst(i);
        uit << rij.join('|');
    }
    return uit;
}

void Actief(QWidget& w)
{
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

} // namespace

class TstSetupParameters : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { VulTabelnamen(); }

    void waardeW1_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("waarde");
        QTest::newRow("leeg") << "" << 0;
        QTest::newRow("getal") << "12" << 12;
        QTest::newRow("grootste") << "32767" << 32767;
        QTest::newRow("te groot") << "99999" << 32767;
        QTest::newRow("negatief") << "-5" << -5;
        QTest::newRow("alleen een teken") << "-" << 0;
        QTest::newRow("geen getal") << "abc" << 0;
    }
    void waardeW1()
    {
        QFETCH(QString, tekst);
        QFETCH(int, waarde);
        QCOMPARE(int(modParameters::WaardeW1(tekst)), waarde);
    }

    void waardeW2_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("waarde");
        QTest::addColumn<QString>("getoond");
        QTest::newRow("heel") << "21" << 21.0 << "21,00";
        QTest::newRow("komma") << "21,5" << 21.5 << "21,50";
        QTest::newRow("punt") << "19.75" << 19.75 << "19,75";
        QTest::newRow("komma zonder decimalen") << "6," << 6.0 << "6,00";
        QTest::newRow("leeg") << "" << 0.0 << "0,00";
    }
    void waardeW2()
    {
        QFETCH(QString, tekst);
        QFETCH(double, waarde);
        QFETCH(QString, getoond);
        QCOMPARE(modParameters::WaardeW2(tekst), waarde);
        QCOMPARE(modParameters::ToonW2(modParameters::WaardeW2(tekst)), getoond);
    }

    // A box takes only what its 16-bit entry holds; the first key replaces what it showed.
    void invoer_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("getoond");
        QTest::newRow("past") << "32767" << "32767";
        QTest::newRow("te groot") << "40000" << "4000";
        QTest::newRow("geen letters") << "1a2" << "12";
        QTest::newRow("hoogstens vijf tekens") << "123456" << "12345";
    }
    void invoer()
    {
        QFETCH(QString, getypt);
        QFETCH(QString, getoond);
        kk::Testdatabase db("setup_parameters_invoer", {"PARAMETER", "WAARDES", "BEDRIJFSNAAM"});
        QVERIFY(db.ok());
        frmSetup f;
        Actief(f);
        f.SSTab1->setCurrentIndex(frmSetup::Parameters);
        QCOMPARE(f.P1[0]->text(), QStringLiteral("5"));
        f.P1[0]->setFocus();
        QTest::keyClicks(f.P1[0], getypt);
        QCOMPARE(f.P1[0]->text(), getoond);
    }

    void ladenEnBewaren()
    {
        kk::Testdatabase db("setup_parameters", {"PARAMETER", "WAARDES", "BEDRIJFSNAAM"});
        QVERIFY(db.ok());
        kk::NepDialogen dialogen;
        Uitvoeren("update PARAMETER set W2=21 where NUMID='01'");
        Uitvoeren("update PARAMETER set W1=7 where NUMID='08'");
        const QStringList oorspronkelijk = Parameterrijen();
        QCOMPARE(oorspronkelijk.size(), 14);

        frmSetup f;
        Actief(f);
        f.SSTab1->setCurrentIndex(frmSetup::Parameters);
        QCOMPARE(f.P2[1]->text(), QStringLiteral("21,00"));
        QVERIFY(!f.P1[8]->isVisibleTo(&f));
        QVERIFY(f.PS[0]->text().isEmpty());
        for (QLineEdit* v : f.Firmaveld) QVERIFY(v->text().isEmpty());

        // Saving unchanged leaves every row as it was; row "08" is written back as read. With
        // an empty company table the save adds exactly one row.
        QTest::mouseClick(f.cmdParameters, Qt::LeftButton);
        QCOMPARE(Parameterrijen(), oorspronkelijk);
        QCOMPARE(Bedrijf(), QStringList{"|||||"});
        QVERIFY(dialogen.berichten.isEmpty());

        // Typing 21 into the VAT box and leaving it shows 21,00.
        f.P2[1]->setFocus();
        QTest::keyClicks(f.P2[1], "19,5");
        QCOMPARE(f.P2[1]->text(), QStringLiteral("19,5"));
        f.P1[3]->setFocus();
        QCOMPARE(f.P2[1]->text(), QStringLiteral("19,50"));
        // An emptied box is stored as 0; the W2 of other rows stays.
        f.P1[3]->clear();
        f.PS[0]->setText("magazijn");
        // A row deleted by hand comes back with its two-digit number.
        Uitvoeren("delete from PARAMETER where NUMID='05'");
        QTest::mouseClick(f.cmdParameters, Qt::LeftButton);
        QStringList verwacht = oorspronkelijk;
        verwacht[1] = "01 2 19.5";
        verwacht[3] = "03 0 0";
        QCOMPARE(Parameterrijen(), verwacht);
        QCOMPARE(ParameterW2[1], 19.5);
        QCOMPARE(Parameter::Knikkaartnummerbreedte(), 0);
        QCOMPARE(LeesWaarde("PARVOORRAADGEBRUIKER"), QStringLiteral("magazijn"));

        // The next load shows what was saved.
        ParameterW1.fill(0);
        f.SSTab1->setCurrentIndex(frmSetup::Tabellen);
        f.SSTab1->setCurrentIndex(frmSetup::Parameters);
        QCOMPARE(f.P1[9]->text(), QStringLiteral("10"));
        QCOMPARE(f.P1[3]->text(), QStringLiteral("0"));
        QCOMPARE(f.PS[0]->text(), QStringLiteral("magazijn"));
    }

    void bedrijfsgegevens()
    {
        kk::Testdatabase db("setup_parameters_firma", {"PARAMETER", "WAARDES", "BEDRIJFSNAAM"});
        QVERIFY(db.ok());
        kk::NepDialogen dialogen;
        Uitvoeren("insert into BEDRIJFSNAAM values ('Oud','Weg 2','Stad','010','011','1')");
        frmSetup f;
        Actief(f);
        f.SSTab1->setCurrentIndex(frmSetup::Parameters);
        QCOMPARE(f.Firmaveld[0]->text(), QStringLiteral("Oud"));
        QCOMPARE(f.Firmaveld[5]->text(), QStringLiteral("1"));
        QCOMPARE(kk::TekenLimiet(f.Firmaveld[5]), 5);

        // Enter goes from box to box and from the last to the OK button; the first key typed
        // replaces the text unless part of it is selected.
        QTest::mouseClick(f.Firmaveld[0], Qt::LeftButton);
        QCOMPARE(f.HuidigVeld, frmSetup::Firmaveldwaarde(0));
        QTest::keyClicks(f.Firmaveld[0], "  Nieuw't \"Bedrijf\"  ");
        QTest::keyClick(f.Firmaveld[0], Qt::Key_Return);
        QCOMPARE(f.focusWidget(), f.Firmaveld[1]);
        QTest::keyClick(f.Firmaveld[1], Qt::Key_Return);
        QCOMPARE(f.focusWidget(), f.Firmaveld[2]);
        f.Firmaveld[2]->setSelection(0, 2);
        QTest::keyClicks(f.Firmaveld[2], "Gr");  // replaces "St" only
        QCOMPARE(f.Firmaveld[2]->text(), QStringLiteral("Grad"));
        for (int i = 2; i < 5; ++i) QTest::keyClick(f.focusWidget(), Qt::Key_Return);
        QCOMPARE(f.focusWidget(), f.Firmaveld[5]);
        QVERIFY(!f.Firmaveld[5]->hasSelectedText());
        QTest::keyClicks(f.Firmaveld[5], "42");
        QCOMPARE(f.Firmaveld[5]->text(), QStringLiteral("42"));
        QTest::keyClick(f.Firmaveld[5], Qt::Key_Return);
        QCOMPARE(f.focusWidget(), f.cmdParameters);
        // On a parameter box Enter does nothing.
        f.P1[0]->setFocus();
        QTest::keyClick(f.P1[0], Qt::Key_Return);
        QCOMPARE(f.focusWidget(), f.P1[0]);

        QTest::keyClick(f.cmdParameters, Qt::Key_Return);
        QCOMPARE(Bedrijf(), QStringList{"Nieuw't \"Bedrijf\"|Weg 2|Grad|010|011|42"});
        QVERIFY(dialogen.berichten.isEmpty());
    }

    // Boxes and the save count characters: one outside the basic plane is never cut in half.
    void tekensBuitenHetBasisvlak_data()
    {
        QTest::addColumn<QString>("ingevoegd");
        QTest::addColumn<QString>("opgeslagen");
        const QString lach = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("49 letters en een lach passen") << QString(49, 'a') + lach << QString(49, 'a') + lach;
        QTest::newRow("de lach als 51ste valt weg") << QString(50, 'a') + lach << QString(50, 'a');
        QTest::newRow("48 letters en twee lachen") << QString(48, 'a') + lach + lach << QString(48, 'a') + lach + lach;
    }
    void tekensBuitenHetBasisvlak()
    {
        QFETCH(QString, ingevoegd);
        QFETCH(QString, opgeslagen);
        kk::Testdatabase db("setup_parameters_tekens", {"PARAMETER", "WAARDES", "BEDRIJFSNAAM"});
        QVERIFY(db.ok());
        kk::NepDialogen dialogen;
        frmSetup f;
        Actief(f);
        f.SSTab1->setCurrentIndex(frmSetup::Parameters);
        f.Firmaveld[0]->setFocus();
        f.Firmaveld[0]->insert(ingevoegd);
        QCOMPARE(f.Firmaveld[0]->text(), opgeslagen);
        QTest::mouseClick(f.cmdParameters, Qt::LeftButton);
        QVERIFY(dialogen.berichten.isEmpty());
        QCOMPARE(Bedrijf().value(0).section('|', 0, 0), opgeslagen);
        // The save's own cut, for a value that did not come through the box.
        modParameters::Bedrijfsgegevens g;
        g[0] = ingevoegd;
        modParameters::BewaarBedrijfsgegevens(g);
        QCOMPARE(Bedrijf().value(0).section('|', 0, 0), opgeslagen);
    }

    // The tab's save broken at its COMMIT: the message says what is stored, and saving again
    // leaves every parameter, the stock user and one company row as typed.
    void opslaanNaBreuk_data() { kk::Commitbreuk::Gevallen(); }
    void opslaanNaBreuk()
    {
        QFETCH(bool, bereikt);
        QFETCH(bool, nazichtBreekt);
        kk::Testdatabase db("setup_parameters_breuk", {"PARAMETER", "WAARDES", "BEDRIJFSNAAM"});
        QVERIFY(db.ok());
        kk::NepDialogen dialogen;
        const QStringList oorspronkelijk = Parameterrijen();
        QStringList verwacht = oorspronkelijk;
        verwacht[1] = "01 " + oorspronkelijk[1].section(' ', 1, 1) + " 21.5";
        verwacht[3] = "03 7 " + oorspronkelijk[3].section(' ', 2, 2);
        frmSetup f;
        f.SSTab1->setCurrentIndex(frmSetup::Parameters);
        f.P1[3]->setText("7");
        f.P2[1]->setText("21,5");
        f.PS[0]->setText("magazijn");
        f.Firmaveld[0]->setText("Staal BV");
        {
            kk::Commitbreuk breuk(Verbinding, db.Verbindingstekst(), bereikt,
                                  nazichtBreekt ? kk::Merknazicht() : QString());
            QTest::mouseClick(f.cmdParameters, Qt::LeftButton);
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(dialogen.berichten,
                 QStringList{!bereikt ? VerbrokenNietOpgeslagen() : nazichtBreekt ? Verbroken() : VerbrokenWelOpgeslagen()});
        QCOMPARE(Parameterrijen(), bereikt ? verwacht : oorspronkelijk);
        QCOMPARE(Bedrijf(), bereikt ? QStringList{"Staal BV|||||"} : QStringList{});
        QCOMPARE(LeesWaarde("PARVOORRAADGEBRUIKER"), bereikt ? QStringLiteral("magazijn") : QString());
        // The boxes keep what was typed.
        QCOMPARE(f.P1[3]->text(), QStringLiteral("7"));
        QCOMPARE(f.Firmaveld[0]->text(), QStringLiteral("Staal BV"));

        dialogen.berichten.clear();
        QTest::mouseClick(f.cmdParameters, Qt::LeftButton);
        // After "perhaps" the save looks first: found, it writes nothing and says so.
        QCOMPARE(dialogen.berichten, bereikt && nazichtBreekt ? QStringList{VerbrokenWelOpgeslagen()} : QStringList{});
        QCOMPARE(Parameterrijen(), verwacht);
        QCOMPARE(Bedrijf(), QStringList{"Staal BV|||||"});
        QCOMPARE(LeesWaarde("PARVOORRAADGEBRUIKER"), QStringLiteral("magazijn"));
    }

    // After "perhaps", a save of other values writes them: it is not answered by the look for the
    // values of before.
    void onbekendEnAndereWaarden()
    {
        kk::Testdatabase db("setup_parameters_onbekend", {"PARAMETER", "WAARDES", "BEDRIJFSNAAM"});
        QVERIFY(db.ok());
        kk::NepDialogen dialogen;
        frmSetup f;
        f.SSTab1->setCurrentIndex(frmSetup::Parameters);
        f.Firmaveld[0]->setText("Eerst");
        {
            kk::Commitbreuk breuk(Verbinding, db.Verbindingstekst(), true, kk::Merknazicht());
            QTest::mouseClick(f.cmdParameters, Qt::LeftButton);
        }
        QCOMPARE(dialogen.berichten, QStringList{Verbroken()});
        dialogen.berichten.clear();
        f.Firmaveld[0]->setText("Daarna");
        QTest::mouseClick(f.cmdParameters, Qt::LeftButton);
        QVERIFY(dialogen.berichten.isEmpty());
        QCOMPARE(Bedrijf(), QStringList{"Daarna|||||"});
    }

    void opgeslagenTekstBlijftBijFout()
    {
        kk::Testdatabase db("setup_parameters_fout", {"PARAMETER", "WAARDES", "BEDRIJFSNAAM"});
        QVERIFY(db.ok());
        kk::NepDialogen dialogen;
        frmSetup f;
        f.SSTab1->setCurrentIndex(frmSetup::Parameters);
        Uitvoeren("drop table BEDRIJFSNAAM");
        f.Firmaveld[0]->setText("Blijft staan");
        f.cmdParameters->click();
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY(dialogen.berichten[0].startsWith("De database weigert de opdracht"));
        QCOMPARE(f.Firmaveld[0]->text(), QStringLiteral("Blijft staan"));
        // Without the table nothing can be loaded, so the save waits.
        f.SSTab1->setCurrentIndex(frmSetup::Tabellen);
        f.SSTab1->setCurrentIndex(frmSetup::Parameters);
        QVERIFY(!f.cmdParameters->isEnabled());
    }

    // The OK buttons of the set-up form's tabs and their navigation, with the link gone just
    // before: the failure is said and the program runs on. The clicks come in through the
    // application, whose last catch would say an escaped failure too; the line it logs fails the
    // test.
    void linkWeg_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("knop");
        QTest::newRow("parameters OK") << int(frmSetup::Parameters) << "cmdParameters";
        QTest::newRow("texts OK") << int(frmSetup::Teksten) << "cmdTekst";
        QTest::newRow("next text") << int(frmSetup::Teksten) << "cmdRichting_2";
        QTest::newRow("tables OK") << int(frmSetup::Tabellen) << "cmdToewijzen";
        // The tabs read what they show as they are chosen.
        QTest::newRow("texts tab") << int(frmSetup::Tabellen) << "tab:Teksten";
        QTest::newRow("parameters tab") << int(frmSetup::Tabellen) << "tab:Parameters";
    }
    void linkWeg()
    {
        QFETCH(int, tab);
        QFETCH(QString, knop);
        QTest::failOnWarning(QRegularExpression("opgevangen"));
        kk::Testdatabase db("setup_linkweg", {"PARAMETER", "WAARDES", "BEDRIJFSNAAM", "TALEN"});
        QVERIFY(db.ok());
        Uitvoeren("insert into TALEN (BASIS,SOORT,NE,EN,DU) values ('CMDA','cmd','Eerste','First','Erste'),"
                  "('CMDB','cmd','Tweede','Second','Zweite')");
        kk::NepDialogen dialogen;
        frmSetup f;
        Actief(f);
        f.SSTab1->setCurrentIndex(tab);
        if (tab == frmSetup::Teksten) {
            QCOMPARE(f.Tekst[11]->text(), QStringLiteral("CMDA"));
            f.Tekst[12]->setFocus();
            QTest::keyClicks(f.Tekst[12], "x");
        } else if (tab == frmSetup::Tabellen) {
            QTest::mouseClick(f.cmdAktie[10], Qt::LeftButton);
        } else {
            f.PS[0]->setText("magazijn");
        }
        dialogen.berichten.clear();
        QWidget* w = knop.startsWith("tab:") ? f.SSTab1->tabBar() : f.findChild<QWidget*>(knop);
        QVERIFY2(w && w->isVisible() && w->isEnabled(), qPrintable(knop));
        const int naarTab = knop == "tab:Teksten" ? int(frmSetup::Teksten) : int(frmSetup::Parameters);
        const QPoint plaats = knop.startsWith("tab:") ? f.SSTab1->tabBar()->tabRect(naarTab).center() : w->rect().center();
        Verbinding.proefonderbreking = [](const QString&, bool uitgevoerd) { return !uitgevoerd; };
        QTest::mouseClick(w, Qt::LeftButton, {}, plaats);
        Verbinding.proefonderbreking = nullptr;
        QVERIFY2(!dialogen.berichten.isEmpty(), "no message");
        QVERIFY(f.isVisible());
        // Back on line, the tab is read again.
        f.SSTab1->setCurrentIndex(frmSetup::Parameters);
        f.SSTab1->setCurrentIndex(frmSetup::Teksten);
        QCOMPARE(f.Tekst[11]->text(), QStringLiteral("CMDA"));
    }
};

KK_TESTSUITE(tst_setup_parameters, TstSetupParameters, Widgets)
#include "tst_setup_parameters.moc"
