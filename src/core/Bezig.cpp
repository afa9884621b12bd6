#include "core/Bezig.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

namespace kk {

namespace {
// How many stand on the screens' thread: an action sends thousands of statements, each under
// one, and only the outermost changes the pointer.
int bezigDiepte = 0;
}

Bezig::Bezig()
{
    auto* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread() || !qobject_cast<QGuiApplication*>(app)) return;
    gezet = true;
    if (bezigDiepte++ == 0) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

Bezig::~Bezig()
{
    if (gezet && --bezigDiepte == 0) QGuiApplication::restoreOverrideCursor();
}

} // namespace kk
