/*
 * Creates the bench database and fills it. MaakDatabase drops leftover bench databases whose
 * process is gone, creates a fresh one and connects the program's connection to it. Vul then
 * creates the tables and, in one transaction, loads texts, master data, projects, parts,
 * schedules, waybills and project 1's posts. VulStatenproject adds one more project later, and
 * WisGewichten resets project 1's weights between measured runs. Rows are made by set-based
 * inserts over seq tables, and each child's parent ID is computed with the same arithmetic that
 * numbered the parents. The shape strings in the posts and in STAAF come from the same Vormsegment
 * builders.
 */
#include "Vulling.h"

#include "core/Database.h"
#include "core/Installatie.h"
#include "core/modKnikkaarten.h"
#include "schema/Begintekst.h"
#include "schema/Tabeldefinitie.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

using namespace modKnikkaarten;

namespace bank {

namespace {

// Every connection in this file goes to the local server, and MaakDatabase also stores this name
// in Servernaam.
QString Server() { return QStringLiteral("127.0.0.1"); }

// One segment of a shape string: from (x1,y1) to (x2,y2) on the drawing canvas, its length
// label at (lx,ly), the length in millimetres and the bend at its end.
QString Vormsegment(int x1, int y1, int x2, int y2, int lx, int ly, int lengte, const QString& hoek = QString(),
                bool cirkel = false)
{
    // Each coordinate becomes three zero-padded digits, so 20 gives 020. A segment is 18 digits of
    // coordinates, 24 zeros, the length right-aligned in five, the bend right-aligned in twenty
    // and a three-letter flag: 70 characters in all.
    auto drie = [](int v) { return QStringLiteral("%1").arg(v, 3, 10, QChar('0')); };
    return drie(x1) + drie(y1) + drie(x2) + drie(y2) + drie(lx) + drie(ly) + QString(24, '0')
           + QStringLiteral("%1").arg(lengte, 5) + hoek.rightJustified(20) + (cirkel ? "NJN" : "NNN");
}

// A straight bar: one horizontal segment across the canvas, with its label just above the middle.
QString Recht(int lengte) { return Vormsegment(20, 100, 580, 100, 290, 80, lengte); }

// Two segments, 140 characters. The first ends in a +135° bend, and the second has the circle flag
// set (NJN instead of NNN).
QString Haak()
{
    return Vormsegment(200, 200, 400, 200, 200, 180, 4000, QStringLiteral("+135°"))
           + Vormsegment(400, 150, 30, 30, 400, 120, 942, QString(), true);
}

// Three segments (side, middle, side) with +90° bends after the first two. The last one carries no
// bend.
QString Beugel(int zijde, int midden)
{
    return Vormsegment(100, 50, 100, 150, 80, 100, zijde, QStringLiteral("+90°"))
           + Vormsegment(100, 150, 500, 150, 300, 170, midden, QStringLiteral("+90°"))
           + Vormsegment(500, 150, 500, 50, 520, 100, zijde);
}

// Hands MaakTabel a local copy of the name, so callers can pass a const string.
void NieuweTabel(const QString& naam)
{
    QString n = naam;
    MaakTabel(n);
}

// A post table filled with posts of ten kinds in turn, each from a template row: postenPerStaat
// to a schedule, from the schedule with ID eersteKaart on.
void VulPosten(const QString& tabel, int postenPerStaat, int aantal, qlonglong eersteKaart)
{
    // A temporary table of the templates, keyed by K from 0 up. It lets the single insert below
    // join each generated post to its template.
    Uitvoeren(QStringLiteral(
        "create temporary table BANK_POSTEN (K int primary key,NUMMER char(3),DIAMETER char(10),EGEWICHT decimal(10,2),"
        "AANTAL char(8),KNIPBEW char(1),BUIGBEW char(1),BUIGD char(3),LENGTE decimal(6,0),KLENGTE decimal(6,0),"
        "KLENGTE2 decimal(6,0),KLEUR char(3),BESTEMMING char(35),OPMERKING char(35),FIGUUR varchar(700),SOORT char(1),"
        "LAS char(1))"));
    // One template row. The fields follow the temporary table's columns, except KLEUR and LAS,
    // which are written as empty text.
    struct Sjabloon {
        QString soort, nummer, diameter;
        double egewicht;
        QString aantal, knip, buig, buigd;
        int lengte, klengte, klengte2;
        QString bestemming, opmerking, figuur;
    };
    // Ten templates in K order. The first five get their FIGUUR from the shape builders, and the
    // other five carry literal figure texts. Adding one changes the cycle, since the join below
    // uses sjablonen.size().
    const QList<Sjabloon> sjablonen{
        {"9", "001", "12", 0, "4", "K", "", "", 5600, 5600, 0, "Wand as A", "", Recht(5600)},
        {"9", "005", "16", 0, "2", "K", "B", "064", 4942, 4890, 0, "Balk B2", "", Haak()},
        {"9", "003", "10", 0, "6", "K", "B", "040", 5000, 4937, 0, "Poer P1", "", Beugel(1000, 3000)},
        {"9", "001", "20", 0, "8", "K", "", "", 12000, 12000, 0, "Vloer", "", Recht(12000)},
        {"9", "003", " 8", 0, "12", "K", "B", "032", 2600, 2550, 2400, "Kolom K3", "Verloop", Beugel(400, 1800)},
        {"N", "", "Q188A", 30.13, "2", "", "", "", 0, 0, 0, "Vloer", "",
         "N         Q188A     6-150     6-150       5000  2150 30,13"},
        {"S", "", "12", 2.50, "3", "", "", "", 600, 0, 0, "Vloer", "", "  12 600 2,50"},
        {"0", "", "10", 0, "1", "K", "B", "", 9000, 9000, 0, "Kolom", "", "S  300   12  100 9000"},
        {"H", "", "10", 0, "1", "K", "B", "", 3142, 3142, 0, "Sparing", "", "H 2000"},
        {"K", "", "10", 0, "1", "K", "B", "", 1571, 1571, 0, "Hoek", "", "K 1571 1000"},
    };
    // K is the list index, so post seq takes template (seq - 1) % sjablonen.size().
    for (int k = 0; k < sjablonen.size(); ++k) {
        const Sjabloon& s = sjablonen[k];
        // Seventeen columns but fifteen parameters: the two '' literals fill KLEUR and LAS, and
        // the parameters follow the column order of the create statement.
        Uitvoeren(QStringLiteral("insert into BANK_POSTEN values (?,?,?,?,?,?,?,?,?,?,?,'',?,?,?,?,'')"),
                  {k, s.nummer, s.diameter, s.egewicht, s.aantal, s.knip, s.buig, s.buigd, s.lengte, s.klengte,
                   s.klengte2, s.bestemming, s.opmerking, s.figuur, s.soort});
    }
    // Posts get IDs 1 to aantal. With 100 posts per schedule and eersteKaart 1, post 250 gets
    // NUMID 0050, template 249 % 10 = 9 and KKID 1 + 249 div 100 = 3. FIGUUR is cut into DEEL1 to
    // DEEL4 of 210, 210, 210 and 70 characters, the same split Vul uses for STAAF.
    Uitvoeren(QStringLiteral(
                  "insert into %1 (ID,NUMID,NUMMER,DIAMETER,EGEWICHT,AANTAL,KNIPBEW,BUIGBEW,BUIGD,LENGTE,KLENGTE,KLENGTE2,"
                  "BGEWICHT,NGEWICHT,KLEUR,HULPWAP,BESTEMMING,OPMERKING,DEEL1,DEEL2,DEEL3,DEEL4,SOORT,LAS,LDIAMETER,KKID) "
                  "select s.seq,lpad(1 + (s.seq - 1) % %2,4,'0'),t.NUMMER,t.DIAMETER,t.EGEWICHT,t.AANTAL,t.KNIPBEW,t.BUIGBEW,"
                  "t.BUIGD,t.LENGTE,t.KLENGTE,t.KLENGTE2,0,0,t.KLEUR,'',t.BESTEMMING,t.OPMERKING,"
                  "substr(t.FIGUUR,1,210),substr(t.FIGUUR,211,210),substr(t.FIGUUR,421,210),substr(t.FIGUUR,631,70),"
                  "t.SOORT,t.LAS,'',%5 + (s.seq - 1) div %2 "
                  "from seq_1_to_%3 s join BANK_POSTEN t on t.K = (s.seq - 1) % %4 order by s.seq")
                  .arg(tabel)
                  .arg(postenPerStaat)
                  .arg(aantal)
                  .arg(sjablonen.size())
                  .arg(eersteKaart));
    // Dropped so that a later VulPosten call on the same connection can create it again; the
    // create would fail while it still exists.
    Uitvoeren(QStringLiteral("drop temporary table BANK_POSTEN"));
}

} // namespace

// Reads the installation settings on every call. Login, password, driver, port and socket come
// from them, and the server is always the local one.
QString Verbindingstekst(const QString& naam)
{
    kk::Installatie inst = kk::Installatie::Lees();
    return modKnikkaarten::Verbindingstekst(inst.login, inst.wachtwoord, inst.driver, Server(), naam, inst.poort,
                                            inst.socket);
}

bool MaakDatabase(const QString& naam)
{
    // Sets the same three globals as the start-up child in main before it connects.
    ServerModus = true;
    Limiet = QStringLiteral(" limit 1");
    Aanhaling = QStringLiteral("\"");
    kk::Installatie inst = kk::Installatie::Lees();
    // An empty login is taken as no installation settings at all.
    if (inst.login.isEmpty()) {
        std::fprintf(stderr, "No installation settings: set KNIKKAARTEN_INSTALLATIE (bench/run.sh does)\n");
        return false;
    }
    try {
        kk::DbVerbinding beheer;
        // The admin connection opens without a database name, so it can drop and create databases.
        beheer.Open(modKnikkaarten::Verbindingstekst(inst.login, inst.wachtwoord, inst.driver, Server(), QString(),
                                                     inst.poort, inst.socket));
        // Databases of bench runs that ended without cleaning up go when their process is gone.
        const auto oud = beheer.Vraag(QStringLiteral(
            "select SCHEMA_NAME from information_schema.SCHEMATA where SCHEMA_NAME like 'kt\\_test\\_bench\\_%'"));
        // A bench database name ends in the ID of the process that made it. Each one whose /proc
        // entry is missing is dropped, while those of running processes are left alone.
        for (const auto& rij : oud.rijen) {
            const QString db = rij.value(0).toString();
            bool ok = false;
            // section('_', -1) takes the text after the last underscore. A name that does not
            // parse, or a PID of 0, is skipped.
            const qint64 pid = db.section('_', -1).toLongLong(&ok);
            if (ok && pid > 0 && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
                beheer.Uitvoeren("DROP DATABASE IF EXISTS `" + db + "`");
        }
        // Drops any database with this run's own name first, so the create below always starts
        // empty.
        beheer.Uitvoeren("DROP DATABASE IF EXISTS `" + naam + "`");
        beheer.Uitvoeren("CREATE DATABASE `" + naam + "` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
        beheer.Close();
    } catch (const kk::DbFout& f) {
        std::fprintf(stderr, "Database: %s\n", qPrintable(f.melding));
        return false;
    }
    // The program's globals point at the new database only after it exists. Verbinden(true) then
    // connects, and its result is the return value.
    Databasenaam = naam;
    Servernaam = Server();
    return Verbinden(true);
}

// Connects through the bench database and drops it. A failure is only reported on stderr and never
// leaves this function.
void VerwijderDatabase(const QString& naam)
{
    try {
        kk::DbVerbinding beheer;
        beheer.Open(Verbindingstekst(naam));
        beheer.Uitvoeren("DROP DATABASE IF EXISTS `" + naam + "`");
    } catch (const kk::DbFout& f) {
        std::fprintf(stderr, "Database not dropped: %s\n", qPrintable(f.melding));
    }
}

void Vul(const Omvang& o, const QString& tekstbestand)
{
    // Creates Tabelnamen entries 1 to 15 and project 1's post table. VulStatenproject and
    // VulVrachtbrieven create later post tables themselves.
    VulTabelnamen();
    for (int i = 1; i <= 15; ++i) NieuweTabel(Tabelnamen[i]);
    NieuweTabel(Posttabelnaam(1));

    // The texts and every insert below commit together at the end of Vul.
    Uitvoeren(QStringLiteral("START TRANSACTION"));
    bool ok = false;
    const QList<Tekstregel> teksten = LeesTekstbestand(tekstbestand, &ok);
    // If the texts cannot be read, the fill goes on anyway; only a message goes to stderr.
    if (!ok) std::fprintf(stderr, "Texts not read from %s: captions stay markers\n", qPrintable(tekstbestand));
    else LaadTeksten(teksten);

    Uitvoeren(QStringLiteral("insert into BEDRIJFSNAAM (NAAM,ADRES,PLAATS,TELEF,FAX,NUMMER) "
                             "values ('Staal BV','Weg 1','Stad','010-1234567','010-7654321','1')"));

    // Master data: every diameter, mesh, support and shape the posts name.
    Uitvoeren(QStringLiteral(
        "insert into DIAMETER (NUMID,KNIP,BEUGEL,DOORN,KORR,OMSCH,MINVRD,VOORRAAD) values "
        "(' 6','J','J','024',0.25,'Staaf 6',100,1000),(' 8','J','J','032',0.25,'Staaf 8',100,1000),"
        "('10','J','J','040',0.50,'Staaf 10',100,1000),('12','J','J','048',0.50,'Staaf 12',100,1000),"
        "('16','J','J','064',0.75,'Staaf 16',100,1000),('20','J','N','140',1.00,'Staaf 20',100,1000),"
        "('25','J','N','175',1.25,'Staaf 25',100,1000),('32','J','N','224',1.50,'Staaf 32',100,1000)"));
    Uitvoeren(QStringLiteral(
        "insert into NET (NUMID,OMSCH,HOOFD,VERDEEL,LENGTE,BREED,GEWICHT,GROEP,MINVRD,VOORRAAD) values "
        "('Q188A','Net Q188A','6-150','6-150',5000,2150,30.13,'Q',10,100),"
        "('Q257A','Net Q257A','7-150','7-150',5000,2150,41.10,'Q',10,100),"
        "('R188A','Net R188A','6-150','6-300',5000,2150,22.60,'R',10,100)"));
    Uitvoeren(QStringLiteral(
        "insert into SUPPORT (NUMID,LENGTE,GEWICHT,MINVRD,VOORRAAD) values "
        "('12',600,2.50,10,100),('15',800,3.10,10,100),('20',1000,4.20,10,100)"));
    // The three shape numbers the post templates use. Each gets the figure of the first template
    // with that number, padded to 700 and split like the post columns.
    const QList<QPair<QString, QString>> vormen{
        {QStringLiteral("001"), Recht(5600)}, {QStringLiteral("003"), Beugel(1000, 3000)},
        {QStringLiteral("005"), Haak()}};
    for (const auto& [nummer, figuur] : vormen) {
        const QString f = figuur.leftJustified(700);
        Uitvoeren(QStringLiteral("insert into STAAF (NUMID,DEEL1,DEEL2,DEEL3,DEEL4) values (?,?,?,?,?)"),
                  {nummer, f.mid(0, 210), f.mid(210, 210), f.mid(420, 210), f.mid(630, 70)});
    }

    // Every row gets its ID from the statement: the server may skip auto-increment values
    // between two bulk inserts, and the children name their parents by ID.
    // Projects: project 1 is the one with the posts.
    Uitvoeren(QStringLiteral(
                  "insert into PROJECT (ID,NUMID,OMSCHRY,AANNEME,TELAANN,UITVOER,CONSTRU,STARTPR,EINDEPR,AFLADRE,"
                  "AFLPOST,AFLPLAA,GESCHGW,SOORTGW,NETTOJN,MAKERID,REFEREN,KLANT) "
                  "select seq,lpad(seq,4,'0'),concat('Project ',seq),concat('Aannemer ',seq % 97),'010-1234567',"
                  "concat('Uitvoerder ',seq % 31),concat('Constructeur ',seq % 13),"
                  "date '2024-01-01' + interval (seq % 365) day,date '2025-01-01' + interval (seq % 365) day,"
                  "concat('Havenweg ',seq % 200),'1234 AB','Rotterdam',100 + seq % 900,'0,007850','N','JD',"
                  "concat('R',seq),seq % 50 from seq_1_to_%1")
                  .arg(o.projecten));
    // Parts: project 1's first, then two for every other project.
    const int andereDelen = 2 * (o.projecten - 1);
    // Project 1's parts get IDs 1 to delenProject1, each with KOPID 1.
    Uitvoeren(QStringLiteral("insert into ONDERDEEL (ID,NUMID,OMSCHRIJVING,AANVANG,LOOPTIJD,GESCHAT,KOPID) "
                             "select seq,lpad(seq,2,'0'),concat('Deel ',seq),'2024-02-01',10,5000,1 from seq_1_to_%1")
                  .arg(o.delenProject1));
    // The other parts continue after those. Seq 1 and 2 go to project 2 with NUMIDs 01 and 02, seq
    // 3 and 4 to project 3, and so on. With 2000 projects, IDs 11 to 4008 cover projects 2 to
    // 2000.
    Uitvoeren(QStringLiteral("insert into ONDERDEEL (ID,NUMID,OMSCHRIJVING,AANVANG,LOOPTIJD,GESCHAT,KOPID) "
                             "select %2 + seq,lpad(1 + (seq - 1) % 2,2,'0'),concat('Onderdeel ',seq),'2024-02-01',8,2000,"
                             "2 + (seq - 1) div 2 from seq_1_to_%1")
                  .arg(andereDelen)
                  .arg(o.delenProject1));
    // Schedules: project 1's in part order, then the rest spread over the other parts, three in
    // five of them on a waybill.
    Uitvoeren(QStringLiteral("insert into KNIKKAART (ID,NUMID,OMSCHRIJVING,TEKENING,MAKER,CDATUM,LDATUM,AANTAL,GEWICHT,ONDID) "
                             "select seq,lpad(1 + (seq - 1) % %2,4,'0'),concat('Staat ',seq),concat('T-',seq),'JD',"
                             "'01-02-24','',1,0,1 + (seq - 1) div %2 from seq_1_to_%1")
                  .arg(o.StatenProject1())
                  .arg(o.statenPerDeel));
    // The other schedules take IDs after project 1's and go round the other parts: seq 1 goes to
    // part delenProject1 + 1, and the count wraps every andereDelen. NUMID counts the rounds, so
    // the first 3998 are all 0001. Those with seq % 5 below 3 get waybill number 2024 followed by
    // 1 + seq % vrachtbrieven padded to six, which always matches a number the waybill insert
    // below makes.
    Uitvoeren(QStringLiteral("insert into KNIKKAART (ID,NUMID,OMSCHRIJVING,TEKENING,MAKER,CDATUM,LDATUM,AANTAL,GEWICHT,VRNR,ONDID) "
                             "select %5 + seq,lpad(1 + (seq - 1) div %2,4,'0'),concat('Staat ',seq),concat('T-',seq),'JD',"
                             "'01-02-24','10-03-24',1,(seq % 997) * 1.25,"
                             "if(seq % 5 < 3,concat('2024',lpad(1 + seq % %3,6,'0')),''),"
                             "%4 + (seq - 1) % %2 from seq_1_to_%1")
                  .arg(o.staten - o.StatenProject1())
                  .arg(andereDelen)
                  .arg(o.vrachtbrieven)
                  .arg(o.delenProject1 + 1)
                  .arg(o.StatenProject1()));
    // Waybills 1 to vrachtbrieven. KOPID 2 + seq % (projecten - 1) keeps them off project 1: seq 1
    // goes to project 3, and seq 1999 to project 2.
    Uitvoeren(QStringLiteral("insert into VRACHTBRIEF (ID,NUMID,KOPID,DATUM,AFLADR,AFLPST,AFLPL,GEWICHT,BEWERKING,VERVOER) "
                             "select seq,concat('2024',lpad(seq,6,'0')),2 + seq % %2,date '2024-03-01' + interval (seq % 60) day,"
                             "'Havenweg 1','1234 AB','Rotterdam',1000 + seq,seq % 4,1 from seq_1_to_%1")
                  .arg(o.vrachtbrieven)
                  .arg(o.projecten - 1));

    // Project 1's posts point to schedules from ID 1 on, the IDs the first schedule insert gave
    // project 1.
    VulPosten(Posttabelnaam(1), o.postenPerStaat, o.PostenProject1(), 1);
    Uitvoeren(QStringLiteral("COMMIT"));
}

void WisGewichten(const Omvang& o)
{
    // Resets both weight columns of every post in project 1's table.
    Uitvoeren(QStringLiteral("update %1 set BGEWICHT=0,NGEWICHT=0").arg(Posttabelnaam(1)));
    // Project 1's schedules are found through their parts, since KNIKKAART holds no project ID.
    Uitvoeren(QStringLiteral("update KNIKKAART set GEWICHT=0 where ONDID in (select ID from ONDERDEEL where KOPID=1)"));
}

double VulStatenproject(const Omvang& o)
{
    // Its ID is projecten + 1, the next after the projects Vul made.
    const qlonglong project = o.projecten + 1;
    // Parts and schedules continue after the highest IDs now present. Both are read before the
    // transaction.
    const qlonglong delen = Verbinding.Vraag(QStringLiteral("select max(ID) from ONDERDEEL")).rijen.value(0).value(0).toLongLong();
    const qlonglong kaarten = Verbinding.Vraag(QStringLiteral("select max(ID) from KNIKKAART")).rijen.value(0).value(0).toLongLong();
    const QString posttabel = Posttabelnaam(double(project));
    NieuweTabel(posttabel);
    Uitvoeren(QStringLiteral("START TRANSACTION"));
    Uitvoeren(QStringLiteral("insert into PROJECT (ID,NUMID,OMSCHRY,AANNEME,SOORTGW,NETTOJN) "
                             "values (?,lpad(?,4,'0'),'Lijstenproject','Aannemer L','0,007850','N')"),
              {project, project});
    // Parts delen + 1 up, all with KOPID set to the new project.
    Uitvoeren(QStringLiteral("insert into ONDERDEEL (ID,NUMID,OMSCHRIJVING,AANVANG,LOOPTIJD,GESCHAT,KOPID) "
                             "select %1 + seq,lpad(seq,2,'0'),concat('Deel ',seq),'2024-02-01',10,5000,%2 from seq_1_to_%3")
                  .arg(delen).arg(project).arg(o.delenStatenproject));
    // Schedule seq goes to part delen + 1 + (seq - 1) div 200, so each part holds 200. With 10
    // parts that makes 2000 schedules, and VulPosten below puts 5 posts in each, starting at
    // schedule kaarten + 1.
    Uitvoeren(QStringLiteral("insert into KNIKKAART (ID,NUMID,OMSCHRIJVING,TEKENING,MAKER,CDATUM,LDATUM,AANTAL,GEWICHT,ONDID) "
                             "select %1 + seq,lpad(1 + (seq - 1) % %2,4,'0'),concat('Staat ',seq),concat('T-',seq),'JD',"
                             "'01-02-24','',1,(seq % 997) * 1.25,%3 + 1 + (seq - 1) div %2 from seq_1_to_%4")
                  .arg(kaarten).arg(o.statenPerDeelStatenproject).arg(delen)
                  .arg(o.delenStatenproject * o.statenPerDeelStatenproject));
    VulPosten(posttabel, o.postenPerStaatStatenproject,
              o.delenStatenproject * o.statenPerDeelStatenproject * o.postenPerStaatStatenproject, kaarten + 1);
    // Weights of their own, so that the lists print numbers.
    Uitvoeren(QStringLiteral("update %1 set BGEWICHT=round((ID % 89) * 1.37, 2),NGEWICHT=round((ID % 89) * 1.31, 2),"
                             "HULPWAP=if(ID % 23 = 0,'J','')").arg(posttabel));
    Uitvoeren(QStringLiteral("COMMIT"));
    // Returned as a double, the type in which the callers pass project IDs on to Posttabelnaam and
    // the floor.
    return double(project);
}

} // namespace bank
