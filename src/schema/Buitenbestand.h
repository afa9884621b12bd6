#pragma once
// A text file that comes from elsewhere (the old program's export, the catalogue file), read in
// one walk over its bytes: the character set decided once for the whole file, the lines split
// at CR LF, LF or CR alone, each decoded. Both readers of such files take their lines from here,
// so that a line has one number wherever it is named.
//
// The character set: UTF-8 when the file begins with the UTF-8 byte-order mark, or when it is
// valid UTF-8 and holds a character of more than one byte; Windows-1252 when it holds no such
// character. A file that holds both, UTF-8 characters and bytes that are no UTF-8, is two files
// in one or a file an editor saved half over: read either way, the lines of the other half
// would shift their fields, so it is refused. Decomposed accents ("a" and U+0308) are composed
// before positions are counted.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kk::schema {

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
// byte-order mark anywhere but at the start (two files joined); bytes of two character sets;
// a UTF-8 file that ends inside a character; a line holding an accent that goes with no letter
// before it. A Ctrl-Z at the end, the end-of-file mark of the old systems, and the mark at the
// start are no text.
Buitenbestand LeesBuitenbestand(const QByteArray& bytes);

} // namespace kk::schema
