#include "core/Database.h"
#include "editor/Kopieren.h"

#include "core/Bezig.h"
#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/modKnikkaarten.h"
#include "schema/Tabeldefinitie.h"

#include <QRegularExpression>
#include <QStringList>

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
    QStringList kolommen;  // the source's columns (Kolommen); read by the copy when empty
    QList<Vervanging> vervangingen;
    QString van;            // what follows "from <bron> b": joins
    QString waar;           // the condition
    kk::Parameters params;  // for the '?' of van and waar
    QString volgorde;       // the order of the new IDs
    QString id = QStringLiteral("0");
};

// The columns of a table as the server has them. A copy takes every column the source table has,
// also one the program does not know: such a value is never dropped unseen, the copy fails at a
// target without its column instead. A source that is gone fails here with the server's own
// message. The copies read them before their transaction: the connection takes a statement of
// this kind inside a transaction for one that may end it.
QStringList Kolommen(const QString& tabel)
{
    ControleerTabel(tabel);
    const auto kolomlijst = Verbinding.Vraag("show columns from " + tabel);
    const int kolomnaam = kolomlijst.Kolom(QStringLiteral("Field"));
    QStringList namen;
    for (const auto& rij : kolomlijst.rijen) namen << rij.value(kolomnaam).toString();
    return namen;
}

// Whether the record to copy is there; one deleted meanwhile elsewhere is copied by nobody. Its
// copy still finds out when it goes between this look and the copy.
bool Bestaat(const QString& tabel, double id)
{
    ControleerTabel(tabel);
    return !Verbinding.Vraag("select ID from " + tabel + " where ID=?", {qlonglong(id)}).rijen.isEmpty();
}

// What stops a copy before it writes anything: its number taken where it would go, or its source
// gone. Gekopieerd when nothing does. The caller holds the table's number reservation.
Kopieeruitkomst Belet(int niveau, const QString& tabel, double bronID, const QString& nummer, double projectID,
                      double onderdeelID)
{
    if (NummerAanwezig(niveau, nummer, projectID, onderdeelID)) return Kopieeruitkomst::NummerAanwezig;
    if (!Bestaat(tabel, bronID)) return Kopieeruitkomst::BronVerdwenen;
    return Kopieeruitkomst::Gekopieerd;
}

long long Kopieer(const Setkopie& s)
{
    const QString doel = s.doel.isEmpty() ? s.bron : s.doel;
    ControleerTabel(s.bron);
    ControleerTabel(doel);
    // The server copies the rows itself, named column by named column, so no value is written
    // out as text and the target may even order its columns otherwise.
    const QStringList namen = s.kolommen.isEmpty() ? Kolommen(s.bron) : s.kolommen;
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
// kaartkolommen, postkolommen: the columns of KNIKKAART and bronpost.
void KopieerStaten(long long staten, const QString& bronpost, const QString& doelpost, const QStringList& kaartkolommen,
                   const QStringList& postkolommen)
{
    Setkopie k;
    k.bron = QStringLiteral("KNIKKAART");
    k.kolommen = kaartkolommen;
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
    p.kolommen = postkolommen;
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

kk::Opslag<Kopie> KopieerKK(double knikkaartID, double onderdeelID, const QString& nummer, const kk::Posttabel& tabel,
                            Onbeslistekopie& onbeslist)
{
    return kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<Kopie>& spoor) {
        Kopie kopie{Kopieeruitkomst::Gekopieerd, 3, knikkaartID, 0, nummer};
        const QString posttabel = Tabelnaam(tabel);
        // From the check of the number to the commit no other workstation takes it.
        modKnikkaarten::Nummerreservering reservering(QStringLiteral("KNIKKAART"));
        kopie.uitkomst = Belet(3, QStringLiteral("KNIKKAART"), knikkaartID, nummer, 0, onderdeelID);
        if (kopie.uitkomst != Kopieeruitkomst::Gekopieerd) return kopie;
        const QStringList kaartkolommen = Kolommen(QStringLiteral("KNIKKAART")), postkolommen = Kolommen(posttabel);
        LeesVastgelegd();
        kk::Transactie t(Verbinding);
        QList<Vervanging> v = Staatreset(Waarde(QStringLiteral("ONDID"), qlonglong(onderdeelID)));
        v.prepend(Waarde(QStringLiteral("NUMID"), nummer));
        Setkopie k;
        k.bron = QStringLiteral("KNIKKAART");
        k.kolommen = kaartkolommen;
        k.vervangingen = v;
        k.waar = QStringLiteral("b.ID=?");
        k.params = {qlonglong(knikkaartID)};
        if (Kopieer(k) == 0) {
            kopie.uitkomst = Kopieeruitkomst::BronVerdwenen;
            return kopie;
        }
        kopie.id = modKnikkaarten::NieuwID(QStringLiteral("KNIKKAART"), false);
        Setkopie p;
        p.bron = posttabel;
        p.kolommen = postkolommen;
        p.vervangingen = {Waarde(QStringLiteral("KKID"), qlonglong(kopie.id))};
        p.waar = QStringLiteral("b.KKID=?");
        p.params = {qlonglong(knikkaartID)};
        p.volgorde = QStringLiteral("b.ID");
        Kopieer(p);
        spoor.Zet(kopie);
        t.Commit();
        return kopie;
    });
}

kk::Opslag<Kopie> KopieerOD(double onderdeelID, double projectID, const QString& nummer, const kk::Posttabel& tabel,
                            Onbeslistekopie& onbeslist)
{
    return kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<Kopie>& spoor) {
        Kopie kopie{Kopieeruitkomst::Gekopieerd, 1, onderdeelID, 0, nummer};
        const QString posttabel = Tabelnaam(tabel);
        modKnikkaarten::Nummerreservering reservering(QStringLiteral("ONDERDEEL"));
        kopie.uitkomst = Belet(1, QStringLiteral("ONDERDEEL"), onderdeelID, nummer, projectID, 0);
        if (kopie.uitkomst != Kopieeruitkomst::Gekopieerd) return kopie;
        // The pairs stand in temporary tables of this session: on a session made anew midway the
        // copy would find none. They are made inside the transaction, which creating a temporary
        // table does not end, so that a break anywhere before the commit leaves nothing.
        kk::ZonderHerverbinden zonder(Verbinding);
        const QStringList delkolommen = Kolommen(QStringLiteral("ONDERDEEL")),
                          kaartkolommen = Kolommen(QStringLiteral("KNIKKAART")), postkolommen = Kolommen(posttabel);
        try {
            LeesVastgelegd();
            kk::Transactie t(Verbinding);
            NieuweKoppelingen();
            Setkopie d;
            d.bron = QStringLiteral("ONDERDEEL");
            d.kolommen = delkolommen;
            d.vervangingen = Waarden({{QStringLiteral("NUMID"), nummer}, {QStringLiteral("GELEVERD"), qlonglong(0)}});
            d.waar = QStringLiteral("b.ID=?");
            d.params = {qlonglong(onderdeelID)};
            if (Kopieer(d) == 0) {
                kopie.uitkomst = Kopieeruitkomst::BronVerdwenen;
            } else {
                kopie.id = modKnikkaarten::NieuwID(QStringLiteral("ONDERDEEL"), false);
                Uitvoeren(QStringLiteral("insert into OUDDEEL (ID) values (?)"), {qlonglong(onderdeelID)});
                Uitvoeren(QStringLiteral("insert into NIEUWDEEL (ID) values (?)"), {qlonglong(kopie.id)});
                const long long staten = Uitvoeren(
                    QStringLiteral("insert into OUDKAART (ID) select ID from KNIKKAART where ONDID=? order by ID"),
                    {qlonglong(onderdeelID)});
                KopieerStaten(staten, posttabel, posttabel, kaartkolommen, postkolommen);
                spoor.Zet(kopie);
                t.Commit();
            }
        } catch (...) {
            Opruimen();
            throw;
        }
        Opruimen();
        return kopie;
    });
}

namespace {

// A post table no project refers to, made by a project copy that is known not to be stored.
void WegMetPosttabel(double projectID)
{
    kk::Bezig bezig;
    try {
        Uitvoeren("Drop TABLE IF EXISTS " + Tabelnaam(kk::Posttabel::VanProject(projectID)));
    } catch (const kk::DbFout&) {
        // A table no project refers to is harmless: a project of that ID, whose table it would
        // be, can no longer come, and a table of that name is made anew in any case.
    }
}

} // namespace

kk::Opslag<Kopie> KopieerPR(double projectID, const QString& nummer, Onbeslistekopie& onbeslist)
{
    // The earlier copy looked for first, and the post table this one makes: each stays while its
    // copy may be stored.
    const double vorige = onbeslist ? onbeslist->waarde.id : 0;
    double gemaakt = 0;
    const kk::Opslag<Kopie> u = kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<Kopie>& spoor) {
        Kopie kopie{Kopieeruitkomst::Gekopieerd, 0, projectID, 0, nummer};
        const QString bronpost = Tabelnaam(kk::Posttabel::VanProject(projectID));
        modKnikkaarten::Nummerreservering reservering(QStringLiteral("PROJECT"));
        kopie.uitkomst = Belet(0, QStringLiteral("PROJECT"), projectID, nummer, 0, 0);
        if (kopie.uitkomst != Kopieeruitkomst::Gekopieerd) return kopie;
        // The new post table must stand before the rows that need it, and creating it ends a
        // transaction: so the project's ID is taken first by an insert that is rolled back (an
        // ID once handed out is not handed out again), its table is made, and then the project
        // with all below it goes in under that ID in one transaction. A copy broken off on the
        // way leaves at most an empty table that no project refers to.
        {
            kk::Transactie id(Verbinding);
            Uitvoeren(QStringLiteral("insert into PROJECT set ID=0"));
            kopie.id = modKnikkaarten::NieuwID(QStringLiteral("PROJECT"), false);
        }
        // The ID and the table store nothing of the copy: a break there leaves a table that no
        // project refers to, which goes below.
        spoor.Voorwerk();
        spoor.Zet(kopie);
        const QString doelpost = Tabelnaam(kk::Posttabel::VanProject(kopie.id));
        QString naam = doelpost;
        gemaakt = kopie.id;
        modKnikkaarten::MaakTabel(naam);
        // The pairs stand in temporary tables of this session, made inside the transaction.
        kk::ZonderHerverbinden zonder(Verbinding);
        const QStringList projectkolommen = Kolommen(QStringLiteral("PROJECT")),
                          delkolommen = Kolommen(QStringLiteral("ONDERDEEL")),
                          kaartkolommen = Kolommen(QStringLiteral("KNIKKAART")), postkolommen = Kolommen(bronpost);
        try {
            LeesVastgelegd();
            kk::Transactie t(Verbinding);
            NieuweKoppelingen();
            Setkopie p;
            p.bron = QStringLiteral("PROJECT");
            p.kolommen = projectkolommen;
            p.vervangingen = Waarden({{QStringLiteral("NUMID"), nummer}, {QStringLiteral("GELEV_GW"), qlonglong(0)}});
            p.waar = QStringLiteral("b.ID=?");
            p.params = {qlonglong(projectID)};
            p.id = QString::number(qlonglong(kopie.id));
            if (Kopieer(p) == 0) {
                // Deleted in the meantime.
                kopie.uitkomst = Kopieeruitkomst::BronVerdwenen;
            } else {
                const long long delen = Uitvoeren(
                    QStringLiteral("insert into OUDDEEL (ID) select ID from ONDERDEEL where KOPID=? order by ID"),
                    {qlonglong(projectID)});
                Setkopie d;
                d.bron = QStringLiteral("ONDERDEEL");
                d.kolommen = delkolommen;
                d.vervangingen = {Waarde(QStringLiteral("KOPID"), qlonglong(kopie.id))};
                d.van = QStringLiteral("join OUDDEEL m on m.ID=b.ID");
                d.waar = QStringLiteral("1=1");
                d.volgorde = QStringLiteral("m.VOLG");
                ZelfdeAantal(Kopieer(d), delen);
                ZelfdeAantal(Uitvoeren(QStringLiteral("insert into NIEUWDEEL (ID) select ID from ONDERDEEL where KOPID=? order by ID"),
                                       {qlonglong(kopie.id)}),
                             delen);
                const long long staten = Uitvoeren(QStringLiteral("insert into OUDKAART (ID) select k.ID from OUDDEEL d "
                                                                  "join KNIKKAART k on k.ONDID=d.ID order by d.VOLG, k.ID"));
                KopieerStaten(staten, bronpost, doelpost, kaartkolommen, postkolommen);
                t.Commit();
            }
        } catch (...) {
            Opruimen();
            throw;
        }
        Opruimen();
        return kopie;
    });
    // A copy looked for and not found, and this one refused, broken off before it was stored or
    // with nothing to copy, leave a table no project refers to.
    auto opgeslagen = [&u, &onbeslist](double id) {
        if (u.stand == kk::Opslagstand::Onbekend) return !onbeslist || onbeslist->waarde.id == id;
        return u.Bewaard() && u.waarde.uitkomst == Kopieeruitkomst::Gekopieerd && u.waarde.id == id;
    };
    if (vorige > 0 && vorige != gemaakt && !opgeslagen(vorige)) WegMetPosttabel(vorige);
    if (gemaakt > 0 && !opgeslagen(gemaakt)) WegMetPosttabel(gemaakt);
    return u;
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
                             double knikkaartID, const kk::Posttabel& posttabel, Onbeslistekopie& onbeslist)
{
    Kopieerresultaat r;
    if (niveau != 0 && niveau != 1 && niveau != 3) return r;
    r.nummer = VolledigNummer(niveau, getypt);
    kk::Opslag<Kopie> u;
    switch (niveau) {
    case 0: u = KopieerPR(projectID, r.nummer, onbeslist); break;
    case 1: u = KopieerOD(onderdeelID, projectID, r.nummer, posttabel, onbeslist); break;
    default: u = KopieerKK(knikkaartID, onderdeelID, r.nummer, posttabel, onbeslist); break;
    }
    if (!u.Bewaard()) {
        modKnikkaarten::MeldOpslag(u);
        r.uitkomst = Kopieeruitkomst::Fout;
        return r;
    }
    r.uitkomst = u.waarde.uitkomst;
    if (r.uitkomst == Kopieeruitkomst::NummerAanwezig) {
        kk::MsgBox(QStringLiteral("Nummer reeds aanwezig"));
        return r;
    }
    if (r.uitkomst != Kopieeruitkomst::Gekopieerd) return r;
    r.id = u.waarde.id;
    r.nummer = u.waarde.nummer;
    if (niveau == 0) r.posttabel = modKnikkaarten::Posttabelnaam(r.id);
    modKnikkaarten::MeldOpslag(u);
    return r;
}

Kopieerresultaat KopieerNaar(int niveau, const QString& getypt, double projectID, double onderdeelID,
                             double knikkaartID, const kk::Posttabel& posttabel)
{
    Onbeslistekopie onbeslist;
    return KopieerNaar(niveau, getypt, projectID, onderdeelID, knikkaartID, posttabel, onbeslist);
}

} // namespace modKopieren
