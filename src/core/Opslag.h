#pragma once
// The outcome of a save, and the one way a save learns it after its connection broke.
//
// Every action that writes runs through Bewaar: a record, a copy, a waybill and its state, master
// data. While it writes, it names what it wrote that no other save writes (Opslagspoor::Zet), at
// the latest before its COMMIT: the row its own insert got, its change-log line, the state it
// claimed. Bewaar shows the program busy, and catches what the save throws:
// - a statement the server refused: the transaction is rolled back, nothing is stored;
// - a break before anything could be stored (the connection counts what may have been, see
//   DbVerbinding::Vastgelegd): nothing is stored, said at once;
// - a break after that: the broken session is ended on the server and awaited
//   (DbVerbinding::VerlorenSessieWeg), and what the save named is looked for on a new session.
//   The answer is then certain, and the session's locks are free.
// Only when the session cannot be ended in time, no new session can be made, or the look breaks
// too, is the outcome unknown. The screen then keeps what to look for (Openstaand), hands it to its
// next save of the same thing, and that save looks first: not found, it writes; still unknown, it
// writes nothing; found, what the user typed since is written too, or the outcome says it was not.
// A save that names what it writes (its inhoud) and writes the same again is done once found;
// one that writes something else runs on top of the earlier one, which it finds in
// Opslagspoor::Eerder (the new record's ID, to change instead of adding a second one). A save that
// names no inhoud writes the same thing every time (a copy, a state change, a deletion).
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

// What a save wrote that no other save writes, looked for on a new session after a break.
class Spoor {
public:
    Spoor() = default;
    // A select whose first field of its first row is above 0 when the save is stored.
    explicit Spoor(const QString& vraag, const Parameters& params = {});
    // A look of the save's own: true when it is stored; throws DbFout when it cannot tell.
    explicit Spoor(std::function<bool(DbVerbinding&)> kijk);
    // The row with this ID, which the save's own insert got.
    static Spoor Rij(const QString& tabel, qlonglong id);
    // The row with this ID gone: a deletion, which no other save makes.
    static Spoor Weg(const QString& tabel, qlonglong id);

    bool Leeg() const { return !kijk; }
    bool Opgeslagen(DbVerbinding& verbinding) const { return kijk(verbinding); }

private:
    std::function<bool(DbVerbinding&)> kijk;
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

// A save whose outcome is unknown: what to look for, the save's answer once found stored, and
// what it wrote. bewaard: the answer of a save before it that is known to be stored, which a save
// on top of it changes; it holds when this one is found not stored. Without a spoor, the save is
// the one known to be stored.
template <class T>
struct Openstaand {
    Spoor spoor;
    T waarde{};
    QString inhoud;
    std::optional<T> bewaard;
};

// Handed to the save, which names in it what it wrote.
template <class T>
class Opslagspoor {
public:
    // What the save has written that no other save writes, and its answer once found stored.
    void Zet(Spoor spoor, T alsBewaard)
    {
        s = std::move(spoor);
        w = std::move(alsBewaard);
    }
    const Spoor& spoor() const { return s; }
    const T& waarde() const { return w; }
    // The answer of an earlier save of this screen that is stored, whose outcome was unknown
    // until now: this save writes what was typed since on top of it. Null for a save of its own.
    const T* Eerder() const { return e ? &*e : nullptr; }
    void ZetEerder(std::optional<T> eerder) { e = std::move(eerder); }
    // Said by a save that cannot write on top of the earlier one and answers it as it is: the
    // outcome says that what was changed since is not stored.
    void AlleenEerder() { alleenEerder = true; }
    bool IsAlleenEerder() const { return alleenEerder; }

private:
    Spoor s;
    T w{};
    std::optional<T> e;
    bool alleenEerder = false;
};

namespace opslag {
// The outcome of a save that threw f, which had named spoor; begin: the connection's Vastgelegd()
// when the save began. Ends the broken session and looks, where it must.
Opslaguitkomst NaFout(DbVerbinding& verbinding, const DbFout& f, const Spoor& spoor, quint64 begin);
// An earlier save's outcome that was unknown: looked for anew.
Opslaguitkomst Nazien(DbVerbinding& verbinding, const Spoor& spoor);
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
        if (!onbeslist->spoor.Leeg()) static_cast<Opslaguitkomst&>(u) = opslag::Nazien(verbinding, onbeslist->spoor);
        // Still unknown: nothing is written.
        if (u.stand == Opslagstand::Onbekend) return u;
        if (u.stand == Opslagstand::Bewaard) {
            if (inhoud.isEmpty() || inhoud == onbeslist->inhoud) {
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
    try {
        u.waarde = schrijf(spoor);
        if (eerder && spoor.IsAlleenEerder()) {
            u.naBreuk = true;
            u.latereNietBewaard = true;
        }
        return u;
    } catch (const DbFout& f) {
        static_cast<Opslaguitkomst&>(u) = opslag::NaFout(verbinding, f, spoor.spoor(), begin);
    }
    if (u.stand == Opslagstand::Bewaard) {
        u.waarde = spoor.waarde();
    } else if (u.stand == Opslagstand::Onbekend && !spoor.spoor().Leeg()) {
        onbeslist = Openstaand<T>{spoor.spoor(), spoor.waarde(), inhoud, eerder};
    } else if (eerder) {
        // This save is not stored, the earlier one is: the next save of the screen goes on top of
        // it, and the screen, which keeps what was typed, shows no record that is not there.
        onbeslist = Openstaand<T>{Spoor(), *eerder, QString(), eerder};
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
