// The weight statement per waybill: its rows, the selection with its total, and the print
// of the selected waybills' weights per class with the totals line.
#include "Afdrukopzet.h"
#include "Afdrukrecorder.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Klok.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "waybills/Gewichtsopgave.h"
#include "waybills/frmSpecs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using namespace modKnikkaarten;
using namespace kk::vrachtbrieven;
using Element = kk::Afdrukrecorder::Element;

namespace {

// The amount printed a character at a time in the column that starts at x on line y.
QString Bedrag(const kk::Afdrukrecorder& rec, int x, int y, int pagina = 1)
{
    QString s(11, ' ');
    for (const Element& e : rec.Teksten()) {
        const int i = int(e.x - x) / 75;
        if (e.pagina == pagina && int(e.y) == y && e.tekst.size() == 1 && int(e.x - x) % 75 == 0 && i >= 1 && i <= 11)
            s[i - 1] = e.tekst[0];
    }
    return s.trimmed();
}

void Klik(frmSpecs& f, int rij, Qt::MouseButton knop = Qt::LeftButton)
{
    QTableWidgetItem* item = f.Grid->item(rij - 1, 1);
    f.Grid->scrollToItem(item);
    QTest::mouseClick(f.Grid->viewport(), knop, {}, f.Grid->visualItemRect(item).center());
}

int Rij(frmSpecs& f, const QString& nummer)
{
    for (int r = 0; r < f.Grid->rowCount(); ++r)
        if (f.Grid->item(r, 0)->text().startsWith(nummer)) return r + 1;
    return -1;
}

} // namespace

class TstGewichtsopgave : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    std::unique_ptr<kk::Afdrukrecorder> rec;

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>(
            "vrachtbrieven_gewichtsopgave",
            QStringList{"PROJECT", "KNIKKAART", "VRACHTBRIEF", "P00000001", "P00000002", "P00000004", "P00000005",
                        "TALEN", "WAARDES"});
        QVERIFY(db->ok());
        kk::schema::AanvullendeTabellenMaken(Verbinding);
        kk::Klok::Zet(QDateTime(QDate(2021, 3, 15), QTime(9, 0)));
        Firmanaam = QStringLiteral("Buigcentrale BV");
        kk::ZetPrinters({"Standaard", "Lijstenprinter"}, "Standaard", {"Standaard", "Lijstenprinter", "", "", ""});
        // Project 1 weighs gross ("N"), project 2 net; project 3 is gone.
        Verbinding.Uitvoeren("insert into PROJECT (ID,NUMID,OMSCHRY,NETTOJN) values "
                             "(1,'0000000123','Kantoor','N'),(2,'0000000456','Brug','J')");
        Verbinding.Uitvoeren(
            "insert into VRACHTBRIEF (ID,NUMID,KOPID,DATUM,GEWICHT,BEWERKING) values "
            "(11,'2021030002',2,'2021-03-12',10.00,0),"
            "(10,'2021030001',1,'2021-03-02',1234.50,0),"
            "(12,'2021030003',1,'2021-03-13',1000.00,9),"
            "(13,'2009120001',1,'2009-12-31',7,0),"
            "(14,'2021030004',3,'2021-03-14',0,0)");
        Verbinding.Uitvoeren("insert into KNIKKAART (ID,NUMID,GEWICHT,VRNR) values "
                             "(21,'00001',100,'2021030001'),(22,'00002',50,'2021030001'),(23,'00003',1,'2021030002'),"
                             "(24,'00004',1,'')");
        // The subsequent delivery carries schedule 24, registered for it and not by number.
        Verbinding.Uitvoeren("insert into VRACHTBRIEFREGEL (ID,NUMID) values (12,' 24')");
        // Gross weights in BGEWICHT, net ones a tenth lower, so the print shows which it read.
        Verbinding.Uitvoeren(
            "insert into P00000001 (SOORT,DIAMETER,BGEWICHT,NGEWICHT,KKID) values "
            "('9','8',10,9,21),('9','10',20,18,21),('9','40',5,4.5,22),('9','6',3,2.7,22),('9','36',1,0.9,22),"
            "('0','8',7,6.3,22),('H','12',0.5,0.45,22),('N','Q188A',100,90,21),('P','Q188A',4,3.6,21),"
            "('S','SUP20',2,1.8,22),('C','K1',0.25,0.2,22),('D','',0.25,0.2,22),('9','12',-12.5,-11,21),"
            "('9','25',1000,900,24)");
        Verbinding.Uitvoeren("insert into P00000002 (SOORT,DIAMETER,BGEWICHT,NGEWICHT,KKID) values "
                             "('9','25',1300,1234.5,23),('9','32',40,33,23)");
    }
    void cleanupTestCase()
    {
        kk::HerstelAfdrukopzet();
        db.reset();
    }
    void init()
    {
        dialogen.berichten.clear();
        rec = std::make_unique<kk::Afdrukrecorder>(QStringLiteral("Standaard"));
    }
    void cleanup() { rec.reset(); }

    void klassen_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<int>("klasse");
        QTest::newRow("staaf 8") << "9" << "8" << 1;
        QTest::newRow("staaf 25") << "9" << "25" << 9;
        QTest::newRow("staaf 40") << "9" << "40" << 12;
        QTest::newRow("staaf 6") << "9" << "6" << -1;
        QTest::newRow("staaf ' 8'") << "9" << " 8" << -1;
        QTest::newRow("net") << "N" << "Q188A" << 13;
        QTest::newRow("pasnet") << "P" << "Q188A" << 0;
        QTest::newRow("support") << "S" << "SUP20" << 14;
        QTest::newRow("spiraal") << "0" << "8" << 0;
    }
    void klassen()
    {
        QFETCH(QString, soort);
        QFETCH(QString, diameter);
        QFETCH(int, klasse);
        QCOMPARE(Gewichtsklasse(soort, diameter), klasse);
    }

    void bedragen()
    {
        QCOMPARE(Bedragtekst(1244.5, "###,##0.00"), QString("  1.244,50"));
        QCOMPARE(Bedragtekst(-12.5, "###,##0.00"), QString("     12,50-"));
        QCOMPARE(Bedragtekst(0, "###,##0.00"), QString("      0,00"));
        QCOMPARE(lW2S("1.234,50"), QString("1234.50"));
        QCOMPARE(Selectietotaal({"1.234,50", "10,00"}), QString("  1.244,50"));
    }

    void rijen_en_selectie()
    {
        frmSpecs f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.windowTitle(), QString("Specificatie gewichten per vrachtbrief"));
        QVERIFY(f.cmdDefault->isHidden());
        // From 2010 on, in number order; the waybill of the missing project has no project.
        QCOMPARE(f.Grid->rowCount(), 4);
        QCOMPARE(f.Grid->item(0, 0)->text(), QString("2021030001").leftJustified(50) + "0000000010" + "0000000001" + "N");
        QCOMPARE(f.Grid->item(0, 1)->text(), QString("0000000123 Kantoor"));
        QCOMPARE(f.Grid->item(0, 2)->text(), QString("02-03-2021"));
        QCOMPARE(f.Grid->item(0, 3)->text(), QString("1.234,50"));
        QCOMPARE(f.Grid->item(3, 0)->text(), QString("2021030004").leftJustified(50) + "0000000014" + "0000000003");
        QCOMPARE(f.Grid->item(3, 1)->text(), QString());

        const int a = Rij(f, "2021030001"), b = Rij(f, "2021030002");
        Klik(f, a);
        QVERIFY(f.IsGeselecteerd(a));
        QCOMPARE(f.Tekst->text(), QString("  1.234,50"));
        Klik(f, a);  // a second left click changes nothing
        Klik(f, b);
        QCOMPARE(f.Tekst->text(), QString("  1.244,50"));
        QCOMPARE(f.Grid->item(b - 1, 2)->background().color(), QColor(128, 128, 128));
        Klik(f, a, Qt::RightButton);
        QVERIFY(!f.IsGeselecteerd(a));
        QCOMPARE(f.Grid->item(a - 1, 0)->background().color(), QColor(255, 255, 255));
        QCOMPARE(f.Tekst->text(), QString("     10,00"));
        f.cmdAnnuleren->click();
        QVERIFY(!f.IsGeselecteerd(b));
        QCOMPARE(f.Tekst->text(), QString("0,00"));

        // Nothing of weight selected: a message, no job.
        Klik(f, Rij(f, "2021030004"));
        f.cmdPrinten->click();
        QCOMPARE(dialogen.berichten, QStringList{"Er is niets geselecteerd"});
        QCOMPARE(rec->Opdrachten(), 0);
    }

    void afdruk()
    {
        frmSpecs f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (const char* n : {"2021030001", "2021030002", "2021030003"}) Klik(f, Rij(f, n));
        f.cmdPrinten->click();
        QCOMPARE(dialogen.berichten, QStringList());
        QCOMPARE(rec->Opdrachten(), 1);
        const Element* titel = rec->ZoekTekst("Specificatie gewichten per vrachtbrief");
        QVERIFY(titel);
        QCOMPARE(titel->apparaat, QString("Lijstenprinter"));
        QVERIFY(!titel->staand);
        QCOMPARE(QPointF(titel->x, titel->y), QPointF(200, 200));
        QCOMPARE(titel->letter.grootte, 12.0);
        QVERIFY(rec->ZoekTekst("Datum : 15-03-2021"));
        QVERIFY(rec->ZoekTekst("Blad :1"));
        QCOMPARE(rec->ZoekTekst(" Ø8")->x, 2600.0);
        QCOMPARE(rec->ZoekTekst("Ø40")->x, 12500.0);
        QCOMPARE(rec->ZoekTekst("Tot")->x, 15200.0);

        // One line per waybill: its number at x 200, each class at k * 900 + 1300, so that class
        // 0, which has no heading, stands clear of the number.
        auto kolom = [](int k) { return k * 900 + 1300; };
        const Element* eerste = rec->ZoekTekst("2021030001");
        QVERIFY(eerste);
        QCOMPARE(QPointF(eerste->x, eerste->y), QPointF(200, 1250));
        QCOMPARE(eerste->letter.grootte, 8.0);
        // Gross weights of project 1: Ø8, Ø10, Ø12 (negative), Ø40, the mesh, the support, the
        // rest (spiral, arc, fitted mesh, construction and sundry items) in class 0, and Ø6 and
        // Ø36 only in the total; the schedule without a waybill number does not count.
        const QStringList verwacht1{"12,00", "10,00", "20,00", "12,50-", "", "", "", "", "", "", "", "",
                                    "5,00", "100,00", "2,00", "140,50"};
        for (int k = 0; k <= 15; ++k) QCOMPARE(Bedrag(*rec, kolom(k), 1250), verwacht1[k]);
        // Net weights of project 2.
        QCOMPARE(rec->ZoekTekst("2021030002")->y, 1500.0);
        QCOMPARE(Bedrag(*rec, kolom(9), 1500), QString("1.234,50"));
        QCOMPARE(Bedrag(*rec, kolom(11), 1500), QString("33,00"));
        QCOMPARE(Bedrag(*rec, kolom(15), 1500), QString("1.267,50"));
        // The subsequent delivery: the posts of the schedule registered for it, gross as its
        // project weighs, the weight its row shows on the screen.
        QCOMPARE(rec->ZoekTekst("2021030003")->y, 1750.0);
        for (int k = 0; k <= 15; ++k)
            QCOMPARE(Bedrag(*rec, kolom(k), 1750), k == 9 || k == 15 ? QString("1.000,00") : QString());
        QCOMPARE(f.Grid->item(Rij(f, "2021030003") - 1, 3)->text(), Bedrag(*rec, kolom(15), 1750));

        // The totals line: every class from 1 on, zeros included, class 0 left out.
        const Element* totaal = rec->ZoekTekst("Totaal");
        QVERIFY(totaal);
        QCOMPARE(totaal->y, 2000.0);
        const QStringList verwachtTotaal{"", "10,00", "20,00", "12,50-", "0,00", "0,00", "0,00", "0,00", "0,00",
                                         "2.234,50", "0,00", "33,00", "5,00", "100,00", "2,00", "2.408,00"};
        for (int k = 0; k <= 15; ++k) QCOMPARE(Bedrag(*rec, kolom(k), 2000), verwachtTotaal[k]);

        // The frame closes under the totals line.
        const auto vakken = rec->Vakken();
        QCOMPARE(vakken.size(), 1);
        QCOMPARE(QRectF(QPointF(vakken[0].x, vakken[0].y), QPointF(vakken[0].x2, vakken[0].y2)),
                 QRectF(QPointF(200, 975), QPointF(15700, 2225)));
        QCOMPARE(rec->Lijnen().size(), 1 + 16);
        QVERIFY(f.IsGeselecteerd(Rij(f, "2021030001")));  // printing keeps the selection
    }

    void statementsVast()
    {
        // Waybills on two more projects, each with a post table of its own, one of them a
        // subsequent delivery; the waybill of the project without a table has no schedules.
        Verbinding.Uitvoeren("insert into PROJECT (ID,NUMID,OMSCHRY,NETTOJN) values "
                             "(4,'0000000789','School','N'),(5,'0000000790','Hal','J')");
        Verbinding.Uitvoeren("insert into VRACHTBRIEF (ID,NUMID,KOPID,DATUM,GEWICHT,BEWERKING) values "
                             "(15,'2021030005',4,'2021-03-15',4,0),(16,'2021030006',5,'2021-03-15',27,0),"
                             "(17,'2021030007',5,'2021-03-15',1.5,9)");
        Verbinding.Uitvoeren("insert into KNIKKAART (ID,NUMID,GEWICHT,VRNR) values "
                             "(25,'00005',4,'2021030005'),(26,'00006',27,'2021030006'),(27,'00007',1.5,'')");
        Verbinding.Uitvoeren("insert into VRACHTBRIEFREGEL (ID,NUMID) values (17,' 27')");
        Verbinding.Uitvoeren("insert into P00000004 (SOORT,DIAMETER,BGEWICHT,NGEWICHT,KKID) values ('9','16',4,3,25)");
        Verbinding.Uitvoeren("insert into P00000005 (SOORT,DIAMETER,BGEWICHT,NGEWICHT,KKID) values "
                             "('N','Q188A',30,27,26),('S','SUP20',2,1.5,27)");
        const auto opruimen = qScopeGuard([] {
            Verbinding.Uitvoeren("delete from VRACHTBRIEFREGEL where ID=17");
            Verbinding.Uitvoeren("delete from KNIKKAART where ID in (25,26,27)");
            Verbinding.Uitvoeren("delete from VRACHTBRIEF where ID in (15,16,17)");
            Verbinding.Uitvoeren("delete from PROJECT where ID in (4,5)");
            Verbinding.Uitvoeren("delete from P00000004");
            Verbinding.Uitvoeren("delete from P00000005");
        });
        auto vragen = [] {
            return Verbinding.Vraag("show session status like 'Questions'").rijen.value(0).value(1).toLongLong();
        };
        const QStringList klein{Opgavesleutel("2021030001", 10, 1, "N"), Opgavesleutel("2021030002", 11, 2, "J")};
        const QStringList groot = klein + QStringList{Opgavesleutel("2021030003", 12, 1, "N"),
                                                      Opgavesleutel("2021030004", 14, 3, QVariant()),
                                                      Opgavesleutel("2021030005", 15, 4, "N"),
                                                      Opgavesleutel("2021030006", 16, 5, "J"),
                                                      Opgavesleutel("2021030007", 17, 5, "J")};
        std::map<QString, Gewichtsklassen> k1, k2;
        qint64 voor = vragen();
        QVERIFY_THROWS_NO_EXCEPTION(k1 = TelGewichten(klein));
        const qint64 perKlein = vragen() - voor;
        voor = vragen();
        // A project without a post table whose waybill has no schedules reads nothing from it.
        QVERIFY_THROWS_NO_EXCEPTION(k2 = TelGewichten(groot));
        const qint64 perGroot = vragen() - voor;
        // Four tables read in the same statements as two.
        QCOMPARE(perGroot, perKlein);
        // Each waybill from its own project's table, gross or net as the project weighs.
        QCOMPARE(k1.at("2021030001")[15], k2.at("2021030001")[15]);
        QCOMPARE(k2.at("2021030002")[9], 1234.5);
        QCOMPARE(k2.at("2021030003")[9], 1000.0);
        QCOMPARE(k2.at("2021030004"), Gewichtsklassen{});
        QCOMPARE(k2.at("2021030005")[5], 4.0);
        QCOMPARE(k2.at("2021030006")[13], 27.0);
        QCOMPARE(k2.at("2021030006")[15], 27.0);
        QCOMPARE(k2.at("2021030007")[14], 1.5);
        QCOMPARE(k2.at("2021030007")[15], 1.5);
    }

    void paginas()
    {
        QStringList sleutels;
        for (int i = 1; i <= 37; ++i)
            sleutels << Opgavesleutel(QStringLiteral("20210300%1").arg(i, 2, 10, QChar('0')), i, 1, "N");
        PrintGewichtsopgave(QStringLiteral("Gewichten"), sleutels, {});
        QCOMPARE(rec->Opdrachten(), 1);
        QCOMPARE(rec->Van(kk::Afdrukrecorder::Soort::NieuwePagina).size(), 1);
        const Element* laatsteVanEen = rec->ZoekTekst("2021030036");
        QCOMPARE(laatsteVanEen->pagina, 1);
        QCOMPARE(laatsteVanEen->y, 10000.0);
        const Element* eersteVanTwee = rec->ZoekTekst("2021030037");
        QCOMPARE(eersteVanTwee->pagina, 2);
        QCOMPARE(eersteVanTwee->y, 1250.0);
        QVERIFY(rec->ZoekTekst("Blad :2"));
        QCOMPARE(rec->ZoekTekst("Blad :2")->pagina, 2);
        // Page 1's frame is drawn before the break, down to its last line.
        const auto vakken = rec->Vakken();
        QCOMPARE(vakken.size(), 2);
        QCOMPARE(vakken[0].pagina, 1);
        QCOMPARE(vakken[0].y2, 10250.0 + 225);
        QCOMPARE(vakken[1].pagina, 2);
        QCOMPARE(vakken[1].y2, 1500.0 + 225);
    }
};

KK_TESTSUITE(tst_gewichtsopgave, TstGewichtsopgave, Widgets)
#include "tst_gewichtsopgave.moc"
