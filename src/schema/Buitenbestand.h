#pragma once
// A text file that comes from elsewhere (the old program's export, the catalogue file, the
// set-up's text file), read in one walk over its bytes: the character set decided once for the
// whole file, the lines split at CR LF, LF or CR alone, each decoded. Every reader of such files
// takes its lines from here, so that a line has one number wherever it is named.
//
// The character set is taken on proof alone:
// - the UTF-8 byte-order mark at the start: UTF-8, and no line is measured;
// - a byte that is no UTF-8: Windows-1252;
// - a line that only one reading keeps whole (Meetlat: its record there, with nothing but blanks
//   after it, however many);
// - a line whose fields only one reading keeps in place (the positions between them blank, each
//   text beginning at its field's first position where the file writes texts so).
// A line with no byte above 127 reads alike either way. A Windows-1252 pair such as "Ø½" (d8 bd)
// is also one UTF-8 character, so such a line is a character shorter read as UTF-8, and every
// field after the pair stands elsewhere. How the lines look beside each other proves nothing: a
// file padded to one byte length is the mirror of one padded to one character length, and the
// characters themselves never decide ("Ã©" is Windows-1252 text as good as "é" is UTF-8, and "ł"
// is UTF-8 text a shop may type).
//
// Lines that prove both readings are two files in one, or a file an editor saved half over:
// refused, naming them. Where no line proves either and a line that both readings keep gives
// other texts in each, the file is refused naming that line, with its text as each reading gives
// it: reading it would be a guess, with the fields of the other reading shifted. A file whose
// two-way lines are all of no fixed length (or read without a Meetlat) is read as UTF-8 when it
// is valid UTF-8: those lines are not imported.
//
// Decomposed accents ("a" and U+0308) are composed with their letter before positions are
// counted; every other character stays as the file has it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace kk::schema {

// How one line, read in one character set, measures up to its kind.
struct Regelmaat {
    enum Uitkomst {
        Vrij,     // a line of no fixed length: it says nothing of the character set
        Past,     // its record whole, with nothing or blanks after it
        PastNiet  // shorter, a field that does not read, or more than blanks after it
    } uitkomst = Vrij;
    int soort = 0;
    // Past: whether the fields stand where the writer puts them in this reading: the single
    // positions between a record's fields blank, each text at the start of its field. A field
    // read a character late begins with the blanks of the field before it; one read a character
    // early puts its first character where the blank before it belongs.
    bool opPlaats = true;
};
// Measures a decoded line; its length counts characters (one outside the basic plane is one).
// The lines of a large file are measured on several threads at once.
using Meetlat = std::function<Regelmaat(const QString& regel)>;

struct Buitenbestand {
    // Line n (from 1) is regels[n - 1], without its line end. The last line end opens no line.
    QStringList regels;
    bool utf8 = false;
    // The lines measured in some reading (0 for a file the mark decides): what the choice cost.
    int gemeten = 0;
    // The first line holding a NUL byte; 0 when none. Whether that refuses the file is the
    // reader's call.
    int nulregel = 0;
    // Why the file cannot be read as text ("Regel 12: ..." where a line is the cause), and
    // that line; empty and 0 when it was read.
    QString fout;
    int foutregel = 0;
    bool Gelezen() const { return fout.isEmpty(); }
};

// Refused, with no lines: a file in UTF-16 or UTF-32; a Ctrl-Z anywhere but at the end, a
// byte-order mark at the start of a line, or one inside a line of a file read as UTF-8 (two
// files joined); lines that prove two character sets; a line that both
// readings keep, with other texts, where no line proves either; a UTF-8 file that ends inside a
// character; a line holding an accent that goes with no letter before it. A Ctrl-Z at the end,
// the end-of-file mark of the old systems, and the mark at the start are no text. Without a
// Meetlat every line is of no fixed length.
Buitenbestand LeesBuitenbestand(const QByteArray& bytes, const Meetlat& maat = {});

} // namespace kk::schema
