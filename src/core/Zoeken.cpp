// Look-ups of one value by NUMID or ID. Each reads through an answer of its own, so that a
// caller walking another answer keeps its place; table and column names are checked, values
// are bound.
#include "core/Bladeren.h"
#include "core/Database.h"
#include "core/modAlgemeen.h"
#include "core/Globalen.h"

using namespace modKnikkaarten;

namespace modAlgemeen {

namespace {

// Table and column names are pasted into the SQL text, so each one must pass kk::IsNaam; a
// rejected name throws kk::DbFout with the name in its message, and the name is returned unchanged
// otherwise.
const QString& Naam(const QString& naam)
{
    if (!kk::IsNaam(naam)) throw kk::DbFout(QStringLiteral("Ongeldige naam: ") + naam, QString());
    return naam;
}

// Runs the query on the shared Verbinding and reads column kolom of the first row only; an answer
// with no rows gives an invalid QVariant.
QVariant EersteWaarde(const QString& opdracht, const kk::Parameters& p, const QString& kolom)
{
    const auto a = Verbinding.Vraag(opdracht, p);
    return a.rijen.isEmpty() ? QVariant() : a.rijen.first().value(a.Kolom(kolom));
}

double Getal(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? d : 0;
    }
    return v.toDouble();
}

} // namespace

double ZoekID(const QString& tabel, const QString& kolom, const QString& waarde)
{
    return Getal(EersteWaarde("select ID from " + Naam(tabel) + " where " + Naam(kolom) + "=? limit 1", {waarde},
                              QStringLiteral("ID")));
}

double ZoekIDopNummer(const QString& tabel, const QString& numid)
{
    return Getal(EersteWaarde("select ID from " + Naam(tabel) + " where NUMID=? limit 1", {numid}, QStringLiteral("ID")));
}

// The id is cut to a whole number by qlonglong before binding, so 12.7 looks up ID 12.
QString NummerVanID(const QString& tabel, double id)
{
    return kk::VariantTekst(
        EersteWaarde("select NUMID from " + Naam(tabel) + " where ID=? limit 1", {qlonglong(id)}, QStringLiteral("NUMID")));
}

// kolom names both the selected column and the column read back from the answer.
QString LeesVeld(const QString& tabel, const QString& kolom, const QString& numid)
{
    return kk::VariantTekst(
        EersteWaarde("select " + Naam(kolom) + " from " + Naam(tabel) + " where NUMID=? limit 1", {numid}, kolom));
}

QString KlantNaam(const QString& numid)
{
    return kk::VariantTekst(
        EersteWaarde(QStringLiteral("select REGEL1 from KLANT where NUMID=? limit 1"), {numid}, QStringLiteral("REGEL1")));
}

QString ProjectNaam(const QString& numid)
{
    return kk::VariantTekst(EersteWaarde(QStringLiteral("select OMSCHRY from PROJECT where NUMID=? limit 1"), {numid},
                                         QStringLiteral("OMSCHRY")));
}

// opdracht runs as given, with no name check and no bound values; only column kolom of the first
// row is read.
QString EersteVeld(const QString& opdracht, const QString& kolom)
{
    return kk::VariantTekst(EersteWaarde(opdracht, {}, kolom));
}

} // namespace modAlgemeen
