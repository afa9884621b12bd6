/*
 * Keeps screen makers by name in one hash; each MaakScherm call builds a new widget from the maker
 * registered under that name.
 */
#include "core/Register.h"

#include <QHash>

namespace kk::Register {

namespace {
QHash<QString, Maker>& Schermen()
{
    static QHash<QString, Maker> s;
    return s;
}
}

// A repeat name replaces the earlier maker.
void ZetScherm(const QString& naam, Maker maker) { Schermen().insert(naam, std::move(maker)); }
bool HeeftScherm(const QString& naam) { return Schermen().contains(naam); }
QWidget* MaakScherm(const QString& naam)
{
    auto it = Schermen().constFind(naam);
    return it == Schermen().constEnd() ? nullptr : (*it)();
}

QStringList Schermnamen()
{
    QStringList namen = Schermen().keys();
    namen.sort();
    return namen;
}

} // namespace kk::Register
