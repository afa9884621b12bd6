/*
 * Builds a project of its own for the waybill steps. It reads the next free IDs of PROJECT,
 * ONDERDEEL, KNIKKAART and VRACHTBRIEF, creates the project's post table, and then inserts the
 * project, one part and, for each requested size, a waybill with its schedules and posts, all in
 * one transaction. The first loop only plans: it gives each waybill its ID and number and records
 * where its schedules and posts begin. The second loop writes them with set-based selects over the
 * seq_0_to_N sequence tables. The caller gets back the project ID, the post table's name and the
 * waybills in the order of the sizes.
 */
#include "Vrachtbriefvulling.h"

#include "core/Database.h"
#include "core/modKnikkaarten.h"
#include "schema/Tabeldefinitie.h"

using namespace modKnikkaarten;

namespace bank {

Vrachtbriefvulling VulVrachtbrieven(const QList<int>& groottes)
{
    // Both the number of schedules per waybill and the NUMID wrap of the posts come from this
    // value, so all three statements below must use it alike.
    constexpr int postenPerStaat = 100;
    // Reads the first column of the first row as a number. Every query passed here is
    // coalesce(max(ID),0) + 1, so an empty table gives ID 1.
    auto getal = [](const QString& opdracht) {
        return Verbinding.Vraag(opdracht).rijen.value(0).value(0).toLongLong();
    };
    Vrachtbriefvulling v;
    v.project = getal(QStringLiteral("select coalesce(max(ID),0) + 1 from PROJECT"));
    v.posttabel = Posttabelnaam(double(v.project));
    QString tabel = v.posttabel;
    MaakTabel(tabel);

    // These IDs are read before the transaction starts, and the inserts below take them as the
    // first free IDs of their tables.
    const qlonglong deel = getal(QStringLiteral("select coalesce(max(ID),0) + 1 from ONDERDEEL"));
    const qlonglong eersteStaat = getal(QStringLiteral("select coalesce(max(ID),0) + 1 from KNIKKAART"));
    const qlonglong eersteBrief = getal(QStringLiteral("select coalesce(max(ID),0) + 1 from VRACHTBRIEF"));

    // The project, part, waybills, schedules, posts and support row only become visible together
    // at the COMMIT.
    Uitvoeren(QStringLiteral("START TRANSACTION"));
    Uitvoeren(QStringLiteral("insert into PROJECT (ID,NUMID,OMSCHRY,AANNEME,NETTOJN,SOORTGW) "
                             "values (?,'8000','Vrachtbrieven','Aannemer V','J','0,007850')"),
              {v.project});
    Uitvoeren(QStringLiteral("insert into ONDERDEEL (ID,NUMID,OMSCHRIJVING,KOPID) values (?,'01','Levering',?)"),
              {deel, v.project});

    // Each waybill gets its own run of schedules, each schedule 100 posts.
    qlonglong staat = eersteStaat, post = 1;
    QList<std::pair<qlonglong, qlonglong>> staten;  // first schedule, first post
    // Plans the layout. For sizes {150, 100}, waybill 0 gets schedules eersteStaat and eersteStaat
    // + 1 with posts 1 to 150, and waybill 1 starts at schedule eersteStaat + 2 with post 151.
    for (int i = 0; i < groottes.size(); ++i) {
        Vrachtbriefvulling::Vrachtbrief b;
        b.id = int(eersteBrief + i);
        // The number is 2099 followed by the 1-based index padded to six digits, so index 0 gives
        // 2099000001. Schedules point to their waybill through this number.
        b.nummer = QStringLiteral("2099%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        b.posten = groottes[i];
        v.vrachtbrieven << b;
        staten << std::pair{staat, post};
        // Ceiling division: 250 posts need (250 + 99) / 100 = 3 schedules.
        staat += (groottes[i] + postenPerStaat - 1) / postenPerStaat;
        post += groottes[i];
    }
    for (int i = 0; i < groottes.size(); ++i) {
        // In the post insert, waybill i's posts take IDs from staten[i].second on. Their NUMID is
        // 1 + seq % 100 padded to four, and their KKID is the first schedule + seq div 100. Post
        // seq 230 therefore lands in the third schedule as NUMID 0031.
        const auto& b = v.vrachtbrieven[i];
        // Must match the ceiling in the planning loop, or the posts' KKIDs point past the
        // schedules made here.
        const int aantalStaten = (b.posten + postenPerStaat - 1) / postenPerStaat;
        Uitvoeren(QStringLiteral("insert into VRACHTBRIEF (ID,NUMID,KOPID,DATUM,AFLADR,AFLPST,AFLPL,GEWICHT,BEWERKING,VERVOER) "
                                 "values (?,?,?,'2024-05-02','Havenweg 1','1234 AB','Rotterdam',0,0,1)"),
                  {b.id, b.nummer, v.project});
        // Schedule IDs run from the waybill's first schedule for seq 0 to aantalStaten - 1, and
        // NUMID is that ID left-padded to four. Each schedule names its waybill by number in VRNR
        // and the single part in ONDID.
        Uitvoeren(QStringLiteral("insert into KNIKKAART (ID,NUMID,OMSCHRIJVING,CDATUM,AANTAL,GEWICHT,VRNR,ONDID) "
                                 "select %1 + seq,lpad(%1 + seq,4,'0'),concat('Levering ',seq),'01-05-24',1,0,?,? "
                                 "from seq_0_to_%2")
                      .arg(staten[i].first)
                      .arg(aantalStaten - 1),
                  {b.nummer, deel});
        // Sixteen posts in turn: bars of every diameter from the machine and the automat, a
        // half circle, meshes and supports (one in four delivered as another type), a diameter
        // and a mesh no master row holds, a support kept with a leading zero, and kinds that
        // book no stock.
        Uitvoeren(QStringLiteral(
                      "insert into %1 (ID,NUMID,NUMMER,DIAMETER,AANTAL,BUIGBEW,BGEWICHT,NGEWICHT,SOORT,LDIAMETER,KKID) "
                      "select %2 + s.seq,lpad(1 + s.seq % %3,4,'0'),'001',"
                      "elt(1 + s.seq % 16,' 8','10','12','16','20',' 8','12','25','Q188A','Q257A','12','25','32','40',"
                      "'R188A','20'),"
                      "elt(1 + s.seq % 16,'4','2*5','6','8','3','12','2','1','2','3','5','2*3','1','2','1','4'),"
                      "elt(1 + s.seq % 16,'','','B','','','A','A','','','','','','','','',''),"
                      "round(1 + (s.seq % 97) * 0.37, 2),round(1 + (s.seq % 97) * 0.35, 2),"
                      "elt(1 + s.seq % 16,'9','9','9','9','9','9','9','H','N','N','S','S','0','9','P','K'),"
                      "if(s.seq % 64 in (8,11),elt(1 + s.seq % 16,'','','','','','','','','Q257A','','','12'),''),"
                      "%4 + s.seq div %3 from seq_0_to_%5 s")
                      .arg(tabel)
                      .arg(staten[i].second)
                      .arg(postenPerStaat)
                      .arg(staten[i].first)
                      .arg(b.posten - 1));
    }
    // The posts name support type 25, kept with a leading zero.
    Uitvoeren(QStringLiteral("insert into SUPPORT (NUMID,LENGTE,GEWICHT,MINVRD,VOORRAAD) values ('025',900,3.60,10,100)"));
    // Any statement that throws before this point leaves the whole fill uncommitted.
    Uitvoeren(QStringLiteral("COMMIT"));
    // The waybill list in v has one entry per size, in the order of groottes.
    return v;
}

} // namespace bank
