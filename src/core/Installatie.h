#pragma once
// The settings of this installation that must not be shown: the database account and how the
// connector reaches the server. Kept in a file readable by its owner only.

#include <QString>

namespace kk {

struct Installatie {
    QString login;
    QString wachtwoord;
    QString driver = QStringLiteral("MySQL ODBC 3.51 Driver");
    int poort = 0;        // TCP port beside the server name; 0 for the connector's default
    QString socket;       // unix socket, for a server on this machine

    // The file: $KNIKKAARTEN_INSTALLATIE when set, otherwise "Installatie.ini" in the program folder.
    static QString Bestand();
    static Installatie Lees(const QString& bestand = Bestand());
    // Writes the file with owner-only permissions; false when that fails.
    bool Schrijf(const QString& bestand = Bestand()) const;
};

} // namespace kk
