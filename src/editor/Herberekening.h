#pragma once
// The recalculation of a whole project: every post's weights with the project's specific
// weight, then every schedule's weight, booked on the planned weights when planning is on.

#include "core/Opslag.h"
#include "core/Posttabel.h"

#include <QString>

namespace kk::editor {

// Recalculates, through kk::Bewaar and in one transaction, the posts of the project's schedules
// in its post table and then the schedules' weights (the net weights when netto, else the gross),
// each weight's change booked on the planned weight of its delivery date when planning is on. A
// zero soortgewicht becomes 0.008, also for the caller. Mesh, support and construction posts take
// their weight of one piece from their master table when their type is still there. Any statement
// that fails fails the whole: nothing of it is stored. Run again it gives the same: every weight is
// computed from what is stored, and a booking is the change from the schedule's weight as stored,
// read under its lock.
kk::Opslag<bool> Herbereken(double projectID, const kk::Posttabel& posttabel, bool netto, bool planning,
                            double& soortgewicht);

} // namespace kk::editor
