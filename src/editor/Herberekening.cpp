#include "core/Database.h"
#include "editor/Herberekening.h"

#include "core/Globalen.h"
#include "core/modKnikkaarten.h"
#include "editor/Recordopslag.h"
#include "editor/Postrecords.h"
#include "editor/Weekgewicht.h"

#include <QHash>
#include <QMap>
#include <QStringList>
#include <optional>

namespace kk::editor {

namespace {

// Rows written per statement: a shop's project takes a handful of statements, each well
// below the server's packet size.
constexpr int Partij = 2000;

// The record that the master table of a mesh, support or construction type rebuilds; none
// when the type is gone.
std::optional<QString> Stamrecord(kk::DbVerbinding& verbinding, const QString& tabel, const QString& sleutel)
{
    const bool net = tabel == QLatin1String("NET");
    const QString kolommen = net ? QStringLiteral("NUMID,HOOFD,VERDEEL,LENGTE,BREED,GEWICHT")
                                 : QStringLiteral("NUMID,LENGTE,GEWICHT");
    kk::Recordset rs;
    rs.Open(verbinding,
            QStringLiteral("select ") + kolommen + QStringLiteral(" from ") + tabel + QStringLiteral(" where NUMID=?")
                + QStringLiteral(" limit 1"),
            {sleutel});
    if (rs.Eof()) return std::nullopt;
    rs.MoveFirst();
    if (net) {
        const int eenheid = modKnikkaarten::Parameter::Lengteeenheid();
        return Netrecord(rs.Tekst(QStringLiteral("NUMID")), rs.Tekst(QStringLiteral("HOOFD")),
                         rs.Tekst(QStringLiteral("VERDEEL")), rs.Getal(QStringLiteral("LENGTE")),
                         rs.Getal(QStringLiteral("BREED")), rs.Getal(QStringLiteral("GEWICHT")), eenheid);
    }
    return Supportrecord(rs.Tekst(QStringLiteral("NUMID")), rs.Getal(QStringLiteral("LENGTE")),
                         rs.Getal(QStringLiteral("GEWICHT")));
}

// New column values by row ID, written a batch of rows per statement: the rows that set the
// same columns are joined to a table of their values ("update ... join (select ... union all
// select ...)"). The values are the literals a single row's update would carry, and pass through
// the joined table as decimals and texts unchanged, so the stored results are the same.
class Rijwaarden {
public:
    void Zet(qlonglong id, const QList<QPair<QString, QString>>& waarden)
    {
        if (waarden.isEmpty()) return;
        QStringList kolommen, rij{QString::number(id)};
        for (const auto& [kolom, waarde] : waarden) {
            kolommen << kolom;
            rij << waarde;
        }
        const QString sleutel = kolommen.join(',');
        if (!groepen.contains(sleutel)) volgorde << sleutel;
        groepen[sleutel] << QStringLiteral("select ") + rij.join(',');
    }
    void Schrijf(kk::DbVerbinding& verbinding, const QString& tabel) const
    {
        for (const QString& sleutel : volgorde) {
            const QStringList kolommen = sleutel.split(',');
            // A first row of NULLs names the columns; it joins no row.
            QStringList namen{QStringLiteral("null as ID")}, toewijzingen;
            for (const QString& k : kolommen) {
                namen << QStringLiteral("null as ") + k;
                toewijzingen << QStringLiteral("t.") + k + QStringLiteral("=v.") + k;
            }
            const QStringList& rijen = groepen[sleutel];
            for (qsizetype begin = 0; begin < rijen.size(); begin += Partij)
                verbinding.Uitvoeren(QStringLiteral("update ") + tabel + QStringLiteral(" t join (select ") + namen.join(',')
                                     + QStringLiteral(" union all ") + rijen.mid(begin, Partij).join(QStringLiteral(" union all "))
                                     + QStringLiteral(") v on v.ID=t.ID set ") + toewijzingen.join(','));
        }
    }

private:
    QStringList volgorde;
    QHash<QString, QStringList> groepen;
};

} // namespace

namespace {

// Writes the recalculation within the caller's transaction.
void HerberekenProject(kk::DbVerbinding& verbinding, qlonglong project, const QString& posttabel, bool netto,
                            bool planning, double& soortgewicht)
{
    const QString aanhaling = modKnikkaarten::Aanhaling.isEmpty() ? QStringLiteral("\"") : modKnikkaarten::Aanhaling;
    const QString vanProject = QStringLiteral(" join KNIKKAART k on k.ID=p.KKID join ONDERDEEL o on o.ID=k.ONDID where o.KOPID=?");
    // The schedules locked first: their weights as stored are what the bookings start from, and no
    // other workstation's save of one books its change on top before this is committed.
    const QString statenVraag =
        QStringLiteral("select k.ID,k.GEWICHT,k.LDATUM from ONDERDEEL o join KNIKKAART k on k.ONDID=o.ID where o.KOPID=? "
                       "order by o.ID,k.ID for update");

    kk::Recordset staten;
    staten.Open(verbinding, statenVraag, {project});
    if (staten.Eof()) return;
    // The posts of all the project's schedules at once, computed here as the editor computes
    // them; each master row is looked up once, however many posts use it.
    kk::Recordset posten;
    posten.Open(verbinding, QStringLiteral("select p.ID,p.DIAMETER,p.AANTAL,p.LENGTE,p.KLENGTE,p.SOORT,p.EGEWICHT,p.KLENGTE2 from ")
                                + posttabel + QStringLiteral(" p") + vanProject + QStringLiteral(" order by o.ID,k.ID,p.ID"),
                {project});
    const int postID = posten.Kolomindex(QStringLiteral("ID")), diameter = posten.Kolomindex(QStringLiteral("DIAMETER")),
              aantal = posten.Kolomindex(QStringLiteral("AANTAL")), lengte = posten.Kolomindex(QStringLiteral("LENGTE")),
              klengte = posten.Kolomindex(QStringLiteral("KLENGTE")), soort = posten.Kolomindex(QStringLiteral("SOORT")),
              egewicht = posten.Kolomindex(QStringLiteral("EGEWICHT")),
              klengte2 = posten.Kolomindex(QStringLiteral("KLENGTE2"));
    QHash<QString, std::optional<QString>> stamrecords;
    Rijwaarden postwaarden;
    for (posten.MoveFirst(); !posten.Eof(); posten.MoveNext()) {
        Herberekenpost p;
        // A stored post without a kind is a shaped bar, as the editor shows it.
        p.soort = GetoondeSoort(posten.Tekst(soort));
        p.diameter = posten.Tekst(diameter);
        p.aantal = posten.Tekst(aantal);
        p.lengte = posten.Getal(lengte);
        p.klengte = posten.Getal(klengte);
        p.egewicht = posten.Getal(egewicht);
        p.klengte2 = posten.Getal(klengte2);
        std::optional<QString> record;
        const QString tabel = Codetabel(p.soort);
        if (p.soort != QLatin1String("9") && !tabel.isEmpty()) {
            const QString sleutel = p.diameter.trimmed();
            const QString naam = tabel + '\n' + sleutel;
            auto gevonden = stamrecords.constFind(naam);
            if (gevonden == stamrecords.cend()) gevonden = stamrecords.insert(naam, Stamrecord(verbinding, tabel, sleutel));
            record = *gevonden;
        }
        postwaarden.Zet(qlonglong(posten.Getal(postID)), Herberekenwaarden(p, soortgewicht, record, aanhaling));
    }
    postwaarden.Schrijf(verbinding, posttabel);

    // Every schedule's new weight, from the sums of all schedules in one answer; a schedule
    // without posts weighs 0.
    QHash<qlonglong, double> sommen;
    {
        kk::Recordset rs;
        rs.Open(verbinding, QStringLiteral("select p.KKID,sum(p.") + (netto ? QStringLiteral("N") : QStringLiteral("B"))
                                + QStringLiteral("GEWICHT) as GEWICHT from ") + posttabel + QStringLiteral(" p") + vanProject
                                + QStringLiteral(" group by p.KKID"),
                {project});
        const int kkid = rs.Kolomindex(QStringLiteral("KKID")), gewicht = rs.Kolomindex(QStringLiteral("GEWICHT"));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) sommen[qlonglong(rs.Getal(kkid))] = rs.Getal(gewicht);
    }
    Rijwaarden gewichten;
    // The bookings of the schedules on one delivery date add up to one booking of that date.
    QMap<QString, QPair<QString, double>> boekingen;
    const int staat = staten.Kolomindex(QStringLiteral("ID")), gewicht = staten.Kolomindex(QStringLiteral("GEWICHT")),
              leverdatum = staten.Kolomindex(QStringLiteral("LDATUM"));
    for (staten.MoveFirst(); !staten.Eof(); staten.MoveNext()) {
        const qlonglong id = qlonglong(staten.Getal(staat));
        const double nieuw = sommen.value(id, 0);
        gewichten.Zet(id, {{QStringLiteral("GEWICHT"), Blankgetal(nieuw)}});
        if (!planning) continue;
        const QString datum = staten.Tekst(leverdatum).trimmed();
        const QString sleutel = modKnikkaarten::Weeksleutel(datum);
        if (sleutel.isEmpty()) continue;
        auto& b = boekingen[sleutel];
        b.first = datum;
        b.second += nieuw - staten.Getal(gewicht);
    }
    // Every statement of the save stands or falls with it: a booking or weight the server refuses,
    // a lock wait that timed out among them, fails the whole recalculation.
    for (const auto& [datum, wijziging] : boekingen)
        if (wijziging != 0) BoekInTransactie(verbinding, datum, wijziging);
    gewichten.Schrijf(verbinding, QStringLiteral("KNIKKAART"));
}

} // namespace

kk::Opslag<bool> Herbereken(double projectID, const kk::Posttabel& posttabel, bool netto, bool planning,
                            double& soortgewicht)
{
    if (projectID == 0 || !posttabel.Geldig()) return {};
    return kk::Bewaar<bool>(modKnikkaarten::Verbinding, [&](kk::Opslagspoor<bool>& spoor) {
        kk::Transactie t(modKnikkaarten::Verbinding);
        HerberekenProject(modKnikkaarten::Verbinding, qlonglong(projectID), posttabel.Naam(), netto, planning, soortgewicht);
        spoor.Zet(true);
        t.Commit();
        return true;
    });
}

} // namespace kk::editor
