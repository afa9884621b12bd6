// The waybill editor driven as a user drives it, offscreen, against the real database.
#include "Commitbreuk.h"
#include "NepDialogen.h"
#include "Schermbesturing.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Klok.h"
#include "core/Opslag.h"
#include "core/Register.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Tabeldefinitie.h"
#include "waybills/Registratie.h"
#include "waybills/Voorraad.h"
#include "waybills/frmVrachtbrief.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

using namespace modKnikkaarten;
using kk::Focus;
using kk::Toets;
using kk::Typ;

namespace {

using kk::Kolom;
QString WaardeVrachtbriefscherm(const QString& opdracht) { return Kolom(opdracht).value(0); }

} // namespace

class TstVrachtbriefscherm : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    std::unique_ptr<frmVrachtbrief> scherm;
    qlonglong project = 0;
    qlonglong k1 = 0, k2 = 0, k3 = 0;

    frmVrachtbrief* Open(const QString& nummer = QString())
    {
        scherm = std::make_unique<frmVrachtbrief>();
        scherm->txtNummer->setText(nummer);
        kk::ToonActief(scherm.get());
        return scherm.get();
    }
    QLineEdit* Vak(int k) { return scherm->Veldvak(k); }
    QString Vaktekst(int k) { return Vak(k)->text(); }
    template <class T = QPushButton> T* Knop(const QString& naam) { return kk::Knop<T>(scherm.get(), naam); }
    QToolButton* Werkknop(const QString& naam) { return Knop<QToolButton>(naam); }
    QTableWidget* Grid() { return scherm->findChild<QTableWidget*>("Grid"); }
    QTableWidget* Grid2() { return scherm->findChild<QTableWidget*>("Grid2"); }
    QString Label() { return scherm->findChild<QLabel*>("lblGewicht")->text(); }
    bool KoersZichtbaar() { return !scherm->findChild<QWidget*>("Koers")->isHidden(); }
    // A mouse press on a cell of the schedule grid, or on its header with rij -1.
    void Druk(int rij, int kolom, Qt::MouseButton knop)
    {
        if (rij < 0) {
            QHeaderView* kop = Grid()->horizontalHeader();
            QTest::mousePress(kop->viewport(), knop, {}, QPoint(kop->sectionViewportPosition(1) + 5, 5));
            return;
        }
        QTest::mousePress(Grid()->viewport(), knop, {}, Grid()->visualItemRect(Grid()->item(rij, kolom)).center());
    }
    QString Kleuren()
    {
        QString s;
        for (int r = 0; r < Grid()->rowCount(); ++r)
            s += Grid()->item(r, 0)->background().color() == QColor(128, 128, 128) ? 'G' : 'W';
        return s;
    }
    qlonglong Vrachtbrief(const QString& nummer, int status, const QList<qlonglong>& kaarten = {})
    {
        Uitvoeren("insert into VRACHTBRIEF (NUMID,KOPID,DATUM,AFLADR,KOSTEN,BEWERKING) values (?,?,'2021-03-16','Kade 2',75,?)",
                  {nummer, project, status});
        const qlonglong id = WaardeVrachtbriefscherm("select last_insert_id()").toLongLong();
        for (qlonglong k : kaarten) {
            if (status == 9)
                Uitvoeren("insert into VRACHTBRIEFREGEL values (?,?)", {id, " " + QString::number(k)});
            else
                Uitvoeren("update KNIKKAART set VRNR=? where ID=?", {nummer, k});
        }
        return id;
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>("vrachtbrief_scherm", QStringList{"VRACHTBRIEF", "KNIKKAART", "ONDERDEEL",
                                                                                 "PROJECT", "DIAMETER", "NET", "SUPPORT",
                                                                                 "WAARDES", "TALEN"});
        QVERIFY(db->ok());
        kk::schema::AanvullendeTabellenMaken(Verbinding);
    }
    void init()
    {
        for (auto t : {"VRACHTBRIEF", "KNIKKAART", "ONDERDEEL", "PROJECT", "VRACHTBRIEFREGEL", "NET", "DIAMETER", "SUPPORT",
                       "VOORRAADMUTATIE", "VOORRAADFOUTEN"})
            Uitvoeren(QString("delete from ") + t);
        Uitvoeren("drop trigger if exists weigeren");
        kk::Klok::Zet(QDateTime(QDate(2021, 3, 17), QTime(10, 0)));
        ParameterW1.fill(0);
        ParameterW1[0] = 5;
        ParameterW1[3] = 5;
        ParameterW1[10] = 1;
        ParameterW1[13] = 1;
        VoorraadBoeken = true;
        dialogen.berichten.clear();
        dialogen.antwoorden.clear();
        Uitvoeren("insert into PROJECT (NUMID,OMSCHRY,AFLADRE,AFLPOST,AFLPLAA,NETTOJN) values "
                  "('0001','Brug','Havenweg 3','9999 ZZ','Dok','J')");
        project = WaardeVrachtbriefscherm("select ID from PROJECT").toLongLong();
        Uitvoeren("insert into ONDERDEEL (NUMID,OMSCHRIJVING,KOPID) values ('01','Poer',?),('02','Wand',?)", {project, project});
        const qlonglong o1 = WaardeVrachtbriefscherm("select ID from ONDERDEEL where NUMID='01'").toLongLong();
        const qlonglong o2 = WaardeVrachtbriefscherm("select ID from ONDERDEEL where NUMID='02'").toLongLong();
        auto kaart = [](qlonglong onderdeel, const char* numid, double gewicht) {
            Uitvoeren("insert into KNIKKAART (NUMID,OMSCHRIJVING,GEWICHT,VRNR,ONDID) values (?,'k',?,'',?)",
                      {QString(numid), gewicht, onderdeel});
            return WaardeVrachtbriefscherm("select last_insert_id()").toLongLong();
        };
        k1 = kaart(o1, "00001", 12.5);
        k2 = kaart(o1, "00002", 7.25);
        k3 = kaart(o2, "00001", 10.25);
    }
    void cleanup()
    {
        Verbinding.proefonderbreking = nullptr;
        scherm.reset();
        kk::Klok::Terug();
    }
    void cleanupTestCase() { db.reset(); }

    void menuOpentEenNieuwVenster()
    {
        kk::vrachtbrieven::Registreer();
        QVERIFY(kk::Register::HeeftScherm("frmVrachtbrief"));
        std::unique_ptr<QWidget> a(kk::Register::MaakScherm("frmVrachtbrief"));
        std::unique_ptr<QWidget> b(kk::Register::MaakScherm("frmVrachtbrief"));
        QVERIFY(qobject_cast<frmVrachtbrief*>(a.get()));
        QVERIFY(a.get() != b.get());
    }

    // An empty table, or a number that is not there, opens on a new waybill without a message.
    void opentOpNieuweVrachtbrief_data()
    {
        QTest::addColumn<bool>("metVrachtbrieven");
        QTest::addColumn<QString>("nummer");
        QTest::newRow("lege tabel") << false << "";
        QTest::newRow("onbekend nummer") << true << "2021030099";
    }
    void opentOpNieuweVrachtbrief()
    {
        QFETCH(bool, metVrachtbrieven);
        QFETCH(QString, nummer);
        if (metVrachtbrieven) Vrachtbrief("2021030001", 0);
        Open(nummer);
        QCOMPARE(Vaktekst(1), QStringLiteral("Nieuw .."));
        QCOMPARE(Vaktekst(7), QStringLiteral("  50,00"));
        QVERIFY(scherm->NieuwRecord());
        QCOMPARE(Focus(), Vak(2));
        QVERIFY(!KoersZichtbaar());
        QVERIFY(dialogen.berichten.isEmpty());
    }

    void ladenEnBladeren()
    {
        Vrachtbrief("2021030001", 0);
        Vrachtbrief("2021030002", 0);
        Vrachtbrief("2021030003", 0);
        Open();
        QCOMPARE(Vaktekst(1), QStringLiteral("2021030003"));  // the last
        QCOMPARE(Vaktekst(2), QStringLiteral("0001"));
        QCOMPARE(scherm->findChild<QLabel*>("Project")->text(), QStringLiteral("Brug"));
        QCOMPARE(Vaktekst(3), QStringLiteral("16-03-2021"));
        QCOMPARE(Vaktekst(7), QStringLiteral("  75,00"));
        QVERIFY(!Vak(1)->isEnabled());
        QVERIFY(!Vak(2)->isEnabled());
        QVERIFY(KoersZichtbaar());
        QVERIFY(!Knop("cmdOK")->isEnabled());
        QVERIFY(Knop("cmdAfwijking")->isEnabled());
        Werkknop("Richting_2")->click();
        QCOMPARE(Vaktekst(1), QStringLiteral("2021030001"));  // next on the last: the first
        Werkknop("Richting_1")->click();
        QCOMPARE(Vaktekst(1), QStringLiteral("2021030003"));  // previous on the first: the last
        Werkknop("Richting_1")->click();
        QCOMPARE(Vaktekst(1), QStringLiteral("2021030002"));
        Werkknop("Richting_0")->click();
        QCOMPARE(Vaktekst(1), QStringLiteral("2021030001"));
        QVERIFY(dialogen.berichten.isEmpty());
    }

    void zoeken_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("getoond");
        QTest::newRow("volgnummer") << "2" << "" << "2021030002";
        QTest::newRow("maand/volgnummer") << "3/5" << "" << "2021030005";
        QTest::newRow("niet aanwezig, daarboven") << "2/15" << "Vrachtbrief 2021020015 is niet aanwezig" << "2021030002";
        QTest::newRow("niet aanwezig, niets erboven") << "9999" << "Vrachtbrief 2021039999 is niet aanwezig"
                                                      << "2021030002";
    }
    void zoeken()
    {
        QFETCH(QString, getypt);
        QFETCH(QString, melding);
        QFETCH(QString, getoond);
        Vrachtbrief("2021030002", 0);
        Vrachtbrief("2021030005", 0);
        Open("2021030005");
        Werkknop("cmdZoeken")->click();
        QVERIFY(!Vak(3)->isEnabled());
        QCOMPARE(Focus(), scherm->findChild<QLineEdit*>("txtZoeken"));
        Typ(getypt);
        Toets(Qt::Key_Return);
        QCOMPARE(dialogen.berichten, melding.isEmpty() ? QStringList() : QStringList{melding});
        QCOMPARE(Vaktekst(1), getoond);
        QVERIFY(KoersZichtbaar());
    }

    void leverdatumVenster_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("wordt");
        const QDate vandaag(2021, 3, 17);
        auto d = [&](int dagen) { return vandaag.addDays(dagen).toString("dd-MM-yyyy"); };
        QTest::newRow("plus 360") << d(360) << "" << d(360);
        QTest::newRow("min 7") << d(-7) << "" << d(-7);
        QTest::newRow("plus 361") << d(361) << "Leverdatum is te ver in de toekomst" << d(361);
        QTest::newRow("min 8") << d(-8) << "Leverdatum is te ver in het verleden" << d(-8);
        QTest::newRow("een dag") << "20" << "" << "20-03-2021";
    }
    void leverdatumVenster()
    {
        QFETCH(QString, getypt);
        QFETCH(QString, melding);
        QFETCH(QString, wordt);
        Vrachtbrief("2021030001", 0);
        Open();
        Vak(3)->setFocus();
        Typ(getypt);
        Toets(Qt::Key_Return);
        QCOMPARE(dialogen.berichten, melding.isEmpty() ? QStringList() : QStringList{melding});
        QCOMPARE(Vaktekst(3), wordt);
        QCOMPARE(Focus(), melding.isEmpty() ? Vak(4) : Vak(3));
    }

    // Which fields take keys in which state; a double quote never enters.
    void invoerPerStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("veld");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("wordt");
        QTest::newRow("aangemaakt: adres") << 0 << 4 << "x" << "Kade 2x";
        QTest::newRow("aangemaakt: aanhalingsteken") << 0 << 4 << "a\"b" << "Kade 2ab";
        QTest::newRow("aangemaakt: kosten eerste toets wist") << 0 << 7 << "8" << "8";
        QTest::newRow("gereed: leverdatum") << 1 << 3 << "1" << "1";
        QTest::newRow("gereed: adres dicht") << 1 << 4 << "x" << "Kade 2";
        QTest::newRow("geleverd: leverdatum dicht") << 2 << 3 << "1" << "16-03-2021";
        QTest::newRow("geleverd: opmerking dicht") << 2 << 8 << "x" << "";
        QTest::newRow("nalevering: opmerking") << 9 << 8 << "x" << "x";
    }
    void invoerPerStatus()
    {
        QFETCH(int, status);
        QFETCH(int, veld);
        QFETCH(QString, getypt);
        QFETCH(QString, wordt);
        Vrachtbrief("2021030001", status);
        Open();
        Vak(veld)->setFocus();
        Vak(veld)->end(false);
        Typ(getypt);
        QCOMPARE(Vaktekst(veld), wordt);
    }

    void nieuwEnAnnuleren()
    {
        Vrachtbrief("2021030001", 0);
        Vrachtbrief("2021030002", 9);
        Open("2021030002");
        QCOMPARE(scherm->windowTitle(), QStringLiteral("Onderhoud vrachtbrieven nalevering"));
        QVERIFY(Knop("cmdAfwijking")->isHidden());  // a subsequent delivery has no deviations
        Werkknop("Richting_0")->click();
        QVERIFY(!Knop("cmdAfwijking")->isHidden());
        QCOMPARE(scherm->windowTitle(), QStringLiteral("Onderhoud vrachtbrieven"));

        Werkknop("cmdNew_1")->click();
        QCOMPARE(scherm->windowTitle(), QStringLiteral("Onderhoud vrachtbrieven nalevering"));
        QCOMPARE(scherm->VrachtStatus(), 9);
        QCOMPARE(Vaktekst(1), QStringLiteral("Nieuw .."));
        QCOMPARE(Vaktekst(4), QString());
        QCOMPARE(Focus(), Vak(2));
        // While the project is not known, the focus cannot leave its box.
        Vak(5)->setFocus();
        QCOMPARE(Focus(), Vak(2));

        // OK before a project is chosen writes nothing.
        Knop("cmdOK")->click();
        QCOMPARE(dialogen.berichten, QStringList{"Er is niet geselecteerd"});
        QCOMPARE(WaardeVrachtbriefscherm("select count(*) from VRACHTBRIEF"), QStringLiteral("2"));

        Knop("cmdCancel")->click();
        QCOMPARE(Vaktekst(1), QStringLiteral("2021030001"));
        QCOMPARE(scherm->VrachtStatus(), 0);
        QVERIFY(KoersZichtbaar());
    }

    // The project look-up: an unknown number keeps the focus, a known one fills the address and
    // lists the free schedules; a selection saved takes the month's next number.
    void nieuweVrachtbriefBewaren()
    {
        Open();
        Typ("9");
        Toets(Qt::Key_Return);
        QCOMPARE(Vaktekst(2), QStringLiteral("0009"));
        QCOMPARE(Focus(), Vak(2));
        QCOMPARE(scherm->ProjectID(), 0.0);
        QVERIFY(dialogen.berichten.isEmpty());

        Typ("1");
        Toets(Qt::Key_Return);
        QCOMPARE(Vaktekst(2), QStringLiteral("0001"));
        QVERIFY(!Vak(2)->isEnabled());
        QCOMPARE(Vaktekst(4), QStringLiteral("Havenweg 3"));
        QCOMPARE(Vaktekst(6), QStringLiteral("Dok"));
        QCOMPARE(Focus(), Vak(3));
        QCOMPARE(Grid()->rowCount(), 3);
        QCOMPARE(Kleuren(), QStringLiteral("WWW"));

        // A press on a part's first cell selects the part, on a weight cell its row alone.
        Druk(0, 0, Qt::LeftButton);
        QCOMPARE(Kleuren(), QStringLiteral("GGW"));
        QCOMPARE(Label(), QStringLiteral("Geselecteerd      19,75 van      30,00kg"));
        Druk(-1, 0, Qt::LeftButton);
        QCOMPARE(Kleuren(), QStringLiteral("GGG"));
        Druk(-1, 0, Qt::RightButton);
        QCOMPARE(Kleuren(), QStringLiteral("WWW"));
        Druk(2, 2, Qt::LeftButton);
        Druk(1, 2, Qt::LeftButton);
        QCOMPARE(Kleuren(), QStringLiteral("WGG"));
        Druk(0, 0, Qt::RightButton);
        QCOMPARE(Kleuren(), QStringLiteral("WWG"));
        Druk(1, 2, Qt::LeftButton);
        QCOMPARE(Label(), QStringLiteral("Geselecteerd      17,50 van      30,00kg"));

        Vak(8)->setFocus();
        Typ("met 'zorg'");
        Knop("cmdOK")->click();
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(Vaktekst(1), QStringLiteral("2021030001"));
        QCOMPARE(scherm->HuidigNummer(), QStringLiteral("2021030001"));
        QVERIFY(KoersZichtbaar());
        QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"", "2021030001", "2021030001"}));
        QCOMPARE(WaardeVrachtbriefscherm("select concat(GEWICHT,'|',OPM1,'|',AFLADR) from VRACHTBRIEF"),
                 QStringLiteral("17.50|met 'zorg'|Havenweg 3"));
        // Loaded again: the free one white, its own grey.
        QCOMPARE(Kleuren(), QStringLiteral("WGG"));
    }

    // A save the server refuses is reported and leaves the screen as typed and nothing written.
    void mislukteBewaring()
    {
        Open();
        Typ("1");
        Toets(Qt::Key_Return);
        Vak(8)->setFocus();
        Typ("blijft");
        Druk(-1, 0, Qt::LeftButton);
        Uitvoeren("create trigger weigeren before update on KNIKKAART for each row "
                  "signal sqlstate '45000' set message_text='knikkaart geweigerd'");
        Knop("cmdOK")->click();
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY2(dialogen.berichten[0].contains("knikkaart geweigerd"), qPrintable(dialogen.berichten[0]));
        QCOMPARE(Vaktekst(1), QStringLiteral("Nieuw .."));
        QCOMPARE(Vaktekst(8), QStringLiteral("blijft"));
        QCOMPARE(Kleuren(), QStringLiteral("GGG"));
        QVERIFY(Knop("cmdOK")->isEnabled());
        QCOMPARE(WaardeVrachtbriefscherm("select count(*) from VRACHTBRIEF"), QStringLiteral("0"));
        Uitvoeren("drop trigger weigeren");
        Knop("cmdOK")->click();
        QCOMPARE(Vaktekst(1), QStringLiteral("2021030001"));
    }

    // A state change the server refuses is reported in the words of every other action, with
    // the server's reason, and the waybill keeps its state.
    void gereedGeweigerd()
    {
        Vrachtbrief("2021030001", 0, {k1});
        Open();
        Uitvoeren("create trigger weigeren before update on VRACHTBRIEF for each row "
                  "signal sqlstate '45000' set message_text='status geweigerd'");
        Werkknop("cmdGereed_0")->click();
        Uitvoeren("drop trigger weigeren");
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY2(dialogen.berichten[0].startsWith("De database weigert de opdracht:\n"), qPrintable(dialogen.berichten[0]));
        QVERIFY2(dialogen.berichten[0].contains("status geweigerd"), qPrintable(dialogen.berichten[0]));
        QCOMPARE(WaardeVrachtbriefscherm("select BEWERKING from VRACHTBRIEF"), QStringLiteral("0"));
        QCOMPARE(scherm->VrachtStatus(), 0);
    }

    // Another workstation took a schedule shown free: the save is refused, names it, and the
    // grid is filled again.
    void schemaVanAnderenGeweigerd()
    {
        Open();
        Typ("1");
        Toets(Qt::Key_Return);
        Druk(-1, 0, Qt::LeftButton);
        Uitvoeren("update KNIKKAART set VRNR='2021030077' where ID=?", {k2});
        Knop("cmdOK")->click();
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY2(dialogen.berichten[0].contains("00002 (2021030077)"), qPrintable(dialogen.berichten[0]));
        QCOMPARE(WaardeVrachtbriefscherm("select count(*) from VRACHTBRIEF"), QStringLiteral("0"));
        QCOMPARE(Grid()->rowCount(), 2);
        QCOMPARE(Kleuren(), QStringLiteral("WW"));
        QCOMPARE(Vaktekst(1), QStringLiteral("Nieuw .."));
    }

    // A press changes the selection only where the state and the stock switches allow it.
    void selectieRegels_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("boeken");
        QTest::addColumn<int>("voorraad");
        QTest::addColumn<QString>("voor");
        QTest::addColumn<QString>("na");
        QTest::newRow("aangemaakt") << 0 << true << 1 << "GWW" << "WWW";
        QTest::newRow("niet boeken") << 0 << false << 1 << "GWW" << "GWW";
        QTest::newRow("gereed, voorraad aan") << 1 << true << 1 << "G" << "G";
        QTest::newRow("geleverd, voorraad aan") << 2 << true << 1 << "G" << "G";
        QTest::newRow("gereed, voorraad uit") << 1 << true << 0 << "G" << "W";
        QTest::newRow("nalevering") << 9 << true << 1 << "GWW" << "WWW";
    }
    void selectieRegels()
    {
        QFETCH(int, status);
        QFETCH(bool, boeken);
        QFETCH(int, voorraad);
        QFETCH(QString, voor);
        QFETCH(QString, na);
        VoorraadBoeken = boeken;
        ParameterW1[10] = qint16(voorraad);
        Vrachtbrief("2021030001", status, {k1});
        Open();
        QCOMPARE(Kleuren(), voor);
        Druk(0, 2, Qt::RightButton);
        QCOMPARE(Kleuren(), na);
        QCOMPARE(KoersZichtbaar(), na == voor);
    }

    void statusknoppen_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("boeken");
        QTest::addColumn<QString>("aan");  // G L H T
        QTest::newRow("aangemaakt") << 0 << true << "1000";
        QTest::newRow("gereed") << 1 << true << "0110";
        QTest::newRow("geleverd") << 2 << true << "0001";
        QTest::newRow("nalevering") << 9 << true << "0000";
        QTest::newRow("niet boeken") << 0 << false << "0000";
    }
    void statusknoppen()
    {
        QFETCH(int, status);
        QFETCH(bool, boeken);
        QFETCH(QString, aan);
        VoorraadBoeken = boeken;
        Vrachtbrief("2021030001", status, {k1});
        Open();
        QString s;
        for (int i = 0; i < 4; ++i) s += Werkknop(QString("cmdGereed_%1").arg(i))->isEnabled() ? '1' : '0';
        QCOMPARE(s, aan);
    }

    void verwijderen()
    {
        Vrachtbrief("2021030001", 0);
        Vrachtbrief("2021030002", 2, {k1, k2});
        Open("2021030002");
        dialogen.antwoorden.enqueue(kk::vbNee);
        Werkknop("cmdDelete")->click();
        QCOMPARE(WaardeVrachtbriefscherm("select count(*) from VRACHTBRIEF"), QStringLiteral("2"));
        dialogen.antwoorden.enqueue(kk::vbJa);
        Werkknop("cmdDelete")->click();
        QCOMPARE(dialogen.berichten, (QStringList{"Verwijderen", "Verwijderen"}));
        QCOMPARE(Kolom("select NUMID from VRACHTBRIEF"), QStringList{"2021030001"});
        QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"", "", ""}));
        QCOMPARE(Vaktekst(1), QStringLiteral("2021030001"));  // the first, none being above
    }

    // The deviations view: bars cannot deviate, a typed code is looked up on leaving its cell and
    // also when OK is pressed without leaving it.
    void afwijkingen()
    {
        Uitvoeren("insert into NET (NUMID,GEWICHT) values ('Q188',10),('Q257A',12)");
        QString posttabel = Posttabelnaam(project);
        MaakTabel(posttabel);
        Uitvoeren("insert into " + posttabel + " (NUMID,SOORT,DIAMETER,BUIGBEW,AANTAL,NGEWICHT,BGEWICHT,KKID) values "
                  "('00001','9','8','A','4',3.5,3.6,?),('00002','N','Q188','','2*5',100,101,?)", {k1, k1});
        Vrachtbrief("2021030001", 0, {k1});
        Open();
        Knop("cmdAfwijking")->click();
        QVERIFY(scherm->Afwijkingsmodus());
        QVERIFY(scherm->findChild<QWidget*>("raam1")->isHidden());
        QTableWidget* g = Grid2();
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("01 Poer"));
        QCOMPARE(g->item(0, 3)->text(), QStringLiteral("R"));
        QCOMPARE(g->item(1, 3)->text(), QStringLiteral("N"));
        QCOMPARE(g->item(1, 6)->text(), QStringLiteral("100"));  // net weights for this project
        QCOMPARE(g->item(1, 7)->text(), QStringLiteral("2*5"));
        QVERIFY(!Knop("cmdOK")->isEnabled());

        g->setFocus();
        g->setCurrentCell(0, 5);
        Typ("x", g);
        QCOMPARE(g->item(0, 5)->text(), QString());  // a bar row takes no key
        QVERIFY(!Knop("cmdOK")->isEnabled());

        g->setCurrentCell(1, 5);
        Typ("q25", g);
        Toets(Qt::Key_Escape, {}, g);
        QCOMPARE(g->item(1, 5)->text(), QString());
        Typ("q257a", g);
        QCOMPARE(g->item(1, 5)->text(), QStringLiteral("Q257A"));
        QVERIFY(Knop("cmdOK")->isEnabled());
        g->setCurrentCell(0, 4);
        QVERIFY(dialogen.berichten.isEmpty());

        g->setCurrentCell(1, 5);
        Typ("zz", g);
        g->setCurrentCell(0, 4);
        QCOMPARE(dialogen.berichten, QStringList{"Niet aanwezig"});
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->currentColumn(), 5);

        // OK with the unknown code still in its cell refuses it the same way.
        dialogen.berichten.clear();
        Knop("cmdOK")->click();
        QCOMPARE(dialogen.berichten, QStringList{"Niet aanwezig"});
        QCOMPARE(WaardeVrachtbriefscherm("select LDIAMETER from " + posttabel + " where NUMID='00002'"), QString());
        QVERIFY(scherm->Afwijkingsmodus());

        // Annuleren drops what was typed and shows the view afresh.
        Knop("cmdCancel")->click();
        QVERIFY(scherm->Afwijkingsmodus());
        QCOMPARE(Grid2()->item(1, 5)->text(), QString());
        QVERIFY(!Knop("cmdOK")->isEnabled());
        Knop("cmdAfwijking")->click();
        QVERIFY(!scherm->Afwijkingsmodus());
        QVERIFY(!scherm->findChild<QWidget*>("raam1")->isHidden());
    }

    // On a delivered waybill a deviation typed and saved with OK, without leaving its cell, is
    // checked, stored whole and rebooked: the new type leaves the stock, the planned one returns.
    void afwijkingOpGeleverdeVrachtbrief()
    {
        Uitvoeren("insert into NET (NUMID,GEWICHT,VOORRAAD) values ('Q188',10,100),('Q257A',12,100)");
        QString posttabel = Posttabelnaam(project);
        MaakTabel(posttabel);
        Uitvoeren("insert into " + posttabel + " (NUMID,SOORT,DIAMETER,AANTAL,NGEWICHT,BGEWICHT,KKID) values "
                  "('00001','N','Q188','2*5',100,101,?)", {k1});
        Vrachtbrief("2021030001", 2, {k1});
        Open();
        Knop("cmdAfwijking")->click();
        QTableWidget* g = Grid2();
        g->setFocus();
        g->setCurrentCell(0, 5);
        Typ("q257a", g);
        Knop("cmdOK")->click();
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(WaardeVrachtbriefscherm("select LDIAMETER from " + posttabel), QStringLiteral("Q257A"));
        QCOMPARE(Kolom("select concat(VOORRAAD) from NET order by NUMID"), (QStringList{"110", "90"}));
        QCOMPARE(Kolom("select distinct OMSCHRIJVING from VOORRAADMUTATIE"), QStringList{"Vrachtbrief 2021030001 afwijking"});
        // The view shows what was saved, unchanged.
        QVERIFY(scherm->Afwijkingsmodus());
        QCOMPARE(Grid2()->item(0, 5)->text(), QStringLiteral("Q257A"));
        QVERIFY(!Knop("cmdOK")->isEnabled());
    }

    // A state button pressed after another workstation moved the waybill on books nothing and
    // shows the waybill as it now stands.
    void statusAlElders()
    {
        Vrachtbrief("2021030001", 0, {k1});
        Open();
        Uitvoeren("update VRACHTBRIEF set BEWERKING=1");
        Werkknop("cmdGereed_0")->click();
        QCOMPARE(dialogen.berichten.size(), 1);
        QCOMPARE(scherm->VrachtStatus(), 1);
        QCOMPARE(WaardeVrachtbriefscherm("select count(*) from VOORRAADMUTATIE"), QStringLiteral("0"));
        QVERIFY(Werkknop("cmdGereed_1")->isEnabled());
        QVERIFY(!Werkknop("cmdGereed_0")->isEnabled());
    }
    // Another workstation reports the waybill ready while this screen shows it in state 0: a
    // remark saved here is refused, the screen shows the waybill as it stands, and "G" stays off.
    void bewarenNaGereedmeldenElders()
    {
        QString posttabel = Posttabelnaam(project);
        MaakTabel(posttabel);
        const qlonglong id = Vrachtbrief("2021030001", 0, {k1});
        Open();
        kk::DbVerbinding tweede;
        tweede.Open(db->Verbindingstekst(), {Sessiemodus()});
        QVERIFY(kk::vrachtbrieven::WijzigStatus(tweede, int(id), 0, 0).waarde.gelukt);
        Vak(8)->setFocus();
        Typ("later");
        Knop("cmdOK")->click();
        QCOMPARE(dialogen.berichten,
                 QStringList{"Deze vrachtbrief is intussen op een andere werkplek gewijzigd; er is niets bewaard"});
        QCOMPARE(WaardeVrachtbriefscherm("select concat(BEWERKING,'|',OPM1) from VRACHTBRIEF"), QStringLiteral("1|"));
        QCOMPARE(scherm->VrachtStatus(), 1);
        QCOMPARE(Vaktekst(8), QString());
        QVERIFY(KoersZichtbaar());
        QVERIFY(!Werkknop("cmdGereed_0")->isEnabled());
        QVERIFY(Werkknop("cmdGereed_1")->isEnabled());

        // Loaded afresh, a save goes through and keeps the state.
        dialogen.berichten.clear();
        Vak(3)->setFocus();
        Typ("18");
        Knop("cmdOK")->click();
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(WaardeVrachtbriefscherm("select concat(BEWERKING,'|',DATUM) from VRACHTBRIEF"), QStringLiteral("1|2021-03-18"));
    }

    // Every save of a stored waybill whose connection breaks: a remark saved, "G" pressed, a
    // deviation saved on a delivered waybill, the waybill deleted. The commit's answer lost:
    // stored, said so, and the screen shows what is stored. The commit never reaching the server,
    // whichever error the driver gives, or the session gone before the save's first change: not
    // stored, said so (the latter at once, without a look), and the screen as it was. A committed
    // one whose look breaks too: unknown, and the screen as it was. Pressed again, each stores
    // nothing twice and blames no other workstation for the user's own first press.
    void breukBijElkeOpslag_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("geval");
        for (const char* soort : {"opmerking", "gereed", "afwijking", "verwijderen"})
            for (const char* geval : {"committed", "not sent", "before the first change", "committed, look breaks"})
                QTest::addRow("%s, %s", soort, geval) << QString(soort) << QString(geval);
    }
    void breukBijElkeOpslag()
    {
        QFETCH(QString, soort);
        QFETCH(QString, geval);
        QString posttabel = Posttabelnaam(project);
        MaakTabel(posttabel);
        Uitvoeren("insert into NET (NUMID,GEWICHT,VOORRAAD,GVOORRAAD) values ('Q188A',10,100,0),('Q257A',12,100,0)");
        Uitvoeren("insert into " + posttabel + " (NUMID,SOORT,DIAMETER,AANTAL,NGEWICHT,BGEWICHT,LDIAMETER,KKID) values "
                  "('00001','N','Q188A','2',20,20,'',?)", {k1});
        Vrachtbrief("2021030001", soort == "afwijking" ? 2 : 0, {k1});
        Vrachtbrief("2021030002", 0, {k2});
        Open("2021030001");

        // What each save changes, its first change, and the look for its mark.
        struct Opslagsoort {
            QString eerste, nazicht;
            std::function<void()> doe;
            std::function<bool()> opgeslagen;
        };
        const QString stand = "select concat_ws('|',BEWERKING,OPM1) from VRACHTBRIEF where NUMID='2021030001'";
        const QString journaal = "select count(*) from VOORRAADMUTATIE";
        Opslagsoort o;
        if (soort == "opmerking") {
            o = {"update VRACHTBRIEF set NUMID=", kk::Merknazicht(),
                 [&] {
                     if (Knop("cmdOK")->isEnabled()) {
                         Knop("cmdOK")->click();
                         return;
                     }
                     Vak(8)->setFocus();
                     Typ("later");
                     Knop("cmdOK")->click();
                 },
                 [&] { return WaardeVrachtbriefscherm(stand) == "0|later"; }};
        } else if (soort == "gereed") {
            o = {"update VRACHTBRIEF set BEWERKING=", kk::Merknazicht(),
                 [&] { Werkknop("cmdGereed_0")->click(); },
                 [&] { return WaardeVrachtbriefscherm(stand) == "1|"; }};
        } else if (soort == "afwijking") {
            Knop("cmdAfwijking")->click();
            o = {"update " + posttabel + " set LDIAMETER=", kk::Merknazicht(),
                 [&] {
                     if (!Knop("cmdOK")->isEnabled()) {
                         Grid2()->setFocus();
                         Grid2()->setCurrentCell(0, 5);
                         Typ("q257a", Grid2());
                     }
                     Knop("cmdOK")->click();
                 },
                 [&] { return WaardeVrachtbriefscherm("select LDIAMETER from " + posttabel) == "Q257A"; }};
        } else {
            o = {"update KNIKKAART set VRNR=''", kk::Merknazicht(),
                 [&] {
                     dialogen.antwoorden.enqueue(kk::vbJa);
                     Werkknop("cmdDelete")->click();
                 },
                 [&] { return WaardeVrachtbriefscherm("select count(*) from VRACHTBRIEF") == "1"; }};
        }
        // What the screen shows: the save's own fields, and whether it still waits for OK.
        auto scherminhoud = [&] {
            if (soort == "afwijking") return Grid2()->item(0, 5)->text() + "|" + (Knop("cmdOK")->isEnabled() ? "OK" : "");
            return Vaktekst(1) + "|" + QString::number(scherm->VrachtStatus()) + "|" + Vaktekst(8) + "|"
                   + (KoersZichtbaar() ? "" : "OK");
        };
        auto boekingen = [&] { return WaardeVrachtbriefscherm(journaal).toInt(); };
        const int geboekt = soort == "gereed" ? 1 : soort == "afwijking" ? 2 : 0;

        const bool bereikt = geval.startsWith("committed");
        const bool nazichtBreekt = geval.endsWith("look breaks");
        if (geval == "before the first change") {
            kk::Sessiebreuk breuk(Verbinding, db->Verbindingstekst(), o.eerste, false, 0, {Sessiemodus()});
            o.doe();
            QVERIFY(breuk.gebroken);
            QVERIFY2(!breuk.Daarna(o.nazicht), qPrintable(breuk.daarna.join('|')));
        } else {
            kk::Commitbreuk breuk(Verbinding, db->Verbindingstekst(), bereikt, nazichtBreekt ? o.nazicht : QString(),
                                  QString(), {Sessiemodus()});
            o.doe();
            QVERIFY(breuk.Gebroken());
        }
        if (soort == "verwijderen") QCOMPARE(dialogen.berichten.takeFirst(), QStringLiteral("Verwijderen"));
        QCOMPARE(o.opgeslagen(), bereikt);
        QCOMPARE(boekingen(), bereikt ? geboekt : 0);
        const QString verwacht = nazichtBreekt ? Verbroken() : bereikt ? VerbrokenWelOpgeslagen() : VerbrokenNietOpgeslagen();
        QCOMPARE(dialogen.berichten, QStringList{verwacht});

        // The screen as stored, or as it was before the save.
        const QMap<QString, QString> ervoor = {{"opmerking", "2021030001|0|later|OK"}, {"gereed", "2021030001|0||"},
                                               {"afwijking", "Q257A|OK"}, {"verwijderen", "2021030001|0||"}};
        const QMap<QString, QString> erna = {{"opmerking", "2021030001|0|later|"}, {"gereed", "2021030001|1||"},
                                             {"afwijking", "Q257A|"}, {"verwijderen", "2021030002|0||"}};
        QCOMPARE(scherminhoud(), bereikt && !nazichtBreekt ? erna[soort] : ervoor[soort]);
        if (soort == "gereed") QCOMPARE(Werkknop("cmdGereed_0")->isEnabled(), !bereikt || nazichtBreekt);
        if (bereikt && !nazichtBreekt) return;

        // Pressed again: stored once, as the user's own.
        dialogen.berichten.clear();
        o.doe();
        if (soort == "verwijderen") QCOMPARE(dialogen.berichten.takeFirst(), QStringLiteral("Verwijderen"));
        if (bereikt) QCOMPARE(dialogen.berichten, QStringList{VerbrokenWelOpgeslagen()});
        else QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QVERIFY(o.opgeslagen());
        QCOMPARE(boekingen(), geboekt);
        QCOMPARE(scherminhoud(), erna[soort]);
    }

    // A new waybill of either kind whose connection breaks at its commit: the answer lost after
    // the server committed, or the connection gone before the commit reached it, whichever error
    // the driver then gives; or before its row was inserted, which is said at once; and a
    // committed one while the look at what was stored breaks too, so that nobody can tell yet.
    // The user is told what is stored, a stored waybill is shown as the user's own, and saving
    // again stores one waybill, never a second with the same schedules.
    void nieuweVrachtbriefNaBreuk_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("geval");
        for (int soort : {0, 1})
            for (const char* geval :
                 {"committed", "not sent", "before its row", "committed, look breaks", "committed, look breaks, typed over"})
                QTest::addRow("%s, %s", soort ? "nalevering" : "normaal", geval) << soort << QString(geval);
    }
    void nieuweVrachtbriefNaBreuk()
    {
        QFETCH(int, soort);
        QFETCH(QString, geval);
        const bool bereikt = geval.startsWith("committed");
        const bool nazichtBreekt = geval.contains("look breaks");
        const bool overgetypt = geval.endsWith("typed over");
        Open();
        if (soort == 1) Werkknop("cmdNew_1")->click();
        QCOMPARE(scherm->VrachtStatus(), soort == 1 ? 9 : 0);
        Typ("1");
        Toets(Qt::Key_Return);
        Druk(-1, 0, Qt::LeftButton);
        QCOMPARE(Kleuren(), QStringLiteral("GGG"));

        const QString nazicht = kk::Merknazicht();
        if (geval == "before its row") {
            kk::Sessiebreuk breuk(Verbinding, db->Verbindingstekst(), "insert into VRACHTBRIEF", false, 0,
                                  {Sessiemodus()});
            Knop("cmdOK")->click();
            QVERIFY(breuk.gebroken);
            QVERIFY2(!breuk.Daarna(nazicht), qPrintable(breuk.daarna.join('|')));
        } else {
            kk::Commitbreuk breuk(Verbinding, db->Verbindingstekst(), bereikt, nazichtBreekt ? nazicht : QString(),
                                  QString(), {Sessiemodus()});
            Knop("cmdOK")->click();
            QVERIFY(breuk.Gebroken());
        }
        const QString aantal = "select count(*) from VRACHTBRIEF";
        if (nazichtBreekt) {
            QCOMPARE(dialogen.berichten, QStringList{Verbroken()});
            QVERIFY(scherm->NieuwRecord());
            QCOMPARE(Kleuren(), QStringLiteral("GGG"));
        } else if (bereikt) {
            QCOMPARE(dialogen.berichten, QStringList{VerbrokenWelOpgeslagen()});
            QVERIFY(!scherm->NieuwRecord());
            QCOMPARE(Vaktekst(1), QStringLiteral("2021030001"));
            QCOMPARE(Kleuren(), QStringLiteral("GGG"));
        } else {
            QCOMPARE(dialogen.berichten, QStringList{VerbrokenNietOpgeslagen()});
            QVERIFY(scherm->NieuwRecord());
            QCOMPARE(Vaktekst(1), QStringLiteral("Nieuw .."));
            QCOMPARE(Kleuren(), QStringLiteral("GGG"));
        }
        QCOMPARE(WaardeVrachtbriefscherm(aantal), bereikt ? QStringLiteral("1") : QStringLiteral("0"));

        // Saved again: one waybill, the user's own, with the schedules once. Changed before that,
        // the change is not written on top of the stored one, and the user is told.
        dialogen.berichten.clear();
        if (overgetypt) Vak(2)->setText(Vaktekst(2) + "X");
        Knop("cmdOK")->click();
        if (overgetypt) QCOMPARE(dialogen.berichten, QStringList{VerbrokenEerderOpgeslagen()});
        else if (nazichtBreekt && bereikt) QCOMPARE(dialogen.berichten, QStringList{VerbrokenWelOpgeslagen()});
        else QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QVERIFY(!scherm->NieuwRecord());
        QCOMPARE(Vaktekst(1), QStringLiteral("2021030001"));
        QCOMPARE(WaardeVrachtbriefscherm(aantal), QStringLiteral("1"));
        QCOMPARE(WaardeVrachtbriefscherm("select concat(NUMID,'|',BEWERKING) from VRACHTBRIEF"),
                 QStringLiteral("2021030001|") + (soort == 1 ? "9" : "0"));
        if (soort == 1) {
            QCOMPARE(WaardeVrachtbriefscherm("select count(*) from VRACHTBRIEFREGEL"), QStringLiteral("3"));
            QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"", "", ""}));
        } else {
            QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"),
                     (QStringList{"2021030001", "2021030001", "2021030001"}));
        }
        QCOMPARE(Kleuren(), QStringLiteral("GGG"));
    }

    // A new waybill of either kind whose connection breaks while its number is being reserved,
    // before anything is written: the user is told that nothing was stored, and saving again
    // stores it once under the month's first number.
    void nieuweVrachtbriefBreukBijHetNummer_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("opdracht");
        for (int soort : {0, 1})
            for (const char* opdracht : {"select GET_LOCK(", "select NUMID from VRACHTBRIEF"})
                QTest::addRow("%s, %s", soort ? "nalevering" : "normaal", opdracht) << soort << QString(opdracht);
    }
    void nieuweVrachtbriefBreukBijHetNummer()
    {
        QFETCH(int, soort);
        QFETCH(QString, opdracht);
        Open();
        if (soort == 1) Werkknop("cmdNew_1")->click();
        Typ("1");
        Toets(Qt::Key_Return);
        Druk(-1, 0, Qt::LeftButton);
        {
            kk::Antwoordbreuk breuk(Verbinding, opdracht);
            Knop("cmdOK")->click();
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(dialogen.berichten, QStringList{VerbrokenNietOpgeslagen()});
        QVERIFY(scherm->NieuwRecord());
        QCOMPARE(WaardeVrachtbriefscherm("select count(*) from VRACHTBRIEF"), QStringLiteral("0"));

        dialogen.berichten.clear();
        Knop("cmdOK")->click();
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QVERIFY(!scherm->NieuwRecord());
        QCOMPARE(WaardeVrachtbriefscherm("select concat(count(*),'|',max(NUMID)) from VRACHTBRIEF"),
                 QStringLiteral("1|2021030001"));
    }

    // Another workstation changes the delivery address while this screen shows the waybill: a
    // remark saved here is refused, so that the other's address is not overwritten, and the
    // screen shows it; loaded afresh, the remark is saved beside it.
    void bewarenNaAdresElders()
    {
        Vrachtbrief("2021030001", 0, {k1});
        Open();
        kk::DbVerbinding tweede;
        tweede.Open(db->Verbindingstekst(), {Sessiemodus()});
        tweede.Uitvoeren("update VRACHTBRIEF set AFLADR='Kerkstraat 2'");
        Vak(8)->setFocus();
        Typ("later");
        Knop("cmdOK")->click();
        QCOMPARE(dialogen.berichten,
                 QStringList{"Deze vrachtbrief is intussen op een andere werkplek gewijzigd; er is niets bewaard"});
        QCOMPARE(WaardeVrachtbriefscherm("select concat(AFLADR,'|',OPM1) from VRACHTBRIEF"), QStringLiteral("Kerkstraat 2|"));
        QCOMPARE(Vaktekst(4), QString("Kerkstraat 2"));

        dialogen.berichten.clear();
        Vak(8)->setFocus();
        Typ("later");
        Knop("cmdOK")->click();
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(WaardeVrachtbriefscherm("select concat(AFLADR,'|',OPM1) from VRACHTBRIEF"),
                 QStringLiteral("Kerkstraat 2|later"));
    }

    // The number on screen was deleted elsewhere and given to a new waybill: Delete here touches
    // neither that waybill nor its schedules, says so and shows what now has the number.
    void verwijderenNaHergebruiktNummer()
    {
        const qlonglong oud = Vrachtbrief("2021030002", 0, {k1});
        Open("2021030002");
        kk::DbVerbinding tweede;
        tweede.Open(db->Verbindingstekst(), {Sessiemodus()});
        tweede.Uitvoeren("delete from VRACHTBRIEF where ID=?", {oud});
        tweede.Uitvoeren("update KNIKKAART set VRNR=''");
        tweede.Uitvoeren("insert into VRACHTBRIEF (NUMID,KOPID,DATUM,OPM1,BEWERKING) values "
                         "('2021030002',?,'2021-03-17','van B',1)", {project});
        tweede.Uitvoeren("update KNIKKAART set VRNR='2021030002' where ID in (?,?)", {k2, k3});
        dialogen.antwoorden.enqueue(kk::vbJa);
        Werkknop("cmdDelete")->click();
        QCOMPARE(dialogen.berichten,
                 (QStringList{"Verwijderen", "Deze vrachtbrief is intussen op een andere werkplek verwijderd"}));
        QCOMPARE(WaardeVrachtbriefscherm("select OPM1 from VRACHTBRIEF"), QStringLiteral("van B"));
        QCOMPARE(Kolom("select VRNR from KNIKKAART order by ID"), (QStringList{"", "2021030002", "2021030002"}));
        QCOMPARE(Vaktekst(8), QStringLiteral("van B"));
        QCOMPARE(scherm->VrachtStatus(), 1);
    }

    // After the deviations view was opened and closed, New shows the new waybill: no focus
    // that moves on the way reloads the stored one.
    void nieuwNaAfwijkingen_data()
    {
        QTest::addColumn<int>("soort");
        QTest::newRow("normaal") << 0;
        QTest::newRow("nalevering") << 1;
    }
    void nieuwNaAfwijkingen()
    {
        QFETCH(int, soort);
        QString posttabel = Posttabelnaam(project);
        MaakTabel(posttabel);
        Vrachtbrief("2021030001", 0, {k1});
        Open();
        QTest::mouseClick(Knop("cmdAfwijking"), Qt::LeftButton);
        QVERIFY(scherm->Afwijkingsmodus());
        QTest::mouseClick(Knop("cmdAfwijking"), Qt::LeftButton);
        QVERIFY(!scherm->Afwijkingsmodus());
        QCOMPARE(Focus(), Knop("cmdAfwijking"));
        QTest::mouseClick(Werkknop(QString("cmdNew_%1").arg(soort)), Qt::LeftButton);
        QCOMPARE(Vaktekst(1), QStringLiteral("Nieuw .."));
        QCOMPARE(Vaktekst(2), QString());
        QVERIFY(Vak(2)->isEnabled());
        QCOMPARE(Grid()->rowCount(), 0);
        QVERIFY(scherm->NieuwRecord());
        QCOMPARE(scherm->HuidigID(), 0.0);
        QCOMPARE(scherm->VrachtStatus(), soort == 1 ? 9 : 0);
        QCOMPARE(Focus(), Vak(2));
        // Tabbing onto Annuleren does nothing by itself either.
        Knop("cmdCancel")->setFocus(Qt::TabFocusReason);
        QCOMPARE(Vaktekst(1), QStringLiteral("Nieuw .."));
        QVERIFY(dialogen.berichten.isEmpty());
    }

    // Each button of the waybill editor and its closing, with the link gone just before: the
    // failure is said and the program runs on. The clicks come in through the application, whose
    // last catch would say an escaped failure too; the line it logs fails the test.
    void linkWeg_data()
    {
        QTest::addColumn<int>("status");              // of the waybill on screen, with schedule k1
        QTest::addColumn<QStringList>("voor");        // steps with the link up
        QTest::addColumn<QString>("handeling");       // the step with the link gone
        QTest::addColumn<QList<int>>("antwoorden");   // to the questions asked on the way
        const QList<int> geen, ja{kk::vbJa};
        QTest::newRow("OK") << 0 << QStringList{"typ:8:later"} << "klik:cmdOK" << geen;
        QTest::newRow("G") << 0 << QStringList{} << "klik:cmdGereed_0" << geen;
        QTest::newRow("L") << 1 << QStringList{} << "klik:cmdGereed_1" << geen;
        QTest::newRow("H") << 1 << QStringList{} << "klik:cmdGereed_2" << geen;
        QTest::newRow("T") << 2 << QStringList{} << "klik:cmdGereed_3" << geen;
        QTest::newRow("delete") << 0 << QStringList{} << "klik:cmdDelete" << ja;
        QTest::newRow("next") << 0 << QStringList{} << "klik:Richting_2" << geen;
        QTest::newRow("deviations") << 2 << QStringList{} << "klik:cmdAfwijking" << geen;
        QTest::newRow("cancel") << 0 << QStringList{"typ:8:later"} << "klik:cmdCancel" << geen;
        QTest::newRow("print") << 0 << QStringList{} << "klik:cmdPrint" << geen;
        // The project of a new waybill looked up as Enter leaves its box.
        QTest::newRow("project of a new waybill") << 0 << QStringList{"klik:cmdNew_0", "typ:2:1"} << "enter" << geen;
        QTest::newRow("close") << 0 << QStringList{} << "sluit" << geen;
    }
    void linkWeg()
    {
        QFETCH(int, status);
        QFETCH(QStringList, voor);
        QFETCH(QString, handeling);
        QFETCH(QList<int>, antwoorden);
        QTest::failOnWarning(QRegularExpression("opgevangen"));
        Vrachtbrief("2021030001", status, {k1});
        Vrachtbrief("2021030002", 0);
        Open("2021030001");
        auto stap = [this](const QString& s) {
            const QStringList d = s.split(':');
            if (d[0] == "typ") {
                Vak(d[1].toInt())->setFocus();
                Typ(d[2]);
            } else if (d[0] == "enter") {
                Toets(Qt::Key_Return);
            } else if (d[0] == "klik") {
                QWidget* w = scherm->findChild<QWidget*>(d[1]);
                QVERIFY2(w && w->isVisible() && w->isEnabled(), qPrintable(d[1]));
                QTest::mouseClick(w, Qt::LeftButton);
            } else {
                // The window deletes itself once closed.
                scherm.release()->close();
            }
        };
        for (const QString& s : voor) {
            stap(s);
            if (QTest::currentTestFailed()) return;
        }
        dialogen.berichten.clear();
        for (int a : antwoorden) dialogen.antwoorden.enqueue(a);
        Verbinding.proefonderbreking = [](const QString&, bool uitgevoerd) { return !uitgevoerd; };
        stap(handeling);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(!dialogen.berichten.isEmpty(), "no message");
        // Back on line, the screen answers: it shows the waybill again.
        Verbinding.proefonderbreking = nullptr;
        if (!scherm) return;
        dialogen.berichten.clear();
        Vak(1)->setFocus();
        if (Knop("cmdCancel")->isEnabled()) QTest::mouseClick(Knop("cmdCancel"), Qt::LeftButton);
        else QTest::mouseClick(Werkknop("Richting_0"), Qt::LeftButton);
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(Vaktekst(1), QStringLiteral("2021030001"));
    }
};

KK_TESTSUITE(tst_vrachtbriefscherm, TstVrachtbriefscherm, Widgets)
#include "tst_vrachtbriefscherm.moc"
