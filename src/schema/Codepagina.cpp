#include "schema/Codepagina.h"

#include <QList>

namespace modCodepagina {

namespace {

// Bytes 0x80 to 0x9F; the five bytes the code page leaves free keep their own value, as the
// platform that wrote these files reads them.
constexpr char16_t Bovenste[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int i = 0; i < 32; ++i)
        if (Bovenste[i] == c) return char(0x80 + i);
    return '?';
}

} // namespace

QByteArray NaarWindows1252(const QString& tekst)
{
    QByteArray uit;
    uit.reserve(tekst.size());
    // By code point, so that a character outside the basic plane is one "?", not two.
    for (char32_t c : tekst.toUcs4()) uit += Byte(c);
    return uit;
}

bool InWindows1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
    for (int i = 0; i < 32; ++i)
        if (Bovenste[i] == c) return c != char32_t(0x80 + i);
    return false;
}

bool IsVrijeByte(unsigned char b)
{
    return b >= 0x80 && b < 0xA0 && Bovenste[b - 0x80] == b;
}

QString VanWindows1252(QByteArrayView bytes)
{
    QString uit(bytes.size(), Qt::Uninitialized);
    QChar* c = uit.data();
    for (char b : bytes) {
        auto u = static_cast<unsigned char>(b);
        *c++ = (u >= 0x80 && u < 0xA0) ? QChar(Bovenste[u - 0x80]) : QChar(u);
    }
    return uit;
}

} // namespace modCodepagina
