#include "schema/Buitenbestand.h"

#include "schema/Codepagina.h"
#include "schema/Gelijktijdig.h"

#include <QList>
#include <algorithm>
#include <optional>
#include <vector>

namespace kk::schema {

namespace {

constexpr unsigned char Bestandseinde = 0x1A;  // Ctrl-Z

// Where a line's bytes stand, and whether any of them is above 127: in a character of UTF-8 of
// two or more bytes (meer), or in none (geenUtf8).
struct Regelbytes {
    qsizetype begin = 0, eind = 0;
    bool hoog = false, meer = false, geenUtf8 = false;
    // A line both readings give: one with bytes that are UTF-8 and no other bytes above 127.
    bool Tweeledig() const { return meer && !geenUtf8; }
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

// A character that goes with the one before it.
bool IsAccent(const QString& tekst, qsizetype j)
{
    char32_t c = tekst.at(j).unicode();
    if (QChar::isHighSurrogate(c) && j + 1 < tekst.size() && tekst.at(j + 1).isLowSurrogate())
        c = QChar::surrogateToUcs4(tekst.at(j), tekst.at(j + 1));
    return IsAccentteken(c);
}

// The line's bytes as UTF-8, with its accents composed.
QString AlsUtf8(QByteArrayView deel)
{
    QString tekst = QString::fromUtf8(deel);
    if (EersteAccentteken(tekst) == 0) return tekst;
    // An accent written as a character of its own after its letter would be one position more
    // than the file's fields count: composed, it is the one character it stands for. Only a
    // letter with its accents is composed; every other character stays the one the file has
    // (composing the whole line would turn an OHM SIGN into an OMEGA).
    QString uit;
    uit.reserve(tekst.size());
    qsizetype j = 0;
    while (j < tekst.size()) {
        qsizetype eind = j + (tekst.at(j).isHighSurrogate() && j + 1 < tekst.size() ? 2 : 1);
        const qsizetype letter = eind;
        while (eind < tekst.size() && IsAccent(tekst, eind)) eind += tekst.at(eind).isHighSurrogate() ? 2 : 1;
        const QString deel = tekst.mid(j, eind - j);
        uit += eind > letter ? deel.normalized(QString::NormalizationForm_C) : deel;
        j = eind;
    }
    return uit;
}

// What the walk over the bytes finds: where each line stands and what its bytes are, and the
// first line of each thing that refuses the file or decides its reading.
struct Bytescan {
    QList<Regelbytes> regels;
    int tweede = 0;  // the line of a Ctrl-Z where a second file begins
    // The first line holding a byte-order mark after the start, and the first that begins with
    // one: bytes that are also the Windows-1252 text "ï»¿".
    int kenmerkregel = 0, kenmerkVooraan = 0;
    int geenUtf8 = 0;  // the first line with a byte that is no UTF-8
    bool afgebroken = false;  // that byte begins a UTF-8 character the file's end cuts off
    bool tweeledig = false;   // some line reads both ways
    int nulregel = 0;
};

// One walk over the bytes: the lines split, each byte above 127 sorted. The text ends at its last
// byte that is no line end or Ctrl-Z: a Ctrl-Z after it is the end-of-file mark, one before it
// joins a second file to the first.
Bytescan ScanBytes(const QByteArray& bytes, bool kenmerk)
{
    Bytescan s;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype inhoud = n;
    while (inhoud > 0 && (b[inhoud - 1] == Bestandseinde || b[inhoud - 1] == '\r' || b[inhoud - 1] == '\n')) --inhoud;
    int regel = 1;
    Regelbytes huidig{kenmerk ? 3 : 0, 0};
    auto sluit = [&](qsizetype eind) {
        huidig.eind = eind;
        s.tweeledig = s.tweeledig || huidig.Tweeledig();
        s.regels.append(huidig);
    };
    for (qsizetype i = huidig.begin; i < n;) {
        const unsigned c = b[i];
        if (c < 0x80) {
            if (c == '\r' || c == '\n') {
                // A line that begins in the text ends with it; the Ctrl-Z after it is no text.
                sluit(std::min(i, std::max(huidig.begin, inhoud)));
                if (c == '\r' && i + 1 < n && b[i + 1] == '\n') ++i;
                huidig = {++i, 0};
                ++regel;
                continue;
            }
            if (c == Bestandseinde && i < inhoud && s.tweede == 0) s.tweede = regel;
            else if (c == 0 && s.nulregel == 0) s.nulregel = regel;
            ++i;
            continue;
        }
        huidig.hoog = true;
        bool afgekapt = false;
        const int lengte = Utf8lengte(b, i, inhoud, afgekapt);
        if (lengte == 0) {
            huidig.geenUtf8 = true;
            if (s.geenUtf8 == 0) {
                s.geenUtf8 = regel;
                s.afgebroken = afgekapt;
            }
            ++i;
            continue;
        }
        huidig.meer = true;
        if (lengte == 3 && c == 0xEF && b[i + 1] == 0xBB && b[i + 2] == 0xBF) {
            if (s.kenmerkregel == 0) s.kenmerkregel = regel;
            if (s.kenmerkVooraan == 0 && i == huidig.begin) s.kenmerkVooraan = regel;
        }
        i += lengte;
    }
    if (huidig.begin < inhoud) sluit(inhoud);
    return s;
}

enum class Lezing { Windows1252, Utf8 };

QString Setnaam(Lezing l)
{
    return l == Lezing::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252");
}

// The first line that proves a reading, and by what.
struct Bewijs {
    int regel = 0;  // 0: no line does
    enum Grond {
        Record,  // its record is whole in this reading only
        Plaats   // both keep it whole, this one alone with its fields in place
    } grond = Record;
    void Neem(int r, Grond g)
    {
        if (regel != 0) return;
        regel = r;
        grond = g;
    }
};

// What the lines that read both ways say, each measured in both readings.
struct Metingen {
    Bewijs w, u;
    int open = 0;  // the first line both readings keep whole and in place: it proves nothing
    int gemeten = 0;
};

Metingen Meet(const Bytescan& scan, const QStringList& utf8, const Meetlat& maat,
              const std::function<QByteArrayView(const Regelbytes&)>& deel)
{
    Metingen m;
    // Each line measured on its own, a large file on several threads; what the lines prove is
    // then taken in their order.
    const qsizetype n = scan.regels.size();
    std::vector<std::pair<Regelmaat, Regelmaat>> maten(static_cast<size_t>(n));
    Verdeeld(n, RegelsPerDraad, [&](qsizetype van, qsizetype tot) {
        for (qsizetype r = van; r < tot; ++r)
            if (scan.regels[r].Tweeledig())
                maten[size_t(r)] = {maat(modCodepagina::VanWindows1252(deel(scan.regels[r]))), maat(utf8[r])};
    });
    for (qsizetype r = 0; r < n; ++r) {
        if (!scan.regels[r].Tweeledig()) continue;
        const auto& [mw, mu] = maten[size_t(r)];
        ++m.gemeten;
        // A line of no fixed length is not imported: it need not decide how it is read.
        if (mw.uitkomst == Regelmaat::Vrij && mu.uitkomst == Regelmaat::Vrij) continue;
        const bool pw = mw.uitkomst == Regelmaat::Past, pu = mu.uitkomst == Regelmaat::Past;
        const int nr = int(r + 1);
        if (pw != pu) {
            (pw ? m.w : m.u).Neem(nr, Bewijs::Record);
        } else if (pw) {
            if (mw.opPlaats != mu.opPlaats) (mw.opPlaats ? m.w : m.u).Neem(nr, Bewijs::Plaats);
            else if (m.open == 0) m.open = nr;
        }
    }
    return m;
}

// Why a line proves its reading, as a refusal says it: a line that both readings keep whole is
// never said to fit one of them alone.
QString Grondtekst(const Bewijs& b, Lezing l)
{
    const Lezing ander = l == Lezing::Utf8 ? Lezing::Windows1252 : Lezing::Utf8;
    if (b.grond == Bewijs::Record) return QStringLiteral("past alleen als %1-tekst").arg(Setnaam(l));
    return QStringLiteral("past als beide, maar houdt haar velden op hun plaats als %1-tekst en niet als %2-tekst")
        .arg(Setnaam(l), Setnaam(ander));
}

// The stretch of a line around its first character above 127, to show a line as each reading
// gives it: from the blanks between fields before it (two or more, or the line's start) to those
// after it, at most 30 characters either side. The readings agree before that character.
QString Fragment(const QString& regel)
{
    qsizetype i = 0;
    while (i < regel.size() && regel.at(i).unicode() < 0x80) ++i;
    auto dubbel = [&regel](qsizetype j) { return j + 1 < regel.size() && regel.at(j) == u' ' && regel.at(j + 1) == u' '; };
    qsizetype begin = i;
    while (begin > 0 && i - begin < 30 && !(begin >= 2 && dubbel(begin - 2))) --begin;
    qsizetype eind = std::min(i + 1, regel.size());
    while (eind < regel.size() && eind - i < 30 && !dubbel(eind)) ++eind;
    if (begin > 0 && regel.at(begin).isLowSurrogate()) --begin;
    if (eind < regel.size() && regel.at(eind).isLowSurrogate()) ++eind;
    return regel.mid(begin, eind - begin).trimmed();
}

// Why a line read as UTF-8 is refused for an accent that stands as a character of its own.
std::optional<QString> LosAccent(const QString& regel)
{
    char32_t teken = 0;
    const qsizetype plaats = EersteAccentteken(regel, &teken);
    if (plaats == 0) return std::nullopt;
    return QStringLiteral("teken %1 is een los accentteken (U+%2) dat met geen letter ervoor samengaat; de velden erachter "
                          "zouden verschuiven")
        .arg(plaats)
        .arg(QString::number(uint(teken), 16).toUpper().rightJustified(4, u'0'));
}

// The reading the file is taken in, or why it is refused and the line that is named.
struct Keuze {
    bool utf8 = false;
    int regel = 0;
    QString fout;
};

Keuze Kies(const Bytescan& scan, bool kenmerk, const Metingen& m, const QStringList& utf8,
           const std::function<QString(qsizetype r)>& w1252)
{
    const QString gemengd = QStringLiteral("het bestand mengt twee tekensets (Windows-1252 en UTF-8), bijvoorbeeld doordat er "
                                           "regels uit een ander bestand in staan; sla het in een tekenset op");
    const QString afgekapt = QStringLiteral("het bestand houdt op midden in een UTF-8-teken; het is afgekapt");
    if (kenmerk) {
        if (scan.geenUtf8 == 0) return {true, 0, {}};
        if (scan.afgebroken) return {true, scan.geenUtf8, afgekapt};
        return {true, scan.geenUtf8,
                QStringLiteral("het bestand begint als UTF-8-tekst, maar deze regel is geen UTF-8; het bestand mengt twee tekensets "
                               "of is beschadigd")};
    }
    if (scan.geenUtf8 > 0) {
        // Bytes that are no UTF-8 make the file Windows-1252, unless a line proves UTF-8.
        if (m.u.regel == 0) return {false, 0, {}};
        if (scan.afgebroken) return {false, scan.geenUtf8, afgekapt};
        return {false, scan.geenUtf8, QStringLiteral("deze regel is geen UTF-8-tekst, maar regel %1 wel: ").arg(m.u.regel) + gemengd};
    }
    if (m.w.regel > 0 && m.u.regel > 0) {
        const bool wEerst = m.w.regel < m.u.regel;
        const Bewijs& eerste = wEerst ? m.w : m.u;
        const Bewijs& ander = wEerst ? m.u : m.w;
        const Lezing le = wEerst ? Lezing::Windows1252 : Lezing::Utf8, la = wEerst ? Lezing::Utf8 : Lezing::Windows1252;
        return {false, eerste.regel,
                QStringLiteral("deze regel ") + Grondtekst(eerste, le) + QStringLiteral(", regel %1 ").arg(ander.regel)
                    + Grondtekst(ander, la) + QStringLiteral(": ") + gemengd};
    }
    if (m.w.regel > 0 || m.u.regel > 0) return {m.u.regel > 0, 0, {}};
    if (m.open > 0) {
        const qsizetype r = m.open - 1;
        // An accent with no letter before it refuses the line read as UTF-8 whatever tells.
        if (const auto los = LosAccent(utf8[r])) return {true, m.open, *los};
        return {false, m.open,
                QStringLiteral("deze regel past als UTF-8-tekst en als Windows-1252-tekst, met andere velden (als UTF-8 \"%1\", als "
                               "Windows-1252 \"%2\"), en geen regel van het bestand zegt welke van de twee het is; sla het bestand "
                               "op als UTF-8 met kenmerk (BOM)")
                    .arg(Fragment(utf8[r]), Fragment(w1252(r)))};
    }
    // No line of a fixed length reads both ways: those that do are not imported.
    return {scan.tweeledig, 0, {}};
}

} // namespace

Buitenbestand LeesBuitenbestand(const QByteArray& bytes, const Meetlat& maat)
{
    Buitenbestand uit;
    auto weiger = [&uit](int regel, const QString& wat) {
        uit.regels.clear();
        uit.foutregel = regel;
        uit.fout = regel > 0 ? Regelmelding(regel, wat) : wat;
        return uit;
    };
    const bool nul = bytes.contains('\0');
    if (nul || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const QString breed = Breedteken(bytes);
        if (!breed.isEmpty())
            return weiger(0, QStringLiteral("Het bestand is opgeslagen als %1, met meer dan een byte per teken; sla het op als "
                                            "ANSI (Windows-1252) of UTF-8")
                                 .arg(breed));
    }
    const bool kenmerk = bytes.startsWith("\xEF\xBB\xBF");
    const Bytescan scan = ScanBytes(bytes, kenmerk);
    uit.nulregel = scan.nulregel;

    const QString tweedeBestand = QStringLiteral("; hier begint een tweede bestand, of het bestand is beschadigd");
    if (scan.tweede > 0)
        return weiger(scan.tweede, QStringLiteral("er staat een Ctrl-Z (het einde van een bestand) midden in het bestand") + tweedeBestand);
    const QString kenmerkMidden = QStringLiteral("er staat een UTF-8-kenmerk (het begin van een bestand) midden in het bestand");
    // A line that begins with the mark begins a second file in either reading.
    if (scan.kenmerkVooraan > 0) return weiger(scan.kenmerkVooraan, kenmerkMidden + tweedeBestand);

    // Every line in the one reading it has; a line that both readings give, as UTF-8 until the
    // lines have decided between them.
    const char* t = bytes.constData();
    auto deel = [t](const Regelbytes& x) { return QByteArrayView(t + x.begin, x.eind - x.begin); };
    uit.regels.resize(scan.regels.size());
    QString* regels = uit.regels.data();
    Verdeeld(scan.regels.size(), RegelsPerDraad, [&](qsizetype van, qsizetype tot) {
        for (qsizetype r = van; r < tot; ++r) {
            const Regelbytes& x = scan.regels[r];
            regels[r] = !x.hoog ? QString::fromLatin1(deel(x)) : x.Tweeledig() ? AlsUtf8(deel(x)) : modCodepagina::VanWindows1252(deel(x));
        }
    });

    auto w1252 = [&](qsizetype r) { return modCodepagina::VanWindows1252(deel(scan.regels[r])); };
    Metingen m;
    // The mark decides: nothing is measured, no line read a second way.
    if (!kenmerk && scan.tweeledig && maat) m = Meet(scan, uit.regels, maat, deel);
    uit.gemeten = m.gemeten;
    const Keuze keuze = Kies(scan, kenmerk, m, uit.regels, w1252);
    if (!keuze.fout.isEmpty()) return weiger(keuze.regel, keuze.fout);
    uit.utf8 = keuze.utf8;

    // A byte-order mark stands at the start of a file: one inside a line of UTF-8 is a file
    // joined to a part of a line. In Windows-1252 the same bytes are the text "ï»¿".
    if (uit.utf8 && scan.kenmerkregel > 0) return weiger(scan.kenmerkregel, kenmerkMidden + tweedeBestand);

    for (qsizetype r = 0; r < scan.regels.size(); ++r) {
        if (!scan.regels[r].Tweeledig()) continue;
        if (!uit.utf8) {
            uit.regels[r] = w1252(r);
            continue;
        }
        if (const auto los = LosAccent(uit.regels[r])) return weiger(int(r + 1), *los);
    }
    return uit;
}

} // namespace kk::schema
