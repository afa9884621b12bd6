#pragma once
// TEMPORARY: a stand-in for the translation look-up of the core until it is on main; this file goes as soon as the real ones are merged. Only this folder includes it.

#include "core/Globalen.h"
#include "core/modKnikkaarten.h"

#include <QString>

namespace modKnikkaarten {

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
