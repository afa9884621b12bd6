#include "editor/Verwijderen.h"

#include "core/Dialogen.h"
#include "core/modKnikkaarten.h"

#include <QList>

namespace modVerwijderen {

namespace {

using modKnikkaarten::Verbinding;

void ControleerPosttabel(const QString& posttabel)
{
    if (!modKnikkaarten::IsPosttabel(posttabel))
        throw kk::DbFout(QStringLiteral("Ongeldige posttabel: ") + posttabel, QString());
}

// The IDs are read whole before the caller deletes any of them; a local answer, since the
// cascade nests and the shared result sets would be overwritten on the way down.
QList<qlonglong> LeesIDs(const QString& opdracht, double ouder)
{
    kk::DbVerbinding::Antwoord a = Verbinding.Vraag(opdracht, {qlonglong(ouder)});
    QList<qlonglong> ids;
    ids.reserve(a.rijen.size());
    for (const auto& rij : a.rijen) ids << rij.value(0).toLongLong();
    return ids;
}

bool TabelBestaat(const QString& naam)
{
    kk::DbVerbinding::Antwoord a = Verbinding.Vraag(
        QStringLiteral("select count(*) from information_schema.tables "
                       "where table_schema=database() and lower(table_name)=lower(?)"),
        {naam});
    return !a.rijen.isEmpty() && a.rijen.first().value(0).toLongLong() > 0;
}

} // namespace

void Verwijder_Post(double id, const QString& posttabel)
{
    ControleerPosttabel(posttabel);
    modKnikkaarten::Uitvoeren("delete from " + posttabel + " where ID=?", {qlonglong(id)});
}

void Verwijder_Knikkaart(double id, const QString& posttabel)
{
    ControleerPosttabel(posttabel);
    const QList<qlonglong> posten = LeesIDs("select ID from " + posttabel + " where KKID=?", id);
    for (qlonglong p : posten) Verwijder_Post(double(p), posttabel);
    modKnikkaarten::Uitvoeren(QStringLiteral("delete from KNIKKAART where ID=?"), {qlonglong(id)});
}

void Verwijder_Onderdeel(double id, const QString& posttabel)
{
    ControleerPosttabel(posttabel);
    const QList<qlonglong> staten = LeesIDs(QStringLiteral("select ID from KNIKKAART where ONDID=?"), id);
    for (qlonglong k : staten) Verwijder_Knikkaart(double(k), posttabel);
    modKnikkaarten::Uitvoeren(QStringLiteral("delete from ONDERDEEL where ID=?"), {qlonglong(id)});
}

void Verwijder_Project(double id)
{
    const QString posttabel = modKnikkaarten::Posttabelnaam(id);
    ControleerPosttabel(posttabel);
    const QList<qlonglong> delen = LeesIDs(QStringLiteral("select ID from ONDERDEEL where KOPID=?"), id);
    if (TabelBestaat(posttabel)) {
        for (qlonglong o : delen) Verwijder_Onderdeel(double(o), posttabel);
    } else {
        // Without its post table the project has no posts left to delete; its schedules and
        // parts still go, so that no orphan stays behind.
        for (qlonglong o : delen) {
            const QList<qlonglong> staten = LeesIDs(QStringLiteral("select ID from KNIKKAART where ONDID=?"), double(o));
            for (qlonglong k : staten)
                modKnikkaarten::Uitvoeren(QStringLiteral("delete from KNIKKAART where ID=?"), {k});
            modKnikkaarten::Uitvoeren(QStringLiteral("delete from ONDERDEEL where ID=?"), {o});
        }
    }
    modKnikkaarten::Uitvoeren(QStringLiteral("delete from PROJECT where ID=?"), {qlonglong(id)});
    modKnikkaarten::Uitvoeren("Drop TABLE IF EXISTS " + posttabel);
}

Verwijderuitkomst Verwijderen(int niveau, double huidigID, const QString& posttabel, const QString& titel)
{
    if (huidigID <= 0) return Verwijderuitkomst::Niets;
    if (niveau != 0 && niveau != 1 && niveau != 3 && niveau != 4) return Verwijderuitkomst::Niets;
    if (kk::MsgBox(QStringLiteral("Verwijderen"), kk::Knoppen::JaNee, kk::Pictogram::Vraag, titel) != kk::vbJa)
        return Verwijderuitkomst::Geweigerd;
    try {
        switch (niveau) {
        case 0: Verwijder_Project(huidigID); break;
        case 1: Verwijder_Onderdeel(huidigID, posttabel); break;
        case 3: Verwijder_Knikkaart(huidigID, posttabel); break;
        default: Verwijder_Post(huidigID, posttabel); break;
        }
    } catch (const kk::DbFout& f) {
        modKnikkaarten::MeldFout(f);
        return Verwijderuitkomst::Fout;
    }
    return Verwijderuitkomst::Verwijderd;
}

} // namespace modVerwijderen
