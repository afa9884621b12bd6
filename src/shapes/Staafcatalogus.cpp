#include "shapes/Staafcatalogus.h"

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

std::optional<Staafrij> EersteRij(DbVerbinding& v, const QString& opdracht, const Parameters& p = {})
{
    const auto antwoord = v.Vraag(opdracht + QStringLiteral(" limit 1"), p);
    if (antwoord.rijen.isEmpty()) return std::nullopt;
    return UitRij(antwoord.rijen.first());
}

std::optional<Staafrij> Stap(DbVerbinding& v, Staafrichting richting, const QString& huidig, const QString& vorig,
                             bool terugGeprobeerd)
{
    using R = Staafrichting;
    if (huidig.isEmpty()) richting = richting == R::Eerste || richting == R::Vorige ? R::Eerste : R::Laatste;
    const QString oplopend = QStringLiteral("select ") + Kolommen + QStringLiteral(" from STAAF order by NUMID");
    const QString aflopend = oplopend + QStringLiteral(" DESC");
    if (richting == R::Vorige || richting == R::Volgende) {
        // Previous from the first and next from the last wrap around.
        const auto rand = EersteRij(v, richting == R::Vorige ? oplopend : aflopend);
        if (!rand) return std::nullopt;
        if (rand->nummer == huidig) richting = richting == R::Vorige ? R::Laatste : R::Eerste;
    }
    std::optional<Staafrij> rij;
    const QString basis = QStringLiteral("select ") + Kolommen + QStringLiteral(" from STAAF where NUMID ");
    switch (richting) {
    case R::Eerste: rij = EersteRij(v, oplopend); break;
    case R::Vorige: rij = EersteRij(v, basis + QStringLiteral("< ? order by NUMID DESC"), {huidig}); break;
    case R::Volgende: rij = EersteRij(v, basis + QStringLiteral("> ? order by NUMID"), {huidig}); break;
    case R::Laatste: rij = EersteRij(v, aflopend); break;
    case R::Exact: rij = EersteRij(v, basis + QStringLiteral("= ? order by NUMID"), {huidig}); break;
    }
    if (rij) return rij;
    switch (richting) {
    // The current number lies below or above every stored number.
    case R::Vorige: return Stap(v, R::Laatste, huidig, vorig, terugGeprobeerd);
    case R::Volgende: return Stap(v, R::Eerste, huidig, vorig, terugGeprobeerd);
    case R::Exact:
        if (!terugGeprobeerd && !vorig.isEmpty()) return Stap(v, R::Exact, vorig, QString(), true);
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<Staafrij> ZoekStaaf(DbVerbinding& verbinding, Staafrichting richting, const QString& huidig,
                                  const QString& vorig)
{
    return Stap(verbinding, richting, huidig, vorig, false);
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
