#include "core/Database.h"
#include "editor/Verwijderen.h"

#include "core/Dialogen.h"
#include "core/Opslag.h"
#include "core/modKnikkaarten.h"

namespace modVerwijderen {

namespace {

using modKnikkaarten::Uitvoeren;
using modKnikkaarten::Verbinding;

// The name of the table; a value that holds none is refused in words.
QString Tabelnaam(const kk::Posttabel& tabel)
{
    if (!tabel.Geldig()) throw kk::DbFout(QStringLiteral("Ongeldige posttabel: ") + tabel.Tekst(), QString());
    return tabel.Naam();
}

} // namespace

void Verwijder_Post(double id, const kk::Posttabel& tabel)
{
    const QString posttabel = Tabelnaam(tabel);
    // In a transaction, so that its commit carries the mark of the save it is part of.
    kk::Transactie t(Verbinding);
    Uitvoeren("delete from " + posttabel + " where ID=?", {qlonglong(id)});
    t.Commit();
}

void Verwijder_Knikkaart(double id, const kk::Posttabel& tabel)
{
    const QString posttabel = Tabelnaam(tabel);
    kk::Transactie t(Verbinding);
    Uitvoeren("delete from " + posttabel + " where KKID=?", {qlonglong(id)});
    Uitvoeren(QStringLiteral("delete from KNIKKAART where ID=?"), {qlonglong(id)});
    t.Commit();
}

void Verwijder_Onderdeel(double id, const kk::Posttabel& tabel)
{
    const QString posttabel = Tabelnaam(tabel);
    kk::Transactie t(Verbinding);
    // Joined rather than "in (select ...)": the server reads a delete's subquery once per row.
    Uitvoeren("delete p from " + posttabel + " as p join KNIKKAART as k on k.ID=p.KKID where k.ONDID=?", {qlonglong(id)});
    Uitvoeren(QStringLiteral("delete from KNIKKAART where ONDID=?"), {qlonglong(id)});
    Uitvoeren(QStringLiteral("delete from ONDERDEEL where ID=?"), {qlonglong(id)});
    t.Commit();
}

void Verwijder_Project(double id)
{
    const QString posttabel = Tabelnaam(kk::Posttabel::VanProject(id));
    {
        // The posts go with their table, so they are not deleted one by one first.
        kk::Transactie t(Verbinding);
        Uitvoeren(QStringLiteral("delete k from KNIKKAART as k join ONDERDEEL as o on o.ID=k.ONDID where o.KOPID=?"),
                  {qlonglong(id)});
        Uitvoeren(QStringLiteral("delete from ONDERDEEL where KOPID=?"), {qlonglong(id)});
        Uitvoeren(QStringLiteral("delete from PROJECT where ID=?"), {qlonglong(id)});
        t.Commit();
    }
    // Dropping a table ends a transaction, so it comes after the rows: a run broken off in
    // between leaves a table that no project refers to, never a project without its posts. Such
    // a table is harmless (no project of that ID can come again, and a table of that name is made
    // anew in any case), so the project counts as deleted once its rows are gone.
    try {
        Uitvoeren("Drop TABLE IF EXISTS " + posttabel);
    } catch (const kk::DbFout&) {
    }
}

Verwijderuitkomst Verwijderen(int niveau, double huidigID, const kk::Posttabel& posttabel, const QString& titel)
{
    if (huidigID <= 0) return Verwijderuitkomst::Niets;
    if (niveau != 0 && niveau != 1 && niveau != 3 && niveau != 4) return Verwijderuitkomst::Niets;
    if (kk::MsgBox(QStringLiteral("Verwijderen"), kk::Knoppen::JaNee, kk::Pictogram::Vraag, titel) != kk::vbJa)
        return Verwijderuitkomst::Geweigerd;
    const auto u = kk::Bewaar<bool>(Verbinding, [&](kk::Opslagspoor<bool>& spoor) {
        // Deleted again, a record already gone deletes nothing.
        spoor.Zet(true);
        switch (niveau) {
        case 0: Verwijder_Project(huidigID); break;
        case 1: Verwijder_Onderdeel(huidigID, posttabel); break;
        case 3: Verwijder_Knikkaart(huidigID, posttabel); break;
        default: Verwijder_Post(huidigID, posttabel); break;
        }
        return true;
    });
    // Found deleted after a break at the commit of its rows: its post table goes now.
    if (niveau == 0 && u.Bewaard() && u.naBreuk) {
        try {
            Uitvoeren("Drop TABLE IF EXISTS " + Tabelnaam(kk::Posttabel::VanProject(huidigID)));
        } catch (const kk::DbFout&) {
        }
    }
    modKnikkaarten::MeldOpslag(u, titel);
    return u.Bewaard() ? Verwijderuitkomst::Verwijderd : Verwijderuitkomst::Fout;
}

} // namespace modVerwijderen
