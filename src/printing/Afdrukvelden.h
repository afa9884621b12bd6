#pragma once
// The small text rules the prints share for their fields and columns.

#include <QString>

namespace kk::afdruk {

// Characters van .. van+lengte-1 (from 1); past the end an empty text.
QString Stuk(const QString& tekst, int van, int lengte);
// The first n characters of the text, padded with blanks to n.
QString Links(const QString& tekst, int n);
// A number laid out by a mask such as "####0".
QString Masker(double waarde, const QString& masker);
// The whole part of a record field in the length unit, as the mask "####0" lays it out.
QString HeelInEenheid(const QString& veld, int eenheid);

} // namespace kk::afdruk
