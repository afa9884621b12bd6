#pragma once
// A connection broken at one statement of a save, as another workstation breaks it: its session
// killed from a second connection, before the statement leaves or once the server carried it out.
// And the statements a connection sends, to tell what a save sent after a break or sent again.
#include "core/Database.h"

#include <QString>
#include <QStringList>
#include <algorithm>

namespace vrachttest {

// Kills the session at the statement that begins with `begin`, after `overslaan` such statements
// of the same phase: before it leaves (uitgevoerd false; the driver then finds the session gone)
// or once the server carried it out (its answer lost). The statements sent after it are kept.
class Sessiebreuk {
public:
    Sessiebreuk(kk::DbVerbinding& v, const QString& verbindingstekst, const QStringList& beginopdrachten,
                const QString& begin, bool uitgevoerd, int overslaan = 0)
        : verbinding(v)
    {
        tweede.Open(verbindingstekst, beginopdrachten);
        const QString kill = "KILL CONNECTION " + v.Vraag("select connection_id()").rijen.value(0).value(0).toString();
        v.proefonderbreking = [this, kill, begin, uitgevoerd, overslaan](const QString& o, bool na) mutable {
            if (gebroken) {
                if (!na) daarna << o;
                return false;
            }
            if (na != uitgevoerd || !o.startsWith(begin) || overslaan-- > 0) return false;
            gebroken = true;
            tweede.Uitvoeren(kill);
            return na;
        };
    }
    ~Sessiebreuk() { verbinding.proefonderbreking = nullptr; }
    Sessiebreuk(const Sessiebreuk&) = delete;
    Sessiebreuk& operator=(const Sessiebreuk&) = delete;

    // Whether a statement sent after the break begins so.
    bool Daarna(const QString& begin) const
    {
        return std::any_of(daarna.begin(), daarna.end(), [&](const QString& o) { return o.startsWith(begin); });
    }

    bool gebroken = false;
    QStringList daarna;

private:
    kk::DbVerbinding& verbinding;
    kk::DbVerbinding tweede;
};

// The statements a connection sends while the object stands.
class Opdrachtenlijst {
public:
    explicit Opdrachtenlijst(kk::DbVerbinding& v) : verbinding(v)
    {
        v.proefonderbreking = [this](const QString& o, bool na) {
            if (!na) opdrachten << o;
            return false;
        };
    }
    ~Opdrachtenlijst() { verbinding.proefonderbreking = nullptr; }
    Opdrachtenlijst(const Opdrachtenlijst&) = delete;
    Opdrachtenlijst& operator=(const Opdrachtenlijst&) = delete;

    int Beginnend(const QString& begin) const
    {
        return int(std::count_if(opdrachten.begin(), opdrachten.end(), [&](const QString& o) { return o.startsWith(begin); }));
    }

    QStringList opdrachten;

private:
    kk::DbVerbinding& verbinding;
};

} // namespace vrachttest
