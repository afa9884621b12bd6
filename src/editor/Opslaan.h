#pragma once
// The statements with which the editor saves a record: one UPDATE per level that writes every
// field of the level by the record's ID. Values come from the boxes as the screen shows them.
//
// Every text value is cut to its column and escaped for the quote that surrounds it; numbers
// are written as numbers whatever the box holds, so no typed value can change a statement.

#include <QString>
#include <functional>

namespace kk::editor {

// The text of box `index` as the screen shows it.
using Veldtekst = std::function<QString(int index)>;

// A number as statements write it where a blank leads: " 12", "-3.5".
QString Blankgetal(double waarde);

// The value forms of the save.
// T: the text between the quotes, at most `lengte` characters.
QString TekstWaarde(const QString& tekst, int lengte, const QString& aanhaling);
// T(S), a free text: its backslashes dropped, then as T.
QString VrijeTekstWaarde(const QString& tekst, int lengte, const QString& aanhaling);
// D: "dd-mm-yyyy" written "yyyy-mm-dd" between the quotes.
QString DatumWaarde(const QString& datum, const QString& aanhaling);
// N: a shown number (decimal comma) with a decimal point, unquoted.
QString GetalWaarde(const QString& getoond);
// L: a length shown in display units, written in millimetres after one blank.
QString LengteWaarde(const QString& getoond, int eenheid);

// The statements. A parent ID above 0 adds the parent assignment of a new record.
QString Projectopdracht(const Veldtekst& tekst, double id, const QString& aanhaling);
QString Onderdeelopdracht(const Veldtekst& tekst, double id, double projectID, const QString& aanhaling);
QString Tekeningopdracht(const Veldtekst& tekst, double id, double projectID, const QString& aanhaling);
QString Knikkaartopdracht(const Veldtekst& tekst, int fase, double id, double onderdeelID, const QString& aanhaling);
// vormfiguur: the post's shape string or record of 700 characters.
QString Postopdracht(const Veldtekst& tekst, const QString& vormfiguur, const QString& soort, const QString& posttabel,
                     double id, double knikkaartID, int eenheid, const QString& aanhaling);

} // namespace kk::editor
