#pragma once
// The splash window: the program's title and version for a moment, then the start-up.

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* ouder = nullptr);

    QTimer* Timer1;
    QFrame* Frame1;
    QLabel* imgLogo;
    QLabel* lblProductName;
    QLabel* lblVersion;

    // Shows the splash until it goes away, then runs the start-up with the command line and
    // returns its exit code.
    static int Opstarten(const QString& opdrachtregel);

signals:
    // The splash went away: the start-up may run. Sent once.
    void Ontladen();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* object, QEvent* e) override;

private:
    bool ontladen = false;
};
