#pragma once
// A text file that comes from elsewhere (the old program's export, the catalogue file), read in
// one walk over its bytes: the character set decided once for the whole file, the lines split
// at CR LF, LF or CR alone, each decoded. Both readers of such files take their lines from here,
// so that a line has one number wherever it is named.
//
// The character set: UTF-8 when the file begins with the UTF-8 byte-order mark. Otherwise a
// line whose bytes above 127 are all UTF-8 can be read both ways, one with a byte that is no
// UTF-8 only as Windows-1252. A Windows-1252 pair such as "Ø½" (d8 bd) is also one character of
// UTF-8, so such a line is a character shorter read as UTF-8 than as Windows-1252. Every record
// of a fixed-width file has one length: the reading under which a two-way line is as long as the
// lines of its kind (its record, or that and as many blanks as the other lines have) is the
// file's. The reader of the file measures its lines (Meetlat). Where no line's length decides
// (lines padded unevenly, lines of no fixed length) the characters do: the old program wrote one
// byte a character in Windows-1252, so a line that read as UTF-8 holds a character Windows-1252
// lacks is Windows-1252. Failing that, a file that is valid UTF-8 is read as UTF-8.
//
// A file with lines of both character sets by their lengths, or with bytes that are no UTF-8
// beside lines that are UTF-8 (by their lengths or, where none decides, by their characters), is
// two files in one or a file an editor saved half over: read either way, the lines of the other
// half would shift their fields, so it is refused. Decomposed accents ("a" and U+0308) are
// composed before positions are counted.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace kk::schema {

// How one line, read in one character set, measures up to the lines of its kind.
struct Regelmaat {
    enum Uitkomst {
        Vrij,     // a line of no fixed length: it says nothing of the character set
        Past,     // as long as its record, or that with blanks after it (vulling)
        PastNiet  // shorter, or more than blanks after it
    } uitkomst = Vrij;
    int soort = 0;          // lines of one kind are measured by each other
    qsizetype vulling = 0;  // Past: the blanks after the record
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

// Refused, with no lines: a file in UTF-16 or UTF-32; a Ctrl-Z anywhere but at the end or a
// byte-order mark anywhere but at the start (two files joined); lines of two character sets;
// a UTF-8 file that ends inside a character; a line holding an accent that goes with no letter
// before it. A Ctrl-Z at the end, the end-of-file mark of the old systems, and the mark at the
// start are no text. Without a Meetlat every line is of no fixed length.
Buitenbestand LeesBuitenbestand(const QByteArray& bytes, const Meetlat& maat = {});

} // namespace kk::schema
