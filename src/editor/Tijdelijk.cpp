// TEMPORARY: see Tijdelijk.h.
#include "editor/Tijdelijk.h"

#include "core/Globalen.h"
#include "core/Klok.h"
#include "editor/Getallen.h"

#include <QDate>
#include <cmath>

using kk::editor::Waarde;

namespace modAlgemeen {

// Rounds half away from zero to n decimals: -2.345 with n 2 gives floor(234.5 + 0.5) / 100 = 2.35,
// then -2.35.
double Afronden(double x, qint16 n)
{
    double p = std::pow(10.0, n);
    double r = std::floor(std::fabs(x) * p + 0.5) / p;
    return x < 0 ? -r : r;
}

// Keeps digits and every point, so "12.5 mm" gives "12.5" and a minus sign is dropped.
QString AlleenCijfers(const QString& tekst)
{
    QString uit;
    for (QChar c : tekst)
        if ((c >= '0' && c <= '9') || c == '.') uit += c;
    return uit;
}

// Formats by a mask whose integer part may group thousands: "1234,5" with "#,##0.00" gives
// "1.234,50", grouped with points and with a decimal comma, then right-aligned in or cut to the
// mask's width.
QString Opmaken(const QString& tekst, const QString& masker)
{
    QString t = tekst;
    int k = t.indexOf(',');
    if (k >= 0) t[k] = '.';
    double v = Waarde(t);
    int punt = masker.indexOf('.');
    QString heel = punt >= 0 ? masker.left(punt) : masker;
    QString dec = punt >= 0 ? masker.mid(punt + 1) : QString();
    int decimalen = 0;
    for (QChar c : dec)
        if (c == '0' || c == '#') ++decimalen;
    // Every digit place from the first "0" on shows a digit.
    int nullen = 0;
    bool groep = heel.contains(',');
    bool vanaf = false;
    for (QChar c : heel) {
        if (c == '0') vanaf = true;
        if (vanaf && (c == '0' || c == '#')) ++nullen;
    }
    double r = Afronden(v, qint16(decimalen));
    QString getal = QString::number(std::fabs(r), 'f', decimalen);
    QString voor = getal.section('.', 0, 0);
    QString na = decimalen > 0 ? getal.section('.', 1, 1) : QString();
    // A zero with no forced digit shows nothing before the separator, so 0 with "###" gives three
    // blanks.
    if (voor == QLatin1String("0") && nullen == 0) voor.clear();
    while (voor.size() < nullen) voor.prepend('0');
    if (groep) {
        QString g;
        for (int i = 0; i < voor.size(); ++i) {
            if (i > 0 && (voor.size() - i) % 3 == 0) g += '.';
            g += voor[i];
        }
        voor = g;
    }
    QString uit = voor;
    if (decimalen > 0) uit += ',' + na;
    if (r < 0) uit.prepend('-');
    if (uit.size() < masker.size()) uit = uit.rightJustified(masker.size(), ' ');
    else uit = uit.right(masker.size());
    return uit;
}

QString DraaiDatum(const QString& datum)
{
    // The dash at the third character tells the order: dd-mm-yyyy becomes yyyy-mm-dd, and any
    // other text is read as yyyy-mm-dd and turned back.
    if (datum.mid(2, 1) == QLatin1String("-")) return datum.mid(6, 4) + datum.mid(2, 4) + datum.left(2);
    return datum.mid(8, 2) + datum.mid(4, 4) + datum.left(4);
}

QString ControleerDatum(const QString& tekst, bool leegToegestaan)
{
    QString vandaag = kk::Klok::Vandaag().toString(QStringLiteral("dd-MM-yyyy"));
    QString t = tekst.trimmed();
    if (t.isEmpty()) return leegToegestaan ? QString() : vandaag;
    // One or two characters are taken as a day of the current month and year.
    if (t.size() <= 2) t += vandaag.mid(2);
    QDate d;
    for (const char* vorm : {"d-M-yyyy", "d-M-yy", "yyyy-M-d", "d-M"}) {
        d = QDate::fromString(t, QString::fromLatin1(vorm));
        if (d.isValid()) {
            if (QLatin1String(vorm) == QLatin1String("d-M")) d.setDate(kk::Klok::Vandaag().year(), d.month(), d.day());
            // Two-digit years read as 1900 to 1929 are moved to 2000 to 2029.
            if (QLatin1String(vorm) == QLatin1String("d-M-yy") && d.year() < 1930) d = d.addYears(100);
            break;
        }
    }
    // Text that no form reads gives today, as empty text does when empty is not allowed.
    if (!d.isValid()) return vandaag;
    return d.toString(QStringLiteral("dd-MM-yyyy"));
}

} // namespace modAlgemeen

namespace modKnikkaarten {

qint16 AantalWaarde(const QString& tekst) { return qint16(kk::editor::Aantal(tekst)); }

// Only the first separator is swapped: a point becomes a comma, or else a comma becomes a point;
// empty text gives "0".
QString WisselDecimaalteken(const QString& tekst)
{
    QString t = tekst;
    int k = t.indexOf('.');
    if (k >= 0) t[k] = ',';
    else if ((k = t.indexOf(',')) >= 0) t[k] = '.';
    return t.isEmpty() ? QStringLiteral("0") : t;
}

namespace {
// Drops the leading zero and puts a blank before a value that is not negative: 0.5 gives " .5",
// -0.5 gives "-.5".
QString Platgetal(double v)
{
    QString t = kk::editor::Puntgetal(v);
    if (t.startsWith(QLatin1String("0."))) t = t.mid(1);
    else if (t.startsWith(QLatin1String("-0."))) t = '-' + t.mid(2);
    return v < 0 ? t : ' ' + t;
}
}

// "AB12C" with breedte 8 gives the prefix "AB", the mask "0000#", the digits "00012" and so
// "AB00012C".
QString NormaliseerNummer(const QString& tekst, qint16 breedte)
{
    if (tekst.isEmpty()) return QString(breedte - 1, '0');
    QString prefix;
    // A first character above '@' in code, such as a capital, makes the first two characters a
    // prefix.
    if (tekst[0].unicode() > 64) prefix = tekst.left(2).toUpper();
    int nullen = std::min(10, prefix.isEmpty() ? breedte - 2 : breedte - 4);
    QString masker = QString(std::max(0, nullen), '0') + '#';
    QString getal = modAlgemeen::Opmaken(modAlgemeen::AlleenCijfers(tekst), masker);
    QString letter;
    if (tekst.back() >= 'A') letter = tekst.back().toUpper();
    return prefix + getal + letter;
}

// Five blanks stay blank; otherwise the value is divided by ParameterW1[9], with 0 taken as 1: "
// 250" over 10 gives " 25".
QString DeelDoorEenheid(const QString& tekst)
{
    if (tekst == QLatin1String("     ")) return tekst;
    double u = ParameterW1[9] == 0 ? 1 : ParameterW1[9];
    return WisselDecimaalteken(Platgetal(Waarde(tekst) / u));
}

// Pads with blanks and keeps the rightmost five characters: "0,5" gives "   ,5", and a longer
// number loses its leading digits.
QString Getal5(const QString& tekst)
{
    QString t = tekst.contains(',') ? WisselDecimaalteken(tekst) : tekst;
    QString p = QStringLiteral("     ") + Platgetal(Waarde(t));
    return WisselDecimaalteken(p.right(5));
}

QString HoekTekst(const QString& tekst)
{
    // A text without a leading minus gets a plus, so the sign always fills the first character, as
    // the right-angle check in Staven expects.
    return QString(tekst.startsWith('-') ? "-" : "+") + modAlgemeen::AlleenCijfers(tekst) + QChar(0x00B0);
}

QString VerloopTekst(const QString& opmerking, qint16 naarDuits)
{
    // "Gestaphelung" is 12 characters and "Verloop" 7, so the rest of the remark survives the
    // swap; any other naarDuits leaves the remark as it is.
    if (naarDuits == 1 && opmerking.startsWith(QLatin1String("Verloop")))
        return QString(QStringLiteral("Gestaphelung") + opmerking.mid(7)).replace(QStringLiteral("stappen"), QString::fromUtf8("Stäbe"));
    if (naarDuits == 0 && opmerking.startsWith(QLatin1String("Gestaph")))
        return QString(QStringLiteral("Verloop") + opmerking.mid(12)).replace(QString::fromUtf8("Stäbe"), QStringLiteral("stappen"));
    return opmerking;
}

} // namespace modKnikkaarten
