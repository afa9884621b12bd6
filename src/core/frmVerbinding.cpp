/*
 * Runs a 30-second timer in a tool window placed off-screen. Every fifth tick, 150 seconds, it
 * calls HoudVerbindingBezig. Each tick also raises the shared counter AantalDelen. At 30 ticks, 15
 * minutes after it was last zero, it minimises the main window unless it already is, and the count
 * starts again.
 */
#include "core/frmVerbinding.h"

#include "core/Bezighouden.h"
#include "core/Globalen.h"
#include "core/MDIKnikkaarten.h"
#include "core/Twips.h"

#include <QTimer>

frmVerbinding::frmVerbinding(QWidget* ouder) : QWidget(ouder, Qt::Tool)
{
    setObjectName(QStringLiteral("frmVerbinding"));
    move(kk::Twips::NaarPixels(-5000), kk::Twips::NaarPixels(-1000));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(30000);
    connect(Timer1, &QTimer::timeout, this, &frmVerbinding::Timer1_Timer);
    Timer1->start();
}

void frmVerbinding::Timer1_Timer()
{
    using namespace modKnikkaarten;
    if (++Teller > 4) {
        HoudVerbindingBezig();
        Teller = 0;
    }
    if (++AantalDelen >= 30) {
        MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie();
        if (hoofd && !hoofd->isMinimized()) hoofd->showMinimized();
        AantalDelen = 0;
    }
}
