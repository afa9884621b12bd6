#include "editor/Weekgewicht.h"

#include "core/modKnikkaarten.h"
#include "editor/Getallen.h"
#include "core/Opmaak.h"
#include "core/Vertaal.h"

#include <QRegularExpression>

namespace modKnikkaarten {

QString Weeksleutel(const QString& datum)
{
    static const QRegularExpression vorm(QStringLiteral("^\\d\\d-\\d\\d-(\\d\\d|\\d\\d\\d\\d)$"));
    if (!vorm.match(datum).hasMatch()) return QString();
    QString lang = datum.size() == 10 ? datum : datum.left(6) + QStringLiteral("20") + datum.right(2);
    return modAlgemeen::DraaiDatum(lang);
}

void BoekWeekgewicht(const QString& datum, double wijziging)
{
    const QString sleutel = Weeksleutel(datum);
    if (sleutel.isEmpty()) return;
    kk::Recordset rs;
    rs.Open(Verbinding, QStringLiteral("select * from WEKEN where NUMID=?"), {sleutel});
    if (rs.Eof()) return;
    rs.MoveFirst();
    const QString id = QString::number(qlonglong(rs.Getal(0)));
    rs.Close();
    Uitvoeren(QStringLiteral("update WEKEN set GEWICHT=GEWICHT+(") + kk::editor::Puntgetal(wijziging)
              + QStringLiteral(") where ID=") + id);
}

} // namespace modKnikkaarten
