/*
 * Completes typed waybill numbers to ten digits from a day's year and month, tells whether a typed
 * text has a form that completion reads as typed, and gives the SQL of a derived table of
 * schedules on subsequent-delivery rows.
 */
#include "waybills/Vrachtbriefnummer.h"

#include "core/Klok.h"
#include "core/Opmaak.h"

#include <QRegularExpression>

#include <cmath>

namespace modKnikkaarten {

QString NormaliseerVrachtbriefnummer(const QString& tekst)
{
    return NormaliseerVrachtbriefnummer(tekst, kk::Klok::Vandaag());
}

QString NormaliseerVrachtbriefnummer(const QString& tekst, const QDate& vandaag)
{
    const QString jaar = vandaag.toString(QStringLiteral("yyyy"));
    const QString maand = vandaag.toString(QStringLiteral("MM"));
    const int streep = tekst.indexOf(QLatin1Char('/'));
    if (streep < 0) {
        const double waarde = modAlgemeen::Val(tekst);
        // Without a slash, a value from 0 to 9999 gets this year and month in front, four digits
        // wide: "37" becomes yyyyMM followed by "0037". Anything larger is masked to ten digits.
        if (waarde >= 0 && waarde <= 9999) return jaar + maand + modAlgemeen::MaskerTekst(waarde, QStringLiteral("0000"));
        return modAlgemeen::MaskerTekst(waarde, QStringLiteral("0000000000"));
    }
    // With a slash, the part before it is padded and cut to its last two characters and the part
    // after it to its last four: "3/12" gives the year, "03" and "0012". A six-digit part keeps
    // only its last two digits.
    const QString m = (QStringLiteral("00") + tekst.left(streep)).right(2);
    const QString volgnummer = (QStringLiteral("000000") + tekst.mid(streep + 1)).right(4);
    return jaar + m + volgnummer;
}

} // namespace modKnikkaarten

namespace kk::vrachtbrieven {

bool IsVrachtbriefinvoer(const QString& tekst)
{
    // Static, so the pattern is built once. The first branch also matches an empty or blank text;
    // the second takes one, two or six digits, a slash and up to four digits.
    static const QRegularExpression vorm(
        QStringLiteral("^\\s*[0-9]{0,10}\\s*$|^(?:[0-9]{1,2}|[0-9]{6})/[0-9]{0,4}$"));
    return vorm.match(tekst).hasMatch();
}

QString Geregistreerdekaarten()
{
    // TRIM drops the blank stored before the ID in NUMID, the cast makes it a number, and distinct
    // folds a schedule that stands on two rows.
    return QStringLiteral("(select distinct ID,CAST(TRIM(NUMID) AS UNSIGNED) as KKID from VRACHTBRIEFREGEL)");
}

} // namespace kk::vrachtbrieven
