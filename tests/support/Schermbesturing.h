#pragma once
// Driving a screen offscreen as a user drives it: shown as the active window, keys typed into
// whatever holds the focus, buttons found by name.

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <source_location>

class QMdiArea;

namespace kk {

// Waits until the window is the active window. One that never becomes it fails the test at the
// caller's line, naming the window (keys would go nowhere), and gives false.
bool WachtTotActief(QWidget* venster, std::source_location waar = std::source_location::current());

// Shows the form as the active window. The test owns it: closing does not delete it.
void ToonActief(QWidget* scherm, std::source_location waar = std::source_location::current());

// The control that holds the keyboard focus.
QWidget* Focus();

// Types the text into `doel`, or into the focus, a key press and its release per character.
void Typ(const QString& tekst, QWidget* doel = nullptr);

// Types the text as characters without a key code, each into whatever holds the focus at that
// moment, so that the text runs on where a box hands the focus on; "\n" is Enter. Fails the
// test when nothing holds the focus.
void Invoer(const QString& tekst);

// One key with its modifiers on `doel`, or on the focus.
void Toets(Qt::Key toets, Qt::KeyboardModifiers met = Qt::NoModifier, QWidget* doel = nullptr);

// The frames the main window's area still shows once the deletes that wait have run: the object
// name of each one's screen, "leeg kader" for a frame whose screen is gone.
QStringList ZichtbareKaders(QMdiArea* vensters);

// A button of the form by its object name.
template <class T = QPushButton> T* Knop(const QObject* scherm, const QString& naam)
{
    return scherm->findChild<T*>(naam);
}

} // namespace kk
