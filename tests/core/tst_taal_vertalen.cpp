#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/MDIKnikkaarten.h"
#include "core/Twips.h"
#include "core/Vertaal.h"
#include "core/Vertaalbeheer.h"
#include "core/Registratie.h"
#include "core/frmTaal.h"
#include "core/frmVertalen.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QtTest>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace modKnikkaarten;

namespace {

QStringList Talen(const QString& basis, const QString& soort)
{
    kk::Recordset r;
    r.Open(Verbinding, "select NE, EN, DU, TR from TALEN where BASIS=? and SOORT=? order by ID", {basis, soort});
    return {r.Tekst(0), r.Tekst(1), r.Tekst(2), r.Tekst(3)};
}

QString Cel(QTableWidget* g, int rij, int kolom)
{
    auto* i = g->item(rij, kolom);
    return i ? i->text() : QString();
}

int RijVan(QTableWidget* g, const QString& basis)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (Cel(g, r, 0) == basis) return r;
    return -1;
}

void KlikCel(QTableWidget* g, int rij, int kolom)
{
    g->scrollToItem(g->item(rij, kolom));
    QRect vak = g->visualRect(g->model()->index(rij, kolom));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, vak.center());
}

} // namespace

class TstTaalVertalen : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    std::unique_ptr<MDIKnikkaarten> hoofd;

    frmVertalen* Open()
    {
        auto* f = new frmVertalen;
        hoofd->ToonKind(f);
        if (!QTest::qWaitForWindowExposed(f)) return nullptr;
        return f;
    }
    void KiesSoort(frmVertalen* f, const QString& soort)
    {
        int i = f->cmbSoort->findText(soort);
        QVERIFY(i >= 0);
        f->cmbSoort->setFocus();
        // Arrow keys walk the closed list and choose as they go, as a click on an entry does.
        while (f->cmbSoort->currentIndex() < i) QTest::keyClick(f->cmbSoort, Qt::Key_Down);
        while (f->cmbSoort->currentIndex() > i) QTest::keyClick(f->cmbSoort, Qt::Key_Up);
        QCOMPARE(f->cmbSoort->currentText(), soort);
    }

private slots:
    void initTestCase()
    {
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-taal-geen-check.it"));
        db = std::make_unique<kk::Testdatabase>("taal_vertalen", QStringList{"TALEN", "WAARDES"});
        QVERIFY(db->ok());
        hoofd = std::make_unique<MDIKnikkaarten>();
        hoofd->show();
        QVERIFY(QTest::qWaitForWindowExposed(hoofd.get()));
    }
    void cleanupTestCase()
    {
        hoofd.reset();
        db.reset();
    }
    void init()
    {
        Taalcode = "NE";
        Uitvoeren("delete from TALEN");
        const char* rijen[][5] = {
            {"cmdOK", "cmd", "OK", "OK", "OK"},
            {"cmdAnnuleren", "cmd", "Annuleren", "Cancel", "Abbrechen"},
            {"cmdVolgende", "cmd", "Volgende", "", ""},
            {"cmdOK", "cmd", "Akkoord", "Agreed", "Einverstanden"},  // a second row of one key
            {"Basis", "txt", "", "", ""},
            {"Engels", "txt", "", "", ""},
            {"Naam", "", "Naam", "Name", "Name"},
        };
        for (auto& r : rijen)
            Uitvoeren("insert into TALEN (BASIS, SOORT, NE, EN, DU, TR) values (?, ?, ?, ?, ?, 'tr')",
                      {r[0], r[1], r[2], r[3], r[4]});
    }
    void cleanup() { hoofd->Vensters()->closeAllSubWindows(); }

    void openen()
    {
        frmVertalen* f = Open();
        QVERIFY(f);
        QVERIFY(f->cmdDefault->isHidden());
        QVERIFY(f->Raam->isHidden());
        // The kinds in alphabetical order; the empty kind of the texts tab first, and chosen.
        QCOMPARE(f->cmbSoort->count(), 5);
        QCOMPARE(f->cmbSoort->itemText(0), "");
        QCOMPARE(f->cmbSoort->itemText(1), "cmd");
        QCOMPARE(f->cmbSoort->currentIndex(), 0);
        QCOMPARE(f->Grid->rowCount(), 1);
        QCOMPARE(Cel(f->Grid, 0, 0), "Naam");
        QCOMPARE(Cel(f->Grid, 0, 2), "Name");
        // Header words of kind txt: "Basis" and "Engels" without text show their marker; the
        // two words it had not seen before were added with an empty Dutch text.
        QCOMPARE(f->Grid->horizontalHeaderItem(0)->text(), "*--Basis--*");
        QCOMPARE(f->Grid->horizontalHeaderItem(1)->text(), "*--Nederlands--*");
        QCOMPARE(Talen("Nederlands", "txt").value(0), "");
        QVERIFY(f->Grid->isColumnHidden(4));
        QCOMPARE(f->Grid->width(), kk::Twips::NaarPixels(12370));
        QCOMPARE(f->width(), kk::Twips::NaarPixels(2 * 120 + 12370 + 120));
        // The window's own captions went through the translation.
        QCOMPARE(f->windowTitle(), "*--Vertalen--*");
        QCOMPARE(Talen("Vertalen", "tit").value(0), "Vertalen");
        QCOMPARE(Talen("Soort", "lbl").value(0), "Soort");
    }

    void engelsBewerken()
    {
        frmVertalen* f = Open();
        QVERIFY(f);
        KiesSoort(f, "cmd");
        // One row per key, in key order (the window's own cmdDefault has joined them); of two
        // rows of one key the oldest shows.
        QStringList sleutels;
        for (int r = 0; r < f->Grid->rowCount(); ++r) sleutels << Cel(f->Grid, r, 0);
        QCOMPARE(sleutels, (QStringList{"cmdAnnuleren", "cmdDefault", "cmdOK", "cmdVolgende"}));
        QCOMPARE(Cel(f->Grid, 2, 1), "OK");
        const int rij = RijVan(f->Grid, "cmdAnnuleren");
        KlikCel(f->Grid, rij, 2);
        QVERIFY(f->Raam->isVisible());
        QCOMPARE(f->lblTaal->text(), "Engels");
        QCOMPARE(f->txtBasis->text(), "cmdAnnuleren");
        QVERIFY(!f->txtBasis->isEnabled());
        QCOMPARE(f->txtNederlands->text(), "Annuleren");
        QCOMPARE(f->txtBewerken->text(), "Cancel");
        QVERIFY(f->txtBewerken->hasFocus());
        f->txtBewerken->selectAll();
        QTest::keyClicks(f->txtBewerken, "Can't \"stop\"");
        QTest::keyClick(f->txtBewerken, Qt::Key_Return);
        QVERIFY(f->Raam->isHidden());
        QCOMPARE(Talen("cmdAnnuleren", "cmd"), (QStringList{"Annuleren", "Can't \"stop\"", "Abbrechen", "tr"}));
        QCOMPARE(Cel(f->Grid, rij, 2), "Can't \"stop\"");
        QCOMPARE(f->Grid->currentColumn(), 4);
        // No other row changed.
        QCOMPARE(Talen("cmdVolgende", "cmd"), (QStringList{"Volgende", "", "", "tr"}));
        QCOMPARE(Talen("cmdOK", "cmd"), (QStringList{"OK", "OK", "OK", "tr"}));

        // The row the grid shows is the one the look-up reads.
        KlikCel(f->Grid, RijVan(f->Grid, "cmdOK"), 3);
        QCOMPARE(f->lblTaal->text(), "Duits");
        f->txtBewerken->setText("Gut");
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        Taalcode = "DU";
        QCOMPARE(Vertaal("cmdOK", "cmd", "OK"), "Gut");
    }

    void annuleren()
    {
        frmVertalen* f = Open();
        QVERIFY(f);
        KiesSoort(f, "cmd");
        KlikCel(f->Grid, RijVan(f->Grid, "cmdVolgende"), 1);
        QCOMPARE(f->lblTaal->text(), "Nederlands");
        f->txtBewerken->setText("Verder");
        QTest::keyClick(f->txtBewerken, Qt::Key_Escape);
        QVERIFY(f->Raam->isHidden());
        QCOMPARE(Talen("cmdVolgende", "cmd").value(0), "Volgende");
        QCOMPARE(Cel(f->Grid, RijVan(f->Grid, "cmdVolgende"), 1), "Volgende");
    }

    void sleutelKopieert_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QString>("waarde");
        QTest::newRow("zonder Nederlands de sleutel zelf") << "txt" << "Engels" << "Engels";
        QTest::newRow("Nederlands over Engels en Duits") << "cmd" << "cmdAnnuleren" << "Annuleren";
    }
    void sleutelKopieert()
    {
        QFETCH(QString, soort);
        QFETCH(QString, basis);
        QFETCH(QString, waarde);
        frmVertalen* f = Open();
        QVERIFY(f);
        KiesSoort(f, soort);
        const int rij = RijVan(f->Grid, basis);
        KlikCel(f->Grid, rij, 0);
        QVERIFY(f->Raam->isHidden());
        for (int k = 1; k <= 3; ++k) QCOMPARE(Cel(f->Grid, rij, k), waarde);
        QCOMPARE(Talen(basis, soort), (QStringList{waarde, waarde, waarde, "tr"}));
        QCOMPARE(f->Grid->currentColumn(), 4);
        QVERIFY(dialogen.berichten.isEmpty());
    }

    void sleutelTerwijlRaamOpen()
    {
        frmVertalen* f = Open();
        QVERIFY(f);
        KiesSoort(f, "cmd");
        KlikCel(f->Grid, RijVan(f->Grid, "cmdVolgende"), 2);
        KlikCel(f->Grid, RijVan(f->Grid, "cmdAnnuleren"), 0);
        QVERIFY(f->Raam->isVisible());
        // OK has no language to write into now: nothing is written and the frame stays.
        f->txtBewerken->setText("Next");
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        QVERIFY(f->Raam->isVisible());
        QCOMPARE(Talen("cmdVolgende", "cmd"), (QStringList{"Volgende", "", "", "tr"}));
    }

    void legeRijDoetNiets()
    {
        Uitvoeren("delete from TALEN");
        frmVertalen* f = Open();
        QVERIFY(f);
        // The window's own words are the only texts now; a row without an ID does nothing.
        KiesSoort(f, "txt");
        const int leeg = f->Grid->rowCount();
        f->Grid->setRowCount(leeg + 2);
        KlikCel(f->Grid, leeg + 1, 2);
        QVERIFY(f->Raam->isHidden());
        KlikCel(f->Grid, leeg + 1, 0);
        QCOMPARE(Cel(f->Grid, leeg + 1, 1), "");
        // A click on the header row is no click on a row.
        QTest::mouseClick(f->Grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(f->Grid->columnViewportPosition(2) + 5, 5));
        QVERIFY(f->Raam->isHidden());
        QCOMPARE(Talen("Basis", "txt"), (QStringList{"", "", "", ""}));
    }

    // A save of the editor broken off: the session is killed from another workstation before the
    // change leaves, or once the server carried it out. The message says what is stored, the
    // grid shows it or the frame keeps what was typed, and the same save again stores it once.
    // Where the look breaks as well, the message says it cannot tell, and the save again looks
    // first.
    void bewarenNaBreuk_data()
    {
        QTest::addColumn<int>("kolom");  // 2: the English cell through the frame; 0: the key cell
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("uitgevoerd");
        QTest::addColumn<bool>("nazichtBreekt");
        QTest::newRow("Engels, antwoord verloren") << 2 << "Cancel it" << true << false;
        QTest::newRow("Engels, niet verzonden") << 2 << "Cancel it" << false << false;
        // The server compares texts without case: the look compares them exactly.
        QTest::newRow("Engels, alleen hoofdletters, niet verzonden") << 2 << "CANCEL" << false << false;
        QTest::newRow("Engels, alleen hoofdletters, antwoord verloren") << 2 << "CANCEL" << true << false;
        QTest::newRow("Engels, antwoord verloren, nazicht breekt") << 2 << "Cancel it" << true << true;
        QTest::newRow("sleutel kopieert, antwoord verloren") << 0 << "Annuleren" << true << false;
        QTest::newRow("sleutel kopieert, niet verzonden") << 0 << "Annuleren" << false << false;
        QTest::newRow("sleutel kopieert, antwoord verloren, nazicht breekt") << 0 << "Annuleren" << true << true;
    }
    void bewarenNaBreuk()
    {
        QFETCH(int, kolom);
        QFETCH(QString, tekst);
        QFETCH(bool, uitgevoerd);
        QFETCH(bool, nazichtBreekt);
        const QStringList voor{"Annuleren", "Cancel", "Abbrechen", "tr"};
        const QStringList na = kolom == 2 ? QStringList{"Annuleren", tekst, "Abbrechen", "tr"}
                                          : QStringList{tekst, tekst, tekst, "tr"};
        frmVertalen* f = Open();
        QVERIFY(f);
        KiesSoort(f, "cmd");
        const int rij = RijVan(f->Grid, "cmdAnnuleren");
        auto grid = [&] { return QStringList{Cel(f->Grid, rij, 1), Cel(f->Grid, rij, 2), Cel(f->Grid, rij, 3), "tr"}; };
        auto bewaar = [&] {
            if (kolom == 0) {
                KlikCel(f->Grid, rij, 0);
                return;
            }
            KlikCel(f->Grid, rij, 2);
            f->txtBewerken->setText(tekst);
            QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        };
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        const QString kill = "KILL CONNECTION " + Verbinding.Vraag("select connection_id()").rijen.value(0).value(0).toString();
        bool gebroken = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool gedaan) {
            // The look for the save's mark: its answer lost on every try.
            if (gebroken) return nazichtBreekt && gedaan && o.startsWith("select count(*) from OPSLAGMERK");
            if (o != "COMMIT" || gedaan != uitgevoerd) return false;
            gebroken = true;
            ander.Uitvoeren(kill);
            return gedaan;
        };
        dialogen.berichten.clear();
        bewaar();
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(gebroken);
        const bool opgeslagen = uitgevoerd && !nazichtBreekt;
        QCOMPARE(dialogen.berichten,
                 QStringList{nazichtBreekt ? Verbroken() : uitgevoerd ? VerbrokenWelOpgeslagen() : VerbrokenNietOpgeslagen()});
        QCOMPARE(Talen("cmdAnnuleren", "cmd"), uitgevoerd ? na : voor);
        QCOMPARE(grid(), opgeslagen ? na : voor);
        if (kolom == 2) {
            // Not known to be stored: the typed text stays in the frame.
            QCOMPARE(f->Raam->isHidden(), opgeslagen);
            if (!opgeslagen) QCOMPARE(f->txtBewerken->text(), tekst);
        }

        dialogen.berichten.clear();
        if (kolom == 2 && !f->Raam->isHidden()) QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        else bewaar();
        QCOMPARE(dialogen.berichten, nazichtBreekt ? QStringList{VerbrokenWelOpgeslagen()} : QStringList{});
        QCOMPARE(Talen("cmdAnnuleren", "cmd"), na);
        QCOMPARE(grid(), na);
        QVERIFY(f->Raam->isHidden());
        QCOMPARE(Verbinding.Vraag("select count(*) from TALEN").rijen.value(0).value(0).toInt(),
                 ander.Vraag("select count(*) from TALEN").rijen.value(0).value(0).toInt());
    }

    // A text another workstation deleted while the grid showed it: nothing is written, the user is
    // told, and the typed text stays in the frame.
    void eldersVerwijderd()
    {
        frmVertalen* f = Open();
        QVERIFY(f);
        KiesSoort(f, "cmd");
        const int rij = RijVan(f->Grid, "cmdVolgende");
        Uitvoeren("delete from TALEN where BASIS='cmdVolgende'");
        KlikCel(f->Grid, rij, 2);
        f->txtBewerken->setText("Next");
        dialogen.berichten.clear();
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        QCOMPARE(dialogen.berichten, QStringList{"Tekst bestaat niet meer"});
        QVERIFY(f->Raam->isVisible());
        QCOMPARE(f->txtBewerken->text(), QStringLiteral("Next"));
        QCOMPARE(Cel(f->Grid, rij, 2), QString());
        QCOMPARE(Talen("cmdVolgende", "cmd").value(1), QString());
        dialogen.berichten.clear();
    }

    // What the editor lists: the kinds in order, and per kind each key once, from its oldest
    // row, with that row's ID for the saves.
    void vertaalregels()
    {
        QCOMPARE(Tekstsoorten(), (QStringList{"", "cmd", "txt"}));
        const QList<Vertaalregel> regels = Vertaalregels("cmd");
        QStringList gelezen;
        for (const Vertaalregel& r : regels) gelezen << r.basis + "|" + r.ne + "|" + r.en + "|" + r.du;
        QCOMPARE(gelezen, (QStringList{"cmdAnnuleren|Annuleren|Cancel|Abbrechen", "cmdOK|OK|OK|OK", "cmdVolgende|Volgende||"}));
        const auto oudste = Verbinding.Vraag("select min(ID) from TALEN where BASIS='cmdOK' and SOORT='cmd'");
        QCOMPARE(regels[1].id, oudste.rijen.value(0).value(0).toLongLong());
        QVERIFY(Vertaalregels("xyz").isEmpty());
    }

    // Both windows open from the menu by their registered names, inside the main window.
    void geregistreerd()
    {
        QTemporaryDir map;
        modAlgemeen::ZetProgrammaMap(map.path());
        kk::kern::Registreer();
        auto* vertalen = qobject_cast<frmVertalen*>(hoofd->OpenScherm("frmVertalen"));
        QVERIFY(vertalen);
        auto* taal = qobject_cast<frmTaal*>(hoofd->OpenScherm("frmTaal"));
        QVERIFY(taal);
        QVERIFY(QTest::qWaitForWindowExposed(taal));
        QCOMPARE(hoofd->Vensters()->subWindowList().size(), 2);
        // The language dialog has a fixed border: no minimise or maximise, no resizing.
        QWidget* kader = kk::Kindvenster::Kader(taal);
        QVERIFY(!(kader->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(kader->minimumSize(), kader->maximumSize());
        QTest::mouseClick(taal->cmdOK, Qt::LeftButton);
        QTRY_COMPARE(hoofd->Vensters()->subWindowList().size(), 1);
        QVERIFY(QFile::exists(QDir(map.path()).filePath("Taal.ini")));
        modAlgemeen::ZetProgrammaMap(QString());
    }
};

KK_TESTSUITE(tst_taal_vertalen, TstTaalVertalen, Widgets)
#include "tst_taal_vertalen.moc"
