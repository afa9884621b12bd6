#pragma once
// The base of every list window: a child window named "frmLijst..." with the grid `Grid` and
// the label `Letter` that shows the grid's font size. The main window's font-size and
// list-print commands work on any such window through these two controls.
//
// Row 0 of `Grid` holds the column captions, the data rows follow from row 1, as on a grid
// with one fixed row. Row 0 is a real row, so that row numbers are the same as everywhere
// else in the program, but it is kept hidden and the grid's column header shows its texts:
// the captions so stay in view while the rows scroll.

#include "core/Kindvenster.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>

class QLabel;
class QTableWidget;

namespace kk {

// A colour as the program stores colour numbers: red + green * 256 + blue * 65536.
QColor VbKleur(double waarde);

// The order in which rows with these keys stand once sorted ascending as every grid of the
// program sorts: positions into sleutels. Two keys compare as Lijstvenster::VergelijkCellen
// compares them; equal keys keep their order.
QList<int> Sorteervolgorde(const QStringList& sleutels);

// The alignment codes of the program's grids: 0-2 left, 3-5 centred, 6-8 right (top, middle,
// bottom); a column description's 1 is so left and its 7 right, both in the middle.
Qt::Alignment Uitlijning(int code);

class Lijstvenster : public Kindvenster {
    Q_OBJECT
public:
    // naam must begin with "frmLijst". Opens 11775 x 4545 twips.
    Lijstvenster(const QString& naam, const QString& titel, QWidget* ouder = nullptr);

    QTableWidget* Grid = nullptr;
    QLabel* Letter = nullptr;

    // ---- columns ----------------------------------------------------------------------------
    // A column description: alignment digit (1 left, 7 right), four-digit width in twips,
    // then the caption.
    struct Kolom {
        int uitlijning = 1;
        int breedte = 0;
        QString kop;
    };
    static Kolom LeesKolom(const QString& beschrijving);
    // Makes one column per description, the captions in row 0 as they stand; the data rows
    // are removed. Captions that the window translates it passes already translated.
    void ZetKolommen(const QStringList& beschrijvingen);
    // The same, each caption first translated as a word of kind "txt" (empty Dutch text); a
    // failed look-up keeps the caption.
    void ZetVertaaldeKolommen(const QStringList& beschrijvingen);

    // The width of a column as described, in twips. On screen a column is at least as wide as
    // its caption and its longest text in the font they are drawn with; the description's
    // width is what the list print uses.
    int Kolombreedte(int kolom) const;  // twips
    // Fits every column anew to its description and its texts, after a change of font.
    void KolommenAanpassen();
    int Kolomuitlijning(int kolom) const;  // 1 or 7

    // ---- rows and cells ---------------------------------------------------------------------
    // The number of rows, row 0 included; new rows are empty, row 0 stays.
    void ZetAantalRijen(int rijen);
    int AantalRijen() const;
    // Appends a data row with these texts; returns its row number.
    int VoegRijToe(const QStringList& teksten);
    void ZetTekst(int rij, int kolom, const QString& tekst);
    QString Tekst(int rij, int kolom) const;
    // The back colour of every cell of a row, and of one cell (white when none was set).
    void ZetRijkleur(int rij, const QColor& kleur);
    // The data rows anew from row 1, each with its texts from column 0 and the back colour of
    // every cell: what ZetAantalRijen, ZetTekst and ZetRijkleur do, with each cell made whole
    // before it goes in and each column fitted to its texts once, at the end.
    void VulRijen(const QList<QStringList>& teksten, const QList<QColor>& kleuren);
    void ZetAchtergrond(int rij, int kolom, const QColor& kleur);
    QColor Achtergrond(int rij, int kolom) const;
    // Empties every cell, the captions of row 0 included.
    void WisTeksten();

    // ---- sorting ----------------------------------------------------------------------------
    // Sorts the data rows ascending by one column, row 0 staying in place; two cells compare
    // as numbers when both read as numbers, otherwise as texts. Equal cells keep their order.
    void SorteerOpKolom(int kolom);
    // <0, 0, >0 as a sorts before, with or after b.
    static int VergelijkCellen(const QString& a, const QString& b);

    // ---- the window ---------------------------------------------------------------------------
    // The window's size in twips, without the frame the main window puts around it.
    int VensterBreedte() const;
    int VensterHoogte() const;
    void ZetVensterBreedte(int twips);
    void ZetVensterHoogte(int twips);
    // The font size that `Letter` shows (8 when it shows no number).
    int Lettergrootte() const;

protected:
    // A click on a column caption. By default the column becomes the current column and the
    // rows are sorted by it; a list that keeps its order overrides this.
    virtual void KopGeklikt(int kolom);

    void Geladen() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Schikken();         // the grid 100 twips narrower and 500 lower than the window
    void RuimVoorKolommen(); // widens the window to show every column, as far as there is room
    void KoppenBijwerken();  // row 0 to the column header
    QList<int> breedtes;     // twips, per column
    QList<int> uitlijningen;
    bool bijwerken = false;
    bool breedteZetten = false;
    void ZetPixelbreedte(int kolom, int twips);
    // The pixels the cell's text needs; 0 when it plainly fits in past pixels.
    int Celbreedte(int rij, int kolom, int past = 0) const;
    // The grid font's widest character, kept while the font stays.
    mutable QFont gemetenFont;
    mutable int breedsteTeken = 0;
    void Verbreed(int kolom, int pixels);
};

// Sets the font size of a list window: `Letter` shows it and every cell of `Grid`, row 0
// included, gets it. False, with nothing changed, when the window is no list window.
bool ZetLettergrootte(QWidget* venster, int grootte);
// The size of a child window in pixels, without the frame the main window puts around it.
QSize Venstermaat(QWidget* venster);
// Sizes a child window to this width and height in twips, its frame in the main window around it.
void ZetVenstermaat(QWidget* venster, int breedte, int hoogte);
// True when the window's name begins with "frmLijst" (in any case).
bool IsLijstvenster(const QWidget* venster);

} // namespace kk
