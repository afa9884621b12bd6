#pragma once
#include <QString>

namespace kk {

struct Eerstegebruikopties {
    QString programmamap;                 // where the settings files go
    QString socket;                       // the server's socket, for the administrator
    int poort = 0;                        // the server's loopback port, for the program
    QString server = QStringLiteral("127.0.0.1");
    QString database = QStringLiteral("knikkaarten");
    QString gebruiker = QStringLiteral("knikkaarten");
    bool testrechten = false;             // may the account create the test databases
    QString teksten;                      // the program's texts, added where TALEN lacks them
};

// Creates what a new installation lacks: the database, its account, the settings files and
// the tables with their first rows. What is there already is reused. Returns 0 on success;
// messages go to standard error.
int Eerstegebruik(const Eerstegebruikopties& opties);

} // namespace kk
