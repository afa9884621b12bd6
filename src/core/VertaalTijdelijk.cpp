// A stand-in for the look-up in TALEN until the translation module is in this build; the
// linker takes that one over this one (weak symbol).
#include "core/Vertaal.h"
#include "core/modKnikkaarten.h"

namespace modKnikkaarten {

[[gnu::weak]] QString Vertaal(const QString& basis, const QString& soort, const QString& nederlands)
{
    QString uitkomst = "*--" + basis + "--*";
    QString sleutel = basis.left(50).trimmed();
    QString kolom = Taalcode.toUpper();
    if (kolom != QLatin1String("NE") && kolom != QLatin1String("EN") && kolom != QLatin1String("DU")
        && kolom != QLatin1String("TR"))
        kolom = QStringLiteral("NE");
    Opdracht = "select " + kolom + " from TALEN where BASIS=? and SOORT=?";
    Resultaat.Open(Verbinding, Opdracht, {sleutel, soort});
    if (!Resultaat.Eof()) {
        Resultaat.MoveFirst();
        QString t = Resultaat.Tekst(0).trimmed();
        if (!t.isEmpty()) uitkomst = t;
        Resultaat.Close();
        return uitkomst;
    }
    Resultaat.Close();
    Opdracht2 = QStringLiteral("insert into TALEN (BASIS, SOORT, NE, EN, DU, TR) values (?, ?, ?, '', '', '')");
    Uitvoeren(Opdracht2, {sleutel, soort.left(3), nederlands.left(50)});
    return uitkomst;
}

} // namespace modKnikkaarten
