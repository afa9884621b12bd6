/*
 * Each helper here installs a callback in the connection's proefonderbreking seam. The callback is
 * called for every statement with its text, once with the flag false and once with it true after
 * the server has carried the statement out. A true answer is what the program takes for a broken
 * link. The helpers that kill a session open a second connection with the same connection text and
 * kill the program's session from there. Every destructor clears the seam, so only one helper can
 * work on a connection at a time.
 */
#include "Commitbreuk.h"

#include <QTest>
#include <algorithm>

namespace kk {

Commitbreuk::Commitbreuk(DbVerbinding& v, const QString& verbindingstekst, bool bereikt, const QString& nazicht,
                         const QString& na, const QStringList& beginopdrachten)
    : verbinding(v), gezien(na.isEmpty())
{
    tweede.Open(verbindingstekst, beginopdrachten);
    // The program's session id is read before the seam is set, so this select is neither seen nor
    // counted by it.
    kill = QStringLiteral("KILL CONNECTION ")
           + verbinding.Vraag(QStringLiteral("select connection_id()")).rijen.value(0).value(0).toString();
    verbinding.proefonderbreking = [this, bereikt, nazicht, na](const QString& o, bool uitgevoerd) {
        // After the break, only statements beginning with nazicht lose their answer, and only once
        // carried out; an empty nazicht makes none lose it.
        if (gebroken) return !nazicht.isEmpty() && uitgevoerd && o.startsWith(nazicht);
        if (!gezien && o.startsWith(na)) gezien = true;
        // With na empty, gezien starts true, so the first COMMIT counts. bereikt picks which call
        // breaks: true breaks on the call after the server carried the COMMIT out, false breaks on
        // the call before it leaves.
        if (!gezien || o != QLatin1String("COMMIT") || uitgevoerd != bereikt) return false;
        gebroken = true;
        tweede.Uitvoeren(kill);
        // Either way the driver reports what it would: the session found gone before the COMMIT
        // left, or the answer lost after the server carried it out. A COMMIT sent to the killed
        // session would meet one or the other by timing alone.
        return true;
    };
}

Commitbreuk::~Commitbreuk() { verbinding.proefonderbreking = nullptr; }

Antwoordbreuk::Antwoordbreuk(DbVerbinding& v, const QString& begin, int overslaan) : verbinding(v)
{
    verbinding.proefonderbreking = [this, begin, overslaan](const QString& o, bool uitgevoerd) mutable {
        // Through the short-circuit, overslaan counts down only on carried-out statements that
        // begin with begin: with overslaan 1, the first such passes (1 > 0, then 0) and the second
        // breaks.
        if (gebroken || !uitgevoerd || !o.startsWith(begin) || overslaan-- > 0) return false;
        gebroken = true;
        return true;
    };
}

Antwoordbreuk::~Antwoordbreuk() { verbinding.proefonderbreking = nullptr; }

Opdrachtbreuk::Opdrachtbreuk(DbVerbinding& v, int k, bool uitgevoerd, std::function<void()> breek) : verbinding(v)
{
    // The count stands in the object: a seam the program hands on to a session of its own (the
    // swap's) counts on with it.
    verbinding.proefonderbreking = [this, k, uitgevoerd, breek](const QString& o, bool na) {
        if (gebroken) {
            // Every statement sent after the break is kept in daarna for the test to check.
            if (!na) daarna << o;
            return false;
        }
        if (!na) ++verzonden;
        // verzonden counts the calls made before sending, so statement k (counted from 0) is met
        // when verzonden is k + 1: with k 2, that is the third statement. Returning na means a
        // break before sending rests on breek alone, while a break after sending also loses the
        // answer.
        if (verzonden - 1 != k || na != uitgevoerd) return false;
        breek();
        gebroken = true;
        return na;
    };
}

Opdrachtbreuk::~Opdrachtbreuk() { verbinding.proefonderbreking = nullptr; }

void Commitbreuk::Gevallen()
{
    QTest::addColumn<bool>("bereikt");
    QTest::addColumn<bool>("nazichtBreekt");
    // Four rows: committed or not sent, each with and without a breaking look.
    for (bool bereikt : {true, false})
        for (bool nazichtBreekt : {false, true})
            QTest::addRow("%s%s", bereikt ? "committed" : "not sent", nazichtBreekt ? ", look breaks" : "")
                << bereikt << nazichtBreekt;
}

Sessiebreuk::Sessiebreuk(DbVerbinding& v, const QString& verbindingstekst, const QString& begin, bool uitgevoerd,
                         int overslaan, const QStringList& beginopdrachten)
    : verbinding(v)
{
    tweede.Open(verbindingstekst, beginopdrachten);
    const QString kill = "KILL CONNECTION " + v.Vraag("select connection_id()").rijen.value(0).value(0).toString();
    v.proefonderbreking = [this, kill, begin, uitgevoerd, overslaan](const QString& o, bool na) mutable {
        if (gebroken) {
            if (!na) daarna << o;
            return false;
        }
        // As in Antwoordbreuk, overslaan counts only matching statements, here those met in the
        // chosen phase.
        if (na != uitgevoerd || !o.startsWith(begin) || overslaan-- > 0) return false;
        gebroken = true;
        tweede.Uitvoeren(kill);
        return na;
    };
}

Sessiebreuk::~Sessiebreuk() { verbinding.proefonderbreking = nullptr; }

bool Sessiebreuk::Daarna(const QString& begin) const
{
    return std::any_of(daarna.begin(), daarna.end(), [&](const QString& o) { return o.startsWith(begin); });
}

Opdrachtenlijst::Opdrachtenlijst(DbVerbinding& v) : verbinding(v)
{
    v.proefonderbreking = [this](const QString& o, bool na) {
        if (!na) opdrachten << o;
        return false;
    };
}

Opdrachtenlijst::~Opdrachtenlijst() { verbinding.proefonderbreking = nullptr; }

int Opdrachtenlijst::Beginnend(const QString& begin) const
{
    return int(std::count_if(opdrachten.begin(), opdrachten.end(), [&](const QString& o) { return o.startsWith(begin); }));
}

void AlleSessiesVerbreken(DbVerbinding& ander)
{
    // Every other session on the same database; ander's own is left out by connection_id().
    for (const auto& rij :
         ander.Vraag(QStringLiteral("select ID from information_schema.PROCESSLIST where DB=database() and ID<>connection_id()")).rijen) {
        try {
            ander.Uitvoeren(QStringLiteral("KILL CONNECTION ") + rij.value(0).toString());
        } catch (const DbFout&) {
            // Ended meanwhile.
        }
    }
}

bool VerbreekEnNeemTabelslot(DbVerbinding& ander)
{
    AlleSessiesVerbreken(ander);
    // The lock name is tied to the database through its MD5. GET_LOCK gives 1 when the lock is got
    // within 20 s and 0 on timeout, and a null result reads as 0 here too.
    return ander.Vraag(QStringLiteral("select GET_LOCK(CONCAT('kk-tabellen-', MD5(DATABASE())), 20)")).rijen.value(0).value(0).toInt()
           == 1;
}

} // namespace kk
