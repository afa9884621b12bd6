#pragma once
// The one ODBC connection and the result sets read through it.
//
// Statements go to the driver as they stand, prepared and then executed, with their '?'
// parameters bound: SOCI's own statement parser rewrites ":name" even inside double-quoted
// literals, and the program quotes texts with both quote characters, so statements never pass
// through it.

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QTimer;

namespace soci { class session; }

namespace kk {

// A statement the server refused, or a connection that failed: carries the server's own text.
class DbFout : public std::runtime_error {
public:
    DbFout(const QString& melding, const QString& opdracht);
    QString melding;   // the driver's and server's message
    QString opdracht;  // the statement that failed
    QString sqlstate;  // of the driver's first message
    int foutnummer = 0;
    bool verbindingVerloren = false;  // the connection broke: see IsVerbindingVerloren
    bool geenVerbinding = false;      // a lost connection could not be made anew
    // The connection broke, and the change cannot have been stored: a statement of an open
    // transaction broke before its COMMIT was sent (the server rolls the transaction back), or
    // what is stored shows it was not.
    bool nietOpgeslagen = false;
};

// True for the errors of a connection that broke (server restarted, connection killed or timed
// out): SQLSTATE 08S01 or 08003, server errors 2006 and 2013, or their texts.
bool IsVerbindingVerloren(const QString& sqlstate, int foutnummer, const QString& melding);

// Whether a statement whose connection broke may be sent again on a new session: it reads only
// (a select, a look at the tables and their columns, a checksum), and what it reads belongs
// to the database, not to the session that is gone (no last_insert_id(), named locks, found
// rows, connection id, variables), and it locks nothing (no FOR UPDATE or LOCK IN SHARE MODE,
// whose locks would be gone with the transaction). Beginning or rolling back a transaction
// changes nothing on a new session and counts too. The first word decides for every other
// statement: only reads are looked at further.
bool IsHerhaalbaar(const QString& opdracht);

// A deadlock: the server has rolled back the whole transaction, not only the statement; the
// caller's ROLLBACK ends it, and the whole action may be tried again.
bool IsTeruggedraaid(const DbFout& f);

using Parameters = QList<QVariant>;

class DbVerbinding {
public:
    DbVerbinding();
    ~DbVerbinding();
    DbVerbinding(const DbVerbinding&) = delete;
    DbVerbinding& operator=(const DbVerbinding&) = delete;

    // Opens with a full ODBC connect string and runs the statements that set up the session;
    // throws DbFout.
    // A connection that breaks is made anew, with the same string and statements, by the next
    // statement. The statement that met the break is sent again on the new session only when
    // it reads and what it reads is the database's, not the session's (IsHerhaalbaar), and no
    // transaction was open. Any other statement may have been carried out before the break,
    // and another run would do it twice (a second row, a booking twice, a conditional change
    // that finds its own change): it fails (verbindingVerloren), and the statement after it
    // connects anew. A transaction's work is lost with its session; its statements fail the
    // same way; while no statement had ended the transaction implicitly (see Transactie) and
    // its COMMIT was not sent, nothing of it is stored (nietOpgeslagen). When the connection
    // cannot be made, the statement fails with "Geen verbinding met de database"
    // (geenVerbinding), and the statement after it tries again.
    // Under a ZonderHerverbinden guard a lost connection is not made anew: see there.
    // The sessions an earlier login lost are ended first (EindigVerloren); those still there at
    // the bound are kept to be ended and awaited later when the new login reaches the same
    // server, and forgotten when it reaches another, which cannot see them.
    // While a lost session is left that can be told gone, the program keeps ending it on its own
    // from the screens' event loop (see Opruimen), without waiting for the next statement.
    void Open(const QString& verbindingstekst, const QStringList& beginopdrachten = {});
    // Opens as `bron` was opened (server, database, login, the statements that set up its
    // session), with the wait for an answer raised to antwoordSeconden: for the few statements
    // whose answer may take longer than the program's limit. Throws DbFout.
    void OpenAls(const DbVerbinding& bron, int antwoordSeconden);
    // Lets the connection go, after ending the sessions it lost (EindigVerloren, within
    // Eindgrens): nobody else would, and the server keeps them, with their locks, for hours.
    void Close() noexcept;
    static constexpr qint64 Eindgrens = 2000;
    bool IsOpen() const;
    // Changes with every opening, on any connection: what was read through an earlier one
    // may belong to another database.
    quint64 Verbindingsnummer() const { return nummer; }

    // One transaction at a time: statements between begin and commit are all or nothing.
    // Creating, altering or dropping a table ends it on the server (see Transactie).
    // A statement the server refuses inside a transaction fails the transaction: whatever the
    // caller does with the failure, every later statement of it but ROLLBACK (COMMIT too, and one
    // that would end it implicitly) is not sent and throws that first failure again, with its
    // message, number and state, until ROLLBACK (or Rollback(), or a Transactie going out of
    // scope) ends it. After a statement that ended the transaction implicitly, no transaction is
    // open on the server and each statement stands on its own: a refusal then fails only itself.
    void BeginTransactie();
    // While a save marks (Merken), a transaction that no statement ended implicitly gets a row of
    // OPSLAGMERK with a token no other commit has, sent in it just before its COMMIT; once the
    // COMMIT answered, the row has told all it could and goes again.
    void Commit();
    void Rollback();
    bool InTransactie() const { return inTransactie; }

    // The mark of what a save committed last (see kk::Bewaar): after a break at its COMMIT, its
    // row on a new session tells whether that landed, whatever other workstations wrote meanwhile.
    struct Opslagmerk {
        QString teken;            // of the last COMMIT sent while marking; empty when none was
        bool bevestigd = false;   // that COMMIT answered
        quint64 vastgelegd = 0;   // Vastgelegd() once that COMMIT was sent, or its row cleared;
                                  // 0 while the save sent no COMMIT, marked or not
    };
    // Begins marking the commits of one save, forgetting the mark of the one before; Merken(false)
    // ends it. The mark stays readable until the next save begins. Already marking, nothing changes.
    void Merken(bool aan);
    bool Merkt() const { return merken; }
    const Opslagmerk& LaatsteMerk() const { return merk; }

    // Executes a statement that returns no rows; the count of affected rows.
    long long Uitvoeren(const QString& opdracht, const Parameters& params = {});

    struct Antwoord {
        QStringList namen;
        QList<QList<QVariant>> rijen;
        // The position of a named column, as the server spells it or not; -1 when there is none.
        // Look it up once before walking the rows.
        int Kolom(const QString& naam) const;
    };
    // Runs a select and reads its answer whole.
    Antwoord Vraag(const QString& opdracht, const Parameters& params = {});

    // After a break: ends on the server the sessions of this connection that broke and that the
    // server still keeps (a link that fails on the way, or goes silent, leaves the server's side
    // open with its locks, and perhaps a commit still under way), and waits until they are gone,
    // at most grensMs, showing the program busy. True once they are gone, or when none was lost;
    // false when one is still there at the bound (then nobody can tell yet whether its last commit
    // landed). A session is known by a named lock it takes when it opens, which the server lets
    // go only when the session ends: another session with the same connection id, of a server
    // restarted since, is never taken for it. Throws DbFout (geenVerbinding) when no new session
    // can be made. Under a ZonderHerverbinden guard no new session is made: it fails as the
    // guard's statements do.
    // The bound holds for the whole, the new session's connecting included: a server that refuses
    // is asked again a few times a second while a try can still end within the bound. A session
    // that could not take its lock cannot be told gone: while one such is lost, the answer is
    // false.
    bool VerlorenSessieWeg(qint64 grensMs = 5000);
    // Ends the sessions of this connection that broke, and waits for their end, within grensMs
    // in all: through a connection of its own with its waits cut to the bound, so that a server
    // that is gone holds nobody long, and also under a ZonderHerverbinden guard or after the
    // break of the guard's work (a lock's release that broke). Never throws; true when none is
    // left. For where the connection is let go after a break, or the work it did ends without
    // another statement.
    bool EindigVerloren(qint64 grensMs = Eindgrens) noexcept;
    // The count of statements sent that may have stored something: a change outside a
    // transaction, a COMMIT, a statement that ends a transaction implicitly. A save that meets a
    // break while it stands where it stood at the save's start has stored nothing.
    quint64 Vastgelegd() const { return vastgelegd; }

    // For tests: called before each statement is sent (uitgevoerd false; true back makes it
    // count as never sent, as the driver reports a connection found gone before the statement
    // left) and once the server has carried it out (uitgevoerd true; true back makes its answer
    // count as lost, as the driver reports a connection that broke before the answer came). Not
    // for the statements that set up a session or make sure of it, nor for those that end a
    // lost one.
    std::function<bool(const QString& opdracht, bool uitgevoerd)> proefonderbreking;
    // For tests: the open session of `andere` counts as one of this connection's that broke,
    // for VerlorenSessieWeg; one without a lock of its own (never opened) stands for a session
    // that could not take one.
    void ProefVerlorenSessie(const DbVerbinding& andere);
    // A change sent after the session stood idle this long is preceded by a read, which finds a
    // session the server ended meanwhile (its time-out, a restart) and makes it anew: a change
    // then fails only when the break came while it was under way.
    qint64 stiltegrensMs = 30000;

private:
    void* NieuweOpdracht(const QString& opdracht, const Parameters& params);
    void* Eenmaal(const QString& opdracht, const Parameters& params);
    void* Zend(const QString& opdracht, const Parameters& params);
    // verbindingsgrensS above 0: the wait for connecting, cut to so many seconds this once.
    void Maak(const QString& tekst, const QStringList& begin, int verbindingsgrensS = 0);
    void Sluit() noexcept;
    void NaStilte();
    // A session to send on: a lost one made anew (but under a guard), a closed one refused.
    // grensMs above 0: connecting, tried again while it can end within so many milliseconds;
    // 0: one try, with the connection's own wait.
    void ZorgVoorSessie(const QString& opdracht, qint64 grensMs = 0);
    void ZekerVanSessie();
    void Herstel(const QString& opdracht, qint64 grensMs = 0);
    void Gebroken();
    void Transactiestand(const QString& opdracht);
    bool BeeindigVerloren();
    bool AlleenOnbewijsbaar() const;
    // EindigVerloren's work; stil: for the retries of the background, which nobody waits for,
    // without the busy sign.
    bool EindigApart(qint64 grensMs, bool stil) noexcept;
    // The server may keep a lost session, with its locks, for hours, and a user who reads the
    // message and waits sends no statement that would end it: while one that can be told gone is
    // left, a timer of the screens' thread tries again (Opruimen), each try cut short, until none
    // is left. Not on another thread, nor without an application.
    void PlanOpruimen(int wachtMs);
    void Opruimen() noexcept;
    static constexpr int Opruimpauze = 250;
    // After a try that took this long (a link that swallows what is sent, where connecting waits
    // its whole second): the screens get the time between.
    static constexpr qint64 TraagOpruimen = 500;
    static constexpr int TraagOpruimpauze = 2000;
    QPointer<QTimer> opruimklok;
    // A connection of the background's tries: connecting shows no busy sign.
    bool stil = false;
    [[noreturn]] void Verlies(const DbFout& fout);
    friend class ZonderHerverbinden;
    bool herverbinden = true;
    bool verloren = false;
    std::unique_ptr<soci::session> sessie;
    QString verbindingstekst;
    QStringList beginopdrachten;
    quint64 nummer = 0;
    bool inTransactie = false;
    // No statement of the open transaction has ended it implicitly: a session that goes before
    // its COMMIT takes all of it with it.
    bool terugdraaibaar = false;
    // The first statement of the open transaction that the server refused (a lock wait that timed
    // out, a key taken, a deadlock that rolled all of it back): the transaction has failed, and
    // nothing but ROLLBACK may follow, so that no COMMIT, nor a statement that commits
    // implicitly, stores the rest without it.
    std::optional<DbFout> mislukt;
    // The name of the lock the open session holds for as long as it lives; empty when it has none.
    QString sessieteken;
    struct Verloren {
        QString teken;  // empty: the session had no lock of its own, and cannot be told gone
        bool gedood = false;
    };
    // The sessions that broke, until seen gone.
    QList<Verloren> verlorenSessies;
    // Where the lost sessions live: the server part of the connect string that lost them.
    QString serverVanVerloren;
    quint64 vastgelegd = 0;
    QElapsedTimer stilte;
    bool merken = false;
    Opslagmerk merk;
};

// For work that holds what only its own session has (a named lock, tables it is building): a
// connection that breaks while the guard stands is not made anew, so that the work cannot go on
// without them. The statement that meets the break and every statement after it fail
// (verbindingVerloren); once the guard is gone, the next statement connects anew as always.
// Nothing of the work has been sent when the guard begins: it makes a lost session anew then,
// and one the server may have ended (a kill, a restart, its time-out) too, whatever the idle
// time, so that the work does not fail at its first statement.
class ZonderHerverbinden {
public:
    explicit ZonderHerverbinden(DbVerbinding& verbinding);
    ~ZonderHerverbinden();
    ZonderHerverbinden(const ZonderHerverbinden&) = delete;
    ZonderHerverbinden& operator=(const ZonderHerverbinden&) = delete;
private:
    DbVerbinding& verbinding;
    bool eerder;
};

// All or nothing for the statements of one action: begins a transaction on the connection and
// rolls it back when it goes out of scope uncommitted (an exception, an early return). Inside
// a transaction already open it joins that one: the outer guard commits or rolls back.
// CREATE, ALTER, DROP (but of a temporary table), RENAME, TRUNCATE and LOCK end a transaction on
// the server (it commits what came before); every statement after them stands on its own.
class Transactie {
public:
    explicit Transactie(DbVerbinding& verbinding);
    ~Transactie();
    Transactie(const Transactie&) = delete;
    Transactie& operator=(const Transactie&) = delete;
    void Commit();
private:
    DbVerbinding& verbinding;
    bool eigen = false;
    bool klaar = false;
};

// The answer to one select: rows read forward, fields by position or by name.
// The answer is read whole when it opens, so statements may run while it is being walked.
class Recordset {
public:
    void Open(DbVerbinding& verbinding, const QString& opdracht, const Parameters& params = {});
    void Close();
    bool IsOpen() const { return open; }

    bool Eof() const { return !open || pos >= rijen.size(); }
    int RecordCount() const { return open ? int(rijen.size()) : 0; }
    void MoveFirst() { pos = 0; }
    void MoveNext() { if (pos < rijen.size()) ++pos; }

    int Kolommen() const { return int(namen.size()); }
    QString Kolomnaam(int i) const { return namen.value(i); }
    int Kolomindex(const QString& naam) const;

    // The field of the current row; a null QVariant for NULL. Decimal columns read as double,
    // whole numbers as qlonglong, texts as QString, dates as QDate.
    QVariant Veld(int kolom) const;
    QVariant Veld(const QString& naam) const;
    // The field as text (NULL is empty; numbers as the server would write them).
    QString Tekst(int kolom) const;
    QString Tekst(const QString& naam) const;
    // The field as a number (NULL and texts without a leading number are 0).
    double Getal(int kolom) const;
    double Getal(const QString& naam) const;

private:
    bool open = false;
    qsizetype pos = 0;
    QStringList namen;
    QList<QList<QVariant>> rijen;
};

// The text of a value as the program writes it: doubles without exponent or trailing zeros.
QString VariantTekst(const QVariant& v);

} // namespace kk
