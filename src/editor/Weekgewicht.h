#pragma once
// Schedule weights and the planned weight per delivery date (WEKEN).

#include "core/Opslag.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace modKnikkaarten {
// The WEKEN key ("yyyy-mm-dd") of a delivery date written "dd-mm-yy" or "dd-mm-yyyy"; empty
// when the text is no such date.
QString Weeksleutel(const QString& datum);
// Adds a weight change to the planned weight of a delivery date; a date without a WEKEN row
// books nothing. The addition happens in the statement, so bookings of several workstations
// on one date add up.
void BoekWeekgewicht(const QString& datum, double wijziging);
// The same on a given connection.
void BoekWeekgewicht(kk::DbVerbinding& verbinding, const QString& datum, double wijziging);
}

namespace kk::editor {

// Books as modKnikkaarten::BoekWeekgewicht within the caller's transaction. A booking that fails
// (refused, a lock wait timed out, a break) is thrown: the caller's save fails whole.
void BoekInTransactie(kk::DbVerbinding& verbinding, const QString& datum, double wijziging);

// Sums the net (netto) or gross weights of a schedule's posts into KNIKKAART.GEWICHT and, with
// planning on, books the change from the weight stored before on the schedule's stored delivery
// date, both read under the schedule's lock in one transaction (another workstation may have saved
// the schedule since the screen loaded it), through kk::Bewaar: its answer is the schedule and its
// new weight. A failed booking or update fails the save: nothing of it is stored. Run again after
// a save whose outcome was unknown (the screen keeps onbeslist), it books only what changed since
// the one found stored, and never throws kk::DbFout: every read is part of the save.
struct Knikkaartgewicht {
    double knikkaartID = 0;
    double gewicht = 0;  // the new weight
};
kk::Opslag<Knikkaartgewicht> BewaarKnikkaartgewicht(const QString& posttabel, double knikkaartID, bool netto,
                                                    bool planning, std::optional<kk::Openstaand<Knikkaartgewicht>>& onbeslist);

// Rebuilds every planned weight from the schedules, through kk::Bewaar: WEKEN to 0, a schedule
// without delivery date gets today's, each schedule's weight booked on its date; one transaction.
kk::Opslag<bool> HerberekenPlanning();

// One post as the recalculation of a project reads it.
struct Herberekenpost {
    QString soort, diameter, aantal;
    double lengte = 0, klengte = 0, klengte2 = 0, egewicht = 0;  // millimetres, kilograms
};
// The assignments that recalculate a post's weights with the specific weight (a zero one
// becomes 0.008, also for the caller); empty when the post keeps its values. record: the
// mesh, support or construction record rebuilt from its master table, when the type is there.
QString Herberekentoewijzingen(const Herberekenpost& post, double& soortgewicht,
                               const std::optional<QString>& record, const QString& aanhaling);
// The same assignments as column and value, in that order.
QList<QPair<QString, QString>> Herberekenwaarden(const Herberekenpost& post, double& soortgewicht,
                                                 const std::optional<QString>& record, const QString& aanhaling);

} // namespace kk::editor
