#include "schema/Begintekst.h"

#include "core/modKnikkaarten.h"

#include <QFile>

namespace modKnikkaarten {

QList<Tekstregel> LeesTekstbestand(const QString& bestand, bool* ok, int* regel)
{
    QList<Tekstregel> teksten;
    if (ok) *ok = false;
    QFile f(bestand);
    if (!f.open(QIODevice::ReadOnly)) return {};
    int nr = 0;
    while (!f.atEnd()) {
        ++nr;
        QString lijn = QString::fromUtf8(f.readLine());
        while (lijn.endsWith('\n') || lijn.endsWith('\r')) lijn.chop(1);
        // A comment has no tabs, so a key may itself begin with "#" ("# Wendingen").
        if (lijn.trimmed().isEmpty() || (lijn.startsWith('#') && !lijn.contains('\t'))) continue;
        QStringList v = lijn.split('\t');
        if (v.size() != 5) {
            if (regel) *regel = nr;
            return {};
        }
        teksten.append({v[0], v[1], v[2], v[3], v[4]});
    }
    if (ok) *ok = true;
    return teksten;
}

int LaadTeksten(const QList<Tekstregel>& teksten)
{
    for (const Tekstregel& t : teksten)
        Uitvoeren(QStringLiteral("insert into TALEN (ID, BASIS, SOORT, NE, EN, DU) values (0, ?, ?, ?, ?, ?)"),
                  {t.basis.left(50), t.soort.left(3), t.ne.left(50), t.en.left(50), t.du.left(50)});
    return int(teksten.size());
}

} // namespace modKnikkaarten
