/*
 * Builds and fills QTableWidget grids as the list windows do: MaakKolommen makes header captions,
 * alignments and widths from column specs, ZetCel copies a header's alignment onto each cell it
 * writes, and SorteerRooster reorders whole rows by one column. ZetCel needs MaakKolommen first
 * for that alignment.
 */
#include "core/Roosterkolommen.h"

#include "core/Twips.h"
#include "core/Lijstvenster.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace kk {

void MaakKolommen(QTableWidget* grid, const QStringList& specs)
{
    grid->clear();
    grid->setColumnCount(int(specs.size()));
    grid->setRowCount(0);
    for (int i = 0; i < specs.size(); ++i) {
        kk::Lijstvenster::Kolom k = kk::Lijstvenster::LeesKolom(specs[i]);
        auto* kop = new QTableWidgetItem(k.kop);
        kop->setTextAlignment(kk::Uitlijning(k.uitlijning));
        grid->setHorizontalHeaderItem(i, kop);
        // 1440 twips, for example, gives 96 pixels.
        grid->setColumnWidth(i, kk::Twips::NaarPixels(k.breedte));
    }
}

void ZetCel(QTableWidget* grid, int rij, int kolom, const QString& tekst)
{
    auto* cel = grid->item(rij, kolom);
    if (!cel) {
        cel = new QTableWidgetItem;
        cel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(rij, kolom, cel);
    }
    cel->setText(tekst);
    if (auto* kop = grid->horizontalHeaderItem(kolom)) {
        Qt::Alignment a = Qt::Alignment(kop->textAlignment());
        cel->setTextAlignment(a);
    }
}

void SorteerRooster(QTableWidget* grid, int kolom)
{
    const int rijen = grid->rowCount();
    const int kolommen = grid->columnCount();
    // Fewer than two rows have nothing to reorder.
    if (kolom < 0 || kolom >= kolommen || rijen < 2) return;
    QList<QList<QTableWidgetItem*>> inhoud;
    for (int r = 0; r < rijen; ++r) {
        QList<QTableWidgetItem*> rij;
        // takeItem detaches each item without deleting it, so the same items go back in their new
        // places.
        for (int c = 0; c < kolommen; ++c) rij << grid->takeItem(r, c);
        inhoud << rij;
    }
    QStringList sleutels;
    for (const auto& rij : inhoud) sleutels << (rij[kolom] ? rij[kolom]->text() : QString());
    // volgorde[r] names the old row that goes to row r.
    const QList<int> volgorde = kk::Sorteervolgorde(sleutels);
    for (int r = 0; r < rijen; ++r)
        for (int c = 0; c < kolommen; ++c) grid->setItem(r, c, inhoud[volgorde[r]][c]);
}

} // namespace kk
