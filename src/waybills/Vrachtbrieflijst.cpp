#include "waybills/Vrachtbrieflijst.h"

#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "waybills/Vrachtbriefnummer.h"

namespace kk::vrachtbrieven {

QStringList Vrachtbriefkolommen()
{
    return {"11300Vrachtbrief", "11300Datum", "13000Project", "13000Afleveradres", "13000Afleverplaats",
            "71000Gewicht"};
}

QString Vrachtbriefgrens(int veld, const QString& tekst)
{
    return Vrachtbriefgrens(veld, tekst, kk::Klok::Vandaag());
}

QString Vrachtbriefgrens(int veld, const QString& tekst, const QDate& vandaag)
{
    QString nummer = modKnikkaarten::NormaliseerVrachtbriefnummer(tekst, vandaag);
    if (nummer.right(4) == QLatin1String("0000"))
        nummer = nummer.left(6) + (veld == 1 ? QStringLiteral("0001") : QStringLiteral("9999"));
    return nummer;
}

namespace {
// The columns of the waybill list's select, in its order.
enum Vrachtbriefkolom { vNUMID, vDATUM, vAFLADR, vAFLPL, vProject, vProjectnaam, vProjectID, vGEWICHT };
} // namespace

QString Vrachtbrievenopdracht()
{
    // The schedules are summed per waybill number once, for the numbers of the range only.
    return QStringLiteral(
        "select t1.NUMID,t1.DATUM,t1.AFLADR,t1.AFLPL,t2.NUMID,t2.OMSCHRY,t2.ID,k.GEWICHT "
        "from VRACHTBRIEF as t1 join PROJECT as t2 on t1.KOPID=t2.ID "
        "left join (select VRNR,sum(GEWICHT) as GEWICHT from KNIKKAART "
        "where VRNR>=? and VRNR<=? group by VRNR) as k on k.VRNR=t1.NUMID "
        "where t1.NUMID>=? and t1.NUMID<=? order by t1.NUMID");
}

QList<QStringList> Vrachtbriefrijen(const QString& van, const QString& tm)
{
    QList<QStringList> rijen;
    const auto antwoord = modKnikkaarten::Verbinding.Vraag(Vrachtbrievenopdracht(), {van, tm, van, tm});
    for (const QList<QVariant>& r : antwoord.rijen) {
        const QVariant datum = r.value(vDATUM);
        const QVariant gewicht = r.value(vGEWICHT);
        rijen << QStringList{
            kk::VariantTekst(r.value(vNUMID)),
            datum.canConvert<QDate>() && datum.toDate().isValid() ? datum.toDate().toString(QStringLiteral("dd-MM-yyyy"))
                                                                  : QString(),
            kk::VariantTekst(r.value(vProject)) + ' ' + kk::VariantTekst(r.value(vProjectnaam)),
            kk::VariantTekst(r.value(vAFLADR)),
            kk::VariantTekst(r.value(vAFLPL)),
            // A waybill without schedules has no sum.
            gewicht.isNull() ? QStringLiteral("0,000")
                             : modAlgemeen::Opmaken(kk::VariantTekst(gewicht), QStringLiteral("########0.000")),
        };
    }
    return rijen;
}

} // namespace kk::vrachtbrieven
