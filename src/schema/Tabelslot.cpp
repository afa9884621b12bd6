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

} // namespace

Tabelslot::Tabelslot(kk::DbVerbinding& verbinding, int wachtseconden) : verbinding(verbinding)
{
    const auto a = verbinding.Vraag(QStringLiteral("SELECT GET_LOCK(") + Naam + QStringLiteral(", ") +
                                    QString::number(std::max(0, wachtseconden)) + QStringLiteral(") as VAST"));
    vast = !a.rijen.isEmpty() && a.rijen.first().value(a.Kolom(QStringLiteral("VAST"))).toInt() == 1;
}

Tabelslot::~Tabelslot()
{
    if (!vast) return;
    try {
        verbinding.Uitvoeren(QStringLiteral("DO RELEASE_LOCK(") + Naam + QLatin1Char(')'));
    } catch (const kk::DbFout&) {
        // A session that broke has let the lock go with it.
    }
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
    werk();
    return true;
}

int RestantenVerwijderen(kk::DbVerbinding& verbinding)
{
    QStringList rest;
    for (const QString& naam : Databasetabellen(verbinding)) {
        const QString t = naam.toUpper();
        if (IsRestant(t)) rest << t;
    }
    if (!rest.isEmpty()) verbinding.Uitvoeren(QStringLiteral("DROP TABLE IF EXISTS ") + rest.join(QLatin1Char(',')));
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

} // namespace kk::schema
