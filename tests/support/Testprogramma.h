#pragma once
// The suites of one test folder share one program: CTest starts it once per suite with the
// suite's name as the first argument, so every suite still runs in a process of its own, on a
// database of its own, with its own time limit.

#include <QObject>
#include <memory>

namespace kk {

// The application a suite runs in, as the Qt Test main macros make it.
enum class Testapp {
    Widgets,         // QTEST_MAIN: the program's application (kk::Toepassing) at 96 dpi
    WidgetsEigen,    // the program's application as it comes, for the suites that made their own
    Console,         // QTEST_GUILESS_MAIN: a QCoreApplication
    Geen             // QTEST_APPLESS_MAIN: none
};

using Suitemaker = std::unique_ptr<QObject> (*)();

// Called by KK_TESTSUITE before main, with the name CTest runs the suite by.
bool RegistreerTestsuite(const char* naam, Testapp app, Suitemaker maak, const char* bron);

} // namespace kk

// Takes the place of QTEST_MAIN and its kin in a suite's file: KK_TESTSUITE(name, class, app),
// the name as the folder's CMakeLists.txt gives it to CTest.
#define KK_TESTSUITE(naam, Klasse, app)                                                              \
    static const bool kkTestsuite_##naam = kk::RegistreerTestsuite(                                   \
        #naam, kk::Testapp::app, []() -> std::unique_ptr<QObject> { return std::make_unique<Klasse>(); }, \
        __FILE__);
