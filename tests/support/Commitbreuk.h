#pragma once
// A link that drops at an action's COMMIT, as several workstations meet it: the program's session
// is killed from a second one, either before the COMMIT leaves (nothing of the transaction is
// stored, and the driver finds the session gone) or after the server carried it out with its
// answer lost (everything is). The look at what was stored, the first statement after the break
// that begins with a given text, may lose its answer too, so that the action cannot tell. Each
// case has one outcome: not sent is "not stored", look or not; committed is "stored", or
// "perhaps" when the look breaks.

#include "core/Database.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace kk {

// The look after a break at a save's COMMIT: for its mark.
inline QString Merknazicht() { return QStringLiteral("select count(*) from OPSLAGMERK"); }

class Commitbreuk {
public:
    // Sets the connection's seam until the object goes. `na`: the COMMIT counts only once a
    // statement beginning with that text has been sent (empty: the first COMMIT).
    Commitbreuk(DbVerbinding& verbinding, const QString& verbindingstekst, bool bereikt,
                const QString& nazicht = QString(), const QString& na = QString(),
                const QStringList& beginopdrachten = QStringList());
    ~Commitbreuk();
    Commitbreuk(const Commitbreuk&) = delete;
    Commitbreuk& operator=(const Commitbreuk&) = delete;

    bool Gebroken() const { return gebroken; }

    // The data of a test over the four cases: the columns "bereikt" and "nazichtBreekt".
    static void Gevallen();

private:
    DbVerbinding& verbinding;
    DbVerbinding tweede;
    QString kill;
    bool gebroken = false;
    bool gezien = false;
};

// The answer of a statement lost on its way back, without a kill: the statement that begins
// with `begin`, after `overslaan` such statements, ran on the server and the program takes its
// session for broken. Sets the connection's seam until the object goes.
class Antwoordbreuk {
public:
    Antwoordbreuk(DbVerbinding& verbinding, const QString& begin, int overslaan = 0);
    ~Antwoordbreuk();
    Antwoordbreuk(const Antwoordbreuk&) = delete;
    Antwoordbreuk& operator=(const Antwoordbreuk&) = delete;

    bool Gebroken() const { return gebroken; }

private:
    DbVerbinding& verbinding;
    bool gebroken = false;
};

// The session of a connection killed from a second one at the statement that begins with
// `begin`, after `overslaan` such statements of the same phase: before it leaves (uitgevoerd
// false; the driver then finds the session gone) or once the server carried it out, its answer
// lost. The statements sent after it are kept. Sets the connection's seam until the object goes.
class Sessiebreuk {
public:
    Sessiebreuk(DbVerbinding& verbinding, const QString& verbindingstekst, const QString& begin, bool uitgevoerd,
                int overslaan = 0, const QStringList& beginopdrachten = QStringList());
    ~Sessiebreuk();
    Sessiebreuk(const Sessiebreuk&) = delete;
    Sessiebreuk& operator=(const Sessiebreuk&) = delete;

    // Whether a statement sent after the break begins so.
    bool Daarna(const QString& begin) const;

    bool gebroken = false;
    QStringList daarna;

private:
    DbVerbinding& verbinding;
    DbVerbinding tweede;
};

// The link broken at the k-th statement a connection sends (counted from 0), before it leaves or
// once the server carried it out, its answer lost: `breek` cuts the sessions it must (the
// program's, a second one of its own). The statements sent after it are kept. Sets the
// connection's seam until the object goes.
class Opdrachtbreuk {
public:
    Opdrachtbreuk(DbVerbinding& verbinding, int k, bool uitgevoerd, std::function<void()> breek);
    ~Opdrachtbreuk();
    Opdrachtbreuk(const Opdrachtbreuk&) = delete;
    Opdrachtbreuk& operator=(const Opdrachtbreuk&) = delete;

    bool gebroken = false;
    QStringList daarna;

private:
    DbVerbinding& verbinding;
    int verzonden = 0;
};

// The statements a connection sends while the object stands.
class Opdrachtenlijst {
public:
    explicit Opdrachtenlijst(DbVerbinding& verbinding);
    ~Opdrachtenlijst();
    Opdrachtenlijst(const Opdrachtenlijst&) = delete;
    Opdrachtenlijst& operator=(const Opdrachtenlijst&) = delete;

    int Beginnend(const QString& begin) const;

    QStringList opdrachten;

private:
    DbVerbinding& verbinding;
};

// The link breaks for every session of the database but ander's: the server ends them, the
// program's own and any it opened beside it (the swap of an import or an upgrade) alike.
void AlleSessiesVerbreken(DbVerbinding& ander);
// As another workstation beginning its own import or upgrade the moment the link breaks: every
// other session of the database ended, then the import's table lock taken for ander, waiting for
// the server to let it go at most 20 s. True when ander holds it; it keeps it till it lets it go
// (RELEASE_LOCK) or its session ends.
bool VerbreekEnNeemTabelslot(DbVerbinding& ander);

} // namespace kk
