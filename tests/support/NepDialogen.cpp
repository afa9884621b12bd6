/*
 * Reads the texts of the program's real message box. A reader is scheduled on the event loop
 * before the blocking Bericht call; once the box shows, the reader records its buttons and presses
 * one so that the call returns.
 */
#include "NepDialogen.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace kk {

QStringList EchteBerichtknoppen(Knoppen knoppen)
{
    QStringList teksten;
    // Captures teksten and itself by reference. Both outlive every call because the function stays
    // inside Bericht until the box closes.
    std::function<void()> lees = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box is shown from within its own event loop; until then, look again.
        if (!box) {
            QTimer::singleShot(0, lees);
            return;
        }
        QAbstractButton* eerste = nullptr;
        for (auto soort : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel}) {
            QAbstractButton* knop = box->button(soort);
            if (!knop) continue;
            teksten << knop->text().remove(QLatin1Char('&'));
            if (!eerste) eerste = knop;
        }
        // Pressing a button, or ending the box when it has none of the four, ends its modal loop
        // so that Bericht returns.
        if (eerste) eerste->click();
        else box->done(0);
    };
    QTimer::singleShot(0, lees);
    Dialogen echte;
    echte.Bericht(QStringLiteral("Verwijderen?"), knoppen, Pictogram::Vraag, Programmatitel());
    return teksten;
}

} // namespace kk
