/*
 * A list-window base on a Kindvenster whose QTableWidget keeps a hidden row 0 holding the column
 * captions, with data rows from 1. ZetVertaaldeKolommen builds the columns and translated captions
 * and remembers each column's width and alignment for Kolombreedte and Kolomuitlijning.
 * ZetAantalRijen, ZetTekst and ZetRijkleur fill the rows. A header click sorts only the data rows
 * while row 0 stays on top.
 */
#include "masterdata/TijdelijkLijstvenster.h"

#include "core/Database.h"
#include "core/Twips.h"
#include "core/Vertaal.h"
#include "masterdata/Rooster.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

using kk::Twips::NaarPixels;
using kk::Twips::VanPixels;

namespace kk {

QColor VbKleur(double waarde)
{
    // The low byte is red, the next green and the third blue: 255 gives pure red, 65280 pure
    // green.
    auto w = static_cast<unsigned long>(waarde);
    return QColor(int(w & 0xFF), int((w >> 8) & 0xFF), int((w >> 16) & 0xFF));
}

Lijstvenster::Lijstvenster(const QString& naam, const QString& titel, QWidget* ouder) : Kindvenster(naam, titel, ouder)
{
    Letter = new QLabel(QStringLiteral("8"), this);
    Letter->setObjectName(QStringLiteral("Letter"));
    Grid = new QTableWidget(1, 0, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    // Row 0 exists from the start and stays hidden.
    Grid->setRowHidden(0, true);
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) { KopGeklikt(k); });
    resize(NaarPixels(11775), NaarPixels(4545));
}

void Lijstvenster::ZetVertaaldeKolommen(const QStringList& beschrijvingen)
{
    Grid->setRowCount(1);
    Grid->setColumnCount(int(beschrijvingen.size()));
    breedtes.clear();
    uitlijningen.clear();
    for (int i = 0; i < beschrijvingen.size(); ++i) {
        auto k = stamtabellen::LeesKolomspec(beschrijvingen[i]);
        try {
            // A database error during translation leaves the caption as the spec gives it.
            k.kop = modKnikkaarten::Vertaal(k.kop, QStringLiteral("txt"), QString());
        } catch (const DbFout&) {
        }
        breedtes << k.breedte;
        uitlijningen << k.uitlijning;
        Grid->setColumnWidth(i, NaarPixels(k.breedte));
        // The caption also goes into hidden row 0.
        ZetTekst(0, i, k.kop);
        Grid->setHorizontalHeaderItem(i, new QTableWidgetItem(k.kop));
    }
    Grid->setRowHidden(0, true);
}

void Lijstvenster::ZetAantalRijen(int rijen)
{
    // At least one row is kept so the hidden caption row survives: asking for 0 rows gives 1.
    Grid->setRowCount(std::max(1, rijen));
    Grid->setRowHidden(0, true);
}

int Lijstvenster::AantalRijen() const { return Grid->rowCount(); }

void Lijstvenster::ZetTekst(int rij, int kolom, const QString& tekst)
{
    // Cells outside the grid are ignored; an empty cell gets a new item.
    if (rij < 0 || kolom < 0 || rij >= Grid->rowCount() || kolom >= Grid->columnCount()) return;
    if (auto* item = Grid->item(rij, kolom)) item->setText(tekst);
    else Grid->setItem(rij, kolom, new QTableWidgetItem(tekst));
}

QString Lijstvenster::Tekst(int rij, int kolom) const
{
    auto* item = Grid->item(rij, kolom);
    return item ? item->text() : QString();
}

void Lijstvenster::ZetRijkleur(int rij, const QColor& kleur)
{
    for (int k = 0; k < Grid->columnCount(); ++k) {
        // Empty cells get an item first, so the whole row takes the colour.
        if (!Grid->item(rij, k)) ZetTekst(rij, k, QString());
        if (auto* item = Grid->item(rij, k)) item->setBackground(kleur);
    }
}

QColor Lijstvenster::Achtergrond(int rij, int kolom) const
{
    auto* item = Grid->item(rij, kolom);
    // Without a cell or a brush, the background counts as white.
    if (!item || item->background().style() == Qt::NoBrush) return QColor(Qt::white);
    return item->background().color();
}

void Lijstvenster::SorteerOpKolom(int kolom)
{
    // Needs the caption row plus at least two data rows. Row 0's captions are taken out and the
    // row removed, so SorteerRooster sees only data rows; the captions go back on a new row 0
    // afterwards.
    if (Grid->rowCount() < 3) return;
    auto kop = Grid->takeItem(0, kolom == 0 ? 0 : 0);
    QList<QTableWidgetItem*> koppen;
    koppen << kop;
    for (int k = 1; k < Grid->columnCount(); ++k) koppen << Grid->takeItem(0, k);
    Grid->removeRow(0);
    stamtabellen::SorteerRooster(Grid, kolom);
    Grid->insertRow(0);
    for (int k = 0; k < koppen.size(); ++k) Grid->setItem(0, k, koppen[k]);
    Grid->setRowHidden(0, true);
}

// A column outside the stored lists gives width 0 and alignment 1.
int Lijstvenster::Kolombreedte(int kolom) const { return breedtes.value(kolom); }
int Lijstvenster::Kolomuitlijning(int kolom) const { return uitlijningen.value(kolom, 1); }

void Lijstvenster::KopGeklikt(int kolom)
{
    // The current cell moves to at least row 1, so it never sits on the hidden row.
    Grid->setCurrentCell(std::max(1, Grid->currentRow()), kolom);
    SorteerOpKolom(kolom);
}

// Measures the frame around the window, in twips.
int Lijstvenster::VensterBreedte() const { return VanPixels(Kader(const_cast<Lijstvenster*>(this))->width()); }

void Lijstvenster::ZetVensterBreedte(int twips)
{
    QWidget* kader = Kader(this);
    kader->resize(NaarPixels(twips), kader->height());
}

void Lijstvenster::resizeEvent(QResizeEvent* e)
{
    Kindvenster::resizeEvent(e);
    // The grid keeps a margin to the right and at the bottom, and its size never goes below zero.
    Grid->resize(std::max(0, width() - NaarPixels(100)), std::max(0, height() - NaarPixels(500)));
}

} // namespace kk
