#include "core/Database.h"
#include "schema/Parameters.h"

#include "core/Globalen.h"
#include "core/Tekens.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>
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

// Trimmed and cut to their columns, as they are written.
Bedrijfsgegevens Gesneden(const Bedrijfsgegevens& gegevens)
{
    Bedrijfsgegevens g;
    for (int i = 0; i < 6; ++i) g[i] = kk::KnipTekens(gegevens[i].trimmed(), Bedrijfsbreedtes[i]);
    return g;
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
    // The first row of each number is the one read at start-up; a number without a row gets one.
    QMap<QString, qlonglong> ids;
    kk::Recordset r;
    r.Open(Verbinding, QStringLiteral("select NUMID, min(ID) as ID from PARAMETER group by NUMID"));
    const int numid = r.Kolomindex(QStringLiteral("NUMID")), id = r.Kolomindex(QStringLiteral("ID"));
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) ids.insert(r.Tekst(numid), qlonglong(r.Getal(id)));
    QStringList rijen;
    kk::Parameters waarden;
    for (int n = 0; n < AantalRijen; ++n) {
        const QString numid = QStringLiteral("%1").arg(n, 2, 10, QChar('0'));
        rijen << QStringLiteral("(?,?,?,?)");
        waarden << ids.value(numid, 0) << numid << int(ParameterW1[n]) << QString::number(ParameterW2[n], 'f', 2);
    }
    Uitvoeren("insert into PARAMETER (ID,NUMID,W1,W2) values " + rijen.join(',')
                  + " on duplicate key update NUMID=values(NUMID), W1=values(W1), W2=values(W2)",
              waarden);
}

Bedrijfsgegevens LeesBedrijfsgegevens()
{
    Bedrijfsgegevens g;
    // In the order of Bedrijfsgegevens.
    static const std::array<QString, 6> kolommen = {QStringLiteral("NAAM"),  QStringLiteral("ADRES"),
                                                    QStringLiteral("PLAATS"), QStringLiteral("TELEF"),
                                                    QStringLiteral("FAX"),   QStringLiteral("NUMMER")};
    kk::Recordset r;
    r.Open(Verbinding, "select NAAM,ADRES,PLAATS,TELEF,FAX,NUMMER from BEDRIJFSNAAM" + QStringLiteral(" limit 1"));
    if (!r.Eof())
        for (int i = 0; i < 6; ++i) g[i] = r.Tekst(kolommen[i]);
    return g;
}

void BewaarBedrijfsgegevens(const Bedrijfsgegevens& gegevens)
{
    kk::Parameters waarden;
    for (const QString& g : Gesneden(gegevens)) waarden << g;
    kk::Recordset r;
    r.Open(Verbinding, QStringLiteral("select count(*) as AANTAL from BEDRIJFSNAAM"));
    bool leeg = r.Eof() || r.Getal(QStringLiteral("AANTAL")) == 0;
    if (leeg)
        Uitvoeren(QStringLiteral("insert into BEDRIJFSNAAM (NAAM,ADRES,PLAATS,TELEF,FAX,NUMMER) "
                                 "values (?,?,?,?,?,?)"),
                  waarden);
    else
        Uitvoeren(QStringLiteral("update BEDRIJFSNAAM set NAAM=?, ADRES=?, PLAATS=?, TELEF=?, FAX=?, NUMMER=?"),
                  waarden);
}

kk::Opslag<Instellingen> BewaarInstellingen(std::optional<kk::Openstaand<Instellingen>>& onbeslist,
                                            const QString& voorraadgebruiker, const Bedrijfsgegevens& gegevens)
{
    Instellingen w;
    for (int n = 0; n < AantalRijen; ++n) {
        w.w1[n] = ParameterW1[n];
        w.w2[n] = ParameterW2[n];
    }
    // As the settings store keeps it: cut to its column.
    w.voorraadgebruiker = kk::KnipTekens(voorraadgebruiker, 50);
    w.bedrijf = Gesneden(gegevens);
    // Writing the same values twice stores nothing twice: other values than the pending ones are
    // written, not answered by a look for what the user has since changed.
    if (onbeslist && onbeslist->waarde != w) onbeslist.reset();
    return kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<Instellingen>& spoor) {
        kk::Transactie t(Verbinding);
        BewaarParameters();
        BewaarWaarde(QStringLiteral("PARVOORRAADGEBRUIKER"), voorraadgebruiker);
        BewaarBedrijfsgegevens(gegevens);
        spoor.Zet(w);
        t.Commit();
        return w;
    });
}

} // namespace modParameters
