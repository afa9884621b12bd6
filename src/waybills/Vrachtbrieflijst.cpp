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

QString Vrachtbrievenopdracht()
{
    // The weight of a subsequent delivery is that of the schedules registered for it (their ID
    // as text with a leading blank), as its print, the batch and the weight statement count it;
    // every other waybill's that of the schedules carrying its number. Both are summed once, for
    // the waybills of the range only.
    return QStringLiteral(
        "select t1.NUMID,t1.DATUM,t1.AFLADR,t1.AFLPL,t2.NUMID as PROJECTNUMMER,t2.OMSCHRY,"
        "if(t1.BEWERKING=9,n.GEWICHT,k.GEWICHT) as GEWICHT "
        "from VRACHTBRIEF as t1 join PROJECT as t2 on t1.KOPID=t2.ID "
        "left join (select VRNR,sum(GEWICHT) as GEWICHT from KNIKKAART "
        "where VRNR>=? and VRNR<=? group by VRNR) as k on k.VRNR=t1.NUMID "
        "left join (select r.ID,sum(c.GEWICHT) as GEWICHT from VRACHTBRIEF as v join %1 as r on r.ID=v.ID "
        "join KNIKKAART as c on c.ID=r.KKID where v.BEWERKING=9 and v.NUMID>=? and v.NUMID<=? "
        "group by r.ID) as n on n.ID=t1.ID "
        "where t1.NUMID>=? and t1.NUMID<=? order by t1.NUMID").arg(Geregistreerdekaarten());
}

QList<QStringList> Vrachtbriefrijen(const QString& van, const QString& tm)
{
    QList<QStringList> rijen;
    const auto antwoord = modKnikkaarten::Verbinding.Vraag(Vrachtbrievenopdracht(), {van, tm, van, tm, van, tm});
    const int numid = antwoord.Kolom(QStringLiteral("NUMID")), datumKolom = antwoord.Kolom(QStringLiteral("DATUM")),
              afladr = antwoord.Kolom(QStringLiteral("AFLADR")), aflpl = antwoord.Kolom(QStringLiteral("AFLPL")),
              project = antwoord.Kolom(QStringLiteral("PROJECTNUMMER")),
              projectnaam = antwoord.Kolom(QStringLiteral("OMSCHRY")),
              gewichtKolom = antwoord.Kolom(QStringLiteral("GEWICHT"));
    for (const QList<QVariant>& r : antwoord.rijen) {
        const QVariant datum = r.value(datumKolom);
        const QVariant gewicht = r.value(gewichtKolom);
        rijen << QStringList{
            kk::VariantTekst(r.value(numid)),
            datum.canConvert<QDate>() && datum.toDate().isValid() ? datum.toDate().toString(QStringLiteral("dd-MM-yyyy"))
                                                                  : QString(),
            kk::VariantTekst(r.value(project)) + ' ' + kk::VariantTekst(r.value(projectnaam)),
            kk::VariantTekst(r.value(afladr)),
            kk::VariantTekst(r.value(aflpl)),
            // A waybill without schedules has no sum.
            gewicht.isNull() ? QStringLiteral("0,000")
                             : modAlgemeen::Opmaken(kk::VariantTekst(gewicht), QStringLiteral("########0.000")),
        };
    }
    return rijen;
}

} // namespace kk::vrachtbrieven
