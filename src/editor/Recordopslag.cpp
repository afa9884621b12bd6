#include "core/Database.h"
#include "editor/Recordopslag.h"
#include "core/modAlgemeen.h"

#include "core/Bezig.h"
#include "core/Eenheid.h"
#include "core/Opmaak.h"
#include "core/Tekens.h"
#include "core/modKnikkaarten.h"
#include "editor/Editorvelden.h"
#include "editor/Getallen.h"
#include "schema/Kolommen.h"
#include "schema/Tabeldefinitie.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace kk::editor {

namespace {

// Assignments joined by "," in the order they are added.
class Toewijzingen {
public:
    void Zet(const QString& kolom, const QString& waarde) { delen << kolom + '=' + waarde; }
    void ZetDeel(const QString& kolom, const QString& waarde) { delen << kolom + QStringLiteral(" =") + waarde; }
    QString Wijzigopdracht(const QString& tabel, double id, const QString& ouder, double ouderID) const
    {
        QString s = QStringLiteral("Update ") + tabel + QStringLiteral(" set ") + delen.join(',');
        if (ouderID > 0) s += ',' + ouder + '=' + Idtekst(ouderID);
        return s + QStringLiteral(" where ID=") + Idtekst(id);
    }
private:
    QStringList delen;
};

} // namespace

QString Blankgetal(double waarde) { return (waarde < 0 ? QString() : QStringLiteral(" ")) + Puntgetal(waarde); }

QString TekstWaarde(const QString& tekst, int lengte, const QString& aanhaling)
{
    return aanhaling + modKnikkaarten::Letterlijk(kk::KnipTekens(tekst, lengte)) + aanhaling;
}

QString VrijeTekstWaarde(const QString& tekst, int lengte, const QString& aanhaling)
{
    return TekstWaarde(modKnikkaarten::SqlTekst(tekst, false), lengte, aanhaling);
}

QString DatumWaarde(const QString& datum, const QString& aanhaling)
{
    return aanhaling + modKnikkaarten::Letterlijk(modAlgemeen::DraaiDatum(datum)) + aanhaling;
}

QString GetalWaarde(const QString& getoond)
{
    // A plain number keeps its written form (a specific weight of 0.007850 stays so); anything
    // else is written as the number it begins with.
    static const QRegularExpression getal(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QString t = modKnikkaarten::WisselDecimaalteken(getoond).trimmed();
    if (getal.match(t).hasMatch()) return t;
    return Puntgetal(modAlgemeen::Val(t));
}

QString LengteWaarde(const QString& getoond, int eenheid)
{
    return QStringLiteral(" ") + Puntgetal(modAlgemeen::Val(modKnikkaarten::WisselDecimaalteken(getoond)) * modKnikkaarten::Lengtedeler(eenheid));
}

QString Nummerwaarde(int niveau, const QString& getoond)
{
    for (const Veldbeschrijving& v : Niveauvelden(niveau, {}))
        if (v.box == niveau * 100 + 1) return kk::KnipTekens(getoond, v.kolomlengte);
    return getoond;
}

namespace {

// The assignments of a level's fields in the order of its table.
void ZetVelden(Toewijzingen& z, int niveau, const Veldtekst& t, int eenheid, const QString& q)
{
    for (const Veldbeschrijving& v : Niveauvelden(niveau, {})) {
        const QString kolom = QString::fromLatin1(v.kolom);
        const QString tekst = t(v.box);
        switch (v.vorm) {
        case Waardevorm::Geen: break;
        case Waardevorm::Tekst: z.Zet(kolom, TekstWaarde(tekst, v.kolomlengte, q)); break;
        case Waardevorm::VrijeTekst: z.Zet(kolom, VrijeTekstWaarde(tekst, v.kolomlengte, q)); break;
        case Waardevorm::Datum: z.Zet(kolom, DatumWaarde(tekst, q)); break;
        case Waardevorm::Getal: z.Zet(kolom, GetalWaarde(tekst)); break;
        case Waardevorm::Lengte: z.Zet(kolom, LengteWaarde(tekst, eenheid)); break;
        }
    }
}

} // namespace

QString Projectopdracht(const Veldtekst& t, double id, const QString& q)
{
    Toewijzingen z;
    ZetVelden(z, 0, t, 1, q);
    return z.Wijzigopdracht(QStringLiteral("PROJECT"), id, QString(), 0);
}

QString Onderdeelopdracht(const Veldtekst& t, double id, double projectID, const QString& q)
{
    Toewijzingen z;
    ZetVelden(z, 1, t, 1, q);
    return z.Wijzigopdracht(QStringLiteral("ONDERDEEL"), id, QStringLiteral("KOPID"), projectID);
}

QString Tekeningopdracht(const Veldtekst& t, double id, double projectID, const QString& q)
{
    Toewijzingen z;
    ZetVelden(z, 2, t, 1, q);
    return z.Wijzigopdracht(QStringLiteral("TEKENING"), id, QStringLiteral("KOPID"), projectID);
}

QString Knikkaartopdracht(const Veldtekst& t, int fase, double id, double onderdeelID, const QString& q)
{
    Toewijzingen z;
    ZetVelden(z, 3, t, 1, q);
    z.Zet(QStringLiteral("VOORSTEL"), QStringLiteral(" ") + QString::number(fase));
    return z.Wijzigopdracht(QStringLiteral("KNIKKAART"), id, QStringLiteral("ONDID"), onderdeelID);
}

QString Postopdracht(const Veldtekst& t, const QString& vormfiguur, const QString& soort, const QString& posttabel,
                     double id, double knikkaartID, int eenheid, const QString& q)
{
    Toewijzingen z;
    ZetVelden(z, 4, t, eenheid, q);
    const QString figuur = vormfiguur.leftJustified(kk::schema::Figuurtekstlengte, ' ', true);
    const auto kolommen = kk::schema::Figuurkolommen(figuur);
    for (std::size_t i = 0; i < kolommen.size(); ++i)
        z.ZetDeel(QStringLiteral("DEEL%1").arg(i + 1), TekstWaarde(kolommen[i], kk::schema::Figuurkolombreedte[i], q));
    z.Zet(QStringLiteral("SOORT"), TekstWaarde(soort, 1, q));
    return z.Wijzigopdracht(posttabel, id, QStringLiteral("KKID"), knikkaartID);
}

using modKnikkaarten::Verbinding;

namespace {

std::function<void(Opslagstap)>& Onderbreking()
{
    static std::function<void(Opslagstap)> onderbreking;
    return onderbreking;
}

void Punt(Opslagstap stap)
{
    if (Onderbreking()) Onderbreking()(stap);
}

// True when another row at the record's level already carries its number.
bool NummerBezet(const Recordopslag& r)
{
    QString opdracht = QStringLiteral("select ID from ") + r.tabel + QStringLiteral(" where NUMID=? and ID<>") + Idtekst(r.id);
    if (!r.nummerbereik.isEmpty()) opdracht += QStringLiteral(" and ") + r.nummerbereik;
    kk::Recordset rs;
    rs.Open(Verbinding, opdracht + QStringLiteral(" limit 1"), {r.nummer});
    return !rs.Eof();
}

} // namespace

void ZetOpslagonderbreking(std::function<void(Opslagstap)> onderbreking) { Onderbreking() = std::move(onderbreking); }

kk::Opslag<Opslagantwoord> BewaarRecord(const Recordopslag& r, std::optional<kk::Openstaand<Opslagantwoord>>& onbeslist)
{
    // Every value the save writes stands in its statement; the number check hangs on its number.
    const QString inhoud = r.opdracht(r.id) + QLatin1Char('\n') + r.nummer + QLatin1Char('\n') + r.stand;
    return kk::Bewaar(Verbinding, onbeslist, inhoud, [&r](kk::Opslagspoor<Opslagantwoord>& spoor) {
        // On top of an earlier save found stored, a new record is that save's row.
        const Opslagantwoord* eerder = spoor.Eerder();
        const bool nieuw = r.nieuw && !eerder;
        const QString oudNummer = eerder ? eerder->nummer : r.oudNummer;
        Opslagantwoord antwoord;
        antwoord.id = eerder ? eerder->id : r.id;
        antwoord.nummer = r.nummer;
        antwoord.stand = r.stand;
        // The number is checked and the record written while no other workstation can do the
        // same at this table: a number taken between the two would otherwise be given twice.
        std::optional<modKnikkaarten::Nummerreservering> reservering;
        if (r.nummerControle && (nieuw || r.nummer != oudNummer)) {
            reservering.emplace(r.tabel);
            if (NummerBezet(r)) {
                antwoord.uitkomst = Recorduitkomst::NummerBezet;
                return antwoord;
            }
        }
        // The blank row, the UPDATE, what comes with it and the log line are one transaction: an
        // end at any point between them (a lost connection, a killed program) leaves none of them.
        std::optional<kk::Transactie> transactie;
        transactie.emplace(Verbinding);
        if (nieuw) {
            antwoord.id = modKnikkaarten::NieuwID(r.tabel, true);
            Punt(Opslagstap::Ingevoegd);
        }
        if (r.ervoor) r.ervoor(antwoord.id);
        const QString opdracht = r.opdracht(antwoord.id);
        long long rijen = 0;
        try {
            rijen = modKnikkaarten::Uitvoeren(opdracht);
        } catch (const kk::DbFout&) {
            // What the server refused is logged as tried, as every save statement is; a break
            // has taken the session, and the try with it.
            transactie.reset();
            if (Verbinding.IsOpen()) {
                try {
                    modKnikkaarten::Logboek(r.wie, opdracht);
                } catch (const kk::DbFout&) {
                }
            }
            throw;
        }
        Punt(Opslagstap::Bijgewerkt);
        // The connection counts the rows a statement matched, so none means the row is gone.
        if (rijen == 0) {
            antwoord.uitkomst = Recorduitkomst::Verdwenen;
            return antwoord;
        }
        if (r.erbij) r.erbij(eerder);
        modKnikkaarten::Logboek(r.wie, opdracht);
        Punt(Opslagstap::Gelogd);
        spoor.Zet(antwoord);
        transactie->Commit();
        return antwoord;
    });
}

kk::Opslag<Opslagantwoord> BewaarRecord(const Recordopslag& r)
{
    std::optional<kk::Openstaand<Opslagantwoord>> onbeslist;
    return BewaarRecord(r, onbeslist);
}

void ZorgVoorPosttabel(const kk::Posttabel& tabel)
{
    if (!tabel.Geldig()) return;
    const QString posttabel = tabel.Naam();
    kk::Recordset rs;
    rs.Open(Verbinding, QStringLiteral("select count(*) as AANTAL from information_schema.tables "
                                       "where table_schema=database() and table_name=?"),
            {posttabel});
    if (!rs.Eof() && rs.Getal(QStringLiteral("AANTAL")) > 0) return;
    QString naam = posttabel;
    modKnikkaarten::MaakTabel(naam);
}

bool MaakNieuwePosttabel(const kk::Posttabel& tabel)
{
    if (!tabel.Geldig()) return false;
    kk::Bezig bezig;
    QString naam = tabel.Naam();
    try {
        modKnikkaarten::MaakTabel(naam);
        return true;
    } catch (const kk::DbFout&) {
    }
    // Once more, on a new session where the connection broke: a table the first try left is kept.
    try {
        ZorgVoorPosttabel(tabel);
        return true;
    } catch (const kk::DbFout&) {
        return false;
    }
}

} // namespace kk::editor
