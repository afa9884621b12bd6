#pragma once
// The main window: a frame for the child windows, with the menus and the status bar.

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;
class QStatusBar;

class MDIKnikkaarten : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIKnikkaarten(QWidget* ouder = nullptr);
    ~MDIKnikkaarten() override;

    static MDIKnikkaarten* Instantie();  // the one main window, or nullptr

    // Reads the printer names, opens the connection and restores the placement. False when
    // the connection failed (its message has been shown); the program then ends.
    bool Laden();

    // Shows a new child window modeless inside the frame.
    QMdiSubWindow* ToonKind(QWidget* kind);
    // Opens a registered screen as a new child window; nullptr when it is not there.
    QWidget* OpenScherm(const QString& naam);

    QMdiArea* Vensters() const { return vensters; }
    QStatusBar* Statusbalk() const { return statusbalk; }
    bool IsGeactiveerd() const { return geactiveerd; }

    // Closes every child window in turn; false at the first one that refuses.
    bool SluitKinderen();

signals:
    void EersteActivering();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BouwMenus();
    void VertaalMenus();
    void EersteKeer();

    QMdiArea* vensters;
    QStatusBar* statusbalk;
    bool geactiveerd = false;
    QString eigenTitel;
};
