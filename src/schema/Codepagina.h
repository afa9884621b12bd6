#pragma once
// The code pages of the text files the program reads and writes. The text file of TALEN is
// Windows-1252, so that a field is exactly one byte a character and text files written by
// earlier versions stay readable. The files that come from elsewhere (the old program's export,
// the catalogue file) are read as UTF-8 when they are that, since an editor may have saved them
// so, and as Windows-1252 otherwise.

#include <QByteArray>
#include <QString>

namespace modCodepagina {

// Every character becomes one byte; a character the code page does not hold becomes "?".
QByteArray NaarWindows1252(const QString& tekst);
// Every byte becomes one character.
QString VanWindows1252(const QByteArray& bytes);

// A text file as read: UTF-8 when it begins with the UTF-8 byte-order mark, or when it is valid
// UTF-8 and holds a character of more than one byte; Windows-1252 otherwise. The mark is no
// text, and neither is a Ctrl-Z at the very end, the end-of-file mark of the old systems.
struct Tekstbestand {
    QString tekst;
    bool utf8 = false;
    // A file that begins with the mark but is no UTF-8: the line (from 1, lines ended by CR LF,
    // LF or CR) of its first byte that is none. 0 when the file was read.
    int foutregel = 0;
};
Tekstbestand LeesTekst(const QByteArray& bytes);

} // namespace modCodepagina
