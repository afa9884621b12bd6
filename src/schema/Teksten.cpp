#include "core/Database.h"
#include "schema/Teksten.h"

#include "core/Tekens.h"
#include "core/modKnikkaarten.h"
#include "schema/Codepagina.h"

#include "schema/Buitenbestand.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

using namespace modKnikkaarten;

namespace modTeksten {

namespace {

std::optional<Tekstrij> Lees(QString voorwaarde, const QString& volgorde, const kk::Parameters& params,
                             bool beperkt)
{
    if (beperkt) voorwaarde = voorwaarde.isEmpty() ? QStringLiteral("ID<100000") : voorwaarde + " and ID<100000";
    QString sql = QStringLiteral("select ID,BASIS,NE,EN,DU from TALEN");
    if (!voorwaarde.isEmpty()) sql += " where " + voorwaarde;
    sql += " order by " + volgorde + QStringLiteral(" limit 1");
    kk::Recordset r;
    r.Open(Verbinding, sql, params);
    if (r.Eof()) return std::nullopt;
    return Tekstrij{r.Getal(QStringLiteral("ID")), r.Tekst(QStringLiteral("BASIS")), r.Tekst(QStringLiteral("NE")),
                    r.Tekst(QStringLiteral("EN")), r.Tekst(QStringLiteral("DU"))};
}

// Blanks only: the fields are filled with blanks, other white space belongs to the text.
QString ZonderBlanks(const QString& t)
{
    qsizetype b = 0, e = t.size();
    while (b < e && t[b] == ' ') ++b;
    while (e > b && t[e - 1] == ' ') --e;
    return t.mid(b, e - b);
}

// A CHAR column gives its text back without the blanks after it.
QString ZonderBlanksAchter(const QString& t)
{
    qsizetype e = t.size();
    while (e > 0 && t[e - 1] == ' ') --e;
    return t.left(e);
}

QByteArray Veld(const QString& waarde)
{
    // A line break inside a text would split its line in two.
    QString t = waarde;
    t.replace('\r', ' ').replace('\n', ' ');
    return modCodepagina::NaarWindows1252(t).left(Veldbreedte).leftJustified(Veldbreedte, ' ');
}

qlonglong LaatsteTekstID()
{
    const auto a = Verbinding.Vraag(QStringLiteral("select last_insert_id() as ID"));
    return a.rijen.isEmpty() ? 0 : a.rijen.first().value(a.Kolom(QStringLiteral("ID"))).toLongLong();
}

// A stretch of two or more blanks and then at most three other characters: where a field ends so,
// with text going on at the next field's first position, those characters are the start of the
// next text, read a few characters early. A text cut at 50 ends in one blank and a letter, as
// "... 12- B", and is not taken for that.
bool EindigtInBegin(const QString& deel)
{
    qsizetype e = deel.size();
    qsizetype n = 0;
    while (e > 0 && deel.at(e - 1) != QLatin1Char(' ')) --e, ++n;
    return n > 0 && n <= 3 && e >= 2 && deel.at(e - 2) == QLatin1Char(' ');
}

} // namespace

std::optional<Tekstrij> Navigeer(int richting, const QString& sleutel, double voorkeurID, bool beperkt)
{
    if (sleutel.isEmpty()) richting = (richting == Eerste || richting == Vorige) ? Eerste : Laatste;
    switch (richting) {
    case Eerste:
        return Lees(QString(), QStringLiteral("BASIS, ID"), {}, beperkt);
    case Laatste:
        return Lees(QString(), QStringLiteral("BASIS desc, ID"), {}, beperkt);
    case Vorige:
        // Nothing below the key means the key is the first: wrap to the last.
        if (auto r = Lees(QStringLiteral("BASIS<?"), QStringLiteral("BASIS desc, ID"), {sleutel}, beperkt)) return r;
        return Lees(QString(), QStringLiteral("BASIS desc, ID"), {}, beperkt);
    case Volgende:
        if (auto r = Lees(QStringLiteral("BASIS>?"), QStringLiteral("BASIS, ID"), {sleutel}, beperkt)) return r;
        return Lees(QString(), QStringLiteral("BASIS, ID"), {}, beperkt);
    default:
        if (voorkeurID > 0) {
            if (auto r = Lees(QStringLiteral("BASIS=? and ID=?"), QStringLiteral("ID"),
                              {sleutel, qlonglong(voorkeurID)}, beperkt))
                return r;
        }
        return Lees(QStringLiteral("BASIS=?"), QStringLiteral("ID"), {sleutel}, beperkt);
    }
}

int AantalTeksten()
{
    kk::Recordset r;
    r.Open(Verbinding, QStringLiteral("select count(*) as AANTAL from TALEN"));
    return r.Eof() ? 0 : int(r.Getal(QStringLiteral("AANTAL")));
}

kk::Opslag<Tekstuitkomst> BewaarTekst(std::optional<kk::Openstaand<Tekstuitkomst>>& onbeslist, double id,
                                      const Tekstvelden& teksten)
{
    Tekstuitkomst geschreven;
    geschreven.id = id > 0 ? qlonglong(id) : 0;
    // Columns count characters; never split a pair that makes one character.
    for (int i = 0; i < 4; ++i) geschreven.teksten[i] = kk::KnipTekens(teksten[i], Veldbreedte);
    // A change writes the same row once however often it is sent: one that is not the pending
    // one is written, not answered by a look for texts the user has since changed.
    if (id > 0 && onbeslist && onbeslist->waarde != geschreven) onbeslist.reset();
    // A new text typed over after its first save went unknown: found stored, its row takes the
    // texts typed since.
    const QString inhoud = QStringList(std::begin(geschreven.teksten), std::end(geschreven.teksten)).join(QChar(0x1f));
    return kk::Bewaar(Verbinding, onbeslist, inhoud, [&](kk::Opslagspoor<Tekstuitkomst>& spoor) -> Tekstuitkomst {
        Tekstuitkomst u = geschreven;
        if (const Tekstuitkomst* eerder = spoor.Eerder()) u.id = eerder->id;
        kk::Parameters waarden;
        for (const QString& t : u.teksten) waarden << t;
        if (u.id == 0) {
            // The ID is read before the COMMIT: found stored after a break, the answer names its row.
            kk::Transactie t(Verbinding);
            Uitvoeren(QStringLiteral("insert into TALEN (ID,BASIS,NE,EN,DU) values (0,?,?,?,?)"), waarden);
            u.id = LaatsteTekstID();
            spoor.Zet(u);
            t.Commit();
            return u;
        }
        spoor.Zet(u);
        waarden << u.id;
        // In a transaction, so that its commit carries the save's mark.
        kk::Transactie t(Verbinding);
        // The connection counts matched rows: none means another workstation deleted it.
        if (Uitvoeren(QStringLiteral("update TALEN set BASIS=?, NE=?, EN=?, DU=? where ID=?"), waarden) == 0)
            u.uitkomst = Tekstopslag::Verdwenen;
        t.Commit();
        return u;
    });
}

kk::Opslaguitkomst VerwijderTekst(double id)
{
    return kk::Bewaar<int>(Verbinding, [&](kk::Opslagspoor<int>& spoor) {
        spoor.Zet(0);
        kk::Transactie t(Verbinding);
        Uitvoeren(QStringLiteral("delete from TALEN where ID=?"), {qlonglong(id)});
        t.Commit();
        return 0;
    });
}

int Vertaaltaal(const QString& taalcode)
{
    static const QStringList talen = {QStringLiteral("EN"), QStringLiteral("DU"), QStringLiteral("TR")};
    return int(talen.indexOf(taalcode.trimmed().toUpper())) + 1;
}

QString Tekstbestand()
{
    QString naam = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (naam.isEmpty()) naam = QStringLiteral("Knikkaarten");
    return QDir::current().filePath(naam + ".txt");
}

QByteArray Tekstregel(const QString& basis, const QString& ne, const QString& en, const QString& du)
{
    return Veld(basis) + Veld(ne) + Veld(en) + Veld(du);
}

// The export writes each text from the start of its field, cut to the field: a field read a
// character late begins with the blanks that end the field before it, and the field before one
// read early ends, after its blanks, in the first letters of the next.
kk::schema::Regelmaat Tekstmaat(const QString& regel)
{
    kk::schema::Regelmaat m;
    const QString inhoud = ZonderBlanksAchter(regel);
    if (inhoud.isEmpty()) return m;
    m.soort = 1;
    if (kk::AantalTekens(inhoud) > Regelbreedte) {
        m.uitkomst = kk::schema::Regelmaat::PastNiet;
        return m;
    }
    m.uitkomst = kk::schema::Regelmaat::Past;
    QString rest = regel;
    for (int veld = 0; veld < 4; ++veld) {
        const QString deel = kk::KnipTekens(rest, Veldbreedte);
        rest = rest.mid(deel.size());
        if (veld > 0 && deel.startsWith(QLatin1Char(' ')) && !ZonderBlanks(deel).isEmpty()) m.opPlaats = false;
        if (veld < 3 && kk::AantalTekens(deel) == Veldbreedte && !rest.startsWith(QLatin1Char(' ')) && !rest.isEmpty() && EindigtInBegin(deel))
            m.opPlaats = false;
    }
    return m;
}

Tekstvelden LeesTekstregel(const QString& regel)
{
    Tekstvelden velden;
    QString rest = regel;
    for (QString& veld : velden) {
        const QString deel = kk::KnipTekens(rest, Veldbreedte);
        veld = ZonderBlanks(deel);
        rest = rest.mid(deel.size());
    }
    return velden;
}

Tekstbestandinhoud LeesTekstbestand(const QByteArray& bytes)
{
    Tekstbestandinhoud uit;
    const kk::schema::Buitenbestand tekst = kk::schema::LeesBuitenbestand(bytes, Tekstmaat);
    if (!tekst.Gelezen()) {
        uit.fout = tekst.fout;
        return uit;
    }
    if (tekst.nulregel > 0) {
        uit.fout = QStringLiteral("Regel %1: de regel bevat een NUL-teken; het bestand is geen tekstbestand of is beschadigd")
                       .arg(tekst.nulregel);
        return uit;
    }
    for (qsizetype i = 0; i < tekst.regels.size(); ++i) {
        const QString& regel = tekst.regels[i];
        const QString inhoud = ZonderBlanksAchter(regel);
        // A blank line (an empty one at the end among them) carries no text.
        if (inhoud.isEmpty()) continue;
        if (const int lengte = kk::AantalTekens(inhoud); lengte > Regelbreedte) {
            uit.teksten.clear();
            uit.fout = QStringLiteral("Regel %1: de regel is %2 tekens lang; een regel heeft vier velden van %3 tekens "
                                      "(BASIS, NE, EN en DU), met hoogstens spaties erachter")
                           .arg(i + 1)
                           .arg(lengte)
                           .arg(Veldbreedte);
            return uit;
        }
        uit.teksten << LeesTekstregel(regel);
    }
    if (uit.teksten.isEmpty()) uit.fout = QStringLiteral("er staat geen tekst in het bestand");
    return uit;
}

bool ExporteerTeksten(const QString& pad)
{
    kk::Recordset r;
    r.Open(Verbinding, QStringLiteral("select BASIS,NE,EN,DU from TALEN order by BASIS, ID"));
    const int basis = r.Kolomindex(QStringLiteral("BASIS")), ne = r.Kolomindex(QStringLiteral("NE")),
              en = r.Kolomindex(QStringLiteral("EN")), du = r.Kolomindex(QStringLiteral("DU"));
    QByteArray inhoud;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        inhoud += Tekstregel(r.Tekst(basis), r.Tekst(ne), r.Tekst(en), r.Tekst(du)) + "\r\n";
    QSaveFile f(pad);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(inhoud);
    return f.commit();
}

Tekstimport ImporteerTeksten(const QString& pad, std::optional<kk::Openstaand<Ingelezen>>& onbeslist, int perOpdracht)
{
    Tekstimport uit;
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        uit.fout = QStringLiteral("Het bestand ") + pad + QStringLiteral(" kan niet worden gelezen.");
        return uit;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    const Tekstbestandinhoud inhoud = LeesTekstbestand(bytes);
    if (!inhoud.Gelezen()) {
        uit.fout = QStringLiteral("Het bestand ") + pad + QStringLiteral(" is niet ingelezen; er is niets opgeslagen.\n")
                   + inhoud.fout + QLatin1Char('.');
        return uit;
    }
    const Ingelezen waarde{int(inhoud.teksten.size()), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
    // The pending import was of another file: whether that one landed says nothing of this one.
    if (onbeslist && onbeslist->waarde.kenmerk != waarde.kenmerk) onbeslist.reset();
    perOpdracht = std::max(1, perOpdracht);
    uit.opslag = kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<Ingelezen>& spoor) {
        kk::Transactie t(Verbinding);
        for (qsizetype b = 0; b < inhoud.teksten.size(); b += perOpdracht) {
            QStringList rijen;
            kk::Parameters p;
            for (const Tekstvelden& v : inhoud.teksten.mid(b, perOpdracht)) {
                rijen << QStringLiteral("(?,'',?,?,?,'')");
                p << v[0] << v[1] << v[2] << v[3];
            }
            Uitvoeren("insert into TALEN (BASIS,SOORT,NE,EN,DU,TR) values " + rijen.join(','), p);
        }
        spoor.Zet(waarde);
        t.Commit();
        return waarde;
    });
    return uit;
}

} // namespace modTeksten
