#include "core/Database.h"
#include "shapes/Staafcatalogus.h"

#include "core/Bladeren.h"

namespace kk::vormen {

namespace {

const QString Kolommen = QStringLiteral("ID, NUMID, DEEL1, DEEL2, DEEL3, DEEL4");

Staafrij UitRij(const QList<QVariant>& r)
{
    Staafrij s;
    s.id = r.value(0).toLongLong();
    s.nummer = VariantTekst(r.value(1));
    s.figuur = Vormfiguur::UitKolommen(VariantTekst(r.value(2)), VariantTekst(r.value(3)), VariantTekst(r.value(4)),
                                       VariantTekst(r.value(5)));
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
    return UitRij(rij->Waarden());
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

Staafopslagresultaat SlaStaafOp(DbVerbinding& verbinding, const QString& nummer, const Vormfiguur& figuur,
                                const Staafrij& getoond)
{
    const auto delen = figuur.Kolommen();
    const auto bestaand =
        verbinding.Vraag(QStringLiteral("select ID from STAAF where NUMID = ? limit 1"), {nummer});
    if (!bestaand.rijen.isEmpty()) {
        const qint64 id = bestaand.rijen.first().value(0).toLongLong();
        // The connection counts matched rows: none means the row went between the two statements.
        const long long n = verbinding.Uitvoeren(
            QStringLiteral("update STAAF set NUMID = ?, DEEL1 = ?, DEEL2 = ?, DEEL3 = ?, DEEL4 = ? where ID = ?"),
            {nummer, delen[0], delen[1], delen[2], delen[3], id});
        if (n == 0) return {Staafopslag::Verdwenen, 0};
        return {Staafopslag::Opgeslagen, id};
    }
    if (getoond.id > 0 && nummer == getoond.nummer) return {Staafopslag::Verdwenen, 0};
    // One statement: an interrupted save leaves no blank shape behind.
    verbinding.Uitvoeren(QStringLiteral("insert into STAAF (NUMID, DEEL1, DEEL2, DEEL3, DEEL4) values (?, ?, ?, ?, ?)"),
                         {nummer, delen[0], delen[1], delen[2], delen[3]});
    const auto id = verbinding.Vraag(QStringLiteral("select last_insert_id()"));
    return {Staafopslag::Opgeslagen, id.rijen.isEmpty() ? 0 : id.rijen.first().value(0).toLongLong()};
}

void VerwijderStaaf(DbVerbinding& verbinding, qint64 id)
{
    verbinding.Uitvoeren(QStringLiteral("delete from STAAF where ID = ?"), {id});
}

QList<Staafrij> StavenMetDelen(DbVerbinding& verbinding, int aantalDelen)
{
    // The server returns the character columns without their trailing blanks, so the joined
    // text of a shape of n segments is exactly 70 × n characters long.
    const auto antwoord = verbinding.Vraag(
        QStringLiteral("select ") + Kolommen
            + QStringLiteral(" from STAAF where CHAR_LENGTH(concat(DEEL1, DEEL2, DEEL3, DEEL4)) = ? order by NUMID"),
        {70 * aantalDelen});
    QList<Staafrij> lijst;
    for (const auto& r : antwoord.rijen) lijst << UitRij(r);
    return lijst;
}

} // namespace kk::vormen
