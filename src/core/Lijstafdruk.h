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

// The smallest font size a list is narrowed to, and a text printed smaller to stay whole.
inline constexpr int KleinsteLijstgrootte = 6;

// The characters of a cell text that are printed whole, never cut: the word at the side its
// column keeps, the last of a right-aligned text and the first of a left-aligned one (blanks
// before it included) with the words without a letter after it, each with a blank after it: a
// number, a code or a bar's "8 - 150" stays whole and apart from the next column, while a
// description may lose its end.
int HeleTekens(const QString& tekst, int uitlijning);
// The characters a column of this width holds: Kolomlengte, and no more than characters of the
// printed width teken (twips; 0 when unknown) fit in it.
int Kolomtekens(int breedte, int grootte, double teken);

// How a list's columns go on paper: every column, turned to landscape when they are wider than
// the portrait page, and narrowed in proportion with the font when wider than landscape too.
// A column too narrow for the words its texts print whole is widened within the page; where
// the page has no room left, those texts print smaller, and where that would go below
// KleinsteLijstgrootte a portrait page is turned for more room.
struct Lijstmaat {
    bool liggend = false;
    int grootte = 8;
    QList<int> breedtes;  // twips per column, as printed
};
// breedtes: the columns' own widths; the widths are the printable widths of the page in
// portrait and in landscape. nodig: per column the most characters a row prints whole
// (HeleTekens; none given, nothing is widened); tekenPerPunt: a character's printed width in
// twips per point of the font.
Lijstmaat PasLijst(const QList<int>& breedtes, int grootte, double staandeBreedte, double liggendeBreedte,
                   const QList<int>& nodig = {}, double tekenPerPunt = 0);

// Prints the list window's grid, page by page, every column on the paper. Does nothing for a
// window that is no list window (nullptr included).
void LijstPrinten(QWidget* venster);

} // namespace kk
