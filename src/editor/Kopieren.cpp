#include "editor/Kopieren.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/modKnikkaarten.h"
#include "editor/Transactieblok.h"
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

void ControleerPosttabel(const QString& posttabel)
{
    if (!modKnikkaarten::IsPosttabel(posttabel))
        throw kk::DbFout(QStringLiteral("Ongeldige posttabel: ") + posttabel, QString());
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
    QString van;          // what follows "from <bron> b": joins
    QString waar;         // the condition
    kk::Parameters params;  // for the '?' of van and waar
    QString volgorde;     // the order of the new IDs
    QString id = QStringLiteral("0");
};

long long Kopieer(const Setkopie& s)
{
    const QString doel = s.doel.isEmpty() ? s.bron : s.doel;
    ControleerTabel(s.bron);
    ControleerTabel(doel);
    // The server names the columns, named column by named column, so no value is written out
    // as text and the target may even order its columns otherwise.
    const QStringList namen = Verbinding.Vraag("select * from " + s.bron + " limit 0").namen;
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

// The copies of parts and schedules need their parents' new IDs. Each level keeps the pairs
// old ID -> new ID in a temporary table of this connection (creating one does not end a
// transaction): VOLG numbers the sources in the order in which they are copied, and since
// the new IDs rise in that order, the n-th new row belongs to the n-th source. The new rows
// are told apart from all others by their new parent, which no other workstation can see
// before the copy commits.
void NieuweKoppeling(const QString& naam)
{
    Uitvoeren("drop temporary table if exists " + naam);
    Uitvoeren("create temporary table " + naam
              + " (VOLG int not null auto_increment primary key, OUD int not null, NIEUW int not null default 0,"
                " key (OUD))");
}

// The new IDs into a pairing table: the copies are the rows of tabel that waar selects.
void KoppelNieuw(const QString& koppeling, const QString& tabel, const QString& waar, const kk::Parameters& params)
{
    Uitvoeren("update " + koppeling + " m join (select ID, row_number() over (order by ID) as VOLG from " + tabel
                  + " where " + waar + ") n on n.VOLG=m.VOLG set m.NIEUW=n.ID",
              params);
}

void Opruimen()
{
    try {
        Uitvoeren(QStringLiteral("drop temporary table if exists KOPIEDEEL, KOPIEKAART"));
    } catch (const kk::DbFout&) {
    }
}

// The posts of the schedules paired in KOPIEKAART, from bronpost into doelpost, each pointing
// to its new schedule: by schedule in the order copied, within it by ID.
void KopieerPosten(const QString& bronpost, const QString& doelpost)
{
    Setkopie p;
    p.bron = bronpost;
    p.doel = doelpost;
    p.vervangingen = {{QStringLiteral("KKID"), QStringLiteral("m.NIEUW"), {}}};
    p.van = QStringLiteral("join KOPIEKAART m on m.OUD=b.KKID");
    p.waar = QStringLiteral("1=1");
    p.volgorde = QStringLiteral("m.VOLG, b.ID");
    Kopieer(p);
}

// The schedules paired in KOPIEKAART into the parts paired in KOPIEDEEL, reset, then their
// posts.
void KopieerStaten(const QString& bronpost, const QString& doelpost)
{
    Setkopie k;
    k.bron = QStringLiteral("KNIKKAART");
    k.vervangingen = Staatreset({QStringLiteral("ONDID"), QStringLiteral("d.NIEUW"), {}});
    k.van = QStringLiteral("join KOPIEKAART m on m.OUD=b.ID join KOPIEDEEL d on d.OUD=b.ONDID");
    k.waar = QStringLiteral("1=1");
    k.volgorde = QStringLiteral("m.VOLG");
    Kopieer(k);
    KoppelNieuw(QStringLiteral("KOPIEKAART"), QStringLiteral("KNIKKAART"),
                QStringLiteral("ONDID in (select NIEUW from KOPIEDEEL)"), {});
    KopieerPosten(bronpost, doelpost);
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

double KopieerKK(double knikkaartID, double onderdeelID, const QString& nummer, const QString& posttabel)
{
    ControleerPosttabel(posttabel);
    kk::editor::Transactieblok t(Verbinding);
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

double KopieerOD(double onderdeelID, const QString& nummer, const QString& posttabel)
{
    ControleerPosttabel(posttabel);
    NieuweKoppeling(QStringLiteral("KOPIEDEEL"));
    NieuweKoppeling(QStringLiteral("KOPIEKAART"));
    double nieuw = 0;
    try {
        kk::editor::Transactieblok t(Verbinding);
        nieuw = KopieerF(onderdeelID, QStringLiteral("ONDERDEEL"), QString(),
                         {{QStringLiteral("NUMID"), nummer}, {QStringLiteral("GELEVERD"), qlonglong(0)}});
        if (nieuw != 0) {
            Uitvoeren(QStringLiteral("insert into KOPIEDEEL (OUD, NIEUW) values (?, ?)"),
                      {qlonglong(onderdeelID), qlonglong(nieuw)});
            Uitvoeren(QStringLiteral("insert into KOPIEKAART (OUD) select ID from KNIKKAART where ONDID=? order by ID"),
                      {qlonglong(onderdeelID)});
            KopieerStaten(posttabel, posttabel);
        }
        t.Commit();
    } catch (...) {
        Opruimen();
        throw;
    }
    Opruimen();
    return nieuw;
}

double KopieerPR(double projectID, const QString& nummer)
{
    const QString bronpost = modKnikkaarten::Posttabelnaam(projectID);
    ControleerPosttabel(bronpost);
    if (Verbinding.Vraag(QStringLiteral("select ID from PROJECT where ID=?"), {qlonglong(projectID)}).rijen.isEmpty())
        return 0;
    // The new post table must stand before the rows that need it, and creating it ends a
    // transaction: so the project's ID is taken first by an insert that is rolled back (an
    // ID once handed out is not handed out again), its table is made, and then the project
    // with all below it goes in under that ID in one transaction. A copy broken off on the
    // way leaves at most an empty table that no project refers to.
    double nieuw = 0;
    {
        kk::editor::Transactieblok t(Verbinding);
        Uitvoeren(QStringLiteral("insert into PROJECT set ID=0"));
        nieuw = modKnikkaarten::NieuwID(QStringLiteral("PROJECT"), false);
    }
    const QString doelpost = modKnikkaarten::Posttabelnaam(nieuw);
    ControleerPosttabel(doelpost);
    bool gekopieerd = false;
    try {
        QString naam = doelpost;
        modKnikkaarten::TabelDefinitie(naam, 0);
        NieuweKoppeling(QStringLiteral("KOPIEDEEL"));
        NieuweKoppeling(QStringLiteral("KOPIEKAART"));
        kk::editor::Transactieblok t(Verbinding);
        Setkopie p;
        p.bron = QStringLiteral("PROJECT");
        p.vervangingen = Waarden({{QStringLiteral("NUMID"), nummer}, {QStringLiteral("GELEV_GW"), qlonglong(0)}});
        p.waar = QStringLiteral("b.ID=?");
        p.params = {qlonglong(projectID)};
        p.id = QString::number(qlonglong(nieuw));
        gekopieerd = Kopieer(p) != 0;  // else deleted in the meantime
        if (gekopieerd) {
            Uitvoeren(QStringLiteral("insert into KOPIEDEEL (OUD) select ID from ONDERDEEL where KOPID=? order by ID"),
                      {qlonglong(projectID)});
            Setkopie d;
            d.bron = QStringLiteral("ONDERDEEL");
            d.vervangingen = {Waarde(QStringLiteral("KOPID"), qlonglong(nieuw))};
            d.van = QStringLiteral("join KOPIEDEEL m on m.OUD=b.ID");
            d.waar = QStringLiteral("1=1");
            d.volgorde = QStringLiteral("m.VOLG");
            Kopieer(d);
            KoppelNieuw(QStringLiteral("KOPIEDEEL"), QStringLiteral("ONDERDEEL"), QStringLiteral("KOPID=?"),
                        {qlonglong(nieuw)});
            Uitvoeren(QStringLiteral("insert into KOPIEKAART (OUD) select k.ID from KOPIEDEEL d "
                                     "join KNIKKAART k on k.ONDID=d.OUD order by d.VOLG, k.ID"));
            KopieerStaten(bronpost, doelpost);
        }
        t.Commit();
    } catch (...) {
        Opruimen();
        try {
            Uitvoeren("Drop TABLE IF EXISTS " + doelpost);
        } catch (...) {
        }
        throw;
    }
    Opruimen();
    if (!gekopieerd) {
        Uitvoeren("Drop TABLE IF EXISTS " + doelpost);
        return 0;
    }
    return nieuw;
}

QString VolledigNummer(int niveau, const QString& getypt)
{
    switch (niveau) {
    case 0: return modKnikkaarten::NormaliseerNummer(getypt, modKnikkaarten::ParameterW1[0]);
    case 1: return modAlgemeen::Opmaken(getypt, QStringLiteral("00"));
    case 3: return modKnikkaarten::NormaliseerNummer(getypt, modKnikkaarten::ParameterW1[3]);
    default: return getypt;
    }
}

bool NummerAanwezig(int niveau, const QString& nummer, double projectID, double onderdeelID)
{
    kk::DbVerbinding::Antwoord a;
    switch (niveau) {
    case 0:
        a = Verbinding.Vraag("select ID from PROJECT where NUMID=?" + modKnikkaarten::Limiet, {nummer});
        break;
    case 1:
        a = Verbinding.Vraag("select ID from ONDERDEEL where NUMID=? and KOPID=?" + modKnikkaarten::Limiet,
                             {nummer, qlonglong(projectID)});
        break;
    case 3:
        a = Verbinding.Vraag("select ID from KNIKKAART where NUMID=? and ONDID=?" + modKnikkaarten::Limiet,
                             {nummer, qlonglong(onderdeelID)});
        break;
    default:
        return false;
    }
    return !a.rijen.isEmpty();
}

Kopieerresultaat KopieerNaar(int niveau, const QString& getypt, double projectID, double onderdeelID,
                             double knikkaartID, const QString& posttabel)
{
    Kopieerresultaat r;
    if (niveau != 0 && niveau != 1 && niveau != 3) return r;
    r.nummer = VolledigNummer(niveau, getypt);
    try {
        if (NummerAanwezig(niveau, r.nummer, projectID, onderdeelID)) {
            kk::MsgBox(QStringLiteral("Nummer reeds aanwezig"));
            r.uitkomst = Kopieeruitkomst::NummerAanwezig;
            return r;
        }
        switch (niveau) {
        case 0:
            r.id = KopieerPR(projectID, r.nummer);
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
    return r;
}

} // namespace modKopieren
