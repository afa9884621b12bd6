// The state change books a waybill's posts over the set. Its rows are held against the bookings
// made one post at a time through the single booking (the reference): the stock, the journal in
// its order and the error rows, on a fixture full of corners. Its statements do not grow with
// the posts.
#include "Commitbreuk.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Opslag.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "waybills/Voorraad.h"

#include <QtTest>

using namespace modKnikkaarten;
using kk::vrachtbrieven::Boekingsuitslag;

namespace {

const QString NummerVoorraadboekingen = QStringLiteral("2024030001");
const QStringList TabellenVoorraadboekingen{"PROJECT", "KNIKKAART", "DIAMETER", "NET", "SUPPORT", "VRACHTBRIEF", "P00000001"};

// Waybill 1 carries schedules 1 and 2 of project 1 (net weights); schedule 3 is on no waybill.
// Master rows: diameter 12 twice (the first row books), no 16; no mesh X100; supports kept with
// and without a leading zero.
void VulVoorraadboekingen()
{
    for (const QString& t : TabellenVoorraadboekingen + QStringList{"VOORRAADMUTATIE", "VOORRAADFOUTEN"}) Uitvoeren("delete from " + t);
    Uitvoeren("insert into PROJECT (ID,NUMID,NETTOJN) values (1,'0001','J')");
    Uitvoeren("insert into KNIKKAART (ID,NUMID,VRNR) values (1,'0001',?),(2,'0002',?),(3,'0003','')", {NummerVoorraadboekingen, NummerVoorraadboekingen});
    Uitvoeren("insert into VRACHTBRIEF (ID,NUMID,KOPID,DATUM,BEWERKING) values (1,?,1,'2024-03-15',0)", {NummerVoorraadboekingen});
    Uitvoeren("insert into DIAMETER (ID,NUMID,VOORRAAD,GVOORRAAD,VOORRAADR,GVOORRAADR) values "
              "(1,' 8',1000,10,500,5),(2,'10',2000,20,600,6),(3,'12',3000,30,700,7),(4,'20',50,0,0,0),"
              "(5,'12',9,9,9,9)");
    Uitvoeren("insert into NET (ID,NUMID,GEWICHT,VOORRAAD,GVOORRAAD) values "
              "(1,'Q188A',10.5,100,1),(2,'Q257A',20.25,200,2),(3,'Q335A',30,300,3),(4,'R188A',7.33,40,0)");
    Uitvoeren("insert into SUPPORT (ID,NUMID,GEWICHT,VOORRAAD,GVOORRAAD) values "
              "(1,'0050',1.5,400,4),(2,'12',2.5,50,0),(3,'015',3.1,60,0)");
    // SOORT, DIAMETER, AANTAL, BUIGBEW, NGEWICHT, LDIAMETER, KKID
    Uitvoeren("insert into P00000001 (SOORT,DIAMETER,AANTAL,BUIGBEW,NGEWICHT,BGEWICHT,LDIAMETER,KKID) values "
              "('9','8','2*5','M',3.95,99,'',1),"          // count of a product, diameter right-aligned
              "('9','10','4','A',12.34,99,'',1),"          // coil
              "('9',' 8','3','a',1.11,99,'',1),"           // a lower-case bending code is no automat
              "('H','12','3','',5.5,99,'',2),"             // half circle on the first row of 12
              "('N','Q188A','6','',63,99,'',2),"
              "('N','q188a','1','',10.5,99,'',2),"         // the same mesh typed otherwise
              "('N','Q188A','2*3','',63,99,'Q257A',2),"    // delivered as another type
              "('N','Q257A','5','',101.25,99,'Q999Z',1),"  // delivered as a type nobody keeps
              "('N','X100','2','',20,99,'',1),"            // no master row
              "('S','050','20','',30,99,'',2),"            // found with a leading zero
              "('S','12','7','',17.5,99,'15',2),"          // deviation found with a leading zero, weighed as typed
              "('S','99','1','',1,99,'',2),"               // no master row, not with a zero either
              "('9','16','2','M',7,99,'',1),"              // no master row
              "('9','8','2.5','M',0.99,99,'',1),"          // a half count goes to the even neighbour
              "('9','8','3.5','M',1.01,99,'',1),"
              "('9','10','-3','A',-2.5,99,'',1),"          // a negative count
              "('9','12','1','M',0.89,99,'Q188A',1),"      // a bar cannot deviate: its deviation books nothing
              "('0','8','1','',1,99,'',1),"                // spiral, quarter circle, fitted mesh, construction
              "('K','8','1','',1,99,'',1),"                // item and sundry book nothing
              "('P','Q188A','1','',1,99,'',1),"
              "('C','K1','1','',1,99,'',1),"
              "('D','X','1','',1,99,'',1),"
              "('n','Q188A','1','',1,99,'',1),"            // nor does a kind in lower case
              "('N','Q188A',' 1 0','',105,99,'',2),"       // blanks inside a count
              "('N','R188A','1*2.5','',18.33,99,'',2),"
              "('N','R188A','3','',21.99,99,'r188a',2),"   // deviation to its own type
              "('S','050','1','',1.5,99,'0050',2),"
              "('H','20','2','',0.01,99,'',2),"
              "('N','Q188A','abc','',0,99,'',2),"          // a count without a number
              "('N','Q335A','&H10','',480,99,'',2),"       // a hexadecimal count
              "('9','\t10','1','M',0.62,99,'',2),"         // a tab before the diameter
              "('N','Q335A','2','',60,99,' Q188A\t',2),"   // blanks around the deviation
              "('9','\u00a010','1','M',0.62,99,'',2),"     // a no-break space before the diameter
              "('N','Q335A','1','',30,99,'\u2003Q257A\u00a0',2)," // other blanks around the deviation
              "('9','8','5','M',100,100,'',3)");           // on no waybill
}

QStringList RijenVoorraadboekingen(kk::DbVerbinding& v, const QString& opdracht)
{
    QStringList uit;
    for (const auto& rij : v.Vraag(opdracht).rijen) uit << rij.value(0).toString();
    return uit;
}

// Everything a state change may write: the stock of every master row, the journal in the order
// of its IDs with each row's error row beside it, error rows without a journal row, the state.
QStringList Uitkomst(kk::DbVerbinding& v)
{
    QStringList uit;
    uit << RijenVoorraadboekingen(v, "select concat_ws('|','D',ID,NUMID,VOORRAAD,GVOORRAAD,VOORRAADR,GVOORRAADR) from DIAMETER union all "
                    "select concat_ws('|','N',ID,NUMID,VOORRAAD,GVOORRAAD) from NET union all "
                    "select concat_ws('|','S',ID,NUMID,VOORRAAD,GVOORRAAD) from SUPPORT order by 1");
    uit << RijenVoorraadboekingen(v, "select concat_ws('|',m.DATUM,m.OMSCHRIJVING,m.ARTIKELID,m.AANTAL,m.GEWICHT,m.OPMERKING,m.MUTATIE,"
                    "m.SOORT,'fout',f.DATUM,f.OMSCHRIJVING,f.ARTIKELID,f.AANTAL,f.GEWICHT,f.OPMERKING,f.MUTATIE,f.SOORT) "
                    "from VOORRAADMUTATIE m left join VOORRAADFOUTEN f on f.ID=m.ID order by m.ID");
    uit << RijenVoorraadboekingen(v, "select concat('los ',count(*)) from VOORRAADFOUTEN f where not exists "
                    "(select 1 from VOORRAADMUTATIE m where m.ID=f.ID)");
    uit << RijenVoorraadboekingen(v, "select concat('status ',BEWERKING) from VRACHTBRIEF where ID=1");
    return uit;
}

// The state change as it was booked one post at a time: the posts in the order of their
// schedule and their own, each post's bookings through the single booking.
Boekingsuitslag PostVoorPost(kk::DbVerbinding& v, int knop, int van)
{
    static const int naar[4] = {1, 2, 0, 0};
    Boekingsuitslag u;
    kk::Transactie transactie(v);
    if (v.Uitvoeren("update VRACHTBRIEF set BEWERKING=? where ID=1 and BEWERKING=?", {naar[knop], van}) == 0) return u;
    const QString gewicht = v.Vraag("select NETTOJN from PROJECT where ID=1").rijen.value(0).value(0).toString() == "J"
                                ? "NGEWICHT"
                                : "BGEWICHT";
    const auto a = v.Vraag("select SOORT,DIAMETER," + gewicht + ",P00000001.AANTAL,BUIGBEW,LDIAMETER from KNIKKAART "
                           "inner join P00000001 on KNIKKAART.ID=P00000001.KKID where VRNR=? "
                           "order by KNIKKAART.ID,P00000001.ID",
                           {NummerVoorraadboekingen});
    for (const auto& r : a.rijen) {
        kk::vrachtbrieven::Postregel post{r.value(0).toString().trimmed(), r.value(1).toString().trimmed(),
                                          r.value(2).toDouble(), r.value(3).toString().trimmed(),
                                          r.value(4).toString().trimmed(), r.value(5).toString().trimmed()};
        if (VoorraadTabel(VoorraadSoort(post.soort, post.buigbewerking)).isEmpty()) continue;
        for (const auto& b : kk::vrachtbrieven::Postboekingen(knop, post, NummerVoorraadboekingen))
            u.voorraadFout |= kk::vrachtbrieven::Boek(v, "2024-03-15", b);
    }
    transactie.Commit();
    u.gelukt = true;
    return u;
}

qlonglong Opdrachten(kk::DbVerbinding& v)
{
    return v.Vraag("show session status like 'Questions'").rijen.value(0).value(1).toLongLong();
}

} // namespace

class TstVoorraadboekingen : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<kk::Testdatabase>("waybills_voorraadboekingen", TabellenVoorraadboekingen);
        QVERIFY(db->ok());
        kk::schema::AanvullendeTabellenMaken(Verbinding);
    }
    void cleanupTestCase() { db.reset(); }

    // Every button, in the order a waybill passes through them (with a way back twice), gives the
    // rows the post-by-post bookings give.
    void zoalsPostVoorPost()
    {
        struct Stap {
            int knop, van;
        };
        const QList<Stap> stappen{{0, 0}, {2, 1}, {0, 0}, {1, 1}, {3, 2}, {0, 0}, {1, 1}};
        VulVoorraadboekingen();
        QList<QStringList> verwacht;
        QList<bool> fouten;
        for (const Stap& s : stappen) {
            const Boekingsuitslag u = PostVoorPost(Verbinding, s.knop, s.van);
            QVERIFY(u.gelukt);
            verwacht << Uitkomst(Verbinding);
            fouten << u.voorraadFout;
        }
        VulVoorraadboekingen();
        for (int i = 0; i < stappen.size(); ++i) {
            const Boekingsuitslag u = kk::vrachtbrieven::WijzigStatus(Verbinding, 1, stappen[i].knop, stappen[i].van).waarde;
            QVERIFY2(u.gelukt, qPrintable(u.melding));
            QCOMPARE(u.voorraadFout, fouten[i]);
            const QStringList uit = Uitkomst(Verbinding);
            for (int r = 0; r < std::max(uit.size(), verwacht[i].size()); ++r)
                QVERIFY2(uit.value(r) == verwacht[i].value(r),
                         qPrintable(QStringLiteral("step %1, row %2:\n  set:  %3\n  post: %4")
                                        .arg(i).arg(r).arg(uit.value(r), verwacht[i].value(r))));
        }
    }

    // A waybill of three times the posts of another, of the same kinds, costs the same number of
    // statements; no stock row missing, no error.
    void opdrachtenVastInDePosten()
    {
        VulVoorraadboekingen();
        Uitvoeren("delete from P00000001");
        Uitvoeren("insert into KNIKKAART (ID,NUMID,VRNR) values (4,'0004','2024030002'),(5,'0005','2024030003')");
        Uitvoeren("insert into VRACHTBRIEF (ID,NUMID,KOPID,DATUM,BEWERKING) values "
                  "(2,'2024030002',1,'2024-03-16',0),(3,'2024030003',1,'2024-03-16',0)");
        for (const auto& [kaart, posten] : {std::pair{4, 40}, std::pair{5, 120}})
            Uitvoeren("insert into P00000001 (SOORT,DIAMETER,AANTAL,BUIGBEW,NGEWICHT,LDIAMETER,KKID) "
                      "select elt(1 + seq % 4,'9','9','N','S'),elt(1 + seq % 4,'8','10','Q188A','050'),"
                      "concat(1 + seq % 3),if(seq % 4 = 1,'A','M'),1.25,if(seq % 8 = 2,'Q257A',''),? "
                      "from seq_1_to_" + QString::number(posten),
                      {kaart});
        QList<qlonglong> aantallen;
        for (int knop : {0, 1})
            for (int id : {2, 3}) {
                const qlonglong voor = Opdrachten(Verbinding);
                const Boekingsuitslag u = kk::vrachtbrieven::WijzigStatus(Verbinding, id, knop, knop).waarde;
                const qlonglong na = Opdrachten(Verbinding);
                QVERIFY2(u.gelukt, qPrintable(u.melding));
                QVERIFY(!u.voorraadFout);
                aantallen << na - voor;
            }
        QCOMPARE(aantallen[1], aantallen[0]);
        QCOMPARE(aantallen[3], aantallen[2]);
        QCOMPARE(RijenVoorraadboekingen(Verbinding, "select count(*) from VOORRAADMUTATIE"), QStringList{QString::number(160 + 320)});
    }

    // The table of the bookings is one of the session's own: making and dropping it leaves the
    // transaction open, so a link lost at any statement from there on is known to have stored
    // nothing, and nothing is.
    void breukNaDeBoekingstabel_data()
    {
        QTest::addColumn<QString>("opdracht");
        for (const char* o : {"create temporary table VOORRAADBOEKING", "insert into VOORRAADBOEKING",
                              "insert into VOORRAADMUTATIE", "update DIAMETER t join", "drop temporary table VOORRAADBOEKING"})
            QTest::newRow(o) << QString::fromLatin1(o);
    }
    void breukNaDeBoekingstabel()
    {
        QFETCH(QString, opdracht);
        VulVoorraadboekingen();
        const QStringList voor = Uitkomst(Verbinding);
        kk::Opslag<Boekingsuitslag> u;
        {
            kk::Antwoordbreuk breuk(Verbinding, opdracht);
            u = kk::vrachtbrieven::WijzigStatus(Verbinding, 1, 0, 0);
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(u.stand, kk::Opslagstand::NietBewaard);
        QVERIFY(u.fout.has_value());
        QVERIFY(u.fout->nietOpgeslagen);
        QVERIFY(Verbinding.VerlorenSessieWeg());
        QCOMPARE(Uitkomst(Verbinding), voor);
    }
};

KK_TESTSUITE(tst_voorraadboekingen, TstVoorraadboekingen, Widgets)
#include "tst_voorraadboekingen.moc"
