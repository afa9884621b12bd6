#pragma once
// The code page of the text files the program reads and writes one byte a character. The text
// file of TALEN is Windows-1252, so that a field is exactly one byte a character and text files
// written by earlier versions stay readable; the files that come from elsewhere are read in it
// when their lines are not UTF-8 (schema/Buitenbestand.h).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace modCodepagina {

// Every character becomes one byte; a character the code page does not hold becomes "?".
QByteArray NaarWindows1252(const QString& tekst);
// Every byte becomes one character.
QString VanWindows1252(QByteArrayView bytes);
// Whether the code page holds the character (the five bytes it leaves free hold none): what a
// program that wrote one byte a character in it could have written.
bool InWindows1252(char32_t c);
// The five bytes the code page leaves free (0x81, 0x8D, 0x8F, 0x90, 0x9D): no text of it holds them.
bool IsVrijeByte(unsigned char b);

} // namespace modCodepagina
