/*
 * Reads TALEN for the translation editor: the distinct kinds of text, and for one kind its keys
 * with their Dutch, English and German texts and row ID. Column positions are looked up by name
 * once, before the rows, and each cell is turned into text by kk::VariantTekst.
 */
#include "core/Vertaalbeheer.h"

#include "core/Database.h"
#include "core/Globalen.h"

namespace modKnikkaarten {

QStringList Tekstsoorten()
{
    const auto a = Verbinding.Vraag(QStringLiteral("select SOORT from TALEN group by SOORT order by SOORT"));
    const int soort = a.Kolom(QStringLiteral("SOORT"));
    QStringList uit;
    for (const auto& rij : a.rijen) uit << kk::VariantTekst(rij.value(soort));
    return uit;
}

QList<Vertaalregel> Vertaalregels(const QString& soort)
{
    // The correlated subquery keeps, of several rows with one BASIS in a kind, only the one with
    // the lowest ID, so each key appears once and names the row the look-up reads and the saves
    // write.
    const auto a = Verbinding.Vraag(QStringLiteral("select BASIS, NE, EN, DU, ID from TALEN t where SOORT=? and ID = "
                                                   "(select min(ID) from TALEN where SOORT=t.SOORT and BASIS=t.BASIS) "
                                                   "order by BASIS"),
                                    {soort});
    const int basis = a.Kolom(QStringLiteral("BASIS")), ne = a.Kolom(QStringLiteral("NE")),
              en = a.Kolom(QStringLiteral("EN")), du = a.Kolom(QStringLiteral("DU")), id = a.Kolom(QStringLiteral("ID"));
    QList<Vertaalregel> uit;
    uit.reserve(a.rijen.size());
    for (const auto& rij : a.rijen)
        uit << Vertaalregel{kk::VariantTekst(rij.value(basis)), kk::VariantTekst(rij.value(ne)), kk::VariantTekst(rij.value(en)),
                            kk::VariantTekst(rij.value(du)), rij.value(id).toLongLong()};
    return uit;
}

} // namespace modKnikkaarten
