#pragma once
// The recalculation of a whole project: every post's weights with the project's specific
// weight, then every schedule's weight, booked on the planned weights when planning is on.

#include "core/Opslag.h"
#include "core/Posttabel.h"

#include <QString>

namespace kk::editor {

// Recalculates the posts of the project's schedules in its post table and then the schedules'
// weights (the net weights when netto, else the gross). A zero soortgewicht becomes 0.008,
// also for the caller. Mesh, support and construction posts take their weight of one piece
// from their master table when their type is still there. Throws kk::DbFout.
void HerberekenProject(kk::DbVerbinding& verbinding, double projectID, const kk::Posttabel& posttabel, bool netto,
                       bool planning, double& soortgewicht);

// The same on the program's connection, through kk::Bewaar. Run again it gives the same: every
// weight is computed from what is stored, and a booking is the change from the stored weight, so
// it leaves nothing to look for.
kk::Opslag<bool> Herbereken(double projectID, const kk::Posttabel& posttabel, bool netto, bool planning,
                            double& soortgewicht);

} // namespace kk::editor
