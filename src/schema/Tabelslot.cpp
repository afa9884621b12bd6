#include "schema/Tabelslot.h"

#include "core/Database.h"
#include "core/modKnikkaarten.h"
#include "schema/Tabeldefinitie.h"

#include <QStringList>
#include <algorithm>

namespace kk::schema {

namespace {

// A lock name holds at most 64 characters; a database name may take that many itself.
const QString Naam = QStringLiteral("CONCAT('kk-tabellen-', MD5(DATABASE()))");

// How long a lost session of the workstation's own connection is waited for: the program's
// bound for freeing what a break leaves.
constexpr qint64 SessieGrensMs = 5000;

// Tables per DROP: a few seconds of the server's work even under load.
constexpr qsizetype TabellenPerDrop = 200;

// What the server may take per table renamed under load, well over what was measured (about
// 20 ms), on top of the usual wait.
constexpr int MsPerHernoeming = 100;

// The swap's own session, kept after a break until its lost session is seen gone.
struct Wisselsessie {
    kk::DbVerbinding verbinding;
    qint64 grensMs = 0;
};

Wisselsessie& Wisselverbinding()
{
    static Wisselsessie w;
    return w;
}

} // namespace

Tabelslot::Tabelslot(kk::DbVerbinding& verbinding, int wachtseconden) : verbinding(verbinding)
{
    const auto a = verbinding.Vraag(QStringLiteral("SELECT GET_LOCK(") + Naam + QStringLiteral(", ") +
                                    QString::number(std::max(0, wachtseconden)) + QStringLiteral(") as VAST"));
    vast = !a.rijen.isEmpty() && a.rijen.first().value(a.Kolom(QStringLiteral("VAST"))).toInt() == 1;
}

Tabelslot::~Tabelslot() { Loslaten(); }

bool Tabelslot::Loslaten()
{
    if (!vast) return true;
    vast = false;
    try {
        verbinding.Uitvoeren(QStringLiteral("DO RELEASE_LOCK(") + Naam + QLatin1Char(')'));
        return true;
    } catch (const kk::DbFout& f) {
        if (!f.verbindingVerloren && !f.geenVerbinding) return true;
    }
    // The server may keep the session that broke, and the lock with it, for hours; also under a
    // guard, and when no statement comes after.
    verbinding.EindigVerloren(SessieGrensMs);
    return false;
}

bool IsRestant(const QString& tabel)
{
    for (const char* voor : {"IMPN_", "IMPO_", "UPGN_", "UPGO_"}) {
        if (!tabel.startsWith(QLatin1String(voor))) continue;
        const QString kern = tabel.mid(5);
        for (const char* t : {"PROJECT", "ONDERDEEL", "KNIKKAART", "NET", "VERSIE", "BEDRIJF", "BEDRIJFSNAAM", "DIAMETER",
                              "SUPPORT", "VRACHTBRIEF"})
            if (kern == QLatin1String(t)) return true;
        if (modKnikkaarten::IsPosttabel(kern)) return true;
    }
    return false;
}

const char* BezetMelding()
{
    return "Op een andere werkplek wordt deze database al geïmporteerd of bijgewerkt; probeer het later opnieuw";
}

bool OnderSlot(kk::DbVerbinding& verbinding, const std::function<void()>& werk)
{
    kk::ZonderHerverbinden zonder(verbinding);
    Tabelslot slot(verbinding);
    if (!slot.Vast()) return false;
    try {
        werk();
    } catch (const kk::DbFout& f) {
        // The swap's own session may be what broke, and still at work: the lock is kept until
        // it is gone, so that no other run clears the tables it is renaming.
        if (f.verbindingVerloren || f.geenVerbinding) SessiesWeg(verbinding);
        throw;
    }
    // A release that breaks ends its lost session itself.
    slot.Loslaten();
    return true;
}

void TabellenWeg(kk::DbVerbinding& verbinding, const QStringList& tabellen)
{
    for (qsizetype i = 0; i < tabellen.size(); i += TabellenPerDrop)
        verbinding.Uitvoeren(QStringLiteral("DROP TABLE IF EXISTS ") + tabellen.mid(i, TabellenPerDrop).join(QLatin1Char(',')));
}

int RestantenVerwijderen(kk::DbVerbinding& verbinding)
{
    QStringList rest;
    for (const QString& naam : Databasetabellen(verbinding)) {
        const QString t = naam.toUpper();
        if (IsRestant(t)) rest << t;
    }
    TabellenWeg(verbinding, rest);
    return int(rest.size());
}

int ResterendeTabellenOpruimen(kk::DbVerbinding& verbinding)
{
    Tabelslot slot(verbinding);
    return slot.Vast() ? RestantenVerwijderen(verbinding) : 0;
}

void RestantenBijWeigering(kk::DbVerbinding& verbinding, const std::function<void()>& werk)
{
    try {
        werk();
    } catch (const kk::DbFout& f) {
        if (f.verbindingVerloren || f.geenVerbinding) throw;
        try {
            RestantenVerwijderen(verbinding);
        } catch (const kk::DbFout&) {
        }
        throw;
    }
}

void Wisselen(kk::DbVerbinding& verbinding, const QStringList& paren, bool& verzonden)
{
    Wisselsessie& w = Wisselverbinding();
    // The rename first waits for every table it swaps, then renames them one by one. A
    // workstation that holds one of them a while in a transaction of its own is waited for as
    // long as the program waits for any answer, not the shorter wait a workstation has for
    // another's lock: the run does not fail after minutes of building because somebody read a
    // project. The wait for the answer takes the renaming on top, so that a table held longer
    // comes back as the server's refusal, not as a link gone silent.
    const int slotseconden = modKnikkaarten::Antwoordwachttijd;
    const int seconden = slotseconden + int((paren.size() * MsPerHernoeming + 999) / 1000);
    try {
        w.verbinding.OpenAls(verbinding, seconden);
        w.verbinding.Uitvoeren(QStringLiteral("SET SESSION lock_wait_timeout=%1").arg(slotseconden));
    } catch (const kk::DbFout& f) {
        // Nothing of the swap was sent; a session that broke on the way is ended here.
        w.verbinding.Close();
        kk::DbFout geen = f;
        geen.geenVerbinding = true;
        throw geen;
    }
    w.grensMs = qint64(seconden) * 1000;
    // The tests break every statement of a run, whichever session sends it.
    w.verbinding.proefonderbreking = verbinding.proefonderbreking;
    verzonden = true;
    try {
        w.verbinding.Uitvoeren(QStringLiteral("RENAME TABLE ") + paren.join(QLatin1Char(',')));
    } catch (const kk::DbFout& f) {
        w.verbinding.proefonderbreking = nullptr;
        // A session that broke stays known until SessiesWeg has seen it end.
        if (!f.verbindingVerloren) {
            w.verbinding.Close();
            w.grensMs = 0;
        }
        throw;
    }
    w.verbinding.proefonderbreking = nullptr;
    w.verbinding.Close();
    w.grensMs = 0;
}

void Ingebruiknemen(kk::DbVerbinding& verbinding, const QStringList& paren, const QStringList& weg, bool& verzonden)
{
    Wisselen(verbinding, paren, verzonden);
    try {
        TabellenWeg(verbinding, weg);
    } catch (const kk::DbFout& f) {
        if (f.verbindingVerloren || f.geenVerbinding) throw;
    }
}

bool SessiesWeg(kk::DbVerbinding& verbinding)
{
    bool weg = true;
    try {
        weg = verbinding.VerlorenSessieWeg(SessieGrensMs);
    } catch (const kk::DbFout&) {
        weg = false;
    }
    Wisselsessie& w = Wisselverbinding();
    w.verbinding.proefonderbreking = nullptr;
    if (w.grensMs > 0) {
        bool wisselWeg = false;
        try {
            // A swap under way is not cut short by the server: its session is awaited as long as the
            // swap may take.
            wisselWeg = w.verbinding.VerlorenSessieWeg(w.grensMs);
        } catch (const kk::DbFout&) {
        }
        // One still there stays known: nothing may be said of what it does until it is gone.
        if (wisselWeg) {
            w.verbinding.Close();
            w.grensMs = 0;
        }
        weg = weg && wisselWeg;
    }
    return weg;
}

} // namespace kk::schema
