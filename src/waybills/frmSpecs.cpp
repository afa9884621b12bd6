/*
 * Lists waybills with their project, date and weight in a four-column grid, lets the mouse select
 * rows, keeps the total of the selected weights and prints a weight statement per class for the
 * selected keys. The constructor lays out every widget in twips, and Geladen fills the grid
 * through Vullen. A selection exists only as the grey state of grid rows, set by Kleur and read by
 * IsGeselecteerd, both counting rows from 1. Each click recounts the total shown in Tekst. Printen
 * and Annuleren both walk those rows, and Printen also reads that total.
 */
#include "core/Database.h"
#include "waybills/frmSpecs.h"

#include "core/Dialogen.h"
#include "core/Lijstvenster.h"
#include "core/Opmaak.h"
#include "core/Twips.h"
#include "core/Vertaal.h"
#include "core/modKnikkaarten.h"
#include "waybills/Gewichtsopgave.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

using kk::Twips::NaarPixels;
using namespace kk::vrachtbrieven;

namespace {
constexpr int Kolommenbreedte = 8500;  // twips, the four columns together
const QString Venstertitel = QStringLiteral("Specificatie gewichten per vrachtbrief");
}

frmSpecs::frmSpecs(QWidget* ouder) : kk::Kindvenster(QStringLiteral("frmSpecs"), Venstertitel, ouder)
{
    cmdDefault = new QPushButton(QStringLiteral("default"), this);
    cmdDefault->setObjectName(QStringLiteral("cmdDefault"));
    Grid = new kk::Selectierooster(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setColumnCount(4);
    // Widths in twips: 1500 + 5000 + 1000 + 1000 = 8500, which is Kolommenbreedte. Gewicht is
    // right aligned, like its cells in Vullen.
    const struct { const char* kop; int breedte; Qt::Alignment uitlijning; } kolommen[] = {
        {"Vrachtbrief", 1500, Qt::AlignLeft}, {"Project", 5000, Qt::AlignLeft},
        {"Datum", 1000, Qt::AlignLeft}, {"Gewicht", 1000, Qt::AlignRight}};
    for (int k = 0; k < 4; ++k) {
        auto* kop = new QTableWidgetItem(QString::fromUtf8(kolommen[k].kop));
        kop->setTextAlignment(kolommen[k].uitlijning | Qt::AlignVCenter);
        Grid->setHorizontalHeaderItem(k, kop);
        Grid->setColumnWidth(k, NaarPixels(kolommen[k].breedte));
    }
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setSectionsClickable(false);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grey of a selected row is the selection; the view's own would hide it.
    Grid->setSelectionMode(QAbstractItemView::NoSelection);
    Grid->setWordWrap(false);
    // Numbers and dates show whole in this desktop's font: the date column grows to its text,
    // taken from the project column, and what stands behind a number is cut, never elided.
    Grid->setTextElideMode(Qt::ElideNone);
    // Needed width of a date plus 10 pixels. When that is more than the date column, the project
    // column gives up exactly the difference, so the four columns keep their total. For example, a
    // date needing 80 pixels in a 67-pixel column moves 13 pixels from column 1 to column 2.
    const int datum = Grid->fontMetrics().horizontalAdvance(QStringLiteral("00-00-0000")) + 10;
    if (datum > Grid->columnWidth(2)) {
        Grid->setColumnWidth(1, Grid->columnWidth(1) - (datum - Grid->columnWidth(2)));
        Grid->setColumnWidth(2, datum);
    }
    // Every mouse press on the rows goes through eventFilter, which takes it over entirely.
    Grid->viewport()->installEventFilter(this);
    Grid->setGeometry(0, NaarPixels(120), NaarPixels(Kolommenbreedte + 415), NaarPixels(5655));

    Tekst = new QLineEdit(this);
    Tekst->setObjectName(QStringLiteral("Tekst"));
    Tekst->setEnabled(false);
    Tekst->setAlignment(Qt::AlignRight);
    // The total box ends where the columns end: it starts at 8500 - 900 = 7600 twips and is 900
    // wide, with its caption 1500 twips further left.
    Tekst->setGeometry(NaarPixels(Kolommenbreedte - 900), NaarPixels(5760), NaarPixels(900), NaarPixels(285));
    Label = new QLabel(QStringLiteral("Totaal geselecteerd"), this);
    Label->setObjectName(QStringLiteral("Label"));
    Label->setGeometry(NaarPixels(Kolommenbreedte - 900 - 1500), NaarPixels(5760), NaarPixels(1440), NaarPixels(285));
    // The window is 555 twips wider than the columns. Printen sits 1500 twips in from that right
    // edge, and Annuleren 1100 twips left of Printen.
    const int breedte = Kolommenbreedte + 555;
    cmdPrinten = new QPushButton(QStringLiteral("&Printen"), this);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdPrinten->setGeometry(NaarPixels(breedte - 1500), NaarPixels(6240), NaarPixels(1000), NaarPixels(345));
    cmdAnnuleren = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    cmdAnnuleren->setGeometry(NaarPixels(breedte - 1500 - 1100), NaarPixels(6240), NaarPixels(1000), NaarPixels(345));
    cmdDefault->setGeometry(NaarPixels(120), NaarPixels(6240), NaarPixels(1000), NaarPixels(345));
    setTabOrder(cmdDefault, cmdPrinten);
    setTabOrder(cmdPrinten, cmdAnnuleren);
    connect(cmdPrinten, &QPushButton::clicked, this, &frmSpecs::Printen);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &frmSpecs::Annuleren);
    // The total starts at zero with a decimal comma, the same text Annuleren puts back.
    Tekst->setText(QStringLiteral("0,00"));
    kk::ZetVenstermaat(this, breedte, 6915);
}

void frmSpecs::Geladen()
{
    // Set after the load's translation: the caption stays as it is.
    setWindowTitle(Venstertitel);
    Vullen();
}

void frmSpecs::Vullen()
{
    // The wait cursor covers the read. On a DbFout it is restored before the message, and the grid
    // is then built with no rows.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<Opgaverij> rijen;
    try {
        rijen = Opgaverijen();
    } catch (const kk::DbFout& f) {
        QApplication::restoreOverrideCursor();
        modKnikkaarten::MeldFout(f);
        rijen.clear();
    }
    // The catch path has already restored the cursor; this restores only while an override cursor
    // is still set.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // One row per Opgaverij. Column 0 holds the key that Printen later collects for the selected
    // rows.
    Grid->setRowCount(int(rijen.size()));
    for (int r = 0; r < rijen.size(); ++r) {
        const QString cellen[] = {rijen[r].sleutel, rijen[r].project, rijen[r].datum, rijen[r].gewicht};
        for (int k = 0; k < 4; ++k) {
            auto* item = new QTableWidgetItem(cellen[k]);
            item->setTextAlignment((k == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            Grid->setItem(r, k, item);
        }
    }
    cmdDefault->hide();
    cmdPrinten->setFocus();
}

// Row rij counts from 1; the grey state is read from column 0 of table row rij - 1.
bool frmSpecs::IsGeselecteerd(int rij) const { return Grid->IsGrijs(rij - 1, 0); }

void frmSpecs::Kleur(int rij, bool geselecteerd) { Grid->ZetGeselecteerd(rij - 1, geselecteerd); }

// A press on the rows is consumed whether or not it hits a row. A right click clears the row's
// selection, and any other button sets it; then the total is recounted and the clicked cell made
// current.
bool frmSpecs::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grid->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        const int r = Grid->rowAt(int(m->position().y()));
        if (r >= 0) {
            // r + 1 because Kleur counts rows from 1.
            Kleur(r + 1, m->button() != Qt::RightButton);
            Telgewicht();
            // columnAt gives -1 outside the columns; clamping to 0 keeps the current cell valid.
            Grid->setCurrentCell(r, std::max(0, Grid->columnAt(int(m->position().x()))));
        }
        return true;
    }
    return kk::Kindvenster::eventFilter(o, e);
}

// Collects the weight texts of the grey rows, testing the weight cell itself, and lets
// Selectietotaal turn them into the shown total. With nothing grey, it gets an empty list.
void frmSpecs::Telgewicht()
{
    QStringList gewichten;
    for (int r = 0; r < Grid->rowCount(); ++r) {
        const QTableWidgetItem* item = Grid->item(r, 3);
        if (kk::Selectierooster::IsGrijs(item))
            gewichten << item->text();
    }
    Tekst->setText(Selectietotaal(gewichten));
}

void frmSpecs::Annuleren()
{
    // Clears every selected row, counting from 1 as IsGeselecteerd does.
    for (int r = 1; r <= Grid->rowCount(); ++r)
        if (IsGeselecteerd(r)) Kleur(r, false);
    // Some row stays current: the first when none was.
    if (Grid->rowCount() > 0 && Grid->currentRow() < 0) Grid->setCurrentCell(0, 0);
    Tekst->setText(QStringLiteral("0,00"));
    cmdPrinten->setFocus();
}

void frmSpecs::Printen()
{
    // The check reads the shown total, not the rows: a total that reads as zero stops the print
    // before anything is read.
    if (modAlgemeen::Val(lW2S(Tekst->text())) == 0) {
        kk::MsgBox(modKnikkaarten::Vertaalmelding(QStringLiteral("Er is niets geselecteerd")));
        return;
    }
    QStringList sleutels;
    // The keys are the column 0 texts of the grey rows, in grid order.
    for (int r = 1; r <= Grid->rowCount(); ++r)
        if (IsGeselecteerd(r)) sleutels << Grid->item(r - 1, 0)->text();
    // Kept so the grid can be put back on the same row after printing.
    const int huidig = Grid->currentRow();
    std::map<QString, Gewichtsklassen> klassen;
    // Everything is read before the job begins: a failed statement prints nothing.
    try {
        klassen = TelGewichten(sleutels);
    } catch (const kk::DbFout& f) {
        modKnikkaarten::MeldFout(f);
        return;
    }
    // Printed under the window title, with the keys in grid order and the classes counted for
    // them.
    PrintGewichtsopgave(windowTitle(), sleutels, klassen);
    if (huidig >= 0) Grid->setCurrentCell(huidig, std::max(0, Grid->currentColumn()));
}
