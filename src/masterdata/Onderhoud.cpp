/*
 * Describes the master-data maintenance screens for diameters, meshes and supports as Stamtabel
 * specs of fields. It also holds the helpers that convert field text to and from stored values and
 * build the browse, update and delete statements. A field's length and decimals come from the
 * schema. NaVerlaten tidies a field's text when it is left, and Toonwaarde and Schrijfwaarde
 * convert between stored and shown values, scaling length-unit fields by the length unit.
 * BewaarRecord and Verwijder write through kk::Bewaar, which receives a pending-save slot so that
 * a later save can build on one whose outcome was unknown. In BewaarRecord the insert and update
 * run in one transaction on the given connection.
 */
#include "core/Database.h"
#include "masterdata/Onderhoud.h"

#include "core/Bladeren.h"
#include "core/Globalen.h"
#include "core/modKnikkaarten.h"
#include "core/Opmaak.h"
#include "core/Opslag.h"
#include "core/Tekens.h"
#include "schema/Kolommen.h"

#include <cmath>

using namespace modKnikkaarten;

namespace kk::stamtabellen {

namespace {

// A text box keeps what its column holds.
Veld Tekstveld(const char* tabel, const char* kolom, const QString& label, bool wist, bool hoofd, int breedte)
{
    Veld v;
    v.kolom = QString::fromLatin1(kolom);
    v.label = label;
    // The field is capped at the column's text width from the schema; Supporten lowers this cap
    // afterwards for NUMID.
    v.lengte = kk::schema::Tekstbreedte(tabel, kolom);
    v.eersteToetsWist = wist;
    v.hoofdletters = hoofd;
    v.breedte = breedte;
    return v;
}

Veld Getalveld(const char* tabel, const char* kolom, const QString& label, const QString& masker)
{
    Veld v;
    v.kolom = QString::fromLatin1(kolom);
    v.label = label;
    v.masker = masker;
    // The schema's decimals for the column set the rounding that Schrijfwaarde applies.
    v.schaal = kk::schema::Decimalen(tabel, kolom);
    v.eersteToetsWist = true;
    v.breedte = 1000;
    return v;
}

Veld Voorraadveld(Veld v, const QString& labelNaam)
{
    v.voorraad = true;
    v.labelNaam = labelNaam;
    return v;
}

} // namespace

QString Lengtemasker() { return Parameter::Lengteeenheid() == 1 ? QStringLiteral("####0") : QStringLiteral("##0.0"); }

Stamtabel Diameters()
{
    const char* tabel = "DIAMETER";
    Stamtabel t;
    t.formnaam = QStringLiteral("frmDiameter");
    t.titel = QStringLiteral("Onderhoud diameters");
    t.tabel = QString::fromLatin1(tabel);
    t.breedte = 5235;
    t.hoogte = 3570;
    t.voorraadHoogte = 600;
    t.verdwenen = QStringLiteral("Diameter bestaat niet meer");
    Veld numid = Tekstveld(tabel, "NUMID", "Diameter", true, false, 435);
    // Setting rechtsIn to the full length right-aligns the number when the field is left, in
    // NaVerlaten.
    numid.rechtsIn = numid.lengte;
    Veld doorn = Tekstveld(tabel, "DOORN", "Buigdoorn", false, true, 555);
    doorn.rechtsIn = doorn.lengte;
    // The field order here is the column order of the update statement and of the texts
    // BewaarRecord takes.
    t.velden = {numid,
                Tekstveld(tabel, "KNIP", "Knipbewerking", true, true, 300),
                Tekstveld(tabel, "BEUGEL", "Beugel", true, true, 300),
                doorn,
                Getalveld(tabel, "KORR", "Korrektie", "##0.00"),
                Tekstveld(tabel, "OMSCH", "Omschrijving", false, false, 1455),
                Voorraadveld(Getalveld(tabel, "MINVRD", "Min. voorraad staven", "#####0"), "lblmMinVrd_0"),
                Voorraadveld(Getalveld(tabel, "MINVRDR", "Min. voorraad rollen", "#####0"), "lblmMinVrd_1")};
    return t;
}

Stamtabel Netten()
{
    const char* tabel = "NET";
    Stamtabel t;
    t.formnaam = QStringLiteral("frmNet");
    t.titel = QStringLiteral("Onderhoud netten");
    t.tabel = QString::fromLatin1(tabel);
    t.breedte = 5250;
    t.hoogte = 3855;
    t.voorraadHoogte = 300;
    t.focusNaLaden = true;
    t.verdwenen = QStringLiteral("Net bestaat niet meer");
    Veld hoofd = Tekstveld(tabel, "HOOFD", "Hoofdwapening", false, false, 1200);
    // Mesh fields pass through MaasTekst when they are left.
    hoofd.maas = true;
    Veld verdeel = Tekstveld(tabel, "VERDEEL", "Verdeelwapening", false, false, 1200);
    verdeel.maas = true;
    Veld lengte = Getalveld(tabel, "LENGTE", "Netlengte", Lengtemasker());
    // Length-unit fields are divided by the length unit for display and multiplied back when
    // written.
    lengte.lengteEenheid = true;
    Veld breed = Getalveld(tabel, "BREED", "Netbreedte", Lengtemasker());
    breed.lengteEenheid = true;
    t.velden = {Tekstveld(tabel, "NUMID", "Type", true, true, 735),
                Tekstveld(tabel, "OMSCH", "Omschrijving", false, false, 2800),
                hoofd,
                verdeel,
                lengte,
                breed,
                Getalveld(tabel, "GEWICHT", "Gewicht", "##0.00"),
                Tekstveld(tabel, "GROEP", "Matgroep", false, true, 300),
                Voorraadveld(Getalveld(tabel, "MINVRD", "Min. voorraad", "####0"), "lblmMinVrd")};
    return t;
}

Stamtabel Supporten()
{
    const char* tabel = "SUPPORT";
    Stamtabel t;
    t.formnaam = QStringLiteral("frmSupport");
    t.titel = QStringLiteral("Onderhoud supporten");
    t.tabel = QString::fromLatin1(tabel);
    t.breedte = 5325;
    t.hoogte = 2370;
    t.voorraadHoogte = 300;
    t.weigertSluiten = true;
    t.verdwenen = QStringLiteral("Support bestaat niet meer");
    // A support's type is kept to four characters, fewer than its column holds.
    Veld type = Tekstveld(tabel, "NUMID", "Type", true, true, 735);
    // The cap is set after Tekstveld, so it replaces the schema's width.
    type.lengte = 4;
    t.velden = {type,
                Getalveld(tabel, "LENGTE", "Netlengte", "###0"),
                Getalveld(tabel, "GEWICHT", "Gewicht", "0.00"),
                Voorraadveld(Getalveld(tabel, "MINVRD", "Min. voorraad", "###0"), "lblmMinVrd")};
    return t;
}

QString NaVerlaten(const Veld& veld, const QString& tekst)
{
    QString t = tekst;
    // Alignment comes first, then the length cut, then number formatting, then mesh tidying, each
    // working on the previous result.
    if (veld.rechtsIn > 0) t = LaatsteTekens(QString(veld.rechtsIn, ' ') + t.trimmed(), veld.rechtsIn);
    if (veld.lengte > 0) t = kk::KnipTekens(t, veld.lengte);
    if (veld.IsGetal()) t = OpmakenHeel(t, veld.masker);
    if (veld.maas) t = MaasTekst(t);
    return t;
}

QString OpmakenHeel(const QString& tekst, const QString& masker)
{
    QString heel = modAlgemeen::MaskerTekst(modAlgemeen::KommaWaarde(tekst), masker);
    // If whole-number masking gives text longer than the mask, that text is kept; otherwise the
    // original text is formatted with the mask by Opmaken.
    return heel.size() > masker.size() ? heel : modAlgemeen::Opmaken(tekst, masker);
}

QString Toonwaarde(const Veld& veld, const QVariant& waarde)
{
    if (veld.lengteEenheid) {
        double mm = waarde.toDouble();
        // The stored value is divided by the length unit for display, which Schrijfwaarde undoes.
        return kk::VariantTekst(mm / Parameter::Lengteeenheid());
    }
    return kk::VariantTekst(waarde);
}

QVariant Schrijfwaarde(const Veld& veld, const QString& tekst)
{
    // Text fields are written through SqlTekst without any rounding.
    if (!veld.IsGetal()) return SqlTekst(tekst, false);
    double w = modAlgemeen::KommaWaarde(tekst);
    int schaal = veld.schaal;
    if (veld.lengteEenheid) {
        // Length values are scaled back and rounded to whole stored units: with unit 10, 250.55
        // becomes 2505.5 and then 2506.
        w *= Parameter::Lengteeenheid();
        schaal = 0;
    }
    // Rounded half away from zero to the column's decimals, as the shown value reads.
    double f = std::pow(10.0, schaal);
    // For example, KORR with 2 decimals: 1.125 gives f = 100, then 112.5 rounds to 113, and 1.13
    // is stored.
    return std::round(w * f) / f;
}

std::optional<kk::Rij> Navigeer(const Stamtabel& t, kk::Richting richting, const QString& huidigNummer)
{
    // From the empty screen every direction, the last too, starts at the first record.
    if (huidigNummer.isEmpty()) richting = kk::Richting::Eerste;
    kk::Bladervraag vraag;
    vraag.tabel = t.tabel;
    // ID comes first, then the fields' columns in field order, so a returned row lines up with
    // t.velden after its ID.
    QStringList kolommen{QStringLiteral("ID")};
    for (const Veld& v : t.velden) kolommen << v.kolom;
    vraag.kolommen = kolommen.join(',');
    return kk::Bladeren(Verbinding, vraag, richting, huidigNummer);
}

QString Bewaaropdracht(const Stamtabel& t)
{
    QStringList delen;
    for (const Veld& v : t.velden) delen << v.kolom + "=?";
    // The statement has one parameter per field in field order, then the ID; Bewaarwaarden binds
    // them in the same order. For SUPPORT it reads: update SUPPORT set
    // NUMID=?,LENGTE=?,GEWICHT=?,MINVRD=? where ID=?.
    return "update " + t.tabel + " set " + delen.join(',') + " where ID=?";
}

kk::Parameters Bewaarwaarden(const Stamtabel& t, const QStringList& teksten, double id)
{
    kk::Parameters p;
    // value(i) gives an empty text for a missing entry, so every parameter is still bound when
    // there are fewer texts than fields.
    for (int i = 0; i < t.velden.size(); ++i) p << Schrijfwaarde(t.velden[i], teksten.value(i));
    p << qlonglong(id);
    return p;
}

namespace {
bool NummerBezetOp(kk::DbVerbinding& verbinding, const QString& tabel, const QString& nummer, double id)
{
    // The number counts as taken if any row with another ID holds the same NUMID; limit 1 stops at
    // the first one found.
    return !verbinding.Vraag("select ID from " + tabel + " where NUMID=? and ID<>?" + QStringLiteral(" limit 1"), {nummer, qlonglong(id)})
                .rijen.isEmpty();
}
} // namespace

bool NummerBezet(const QString& tabel, const QString& nummer, double id)
{
    return NummerBezetOp(Verbinding, tabel, nummer, id);
}

kk::Opslag<Bewaring> BewaarRecord(const Stamtabel& t, const QStringList& teksten, double id, bool nieuw,
                                  bool controleren, kk::DbVerbinding& verbinding,
                                  std::optional<kk::Openstaand<Bewaring>>& onbeslist)
{
    // Every value typed: a save typed over after one whose outcome was unknown writes on top of it.
    const QString inhoud = teksten.join(QChar(0x1f)) + QChar(0x1f) + QString::number(qlonglong(id));
    return kk::Bewaar(verbinding, onbeslist, inhoud, [&](kk::Opslagspoor<Bewaring>& spoor) -> Bewaring {
        const QString nummer = teksten.value(0);
        // On top of an earlier save found stored, a new record is that save's row.
        const Bewaring* eerder = spoor.Eerder();
        // A record is inserted only once: if an earlier save of it was found stored, that save's
        // row is updated instead.
        const bool nieuweRij = nieuw && !eerder;
        double rij = eerder ? eerder->id : id;
        // A record that keeps its number needs no check, and so no reservation.
        std::optional<Nummerreservering> reservering;
        // The check is skipped when the earlier stored save already holds this number.
        if (controleren && !(eerder && eerder->nummer == nummer)) {
            // The reservation lives until the lambda returns, so it covers both the check and the
            // write.
            reservering.emplace(t.tabel, verbinding);
            // A new row is checked against ID 0 and an existing one against its own ID, so a
            // record never clashes with itself.
            if (NummerBezetOp(verbinding, t.tabel, nummer, nieuweRij ? 0 : rij)) return {Bewaaruitkomst::Bezet, rij, nummer};
        }
        kk::Transactie transactie(verbinding);
        if (nieuweRij) {
            // The row is inserted with ID=0, and its new ID is read back with last_insert_id on
            // the same connection; if nothing comes back, rij becomes 0.
            verbinding.Uitvoeren("insert into " + t.tabel + " set ID=0");
            auto nieuwID = verbinding.Vraag(QStringLiteral("select last_insert_id() as ID"));
            rij = nieuwID.rijen.isEmpty() ? 0 : nieuwID.rijen[0].value(nieuwID.Kolom(QStringLiteral("ID"))).toDouble();
        }
        const kk::Parameters waarden = Bewaarwaarden(t, teksten, rij);
        // The connection counts matched rows: none means the row is gone.
        if (verbinding.Uitvoeren(Bewaaropdracht(t), waarden) == 0) return {Bewaaruitkomst::Verdwenen, rij, nummer};
        const Bewaring bewaard{Bewaaruitkomst::Bewaard, rij, nummer};
        spoor.Zet(bewaard);
        transactie.Commit();
        return bewaard;
    });
}

kk::Opslag<Bewaring> BewaarRecord(const Stamtabel& t, const QStringList& teksten, double id, bool nieuw,
                                  bool controleren, kk::DbVerbinding& verbinding)
{
    std::optional<kk::Openstaand<Bewaring>> geen;
    // Without a pending-save slot, each call starts without an earlier save to build on.
    return BewaarRecord(t, teksten, id, nieuw, controleren, verbinding, geen);
}

kk::Opslag<bool> Verwijder(const QString& tabel, double id, std::optional<kk::Openstaand<bool>>& onbeslist)
{
    return kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<bool>& spoor) {
        const qlonglong rij = qlonglong(id);
        spoor.Zet(true);
        kk::Transactie t(Verbinding);
        // The delete matches by ID only. A row that is already gone deletes nothing, and the call
        // still returns true.
        Verbinding.Uitvoeren("delete from " + tabel + " where ID=?", {rij});
        t.Commit();
        return true;
    });
}

} // namespace kk::stamtabellen
