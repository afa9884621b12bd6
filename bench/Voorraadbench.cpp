// The state changes of a waybill, reported ready ("G") and delivered ("L"), at two sizes, each
// beside its floor: the same journal rows, error rows and stock changes made by the plainest
// few set-based statements.
#include "Banken.h"
#include "Meting.h"
#include "Vrachtbriefvulling.h"

#include "core/Database.h"
#include "core/Opslag.h"
#include "core/modKnikkaarten.h"
#include "waybills/Voorraad.h"

#include <QLocale>
#include <cstdio>

using namespace modKnikkaarten;

namespace bank {

namespace {

// Every run starts from the same stock, journal and state, so that the program's result and
// the floor's can be held side by side.
void Begin(int vrachtbrief, int status)
{
    // Each run begins by emptying the journal and the error rows, so the journal holds only the
    // rows of the run just made and Toestand compares that run alone.
    Uitvoeren(QStringLiteral("delete from VOORRAADMUTATIE"));
    Uitvoeren(QStringLiteral("delete from VOORRAADFOUTEN"));
    // Every master table gets the same stock before each run, so the program's result and the
    // floor's start from equal numbers and their end states can be compared exactly.
    Uitvoeren(QStringLiteral("update DIAMETER set VOORRAAD=50000,GVOORRAAD=0,VOORRAADR=50000,GVOORRAADR=0"));
    Uitvoeren(QStringLiteral("update NET set VOORRAAD=50000,GVOORRAAD=0"));
    Uitvoeren(QStringLiteral("update SUPPORT set VOORRAAD=50000,GVOORRAAD=0"));
    // Sets the waybill to the state the change starts from; the floor's guarded update in Vloer
    // and the program's state change both expect this value.
    Uitvoeren(QStringLiteral("update VRACHTBRIEF set BEWERKING=? where ID=?"), {status, vrachtbrief});
}

// The stock of every master row, the journal in its order and the error rows by their journal row.
QString Toestand()
{
    // Returns one text: an md5 hash of each master table's stock, and a row count plus hash for
    // the journal and for the error rows. The journal hash leaves out ID, and each error row
    // carries its offset from the smallest journal ID, so two runs whose auto-increment IDs differ
    // still compare equal when their error rows sit at the same journal positions.
    return Verbinding.Vraag(QStringLiteral(
        "select concat_ws('|',"
        "(select md5(group_concat(concat_ws(',',ID,VOORRAAD,GVOORRAAD,VOORRAADR,GVOORRAADR) order by ID)) from DIAMETER),"
        "(select md5(group_concat(concat_ws(',',ID,VOORRAAD,GVOORRAAD) order by ID)) from NET),"
        "(select md5(group_concat(concat_ws(',',ID,VOORRAAD,GVOORRAAD) order by ID)) from SUPPORT),"
        "(select concat(count(*),',',md5(group_concat(concat_ws(',',DATUM,OMSCHRIJVING,ARTIKELID,AANTAL,GEWICHT,"
        "OPMERKING,MUTATIE,SOORT) order by ID))) from VOORRAADMUTATIE),"
        "(select concat(count(*),',',md5(group_concat(concat_ws(',',f.ID-(select min(ID) from VOORRAADMUTATIE),"
        "f.DATUM,f.OMSCHRIJVING,f.ARTIKELID,f.AANTAL,f.GEWICHT,f.OPMERKING,f.MUTATIE,f.SOORT) order by f.ID))) "
        "from VOORRAADFOUTEN f))"))
        .rijen.value(0).value(0).toString();
}

// Builds an SQL expression for a count that may be written as a product. For '3*4' the part before
// the first '*' times the part after the last gives 12; for '7', adding 0 turns the text into the
// number 7.
QString Telling(const QString& p) { return "if(locate('*'," + p + ")," + "substring_index(" + p + ",'*',1)*substring_index(" + p + ",'*',-1)," + p + "+0)"; }

// The floor of a state change: the journal rows by one insert from the posts, the stock by one
// update per master table from the journal rows, the error rows by one insert.
void Vloer(const Vrachtbriefvulling& v, const Vrachtbriefvulling::Vrachtbrief& b, bool leveren)
{
    // The post table whose posts are turned into journal rows; it comes from the filled waybills.
    const QString p = v.posttabel;
    // Posts of kind '9' are journaled as 'R' when BUIGBEW is 'A' and as 'H' otherwise; other kinds
    // keep their letter. 'R' and 'H' later go to DIAMETER, 'N' to NET and 'S' to SUPPORT.
    const QString soort = QStringLiteral("if(p.SOORT='9',if(p.BUIGBEW='A','R','H'),p.SOORT)");
    // The first master row matched, or 0 when none matched; a 0 ARTIKELID marks a journal row that
    // becomes an error row at the end.
    const QString plan = QStringLiteral("coalesce(d.ID,n.ID,s.ID,s0.ID,0)");
    const QString omschrijving = "'Vrachtbrief " + b.nummer + "'";
    const QString aantal = Telling(QStringLiteral("p.AANTAL"));
    Uitvoeren(QStringLiteral("START TRANSACTION"));
    // Moves the state from 0 to 1 when reporting ready and from 1 to 2 when delivering, and only
    // when the waybill is still in the state Begin set.
    Uitvoeren(QStringLiteral("update VRACHTBRIEF set BEWERKING=? where ID=? and BEWERKING=?"),
              {leveren ? 2 : 1, b.id, leveren ? 1 : 0});
    // Left joins, so a post with no matching master row still yields a journal row, with ARTIKELID
    // 0. A support falls back to the NUMID with a leading '0' only when the plain NUMID missed. A
    // diameter is matched on its trimmed text padded to two characters with a leading space.
    const QString bron =
        " from KNIKKAART k join " + p + " p on k.ID=p.KKID "
        "left join DIAMETER d on p.SOORT in ('9','H') and d.NUMID=lpad(trim(p.DIAMETER),2,' ') "
        "left join NET n on p.SOORT='N' and n.NUMID=p.DIAMETER "
        "left join SUPPORT s on p.SOORT='S' and s.NUMID=p.DIAMETER "
        "left join SUPPORT s0 on p.SOORT='S' and s.ID is null and s0.NUMID=concat('0',p.DIAMETER) ";
    const QString kolommen = QStringLiteral("insert into VOORRAADMUTATIE (DATUM,OMSCHRIJVING,ARTIKELID,AANTAL,GEWICHT,OPMERKING,MUTATIE,SOORT) ");
    if (!leveren) {
        // Reporting ready writes one journal row per post with MUTATIE 2, in post order.
        Uitvoeren(kolommen + "select '2024-05-02'," + omschrijving + "," + plan + "," + aantal + ",p.NGEWICHT,'',2," + soort +
                  bron + "where k.VRNR='" + b.nummer + "' and p.SOORT in ('9','H','N','S') order by p.KKID,p.ID");
    } else {
        // The item delivered: the deviating mesh or support where there is one, at its own weight.
        const QString afw = "p.LDIAMETER<>''";
        // Joining with the two-row table m gives two rows per post. M=1 is the item taken from
        // stock: the deviating one when LDIAMETER is filled, with a weight of count times its
        // master weight, rounded to 2 (4 × 2.5 gives 10.00). M=3 is always the planned item at the
        // post's own weight. The order puts 1 before 3 within each post.
        Uitvoeren(kolommen + "select '2024-05-02',if(m.M=1 and " + afw + ",concat(" + omschrijving + ",' afwijking')," +
                  omschrijving + "),if(m.M=1 and " + afw + ",coalesce(na.ID,sa.ID,sa0.ID,0)," + plan + ")," + aantal +
                  ",if(m.M=1 and " + afw + ",round(" + aantal + "*coalesce(na.GEWICHT,sa.GEWICHT,0),2),p.NGEWICHT),'',m.M," +
                  soort + bron +
                  "left join NET na on p.SOORT='N' and na.NUMID=p.LDIAMETER "
                  "left join SUPPORT sa on p.SOORT='S' and sa.NUMID=p.LDIAMETER "
                  "left join SUPPORT sa0 on p.SOORT='S' and sa.ID is null and sa0.NUMID=concat('0',p.LDIAMETER) "
                  "join (select 1 M union all select 3) m where k.VRNR='" + b.nummer + "' and p.SOORT in ('9','H','N','S') "
                  "order by p.KKID,p.ID,m.M");
    }
    // Picks which journal rows lower VOORRAAD and which change GVOORRAAD. On reporting, v0 is the
    // constant 0, so VOORRAAD is left alone and MUTATIE 2 rows raise GVOORRAAD. On delivery,
    // MUTATIE 1 rows lower VOORRAAD and MUTATIE 3 rows lower GVOORRAAD.
    const QString v0 = leveren ? QStringLiteral("MUTATIE=1") : QStringLiteral("0");
    const QString g0 = leveren ? QStringLiteral("MUTATIE=3") : QStringLiteral("MUTATIE=2");
    // After a multi-row insert, last_insert_id() gives the ID of the first row inserted, so ID>=
    // it selects exactly the rows this change just wrote. Rows with ARTIKELID 0 are left out of
    // the stock.
    const QString journaal = QStringLiteral(" from VOORRAADMUTATIE where ID>=last_insert_id() and ARTIKELID<>0 ");
    // DIAMETER changes by weight: 'H' rows change VOORRAAD and GVOORRAAD, 'R' rows the R columns.
    // For example, two 'H' rows of 12.5 and 7.5 on one diameter, when reported ready, raise
    // GVOORRAAD by 20.
    Uitvoeren("update DIAMETER t join (select ARTIKELID,sum(if(SOORT='H' and " + v0 + ",GEWICHT,0)) v,sum(if(SOORT='H' and " +
              g0 + ",GEWICHT,0)) g,sum(if(SOORT='R' and " + v0 + ",GEWICHT,0)) vr,sum(if(SOORT='R' and " + g0 +
              ",GEWICHT,0)) gr" + journaal + "and SOORT in ('R','H') group by ARTIKELID) x on t.ID=x.ARTIKELID "
              "set t.VOORRAAD=t.VOORRAAD-x.v,t.GVOORRAAD=t.GVOORRAAD" + (leveren ? "-" : "+") +
              "x.g,t.VOORRAADR=t.VOORRAADR-x.vr,t.GVOORRAADR=t.GVOORRAADR" + (leveren ? "-" : "+") + "x.gr");
    // NET and SUPPORT change by count rather than weight, one update each, limited to journal rows
    // of their own kind.
    for (const auto& [tabel, s] : {std::pair{QStringLiteral("NET"), QStringLiteral("N")},
                                      std::pair{QStringLiteral("SUPPORT"), QStringLiteral("S")}})
        Uitvoeren("update " + tabel + " t join (select ARTIKELID,sum(if(" + v0 + ",AANTAL,0)) v,sum(if(" + g0 +
                  ",AANTAL,0)) g" + journaal + "and SOORT='" + s + "' group by ARTIKELID) x on t.ID=x.ARTIKELID "
                  "set t.VOORRAAD=t.VOORRAAD-x.v,t.GVOORRAAD=t.GVOORRAAD" + (leveren ? "-" : "+") + "x.g");
    // Copies the unmatched journal rows into the error rows under the same ID with ARTIKELID 0.
    // MUTATIE 2 becomes 0 and 3 becomes 1, while 1 stays 1. last_insert_id() still refers to the
    // journal insert, since the updates between do not change it.
    Uitvoeren(QStringLiteral("insert into VOORRAADFOUTEN (ID,DATUM,OMSCHRIJVING,ARTIKELID,AANTAL,GEWICHT,OPMERKING,MUTATIE,SOORT) "
                             "select ID,DATUM,OMSCHRIJVING,0,AANTAL,GEWICHT,OPMERKING,if(MUTATIE>=2,MUTATIE-2,MUTATIE),SOORT "
                             "from VOORRAADMUTATIE where ID>=last_insert_id() and ARTIKELID=0 order by ID"));
    Uitvoeren(QStringLiteral("COMMIT"));
}

} // namespace

// Fills waybills at two sizes and yields two rows for each: reporting ready, then delivering.
// Returns an empty list when filling fails.
QList<Regel> Voorraadregels(Teller& teller)
{
    std::fprintf(stderr, "Waybill state changes ...\n");
    std::fflush(stderr);
    Vrachtbriefvulling v;
    try {
        v = VulVrachtbrieven({10000, 1000});
    } catch (const kk::DbFout& f) {
        std::fprintf(stderr, "Waybills not filled: %s\n", qPrintable(f.melding));
        return {};
    }
    // Raises the group_concat limit to 64 MiB, so Toestand's concatenations of large journals are
    // not cut short before they are hashed.
    Uitvoeren(QStringLiteral("set session group_concat_max_len=67108864"));
    const QLocale en(QLocale::English);
    QList<Regel> regels;
    for (const auto& b : v.vrachtbrieven)
        for (const bool leveren : {false, true}) {
            Regel r{QStringLiteral("%1 a waybill of %2 posts")
                        .arg(leveren ? QStringLiteral("Deliver (\"L\")") : QStringLiteral("Report ready (\"G\")"))
                        .arg(en.toString(b.posten)),
                    {}, {}, {}};
            // The state the change starts from: 0 for reporting, 1 for delivering.
            const int van = leveren ? 1 : 0;
            kk::vrachtbrieven::Boekingsuitslag u;
            // Begin is handed to Meet beside each of the three measured state changes, so the
            // stock, journal and state are reset for every run. Only the last run's outcome is
            // kept in u.
            r.programma = Meet(teller, 3, [&] { u = kk::vrachtbrieven::WijzigStatus(Verbinding, b.id, leveren ? 1 : 0, van).waarde; },
                               [&] { Begin(b.id, van); });
            // The program's end state is captured before the floor's runs reset the tables.
            const QString programma = Toestand();
            if (!u.gelukt) r.opmerking = QStringLiteral("the state change failed: %1. ").arg(u.melding);
            r.vloer = Meet(teller, 3, [&] { Vloer(v, b, leveren); }, [&] { Begin(b.id, van); });
            // The floor's end state, from its last run, must equal the program's; otherwise the
            // row notes a difference.
            if (Toestand() != programma) r.opmerking += QStringLiteral("stock, journal or error rows differ from the floor's. ");
            regels << r;
        }
    return regels;
}

} // namespace bank
