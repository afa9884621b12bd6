/*
 * Shows a frameless splash window, centred on the screen, with the program title and version. It
 * closes after one second, on any key press, or on a mouse release over its frame. Opstarten
 * builds the splash on the stack and runs a local event loop until closeEvent emits Ontladen. Only
 * after the splash is destroyed at the end of its scope does it call modKnikkaarten::Main. The
 * ontladen flag sends Ontladen once, however many of these events close the window.
 */
#include "core/frmSplash.h"

#include "core/Dialogen.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

using kk::Twips::NaarPixels;

frmSplash::frmSplash(QWidget* ouder) : QWidget(ouder, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(NaarPixels(7380), NaarPixels(4245));
    setFocusPolicy(Qt::StrongFocus);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setGeometry(NaarPixels(150), NaarPixels(60), NaarPixels(7080), NaarPixels(4050));
    Frame1->installEventFilter(this);
    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(NaarPixels(240), NaarPixels(840), NaarPixels(1815), NaarPixels(1815));

    lblProductName = new QLabel(kk::Programmatitel(), Frame1);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    QFont groot(QStringLiteral("Arial"));
    groot.setPointSizeF(32.25);
    groot.setBold(true);
    lblProductName->setFont(groot);
    lblProductName->adjustSize();
    lblProductName->move(NaarPixels(2280), NaarPixels(1080));

    lblVersion = new QLabel(QStringLiteral("Version ") + modAlgemeen::VersieVoorDatabase(), Frame1);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    QFont versie(QStringLiteral("Arial"), 12);
    versie.setBold(true);
    lblVersion->setFont(versie);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->adjustSize();
    // Right-aligned inside the 7080-twip frame: the label's right edge sits 240 twips from the
    // frame's edge, however long the version text is.
    lblVersion->move(Frame1->width() - lblVersion->width() - NaarPixels(240), NaarPixels(2700));

    // Without a primary screen the window keeps its default position.
    if (QScreen* scherm = QGuiApplication::primaryScreen()) {
        QRect vlak = scherm->geometry();
        move(vlak.x() + (vlak.width() - width()) / 2, vlak.y() + (vlak.height() - height()) / 2);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &QWidget::close);
    Timer1->start();
}

int frmSplash::Opstarten(const QString& opdrachtregel)
{
    {
        // The inner scope destroys the splash and its loop before the start-up runs, so the splash
        // window is gone while the main program works.
        frmSplash splash;
        QEventLoop lus;
        connect(&splash, &frmSplash::Ontladen, &lus, &QEventLoop::quit);
        splash.show();
        lus.exec();
    }
    return modKnikkaarten::Main(opdrachtregel);
}

void frmSplash::keyPressEvent(QKeyEvent*) { close(); }

bool frmSplash::eventFilter(QObject* object, QEvent* e)
{
    if (object == Frame1 && e->type() == QEvent::MouseButtonRelease) {
        close();
        // Returning true consumes the release, so the frame does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(object, e);
}

void frmSplash::closeEvent(QCloseEvent* e)
{
    e->accept();
    Timer1->stop();
    // A second close, such as a key press after a click, emits nothing more, so Ontladen goes out
    // only once.
    if (ontladen) return;
    ontladen = true;
    emit Ontladen();
}
