#include "editor/Getallen.h"

#include <cmath>

namespace kk::editor {

double Waarde(const QString& tekst)
{
    QString s;
    for (QChar c : tekst)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
    int i = 0;
    QString getal;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) getal += s[i++];
    bool punt = false;
    bool cijfer = false;
    for (; i < s.size(); ++i) {
        QChar c = s[i];
        if (c.isDigit() && c.unicode() < 128) {
            getal += c;
            cijfer = true;
        } else if (c == '.' && !punt) {
            getal += c;
            punt = true;
        } else {
            break;
        }
    }
    if (!cijfer) return 0;
    // An exponent, as the classic reading accepts it.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        int j = i + 1;
        QString exp;
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) exp += s[j++];
        QString cijfers;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) cijfers += s[j++];
        if (!cijfers.isEmpty()) getal += 'e' + exp + cijfers;
    }
    bool ok = false;
    double v = getal.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

double KommaWaarde(const QString& tekst)
{
    QString t = tekst;
    if (!t.contains('.')) {
        int k = t.indexOf(',');
        if (k >= 0) t[k] = '.';
    }
    return Waarde(t);
}

QString Puntgetal(double waarde)
{
    if (waarde == 0) return QStringLiteral("0");
    QString t = QString::number(waarde, 'f', 10);
    if (t.contains('.')) {
        while (t.endsWith('0')) t.chop(1);
        if (t.endsWith('.')) t.chop(1);
    }
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t;
}

int Aantal(const QString& tekst)
{
    double v;
    int ster = tekst.indexOf('*');
    if (ster >= 0) v = Waarde(tekst.left(ster)) * Waarde(tekst.mid(ster + 1));
    else v = Waarde(tekst);
    v = std::nearbyint(v);  // a half to the even neighbour, as the shared count does
    if (v > 2147483647.0) return 2147483647;
    if (v < -2147483647.0) return -2147483647;
    return int(v);
}

} // namespace kk::editor
