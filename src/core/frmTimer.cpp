/*
 * Counts the ticks of a 65535 ms timer in Teller. On every tenth tick, about every 655 seconds, it
 * resets the count and minimises the main window when there is one.
 */
#include "core/frmTimer.h"

#include "core/MDIKnikkaarten.h"

#include <QPushButton>
#include <QTimer>

frmTimer::frmTimer(QWidget* ouder) : QWidget(ouder, Qt::Tool)
{
    setObjectName(QStringLiteral("frmTimer"));
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(65535);
    connect(Timer1, &QTimer::timeout, this, &frmTimer::Timer1_Timer);
    Timer1->start();
}

void frmTimer::Timer1_Timer()
{
    if (++Teller < 10) return;
    Teller = 0;
    if (MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie()) hoofd->showMinimized();
}
