/*
 * Runs the editor's side queries on the shared connection Verbinding. Eerste opens a select and
 * hands back the recordset on its first row, or none, and most readers take one column from it.
 * Ouder and Ouderbereik::Voorwaarde supply the parent condition for LaatsteNummer.
 * KnikkaartenVanProject supplies the project-wide condition for VolgendKnikkaartnummer, which
 * MaakVervolgstaat calls under its number reservation and transaction before SchrijfVervolgstaat
 * fills the new row. ZetLeverdatum and MaakVervolgstaat write through kk::Bewaar and set the
 * result on the spoor before they commit. ZoekOp checks the table name, chooses columns per table
 * and shapes the row it finds into a post record.
 */
#include "editor/Editorgegevens.h"

#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Opmaak.h"
#include "core/Tekens.h"
#include "core/modKnikkaarten.h"
#include "editor/Getallen.h"
#include "editor/Postrecords.h"
#include "schema/Tabeldefinitie.h"

#include <QRegularExpression>
#include <QStringList>

using modKnikkaarten::Verbinding;

namespace kk::editor {

namespace {

// The first row of a select; none when it answers nothing.
std::optional<kk::Recordset> Eerste(const QString& opdracht, const kk::Parameters& params = {})
{
    kk::Recordset rs;
    rs.Open(Verbinding, opdracht, params);
    // A set that is at its end straight after opening has no rows. This is the only test for
    // "nothing found".
    if (rs.Eof()) return std::nullopt;
    rs.MoveFirst();
    return rs;
}

} // namespace

// For example, kolom ONDID with id 42 gives "ONDID=42". The projects, which have an empty kolom,
// give an empty condition.
QString Ouderbereik::Voorwaarde() const { return kolom.isEmpty() ? QString() : kolom + '=' + QString::number(id); }

Ouderbereik Ouder(int niveau, double projectID, double onderdeelID, double knikkaartID)
{
    // Parts and drawings both hang under the project, schedules under the part, and posts under
    // the schedule. Level 0 and any unknown level get no parent. The IDs are cut to whole numbers
    // by qlonglong.
    switch (niveau) {
    case 1:
    case 2: return {QStringLiteral("KOPID"), qlonglong(projectID)};
    case 3: return {QStringLiteral("ONDID"), qlonglong(onderdeelID)};
    case 4: return {QStringLiteral("KKID"), qlonglong(knikkaartID)};
    default: return {};
    }
}

QString KnikkaartenVanProject(double projectID)
{
    // For example, project 7 gives "ONDID in (select ID from ONDERDEEL where KOPID=7)", with the
    // ID written as Idtekst writes it. This spans the schedules of all the project's parts.
    return QStringLiteral("ONDID in (select ID from ONDERDEEL where KOPID=") + Idtekst(projectID) + ')';
}

QString Laadkolommen(int niveau, const Veldinstellingen& instellingen)
{
    // The order is ID first, then each counted field's column in field order, then the level's
    // extra columns that are not already listed. GELEV_GW is added as an extra because its project
    // field is not counted.
    QStringList kolommen{QStringLiteral("ID")};
    for (const Veldbeschrijving& v : Niveauvelden(niveau, instellingen))
        if (v.geteld) kolommen << QString::fromLatin1(v.kolom);
    QStringList meer;
    switch (niveau) {
    case 0: meer = {QStringLiteral("GELEV_GW")}; break;
    case 3: meer = {QStringLiteral("VOORSTEL"), QStringLiteral("GEWICHT"), QStringLiteral("VRNR"), QStringLiteral("BONNR")}; break;
    case 4:
        meer = {QStringLiteral("LAS"), QStringLiteral("DEEL1"), QStringLiteral("DEEL2"), QStringLiteral("DEEL3"),
                QStringLiteral("DEEL4"), QStringLiteral("SOORT")};
        break;
    default: break;
    }
    for (const QString& k : meer)
        if (!kolommen.contains(k)) kolommen << k;
    return kolommen.join(',');
}

QString LaatsteNummer(const QString& tabel, const Ouderbereik& ouder)
{
    QString opdracht = QStringLiteral("select NUMID from ") + tabel;
    if (!ouder.kolom.isEmpty()) opdracht += QStringLiteral(" where ") + ouder.Voorwaarde();
    // The highest NUMID follows the column's own sort order, and the result is empty when the
    // parent has no records.
    const auto rs = Eerste(opdracht + QStringLiteral(" order by NUMID desc") + QStringLiteral(" limit 1"));
    return rs ? rs->Tekst(QStringLiteral("NUMID")) : QString();
}

int VolgendKnikkaartnummer(double projectID)
{
    const auto rs = Eerste(QStringLiteral("select NUMID from KNIKKAART where ") + KnikkaartenVanProject(projectID)
                           + QStringLiteral(" order by NUMID desc") + QStringLiteral(" limit 1"));
    // The highest number plus one. For example, "0012" gives 13.
    return rs ? qint16(modAlgemeen::Val(rs->Tekst(QStringLiteral("NUMID"))) + 1) : 1;
}

int AantalPosten(const QString& posttabel, double knikkaartID)
{
    const auto rs = Eerste(QStringLiteral("select count(*) as AANTAL from ") + posttabel + QStringLiteral(" where KKID=")
                           + Idtekst(knikkaartID));
    // A count query always returns a row, and 0 is used when none comes back.
    return rs ? qint16(rs->Getal(QStringLiteral("AANTAL"))) : 0;
}

kk::Opslag<bool> ZetLeverdatum(double knikkaartID, const QString& datum)
{
    return kk::Bewaar<bool>(Verbinding, [&](kk::Opslagspoor<bool>& spoor) {
        // In a transaction of its own, so that its commit carries the save's mark.
        kk::Transactie t(Verbinding);
        // The date is bound as a parameter, and only the ID is written into the statement.
        modKnikkaarten::Uitvoeren(QStringLiteral("update KNIKKAART set LDATUM=? where ID=") + Idtekst(knikkaartID), {datum});
        // The spoor is set inside the transaction before the commit, so the mark and the change
        // are committed together.
        spoor.Zet(true);
        t.Commit();
        return true;
    });
}

std::optional<QString> Bonnummer(double bonID)
{
    const auto rs = Eerste(QStringLiteral("select NUMID from BON where ID=") + Idtekst(bonID) + QStringLiteral(" limit 1"));
    if (!rs) return std::nullopt;
    return rs->Tekst(QStringLiteral("NUMID"));
}

void SchrijfVervolgstaat(const Veldtekst& tekst, int fase, double id, double onderdeelID)
{
    // The shown texts are bound, each no longer than its column; the count as a number.
    QStringList toewijzingen;
    kk::Parameters waarden;
    // The level-3 list gives boxes 301 to 308. The count is left out here and written as a number
    // below, and each text is cut to its column's length by KnipTekens.
    for (const Veldbeschrijving& v : Niveauvelden(3, {})) {
        if (v.box == Knikkaartvak::AANTAL) continue;
        toewijzingen << QString::fromLatin1(v.kolom) + QStringLiteral("=?");
        waarden << kk::KnipTekens(tekst(v.box), v.kolomlengte);
    }
    // The decimal sign is swapped before Val reads the count, and Puntgetal writes the result into
    // the statement. For example, a typed "3" is written as 3.
    const QString aantal = Puntgetal(modAlgemeen::Val(modKnikkaarten::WisselDecimaalteken(tekst(Knikkaartvak::AANTAL))));
    // The new schedule starts with no weight, freight, voucher or invoice data. VOORSTEL takes the
    // phase and ONDID takes the part.
    modKnikkaarten::Uitvoeren(QStringLiteral("update KNIKKAART set ") + toewijzingen.join(QStringLiteral(", "))
                                  + QStringLiteral(", AANTAL=") + aantal + QStringLiteral(", VOORSTEL=")
                                  + QString::number(fase)
                                  + QStringLiteral(", GEWICHT=0, VRACHT=0, VRNR='', NOTA=0, ONDID=") + Idtekst(onderdeelID)
                                  + QStringLiteral(", BONNR=0 where ID=") + Idtekst(id),
                              waarden);
}

kk::Opslag<Vervolgstaat> MaakVervolgstaat(const Veldtekst& tekst, int fase, double projectID, double onderdeelID,
                                          std::optional<kk::Openstaand<Vervolgstaat>>& onbeslist)
{
    return kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<Vervolgstaat>& spoor) {
        // Numbers run on over the project's parts: no other workstation numbers a schedule
        // between the number's read and its row.
        modKnikkaarten::Nummerreservering reservering(QStringLiteral("KNIKKAART"));
        // Its blank row and its header are written together: no blank schedule stays behind.
        kk::Transactie t(Verbinding);
        // Locals end in reverse order, so t ends before the reservation does. The number therefore
        // stays reserved until the commit or rollback has happened.
        Vervolgstaat v;
        v.id = modKnikkaarten::NieuwID(QStringLiteral("KNIKKAART"), true);
        // The number is one past the highest in the whole project, normalised to the configured
        // schedule number width.
        v.nummer = modKnikkaarten::NormaliseerNummer(QString::number(VolgendKnikkaartnummer(projectID)),
                                                     modKnikkaarten::Parameter::Knikkaartnummerbreedte());
        // Only the number box is replaced by the new number. Every other box reads as the full
        // schedule shows it.
        SchrijfVervolgstaat([&](int box) { return box == Knikkaartvak::NUMID ? v.nummer : tekst(box); }, fase, v.id,
                            onderdeelID);
        spoor.Zet(v);
        t.Commit();
        return v;
    });
}

Opzoeking ZoekOp(const QString& tabel, const QString& sleutel, int eenheid)
{
    Opzoeking uit;
    // The name goes into the statement: only a plain table name does.
    static const QRegularExpression naamvorm(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    if (!naamvorm.match(tabel).hasMatch()) {
        uit.uitkomst = Opzoekuitkomst::OngeldigeTabel;
        return uit;
    }
    const bool staaf = tabel == QLatin1String("STAAF"), diameter = tabel == QLatin1String("DIAMETER"),
               net = tabel == QLatin1String("NET"),
               ligger = tabel == QLatin1String("SUPPORT") || tabel == QLatin1String("CONSTRUCTIE");
    QString kolommen = QStringLiteral("NUMID");
    if (staaf) kolommen = QStringLiteral("NUMID,DEEL1,DEEL2,DEEL3,DEEL4");
    else if (diameter) kolommen = QStringLiteral("NUMID,BEUGEL,DOORN,KORR,OMSCH");
    else if (net) kolommen = QStringLiteral("NUMID,HOOFD,VERDEEL,LENGTE,BREED,GEWICHT");
    else if (ligger) kolommen = QStringLiteral("NUMID,LENGTE,GEWICHT");
    // The checked name is quoted with backticks, and the key is bound.
    const auto rs = Eerste(QStringLiteral("select ") + kolommen + QStringLiteral(" from `") + tabel
                               + QStringLiteral("` where NUMID=?") + QStringLiteral(" limit 1"),
                           {sleutel});
    // No row leaves the default outcome, Afwezig, and an empty rij.
    if (!rs) return uit;
    uit.uitkomst = Opzoekuitkomst::Gevonden;
    auto tekst = [&rs](const char* kolom) { return rs->Tekst(QString::fromLatin1(kolom)); };
    auto getal = [&rs](const char* kolom) { return rs->Getal(QString::fromLatin1(kolom)); };
    uit.rij.numid = tekst("NUMID");
    if (staaf) {
        uit.rij.vormfiguur =
            kk::schema::FiguurUitKolommen(tekst("DEEL1"), tekst("DEEL2"), tekst("DEEL3"), tekst("DEEL4")).trimmed();
    } else if (diameter) {
        // The code is "J" followed by BEUGEL, DOORN and OMSCH, each cut by Links to 1, 3 and 10.
        uit.rij.bewerkingscode = QStringLiteral("J") + Links(tekst("BEUGEL"), 1) + Links(tekst("DOORN"), 3) + Links(tekst("OMSCH"), 10);
        uit.rij.diametercorrectie = getal("KORR");
    } else if (net) {
        // A net's record also depends on the length unit eenheid. No other table uses it.
        uit.rij.vormfiguur = Netrecord(tekst("NUMID"), tekst("HOOFD"), tekst("VERDEEL"), getal("LENGTE"), getal("BREED"),
                                       getal("GEWICHT"), eenheid);
    } else if (ligger) {
        uit.rij.vormfiguur = Supportrecord(tekst("NUMID"), getal("LENGTE"), getal("GEWICHT"));
    }
    // Any other table only answers whether the row is there.
    return uit;
}

} // namespace kk::editor
