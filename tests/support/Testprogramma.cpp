#include "Testprogramma.h"

#include "core/Toepassing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <vector>

namespace kk {

namespace {

struct Suite {
    const char* naam;
    Testapp app;
    Suitemaker maak;
    const char* bron;
};

std::vector<Suite>& Suites()
{
    static std::vector<Suite> suites;
    return suites;
}

template <typename App>
int Draai(const Suite& s, int argc, char** argv, bool dpi96)
{
    App app(argc, argv);
    if (dpi96) app.setAttribute(Qt::AA_Use96Dpi, true);
    // The recordings of prints and anything else named after the program keep the suite's name,
    // as when every suite was a program of its own.
    QCoreApplication::setApplicationName(QString::fromLatin1(s.naam));
    const std::unique_ptr<QObject> suite = s.maak();
    QTest::setMainSourcePath(s.bron);
    return QTest::qExec(suite.get(), argc, argv);
}

} // namespace

bool RegistreerTestsuite(const char* naam, Testapp app, Suitemaker maak, const char* bron)
{
    Suites().push_back({naam, app, maak, bron});
    return true;
}

} // namespace kk

int main(int argc, char** argv)
{
    using kk::Testapp;
    const kk::Suite* gekozen = nullptr;
    if (argc >= 2)
        for (const kk::Suite& s : kk::Suites())
            if (std::strcmp(s.naam, argv[1]) == 0) gekozen = &s;
    if (!gekozen) {
        std::fprintf(stderr, "Usage: %s SUITE [Qt Test options]\nSuites:", argv[0]);
        for (const kk::Suite& s : kk::Suites()) std::fprintf(stderr, " %s", s.naam);
        std::fprintf(stderr, "\n");
        return 2;
    }
    // Every suite keeps the user's settings (printers, window places) in a folder of its own:
    // suites run side by side, and so do the test runs of other checkouts on this machine, and
    // another's writes must not change what one suite reads back.
    QTemporaryDir instellingen;
    if (instellingen.isValid())
        for (auto formaat : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(formaat, QSettings::UserScope, instellingen.path());
    // Qt Test reads its own options after the program's name, as before.
    std::vector<char*> rest{argv[0]};
    rest.insert(rest.end(), argv + 2, argv + argc);
    rest.push_back(nullptr);
    int n = argc - 1;
    char** a = rest.data();
    switch (gekozen->app) {
    // The screens run in the program's own application, with its last catch, as they do in the
    // program.
    case Testapp::Widgets: return kk::Draai<kk::Toepassing>(*gekozen, n, a, true);
    case Testapp::WidgetsEigen: return kk::Draai<kk::Toepassing>(*gekozen, n, a, false);
    case Testapp::Console: return kk::Draai<QCoreApplication>(*gekozen, n, a, true);
    case Testapp::Geen: break;
    }
    QCoreApplication::setApplicationName(QString::fromLatin1(gekozen->naam));
    const std::unique_ptr<QObject> suite = gekozen->maak();
    QTest::setMainSourcePath(gekozen->bron);
    return QTest::qExec(suite.get(), n, a);
}
