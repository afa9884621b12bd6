#pragma once
// The code page of the text files the program reads and writes one byte a character. The text
// file of TALEN is Windows-1252, so that a field is exactly one byte a character and text files
// written by earlier versions stay readable; the files that come from elsewhere are read in it
// when they are no UTF-8 (schema/Buitenbestand.h).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace modCodepagina {

// Every character becomes one byte; a character the code page does not hold becomes "?".
QByteArray NaarWindows1252(const QString& tekst);
// Every byte becomes one character.
QString VanWindows1252(QByteArrayView bytes);

} // namespace modCodepagina
