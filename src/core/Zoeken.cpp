// Look-ups of one value by NUMID or ID. Table and column names come from the program's own
// code; values are bound.
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

using namespace modKnikkaarten;

namespace modAlgemeen {

namespace {
QString EersteTekst(kk::Recordset& rs, const QString& opdracht, const kk::Parameters& p)
{
    rs.Open(Verbinding, opdracht, p);
    QString t;
    if (!rs.Eof()) {
        rs.MoveFirst();
        t = rs.Tekst(0);
    }
    rs.Close();
    return t;
}
}

double ZoekID(const QString& tabel, const QString& kolom, const QString& waarde)
{
    Opdracht = "select * from " + tabel + " where " + kolom + "=?";
    Resultaat.Open(Verbinding, Opdracht, {waarde});
    if (Resultaat.Eof()) return 0;
    Resultaat.MoveFirst();
    return Resultaat.Getal(0);  // the answer stays open in Resultaat
}

double ZoekIDopNummer(const QString& tabel, const QString& numid)
{
    Resultaat4.Open(Verbinding, "select * from " + tabel + " where NUMID=? " + Limiet, {numid});
    double id = 0;
    if (!Resultaat4.Eof()) {
        Resultaat4.MoveFirst();
        id = Resultaat4.Getal(0);
    }
    Resultaat4.Close();
    return id;
}

QString NummerVanID(const QString& tabel, double id)
{
    Resultaat4.Open(Verbinding, "select * from " + tabel + " where ID=" + QString::number(qlonglong(id))
                                    + " " + Limiet);
    QString t;
    if (!Resultaat4.Eof()) {
        Resultaat4.MoveFirst();
        t = Resultaat4.Tekst(1);
    }
    Resultaat4.Close();
    return t;
}

QString LeesVeld(const QString& tabel, const QString& kolom, const QString& numid)
{
    return EersteTekst(Resultaat2, "select " + kolom + " from " + tabel + " where NUMID=?", {numid});
}

QString KlantNaam(const QString& numid)
{
    return EersteTekst(Resultaat2, QStringLiteral("select REGEL1 from KLANT where NUMID=?"), {numid});
}

QString ProjectNaam(const QString& numid)
{
    return EersteTekst(Resultaat2, QStringLiteral("select OMSCHRY from PROJECT where NUMID=?"), {numid});
}

QString EersteVeld(const QString& opdracht) { return EersteTekst(Resultaat2, opdracht, {}); }

} // namespace modAlgemeen
