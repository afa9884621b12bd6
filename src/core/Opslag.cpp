#include "core/Opslag.h"

namespace kk {

namespace opslag {

namespace {

Opslaguitkomst Niet(const DbFout& f)
{
    Opslaguitkomst u;
    u.stand = Opslagstand::NietBewaard;
    u.fout = f;
    // A break is said as one that stored nothing; a refusal in the server's words.
    if (f.verbindingVerloren || f.geenVerbinding) u.fout->nietOpgeslagen = true;
    return u;
}

Opslaguitkomst Onbekend(const DbFout& f)
{
    Opslaguitkomst u;
    u.stand = Opslagstand::Onbekend;
    u.fout = f;
    u.fout->verbindingVerloren = true;
    u.fout->nietOpgeslagen = false;
    return u;
}

void SessieWeg(DbVerbinding& verbinding, qint64 grensMs = 5000)
{
    try {
        verbinding.VerlorenSessieWeg(grensMs);
    } catch (const DbFout&) {
    }
}

// A mark goes once its outcome is known; only a break that took its clearing, a crash, or a screen
// closed on an unknown outcome leaves one. Those a week old, far beyond any screen that could still
// look for them, go after a look, the moment such leftovers come about. They are found by a read
// that locks nothing and deleted by their keys: another workstation's mark, not yet committed, is
// never waited for.
void RuimOudeMerkenOp(DbVerbinding& verbinding)
{
    try {
        const auto oud =
            verbinding.Vraag(QStringLiteral("select TEKEN from OPSLAGMERK where TIJD < curdate() - interval 7 day limit 100"));
        if (oud.rijen.isEmpty()) return;
        QStringList plaatsen;
        Parameters tekens;
        for (const auto& rij : oud.rijen) {
            plaatsen << QStringLiteral("?");
            tekens << rij.value(0);
        }
        verbinding.Uitvoeren(QStringLiteral("delete from OPSLAGMERK where TEKEN in (") + plaatsen.join(',') + ')', tekens);
    } catch (const DbFout&) {
    }
}

// Once the broken session is gone: whether the commit that carried the mark landed. Its row has
// told what it could when found, and goes.
std::optional<bool> Kijk(DbVerbinding& verbinding, const QString& merk)
{
    bool gevonden = false;
    try {
        if (!verbinding.VerlorenSessieWeg()) return std::nullopt;
        const auto a = verbinding.Vraag(QStringLiteral("select count(*) from OPSLAGMERK where TEKEN=?"), {merk});
        gevonden = !a.rijen.isEmpty() && a.rijen.first().value(0).toLongLong() > 0;
    } catch (const DbFout&) {
        return std::nullopt;
    }
    if (gevonden) {
        try {
            verbinding.Uitvoeren(QStringLiteral("delete from OPSLAGMERK where TEKEN=?"), {merk});
        } catch (const DbFout&) {
        }
    }
    RuimOudeMerkenOp(verbinding);
    return gevonden;
}

Opslaguitkomst Gevonden()
{
    Opslaguitkomst u;
    u.naBreuk = true;
    return u;
}

} // namespace

QString Beslissend(const DbVerbinding& verbinding)
{
    const DbVerbinding::Opslagmerk& m = verbinding.LaatsteMerk();
    return !m.bevestigd && m.vastgelegd == verbinding.Vastgelegd() ? m.teken : QString();
}

Opslaguitkomst NaFout(DbVerbinding& verbinding, const DbFout& f, quint64 begin, bool voorwerk)
{
    if (!f.verbindingVerloren && !f.geenVerbinding) return Niet(f);
    const DbVerbinding::Opslagmerk& m = verbinding.LaatsteMerk();
    // The connection knows: a statement of a transaction that went with its session before its
    // COMMIT, a save that had sent nothing that could stay, or one that had sent only what
    // prepares its first COMMIT. That is said at once; the session the server may still keep,
    // with the locks of the save, is ended first, within a bound that holds for a new session's
    // connecting too.
    if (f.nietOpgeslagen || verbinding.Vastgelegd() == begin || (voorwerk && m.vastgelegd == 0)) {
        if (f.verbindingVerloren) SessieWeg(verbinding, DbVerbinding::Eindgrens);
        return Niet(f);
    }
    // The break came after the last COMMIT answered, and nothing that may have stored was sent
    // since: what the save wrote is stored.
    if (!m.teken.isEmpty() && m.bevestigd && m.vastgelegd == verbinding.Vastgelegd()) {
        // Its row may be there still, when the break took its clearing.
        Kijk(verbinding, QString(m.teken));
        return Gevonden();
    }
    // Whatever the save marked, its lost session goes, with its locks; what broke off without a
    // mark of its own (a change outside a transaction, one a statement ended implicitly) nobody
    // can tell.
    const QString merk = Beslissend(verbinding);
    if (merk.isEmpty()) {
        SessieWeg(verbinding);
        return Onbekend(f);
    }
    const std::optional<bool> gevonden = Kijk(verbinding, merk);
    if (!gevonden) return Onbekend(f);
    if (!*gevonden) return Niet(f);
    return Gevonden();
}

Opslaguitkomst Nazien(DbVerbinding& verbinding, const QString& merk)
{
    DbFout f(QStringLiteral("De verbinding met de database is verbroken"), QString());
    f.verbindingVerloren = true;
    const std::optional<bool> gevonden = Kijk(verbinding, merk);
    if (!gevonden) return Onbekend(f);
    if (!*gevonden) {
        Opslaguitkomst u;
        u.stand = Opslagstand::NietBewaard;
        return u;
    }
    return Gevonden();
}

} // namespace opslag

} // namespace kk
