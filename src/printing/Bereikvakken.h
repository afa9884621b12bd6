#pragma once
// The range boxes of the print dialogs: focus in and out and typed characters go to the dialog's
// handlers, keys that move about pass, and the cancel button's focus resets the dialog.
#include <QList>
#include <functional>
#include <optional>
#include <span>

class QEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace kk::drukwerk {

struct Bereikhandelingen {
    std::function<void()> annuleren;                  // the cancel button got the focus
    std::function<void(int)> binnen, verlaten;        // box k got or lost the focus
    std::function<bool(int, const QString&)> getypt;  // a character for box k; true swallows it
    QList<int> vrij;      // keys that pass to the box as they are, besides Tab and Backtab
    QList<int> bewerken;  // keys that pass once Alt and Ctrl are ruled out (editing keys)
};

// Boxes count from 1 (vakken[0] is not one). Gives whether the event is swallowed, or nothing when
// the object is neither a box nor the cancel button.
std::optional<bool> Bereikfilter(QObject* object, QEvent* event, QWidget* annuleren,
                                 std::span<QLineEdit* const> vakken, const Bereikhandelingen& h);

} // namespace kk::drukwerk
