/*
 * Shared helpers for the folder's grids and list windows. MaakKolommen lays out a QTableWidget
 * from column specs, and ZetCel fills its cells with the header's alignment. SorteerRooster
 * reorders whole rows. The rest trims range bounds and fixed-width fields and sets the buttons of
 * a child window's frame.
 */
#include "masterdata/Rooster.h"

#include "core/Tekens.h"
#include "core/Twips.h"
#include "core/Lijstvenster.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace kk::stamtabellen {

void MaakKolommen(QTableWidget* grid, const QStringList& specs)
{
    // Clears items and header items and sets the row count to 0, so earlier cells are dropped and
    // the grid starts empty.
    grid->clear();
    grid->setColumnCount(int(specs.size()));
    grid->setRowCount(0);
    for (int i = 0; i < specs.size(); ++i) {
        kk::Lijstvenster::Kolom k = kk::Lijstvenster::LeesKolom(specs[i]);
        auto* kop = new QTableWidgetItem(k.kop);
        kop->setTextAlignment(kk::Uitlijning(k.uitlijning));
        grid->setHorizontalHeaderItem(i, kop);
        // Widths in the spec are in twips and become pixels here.
        grid->setColumnWidth(i, kk::Twips::NaarPixels(k.breedte));
    }
}

void ZetCel(QTableWidget* grid, int rij, int kolom, const QString& tekst)
{
    auto* cel = grid->item(rij, kolom);
    if (!cel) {
        cel = new QTableWidgetItem;
        // New cells can be selected but not edited.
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
    // Nothing is done for a column outside the grid or for fewer than two rows.
    if (kolom < 0 || kolom >= kolommen || rijen < 2) return;
    QList<QList<QTableWidgetItem*>> inhoud;
    for (int r = 0; r < rijen; ++r) {
        QList<QTableWidgetItem*> rij;
        // takeItem moves each item out of the grid, so the same items can be put back in the new
        // order.
        for (int c = 0; c < kolommen; ++c) rij << grid->takeItem(r, c);
        inhoud << rij;
    }
    QStringList sleutels;
    // A missing cell sorts as an empty key.
    for (const auto& rij : inhoud) sleutels << (rij[kolom] ? rij[kolom]->text() : QString());
    const QList<int> volgorde = kk::Sorteervolgorde(sleutels);
    // volgorde[r] is the old row that lands on row r, so with keys b, a sorted ascending the order
    // is 1, 0.
    for (int r = 0; r < rijen; ++r)
        for (int c = 0; c < kolommen; ++c) grid->setItem(r, c, inhoud[volgorde[r]][c]);
}

kk::Lijstbereik Bereik10(const QString& van, const QString& tm)
{
    return {van.left(10).trimmed(), tm.left(10).trimmed()};
}

kk::Lijstbereik Projectbereik(const QString& van, const QString& tm, int breedte)
{
    breedte = std::max(breedte, 0);
    // leftJustified with truncation pads or cuts each bound to exactly the width: 12 at width 4
    // gives 12 and two blanks. A negative width gives empty bounds.
    return {van.leftJustified(breedte, ' ', true), tm.leftJustified(breedte, ' ', true)};
}

QString LaatsteTekens(const QString& tekst, int n)
{
    const QList<uint> tekens = tekst.toUcs4();
    // Counts code points, so a surrogate pair is one character. An n at or past the length gives
    // the whole text, and a negative n an empty one.
    if (n >= tekens.size()) return tekst;
    n = std::max(0, n);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(tekens.constData() + tekens.size() - n), n);
}

QString Vakbreedte(const QString& tekst, int n)
{
    const QString deel = kk::KnipTekens(tekst, n);
    return deel + QString(std::max(0, n - kk::AantalTekens(deel)), ' ');
}

void VasteRand(QWidget* venster)
{
    if (auto* kader = qobject_cast<QMdiSubWindow*>(venster->parentWidget()))
        kader->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint);
}

} // namespace kk::stamtabellen
