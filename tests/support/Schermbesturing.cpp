#include "Schermbesturing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

namespace kk {

void ToonActief(QWidget* scherm)
{
    scherm->setAttribute(Qt::WA_DeleteOnClose, false);
    scherm->show();
    scherm->activateWindow();
    if (!QTest::qWaitForWindowActive(scherm)) qWarning("venster niet actief");
}

QWidget* Focus() { return QApplication::focusWidget(); }

void Typ(const QString& tekst, QWidget* doel)
{
    for (QChar c : tekst) {
        // The key a user presses for a letter of the keyboard; other characters come as text only.
        const int toets = c.unicode() < 128 ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent druk(QEvent::KeyPress, toets, Qt::NoModifier, QString(c));
        QApplication::sendEvent(doel ? doel : Focus(), &druk);
        QKeyEvent los(QEvent::KeyRelease, toets, Qt::NoModifier, QString(c));
        QApplication::sendEvent(doel ? doel : Focus(), &los);
    }
}

void Invoer(const QString& tekst)
{
    for (QChar c : tekst) {
        QWidget* w = Focus();
        QVERIFY(w);
        if (c == '\n') QTest::keyClick(w, Qt::Key_Return);
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void Toets(Qt::Key toets, Qt::KeyboardModifiers met, QWidget* doel) { QTest::keyClick(doel ? doel : Focus(), toets, met); }

QStringList ZichtbareKaders(QMdiArea* vensters)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList open;
    for (QMdiSubWindow* sub : vensters->subWindowList())
        if (!sub->isHidden()) open << (sub->widget() ? sub->widget()->objectName() : QStringLiteral("leeg kader"));
    return open;
}

} // namespace kk
