#pragma once
// Grid columns described by a column spec, the grid's generic sort and the list range that a
// range dialog hands its list window.

#include <QString>
#include <QStringList>
#include <Qt>
#include <utility>

class QTableWidget;
class QWidget;

namespace kk::stamtabellen {

// The grid alignment codes: 0-2 left, 3-5 centred, 6-8 right (top, middle, bottom).
Qt::Alignment Uitlijning(int code);

// Columns from the column specs of the list windows, on a grid whose header carries the
// captions and whose rows are all data rows.
void MaakKolommen(QTableWidget* grid, const QStringList& specs);
// Sets a data cell (row from 0) with its column's alignment.
void ZetCel(QTableWidget* grid, int rij, int kolom, const QString& tekst);

// Sorts the rows ascending by the column as the list windows sort theirs; equal rows keep
// their order.
void SorteerRooster(QTableWidget* grid, int kolom);

// The range of the projects and waybill lists: from and to, each left-aligned in 10.
QString Bereik10(const QString& van, const QString& tm);
std::pair<QString, QString> LeesBereik10(const QString& bereik);
// The range of the schedule list: from and to project, each left-aligned in the width.
QString Projectbereik(const QString& van, const QString& tm, int breedte);
std::pair<QString, QString> LeesProjectbereik(const QString& bereik, int breedte);

// A child window with a fixed border: its frame in the main window gets neither a minimise nor
// a maximise button.
void VasteRand(QWidget* venster);

} // namespace kk::stamtabellen
