#pragma once
// The program's application object: the last catch where the event loop calls in.
//
// Every form catches the failures of what its buttons, keys, closing and timers start, and says
// them itself. Should one still escape a slot or an event handler, Qt would end the program
// ("terminate called ..."), and a shop user would lose the screen and what was typed on it. Here
// it is said instead (a database failure as MeldFout says it, anything else with its own text),
// logged without the statement, and the program runs on.

#include <QApplication>

namespace kk {

class Toepassing : public QApplication {
    Q_OBJECT
public:
    Toepassing(int& argc, char** argv);
    bool notify(QObject* ontvanger, QEvent* e) override;
};

} // namespace kk
