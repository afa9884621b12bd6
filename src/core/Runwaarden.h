#pragma once
// Where the values the program keeps for the run (core/Globalen.h) are set from outside core:
// each from one typed value, so that no screen or tool writes them one by one.

#include <QString>
#include <array>

namespace modKnikkaarten {

// The database on the server that the connection opens.
struct Databaseplaats {
    QString database, server;
};
// Server mode (statements end in Limiet) on the database given: what start-up reads from the
// settings file and the first-use tool from its options.
void ZetDatabaseplaats(const Databaseplaats& plaats);

// What the set-up form edits of PARAMETER: W1 of rows "00" to "13" and W2 of row "01" (VAT).
struct Parameterinvoer {
    std::array<qint16, 14> w1{};
    double btw = 0;
};
// Makes them the parameters of the run; the other entries stay as they are.
void ZetParameters(const Parameterinvoer& invoer);

} // namespace modKnikkaarten
