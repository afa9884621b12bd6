#include "printing/Bereikvakken.h"

#include "core/Tekens.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace kk::drukwerk {

std::optional<bool> Bereikfilter(QObject* object, QEvent* event, QWidget* annuleren,
                                 std::span<QLineEdit* const> vakken, const Bereikhandelingen& h)
{
    if (object == annuleren) {
        if (event->type() == QEvent::FocusIn && h.annuleren) h.annuleren();
        return false;
    }
    for (std::size_t i = 1; i < vakken.size(); ++i) {
        if (object != vakken[i]) continue;
        const int k = int(i);
        switch (event->type()) {
        case QEvent::FocusIn: h.binnen(k); break;
        case QEvent::FocusOut: h.verlaten(k); break;
        case QEvent::KeyPress: {
            auto* toets = static_cast<QKeyEvent*>(event);
            // Only typed characters pass through the key filter; moving about stays free.
            if (toets->key() == Qt::Key_Tab || toets->key() == Qt::Key_Backtab || h.vrij.contains(toets->key()))
                return false;
            if (toets->text().isEmpty()) return false;
            // Alt or Ctrl with a key is a command, never a typed character.
            if (!kk::IsTekstToets(toets)) return true;
            if (h.bewerken.contains(toets->key())) return false;
            return h.getypt(k, toets->text());
        }
        default: break;
        }
        return false;
    }
    return std::nullopt;
}

} // namespace kk::drukwerk
