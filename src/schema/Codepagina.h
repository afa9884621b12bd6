#pragma once
// The single-byte code page of the text file of TALEN: Windows-1252, so that a field is exactly
// one byte a character and text files written by earlier versions stay readable.

#include <QByteArray>
#include <QString>

namespace modCodepagina {

// Every character becomes one byte; a character the code page does not hold becomes "?".
QByteArray NaarWindows1252(const QString& tekst);
// Every byte becomes one character.
QString VanWindows1252(const QByteArray& bytes);

} // namespace modCodepagina
