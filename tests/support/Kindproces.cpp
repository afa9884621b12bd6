/*
 * Runs a piece of work in a child process against the test database, and starts two such children
 * at once so that tests can race the program against itself. Each child's exit code and its one
 * line on standard output carry the outcome back to TweeTegelijk.
 */
#include "Kindproces.h"

#include "NepDialogen.h"
#include "Testdatabase.h"

#include "core/Database.h"
#include "core/modKnikkaarten.h"
#include "schema/Tabeldefinitie.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

namespace kk {

int DraaiAlsKind(int argc, char** argv, const QString& database, const std::function<std::pair<bool, QString>()>& werk)
{
    using namespace modKnikkaarten;
    QCoreApplication app(argc, argv);
    NepDialogen dialogen;
    ServerModus = true;
    Limiet = QStringLiteral(" limit 1");
    Aanhaling = QStringLiteral("\"");
    VulTabelnamen();
    Databasenaam = database;
    Servernaam = Testdatabase::Server();
    if (!Verbinden(true)) return 2;
    try {
        const auto [gedaan, melding] = werk();
        std::printf("%s\n", melding.toUtf8().constData());
        // Exit codes: 0 for done, 1 for not done, 2 for no connection, and 3 for any exception.
        return gedaan ? 0 : 1;
    } catch (const DbFout& f) {
        std::printf("%s\n", f.melding.toUtf8().constData());
        return 3;
    } catch (...) {
        return 3;
    }
}

std::optional<std::array<Kinduitslag, 2>> TweeTegelijk(const QStringList& argumenten)
{
    QProcess a, b;
    for (QProcess* p : {&a, &b}) {
        p->setProgram(QCoreApplication::applicationFilePath());
        p->setArguments(argumenten);
    }
    a.start();
    // Both children start before either is awaited, so they run side by side. Each gets 120 s, and
    // a child not finished in time gives nullopt.
    b.start();
    if (!(a.waitForFinished(120000) && b.waitForFinished(120000))) return std::nullopt;
    std::array<Kinduitslag, 2> uitslagen;
    int i = 0;
    for (QProcess* p : {&a, &b})
        uitslagen[i++] = {p->exitCode(), QString::fromUtf8(p->readAllStandardOutput()).trimmed()};
    return uitslagen;
}

} // namespace kk
