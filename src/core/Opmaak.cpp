#include "core/Opmaak.h"
#include "core/Eenheid.h"

#include "core/Globalen.h"
#include "core/Klok.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool IsCijfer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Trim as the shop's old screens did: only blanks, never tabs.
QString ZonderBlanks(const QString& tekst)
{
    qsizetype begin = 0, eind = tekst.size();
    while (begin < eind && tekst[begin] == QLatin1Char(' ')) ++begin;
    while (eind > begin && tekst[eind - 1] == QLatin1Char(' ')) --eind;
    return tekst.mid(begin, eind - begin);
}

// A non-negative number as its 15 significant decimal digits and the power of ten of the first.
// Working from these digits, not from the binary value, makes 2.675 round to 2.68 as typed.
struct Cijferreeks {
    QString cijfers;  // exactly 15 digits
    int macht = 0;
};

Cijferreeks Vijftien(double a)
{
    const QString s = QString::number(a, 'e', 14);  // "d.dddddddddddddde+XX", locale-free
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    return {s.left(1) + s.mid(2, e - 2), s.mid(e + 1).toInt()};
}

// The digits of |a| before and after the decimal point, rounded to `decimalen` places with a
// half away from zero. `heel` has no leading zeros (empty for a zero integer part).
void VastePunt(double a, int decimalen, QString& heel, QString& breuk)
{
    const Cijferreeks r = Vijftien(std::fabs(a));
    if (r.macht >= 0) {
        heel = r.cijfers.left(r.macht + 1).leftJustified(r.macht + 1, QLatin1Char('0'));
        breuk = r.cijfers.mid(r.macht + 1);
    } else {
        heel.clear();
        breuk = QString(-r.macht - 1, QLatin1Char('0')) + r.cijfers;
    }
    if (breuk.size() > decimalen) {
        const bool omhoog = breuk[decimalen] >= QLatin1Char('5');
        breuk.truncate(decimalen);
        if (omhoog) {
            QString alles = heel + breuk;
            qsizetype i = alles.size() - 1;
            for (; i >= 0; --i) {
                if (alles[i] == QLatin1Char('9')) {
                    alles[i] = QLatin1Char('0');
                } else {
                    alles[i] = QChar(alles[i].unicode() + 1);
                    break;
                }
            }
            if (i < 0) alles.prepend(QLatin1Char('1'));
            heel = alles.left(alles.size() - decimalen);
            breuk = alles.right(decimalen);
        }
    }
    breuk = breuk.leftJustified(decimalen, QLatin1Char('0'));
    qsizetype nullen = 0;
    while (nullen < heel.size() && heel[nullen] == QLatin1Char('0')) ++nullen;
    heel.remove(0, nullen);
}

bool IsPlaats(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

} // namespace

namespace modAlgemeen {

double Val(const QString& tekst)
{
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    // Blanks, tabs and line feeds do not count anywhere in the text.
    auto volgende = [&]() -> QChar {
        while (i < n && (tekst[i] == QLatin1Char(' ') || tekst[i] == QLatin1Char('\t')
                         || tekst[i] == QLatin1Char('\n')))
            ++i;
        return i < n ? tekst[i] : QChar();
    };

    QChar c = volgende();
    if (c == QLatin1Char('&')) {
        ++i;
        const QChar soort = volgende().toUpper();
        const int grondtal = soort == QLatin1Char('H') ? 16 : soort == QLatin1Char('O') ? 8 : 0;
        if (grondtal == 0) return 0;
        ++i;
        quint64 w = 0;
        for (;;) {
            const QChar d = volgende().toUpper();
            int cijfer = -1;
            if (IsCijfer(d)) cijfer = d.unicode() - '0';
            else if (d >= QLatin1Char('A') && d <= QLatin1Char('F')) cijfer = d.unicode() - 'A' + 10;
            if (cijfer < 0 || cijfer >= grondtal) break;
            ++i;
            if (w < (quint64(1) << 40)) w = w * grondtal + cijfer;
        }
        // Up to FFFF the value is a 16-bit integer, up to FFFFFFFF a 32-bit one.
        if (w <= 0xFFFF) return w > 0x7FFF ? double(w) - 65536.0 : double(w);
        if (w <= 0xFFFFFFFFull) return w > 0x7FFFFFFF ? double(w) - 4294967296.0 : double(w);
        return double(w);
    }

    QByteArray getal;
    if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
        if (c == QLatin1Char('-')) getal += '-';
        ++i;
    }
    bool cijfers = false, punt = false;
    for (;;) {
        c = volgende();
        if (IsCijfer(c)) {
            getal += char(c.unicode());
            cijfers = true;
        } else if (c == QLatin1Char('.') && !punt) {
            getal += '.';
            punt = true;
        } else {
            break;
        }
        ++i;
    }
    if (!cijfers) return 0;

    c = volgende().toUpper();
    if (c == QLatin1Char('E') || c == QLatin1Char('D')) {
        const qsizetype terug = i;
        ++i;
        QByteArray exponent("e");
        c = volgende();
        if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            exponent += char(c.unicode());
            ++i;
        }
        bool expcijfers = false;
        while (IsCijfer(c = volgende())) {
            exponent += char(c.unicode());
            expcijfers = true;
            ++i;
        }
        if (expcijfers)
            getal += exponent;
        else
            i = terug;
    }
    const double w = getal.toDouble();
    return std::isfinite(w) ? w : 0.0;
}

QString GetalTekst(double waarde)
{
    if (waarde == 0 || !std::isfinite(waarde)) return QStringLiteral(" 0");
    const QString teken = waarde < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    Cijferreeks r = Vijftien(std::fabs(waarde));
    QString d = r.cijfers;
    while (d.size() > 1 && d.endsWith(QLatin1Char('0'))) d.chop(1);
    const int e = r.macht;

    if (e >= 15 || e < -4) {
        QString s = teken + d.left(1);
        if (d.size() > 1) s += QLatin1Char('.') + d.mid(1);
        s += QLatin1Char('E') + QString(e < 0 ? QLatin1Char('-') : QLatin1Char('+'))
             + QStringLiteral("%1").arg(std::abs(e), 2, 10, QLatin1Char('0'));
        return s;
    }
    QString heel, breuk;
    if (e >= 0) {
        heel = d.left(e + 1).leftJustified(e + 1, QLatin1Char('0'));
        breuk = d.mid(e + 1);
    } else {
        breuk = QString(-e - 1, QLatin1Char('0')) + d;
    }
    return teken + heel + (breuk.isEmpty() ? QString() : QLatin1Char('.') + breuk);
}

QString MaskerTekst(double waarde, const QString& masker)
{
    const qsizetype punt = masker.indexOf(QLatin1Char('.'));
    const QString heelMasker = punt < 0 ? masker : masker.left(punt);
    const QString breukMasker = punt < 0 ? QString() : masker.mid(punt + 1);

    int plaatsen = 0, decimalen = 0;
    for (QChar c : heelMasker) plaatsen += IsPlaats(c);
    for (QChar c : breukMasker) decimalen += IsPlaats(c);

    // A comma asks for grouping only between digit places.
    bool groeperen = false;
    {
        int links = 0;
        for (QChar c : heelMasker) {
            if (IsPlaats(c)) ++links;
            else if (c == QLatin1Char(',') && links > 0 && links < plaatsen) groeperen = true;
        }
    }

    QString heel, breuk;
    VastePunt(waarde, decimalen, heel, breuk);

    // The digit each place shows, counted from the right; a zero integer part has no digits,
    // so "#" places show nothing for it.
    const int lengte = int(heel.size());
    const QString voorop = lengte > plaatsen ? heel.left(lengte - plaatsen) : QString();
    QStringList perPlaats;
    {
        int j = plaatsen - 1;
        for (QChar c : heelMasker) {
            if (!IsPlaats(c)) continue;
            if (j < lengte)
                perPlaats << QString(heel[lengte - 1 - j]);
            else
                perPlaats << (c == QLatin1Char('0') ? QStringLiteral("0") : QString());
            --j;
        }
    }
    int totaal = int(voorop.size());
    for (const QString& p : perPlaats) totaal += int(p.size());

    QString uit;
    int geschreven = 0;
    auto schrijfCijfers = [&](const QString& cijfers) {
        for (QChar c : cijfers) {
            uit += c;
            ++geschreven;
            const int rest = totaal - geschreven;
            if (groeperen && rest > 0 && rest % 3 == 0) uit += QLatin1Char('.');
        }
    };
    int plaats = 0;
    for (QChar c : heelMasker) {
        if (IsPlaats(c)) {
            if (plaats == 0) schrijfCijfers(voorop);
            schrijfCijfers(perPlaats[plaats++]);
        } else if (c != QLatin1Char(',')) {
            uit += c;
        }
    }
    if (plaatsen == 0) schrijfCijfers(voorop);

    bool nietNul = !heel.isEmpty();
    if (punt >= 0) {
        uit += QLatin1Char(',');
        // "#" decimals show only up to the last digit that is not a trailing zero.
        int laatste = -1, k = 0;
        for (QChar c : breukMasker) {
            if (!IsPlaats(c)) continue;
            if (c == QLatin1Char('0') || breuk[k] != QLatin1Char('0')) laatste = k;
            ++k;
        }
        k = 0;
        for (QChar c : breukMasker) {
            if (IsPlaats(c)) {
                if (k <= laatste) uit += breuk[k];
                ++k;
            } else if (c != QLatin1Char(',')) {
                uit += c;
            }
        }
    }
    for (QChar c : breuk) nietNul = nietNul || c != QLatin1Char('0');
    // A value that rounds to zero shows no sign.
    if (waarde < 0 && nietNul) uit.prepend(QLatin1Char('-'));
    return uit;
}

QString EersteKommaAlsPunt(const QString& tekst)
{
    QString t = tekst;
    const qsizetype k = t.indexOf(QLatin1Char(','));
    if (k >= 0) t[k] = QLatin1Char('.');
    return t;
}

double KommaWaarde(const QString& tekst) { return Val(EersteKommaAlsPunt(tekst)); }

double Afronden(double x, int n)
{
    const double p = std::pow(10.0, n);
    const double r = std::floor(std::fabs(x) * p + 0.5) / p;
    return x < 0 ? -r : r;
}

QString AlleenCijfers(const QString& tekst)
{
    QString uit;
    for (QChar c : tekst)
        if (IsCijfer(c) || c == QLatin1Char('.')) uit += c;
    return uit;
}

QString Opmaken(const QString& tekst, const QString& masker)
{
    const QString s = MaskerTekst(KommaWaarde(tekst), masker);
    const qsizetype n = masker.size();
    // Too long for the field: the front goes, sign and leading digits with it.
    return s.size() >= n ? s.right(n) : s.rightJustified(n, QLatin1Char(' '));
}

QString DraaiDatum(const QString& tekst)
{
    if (tekst.mid(2, 1) == QLatin1String("-"))
        return tekst.mid(6, 4) + tekst.mid(2, 4) + tekst.mid(0, 2);
    return tekst.mid(8, 2) + tekst.mid(4, 4) + tekst.mid(0, 4);
}

QDate LeesDatum(const QString& tekst)
{
    const QStringList delen = ZonderBlanks(tekst).split(QRegularExpression(QStringLiteral("[-/.]")));
    QList<int> getallen;
    QList<qsizetype> lengtes;
    for (const QString& deel : delen) {
        const QString d = ZonderBlanks(deel);
        if (d.isEmpty() || d.size() > 4) return {};
        for (QChar c : d)
            if (!IsCijfer(c)) return {};
        getallen << d.toInt();
        lengtes << d.size();
    }
    const int ditJaar = kk::Klok::Vandaag().year();
    int dag = 0, maand = 0, jaar = 0;
    if (getallen.size() == 3 && lengtes[0] == 4) {
        jaar = getallen[0];
        maand = getallen[1];
        dag = getallen[2];
        if (lengtes[1] > 2 || lengtes[2] > 2) return {};
    } else if (getallen.size() == 3 || getallen.size() == 2) {
        if (lengtes[0] > 2 || lengtes[1] > 2) return {};
        dag = getallen[0];
        maand = getallen[1];
        if (getallen.size() == 2) {
            jaar = ditJaar;
        } else if (lengtes[2] == 4) {
            jaar = getallen[2];
        } else if (lengtes[2] <= 2) {
            // A two-digit year lies within fifty years of today.
            jaar = ditJaar / 100 * 100 + getallen[2];
            if (jaar > ditJaar + 49) jaar -= 100;
            else if (jaar < ditJaar - 50) jaar += 100;
        } else {
            return {};
        }
    } else {
        return {};
    }
    if (jaar < 1) return {};
    return QDate(jaar, maand, dag);
}

QString ControleerDatum(const QString& tekst, bool leegToegestaan)
{
    const QDate vandaag = kk::Klok::Vandaag();
    const QString vandaagTekst = vandaag.toString(QStringLiteral("dd-MM-yyyy"));
    const QString t = ZonderBlanks(tekst);
    if (t.isEmpty()) return leegToegestaan ? QString() : vandaagTekst;
    // One or two characters are a day of the current month.
    QDate datum = LeesDatum(t.size() <= 2 ? t + vandaagTekst.mid(2) : t);
    if (!datum.isValid()) datum = vandaag;
    return datum.toString(QStringLiteral("dd-MM-yyyy"));
}

QString JaarWeek(const QDate& datum)
{
    if (!datum.isValid()) return QString();
    // Weeks start on Sunday; week 1 is the week of 1 January, however few of its days it has.
    const int verschuiving = QDate(datum.year(), 1, 1).dayOfWeek() % 7;
    const int week = (datum.dayOfYear() - 1 + verschuiving) / 7 + 1;
    return QStringLiteral("%1%2")
        .arg(datum.year(), 4, 10, QLatin1Char('0'))
        .arg(week, 2, 10, QLatin1Char('0'));
}

QString MetSlash(const QString& pad)
{
    if (pad.endsWith(QLatin1Char('\\')) || pad.endsWith(QLatin1Char(':'))) return pad;
    return pad + QLatin1Char('\\');
}

QString Vervang(const QString& tekst, const QString& zoek, const QString& vervanging)
{
    if (zoek.isEmpty()) return tekst;
    QString t = tekst;
    // Searching again from the start would never end once the replacement holds the search
    // text; then every occurrence is replaced once.
    if (vervanging.contains(zoek)) return t.replace(zoek, vervanging);
    // Text before the last replacement held no occurrence, so a new one can only start where
    // it overlaps the replacement; searching from there gives what a search from the start
    // would.
    qsizetype vanaf = 0, p;
    long long stappen = 0;
    while ((p = t.indexOf(zoek, vanaf)) >= 0 && ++stappen < 10'000'000) {
        t.replace(p, zoek.size(), vervanging);
        vanaf = std::max<qsizetype>(0, p - zoek.size() + 1);
    }
    return t;
}

} // namespace modAlgemeen

namespace modKnikkaarten {

using modAlgemeen::AlleenCijfers;
using modAlgemeen::GetalTekst;
using modAlgemeen::Val;

qint32 AantalWaarde(const QString& tekst)
{
    const qsizetype ster = tekst.indexOf(QLatin1Char('*'));
    const double w = ster < 0 ? Val(tekst) : Val(tekst.left(ster)) * Val(tekst.mid(ster + 1));
    // A half goes to the even neighbour: 2.5 counts 2, 7.5 counts 8.
    double r = std::floor(w);
    const double rest = w - r;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    constexpr double laag = std::numeric_limits<qint32>::min();
    constexpr double hoog = std::numeric_limits<qint32>::max();
    return qint32(std::clamp(r, laag, hoog));
}

QString HoekTekst(const QString& tekst)
{
    return (tekst.startsWith(QLatin1Char('-')) ? QStringLiteral("-") : QStringLiteral("+"))
           + AlleenCijfers(tekst) + QChar(0x00B0);
}

QString PosNummer(const QString& tekst)
{
    QString s = GetalTekst(Val(tekst));
    // A five-character post number ends in its letter.
    if (tekst.size() > 4) s += tekst.back();
    return ZonderBlanks(s);
}

QString NormaliseerNummer(const QString& tekst, int breedte)
{
    if (tekst.isEmpty()) return QString(std::max(breedte - 1, 0), QLatin1Char('0'));
    QString voorvoegsel;
    if (tekst[0].unicode() > 64) {
        for (QChar c : tekst.left(2)) voorvoegsel += c.toUpper();
    }
    const int nullen = std::clamp(voorvoegsel.isEmpty() ? breedte - 2 : breedte - 4, 0, 10);
    QString nummer = modAlgemeen::Opmaken(AlleenCijfers(tekst), QString(nullen, QLatin1Char('0'))
                                                                    + QLatin1Char('#'));
    // A number that reads zero leaves its "#" place blank; a key holds zeros there.
    nummer.replace(QLatin1Char(' '), QLatin1Char('0'));
    const QChar laatste = tekst.back();
    return voorvoegsel + nummer + (laatste.unicode() >= 'A' ? QString(laatste.toUpper()) : QString());
}

QString Getal5(const QString& tekst)
{
    const QString t = tekst.contains(QLatin1Char(',')) ? WisselDecimaalteken(tekst) : tekst;
    return WisselDecimaalteken((QString(5, QLatin1Char(' ')) + GetalTekst(Val(t))).right(5));
}

QString MaasTekst(const QString& tekst)
{
    QString t = tekst.isEmpty() ? QStringLiteral("0") : tekst;
    if (!t.contains(QLatin1Char('.'))) t = modAlgemeen::EersteKommaAlsPunt(t);
    const qsizetype streep = t.indexOf(QLatin1Char('-'));
    if (streep >= 0) {
        const QString links = AlleenCijfers(t.left(streep));
        const QString rechts = AlleenCijfers(t.mid(streep));
        t = links + QStringLiteral(" - ") + rechts;
        if (t.size() > 8) t = links + QStringLiteral("- ") + rechts;
    }
    const qsizetype punt = t.indexOf(QLatin1Char('.'));
    if (punt >= 0) t[punt] = QLatin1Char(',');
    return t.leftJustified(8, QLatin1Char(' '), true);
}

QString DeelDoorEenheid(const QString& tekst)
{
    if (tekst == QLatin1String("     ")) return tekst;
    // A unit of 0 would divide by zero; such a parameter row means millimetres.
    const double eenheid = double(Parameter::Lengteeenheid());
    return WisselDecimaalteken(GetalTekst(Val(tekst) / eenheid));
}

QString WisselDecimaalteken(const QString& tekst)
{
    if (tekst.isEmpty()) return QStringLiteral("0");
    QString t = tekst;
    qsizetype p = t.indexOf(QLatin1Char('.'));
    if (p >= 0) {
        t[p] = QLatin1Char(',');
    } else if ((p = t.indexOf(QLatin1Char(','))) >= 0) {
        t[p] = QLatin1Char('.');
    }
    return t;
}

int Lengtedeler(int eenheid) { return eenheid == 0 ? 1 : eenheid; }

bool Brutogewichten(const QString& netto) { return netto == QLatin1String("N"); }
bool Nettogewichten(const QString& netto) { return netto == QLatin1String("J"); }

} // namespace modKnikkaarten
