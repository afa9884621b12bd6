/*
 * Drives widgets in tests through Qt Test and synthetic key events, sending keys to a given widget
 * or to whichever widget holds the focus at each keystroke.
 */
#include "Schermbesturing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

namespace kk {

bool WachtTotActief(QWidget* venster, std::source_location waar)
{
    if (QTest::qWaitForWindowActive(venster)) return true;
    // Names the window by its object name, or by its class when that is empty, so the failure says
    // which window.
    const QString naam = venster->objectName().isEmpty() ? QString::fromLatin1(venster->metaObject()->className())
                                                         : venster->objectName();
    QTest::qFail(qPrintable(QStringLiteral("window %1 never became active").arg(naam)), waar.file_name(),
                 int(waar.line()));
    return false;
}

void ToonActief(QWidget* scherm, std::source_location waar)
{
    // Without this a close would delete the widget while the test still holds the pointer.
    scherm->setAttribute(Qt::WA_DeleteOnClose, false);
    scherm->show();
    scherm->activateWindow();
    WachtTotActief(scherm, waar);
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
        // QVERIFY fails the test and returns from this function, so the rest of the text is not
        // typed.
        QVERIFY(w);
        if (c == '\n') QTest::keyClick(w, Qt::Key_Return);
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void Toets(Qt::Key toets, Qt::KeyboardModifiers met, QWidget* doel) { QTest::keyClick(doel ? doel : Focus(), toets, met); }

QStringList ZichtbareKaders(QMdiArea* vensters)
{
    // Runs pending deleteLater calls first, so frames closed in the test no longer appear in the
    // list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList open;
    for (QMdiSubWindow* sub : vensters->subWindowList())
        if (!sub->isHidden()) open << (sub->widget() ? sub->widget()->objectName() : QStringLiteral("leeg kader"));
    return open;
}

} // namespace kk
