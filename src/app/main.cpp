#include "app/Schermen.h"
#include "core/Toepassing.h"
#include "core/modKnikkaarten.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    // A failure that escapes a screen is said and logged, and the program runs on.
    kk::Toepassing app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Knikkaarten"));
    // The windows are laid out in twips for an 8-point sans-serif; Liberation Sans has the
    // metrics of Arial, close to what the layouts were drawn with.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    kk::RegistreerSchermen();
    QStringList woorden = QApplication::arguments().mid(1);
    return modKnikkaarten::Main(woorden.join(' '));
}
