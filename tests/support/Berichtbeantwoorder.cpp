// Loaded into the real program (LD_PRELOAD) by a test that starts it as a child process: every
// message box is answered with its default button as soon as it shows, and its text goes to the
// standard error output as a line "Bericht: <text>". So the test sees what the program said on
// the way it took, without a person to press the button, and the program itself is unchanged.
//
// With KK_PRINTSYSTEEM_STIL set, the print system never answers the question for its printers,
// as a print server that has gone silent.
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <thread>

namespace {

class Beantwoorder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* e) override
    {
        auto* box = e->type() == QEvent::Show ? qobject_cast<QMessageBox*>(object) : nullptr;
        if (!box) return false;
        std::fprintf(stderr, "Bericht: %s\n", qPrintable(box->text()));
        std::fflush(stderr);
        // Pressed once the box runs its own event loop, as a person would.
        QMetaObject::invokeMethod(
            box,
            [box] {
                QAbstractButton* knop = box->defaultButton();
                if (!knop && !box->buttons().isEmpty()) knop = box->buttons().constFirst();
                if (knop) knop->click();
                else box->reject();
            },
            Qt::QueuedConnection);
        return false;
    }
};

void Installeer()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new Beantwoorder(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Installeer)

// Takes the place of the print system's own function (the library loads first) for the printers
// and the default among them.
extern "C" int cupsGetDests(void** bestemmingen);

extern "C" int cupsGetDests(void** bestemmingen)
{
    if (qEnvironmentVariableIsSet("KK_PRINTSYSTEEM_STIL"))
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    using Functie = int (*)(void**);
    static const auto echte = reinterpret_cast<Functie>(dlsym(RTLD_NEXT, "cupsGetDests"));
    return echte ? echte(bestemmingen) : 0;
}
