/*
 * Builds the waybill editor's deviations grid and checks the codes typed into it.
 * LeesAfwijkingsrijen reads the waybill's schedules with their parts, then fetches all their posts
 * in one query on the project's post table. It groups those posts by schedule and emits rows in
 * schedule order, with weights from the net or gross column that IsNetto or Nettovlag lets the
 * caller choose. PostIDuitKolom reads back the post ID that LeesAfwijkingsrijen appends to the
 * post column. Afwijkingbestaat checks a typed code against its kind's master table.
 */
#include "core/Database.h"
#include "waybills/Vrachtbriefafwijkingen.h"
#include "core/Posttabel.h"

#include "core/Opmaak.h"
#include "core/modKnikkaarten.h"

#include <QMap>

namespace kk::vrachtbrieven {

// Example: "12" padded to 100 characters followed by "345" gives 345. Text of 100 characters or
// fewer, or a non-numeric tail, gives 0.
int PostIDuitKolom(const QString& kolom2)
{
    if (kolom2.size() <= 100) return 0;
    return kolom2.mid(100).trimmed().toInt();
}

bool IsNetto(kk::DbVerbinding& verbinding, const QString& projectnummer)
{
    // Unlike Nettovlag, this looks the project up by NUMID and trims the number first.
    const auto a = verbinding.Vraag(QStringLiteral("select NETTOJN from PROJECT where NUMID=? limit 1"),
                                    {projectnummer.trimmed()});
    // With no project row this is false, so gross weights are used.
    return !a.rijen.isEmpty()
           && modKnikkaarten::Nettogewichten(kk::VariantTekst(a.rijen.first().value(a.Kolom(QStringLiteral("NETTOJN")))).trimmed());
}

std::optional<QString> Nettovlag(kk::DbVerbinding& verbinding, qlonglong projectID)
{
    const auto a = verbinding.Vraag(QStringLiteral("select NETTOJN from PROJECT where ID=? limit 1"), {projectID});
    if (a.rijen.isEmpty()) return std::nullopt;
    // Returned untrimmed, as stored.
    return kk::VariantTekst(a.rijen.first().value(a.Kolom(QStringLiteral("NETTOJN"))));
}

QList<Afwijkingsrij> LeesAfwijkingsrijen(kk::DbVerbinding& verbinding, const QString& vrachtbriefnummer,
                                         double projectID, bool netto)
{
    const kk::Posttabel tabel = kk::Posttabel::VanProject(projectID);
    // The table name is pasted into the SQL text below, so it is checked before any statement is
    // sent.
    if (!tabel.Geldig()) throw kk::DbFout(QStringLiteral("Ongeldige tabelnaam: ") + tabel.Tekst(), QString());
    const QString posttabel = tabel.Naam();
    const auto kaarten = verbinding.Vraag(
        QStringLiteral("select concat(ONDERDEEL.NUMID, ' ', ONDERDEEL.OMSCHRIJVING) as onderdeel, "
                       "concat(KNIKKAART.NUMID, ' ', KNIKKAART.OMSCHRIJVING) as knikkaart, KNIKKAART.ID "
                       "from ONDERDEEL inner join KNIKKAART on ONDERDEEL.ID=KNIKKAART.ONDID "
                       "where KNIKKAART.VRNR=? order by ONDERDEEL.NUMID,KNIKKAART.NUMID"),
        {vrachtbriefnummer.trimmed()});
    QList<Afwijkingsrij> uit;
    // With no schedules, the posts query is skipped; its IN list would otherwise be empty.
    if (kaarten.rijen.isEmpty()) return uit;
    const int onderdeelKolom = kaarten.Kolom(QStringLiteral("onderdeel")), kaartKolom = kaarten.Kolom(QStringLiteral("knikkaart")),
              kaartID = kaarten.Kolom(QStringLiteral("ID"));
    QStringList ids;
    // The IDs are written as numbers, so the IN list holds only digits.
    for (const auto& k : kaarten.rijen) ids << QString::number(k.value(kaartID).toLongLong());
    const QString gewicht = netto ? QStringLiteral("NGEWICHT") : QStringLiteral("BGEWICHT");
    // Aliasing the chosen weight column as GEWICHT lets the reading code ignore which column was
    // chosen.
    const auto posten = verbinding.Vraag(QStringLiteral("select ID, NUMID, SOORT, DIAMETER, LDIAMETER, BUIGBEW, ")
                                         + gewicht + QStringLiteral(" as GEWICHT, AANTAL, KKID from ") + posttabel
                                         + QStringLiteral(" where KKID in (") + ids.join(',')
                                         + QStringLiteral(") order by ID"));
    const int postID = posten.Kolom(QStringLiteral("ID")), numid = posten.Kolom(QStringLiteral("NUMID")),
              soortKolom = posten.Kolom(QStringLiteral("SOORT")), diameter = posten.Kolom(QStringLiteral("DIAMETER")),
              ldiameter = posten.Kolom(QStringLiteral("LDIAMETER")), buigbew = posten.Kolom(QStringLiteral("BUIGBEW")),
              gewichtKolom = posten.Kolom(QStringLiteral("GEWICHT")), aantal = posten.Kolom(QStringLiteral("AANTAL")),
              kkid = posten.Kolom(QStringLiteral("KKID"));
    QMultiMap<qlonglong, QList<QVariant>> perKaart;
    // Posts arrive ordered by ID, so each schedule's list keeps ID order once reversed below.
    for (const auto& p : posten.rijen) perKaart.insert(p.value(kkid).toLongLong(), p);

    QString vorigOnderdeel, vorigeKaart;
    for (const auto& k : kaarten.rijen) {
        const QString onderdeel = kk::VariantTekst(k.value(onderdeelKolom));
        const QString kaart = kk::VariantTekst(k.value(kaartKolom));
        QList<QList<QVariant>> rijen = perKaart.values(k.value(kaartID).toLongLong());
        std::reverse(rijen.begin(), rijen.end());  // values() gives the last inserted first
        for (const auto& p : rijen) {
            Afwijkingsrij r;
            // A part label appears only where the part changes. For two schedules of one part, the
            // second's first row shows the schedule but no part.
            if (onderdeel != vorigOnderdeel) r.onderdeel = onderdeel;
            if (kaart != vorigeKaart || onderdeel != vorigOnderdeel) r.knikkaart = kaart;
            vorigOnderdeel = onderdeel;
            vorigeKaart = kaart;
            // Truncating to exactly 100 characters keeps the ID at position 100 even for a long
            // NUMID; PostIDuitKolom relies on that.
            r.post = kk::VariantTekst(p.value(numid)).leftJustified(100, QLatin1Char(' '), true)
                     + QString::number(p.value(postID).toLongLong());
            const QString soort = kk::VariantTekst(p.value(soortKolom)).trimmed();
            // Kind "9" books coil ("R") when BUIGBEW is "A", and straight bar ("H") otherwise.
            if (soort == QLatin1String("9"))
                r.soort = kk::VariantTekst(p.value(buigbew)).trimmed() == QLatin1String("A") ? QStringLiteral("R")
                                                                                             : QStringLiteral("H");
            else
                r.soort = soort;
            r.origineel = kk::VariantTekst(p.value(diameter)).trimmed();
            r.afwijking = kk::VariantTekst(p.value(ldiameter)).trimmed();
            // The loaded deviation is kept apart, so a save can compare it with what was typed.
            r.oud = r.afwijking;
            const QString g = kk::VariantTekst(p.value(gewichtKolom));
            // A stored weight containing a point goes through WisselDecimaalteken; any other text
            // is shown as stored.
            r.gewicht = g.contains(QLatin1Char('.')) ? modKnikkaarten::WisselDecimaalteken(g) : g;
            r.aantal = kk::VariantTekst(p.value(aantal)).trimmed();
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
        // Keeps the last two characters after left padding: "8" becomes " 8", "12" stays "12", and
        // "123" becomes "23".
        sleutel = (QStringLiteral("  ") + sleutel).right(2);
    }
    const auto a = verbinding.Vraag(QStringLiteral("select ID from ") + tabel + QStringLiteral(" where NUMID=? limit 1"),
                                    {sleutel});
    return !a.rijen.isEmpty();
}

} // namespace kk::vrachtbrieven
