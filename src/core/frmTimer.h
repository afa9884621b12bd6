#pragma once
// A hidden form that minimises the main window every ten ticks of a slow timer.

#include <QWidget>

class QPushButton;
class QTimer;

class frmTimer : public QWidget {
    Q_OBJECT
public:
    explicit frmTimer(QWidget* ouder = nullptr);

    QTimer* Timer1;
    QPushButton* Command1;
    qint16 Teller = 0;

public slots:
    void Timer1_Timer();
};
