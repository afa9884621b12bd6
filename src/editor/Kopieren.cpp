#include "core/Database.h"
#include "editor/Kopieren.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/modKnikkaarten.h"
#include "schema/Tabeldefinitie.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace modKopieren {

namespace {

using modKnikkaarten::Uitvoeren;
using modKnikkaarten::Verbinding;

// Only these tables are copied, and their names are put into statements.
void ControleerTabel(const QString& naam)
{
    const QString n = naam.toUpper();
    if (n == QLatin1String("PROJECT") || n == QLatin1String("ONDERDEEL") || n == QLatin1String("KNIKKAART")
        || modKnikkaarten::IsPosttabel(naam))
        return;
    throw kk::DbFout(QStringLiteral("Ongeldige tabelnaam: ") + naam, QString());
}

// The copy's reads see what is committed when each statement starts, without locks, so that a
// copy never waits for another workstation's open transaction on rows it does not change. It
// holds for the next transaction only.
void LeesVastgelegd()
{
    if (!Verbinding.InTransactie()) Uitvoeren(QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"));
}

// The name of the table; a value that holds none is refused in words.
QString Tabelnaam(const kk::Posttabel& tabel)
{
    if (!tabel.Geldig()) throw kk::DbFout(QStringLiteral("Ongeldige posttabel: ") + tabel.Tekst(), QString());
    return tabel.Naam();
}

// Column names come from the server's own answer; still, nothing but a plain name goes into
// the statement.
QString Kolomnaam(const QString& naam)
{
    static const QRegularExpression vorm(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!vorm.match(naam).hasMatch())
        throw kk::DbFout(QStringLiteral("Ongeldige kolomnaam: ") + naam, QString());
    return '`' + naam + '`';
}

// A column of a copy that takes another value than the source's: an SQL expression over the
// source row b (and what is joined to it) with the parameters of its '?'.
struct Vervanging {
    QString kolom;
    QString uitdrukking;
    kk::Parameters params;
};

Vervanging Waarde(const QString& kolom, const QVariant& waarde) { return {kolom, QStringLiteral("?"), {waarde}}; }

QList<Vervanging> Waarden(const Vervangingen& v)
{
    QList<Vervanging> w;
    for (const auto& [kolom, waarde] : v) w << Waarde(kolom, waarde);
    return w;
}

// A copy of rows that the server makes itself in one statement, "insert into doel (...)
// select ... from bron b ... order by ...": every column keeps the source's value but the ID
// (the server's next one, unless id says otherwise) and the replaced columns. The new rows get
// their IDs in the order of volgorde. Returns the number of rows copied.
struct Setkopie {
    QString bron, doel;  // doel empty: the source table
    QList<Vervanging> vervangingen;
    QString van;            // what follows "from <bron> b": joins
    QString waar;           // the condition
    kk::Parameters params;  // for the '?' of van and waar
    QString volgorde;       // the order of the new IDs
    QString id = QStringLiteral("0");
};

long long Kopieer(const Setkopie& s)
{
    const QString doel = s.doel.isEmpty() ? s.bron : s.doel;
    ControleerTabel(s.bron);
    ControleerTabel(doel);
    // The server copies the rows itself, named column by named column, so no value is written
    // out as text and the target may even order its columns otherwise. A copy takes every
    // column the source table has on the server, also one the program does not know: such a
    // value is never dropped unseen, the copy fails at a target without its column instead.
    // A source that is gone fails here with the server's own message.
    const auto kolomlijst = Verbinding.Vraag("show columns from " + s.bron);
    const int kolomnaam = kolomlijst.Kolom(QStringLiteral("Field"));
    QStringList namen;
    for (const auto& rij : kolomlijst.rijen) namen << rij.value(kolomnaam).toString();
    QStringList kolommen, waarden;
    kk::Parameters params;
    QList<bool> gebruikt(s.vervangingen.size(), false);
    for (const QString& naam : namen) {
        kolommen << Kolomnaam(naam);
        if (naam.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
            waarden << s.id;
            continue;
        }
        qsizetype gevonden = -1;
        for (qsizetype i = 0; i < s.vervangingen.size(); ++i)
            if (s.vervangingen[i].kolom.compare(naam, Qt::CaseInsensitive) == 0) gevonden = i;
        if (gevonden < 0) {
            waarden << QStringLiteral("b.") + Kolomnaam(naam);
        } else {
            waarden << s.vervangingen[gevonden].uitdrukking;
            params << s.vervangingen[gevonden].params;
            gebruikt[gevonden] = true;
        }
    }
    for (qsizetype i = 0; i < s.vervangingen.size(); ++i)
        if (!gebruikt[i]) throw kk::DbFout("Kolom " + s.vervangingen[i].kolom + " ontbreekt in " + s.bron, QString());
    params << s.params;
    return Uitvoeren("insert into " + doel + " (" + kolommen.join(',') + ") select " + waarden.join(',') + " from "
                         + s.bron + " b " + s.van + " where " + s.waar
                         + (s.volgorde.isEmpty() ? QString() : " order by " + s.volgorde),
                     params);
}

// What a copied schedule takes instead of its delivery and progress; ondid: its new part.
QList<Vervanging> Staatreset(const Vervanging& ondid)
{
    return {ondid,
            Waarde(QStringLiteral("CDATUM"), kk::Klok::Vandaag().toString(QStringLiteral("dd-MM-yy"))),
            Waarde(QStringLiteral("VRNR"), QString()),
            Waarde(QStringLiteral("BONNR"), qlonglong(0)),
            Waarde(QStringLiteral("VOORSTEL"), qlonglong(0)),
            Waarde(QStringLiteral("VRACHT"), qlonglong(0))};
}

// The copies of parts and schedules need their parents' new IDs. Temporary tables of this
// connection (creating one does not end a transaction) pair them: OUDDEEL and OUDKAART number
// the source parts and schedules in the order in which they are copied (VOLG), NIEUWDEEL and
// NIEUWKAART number the copies by rising ID. The new IDs rise in the order of the copy, so the
// n-th copy belongs to the n-th source, whatever IDs other workstations take in between. The
// copies are told apart from all other rows by their new parent, which no other workstation
// can see before the copy commits.
//
// A copy reads without locks (it need not wait for the open transactions of others), so a
// source row could be deleted elsewhere between its numbering and its copy: then the counts
// differ and the copy is undone rather than paired wrongly.
void ZelfdeAantal(long long kopieen, long long bronnen)
{
    if (kopieen != bronnen)
        throw kk::DbFout(QStringLiteral("Tijdens het kopieren elders gewijzigd; probeer het opnieuw"), QString());
}

void NieuweKoppelingen()
{
    Uitvoeren(QStringLiteral("drop temporary table if exists OUDDEEL, NIEUWDEEL, OUDKAART, NIEUWKAART"));
    for (const char* naam : {"OUDDEEL", "NIEUWDEEL", "OUDKAART", "NIEUWKAART"})
        Uitvoeren(QStringLiteral("create temporary table ") + QLatin1String(naam)
                  + QStringLiteral(" (VOLG int not null auto_increment primary key, ID int not null, key (ID))"));
}

void Opruimen()
{
    try {
        Uitvoeren(QStringLiteral("drop temporary table if exists OUDDEEL, NIEUWDEEL, OUDKAART, NIEUWKAART"));
    } catch (const kk::DbFout&) {
    }
}

// The schedules numbered in OUDKAART (so many) into the copies of their parts, reset, then
// their posts into doelpost, each pointing to the copy of its schedule: by schedule in the
// order copied, within it by ID.
void KopieerStaten(long long staten, const QString& bronpost, const QString& doelpost)
{
    Setkopie k;
    k.bron = QStringLiteral("KNIKKAART");
    k.vervangingen = Staatreset({QStringLiteral("ONDID"), QStringLiteral("n.ID"), {}});
    k.van = QStringLiteral("join OUDKAART m on m.ID=b.ID join OUDDEEL d on d.ID=b.ONDID join NIEUWDEEL n on n.VOLG=d.VOLG");
    k.waar = QStringLiteral("1=1");
    k.volgorde = QStringLiteral("m.VOLG");
    ZelfdeAantal(Kopieer(k), staten);
    ZelfdeAantal(Uitvoeren(QStringLiteral("insert into NIEUWKAART (ID) select ID from KNIKKAART "
                                          "where ONDID in (select ID from NIEUWDEEL) order by ID")),
                 staten);
    Setkopie p;
    p.bron = bronpost;
    p.doel = doelpost;
    p.vervangingen = {{QStringLiteral("KKID"), QStringLiteral("n.ID"), {}}};
    p.van = QStringLiteral("join OUDKAART m on m.ID=b.KKID join NIEUWKAART n on n.VOLG=m.VOLG");
    p.waar = QStringLiteral("1=1");
    p.volgorde = QStringLiteral("m.VOLG, b.ID");
    Kopieer(p);
}

} // namespace

double KopieerF(double id, const QString& brontabel, const QString& doeltabel, const Vervangingen& vervangingen)
{
    Setkopie s;
    s.bron = brontabel;
    s.doel = doeltabel;
    s.vervangingen = Waarden(vervangingen);
    s.waar = QStringLiteral("b.ID=?");
    s.params = {qlonglong(id)};
    if (Kopieer(s) == 0) return 0;  // not there, or deleted in the meantime
    return modKnikkaarten::NieuwID(s.doel.isEmpty() ? s.bron : s.doel, false);
}

double KopieerKK(double knikkaartID, double onderdeelID, const QString& nummer, const kk::Posttabel& tabel)
{
    const QString posttabel = Tabelnaam(tabel);
    LeesVastgelegd();
    kk::Transactie t(Verbinding);
    QList<Vervanging> v = Staatreset(Waarde(QStringLiteral("ONDID"), qlonglong(onderdeelID)));
    v.prepend(Waarde(QStringLiteral("NUMID"), nummer));
    Setkopie k;
    k.bron = QStringLiteral("KNIKKAART");
    k.vervangingen = v;
    k.waar = QStringLiteral("b.ID=?");
    k.params = {qlonglong(knikkaartID)};
    if (Kopieer(k) == 0) return 0;
    const double nieuw = modKnikkaarten::NieuwID(QStringLiteral("KNIKKAART"), false);
    Setkopie p;
    p.bron = posttabel;
    p.vervangingen = {Waarde(QStringLiteral("KKID"), qlonglong(nieuw))};
    p.waar = QStringLiteral("b.KKID=?");
    p.params = {qlonglong(knikkaartID)};
    p.volgorde = QStringLiteral("b.ID");
    Kopieer(p);
    t.Commit();
    return nieuw;
}

double KopieerOD(double onderdeelID, const QString& nummer, const kk::Posttabel& tabel)
{
    const QString posttabel = Tabelnaam(tabel);
    // The pairs stand in temporary tables of this session: on a session made anew midway the
    // copy would find none.
    kk::ZonderHerverbinden zonder(Verbinding);
    double nieuw = 0;
    bool begonnen = false;
    try {
        NieuweKoppelingen();
        LeesVastgelegd();
        kk::Transactie t(Verbinding);
        begonnen = true;
        nieuw = KopieerF(onderdeelID, QStringLiteral("ONDERDEEL"), QString(),
                         {{QStringLiteral("NUMID"), nummer}, {QStringLiteral("GELEVERD"), qlonglong(0)}});
        if (nieuw != 0) {
            Uitvoeren(QStringLiteral("insert into OUDDEEL (ID) values (?)"), {qlonglong(onderdeelID)});
            Uitvoeren(QStringLiteral("insert into NIEUWDEEL (ID) values (?)"), {qlonglong(nieuw)});
            const long long staten = Uitvoeren(
                QStringLiteral("insert into OUDKAART (ID) select ID from KNIKKAART where ONDID=? order by ID"),
                {qlonglong(onderdeelID)});
            KopieerStaten(staten, posttabel, posttabel);
        }
        t.Commit();
    } catch (kk::DbFout& f) {
        Opruimen();
        // Before its transaction the copy has written nothing.
        if (f.verbindingVerloren && !begonnen) f.nietOpgeslagen = true;
        throw;
    } catch (...) {
        Opruimen();
        throw;
    }
    Opruimen();
    return nieuw;
}

double KopieerPR(double projectID, const QString& nummer, bool* naBreuk)
{
    const QString bronpost = Tabelnaam(kk::Posttabel::VanProject(projectID));
    if (Verbinding.Vraag(QStringLiteral("select ID from PROJECT where ID=?"), {qlonglong(projectID)}).rijen.isEmpty())
        return 0;
    // The new post table must stand before the rows that need it, and creating it ends a
    // transaction: so the project's ID is taken first by an insert that is rolled back (an
    // ID once handed out is not handed out again), its table is made, and then the project
    // with all below it goes in under that ID in one transaction. A copy broken off on the
    // way leaves at most an empty table that no project refers to.
    // Not inside a caller's transaction: the table's creation would end it.
    Verbinding.BeginTransactie();
    double nieuw = 0;
    try {
        Uitvoeren(QStringLiteral("insert into PROJECT set ID=0"));
        nieuw = modKnikkaarten::NieuwID(QStringLiteral("PROJECT"), false);
    } catch (...) {
        try {
            Verbinding.Rollback();
        } catch (...) {
        }
        throw;
    }
    Verbinding.Rollback();
    const QString doelpost = Tabelnaam(kk::Posttabel::VanProject(nieuw));
    bool gekopieerd = false;
    // The pairs stand in temporary tables of this session: on a session made anew midway the
    // copy would find none. The look at what a break left needs a new session: the guard goes
    // before it.
    std::optional<kk::ZonderHerverbinden> zonder;
    try {
        QString naam = doelpost;
        modKnikkaarten::MaakTabel(naam);
        zonder.emplace(Verbinding);
        NieuweKoppelingen();
        LeesVastgelegd();
        kk::Transactie t(Verbinding);
        Setkopie p;
        p.bron = QStringLiteral("PROJECT");
        p.vervangingen = Waarden({{QStringLiteral("NUMID"), nummer}, {QStringLiteral("GELEV_GW"), qlonglong(0)}});
        p.waar = QStringLiteral("b.ID=?");
        p.params = {qlonglong(projectID)};
        p.id = QString::number(qlonglong(nieuw));
        gekopieerd = Kopieer(p) != 0;  // else deleted in the meantime
        if (gekopieerd) {
            const long long delen = Uitvoeren(
                QStringLiteral("insert into OUDDEEL (ID) select ID from ONDERDEEL where KOPID=? order by ID"),
                {qlonglong(projectID)});
            Setkopie d;
            d.bron = QStringLiteral("ONDERDEEL");
            d.vervangingen = {Waarde(QStringLiteral("KOPID"), qlonglong(nieuw))};
            d.van = QStringLiteral("join OUDDEEL m on m.ID=b.ID");
            d.waar = QStringLiteral("1=1");
            d.volgorde = QStringLiteral("m.VOLG");
            ZelfdeAantal(Kopieer(d), delen);
            ZelfdeAantal(Uitvoeren(QStringLiteral("insert into NIEUWDEEL (ID) select ID from ONDERDEEL where KOPID=? order by ID"),
                                   {qlonglong(nieuw)}),
                         delen);
            const long long staten = Uitvoeren(QStringLiteral("insert into OUDKAART (ID) select k.ID from OUDDEEL d "
                                                              "join KNIKKAART k on k.ONDID=d.ID order by d.VOLG, k.ID"));
            KopieerStaten(staten, bronpost, doelpost);
        }
        t.Commit();
    } catch (const kk::DbFout& f) {
        Opruimen();
        zonder.reset();
        // A break may have come after the server committed the copy: its posts are then in the
        // new table, which stays. While nobody can tell, it stays too; a table without its
        // project is harmless, a project without its posts is not.
        const auto nazicht = f.verbindingVerloren ? modKnikkaarten::RijNaBreuk(Verbinding, QStringLiteral("PROJECT"), nieuw)
                                                  : modKnikkaarten::Nazicht::NietOpgeslagen;
        if (nazicht == modKnikkaarten::Nazicht::Opgeslagen) {
            if (naBreuk) *naBreuk = true;
            return nieuw;
        }
        if (nazicht == modKnikkaarten::Nazicht::Onbekend) throw;
        try {
            Uitvoeren("Drop TABLE IF EXISTS " + doelpost);
        } catch (...) {
        }
        if (!f.verbindingVerloren) throw;
        kk::DbFout niet = f;
        niet.nietOpgeslagen = true;
        throw niet;
    } catch (...) {
        Opruimen();
        zonder.reset();
        try {
            Uitvoeren("Drop TABLE IF EXISTS " + doelpost);
        } catch (...) {
        }
        throw;
    }
    Opruimen();
    zonder.reset();
    if (!gekopieerd) {
        Uitvoeren("Drop TABLE IF EXISTS " + doelpost);
        return 0;
    }
    return nieuw;
}

QString VolledigNummer(int niveau, const QString& getypt)
{
    switch (niveau) {
    case 0: return modKnikkaarten::NormaliseerNummer(getypt, modKnikkaarten::Parameter::Projectnummerbreedte());
    case 1: return modAlgemeen::Opmaken(getypt, QStringLiteral("00"));
    case 3: return modKnikkaarten::NormaliseerNummer(getypt, modKnikkaarten::Parameter::Knikkaartnummerbreedte());
    default: return getypt;
    }
}

bool NummerAanwezig(int niveau, const QString& nummer, double projectID, double onderdeelID)
{
    kk::DbVerbinding::Antwoord a;
    switch (niveau) {
    case 0:
        a = Verbinding.Vraag("select ID from PROJECT where NUMID=?" + QStringLiteral(" limit 1"), {nummer});
        break;
    case 1:
        a = Verbinding.Vraag("select ID from ONDERDEEL where NUMID=? and KOPID=?" + QStringLiteral(" limit 1"),
                             {nummer, qlonglong(projectID)});
        break;
    case 3:
        a = Verbinding.Vraag("select ID from KNIKKAART where NUMID=? and ONDID=?" + QStringLiteral(" limit 1"),
                             {nummer, qlonglong(onderdeelID)});
        break;
    default:
        return false;
    }
    return !a.rijen.isEmpty();
}

Kopieerresultaat KopieerNaar(int niveau, const QString& getypt, double projectID, double onderdeelID,
                             double knikkaartID, const kk::Posttabel& posttabel)
{
    Kopieerresultaat r;
    if (niveau != 0 && niveau != 1 && niveau != 3) return r;
    r.nummer = VolledigNummer(niveau, getypt);
    bool naBreuk = false;
    try {
        if (NummerAanwezig(niveau, r.nummer, projectID, onderdeelID)) {
            kk::MsgBox(QStringLiteral("Nummer reeds aanwezig"));
            r.uitkomst = Kopieeruitkomst::NummerAanwezig;
            return r;
        }
        switch (niveau) {
        case 0:
            r.id = KopieerPR(projectID, r.nummer, &naBreuk);
            if (r.id != 0) r.posttabel = modKnikkaarten::Posttabelnaam(r.id);
            break;
        case 1: r.id = KopieerOD(onderdeelID, r.nummer, posttabel); break;
        default: r.id = KopieerKK(knikkaartID, onderdeelID, r.nummer, posttabel); break;
        }
    } catch (const kk::DbFout& f) {
        modKnikkaarten::MeldFout(f);
        r.uitkomst = Kopieeruitkomst::Fout;
        return r;
    }
    r.uitkomst = r.id != 0 ? Kopieeruitkomst::Gekopieerd : Kopieeruitkomst::BronVerdwenen;
    if (naBreuk) kk::MsgBox(modKnikkaarten::VerbrokenWelOpgeslagen(), kk::Knoppen::OK, kk::Pictogram::Waarschuwing);
    return r;
}

} // namespace modKopieren
