#include "core/Database.h"
#include "schema/Begintekst.h"

#include "core/Tekens.h"
#include "core/modKnikkaarten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QSet>

#include <algorithm>
#include <array>
#include <vector>

namespace modKnikkaarten {

QList<Tekstregel> LeesTekstbestand(const QString& bestand, bool* ok, int* regel)
{
    QList<Tekstregel> teksten;
    if (ok) *ok = false;
    QFile f(bestand);
    if (!f.open(QIODevice::ReadOnly)) return {};
    int nr = 0;
    while (!f.atEnd()) {
        ++nr;
        QString lijn = QString::fromUtf8(f.readLine());
        while (lijn.endsWith('\n') || lijn.endsWith('\r')) lijn.chop(1);
        // A comment has no tabs, so a key may itself begin with "#" ("# Wendingen").
        if (lijn.trimmed().isEmpty() || (lijn.startsWith('#') && !lijn.contains('\t'))) continue;
        QStringList v = lijn.split('\t');
        if (v.size() != 5) {
            if (regel) *regel = nr;
            return {};
        }
        teksten.append({v[0], v[1], v[2], v[3], v[4]});
    }
    if (ok) *ok = true;
    return teksten;
}

namespace {

// A text as the look-up keeps it: the key by its first 50 characters, trimmed, the kind by its
// three, each text by the 50 characters of its column.
Tekstregel AlsInTalen(const Tekstregel& r)
{
    return {kk::KnipTekens(r.basis, 50).trimmed(), kk::KnipTekens(r.soort, 3), kk::KnipTekens(r.ne, 50),
            kk::KnipTekens(r.en, 50), kk::KnipTekens(r.du, 50)};
}

const std::array<QString Tekstregel::*, 3> Taalvelden = {&Tekstregel::ne, &Tekstregel::en, &Tekstregel::du};
const std::array<const char*, 3> Taalkolommen = {"NE", "EN", "DU"};

// What TALEN lacks of the texts: those it does not hold, and per language column the rows whose
// column is empty where the text has one, with that text.
struct Tekorten {
    QList<qsizetype> ontbrekend;
    std::array<QList<std::pair<qlonglong, QString>>, 3> leeg;
    bool Geen() const
    {
        return ontbrekend.isEmpty() && std::all_of(leeg.cbegin(), leeg.cend(), [](const auto& l) { return l.isEmpty(); });
    }
};

// One read: the rows of the texts' keys, each with the number of its text (from 1). The server
// matches a row's key and kind, joined by a tab, to a text's by the column's collation, as the
// look-up's select compares them: a key that differs in case or trailing blanks, or in what the
// collation takes as equal, counts as there. Every start asks this: one list of joined values
// takes a third of the time of a comparison of key and kind per text.
Tekorten ZoekTekorten(const QList<Tekstregel>& teksten)
{
    QStringList plaatsen;
    kk::Parameters sleutels, basissen;
    for (const Tekstregel& t : teksten) {
        plaatsen << QStringLiteral("?");
        sleutels << t.basis + QLatin1Char('\t') + t.soort;
        basissen << t.basis;
    }
    const QString lijst = plaatsen.join(QLatin1Char(','));
    const auto a = Verbinding.Vraag("select ID, NE, EN, DU, field(concat(BASIS, '\\t', SOORT), " + lijst + ") as NR "
                                    "from TALEN where BASIS in (" + lijst + ")",
                                    sleutels + basissen);
    const int id = a.Kolom(QStringLiteral("ID")), nr = a.Kolom(QStringLiteral("NR"));
    std::array<int, 3> kolom;
    for (std::size_t k = 0; k < 3; ++k) kolom[k] = a.Kolom(QString::fromLatin1(Taalkolommen[k]));
    std::vector<bool> aanwezig(std::size_t(teksten.size()), false);
    Tekorten uit;
    for (const auto& rij : a.rijen) {
        // 0: a row of the same key but another kind.
        const qsizetype n = rij.value(nr).toLongLong() - 1;
        if (n < 0 || n >= teksten.size()) continue;
        aanwezig[std::size_t(n)] = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const QString& tekst = teksten[n].*Taalvelden[k];
            if (kk::VariantTekst(rij.value(kolom[k])).trimmed().isEmpty() && !tekst.trimmed().isEmpty())
                uit.leeg[k].append({rij.value(id).toLongLong(), tekst});
        }
    }
    for (qsizetype i = 0; i < teksten.size(); ++i)
        if (!aanwezig[std::size_t(i)]) uit.ontbrekend << i;
    return uit;
}

// Adds the texts TALEN does not hold. Each only where no row of its key and kind stands: the
// select that looks locks the place of the key, so that a workstation doing the same at once
// waits, or is stopped as a deadlock, and then finds the row.
int VoegToe(const QList<Tekstregel>& teksten, const QList<qsizetype>& welke)
{
    QStringList delen;
    kk::Parameters waarden;
    for (qsizetype i : welke) {
        const Tekstregel& t = teksten[i];
        // Cast, so that each value keeps its own length whatever the other rows of the union hold.
        delen << QStringLiteral("select cast(? as char(50)), cast(? as char(3)), cast(? as char(50)), cast(? as char(50)), "
                                "cast(? as char(50)), '' from DUAL "
                                "where not exists (select 1 from TALEN where BASIS=? and SOORT=?)");
        waarden << t.basis << t.soort << t.ne << t.en << t.du << t.basis << t.soort;
    }
    return int(Uitvoeren("insert into TALEN (BASIS, SOORT, NE, EN, DU, TR) " + delen.join(QStringLiteral(" union all ")),
                         waarden));
}

// Fills the empty columns found. The condition stands in the statement too: a text written
// meanwhile, on this workstation or another, stays.
int VulLegeKolommen(const std::array<QList<std::pair<qlonglong, QString>>, 3>& leeg)
{
    QStringList toewijzingen;
    kk::Parameters waarden;
    QList<qlonglong> ids;
    for (std::size_t k = 0; k < 3; ++k) {
        if (leeg[k].isEmpty()) continue;
        const QString kolom = QString::fromLatin1(Taalkolommen[k]);
        QString gevallen;
        for (const auto& [id, tekst] : leeg[k]) {
            gevallen += QStringLiteral(" when ? then ?");
            waarden << id << tekst;
            if (!ids.contains(id)) ids << id;
        }
        toewijzingen << kolom + "=case when coalesce(" + kolom + ",'')<>'' then " + kolom + " else case ID" + gevallen +
                            " else " + kolom + " end end";
    }
    if (toewijzingen.isEmpty()) return 0;
    QStringList plaatsen;
    for (qlonglong id : ids) {
        plaatsen << QStringLiteral("?");
        waarden << id;
    }
    return int(Uitvoeren("update TALEN set " + toewijzingen.join(',') + " where ID in (" + plaatsen.join(',') + ")", waarden));
}

} // namespace

int LaadTeksten(const QList<Tekstregel>& invoer, int* aangevuld)
{
    if (aangevuld) *aangevuld = 0;
    // One text per key and kind: the first of the file.
    QList<Tekstregel> teksten;
    QSet<QString> gezien;
    for (const Tekstregel& r : invoer) {
        Tekstregel t = AlsInTalen(r);
        const QString sleutel = t.basis.toLower() + QChar(0) + t.soort.trimmed().toLower();
        if (gezien.contains(sleutel)) continue;
        gezien.insert(sleutel);
        teksten << t;
    }
    if (teksten.isEmpty()) return 0;
    // Inside a transaction of the caller's a deadlock has undone the caller's work too: only a
    // transaction of its own runs again.
    const bool eigen = !Verbinding.InTransactie();
    for (int poging = 1;; ++poging) {
        try {
            const Tekorten tekort = ZoekTekorten(teksten);
            if (tekort.Geen()) return 0;
            // The looking locks only where the select of an insert reads as of now: a server set
            // to read committed would let two workstations each add the text.
            if (eigen) Uitvoeren(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"));
            // Not through kk::Bewaar: nobody waits on this outcome. A break at the COMMIT leaves the
            // texts added or not; the next start adds what is missing, and the condition of each
            // row keeps it from being added twice.
            kk::Transactie t(Verbinding);
            const int toegevoegd = tekort.ontbrekend.isEmpty() ? 0 : VoegToe(teksten, tekort.ontbrekend);
            const int gevuld = VulLegeKolommen(tekort.leeg);
            t.Commit();
            if (aangevuld) *aangevuld = gevuld;
            return toegevoegd;
        } catch (const kk::DbFout& f) {
            if (!eigen || !kk::IsTeruggedraaid(f) || poging == 3) throw;
        }
    }
}

int BegintekstenLaden()
{
    const QString bestand = Begintekstbestand();
    if (bestand.isEmpty()) return -1;
    bool ok = false;
    const QList<Tekstregel> teksten = LeesTekstbestand(bestand, &ok);
    return ok ? LaadTeksten(teksten) : -1;
}

QString Begintekstbestand()
{
    const QDir map(QCoreApplication::applicationDirPath());
    for (const QString& pad : {map.filePath(QStringLiteral("Teksten.tsv")),
                               map.filePath(QStringLiteral("../share/knikkaarten/Teksten.tsv"))})
        if (QFileInfo::exists(pad)) return QDir::cleanPath(pad);
    return QString();
}

} // namespace modKnikkaarten
