#pragma once
// A text file that comes from elsewhere (the old program's export, the catalogue file), read in
// one walk over its bytes: the character set decided once for the whole file, the lines split
// at CR LF, LF or CR alone, each decoded. Both readers of such files take their lines from here,
// so that a line has one number wherever it is named.
//
// The character set: UTF-8 when the file begins with the UTF-8 byte-order mark. Otherwise a
// line whose bytes above 127 are all UTF-8 can be read both ways, one with a byte that is no
// UTF-8 only as Windows-1252. A Windows-1252 pair such as "Ø½" (d8 bd) is also one character of
// UTF-8, so such a line is a character shorter read as UTF-8 than as Windows-1252, and every
// field after the pair stands elsewhere. The reader of the file measures its lines (Meetlat): a
// line fits a reading when its record is whole under it (every field there, the numbers
// numbers) and nothing but blanks stands after the record, however many. The one reading that
// every two-way line fits is the file's. Where the two-way lines fit both: the reading in which
// the fields stand where the writer puts them (the positions between them blank), where the
// lines say so of one reading only; else the reading in which the file is laid out one way
// (every record at its exact width, or with as many blanks after it, or every line as wide),
// where only one reading does that. Any other such file is refused, naming the line: reading it
// would be a guess, with the fields of the other reading shifted. The characters never decide:
// "Ã©" is Windows-1252 text as good as "é" is UTF-8, and "ł" is UTF-8 text a shop may type.
// A file that no measured line decides (lines of no fixed length only) is read as UTF-8 when it
// is valid UTF-8.
//
// A file with lines that fit only one reading each, or with bytes that are no UTF-8 beside
// lines that are UTF-8 (by their records, or by their fields' places or the file's one layout
// with them read so), is two files in one or a file an editor saved half over: read either way,
// the lines of the other half would shift their fields, so it is refused. Decomposed accents
// ("a" and U+0308) are composed with their letter before positions are counted; every other
// character stays as the file has it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace kk::schema {

// How one line, read in one character set, measures up to the lines of its kind.
struct Regelmaat {
    enum Uitkomst {
        Vrij,     // a line of no fixed length: it says nothing of the character set
        Past,     // its record whole, with nothing or blanks after it (vulling)
        PastNiet  // shorter, a field that does not read, or more than blanks after it
    } uitkomst = Vrij;
    int soort = 0;
    // Past: the blanks after the record; Onbekend where the line's own end is the record's
    // (a line without its blanks, whose last field ends where its text does).
    static constexpr qsizetype Onbekend = -1;
    qsizetype vulling = 0;
    // Past: whether the fields stand where the writer puts them in this reading: the single
    // positions between a record's fields blank, or each text at the start of its field. A
    // field read a character off puts a character of its own there (a number's last digit
    // after it, its first before it) or begins with the blanks of the field before it.
    bool tussenruimte = true;
};
// Measures a decoded line; its length counts characters (one outside the basic plane is one).
using Meetlat = std::function<Regelmaat(const QString& regel)>;

struct Buitenbestand {
    // Line n (from 1) is regels[n - 1], without its line end. The last line end opens no line.
    QStringList regels;
    bool utf8 = false;
    // The first line holding a NUL byte; 0 when none. Whether that refuses the file is the
    // reader's call.
    int nulregel = 0;
    // Why the file cannot be read as text ("Regel 12: ..." where a line is the cause), and
    // that line; empty and 0 when it was read.
    QString fout;
    int foutregel = 0;
    bool Gelezen() const { return fout.isEmpty(); }
};

// Refused, with no lines: a file in UTF-16 or UTF-32; a Ctrl-Z anywhere but at the end, or a
// byte-order mark anywhere but at the start of a file read as UTF-8 or at the start of a line of
// one read as Windows-1252 (two files joined); lines of two character sets; a line that fits
// both readings where nothing tells them apart;
// a UTF-8 file that ends inside a character; a line holding an accent that goes with no letter
// before it. A Ctrl-Z at the end, the end-of-file mark of the old systems, and the mark at the
// start are no text. Without a Meetlat every line is of no fixed length.
Buitenbestand LeesBuitenbestand(const QByteArray& bytes, const Meetlat& maat = {});

} // namespace kk::schema
