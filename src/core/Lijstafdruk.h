#pragma once
// The list print: the grid of a list window as a paged list on the printer of role "Lijsten".

#include <QList>
#include <QString>

class QWidget;

namespace kk {

// The characters that fit a column: its width divided by (size x 12.5), a half going to the
// even neighbour. 0 when the size is not above 0.
int Kolomlengte(int breedte, int grootte);
// A cell text aligned to n characters: alignment 1 pads or cuts at the end; any other
// alignment adds one blank and pads at the front or cuts the beginning.
QString LijstUitlijnen(const QString& tekst, int n, int uitlijning);

// The smallest font size a list is narrowed to.
constexpr int KleinsteLijstgrootte = 6;

// How a list's columns go on paper: every column, turned to landscape when they are wider than
// the portrait page, and narrowed in proportion with the font when wider than landscape too.
struct Lijstmaat {
    bool liggend = false;
    int grootte = 8;
    QList<int> breedtes;  // twips per column, as printed
};
// breedtes: the columns' own widths; the widths are the printable widths of the page in
// portrait and in landscape.
Lijstmaat PasLijst(const QList<int>& breedtes, int grootte, double staandeBreedte, double liggendeBreedte);

// Prints the list window's grid, page by page, every column on the paper. Does nothing for a
// window that is no list window (nullptr included).
void LijstPrinten(QWidget* venster);

} // namespace kk
