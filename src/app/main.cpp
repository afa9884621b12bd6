#include "app/Schermen.h"
#include "core/modKnikkaarten.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Knikkaarten"));
    kk::RegistreerSchermen();
    QStringList woorden = QApplication::arguments().mid(1);
    return modKnikkaarten::Main(woorden.join(' '));
}
