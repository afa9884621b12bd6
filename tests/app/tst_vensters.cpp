// The windows the menus open, among the other windows of the frame.
#include "Afdrukopzet.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "app/Schermen.h"
#include "core/Database.h"
#include "core/MDIKnikkaarten.h"
#include "core/modKnikkaarten.h"
#include "schema/Tabeldefinitie.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

using namespace modKnikkaarten;

class TstVensters : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        kk::ZetAfdrukbegin(QDir::temp().filePath("kk-vensters-geen-check.it"));
        kk::RegistreerSchermen();
        QStringList tabellen;
        VulTabelnamen();
        for (int i = 1; i <= 15; ++i) tabellen << Tabelnamen[i];
        db = std::make_unique<kk::Testdatabase>("app_vensters", tabellen);
        QVERIFY(db->ok());
        QString posten = QStringLiteral("P00000001");
        MaakTabel(posten);
        LeesParameters();
    }
    void cleanupTestCase() { db.reset(); }

    // Every window a menu opens, opened beside the maximized editor: a window that can be
    // maximized opens maximized and, restored, stands inside the frame at the size it has when
    // opened on its own, every button within it in sight. A window with a fixed border, which
    // offers no restoring, opens at that size at once and stays so when it is activated again,
    // the editor staying maximized below it.
    void naastGemaximaliseerd_data()
    {
        QTest::addColumn<QString>("scherm");
        MDIKnikkaarten hoofd;
        QStringList namen;
        for (QAction* a : hoofd.findChildren<QAction*>()) {
            const QString naam = a->property("kkScherm").toString();
            if (!naam.isEmpty() && !namen.contains(naam)) namen << naam;
        }
        QVERIFY(namen.size() >= 20);
        for (const QString& n : namen) QTest::newRow(qPrintable(n)) << n;
    }
    void naastGemaximaliseerd()
    {
        QFETCH(QString, scherm);
        MDIKnikkaarten hoofd;
        Toon(hoofd);
        if (QTest::currentTestFailed()) return;
        QMdiArea* vlak = hoofd.Vensters();
        QMdiSubWindow* editor = vlak->subWindowList().first();

        // The size the window has when it is opened on its own.
        QMdiSubWindow* sub = OpenVanuitMenu(hoofd);
        QVERIFY(sub);
        const QSize eigen = sub->widget()->size();
        QVERIFY(sub->close());
        QCoreApplication::processEvents();
        QCOMPARE(vlak->subWindowList().size(), 1);

        vlak->setActiveSubWindow(editor);
        editor->showMaximized();
        sub = OpenVanuitMenu(hoofd);
        QVERIFY(sub);
        QWidget* w = sub->widget();
        QCOMPARE(vlak->activeSubWindow(), sub);
        if (sub->windowFlags() & Qt::WindowMaximizeButtonHint) {
            QVERIFY(sub->isMaximized());
            QVERIFY(!editor->isMaximized());
            sub->showNormal();
        } else {
            QVERIFY(!sub->isMaximized());
            QVERIFY(editor->isMaximized());
            vlak->setActiveSubWindow(editor);
            vlak->setActiveSubWindow(sub);
            QCoreApplication::processEvents();
            QVERIFY(!sub->isMaximized());
        }
        QCOMPARE(w->size(), eigen);
        const QRect binnen = vlak->viewport()->rect();
        QVERIFY2(binnen.contains(sub->geometry()), qPrintable(QStringLiteral("%1 %2 %3 %4")
                 .arg(sub->x()).arg(sub->y()).arg(sub->width()).arg(sub->height())));
        // A button that shows stands wholly within everything around it, up to the frame; only a
        // hidden one may lie elsewhere.
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(w)) continue;
            for (QWidget* om = b->parentWidget(); om != w->parentWidget(); om = om->parentWidget())
                QVERIFY2(om->rect().contains(QRect(b->mapTo(om, QPoint(0, 0)), b->size())),
                         qPrintable(b->objectName() + " in " + om->objectName()));
            QVERIFY2(binnen.contains(QRect(b->mapTo(vlak->viewport(), QPoint(0, 0)), b->size())), qPrintable(b->objectName()));
        }
        for (QMdiSubWindow* s : vlak->subWindowList()) delete s;
    }

    // Every window a menu opens, with the link to the database gone: opened so, and opened with
    // the link up and then each of its buttons pressed and the window closed with the link gone.
    // Whatever fails is said by the window itself: a failure that reached the application's last
    // catch logs a line, which fails the test; and the program runs on.
    void linkWeg_data() { naastGemaximaliseerd_data(); }
    void linkWeg()
    {
        QTest::failOnWarning(QRegularExpression("opgevangen"));
        MDIKnikkaarten hoofd;
        Toon(hoofd);
        if (QTest::currentTestFailed()) return;
        QMdiArea* vlak = hoofd.Vensters();

        Verbinding.proefonderbreking = [](const QString&, bool uitgevoerd) { return !uitgevoerd; };
        QPointer<QMdiSubWindow> sub = OpenVanuitMenu(hoofd);
        Verbinding.proefonderbreking = nullptr;
        if (sub) delete sub.data();
        QCoreApplication::processEvents();

        sub = OpenVanuitMenu(hoofd);
        QVERIFY(sub);
        QList<QPointer<QAbstractButton>> knoppen;
        for (QAbstractButton* b : sub->widget()->findChildren<QAbstractButton*>()) knoppen << b;
        Verbinding.proefonderbreking = [](const QString&, bool uitgevoerd) { return !uitgevoerd; };
        for (const QPointer<QAbstractButton>& b : knoppen) {
            if (!sub || !b || !b->isVisible() || !b->isEnabled()) continue;
            QTest::mouseClick(b.data(), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        if (sub) sub->close();
        QCoreApplication::processEvents();
        Verbinding.proefonderbreking = nullptr;
        for (QMdiSubWindow* s : vlak->subWindowList()) delete s;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &hoofd && w->isVisible() && w->inherits("kk::Kindvenster")) w->deleteLater();
        QCoreApplication::processEvents();
    }

private:
    // The main window shown and active, with the editor it opens at start as its one window.
    static void Toon(MDIKnikkaarten& hoofd)
    {
        hoofd.resize(1000, 800);
        hoofd.show();
        QApplication::setActiveWindow(&hoofd);
        QTRY_VERIFY(hoofd.IsGeactiveerd());
        QTRY_COMPARE(hoofd.Vensters()->subWindowList().size(), 1);
    }
    // Runs the menu item that opens the screen of this row, as the user does; the new window.
    static QMdiSubWindow* OpenVanuitMenu(MDIKnikkaarten& hoofd)
    {
        const QString scherm = QString::fromUtf8(QTest::currentDataTag());
        const QList<QMdiSubWindow*> voor = hoofd.Vensters()->subWindowList();
        for (QAction* a : hoofd.findChildren<QAction*>()) {
            if (a->menu() || a->property("kkScherm").toString() != scherm) continue;
            a->trigger();
            QCoreApplication::processEvents();
            for (QMdiSubWindow* sub : hoofd.Vensters()->subWindowList())
                if (!voor.contains(sub)) return sub;
            return nullptr;
        }
        return nullptr;
    }
};

KK_TESTSUITE(tst_vensters, TstVensters, Widgets)
#include "tst_vensters.moc"
