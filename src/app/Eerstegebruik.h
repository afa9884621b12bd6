#pragma once
#include <QString>

namespace kk {

struct Installatie;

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
// the tables with their first rows. What is there already is reused. Settings files that name
// another server or account (AndereServerinstellingen) are left as they are, and nothing else is
// done: one line on standard output says so. Returns 0 on success; messages go to standard error.
int Eerstegebruik(const Eerstegebruikopties& opties);

// Whether Knikkaarten.ini and Installatie.ini in the program folder name a server, database or
// account other than the private server's of opties (its database and server; its account, its
// port, and its socket where one is named), or cannot be read. Only settings shown to be the private server's (or
// naming nothing) may be written anew. Returns the line that says what they name instead, without
// the account or the password; empty when they are the private server's, or missing.
QString AndereServerinstellingen(const Eerstegebruikopties& opties);

// Opens the program's connection on the installation's database (the account, port and socket of
// inst; the database and server of opties) as the program does: the session mode goes with the
// opening, so that a session made anew after a break has it too, and the tables' zero-date
// defaults are taken on every server. Throws DbFout.
void OpenProgrammaverbinding(const Installatie& inst, const Eerstegebruikopties& opties);

} // namespace kk
