#pragma once
// The list print: the grid of a list window as a paged list on the printer of role "Lijsten".

#include <QString>

class QWidget;

namespace kk {

// The characters that fit a column: its width divided by (size x 12.5), a half going to the
// even neighbour. 0 when the size is not above 0.
int Kolomlengte(int breedte, int grootte);
// A cell text aligned to n characters: alignment 1 pads or cuts at the end; any other
// alignment adds one blank and pads at the front or cuts the beginning.
QString LijstUitlijnen(const QString& tekst, int n, int uitlijning);

// Prints the list window's grid, page by page. Does nothing for a window that is no list
// window (nullptr included); asks before narrowing a window wider than the page.
void LijstPrinten(QWidget* venster);

} // namespace kk
