#pragma once
// The base of every child window of the main window: it restores its position and translates
// its captions when it is first shown, and stores its position when it closes, also when it
// refuses to close.

#include <QWidget>

namespace kk {

class Kindvenster : public QWidget {
    Q_OBJECT
public:
    // naam is the form's name (the key of its stored position), titel its caption.
    Kindvenster(const QString& naam, const QString& titel, QWidget* ouder = nullptr);

    // The widget that carries the window's position: its MDI frame, or the widget itself.
    static QWidget* Kader(QWidget* venster);

    // The load step: puts the window at its stored place and translates it. Runs once, when
    // the main window takes the window in, or else when it is first shown.
    void Laad();

protected:
    // Runs when the window is about to close; false refuses, which also stops the end of the
    // program. The position is stored in either case.
    virtual bool Sluiten() { return true; }
    // Runs once, when the window is first shown and has its place.
    virtual void Geladen() {}

    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool geladen = false;
};

// A child window with a fixed border: its frame in the main window gets neither a minimise nor
// a maximise button.
void VasteRand(QWidget* venster);

} // namespace kk
