// The record editors of diameters, meshes and supports, driven as a user drives them.
#include "Commitbreuk.h"
#include "NepDialogen.h"
#include "Slotwacht.h"
#include "Schermbesturing.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/MDIKnikkaarten.h"
#include "core/Opslag.h"
#include "core/Pictogrammen.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "masterdata/Onderhoud.h"
#include "masterdata/Onderhoudsscherm.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

using namespace modKnikkaarten;
using kk::stamtabellen::Onderhoudsscherm;
using kk::Focus;
using kk::Toets;
using kk::Typ;

namespace {

using kk::Kolom;

int Aantal(const QString& tabel) { return Kolom("select count(*) from " + tabel).value(0).toInt(); }

} // namespace

class TstOnderhoud : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    std::unique_ptr<Onderhoudsscherm> scherm;

    template <class F> Onderhoudsscherm* Open()
    {
        scherm = std::make_unique<F>();
        kk::ToonActief(scherm.get());
        return scherm.get();
    }
    QLineEdit* Vak(int k) { return scherm->Veldvak(k); }
    QString Vaktekst(int k) { return Vak(k)->text(); }
    template <class T = QPushButton> T* Knop(const QString& naam) { return kk::Knop<T>(scherm.get(), naam); }
    bool KoersZichtbaar() { return !scherm->findChild<QWidget*>("Koers")->isHidden(); }

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>(
            "stamtabellen_onderhoud", QStringList{"DIAMETER", "NET", "SUPPORT", "WAARDES", "TALEN"});
        QVERIFY(db->ok());
        Uitvoeren("insert into TALEN (BASIS,SOORT,NE,EN,DU) values "
                  "('Diameter bestaat niet meer','txt','Diameter bestaat niet meer','','Durchmesser existiert nicht mehr'),"
                  "('Net bestaat niet meer','txt','Net bestaat niet meer','','Matte existiert nicht mehr'),"
                  "('Support bestaat niet meer','txt','Support bestaat niet meer','','Unterstützung existiert nicht mehr')");
    }
    void init()
    {
        for (auto t : {"DIAMETER", "NET", "SUPPORT"}) Uitvoeren(QString("delete from ") + t);
        ParameterW1.fill(0);
        ParameterW1[0] = 5;
        ParameterW1[9] = 1;
        ParameterW1[10] = 1;
        dialogen.berichten.clear();
        dialogen.antwoorden.clear();
    }
    void cleanup()
    {
        Verbinding.proefonderbreking = nullptr;
        scherm.reset();
    }
    void cleanupTestCase() { db.reset(); }

    void verlatenVult_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<int>("vak");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("wordt");
        QTest::newRow("diameter rechts in twee") << "DIAMETER" << 1 << "8" << " 8";
        QTest::newRow("diameter te lang: laatste twee") << "DIAMETER" << 1 << "123" << "23";
        QTest::newRow("doorn rechts in drie") << "DIAMETER" << 4 << " 5 " << "  5";
        QTest::newRow("knip eerste teken") << "DIAMETER" << 2 << "AB" << "A";
        QTest::newRow("korrektie met komma") << "DIAMETER" << 5 << "1,5" << "  1,50";
        QTest::newRow("korrektie met punt") << "DIAMETER" << 5 << "2.25" << "  2,25";
        QTest::newRow("korrektie geen getal") << "DIAMETER" << 5 << "x" << "  0,00";
        QTest::newRow("omschrijving tien") << "DIAMETER" << 6 << "abcdefghijkl" << "abcdefghij";
        QTest::newRow("nettype vijf") << "NET" << 1 << "Q188AB" << "Q188A";
        QTest::newRow("hoofdwapening") << "NET" << 3 << "8-150" << "8 - 150 ";
        QTest::newRow("support type vier") << "SUPPORT" << 1 << "S1234" << "S123";
        QTest::newRow("support gewicht") << "SUPPORT" << 3 << "1,234" << "1,23";
        QTest::newRow("te breed voor masker blijft heel") << "DIAMETER" << 5 << "1234,5" << "1234,50";
        QTest::newRow("supportlengte te breed") << "SUPPORT" << 2 << "12345" << "12345";
    }
    void verlatenVult()
    {
        QFETCH(QString, tabel);
        QFETCH(int, vak);
        QFETCH(QString, getypt);
        QFETCH(QString, wordt);
        using namespace kk::stamtabellen;
        Stamtabel t = tabel == "DIAMETER" ? Diameters() : tabel == "NET" ? Netten() : Supporten();
        QCOMPARE(NaVerlaten(t.velden[vak - 1], getypt), wordt);
    }

    void bewaaropdrachtSchrijftAlleenGetoondeKolommen()
    {
        using namespace kk::stamtabellen;
        QCOMPARE(Bewaaropdracht(Diameters()),
                 QString("update DIAMETER set NUMID=?,KNIP=?,BEUGEL=?,DOORN=?,KORR=?,OMSCH=?,MINVRD=?,MINVRDR=? where ID=?"));
        QCOMPARE(Bewaaropdracht(Netten()),
                 QString("update NET set NUMID=?,OMSCH=?,HOOFD=?,VERDEEL=?,LENGTE=?,BREED=?,GEWICHT=?,GROEP=?,MINVRD=? where ID=?"));
        QCOMPARE(Bewaaropdracht(Supporten()), QString("update SUPPORT set NUMID=?,LENGTE=?,GEWICHT=?,MINVRD=? where ID=?"));
    }

    void nieuweDiametersSorterenAlsGetallen()
    {
        Open<frmDiameter>();
        QCOMPARE(scherm->HuidigID(), 0.0);
        QVERIFY(!Vak(1)->isEnabled());
        QCOMPARE(Vaktekst(5), QString("  0,00"));  // the empty screen shows its masks' 0
        struct D { const char* nr; const char* doorn; const char* korr; };
        for (D d : {D{"10", "40", "1,5"}, D{"8", "32", "1"}, D{"12", "48", "2,25"}}) {
            Knop<QToolButton>("cmdNew")->click();
            QVERIFY(!KoersZichtbaar());
            QCOMPARE(Focus(), Vak(1));
            Typ(d.nr);
            Toets(Qt::Key_Return);
            Typ("a");  // KNIP: to upper case
            Toets(Qt::Key_Return);
            Toets(Qt::Key_Return);
            Typ(d.doorn);
            Toets(Qt::Key_Return);
            Typ(d.korr);
            Toets(Qt::Key_Return);
            Knop("cmdOK")->click();
            QVERIFY(KoersZichtbaar());
        }
        QVERIFY(dialogen.berichten.isEmpty());
        QCOMPARE(Kolom("select NUMID from DIAMETER order by NUMID"), QStringList({" 8", "10", "12"}));
        QCOMPARE(Kolom("select concat(KNIP,'|',BEUGEL,'|',DOORN,'|',KORR) from DIAMETER where NUMID=' 8'"),
                 QStringList{"A|| 32|1.00"});
        QCOMPARE(scherm->HuidigNummer(), QString("12"));
        QCOMPARE(Vaktekst(5), QString("  2,25"));

        // Next on the last wraps to the first, previous on the first to the last.
        Knop<QToolButton>("Richting_2")->click();
        QCOMPARE(Vaktekst(1), QString(" 8"));
        Knop<QToolButton>("Richting_1")->click();
        QCOMPARE(Vaktekst(1), QString("12"));
        Knop<QToolButton>("Richting_1")->click();
        QCOMPARE(Vaktekst(1), QString("10"));
        Knop<QToolButton>("Richting_0")->click();
        QCOMPARE(Vaktekst(1), QString(" 8"));
        Knop<QToolButton>("Richting_3")->click();
        QCOMPARE(Vaktekst(1), QString("12"));
        QVERIFY(KoersZichtbaar());
        QVERIFY(!Knop("cmdOK")->isEnabled());
    }

    void openenToontLaagsteNummer()
    {
        Uitvoeren("insert into NET (NUMID,OMSCH) values ('R257A','r'),('Q188A','q')");
        Open<frmNet>();
        QCOMPARE(Vaktekst(1), QString("Q188A"));
        QCOMPARE(Focus(), Vak(1));  // the mesh editor puts the focus on the type
        QVERIFY(KoersZichtbaar());
    }

    void bestaandNummerGeweigerd()
    {
        Uitvoeren("insert into DIAMETER (NUMID,OMSCH) values ('10','tien'),('12','twaalf')");
        Open<frmDiameter>();
        QCOMPARE(Vaktekst(1), QString("10"));

        // A new record keeps the typed number, with the focus on it.
        Knop<QToolButton>("cmdNew")->click();
        Typ("12");
        Toets(Qt::Key_Return);
        QCOMPARE(dialogen.berichten, QStringList{"Reeds aanwezig"});
        QCOMPARE(Vaktekst(1), QString("12"));
        QCOMPARE(Focus(), Vak(1));
        // OK without leaving the box is refused as well.
        dialogen.berichten.clear();
        Vak(1)->setText("10");
        Knop("cmdOK")->click();
        QCOMPARE(dialogen.berichten, QStringList{"Reeds aanwezig"});
        QCOMPARE(Aantal("DIAMETER"), 2);
        QVERIFY(scherm->NieuwRecord());

        // An existing record gets its own number back.
        Toets(Qt::Key_Escape);
        QCOMPARE(Vaktekst(1), QString("10"));
        dialogen.berichten.clear();
        Typ("12");
        Toets(Qt::Key_Return);
        QCOMPARE(dialogen.berichten, QStringList{"Reeds aanwezig"});
        QCOMPARE(Vaktekst(1), QString("10"));
        QCOMPARE(Focus(), Vak(1));
        dialogen.berichten.clear();
        Typ("12");
        Knop("cmdOK")->click();
        QCOMPARE(dialogen.berichten, QStringList{"Reeds aanwezig"});
        QCOMPARE(Kolom("select NUMID from DIAMETER order by NUMID"), QStringList({"10", "12"}));

        // Its own number, or a free one, is accepted.
        dialogen.berichten.clear();
        Typ("14");
        Toets(Qt::Key_Return);
        Knop("cmdOK")->click();
        QVERIFY(dialogen.berichten.isEmpty());
        QCOMPARE(Kolom("select OMSCH from DIAMETER where NUMID='14'"), QStringList{"tien"});
    }

    void alleenNummerBewaartNullen()
    {
        Open<frmNet>();
        Knop<QToolButton>("cmdNew")->click();
        Typ("q257a");
        Knop("cmdOK")->click();
        QCOMPARE(Kolom("select concat(NUMID,'|',OMSCH,'|',HOOFD,'|',LENGTE,'|',GEWICHT,'|',GROEP,'|',MINVRD,'|',VOORRAAD)"
                       " from NET"),
                 QStringList{"Q257A|||0|0.00||0|0"});
        QCOMPARE(Vaktekst(1), QString("Q257A"));
        QVERIFY(scherm->HuidigID() > 0);
    }

    void nieuwRecordZonderVoorloopblank()
    {
        // The blank that New puts in every box must not end up before what is typed: a
        // one-character box would keep only that blank.
        Open<frmNet>();
        Knop<QToolButton>("cmdNew")->click();
        Typ("q1");
        Toets(Qt::Key_Return);
        Typ("net");
        for (int k = 2; k < 8; ++k) Toets(Qt::Key_Return);
        QCOMPARE(Focus(), Vak(8));
        Typ("b");
        Knop("cmdOK")->click();
        QVERIFY(dialogen.berichten.isEmpty());
        QCOMPARE(Kolom("select concat(NUMID,'|',OMSCH,'|',GROEP) from NET"), QStringList{"Q1|net|B"});
    }

    void mislukteBewaringLaatGeenRijAchter()
    {
        Uitvoeren("insert into SUPPORT (NUMID,GEWICHT) values ('S1',1.5)");
        Open<frmSupport>();
        Knop<QToolButton>("cmdNew")->click();
        Typ("S2");
        Toets(Qt::Key_Return);
        Toets(Qt::Key_Return);
        Typ("250");  // beyond Decimal(4,2): the server refuses it
        Knop("cmdOK")->click();
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY(dialogen.berichten[0].startsWith("De database weigert de opdracht"));
        QCOMPARE(Kolom("select NUMID from SUPPORT"), QStringList{"S1"});
        QCOMPARE(Vaktekst(1), QString("S2"));  // as typed
        QVERIFY(!KoersZichtbaar());
        QVERIFY(scherm->NieuwRecord());
        QCOMPARE(scherm->HuidigID(), 0.0);
        // Corrected, the same record saves once.
        Vak(3)->setText("2,5");
        Knop("cmdOK")->click();
        QCOMPARE(Kolom("select concat(NUMID,'|',GEWICHT) from SUPPORT order by NUMID"), QStringList({"S1|1.50", "S2|2.50"}));
    }

    void voorraadUit()
    {
        ParameterW1[10] = 0;
        Uitvoeren("insert into DIAMETER (NUMID,MINVRD,MINVRDR,VOORRAAD) values ('10',50,60,70)");
        Open<frmDiameter>();
        QVERIFY(Vak(7)->isHidden());
        QVERIFY(Vak(8)->isHidden());
        QVERIFY(scherm->findChild<QWidget*>("lblmMinVrd_0")->isHidden());
        QCOMPARE(Vaktekst(7), QString("    50"));

        frmDiameter zonder;
        ParameterW1[10] = 1;
        frmDiameter met;
        QCOMPARE(zonder.height() + kk::Twips::NaarPixels(600), met.height());

        // Enter cycles through the shown boxes only.
        Vak(6)->setFocus();
        Toets(Qt::Key_Return);
        QCOMPARE(Focus(), Vak(1));
        QCOMPARE(scherm->HuidigVeld(), 1);

        Typ("11");
        Knop("cmdOK")->click();
        QCOMPARE(Kolom("select concat(NUMID,'|',MINVRD,'|',MINVRDR,'|',VOORRAAD) from DIAMETER"),
                 QStringList{"11|50|60|70.00"});
        Knop<QToolButton>("cmdNew")->click();
        Typ("12");
        Knop("cmdOK")->click();
        QCOMPARE(Kolom("select concat(MINVRD,'|',MINVRDR) from DIAMETER where NUMID='12'"), QStringList{"0|0"});
    }

    void netlengteInEenheid_data()
    {
        QTest::addColumn<int>("eenheid");
        QTest::addColumn<QString>("getoond");
        QTest::newRow("mm") << 1 << " 6005";
        QTest::newRow("cm") << 10 << "600,5";
        QTest::newRow("eenheid 0 als mm") << 0 << " 6005";
    }
    void netlengteInEenheid()
    {
        QFETCH(int, eenheid);
        QFETCH(QString, getoond);
        ParameterW1[9] = qint16(eenheid);
        Uitvoeren("insert into NET (NUMID,LENGTE,BREED) values ('Q188A',6005,2150)");
        Open<frmNet>();
        QCOMPARE(Vaktekst(5), getoond);
        // A save without a change writes the stored millimetres again.
        Vak(2)->setText("x'y\"z");  // quotes are text like any other
        Knop("cmdOK")->click();
        QCOMPARE(Kolom("select concat(LENGTE,'|',BREED,'|',OMSCH) from NET"), QStringList{"6005|2150|x'y\"z"});
    }

    void zoekenExact()
    {
        Uitvoeren("insert into DIAMETER (NUMID) values (' 8'),('10')");
        Open<frmDiameter>();
        Knop<QToolButton>("Richting_3")->click();
        Knop<QToolButton>("cmdZoeken")->click();
        QVERIFY(!Vak(1)->isEnabled());
        QCOMPARE(scherm->HuidigVeld(), 99);
        Typ("8");
        Toets(Qt::Key_Return);
        QCOMPARE(scherm->HuidigID(), 0.0);  // without its leading blank it is not there
        QCOMPARE(Vaktekst(1), QString());
        Knop<QToolButton>("cmdZoeken")->click();
        Typ(" 8");
        Toets(Qt::Key_Return);
        QCOMPARE(Vaktekst(1), QString(" 8"));
        QVERIFY(KoersZichtbaar());
        QCOMPARE(Focus(), Vak(1));
        // Enter after a search moves through the boxes, it does not search again.
        Toets(Qt::Key_Return);
        QCOMPARE(Vaktekst(1), QString(" 8"));
        QCOMPARE(scherm->HuidigVeld(), 2);

        Uitvoeren("insert into NET (NUMID) values ('Q188A'),('R257A')");
        Open<frmNet>();
        Knop<QToolButton>("cmdZoeken")->click();
        Typ("r257a");  // capitals as typed
        Toets(Qt::Key_Return);
        QCOMPARE(Vaktekst(1), QString("R257A"));
    }

    void verwijderen()
    {
        Uitvoeren("insert into SUPPORT (NUMID) values ('A'),('B'),('C')");
        Open<frmSupport>();
        Knop<QToolButton>("Richting_3")->click();
        dialogen.antwoorden << kk::vbNee << kk::vbJa << kk::vbJa << kk::vbJa;
        Knop<QToolButton>("cmdDelete")->click();
        QCOMPARE(dialogen.berichten, QStringList{"Verwijderen"});
        QCOMPARE(Aantal("SUPPORT"), 3);
        Knop<QToolButton>("cmdDelete")->click();  // the last: on to the first
        QCOMPARE(Vaktekst(1), QString("A"));
        Knop<QToolButton>("Richting_2")->click();
        Knop<QToolButton>("cmdDelete")->click();
        QCOMPARE(Vaktekst(1), QString("A"));
        Knop<QToolButton>("cmdDelete")->click();
        QCOMPARE(Aantal("SUPPORT"), 0);
        QCOMPARE(scherm->HuidigID(), 0.0);
        QVERIFY(!Vak(1)->isEnabled());
        dialogen.berichten.clear();
        Knop<QToolButton>("cmdDelete")->click();  // nothing shown: nothing asked
        QVERIFY(dialogen.berichten.isEmpty());
        // New still works from the empty screen.
        Knop<QToolButton>("cmdNew")->click();
        Typ("D");
        Toets(Qt::Key_Tab);
        Typ("1200");
        Toets(Qt::Key_Tab);
        Toets(Qt::Key_Tab);
        Typ("25");
        Knop("cmdOK")->click();
        QCOMPARE(Kolom("select concat(NUMID,'|',LENGTE,'|',MINVRD) from SUPPORT"), QStringList{"D|1200|25"});
    }

    void annulerenHerstelt()
    {
        Uitvoeren("insert into SUPPORT (NUMID,LENGTE) values ('A',100)");
        Open<frmSupport>();
        Vak(2)->setFocus();
        Typ("999");
        QCOMPARE(Vaktekst(2), QString("999"));  // the first key cleared the box
        QVERIFY(!KoersZichtbaar());
        // A support editor with a pending change does not close.
        QVERIFY(!scherm->close());
        QVERIFY(scherm->isVisible());
        Toets(Qt::Key_Escape);
        QCOMPARE(Vaktekst(2), QString(" 100"));
        QVERIFY(KoersZichtbaar());
        QVERIFY(!Knop("cmdCancel")->isEnabled());

        // Shift+Tab from the first box onto Annuleren drops the change too.
        Vak(1)->setFocus();
        Typ("B");
        Toets(Qt::Key_Backtab);  // onto OK
        Toets(Qt::Key_Backtab);  // onto Annuleren
        QCOMPARE(Vaktekst(1), QString("A"));
        QVERIFY(KoersZichtbaar());
        QCOMPARE(Kolom("select NUMID from SUPPORT"), QStringList{"A"});

        // The search frame open: no closing either; afterwards it closes.
        Knop<QToolButton>("cmdZoeken")->click();
        QVERIFY(!scherm->close());
        Toets(Qt::Key_Return);
        QVERIFY(scherm->close());
    }

    void hoofdvensterEindigtNietBijWijziging()
    {
        Uitvoeren("insert into SUPPORT (NUMID) values ('A')");
        MDIKnikkaarten hoofd;
        auto* support = new frmSupport;
        QMdiSubWindow* kader = hoofd.ToonKind(support);
        QVERIFY(!(kader->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QPointer<QWidget> bewaakt = support;
        support->Veldvak(2)->setText("5");
        QVERIFY(!hoofd.SluitKinderen());
        QVERIFY(bewaakt && !support->isHidden());
        support->Annuleren();
        QVERIFY(hoofd.SluitKinderen());
    }

    void anderVensterIsGeenVerlaten()
    {
        // Going to another window of the main window is no leaving of the box: no check, and the
        // focus is not pulled back.
        Uitvoeren("insert into DIAMETER (NUMID) values ('10')");
        MDIKnikkaarten hoofd;
        hoofd.show();
        hoofd.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&hoofd));
        auto* diameter = new frmDiameter;
        hoofd.ToonKind(diameter);
        diameter->findChild<QToolButton*>("cmdNew")->click();
        QCOMPARE(Focus(), diameter->Veldvak(1));
        Typ("10");
        auto* net = new frmNet;
        QMdiSubWindow* netkader = hoofd.ToonKind(net);
        QTRY_COMPARE(hoofd.findChild<QMdiArea*>()->activeSubWindow(), netkader);
        QVERIFY(dialogen.berichten.isEmpty());
        QVERIFY(!diameter->isAncestorOf(Focus()));
        // Back in the editor and leaving the box within it, the check runs.
        diameter->Veldvak(1)->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(Focus(), diameter->Veldvak(1));
        diameter->Veldvak(2)->setFocus(Qt::TabFocusReason);
        QCOMPARE(dialogen.berichten, QStringList{"Reeds aanwezig"});
        QCOMPARE(Focus(), diameter->Veldvak(1));
    }

    void diameterSluitMetWijziging()
    {
        Uitvoeren("insert into DIAMETER (NUMID) values ('10')");
        Open<frmDiameter>();
        Vak(6)->setFocus();
        Typ("x");
        QVERIFY(!KoersZichtbaar());
        QVERIFY(scherm->close());
        QCOMPARE(Kolom("select OMSCH from DIAMETER"), QStringList{""});
    }

    // A key held with Alt or Ctrl is an access key or a command, never the first typed key: the
    // box whose first key replaces its text keeps its value, also while OK is still off.
    void altOfCtrlToetsTyptNiets_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<int>("vak");
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("met");
        QTest::newRow("diameter korrektie Alt+O") << "DIAMETER" << 5 << int(Qt::Key_O) << int(Qt::AltModifier);
        QTest::newRow("diameter nummer Alt+A") << "DIAMETER" << 1 << int(Qt::Key_A) << int(Qt::AltModifier);
        QTest::newRow("diameter knip Ctrl+C") << "DIAMETER" << 2 << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("net gewicht Alt+O") << "NET" << 7 << int(Qt::Key_O) << int(Qt::AltModifier);
        QTest::newRow("net type Ctrl+A") << "NET" << 1 << int(Qt::Key_A) << int(Qt::ControlModifier);
        QTest::newRow("support type Alt+C") << "SUPPORT" << 1 << int(Qt::Key_C) << int(Qt::AltModifier);
        QTest::newRow("support lengte Alt+O") << "SUPPORT" << 2 << int(Qt::Key_O) << int(Qt::AltModifier);
    }
    void altOfCtrlToetsTyptNiets()
    {
        QFETCH(QString, tabel);
        QFETCH(int, vak);
        QFETCH(int, toets);
        QFETCH(int, met);
        Uitvoeren("insert into DIAMETER (NUMID,KNIP,KORR) values ('10','K',0.25)");
        Uitvoeren("insert into NET (NUMID,GEWICHT) values ('Q188A',3.5)");
        Uitvoeren("insert into SUPPORT (NUMID,LENGTE) values ('S1AB',120)");
        if (tabel == "DIAMETER") Open<frmDiameter>();
        else if (tabel == "NET") Open<frmNet>();
        else Open<frmSupport>();
        const QString rijOpdracht = tabel == "DIAMETER" ? "select concat(NUMID,'|',KNIP,'|',KORR) from DIAMETER"
                                    : tabel == "NET"    ? "select concat(NUMID,'|',GEWICHT) from NET"
                                                        : "select concat(NUMID,'|',LENGTE) from SUPPORT";
        const QString voor = Vaktekst(vak);
        const QStringList rij = Kolom(rijOpdracht);
        Vak(vak)->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < 2; ++i) QTest::keyClick(Focus(), Qt::Key(toets), Qt::KeyboardModifiers(met));
        QCOMPARE(Vaktekst(vak), voor);
        QVERIFY(KoersZichtbaar());
        QCOMPARE(Kolom(rijOpdracht), rij);

        // Typing after them still replaces the text as the first key does.
        Typ("1");
        QCOMPARE(Vaktekst(vak), QString("1"));
    }

    void altToetsInZoekvakTyptNiets()
    {
        Uitvoeren("insert into NET (NUMID) values ('A'),('Q188A')");
        Open<frmNet>();
        Knop<QToolButton>("cmdZoeken")->click();
        Typ("q188");
        QTest::keyClick(Focus(), Qt::Key_A, Qt::AltModifier);
        Typ("a");
        QCOMPARE(scherm->findChild<QLineEdit*>("txtZoeken")->text(), QString("Q188A"));
        Toets(Qt::Key_Return);
        QCOMPARE(Vaktekst(1), QString("Q188A"));
    }

    // A record deleted at another workstation while it was on screen: the save says so, writes
    // nothing and keeps what was typed.
    void bewarenVanVerdwenenRecord_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<int>("vak");
        QTest::addColumn<QString>("melding");
        QTest::newRow("diameter") << "DIAMETER" << 6 << "Durchmesser existiert nicht mehr";
        QTest::newRow("net") << "NET" << 2 << "Matte existiert nicht mehr";
        QTest::newRow("support") << "SUPPORT" << 1 << "Unterstützung existiert nicht mehr";
    }
    void bewarenVanVerdwenenRecord()
    {
        QFETCH(QString, tabel);
        QFETCH(int, vak);
        QFETCH(QString, melding);
        Taalcode = "DU";
        Uitvoeren("insert into " + tabel + " (NUMID) values ('A1')");
        if (tabel == "DIAMETER") Open<frmDiameter>();
        else if (tabel == "NET") Open<frmNet>();
        else Open<frmSupport>();
        QCOMPARE(Vaktekst(1), QString("A1"));
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        ander.Uitvoeren("delete from " + tabel);

        Vak(vak)->setFocus();
        Typ("B2");
        Knop("cmdOK")->click();
        QCOMPARE(dialogen.berichten, QStringList{melding});
        QCOMPARE(Vaktekst(vak), QString("B2"));
        QVERIFY(!KoersZichtbaar());
        QVERIFY(Knop("cmdOK")->isEnabled());
        QCOMPARE(Aantal(tabel), 0);
    }

    // A new record whose connection breaks at its commit: the answer lost after the server
    // committed, or the connection gone before the commit reached it, whichever error the driver
    // then gives; or before its row was inserted, which is said at once; and a committed one
    // while the look at what was stored breaks too, so that nobody can tell yet. The user is told
    // what is stored, a stored record is shown as the user's own (its number not refused as
    // another's), and saving again stores it once.
    void nieuwNaBreuk_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("geval");
        for (const char* tabel : {"DIAMETER", "NET", "SUPPORT"})
            for (const char* geval :
                 {"committed", "not sent", "before its row", "committed, look breaks", "committed, look breaks, typed over"})
                QTest::addRow("%s, %s", tabel, geval) << QString(tabel) << QString(geval);
    }
    void nieuwNaBreuk()
    {
        QFETCH(QString, tabel);
        QFETCH(QString, geval);
        const bool bereikt = geval.startsWith("committed");
        const bool nazichtBreekt = geval.contains("look breaks");
        const bool overgetypt = geval.endsWith("typed over");
        if (tabel == "DIAMETER") Open<frmDiameter>();
        else if (tabel == "NET") Open<frmNet>();
        else Open<frmSupport>();
        Knop<QToolButton>("cmdNew")->click();
        Typ("12");

        const QString nazicht = kk::Merknazicht();
        if (geval == "before its row") {
            kk::Sessiebreuk breuk(Verbinding, db->Verbindingstekst(), "insert into " + tabel, false);
            Knop("cmdOK")->click();
            QVERIFY(breuk.gebroken);
            for (const QString& o : breuk.daarna) QVERIFY2(!o.startsWith(nazicht), qPrintable(o));
        } else {
            kk::Commitbreuk breuk(Verbinding, db->Verbindingstekst(), bereikt, nazichtBreekt ? nazicht : QString());
            Knop("cmdOK")->click();
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(Aantal(tabel), bereikt ? 1 : 0);
        const QString eerst = nazichtBreekt ? Verbroken() : bereikt ? VerbrokenWelOpgeslagen() : VerbrokenNietOpgeslagen();
        QCOMPARE(dialogen.berichten, QStringList{eerst});
        QCOMPARE(scherm->NieuwRecord(), nazichtBreekt || !bereikt);
        if (!scherm->NieuwRecord()) {
            QCOMPARE(scherm->HuidigID(), Kolom("select ID from " + tabel).value(0).toDouble());
            QCOMPARE(Vaktekst(1).trimmed(), QString("12"));
            QVERIFY(KoersZichtbaar());
            return;
        }
        QCOMPARE(Vaktekst(1).trimmed(), QString("12"));
        QVERIFY(!KoersZichtbaar());

        // Saved again: looked for first, stored once; typed over, what was typed since is stored
        // on that row.
        dialogen.berichten.clear();
        if (overgetypt) Vak(1)->setText("14");
        Knop("cmdOK")->click();
        if (bereikt && !overgetypt) QCOMPARE(dialogen.berichten, QStringList{VerbrokenWelOpgeslagen()});
        else QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(Aantal(tabel), 1);
        QCOMPARE(Kolom("select NUMID from " + tabel).value(0).trimmed(), overgetypt ? QString("14") : QString("12"));
        QVERIFY(!scherm->NieuwRecord());
        QCOMPARE(scherm->HuidigID(), Kolom("select ID from " + tabel).value(0).toDouble());
        QVERIFY(KoersZichtbaar());
    }

    // A stored record changed and saved while its connection breaks: the commit's answer lost
    // (stored: said so, and the screen shows the record as stored), the commit never reaching the
    // server or the change broken off before it (not stored: said at once, the screen as typed),
    // or a committed one whose look breaks too (unknown: the screen as typed). Saving again stores
    // it, writes it no second time and says nothing of another workstation. The look compares
    // every value written: a text, a number with decimals, a length in the length unit.
    void gewijzigdNaBreuk_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<int>("vak");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("getoond");   // the box once left
        QTest::addColumn<QString>("opgeslagen");  // the column as stored
        QTest::addColumn<QString>("geval");
        struct Veldgeval {
            const char* tabel;
            int vak;
            const char* typ;
            const char* getoond;
            const char* opgeslagen;
        };
        const Veldgeval velden[] = {{"DIAMETER", 6, "dik", "dik", "dik"},
                                    {"NET", 5, "600,5", "600,5", "6005"},
                                    {"SUPPORT", 3, "2,5", "2,50", "2.5"}};
        for (const Veldgeval& v : velden)
            for (const char* geval : {"committed", "not sent", "before the change", "committed, look breaks"})
                QTest::addRow("%s, %s", v.tabel, geval) << QString(v.tabel) << v.vak << QString(v.typ) << QString(v.getoond)
                                                        << QString(v.opgeslagen) << QString(geval);
    }
    void gewijzigdNaBreuk()
    {
        QFETCH(QString, tabel);
        QFETCH(int, vak);
        QFETCH(QString, typ);
        QFETCH(QString, getoond);
        QFETCH(QString, opgeslagen);
        QFETCH(QString, geval);
        const QString kolom = tabel == "DIAMETER" ? "OMSCH" : tabel == "NET" ? "LENGTE" : "GEWICHT";
        ParameterW1[9] = 10;
        Uitvoeren("insert into " + tabel + " (NUMID) values ('A1')");
        if (tabel == "DIAMETER") Open<frmDiameter>();
        else if (tabel == "NET") Open<frmNet>();
        else Open<frmSupport>();
        const QString voor = Kolom("select " + kolom + " from " + tabel).value(0);
        Vak(vak)->setFocus();
        Typ(typ);
        QCOMPARE(Vaktekst(vak).trimmed(), typ);

        const bool bereikt = geval.startsWith("committed");
        const bool nazichtBreekt = geval.endsWith("look breaks");
        const QString nazicht = kk::Merknazicht();
        if (geval == "before the change") {
            kk::Sessiebreuk breuk(Verbinding, db->Verbindingstekst(), "update " + tabel + " set", false);
            Knop("cmdOK")->click();
            QVERIFY(breuk.gebroken);
            for (const QString& o : breuk.daarna) QVERIFY2(!o.startsWith(nazicht), qPrintable(o));
        } else {
            kk::Commitbreuk breuk(Verbinding, db->Verbindingstekst(), bereikt, nazichtBreekt ? nazicht : QString());
            Knop("cmdOK")->click();
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(Kolom("select " + kolom + " from " + tabel), QStringList{bereikt ? opgeslagen : voor});
        const QString eerst = nazichtBreekt ? Verbroken() : bereikt ? VerbrokenWelOpgeslagen() : VerbrokenNietOpgeslagen();
        QCOMPARE(dialogen.berichten, QStringList{eerst});
        if (bereikt && !nazichtBreekt) {
            QVERIFY(KoersZichtbaar());
            QCOMPARE(Vaktekst(vak).trimmed(), getoond);
            return;
        }
        // As typed, completed as the box left.
        QVERIFY(!KoersZichtbaar());
        QCOMPARE(Vaktekst(vak).trimmed(), getoond);

        dialogen.berichten.clear();
        {
            kk::Opdrachtenlijst lijst(Verbinding);
            Knop("cmdOK")->click();
            QCOMPARE(lijst.Beginnend("update " + tabel), bereikt ? 0 : 1);
        }
        if (bereikt) QCOMPARE(dialogen.berichten, QStringList{VerbrokenWelOpgeslagen()});
        else QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(Kolom("select " + kolom + " from " + tabel), QStringList{opgeslagen});
        QVERIFY(KoersZichtbaar());
        QCOMPARE(Vaktekst(vak).trimmed(), getoond);
        QCOMPARE(Aantal(tabel), 1);
    }

    // A delete whose connection breaks at its COMMIT: its answer lost after the server deleted the
    // row (said so, and the screen moves on as after a delete), or the session gone before it left
    // (not deleted: said so, the record stays on screen and Delete again deletes it).
    void verwijderenNaBreuk_data()
    {
        QTest::addColumn<bool>("uitgevoerd");
        QTest::newRow("answer lost") << true;
        QTest::newRow("not sent") << false;
    }
    void verwijderenNaBreuk()
    {
        QFETCH(bool, uitgevoerd);
        Uitvoeren("insert into SUPPORT (NUMID) values ('A'),('B')");
        Open<frmSupport>();
        QCOMPARE(Vaktekst(1), QString("A"));
        dialogen.antwoorden << kk::vbJa;
        {
            kk::Sessiebreuk breuk(Verbinding, db->Verbindingstekst(), "COMMIT", uitgevoerd);
            Knop<QToolButton>("cmdDelete")->click();
            QVERIFY(breuk.gebroken);
        }
        QCOMPARE(dialogen.berichten,
                 (QStringList{"Verwijderen", uitgevoerd ? VerbrokenWelOpgeslagen() : VerbrokenNietOpgeslagen()}));
        const QStringList over = uitgevoerd ? QStringList{"B"} : QStringList{"A", "B"};
        QCOMPARE(Kolom("select NUMID from SUPPORT order by NUMID"), over);
        QCOMPARE(Vaktekst(1), uitgevoerd ? QString("B") : QString("A"));
        if (uitgevoerd) return;
        dialogen.berichten.clear();
        dialogen.antwoorden << kk::vbJa;
        Knop<QToolButton>("cmdDelete")->click();
        QCOMPARE(dialogen.berichten, QStringList{"Verwijderen"});
        QCOMPARE(Kolom("select NUMID from SUPPORT"), QStringList{"B"});
        QCOMPARE(Vaktekst(1), QString("B"));
    }

    // A new record whose connection breaks while its number is reserved or checked, before
    // anything is written: the user is told that nothing was stored, and saving again stores it
    // once.
    void nieuwBreukBijHetNummer_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("opdracht");
        for (const char* tabel : {"DIAMETER", "NET", "SUPPORT"})
            for (const char* opdracht : {"select GET_LOCK(", "select ID from "})
                QTest::addRow("%s, %s", tabel, opdracht) << QString(tabel) << QString(opdracht);
    }
    void nieuwBreukBijHetNummer()
    {
        QFETCH(QString, tabel);
        QFETCH(QString, opdracht);
        if (tabel == "DIAMETER") Open<frmDiameter>();
        else if (tabel == "NET") Open<frmNet>();
        else Open<frmSupport>();
        Knop<QToolButton>("cmdNew")->click();
        Typ("12");
        {
            // The screen checks the number once before the save does; the save's check is the second.
            kk::Antwoordbreuk breuk(Verbinding, opdracht, opdracht == "select ID from " ? 1 : 0);
            Knop("cmdOK")->click();
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(dialogen.berichten, QStringList{VerbrokenNietOpgeslagen()});
        QVERIFY(scherm->NieuwRecord());
        QCOMPARE(Aantal(tabel), 0);

        dialogen.berichten.clear();
        Knop("cmdOK")->click();
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(Aantal(tabel), 1);
        QVERIFY(!scherm->NieuwRecord());
    }

    // Two workstations saving the same new number: the second to reach the save finds the number
    // taken, even when its own check came before the other's insert.
    void nummerNietTweemaalBijGelijktijdigBewaren()
    {
        using namespace kk::stamtabellen;
        kk::DbVerbinding a, b;
        a.Open(db->Verbindingstekst());
        b.Open(db->Verbindingstekst());
        const qlonglong werkplekA = a.Vraag("select connection_id()").rijen[0][0].toLongLong();

        auto reservering = std::make_unique<Nummerreservering>("DIAMETER", b);
        QVERIFY(b.Vraag("select ID from DIAMETER where NUMID='12'").rijen.isEmpty());
        std::atomic<bool> klaar = false;
        Bewaring uitkomst;
        QString fout;
        std::thread werkplek([&] {
            const auto u = BewaarRecord(Diameters(), {"12", "", "", "", "0", "", "0", "0"}, 0, true, true, a);
            if (u.fout) fout = u.fout->melding;
            uitkomst = u.waarde;
            klaar = true;
        });
        // A either saved at once or waits for the reservation that B holds.
        auto wacht = [&] {
            return !b.Vraag("select ID from information_schema.PROCESSLIST where ID=? and STATE like '%lock%'",
                            {werkplekA})
                        .rijen.isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(klaar || wacht(), 20000);
        b.Uitvoeren("insert into DIAMETER (NUMID,OMSCH) values ('12','B')");
        reservering.reset();
        werkplek.join();
        QCOMPARE(fout, QString());
        QCOMPARE(int(uitkomst.uitkomst), int(Bewaaruitkomst::Bezet));
        QCOMPARE(Kolom("select OMSCH from DIAMETER where NUMID='12'"), QStringList{"B"});

        // Once the number is free, the same save goes through.
        uitkomst = BewaarRecord(Diameters(), {"14", "", "", "", "0", "", "0", "0"}, 0, true, true, a).waarde;
        QCOMPARE(int(uitkomst.uitkomst), int(Bewaaruitkomst::Bewaard));
        QCOMPARE(Kolom("select ID from DIAMETER where NUMID='14'"), QStringList{QString::number(qlonglong(uitkomst.id))});
    }

    // Another workstation holds the record's row, or the rows and gaps of its table: the save
    // waits its bound (shortened here), leaves nothing and says so in words; once the lock is
    // gone, saved again, the record is stored once.
    void onderSlot_data()
    {
        QTest::addColumn<bool>("nieuw");
        QTest::addColumn<QString>("slot");
        QTest::newRow("changed, its row held") << false << "DIAMETER where NUMID='12'";
        QTest::newRow("new, the table held") << true << "DIAMETER";
    }
    void onderSlot()
    {
        using namespace kk::stamtabellen;
        QFETCH(bool, nieuw);
        QFETCH(QString, slot);
        Uitvoeren("insert into DIAMETER (NUMID,OMSCH) values ('12','A')");
        const double id = Kolom("select ID from DIAMETER").value(0).toDouble();
        const QStringList teksten{nieuw ? "14" : "12", "", "", "", "0", "B", "0", "0"};
        const QStringList voor = Kolom("select concat_ws('|',NUMID,OMSCH) from DIAMETER order by NUMID");
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst(), {Sessiemodus()});
        kk::Opslag<Bewaring> u;
        {
            kk::Slotwacht wacht(Verbinding, ander, slot);
            u = BewaarRecord(Diameters(), teksten, nieuw ? 0 : id, nieuw, nieuw, Verbinding);
        }
        QCOMPARE(u.stand, kk::Opslagstand::NietBewaard);
        MeldOpslag(u);
        QVERIFY2(kk::GeenSlotweigering(dialogen.berichten).isEmpty(), qPrintable(kk::GeenSlotweigering(dialogen.berichten)));
        QVERIFY(!Verbinding.InTransactie());
        QCOMPARE(Kolom("select concat_ws('|',NUMID,OMSCH) from DIAMETER order by NUMID"), voor);
        const auto opnieuw = BewaarRecord(Diameters(), teksten, nieuw ? 0 : id, nieuw, nieuw, Verbinding);
        QVERIFY(opnieuw.Bewaard());
        QCOMPARE(int(opnieuw.waarde.uitkomst), int(Bewaaruitkomst::Bewaard));
        QCOMPARE(Kolom("select concat_ws('|',NUMID,OMSCH) from DIAMETER order by NUMID"),
                 nieuw ? QStringList({"12|A", "14|B"}) : QStringList{"12|B"});
    }

    // The form refuses the number taken elsewhere after the box was left, and keeps the record.
    void bezetBijBewarenHoudtInvoer()
    {
        Open<frmDiameter>();
        Knop<QToolButton>("cmdNew")->click();
        Typ("12");
        Toets(Qt::Key_Return);
        Typ("K");
        QVERIFY(dialogen.berichten.isEmpty());
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        ander.Uitvoeren("insert into DIAMETER (NUMID) values ('12')");
        Knop("cmdOK")->click();
        QCOMPARE(dialogen.berichten, QStringList{"Reeds aanwezig"});
        QCOMPARE(Vaktekst(1), QString("12"));
        QCOMPARE(Vaktekst(2), QString("K"));
        QVERIFY(scherm->NieuwRecord());
        QCOMPARE(Aantal("DIAMETER"), 1);
    }

    // Lengths are counted in characters: a character outside the basic plane is one, and a cut
    // never leaves half of it.
    void lengteInTekens_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<int>("vak");
        QTest::addColumn<QString>("kolom");
        QTest::addColumn<QString>("gezet");
        QTest::addColumn<QString>("bewaard");
        const QString lach = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("nettype") << "NET" << 1 << "NUMID" << "bar " + lach + " end" << "bar " + lach;
        QTest::newRow("netomschrijving vol") << "NET" << 2 << "OMSCH" << QString(19, 'a') + lach << QString(19, 'a') + lach;
        QTest::newRow("diameteromschrijving te lang") << "DIAMETER" << 6 << "OMSCH" << QString(9, 'a') + lach + "b"
                                                      << QString(9, 'a') + lach;
        QTest::newRow("supporttype") << "SUPPORT" << 1 << "NUMID" << "S" + lach + lach + "AB" << "S" + lach + lach + "A";
    }
    void lengteInTekens()
    {
        QFETCH(QString, tabel);
        QFETCH(int, vak);
        QFETCH(QString, kolom);
        QFETCH(QString, gezet);
        QFETCH(QString, bewaard);
        Uitvoeren("insert into " + tabel + " (NUMID) values ('A')");
        if (tabel == "DIAMETER") Open<frmDiameter>();
        else if (tabel == "NET") Open<frmNet>();
        else Open<frmSupport>();
        Vak(vak)->setFocus();
        Vak(vak)->setText(gezet);
        Toets(Qt::Key_Return);
        QCOMPARE(Vaktekst(vak), bewaard);
        Knop("cmdOK")->click();
        QVERIFY(dialogen.berichten.isEmpty());
        QCOMPARE(Kolom("select " + kolom + " from " + tabel), QStringList{bewaard});
        QCOMPARE(Vaktekst(vak), bewaard);
    }

    // A number typed with blanks around it is right-aligned without them, on screen as stored.
    void diameternummerZonderStaartblank()
    {
        Open<frmDiameter>();
        Knop<QToolButton>("cmdNew")->click();
        Typ(" 8 ");
        Toets(Qt::Key_Return);
        QCOMPARE(Vaktekst(1), QString(" 8"));
        Knop("cmdOK")->click();
        QCOMPARE(scherm->HuidigNummer(), QString(" 8"));
        QCOMPARE(Kolom("select concat('[',NUMID,']') from DIAMETER"), QStringList{"[ 8]"});
    }

    // From the empty screen every direction starts again at the first record.
    void legeSchermNaarEerste_data()
    {
        QTest::addColumn<QString>("knop");
        for (const char* k : {"Richting_0", "Richting_1", "Richting_2", "Richting_3"}) QTest::newRow(k) << k;
    }
    void legeSchermNaarEerste()
    {
        QFETCH(QString, knop);
        Uitvoeren("insert into SUPPORT (NUMID) values ('B'),('A'),('C')");
        Open<frmSupport>();
        Knop<QToolButton>("cmdZoeken")->click();
        Typ("X");
        Toets(Qt::Key_Return);
        QCOMPARE(scherm->HuidigID(), 0.0);
        Knop<QToolButton>(knop)->click();
        QCOMPARE(Vaktekst(1), QString("A"));
    }

    // The tool bar's buttons show the program's one set of pictures, each with its tool tip.
    void knoppenUitDeEneSet()
    {
        Open<frmSupport>();
        const QList<std::pair<QString, kk::Knopbeeld>> knoppen{
            {"Richting_0", kk::Knopbeeld::Eerste}, {"Richting_1", kk::Knopbeeld::Vorige},
            {"Richting_2", kk::Knopbeeld::Volgende}, {"Richting_3", kk::Knopbeeld::Laatste},
            {"cmdNew", kk::Knopbeeld::Nieuw}, {"cmdDelete", kk::Knopbeeld::Verwijderen},
            {"cmdZoeken", kk::Knopbeeld::Zoeken}};
        for (const auto& [naam, beeld] : knoppen) {
            auto* knop = Knop<QToolButton>(naam);
            QVERIFY2(knop, qPrintable(naam));
            QVERIFY2(!knop->icon().isNull() && !knop->toolTip().isEmpty() && knop->text().isEmpty(), qPrintable(naam));
            QCOMPARE(knop->icon().pixmap(16).toImage(), kk::Knoppictogram(beeld).pixmap(16).toImage());
        }
    }

    void hoofdletters_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("wordt");
        QTest::newRow("a") << "a" << "A";
        QTest::newRow("z en cijfer") << "z1" << "Z1";
        QTest::newRow("accent blijft") << QString::fromUtf8("é") << QString::fromUtf8("é");
        QTest::newRow("accolade blijft") << "{" << "{";
    }
    void hoofdletters()
    {
        QFETCH(QString, getypt);
        QFETCH(QString, wordt);
        Uitvoeren("insert into NET (NUMID,OMSCH) values ('Q188A','x')");
        Open<frmNet>();
        Typ(getypt);
        QCOMPARE(Vaktekst(1), wordt);
        // The description is no upper-case box and is not cleared by the first key.
        Vak(2)->setFocus();
        Typ("a");
        QCOMPARE(Vaktekst(2), QString("xa"));
    }

    // The saving buttons of each master data editor and its closing, with the link gone just
    // before: the failure is said and the program runs on. The clicks come in through the
    // application, whose last catch would say an escaped failure too; the line it logs fails the
    // test.
    void linkWeg_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("handeling");     // "klik:<button>" or "sluit"
        QTest::addColumn<bool>("getypt");           // the description changed first
        QTest::addColumn<QList<int>>("antwoorden");  // to the questions asked on the way
        const QList<int> geen, ja{kk::vbJa};
        for (const char* tabel : {"DIAMETER", "NET", "SUPPORT"}) {
            const QString t = QString::fromLatin1(tabel);
            QTest::addRow("%s OK", tabel) << t << "klik:cmdOK" << true << geen;
            QTest::addRow("%s delete", tabel) << t << "klik:cmdDelete" << false << ja;
            QTest::addRow("%s next", tabel) << t << "klik:Richting_2" << false << geen;
            QTest::addRow("%s cancel", tabel) << t << "klik:cmdCancel" << true << geen;
            QTest::addRow("%s close", tabel) << t << "sluit" << false << geen;
        }
    }
    void linkWeg()
    {
        QFETCH(QString, tabel);
        QFETCH(QString, handeling);
        QFETCH(bool, getypt);
        QFETCH(QList<int>, antwoorden);
        QTest::failOnWarning(QRegularExpression("opgevangen"));
        if (tabel == "DIAMETER") {
            Uitvoeren("insert into DIAMETER (NUMID,OMSCH) values ('10','tien'),('12','twaalf')");
            Open<frmDiameter>();
        } else if (tabel == "NET") {
            Uitvoeren("insert into NET (NUMID,OMSCH) values ('Q188A','q'),('R257A','r')");
            Open<frmNet>();
        } else {
            Uitvoeren("insert into SUPPORT (NUMID,LENGTE,GEWICHT) values ('H23',600,2.5),('H30',800,3.5)");
            Open<frmSupport>();
        }
        const QString eerste = Vaktekst(1);
        QVERIFY(!eerste.isEmpty());
        if (getypt) {
            // The last box of the record: the description, or the support's weight.
            Vak(tabel == "NET" ? 2 : tabel == "SUPPORT" ? 3 : 6)->setFocus();
            Typ("7");
        }
        for (int a : antwoorden) dialogen.antwoorden.enqueue(a);
        Verbinding.proefonderbreking = [](const QString&, bool uitgevoerd) { return !uitgevoerd; };
        if (handeling == "sluit") {
            // The window deletes itself once closed.
            scherm.release()->close();
        } else {
            QWidget* w = scherm->findChild<QWidget*>(handeling.mid(5));
            QVERIFY2(w && w->isVisible() && w->isEnabled(), qPrintable(handeling));
            QTest::mouseClick(w, Qt::LeftButton);
        }
        QVERIFY2(!dialogen.berichten.isEmpty(), "no message");
        // Back on line, the screen answers: it shows the first record again.
        Verbinding.proefonderbreking = nullptr;
        if (!scherm) return;
        dialogen.berichten.clear();
        if (Knop("cmdCancel")->isEnabled()) QTest::mouseClick(Knop("cmdCancel"), Qt::LeftButton);
        if (KoersZichtbaar()) QTest::mouseClick(Knop<QToolButton>("Richting_0"), Qt::LeftButton);
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(Vaktekst(1), eerste);
    }
};

KK_TESTSUITE(tst_stamtabellen_onderhoud, TstOnderhoud, Widgets)
#include "tst_onderhoud.moc"
