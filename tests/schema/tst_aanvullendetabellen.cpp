// The tables the waybills and the stock share with other systems: made where missing, kept
// where a shop has them, and able to hold what the program writes into them.
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Register.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Registratie.h"
#include "schema/Tabelslot.h"
#include "core/Database.h"

#include <QtTest>

using namespace modKnikkaarten;

namespace {

using kk::Tabellen;

// The columns of a table in their order, each with its type and key as the server reports them.
QString Kolommen(const QString& tabel)
{
    kk::Recordset r;
    r.Open(Verbinding, "select upper(COLUMN_NAME), lower(COLUMN_TYPE), EXTRA from information_schema.COLUMNS "
                       "where TABLE_SCHEMA=database() and upper(TABLE_NAME)=? order by ORDINAL_POSITION",
           {tabel});
    QStringList uit;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        uit << r.Tekst(0) + " " + r.Tekst(1) + (r.Tekst(2).isEmpty() ? QString() : " " + r.Tekst(2));
    return uit.join(", ");
}

} // namespace

class TstAanvullendetabellen : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>("schema_aanvullend");
        QVERIFY(db->ok());
        // The saves' marks' table is one of them: these cases begin without it.
        Uitvoeren("drop table OPSLAGMERK");
    }
    void cleanupTestCase() { db.reset(); }

    // An empty database gets all eight, with the columns in the order screens read them.
    void legeDatabase()
    {
        QVERIFY(Tabellen().isEmpty());
        kk::schema::AanvullendeTabellenMaken(Verbinding);
        QStringList verwacht = kk::schema::AanvullendeTabellen();
        verwacht.sort();
        QCOMPARE(Tabellen(), verwacht);
        QCOMPARE(Kolommen("VRACHTBRIEFREGEL"), QStringLiteral("ID int(10), NUMID char(11)"));
        const QString journaal = "DATUM date, OMSCHRIJVING char(60), ARTIKELID int(10), AANTAL decimal(12,2), "
                                 "GEWICHT decimal(12,2), OPMERKING char(60), MUTATIE decimal(1,0), SOORT char(1)";
        QCOMPARE(Kolommen("VOORRAADMUTATIE"), "ID int(10) auto_increment, " + journaal);
        QCOMPARE(Kolommen("VOORRAADFOUTEN"), "ID int(10), " + journaal);
        QCOMPARE(Kolommen("WEKEN"),
                 QStringLiteral("ID int(10) auto_increment, NUMID char(10), WEEK char(6), GEWICHT decimal(12,2)"));
        QCOMPARE(Kolommen("KLANT"), QStringLiteral("ID int(10) auto_increment, NUMID char(10), REGEL1 char(50)"));
        QCOMPARE(Kolommen("BON"), QStringLiteral("ID int(10) auto_increment, NUMID char(10)"));
        QCOMPARE(Kolommen("CONSTRUCTIE"),
                 QStringLiteral("ID int(10) auto_increment, NUMID char(10), LENGTE decimal(5,0), GEWICHT decimal(4,2)"));
        QCOMPARE(Kolommen("OPSLAGMERK"), QStringLiteral("TEKEN char(32), TIJD date"));

        kk::Recordset r;
        r.Open(Verbinding, "select count(*) from information_schema.TABLES where TABLE_SCHEMA=database() "
                           "and TABLE_COLLATION not like 'utf8mb4%'");
        QCOMPARE(r.Getal(0), 0.0);

        // What the program writes comes back whole: the blank before a schedule ID, a failed
        // booking under its journal row's ID (twice, for two items of one booking run), a
        // zero-based insert taking the next journal ID, a name with letters beyond Latin-1.
        Uitvoeren("insert into VRACHTBRIEFREGEL value (7,' 123'),(7,' 124')");
        r.Open(Verbinding, "select concat('[',NUMID,']') from VRACHTBRIEFREGEL where ID=7 and NUMID=' 123'");
        QCOMPARE(r.Tekst(0), QStringLiteral("[ 123]"));
        Uitvoeren("insert into VOORRAADMUTATIE set ID=0");
        Uitvoeren("insert into VOORRAADMUTATIE set ID=0");
        r.Open(Verbinding, "select max(ID), count(*) from VOORRAADMUTATIE");
        QCOMPARE(r.Getal(0), 2.0);
        Uitvoeren("insert into VOORRAADFOUTEN (ID,MUTATIE,AANTAL,GEWICHT) values (2,1,-10,-12.5),(2,0,3,1.25)");
        r.Open(Verbinding, "select count(*), sum(GEWICHT) from VOORRAADFOUTEN where ID=2");
        QCOMPARE(r.Getal(0), 2.0);
        QCOMPARE(r.Getal(1), -11.25);
        Uitvoeren("insert into KLANT (NUMID,REGEL1) values ('0001',?)", {QStringLiteral("Staalbouw Řeka Ø")});
        r.Open(Verbinding, "select REGEL1 from KLANT where NUMID='0001'");
        QCOMPARE(r.Tekst(0), QStringLiteral("Staalbouw Řeka Ø"));
        Uitvoeren("drop table " + kk::schema::AanvullendeTabellen().join(','));
    }

    // A shop whose other system keeps some of these tables keeps them as they are, rows and all;
    // only the missing ones are made, and a second run changes nothing.
    void bestaandeTabellenBlijven()
    {
        Uitvoeren("create table KLANT (ID int, NUMID char(5), REGEL1 char(30), REGEL2 char(30))");
        Uitvoeren("insert into KLANT values (4,'K4','Bouw BV','Delft')");
        Uitvoeren("create table WEKEN (ID int auto_increment primary key, NUMID char(10), OMSCH char(10), "
                  "GEWICHT decimal(12,2))");
        Uitvoeren("insert into WEKEN (NUMID,GEWICHT) values ('2024-03-05',100)");
        const QString klant = Kolommen("KLANT"), weken = Kolommen("WEKEN");
        kk::schema::AanvullendeTabellenMaken(Verbinding);
        kk::schema::AanvullendeTabellenMaken(Verbinding);
        QStringList verwacht = kk::schema::AanvullendeTabellen();
        verwacht.sort();
        QCOMPARE(Tabellen(), verwacht);
        QCOMPARE(Kolommen("KLANT"), klant);
        QCOMPARE(Kolommen("WEKEN"), weken);
        kk::Recordset r;
        r.Open(Verbinding, "select concat(NUMID,'/',REGEL1,'/',REGEL2) from KLANT");
        QCOMPARE(r.Tekst(0), QStringLiteral("K4/Bouw BV/Delft"));
        r.Open(Verbinding, "select GEWICHT from WEKEN where NUMID='2024-03-05'");
        QCOMPARE(r.Getal(0), 100.0);
        Uitvoeren("drop table " + kk::schema::AanvullendeTabellen().join(','));
    }

    // The normal start makes them through the service the schema registers, so a database made
    // by the set-up alone has them before the first screen opens.
    void startMaaktZe()
    {
        QVERIFY(!kk::Register::TabellenAanvullen);
        kk::schema::Registreer();
        QVERIFY(kk::Register::TabellenAanvullen);
        kk::Register::TabellenAanvullen();
        QCOMPARE(Tabellen().size(), kk::schema::AanvullendeTabellen().size());
    }

    // The start also clears the tables an import or upgrade that was killed left under their
    // other names, but not while one runs on another workstation, and no table of another name.
    void startRuimtRestenOp()
    {
        const QStringList resten = {"IMPN_PROJECT", "IMPO_P00000003", "UPGN_NET", "UPGO_VERSIE", "UPGN_P00000012"};
        const QStringList blijven = {"IMPN_ANDERS", "UPGN_P0001", "PROJECTEN"};
        for (const QString& t : resten + blijven) Uitvoeren("create table " + t + " (ID int)");
        QStringList alles = Tabellen();
        {
            kk::DbVerbinding ander;
            ander.Open(db->Verbindingstekst());
            kk::schema::Tabelslot slot(ander);
            QVERIFY(slot.Vast());
            kk::Register::TabellenAanvullen();
            QCOMPARE(Tabellen(), alles);
        }
        kk::Register::TabellenAanvullen();
        for (const QString& t : resten) alles.removeAll(t);
        QCOMPARE(Tabellen(), alles);
        Uitvoeren("drop table " + blijven.join(','));
    }

    // A start that finds every table there and nothing left behind sends one statement; the
    // lock is asked for only when a leftover is found.
    void startZonderWerkVraagtEenmaal()
    {
        auto vragen = [] {
            kk::Recordset r;
            r.Open(Verbinding, "show session status like 'Questions'");
            return r.Getal(1);
        };
        kk::Register::TabellenAanvullen();
        // One select counts as that read of the status counts itself.
        const double a = vragen();
        const double eigen = vragen() - a;
        const double voor = vragen();
        kk::Register::TabellenAanvullen();
        QCOMPARE(vragen() - voor - eigen, eigen);
    }
};

KK_TESTSUITE(tst_aanvullendetabellen, TstAanvullendetabellen, Widgets)
#include "tst_aanvullendetabellen.moc"
