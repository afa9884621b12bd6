#pragma once
// The catalogue table STAAF as the catalogue editor and the shape browser read and write it:
// moving through the shapes by number, saving a drawing under a number, deleting a shape.

#include "core/Opslag.h"
#include "shapes/Vormfiguur.h"

#include <QList>
#include <QString>
#include <optional>

namespace kk::vormen {

struct Staafrij {
    qint64 id = 0;
    QString nummer;  // NUMID
    Vormfiguur figuur;
};

// The steps of the editor's arrows and its look-up.
enum class Staafrichting { Eerste = 0, Vorige = 1, Volgende = 2, Laatste = 3, Exact = 4 };

// The shape a step leads to from the shape numbered huidig; none for the empty state. Without a
// current number first and previous start at the first shape, the others at the last; previous
// from the first and next from the last wrap around. A look-up of a number that is not there
// returns to vorig, once. Throws DbFout.
std::optional<Staafrij> ZoekStaaf(DbVerbinding& verbinding, Staafrichting richting, const QString& huidig,
                                  const QString& vorig = QString());

enum class Staafopslag {
    Opgeslagen,
    Verdwenen,  // the shape being saved over was deleted elsewhere: nothing written
};
struct Staafopslagresultaat {
    Staafopslag uitkomst = Staafopslag::Opgeslagen;
    qint64 id = 0;  // the row that now holds the drawing
};

// Saves the drawing under the number: over the shape of that number when there is one, else as
// a new shape. getoond is the shape the editor showed: saving under its number when its row is
// gone means another workstation deleted it, which is reported rather than silently undone.
// A save whose answer is lost is looked up by the number holding this drawing (kk::Bewaar); found
// so, its ID is not known (0): the editor reads the shape by its number.
Opslag<Staafopslagresultaat> SlaStaafOp(DbVerbinding& verbinding, const QString& nummer, const Vormfiguur& figuur,
                                        const Staafrij& getoond);

// Deletes the shape of that ID (none for 0), through kk::Bewaar.
Opslaguitkomst VerwijderStaaf(DbVerbinding& verbinding, qint64 id);

// The shapes of exactly aantalDelen segments, in number order. Throws DbFout.
QList<Staafrij> StavenMetDelen(DbVerbinding& verbinding, int aantalDelen);

} // namespace kk::vormen
