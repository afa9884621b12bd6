#pragma once
// The program's own screen texts in Dutch, English and German, loaded into TALEN when a
// database is made, so that a new shop sees real captions from the first start.

#include <QList>
#include <QString>

namespace modKnikkaarten {

struct Tekstregel {
    QString basis, soort, ne, en, du;
};

// Reads the text file: UTF-8, one text a line, key, kind, Dutch, English and German separated
// by tabs; empty lines and lines beginning with "#" without a tab are skipped. Empty with ok false when the
// file cannot be read or a line lacks fields (regel tells which).
QList<Tekstregel> LeesTekstbestand(const QString& bestand, bool* ok = nullptr, int* regel = nullptr);

// Adds one TALEN row per text, all or none; values are bound and cut to their columns in
// characters. The number added. Throws kk::DbFout.
int LaadTeksten(const QList<Tekstregel>& teksten);

// Where the program's text file lies: beside the executable (the build copies it there), or in
// the data folder of an installation (../share/knikkaarten). Empty when neither has it.
QString Begintekstbestand();

// Loads the program's text file into TALEN; the number of texts, or -1 when the file is missing
// or cannot be read (nothing is then added). Throws kk::DbFout.
int BegintekstenLaden();

} // namespace modKnikkaarten
