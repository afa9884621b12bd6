#pragma once
// The post kinds, their short fixed-field records and their field masks, apart from the screen.

#include <QString>

namespace kk::editor {

// ---- kinds and masks ---------------------------------------------------------------------

// The kind a typed code gives: "9" for a shape number, "0", "H", "K", "N", "P", "S", "D".
QString SoortVanCode(const QString& code);
// The kind of a stored post as shown: an empty kind or "1" to "8" is a shaped bar.
QString GetoondeSoort(const QString& soort);
// Open ("1") and closed ("0") post fields 401 onwards of a stored post; empty for other kinds.
QString Weergavemasker(const QString& soort, bool metLassen);
// The mask the code field sets for a new post of that kind; empty for other kinds.
QString Invoermasker(const QString& soort, bool metLassen);
// Which of the six sub-frames (shape, mesh, support, half circle, spiral, quarter circle)
// shows a kind: six characters "0" or "1".
QString Raampatroon(const QString& soort);
// The table in which the type of the kind is looked up; empty when there is none.
QString Codetabel(const QString& soort);

// ---- records -----------------------------------------------------------------------------

// A whole number of a record field: "####0", right-aligned in 5.
QString Veld5(double waarde);
// Text right- or left-aligned in n characters (its rightmost or leftmost n characters).
QString Rechts(const QString& tekst, int n);
QString Links(const QString& tekst, int n);

// The display mask of the mesh sizes 423 and 424.
QString Netmasker(int eenheid);

// Spiral: "S", diameter, turns, pitch, length; lengths in mm.
QString Spiraalrecord(double diameterMm, double windingen, double spoedMm, double lengteMm);
QString Halvecirkelrecord(double diameterMm);
QString Kwartcirkelrecord(double lengteMm, double radiusMm);
// Mesh record of 58 characters from a NET row (sizes in mm).
QString Netrecord(const QString& type, const QString& hoofd, const QString& verdeel, double lengteMm,
                  double breedteMm, double gewicht, int eenheid);
// Fitted-mesh record of 52 characters from the five mesh fields as typed (sizes in display units).
QString Pasnetrecord(const QString& type, const QString& hoofd, const QString& verdeel, const QString& lengte,
                     const QString& breedte, int eenheid);
// Support or construction record of 12 characters.
QString Supportrecord(const QString& type, double lengte, double gewicht);
// An older 30-character mesh record in the 52-character layout; other records unchanged.
QString OudNetrecordOmzetten(const QString& record, const QString& soort);
// The loaded record of a support or sundry item restored to its width (the trim of the
// loader drops the leading blanks of its right-aligned fields).
QString GeladenRecord(const QString& record, const QString& soort);

// Fields of a record: positions from 1; past the end an empty text.
QString Deel(const QString& record, int van, int lengte);

// Values shown in the sub-frames of the records, each "####0".
struct Spiraalvelden { QString diameter, lengte, spoed, windingen; };  // boxes 701, 702, 703, 704
Spiraalvelden Spiralen(const QString& record, int eenheid);
QString Halvecircels(const QString& record, int eenheid);                          // box 710
struct Kwartvelden { QString lengte, radius; };                                     // boxes 720, 721
Kwartvelden Kwartcircels(const QString& record, int eenheid);
struct Netvelden { QString type, hoofd, verdeel, lengte, breedte, gewicht; };       // 420 to 424, 404
Netvelden Netten(const QString& record);

// The support label: "CONS" or "SUPP", a colon and the type.
QString Liggerlabel(const QString& soort, const QString& type);

} // namespace kk::editor
