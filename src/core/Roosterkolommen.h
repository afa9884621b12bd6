#pragma once
// The grids of the lists and the search windows that are no list window of their own: columns
// from the list windows' column specs, cells aligned as their column, and the grid's sort.

#include <QString>
#include <QStringList>

class QTableWidget;

namespace kk {

// Columns from the column specs of the list windows, on a grid whose header carries the
// captions and whose rows are all data rows.
void MaakKolommen(QTableWidget* grid, const QStringList& specs);
// Sets a data cell (row from 0) with its column's alignment.
void ZetCel(QTableWidget* grid, int rij, int kolom, const QString& tekst);

// Sorts the rows ascending by the column as the list windows sort theirs; equal rows keep
// their order.
void SorteerRooster(QTableWidget* grid, int kolom);

} // namespace kk
