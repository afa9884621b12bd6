#include "core/Bezig.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

namespace kk {

Bezig::Bezig()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread()) return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    gezet = true;
}

Bezig::~Bezig()
{
    if (gezet) QGuiApplication::restoreOverrideCursor();
}

} // namespace kk
