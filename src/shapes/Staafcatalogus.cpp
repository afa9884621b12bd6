#include "core/Database.h"
#include "shapes/Staafcatalogus.h"

#include "core/Bladeren.h"
#include "core/Opslag.h"
#include "schema/Tabeldefinitie.h"

namespace kk::vormen {

namespace {

const QString Kolommen = QStringLiteral("ID, NUMID, DEEL1, DEEL2, DEEL3, DEEL4");

// Where the columns of Kolommen stand in an answer; kolom gives the place of a name.
struct Plaatsen {
    int id, numid, deel1, deel2, deel3, deel4;
};
template <class Vind>
Plaatsen Zoek(Vind kolom)
{
    return {kolom(QStringLiteral("ID")),    kolom(QStringLiteral("NUMID")), kolom(QStringLiteral("DEEL1")),
            kolom(QStringLiteral("DEEL2")), kolom(QStringLiteral("DEEL3")), kolom(QStringLiteral("DEEL4"))};
}

Staafrij UitRij(const QList<QVariant>& r, const Plaatsen& k)
{
    Staafrij s;
    s.id = r.value(k.id).toLongLong();
    s.nummer = VariantTekst(r.value(k.numid));
    s.figuur = Vormfiguur::UitKolommen(VariantTekst(r.value(k.deel1)), VariantTekst(r.value(k.deel2)),
                                       VariantTekst(r.value(k.deel3)), VariantTekst(r.value(k.deel4)));
    return s;
}

std::optional<Staafrij> Stap(DbVerbinding& v, Staafrichting richting, const QString& huidig)
{
    static const Richting richtingen[] = {Richting::Eerste, Richting::Vorige, Richting::Volgende, Richting::Laatste,
                                          Richting::Exact};
    Richting r = richtingen[int(richting)];
    // With nothing shown the arrows towards the end, and the look-up, start at the last shape.
    if (huidig.isEmpty()) r = r == Richting::Eerste || r == Richting::Vorige ? Richting::Eerste : Richting::Laatste;
    Bladervraag vraag;
    vraag.tabel = QStringLiteral("STAAF");
    vraag.kolommen = Kolommen;
    const auto rij = Bladeren(v, vraag, r, huidig);
    if (!rij) return std::nullopt;
    return UitRij(rij->Waarden(), Zoek([&](const QString& naam) { return rij->Kolomindex(naam); }));
}

} // namespace

std::optional<Staafrij> ZoekStaaf(DbVerbinding& verbinding, Staafrichting richting, const QString& huidig,
                                  const QString& vorig)
{
    auto rij = Stap(verbinding, richting, huidig);
    // A number that is not there: back to the one shown before, trying it once.
    if (!rij && richting == Staafrichting::Exact && !huidig.isEmpty() && !vorig.isEmpty())
        rij = Stap(verbinding, Staafrichting::Exact, vorig);
    return rij;
}

Opslag<Staafopslagresultaat> SlaStaafOp(DbVerbinding& verbinding, const QString& nummer, const Vormfiguur& figuur,
                                        const Staafrij& getoond)
{
    const auto delen = figuur.Kolommen();
    return Bewaar<Staafopslagresultaat>(verbinding, [&](Opslagspoor<Staafopslagresultaat>& spoor) -> Staafopslagresultaat {
        // In a transaction, so that its commit carries the save's mark.
        Transactie t(verbinding);
        const auto bestaand = verbinding.Vraag(QStringLiteral("select ID from STAAF where NUMID = ? limit 1"), {nummer});
        if (!bestaand.rijen.isEmpty()) {
            const qint64 id = bestaand.rijen.first().value(bestaand.Kolom(QStringLiteral("ID"))).toLongLong();
            // The connection counts matched rows: none means the row went between the two statements.
            const long long n = verbinding.Uitvoeren(
                QStringLiteral("update STAAF set NUMID = ?, DEEL1 = ?, DEEL2 = ?, DEEL3 = ?, DEEL4 = ? where ID = ?"),
                {nummer, delen[0], delen[1], delen[2], delen[3], id});
            if (n == 0) return {Staafopslag::Verdwenen, 0};
            spoor.Zet({Staafopslag::Opgeslagen, id});
            t.Commit();
            return {Staafopslag::Opgeslagen, id};
        }
        if (getoond.id > 0 && nummer == getoond.nummer) return {Staafopslag::Verdwenen, 0};
        verbinding.Uitvoeren(
            QStringLiteral("insert into STAAF (NUMID, DEEL1, DEEL2, DEEL3, DEEL4) values (?, ?, ?, ?, ?)"),
            {nummer, delen[0], delen[1], delen[2], delen[3]});
        const auto id = verbinding.Vraag(QStringLiteral("select last_insert_id() as ID"));
        const Staafopslagresultaat u{Staafopslag::Opgeslagen,
                                     id.rijen.isEmpty() ? 0 : id.rijen.first().value(id.Kolom(QStringLiteral("ID"))).toLongLong()};
        spoor.Zet(u);
        t.Commit();
        return u;
    });
}

Opslaguitkomst VerwijderStaaf(DbVerbinding& verbinding, qint64 id)
{
    return Bewaar<int>(verbinding, [&](Opslagspoor<int>& spoor) {
        spoor.Zet(0);
        Transactie t(verbinding);
        verbinding.Uitvoeren(QStringLiteral("delete from STAAF where ID = ?"), {id});
        t.Commit();
        return 0;
    });
}

QList<Staafrij> StavenMetDelen(DbVerbinding& verbinding, int aantalDelen)
{
    // The columns joined as every reader joins them and trimmed as a loaded shape is: a shape of
    // n segments is 70 × n characters long, also when a column before the last one ends in blanks.
    const auto antwoord = verbinding.Vraag(
        QStringLiteral("select ") + Kolommen + QStringLiteral(" from STAAF where CHAR_LENGTH(TRIM(")
            + schema::FiguurUitKolommenSql() + QStringLiteral(")) = ? order by NUMID"),
        {70 * aantalDelen});
    const Plaatsen k = Zoek([&](const QString& naam) { return antwoord.Kolom(naam); });
    QList<Staafrij> lijst;
    for (const auto& r : antwoord.rijen) lijst << UitRij(r, k);
    return lijst;
}

} // namespace kk::vormen
