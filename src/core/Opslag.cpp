#include "core/Opslag.h"

#include "core/Bladeren.h"

namespace kk {

Spoor::Spoor(const QString& vraag, const Parameters& params)
    : kijk([vraag, params](DbVerbinding& v) {
          const auto a = v.Vraag(vraag, params);
          return !a.rijen.isEmpty() && !a.rijen.first().isEmpty() && a.rijen.first().first().toDouble() > 0;
      })
{
}

Spoor::Spoor(std::function<bool(DbVerbinding&)> k) : kijk(std::move(k)) {}

Spoor Spoor::Rij(const QString& tabel, qlonglong id)
{
    if (!IsNaam(tabel)) throw DbFout(QStringLiteral("Ongeldige tabelnaam: ") + tabel, QString());
    return Spoor(QStringLiteral("select count(*) from ") + tabel + QStringLiteral(" where ID=?"), {id});
}

Spoor Spoor::Weg(const QString& tabel, qlonglong id)
{
    if (!IsNaam(tabel)) throw DbFout(QStringLiteral("Ongeldige tabelnaam: ") + tabel, QString());
    return Spoor(QStringLiteral("select count(*)=0 from ") + tabel + QStringLiteral(" where ID=?"), {id});
}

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

// Once the broken session is gone: whether what the save named is stored.
std::optional<bool> Kijk(DbVerbinding& verbinding, const Spoor& spoor)
{
    try {
        if (!verbinding.VerlorenSessieWeg()) return std::nullopt;
        return spoor.Opgeslagen(verbinding);
    } catch (const DbFout&) {
        return std::nullopt;
    }
}

} // namespace

Opslaguitkomst NaFout(DbVerbinding& verbinding, const DbFout& f, const Spoor& spoor, quint64 begin)
{
    if (!f.verbindingVerloren && !f.geenVerbinding) return Niet(f);
    // The connection knows: a statement of a transaction that went with its session before its
    // COMMIT, or a save that had sent nothing that could stay. That is said at once; the session
    // the server may still keep, with the locks of the save, is ended first, within a bound that
    // holds for a new session's connecting too.
    if (f.nietOpgeslagen || verbinding.Vastgelegd() == begin) {
        if (f.verbindingVerloren) {
            try {
                verbinding.VerlorenSessieWeg(DbVerbinding::Eindgrens);
            } catch (const DbFout&) {
            }
        }
        return Niet(f);
    }
    // Whatever the save named, its lost session goes, with its locks; with nothing to look for,
    // nobody can tell whether its COMMIT landed.
    if (spoor.Leeg()) {
        try {
            verbinding.VerlorenSessieWeg();
        } catch (const DbFout&) {
        }
        return Onbekend(f);
    }
    const std::optional<bool> gevonden = Kijk(verbinding, spoor);
    if (!gevonden) return Onbekend(f);
    if (!*gevonden) return Niet(f);
    Opslaguitkomst u;
    u.naBreuk = true;
    return u;
}

Opslaguitkomst Nazien(DbVerbinding& verbinding, const Spoor& spoor)
{
    DbFout f(QStringLiteral("De verbinding met de database is verbroken"), QString());
    f.verbindingVerloren = true;
    const std::optional<bool> gevonden = Kijk(verbinding, spoor);
    if (!gevonden) return Onbekend(f);
    if (!*gevonden) {
        Opslaguitkomst u;
        u.stand = Opslagstand::NietBewaard;
        return u;
    }
    Opslaguitkomst u;
    u.naBreuk = true;
    return u;
}

} // namespace opslag

} // namespace kk
