#pragma once
// Screens and services of the higher subsystems, registered by main() so that the core can
// open them without knowing their headers.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kk::Register {

using Maker = std::function<QWidget*()>;

// A child window by its form name ("frmAlgemeen", "frmDiameter", ...).
void ZetScherm(const QString& naam, Maker maker);
bool HeeftScherm(const QString& naam);
QWidget* MaakScherm(const QString& naam);  // nullptr when not registered
QStringList Schermnamen();                 // every registered form name, sorted

// Start-up services that live above the core.
inline std::function<void()> VulTabelnamen;
// Opens the set-up form as a window of its own; false when the set-up mode is not there.
inline std::function<bool()> OpenSetup;
// Makes the tables the program shares with other systems where the database lacks them, and
// clears the tables a killed import or upgrade left; throws kk::DbFout.
inline std::function<void()> TabellenAanvullen;
// Gives the text table the program's texts it lacks, those of a version newer than the
// database among them; throws kk::DbFout.
inline std::function<void()> TekstenAanvullen;
// Lets the user pick a key of a table ("TALEN": a text, shown in the language vertaaltaal:
// 1 EN, 2 DU, 3 TR); empty when nothing was picked.
inline std::function<QString(const QString& tabel, int vertaaltaal, QWidget* ouder)> KiesSleutel;

} // namespace kk::Register
