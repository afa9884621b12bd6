#pragma once
#include <QString>

namespace modKnikkaarten {
// The WEKEN key ("yyyy-mm-dd") of a delivery date written "dd-mm-yy" or "dd-mm-yyyy"; empty
// when the text is no such date.
QString Weeksleutel(const QString& datum);
// Adds a weight change to the planned weight of a delivery date; a date without a WEKEN row
// books nothing. The addition happens in the statement, so bookings of several workstations
// on one date add up.
void BoekWeekgewicht(const QString& datum, double wijziging);
}
