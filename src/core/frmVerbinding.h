#pragma once
// A hidden form that keeps the database connection busy with a small query every two and a
// half minutes, and minimises the main window after fifteen minutes without activity.

#include <QWidget>

class QTimer;

class frmVerbinding : public QWidget {
    Q_OBJECT
public:
    explicit frmVerbinding(QWidget* ouder = nullptr);

    QTimer* Timer1;
    qint16 Teller = 0;

public slots:
    void Timer1_Timer();
};
