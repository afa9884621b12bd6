#pragma once
// TEMPORARY: stand-ins for the formatting and translation routines of the core until they are
// on main; this file goes as soon as the real ones are merged. Only this folder includes it.

#include "core/Globalen.h"
#include "core/modKnikkaarten.h"

#include <QString>
#include <cmath>

namespace kk::stamtabellen::tijdelijk {

// The number a text begins with (leading blanks and a sign allowed); 0 when none.
inline double Voorgetal(const QString& tekst)
{
    int i = 0;
    while (i < tekst.size() && tekst[i] == ' ') ++i;
    QString s;
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) s += tekst[i++];
    bool punt = false;
    for (; i < tekst.size(); ++i) {
        QChar c = tekst[i];
        if (c.isDigit() && c.unicode() < 128) s += c;
        else if (c == '.' && !punt) { punt = true; s += c; }
        else break;
    }
    bool ok = false;
    double w = s.toDouble(&ok);
    return ok ? w : 0;
}

} // namespace kk::stamtabellen::tijdelijk

namespace modAlgemeen {

inline QString Opmaken(const QString& tekst, const QString& masker)
{
    QString t = tekst;
    if (int k = t.indexOf(','); k >= 0) t[k] = '.';
    double w = kk::stamtabellen::tijdelijk::Voorgetal(t);
    int punt = masker.indexOf('.');
    int decimalen = punt < 0 ? 0 : int(masker.size() - punt - 1);
    QString geheel = punt < 0 ? masker : masker.left(punt);
    int minimum = int(geheel.count('0'));
    double f = std::pow(10.0, decimalen);
    double a = std::round(std::abs(w) * f) / f;
    QString s = QString::number(a, 'f', decimalen);
    QString ip = decimalen ? s.left(s.indexOf('.')) : s;
    QString dp = decimalen ? s.mid(s.indexOf('.') + 1) : QString();
    if (ip == QLatin1String("0") && minimum == 0) ip.clear();
    while (ip.size() < minimum) ip.prepend('0');
    if (geheel.contains(',')) {
        for (int k = int(ip.size()) - 3; k > 0; k -= 3) ip.insert(k, '.');
    }
    QString uit = ip + (decimalen ? "," + dp : QString());
    if (w < 0 && a != 0) uit.prepend('-');
    return uit.rightJustified(masker.size(), ' ');
}

} // namespace modAlgemeen

namespace modKnikkaarten {

inline QString WisselDecimaalteken(const QString& tekst)
{
    QString t = tekst;
    if (int k = t.indexOf('.'); k >= 0) t[k] = ',';
    else if (int c = t.indexOf(','); c >= 0) t[c] = '.';
    return t.isEmpty() ? QStringLiteral("0") : t;
}

inline QString MaasTekst(const QString& tekst)
{
    QString uit = tekst;
    if (int streep = tekst.indexOf('-'); streep >= 0) {
        auto kaal = [](const QString& s) {
            QString r;
            for (QChar c : s)
                if ((c.isDigit() && c.unicode() < 128) || c == '.' || c == ',') r += c;
            return r;
        };
        QString a = kaal(tekst.left(streep));
        QString b = kaal(tekst.mid(streep + 1));
        uit = a + " - " + b;
        if (uit.size() > 8) uit = a + "- " + b;
    }
    for (int i = 0; i < uit.size(); ++i)
        if (uit[i] == '.' || uit[i] == ',') { uit[i] = ','; break; }
    return uit.leftJustified(8, ' ', true);
}

inline QString NormaliseerNummer(const QString& tekst, int breedte)
{
    if (tekst.isEmpty()) return QString(std::max(0, breedte - 1), '0');
    QString voor;
    if (tekst[0].unicode() > 64) voor = tekst.left(2).toUpper();
    QString cijfers;
    for (QChar c : tekst)
        if ((c.isDigit() && c.unicode() < 128) || c == '.') cijfers += c;
    int nullen = std::max(0, breedte - (voor.isEmpty() ? 2 : 4));
    QString masker = QString(nullen, '0') + '#';
    QString getal = QString::number(qlonglong(kk::stamtabellen::tijdelijk::Voorgetal(cijfers)));
    if (getal == QLatin1String("0")) getal = QString(nullen, '0');
    else while (getal.size() < nullen + 1 && getal.size() < masker.size()) getal.prepend('0');
    while (getal.size() < nullen) getal.prepend('0');
    QString uit = voor + getal.rightJustified(masker.size(), ' ');
    if (QChar laatste = tekst.back(); laatste >= 'A') uit += laatste.toUpper();
    return uit;
}

inline QString Vertaal(const QString& sleutel, const QString& soort, const QString& nederlands)
{
    static const QStringList talen{"NE", "EN", "DU", "TR"};
    QString taal = talen.contains(Taalcode) ? Taalcode : QStringLiteral("DU");
    QString basis = sleutel.left(50).trimmed();
    kk::Recordset rs;
    rs.Open(Verbinding, "select " + taal + " from TALEN where BASIS=? and SOORT=?", {basis, soort});
    if (rs.Eof()) {
        Uitvoeren(QStringLiteral("insert into TALEN (BASIS,SOORT,NE) values (?,?,?)"),
                  {basis, soort, nederlands.left(50)});
        return "*--" + sleutel + "--*";
    }
    rs.MoveFirst();
    QString t = rs.Tekst(0).trimmed();
    return t.isEmpty() ? "*--" + sleutel + "--*" : t;
}

} // namespace modKnikkaarten
