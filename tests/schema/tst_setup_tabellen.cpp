// The tables tab of the set-up form, and the set-up run from an empty database to a normal start.
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"

#include "core/Database.h"
#include "core/MDIKnikkaarten.h"
#include "core/modKnikkaarten.h"
#include "schema/Begintekst.h"
#include "schema/Importscherm.h"
#include "schema/Tabeldefinitie.h"
#include "schema/frmSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

QStringList Namen(QListWidget* l)
{
    QStringList n;
    for (int i = 0; i < l->count(); ++i) n << l->item(i)->text();
    return n;
}

QStringList Standaard()
{
    QStringList n;
    for (const QString& t : Tabelnamen)
        if (!t.isEmpty()) n << t;
    n.sort();
    return n;
}

QStringList Servertabellen()
{
    kk::Recordset r;
    r.Open(Verbinding, QStringLiteral("show tables"));
    QStringList n;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) n << r.Tekst(0).toUpper();
    n.sort();
    return n;
}

void Kies(QListWidget* l, const QString& naam)
{
    QList<QListWidgetItem*> items = l->findItems(naam, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    l->setCurrentItem(items.first());
    items.first()->setSelected(true);
}

} // namespace

class TstSetupTabellen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { VulTabelnamen(); }

    void verplaatsen()
    {
        kk::Testdatabase db("setup_tabellen_lijst");
        QVERIFY(db.ok());
        kk::NepDialogen dialogen;
        frmSetup f;
        QCOMPARE(Namen(f.Lijst[0]), Standaard());
        QCOMPARE(f.Lijst[0]->count(), 15);
        QCOMPARE(f.Lijst[1]->count(), 0);

        // Nothing selected: a message and no change, in both directions.
        f.cmdAktie[0]->click();
        f.cmdAktie[1]->click();
        QCOMPARE(dialogen.berichten, (QStringList{"Er is niets geselecteerd", "Er is niets geselecteerd"}));
        QCOMPARE(f.Lijst[0]->count(), 15);
        // "<<" on an empty list does nothing.
        f.cmdAktie[11]->click();
        QCOMPARE(f.Lijst[0]->count(), 15);
        QCOMPARE(dialogen.berichten.size(), 2);

        // Names take their alphabetical place in the other list.
        Kies(f.Lijst[0], "Talen");
        f.cmdAktie[0]->click();
        Kies(f.Lijst[0], "Diameter");
        f.cmdAktie[0]->click();
        QCOMPARE(Namen(f.Lijst[1]), (QStringList{"Diameter", "Talen"}));
        QCOMPARE(f.Lijst[0]->count(), 13);
        Kies(f.Lijst[1], "Talen");
        f.cmdAktie[1]->click();
        QCOMPARE(Namen(f.Lijst[1]), QStringList{"Diameter"});
        QCOMPARE(Namen(f.Lijst[0]), Standaard().filter(QRegularExpression("^(?!Diameter$)")));

        // A drop moves the name selected where the drag began; on its own list, or without a
        // selection, it changes nothing.
        Kies(f.Lijst[0], "Net");
        f.Neerzetten(0, 0);
        QCOMPARE(f.Lijst[0]->count(), 14);
        f.Neerzetten(0, 1);
        QCOMPARE(Namen(f.Lijst[1]), (QStringList{"Diameter", "Net"}));
        f.Lijst[0]->clearSelection();
        f.Neerzetten(0, 1);
        QCOMPARE(f.Lijst[1]->count(), 2);
        QCOMPARE(dialogen.berichten.size(), 2);

        f.cmdAktie[10]->click();
        QCOMPARE(Namen(f.Lijst[1]), Standaard());
        QCOMPARE(f.Lijst[0]->count(), 0);
        f.cmdAktie[11]->click();
        QCOMPARE(Namen(f.Lijst[0]), Standaard());
    }

    void toewijzenMetLegeLijst()
    {
        kk::Testdatabase db("setup_tabellen_niets");
        QVERIFY(db.ok());
        Uitvoeren("drop table OPSLAGMERK");
        frmSetup f;
        f.cmdToewijzen->click();
        QVERIFY(Servertabellen().isEmpty());
        QVERIFY(f.Paneel(1)->text().isEmpty());
        QCOMPARE(Namen(f.Lijst[0]), Standaard());
    }

    void upgradeknop_data()
    {
        QTest::addColumn<QString>("versie");  // empty: no VERSIE table
        QTest::addColumn<bool>("metUpgrade");
        QTest::addColumn<bool>("zichtbaar");
        QTest::newRow("0.4.9 met upgrade") << "0.4.9" << true << true;
        QTest::newRow("0.4.9 zonder upgrade") << "0.4.9" << false << false;
        QTest::newRow("0.4.10") << "0.4.10" << true << false;
        QTest::newRow("huidige versie") << "2.1.0" << true << false;
        QTest::newRow("onleesbaar (0.0.0)") << "" << true << false;
    }
    void upgradeknop()
    {
        QFETCH(QString, versie);
        QFETCH(bool, metUpgrade);
        QFETCH(bool, zichtbaar);
        kk::Testdatabase db("setup_tabellen_versie");
        QVERIFY(db.ok());
        if (!versie.isEmpty()) {
            Uitvoeren("create table VERSIE (VERSIE Char(8) default '')");
            Uitvoeren("insert into VERSIE values (?)", {versie});
        }
        bool gedaan = false;
        if (metUpgrade) frmSetup::Upgrade049 = [&gedaan](const auto&) { gedaan = true; return std::optional<QString>("0.5.0"); };
        frmSetup f;
        QCOMPARE(f.cmdKonversie->isVisibleTo(&f), zichtbaar);
        if (zichtbaar) {
            f.cmdKonversie->click();
            QVERIFY(!f.cmdKonversie->isVisibleTo(&f));
        }
        frmSetup::Upgrade049 = nullptr;
        QCOMPARE(gedaan, zichtbaar);
    }

    // Without the import, a right click on "Importen" asks nothing; with it, No leaves all as it was.
    // The question says beforehand that the other workstations wait while the import runs.
    void importlabel()
    {
        kk::Testdatabase db("setup_tabellen_import");
        QVERIFY(db.ok());
        kk::NepDialogen dialogen;
        {
            frmSetup f;
            f.show();
            QTest::mouseClick(f.lblImport, Qt::RightButton);
            QVERIFY(dialogen.berichten.isEmpty());
            QVERIFY(f.isVisible());
        }
        bool gedaan = false;
        frmSetup::Import = [&gedaan](const auto&) { return gedaan = true; };
        frmSetup f;
        f.show();
        dialogen.antwoorden.enqueue(kk::vbNee);
        QTest::mouseClick(f.lblImport, Qt::LeftButton);
        QVERIFY(dialogen.berichten.isEmpty());
        QTest::mouseClick(f.lblImport, Qt::RightButton);
        frmSetup::Import = nullptr;
        QCOMPARE(dialogen.berichten, QStringList{kk::schema::Importvraag()});
        QVERIFY(dialogen.berichten.first().startsWith("Importen textfile \n"));
        QVERIFY(dialogen.berichten.first().contains("wachten de andere werkplekken"));
        QVERIFY(dialogen.berichten.first().contains("als niemand met het programma werkt"));
        QVERIFY(!gedaan);
        QVERIFY(f.isVisible());
        QVERIFY(Verbinding.IsOpen());
    }

    // The program finds its texts beside itself, where the build puts them.
    void tekstbestandNaastHetProgramma()
    {
        const QString bestand = Begintekstbestand();
        QCOMPARE(QFileInfo(bestand).absolutePath(), QCoreApplication::applicationDirPath());
        QFile gevonden(bestand), bron(KK_TEKSTBESTAND);
        QVERIFY(gevonden.open(QIODevice::ReadOnly));
        QVERIFY(bron.open(QIODevice::ReadOnly));
        QCOMPARE(gevonden.readAll(), bron.readAll());
    }

    // Tables of an earlier version get their look-up indexes when the set-up makes tables.
    void toewijzenVultIndexenAan()
    {
        kk::Testdatabase db("setup_tabellen_index");
        QVERIFY(db.ok());
        QString posten = QStringLiteral("P00000003");
        Uitvoeren(TabelDefinitie(posten));
        frmSetup f;
        Kies(f.Lijst[0], "Versie");
        f.cmdAktie[0]->click();
        f.cmdToewijzen->click();
        kk::Recordset r;
        r.Open(Verbinding, "select group_concat(upper(COLUMN_NAME) order by COLUMN_NAME) from information_schema.STATISTICS "
                           "where TABLE_SCHEMA=database() and upper(TABLE_NAME)='P00000003' and INDEX_NAME<>'PRIMARY'");
        QCOMPARE(r.Tekst(0), QStringLiteral("KKID,NUMID"));
    }

    // "Knikkaarten setup" against an empty database, then a normal start that shows the result.
    void vanLegeDatabaseTotNormaleStart()
    {
        kk::Testdatabase db("setup_tabellen_alles");
        QVERIFY(db.ok());
        Uitvoeren("drop table OPSLAGMERK");
        kk::NepDialogen dialogen;
        {
            frmSetup f;
            f.show();
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            QTest::mouseClick(f.cmdAktie[10], Qt::LeftButton);
            QTest::mouseClick(f.cmdToewijzen, Qt::LeftButton);
            // The standard tables, and the one the saves mark their commits in.
            QStringList verwacht{QStringLiteral("OPSLAGMERK")};
            for (const QString& n : Standaard()) verwacht << n.toUpper();
            verwacht.sort();
            QCOMPARE(Servertabellen(), verwacht);
            QCOMPARE(Namen(f.Lijst[0]), Standaard());
            QCOMPARE(f.Lijst[1]->count(), 0);
            QVERIFY(f.Paneel(1)->text().isEmpty());
            QCOMPARE(LeesDatabaseVersie(), QStringLiteral("%1.%2.%3").arg(KK_VERSIE_MAJOR).arg(KK_VERSIE_MINOR).arg(KK_VERSIE_REVISIE));

            // The new text table holds the program's own texts.
            const int teksten = int(LeesTekstbestand(KK_TEKSTBESTAND).size());
            QVERIFY(teksten > 0);
            kk::Recordset r;
            r.Open(Verbinding, "select count(*) from TALEN");
            QCOMPARE(r.Getal(0), double(teksten));
            r.Open(Verbinding, "select DU from TALEN where BASIS='menuBestand' and SOORT='mnu'");
            QCOMPARE(r.Tekst(0), QStringLiteral("&Datei"));

            // A click on the caption "Toewijzen" creates too: a table re-created has lost what
            // was added to it and holds the program's texts once.
            Uitvoeren("insert into TALEN (ID,BASIS) values (0,'X')");
            Kies(f.Lijst[0], "Talen");
            f.cmdAktie[0]->click();
            QTest::mouseClick(f.Label2, Qt::LeftButton);
            r.Open(Verbinding, "select count(*) from TALEN where BASIS='X'");
            QCOMPARE(r.Getal(0), 0.0);
            r.Open(Verbinding, "select count(*) from TALEN");
            QCOMPARE(r.Getal(0), double(teksten));

            f.SSTab1->setCurrentIndex(frmSetup::Parameters);
            QCOMPARE(f.P1[9]->text(), QStringLiteral("10"));
            QTest::mouseClick(f.Firmaveld[0], Qt::LeftButton);
            QTest::keyClicks(f.Firmaveld[0], "Buigcentrale De Staaf");
            QTest::keyClick(f.Firmaveld[0], Qt::Key_Return);
            QTest::keyClicks(f.Firmaveld[1], "Ijzerweg 1");
            f.P1[0]->setText("6");
            QTest::mouseClick(f.cmdParameters, Qt::LeftButton);
            QVERIFY(dialogen.berichten.isEmpty());

            // Closing the form closes the connection.
            f.close();
            QVERIFY(!Verbinding.IsOpen());
        }
        QVERIFY(Verbinden(true));

        // The next normal start reads them: the company name in the main window's caption.
        QVERIFY(LeesFirmagegevens());
        QCOMPARE(Firmanaam, QStringLiteral("Buigcentrale De Staaf"));
        QCOMPARE(Firmaadres, QStringLiteral("Ijzerweg 1"));
        ParameterW1.fill(0);
        LeesParameters();
        QCOMPARE(Parameter::Projectnummerbreedte(), 6);
        MDIKnikkaarten hoofd;
        QEvent actief(QEvent::WindowActivate);
        QApplication::sendEvent(&hoofd, &actief);
        QVERIFY(hoofd.windowTitle().endsWith(" - Buigcentrale De Staaf"));
    }
};

KK_TESTSUITE(tst_setup_tabellen, TstSetupTabellen, Widgets)
#include "tst_setup_tabellen.moc"
