/*
 * Writes numbers as the program's statements and masks carry them: a point as decimal sign, no
 * trailing zeros, and whole-number IDs.
 */
#include "editor/Getallen.h"

#include "core/Opmaak.h"

namespace kk::editor {

QString Puntgetal(double waarde)
{
    if (waarde == 0) return QStringLiteral("0");
    QString t = QString::number(waarde, 'f', 10);
    if (t.contains('.')) {
        while (t.endsWith('0')) t.chop(1);
        if (t.endsWith('.')) t.chop(1);
    }
    // A tiny negative value such as -1e-12 prints as "-0.0000000000", trims to "-0" and is written
    // as 0.
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t;
}

QString Idtekst(double id) { return QString::number(qlonglong(id)); }

} // namespace kk::editor
