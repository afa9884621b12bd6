#pragma once
// The values the program keeps for the whole run, shared by every window.

#include <QString>
#include <array>

// Only the files that use the connection include core/Database.h: most that read these values
// never touch it, and need not be compiled again when it changes.
namespace kk { class DbVerbinding; }

namespace modKnikkaarten {

// The connection; every function reads through an answer of its own. Defined in Globalen.cpp.
extern kk::DbVerbinding Verbinding;
inline QString Limiet;     // " limit 1" in the server mode
inline QString Aanhaling;  // the quote some screens put around text values

// Start-up values.
inline QString Taalcode = QStringLiteral("DU");
inline QString Taalbestand;
inline QString Databasenaam;
inline QString Servernaam;
inline bool ServerModus = true;
inline QString Gebruikersnaam;  // there is no sign-on: stays empty
inline qint16 Gebruikersniveau = 0;
inline std::array<double, 3> Bewerkingskleuren{};
inline std::array<qint16, 100> ParameterW1{};
inline std::array<double, 100> ParameterW2{};
inline bool MetLassen = false;
inline bool VoorraadBoeken = false;
inline std::array<QString, 13> Nettypes;  // entries 1 to 12
inline bool OpmaakZQW = false;
inline qint16 Factuurtaal = 0;
inline std::array<QString, 5> Printernamen;  // per printer role 0 to 4

// Company details.
inline QString Firmanaam, Firmaadres, Firmaplaats, Firmatelefoon, Firmafax, Firmanummer;
inline QString Firmaregel;

// Standard table names, slots 1 to 15.
inline std::array<QString, 100> Tabelnamen;

// Handed from one screen to the screen it opens.
inline qint16 AantalDelen = 0;
inline QString LijstBereik;

} // namespace modKnikkaarten
