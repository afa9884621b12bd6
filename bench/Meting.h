#pragma once
// Time and statement counts of one action. The statements are the server's own counters, read
// on a connection of the bench's own: the private server serves nobody else while the bench
// runs, so the difference is what the program (or the floor) sent.

#include "core/Database.h"

#include <QString>
#include <functional>

namespace bank {

struct Tellers {
    qint64 totaal = 0;  // every statement a client sent
    qint64 select = 0, insert = 0, update = 0, verwijder = 0, commit = 0, ddl = 0;
};
Tellers operator-(const Tellers& a, const Tellers& b);

class Teller {
public:
    // Opens the counting connection; its own reads are measured once and left out after.
    void Open(const QString& verbindingstekst);
    Tellers Lees();
    // What was sent between two reads, the second read itself left out.
    Tellers Tussen(const Tellers& begin, const Tellers& eind) const;
    kk::DbVerbinding& Verbinding() { return v; }

private:
    kk::DbVerbinding v;
    Tellers eigen;  // what one read of the counters adds to them
};

struct Uitkomst {
    double ms = 0;
    Tellers tellers;
    bool gedaan = false;
    QString fout;  // why a run failed; the step then shows as failed
};

// Runs voor (not measured), then actie, measured; n times while a run stays cheap (under a
// second), the fastest run kept. Nothing of voor counts. A run that throws ends the step: it
// is reported as failed with its reason, and the bench goes on with the next step.
Uitkomst Meet(Teller& teller, int n, const std::function<void()>& actie, const std::function<void()>& voor = {});

// One line of the table, and the whole table in Markdown.
struct Regel {
    QString actie;
    Uitkomst programma, vloer;
    QString opmerking;
};
QString Tabel(const QList<Regel>& regels);

} // namespace bank
