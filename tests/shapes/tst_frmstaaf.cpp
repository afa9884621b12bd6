#include "Commitbreuk.h"
#include "NepDialogen.h"
#include "Schermbesturing.h"
#include <QRadioButton>
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "core/Pictogrammen.h"
#include "shapes/Staafcanvas.h"
#include "shapes/Staafcatalogus.h"
#include "shapes/frmStaaf.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

using namespace kk;
using namespace kk::vormen;
using namespace modKnikkaarten;

namespace {
// A one-segment shape whose start point tells the shapes apart.
Vormfiguur Vorm(int x)
{
    Segmentgegevens s;
    s.x1 = x;
    s.y1 = 1000;
    s.x2 = 3000;
    s.y2 = 1000;
    s.hoektekst = "+90\u00B0";
    return Vormfiguur::UitDelen({SchrijfCatalogusdeel(s)});
}
QPoint Pixel(double x, double y) { return QPoint(int(x / 15), int(y / 15)); }
} // namespace

class TstFrmStaaf : public QObject {
    Q_OBJECT
    NepDialogen dialogen;
    std::unique_ptr<Testdatabase> db;

    void Vul(const QStringList& nummers)
    {
        Uitvoeren("delete from STAAF");
        for (const QString& n : nummers) {
            auto k = Vorm(n.toInt() * 100).Kolommen();
            Uitvoeren("insert into STAAF (NUMID, DEEL1, DEEL2, DEEL3, DEEL4) values (?,?,?,?,?)", {n, k[0], k[1], k[2], k[3]});
        }
    }
    frmStaaf* Open()
    {
        auto* f = new frmStaaf;
        f->show();
        f->activateWindow();
        kk::WachtTotActief(f);
        return f;
    }
    static void Zoek(frmStaaf* f, const QString& nummer)
    {
        QTest::mouseClick(f->cmdZoeken, Qt::LeftButton);
        QVERIFY(f->Zoeken->isVisible());
        QTest::keyClicks(f->txtZoeken, nummer);
        QTest::keyClick(f->txtZoeken, Qt::Key_Return);
        QVERIFY(!f->Zoeken->isVisible());
    }
    static QString Rij(const QString& nummer)
    {
        kk::Recordset antwoord;
        antwoord.Open(Verbinding, "select DEEL1, DEEL2, DEEL3, DEEL4 from STAAF where NUMID=?", {nummer});
        QString t = antwoord.Eof() ? QString("-") : Vormfiguur::UitKolommen(antwoord.Tekst(0), antwoord.Tekst(1), antwoord.Tekst(2), antwoord.Tekst(3)).Tekst();
        antwoord.Close();
        return t;
    }

    // The start of the drawing stored under the number after a save that broke: the new one when
    // it was stored, else what stood there before (nothing for a new number).
    static QString BeginNaBreuk(bool opgeslagen, bool nieuw)
    {
        if (opgeslagen) return QStringLiteral("122210");
        return nieuw ? QStringLiteral("-") : Vorm(500).Tekst().left(6);
    }

private slots:
    void initTestCase()
    {
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<Testdatabase>("vormen_staaf", QStringList{"STAAF", "WAARDES", "LOGBOEK"});
        QVERIFY(db->ok());
    }
    void cleanupTestCase() { db.reset(); }

    // The catalogue's steps apart from the form: 001, 003 and 005 stored.
    void zoekStaaf_data()
    {
        QTest::addColumn<int>("richting");
        QTest::addColumn<QString>("huidig");
        QTest::addColumn<QString>("vorig");
        QTest::addColumn<QString>("gevonden");  // "-": none, the empty state
        QTest::newRow("eerste") << 0 << "003" << "" << "001";
        QTest::newRow("vorige") << 1 << "003" << "" << "001";
        QTest::newRow("vorige van de eerste") << 1 << "001" << "" << "005";
        QTest::newRow("vorige onder alle") << 1 << "000" << "" << "005";
        QTest::newRow("volgende van de laatste") << 2 << "005" << "" << "001";
        QTest::newRow("volgende van verdwenen") << 2 << "004" << "" << "005";
        QTest::newRow("laatste") << 3 << "001" << "" << "005";
        QTest::newRow("exact") << 4 << "003" << "001" << "003";
        QTest::newRow("exact ontbreekt: terug") << 4 << "004" << "001" << "001";
        QTest::newRow("exact en vorige ontbreken") << 4 << "004" << "002" << "-";
        QTest::newRow("exact zonder vorige") << 4 << "004" << "" << "-";
        QTest::newRow("niets getoond: eerste") << 0 << "" << "" << "001";
        QTest::newRow("niets getoond: vorige") << 1 << "" << "" << "001";
        QTest::newRow("niets getoond: volgende") << 2 << "" << "" << "005";
        QTest::newRow("niets getoond: exact") << 4 << "" << "003" << "005";
    }
    void zoekStaaf()
    {
        QFETCH(int, richting);
        QFETCH(QString, huidig);
        QFETCH(QString, vorig);
        QFETCH(QString, gevonden);
        Vul({"001", "003", "005"});
        const auto rij = ZoekStaaf(Verbinding, Staafrichting(richting), huidig, vorig);
        QCOMPARE(rij ? rij->nummer : QStringLiteral("-"), gevonden);
        if (rij) QCOMPARE(rij->figuur.Tekst(), Rij(gevonden));
    }
    void zoekStaafLeeg()
    {
        Vul({});
        for (int r = 0; r <= 4; ++r) QVERIFY(!ZoekStaaf(Verbinding, Staafrichting(r), "003", "001"));
    }

    void navigatie()
    {
        Vul({"001", "003", "005"});
        frmStaaf* f = Open();
        QCOMPARE(f->txtFiguur->text(), QStringLiteral("001"));
        QCOMPARE(f->Model().Deel(1).begin, QPointF(100, 1000));
        QTest::mouseClick(f->Richting[2], Qt::LeftButton);
        QCOMPARE(f->HuidigNummer(), QStringLiteral("003"));
        QCOMPARE(f->Model().Deel(1).begin, QPointF(300, 1000));
        QTest::mouseClick(f->Richting[3], Qt::LeftButton);
        QCOMPARE(f->HuidigNummer(), QStringLiteral("005"));
        QTest::mouseClick(f->Richting[2], Qt::LeftButton);  // next on the last: the first
        QCOMPARE(f->HuidigNummer(), QStringLiteral("001"));
        QTest::mouseClick(f->Richting[1], Qt::LeftButton);  // previous on the first: the last
        QCOMPARE(f->HuidigNummer(), QStringLiteral("005"));
        QTest::mouseClick(f->Richting[0], Qt::LeftButton);
        QCOMPARE(f->HuidigNummer(), QStringLiteral("001"));

        Zoek(f, "3");
        QCOMPARE(f->HuidigNummer(), QStringLiteral("003"));
        QCOMPARE(f->txtFiguur->text(), QStringLiteral("003"));
        Zoek(f, "4");  // missing: back to the one shown before
        QCOMPARE(f->HuidigNummer(), QStringLiteral("003"));
        Uitvoeren("delete from STAAF where NUMID='003'");  // deleted elsewhere
        Zoek(f, "4");
        QCOMPARE(f->HuidigNummer(), QString());
        QCOMPARE(f->GetoondID(), 0.0);
        QCOMPARE(f->txtFiguur->text(), QString());
        f->close();
    }

    void opslaanEnVerwijderen()
    {
        Vul({"001", "005"});
        frmStaaf* f = Open();
        const QString shape5 = Rij("005");
        // Type 12 over the shown number, leave the box: 012, saved as a copy of the drawing.
        f->txtFiguur->setFocus();
        QTest::keyClicks(f->txtFiguur, "12");
        f->Richting[0]->setFocus();
        QCOMPARE(f->txtFiguur->text(), QStringLiteral("012"));
        QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
        QCOMPARE(Rij("012"), Rij("001"));
        QTest::mouseClick(f->Richting[2], Qt::LeftButton);  // moves on from 012
        QCOMPARE(f->HuidigNummer(), QStringLiteral("001"));

        // Draw on the canvas and save over another existing number: that shape takes the drawing.
        QTest::mouseClick(f->Frame1, Qt::LeftButton, {}, Pixel(1215, 2100));
        QTest::keyClick(f, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(f->Model().Deel(1).begin, QPointF(1215, 2090));
        f->txtFiguur->setText("005");
        QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
        QVERIFY(Rij("005") != shape5);
        QCOMPARE(Rij("005").left(6), QStringLiteral("122209"));
        QVERIFY(Rij("001") != Rij("005"));  // the shape shown before keeps its own
        QCOMPARE(f->HuidigNummer(), QStringLiteral("005"));

        // Delete asks; No keeps it.
        dialogen.antwoorden.enqueue(vbNee);
        QTest::mouseClick(f->cmdVerwijderen, Qt::LeftButton);
        QCOMPARE(dialogen.berichten.last(), QStringLiteral("verwijderen"));
        QCOMPARE(Rij("005").isEmpty(), false);
        // A changed number box still deletes the shape that was shown (saved last: 005).
        f->txtFiguur->setText("001");
        dialogen.antwoorden.enqueue(vbJa);
        QTest::mouseClick(f->cmdVerwijderen, Qt::LeftButton);
        QCOMPARE(Rij("005"), QStringLiteral("-"));
        QCOMPARE(f->HuidigNummer(), QStringLiteral("012"));  // next after 005 wraps to the first

        Uitvoeren("delete from STAAF where NUMID<>'012'");
        dialogen.antwoorden.enqueue(vbJa);
        QTest::mouseClick(f->cmdVerwijderen, Qt::LeftButton);  // the only shape: empty state
        QCOMPARE(f->HuidigNummer(), QString());
        QCOMPARE(f->Model().Aantal(), 1);
        // Save in the empty state with a typed number: the first shape, from the default canvas.
        f->txtFiguur->setText("007");
        QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
        QCOMPARE(Rij("007").left(12), QStringLiteral("020170320170"));
        QVERIFY(f->GetoondID() > 0);
        f->close();
    }


    // A number typed and then Save clicked: the click leaves the focus in the box, yet the
    // number is saved as leaving the box would have written it.
    void opslaanMetMuisNaTypen_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("nummer");
        QTest::newRow("bestaand nummer") << "1" << "001";
        QTest::newRow("nieuw nummer") << "12" << "012";
        QTest::newRow("eerste cijfer nul") << "07" << "007";
    }
    void opslaanMetMuisNaTypen()
    {
        kk::Recordset antwoord;
        QFETCH(QString, getypt);
        QFETCH(QString, nummer);
        Vul({"001", "005"});
        frmStaaf* f = Open();
        QTest::mouseClick(f->Richting[3], Qt::LeftButton);
        QCOMPARE(f->HuidigNummer(), QStringLiteral("005"));
        const QString shape5 = Rij("005");
        f->txtFiguur->setFocus();
        QTest::keyClicks(f->txtFiguur, getypt);
        QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
        QCOMPARE(Rij(getypt), QStringLiteral("-"));
        QCOMPARE(Rij(nummer), shape5);
        QCOMPARE(f->txtFiguur->text(), nummer);
        QCOMPARE(f->HuidigNummer(), nummer);
        antwoord.Open(Verbinding, "select count(*) from STAAF");
        QCOMPARE(antwoord.Getal(0), nummer == "001" ? 2.0 : 3.0);
        antwoord.Close();
        f->close();
    }

    // The shown shape deleted by another workstation, then saved: the user is told, the drawing
    // and the number stay on screen, nothing is written; a second Save stores it anew.
    void opslaanVanEldersVerwijderd()
    {
        Vul({"001", "005"});
        frmStaaf* f = Open();
        QTest::mouseClick(f->Richting[3], Qt::LeftButton);
        const double getoond = f->GetoondID();
        DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        ander.Uitvoeren("delete from STAAF where NUMID='005'");

        QTest::mouseClick(f->Frame1, Qt::LeftButton, {}, Pixel(1215, 2100));
        const QPointF getekend = f->Model().Deel(1).begin;
        dialogen.berichten.clear();
        QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY2(dialogen.berichten.first().contains("bestaat niet meer"), qPrintable(dialogen.berichten.first()));
        QCOMPARE(Rij("005"), QStringLiteral("-"));
        QCOMPARE(ander.Vraag("select count(*) from STAAF").rijen.at(0).at(0).toInt(), 1);
        QCOMPARE(ander.Vraag("select count(*) from LOGBOEK").rijen.at(0).at(0).toInt(), 0);
        QCOMPARE(f->txtFiguur->text(), QStringLiteral("005"));
        QCOMPARE(f->Model().Deel(1).begin, getekend);
        QVERIFY(getoond > 0);

        // Told once; saving again puts the drawing back under its number.
        QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
        QCOMPARE(dialogen.berichten.size(), 1);
        QCOMPARE(Rij("005").left(6), QStringLiteral("122210"));
        f->close();
    }

    // A save or a delete whose COMMIT's answer is lost says what the server holds, and the screen
    // shows it; one broken before it left says it stored nothing, and a second Save stores one
    // shape.
    void opslaanNaBreuk_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<bool>("uitgevoerd");
        QTest::newRow("nieuw, antwoord verloren") << "nieuw" << true;
        QTest::newRow("nieuw, niet verzonden") << "nieuw" << false;
        QTest::newRow("bestaand, antwoord verloren") << "bestaand" << true;
        QTest::newRow("verwijderen, antwoord verloren") << "verwijderen" << true;
        QTest::newRow("verwijderen, niet verzonden") << "verwijderen" << false;
    }
    void opslaanNaBreuk()
    {
        QFETCH(QString, soort);
        QFETCH(bool, uitgevoerd);
        const QString opdracht = QStringLiteral("COMMIT");
        Vul({"001", "005"});
        frmStaaf* f = Open();
        QTest::mouseClick(f->Richting[3], Qt::LeftButton);
        const bool nieuw = soort == "nieuw", weg = soort == "verwijderen";
        if (!weg) {
            QTest::mouseClick(f->Frame1, Qt::LeftButton, {}, Pixel(1215, 2100));
            f->txtFiguur->setText(nieuw ? "012" : "005");
        }
        DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        dialogen.berichten.clear();
        if (weg) dialogen.antwoorden.enqueue(vbJa);
        {
            Sessiebreuk breuk(Verbinding, db->Verbindingstekst(), opdracht, uitgevoerd);
            QTest::mouseClick(weg ? f->cmdVerwijderen : f->cmdOpslaan, Qt::LeftButton);
            QVERIFY(breuk.gebroken);
        }
        QCOMPARE(dialogen.berichten.last(), uitgevoerd ? VerbrokenWelOpgeslagen() : VerbrokenNietOpgeslagen());
        const int rijen = ander.Vraag("select count(*) from STAAF").rijen.at(0).at(0).toInt();
        if (weg) {
            QCOMPARE(rijen, uitgevoerd ? 1 : 2);
        } else {
            QCOMPARE(Rij(f->txtFiguur->text()).left(6), BeginNaBreuk(uitgevoerd, nieuw));
            QCOMPARE(rijen, nieuw && uitgevoerd ? 3 : 2);
            if (uitgevoerd) QCOMPARE(f->GetoondID(), ander.Vraag("select ID from STAAF where NUMID=?", {f->txtFiguur->text()}).rijen.at(0).at(0).toDouble());
            // Saved again: still one shape of the number.
            QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
            QCOMPARE(ander.Vraag("select count(*) from STAAF where NUMID=?", {f->txtFiguur->text()}).rijen.at(0).at(0).toInt(), 1);
        }
        f->close();
    }

    // In the boxes whose first key replaces the text, Alt or Ctrl with a key is a command.
    void altOfCtrlIsGeenTekst_data()
    {
        QTest::addColumn<QString>("vak");
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("toetsen");
        QTest::newRow("nummer Alt+O") << "txtFiguur" << int(Qt::Key_O) << int(Qt::AltModifier);
        QTest::newRow("nummer Ctrl+A") << "txtFiguur" << int(Qt::Key_A) << int(Qt::ControlModifier);
        QTest::newRow("hoek Alt+1") << "Tekst_51" << int(Qt::Key_1) << int(Qt::AltModifier);
    }
    void altOfCtrlIsGeenTekst()
    {
        QFETCH(QString, vak);
        QFETCH(int, toets);
        QFETCH(int, toetsen);
        Vul({"005"});
        frmStaaf* f = Open();
        f->VScroll1->setValue(2);  // two segments: the first has its angle box
        auto* box = f->findChild<QLineEdit*>(vak);
        QVERIFY(box);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        const QString voor = box->text();
        QVERIFY(!voor.isEmpty());
        QTest::keyClick(box, Qt::Key(toets), Qt::KeyboardModifiers(toetsen));
        QCOMPARE(box->text(), voor);
        QTest::keyClicks(box, "7");  // the first typed key still replaces the text
        QCOMPARE(box->text(), QStringLiteral("7"));
        f->close();
    }

    // Every tool button shows the program's picture of its action and a tool tip.
    void knopbeelden()
    {
        Vul({});
        frmStaaf* f = Open();
        const QList<std::pair<QAbstractButton*, Knopbeeld>> knoppen{
            {f->cmdNew, Knopbeeld::Nieuw},           {f->cmdOpslaan, Knopbeeld::Opslaan},
            {f->cmdZoeken, Knopbeeld::Zoeken},       {f->Richting[0], Knopbeeld::Eerste},
            {f->Richting[1], Knopbeeld::Vorige},     {f->Richting[2], Knopbeeld::Volgende},
            {f->Richting[3], Knopbeeld::Laatste},    {f->cmdVerwijderen, Knopbeeld::Verwijderen}};
        for (auto [knop, beeld] : knoppen) {
            QVERIFY2(!knop->icon().isNull(), qPrintable(knop->objectName()));
            QCOMPARE(knop->icon().pixmap(16).toImage(), Knoppictogram(beeld).pixmap(16).toImage());
            QVERIFY2(!knop->toolTip().isEmpty(), qPrintable(knop->objectName()));
            QVERIFY(knop->text().isEmpty());
        }
        f->close();
    }

    void zijpaneel()
    {
        Vul({});
        frmStaaf* f = Open();
        f->VScroll1->setValue(3);
        QCOMPARE(f->Model().Aantal(), 3);
        QVERIFY(f->Tekst[52]->isVisible());
        QVERIFY(!f->Tekst[53]->isVisible());
        QVERIFY(f->cHulp[3]->isVisible());
        QTest::mouseClick(f->cHulp[13], Qt::LeftButton);  // circle of segment 3
        QVERIFY(f->Model().CirkelZichtbaar(3));
        f->VScroll1->setValue(2);
        QVERIFY(!f->cHulp[3]->isVisible());
        QVERIFY(!f->Tekst[52]->isVisible());
        // The first key replaces the angle text; leaving builds the angle text.
        f->Tekst[51]->setFocus();
        QTest::keyClicks(f->Tekst[51], "-30");
        f->txtFiguur->setFocus();
        QCOMPARE(f->Tekst[51]->text(), QStringLiteral("-30\u00B0"));
        QCOMPARE(f->Model().Deel(1).hoektekst, QStringLiteral("-30\u00B0"));
        // A label dragged with the mouse on the canvas: length box 1 with verloop position 7.
        QTest::mouseClick(f->oRichting[7], Qt::LeftButton);
        QTest::mousePress(f->Frame1, Qt::LeftButton, {}, Pixel(150, 300));
        QTest::mouseRelease(f->Frame1, Qt::LeftButton, {}, Pixel(3000, 300));
        QCOMPARE(f->Model().Label(1, Labelsoort::Lengte), QPointF(2950, 200));
        QCOMPARE(f->Model().Label(1, Labelsoort::Verloop), QPointF(2350, 200));
        f->close();
    }

    // Each button of the catalogue editor that writes or reads, and its closing, with the link
    // gone just before: the failure is said and the program runs on. The clicks come in through
    // the application, whose last catch would say an escaped failure too; the line it logs fails
    // the test.
    void linkWeg_data()
    {
        QTest::addColumn<QString>("knop");            // empty: the window closed
        QTest::addColumn<bool>("getekend");           // a point drawn first
        QTest::addColumn<QList<int>>("antwoorden");   // to the questions asked on the way
        const QList<int> geen, ja{vbJa};
        QTest::newRow("save") << "cmdOpslaan" << true << geen;
        QTest::newRow("delete") << "cmdVerwijderen" << false << ja;
        QTest::newRow("next") << "Richting_2" << false << geen;
        QTest::newRow("convert old shapes") << "cmdPrint" << false << geen;
        QTest::newRow("back up") << "cmdVeilig" << false << geen;
        QTest::newRow("restore") << "cmdTerug" << false << geen;
        QTest::newRow("close") << "" << true << geen;
    }
    void linkWeg()
    {
        QFETCH(QString, knop);
        QFETCH(bool, getekend);
        QFETCH(QList<int>, antwoorden);
        QTest::failOnWarning(QRegularExpression("opgevangen"));
        Vul({"001", "005"});
        QPointer<frmStaaf> f = Open();
        QTest::mouseClick(f->Richting[3], Qt::LeftButton);
        QCOMPARE(f->txtFiguur->text(), QStringLiteral("005"));
        if (getekend) QTest::mouseClick(f->Frame1, Qt::LeftButton, {}, Pixel(1215, 2100));
        // The tools of the catalogue's keeper.
        f->Gereedschap->show();
        dialogen.berichten.clear();
        for (int a : antwoorden) dialogen.antwoorden.enqueue(a);
        Verbinding.proefonderbreking = [](const QString&, bool uitgevoerd) { return !uitgevoerd; };
        if (knop.isEmpty()) {
            f->close();
        } else {
            QWidget* w = f->findChild<QWidget*>(knop);
            QVERIFY2(w && w->isVisible() && w->isEnabled(), qPrintable(knop));
            QTest::mouseClick(w, Qt::LeftButton);
        }
        Verbinding.proefonderbreking = nullptr;
        QVERIFY2(!dialogen.berichten.isEmpty(), "no message");
        if (!f || !f->isVisible()) return;
        // Back on line, the screen answers.
        dialogen.berichten.clear();
        QTest::mouseClick(f->Richting[0], Qt::LeftButton);
        QCOMPARE(f->txtFiguur->text(), QStringLiteral("001"));
        f->close();
    }
};

KK_TESTSUITE(tst_frmstaaf, TstFrmStaaf, Widgets)
#include "tst_frmstaaf.moc"

