#include "schema/Upgrade049.h"

#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Opmaak.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "schema/Import.h"
#include "schema/Kolommen.h"
#include "schema/Tabelcheck.h"
#include "schema/Tabeldefinitie.h"
#include "schema/Tabelslot.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <array>
#include <cmath>

namespace modUpgrade {

using modKnikkaarten::Verbinding;

namespace {

constexpr int Deellengte = 70;
// The value fields of a segment record: length, verloop, vertical and horizontal auxiliary.
constexpr int Waardeplaatsen[] = {43, 48, 53, 58};

QString Nieuw(const QString& t) { return QStringLiteral("UPGN_") + t; }
QString Oud(const QString& t) { return QStringLiteral("UPGO_") + t; }

QStringList Tabellen()
{
    QStringList uit;
    for (const QString& t : kk::schema::Databasetabellen(Verbinding)) uit << t.toUpper();
    return uit;
}

QStringList Posttabellen(const QStringList& tabellen)
{
    QStringList uit;
    for (const QString& t : tabellen)
        if (t.startsWith(QLatin1String("P000")) && modKnikkaarten::IsPosttabel(t)) uit << t;
    return uit;
}

QStringList Kolomnamen(const QString& tabel)
{
    QStringList uit;
    for (const auto& [naam, type] : modTabelcheck::Velden(tabel)) uit << naam.toUpper();
    return uit;
}

QString Naamvan(const QString& definitie) { return definitie.section(QLatin1Char(' '), 0, 0).toUpper(); }

// The columns of the definition that the live table has too, in the definition's order.
QStringList Gemeenschappelijk(const QString& definitienaam, const QStringList& live)
{
    QStringList uit;
    for (const QString& d : modKnikkaarten::Kolomdefinities(definitienaam))
        if (live.contains(Naamvan(d))) uit << Naamvan(d);
    return uit;
}

QString Tekstwaarde(const QString& t) { return QLatin1Char('\'') + modKnikkaarten::Letterlijk(t) + QLatin1Char('\''); }

} // namespace

QString Aanpas(const QString& veld)
{
    if (veld == QLatin1String("     ")) return veld;
    QString t = modKnikkaarten::WisselDecimaalteken(modAlgemeen::GetalTekst(modAlgemeen::Val(veld) * 10));
    return t.size() >= 5 ? t.right(5) : t.rightJustified(5, QLatin1Char(' '));
}

QString Aanpost(const QString& soort, QString& figuur)
{
    qsizetype a = 0, b = figuur.size();
    while (a < b && figuur.at(a) == QLatin1Char(' ')) ++a;
    while (b > a && figuur.at(b - 1) == QLatin1Char(' ')) --b;
    figuur = figuur.mid(a, b - a);
    QString s = figuur;
    if (soort == QLatin1String("9")) {
        const int n = int(std::nearbyint(double(s.size()) / Deellengte));  // a half to even
        s = s.leftJustified(std::max<qsizetype>(s.size(), qsizetype(n) * Deellengte), QLatin1Char(' '));
        for (int i = 0; i < n; ++i)
            for (int p : Waardeplaatsen) {
                const int begin = i * Deellengte + p - 1;
                s.replace(begin, 5, Aanpas(s.mid(begin, 5)));
            }
    }
    return s.leftJustified(kk::schema::Figuurtekstlengte, QLatin1Char(' '), true);
}

QString Aanpassing(const QString& tabel, const QList<std::pair<QString, QString>>& velden, const QString& naam)
{
    QString definitienaam = tabel;
    const QString definitie = modKnikkaarten::TabelDefinitie(definitienaam);
    const auto u = modTabelcheck::Vergelijk(modTabelcheck::LiveKolommen(velden), modTabelcheck::DefinitieKolommen(definitie));
    if (!u.afwijkend) return QString();
    QSet<QString> live;
    for (const auto& [n, t] : velden) live.insert(n.toUpper());
    const QStringList kolommen = modKnikkaarten::Kolomdefinities(definitienaam);
    QStringList delen;
    // The first column, the key, stays as it is; the table check does not compare it either.
    for (int i = 1; i < kolommen.size(); ++i) {
        const QString plaats = QStringLiteral(" AFTER ") + Naamvan(kolommen[i - 1]);
        delen << (live.contains(Naamvan(kolommen[i])) ? QStringLiteral("MODIFY COLUMN ") : QStringLiteral("ADD COLUMN ")) +
                     kolommen[i] + plaats;
    }
    return QStringLiteral("ALTER TABLE ") + (naam.isEmpty() ? definitienaam : naam) + QLatin1Char(' ') + delen.join(QLatin1Char(','));
}

QString Nieuweversie() { return modAlgemeen::VersieVoorDatabase(); }

std::optional<qlonglong> Sleutelteller(const QString& aanmaak)
{
    // The table's options stand after the column list's closing parenthesis, on the last line;
    // a column's own AUTO_INCREMENT has no value.
    const qsizetype sluit = aanmaak.lastIndexOf(QLatin1String("\n)"));
    if (sluit < 0) return std::nullopt;
    static const QRegularExpression teller(QStringLiteral("(?:^|\\s)AUTO_INCREMENT=([0-9]+)(?:\\s|$)"));
    const QString opties = aanmaak.mid(sluit + 2);
    // A COMMENT comes after the counter: the first match is the option.
    const auto m = teller.match(opties.left(opties.indexOf(QLatin1String(" COMMENT="))));
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong n = m.captured(1).toLongLong(&ok);
    return ok ? std::optional<qlonglong>(n) : std::nullopt;
}

std::optional<QString> Controleer()
{
    const QStringList tabellen = Tabellen();
    auto ontbreekt = [](const QString& t) { return QStringLiteral("Tabel %1 ontbreekt").arg(t); };
    if (!tabellen.contains(QLatin1String("VERSIE"))) return ontbreekt(QStringLiteral("VERSIE"));
    const auto versies = Verbinding.Vraag(QStringLiteral("select VERSIE from VERSIE"));
    const int versie = versies.Kolom(QStringLiteral("VERSIE"));
    bool alle049 = !versies.rijen.isEmpty();
    for (const auto& rij : versies.rijen)
        alle049 = alle049 && rij.value(versie).toString().trimmed() == QLatin1String("0.4.9");
    if (!alle049) return QStringLiteral("De database is niet van versie 0.4.9");
    if (!tabellen.contains(QLatin1String("BEDRIJF")) && !tabellen.contains(QLatin1String("BEDRIJFSNAAM")))
        return ontbreekt(QStringLiteral("BEDRIJF"));

    auto mist = [&](const QString& tabel, const QStringList& nodig) -> std::optional<QString> {
        if (!tabellen.contains(tabel)) return ontbreekt(tabel);
        const QStringList live = Kolomnamen(tabel);
        for (const QString& k : nodig)
            if (!live.contains(k)) return QStringLiteral("Tabel %1 mist de kolom %2").arg(tabel, k);
        return std::nullopt;
    };
    const std::pair<const char*, QStringList> nodig[] = {
        {"DIAMETER", {QStringLiteral("OMSCH")}},
        {"PROJECT", {QStringLiteral("GELEV_GW")}},
        {"SUPPORT", {QStringLiteral("LENGTE"), QStringLiteral("GEWICHT")}},
        {"VRACHTBRIEF", {QStringLiteral("AFLPL"), QStringLiteral("OPM4"), QStringLiteral("NOTANR"), QStringLiteral("BEWERKING"),
                         QStringLiteral("KOPID"), QStringLiteral("NUMID")}},
    };
    for (const auto& [t, k] : nodig)
        if (auto m = mist(QString::fromLatin1(t), k)) return m;

    // NET is read by position up to GROEP: the length fifth, the width sixth.
    if (!tabellen.contains(QLatin1String("NET"))) return ontbreekt(QStringLiteral("NET"));
    const QStringList net = Kolomnamen(QStringLiteral("NET"));
    const QStringList netNodig = {QStringLiteral("ID"), QStringLiteral("NUMID"), QStringLiteral("OMSCH"), QStringLiteral("HOOFD"),
                                  QStringLiteral("VERDEEL"), QStringLiteral("LENGTE"), QStringLiteral("BREED"),
                                  QStringLiteral("GEWICHT"), QStringLiteral("GROEP")};
    if (net.mid(0, netNodig.size()) != netNodig)
        return QStringLiteral("Tabel NET heeft niet de kolommen %1 in die volgorde").arg(netNodig.join(QLatin1Char(',')));

    const QStringList postNodig = {QStringLiteral("ID"), QStringLiteral("SOORT"), QStringLiteral("DEEL1"), QStringLiteral("DEEL2"),
                                   QStringLiteral("DEEL3"), QStringLiteral("DEEL4"), QStringLiteral("LENGTE"),
                                   QStringLiteral("KLENGTE"), QStringLiteral("KLENGTE2")};
    for (const QString& t : Posttabellen(tabellen))
        if (auto m = mist(t, postNodig)) return m;
    return std::nullopt;
}

namespace {

// What the one rename at the end swaps, and the old tables it leaves behind to drop.
struct Wissel {
    QStringList paren;
    QStringList weg;
    // The live table bron gives way to the one built for naam under its new name.
    void Vervang(const QString& bron, const QString& naam)
    {
        paren << bron + QStringLiteral(" TO ") + Oud(bron) << Nieuw(naam) + QStringLiteral(" TO ") + naam;
        weg << Oud(bron);
    }
    void Vervang(const QString& t) { Vervang(t, t); }
};

// The table option that carries the live table's key counter over; empty when it has none. A
// table built anew would start after its highest row; the one it replaces may have given keys of
// rows deleted since (a project's number names its post table), and they are not to be given
// again. The counter is asked of the table itself just before it is copied: what
// information_schema.TABLES shows may come from a cache (MySQL 8.0 keeps it up to a day). The
// session's own sql_mode (modKnikkaarten::Sessiemodus) leaves out NO_TABLE_OPTIONS, which would
// hide the option.
QString Telleroptie(const QString& t)
{
    const auto a = Verbinding.Vraag(QStringLiteral("SHOW CREATE TABLE ") + t);
    const auto teller = Sleutelteller(a.rijen.value(0).value(1).toString());
    return teller ? QStringLiteral("AUTO_INCREMENT=%1").arg(*teller) : QString();
}

QString AangehaaldeKolom(const QString& naam)
{
    return QLatin1Char('`') + QString(naam).replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
}

// The company table under the name the program uses (one an earlier run renamed stays), and
// the stock columns added, widened and moved: each table built under its new name like the live
// one (its keys, and any column of its own, stay), brought to its definition and filled by
// name. The tables in use stay as they are until the swap.
void KolommenBijwerken(Wissel& wissel, const std::function<void(const QString&)>& zeg)
{
    const QStringList tabellen = Tabellen();
    const QString bedrijf = QStringLiteral("BEDRIJFSNAAM");
    QList<std::pair<QString, QString>> tabelparen;  // the live table, the name it ends under
    if (tabellen.contains(QLatin1String("BEDRIJF")) && !tabellen.contains(bedrijf))
        tabelparen.append({QStringLiteral("BEDRIJF"), bedrijf});
    else
        tabelparen.append({bedrijf, bedrijf});
    for (const char* t : {"DIAMETER", "PROJECT", "SUPPORT", "VRACHTBRIEF"})
        tabelparen.append({QString::fromLatin1(t), QString::fromLatin1(t)});

    for (const auto& [bron, naam] : tabelparen) {
        zeg(QStringLiteral("Tabel ") + naam);
        const auto velden = modTabelcheck::Velden(bron);
        QString opdracht = Aanpassing(naam, velden, Nieuw(naam));
        if (opdracht.isEmpty()) {
            if (bron != naam) wissel.paren << bron + QStringLiteral(" TO ") + naam;
            continue;
        }
        const QString teller = Telleroptie(bron);
        if (!teller.isEmpty()) opdracht += QLatin1Char(',') + teller;
        QStringList kolommen;
        for (const auto& [n, type] : velden) kolommen << AangehaaldeKolom(n);
        Verbinding.Uitvoeren(QStringLiteral("CREATE TABLE ") + Nieuw(naam) + QStringLiteral(" LIKE ") + bron);
        Verbinding.Uitvoeren(opdracht);
        Verbinding.Uitvoeren(QStringLiteral("INSERT INTO ") + Nieuw(naam) + QStringLiteral(" (") + kolommen.join(QLatin1Char(',')) +
                             QStringLiteral(") SELECT ") + kolommen.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + bron);
        wissel.Vervang(bron, naam);
    }
}

// The table t as the program defines it, under its new name, its key counter carried over.
void MaakNieuw(const QString& t)
{
    const QString teller = Telleroptie(t);
    Verbinding.Uitvoeren(modImport::Aanmaakopdracht(t, Nieuw(t)) + (teller.isEmpty() ? QString() : QLatin1Char(' ') + teller));
}

// NET's rows as they go into the converted table: one row per ID, the first one read, in the
// order of the IDs; lengths and widths in millimetres.
QList<QList<QVariant>> Netrijen(const QStringList& kolommen)
{
    const auto a = Verbinding.Vraag(QStringLiteral("select ") + kolommen.join(QLatin1Char(',')) + QStringLiteral(" from NET"));
    const int id = int(kolommen.indexOf(QLatin1String("ID")));
    const int lengte = int(kolommen.indexOf(QLatin1String("LENGTE")));
    const int breed = int(kolommen.indexOf(QLatin1String("BREED")));
    QSet<qlonglong> gezien;
    QList<QList<QVariant>> rijen;
    for (const auto& rij : a.rijen) {
        const qlonglong nr = rij.value(id).toLongLong();
        if (gezien.contains(nr)) continue;
        gezien.insert(nr);
        QList<QVariant> r = rij;
        r[lengte] = std::round(r[lengte].toDouble() * 10);
        r[breed] = std::round(r[breed].toDouble() * 10);
        rijen << r;
    }
    std::sort(rijen.begin(), rijen.end(), [id](const auto& x, const auto& y) { return x[id].toLongLong() < y[id].toLongLong(); });
    return rijen;
}

// NET converted under its new name, its rows in one transaction of bound statements.
void NetOmrekenen()
{
    const QString doel = Nieuw(QStringLiteral("NET"));
    MaakNieuw(QStringLiteral("NET"));
    const QStringList kolommen = Gemeenschappelijk(QStringLiteral("NET"), Kolomnamen(QStringLiteral("NET")));
    const QList<QList<QVariant>> rijen = Netrijen(kolommen);
    const QString rijvorm = QLatin1Char('(') + QStringList(kolommen.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    // Not through kk::Bewaar, nor the post tables' below: these COMMITs write tables nobody sees
    // before the swap, whose one rename tells the outcome (NaBreuk).
    kk::Transactie tr(Verbinding);
    for (qsizetype i = 0; i < rijen.size(); i += 200) {
        QStringList vormen;
        kk::Parameters p;
        for (qsizetype j = i; j < std::min(rijen.size(), i + 200); ++j) {
            vormen << rijvorm;
            p += rijen[j];
        }
        Verbinding.Uitvoeren(QStringLiteral("INSERT INTO ") + doel + QStringLiteral(" (") + kolommen.join(QLatin1Char(',')) +
                                 QStringLiteral(") VALUES ") + vormen.join(QLatin1Char(',')),
                             p);
    }
    tr.Commit();
}

// The shape strings of a post table's shaped bars, converted, written over the copied rows of
// the new table in statements of 250 rows.
void FigurenOmrekenen(const QString& t, const QString& doel, const std::function<void(const QString&)>& zeg)
{
    const auto staven = Verbinding.Vraag(QStringLiteral("select ID,DEEL1,DEEL2,DEEL3,DEEL4 from ") + t +
                                         QStringLiteral(" where SOORT='9'"));
    const int id = staven.Kolom(QStringLiteral("ID"));
    const std::array<int, 4> delen = {staven.Kolom(QStringLiteral("DEEL1")), staven.Kolom(QStringLiteral("DEEL2")),
                                      staven.Kolom(QStringLiteral("DEEL3")), staven.Kolom(QStringLiteral("DEEL4"))};
    QStringList rijen;
    auto schrijf = [&] {
        if (rijen.isEmpty()) return;
        Verbinding.Uitvoeren(QStringLiteral("INSERT INTO ") + doel + QStringLiteral(" (ID,DEEL1,DEEL2,DEEL3,DEEL4) VALUES ") +
                             rijen.join(QLatin1Char(',')) +
                             QStringLiteral(" ON DUPLICATE KEY UPDATE DEEL1=VALUES(DEEL1),DEEL2=VALUES(DEEL2),"
                                            "DEEL3=VALUES(DEEL3),DEEL4=VALUES(DEEL4)"));
        rijen.clear();
    };
    int teller = 0;
    for (const auto& rij : staven.rijen) {
        QString figuur = kk::schema::FiguurUitKolommen(rij, delen);
        const auto kolommen = kk::schema::Figuurkolommen(Aanpost(QStringLiteral("9"), figuur));
        rijen << QStringLiteral("(%1,%2,%3,%4,%5)")
                     .arg(rij.value(id).toLongLong())
                     .arg(Tekstwaarde(kolommen[0]), Tekstwaarde(kolommen[1]), Tekstwaarde(kolommen[2]), Tekstwaarde(kolommen[3]));
        if (++teller % 250 == 0) {
            schrijf();
            zeg(QStringLiteral("Tabel %1 %2").arg(t).arg(teller));
        }
    }
    schrijf();
}

// A post table converted under its new name in one transaction: shaped bars' lengths and shape
// strings in millimetres, other kinds' lengths cleared.
void PosttabelOmrekenen(const QString& t, const std::function<void(const QString&)>& zeg)
{
    zeg(QStringLiteral("Tabel ") + t);
    const QString doel = Nieuw(t);
    MaakNieuw(t);
    const QStringList kolommen = Gemeenschappelijk(t, Kolomnamen(t));
    QStringList bron;
    for (const QString& k : kolommen) {
        if (k == QLatin1String("LENGTE") || k == QLatin1String("KLENGTE") || k == QLatin1String("KLENGTE2"))
            bron << QStringLiteral("IF(SOORT='9',ROUND(%1*10),0)").arg(k);
        else
            bron << k;
    }
    kk::Transactie tr(Verbinding);
    Verbinding.Uitvoeren(QStringLiteral("INSERT INTO ") + doel + QStringLiteral(" (") + kolommen.join(QLatin1Char(',')) +
                         QStringLiteral(") SELECT ") + bron.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + t);
    FigurenOmrekenen(t, doel, zeg);
    tr.Commit();
}

// VERSIE under its new name, every row with the new version.
void NieuweVersieKlaarzetten()
{
    const QString doel = Nieuw(QStringLiteral("VERSIE"));
    MaakNieuw(QStringLiteral("VERSIE"));
    Verbinding.Uitvoeren(QStringLiteral("INSERT INTO ") + doel + QStringLiteral(" (VERSIE) SELECT ? FROM VERSIE"), {Nieuweversie()});
}

// The conversion, every change built in tables under other names, and the swap.
void Omzetten(const std::function<void(const QString&)>& zeg, bool& gewisseld)
{
    zeg(QStringLiteral("Tabellen toewijzen"));
    Wissel wissel;
    zeg(QStringLiteral("Tabel NET"));
    NetOmrekenen();
    wissel.Vervang(QStringLiteral("NET"));
    for (const QString& t : Posttabellen(Tabellen())) {
        PosttabelOmrekenen(t, zeg);
        wissel.Vervang(t);
    }
    // The company and master tables are copied last, just before the swap: a row another
    // workstation writes after a table's copy does not reach the swap.
    KolommenBijwerken(wissel, zeg);
    NieuweVersieKlaarzetten();
    wissel.Vervang(QStringLiteral("VERSIE"));

    // Every table the upgrade changes and the version go in together, in one rename: a database
    // that reads 0.4.9 is as it was, and no length is multiplied twice.
    kk::schema::Ingebruiknemen(Verbinding, wissel.paren, wissel.weg, gewisseld);
}

// The upgrade under its lock, on a database of the shape it expects.
Uitkomst Bijwerken(const std::function<void(const QString&)>& zeg, bool& gewisseld)
{
    Uitkomst u;
    // Old tables a finished swap left behind, and new ones of a run that stopped before it.
    kk::schema::RestantenVerwijderen(Verbinding);
    if (auto reden = Controleer()) {
        u.melding = *reden;
        return u;
    }

    // A broken connection is cleared on a new one (NaBreuk).
    kk::schema::RestantenBijWeigering(Verbinding, [&] { Omzetten(zeg, gewisseld); });
    u.gelukt = true;
    return u;
}

// After the connection broke, on a new one. The sessions that broke are ended first: one of them
// may still be swapping the tables in. The swap of the converted tables with the new version is
// one statement, which the server does whole or not at all: the version says which. Either way
// what the run left under other names is dropped, unless another workstation has begun an
// import or upgrade meanwhile (it drops them itself; else the next start does).
Uitkomst NaBreuk(bool gewisseld)
{
    const QString verbroken = QStringLiteral("De verbinding met de database is tijdens het bijwerken verbroken. ");
    const QString gestopt = verbroken + QStringLiteral("Het bijwerken is gestopt: de database is nog van versie 0.4.9 en er is "
                                                       "geen lengte omgerekend. Start het bijwerken opnieuw; het maakt het werk af.");
    Uitkomst u;
    const bool weg = kk::schema::SessiesWeg(Verbinding);
    if (gewisseld && !weg) {
        u.melding = verbroken + QStringLiteral("Dat gebeurde terwijl de omgerekende tabellen in gebruik werden genomen, en de "
                                               "database laat nog niet zien of dat is gebeurd. Dat in gebruik nemen gebeurt in "
                                               "één keer: de database is nog van versie 0.4.9 met alle lengtes in centimeters, "
                                               "of helemaal bijgewerkt. Staat bij de volgende start van de installatie de knop "
                                               "voor het bijwerken er nog, start het bijwerken dan opnieuw; het maakt het werk af.");
        return u;
    }
    try {
        const auto versies = Verbinding.Vraag(QStringLiteral("select VERSIE from VERSIE"));
        const int kolom = versies.Kolom(QStringLiteral("VERSIE"));
        bool nieuw = !versies.rijen.isEmpty();
        for (const auto& rij : versies.rijen) nieuw = nieuw && rij.value(kolom).toString().trimmed() == Nieuweversie();
        try {
            // The sessions that broke are gone, and the lock with them: only another run holds it.
            kk::schema::Tabelslot slot(Verbinding);
            if (slot.Vast()) kk::schema::RestantenVerwijderen(Verbinding);
        } catch (const kk::DbFout&) {
            // The next start drops them.
        }
        // The swap went through before the answer was lost: the upgrade is done.
        if (nieuw) {
            u.gelukt = true;
            return u;
        }
        u.melding = gestopt;
    } catch (const kk::DbFout&) {
        u.melding = gewisseld
                        ? verbroken + QStringLiteral("Dat gebeurde terwijl de omgerekende tabellen in gebruik werden genomen, en "
                                                     "de verbinding kan niet opnieuw worden gemaakt. Dat in gebruik nemen gebeurt "
                                                     "in één keer: de database is nog van versie 0.4.9 met alle lengtes in "
                                                     "centimeters, of helemaal bijgewerkt. Staat bij de volgende start van de "
                                                     "installatie de knop voor het bijwerken er nog, start het bijwerken dan "
                                                     "opnieuw; het maakt het werk af.")
                        : verbroken + QStringLiteral("De verbinding kan niet opnieuw worden gemaakt. Het bijwerken is gestopt: de "
                                                     "database is nog van versie 0.4.9 en er is geen lengte omgerekend. Start "
                                                     "het bijwerken opnieuw zodra de database weer bereikbaar is; het maakt het "
                                                     "werk af.");
    }
    return u;
}

} // namespace

Uitkomst Upgrade049(const std::function<void(const QString&)>& status)
{
    auto zeg = [&](const QString& t) {
        if (status) status(t);
    };
    Uitkomst u;
    bool gewisseld = false;
    try {
        // One run at a time: a second one would find the first one's tables half built. The
        // guard begins on a session that answers, made anew when the set-up form stood idle.
        if (!kk::schema::OnderSlot(Verbinding, [&] { u = Bijwerken(zeg, gewisseld); })) {
            u.melding = QString::fromUtf8(kk::schema::BezetMelding());
            return u;
        }
    } catch (const kk::DbFout& fout) {
        if (!fout.verbindingVerloren && !fout.geenVerbinding) throw;
        u = NaBreuk(gewisseld);
    }
    zeg(QString());
    return u;
}

} // namespace modUpgrade
