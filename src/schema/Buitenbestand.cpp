#include "schema/Buitenbestand.h"

#include "schema/Codepagina.h"

#include <QList>
#include <algorithm>
#include <cstring>

namespace kk::schema {

namespace {

constexpr unsigned char Bestandseinde = 0x1A;  // Ctrl-Z

// Where a line's bytes stand, and whether any of them is above 127.
struct Regelbytes {
    qsizetype begin = 0, eind = 0;
    bool hoog = false;
};

// The length of the UTF-8 sequence that begins at i, 0 when none does (overlong forms,
// surrogates and code points past U+10FFFF are none). `afgebroken` tells a sequence that was
// right so far but runs into `tot`.
int Utf8lengte(const unsigned char* b, qsizetype i, qsizetype tot, bool& afgebroken)
{
    afgebroken = false;
    const unsigned c = b[i];
    int volg = 0;
    unsigned laag = 0x80, hoog = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) volg = 1;
    else if (c == 0xE0) volg = 2, laag = 0xA0;
    else if (c == 0xED) volg = 2, hoog = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF) volg = 2;
    else if (c == 0xF0) volg = 3, laag = 0x90;
    else if (c == 0xF4) volg = 3, hoog = 0x8F;
    else if (c >= 0xF1 && c <= 0xF3) volg = 3;
    else return 0;
    for (int k = 1; k <= volg; ++k) {
        if (i + k >= tot) {
            afgebroken = true;
            return 0;
        }
        const unsigned v = b[i + k];
        if (k == 1 ? (v < laag || v > hoog) : (v < 0x80 || v > 0xBF)) return 0;
    }
    return volg + 1;
}

// "UTF-16" or "UTF-32" for a file in two or four bytes a character, by its mark or, without
// one, by its NUL bytes standing at every other place; empty otherwise. Asked only of a file
// that holds a NUL byte.
QString Breedteken(const QByteArray& bytes)
{
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) || bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return QStringLiteral("UTF-32");
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return QStringLiteral("UTF-16");
    const qsizetype n = std::min<qsizetype>(bytes.size(), 4096) & ~qsizetype(1);
    if (n < 2) return QString();
    qsizetype even = 0, oneven = 0;
    for (qsizetype i = 0; i < n; i += 2) {
        even += bytes.at(i) == '\0';
        oneven += bytes.at(i + 1) == '\0';
    }
    // Text of the Latin letters has a NUL as every character's other byte.
    const qsizetype paren = n / 2;
    if ((even * 10 >= paren * 9 && oneven * 10 < paren) || (oneven * 10 >= paren * 9 && even * 10 < paren))
        return QStringLiteral("UTF-16");
    return QString();
}

bool IsAccentteken(char32_t c)
{
    if (c < 0x300) return false;
    const auto s = QChar::category(c);
    return s == QChar::Mark_NonSpacing || s == QChar::Mark_SpacingCombining || s == QChar::Mark_Enclosing;
}

// The place (from 1, in characters) of the first accent that stands as a character of its
// own; 0 when none does.
qsizetype EersteAccentteken(const QString& tekst, char32_t* teken = nullptr)
{
    qsizetype plaats = 0;
    for (qsizetype j = 0; j < tekst.size(); ++j) {
        ++plaats;
        char32_t c = tekst.at(j).unicode();
        if (QChar::isHighSurrogate(c) && j + 1 < tekst.size() && tekst.at(j + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(tekst.at(j), tekst.at(j + 1));
            ++j;
        }
        if (IsAccentteken(c)) {
            if (teken) *teken = c;
            return plaats;
        }
    }
    return 0;
}

QString Regelmelding(int regel, const QString& wat)
{
    return QStringLiteral("Regel %1: %2").arg(regel).arg(wat);
}

} // namespace

Buitenbestand LeesBuitenbestand(const QByteArray& bytes)
{
    Buitenbestand uit;
    auto weiger = [&uit](int regel, const QString& wat) {
        uit.regels.clear();
        uit.foutregel = regel;
        uit.fout = regel > 0 ? Regelmelding(regel, wat) : wat;
        return uit;
    };
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    const bool nul = n > 0 && std::memchr(b, 0, size_t(n)) != nullptr;
    if (nul || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const QString breed = Breedteken(bytes);
        if (!breed.isEmpty())
            return weiger(0, QStringLiteral("Het bestand is opgeslagen als %1, met meer dan een byte per teken; sla het op als "
                                            "ANSI (Windows-1252) of UTF-8")
                                 .arg(breed));
    }

    // The text ends at its last byte that is no line end or Ctrl-Z: a Ctrl-Z after it is the
    // end-of-file mark, one before it joins a second file to the first.
    qsizetype inhoud = n;
    while (inhoud > 0 && (b[inhoud - 1] == Bestandseinde || b[inhoud - 1] == '\r' || b[inhoud - 1] == '\n')) --inhoud;
    const bool kenmerk = bytes.startsWith("\xEF\xBB\xBF");

    QList<Regelbytes> regels;
    int regel = 1;
    int tweede = 0;  // the line where a second file begins
    QString tweedeWat;
    int geenUtf8 = 0, utf8 = 0;  // the first line with a byte that is no UTF-8, with a character of UTF-8
    bool afgebroken = false;
    Regelbytes huidig{kenmerk ? 3 : 0, 0, false};
    for (qsizetype i = huidig.begin; i < n;) {
        const unsigned c = b[i];
        if (c < 0x80) {
            if (c == '\r' || c == '\n') {
                // A line that begins in the text ends with it; the Ctrl-Z after it is no text.
                huidig.eind = std::min(i, std::max(huidig.begin, inhoud));
                regels.append(huidig);
                if (c == '\r' && i + 1 < n && b[i + 1] == '\n') ++i;
                huidig = {++i, 0, false};
                ++regel;
                continue;
            }
            if (c == Bestandseinde && i < inhoud && tweede == 0) {
                tweede = regel;
                tweedeWat = QStringLiteral("er staat een Ctrl-Z (het einde van een bestand) midden in het bestand");
            } else if (c == 0 && uit.nulregel == 0) {
                uit.nulregel = regel;
            }
            ++i;
            continue;
        }
        huidig.hoog = true;
        bool afgekapt = false;
        const int lengte = Utf8lengte(b, i, inhoud, afgekapt);
        if (lengte == 0) {
            if (geenUtf8 == 0) {
                geenUtf8 = regel;
                afgebroken = afgekapt;
            }
            ++i;
            continue;
        }
        if (utf8 == 0) utf8 = regel;
        if (lengte == 3 && c == 0xEF && b[i + 1] == 0xBB && b[i + 2] == 0xBF && tweede == 0) {
            tweede = regel;
            tweedeWat = QStringLiteral("er staat een UTF-8-kenmerk (het begin van een bestand) midden in het bestand");
        }
        i += lengte;
    }
    if (huidig.begin < inhoud) {
        huidig.eind = inhoud;
        regels.append(huidig);
    }

    if (tweede > 0)
        return weiger(tweede, tweedeWat + QStringLiteral("; hier begint een tweede bestand, of het bestand is beschadigd"));
    const bool alsUtf8 = kenmerk || utf8 > 0;
    if (geenUtf8 > 0 && alsUtf8) {
        if (afgebroken)
            return weiger(geenUtf8, QStringLiteral("het bestand houdt op midden in een UTF-8-teken; het is afgekapt"));
        if (kenmerk)
            return weiger(geenUtf8, QStringLiteral("het bestand begint als UTF-8-tekst, maar deze regel is geen UTF-8; het "
                                                   "bestand mengt twee tekensets of is beschadigd"));
        return weiger(geenUtf8, QStringLiteral("deze regel is geen UTF-8-tekst, maar regel %1 wel: het bestand mengt twee "
                                               "tekensets (Windows-1252 en UTF-8), bijvoorbeeld doordat er regels uit een "
                                               "ander bestand in staan; sla het in een tekenset op")
                                    .arg(utf8));
    }
    uit.utf8 = alsUtf8 && geenUtf8 == 0;

    uit.regels.reserve(regels.size());
    const char* t = bytes.constData();
    for (qsizetype r = 0; r < regels.size(); ++r) {
        const Regelbytes& x = regels[r];
        const QByteArrayView deel(t + x.begin, x.eind - x.begin);
        if (!x.hoog) {
            uit.regels.append(QString::fromLatin1(deel));
            continue;
        }
        if (!uit.utf8) {
            uit.regels.append(modCodepagina::VanWindows1252(deel));
            continue;
        }
        QString tekst = QString::fromUtf8(deel);
        // An accent written as a character of its own after its letter would be one position
        // more than the file's fields count: composed, it is the one character it stands for.
        if (EersteAccentteken(tekst) > 0) {
            tekst = tekst.normalized(QString::NormalizationForm_C);
            char32_t teken = 0;
            if (const qsizetype plaats = EersteAccentteken(tekst, &teken))
                return weiger(int(r + 1), QStringLiteral("teken %1 is een los accentteken (U+%2) dat met geen letter ervoor "
                                                         "samengaat; de velden erachter zouden verschuiven")
                                              .arg(plaats)
                                              .arg(QString::number(uint(teken), 16).toUpper().rightJustified(4, u'0')));
        }
        uit.regels.append(tekst);
    }
    return uit;
}

} // namespace kk::schema
