/*
 * Lays the ground for every child window. Laad runs once: it opens the screen through SchermOpenen
 * and then calls the subclass's Geladen. closeEvent asks Sluiten first, always calls
 * SchermSluiten, and then accepts or ignores the close. A DbFout from any of these steps is
 * reported through MeldFout and goes no further.
 */
#include "core/Database.h"
#include "core/Kindvenster.h"
#include "core/modKnikkaarten.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

namespace kk {

Kindvenster::Kindvenster(const QString& naam, const QString& titel, QWidget* ouder) : QWidget(ouder)
{
    setObjectName(naam);
    setWindowTitle(titel);
    // Closing deletes the widget, so each opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
}

QWidget* Kindvenster::Kader(QWidget* venster)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(venster->parentWidget())) return sub;
    return venster;
}

void Kindvenster::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Laad();
}

void Kindvenster::Laad()
{
    // showEvent calls Laad on every show; the flag makes later shows, and a show after an earlier
    // direct call, do nothing.
    if (geladen) return;
    geladen = true;
    try {
        modKnikkaarten::SchermOpenen(this);
    } catch (const DbFout& f) {
        modKnikkaarten::MeldFout(f);
    }
    // What the screen first reads: one it cannot read is said, and the screen stays, to be
    // tried again from its own buttons.
    try {
        Geladen();
    } catch (const DbFout& f) {
        modKnikkaarten::MeldFout(f);
    }
}

void Kindvenster::closeEvent(QCloseEvent* e)
{
    // Asked before SchermSluiten, so the position is stored even when the close is refused.
    bool mag = Sluiten();
    try {
        modKnikkaarten::SchermSluiten(this);
    } catch (const DbFout& f) {
        modKnikkaarten::MeldFout(f);
    }
    if (mag) e->accept();
    else e->ignore();
}

void VasteRand(QWidget* venster)
{
    // Outside an MDI frame nothing changes.
    if (auto* kader = qobject_cast<QMdiSubWindow*>(venster->parentWidget()))
        kader->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint);
}

} // namespace kk
