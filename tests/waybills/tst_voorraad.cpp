// Stock bookings: one booking with its journal and error rows, the bookings of the state
// buttons and of a deviation save, against the real database.
#include "Commitbreuk.h"
#include "NepDialogen.h"
#include "Slotwacht.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "Tussenstation.h"
#include "core/Database.h"
#include "core/Installatie.h"
#include "core/Opslag.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Tabeldefinitie.h"
#include "waybills/Voorraad.h"

#include <QCursor>
#include <QGuiApplication>
#include <QtTest>

#include <optional>

using namespace modKnikkaarten;
using kk::vrachtbrieven::Afwijkingsregel;
using kk::vrachtbrieven::Boekingsuitslag;

namespace {

const QString Nummer = QStringLiteral("2024030001");

// Waybill 1 (project 1, net weights) carries schedules 1 and 2; schedule 3 of the same project
// is on no waybill. Its posts: a shaped bar of diameter 8 counted 2*5, a coil bar, a half
// circle, a mesh, a support typed "050" whose master row is "0050", a bar whose diameter has no
// master row, and one post of each kind that books nothing. Waybill 2 (project 2, gross
// weights) carries one bar. Waybill 3 is a delivered waybill for the deviations.
const QStringList Tabellen{"PROJECT", "KNIKKAART", "DIAMETER", "NET", "SUPPORT", "VRACHTBRIEF", "P00000001", "P00000002"};

void Vul()
{
    for (const QString& t : Tabellen + QStringList{"VOORRAADMUTATIE", "VOORRAADFOUTEN"}) Uitvoeren("delete from " + t);
    Uitvoeren("insert into PROJECT (ID,NUMID,NETTOJN) values (1,'0001','J'),(2,'0002','N')");
    Uitvoeren("insert into KNIKKAART (ID,NUMID,VRNR) values (1,'0001',?),(2,'0002',?),(3,'0003',''),"
              "(4,'0001','2024030002'),(5,'0004','2024030003')",
              {Nummer, Nummer});
    Uitvoeren("insert into VRACHTBRIEF (ID,NUMID,KOPID,DATUM,BEWERKING) values "
              "(1,?,1,'2024-03-15',0),(2,'2024030002',2,'2024-03-16',0),(3,'2024030003',1,'2024-03-17',2)",
              {Nummer});
    Uitvoeren("insert into DIAMETER (ID,NUMID,VOORRAAD,GVOORRAAD,VOORRAADR,GVOORRAADR) values "
              "(1,' 8',1000,10,500,5),(2,'10',2000,20,600,6),(3,'12',3000,30,700,7)");
    Uitvoeren("insert into NET (ID,NUMID,GEWICHT,VOORRAAD,GVOORRAAD) values "
              "(1,'Q188A',10.5,100,1),(2,'Q257A',20.25,200,2),(3,'Q335A',30,300,3)");
    Uitvoeren("insert into SUPPORT (ID,NUMID,GEWICHT,VOORRAAD,GVOORRAAD) values (1,'0050',1.5,400,4)");
    Uitvoeren("insert into P00000001 (ID,NUMID,SOORT,DIAMETER,AANTAL,BUIGBEW,NGEWICHT,BGEWICHT,LDIAMETER,KKID) values "
              "(1,'001','9','8','2*5','M',3.95,4.1,'',1),"
              "(2,'002','9','10','4','A',12.34,12.9,'',1),"
              "(3,'003','H','12','3','',5,5.5,'',2),"
              "(4,'004','N','Q188A','6','',63,63,'',2),"
              "(5,'005','S','050','20','',30,30,'',2),"
              "(6,'006','0','8','1','',1,1,'',1),"
              "(7,'007','K','8','1','',1,1,'',1),"
              "(8,'008','P','Q188A','1','',1,1,'',1),"
              "(9,'009','C','K1','1','',1,1,'',1),"
              "(10,'010','D','X','1','',1,1,'',1),"
              "(11,'011','9','16','2','M',7,7.5,'',1),"
              "(12,'001','9','8','5','M',100,100,'',3),"
              "(13,'001','N','Q188A','3*4','',126,126,'',5),"
              "(14,'002','0','8','1','',1,1,'',5)");
    Uitvoeren("insert into P00000002 (ID,NUMID,SOORT,DIAMETER,AANTAL,BUIGBEW,NGEWICHT,BGEWICHT,KKID) values "
              "(1,'001','9','8','1','M',1,1.25,4)");
}

double Getal(const QString& opdracht)
{
    kk::Recordset r;
    r.Open(Verbinding, opdracht);
    return r.Getal(0);
}

QStringList Rijen(const QString& opdracht)
{
    QStringList uit;
    for (const auto& rij : Verbinding.Vraag(opdracht).rijen) uit << rij.value(0).toString();
    return uit;
}

// Every stock value of every master row.
QStringList Voorraad()
{
    return Rijen("select concat_ws('|','D',NUMID,VOORRAAD,GVOORRAAD,VOORRAADR,GVOORRAADR) from DIAMETER union all "
                 "select concat_ws('|','N',NUMID,VOORRAAD,GVOORRAAD) from NET union all "
                 "select concat_ws('|','S',NUMID,VOORRAAD,GVOORRAAD) from SUPPORT order by 1");
}

// The journal as kind, master row ID, count, weight, mode and description, sorted.
QStringList Journaal(const QString& waar = QStringLiteral("1"))
{
    return Rijen("select concat_ws('|',SOORT,ARTIKELID,AANTAL,GEWICHT,MUTATIE,OMSCHRIJVING) from VOORRAADMUTATIE "
                 "where " + waar + " order by 1");
}

QString Status(int id)
{
    return QString::number(Getal("select BEWERKING from VRACHTBRIEF where ID=" + QString::number(id)));
}

const QString G = " Vrachtbrief " + Nummer;  // the description, after the journal's separator

// Waybill 1 as the state button with this index finds it: "G" as filled, "L" reported ready
// with its mesh delivered as another type.
void Beginstand(int knop)
{
    Vul();
    if (knop == 1) {
        Uitvoeren("update VRACHTBRIEF set BEWERKING=1 where ID=1");
        Uitvoeren("update P00000001 set LDIAMETER='Q257A' where ID=4");
    }
}

// What a state change of waybill 1 has booked: the stock, the journal, the error rows, the state.
QStringList Geboekt()
{
    return Voorraad() + Journaal()
           + Rijen("select concat_ws('|',SOORT,ARTIKELID,AANTAL,GEWICHT,MUTATIE) from VOORRAADFOUTEN order by 1")
           + QStringList{Status(1)};
}

// The look of a state change after a break: its mark.
const QString Statuslook = QStringLiteral("select count(*) from OPSLAGMERK where TEKEN=?");

// A transaction the server refused a statement of takes no statement after it but its end: the
// refused stock update is the last one before the ROLLBACK; what the message needs beyond it is
// read after.
void NietsNaDeWeigering(const QStringList& opdrachten)
{
    const qsizetype einde = opdrachten.indexOf(QStringLiteral("ROLLBACK"));
    QVERIFY(einde > 0);
    QVERIFY2(opdrachten[einde - 1].startsWith(QStringLiteral("update ")), qPrintable(opdrachten[einde - 1]));
}

// What a state change or a deviation save has written: the bookings, the deviations, the states.
QStringList Slotstand()
{
    return Geboekt() + Rijen("select concat_ws('|',ID,LDIAMETER) from P00000001 order by ID") + QStringList{Status(3)};
}

// The state button with this index on waybill 1, showing the state it leaves; -1: the mesh of
// waybill 3, delivered, saved as delivered as Q335A.
kk::Opslag<Boekingsuitslag> Slotstap(int knop)
{
    if (knop >= 0) return kk::vrachtbrieven::WijzigStatus(Verbinding, 1, knop, knop);
    const Afwijkingsregel mesh{13, "N", "Q188A", "Q335A", "", "126,00", "3*4"};
    return kk::vrachtbrieven::BewaarAfwijkingen(Verbinding, 3, "P00000001", 2, {mesh});
}

bool Wachtcursor()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

} // namespace

class TstVoorraad : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>("waybills_voorraad", Tabellen);
        QVERIFY(db->ok());
        kk::schema::AanvullendeTabellenMaken(Verbinding);
    }
    void cleanupTestCase() { db.reset(); }
    void init()
    {
        Vul();
        dialogen.berichten.clear();
    }
    void cleanup() { Verbinding.proefonderbreking = nullptr; }

    // ---- what a booking is made of ----------------------------------------------------------

    void soortEnKolom_data()
    {
        QTest::addColumn<QString>("postsoort");
        QTest::addColumn<QString>("buigbewerking");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QStringList>("kolommen");  // modes 0 to 3
        const QStringList staaf{"VOORRAAD", "VOORRAAD", "GVOORRAAD", "GVOORRAAD"};
        const QStringList rol{"VOORRAADR", "VOORRAADR", "GVOORRAADR", "GVOORRAADR"};
        QTest::newRow("shaped bar, bending machine") << "9" << "M" << "H" << "DIAMETER" << staaf;
        QTest::newRow("shaped bar, no code") << "9" << "" << "H" << "DIAMETER" << staaf;
        QTest::newRow("shaped bar, stirrup automat") << "9" << "A" << "R" << "DIAMETER" << rol;
        QTest::newRow("half circle") << "H" << "" << "H" << "DIAMETER" << staaf;
        QTest::newRow("mesh") << "N" << "" << "N" << "NET" << staaf;
        QTest::newRow("support") << "S" << "" << "S" << "SUPPORT" << staaf;
        for (const char* k : {"0", "K", "P", "C", "D"})
            QTest::newRow(k) << k << "A" << k << "" << QStringList{};
    }
    void soortEnKolom()
    {
        QFETCH(QString, postsoort);
        QFETCH(QString, buigbewerking);
        QFETCH(QString, soort);
        QFETCH(QString, tabel);
        QFETCH(QStringList, kolommen);
        QCOMPARE(VoorraadSoort(postsoort, buigbewerking), soort);
        QCOMPARE(VoorraadTabel(soort), tabel);
        for (int modus = 0; modus < kolommen.size(); ++modus) QCOMPARE(VoorraadKolom(soort, modus), kolommen[modus]);
    }

    void sleutelsEnGetallen()
    {
        QCOMPARE(Diametersleutel("8"), QStringLiteral(" 8"));
        QCOMPARE(Diametersleutel("10"), QStringLiteral("10"));
        QCOMPARE(Diametersleutel(""), QStringLiteral("  "));
        QCOMPARE(ToonGewicht(12.346), QStringLiteral("12,35"));
        QCOMPARE(ToonGewicht(-3.95), QStringLiteral("-3,95"));
        QCOMPARE(Getoond("12,35"), 12.35);
        QCOMPARE(Getoond("-3,95"), -3.95);
        QCOMPARE(Getoond(""), 0.0);
    }

    // The bookings of each button for a post as planned and a post with a deviation.
    void postboekingen_data()
    {
        QTest::addColumn<int>("knop");
        QTest::addColumn<QString>("ldiameter");
        QTest::addColumn<QStringList>("boekingen");
        const QString v = "Vrachtbrief 2024030001";
        QTest::newRow("G") << 0 << "" << QStringList{"B N Q188A 10 31,50 2 " + v};
        QTest::newRow("G, deviation plays no part") << 0 << "Q257A" << QStringList{"B N Q188A 10 31,50 2 " + v};
        QTest::newRow("L") << 1 << "" << QStringList{"B N Q188A 10 31,50 1 " + v, "B N Q188A 10 31,50 3 " + v};
        QTest::newRow("L with deviation") << 1 << "Q257A"
            << QStringList{"K N Q257A 10 31,50 1 " + v + " afwijking", "B N Q188A 10 31,50 3 " + v};
        QTest::newRow("H") << 2 << "Q257A" << QStringList{"B N Q188A 10 31,50 3 " + v};
        QTest::newRow("T") << 3 << "" << QStringList{"B N Q188A -10 -31,50 1 " + v + " korrektie"};
        QTest::newRow("T with deviation") << 3 << "Q257A"
            << QStringList{"K N Q257A -10 -31,50 1 " + v + " afwijking"};
    }
    void postboekingen()
    {
        QFETCH(int, knop);
        QFETCH(QString, ldiameter);
        QFETCH(QStringList, boekingen);
        kk::vrachtbrieven::Postregel post{"N", "Q188A", 31.5, "2*5", "", ldiameter};
        QStringList uit;
        for (const auto& b : kk::vrachtbrieven::Postboekingen(knop, post, Nummer))
            uit << QStringList{b.korrektie ? "K" : "B", b.soort, b.sleutel, b.aantal, b.gewicht,
                               QString::number(b.modus), b.omschrijving}.join(' ');
        QCOMPARE(uit, boekingen);
    }

    // ---- one booking -------------------------------------------------------------------------

    // The journal row carries the mode passed; a booking without a master row adds an error row
    // under the journal row's ID with the mode less 2 for 2 and 3.
    void foutrij_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("foutmodus");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2 (G)") << 2 << 0;
        QTest::newRow("3") << 3 << 1;
    }
    void foutrij()
    {
        QFETCH(int, modus);
        QFETCH(int, foutmodus);
        Uitvoeren("insert into VOORRAADMUTATIE set ID=0");  // the journal's IDs are not the errors' count
        const QStringList voor = Voorraad();
        QVERIFY(BoekVoorraad(Verbinding, "2024-03-15", "Vrachtbrief 1", "H", "16", "2", "7,5", "", modus, "VOORRAADMUTATIE"));
        QCOMPARE(Voorraad(), voor);
        const QString rij = "concat_ws('|',ID,DATUM,OMSCHRIJVING,ARTIKELID,AANTAL,GEWICHT,OPMERKING,SOORT)";
        const QString laatste = "(select max(ID) from VOORRAADMUTATIE)";
        QCOMPARE(Getal("select count(*) from VOORRAADMUTATIE"), 2.0);
        QCOMPARE(Rijen("select concat_ws('|',DATUM,OMSCHRIJVING,ARTIKELID,AANTAL,GEWICHT,OPMERKING,SOORT) "
                       "from VOORRAADMUTATIE where ID=" + laatste),
                 QStringList{"2024-03-15|Vrachtbrief 1|0|2.00|7.50||H"});
        QCOMPARE(Rijen("select " + rij + " from VOORRAADFOUTEN"),
                 Rijen("select " + rij + " from VOORRAADMUTATIE where ID=" + laatste));
        QCOMPARE(Getal("select MUTATIE from VOORRAADMUTATIE where ID=" + laatste), double(modus));
        QCOMPARE(Getal("select MUTATIE from VOORRAADFOUTEN"), double(foutmodus));
    }

    // Each stock kind changes its own column of its own row by the weight or the count, with the
    // sign of its mode; the item code finds its row as the master table keeps it.
    void eenBoeking_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("aantal");
        QTest::addColumn<QString>("gewicht");
        QTest::addColumn<QString>("veranderd");  // the master row's stock values afterwards
        QTest::addColumn<QString>("journaal");
        QTest::newRow("bar 8 on ' 8', ready-made") << "H" << "8" << 2 << "3" << "1,25" << "D| 8|1000.00|11.25|500.00|5.00"
                                                 << "H|1|3.00|1.25|2";
        QTest::newRow("coil, stock down") << "R" << "10" << 1 << "3" << "1,25" << "D|10|2000.00|20.00|598.75|6.00"
                                          << "R|2|3.00|1.25|1";
        QTest::newRow("mesh by count") << "N" << "Q257A" << 3 << "2" << "40,50" << "N|Q257A|200|0" << "N|2|2.00|40.50|3";
        QTest::newRow("negative count adds") << "N" << "Q257A" << 1 << "-2" << "-40,50" << "N|Q257A|202|2"
                                             << "N|2|-2.00|-40.50|1";
        QTest::newRow("support 050 on 0050") << "S" << "050" << 0 << "5" << "7,50" << "S|0050|405|4" << "S|1|5.00|7.50|0";
        QTest::newRow("support as kept") << "S" << "0050" << 2 << "5" << "7,50" << "S|0050|400|9" << "S|1|5.00|7.50|2";
    }
    void eenBoeking()
    {
        QFETCH(QString, soort);
        QFETCH(QString, sleutel);
        QFETCH(int, modus);
        QFETCH(QString, aantal);
        QFETCH(QString, gewicht);
        QFETCH(QString, veranderd);
        QFETCH(QString, journaal);
        QStringList voor = Voorraad();
        const bool fout = BoekVoorraad(Verbinding, "2024-03-15", "x", soort, sleutel, aantal, gewicht, "", modus, "VOORRAADMUTATIE");
        QStringList na = Voorraad();
        QStringList anders;
        for (int i = 0; i < na.size(); ++i)
            if (na[i] != voor[i]) anders << na[i];
        QCOMPARE(anders, QStringList{veranderd});
        QCOMPARE(Journaal(), QStringList{journaal + "|x"});
        QVERIFY(!fout);
        QCOMPARE(Getal("select count(*) from VOORRAADFOUTEN"), 0.0);
    }

    // Kinds outside N, S, R and H book nothing and leave no trace, not even the flag.
    void andereSoortenBoekenNiets()
    {
        const QStringList voor = Voorraad();
        bool fout = false;
        for (const char* k : {"0", "K", "P", "C", "D", "9", ""})
            fout |= BoekVoorraad(Verbinding, "2024-03-15", "x", k, "8", "1", "1", "", 1, "VOORRAADMUTATIE");
        QCOMPARE(Voorraad(), voor);
        QCOMPARE(Getal("select count(*) from VOORRAADMUTATIE"), 0.0);
        QCOMPARE(Getal("select count(*) from VOORRAADFOUTEN"), 0.0);
        QVERIFY(!fout);
    }

    // A deviating mesh books its own weight: the count times its unit weight; an unknown type
    // books weight 0 into both tables.
    void korrektie()
    {
        QString gewicht = "99";
        kk::vrachtbrieven::Korrektie(Verbinding, "2024-03-15", "a", "N", "Q257A", "3", gewicht);
        QCOMPARE(gewicht, QStringLiteral("60,75"));
        QCOMPARE(Getal("select VOORRAAD from NET where NUMID='Q257A'"), 197.0);
        gewicht = "99";
        const bool fout = kk::vrachtbrieven::Korrektie(Verbinding, "2024-03-15", "b", "S", "XX", "2", gewicht);
        QCOMPARE(gewicht, QStringLiteral("0,00"));
        QVERIFY(fout);
        gewicht = "99";
        kk::vrachtbrieven::Korrektie(Verbinding, "2024-03-15", "c", "H", "8", "2", gewicht);
        QCOMPARE(gewicht, QStringLiteral("99"));
        QCOMPARE(Journaal(), (QStringList{"N|2|3.00|60.75|1|a", "S|0|2.00|0.00|1|b"}));
        QCOMPARE(Rijen("select concat_ws('|',SOORT,AANTAL,GEWICHT,MUTATIE) from VOORRAADFOUTEN"),
                 QStringList{"S|2.00|0.00|1"});
    }

    // ---- state changes -----------------------------------------------------------------------

    // "G" puts every bookable post of the waybill's schedules in ready-made stock: net weights,
    // 2*5 as 10, diameter 8 on " 8", support 050 on 0050, coil for the stirrup automat, the half
    // circle as straight bar; the bar without master row goes to the errors with mode 0.
    void gereedmelden()
    {
        const QStringList voor = Voorraad();
        Boekingsuitslag u = kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 0, 0).waarde;
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        QVERIFY(u.voorraadFout);
        QCOMPARE(Status(1), QStringLiteral("1"));
        QCOMPARE(Journaal(), (QStringList{"H|0|2.00|7.00|2|" + G.mid(1), "H|1|10.00|3.95|2|" + G.mid(1),
                                          "H|3|3.00|5.00|2|" + G.mid(1), "N|1|6.00|63.00|2|" + G.mid(1),
                                          "R|2|4.00|12.34|2|" + G.mid(1), "S|1|20.00|30.00|2|" + G.mid(1)}));
        QCOMPARE(Rijen("select concat_ws('|',f.SOORT,f.ARTIKELID,f.MUTATIE,f.DATUM) from VOORRAADFOUTEN f "
                       "join VOORRAADMUTATIE m on m.ID=f.ID and m.SOORT=f.SOORT and m.GEWICHT=f.GEWICHT"),
                 QStringList{"H|0|0|2024-03-15"});
        QStringList na = Voorraad();
        QCOMPARE(na, (QStringList{"D| 8|1000.00|13.95|500.00|5.00", "D|10|2000.00|20.00|600.00|18.34",
                                  "D|12|3000.00|35.00|700.00|7.00", "N|Q188A|100|7", "N|Q257A|200|2",
                                  "N|Q335A|300|3", "S|0050|400|24"}));
        QVERIFY(na != voor);
    }

    // "G" then "H": the ready-made stock is back where it was, two journal rows per post.
    void gereedEnHerstellen()
    {
        const QStringList voor = Voorraad();
        QVERIFY(kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 0, 0).waarde.gelukt);
        QVERIFY(kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 2, 1).waarde.gelukt);
        QCOMPARE(Status(1), QStringLiteral("0"));
        QCOMPARE(Voorraad(), voor);
        QCOMPARE(Rijen("select concat(SOORT,ARTIKELID,AANTAL,'/',group_concat(MUTATIE order by MUTATIE)) "
                       "from VOORRAADMUTATIE group by SOORT,ARTIKELID,AANTAL order by 1"),
                 (QStringList{"H02.00/2,3", "H110.00/2,3", "H33.00/2,3", "N16.00/2,3", "R24.00/2,3", "S120.00/2,3"}));
    }

    // "G", "L", "T": the stock is back where it was; "T" books mode 1 with negative count and
    // weight and " korrektie" in its description.
    void gereedLeverenTerug()
    {
        const QStringList voor = Voorraad();
        QVERIFY(kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 0, 0).waarde.gelukt);
        QVERIFY(kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 1, 1).waarde.gelukt);
        QCOMPARE(Status(1), QStringLiteral("2"));
        QCOMPARE(Getal("select VOORRAAD from NET where NUMID='Q188A'"), 94.0);
        QCOMPARE(Getal("select GVOORRAAD from NET where NUMID='Q188A'"), 1.0);
        QVERIFY(kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 3, 2).waarde.gelukt);
        QCOMPARE(Status(1), QStringLiteral("0"));
        QCOMPARE(Voorraad(), voor);
        QCOMPARE(Journaal("OMSCHRIJVING like '% korrektie'"),
                 (QStringList{"H|0|-2.00|-7.00|1|Vrachtbrief 2024030001 korrektie",
                              "H|1|-10.00|-3.95|1|Vrachtbrief 2024030001 korrektie",
                              "H|3|-3.00|-5.00|1|Vrachtbrief 2024030001 korrektie",
                              "N|1|-6.00|-63.00|1|Vrachtbrief 2024030001 korrektie",
                              "R|2|-4.00|-12.34|1|Vrachtbrief 2024030001 korrektie",
                              "S|1|-20.00|-30.00|1|Vrachtbrief 2024030001 korrektie"}));
    }

    // A mesh delivered as "Q257A": that type's stock goes down by the count at its own weight,
    // the planned type leaves the ready-made stock as any post.
    void leverenMetAfwijking()
    {
        Uitvoeren("update P00000001 set LDIAMETER='Q257A' where ID=4");
        QVERIFY(kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 0, 0).waarde.gelukt);
        QVERIFY(kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 1, 1).waarde.gelukt);
        QCOMPARE(Rijen("select concat_ws('|',NUMID,VOORRAAD,GVOORRAAD) from NET order by NUMID"),
                 (QStringList{"Q188A|100|1", "Q257A|194|2", "Q335A|300|3"}));
        QCOMPARE(Journaal("SOORT='N' and MUTATIE in (1,3)"),
                 (QStringList{"N|1|6.00|63.00|3|Vrachtbrief 2024030001",
                              "N|2|6.00|121.50|1|Vrachtbrief 2024030001 afwijking"}));
    }

    // A type typed in lower case books on its master row as the server finds it, however many
    // posts share it.
    void codesZoalsDeServerZeVindt()
    {
        Uitvoeren("update P00000001 set DIAMETER='q188a' where ID=4");
        Uitvoeren("update P00000001 set KKID=2, SOORT='N', DIAMETER='Q188A', AANTAL='1', NGEWICHT=10.5 where ID=8");
        QVERIFY(kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 0, 0).waarde.gelukt);
        QCOMPARE(Getal("select GVOORRAAD from NET where NUMID='Q188A'"), 8.0);
        QCOMPARE(Journaal("SOORT='N'"), (QStringList{"N|1|1.00|10.50|2|Vrachtbrief 2024030001",
                                                     "N|1|6.00|63.00|2|Vrachtbrief 2024030001"}));
    }

    // A project whose net flag is not "J" books gross weights.
    void brutogewicht()
    {
        QVERIFY(kk::vrachtbrieven::WijzigStatus(Verbinding, 2, 0, 0).waarde.gelukt);
        QCOMPARE(Journaal(), QStringList{"H|1|1.00|1.25|2|Vrachtbrief 2024030002"});
    }

    // A button on an unsaved waybill, or one that does not belong to the state on screen,
    // changes nothing.
    void geenWijziging()
    {
        const QStringList voor = Voorraad();
        Boekingsuitslag u = kk::vrachtbrieven::WijzigStatus(Verbinding, 0, 0, 0).waarde;
        QVERIFY(!u.gelukt);
        QVERIFY(u.melding.isEmpty());
        u = kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 1, 0).waarde;
        QVERIFY(!u.gelukt);
        QVERIFY(!u.melding.isEmpty());
        QCOMPARE(Status(1), QStringLiteral("0"));
        QCOMPARE(Voorraad(), voor);
        QCOMPARE(Getal("select count(*) from VOORRAADMUTATIE"), 0.0);
    }

    // Two workstations press "G" on the same waybill, both showing state 0: the stock is booked
    // once, and the second learns that another was first.
    void tweeWerkplekken()
    {
        kk::DbVerbinding tweede;
        tweede.Open(db->Verbindingstekst(), {Sessiemodus()});
        Boekingsuitslag eerste = kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 0, 0).waarde;
        QVERIFY(eerste.gelukt);
        const QStringList na = Voorraad();
        const double rijen = Getal("select count(*) from VOORRAADMUTATIE");
        Boekingsuitslag later = kk::vrachtbrieven::WijzigStatus(tweede, 1, 0, 0).waarde;
        QVERIFY(!later.gelukt);
        QVERIFY(!later.melding.isEmpty());
        QCOMPARE(Voorraad(), na);
        QCOMPARE(Getal("select count(*) from VOORRAADMUTATIE"), rijen);
        QCOMPARE(Status(1), QStringLiteral("1"));
        // The same press again on the first workstation (a double click) books nothing either.
        QVERIFY(!kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 0, 0).waarde.gelukt);
        QCOMPARE(Getal("select count(*) from VOORRAADMUTATIE"), rijen);
        tweede.Close();
    }

    // A statement that fails part-way (a stock column that cannot hold its new value) books
    // nothing: no journal row, no stock, no error row, and the waybill keeps its state. The user
    // is told which stock of which item, and what the column holds.
    void foutHalverwege_data()
    {
        QTest::addColumn<QString>("vooraf");
        QTest::addColumn<QString>("melding");
        const QString niets = "; er is niets geboekt en de status is niet gewijzigd";
        QTest::newRow("netten") << "update P00000001 set AANTAL='200000' where ID=4"
                                << "De voorraad in kolom GVOORRAAD van net Q188A zou buiten het bereik van -99999 "
                                   "tot 99999 komen" + niets;
        QTest::newRow("staaf") << "update DIAMETER set GVOORRAAD=99999999 where NUMID=' 8'"
                               << "De voorraad in kolom GVOORRAAD van diameter 8 zou buiten het bereik van "
                                  "-99999999,99 tot 99999999,99 komen" + niets;
        QTest::newRow("rol") << "update DIAMETER set GVOORRAADR=99999999 where NUMID='10'"
                             << "De voorraad in kolom GVOORRAADR van diameter 10 zou buiten het bereik van "
                                "-99999999,99 tot 99999999,99 komen" + niets;
    }
    void foutHalverwege()
    {
        QFETCH(QString, vooraf);
        QFETCH(QString, melding);
        Uitvoeren(vooraf);
        const QStringList voor = Voorraad();
        Boekingsuitslag u;
        {
            kk::Opdrachtenlijst lijst(Verbinding);
            u = kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 0, 0).waarde;
            NietsNaDeWeigering(lijst.opdrachten);
        }
        QVERIFY(!u.gelukt);
        QCOMPARE(u.melding, melding);
        QVERIFY(!u.voorraadFout);
        QCOMPARE(Status(1), QStringLiteral("0"));
        QCOMPARE(Voorraad(), voor);
        QCOMPARE(Getal("select count(*) from VOORRAADMUTATIE"), 0.0);
        QCOMPARE(Getal("select count(*) from VOORRAADFOUTEN"), 0.0);
        QVERIFY(!Verbinding.InTransactie());
    }

    // The session killed at every statement of a state change with stock, before the statement
    // leaves or once the server carried it out: nothing is stored and that is said at once,
    // without a look, but for the COMMIT, whose lost answer is looked for and found stored, and
    // for the transaction's begin, which is sent again on a new session. Not stored, the stock and
    // the state are as they were, and pressed again the button books it all once; stored, it is
    // booked whole.
    void statusBreukBijElkeOpdracht_data()
    {
        QTest::addColumn<int>("knop");
        QTest::addColumn<QString>("opdracht");  // its beginning
        QTest::addColumn<int>("overslaan");     // earlier statements that begin the same
        QTest::addColumn<bool>("uitgevoerd");
        QTest::addColumn<QStringList>("geboekt");
        for (int knop : {0, 1}) {
            Beginstand(knop);
            QStringList opdrachten;
            {
                kk::Opdrachtenlijst lijst(Verbinding);
                kk::vrachtbrieven::WijzigStatus(Verbinding, 1, knop, knop);
                opdrachten = lijst.opdrachten;
            }
            const QStringList geboekt = Geboekt();
            for (int i = 0; i < opdrachten.size(); ++i) {
                // Known by its beginning, before the values a run of its own puts in (journal IDs).
                const QString o = opdrachten[i].left(60);
                int overslaan = 0;
                for (int j = 0; j < i; ++j) overslaan += opdrachten[j].startsWith(o) ? 1 : 0;
                for (bool uitgevoerd : {false, true})
                    QTest::addRow("%s %02d %s, %s", knop ? "L" : "G", i + 1, qPrintable(o.left(48)),
                                  uitgevoerd ? "answer lost" : "not sent")
                        << knop << o << overslaan << uitgevoerd << geboekt;
            }
        }
    }
    void statusBreukBijElkeOpdracht()
    {
        QFETCH(int, knop);
        QFETCH(QString, opdracht);
        QFETCH(int, overslaan);
        QFETCH(bool, uitgevoerd);
        QFETCH(QStringList, geboekt);
        Beginstand(knop);
        const QStringList voor = Geboekt();
        std::optional<kk::Openstaand<Boekingsuitslag>> onbeslist;
        std::optional<kk::Opslag<Boekingsuitslag>> u;
        bool gekeken = false;
        {
            kk::Sessiebreuk breuk(Verbinding, db->Verbindingstekst(), opdracht, uitgevoerd, overslaan,
                                  {Sessiemodus()});
            u = kk::vrachtbrieven::WijzigStatus(Verbinding, 1, knop, knop, onbeslist);
            QVERIFY(breuk.gebroken);
            gekeken = breuk.Daarna(Statuslook);
        }
        QVERIFY(!onbeslist);
        MeldOpslag(*u);
        // The mark's clearing comes after the COMMIT's answer: the save stands, and the next
        // statement connects anew.
        const bool begin = opdracht == QLatin1String("START TRANSACTION") || opdracht.startsWith("delete from OPSLAGMERK");
        const bool commit = opdracht == QLatin1String("COMMIT");
        if (begin) {
            QVERIFY(u->Bewaard() && !u->naBreuk);
            QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        } else if (commit && uitgevoerd) {
            QCOMPARE(u->stand, kk::Opslagstand::Bewaard);
            QVERIFY(u->naBreuk);
            QCOMPARE(dialogen.berichten, QStringList{VerbrokenWelOpgeslagen()});
        } else {
            QCOMPARE(u->stand, kk::Opslagstand::NietBewaard);
            QCOMPARE(dialogen.berichten, QStringList{VerbrokenNietOpgeslagen()});
            // Only the driver's answer to a COMMIT on a killed session leaves it to the look.
            if (!commit) QVERIFY(!gekeken);
        }
        if (u->Bewaard()) {
            QVERIFY(u->waarde.gelukt);
            QVERIFY(u->waarde.voorraadFout);  // the bar whose diameter has no master row
            QCOMPARE(Geboekt(), geboekt);
            return;
        }
        QCOMPARE(Geboekt(), voor);
        const auto opnieuw = kk::vrachtbrieven::WijzigStatus(Verbinding, 1, knop, knop, onbeslist);
        QVERIFY(opnieuw.Bewaard() && !opnieuw.naBreuk);
        QVERIFY2(opnieuw.waarde.gelukt, qPrintable(opnieuw.waarde.melding));
        QCOMPARE(Geboekt(), geboekt);
    }

    // The link goes silent at the COMMIT of "G" while the server keeps the session, its
    // transaction and its locks: the program shows itself busy while it waits for the answer and
    // looks, ends the session on the server, and says what is stored; the waybill and the stock
    // rows are free for another workstation at once.
    void stilleVerbinding_data()
    {
        QTest::addColumn<bool>("na");
        QTest::newRow("commit kwam niet aan") << false;
        QTest::newRow("commit uitgevoerd, antwoord weg") << true;
    }
    void stilleVerbinding()
    {
        QFETCH(bool, na);
        const kk::Installatie inst = kk::Installatie::Lees();
        if (!kk::Breuktestmogelijk()) return;
        kk::Tussenstation station(inst.poort, "COMMIT", na ? kk::Tussenstation::Breuk::StilNa : kk::Tussenstation::Breuk::StilVoor);
        QVERIFY(station.Poort() > 0);
        const QString tekst = station.Verbindingstekst(db->Naam());
        QVERIFY(!tekst.isEmpty());
        kk::DbVerbinding v;
        v.Open(tekst, {Sessiemodus()});
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst(), {Sessiemodus()});
        const qlonglong oud = v.Vraag("select connection_id()").rijen.value(0).value(0).toLongLong();
        const QStringList voor = Geboekt();
        QList<bool> bezig;
        bool gekeken = false;
        v.proefonderbreking = [&](const QString& o, bool uitgevoerd) {
            if (uitgevoerd) return false;
            bezig << Wachtcursor();
            gekeken |= o == Statuslook;
            return false;
        };
        const auto u = kk::vrachtbrieven::WijzigStatus(v, 1, 0, 0);
        v.proefonderbreking = nullptr;
        QCOMPARE(station.Gebroken(), 1);
        QVERIFY(gekeken);
        QVERIFY(!bezig.isEmpty() && !bezig.contains(false));
        QVERIFY(!Wachtcursor());
        QCOMPARE(u.stand, na ? kk::Opslagstand::Bewaard : kk::Opslagstand::NietBewaard);
        QCOMPARE(u.naBreuk, na);
        MeldOpslag(u);
        QCOMPARE(dialogen.berichten, QStringList{na ? VerbrokenWelOpgeslagen() : VerbrokenNietOpgeslagen()});
        QCOMPARE(ander.Vraag("select count(*) from information_schema.PROCESSLIST where ID=?", {oud}).rijen.value(0).value(0).toLongLong(),
                 0LL);
        QCOMPARE(kk::Slotbezet(ander, {"VRACHTBRIEF", "DIAMETER", "NET", "SUPPORT", "P00000001"}), QString());
        if (na) QCOMPARE(Status(1), QStringLiteral("1"));
        else QCOMPARE(Geboekt(), voor);
    }

    // ---- a row held by another workstation ---------------------------------------------------

    // Another workstation holds a row that a step of a state change or of a deviation save must
    // change or read locked: the save waits its bound (shortened here), stores nothing of itself,
    // says so in words, and once the lock is gone, pressed again, books it all once.
    void onderSlot_data()
    {
        QTest::addColumn<int>("knop");  // 0 "G", 1 "L"; -1 a deviation save on the delivered waybill 3
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("geboekt");
        const QList<QPair<int, QStringList>> gevallen{
            {0, {"VRACHTBRIEF where ID=1", "P00000001 where ID=2", "DIAMETER where NUMID='10'",
                 "NET where NUMID='Q188A'", "SUPPORT where NUMID='0050'", "VOORRAADMUTATIE", "VOORRAADFOUTEN"}},
            {1, {"NET where NUMID='Q257A'", "DIAMETER where NUMID=' 8'", "VOORRAADFOUTEN"}},
            {-1, {"VRACHTBRIEF where ID=3", "P00000001 where ID=13", "NET where NUMID='Q335A'", "VOORRAADMUTATIE"}}};
        for (const auto& [knop, sloten] : gevallen) {
            Beginstand(std::max(knop, 0));
            Slotstap(knop);
            const QStringList geboekt = Slotstand();
            for (const QString& slot : sloten)
                QTest::addRow("%s, %s", knop < 0 ? "deviation" : knop ? "L" : "G", qPrintable(slot))
                    << knop << slot << geboekt;
        }
    }
    void onderSlot()
    {
        QFETCH(int, knop);
        QFETCH(QString, slot);
        QFETCH(QStringList, geboekt);
        Beginstand(std::max(knop, 0));
        const QStringList voor = Slotstand();
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst(), {Sessiemodus()});
        kk::Opslag<Boekingsuitslag> u;
        {
            kk::Slotwacht wacht(Verbinding, ander, slot);
            u = Slotstap(knop);
        }
        QCOMPARE(u.stand, kk::Opslagstand::NietBewaard);
        MeldOpslag(u);
        QVERIFY2(kk::GeenSlotweigering(dialogen.berichten).isEmpty(), qPrintable(kk::GeenSlotweigering(dialogen.berichten)));
        QVERIFY(!Verbinding.InTransactie());
        QCOMPARE(Slotstand(), voor);
        const kk::Opslag<Boekingsuitslag> opnieuw = Slotstap(knop);
        QVERIFY(opnieuw.Bewaard());
        QVERIFY2(opnieuw.waarde.gelukt, qPrintable(opnieuw.waarde.melding));
        QCOMPARE(Slotstand(), geboekt);
    }

    // ---- deviations --------------------------------------------------------------------------

    // On a delivered waybill a changed deviation takes the new item out of the stock and returns
    // the one booked before; in the other states only the post changes.
    void afwijkingen_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("oud");
        QTest::addColumn<QString>("nieuw");
        QTest::addColumn<QStringList>("net");  // NUMID|VOORRAAD afterwards
        QTest::addColumn<QStringList>("journaal");
        const QString a = "|1|Vrachtbrief 2024030003 afwijking";
        QTest::newRow("none to Q335A") << 2 << "" << "Q335A" << QStringList{"Q188A|112", "Q257A|200", "Q335A|288"}
                                       << QStringList{"N|1|-12.00|-126.00" + a, "N|3|12.00|360.00" + a};
        QTest::newRow("Q335A back to none") << 2 << "Q335A" << " " << QStringList{"Q188A|88", "Q257A|200", "Q335A|312"}
                                            << QStringList{"N|1|12.00|126.00" + a, "N|3|-12.00|-360.00" + a};
        QTest::newRow("Q335A to Q257A") << 2 << "Q335A" << "Q257A" << QStringList{"Q188A|100", "Q257A|188", "Q335A|312"}
                                        << QStringList{"N|2|12.00|243.00" + a, "N|3|-12.00|-360.00" + a};
        QTest::newRow("created") << 0 << "" << "Q335A" << QStringList{"Q188A|100", "Q257A|200", "Q335A|300"}
                                 << QStringList{};
        QTest::newRow("reported ready") << 1 << "Q257A" << "" << QStringList{"Q188A|100", "Q257A|200", "Q335A|300"}
                                        << QStringList{};
    }
    void afwijkingen()
    {
        QFETCH(int, status);
        QFETCH(QString, oud);
        QFETCH(QString, nieuw);
        QFETCH(QStringList, net);
        QFETCH(QStringList, journaal);
        Uitvoeren("update VRACHTBRIEF set BEWERKING=? where ID=3", {status});
        Uitvoeren("update P00000001 set LDIAMETER=? where ID=13", {oud});
        Afwijkingsregel mesh{13, "N", "Q188A", nieuw, oud, "126,00", "3*4"};
        Afwijkingsregel ongewijzigd{14, "0", "8", "", "", "1,00", "1"};
        Boekingsuitslag u =
            kk::vrachtbrieven::BewaarAfwijkingen(Verbinding, 3, "P00000001", status, {mesh, ongewijzigd}).waarde;
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        QCOMPARE(Rijen("select LDIAMETER from P00000001 where ID=13"), QStringList{nieuw.trimmed()});
        QCOMPARE(Rijen("select concat_ws('|',NUMID,VOORRAAD) from NET order by NUMID"), net);
        QCOMPARE(Journaal(), journaal);
    }

    // The post changed on another workstation since the view loaded it (its count and weight): the
    // rebooking moves what the post holds as stored, not what the view shows.
    void afwijkingVanOpgeslagenPost()
    {
        Uitvoeren("update VRACHTBRIEF set BEWERKING=2 where ID=3");
        Uitvoeren("update P00000001 set LDIAMETER='', AANTAL='2*4', NGEWICHT=84, BGEWICHT=84 where ID=13");
        const Afwijkingsregel geladen{13, "N", "Q188A", "Q335A", "", "126,00", "3*4"};
        const auto u = kk::vrachtbrieven::BewaarAfwijkingen(Verbinding, 3, "P00000001", 2, {geladen});
        QVERIFY2(u.Bewaard() && u.waarde.gelukt, qPrintable(u.waarde.melding));
        const QString a = "|1|Vrachtbrief 2024030003 afwijking";
        QCOMPARE(Journaal(), (QStringList{"N|1|-8.00|-84.00" + a, "N|3|8.00|240.00" + a}));
        QCOMPARE(Rijen("select concat_ws('|',NUMID,VOORRAAD) from NET order by NUMID"),
                 (QStringList{"Q188A|108", "Q257A|200", "Q335A|292"}));
    }

    // Deviations saved while the look after a break cannot tell, then changed and saved again:
    // the first turns out stored, the change is not booked on top of it, and the outcome says so.
    void afwijkingenGewijzigdNaOnbekend()
    {
        Beginstand(0);
        const Afwijkingsregel eerst{13, "N", "Q188A", "Q335A", "", "126,00", "3*4"};
        const Afwijkingsregel daarna{13, "N", "Q188A", "Q257A", "", "126,00", "3*4"};
        std::optional<kk::Openstaand<Boekingsuitslag>> onbeslist;
        kk::Opslag<Boekingsuitslag> u;
        {
            kk::Commitbreuk breuk(Verbinding, db->Verbindingstekst(), true, "select", QString(), {Sessiemodus()});
            u = kk::vrachtbrieven::BewaarAfwijkingen(Verbinding, 3, "P00000001", 2, {eerst}, onbeslist);
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(u.stand, kk::Opslagstand::Onbekend);
        const QStringList stand = Slotstand();
        QCOMPARE(Rijen("select LDIAMETER from P00000001 where ID=13"), QStringList{"Q335A"});
        u = kk::vrachtbrieven::BewaarAfwijkingen(Verbinding, 3, "P00000001", 2, {daarna}, onbeslist);
        QVERIFY(u.Bewaard());
        QVERIFY(u.latereNietBewaard);
        QVERIFY(!onbeslist);
        QCOMPARE(Slotstand(), stand);
        MeldOpslag(u);
        QCOMPARE(dialogen.berichten, QStringList{VerbrokenEerderOpgeslagen()});
    }

    // A five-character mesh type is kept whole, also in a post table made when the column held
    // four characters; the table is widened without changing what it holds, and booked as typed.
    void afwijkingBlijftHeel()
    {
        Uitvoeren("alter table P00000001 modify LDIAMETER Char(4) default ''");
        Uitvoeren("update P00000001 set LDIAMETER='Q18' where ID=12");
        Afwijkingsregel mesh{13, "N", "Q188A", "Q257A", "", "126,00", "3*4"};
        Boekingsuitslag u = kk::vrachtbrieven::BewaarAfwijkingen(Verbinding, 3, "P00000001", 2, {mesh}).waarde;
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        QCOMPARE(Rijen("select LDIAMETER from P00000001 where ID=13"), QStringList{"Q257A"});
        QCOMPARE(Rijen("select LDIAMETER from P00000001 where ID=12"), QStringList{"Q18"});
        QCOMPARE(Getal("select VOORRAAD from NET where NUMID='Q257A'"), 188.0);
        QCOMPARE(Rijen("select group_concat(COLUMN_NAME order by ORDINAL_POSITION) from information_schema.COLUMNS "
                       "where TABLE_SCHEMA=database() and TABLE_NAME='p00000001'"),
                 QStringList{"ID,NUMID,NUMMER,DIAMETER,EGEWICHT,AANTAL,KNIPBEW,BUIGBEW,BUIGD,LENGTE,KLENGTE,KLENGTE2,"
                             "BGEWICHT,NGEWICHT,KLEUR,HULPWAP,BESTEMMING,OPMERKING,DEEL1,DEEL2,DEEL3,DEEL4,SOORT,LAS,"
                             "LDIAMETER,KKID"});
        // Delivering it books the whole type as well.
        Uitvoeren("update VRACHTBRIEF set BEWERKING=1 where ID=3");
        QVERIFY(kk::vrachtbrieven::WijzigStatus(Verbinding, 3, 1, 1).waarde.gelukt);
        QCOMPARE(Journaal("MUTATIE=1 and OMSCHRIJVING like '% afwijking' and ARTIKELID=2 and AANTAL=12"),
                 (QStringList{"N|2|12.00|243.00|1|Vrachtbrief 2024030003 afwijking",
                              "N|2|12.00|243.00|1|Vrachtbrief 2024030003 afwijking"}));
        // New post tables get the wide column.
        QString nieuw = "P00000009";
        MaakTabel(nieuw);
        Uitvoeren("insert into P00000009 (LDIAMETER) values ('Q257A')");
        QCOMPARE(Rijen("select LDIAMETER from P00000009"), QStringList{"Q257A"});
    }

    // A code its master table does not hold is refused at the save too, whether or not the cell
    // was left: nothing is written. A deviation on a spiral is looked up among the diameters and
    // books nothing.
    void afwijkingNietAanwezig()
    {
        Afwijkingsregel fout{13, "N", "Q188A", "Q999Z", "", "126,00", "3*4"};
        Afwijkingsregel spiraal{14, "0", "8", "10", "", "1,00", "1"};
        Boekingsuitslag u = kk::vrachtbrieven::BewaarAfwijkingen(Verbinding, 3, "P00000001", 2, {spiraal, fout}).waarde;
        QVERIFY(!u.gelukt);
        QCOMPARE(u.melding, QStringLiteral("Niet aanwezig"));
        QCOMPARE(u.postID, 13);
        QCOMPARE(Rijen("select LDIAMETER from P00000001 where ID in (13,14) order by ID"), (QStringList{"", ""}));
        u = kk::vrachtbrieven::BewaarAfwijkingen(Verbinding, 3, "P00000001", 2, {spiraal}).waarde;
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        QCOMPARE(Rijen("select LDIAMETER from P00000001 where ID=14"), QStringList{"10"});
        QCOMPARE(Getal("select count(*) from VOORRAADMUTATIE"), 0.0);
        // A post table name outside its pattern never reaches a statement.
        u = kk::vrachtbrieven::BewaarAfwijkingen(Verbinding, 3, "P00000001;drop table NET", 2, {spiraal}).waarde;
        QVERIFY(!u.gelukt);
        QCOMPARE(Getal("select count(*) from NET"), 3.0);
    }

    // A rebooking that fails part-way leaves the posts and the stock as they were; a waybill
    // whose state another workstation changed, or a deviation changed meanwhile, is not saved.
    void afwijkingenAllesOfNiets()
    {
        Uitvoeren("update NET set VOORRAAD=99990 where NUMID='Q335A'");
        // The count the post holds, not the one the view shows, is rebooked.
        Uitvoeren("update P00000001 set AANTAL='-30000' where ID=13");
        Afwijkingsregel eerst{14, "0", "8", "10", "", "1,00", "1"};
        Afwijkingsregel mesh{13, "N", "Q188A", "Q335A", "", "126,00", "3*4"};
        const QStringList voor = Voorraad();
        Boekingsuitslag u;
        {
            kk::Opdrachtenlijst lijst(Verbinding);
            u = kk::vrachtbrieven::BewaarAfwijkingen(Verbinding, 3, "P00000001", 2, {eerst, mesh}).waarde;
            NietsNaDeWeigering(lijst.opdrachten);
        }
        QVERIFY(!u.gelukt);
        QCOMPARE(u.melding, QStringLiteral("De voorraad in kolom VOORRAAD van net Q335A zou buiten het bereik van "
                                           "-99999 tot 99999 komen; er is niets geboekt"));
        QCOMPARE(Rijen("select LDIAMETER from P00000001 where ID in (13,14) order by ID"), (QStringList{"", ""}));
        QCOMPARE(Voorraad(), voor);
        QCOMPARE(Getal("select count(*) from VOORRAADMUTATIE"), 0.0);

        mesh.aantal = "1";
        u = kk::vrachtbrieven::BewaarAfwijkingen(Verbinding, 3, "P00000001", 1, {mesh}).waarde;
        QVERIFY(!u.gelukt);
        Uitvoeren("update P00000001 set LDIAMETER='Q257A' where ID=13");
        u = kk::vrachtbrieven::BewaarAfwijkingen(Verbinding, 3, "P00000001", 2, {mesh}).waarde;
        QVERIFY(!u.gelukt);
        QCOMPARE(u.postID, 13);
        QCOMPARE(Rijen("select LDIAMETER from P00000001 where ID=13"), QStringList{"Q257A"});
        QCOMPARE(Voorraad(), voor);
    }
};

KK_TESTSUITE(tst_voorraad, TstVoorraad, Widgets)
#include "tst_voorraad.moc"
