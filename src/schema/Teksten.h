#pragma once
// The screen texts in TALEN: stepping through them by key, saving one, and carrying them to and
// from the text file.

#include "core/Opslag.h"
#include "schema/Buitenbestand.h"

#include <QByteArray>
#include <QList>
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

using Tekstvelden = std::array<QString, 4>;  // BASIS, NE, EN, DU

// What a save of one text did.
enum class Tekstopslag {
    Opgeslagen,
    Verdwenen,  // the row was deleted elsewhere: nothing was written
};
struct Tekstuitkomst {
    Tekstopslag uitkomst = Tekstopslag::Opgeslagen;
    qlonglong id = 0;
    Tekstvelden teksten;  // as written: each cut to the 50 characters of its column
    bool operator==(const Tekstuitkomst&) const = default;
};

// Writes the four texts into the row with the ID; with id 0 adds a row (empty SOORT), in a
// transaction that reads its ID before the COMMIT. Texts are cut to the 50 characters of their
// columns. Through kk::Bewaar: after a lost answer it looks for the new row, or for the row
// holding exactly the texts written. A change whose save is pending (onbeslist) but wrote other
// texts, or another row, is not looked for: the change is written.
kk::Opslag<Tekstuitkomst> BewaarTekst(std::optional<kk::Openstaand<Tekstuitkomst>>& onbeslist, double id,
                                      const Tekstvelden& teksten);

// Removes the row with the ID, through kk::Bewaar.
kk::Opslaguitkomst VerwijderTekst(double id);

// The language column of the key look-up for a language code: 1 EN, 2 DU, 3 TR; 0 (the keys
// themselves) for Dutch and any other code.
int Vertaaltaal(const QString& taalcode);

// ---- the text file ----------------------------------------------------------------------

inline constexpr int Veldbreedte = 50;
inline constexpr int Regelbreedte = 4 * Veldbreedte;

// The file named after the program in the current folder.
QString Tekstbestand();
// One line of the file without its line end: four fields of exactly 50 characters.
QByteArray Tekstregel(const QString& basis, const QString& ne, const QString& en, const QString& du);
// The four fields of a line, each without the blanks at its ends; a short line gives empty or
// shortened trailing fields. Characters count whole, one outside the basic plane too.
Tekstvelden LeesTekstregel(const QString& regel);
// A line measured in one character set (for kk::schema::LeesBuitenbestand): it fits when its text
// ends within its four fields, blanks after them or not (an editor may have saved it without
// them); its fields stand in place when every text begins at its field's first position.
kk::schema::Regelmaat Tekstmaat(const QString& regel);

// A text file read and checked whole: the texts of its lines that are not blank, or why it is
// refused. It is read in the character set its lines are written in (kk::schema::LeesBuitenbestand);
// a line longer than its four fields (blanks after them aside) is refused, and so is a file that
// holds no text.
struct Tekstbestandinhoud {
    QList<Tekstvelden> teksten;
    QString fout;  // "Regel 3: ..." where a line is the cause; empty when read
    bool Gelezen() const { return fout.isEmpty(); }
};
Tekstbestandinhoud LeesTekstbestand(const QByteArray& bytes);

// Every TALEN row in key order, one line each. False when the file cannot be written (nothing
// is then replaced). Throws kk::DbFout.
bool ExporteerTeksten(const QString& pad);

// What an import added, and of which file (its checksum).
struct Ingelezen {
    int aantal = 0;
    QByteArray kenmerk;
    bool operator==(const Ingelezen&) const = default;
};
struct Tekstimport {
    QString fout;  // the file cannot be read or is refused; nothing was written
    kk::Opslag<Ingelezen> opslag;
};
// Reads and checks the file, then adds a row (empty SOORT and TR) for every text, all in one
// transaction, perOpdracht rows a statement, through kk::Bewaar: after a lost answer it looks
// for the mark of its commit. A pending import (onbeslist) of the same file is looked for
// first and not written again when found; one of another file is dropped.
Tekstimport ImporteerTeksten(const QString& pad, std::optional<kk::Openstaand<Ingelezen>>& onbeslist,
                             int perOpdracht = 250);

} // namespace modTeksten
