// The table check: live columns against the program's definitions.
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"

#include "core/Kindvenster.h"
#include "core/MDIKnikkaarten.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Registratie.h"
#include "schema/Tabelcheck.h"
#include "schema/Tabeldefinitie.h"
#include "schema/frmBestandencheck.h"

#include <QComboBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using namespace modKnikkaarten;
using modTabelcheck::Kolomregel;

namespace {

// Collects the names in Tabelnamen and skips the empty entries, so that each name can go straight
// to Testdatabase or the check. Tabelnamen is filled by VulTabelnamen in initTestCase.
QStringList Alle()
{
    QStringList t;
    for (const QString& n : Tabelnamen)
        if (!n.isEmpty()) t << n;
    return t;
}

// Returns the text of every row of a list widget, top to bottom, so that whole lists can be
// compared or their last line picked.
QStringList Regels(QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// A fouten line: position, the live name and type, the defined type.
QString Fout(int p, const QString& naam, const QString& live, const QString& def)
{
    // Pads the position to width 2 and each text to width 15, without cutting longer texts. For
    // example, Fout(2, "WEEK", "CHAR(8)", "CHAR(6)") gives " 2  WEEK" followed by eleven spaces,
    // then "CHAR(8)" padded to 15 and "CHAR(6)" padded to 15.
    return QString::number(p).rightJustified(2) + "  " + naam.leftJustified(15) + live.leftJustified(15)
           + def.leftJustified(15);
}

} // namespace

class TstSetupTabelcheck : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test function, so that Alle and the Testdatabase lists below have
    // the table names.
    void initTestCase() { VulTabelnamen(); }

    void definitie_data()
    {
        QTest::addColumn<QString>("kolom");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("type");
        // Definition types are upper-cased and reduced to type and width. A date and a text type
        // get an empty "()", a key loses its flags, and a plain unsigned key is still read as
        // INT(10).
        QTest::newRow("datum") << "AANVANG Date default '0000-00-00'" << "AANVANG" << "DATE()";
        QTest::newRow("sleutel") << "ID int(10) not null auto_increment primary key" << "ID" << "INT(10)";
        QTest::newRow("sleutel zonder teken") << "ID INT UNSIGNED AUTO_INCREMENT NOT NULL PRIMARY KEY" << "ID" << "INT(10)";
        QTest::newRow("decimaal") << "KORR Decimal(6,2) default 0" << "KORR" << "DECIMAL(6,2)";
        QTest::newRow("tekst") << "NUMID Char(5) default ''" << "NUMID" << "CHAR(5)";
        QTest::newRow("lange tekst") << "aktie text" << "AKTIE" << "TEXT()";
        QTest::newRow("datum en tijd") << "MOMENT datetime" << "MOMENT" << "DATETIME";
    }
    void definitie()
    {
        QFETCH(QString, kolom);
        QFETCH(QString, naam);
        QFETCH(QString, type);
        // Between two other columns, so that the reading of what follows is checked too.
        auto k = modTabelcheck::DefinitieKolommen("Create table X(A Char(1) default ''," + kolom + ",B Decimal(5,2) default 0)");
        // The count covers A, the column under test and B, so a column whose flags were read as a
        // separate column would break it.
        QCOMPARE(k.aantal, 3);
        QCOMPARE(k.regels[1], Kolomregel(naam, type));
        QCOMPARE(k.regels[2], Kolomregel("B", "DECIMAL(5,2)"));
        // Every column line is padded to a fixed width of 50 characters.
        QCOMPARE(k.regels[1].size(), 50);
    }

    void definitieVanElkeTabel()
    {
        // P00000001 is not among the names in Tabelnamen, so it is added here to have its
        // definition parsed as well.
        const QStringList tabellen = Alle() << "P00000001";
        for (const QString& t : tabellen) {
            QString naam = t;
            // For each table, the parsed definition must yield exactly as many columns as
            // Kolomdefinities lists for it.
            QCOMPARE(modTabelcheck::DefinitieKolommen(TabelDefinitie(naam)).aantal, Kolomdefinities(t).size());
        }
        // An empty definition parses to zero columns rather than failing.
        QCOMPARE(modTabelcheck::DefinitieKolommen(QString()).aantal, 0);
    }

    void live_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("date") << "date" << "DATE()";
        // A live datetime reads as DATE(), the same as a live date, while a defined datetime stays
        // DATETIME.
        QTest::newRow("datetime") << "datetime" << "DATE()";
        QTest::newRow("text") << "text" << "TEXT()";
        QTest::newRow("decimal") << "decimal(6,2)" << "DECIMAL(6,2)";
        // A live type keeps its UNSIGNED, unlike a definition's key.
        QTest::newRow("zonder teken") << "int(10) unsigned" << "INT(10) UNSIGNED";
    }
    void live()
    {
        QFETCH(QString, type);
        QFETCH(QString, verwacht);
        // The live column name is upper-cased, so "kolom" becomes "KOLOM".
        auto k = modTabelcheck::LiveKolommen({{"kolom", type}});
        QCOMPARE(k.aantal, 1);
        QCOMPARE(k.regels[0], Kolomregel("KOLOM", verwacht));
    }

    // A server that shows an integer column's type without its display width (MySQL from 8.0.19
    // on) still has the defined integer; any other type, or another width where one is shown,
    // differs.
    void zonderBreedte_data()
    {
        QTest::addColumn<QString>("live");
        QTest::addColumn<QString>("definitie");
        QTest::addColumn<bool>("gelijk");
        QTest::newRow("int") << "int" << "ONDID int(10) default 0" << true;
        QTest::newRow("int met breedte") << "int(10)" << "ONDID int(10) default 0" << true;
        QTest::newRow("andere breedte") << "int(11)" << "ONDID int(10) default 0" << false;
        QTest::newRow("bigint") << "bigint" << "ONDID int(10) default 0" << false;
        QTest::newRow("int tegen tekst") << "int" << "ONDID Char(10) default ''" << false;
        QTest::newRow("tekst") << "char(10)" << "ONDID Char(10) default ''" << true;
    }
    void zonderBreedte()
    {
        QFETCH(QString, live);
        QFETCH(QString, definitie);
        QFETCH(bool, gelijk);
        // The live ID has no width, but as the first column it is not compared. Only the ONDID
        // pair decides, so there is at most one error.
        const auto u = modTabelcheck::Vergelijk(modTabelcheck::LiveKolommen({{"ID", "int"}, {"ONDID", live}}),
                                                modTabelcheck::DefinitieKolommen(
                                                    "Create table T(ID int(10) not null auto_increment primary key," + definitie + ")"));
        QCOMPARE(u.afwijkend, !gelijk);
        QCOMPARE(u.fouten.size(), gelijk ? 0 : 1);
    }

    // Every table as the program creates it compares clean, the post table, LOGBOEK's unsigned
    // key and the saves' marks among them.
    void versePlaten()
    {
        // Creates every table in Tabelnamen plus the P00000001 table, then lets the check find the
        // tables itself.
        kk::Testdatabase db("setup_tabelcheck_vers", Alle() << "P00000001");
        QVERIFY(db.ok());
        const QStringList tabellen = modTabelcheck::Tabellen();
        QCOMPARE(tabellen.size(), 17);
        for (const QString& t : tabellen) {
            auto u = modTabelcheck::ControleerTabel(t);
            QVERIFY2(!u.afwijkend, qPrintable(t + ": " + u.fouten.join('\n')));
        }
    }

    // A new shop's database: the standard tables and those the program makes for the waybills
    // and the stock all check clean, "Alles controleren" included; a table the program makes but
    // a shop changed still differs.
    void nieuweWinkel()
    {
        kk::Testdatabase db("setup_tabelcheck_winkel", Alle());
        QVERIFY(db.ok());
        // Adds the program's additional tables to the standard ones before the check lists them.
        kk::schema::AanvullendeTabellenMaken(Verbinding);
        for (const QString& t : modTabelcheck::Tabellen()) {
            auto u = modTabelcheck::ControleerTabel(t);
            QVERIFY2(!u.afwijkend, qPrintable(t + ": " + u.fouten.join('\n')));
        }
        kk::NepDialogen dialogen;
        frmBestandencheck f;
        f.Begin();
        // The drop-down holds 15 entries plus one for each additional table.
        QCOMPARE(f.cmbLijst->count(), 15 + kk::schema::AanvullendeTabellen().size());
        f.AllesControleren();
        QCOMPARE(dialogen.berichten, QStringList{"Einde lijst bereikt"});
        // A run with no differing table ends on the last entry and shows only the end-of-list
        // message.
        QCOMPARE(f.cmbLijst->currentIndex(), f.cmbLijst->count() - 1);

        // Widening WEEK makes the live CHAR(8) differ from the defined CHAR(6) at position 2.
        Uitvoeren("alter table WEKEN modify WEEK char(8) default ''");
        auto u = modTabelcheck::ControleerTabel("WEKEN");
        QCOMPARE(u.fouten, QStringList{Fout(2, "WEEK", "CHAR(8)", "CHAR(6)")});
    }

    void verschillen_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<QStringList>("fouten");
        QTest::addColumn<QString>("laatsteLive");
        QTest::addColumn<QString>("laatsteDefinitie");
        // This is the definition-side line for a live column that has no definition.
        const QString ontbreekt = QStringLiteral("missing ....        ---------------");
        // The added column sits at position 12, after the defined ones. It shows up live only, and
        // the last definition line is the missing marker.
        QTest::newRow("extra kolom aan het eind")
            << "NET" << "alter table NET add EXTRA char(5) default ''"
            << QStringList{Fout(12, "EXTRA", "CHAR(5)", "---------------")}
            << "12 " + Kolomregel("EXTRA", "CHAR(5)") << "12 " + ontbreekt;
        // The lists hold every column, not just the differing one, so both still end with TR at
        // position 6.
        QTest::newRow("andere breedte")
            << "TALEN" << "alter table TALEN modify NE char(30) default ''"
            << QStringList{Fout(3, "NE", "CHAR(30)", "CHAR(50)")}
            << " 6 " + Kolomregel("TR", "CHAR(50)") << " 6 " + Kolomregel("TR", "CHAR(50)");
        // A live datetime reads as DATE(), which is what the defined date gives, so no difference
        // is reported.
        QTest::newRow("datetime tegen date")
            << "ONDERDEEL" << "alter table ONDERDEEL modify AANVANG datetime" << QStringList() << QString() << QString();
        // The first column is left out of the comparison, so even a different key type passes.
        QTest::newRow("eerste kolom telt niet")
            << "DIAMETER" << "alter table DIAMETER modify ID bigint not null auto_increment" << QStringList()
            << QString() << QString();
        // ANDERS has no definition, so every column after the first (ID at position 0) is reported
        // as missing.
        QTest::newRow("tabel zonder definitie")
            << "ANDERS" << "create table ANDERS (ID int(10), NUMID char(10), GEWICHT decimal(10,2))"
            << QStringList{Fout(1, "NUMID", "CHAR(10)", "---------------"),
                           Fout(2, "GEWICHT", "DECIMAL(10,2)", "---------------")}
            << " 2 " + Kolomregel("GEWICHT", "DECIMAL(10,2)") << " 2 " + ontbreekt;
    }
    void verschillen()
    {
        QFETCH(QString, tabel);
        QFETCH(QString, opdracht);
        QFETCH(QStringList, fouten);
        QFETCH(QString, laatsteLive);
        QFETCH(QString, laatsteDefinitie);
        // Only these four tables are created; ANDERS is made by its own command.
        kk::Testdatabase db("setup_tabelcheck_verschil", {"NET", "TALEN", "ONDERDEEL", "DIAMETER"});
        QVERIFY(db.ok());
        Uitvoeren(opdracht);
        auto u = modTabelcheck::ControleerTabel(tabel);
        QCOMPARE(u.afwijkend, !fouten.isEmpty());
        QCOMPARE(u.fouten, fouten);
        // A clean table also leaves both side-by-side lists empty.
        if (fouten.isEmpty()) {
            QVERIFY(u.database.isEmpty());
            return;
        }
        QCOMPARE(u.database.last(), laatsteLive);
        QCOMPARE(u.definitie.last(), laatsteDefinitie);
        // The lists start at position 1, matching the skipped first column.
        QCOMPARE(u.database.first().left(3), QStringLiteral(" 1 "));
        // The shorter side is padded with missing lines, so the two lists always line up.
        QCOMPARE(u.database.size(), u.definitie.size());
    }

    void venster()
    {
        kk::Testdatabase db("setup_tabelcheck_venster", Alle());
        QVERIFY(db.ok());
        kk::NepDialogen dialogen;
        frmBestandencheck f;
        // The standard tables and the saves' marks.
        QCOMPARE(f.cmbLijst->count(), 16);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Showing the window starts the check by itself, which hides the start button and selects
        // the first table.
        QVERIFY(f.Gestart);
        QVERIFY(!f.cmdBegin->isVisible());
        QCOMPARE(f.cmbLijst->currentIndex(), 0);
        QCOMPARE(f.lFouten->count() + f.Lijst[1]->count() + f.Lijst[2]->count(), 0);

        // No table differs: the run ends on the last one with the message.
        f.AllesControleren();
        // Index 15 is the last of the 16 entries.
        QCOMPARE(f.cmbLijst->currentIndex(), 15);
        QCOMPARE(dialogen.berichten, QStringList{"Einde lijst bereikt"});
        QCOMPARE(f.AfwijkendeTabellen, qint16(0));

        // The third table differs: the first two compare clean and the run stops there.
        const QString derde = f.cmbLijst->itemText(2);
        // The name is quoted with backticks, and two columns are added so that more than one error
        // line is shown.
        Uitvoeren("alter table `" + derde + "` add EXTRA1 char(5), add EXTRA2 date");
        f.cmbLijst->setCurrentIndex(0);
        dialogen.berichten.clear();
        QTest::mouseClick(f.cmdAlles, Qt::LeftButton);
        // The run stops on the first differing table, index 2, and shows no message there.
        QCOMPARE(f.cmbLijst->currentIndex(), 2);
        QVERIFY(dialogen.berichten.isEmpty());
        QCOMPARE(f.AfwijkendeTabellen, qint16(1));
        // There is one error line per added column.
        QCOMPARE(f.lFouten->count(), 2);
        // In the Fout layout "EXTRA2" is padded to 15 characters, so the live type starts right
        // after nine spaces.
        QVERIFY(f.lFouten->item(1)->text().contains("EXTRA2         DATE()"));
        QCOMPARE(f.Lijst[1]->count(), f.Lijst[2]->count());
        // mid(3) drops the position prefix, leaving the missing-definition marker.
        QCOMPARE(Regels(f.Lijst[2]).last().mid(3), QStringLiteral("missing ....        ---------------"));
        QVERIFY(Regels(f.Lijst[1]).last().mid(3).startsWith("EXTRA2"));

        // Choosing a clean table empties the lists.
        f.Kies(0);
        QCOMPARE(f.lFouten->count() + f.Lijst[1]->count() + f.Lijst[2]->count(), 0);
    }

    // Opened by the main window, the check has a fixed border as the main window gives it.
    void vasteRand()
    {
        kk::Testdatabase db("setup_tabelcheck_rand", Alle());
        QVERIFY(db.ok());
        kk::NepDialogen dialogen;
        // Runs before OpenScherm, which opens the form from its class name as a string.
        kk::schema::Registreer();
        MDIKnikkaarten hoofd;
        hoofd.show();
        QWidget* w = hoofd.OpenScherm(QStringLiteral("frmBestandencheck"));
        QVERIFY(qobject_cast<frmBestandencheck*>(w));
        // Kader gives the frame the main window put around the form, which is expected to be an
        // MDI sub-window.
        auto* sub = qobject_cast<QMdiSubWindow*>(kk::Kindvenster::Kader(w));
        QVERIFY(sub);
        const Qt::WindowFlags vlaggen = sub->windowFlags();
        QVERIFY(!(vlaggen & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(vlaggen & Qt::WindowMaximizeButtonHint));
        QVERIFY(vlaggen & Qt::WindowCloseButtonHint);
        // Equal minimum and maximum sizes mean the frame cannot be resized.
        QCOMPARE(sub->minimumSize(), sub->maximumSize());
    }

    void geenTabellen()
    {
        // No table list is given here.
        kk::Testdatabase db("setup_tabelcheck_leeg");
        QVERIFY(db.ok());
        // With OPSLAGMERK dropped as well, the check finds no table and offers a single
        // placeholder entry.
        Uitvoeren("drop table OPSLAGMERK");
        kk::NepDialogen dialogen;
        frmBestandencheck f;
        // Not shown: placing a window reads the settings table, which this database lacks.
        f.Begin();
        QCOMPARE(f.cmbLijst->count(), 1);
        QCOMPARE(f.cmbLijst->itemText(0), QStringLiteral("ER ZIJN GEEN TABELLEN"));
        // Choosing the placeholder yields no errors, and a run over it still ends with the
        // end-of-list message.
        f.Kies(0);
        QCOMPARE(f.lFouten->count(), 0);
        f.AllesControleren();
        QCOMPARE(dialogen.berichten, QStringList{"Einde lijst bereikt"});
    }
};

KK_TESTSUITE(tst_setup_tabelcheck, TstSetupTabelcheck, Widgets)
#include "tst_setup_tabelcheck.moc"
