#pragma once
// Number, date and text formatting shared by every screen and print. Stored numbers, schedule
// and post numbers and date texts are what these routines make, so their corners matter.
// Nothing here touches the database, a window or a file.

#include <QDate>
#include <QString>

namespace modAlgemeen {

// ---- the three base conversions ----------------------------------------------------------

// The number a text begins with. Blanks, tabs and line feeds are skipped wherever they stand;
// then an optional sign, digits with at most one decimal point (never a comma) and an optional
// exponent (E or D); reading stops at the first other character. "&H" and "&O" start a
// hexadecimal or octal number (up to FFFF a 16-bit value, up to FFFFFFFF a 32-bit value, so
// "&HFFFF" is -1). A text without a number, or one too large for a double, reads 0.
double Val(const QString& tekst);

// The plain text of a number: a blank before zero and positive numbers, "-" before negative
// ones, a decimal point, no zero before the point (" .5"), at most 15 significant digits,
// no thousands separators; very large or very small numbers as " 1E+15" or " 1E-05".
QString GetalTekst(double waarde);

// A number laid out by a format mask of "0" (digit or zero), "#" (digit or nothing), "." (the
// decimal comma) and "," between digit places (a thousands point every three digits). Rounded
// to the mask's decimals, a half away from zero; integer digits beyond the mask are all shown.
// Other characters of the mask stand as they are. Not aligned: see Opmaken.
QString MaskerTekst(double waarde, const QString& masker);

// The text with its first comma turned into a point (how Opmaken reads a shown number).
QString EersteKommaAlsPunt(const QString& tekst);
// The number of a shown text, its first comma read as the decimal point.
double KommaWaarde(const QString& tekst);

// ---- rounding, digits, masks -------------------------------------------------------------

// x rounded to n decimals, a half away from zero: floor(|x|·10^n + 0.5) / 10^n with x's sign.
double Afronden(double x, int n);
// Only the characters "0" to "9" and "." of the text, in their order.
QString AlleenCijfers(const QString& tekst);
// The text's number (its first comma read as a point) laid out by the mask and right-aligned
// to the mask's length; a longer result keeps its last characters. The argument itself is left
// as it is: a caller that wants the point in its own text uses EersteKommaAlsPunt.
QString Opmaken(const QString& tekst, const QString& masker);

// ---- dates -------------------------------------------------------------------------------

// "dd-mm-yyyy" <-> "yyyy-mm-dd" by fixed positions; the third character decides the way.
QString DraaiDatum(const QString& tekst);
// A typed date completed to "dd-mm-yyyy": empty is today (or empty when allowed), one or two
// characters a day of this month, more a date in day-month-year order (or yyyy-mm-dd);
// anything that is no valid date gives today.
QString ControleerDatum(const QString& tekst, bool leegToegestaan);
// The date as read by ControleerDatum for three or more characters; invalid when not a date.
QDate LeesDatum(const QString& tekst);
// Year and week as six digits, weeks starting on Sunday and week 1 holding 1 January.
QString JaarWeek(const QDate& datum);

// ---- texts -------------------------------------------------------------------------------

// The folder path ending in "\" (left alone when it ends in "\" or ":").
QString MetSlash(const QString& pad);
// Every occurrence of zoek replaced, again and again from the start, until none is left.
QString Vervang(const QString& tekst, const QString& zoek, const QString& vervanging);

} // namespace modAlgemeen

namespace modKnikkaarten {

// A count, typed as a number or as two numbers joined by "*" (their product), rounded with a
// half to the even neighbour. Held in 32 bits; a count beyond that range stops at its limit.
qint32 AantalWaarde(const QString& tekst);
// "+" or "-" (from the first character), the digits and points of the text, and "°".
QString HoekTekst(const QString& tekst);
// A stored post number as printed: without leading zeros, with its letter ("0012A" -> "12A").
QString PosNummer(const QString& tekst);
// A typed project, part, drawing, schedule or post number completed to its stored form.
QString NormaliseerNummer(const QString& tekst, int breedte);
// A number right-aligned in five characters with a decimal comma (" 12,5").
QString Getal5(const QString& tekst);
// The bar text of a mesh ("8-150") laid out in eight characters ("8 - 150 ").
QString MaasTekst(const QString& tekst);
// A length in millimetres divided by the length unit ParameterW1(9), with a decimal comma;
// an empty five-character field stays as it is.
QString DeelDoorEenheid(const QString& tekst);
// The first point becomes a comma, or else the first comma a point; empty gives "0".
QString WisselDecimaalteken(const QString& tekst);

// The project's net flag (PROJECT.NETTOJN, "J" net, "N" gross) read in its two ways. They differ
// on purpose for an empty flag: the prints, lists and machine weights count net unless the flag
// says "N", while the editor's schedule weight and the stock bookings count net only on "J".
bool Brutogewichten(const QString& netto);  // gross only on "N"; an empty flag is net
bool Nettogewichten(const QString& netto);  // net only on "J"; an empty flag is gross

} // namespace modKnikkaarten
