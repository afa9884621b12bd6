#pragma once
// The main window: a frame for the child windows, with the menus and the status bar.

#include <QMainWindow>
#include <QPointer>

class QMenu;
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

    // Shows a new child window modeless inside the frame. Beside a maximized window it opens
    // maximized once it has its own size and place, unless its border is fixed.
    QMdiSubWindow* ToonKind(QWidget* kind);
    // Opens a registered screen as a new child window; nullptr when it is not there.
    QWidget* OpenScherm(const QString& naam);

    QMdiArea* Vensters() const { return vensters; }
    QStatusBar* Statusbalk() const { return statusbalk; }
    bool IsGeactiveerd() const { return geactiveerd; }

    // Closes every child window in turn; false at the first one that refuses.
    bool SluitKinderen();

    // The active child window (the current one, also while the frame itself is not active);
    // nullptr when none is open.
    QWidget* ActiefKind() const;

    // ---- menu commands -------------------------------------------------------------------
    // The font size of the active list window; nothing when the active child is no list window.
    void Lettergrootte(int grootte);
    // Prints an image of the active child window on the printer of role "Lijsten".
    void Schermafdruk();
    // The list print of the active list window.
    void Lijstprinten();
    // Moves the active child window to the top left corner and gives its size as text (and
    // the main window's when it is not maximised). No command runs it.
    QString SchermMaten();
    // Enables each item that opens a screen when the screen is registered.
    void WerkMenusBij();

public slots:
    // Part of the main window's public face; it does nothing, and nothing calls it.
    void Scherm1();

signals:
    void EersteActivering();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BouwMenus();
    void OpenVanuitMenu(const QString& scherm);
    void VensterlijstVullen();
    void EersteKeer();
    // Passes the maximized state from the window active before to a newly active one, as the
    // frame's windows do, except to a window with a fixed border.
    void Geactiveerd(QMdiSubWindow* sub);
    void Maximaliseer(QMdiSubWindow* vorige, QMdiSubWindow* nieuw);

    QMdiArea* vensters;
    QStatusBar* statusbalk;
    bool geactiveerd = false;
    QString eigenTitel;
    QMenu* vensterlijst = nullptr;
    QPointer<QMdiSubWindow> actief;
    // The window ToonKind is building: it takes a maximized state over only when it has its size.
    QMdiSubWindow* inOpbouw = nullptr;
};
