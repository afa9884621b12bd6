// The list windows, their column specs and ranges, and the range dialogs.
#include "NepDialogen.h"
#include "Schermbesturing.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/MDIKnikkaarten.h"
#include "core/modKnikkaarten.h"
#include "lists/Lijsten.h"
#include "lists/frmLijsten.h"
#include "core/Bereikvenster.h"
#include "lists/Bereikvensters.h"
#include "lists/Registratie.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using namespace modKnikkaarten;
using namespace kk::lijsten;
using kk::Bereik10;
using kk::Projectbereik;

namespace {

// Returns the texts of column k from row 1 down. Row 0 of the grid holds the captions, as
// diameterlijst checks, and is left out.
QStringList Cellen(kk::Lijstvenster& w, int k)
{
    QStringList r;
    for (int i = 1; i < w.AantalRijen(); ++i) r << w.Tekst(i, k);
    return r;
}

void KlikKop(kk::Lijstvenster& w, int kolom)
{
    // Clicks the middle of the column's header section. sectionViewportPosition gives its place in
    // the header's viewport after any scrolling, and the viewport is the widget that must receive
    // the click.
    QHeaderView* kop = w.Grid->horizontalHeader();
    QPoint midden(kop->sectionViewportPosition(kolom) + kop->sectionSize(kolom) / 2, kop->height() / 2);
    QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, midden);
}

} // namespace

// Tests the list windows for diameters, nets, projects and schedules against a database holding
// only the tables they read, and tests the range dialogs that open them.
class TstLijsten : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>(
            "stamtabellen_lijsten",
            QStringList{"DIAMETER", "NET", "PROJECT", "ONDERDEEL", "KNIKKAART", "VRACHTBRIEF", "TALEN", "WAARDES"});
        QVERIFY(db->ok());
        kk::lijsten::Registreer();
        // Captions are looked up in TALEN under this language code. The row inserted below turns
        // "Diameter" into "Durchmesser", the caption diameterlijst expects.
        Taalcode = "DU";
        // These are the colours by waybill state 0, 1 and 2. The schedule list tests expect white,
        // grey and red in that order.
        Bewerkingskleuren = {16777215, 12632256, 255};
        Uitvoeren("insert into TALEN (BASIS,SOORT,DU) values ('Diameter','txt','Durchmesser')");
    }
    void init()
    {
        // Tests change entries 9 and 10, so the whole array is set again before each test.
        ParameterW1.fill(0);
        ParameterW1[0] = 5;
        ParameterW1[1] = 2;
        ParameterW1[3] = 5;
        // Entry 9 is the length unit, 1 for millimetres, as netlengteInEenheid shows. Entry 10 at
        // 1 gives the lists their full column count.
        ParameterW1[9] = 1;
        ParameterW1[10] = 1;
        // Clearing here means each test checks only the messages of its own windows.
        dialogen.berichten.clear();
    }
    void cleanupTestCase() { db.reset(); }

    void kolomspecs()
    {
        // With entry 10 at 0, the diameter list drops from 10 to 6 columns and the net list from
        // 10 to 8.
        QCOMPARE(AantalDiameterkolommen(), 10);
        QCOMPARE(AantalNetkolommen(), 10);
        ParameterW1[10] = 0;
        QCOMPARE(AantalDiameterkolommen(), 6);
        QCOMPARE(AantalNetkolommen(), 8);
        // A spec is a five-character code followed by the caption, as "11000Omschrijving" and
        // "Groep" after the first five characters show.
        QCOMPARE(Diameterkolommen().at(5), QString("11000Omschrijving"));
        QCOMPARE(Netkolommen().at(7).mid(5), QString("Groep"));
        // Every spec of the four lists starts with 1 or 7 and four more digits, followed by at
        // least one caption character.
        for (const QStringList& specs : {Diameterkolommen(), Netkolommen(), Projectkolommen(), Knikkaartkolommen()})
            for (const QString& s : specs) QVERIFY2(QRegularExpression("^[17][0-9]{4}.").match(s).hasMatch(), qPrintable(s));
    }

    void lijstbereik_data()
    {
        QTest::addColumn<QString>("van");
        QTest::addColumn<QString>("tm");
        QTest::addColumn<int>("breedte");
        QTest::addColumn<QString>("bereik");
        // At width 10 the values are kept trimmed. The expected text pads each one to 10 only so
        // the two can be compared in one string.
        QTest::newRow("projecten") << "0012" << "9999" << 10 << "0012      9999      ";
        // An 11-digit from is cut to "1234567890". Joined with to "9", padded, it gives
        // "12345678909         ".
        QTest::newRow("projecten te lang") << "12345678901" << "9" << 10 << "12345678909         ";
        // Width 5 pads each value with blanks, giving "0000 " and "9999 ".
        QTest::newRow("knikkaarten breedte 5") << "0000" << "9999" << 5 << "0000 9999 ";
        QTest::newRow("knikkaarten vol") << "00012" << "00400" << 5 << "0001200400";
    }
    void lijstbereik()
    {
        QFETCH(QString, van);
        QFETCH(QString, tm);
        QFETCH(int, breedte);
        QFETCH(QString, bereik);
        // bereik: from and to as the list takes them, each filled to the width.
        if (breedte == 10) {
            const kk::Lijstbereik b = Bereik10(van, tm);
            QCOMPARE(b.van.leftJustified(10) + b.tm.leftJustified(10), bereik);
            QCOMPARE(b.van, van.left(10).trimmed());
            QCOMPARE(b.tm, tm.trimmed());
        } else {
            const kk::Lijstbereik b = Projectbereik(van, tm, breedte);
            QCOMPARE(b.van + b.tm, bereik);
            // The schedule list takes its values blanks included.
            QCOMPARE(b.van, van.leftJustified(breedte));
            QCOMPARE(b.tm, tm.leftJustified(breedte));
        }
    }

    void netlengteInEenheid_data()
    {
        QTest::addColumn<int>("eenheid");
        QTest::addColumn<QString>("lengte");
        QTest::newRow("mm") << 1 << "  6000";
        // Unit 10 divides 6000 mm by 10 and shows one decimal with a comma: "  600,0".
        QTest::newRow("cm") << 10 << "  600,0";
        // Unit 0 gives the same text as unit 1, the millimetres unchanged.
        QTest::newRow("eenheid 0 deelt niet door 0") << 0 << "  6000";
    }
    void netlengteInEenheid()
    {
        QFETCH(int, eenheid);
        QFETCH(QString, lengte);
        ParameterW1[9] = qint16(eenheid);
        // The columns come by name, in whatever order the select gives them.
        kk::DbVerbinding::Antwoord a;
        // The names come in a different order than the cells go out: NUMID becomes cell 0, GROEP
        // cell 7 and VOORRAAD cell 9.
        a.namen = QStringList{"VOORRAAD", "GROEP", "NUMID", "OMSCH", "HOOFD", "VERDEEL", "LENGTE", "BREED", "GEWICHT",
                              "MINVRD"};
        a.rijen = {{3.0, "A", "Q188A", "vloer", "8 - 150", "8 - 150", 6000.0, 2150.0, 12.5, 10.0}};
        const QList<QStringList> rijen = Netcellen(a);
        QCOMPARE(rijen.size(), 1);
        const QStringList& c = rijen[0];
        QCOMPARE(c.size(), 10);
        QCOMPARE(c[0], QString("Q188A"));
        QCOMPARE(c[7], QString("A"));
        QCOMPARE(c[9], QString("3"));
        QCOMPARE(c[4], lengte);
        // The weight has two decimals and a comma, right-aligned in nine characters.
        QCOMPARE(c[6], QString("    12,50"));
        QCOMPARE(c[8], QString("10"));
    }

    void knikkaartregel()
    {
        Knikkaartgegevens k;
        k.project = "00012";
        k.projectnaam = "Brug";
        k.onderdeel = "01";
        k.onderdeelnaam = "Dek";
        k.knikkaart = "00003";
        k.knikkaartnaam = "Wapening";
        k.gewicht = 1234.5;
        k.vrachtbrief = "2024050001";
        k.bon = 7;
        k.nota = 10;
        k.status = 2;
        QString r = Knikkaartregel(k);
        // The line has a fixed width of 249 characters. It holds the project number padded to 10
        // at 0, its name at 10, the part at 60, the schedule at 120, the weight in 12 characters
        // at 180, the waybill number at 192, the voucher zero-padded to 10 at 214, the nota at
        // 236, and the status as the last character.
        QCOMPARE(r.size(), 249);
        QCOMPARE(r.mid(0, 10), QString("00012     "));
        QCOMPARE(r.mid(10, 4), QString("Brug"));
        QCOMPARE(r.mid(60, 2), QString("01"));
        QCOMPARE(r.mid(120, 5), QString("00003"));
        // The weight appears at 180, 202 and 224. The second half shows the field at 202 going to
        // zero once waybill and voucher are cleared.
        QCOMPARE(r.mid(180, 12), QString("     1234,50"));
        QCOMPARE(r.mid(192, 10), QString("2024050001"));
        QCOMPARE(r.mid(202, 12), QString("     1234,50"));
        QCOMPARE(r.mid(214, 10), QString("0000000007"));
        QCOMPARE(r.mid(224, 12), QString("     1234,50"));
        QCOMPARE(r.mid(236, 12), QString("       10,00"));
        QCOMPARE(r.right(1), QString("2"));
        k.vrachtbrief.clear();
        k.bon = 0;
        r = Knikkaartregel(k);
        // Without waybill and voucher, the field at 202 reads 0,00 and the voucher reads ten
        // zeros.
        QCOMPARE(r.mid(202, 12).trimmed(), QString("0,00"));
        QCOMPARE(r.mid(214, 10), QString("0000000000"));
    }

    void diameterlijst()
    {
        // The class shares one database, so rows left by earlier tests are removed first.
        Uitvoeren("delete from DIAMETER");
        // " 8" has a leading blank, so sorted as text it comes before "10" and "12".
        Uitvoeren("insert into DIAMETER (NUMID,KNIP,DOORN,KORR,OMSCH,MINVRD,VOORRAAD) values "
                  "('12','J','48',2.25,'twaalf',5,1234.5),(' 8','J','32',1,'acht',9,0),('10','N','40',1.5,'tien',12,0)");
        frmLijstDiameters w;
        w.show();
        QCOMPARE(w.Grid->columnCount(), 10);
        QCOMPARE(w.Tekst(0, 0), QString("Durchmesser"));
        QCOMPARE(w.Grid->horizontalHeaderItem(0)->text(), QString("Durchmesser"));
        QCOMPARE(Cellen(w, 0), QStringList({" 8", "10", "12"}));
        // KORR is shown with two decimals in six characters.
        QCOMPARE(Cellen(w, 4), QStringList({"  1,00", "  1,50", "  2,25"}));
        QCOMPARE(Cellen(w, 7).last(), QString("1234,50"));  // wider than its mask, all digits kept
        // A caption click sorts by that column, numbers as numbers; row 0 stays.
        KlikKop(w, 6);
        // Sorted as text the order would be 12, 5, 9; sorted as numbers it is 5, 9, 12.
        QCOMPARE(Cellen(w, 6), QStringList({"5", "9", "12"}));
        KlikKop(w, 5);
        QCOMPARE(Cellen(w, 5), QStringList({"acht", "tien", "twaalf"}));
        QCOMPARE(w.Tekst(0, 0), QString("Durchmesser"));

        ParameterW1[10] = 0;
        frmLijstDiameters zonder;
        zonder.show();
        QCOMPARE(zonder.Grid->columnCount(), 6);
    }

    void nettenlijstSorteertGetallen()
    {
        // Only NUMID and MINVRD are set; the other columns keep their defaults.
        Uitvoeren("insert into NET (NUMID,MINVRD) values ('Q188A',12),('Q257A',9),('R188A',100)");
        frmLijstNetten w;
        w.show();
        QCOMPARE(w.Grid->columnCount(), 10);
        QCOMPARE(Cellen(w, 0), QStringList({"Q188A", "Q257A", "R188A"}));
        KlikKop(w, 8);
        // Sorting by MINVRD moves whole rows, so Q257A with 9 comes first in column 0 too.
        QCOMPARE(Cellen(w, 8), QStringList({"9", "12", "100"}));
        QCOMPARE(Cellen(w, 0), QStringList({"Q257A", "Q188A", "R188A"}));
        ParameterW1[10] = 0;
        frmLijstNetten zonder;
        zonder.show();
        QCOMPARE(zonder.Grid->columnCount(), 8);
    }

    void projectenlijst()
    {
        Uitvoeren("insert into PROJECT (NUMID,OMSCHRY,AANNEME) values ('00012','Brug','Wegen'),('00400','O''Hal','Smit'),"
                  "('00500','Loods','Bouw')");
        // The range includes both ends: 00012 and 00400 are listed, 00500 is not.
        frmLijstProjecten w(Bereik10("00010", "00400"));
        w.show();
        QCOMPARE(Cellen(w, 0), QStringList({"00012", "00400"}));
        QCOMPARE(Cellen(w, 2), QStringList({"Wegen", "Smit"}));
        frmLijstProjecten leeg(Bereik10("00600", "00700"));
        leeg.show();
        QCOMPARE(leeg.AantalRijen(), 2);  // the header and one empty row
        QCOMPARE(leeg.Tekst(1, 0), QString());
        // a quote in the range is a value like any other
        frmLijstProjecten quote(Bereik10("x'", "z"));
        quote.show();
        QVERIFY(dialogen.berichten.isEmpty());
    }

    void knikkaartenlijst()
    {
        // This test sets its own IDs, so these tables are emptied first.
        for (auto t : {"PROJECT", "ONDERDEEL", "KNIKKAART", "VRACHTBRIEF"}) Uitvoeren(QString("delete from ") + t);
        Uitvoeren("insert into PROJECT (ID,NUMID,OMSCHRY) values (1,'00012','Brug'),(2,'00020','Toren'),(3,'00900','Ver')");
        // Part 40 points at no project and schedule 00009 at no part, and neither shows in the
        // list.
        Uitvoeren("insert into ONDERDEEL (ID,NUMID,OMSCHRIJVING,KOPID) values (11,'02','Pijler',1),(10,'01','Dek',1),"
                  "(20,'01','Kelder',2),(30,'01','Buiten',3),(40,'01','Wees',99)");
        Uitvoeren("insert into VRACHTBRIEF (NUMID,BEWERKING) values ('2024050001',1),('2024050002',2)");
        Uitvoeren("insert into KNIKKAART (NUMID,OMSCHRIJVING,GEWICHT,VRNR,ONDID) values "
                  "('00002','Balk',10.5,'2024050001',10),('00001','Plaat',100,'',10),('00003','Kolom',7,'2024050002',11),"
                  "('00001','Wand',3,'2099999999',20),('00001','Ver',1,'',30),('00001','Wees',1,'',40),"
                  "('00009','Zonder deel',1,'',77)");
        // The range "0000" to "00100" at width 5 takes projects 00012 and 00020 and leaves out
        // 00900.
        frmLijstKnikkaarten w(Projectbereik("0000", "00100", 5));
        w.show();
        QCOMPARE(w.Grid->columnCount(), 4);
        // A project and a part are written only on the first row of their group. The two Dek
        // schedules share one part cell, with Plaat and Balk sorted by number.
        QCOMPARE(Cellen(w, 0), QStringList({"00012 Brug", "", "", "00020 Toren"}));
        QCOMPARE(Cellen(w, 1), QStringList({"01 Dek", "", "02 Pijler", "01 Kelder"}));
        QCOMPARE(Cellen(w, 2), QStringList({"00001 Plaat", "00002 Balk", "00003 Kolom", "00001 Wand"}));
        QCOMPARE(Cellen(w, 3), QStringList({"100,00", "10,50", "7,00", "3,00"}));
        // A hidden list holds one entry per schedule row.
        QCOMPARE(w.Lijst->count(), 4);
        QVERIFY(w.Lijst->isHidden());
        const QColor wit(255, 255, 255), grijs(192, 192, 192), rood(255, 0, 0);
        // Plaat has no waybill, Balk's waybill has state 1, Kolom's has state 2, and Wand's number
        // matches no waybill.
        const QList<QColor> kleuren{wit, grijs, rood, wit};  // an unknown waybill counts as none
        for (int r = 1; r <= 4; ++r)
            for (int k = 0; k < 4; ++k) QCOMPARE(w.Achtergrond(r, k), kleuren[r - 1]);
        // A caption click does not sort this list.
        KlikKop(w, 2);
        QCOMPARE(Cellen(w, 2).first(), QString("00001 Plaat"));
        QCOMPARE(w.Grid->currentColumn(), 2);
        QVERIFY(dialogen.berichten.isEmpty());

        // When from lies above to there are no rows, and unlike the projects list no empty row
        // follows the captions.
        frmLijstKnikkaarten leeg(Projectbereik("00500", "00100", 5));
        leeg.show();
        QCOMPARE(leeg.AantalRijen(), 1);
    }

    // Every state a schedule's waybill can have, read with the schedules in one select: the
    // colours as before, and a list of many schedules costs no more statements than one of few.
    void knikkaartenlijstLeestStatussenMee()
    {
        for (auto t : {"PROJECT", "ONDERDEEL", "KNIKKAART", "VRACHTBRIEF"}) Uitvoeren(QString("delete from ") + t);
        Uitvoeren("insert into PROJECT (ID,NUMID,OMSCHRY) values (1,'00050','Hal'),(2,'00060','Veel')");
        Uitvoeren("insert into ONDERDEEL (ID,NUMID,OMSCHRIJVING,KOPID) values (10,'01','Vloer',1),(20,'01','Alles',2)");
        // Two waybills share a number: the first one's state counts.
        Uitvoeren("insert into VRACHTBRIEF (ID,NUMID,BEWERKING) values (1,'2024060000',0),(2,'2024060001',1),"
                  "(3,'2024060002',2),(4,'2024060009',9),(5,'2024060003',2),(6,'2024060003',1),(7,'',2)");
        Uitvoeren("insert into KNIKKAART (NUMID,OMSCHRIJVING,GEWICHT,VRNR,ONDID) values "
                  "('00001','Vrij',1,'',10),('00002','Nul',2,'2024060000',10),('00003','Gereed',3,'2024060001',10),"
                  "('00004','Geleverd',4,'2024060002',10),('00005','Nalevering',5,'2024060009',10),"
                  "('00006','Onbekend',6,'2024069999',10),('00007','Dubbel',7,'2024060003',10)");
        // Adds 40 schedules under project 00060, each with waybill 2024060001, 02 or 03 chosen by
        // i % 3 + 1. For i = 1 that gives 02.
        QString veel = "insert into KNIKKAART (NUMID,OMSCHRIJVING,GEWICHT,VRNR,ONDID) values ";
        for (int i = 1; i <= 40; ++i)
            veel += QString("%1('%2','K',1,'20240600%3',20)").arg(i > 1 ? "," : "").arg(i, 5, 10, QChar('0')).arg(i % 3 + 1, 2, 10, QChar('0'));
        Uitvoeren(veel);

        // Reads the server's count of selects in this session, a MySQL/MariaDB status variable.
        auto selecties = [] {
            kk::Recordset r;
            r.Open(Verbinding, "show session status like 'Com_select'");
            return qlonglong(r.Getal(1));
        };
        // Counts the selects made while the window is built and shown.
        auto open = [&](const QString& van, const QString& tm, qlonglong* aantal) {
            const qlonglong voor = selecties();
            auto w = std::make_unique<frmLijstKnikkaarten>(Projectbereik(van, tm, 5));
            w->show();
            *aantal = selecties() - voor;
            return w;
        };
        qlonglong weinig = 0, meer = 0;
        // The first window is thrown away, because caption texts kept after their first read would
        // otherwise make the second count lower.
        open("00050", "00050", &weinig);  // texts the captions may keep are read now
        auto w = open("00050", "00050", &weinig);
        QCOMPARE(Cellen(*w, 2), QStringList({"00001 Vrij", "00002 Nul", "00003 Gereed", "00004 Geleverd",
                                             "00005 Nalevering", "00006 Onbekend", "00007 Dubbel"}));
        const QColor wit(255, 255, 255), grijs(192, 192, 192), rood(255, 0, 0);
        // State 0, state 9 and an unknown number stay white, like no waybill. The shared number
        // takes the state of waybill 5, which is 2, so red. The waybill with an empty number does
        // not match the schedule without one.
        const QList<QColor> kleuren{wit, wit, grijs, rood, wit, wit, rood};
        for (int r = 1; r <= kleuren.size(); ++r)
            for (int k = 0; k < 4; ++k) QCOMPARE(w->Achtergrond(r, k), kleuren[r - 1]);
        // The last character of a hidden entry is the waybill state: 0 for Nul and 9 for
        // Nalevering.
        QCOMPARE(w->Lijst->item(1)->text().right(1), QString("0"));
        QCOMPARE(w->Lijst->item(4)->text().right(1), QString("9"));

        auto alles = open("00050", "00060", &meer);
        QCOMPARE(alles->AantalRijen(), 1 + 7 + 40);
        QCOMPARE(alles->Achtergrond(7 + 1, 0), rood);  // 00001 of the second project: waybill 02
        // 47 schedules cost as many selects as 7, so the states arrive with the schedules' own
        // select and not one select per schedule.
        QCOMPARE(meer, weinig);
        QVERIFY(dialogen.berichten.isEmpty());
    }

    void bereikvenster()
    {
        frmProjectenlijst w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLineEdit* van = w.Veld(1);
        QLineEdit* tm = w.Veld(2);
        // A range dialog opens with 0000 to 9999 and the focus on from.
        QCOMPARE(van->text(), QString("0000"));
        QCOMPARE(tm->text(), QString("9999"));
        QCOMPARE(QApplication::focusWidget(), van);
        QTest::keyClicks(van, "12");  // the first key clears the field
        QTest::keyClick(van, Qt::Key_Return);
        // Return completes 12 to four digits and moves the focus to the to field.
        QCOMPARE(van->text(), QString("0012"));
        QCOMPARE(QApplication::focusWidget(), tm);
        QTest::keyClicks(tm, "ab3");
        QTest::keyClick(tm, Qt::Key_Return);
        // Letters are upper-cased and the digits padded, so "ab3" becomes "AB03". Return in the
        // last field sends the focus back to from.
        QCOMPARE(tm->text(), QString("AB03"));
        QCOMPARE(QApplication::focusWidget(), van);
        QTest::keyClick(van, Qt::Key_Escape);  // Annuleren starts again, the window stays
        QCOMPARE(van->text(), QString("0000"));
        QVERIFY(w.isVisible());
        QTest::keyClicks(van, "12");
        // OK completes and takes the typed value without a Return, closes the dialog and opens the
        // projects list with that range.
        w.OK();  // without leaving the field
        QVERIFY(!w.isVisible());
        frmLijstProjecten* lijst = nullptr;
        // The list is a new top-level window, found by its object name.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == "frmLijstProjecten") lijst = qobject_cast<frmLijstProjecten*>(t);
        QVERIFY(lijst);
        QCOMPARE(lijst->Bereik(), (kk::Lijstbereik{"0012", "9999"}));
        delete lijst;

        frmKnikkaartenlijst k;
        k.show();
        // The schedule range dialog shows only two fields.
        QVERIFY(k.Veld(3)->isHidden() && k.Veld(4)->isHidden());
        k.Veld(1)->setText("20");
        k.OK();
        frmLijstKnikkaarten* kaarten = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == "frmLijstKnikkaarten") kaarten = qobject_cast<frmLijstKnikkaarten*>(t);
        QVERIFY(kaarten);
        // Its range has width 5 and is blank-padded, so "20" becomes "0020 ".
        QCOMPARE(kaarten->Bereik(), (kk::Lijstbereik{"0020 ", "9999 "}));
        delete kaarten;
    }

    // A project number in a form its completion reads as typed is taken; what would become
    // another number (a sign, a letter between digits, more than the list takes) gets the
    // field's last number back, typed or pasted.
    void bereikvensterGeenGetal_data()
    {
        QTest::addColumn<bool>("knikkaarten");
        QTest::addColumn<bool>("geplakt");
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<QString>("uit");
        for (bool geplakt : {false, true}) {
            const char* hoe = geplakt ? "geplakt" : "getypt";
            // Letters before the digits keep their place. A letter after the digits gives five
            // characters, "0012C".
            QTest::addRow("%s letters ervoor", hoe) << false << geplakt << "ab3" << "AB03";
            QTest::addRow("%s letter erachter", hoe) << false << geplakt << "12c" << "0012C";
            // These inputs would become a different number, so the field falls back to its value
            // from before the typing, 9999.
            QTest::addRow("%s plus", hoe) << false << geplakt << "+12" << "9999";
            QTest::addRow("%s letter tussen cijfers", hoe) << false << geplakt << "1O2" << "9999";
            QTest::addRow("%s een letter", hoe) << false << geplakt << "a1" << "9999";
            QTest::addRow("%s streep", hoe) << false << geplakt << "1-2" << "9999";
            QTest::addRow("%s elf cijfers", hoe) << false << geplakt << "12345678901" << "9999";
            // Six digits are more than the schedule list's width of five.
            QTest::addRow("%s breder dan de knikkaartenlijst", hoe) << true << geplakt << "123456" << "9999";
            QTest::addRow("%s knikkaartenlijst", hoe) << true << geplakt << "12" << "0012";
        }
    }
    void bereikvensterGeenGetal()
    {
        QFETCH(bool, knikkaarten);
        QFETCH(bool, geplakt);
        QFETCH(QString, invoer);
        QFETCH(QString, uit);
        std::unique_ptr<kk::Lijstbereikvenster> w;
        if (knikkaarten) w = std::make_unique<frmKnikkaartenlijst>();
        else w = std::make_unique<frmProjectenlijst>();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QLineEdit* tm = w->Veld(2);
        // The to field is given focus by hand, and QTRY waits until the focus has arrived before
        // any typing.
        tm->setFocus();
        QTRY_VERIFY(tm->hasFocus());
        if (geplakt) {
            QApplication::clipboard()->setText(invoer);
            // Pasting over a selection replaces the whole value, just as the first typed key
            // clears the field.
            tm->selectAll();
            tm->paste();
        } else {
            QTest::keyClicks(tm, invoer);
        }
        // Return checks the value and completes it.
        QTest::keyClick(tm, Qt::Key_Return);
        QCOMPARE(tm->text(), uit);
    }

    // A letter held with Alt or Ctrl is no typing: the field keeps its value.
    void bereikvensterAltToetsTyptNiets()
    {
        frmProjectenlijst w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLineEdit* van = w.Veld(1);
        QCOMPARE(QApplication::focusWidget(), van);
        // Alt+X and Ctrl+A count as no typing, so the first-key clearing does not happen and 0000
        // stays.
        QTest::keyClick(van, Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(van, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(van->text(), QString("0000"));
        // The first real key still clears the field. Without a Return, "7" is not completed.
        QTest::keyClicks(van, "7");
        QCOMPARE(van->text(), QString("7"));
    }

    void bereikvensterInHoofdvensterLaatGeenLeegKader()
    {
        // Inside the main window the dialog's OK must take its frame along, not leave it empty.
        MDIKnikkaarten hoofd;
        auto* vensters = hoofd.findChild<QMdiArea*>();
        QVERIFY(vensters);
        // Opens the range dialog as a window inside the main window.
        auto* w = qobject_cast<frmProjectenlijst*>(hoofd.OpenScherm("frmProjectenlijst"));
        QVERIFY(w);
        w->OK();
        // After OK only the list's frame is visible, so the dialog's frame went with the dialog.
        QCOMPARE(kk::ZichtbareKaders(vensters), QStringList{"frmLijstProjecten"});
    }
};

KK_TESTSUITE(tst_stamtabellen_lijsten, TstLijsten, Widgets)
#include "tst_lijsten.moc"
