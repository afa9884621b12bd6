#pragma once
// A text file that comes from elsewhere (the old program's export, the catalogue file), read in
// one walk over its bytes: the character set decided once for the whole file, the lines split
// at CR LF, LF or CR alone, each decoded. Both readers of such files take their lines from here,
// so that a line has one number wherever it is named.
//
// The character set: UTF-8 when the file begins with the UTF-8 byte-order mark; otherwise the
// one under which the lines have their lengths. Every record of a fixed-width file has one
// length, and a character of two or three bytes in UTF-8 is as many characters in Windows-1252,
// so a line that holds one is a character or two longer in the one reading than in the other.
// A pair of Windows-1252 letters such as "Ø½" (d8 bd) is also a valid UTF-8 character: whether
// a file holding one is UTF-8 is not in its bytes but in its lines. The reader of the file says
// what length its lines have (Regelmaat); a line that is as long as the lines of its kind in the
// one reading only decides. Where no line decides (lines of no fixed length, lines padded
// irregularly) the characters do: text that the old one-byte-a-character program wrote holds no
// character Windows-1252 lacks. Failing that, a valid UTF-8 file is read as UTF-8.
//
// A file whose lines say both, or that holds bytes that are no UTF-8 beside lines that are UTF-8
// by their lengths, is two files in one or a file an editor saved half over: read either way,
// the lines of the other half would shift their fields, so it is refused. Decomposed accents ("a"
// and U+0308) are composed before positions are counted.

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
