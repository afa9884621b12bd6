#include "waybills/Vrachtbriefopslag.h"

#include "core/Opmaak.h"
#include "core/Tekens.h"
#include "core/modKnikkaarten.h"
#include "editor/Getallen.h"
#include "editor/Weekgewicht.h"

#include <QMap>
#include <optional>

namespace kk::vrachtbrieven {

namespace {

QString Lijst(const QList<qlonglong>& ids)
{
    QStringList s;
    for (qlonglong id : ids) s << QString::number(id);
    return s.join(',');
}

// The column widths of VRACHTBRIEF's text fields, by field index; a typed text never exceeds them.
int Kolomlengte(int veld)
{
    switch (veld) {
    case 1: case 2: return 10;
    case 4: case 6: return 50;
    case 5: return 15;
    case 8: case 9: return 40;
    case 10: case 11: return 60;
    default: return 0;
    }
}

QString Tekstwaarde(const Veldteksten& v, int veld)
{
    return kk::KnipTekens(modKnikkaarten::SqlTekst(v[veld], false), Kolomlengte(veld));
}

} // namespace

QString KnikkaartIDtekst(const QString& kolom1)
{
    if (kolom1.size() <= 100) return QString();
    return kolom1.section(QLatin1Char(' '), -1);
}

QList<Gridregel> LeesGridregels(kk::DbVerbinding& verbinding, double projectID, int status, double huidigID,
                                const QString& huidigNummer, int nummerbreedte, bool* gevonden)
{
    QString sql = QStringLiteral(
        "select ONDERDEEL.ID, ONDERDEEL.NUMID, ONDERDEEL.OMSCHRIJVING,"
        "KNIKKAART.ID, KNIKKAART.NUMID, KNIKKAART.OMSCHRIJVING, KNIKKAART.GEWICHT,KNIKKAART.VRNR "
        "from ONDERDEEL inner join KNIKKAART on ONDERDEEL.ID=KNIKKAART.ONDID where ONDERDEEL.KOPID=? ");
    kk::Parameters p{qlonglong(projectID)};
    if (status == 1 || status == 2) {
        sql += QStringLiteral("and KNIKKAART.VRNR=? ");
        p << huidigNummer;
    }
    sql += QStringLiteral("order by ONDERDEEL.NUMID,KNIKKAART.NUMID");
    const auto antwoord = verbinding.Vraag(sql, p);
    if (gevonden) *gevonden = !antwoord.rijen.isEmpty();

    QSet<QString> nalevering;
    if (status == 9 && huidigID > 0) {
        const auto regels = verbinding.Vraag(QStringLiteral("select NUMID from VRACHTBRIEFREGEL where ID=?"),
                                             {qlonglong(huidigID)});
        for (const auto& r : regels.rijen) nalevering.insert(kk::VariantTekst(r.value(0)));
    }

    QList<Gridregel> uit;
    qlonglong vorigOnderdeel = -1;
    for (const auto& r : antwoord.rijen) {
        const QString vrnr = kk::VariantTekst(r.value(7)).trimmed();
        bool tonen = false;
        switch (status) {
        case 0: tonen = vrnr.isEmpty() || (huidigID != 0 && vrnr == huidigNummer); break;
        case 1: case 2: tonen = vrnr == huidigNummer; break;
        case 9: tonen = true; break;
        default: tonen = false; break;
        }
        if (!tonen) continue;
        Gridregel g;
        g.id = r.value(3).toLongLong();
        const qlonglong onderdeel = r.value(0).toLongLong();
        if (onderdeel != vorigOnderdeel)
            g.onderdeel = kk::VariantTekst(r.value(1)) + QLatin1Char(' ') + kk::VariantTekst(r.value(2));
        vorigOnderdeel = onderdeel;
        QString kaart = kk::VariantTekst(r.value(4)).leftJustified(nummerbreedte + 1, QLatin1Char(' '), false)
                        + kk::VariantTekst(r.value(5));
        kaart = kk::KnipTekens(kaart, 100);
        kaart += QString(100 - kk::AantalTekens(kaart), QLatin1Char(' '));
        g.knikkaart = kaart + QLatin1Char(' ') + QString::number(g.id);
        g.gewicht = modAlgemeen::Opmaken(kk::VariantTekst(r.value(6)), QStringLiteral("#####0.000"));
        if (status == 9)
            g.geselecteerd = nalevering.contains(QLatin1Char(' ') + QString::number(g.id));
        else
            g.geselecteerd = !vrnr.isEmpty();
        uit << g;
    }
    return uit;
}

QString Selectielabel(double geselecteerd, double totaal)
{
    auto vak = [](double w) {
        return modAlgemeen::MaskerTekst(w, QStringLiteral("###,##0.00")).rightJustified(10, QLatin1Char(' '));
    };
    return QStringLiteral("Geselecteerd ") + vak(geselecteerd) + QStringLiteral(" van ") + vak(totaal)
           + QStringLiteral("kg");
}

bool NietsGeselecteerd(const QString& label)
{
    return label.startsWith(QStringLiteral("Geselecteerd       0,00"));
}

int Datumvenster(const QDate& datum, const QDate& vandaag)
{
    if (datum > vandaag.addDays(360)) return 1;
    if (datum < vandaag.addDays(-7)) return -1;
    return 0;
}

std::optional<kk::Rij> ZoekVrachtbrief(kk::DbVerbinding& verbinding, kk::Richting richting, const QString& huidigNummer)
{
    kk::Bladervraag vraag;
    vraag.tabel = QStringLiteral("VRACHTBRIEF");
    if (huidigNummer.isEmpty()) richting = kk::Richting::Laatste;
    return kk::Bladeren(verbinding, vraag, richting, huidigNummer);
}

Opslaguitslag BewaarVrachtbrief(kk::DbVerbinding& verbinding, const Vrachtbriefopdracht& o)
{
    Opslaguitslag u;
    const bool nieuw = o.huidigID <= 0;
    // The number is held for this workstation from the moment it is read until its row is
    // committed, so that two new waybills saved at once get two numbers.
    std::optional<modKnikkaarten::Nummerreservering> reservering;
    QString nummer = o.velden[1].trimmed();
    if (nieuw) {
        reservering.emplace(QStringLiteral("VRACHTBRIEF"), verbinding);
        nummer = reservering->Nummer();
    }
    u.nummer = nummer;

    kk::Transactie transactie(verbinding);
    double id = o.huidigID;
    if (!nieuw) {
        const auto a = verbinding.Vraag(QStringLiteral("select ID from VRACHTBRIEF where ID=? for update"), {qlonglong(id)});
        if (a.rijen.isEmpty()) {
            u.uitkomst = Opslaguitkomst::Verdwenen;
            return u;
        }
    }
    const bool nalevering = o.status == 9;
    if (!nalevering && !o.geselecteerd.isEmpty()) {
        // The schedules are locked while they are checked, so none can change owner before the
        // links below are written.
        const auto a = verbinding.Vraag(QStringLiteral("select NUMID, VRNR from KNIKKAART where ID in (")
                                            + Lijst(o.geselecteerd) + QStringLiteral(") order by NUMID for update"));
        for (const auto& r : a.rijen) {
            const QString vrnr = kk::VariantTekst(r.value(1)).trimmed();
            if (!vrnr.isEmpty() && vrnr != nummer)
                u.bezet << kk::VariantTekst(r.value(0)).trimmed() + QStringLiteral(" (") + vrnr + QLatin1Char(')');
        }
        if (!u.bezet.isEmpty()) {
            u.uitkomst = Opslaguitkomst::Bezet;
            return u;
        }
    }

    if (nieuw) {
        verbinding.Uitvoeren(QStringLiteral("insert into VRACHTBRIEF set ID=0"));
        const auto a = verbinding.Vraag(QStringLiteral("select last_insert_id()"));
        id = a.rijen.isEmpty() ? 0 : a.rijen.first().value(0).toDouble();
    }
    u.id = id;

    qlonglong kopid = 0;
    {
        const auto a = verbinding.Vraag(QStringLiteral("select ID from PROJECT where NUMID=? limit 1"),
                                        {o.velden[2].trimmed()});
        if (!a.rijen.isEmpty()) kopid = a.rijen.first().value(0).toLongLong();
    }
    const QString datum = modAlgemeen::DraaiDatum(o.velden[3]);
    verbinding.Uitvoeren(
        QStringLiteral("update VRACHTBRIEF set NUMID=?, KOPID=?, DATUM=?, AFLADR=?, AFLPST=?, AFLPL=?, KOSTEN=?, "
                       "OPM1=?, OPM2=?, OPM3=?, OPM4=?, GEWICHT=?, BEWERKING=? where ID=?"),
        {nummer, kopid, datum, Tekstwaarde(o.velden, 4), Tekstwaarde(o.velden, 5), Tekstwaarde(o.velden, 6),
         kk::editor::Puntgetal(modAlgemeen::Val(modKnikkaarten::WisselDecimaalteken(o.velden[7].trimmed()))),
         Tekstwaarde(o.velden, 8), Tekstwaarde(o.velden, 9), Tekstwaarde(o.velden, 10), Tekstwaarde(o.velden, 11),
         kk::editor::Puntgetal(o.geselecteerdGewicht), o.status, qlonglong(id)});

    if (nalevering) {
        verbinding.Uitvoeren(QStringLiteral("delete from VRACHTBRIEFREGEL where ID=?"), {qlonglong(id)});
        if (!o.geselecteerd.isEmpty()) {
            QStringList plaatsen;
            kk::Parameters p;
            for (qlonglong k : o.geselecteerd) {
                plaatsen << QStringLiteral("(?,?)");
                p << qlonglong(id) << QLatin1Char(' ') + QString::number(k);
            }
            verbinding.Uitvoeren(QStringLiteral("insert into VRACHTBRIEFREGEL (ID, NUMID) values ") + plaatsen.join(','), p);
        }
    } else {
        if (!o.geselecteerd.isEmpty())
            verbinding.Uitvoeren(QStringLiteral("update KNIKKAART set VRNR=? where ID in (") + Lijst(o.geselecteerd)
                                     + QLatin1Char(')'),
                                 {nummer});
        // Only this waybill's own schedules are freed: one that another waybill took meanwhile stays there.
        if (!o.vrij.isEmpty())
            verbinding.Uitvoeren(QStringLiteral("update KNIKKAART set VRNR='' where VRNR=? and ID in (") + Lijst(o.vrij)
                                     + QLatin1Char(')'),
                                 {nummer});
        verbinding.Uitvoeren(QStringLiteral("update VRACHTBRIEF set GEWICHT=(select coalesce(sum(GEWICHT),0) from "
                                            "KNIKKAART where VRNR=?) where ID=?"),
                             {nummer, qlonglong(id)});
        if (o.datumsVerplaatsen) {
            const QString nieuweDatum = o.velden[3].left(6) + o.velden[3].right(2);
            const auto a = verbinding.Vraag(
                QStringLiteral("select ID,LDATUM,GEWICHT from KNIKKAART where VRNR=? and LDATUM<>?"), {nummer, nieuweDatum});
            if (!a.rijen.isEmpty()) {
                // One booking per old date, and the whole on the new one.
                QMap<QString, double> perDatum;
                double totaal = 0;
                for (const auto& r : a.rijen) {
                    const double g = r.value(2).toDouble();
                    perDatum[kk::VariantTekst(r.value(1)).trimmed()] += g;
                    totaal += g;
                }
                for (auto it = perDatum.cbegin(); it != perDatum.cend(); ++it)
                    modKnikkaarten::BoekWeekgewicht(verbinding, it.key(), -it.value());
                modKnikkaarten::BoekWeekgewicht(verbinding, nieuweDatum, totaal);
                verbinding.Uitvoeren(QStringLiteral("update KNIKKAART set LDATUM=? where VRNR=? and LDATUM<>?"),
                                     {nieuweDatum, nummer, nieuweDatum});
            }
        }
    }
    transactie.Commit();
    return u;
}

void VerwijderVrachtbrief(kk::DbVerbinding& verbinding, double id, const QString& nummer)
{
    kk::Transactie transactie(verbinding);
    if (!nummer.trimmed().isEmpty())
        verbinding.Uitvoeren(QStringLiteral("update KNIKKAART set VRNR='' where VRNR=?"), {nummer.trimmed()});
    verbinding.Uitvoeren(QStringLiteral("delete from VRACHTBRIEF where ID=?"), {qlonglong(id)});
    transactie.Commit();
}

} // namespace kk::vrachtbrieven
