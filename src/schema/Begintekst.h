#pragma once
// The program's own screen texts in Dutch, English and German, loaded into TALEN when a
// database is made, so that a new shop sees real captions from the first start, and added at
// every start to a database whose texts an earlier version left.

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

// Gives TALEN the texts it lacks, found as the look-up finds a text (by its key, cut to 50
// characters and trimmed, and its kind, as the server compares them): a text it does not hold
// is added, and a language column left empty in a row it holds gets the file's text. A text
// that is there is never changed. Cheap where nothing lacks: one read, nothing written. All or
// none, in one transaction; values are bound and cut to their columns in characters. Two
// workstations at once add a text once. The number of rows added; aangevuld, when given, gets
// the number of rows whose empty columns were filled. Throws kk::DbFout.
int LaadTeksten(const QList<Tekstregel>& teksten, int* aangevuld = nullptr);

// Where the program's text file lies: beside the executable (the build copies it there), or in
// the data folder of an installation (../share/knikkaarten). Empty when neither has it.
QString Begintekstbestand();

// Gives TALEN what it lacks of the program's text file (LaadTeksten); the number of rows added,
// or -1 when the file is missing or cannot be read (nothing is then added). Throws kk::DbFout.
int BegintekstenLaden();

} // namespace modKnikkaarten
