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

QString VanWindows1252(const QByteArray& bytes)
{
    QString uit;
    uit.reserve(bytes.size());
    for (char b : bytes) {
        auto u = static_cast<unsigned char>(b);
        uit += (u >= 0x80 && u < 0xA0) ? QChar(Bovenste[u - 0x80]) : QChar(u);
    }
    return uit;
}

namespace {

// Where the first byte stands that starts no valid UTF-8 sequence (overlong forms, surrogates
// and code points past U+10FFFF are none); -1 when the bytes are UTF-8 throughout.
qsizetype GeenUtf8Vanaf(const QByteArray& b, bool& meerbytes)
{
    meerbytes = false;
    const qsizetype n = b.size();
    for (qsizetype i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(b.at(i));
        if (c < 0x80) {
            ++i;
            continue;
        }
        int volg = 0;
        unsigned char laag = 0x80, hoog = 0xBF;  // the range of the second byte
        if (c >= 0xC2 && c <= 0xDF) volg = 1;
        else if (c == 0xE0) volg = 2, laag = 0xA0;
        else if (c == 0xED) volg = 2, hoog = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF) volg = 2;
        else if (c == 0xF0) volg = 3, laag = 0x90;
        else if (c == 0xF4) volg = 3, hoog = 0x8F;
        else if (c >= 0xF1 && c <= 0xF3) volg = 3;
        else return i;
        if (i + volg >= n) return i;
        for (int k = 1; k <= volg; ++k) {
            const auto v = static_cast<unsigned char>(b.at(i + k));
            if (k == 1 ? (v < laag || v > hoog) : (v < 0x80 || v > 0xBF)) return i;
        }
        meerbytes = true;
        i += volg + 1;
    }
    return -1;
}

int Regelvan(const QByteArray& b, qsizetype plaats)
{
    int regel = 1;
    for (qsizetype i = 0; i < plaats; ++i) {
        if (b.at(i) == '\n') ++regel;
        else if (b.at(i) == '\r' && (i + 1 >= b.size() || b.at(i + 1) != '\n')) ++regel;
    }
    return regel;
}

} // namespace

Tekstbestand LeesTekst(const QByteArray& bytes)
{
    Tekstbestand uit;
    QByteArray b = bytes;
    while (b.endsWith('\x1A')) b.chop(1);
    const bool kenmerk = b.startsWith("\xEF\xBB\xBF");
    bool meerbytes = false;
    const qsizetype fout = GeenUtf8Vanaf(b, meerbytes);
    if (kenmerk && fout >= 0) {
        uit.foutregel = Regelvan(b, fout);
        return uit;
    }
    uit.utf8 = kenmerk || (fout < 0 && meerbytes);
    if (!uit.utf8) {
        uit.tekst = VanWindows1252(b);
        return uit;
    }
    uit.tekst = QString::fromUtf8(kenmerk ? b.mid(3) : b);
    return uit;
}

} // namespace modCodepagina
