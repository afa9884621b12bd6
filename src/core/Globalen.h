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

// The settings of PARAMETER by what they mean. Only these functions know which entry of
// ParameterW1 holds which setting; start-up and the set-up form go over all entries by number.
namespace Parameter {

// Widths of the zero-padded numbers.
inline int Projectnummerbreedte() { return ParameterW1[0]; }
inline int Onderdeelnummerbreedte() { return ParameterW1[1]; }
inline int Knikkaartnummerbreedte() { return ParameterW1[3]; }
inline int Postnummerbreedte() { return ParameterW1[4]; }

// When a schedule holds this many posts, New starts a continuation schedule; 0 is no limit.
inline int MaxPostenPerKnikkaart() { return ParameterW1[5]; }
// Schedule numbers run on over the whole project instead of starting again in every part.
inline bool DoorlopendeKnikkaartnummers() { return ParameterW1[6] == 1; }

// The welding setting: exactly 1 switches welding on, while any value above 0 makes the waybill
// editor move its schedules' weights between delivery dates.
inline bool MetPrelas() { return ParameterW1[7] == 1; }
inline bool DatumsVerplaatsen() { return ParameterW1[7] > 0; }

// The length unit: lengths are stored in millimetres and shown divided by it (1 mm, 10 cm).
// A unit of 0 counts as millimetres, so that nothing divides by it.
inline int Lengteeenheid() { return ParameterW1[9] == 0 ? 1 : ParameterW1[9]; }
// The unit as the set-up form holds it, 0 included: the masks choose by it, and the functions
// it is handed to read 0 as millimetres themselves.
inline int LengteeenheidZoalsIngesteld() { return ParameterW1[9]; }

// Stock: bookings, the waybill's stock status and the editor's required delivery date need
// exactly 1, while the master-table editors and lists show their stock fields for anything but 0.
inline bool VoorraadAan() { return ParameterW1[10] == 1; }
inline bool Voorraadvelden() { return ParameterW1[10] != 0; }

// Weight changes of a schedule are booked on the planned weight of its delivery date.
inline bool PlanningAan() { return ParameterW1[11] == 1; }
// The main window shows its waybill menu items.
inline bool VrachtbrievenAan() { return ParameterW1[13] == 1; }

} // namespace Parameter

} // namespace modKnikkaarten
