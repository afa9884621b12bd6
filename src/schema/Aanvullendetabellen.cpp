#include "schema/Aanvullendetabellen.h"

#include "core/Database.h"
#include "schema/Tabelslot.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace kk::schema {

namespace {

// Column order matters as in every other table: screens read some of these by position.
// The shops that keep these tables in another system have their own; a missing one is made
// here so that a new shop's database works from the first start.
const QList<std::pair<QString, QString>>& Definities()
{
    static const QList<std::pair<QString, QString>> d = {
        // One row per schedule of a subsequent delivery: the waybill's ID (not unique) and the
        // schedule's ID as a blank and its digits.
        {QStringLiteral("VRACHTBRIEFREGEL"),
         QStringLiteral("ID int(10) not null default 0,"
                        "NUMID Char(11) default '',"
                        "KEY ix_ID (ID)")},
        {QStringLiteral("VOORRAADMUTATIE"),
         QStringLiteral("ID int(10) not null auto_increment primary key,"
                        "DATUM Date default '0000-00-00',"
                        "OMSCHRIJVING Char(60) default '',"
                        "ARTIKELID int(10) default 0,"
                        "AANTAL Decimal(12,2) default 0,"
                        "GEWICHT Decimal(12,2) default 0,"
                        "OPMERKING Char(60) default '',"
                        "MUTATIE Decimal(1,0) default 0,"
                        "SOORT Char(1) default ''")},
        // A failed booking carries the ID of its journal row: no key of its own.
        {QStringLiteral("VOORRAADFOUTEN"),
         QStringLiteral("ID int(10) not null default 0,"
                        "DATUM Date default '0000-00-00',"
                        "OMSCHRIJVING Char(60) default '',"
                        "ARTIKELID int(10) default 0,"
                        "AANTAL Decimal(12,2) default 0,"
                        "GEWICHT Decimal(12,2) default 0,"
                        "OPMERKING Char(60) default '',"
                        "MUTATIE Decimal(1,0) default 0,"
                        "SOORT Char(1) default '',"
                        "KEY ix_ID (ID)")},
        // The planned weight per delivery date ("yyyy-mm-dd"); the week is kept for the planners.
        {QStringLiteral("WEKEN"),
         QStringLiteral("ID int(10) not null auto_increment primary key,"
                        "NUMID Char(10) default '',"
                        "WEEK Char(6) default '',"
                        "GEWICHT Decimal(12,2) default 0,"
                        "KEY ix_NUMID (NUMID)")},
        {QStringLiteral("KLANT"),
         QStringLiteral("ID int(10) not null auto_increment primary key,"
                        "NUMID Char(10) default '',"
                        "REGEL1 Char(50) default '',"
                        "KEY ix_NUMID (NUMID)")},
        {QStringLiteral("BON"),
         QStringLiteral("ID int(10) not null auto_increment primary key,"
                        "NUMID Char(10) default '',"
                        "KEY ix_NUMID (NUMID)")},
        // Read like SUPPORT, by position: type, length, weight of one item.
        {QStringLiteral("CONSTRUCTIE"),
         QStringLiteral("ID int(10) not null auto_increment primary key,"
                        "NUMID Char(10) default '',"
                        "LENGTE Decimal(5,0) default 0,"
                        "GEWICHT Decimal(4,2) default 0,"
                        "KEY ix_NUMID (NUMID)")},
    };
    return d;
}

} // namespace

QString AanvullendeDefinitie(const QString& naam)
{
    // The look-up indexes are no columns: the comparison reads the columns only.
    static const QRegularExpression index(QStringLiteral(",\\s*KEY\\s+\\w+\\s*\\([^)]*\\)"));
    for (const auto& [tabel, kolommen] : Definities())
        if (tabel.compare(naam, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Create table ") + tabel + QLatin1Char('(') + QString(kolommen).remove(index) + QLatin1Char(')');
    return QString();
}

QStringList AanvullendeTabellen()
{
    QStringList namen;
    for (const auto& [naam, kolommen] : Definities()) namen << naam;
    return namen;
}

namespace {

// The tables of the database, upper case.
QSet<QString> BestaandeTabellen(kk::DbVerbinding& verbinding)
{
    QSet<QString> bestaand;
    const auto a = verbinding.Vraag(QStringLiteral("select upper(TABLE_NAME) as TABEL from information_schema.TABLES "
                                                   "where TABLE_SCHEMA=database()"));
    const int tabel = a.Kolom(QStringLiteral("TABEL"));
    for (const auto& rij : a.rijen) bestaand.insert(rij.value(tabel).toString());
    return bestaand;
}

void Aanvullen(kk::DbVerbinding& verbinding, const QSet<QString>& bestaand)
{
    for (const auto& [naam, kolommen] : Definities())
        if (!bestaand.contains(naam))
            verbinding.Uitvoeren(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + naam + " (" + kolommen +
                                 ") DEFAULT CHARSET=utf8mb4");
}

} // namespace

void AanvullendeTabellenMaken(kk::DbVerbinding& verbinding)
{
    // Asked first, so that an account without the right to create tables starts as well where
    // the shop's other system has made them all.
    Aanvullen(verbinding, BestaandeTabellen(verbinding));
}

void TabellenBijStart(kk::DbVerbinding& verbinding)
{
    // One look at the tables answers both questions of every start; the lock and the clean-up
    // are only for a start that finds a killed run's tables.
    const QSet<QString> bestaand = BestaandeTabellen(verbinding);
    Aanvullen(verbinding, bestaand);
    if (std::any_of(bestaand.cbegin(), bestaand.cend(), IsRestant)) ResterendeTabellenOpruimen(verbinding);
}

} // namespace kk::schema
