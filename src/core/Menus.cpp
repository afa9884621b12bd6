// The menus of the main window.
#include "core/MDIKnikkaarten.h"

#include <QMenuBar>
#include <QMenu>

void MDIKnikkaarten::BouwMenus()
{
    QMenu* bestand = menuBar()->addMenu(QStringLiteral("&Bestand"));
    bestand->setObjectName(QStringLiteral("menuBestand"));
    QAction* einde = bestand->addAction(QStringLiteral("&Einde"));
    einde->setObjectName(QStringLiteral("mnuEinde"));
    connect(einde, &QAction::triggered, this, &QWidget::close);
}

void MDIKnikkaarten::VertaalMenus() {}
