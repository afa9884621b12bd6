/*
 * Reads the fields of one answer row by position or by case-insensitive column name, and steps
 * through a table one row at a time in the order of a key column. Bladeren binds the filter value
 * and then the current key, and sends the one-row statement that Bladeropdracht builds. Every name
 * is checked against the plain-name pattern before any text is put together. When a previous or
 * next step finds no row, Bladeren asks again from the other end.
 */
#include "core/Bladeren.h"
#include "core/Database.h"

#include <QRegularExpression>

namespace kk {

int Rij::Kolomindex(const QString& naam) const
{
    // The first match wins when two columns share a name.
    for (int i = 0; i < namen.size(); ++i)
        if (namen[i].compare(naam, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

double Rij::Getal(int kolom) const
{
    const QVariant v = Veld(kolom);
    if (v.isNull()) return 0;
    // Text is trimmed before it is read, so " 12.5 " gives 12.5, while "abc" gives 0, as null
    // does.
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? d : 0;
    }
    return v.toDouble();
}

bool IsNaam(const QString& naam)
{
    // For example, "NUMID" and "a_1" pass, but "1A", "a b" and the empty name fail.
    static const QRegularExpression vorm(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    return vorm.match(naam).hasMatch();
}

namespace {

void EisNaam(const QString& naam)
{
    if (!IsNaam(naam)) throw DbFout(QStringLiteral("Ongeldige naam: ") + naam, QString());
}

// Every column is named: an empty list or "*" is refused like any other name that is none.
QString Kolomlijst(const QString& kolommen)
{
    QStringList namen;
    // Splitting an empty list gives one empty item, which EisNaam refuses, and "A, B" becomes
    // "A,B".
    for (const QString& k : kolommen.split(',')) {
        EisNaam(k.trimmed());
        namen << k.trimmed();
    }
    return namen.join(',');
}

} // namespace

QString Bladeropdracht(const Bladervraag& vraag, Richting richting)
{
    EisNaam(vraag.tabel);
    EisNaam(vraag.sleutel);
    if (!vraag.filterKolom.isEmpty()) EisNaam(vraag.filterKolom);
    QStringList voorwaarden;
    // The filter's condition comes before the key's, so its '?' is bound first.
    if (!vraag.filterKolom.isEmpty()) voorwaarden << vraag.filterKolom + QStringLiteral("=?");
    const QString& s = vraag.sleutel;
    QString volgorde = QStringLiteral(" order by ") + s;
    switch (richting) {
    case Richting::Eerste: break;
    case Richting::Laatste: volgorde += QStringLiteral(" desc"); break;
    // The nearest smaller key: "<" with descending order and "limit 1".
    case Richting::Vorige: voorwaarden << s + QStringLiteral("<?"); volgorde += QStringLiteral(" desc"); break;
    case Richting::Volgende: voorwaarden << s + QStringLiteral(">?"); break;
    case Richting::Exact: voorwaarden << s + QStringLiteral("=?"); break;
    }
    QString opdracht = QStringLiteral("select ") + Kolomlijst(vraag.kolommen) + QStringLiteral(" from ") + vraag.tabel;
    if (!voorwaarden.isEmpty()) opdracht += QStringLiteral(" where ") + voorwaarden.join(QStringLiteral(" and "));
    return opdracht + volgorde + QStringLiteral(" limit 1");
}

std::optional<Rij> Bladeren(DbVerbinding& verbinding, const Bladervraag& vraag, Richting richting,
                            const QString& huidig)
{
    // With no current record there is no key to compare with, so every direction except Laatste
    // starts at the first row.
    if (huidig.isEmpty() && richting != Richting::Laatste) richting = Richting::Eerste;
    auto stap = [&](Richting r) -> std::optional<Rij> {
        Parameters p;
        if (!vraag.filterKolom.isEmpty()) p << vraag.filterWaarde;
        if (r == Richting::Vorige || r == Richting::Volgende || r == Richting::Exact) p << huidig;
        auto a = verbinding.Vraag(Bladeropdracht(vraag, r), p);
        if (a.rijen.isEmpty()) return std::nullopt;
        return Rij(a.namen, a.rijen.first());
    };
    auto rij = stap(richting);
    if (rij) return rij;
    // Past either end the walk goes round to the other.
    if (richting == Richting::Vorige) return stap(Richting::Laatste);
    if (richting == Richting::Volgende) return stap(Richting::Eerste);
    return std::nullopt;
}

} // namespace kk
