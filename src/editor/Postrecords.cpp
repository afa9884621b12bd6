/*
 * Maps post codes and kinds to field masks, lookup table names and the six-character Raampatroon
 * patterns, and writes and reads the fixed-width shape records kept with a post. Each record
 * writer lays its fields out at fixed positions: Spiraalrecord, Halvecirkelrecord,
 * Kwartcirkelrecord, Netrecord, Pasnetrecord and Supportrecord. The matching readers Spiralen,
 * Halvecircels, Kwartcircels and Netten cut the fields out again at the same 1-based positions
 * through Deel. A change to one side has to be mirrored on the other side and in the offsets
 * BerekenPost reads. OudNetrecordOmzetten brings a short net record into the current layout, and
 * GeladenRecord trims a loaded record to its kind's length.
 */
#include "editor/Postrecords.h"
#include "core/modAlgemeen.h"

#include "editor/Getallen.h"
#include "core/Eenheid.h"
#include "core/Opmaak.h"
#include "core/Vertaal.h"

namespace kk::editor {

QString SoortVanCode(const QString& code)
{
    // The exact codes are tested first because the first-character rule below would turn "998" and
    // "999" into "9".
    if (code == QLatin1String("0")) return QStringLiteral("0");
    if (code == QLatin1String("998")) return QStringLiteral("K");
    if (code == QLatin1String("999")) return QStringLiteral("H");
    QString eerste = code.left(1);
    // The comparison is by character code, so an empty code or one starting with a digit is kind
    // "9", and a code starting with a letter keeps that letter: "123" gives "9" and "N10" gives
    // "N".
    if (eerste.isEmpty() || eerste < QLatin1String("9")) return QStringLiteral("9");
    return eerste;
}

QString GetoondeSoort(const QString& soort)
{
    // The same rule for kinds: "5" shows as "9", "0" and letters stay as they are, and an empty
    // kind also gives "9".
    if (soort != QLatin1String("0") && soort < QLatin1String("9")) return QStringLiteral("9");
    return soort;
}

namespace {
QString MetLas(const QString& masker, bool metLassen)
{
    // An unknown kind gives an empty mask, which stays empty even with metLassen; otherwise '1' is
    // appended for LAS, making 18 characters.
    return masker.isEmpty() || !metLassen ? masker : masker + '1';
}
}

// The masks hold one character per post field, in the order of the post level's fields (a
// position's box is Maskervak), five to a group:
//   Postvak::NUMID     NUMMER    DIAMETER  EGEWICHT  AANTAL
//           KNIPBEW    BUIGBEW   BUIGD     LENGTE    KLENGTE
//           KLENGTE2   BGEWICHT  NGEWICHT  KLEUR     HULPWAP
//           BESTEMMING OPMERKING
// and LAS after them where the shop welds.
QString Weergavemasker(const QString& soort, bool metLassen)
{
    QString m;
    // Each mask has 17 characters, one per field listed above; the kinds that share a mask are 9,
    // 0, H and K; N; P and D; C and S. Unknown kinds leave m empty.
    if (soort == QLatin1String("9") || soort == QLatin1String("0") || soort == QLatin1String("H") || soort == QLatin1String("K"))
        m = QStringLiteral("10101") + QStringLiteral("11000") + QStringLiteral("00011") + QStringLiteral("11");
    else if (soort == QLatin1String("N"))
        m = QStringLiteral("10001") + QStringLiteral("10000") + QStringLiteral("00011") + QStringLiteral("11");
    else if (soort == QLatin1String("P") || soort == QLatin1String("D"))
        m = QStringLiteral("10011") + QStringLiteral("00000") + QStringLiteral("00011") + QStringLiteral("11");
    else if (soort == QLatin1String("C") || soort == QLatin1String("S"))
        m = QStringLiteral("10001") + QStringLiteral("00000") + QStringLiteral("00011") + QStringLiteral("11");
    return MetLas(m, metLassen);
}

QString Invoermasker(const QString& soort, bool metLassen)
{
    QString m;
    // Input masks differ from the display masks in places; for example, the 9/0/H/K mask has '2'
    // at BUIGBEW where the display mask has '1'.
    if (soort == QLatin1String("9") || soort == QLatin1String("0") || soort == QLatin1String("H") || soort == QLatin1String("K"))
        m = QStringLiteral("10101") + QStringLiteral("12000") + QStringLiteral("00011") + QStringLiteral("11");
    else if (soort == QLatin1String("N"))
        m = QStringLiteral("10101") + QStringLiteral("11000") + QStringLiteral("00011") + QStringLiteral("11");
    else if (soort == QLatin1String("P") || soort == QLatin1String("D"))
        m = QStringLiteral("10011") + QStringLiteral("00000") + QStringLiteral("00011") + QStringLiteral("11");
    else if (soort == QLatin1String("S") || soort == QLatin1String("C"))
        m = QStringLiteral("10101") + QStringLiteral("00000") + QStringLiteral("00011") + QStringLiteral("11");
    return MetLas(m, metLassen);
}

QString Raampatroon(const QString& soort)
{
    // Exactly one position is set per group, in the order 9; N and P; C and S; H; 0; K. D and
    // unknown kinds get all zeros.
    if (soort == QLatin1String("9")) return QStringLiteral("100000");
    if (soort == QLatin1String("N") || soort == QLatin1String("P")) return QStringLiteral("010000");
    if (soort == QLatin1String("C") || soort == QLatin1String("S")) return QStringLiteral("001000");
    if (soort == QLatin1String("H")) return QStringLiteral("000100");
    if (soort == QLatin1String("0")) return QStringLiteral("000010");
    if (soort == QLatin1String("K")) return QStringLiteral("000001");
    return QStringLiteral("000000");
}

QString Codetabel(const QString& soort)
{
    // Same as Typetabel, except that kind 9 maps to STAAF here instead of DIAMETER.
    if (soort == QLatin1String("9")) return QStringLiteral("STAAF");
    if (soort == QLatin1String("N")) return QStringLiteral("NET");
    if (soort == QLatin1String("S")) return QStringLiteral("SUPPORT");
    if (soort == QLatin1String("C")) return QStringLiteral("CONSTRUCTIE");
    return QString();
}

QString Veld5(double waarde) { return modAlgemeen::Opmaken(Puntgetal(waarde), QStringLiteral("####0")); }

QString Rechts(const QString& tekst, int n)
{
    // A text that is too long keeps its rightmost n characters; a shorter one is padded with
    // blanks on the left, so the result is always n wide.
    return tekst.size() >= n ? tekst.right(n) : tekst.rightJustified(n, ' ');
}

// Pads on the right and cuts to n, so the result is always n characters.
QString Links(const QString& tekst, int n) { return tekst.leftJustified(n, ' ', true); }

QString Netmasker(int eenheid) { return eenheid == 1 ? QStringLiteral("####0") : QStringLiteral("##0.0"); }

QString Spiraalrecord(double diameterMm, double windingen, double spoedMm, double lengteMm)
{
    // The fields at 1-based positions 2, 7, 12 and 17 hold diameter, windings, pitch and length,
    // as Spiralen reads them back; these positions assume each Veld5 is 5 characters wide.
    return 'S' + Veld5(diameterMm) + Veld5(windingen) + Veld5(spoedMm) + Veld5(lengteMm);
}

QString Halvecirkelrecord(double diameterMm) { return 'H' + Veld5(diameterMm); }

QString Kwartcirkelrecord(double lengteMm, double radiusMm) { return 'K' + Veld5(lengteMm) + Veld5(radiusMm); }

QString Netrecord(const QString& type, const QString& hoofd, const QString& verdeel, double lengteMm,
                  double breedteMm, double gewicht, int eenheid)
{
    const double u = modKnikkaarten::Lengtedeler(eenheid);
    const QString masker = Netmasker(eenheid);
    // Layout: 'N' and 9 blanks, then type, hoofd and verdeel at positions 11, 21 and 31 (10
    // characters each), then length, width and weight at 41, 47 and 53 (6 each), 58 in all. This
    // matches Netten and BerekenPost's mid(52, 6); the lengths are divided into display units.
    return QStringLiteral("N") + QString(9, ' ') + Links(type, 10) + Links(hoofd, 10) + Links(verdeel, 10)
           + Rechts(modAlgemeen::Opmaken(Puntgetal(lengteMm / u), masker), 6)
           + Rechts(modAlgemeen::Opmaken(Puntgetal(breedteMm / u), masker), 6)
           + Rechts(modAlgemeen::Opmaken(Puntgetal(gewicht), QStringLiteral("##0.00")), 6);
}

QString Pasnetrecord(const QString& type, const QString& hoofd, const QString& verdeel, const QString& lengte,
                     const QString& breedte, int eenheid)
{
    const QString masker = Netmasker(eenheid);
    // Same layout as Netrecord from 'P' onward but without the weight field, 52 characters; lengte
    // and breedte arrive as text and are only formatted.
    return QStringLiteral("P") + QString(9, ' ') + Links(type, 10) + Links(hoofd, 10) + Links(verdeel, 10)
           + Rechts(modAlgemeen::Opmaken(lengte, masker), 6) + Rechts(modAlgemeen::Opmaken(breedte, masker), 6);
}

QString Supportrecord(const QString& type, double lengte, double gewicht)
{
    // 12 characters in all: type, length and weight, 4 each, right-aligned and cut from the left
    // when longer.
    return Rechts(type, 4) + Rechts(modAlgemeen::Opmaken(Puntgetal(lengte), QStringLiteral("###0")), 4)
           + Rechts(modAlgemeen::Opmaken(Puntgetal(gewicht), QStringLiteral("0.00")), 4);
}

// van is 1-based, so Deel(r, 2, 5) gives characters 2 to 6.
QString Deel(const QString& record, int van, int lengte) { return record.mid(van - 1, lengte); }

QString OudNetrecordOmzetten(const QString& record, const QString& soort)
{
    // A record of 31 or more characters is taken to be in the current layout and returned
    // unchanged.
    if (record.size() >= 31) return record;
    // Each old slice is padded to its full width, so a short old record still gives fixed
    // positions.
    auto oud = [&](int van, int tot) { return Links(Deel(record, van, tot - van + 1), tot - van + 1); };
    // Old positions 1–4, 5–12 and 13–20 are padded with blanks to fill the 10-character fields at
    // 11, 21 and 31; positions 21–25 and 26–30 each get a leading blank to fill the 6-character
    // fields at 41 and 47, giving Pasnetrecord's 52-character layout.
    return soort.left(1) + QString(9, ' ') + oud(1, 4) + QString(6, ' ') + oud(5, 12) + QString(2, ' ')
           + oud(13, 20) + QString(2, ' ') + ' ' + oud(21, 25) + ' ' + oud(26, 30);
}

QString GeladenRecord(const QString& record, const QString& soort)
{
    // S and C keep their last 12 characters and D its last 36, padded on the left when shorter;
    // other kinds are returned as loaded.
    if (soort == QLatin1String("S") || soort == QLatin1String("C")) return Rechts(record, 12);
    if (soort == QLatin1String("D")) return Rechts(record, 36);
    return record;
}

namespace {
QString Veldgetoond(const QString& veld, double deler)
{
    // The field text is read as a number, divided into display units and formatted as a whole
    // number.
    return modAlgemeen::Opmaken(Puntgetal(modAlgemeen::Val(veld) / deler), QStringLiteral("####0"));
}
}

Spiraalvelden Spiralen(const QString& r, int eenheid)
{
    const double u = modKnikkaarten::Lengtedeler(eenheid);
    // Diameter (position 2), length (17) and pitch (12) are divided by the unit divisor; windings
    // (7) use divisor 1 because they are not a length.
    return {Veldgetoond(Deel(r, 2, 5), u), Veldgetoond(Deel(r, 17, 5), u), Veldgetoond(Deel(r, 12, 5), u), Veldgetoond(Deel(r, 7, 5), 1)};
}

QString Halvecircels(const QString& r, int eenheid) { return Veldgetoond(Deel(r, 2, 5), modKnikkaarten::Lengtedeler(eenheid)); }

Kwartvelden Kwartcircels(const QString& r, int eenheid)
{
    const double u = modKnikkaarten::Lengtedeler(eenheid);
    // Positions 2 and 7 are the length and radius that Kwartcirkelrecord writes.
    return {Veldgetoond(Deel(r, 2, 5), u), Veldgetoond(Deel(r, 7, 5), u)};
}

Netvelden Netten(const QString& r)
{
    // Raw slices at Netrecord's positions, with no trimming or conversion; a P record is shorter
    // than 53 characters, so its weight slice comes back empty.
    return {Deel(r, 11, 10), Deel(r, 21, 10), Deel(r, 31, 10), Deel(r, 41, 6), Deel(r, 47, 6), Deel(r, 53, 6)};
}

QString Liggerlabel(const QString& soort, const QString& type)
{
    // Any kind other than C gets the "SUPP" prefix.
    return (soort == QLatin1String("C") ? QStringLiteral("CONS") : QStringLiteral("SUPP")) + ':' + type;
}

} // namespace kk::editor
