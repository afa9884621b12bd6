#pragma once
// A test program that also runs as a child of itself: two children started at once race for
// one database, or one is killed while it writes.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace kk {

// The child's side. Makes the application, connects the program's connection to the test
// database of that name as the program would, and runs werk (done, and its message). Prints the
// message and returns the exit code: 0 done, 1 refused, 2 no connection, 3 a statement the server
// refused, with the server's message.
int DraaiAlsKind(int argc, char** argv, const QString& database, const std::function<std::pair<bool, QString>()>& werk);

// How a child ended and what it printed (trimmed).
struct Kinduitslag {
    int code = -1;
    QString uit;
};

// Starts this program twice at once with these arguments and waits for both; none when one of
// them did not end within two minutes.
std::optional<std::array<Kinduitslag, 2>> TweeTegelijk(const QStringList& argumenten);

} // namespace kk
