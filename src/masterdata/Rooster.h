#pragma once
// What the folder's windows share: grid columns described by a column spec, the grid's generic
// sort, the ranges of the list windows, fields of fixed width in characters, and a window's
// fixed border.

#include "core/Bereikvenster.h"

#include <QString>
#include <QStringList>
#include <Qt>
#include <utility>

class QKeyEvent;
class QTableWidget;
class QWidget;

namespace kk::stamtabellen {

// Columns from the column specs of the list windows, on a grid whose header carries the
// captions and whose rows are all data rows.
void MaakKolommen(QTableWidget* grid, const QStringList& specs);
// Sets a data cell (row from 0) with its column's alignment.
void ZetCel(QTableWidget* grid, int rij, int kolom, const QString& tekst);

// Sorts the rows ascending by the column as the list windows sort theirs; equal rows keep
// their order.
void SorteerRooster(QTableWidget* grid, int kolom);

// The range of the projects and waybill lists: from and to, each cut to 10 characters, without
// blanks around.
kk::Lijstbereik Bereik10(const QString& van, const QString& tm);
// The range of the schedule list: from and to project, each cut to the width and filled with
// blanks to it.
kk::Lijstbereik Projectbereik(const QString& van, const QString& tm, int breedte);

// The last n characters of the text.
QString LaatsteTekens(const QString& tekst, int n);

// The first n characters of the text (a character outside the basic plane is never cut in
// half), filled with blanks to n characters.
QString Vakbreedte(const QString& tekst, int n);

// A child window with a fixed border: its frame in the main window gets neither a minimise nor
// a maximise button.
void VasteRand(QWidget* venster);

} // namespace kk::stamtabellen
