#include "schema/Buitenbestand.h"

#include "schema/Codepagina.h"

#include <QList>
#include <QSet>
#include <algorithm>
#include <cstring>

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

// Characters of a text, one outside the basic plane counted once.
qsizetype Tekens(const QString& tekst)
{
    return tekst.size() - std::count_if(tekst.begin(), tekst.end(), [](QChar c) { return c.isLowSurrogate(); });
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

// How a reading of the file's lines lays them out: the blanks after each record, and each
// line's length. Lines of no known padding take no part.
class Regelopmaak {
public:
    void Neem(const Regelmaat& m, qsizetype lengte)
    {
        if (m.uitkomst != Regelmaat::Past || m.vulling < 0) return;
        vullingen.insert(m.vulling);
        lengtes.insert(lengte);
    }
    // Every record with as many blanks after it, or every line as wide: the file as one program
    // wrote it, whatever width it gave its lines.
    bool Eenvormig() const { return vullingen.size() <= 1 || lengtes.size() <= 1; }

private:
    QSet<qsizetype> vullingen, lengtes;
};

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
    int tweede = 0;  // the line of a Ctrl-Z where a second file begins
    // The first line holding a byte-order mark after the start, and whether a line begins with
    // one: bytes that are also the Windows-1252 text "ï»¿".
    int kenmerkregel = 0, kenmerkVooraan = 0;
    int geenUtf8 = 0;  // the first line with a byte that is no UTF-8
    bool afgebroken = false;
    bool tweeledig = false;
    Regelbytes huidig{kenmerk ? 3 : 0, 0};
    auto sluit = [&](qsizetype eind) {
        huidig.eind = eind;
        tweeledig = tweeledig || huidig.Tweeledig();
        regels.append(huidig);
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
            if (c == Bestandseinde && i < inhoud && tweede == 0) tweede = regel;
            else if (c == 0 && uit.nulregel == 0) uit.nulregel = regel;
            ++i;
            continue;
        }
        huidig.hoog = true;
        bool afgekapt = false;
        const int lengte = Utf8lengte(b, i, inhoud, afgekapt);
        if (lengte == 0) {
            huidig.geenUtf8 = true;
            if (geenUtf8 == 0) {
                geenUtf8 = regel;
                afgebroken = afgekapt;
            }
            ++i;
            continue;
        }
        huidig.meer = true;
        if (lengte == 3 && c == 0xEF && b[i + 1] == 0xBB && b[i + 2] == 0xBF) {
            if (kenmerkregel == 0) kenmerkregel = regel;
            if (kenmerkVooraan == 0 && i == huidig.begin) kenmerkVooraan = regel;
        }
        i += lengte;
    }
    if (huidig.begin < inhoud) sluit(inhoud);

    const QString tweedeBestand = QStringLiteral("; hier begint een tweede bestand, of het bestand is beschadigd");
    if (tweede > 0)
        return weiger(tweede, QStringLiteral("er staat een Ctrl-Z (het einde van een bestand) midden in het bestand") + tweedeBestand);
    const QString kenmerkMidden = QStringLiteral("er staat een UTF-8-kenmerk (het begin van een bestand) midden in het bestand");
    // A line that begins with the mark begins a second file in either reading.
    if (kenmerkVooraan > 0) return weiger(kenmerkVooraan, kenmerkMidden + tweedeBestand);

    // Every line in the one reading it has; a line that both readings give, as UTF-8 until the
    // lines have decided between them.
    const char* t = bytes.constData();
    auto deel = [t](const Regelbytes& x) { return QByteArrayView(t + x.begin, x.eind - x.begin); };
    uit.regels.reserve(regels.size());
    for (const Regelbytes& x : regels)
        uit.regels.append(!x.hoog ? QString::fromLatin1(deel(x)) : x.Tweeledig() ? AlsUtf8(deel(x)) : modCodepagina::VanWindows1252(deel(x)));

    // Each line that both readings give, measured in both. A line fits a reading when its record
    // is whole under it and nothing but blanks stands after the record. alleenW and alleenU are
    // the first lines that fit only one reading, beide the first that fits both: its fields
    // differ between them, as every later field shifts by the characters the readings differ in.
    struct Tweewegregel {
        qsizetype r;
        Regelmaat w, u;
        qsizetype lengteW, lengteU;
    };
    QList<Tweewegregel> tweeweg;
    int alleenW = 0, alleenU = 0, beide = 0;
    if (tweeledig && maat) {
        for (qsizetype r = 0; r < regels.size(); ++r) {
            const Regelbytes& x = regels[r];
            if (!x.Tweeledig()) continue;
            const QString w1252 = modCodepagina::VanWindows1252(deel(x));
            const Tweewegregel m{r, maat(w1252), maat(uit.regels[r]), Tekens(w1252), Tekens(uit.regels[r])};
            // A line of no fixed length is not imported: it need not decide how it is read.
            if (m.w.uitkomst == Regelmaat::Vrij && m.u.uitkomst == Regelmaat::Vrij) continue;
            tweeweg.append(m);
            const bool w = m.w.uitkomst == Regelmaat::Past, u = m.u.uitkomst == Regelmaat::Past;
            if (!w && !u) continue;
            int& eerste = w && u ? beide : w ? alleenW : alleenU;
            if (eerste == 0) eerste = int(r + 1);
        }
    }
    // Where every two-way line fits both readings: the reading that leaves the positions between
    // the fields blank where the other does not, when the lines say so of one reading only; else
    // the one in which the file is laid out as one program writes it (each record at its exact
    // width, or with as many blanks after it, or every line as wide), when only one is. 1 for
    // UTF-8, 0 for Windows-1252, -1 when nothing tells which fields the file means.
    auto beslis = [&]() {
        bool ruimteW = false, ruimteU = false;
        for (const Tweewegregel& m : tweeweg) {
            if (m.w.uitkomst != Regelmaat::Past || m.u.uitkomst != Regelmaat::Past) continue;
            ruimteW = ruimteW || (m.w.tussenruimte && !m.u.tussenruimte);
            ruimteU = ruimteU || (m.u.tussenruimte && !m.w.tussenruimte);
        }
        if (ruimteW != ruimteU) return ruimteU ? 1 : 0;
        auto eenvormig = [&](bool utf8) {
            Regelopmaak opmaak;
            qsizetype k = 0;
            for (qsizetype r = 0; r < regels.size(); ++r) {
                if (regels[r].Tweeledig()) {
                    if (k < tweeweg.size() && tweeweg[k].r == r) {
                        const Tweewegregel& m = tweeweg[k++];
                        opmaak.Neem(utf8 ? m.u : m.w, utf8 ? m.lengteU : m.lengteW);
                    }
                    continue;
                }
                opmaak.Neem(maat(uit.regels[r]), Tekens(uit.regels[r]));
            }
            return opmaak.Eenvormig();
        };
        const bool w = eenvormig(false), u = eenvormig(true);
        return w == u ? -1 : u ? 1 : 0;
    };

    const QString gemengd = QStringLiteral("het bestand mengt twee tekensets (Windows-1252 en UTF-8), bijvoorbeeld doordat er "
                                           "regels uit een ander bestand in staan; sla het in een tekenset op");
    const QString alleenAls = QStringLiteral("past alleen als %1-tekst");
    // Line w is Windows-1252, line u UTF-8: the first of them is named.
    auto twee = [&](int w, int u) {
        const int eerste = std::min(w, u), ander = std::max(w, u);
        const bool isW = eerste == w;
        return weiger(eerste, QStringLiteral("deze regel ") + alleenAls.arg(isW ? QStringLiteral("Windows-1252") : QStringLiteral("UTF-8"))
                                  + QStringLiteral(", regel %1 alleen als %2-tekst: ")
                                        .arg(ander)
                                        .arg(isW ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252"))
                                  + gemengd);
    };
    if (kenmerk) {
        if (geenUtf8 > 0) {
            if (afgebroken)
                return weiger(geenUtf8, QStringLiteral("het bestand houdt op midden in een UTF-8-teken; het is afgekapt"));
            return weiger(geenUtf8, QStringLiteral("het bestand begint als UTF-8-tekst, maar deze regel is geen UTF-8; het "
                                                   "bestand mengt twee tekensets of is beschadigd"));
        }
        if (alleenW > 0)
            return weiger(alleenW, QStringLiteral("het bestand begint als UTF-8-tekst, maar deze regel ")
                                       + alleenAls.arg(QStringLiteral("Windows-1252"))
                                       + QStringLiteral(" (alleen zo is haar record heel, met niets dan spaties erachter); het "
                                                        "bestand mengt twee tekensets of is beschadigd"));
        uit.utf8 = true;
    } else if (geenUtf8 > 0) {
        // A file with bytes that are no UTF-8 is Windows-1252, unless lines of it are UTF-8: by
        // their records, or by the one layout the file has only with them read as UTF-8.
        const int utf8 = alleenU > 0 ? alleenU : beide > 0 && beslis() == 1 ? beide : 0;
        if (utf8 > 0) {
            if (afgebroken)
                return weiger(geenUtf8, QStringLiteral("het bestand houdt op midden in een UTF-8-teken; het is afgekapt"));
            return weiger(geenUtf8, QStringLiteral("deze regel is geen UTF-8-tekst, maar regel %1 wel: ").arg(utf8) + gemengd);
        }
    } else if (alleenW > 0 && alleenU > 0) {
        return twee(alleenW, alleenU);
    } else if (alleenW > 0 || alleenU > 0) {
        // The other lines must not say the other reading: read in this one, they would be
        // laid out as no program writes them, or stand off their places.
        uit.utf8 = alleenU > 0;
        if (beide > 0 && beslis() == (uit.utf8 ? 0 : 1)) return uit.utf8 ? twee(beide, alleenU) : twee(alleenW, beide);
    } else if (beide > 0) {
        const int utf8 = beslis();
        if (utf8 < 0)
            return weiger(beide, QStringLiteral("deze regel past als UTF-8-tekst en als Windows-1252-tekst, met andere "
                                                "velden, en geen regel van het bestand zegt welke van de twee het is; sla het "
                                                "bestand op als UTF-8 met kenmerk (BOM), of met elke regel even lang"));
        uit.utf8 = utf8 == 1;
    } else {
        uit.utf8 = tweeledig;
    }

    // A byte-order mark stands at the start of a file: one inside a line of UTF-8 is a file
    // joined to a part of a line. In Windows-1252 the same bytes are the text "ï»¿".
    if (uit.utf8 && kenmerkregel > 0) return weiger(kenmerkregel, kenmerkMidden + tweedeBestand);

    for (qsizetype r = 0; r < regels.size(); ++r) {
        if (!regels[r].Tweeledig()) continue;
        if (!uit.utf8) {
            uit.regels[r] = modCodepagina::VanWindows1252(deel(regels[r]));
            continue;
        }
        char32_t teken = 0;
        if (const qsizetype plaats = EersteAccentteken(uit.regels[r], &teken))
            return weiger(int(r + 1), QStringLiteral("teken %1 is een los accentteken (U+%2) dat met geen letter ervoor "
                                                     "samengaat; de velden erachter zouden verschuiven")
                                          .arg(plaats)
                                          .arg(QString::number(uint(teken), 16).toUpper().rightJustified(4, u'0')));
    }
    return uit;
}

} // namespace kk::schema
