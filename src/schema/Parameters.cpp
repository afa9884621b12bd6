#include "schema/Parameters.h"

#include "core/modKnikkaarten.h"

#include <QRegularExpression>
#include <limits>

using namespace modKnikkaarten;

namespace modParameters {

const std::array<int, 6> Bedrijfsbreedtes = {50, 50, 50, 15, 15, 5};

namespace {

// The leading number of a text with a decimal point: blanks ignored, 0 when there is none.
double LeidendGetal(QString t)
{
    t.remove(' ');
    static const QRegularExpression getal(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    auto m = getal.match(t);
    return m.hasMatch() ? m.captured(0).toDouble() : 0.0;
}

} // namespace

qint16 WaardeW1(const QString& tekst)
{
    double w = LeidendGetal(tekst);
    w = std::trunc(w);
    if (w < std::numeric_limits<qint16>::min()) return std::numeric_limits<qint16>::min();
    if (w > std::numeric_limits<qint16>::max()) return std::numeric_limits<qint16>::max();
    return qint16(w);
}

double WaardeW2(const QString& tekst)
{
    QString t = tekst;
    t.replace(',', '.');
    // DECIMAL(10,2): two decimals, and never more than the column holds.
    double w = std::round(LeidendGetal(t) * 100.0) / 100.0;
    return std::clamp(w, -99999999.99, 99999999.99);
}

QString ToonW2(double waarde)
{
    return QString::number(waarde, 'f', 2).replace('.', ',');
}

void BewaarParameters()
{
    for (int n = 0; n < AantalRijen; ++n) {
        QString numid = QStringLiteral("%1").arg(n, 2, 10, QChar('0'));
        Resultaat.Open(Verbinding, "select ID from PARAMETER where NUMID=? order by ID" + Limiet, {numid});
        double id = Resultaat.Eof() ? 0 : Resultaat.Getal(0);
        Resultaat.Close();
        if (id <= 0) id = NieuwID(QStringLiteral("PARAMETER"), true);
        Uitvoeren(QStringLiteral("update PARAMETER set NUMID=?, W1=?, W2=? where ID=?"),
                  {numid, int(ParameterW1[n]), QString::number(ParameterW2[n], 'f', 2), qlonglong(id)});
    }
}

Bedrijfsgegevens LeesBedrijfsgegevens()
{
    Bedrijfsgegevens g;
    Resultaat.Open(Verbinding, "select NAAM,ADRES,PLAATS,TELEF,FAX,NUMMER from BEDRIJFSNAAM" + Limiet);
    if (!Resultaat.Eof()) {
        Resultaat.MoveFirst();
        for (int i = 0; i < 6; ++i) g[i] = Resultaat.Tekst(i);
    }
    Resultaat.Close();
    return g;
}

void BewaarBedrijfsgegevens(const Bedrijfsgegevens& gegevens)
{
    kk::Parameters waarden;
    for (int i = 0; i < 6; ++i) waarden << gegevens[i].trimmed().left(Bedrijfsbreedtes[i]);
    Resultaat.Open(Verbinding, QStringLiteral("select count(*) from BEDRIJFSNAAM"));
    bool leeg = Resultaat.Eof() || Resultaat.Getal(0) == 0;
    Resultaat.Close();
    if (leeg)
        Uitvoeren(QStringLiteral("insert into BEDRIJFSNAAM (NAAM,ADRES,PLAATS,TELEF,FAX,NUMMER) "
                                 "values (?,?,?,?,?,?)"),
                  waarden);
    else
        Uitvoeren(QStringLiteral("update BEDRIJFSNAAM set NAAM=?, ADRES=?, PLAATS=?, TELEF=?, FAX=?, NUMMER=?"),
                  waarden);
}

} // namespace modParameters
