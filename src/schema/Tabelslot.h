#pragma once
// The import and the upgrade build tables under other names and swap them in. Two such runs at
// once on one database would drop each other's tables, and a start that clears what a killed
// run left must not clear the tables of a run that is still going. A named lock of the server,
// one per database, keeps them apart; the server lets it go when the session ends, also when
// the program is killed.

#include <QString>
#include <QStringList>
#include <functional>

namespace kk { class DbVerbinding; }

namespace kk::schema {

class Tabelslot {
public:
    // Tries once, waiting at most that many seconds. Throws kk::DbFout.
    explicit Tabelslot(kk::DbVerbinding& verbinding, int wachtseconden = 0);
    // Lets go of the lock (see Loslaten).
    ~Tabelslot();
    Tabelslot(const Tabelslot&) = delete;
    Tabelslot& operator=(const Tabelslot&) = delete;
    bool Vast() const { return vast; }
    // Lets go of the lock. False when the connection broke on the way: the lost session may
    // still hold it, and is ended here within a few seconds, also under a kk::ZonderHerverbinden
    // guard.
    bool Loslaten();

private:
    kk::DbVerbinding& verbinding;
    bool vast = false;
};

// What the user is told when another workstation holds the lock.
const char* BezetMelding();

// Runs werk holding the lock, on this session only: a connection that breaks meanwhile is not
// made anew, since the lock and the tables being built would stay behind with the old session.
// False, with nothing run, when another workstation holds the lock. Throws what werk throws.
// A release that breaks after the work ends the lost session before this returns.
bool OnderSlot(kk::DbVerbinding& verbinding, const std::function<void()>& werk);

// Whether a table of that name (upper case) is one a run builds under, in place of a table it
// may replace.
bool IsRestant(const QString& tabel);

// Drops these tables, if they are there, a bounded number per statement: a drop of thousands of
// tables in one statement would outlast the wait for an answer. Throws kk::DbFout.
void TabellenWeg(kk::DbVerbinding& verbinding, const QStringList& tabellen);

// Drops every table a run left under the other names; the caller holds the lock. The number of
// tables dropped. Throws kk::DbFout.
int RestantenVerwijderen(kk::DbVerbinding& verbinding);

// Runs werk, which builds under the other names and swaps in with one rename: should the server
// refuse a statement, what the run built goes before the refusal is passed on, so that the
// database is as it was. A broken connection is passed on as it came: it is cleared on a new
// session, under the lock again.
void RestantenBijWeigering(kk::DbVerbinding& verbinding, const std::function<void()>& werk);

// Drops the tables a killed import or upgrade left under their other names, unless one is
// running now. The number of tables dropped. Throws kk::DbFout.
int ResterendeTabellenOpruimen(kk::DbVerbinding& verbinding);

// The one RENAME TABLE of the pairs ("A TO B"), which another workstation sees done whole or not
// at all. Thousands of tables take the server minutes, longer than the program waits for an
// answer: it is sent on a session of its own whose wait grows with the number of tables, and
// which waits for a table another session holds as long as the program waits for any answer,
// not the workstation's shorter wait for a lock. The caller's session keeps the lock. verzonden becomes true just before the statement is sent.
// Throws kk::DbFout: geenVerbinding when that session cannot be opened (nothing sent), and
// verbindingVerloren when it breaks (see SessiesWeg).
void Wisselen(kk::DbVerbinding& verbinding, const QStringList& paren, bool& verzonden);

// Wisselen, then the old tables `weg` dropped in bounded steps (TabellenWeg), in their order.
// The run is done once the swap is: a drop the server refuses then is no failure (the next start
// drops what is left); a break is thrown.
void Ingebruiknemen(kk::DbVerbinding& verbinding, const QStringList& paren, const QStringList& weg, bool& verzonden);

// After a break: ends the sessions of the connection and of the swap's own session that broke
// and that the server still keeps, and waits until they are gone, at most as long as what they
// were doing may take (the swap's own wait, else a few seconds). True once every one is gone;
// false when one is still there or no new session could be made: then nobody can tell yet what
// it did. Throws nothing.
bool SessiesWeg(kk::DbVerbinding& verbinding);

} // namespace kk::schema
