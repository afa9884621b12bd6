// The texts tab of the set-up form and the text file of TALEN.
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"

#include "core/Database.h"
#include "core/modKnikkaarten.h"
#include "schema/Codepagina.h"
#include "schema/Tabeldefinitie.h"
#include "schema/Teksten.h"
#include "schema/frmSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

void TekstSetupTeksten(const QString& basis, const QString& soort, const QString& ne, const QString& en, const QString& du)
{
    Uitvoeren(QStringLiteral("insert into TALEN (ID,BASIS,SOORT,NE,EN,DU,TR) values (0,?,?,?,?,?,'')"),
              {basis, soort, ne, en, du});
}

// Every row as "BASIS|SOORT|NE|EN|DU", in key order.
QStringList Rijen()
{
    kk::Recordset r;
    r.Open(Verbinding, QStringLiteral("select BASIS,SOORT,NE,EN,DU,TR from TALEN order by BASIS, ID"));
    QStringList uit;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        uit << QStringList{r.Tekst(0), r.Tekst(1), r.Tekst(2), r.Tekst(3), r.Tekst(4), r.Tekst(5)}.join('|');
    return uit;
}

void VierTeksten()
{
    Uitvoeren(QStringLiteral("delete from TALEN"));
    TekstSetupTeksten("LBLX", "lbl", "Label", "Label", "Beschriftung");
    TekstSetupTeksten("CMDB", "cmd", "Tweede", "Second", "Zweite");
    TekstSetupTeksten("TIT", "tit", "Titel", "Title", "Titel");
    TekstSetupTeksten("CMDA", "cmd", "Eerste", "First", "Erste");
}

QString GetoondSetupTeksten(frmSetup& f) { return f.Tekst[11]->text(); }

} // namespace

class TstSetupTeksten : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(map.isValid());
        QDir::setCurrent(map.path());
        VulTabelnamen();
    }

    void codepagina_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("terug");
        QTest::newRow("gewone letters") << "Abc 1" << QByteArray("Abc 1") << "Abc 1";
        QTest::newRow("Ø ü °") << QString::fromUtf8("Ø ü °") << QByteArray("\xD8 \xFC \xB0") << QString::fromUtf8("Ø ü °");
        QTest::newRow("euro en Š uit 0x80-0x9F") << QString::fromUtf8("€Š") << QByteArray("\x80\x8A")
                                                << QString::fromUtf8("€Š");
        QTest::newRow("buiten de codepagina") << QString::fromUtf8("Łx") << QByteArray("?x") << "?x";
        QTest::newRow("buiten het basisvlak is één teken") << QString::fromUtf8("a😀b") << QByteArray("a?b") << "a?b";
    }
    void codepagina()
    {
        QFETCH(QString, tekst);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, terug);
        QCOMPARE(modCodepagina::NaarWindows1252(tekst), bytes);
        QCOMPARE(modCodepagina::VanWindows1252(bytes), terug);
    }

    void tekstregel()
    {
        QByteArray r = modTeksten::Tekstregel("KEY", QString(60, 'x'), QString::fromUtf8("Größe"), "");
        QCOMPARE(r.size(), 200);
        QCOMPARE(r.left(50), QByteArray("KEY").leftJustified(50, ' '));
        QCOMPARE(r.mid(50, 50), QByteArray(50, 'x'));  // a longer text keeps its first 50
        QCOMPARE(r.mid(100, 5), QByteArray("Gr\xF6\xDF" "e"));
        QCOMPARE(r.mid(150), QByteArray(50, ' '));
    }

    void leesregel_data()
    {
        QTest::addColumn<QByteArray>("regel");
        QTest::addColumn<QStringList>("velden");
        QByteArray vol = modTeksten::Tekstregel(" A ", "Ne", "En", "Du");
        QTest::newRow("volledig") << vol << QStringList{"A", "Ne", "En", "Du"};
        QTest::newRow("kort: halverwege het derde veld") << vol.left(102) << QStringList{"A", "Ne", "En", ""};
        QTest::newRow("kort: alleen de sleutel") << QByteArray("SLEUTEL") << QStringList{"SLEUTEL", "", "", ""};
        QTest::newRow("langer dan 200") << vol + "overschot" << QStringList{"A", "Ne", "En", "Du"};
    }
    void leesregel()
    {
        QFETCH(QByteArray, regel);
        QFETCH(QStringList, velden);
        auto v = modTeksten::LeesTekstregel(regel);
        QCOMPARE(QStringList(v.begin(), v.end()), velden);
    }

    void navigeren_data()
    {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<int>("richting");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("eerste") << "TIT" << int(modTeksten::Eerste) << "CMDA";
        QTest::newRow("laatste") << "CMDA" << int(modTeksten::Laatste) << "TIT";
        QTest::newRow("vorige") << "LBLX" << int(modTeksten::Vorige) << "CMDB";
        QTest::newRow("volgende") << "CMDA" << int(modTeksten::Volgende) << "CMDB";
        QTest::newRow("vorige op de eerste: de laatste") << "CMDA" << int(modTeksten::Vorige) << "TIT";
        QTest::newRow("volgende op de laatste: de eerste") << "TIT" << int(modTeksten::Volgende) << "CMDA";
        QTest::newRow("zonder sleutel wordt vorige eerste") << "" << int(modTeksten::Vorige) << "CMDA";
        QTest::newRow("zonder sleutel wordt volgende laatste") << "" << int(modTeksten::Volgende) << "TIT";
        QTest::newRow("zonder sleutel wordt exact laatste") << "" << int(modTeksten::Exact) << "TIT";
        QTest::newRow("begin van een sleutel") << "CMD" << int(modTeksten::Volgende) << "CMDA";
        QTest::newRow("na de laatste sleutel") << "ZZZ" << int(modTeksten::Volgende) << "CMDA";
        QTest::newRow("exact") << "LBLX" << int(modTeksten::Exact) << "LBLX";
        QTest::newRow("exact, niet meer aanwezig") << "WEG" << int(modTeksten::Exact) << "";
    }
    void navigeren()
    {
        QFETCH(QString, sleutel);
        QFETCH(int, richting);
        QFETCH(QString, verwacht);
        kk::Testdatabase db("setup_teksten_nav", {"TALEN"});
        QVERIFY(db.ok());
        VierTeksten();
        auto rij = modTeksten::Navigeer(richting, sleutel);
        QCOMPARE(rij ? rij->basis : QString(), verwacht);
    }

    // Export from one database, import into another: same keys and texts, empty SOORT.
    void uitlezenEnInlezen()
    {
        const QString bestand = modTeksten::Tekstbestand();
        QCOMPARE(QFileInfo(bestand).absolutePath(), QFileInfo(map.path()).absoluteFilePath());
        QStringList verwacht;
        {
            kk::Testdatabase a("setup_teksten_a", {"TALEN"});
            QVERIFY(a.ok());
            TekstSetupTeksten("GRAAD", "txt", QString::fromUtf8("°"), QString::fromUtf8("Ø"), QString::fromUtf8("Größe über"));
            TekstSetupTeksten("BEDRAG", "lbl", QString::fromUtf8("€ 5"), QString::fromUtf8("Łódź"), QString(50, 'z'));
            TekstSetupTeksten("", "", "zonder sleutel", "", "");
            QVERIFY(modTeksten::ExporteerTeksten(bestand));
        }
        QFile f(bestand);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray inhoud = f.readAll();
        f.close();
        QCOMPARE(inhoud.size(), 3 * 202);
        QCOMPARE(inhoud.mid(200, 2), QByteArray("\r\n"));
        // Key order: the empty key first.
        QCOMPARE(inhoud.mid(50, 14), QByteArray("zonder sleutel"));
        QByteArray bedrag = inhoud.mid(202, 200);
        QCOMPARE(bedrag.mid(50, 3), QByteArray("\x80 5"));
        QCOMPARE(bedrag.mid(100, 4), QByteArray("?\xF3" "d?"));  // Ł and ź are not in the code page
        QByteArray graad = inhoud.mid(404, 200);
        QCOMPARE(graad.mid(50, 1), QByteArray("\xB0"));
        QCOMPARE(graad.mid(100, 1), QByteArray("\xD8"));

        kk::Testdatabase b("setup_teksten_b", {"TALEN"});
        QVERIFY(b.ok());
        QCOMPARE(modTeksten::ImporteerTeksten(bestand), 3);
        QCOMPARE(Rijen(), (QStringList{"||zonder sleutel|||", QString::fromUtf8("BEDRAG||€ 5|?ód?|") + QString(50, 'z') + "|",
                                       QString::fromUtf8("GRAAD||°|Ø|Größe über|")}));
        // The table is not emptied first: a second import adds every line again.
        QCOMPARE(modTeksten::ImporteerTeksten(bestand), 3);
        QCOMPARE(Rijen().size(), 6);
    }

    void leegUitlezenEnKorteRegels()
    {
        kk::Testdatabase db("setup_teksten_leeg", {"TALEN"});
        QVERIFY(db.ok());
        const QString bestand = modTeksten::Tekstbestand();
        QVERIFY(modTeksten::ExporteerTeksten(bestand));
        QCOMPARE(QFileInfo(bestand).size(), 0);

        QFile f(bestand);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(modTeksten::Tekstregel("EEN", "een", "one", "eins").left(120) + "\r\n\r\nTWEE'\"\\" + "\r\n");
        f.close();
        QCOMPARE(modTeksten::ImporteerTeksten(bestand), 2);
        QCOMPARE(Rijen(), (QStringList{"EEN||een|one||", "TWEE'\"\\|||||"}));
        QCOMPARE(modTeksten::ImporteerTeksten(map.filePath("bestaat-niet.txt")), -1);
    }

    // The tab itself, driven as the operator does.
    void tabbladTeksten()
    {
        kk::Testdatabase db("setup_teksten_form", {"TALEN"});
        QVERIFY(db.ok());
        kk::NepDialogen dialogen;
        frmSetup f;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.Paneel(3)->text(), QStringLiteral("Versie : ") + QStringLiteral("%1.%2.%3").arg(KK_VERSIE_MAJOR).arg(KK_VERSIE_MINOR).arg(KK_VERSIE_REVISIE));

        // An empty table: four empty, disabled boxes and a count of 0.
        f.SSTab1->setCurrentIndex(frmSetup::Teksten);
        QCOMPARE(f.Paneel(1)->text(), QStringLiteral("Aantal teksten :  0"));
        for (int i = 11; i <= 14; ++i) {
            QVERIFY(!f.Tekst[i]->isEnabled());
            QVERIFY(f.Tekst[i]->text().isEmpty());
        }
        QTest::mouseClick(f.cmdTekst, Qt::LeftButton);  // nothing shown, nothing begun: no change
        QCOMPARE(Rijen().size(), 0);

        VierTeksten();
        f.SSTab1->setCurrentIndex(frmSetup::Tabellen);
        QVERIFY(f.Paneel(1)->text().isEmpty());
        f.SSTab1->setCurrentIndex(frmSetup::Teksten);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDA"));
        QCOMPARE(f.Tekst[14]->text(), QStringLiteral("Erste"));
        QCOMPARE(f.Paneel(1)->text(), QStringLiteral("Aantal teksten :  4"));

        QTest::mouseClick(f.cmdRichting[1], Qt::LeftButton);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("TIT"));
        QTest::mouseClick(f.cmdRichting[2], Qt::LeftButton);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDA"));
        QTest::mouseClick(f.cmdRichting[3], Qt::LeftButton);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("TIT"));
        QTest::mouseClick(f.cmdRichting[0], Qt::LeftButton);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDA"));

        // Search: the button opens the search box; small letters become capitals.
        QTest::mouseClick(f.cmdZoeken, Qt::LeftButton);
        QVERIFY(f.zoekFrame->isVisible());
        QVERIFY(!f.tekstframe->isVisible());
        QCOMPARE(f.focusWidget(), f.Zoektekst);
        QTest::keyClicks(f.Zoektekst, "lb");
        QCOMPARE(f.Zoektekst->text(), QStringLiteral("LB"));
        QTest::keyClick(f.Zoektekst, Qt::Key_Return);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("LBLX"));
        QVERIFY(f.tekstframe->isVisible());
        QVERIFY(!f.zoekFrame->isVisible());
        // A key typed in full shows the text after it; after the last key comes the first.
        QTest::mouseClick(f.cmdZoeken, Qt::LeftButton);
        QTest::keyClicks(f.Zoektekst, "cmda");
        QTest::keyClick(f.Zoektekst, Qt::Key_Return);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDB"));
        QTest::mouseClick(f.cmdZoeken, Qt::LeftButton);
        QTest::keyClicks(f.Zoektekst, "TIT");
        QTest::keyClick(f.Zoektekst, Qt::Key_Return);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDA"));

        // Saving unchanged leaves the row as it was, SOORT too.
        QStringList voor = Rijen();
        QTest::mouseClick(f.cmdTekst, Qt::LeftButton);
        QCOMPARE(Rijen(), voor);

        // A new text, typed with Enter moving from box to box, then Enter on the OK button.
        QTest::mouseClick(f.cmdNieuwT, Qt::LeftButton);
        QVERIFY(f.NieuwRecord);
        QCOMPARE(f.focusWidget(), f.Tekst[11]);
        QTest::keyClicks(f.Tekst[11], "nieuw");
        QTest::keyClick(f.Tekst[11], Qt::Key_Return);
        QCOMPARE(f.focusWidget(), f.Tekst[12]);
        QTest::keyClicks(f.Tekst[12], QString::fromUtf8("Dwarsdoorsnede Ø"));
        QTest::keyClick(f.Tekst[12], Qt::Key_Return);
        QTest::keyClicks(f.Tekst[13], "Cross section");
        QTest::keyClick(f.Tekst[13], Qt::Key_Return);
        QTest::keyClicks(f.Tekst[14], "Querschnitt");
        QTest::keyClick(f.Tekst[14], Qt::Key_Return);
        QCOMPARE(f.focusWidget(), f.cmdTekst);
        QTest::keyClick(f.cmdTekst, Qt::Key_Return);
        QVERIFY(!f.NieuwRecord);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("NIEUW"));
        QCOMPARE(f.Paneel(1)->text(), QStringLiteral("Aantal teksten :  5"));
        QVERIFY(Rijen().contains(QString::fromUtf8("NIEUW||Dwarsdoorsnede Ø|Cross section|Querschnitt|")));

        // A change to the text shown is written to its own row.
        f.Tekst[13]->setText("Cross-section");
        QTest::mouseClick(f.cmdTekst, Qt::LeftButton);
        QVERIFY(Rijen().contains(QString::fromUtf8("NIEUW||Dwarsdoorsnede Ø|Cross-section|Querschnitt|")));
        QCOMPARE(Rijen().size(), 5);

        // Export and import through the buttons; the import shows no message.
        QTest::mouseClick(f.cmdLezen[0], Qt::LeftButton);
        QCOMPARE(QFileInfo(modTeksten::Tekstbestand()).size(), 5 * 202);
        QTest::mouseClick(f.cmdLezen[1], Qt::LeftButton);
        QCOMPARE(Rijen().size(), 10);
        QVERIFY(dialogen.berichten.isEmpty());
    }

    // The form's own routines that no control calls: they move without showing anything.
    void bladerenEnVerwijderen()
    {
        kk::Testdatabase db("setup_teksten_blader", {"TALEN"});
        QVERIFY(db.ok());
        VierTeksten();
        frmSetup f;
        f.SSTab1->setCurrentIndex(frmSetup::Teksten);
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDA"));
        f.HuidigeSleutel = "CMDB";
        f.Bladeren(modTeksten::Volgende);
        QCOMPARE(f.HuidigeSleutel, QStringLiteral("CMDB"));  // unchanged, only the ID moves
        QCOMPARE(GetoondSetupTeksten(f), QStringLiteral("CMDA"));
        QCOMPARE(f.Paneel(1)->text(), QStringLiteral("Aantal gebruikers :  3"));
        double lblx = f.HuidigID;
        f.VerwijderRecord();
        QVERIFY(f.HuidigID != lblx);
        QCOMPARE(Rijen().size(), 3);
        QVERIFY(!Rijen().join(',').contains("LBLX"));
        f.NieuwMarkeren();
        QVERIFY(f.NieuwRecord);
    }

private:
    QTemporaryDir map;
};

KK_TESTSUITE(tst_setup_teksten, TstSetupTeksten, Widgets)
#include "tst_setup_teksten.moc"
