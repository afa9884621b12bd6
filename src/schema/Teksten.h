#pragma once
// The screen texts in TALEN: stepping through them by key, saving one, and carrying them to and
// from the text file.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace modTeksten {

// Directions of the navigation.
enum Richting : int { Eerste = 0, Vorige = 1, Volgende = 2, Laatste = 3, Exact = 4 };

struct Tekstrij {
    double id = 0;
    QString basis, ne, en, du;
};

// The text in the given direction from the key; previous and next wrap around. With an empty key
// first and previous become first, the others last. Exact with a voorkeurID that holds the key
// gives that row. With beperkt only rows whose ID is below 100000 count. Throws kk::DbFout.
std::optional<Tekstrij> Navigeer(int richting, const QString& sleutel, double voorkeurID = 0,
                                 bool beperkt = false);
int AantalTeksten();  // throws kk::DbFout

// Writes the four texts into the row with the ID; with id 0 adds a row (empty SOORT) and returns
// its ID. Texts are cut to the 50 characters of their columns. Throws kk::DbFout.
double BewaarTekst(double id, const QString& basis, const QString& ne, const QString& en,
                   const QString& du);

// Removes the row with the ID. Throws kk::DbFout.
void VerwijderTekst(double id);

// The language column of the key look-up for a language code: 1 EN, 2 DU, 3 TR; 0 (the keys
// themselves) for Dutch and any other code.
int Vertaaltaal(const QString& taalcode);

// ---- the text file ----------------------------------------------------------------------

// The file named after the program in the current folder.
QString Tekstbestand();
// One line of the file without its line end: four fields of exactly 50 characters.
QByteArray Tekstregel(const QString& basis, const QString& ne, const QString& en, const QString& du);
// The four fields of a line, each without the blanks at its ends; a short line gives empty or
// shortened trailing fields.
std::array<QString, 4> LeesTekstregel(const QByteArray& regel);

// Every TALEN row in key order, one line each. False when the file cannot be written (nothing
// is then replaced). Throws kk::DbFout.
bool ExporteerTeksten(const QString& pad);
// Adds a row for every line that is not blank; the number added, or -1 when the file cannot be
// read. Throws kk::DbFout; the rows added before the failure stay.
int ImporteerTeksten(const QString& pad);

} // namespace modTeksten
