// knikkaarten-importbench: imports generated export files of two sizes into a database of its
// own and prints the rate beside its floor, the same rows written by plain multi-row inserts
// into tables that are already there. With "--schaal N" (N 10,000 when not given) it runs a
// shop's size instead: an import of N projects onto a database of N projects, and the upgrade
// of a 0.4.9 database of N post tables, each step's statements counted and timed. Not a test:
// it ends with 0 unless the set-up failed.
#include "Exportbestand.h"
#include "Vulling.h"

#include "core/Database.h"
#include "core/Globalen.h"
#include "core/modKnikkaarten.h"
#include "schema/Buitenbestand.h"
#include "schema/Import.h"
#include "schema/Tabeldefinitie.h"
#include "schema/Upgrade049.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <thread>

using namespace modKnikkaarten;

namespace {

using namespace kk::exportbestand;

void Meld(const QString& tekst)
{
    std::fprintf(stderr, "%s\n", qPrintable(tekst));
    std::fflush(stderr);
}

// The forms a shop's export file comes in: the character set, and what its texts hold beside
// the letters of the basic Latin alphabet (each post's destination holds it).
enum class Bestandsvorm { Kaal, Accenten, Paren, Utf8, Utf8Kenmerk };

QString Vormnaam(Bestandsvorm v)
{
    switch (v) {
    case Bestandsvorm::Kaal: return QStringLiteral("Windows-1252, no accents");
    case Bestandsvorm::Accenten: return QStringLiteral("Windows-1252, accents");
    case Bestandsvorm::Paren: return QStringLiteral("Windows-1252, pairs such as \"Ø½\"");
    case Bestandsvorm::Utf8: return QStringLiteral("UTF-8 without mark");
    case Bestandsvorm::Utf8Kenmerk: return QStringLiteral("UTF-8 with mark");
    }
    return QString();
}

QByteArray Bestandsinhoud(Bestandsvorm v, int projecten, int postenPerProject)
{
    if (v == Bestandsvorm::Kaal) return Bestand(projecten, postenPerProject);
    QStringList regels = Bestandsregels(projecten, postenPerProject);
    const QString bestemming = v == Bestandsvorm::Accenten ? QStringLiteral("Beugel Noord é")
                               : v == Bestandsvorm::Paren  ? QStringLiteral("Beugel Ø½\" Noord")
                                                           : QStringLiteral("Beugel Süd ≥ 12");
    for (QString& r : regels)
        if (r.startsWith(QLatin1Char('S'))) r.replace(186, 20, bestemming.leftJustified(20));
    if (v == Bestandsvorm::Accenten || v == Bestandsvorm::Paren) return Windows1252(regels);
    return (v == Bestandsvorm::Utf8Kenmerk ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + Utf8(regels);
}

struct Meting {
    Bestandsvorm vorm = Bestandsvorm::Kaal;
    int posten = 0;
    double programma = 0, vloer = 0;  // seconds
    double lezen = 0;  // reading the file into lines, its character set chosen
    int gemeten = 0;   // lines measured to choose it
    QString opmerking;
};

Meting Meet(const QTemporaryDir& map, int projecten, int postenPerProject, Bestandsvorm vorm)
{
    Meting m;
    m.vorm = vorm;
    const QString pad = map.filePath(QStringLiteral("Exports-%1.txt").arg(projecten * postenPerProject));
    {
        QFile f(pad);
        if (!f.open(QIODevice::WriteOnly)) {
            m.opmerking = QStringLiteral("file not written");
            return m;
        }
        f.write(Bestandsinhoud(vorm, projecten, postenPerProject));
    }

    // The program: read, checked, built under other names, swapped in, the old tables dropped,
    // with its progress handed to the event loop as the set-up form's status bar gets it.
    int getoond = 0;
    auto voortgang = [&getoond](const QString&) {
        ++getoond;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    QElapsedTimer t;
    t.start();
    const modImport::Uitkomst u = modImport::Importeer(pad, voortgang);
    m.programma = double(t.nsecsElapsed()) / 1e9;
    m.posten = u.posten;
    if (!u.gelukt) m.opmerking = u.melding;
    else m.opmerking = QStringLiteral("%1 progress updates").arg(getoond);

    // The floor: the same rows, the same statements, into plain tables made beforehand.
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return m;
    const QByteArray bytes = f.readAll();
    // The reading alone, as the import does it: a file with the mark is read in one pass.
    t.restart();
    const kk::schema::Buitenbestand tekst = kk::schema::LeesBuitenbestand(bytes, modImport::Recordmaat);
    m.lezen = double(t.nsecsElapsed()) / 1e9;
    m.gemeten = tekst.gemeten;
    const QStringList& regels = tekst.regels;
    const modImport::Catalogus catalogus = modImport::LeesCatalogus();
    const modImport::Inhoud inhoud = modImport::Lees(regels, catalogus, false);
    auto vloernaam = [](const QString& tabel) { return QStringLiteral("VLOER_") + tabel; };
    QStringList tabellen = {QStringLiteral("PROJECT"), QStringLiteral("ONDERDEEL"), QStringLiteral("KNIKKAART")};
    for (qlonglong p : inhoud.projecten) tabellen << Posttabelnaam(double(p));
    for (const QString& tabel : tabellen) {
        Verbinding.Uitvoeren(QStringLiteral("DROP TABLE IF EXISTS ") + vloernaam(tabel));
        Verbinding.Uitvoeren(modImport::Aanmaakopdracht(tabel, vloernaam(tabel)));
    }
    const QStringList opdrachten = modImport::Invoegopdrachten(regels, catalogus, vloernaam);
    t.restart();
    Verbinding.BeginTransactie();
    for (const QString& o : opdrachten) Verbinding.Uitvoeren(o);
    Verbinding.Commit();
    m.vloer = double(t.nsecsElapsed()) / 1e9;
    QStringList weg;
    for (const QString& tabel : tabellen) weg << vloernaam(tabel);
    Verbinding.Uitvoeren(QStringLiteral("DROP TABLE ") + weg.join(QLatin1Char(',')));
    return m;
}

// The best of three runs of each, the import's and the floor's apart: a server shared with other
// work slows one run or another, never speeds one up.
Meting Beste(const QTemporaryDir& map, int projecten, int postenPerProject, Bestandsvorm vorm)
{
    Meting m = Meet(map, projecten, postenPerProject, vorm);
    for (int i = 0; i < 2; ++i) {
        const Meting ander = Meet(map, projecten, postenPerProject, vorm);
        m.programma = std::min(m.programma, ander.programma);
        m.vloer = std::min(m.vloer, ander.vloer);
        m.lezen = std::min(m.lezen, ander.lezen);
    }
    return m;
}

// ---- a shop's size ----------------------------------------------------------------------

// The statements of a run by their kind (the first words, without the names of tables), each
// kind with its count, the time the server took for them (two sessions' times overlap) and the
// longest one.
class Opdrachtstaat {
public:
    void Meet()
    {
        klok.start();
        // The import sends on two sessions at once (its post tables are made on one of their
        // own), one statement at a time through here: each thread's statement is its own.
        Verbinding.proefonderbreking = [this](const QString& o, bool uitgevoerd) {
            Lopend& l = lopend[std::this_thread::get_id()];
            if (!uitgevoerd) {
                l.soort = Soortvan(o);
                if (!soorten.contains(l.soort)) volgorde << l.soort;
                l.start = klok.nsecsElapsed();
            } else {
                Soort& s = soorten[l.soort];
                const double duur = double(klok.nsecsElapsed() - l.start) / 1e9;
                ++s.aantal;
                s.totaal += duur;
                s.langste = std::max(s.langste, duur);
            }
            return false;
        };
    }
    void Stop() { Verbinding.proefonderbreking = nullptr; }
    void Druk(const QString& titel, double geheel, const QString& uitkomst) const
    {
        const QLocale en(QLocale::English);
        std::printf("\n**%s**: %.1f s in all; %s\n\n", qPrintable(titel), geheel, qPrintable(uitkomst));
        std::printf("| Statement | Count | Server time (s) | Longest (s) |\n|---|---:|---:|---:|\n");
        int alle = 0;
        for (const QString& k : volgorde) {
            const Soort& s = soorten[k];
            alle += s.aantal;
            std::printf("| %s | %s | %.1f | %.2f |\n", qPrintable(k), qPrintable(en.toString(s.aantal)), s.totaal, s.langste);
        }
        std::printf("| all | %s | | |\n", qPrintable(en.toString(alle)));
        std::fflush(stdout);
    }

private:
    struct Soort {
        int aantal = 0;
        double totaal = 0, langste = 0;
    };
    static QString Soortvan(const QString& o)
    {
        // The statement's words up to the first that is no keyword: a table's or column's name
        // says which table, not what kind of statement.
        static const QStringList sleutels = {"SELECT", "SHOW", "CREATE", "TABLE", "TABLES", "FIELDS", "INSERT", "INTO", "DROP",
                                             "IF", "EXISTS", "RENAME", "ALTER", "START", "TRANSACTION", "COMMIT", "DO",
                                             "RELEASE_LOCK", "GET_LOCK", "CHECKSUM", "ROLLBACK", "KILL"};
        static const QRegularExpression woord(QStringLiteral("[A-Za-z_]+"));
        QStringList w;
        for (auto it = woord.globalMatch(o.left(120)); it.hasNext();) {
            const QString t = it.next().captured().toUpper();
            if (!sleutels.contains(t)) break;
            w << t;
        }
        return w.join(QLatin1Char(' '));
    }
    struct Lopend {
        QString soort;
        qint64 start = 0;
    };
    QElapsedTimer klok;
    std::map<std::thread::id, Lopend> lopend;
    QHash<QString, Soort> soorten;
    QStringList volgorde;
};

// The import of a file of n projects, its statements counted and timed.
bool Schaalimport(const QString& pad, const QString& titel)
{
    Meld(titel + QStringLiteral(" ..."));
    Opdrachtstaat staat;
    staat.Meet();
    QElapsedTimer t;
    t.start();
    const modImport::Uitkomst u = modImport::Importeer(pad);
    const double geheel = double(t.nsecsElapsed()) / 1e9;
    staat.Stop();
    staat.Druk(titel, geheel,
               u.gelukt ? QStringLiteral("done, %1 records, %2 posts").arg(u.records).arg(u.posten) : QStringLiteral("not done: ") + u.melding);
    return u.gelukt;
}

// The database brought back to version 0.4.9 around its projects: the company table under its
// old name, the stock columns gone, NET as that version had it. The post tables keep their
// columns: the upgrade builds each anew whatever its columns' widths.
void Maak049()
{
    for (QString t : {QStringLiteral("BEDRIJFSNAAM"), QStringLiteral("DIAMETER"), QStringLiteral("SUPPORT"), QStringLiteral("VRACHTBRIEF"),
                      QStringLiteral("VERSIE")})
        MaakTabel(t);
    const QStringList opdrachten = {
        "rename table BEDRIJFSNAAM to BEDRIJF",
        "insert into BEDRIJF (NAAM,PLAATS) values ('Vlechterij','Delft')",
        "alter table DIAMETER drop MINVRD, drop MINVRDR, drop VOORRAAD, drop GVOORRAAD, drop VOORRAADR, drop GVOORRAADR",
        "drop table if exists NET",
        "create table NET (ID int(10) default 0, NUMID Char(5) default '', OMSCH Char(20) default '', HOOFD Char(8) default '', "
        "VERDEEL Char(8) default '', LENGTE Decimal(4,0) default 0, BREED Decimal(4,0) default 0, GEWICHT Decimal(6,2) default 0, "
        "GROEP Char(1) default '')",
        "insert into NET (ID,NUMID,LENGTE,BREED,GEWICHT) values (1,'Q1',600,215,30.5),(2,'Q2',300,215,14)",
        "alter table PROJECT modify GELEV_GW Decimal(8,2) default 0",
        "alter table SUPPORT modify LENGTE Decimal(4,0) default 0, drop MINVRD, drop VOORRAAD, drop GVOORRAAD",
        "alter table VRACHTBRIEF drop KOSTEN, drop GEWICHT, modify BEWERKING Decimal(1,0) default 0 after RIT, "
        "modify KOPID int(10) default 0 after BEWERKING",
        "delete from VERSIE",
        "insert into VERSIE values ('0.4.9')",
    };
    for (const QString& o : opdrachten) Verbinding.Uitvoeren(o);
}

// A project of the program's own beside the file's, with its post table: the file's four-digit
// project numbers hold at most 9,999 projects.
void EigenProject(qlonglong id)
{
    Verbinding.Uitvoeren(QStringLiteral("insert into PROJECT (ID,NUMID,OMSCHRY) values (?,'X','eigen')"), {id});
    QString t = Posttabelnaam(double(id));
    MaakTabel(t);
    Verbinding.Uitvoeren("insert into " + t + " (NUMID,SOORT,LENGTE,KKID) values ('0001','D',10,1)");
}

int Schaal(const QTemporaryDir& map, int projecten)
{
    const int posten = 10;  // one per schedule
    const int bestand = std::min(projecten, 9999);
    const QString pad = map.filePath(QStringLiteral("Exports-schaal.txt"));
    {
        QFile f(pad);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(Bestand(bestand, posten));
    }
    std::printf("A shop's size: files of %d projects (the file's four-digit numbers hold no more) of 10 schedules and %d posts "
                "each; the database holds %d projects before the second import and %d post tables before the upgrade; the "
                "answer limit is %d s.\n",
                bestand, posten, projecten, projecten, modKnikkaarten::Antwoordwachttijd);
    if (!Schaalimport(pad, QStringLiteral("Import of %1 projects onto an empty database").arg(bestand))) return 1;
    for (int p = bestand + 1; p <= projecten; ++p) EigenProject(p);
    if (!Schaalimport(pad, QStringLiteral("Import of %1 projects onto %2 projects").arg(bestand).arg(projecten))) return 1;

    Meld(QStringLiteral("A 0.4.9 database of %1 post tables ...").arg(projecten));
    Maak049();
    for (int p = bestand + 1; p <= projecten; ++p) EigenProject(p);
    const QString titel = QStringLiteral("Upgrade of a 0.4.9 database of %1 post tables").arg(projecten);
    Meld(titel + QStringLiteral(" ..."));
    Opdrachtstaat staat;
    staat.Meet();
    QElapsedTimer t;
    t.start();
    const modUpgrade::Uitkomst u = modUpgrade::Upgrade049();
    const double geheel = double(t.nsecsElapsed()) / 1e9;
    staat.Stop();
    staat.Druk(titel, geheel, u.gelukt ? QStringLiteral("done") : QStringLiteral("not done: ") + u.melding);
    return u.gelukt ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString naam = QStringLiteral("kt_test_bench_%1").arg(QCoreApplication::applicationPid());
    if (!bank::MaakDatabase(naam)) return 1;
    VulTabelnamen();
    const QStringList args = app.arguments();
    const qsizetype schaal = args.indexOf(QStringLiteral("--schaal"));
    if (schaal > 0) {
        const int projecten = args.value(schaal + 1, QStringLiteral("10000")).toInt();
        QTemporaryDir map;
        int code = 1;
        try {
            for (QString t : {QStringLiteral("PROJECT"), QStringLiteral("ONDERDEEL"), QStringLiteral("KNIKKAART"), QStringLiteral("STAAF")})
                MaakTabel(t);
            Verbinding.Uitvoeren(QStringLiteral("insert into STAAF (NUMID,DEEL1) values ('001',?)"), {Segment('x') + Segment('y')});
            code = Schaal(map, std::max(1, projecten));
        } catch (const kk::DbFout& f) {
            Meld(QStringLiteral("Failed: %1\n%2").arg(f.melding, f.opdracht.left(300)));
        }
        bank::VerwijderDatabase(naam);
        return code;
    }
    QTemporaryDir map;
    QList<Meting> metingen;
    try {
        for (QString t : {QStringLiteral("PROJECT"), QStringLiteral("ONDERDEEL"), QStringLiteral("KNIKKAART"), QStringLiteral("STAAF")})
            MaakTabel(t);
        Verbinding.Uitvoeren(QStringLiteral("insert into STAAF (NUMID,DEEL1) values ('001',?)"), {Segment('x') + Segment('y')});
        // Two sizes, five times apart: the rates show whether the cost grows with the file alone;
        // then every other form a file comes in, at the larger size.
        for (auto [projecten, posten] : {std::pair{20, 1000}, std::pair{100, 1000}}) {
            Meld(QStringLiteral("Import of %1 posts ...").arg(projecten * posten));
            metingen << Beste(map, projecten, posten, Bestandsvorm::Kaal);
        }
        for (Bestandsvorm v : {Bestandsvorm::Accenten, Bestandsvorm::Paren, Bestandsvorm::Utf8, Bestandsvorm::Utf8Kenmerk}) {
            Meld(QStringLiteral("Import of 100000 posts, %1 ...").arg(Vormnaam(v)));
            metingen << Beste(map, 100, 1000, v);
        }
    } catch (const kk::DbFout& f) {
        Meld(QStringLiteral("Failed: %1\n%2").arg(f.melding, f.opdracht.left(300)));
        bank::VerwijderDatabase(naam);
        return 1;
    }
    bank::VerwijderDatabase(naam);

    const QLocale en(QLocale::English);
    std::printf("| Import of Exports.txt | Posts | Program (s) | Posts/s | Floor: batched inserts (s) | Floor posts/s | Ratio | "
                "Reading (s) | Lines measured | Note |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---|\n");
    for (const Meting& m : metingen) {
        std::printf("| %s | %s | %.2f | %s | %.2f | %s | %.2f | %.2f | %s | %s |\n", qPrintable(Vormnaam(m.vorm)),
                    qPrintable(en.toString(m.posten)), m.programma, qPrintable(en.toString(qRound64(m.posten / m.programma))),
                    m.vloer, qPrintable(en.toString(qRound64(m.posten / m.vloer))), m.programma / m.vloer, m.lezen,
                    qPrintable(en.toString(m.gemeten)), qPrintable(m.opmerking));
    }
    return 0;
}
