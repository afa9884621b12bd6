#pragma once
// The overview of the selected schedules with their weights per list kind, one line each, on
// the printer of role "Lijsten"; and the older way of counting a schedule's posts for the
// totals lists. Neither has a way in from the screens: the selection screen keeps their
// button out of sight.

#include "core/Posttabel.h"
#include "printing/Staatberekening.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace kk::overzicht {

// A row of the selection grid as it shows: the part (only on a part's first row), the schedule
// text, the weight and the cut, stirrup-automat, bending-machine and weld weights as shown,
// and whether the row is selected.
struct Overzichtrij {
    QString onderdeel;
    QString kaart;
    std::array<QString, 5> waarden;
    bool geselecteerd = false;
};

// Prints the selected rows under the company name, the caption of the screen (wat), the
// date, time and page; then "Totaal" with the selected totals as the totals grid shows them.
void DrukOverzicht(const QString& wat, const QList<Overzichtrij>& rijen, const std::array<QString, 5>& totalen);

// Empties the list and counts a schedule's posts into level 0 of the weights: into the totals
// list's buckets when totaalstaat, else into the diameter list's.
void VulLijst(QStringList& lijst, bool totaalstaat, const QList<kk::staten::Staatpost>& posten,
              kk::staten::Gewichten& gewichten);
// The same for a schedule read from the post table, gross weights when bruto. Throws kk::DbFout.
void VulLijst(QStringList& lijst, bool totaalstaat, const Posttabel& posttabel, qlonglong kaartID, bool bruto,
              kk::staten::Gewichten& gewichten);

} // namespace kk::overzicht
