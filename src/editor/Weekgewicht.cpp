#include "core/Database.h"
#include "editor/Weekgewicht.h"
#include "core/modAlgemeen.h"

#include "core/Klok.h"
#include "core/modKnikkaarten.h"
#include "editor/Getallen.h"
#include "editor/Recordopslag.h"
#include "editor/Postberekening.h"
#include "core/Opmaak.h"
#include "core/Vertaal.h"
#include "schema/Kolommen.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace modKnikkaarten {

QString Weeksleutel(const QString& datum)
{
    static const QRegularExpression vorm(QStringLiteral("^\\d\\d-\\d\\d-(\\d\\d|\\d\\d\\d\\d)$"));
    if (!vorm.match(datum).hasMatch()) return QString();
    QString lang = datum.size() == 10 ? datum : datum.left(6) + QStringLiteral("20") + datum.right(2);
    return modAlgemeen::DraaiDatum(lang);
}

void BoekWeekgewicht(const QString& datum, double wijziging) { BoekWeekgewicht(Verbinding, datum, wijziging); }

void BoekWeekgewicht(kk::DbVerbinding& verbinding, const QString& datum, double wijziging)
{
    const QString sleutel = Weeksleutel(datum);
    if (sleutel.isEmpty()) return;
    kk::Recordset rs;
    rs.Open(verbinding, QStringLiteral("select ID from WEKEN where NUMID=?"), {sleutel});
    if (rs.Eof()) return;
    rs.MoveFirst();
    const QString id = QString::number(qlonglong(rs.Getal(QStringLiteral("ID"))));
    rs.Close();
    verbinding.Uitvoeren(QStringLiteral("update WEKEN set GEWICHT=GEWICHT+(") + kk::editor::Puntgetal(wijziging)
                         + QStringLiteral(") where ID=") + id);
}

} // namespace modKnikkaarten

namespace kk::editor {

using namespace modKnikkaarten;

void BoekInTransactie(kk::DbVerbinding& verbinding, const QString& datum, double wijziging)
{
    // A booking refused or timed out on another workstation's lock undoes only itself on the
    // server, and a COMMIT after it would store the rest of the save without it.
    BoekWeekgewicht(verbinding, datum, wijziging);
}

kk::Opslag<Knikkaartgewicht> BewaarKnikkaartgewicht(const QString& posttabel, double knikkaartID, bool netto, bool planning,
                                                    std::optional<kk::Openstaand<Knikkaartgewicht>>& onbeslist)
{
    const qlonglong id = qlonglong(knikkaartID);
    const QString som = QStringLiteral("select sum(") + (netto ? QStringLiteral("N") : QStringLiteral("B"))
                        + QStringLiteral("GEWICHT) as GEWICHT from ") + posttabel + QStringLiteral(" where KKID=")
                        + QString::number(id);
    // Everything it writes is read in its transaction, so that a save found stored after a break
    // is simply run again: what the posts weigh by then is written, and only its change booked.
    return kk::Bewaar(Verbinding, onbeslist, kk::opslag::UitStand(), [&](kk::Opslagspoor<Knikkaartgewicht>& spoor) {
        // The booking and the schedule's weight stand or fall together: either statement failing
        // (refused, or timed out on another workstation's lock) fails the save.
        kk::Transactie t(Verbinding);
        // The weight and date as stored, locked until the commit: the booking is the change from
        // them, whatever another workstation saved since this screen loaded the schedule.
        const auto stand =
            Verbinding.Vraag(QStringLiteral("select GEWICHT,LDATUM from KNIKKAART where ID=? for update"), {id});
        double nieuw = 0;
        {
            kk::Recordset rs;
            rs.Open(Verbinding, som);
            nieuw = rs.Eof() ? 0.0 : rs.Getal(QStringLiteral("GEWICHT"));  // no posts: an empty sum, 0
        }
        const Knikkaartgewicht antwoord{knikkaartID, nieuw};
        spoor.Zet(antwoord);
        // A schedule deleted meanwhile has no weight to write, nor one to book.
        if (stand.rijen.isEmpty()) return antwoord;
        const double vorig = stand.rijen.first().value(stand.Kolom(QStringLiteral("GEWICHT"))).toDouble();
        if (planning && nieuw != vorig)
            BoekInTransactie(Verbinding, kk::VariantTekst(stand.rijen.first().value(stand.Kolom(QStringLiteral("LDATUM")))).trimmed(),
                             nieuw - vorig);
        Uitvoeren(QStringLiteral("Update KNIKKAART set GEWICHT=") + Blankgetal(nieuw) + QStringLiteral(" where ID= ")
                  + QString::number(id));
        t.Commit();
        return antwoord;
    });
}

kk::Opslag<bool> HerberekenPlanning()
{
    return kk::Bewaar<bool>(Verbinding, [](kk::Opslagspoor<bool>& spoor) {
        kk::Transactie t(Verbinding);
        // Every planned week locked first: a schedule's save that books on one waits until this
        // is committed, and books its change on what this wrote.
        Uitvoeren(QStringLiteral("update WEKEN set GEWICHT=0"));
        kk::Recordset rs;
        rs.Open(Verbinding, QStringLiteral("select ID,LDATUM,GEWICHT from KNIKKAART"));
        const QString vandaag = kk::Klok::Vandaag().toString(QStringLiteral("dd-MM-yy"));
        QStringList zonderDatum;
        // Every planned weight starts from 0, so the schedules of one date add up to one booking.
        QMap<QString, QPair<QString, double>> boekingen;
        const int id = rs.Kolomindex(QStringLiteral("ID")), leverdatum = rs.Kolomindex(QStringLiteral("LDATUM")),
                  gewicht = rs.Kolomindex(QStringLiteral("GEWICHT"));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QString datum = rs.Tekst(leverdatum).trimmed();
            if (datum.isEmpty()) {
                zonderDatum << QString::number(qlonglong(rs.Getal(id)));
                datum = vandaag;
            }
            const QString sleutel = Weeksleutel(datum);
            if (sleutel.isEmpty()) continue;
            auto& b = boekingen[sleutel];
            b.first = datum;
            b.second += rs.Getal(gewicht);
        }
        if (!zonderDatum.isEmpty())
            Uitvoeren(QStringLiteral("update KNIKKAART set LDATUM='") + vandaag + QStringLiteral("' where ID in (")
                      + zonderDatum.join(',') + ')');
        for (const auto& [datum, wijziging] : boekingen)
            if (wijziging != 0) BoekWeekgewicht(datum, wijziging);
        spoor.Zet(true);
        t.Commit();
        return true;
    });
}

QString Herberekentoewijzingen(const Herberekenpost& p, double& s, const std::optional<QString>& record,
                               const QString& aanhaling)
{
    QStringList z;
    for (const auto& [kolom, waarde] : Herberekenwaarden(p, s, record, aanhaling)) z << kolom + '=' + waarde;
    return z.join(QStringLiteral(", "));
}

QList<QPair<QString, QString>> Herberekenwaarden(const Herberekenpost& p, double& s, const std::optional<QString>& record,
                                                 const QString& aanhaling)
{
    // A catalogue record goes into the first column of the shape text, cut to its width.
    constexpr int Deel1 = kk::schema::Tekstbreedte("P0", "DEEL1");
    const int n = AantalWaarde(p.aantal);
    QList<QPair<QString, QString>> z;
    auto gewichten = [&](double v) {
        const QString g = Blankgetal(modAlgemeen::Afronden(n * v, 2));
        z << qMakePair(QStringLiteral("BGEWICHT"), g) << qMakePair(QStringLiteral("NGEWICHT"), g);
    };
    auto veld = [](const QString& r, int van, int lengte) {
        return modAlgemeen::Val(WisselDecimaalteken(r.mid(van - 1, lengte)));
    };
    if (p.soort == QLatin1String("9")) {
        const int d = qint16(std::lround(modAlgemeen::Val(p.diameter)));
        // A tapered bar is weighed by its mean cut length, as the editor weighs it.
        const double snij = p.klengte2 != 0 ? (p.klengte + p.klengte2) / 2 : p.klengte;
        z << qMakePair(QStringLiteral("BGEWICHT"), Blankgetal(BerekenGewicht(d, p.lengte / 10, s, n)))
          << qMakePair(QStringLiteral("NGEWICHT"), Blankgetal(BerekenGewicht(d, snij / 10, s, n)));
    } else if (p.soort == QLatin1String("N")) {
        double v = p.egewicht;
        if (record) {
            v = veld(*record, 53, 6);
            z << qMakePair(QStringLiteral("EGEWICHT"), Blankgetal(v))
              << qMakePair(QStringLiteral("DEEL1"), TekstWaarde(*record, Deel1, aanhaling));
        }
        gewichten(v);
    } else if (p.soort == QLatin1String("S") || p.soort == QLatin1String("C")) {
        double v = p.egewicht;
        if (record) {
            v = veld(*record, 9, 4);
            z << qMakePair(QStringLiteral("EGEWICHT"), Blankgetal(v))
              << qMakePair(QStringLiteral("LENGTE"), Blankgetal(veld(*record, 5, 4)))
              << qMakePair(QStringLiteral("DEEL1"), TekstWaarde(*record, Deel1, aanhaling));
        }
        gewichten(v);
    } else if (p.soort == QLatin1String("0") || p.soort == QLatin1String("H") || p.soort == QLatin1String("K")) {
        return {};
    } else {
        gewichten(p.egewicht);
    }
    return z;
}

} // namespace kk::editor
