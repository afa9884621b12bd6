#pragma once
// What the folder's windows share: grid columns described by a column spec, the grid's generic
// sort, the list range that a range dialog hands its list window, fields of fixed width in
// characters, and which keys type into a box.

#include <QString>
#include <QStringList>
#include <Qt>
#include <utility>

class QKeyEvent;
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

// The last n characters of the text.
QString LaatsteTekens(const QString& tekst, int n);

// The first n characters of the text (a character outside the basic plane is never cut in
// half), filled with blanks to n characters.
QString Vakbreedte(const QString& tekst, int n);

// A key that changes a box's text as typing does: a typed character (never one held with Alt
// or Ctrl alone, kk::IsTekstToets) or a plain Backspace.
bool IsTypToets(const QKeyEvent* toets);
// An access key whose button is off or missing: the box must not take its letter.
bool IsLosseAlttoets(const QKeyEvent* toets);

// A child window with a fixed border: its frame in the main window gets neither a minimise nor
// a maximise button.
void VasteRand(QWidget* venster);

} // namespace kk::stamtabellen
