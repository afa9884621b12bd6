/*
 * Writes test schedules and their posts into the tables with plain inserts on the program's
 * connection, and builds the fixed data the print dialogs pass on for the print tests.
 */
#include "Proefkaart.h"

#include "core/Database.h"
#include "core/Globalen.h"

namespace kk {

using modKnikkaarten::Verbinding;

qlonglong ZetKnikkaart(const Proefkaart& k)
{
    Verbinding.Uitvoeren(
        "insert into KNIKKAART (NUMID, OMSCHRIJVING, TEKENING, MAKER, CDATUM, LDATUM, ONDID, GEWICHT, VRNR, VOORSTEL) "
        "values (?, ?, 'T-12', 'JD', ?, '10-03-24', ?, ?, ?, ?)",
        {k.numid, k.omschrijving, k.cdatum, k.onderdeel, k.gewicht, k.vrnr, k.voorstel});
    // Takes the highest ID in the table as the new row's ID.
    return Verbinding.Vraag("select max(ID) from KNIKKAART").rijen.at(0).at(0).toLongLong();
}

void ZetPost(const QString& posttabel, qlonglong kaart, const Proefpost& p)
{
    // The shape string is padded with spaces to 700 and cut into 210, 210, 210 and 70 characters
    // for DEEL1 to DEEL4, so a 42-character figure fills the start of DEEL1 and leaves the other
    // parts blank.
    const QString f = p.figuur.leftJustified(700);
    Verbinding.Uitvoeren(
        "insert into " + posttabel
            + " (NUMID, NUMMER, DIAMETER, AANTAL, KNIPBEW, BUIGBEW, LENGTE, KLENGTE, BGEWICHT, NGEWICHT, KLEUR,"
              " HULPWAP, BESTEMMING, OPMERKING, DEEL1, DEEL2, DEEL3, DEEL4, SOORT, LAS, KKID)"
              " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {p.numid, p.nummer, p.diameter, p.aantal, p.knipbew, p.buigbew, p.lengte, p.klengte, p.bruto, p.netto, p.kleur,
         p.hulpwap, p.bestemming, p.opmerking, f.mid(0, 210), f.mid(210, 210), f.mid(420, 210), f.mid(630, 70),
         p.soort, p.las, kaart});
}

QString Proefstaaf(const QString& lengte)
{
    // The length goes right-justified into five places, so "5600" becomes " 5600"; a longer text
    // is not cut.
    return QStringLiteral("020100580100290080000000000000000000000000") + lengte.rightJustified(5)
        + QStringLiteral("                    NNN");
}

knikkaart::Drukgegevens Schemagegevens(const QString& posttabel, const QString& project, const QString& aannemer)
{
    knikkaart::Drukgegevens g;
    g.titel = QStringLiteral("Knikkaarten printen");
    // Part 7 matches the onderdeel a Proefkaart gets by default.
    g.onderdeelID = 7;
    g.post = posttabel;
    g.prnaam = project;
    g.odnaam = QStringLiteral("01    Pijler");
    g.oanaam = aannemer;
    g.netto = QStringLiteral("J");
    return g;
}

klad::Kladgegevens Kladgegevens(const QString& posttabel, const QString& projectomschrijving, const QString& aannemer)
{
    klad::Kladgegevens g;
    g.knikkaartID = 5;
    g.posttabel = posttabel;
    g.projectnummer = QStringLiteral("0001");
    g.projectomschrijving = projectomschrijving;
    g.aannemer = aannemer;
    g.onderdeelnummer = QStringLiteral("01");
    g.onderdeelomschrijving = QStringLiteral("Poer");
    g.kaartnummer = QStringLiteral("0012");
    g.kaartomschrijving = QStringLiteral("Wand A");
    g.tekening = QStringLiteral("T-12");
    g.maker = QStringLiteral("JD");
    return g;
}

} // namespace kk
