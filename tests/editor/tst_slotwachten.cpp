// The editor's saves while another workstation holds a row they write: the lock wait that times
// out fails the whole save, which is said in the server's words and leaves every table as it was;
// saved again once the lock is gone, it stores what one undisturbed save stores.
#include "NepDialogen.h"
#include "Slotwacht.h"
#include "Tabelstand.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Klok.h"
#include "core/modKnikkaarten.h"
#include "editor/Editorgegevens.h"
#include "editor/Herberekening.h"
#include "editor/Kopieren.h"
#include "editor/Verwijderen.h"
#include "editor/Weekgewicht.h"
#include "schema/Tabeldefinitie.h"

#include <QtTest>
#include <optional>

using namespace modKnikkaarten;

namespace {

const QStringList Slottabellen{"PROJECT", "ONDERDEEL", "KNIKKAART", "P00000001", "P00000002", "WEKEN"};

// Project 1 with part 11: schedule 101 (5 kg on 5 March, its one post 1 kg net) and schedule 102
// without delivery date, with its own post. The week of 5 March holds 100 kg.
void VulSlotwachten()
{
    for (QString t : {QStringLiteral("PROJECT"), QStringLiteral("ONDERDEEL"), QStringLiteral("KNIKKAART"),
                      QStringLiteral("P00000001")})
        MaakTabel(t);
    Uitvoeren("drop table if exists P00000002");
    Uitvoeren("drop table if exists WEKEN");
    Uitvoeren("create table WEKEN (ID int auto_increment primary key, NUMID char(10) default '', "
              "OMSCH char(10) default '', GEWICHT decimal(12,2) default 0)");
    Uitvoeren("insert into WEKEN (ID, NUMID, GEWICHT) values (1,'2024-03-05',100)");
    Uitvoeren("insert into PROJECT (ID,NUMID) values (1,'00001')");
    Uitvoeren("insert into ONDERDEEL (ID,NUMID,KOPID) values (11,'01',1)");
    Uitvoeren("insert into KNIKKAART (ID,NUMID,ONDID,GEWICHT,LDATUM) values (101,'00001',11,5,'05-03-24'),"
              "(102,'00002',11,0,'')");
    Uitvoeren("insert into P00000001 (ID,NUMID,DIAMETER,EGEWICHT,AANTAL,LENGTE,KLENGTE,BGEWICHT,NGEWICHT,SOORT,KKID) "
              "values (1,'001','12',0.89,'1',1000,1000,0.5,1,'9',101),(2,'001','8',0.4,'2',1500,1490,0,0,'9',102)");
}

enum class Slotactie {
    Gewicht,
    Project,
    Planning,
    VerwijderKaart,
    VerwijderDeel,
    VerwijderProject,
    KopieerKaart,
    KopieerDeel,
    KopieerProject,
    Vervolgstaat
};

// Runs the save as its screen does, its outcome shown; true when it says stored.
bool Slotsave(Slotactie actie, kk::NepDialogen& dialogen)
{
    const kk::Posttabel posttabel("P00000001");
    auto kopieer = [&](int niveau) {
        return modKopieren::KopieerNaar(niveau, "9", 1, 11, 101, posttabel).uitkomst == modKopieren::Kopieeruitkomst::Gekopieerd;
    };
    auto verwijder = [&](int niveau, double id) {
        dialogen.antwoorden.enqueue(kk::vbJa);
        const bool verwijderd =
            modVerwijderen::Verwijderen(niveau, id, posttabel, QString()) == modVerwijderen::Verwijderuitkomst::Verwijderd;
        // The question asked first is no outcome.
        dialogen.berichten.removeOne(QStringLiteral("Verwijderen"));
        return verwijderd;
    };
    auto gemeld = [](const kk::Opslaguitkomst& u) {
        MeldOpslag(u, QString());
        return u.Bewaard();
    };
    double s = 0.00785;
    switch (actie) {
    case Slotactie::Gewicht: {
        // The screen still holds the weight it loaded, as after a save that was not stored.
        std::optional<kk::Openstaand<kk::editor::Knikkaartgewicht>> onbeslist;
        return gemeld(kk::editor::BewaarKnikkaartgewicht("P00000001", 101, true, true, onbeslist));
    }
    case Slotactie::Project: return gemeld(kk::editor::Herbereken(1, posttabel, true, true, s));
    case Slotactie::Planning: return gemeld(kk::editor::HerberekenPlanning());
    case Slotactie::VerwijderKaart: return verwijder(3, 101);
    case Slotactie::VerwijderDeel: return verwijder(1, 11);
    case Slotactie::VerwijderProject: return verwijder(0, 1);
    case Slotactie::KopieerKaart: return kopieer(3);
    case Slotactie::KopieerDeel: return kopieer(1);
    case Slotactie::KopieerProject: return kopieer(0);
    case Slotactie::Vervolgstaat: {
        std::optional<kk::Openstaand<kk::editor::Vervolgstaat>> onbeslist;
        return gemeld(kk::editor::MaakVervolgstaat([](int) { return QString(); }, 1, 1, 11, onbeslist));
    }
    }
    return false;
}

} // namespace

class TstSlotwachten : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>("slotwachten");
        QVERIFY(db->ok());
        ParameterW1[0] = 5;
        ParameterW1[3] = 5;
        ParameterW1[6] = 0;
        kk::Klok::Zet(QDateTime(QDate(2024, 3, 12), QTime(10, 0)));
    }
    void cleanupTestCase()
    {
        kk::Klok::Terug();
        db.reset();
    }
    void init()
    {
        VulSlotwachten();
        dialogen.berichten.clear();
        dialogen.antwoorden.clear();
    }

    // Each save with the row held that its last statements write, so that what went before would
    // be stored alone were a failure passed over.
    void vastgehouden_data()
    {
        QTest::addColumn<int>("actie");
        QTest::addColumn<QString>("slot");
        QTest::newRow("schedule weight, the schedule's row")
            << int(Slotactie::Gewicht) << "KNIKKAART where ID=101";
        QTest::newRow("schedule weight, the week's row") << int(Slotactie::Gewicht) << "WEKEN where ID=1";
        QTest::newRow("project recalculation, a post") << int(Slotactie::Project)
                                                       << "P00000001 where ID=1";
        QTest::newRow("project recalculation, the schedule's row")
            << int(Slotactie::Project) << "KNIKKAART where ID=101";
        QTest::newRow("project recalculation, the week's row")
            << int(Slotactie::Project) << "WEKEN where ID=1";
        QTest::newRow("planning recalculation, the week's row")
            << int(Slotactie::Planning) << "WEKEN where ID=1";
        QTest::newRow("planning recalculation, a schedule without date")
            << int(Slotactie::Planning) << "KNIKKAART where ID=102";
        QTest::newRow("deleting a schedule") << int(Slotactie::VerwijderKaart) << "KNIKKAART where ID=101";
        QTest::newRow("deleting a part") << int(Slotactie::VerwijderDeel) << "ONDERDEEL where ID=11";
        QTest::newRow("deleting a project") << int(Slotactie::VerwijderProject) << "PROJECT where ID=1";
        QTest::newRow("copying a schedule") << int(Slotactie::KopieerKaart) << "P00000001";
        QTest::newRow("copying a part") << int(Slotactie::KopieerDeel) << "P00000001";
        QTest::newRow("copying a project") << int(Slotactie::KopieerProject) << "ONDERDEEL";
        QTest::newRow("continuation schedule") << int(Slotactie::Vervolgstaat) << "KNIKKAART";
    }
    void vastgehouden()
    {
        QFETCH(int, actie);
        QFETCH(QString, slot);
        const auto voor = kk::test::LeesTabellen(Slottabellen);
        QVERIFY(Slotsave(Slotactie(actie), dialogen));
        const auto eenmaal = kk::test::LeesTabellen(Slottabellen);
        QVERIFY(!kk::test::Wijzigingen(voor, eenmaal).isEmpty());
        VulSlotwachten();

        bool bewaard = true;
        {
            kk::DbVerbinding ander;
            ander.Open(db->Verbindingstekst());
            kk::Slotwacht wacht(Verbinding, ander, slot);
            bewaard = Slotsave(Slotactie(actie), dialogen);
        }
        QVERIFY(!bewaard);
        QCOMPARE(kk::GeenSlotweigering(dialogen.berichten), QString());
        QCOMPARE(kk::test::Wijzigingen(voor, kk::test::LeesTabellen(Slottabellen)), QStringList());

        // The IDs the refused inserts took are given again, as after one undisturbed save.
        for (const QString& t : Slottabellen)
            if (kk::test::TabelBestaat(t)) Uitvoeren("alter table " + t + " auto_increment=1");
        dialogen.berichten.clear();
        QVERIFY(Slotsave(Slotactie(actie), dialogen));
        QCOMPARE(dialogen.berichten, QStringList());
        QCOMPARE(kk::test::Wijzigingen(eenmaal, kk::test::LeesTabellen(Slottabellen)), QStringList());
    }
};

KK_TESTSUITE(tst_slotwachten, TstSlotwachten, Widgets)
#include "tst_slotwachten.moc"
