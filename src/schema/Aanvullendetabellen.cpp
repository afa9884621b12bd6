#include "schema/Aanvullendetabellen.h"

#include "core/Database.h"
#include "schema/Kolommen.h"
#include "schema/Tabeldefinitie.h"
#include "schema/Tabelslot.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace kk::schema {

namespace {

QString Tabeltekst(std::string_view t) { return QString::fromLatin1(t.data(), qsizetype(t.size())); }

const Tabel* Zoek(const QString& naam)
{
    for (const Tabel& t : Aanvullendetabellen)
        if (Tabeltekst(t.naam).compare(naam, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// The column each table is looked up by, indexed when it is made: the waybill's and the journal
// row's ID, every other table's number; nothing looks the journal itself up, and a mark is found
// by its primary key.
QString Indexkolom(const Tabel& t)
{
    if (t.naam == "VOORRAADMUTATIE" || t.naam == "OPSLAGMERK") return QString();
    if (t.naam == "VRACHTBRIEFREGEL" || t.naam == "VOORRAADFOUTEN") return QStringLiteral("ID");
    return QStringLiteral("NUMID");
}

} // namespace

QString AanvullendeDefinitie(const QString& naam)
{
    const Tabel* t = Zoek(naam);
    if (!t) return QString();
    return QStringLiteral("Create table ") + Tabeltekst(t->naam) + QLatin1Char('(') + Kolomdefinities(t->kolommen).join(',') + QLatin1Char(')');
}

QString AanvullendeAanmaakopdracht(const QString& naam)
{
    const Tabel* t = Zoek(naam);
    if (!t) return QString();
    QStringList delen = Kolomdefinities(t->kolommen);
    const QString index = Indexkolom(*t);
    if (!index.isEmpty()) delen << QStringLiteral("KEY ix_") + index + QStringLiteral(" (") + index + QLatin1Char(')');
    // The collation named: a character set alone takes the server's default collation of it, which
    // compares otherwise on MySQL 8 (utf8mb4_0900_ai_ci) and may on MariaDB from 11.2 on.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + Tabeltekst(t->naam) + " (" + delen.join(',') +
           ") DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci";
}

QStringList AanvullendeTabellen()
{
    QStringList namen;
    for (const Tabel& t : Aanvullendetabellen) namen << Tabeltekst(t.naam);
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
    for (const QString& naam : AanvullendeTabellen())
        if (!bestaand.contains(naam)) verbinding.Uitvoeren(AanvullendeAanmaakopdracht(naam));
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
