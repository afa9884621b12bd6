// knikkaarten-init: the first-use step of run.sh and test.sh.
#include "app/Eerstegebruik.h"
#include "schema/Begintekst.h"

#include <QCommandLineParser>
#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({"map", "Map van het programma (instellingenbestanden)", "map"});
    p.addOption({"socket", "Socket van de databaseserver", "pad"});
    p.addOption({"poort", "TCP-poort van de databaseserver", "poort"});
    p.addOption({"database", "Naam van de database", "naam", "knikkaarten"});
    p.addOption({"testrechten", "De gebruiker mag testdatabases maken"});
    p.addOption({"teksten", "Bestand met de schermteksten", "bestand"});
    p.process(app);
    kk::Eerstegebruikopties o;
    o.programmamap = p.value("map");
    o.socket = p.value("socket");
    o.poort = p.value("poort").toInt();
    o.database = p.value("database");
    // One account per database, so a second installation never changes another one's password.
    o.gebruiker = o.database;
    o.testrechten = p.isSet("testrechten");
    // Without a file named, the texts the build put beside the tool.
    o.teksten = p.isSet("teksten") ? p.value("teksten") : modKnikkaarten::Begintekstbestand();
    if (o.programmamap.isEmpty() || o.socket.isEmpty() || o.poort <= 0) {
        p.showHelp(2);
    }
    return kk::Eerstegebruik(o);
}
