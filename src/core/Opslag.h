#pragma once
// The outcome of a save, and the one way a save learns it after its connection broke.
//
// Every action that writes runs through Bewaar: a record, a copy, a waybill and its state, master
// data. Its writes stand in transactions, and each of them carries, in a row of OPSLAGMERK sent
// just before its COMMIT, a token that no other commit writes (DbVerbinding::Commit): what other
// workstations write to the same rows meanwhile cannot answer for it. While it writes, the save
// names its answer as it will be once stored (Opslagspoor::Zet), at the latest before its COMMIT.
// Bewaar shows the program busy, and catches what the save throws:
// - a statement the server refused: the transaction is rolled back, nothing is stored;
// - a break before anything could be stored (the connection counts what may have been, see
//   DbVerbinding::Vastgelegd): nothing is stored, said at once;
// - a break at the COMMIT: the broken session is ended on the server and awaited
//   (DbVerbinding::VerlorenSessieWeg), and the save's mark is looked for on a new session: there,
//   it is stored; gone with the session, it is not. The answer is then certain, and the session's
//   locks are free. The mark's row goes once its outcome is known.
// Only when the session cannot be ended in time, no new session can be made, the look breaks too,
// or what broke off was sent outside a marked transaction, is the outcome unknown. The screen then
// keeps the mark (Openstaand), hands it to its next save of the same thing, and that save looks
// first: not found, it writes; still unknown, it writes nothing; found, what the user typed since
// is written too, or the outcome says it was not.
// A save that names what it writes (its inhoud) and writes the same again is done once found;
// one that writes something else runs on top of the earlier one, which it finds in
// Opslagspoor::Eerder (the new record's ID, to change instead of adding a second one). A save that
// names no inhoud writes the same thing every time (a copy, a state change, a deletion). One that
// reads all it writes from what is stored, under the rows' locks (opslag::UitStand), runs again on
// top of the earlier one found stored.
//
// The screens show the outcome through modKnikkaarten::MeldOpslag; they decide nothing about a
// break themselves.

#include "core/Bezig.h"
#include "core/Database.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace kk {

enum class Opslagstand {
    Bewaard,      // the save ran to its end: its answer says what it did
    NietBewaard,  // nothing of it is stored: refused, or broken off before anything could be
    Onbekend,     // broken off at its commit, and the server cannot tell yet whether it landed
};

struct Opslaguitkomst {
    Opslagstand stand = Opslagstand::Bewaard;
    bool naBreuk = false;        // Bewaard, and found so after the connection broke at its commit
    // Bewaard: an earlier save found stored, and what was changed since not written (see
    // Opslagspoor::AlleenEerder).
    bool latereNietBewaard = false;
    std::optional<DbFout> fout;  // NietBewaard or Onbekend: what went wrong, as MeldFout says it
    bool Bewaard() const { return stand == Opslagstand::Bewaard; }
};

template <class T>
struct Opslag : Opslaguitkomst {
    T waarde{};  // the save's answer; found stored after a break, the one it named
};

// A save whose outcome is unknown: its mark, the save's answer once found stored, and what it
// wrote. bewaard: the answer of a save before it that is known to be stored, which a save on top
// of it changes; it holds when this one is found not stored. Without a mark, the save is the one
// known to be stored.
template <class T>
struct Openstaand {
    QString merk;
    T waarde{};
    QString inhoud;
    std::optional<T> bewaard;
};

// Handed to the save, which names in it its answer.
template <class T>
class Opslagspoor {
public:
    // The save's answer once found stored after a break at its COMMIT.
    void Zet(T alsBewaard) { w = std::move(alsBewaard); }
    const T& waarde() const { return w; }
    // The answer of an earlier save of this screen that is stored, whose outcome was unknown
    // until now: this save writes what was typed since on top of it. Null for a save of its own.
    const T* Eerder() const { return e ? &*e : nullptr; }
    void ZetEerder(std::optional<T> eerder) { e = std::move(eerder); }
    // Said by a save that cannot write on top of the earlier one and answers it as it is: the
    // outcome says that what was changed since is not stored.
    void AlleenEerder() { alleenEerder = true; }
    bool IsAlleenEerder() const { return alleenEerder; }
    // Said by a save that prepares outside a transaction before its first COMMIT (an ID taken, a
    // table made or widened), which stores nothing of what it saves: a break there stored nothing.
    void Voorwerk() { voorwerk = true; }
    bool IsVoorwerk() const { return voorwerk; }

private:
    T w{};
    std::optional<T> e;
    bool alleenEerder = false;
    bool voorwerk = false;
};

namespace opslag {
// The outcome of a save that threw f; begin: the connection's Vastgelegd() when the save began;
// voorwerk: see Opslagspoor::Voorwerk. Ends the broken session and looks for the save's last mark
// (DbVerbinding::LaatsteMerk), where it must.
Opslaguitkomst NaFout(DbVerbinding& verbinding, const DbFout& f, quint64 begin, bool voorwerk = false);
// The save's last mark, when it alone can tell the outcome: nothing that may have stored was sent
// after its COMMIT, nor did that COMMIT answer. Empty otherwise.
QString Beslissend(const DbVerbinding& verbinding);
// An earlier save's outcome that was unknown: its mark looked for anew.
Opslaguitkomst Nazien(DbVerbinding& verbinding, const QString& merk);

// Marks the commits of a save for as long as it stands (DbVerbinding::Merken); within another
// save's, it adds to that one's.
class Merken {
public:
    explicit Merken(DbVerbinding& verbinding) : v(verbinding), eerder(verbinding.Merkt()) { v.Merken(true); }
    ~Merken() { v.Merken(eerder); }
    Merken(const Merken&) = delete;
    Merken& operator=(const Merken&) = delete;

private:
    DbVerbinding& v;
    bool eerder;
};
} // namespace opslag

namespace opslag {
// The inhoud of a save that reads all it writes from what is stored, under the rows' locks, in its
// own transaction: on top of an earlier one found stored it runs again and writes what is still to
// write, which is nothing twice.
inline QString UitStand() { return QStringLiteral("\x01"); }
} // namespace opslag

// Runs the save schrijf(Opslagspoor<T>&) -> T and gives its outcome; a save whose outcome was
// unknown is looked for first (see above), and onbeslist holds the next unknown one. inhoud: what
// this save writes, as a text that differs when anything written differs; empty for a save that
// writes the same every time. Throws only what is not a DbFout.
template <class T, class F>
Opslag<T> Bewaar(DbVerbinding& verbinding, std::optional<Openstaand<T>>& onbeslist, const QString& inhoud, F&& schrijf)
{
    Bezig bezig;
    Opslag<T> u;
    std::optional<T> eerder;
    if (onbeslist) {
        // Nothing to look for: the earlier save is known to be stored.
        if (!onbeslist->merk.isEmpty()) static_cast<Opslaguitkomst&>(u) = opslag::Nazien(verbinding, onbeslist->merk);
        // Still unknown: nothing is written.
        if (u.stand == Opslagstand::Onbekend) return u;
        if (u.stand == Opslagstand::Bewaard) {
            if (inhoud.isEmpty() || (inhoud == onbeslist->inhoud && inhoud != opslag::UitStand())) {
                u.waarde = onbeslist->waarde;
                onbeslist.reset();
                return u;
            }
            // Stored, but the user has typed since: that is written on top of it.
            eerder = onbeslist->waarde;
        } else {
            eerder = onbeslist->bewaard;
        }
        onbeslist.reset();
        u = Opslag<T>{};
    }
    Opslagspoor<T> spoor;
    spoor.ZetEerder(eerder);
    const quint64 begin = verbinding.Vastgelegd();
    {
        opslag::Merken merken(verbinding);
        try {
            u.waarde = schrijf(spoor);
            if (eerder && spoor.IsAlleenEerder()) {
                u.naBreuk = true;
                u.latereNietBewaard = true;
            }
            return u;
        } catch (const DbFout& f) {
            static_cast<Opslaguitkomst&>(u) = opslag::NaFout(verbinding, f, begin, spoor.IsVoorwerk());
        }
    }
    const QString merk = opslag::Beslissend(verbinding);
    if (u.stand == Opslagstand::Bewaard) {
        u.waarde = spoor.waarde();
    } else if (u.stand == Opslagstand::Onbekend && !merk.isEmpty()) {
        onbeslist = Openstaand<T>{merk, spoor.waarde(), inhoud, eerder};
    } else if (eerder) {
        // This save is not stored, the earlier one is: the next save of the screen goes on top of
        // it, and the screen, which keeps what was typed, shows no record that is not there.
        onbeslist = Openstaand<T>{QString(), *eerder, QString(), eerder};
    }
    return u;
}

template <class T, class F>
Opslag<T> Bewaar(DbVerbinding& verbinding, std::optional<Openstaand<T>>& onbeslist, F&& schrijf)
{
    return Bewaar<T>(verbinding, onbeslist, QString(), std::forward<F>(schrijf));
}

// For a save without an answer of its own, and for a screen that keeps no unknown save.
template <class T, class F>
Opslag<T> Bewaar(DbVerbinding& verbinding, F&& schrijf)
{
    std::optional<Openstaand<T>> onbeslist;
    return Bewaar<T>(verbinding, onbeslist, std::forward<F>(schrijf));
}

} // namespace kk
