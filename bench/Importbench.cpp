// knikkaarten-importbench: imports generated export files of two sizes into a database of its
// own and prints the rate beside its floor, the same rows written by plain multi-row inserts
// into tables that are already there. Not a test: it ends with 0 unless the set-up failed.
#include "Exportbestand.h"
#include "Vulling.h"

#include "core/Database.h"
#include "core/Globalen.h"
#include "core/modKnikkaarten.h"
#include "schema/Buitenbestand.h"
#include "schema/Import.h"
#include "schema/Tabeldefinitie.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>

using namespace modKnikkaarten;

namespace {

using namespace kk::exportbestand;

void Meld(const QString& tekst)
{
    std::fprintf(stderr, "%s\n", qPrintable(tekst));
    std::fflush(stderr);
}

struct Meting {
    int posten = 0;
    double programma = 0, vloer = 0;  // seconds
    QString opmerking;
};

Meting Meet(const QTemporaryDir& map, int projecten, int postenPerProject)
{
    Meting m;
    const QString pad = map.filePath(QStringLiteral("Exports-%1.txt").arg(projecten * postenPerProject));
    {
        QFile f(pad);
        if (!f.open(QIODevice::WriteOnly)) {
            m.opmerking = QStringLiteral("file not written");
            return m;
        }
        f.write(Bestand(projecten, postenPerProject));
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
    const QStringList regels = kk::schema::LeesBuitenbestand(f.readAll()).regels;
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString naam = QStringLiteral("kt_test_bench_%1").arg(QCoreApplication::applicationPid());
    if (!bank::MaakDatabase(naam)) return 1;
    VulTabelnamen();
    QTemporaryDir map;
    QList<Meting> metingen;
    try {
        for (QString t : {QStringLiteral("PROJECT"), QStringLiteral("ONDERDEEL"), QStringLiteral("KNIKKAART"), QStringLiteral("STAAF")})
            MaakTabel(t);
        Verbinding.Uitvoeren(QStringLiteral("insert into STAAF (NUMID,DEEL1) values ('001',?)"), {Segment('x') + Segment('y')});
        // Two sizes, five times apart: the rates show whether the cost grows with the file alone.
        for (auto [projecten, posten] : {std::pair{20, 1000}, std::pair{100, 1000}}) {
            Meld(QStringLiteral("Import of %1 posts ...").arg(projecten * posten));
            metingen << Meet(map, projecten, posten);
        }
    } catch (const kk::DbFout& f) {
        Meld(QStringLiteral("Failed: %1\n%2").arg(f.melding, f.opdracht.left(300)));
        bank::VerwijderDatabase(naam);
        return 1;
    }
    bank::VerwijderDatabase(naam);

    const QLocale en(QLocale::English);
    std::printf("| Import of Exports.txt | Posts | Program (s) | Posts/s | Floor: batched inserts (s) | Floor posts/s | Ratio | Note |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---|\n");
    for (const Meting& m : metingen) {
        std::printf("| whole file, swapped in | %s | %.2f | %s | %.2f | %s | %.2f | %s |\n", qPrintable(en.toString(m.posten)),
                    m.programma, qPrintable(en.toString(qRound64(m.posten / m.programma))), m.vloer,
                    qPrintable(en.toString(qRound64(m.posten / m.vloer))), m.programma / m.vloer, qPrintable(m.opmerking));
    }
    return 0;
}
