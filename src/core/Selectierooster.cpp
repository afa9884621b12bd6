/*
 * Keeps a grid's selection in its cells' backgrounds, grey for selected and white otherwise, and
 * sends mouse presses to one callback instead of the table. ZetMuisklik installs event filters on
 * the cell area and the caption bar; eventFilter then reports each press with its row counted from
 * 1, or 0 on a caption, and consumes it.
 */
#include "core/Selectierooster.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace kk {

Selectierooster::Selectierooster(QWidget* ouder) : QTableWidget(ouder) {}

void Selectierooster::ZetGeselecteerd(int rij, bool geselecteerd)
{
    for (int k = 0; k < columnCount(); ++k) {
        QTableWidgetItem* cel = item(rij, k);
        if (!cel) setItem(rij, k, cel = new QTableWidgetItem);
        cel->setBackground(Kleur(geselecteerd));
    }
}

bool Selectierooster::IsGrijs(int rij, int kolom) const { return IsGrijs(item(rij, kolom)); }

bool Selectierooster::IsGrijs(const QTableWidgetItem* cel)
{
    return cel && cel->background().style() != Qt::NoBrush && cel->background().color() == Grijs();
}

void Selectierooster::ZetMuisklik(Muisklik klik)
{
    // Filters go in only with the first callback, so setting another does not install them twice.
    if (!muisklik) {
        viewport()->installEventFilter(this);
        horizontalHeader()->viewport()->installEventFilter(this);
    }
    muisklik = std::move(klik);
}

bool Selectierooster::eventFilter(QObject* o, QEvent* e)
{
    if (muisklik && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (o == viewport()) {
            const QModelIndex i = indexAt(m->position().toPoint());
            if (i.isValid()) muisklik(i.row() + 1, i.column(), m->button());
            return true;
        }
        if (o == horizontalHeader()->viewport()) {
            muisklik(0, horizontalHeader()->logicalIndexAt(m->position().toPoint()), m->button());
            return true;
        }
    }
    return QTableWidget::eventFilter(o, e);
}

} // namespace kk
