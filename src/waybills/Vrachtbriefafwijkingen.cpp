#include "core/Database.h"
#include "waybills/Vrachtbriefafwijkingen.h"

#include "core/Opmaak.h"
#include "core/modKnikkaarten.h"

#include <QMap>

namespace kk::vrachtbrieven {

int PostIDuitKolom(const QString& kolom2)
{
    if (kolom2.size() <= 100) return 0;
    return kolom2.mid(100).trimmed().toInt();
}

bool IsNetto(kk::DbVerbinding& verbinding, const QString& projectnummer)
{
    const auto a = verbinding.Vraag(QStringLiteral("select NETTOJN from PROJECT where NUMID=? limit 1"),
                                    {projectnummer.trimmed()});
    return !a.rijen.isEmpty() && modKnikkaarten::Nettogewichten(kk::VariantTekst(a.rijen.first().value(0)).trimmed());
}

QList<Afwijkingsrij> LeesAfwijkingsrijen(kk::DbVerbinding& verbinding, const QString& vrachtbriefnummer,
                                         double projectID, bool netto)
{
    const QString posttabel = modKnikkaarten::Posttabelnaam(projectID);
    if (!modKnikkaarten::IsPosttabel(posttabel))
        throw kk::DbFout(QStringLiteral("Ongeldige tabelnaam: ") + posttabel, QString());
    const auto kaarten = verbinding.Vraag(
        QStringLiteral("select concat(ONDERDEEL.NUMID, ' ', ONDERDEEL.OMSCHRIJVING) as onderdeel, "
                       "concat(KNIKKAART.NUMID, ' ', KNIKKAART.OMSCHRIJVING) as knikkaart, KNIKKAART.ID "
                       "from ONDERDEEL inner join KNIKKAART on ONDERDEEL.ID=KNIKKAART.ONDID "
                       "where KNIKKAART.VRNR=? order by ONDERDEEL.NUMID,KNIKKAART.NUMID"),
        {vrachtbriefnummer.trimmed()});
    QList<Afwijkingsrij> uit;
    if (kaarten.rijen.isEmpty()) return uit;
    QStringList ids;
    for (const auto& k : kaarten.rijen) ids << QString::number(k.value(2).toLongLong());
    const QString gewicht = netto ? QStringLiteral("NGEWICHT") : QStringLiteral("BGEWICHT");
    const auto posten = verbinding.Vraag(QStringLiteral("select ID, NUMID, SOORT, DIAMETER, LDIAMETER, BUIGBEW, ")
                                         + gewicht + QStringLiteral(", AANTAL, KKID from ") + posttabel
                                         + QStringLiteral(" where KKID in (") + ids.join(',')
                                         + QStringLiteral(") order by ID"));
    QMultiMap<qlonglong, QList<QVariant>> perKaart;
    for (const auto& p : posten.rijen) perKaart.insert(p.value(8).toLongLong(), p);

    QString vorigOnderdeel, vorigeKaart;
    for (const auto& k : kaarten.rijen) {
        const QString onderdeel = kk::VariantTekst(k.value(0));
        const QString kaart = kk::VariantTekst(k.value(1));
        QList<QList<QVariant>> rijen = perKaart.values(k.value(2).toLongLong());
        std::reverse(rijen.begin(), rijen.end());  // values() gives the last inserted first
        for (const auto& p : rijen) {
            Afwijkingsrij r;
            if (onderdeel != vorigOnderdeel) r.onderdeel = onderdeel;
            if (kaart != vorigeKaart || onderdeel != vorigOnderdeel) r.knikkaart = kaart;
            vorigOnderdeel = onderdeel;
            vorigeKaart = kaart;
            r.post = kk::VariantTekst(p.value(1)).leftJustified(100, QLatin1Char(' '), true)
                     + QString::number(p.value(0).toLongLong());
            const QString soort = kk::VariantTekst(p.value(2)).trimmed();
            if (soort == QLatin1String("9"))
                r.soort = kk::VariantTekst(p.value(5)).trimmed() == QLatin1String("A") ? QStringLiteral("R")
                                                                                       : QStringLiteral("H");
            else
                r.soort = soort;
            r.origineel = kk::VariantTekst(p.value(3)).trimmed();
            r.afwijking = kk::VariantTekst(p.value(4)).trimmed();
            r.oud = r.afwijking;
            const QString g = kk::VariantTekst(p.value(6));
            r.gewicht = g.contains(QLatin1Char('.')) ? modKnikkaarten::WisselDecimaalteken(g) : g;
            r.aantal = kk::VariantTekst(p.value(7)).trimmed();
            uit << r;
        }
    }
    return uit;
}

bool Afwijkingbestaat(kk::DbVerbinding& verbinding, const QString& soort, const QString& code)
{
    QString tabel;
    QString sleutel = code.trimmed();
    if (soort == QLatin1String("N")) {
        tabel = QStringLiteral("NET");
    } else if (soort == QLatin1String("S")) {
        tabel = QStringLiteral("SUPPORT");
    } else {
        tabel = QStringLiteral("DIAMETER");
        sleutel = (QStringLiteral("  ") + sleutel).right(2);
    }
    const auto a = verbinding.Vraag(QStringLiteral("select ID from ") + tabel + QStringLiteral(" where NUMID=? limit 1"),
                                    {sleutel});
    return !a.rijen.isEmpty();
}

} // namespace kk::vrachtbrieven
