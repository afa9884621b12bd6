// The way into the key look-up: F4 in the set-up's text search box, with the program's own
// registration of screens, as the running program has it.
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "app/Schermen.h"
#include "core/modKnikkaarten.h"
#include "schema/Teksten.h"
#include "schema/frmSetup.h"

#include <QDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

void Tekst(const QString& basis, const QString& ne, const QString& en, const QString& du)
{
    Uitvoeren(QStringLiteral("insert into TALEN (ID,BASIS,SOORT,NE,EN,DU,TR) values (0,?,'cmd',?,?,?,'')"),
              {basis, ne, en, du});
}

// What the look-up showed when it opened: its caption, then every row as "key|language".
struct Gezien {
    QString titel;
    QStringList rijen;
};

// Answers the look-up once it is open: reads it, then picks the row with the key (closes it
// without a pick when the key is empty).
void Beantwoord(Gezien& gezien, const QString& kies)
{
    QTimer::singleShot(0, [&gezien, kies] {
        auto* venster = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(venster);
        gezien.titel = venster->windowTitle();
        auto* grid = venster->findChild<QTableWidget*>(QStringLiteral("Grid"));
        QVERIFY(grid);
        int gekozen = -1;
        for (int r = 0; r < grid->rowCount(); ++r) {
            gezien.rijen << grid->item(r, 0)->text() + "|" + grid->item(r, 1)->text();
            if (grid->item(r, 0)->text() == kies) gekozen = r;
        }
        if (gekozen < 0) {
            venster->reject();
            return;
        }
        // The click lands on the language column: the key of the row comes back all the same.
        QRect cel = grid->visualItemRect(grid->item(gekozen, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cel.center());
    });
}

} // namespace

class TstSetupZoeken : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kk::RegistreerSchermen(); }

    void vertaaltaal_data()
    {
        QTest::addColumn<QString>("taal");
        QTest::addColumn<int>("index");
        QTest::newRow("EN") << "EN" << 1;
        QTest::newRow("DU") << "DU" << 2;
        QTest::newRow("TR") << "tr" << 3;
        QTest::newRow("NE: the keys") << "NE" << 0;
        QTest::newRow("unknown") << "XX" << 0;
    }
    void vertaaltaal()
    {
        QFETCH(QString, taal);
        QFETCH(int, index);
        QCOMPARE(modTeksten::Vertaaltaal(taal), index);
    }

    void f4OpentDeTekstenInDeGekozenTaal()
    {
        kk::Testdatabase db("app_setup_zoeken", {"TALEN"});
        QVERIFY(db.ok());
        Tekst("CMDA", "Eerste", "First", "Erste");
        Tekst("LBLX", "Label", "Label", "Beschriftung");
        Tekst("TIT", "Titel", "Title", "Titel");
        kk::NepDialogen dialogen;
        const QString taal = Taalcode;
        Taalcode = QStringLiteral("DU");

        frmSetup f;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.SSTab1->setCurrentIndex(frmSetup::Teksten);
        QCOMPARE(f.Tekst[11]->text(), QStringLiteral("CMDA"));
        QTest::mouseClick(f.cmdZoeken, Qt::LeftButton);
        QCOMPARE(f.focusWidget(), f.Zoektekst);

        // Closed without a pick: the search box stays, the text shown too.
        Gezien gezien;
        Beantwoord(gezien, QString());
        QTest::keyClick(f.Zoektekst, Qt::Key_F4);
        QCOMPARE(gezien.titel, QStringLiteral("Teksten zoeken"));
        QCOMPARE(gezien.rijen, (QStringList{"CMDA|Erste", "LBLX|Beschriftung", "TIT|Titel"}));
        QVERIFY(f.zoekFrame->isVisible());
        QCOMPARE(f.Tekst[11]->text(), QStringLiteral("CMDA"));

        // A pick shows the picked text in the set-up.
        gezien = {};
        Beantwoord(gezien, QStringLiteral("LBLX"));
        QTest::keyClick(f.Zoektekst, Qt::Key_F4);
        QCOMPARE(gezien.rijen.size(), 3);
        QCOMPARE(f.Tekst[11]->text(), QStringLiteral("LBLX"));
        QCOMPARE(f.Tekst[14]->text(), QStringLiteral("Beschriftung"));
        QVERIFY(f.tekstframe->isVisible());
        QVERIFY(!f.zoekFrame->isVisible());
        QCOMPARE(f.HuidigeSleutel, QStringLiteral("LBLX"));

        // In English the language column is the English one.
        Taalcode = QStringLiteral("EN");
        QTest::mouseClick(f.cmdZoeken, Qt::LeftButton);
        gezien = {};
        Beantwoord(gezien, QStringLiteral("TIT"));
        QTest::keyClick(f.Zoektekst, Qt::Key_F4);
        QCOMPARE(gezien.rijen, (QStringList{"CMDA|First", "LBLX|Label", "TIT|Title"}));
        QCOMPARE(f.Tekst[11]->text(), QStringLiteral("TIT"));
        QVERIFY(dialogen.berichten.isEmpty());
        Taalcode = taal;
    }
};

KK_TESTSUITE(tst_setup_zoeken, TstSetupZoeken, Widgets)
#include "tst_setup_zoeken.moc"
