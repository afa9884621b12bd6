// The project search and the key look-up form.
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/modKnikkaarten.h"
#include "search/frmZoeken.h"
#include "search/frmZoekproject.h"
#include "core/Roosterkolommen.h"
#include "core/Lijstvenster.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using namespace modKnikkaarten;

// Each slot reuses one test database filled once in initTestCase. The expected rows below depend
// on that data. Messages the forms would show are captured in dialogen instead of being displayed.
class TstZoeken : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    // The database lives from initTestCase until cleanupTestCase resets it.
    std::unique_ptr<kk::Testdatabase> db;

    // Collects the text of every list row in order. In the project form, row 0 is the heading
    // line, which is why later checks use mid(1) to skip it.
    static QStringList Regels(QListWidget* lijst)
    {
        QStringList r;
        for (int i = 0; i < lijst->count(); ++i) r << lijst->item(i)->text();
        return r;
    }
    // A row with no item in column k yields an empty string, so positions stay aligned with the
    // grid's rows.
    static QStringList Kolom(QTableWidget* g, int k)
    {
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i) r << (g->item(i, k) ? g->item(i, k)->text() : QString());
        return r;
    }
    static void Zoek(frmZoekproject& w, const QString& tekst)
    {
        auto* t = w.findChild<QLineEdit*>("Text1");
        t->setText(tekst);
        QTest::keyClick(t, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        // Only these four tables are created. A search on any other table finds nothing here.
        db = std::make_unique<kk::Testdatabase>("stamtabellen_zoeken",
                                                QStringList{"PROJECT", "KNIKKAART", "TALEN", "WAARDES"});
        QVERIFY(db->ok());
        // With the language code DU, the form's labels are taken from the DU column of TALEN, e.g.
        // "Projekt" and "Bauunternehmer".
        Taalcode = "DU";
        ParameterW1[0] = 5;
        // Both 00120 and 00012 contain "12". The doubled quote stores the description as O'Brien
        // hal.
        Uitvoeren("insert into PROJECT (NUMID,OMSCHRY,AANNEME) values "
                  "('00120','Toren','Bouw BV'),('00012','Brug','Wegen NV'),('00345','O''Brien hal','Bouw BV'),"
                  "('00400','Loods','Smit')");
        Uitvoeren("insert into TALEN (BASIS,SOORT,DU) values ('Aannemer','txt','Bauunternehmer'),"
                  "('Nummer','txt','Nummer'),('Omschrijving','txt','Beschreibung'),('Project','txt','Projekt')");
        Uitvoeren("insert into KNIKKAART (NUMID,OMSCHRIJVING) values ('00002','Vloer ab'),('00010','Wand'),"
                  "('00001','Kelder'),('00ab1','Dak'),('00003','Trap''s')");
    }
    void cleanupTestCase() { db.reset(); }

    // Zoekregel builds a fixed-width line: the number cut or padded to 7 characters, the
    // description to 50, then two spaces. The third text is appended only when the flag is true.
    void regelindeling()
    {
        using kk::zoeken::Zoekregel;
        QString r = Zoekregel("00012", "Brug", "x", false);
        QCOMPARE(r.mid(7, 4), QString("Brug"));  // the description begins at the eighth character
        // 7 + 50 + 2 = 59 characters without a third column.
        QCOMPARE(r.size(), 7 + 50 + 2);
        QCOMPARE(Zoekregel("00012", "Brug", "Wegen NV", true), r + "Wegen NV");
        // "0001234567" is cut to "0001234", and sixty x's are cut to fifty.
        QCOMPARE(Zoekregel("0001234567", QString(60, 'x'), "", false), "0001234" + QString(50, 'x') + "  ");
    }

    void projectzoeken()
    {
        frmZoekproject w;
        w.show();
        auto* lijst = w.findChild<QListWidget*>("List1");
        auto* veld = w.findChild<QComboBox*>("cmbVeld");
        // The first of the six field choices carries the DU label "Projekt".
        QCOMPARE(veld->count(), 6);
        QCOMPARE(veld->itemText(0), QString("Projekt"));
        // Before any search, the list holds only the heading line.
        QCOMPARE(Regels(lijst), QStringList{kk::zoeken::Zoekregel("Nummer", "Beschreibung", "", false)});

        Zoek(w, "12");
        // The two hits come in number order: 00012 before 00120.
        QCOMPARE(Regels(lijst).mid(1), QStringList({kk::zoeken::Zoekregel("00012", "Brug", "", false),
                                                   kk::zoeken::Zoekregel("00120", "Toren", "", false)}));
        QCOMPARE(w.findChild<QLineEdit*>("Text1")->text(), QString());
        QCOMPARE(w.Keuze(), 0);

        // The description searched: no third column.
        veld->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the test emits it to run the form's handler
        // for a changed field.
        emit veld->activated(1);
        // Changing the field clears the earlier hits and leaves only the heading.
        QCOMPARE(Regels(lijst).size(), 1);
        Zoek(w, "O'B");  // an apostrophe is searched like any character
        QCOMPARE(Regels(lijst).mid(1), QStringList{kk::zoeken::Zoekregel("00345", "O'Brien hal", "", false)});
        Zoek(w, "T%r");  // the user's % keeps its meaning
        // The heading plus one hit: only Toren matches T, then anything, then r.
        QCOMPARE(Regels(lijst).size(), 2);

        veld->setCurrentIndex(2);
        emit veld->activated(2);
        // The contractor field adds a third heading column.
        QVERIFY(Regels(lijst).at(0).endsWith("  Bauunternehmer"));
        // "bouw" matches "Bouw BV" regardless of case. Both hits carry the contractor as a third
        // column.
        Zoek(w, "bouw");
        QCOMPARE(Regels(lijst).mid(1),
                 QStringList({kk::zoeken::Zoekregel("00120", "Toren", "Bouw BV", true),
                              kk::zoeken::Zoekregel("00345", "O'Brien hal", "Bouw BV", true)}));
        QCOMPARE(w.Keuze(), 2);
        Zoek(w, "niemand");
        QCOMPARE(Regels(lijst).size(), 1);
        Zoek(w, "");
        // An empty search lists all four projects under the heading: 1 + 4 = 5 lines.
        QCOMPARE(Regels(lijst).size(), 5);
        QVERIFY(dialogen.berichten.isEmpty());
    }

    // Alt with a key must leave the text in both forms' search boxes unchanged.
    void altToetsTyptNietInZoektekst()
    {
        frmZoekproject w;
        w.show();
        auto* t = w.findChild<QLineEdit*>("Text1");
        t->setText("12");
        QTest::keyClick(t, Qt::Key_X, Qt::AltModifier);
        QCOMPARE(t->text(), QString("12"));
        frmZoeken z("KNIKKAART");
        z.show();
        auto* zt = z.findChild<QLineEdit*>("zoekTekst");
        zt->setText("ab");
        QTest::keyClick(zt, Qt::Key_X, Qt::AltModifier);
        QCOMPARE(zt->text(), QString("ab"));
    }

    void lijstBinnenHetVenster()
    {
        frmZoekproject w;
        w.show();
        const QRect lijst = w.findChild<QListWidget*>("List1")->geometry();
        QVERIFY2(w.rect().contains(lijst), qPrintable(QString("%1 in %2").arg(lijst.bottom()).arg(w.height())));
        // The list must end at least one pixel above the window's last row.
        QVERIFY(lijst.bottom() < w.height() - 1);
    }

    // Only some exact table names are searchable. The lower-case "talen" fails, so the check is
    // case-sensitive. A name with a statement after it also fails.
    void zoekbareTabellen_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<bool>("zoekbaar");
        QTest::newRow("schedules") << "KNIKKAART" << true;
        QTest::newRow("parts") << "ONDERDEEL" << true;
        QTest::newRow("texts") << "TALEN" << true;
        QTest::newRow("texts lower case: ordinary, no key") << "talen" << false;
        QTest::newRow("no description") << "PROJECT" << false;
        QTest::newRow("post table") << "P00000001" << false;
        QTest::newRow("statement") << "KNIKKAART where 1=1;" << false;
        QTest::newRow("unknown") << "KLANTX" << false;
        QTest::newRow("empty") << "" << false;
    }
    void zoekbareTabellen()
    {
        QFETCH(QString, tabel);
        QFETCH(bool, zoekbaar);
        QCOMPARE(kk::zoeken::IsZoekbareTabel(tabel), zoekbaar);
    }

    void sleutelOpzoeken()
    {
        frmZoeken w("KNIKKAART");
        w.show();
        auto* grid = w.findChild<QTableWidget*>("Grid");
        QCOMPARE(w.windowTitle(), QString("Zoeken"));
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("Sleutel"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("Omschrijving"));
        // Integer division: 8000 / 15 = 533.
        QCOMPARE(grid->columnWidth(1), 8000 / 15);
        // Keys sort as text, so "00010" comes before "00ab1".
        QCOMPARE(Kolom(grid, 0), QStringList({"00001", "00002", "00003", "00010", "00ab1"}));

        auto* tekst = w.findChild<QLineEdit*>("zoekTekst");
        tekst->setText("ab");
        w.Zoek();
        // "ab" finds 00002 through its description "Vloer ab" and 00ab1 through its key, since
        // "Dak" does not contain ab.
        QCOMPARE(Kolom(grid, 0), QStringList({"00002", "00ab1"}));
        tekst->setText("p's");
        w.Zoek();
        QCOMPARE(Kolom(grid, 1), QStringList{"Trap's"});
        // The C++ literal holds a\b. With the backslash dropped, it searches like "ab" and gives
        // the same two keys.
        tekst->setText("a\\b");  // the backslash is dropped
        w.Zoek();
        QCOMPARE(Kolom(grid, 0), QStringList({"00002", "00ab1"}));
        tekst->setText("niets");
        w.Zoek();
        QCOMPARE(grid->rowCount(), 0);
        // An empty result still keeps the column headings.
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("Sleutel"));

        tekst->clear();
        w.Zoek();
        QHeaderView* kop = grid->horizontalHeader();
        // A click in the middle of the description heading sorts the rows by description,
        // ascending.
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, QPoint(kop->sectionViewportPosition(1) + kop->sectionSize(1) / 2, kop->height() / 2));
        QCOMPARE(Kolom(grid, 1), QStringList({"Dak", "Kelder", "Trap's", "Vloer ab", "Wand"}));
        QVERIFY(w.isVisible());
        QVERIFY(w.Gekozen().isEmpty());

        // A click on the description of a row hands back that row's key.
        QTableWidgetItem* cel = grid->item(1, 1);
        // After that sort, row 1 is Kelder, whose key is 00001. Choosing a row closes the form.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(cel).center());
        QCOMPARE(w.Gekozen(), QString("00001"));
        QVERIFY(!w.isVisible());
    }

    // The search grid sorts as the list windows do, even where numbers and texts compare round
    // in a circle.
    void roosterSorteertAlsDeLijsten()
    {
        // Column 1 records each row's starting index, so after SorteerRooster it shows the order
        // the grid chose. That order must match Sorteervolgorde's index order for the same keys,
        // duplicates included.
        const QStringList sleutels{"1a", "2", "10", "1a", "2"};
        QTableWidget grid(int(sleutels.size()), 2);
        for (int r = 0; r < sleutels.size(); ++r) {
            grid.setItem(r, 0, new QTableWidgetItem(sleutels[r]));
            grid.setItem(r, 1, new QTableWidgetItem(QString::number(r)));
        }
        kk::SorteerRooster(&grid, 0);
        QStringList rijen;
        for (int i : kk::Sorteervolgorde(sleutels)) rijen << QString::number(i);
        QCOMPARE(Kolom(&grid, 1), rijen);
    }

    void tekstenZoeken()
    {
        // With 0 as the second argument, both columns show the same texts. With 2, the search
        // below matches on the DU text.
        frmZoeken w("TALEN", 0);
        w.show();
        auto* grid = w.findChild<QTableWidget*>("Grid");
        QCOMPARE(w.windowTitle(), QString("Teksten zoeken"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("Vreemde taal"));
        QCOMPARE(Kolom(grid, 0), Kolom(grid, 1));
        QVERIFY(Kolom(grid, 0).contains("Aannemer"));

        frmZoeken duits("TALEN", 2);
        duits.show();
        auto* g2 = duits.findChild<QTableWidget*>("Grid");
        duits.findChild<QLineEdit*>("zoekTekst")->setText("unternehmer");
        duits.Zoek();
        QCOMPARE(Kolom(g2, 1), QStringList{"Bauunternehmer"});
    }

    void onbekendeTabelZoektNiet()
    {
        // Cleared first, so the count below holds only this form's message.
        dialogen.berichten.clear();
        // A table name carrying a statement is not searched: the grid stays empty, and exactly one
        // message is shown.
        frmZoeken w("PROJECT; drop table TALEN");
        w.show();
        QCOMPARE(w.findChild<QTableWidget*>("Grid")->rowCount(), 0);
        QCOMPARE(dialogen.berichten.size(), 1);
    }
};

KK_TESTSUITE(tst_stamtabellen_zoeken, TstZoeken, Widgets)
#include "tst_zoeken.moc"
