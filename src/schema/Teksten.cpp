#include "core/Database.h"
#include "schema/Teksten.h"

#include "core/Tekens.h"
#include "core/modKnikkaarten.h"
#include "schema/Codepagina.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace modKnikkaarten;

namespace modTeksten {

namespace {

constexpr int Veldbreedte = 50;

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

QByteArray Veld(const QString& waarde)
{
    // A line break inside a text would split its line in two.
    QString t = waarde;
    t.replace('\r', ' ').replace('\n', ' ');
    return modCodepagina::NaarWindows1252(t).left(Veldbreedte).leftJustified(Veldbreedte, ' ');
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

double BewaarTekst(double id, const QString& basis, const QString& ne, const QString& en, const QString& du)
{
    // Columns count characters; never split a pair that makes one character.
    auto kort = [](const QString& t) { return kk::KnipTekens(t, Veldbreedte); };
    kk::Parameters waarden{kort(basis), kort(ne), kort(en), kort(du)};
    if (id <= 0) {
        // One statement, so that a failure leaves no empty row behind.
        Uitvoeren(QStringLiteral("insert into TALEN (ID,BASIS,NE,EN,DU) values (0,?,?,?,?)"), waarden);
        return NieuwID(QStringLiteral("TALEN"), false);
    }
    waarden << qlonglong(id);
    Uitvoeren(QStringLiteral("update TALEN set BASIS=?, NE=?, EN=?, DU=? where ID=?"), waarden);
    return id;
}

void VerwijderTekst(double id)
{
    Uitvoeren(QStringLiteral("delete from TALEN where ID=?"), {qlonglong(id)});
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

std::array<QString, 4> LeesTekstregel(const QByteArray& regel)
{
    std::array<QString, 4> velden;
    for (int i = 0; i < 4; ++i)
        velden[i] = ZonderBlanks(modCodepagina::VanWindows1252(regel.mid(i * Veldbreedte, Veldbreedte)));
    return velden;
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

int ImporteerTeksten(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> regels = f.readAll().split('\n');
    f.close();
    int n = 0;
    for (QByteArray regel : regels) {
        if (regel.endsWith('\r')) regel.chop(1);
        // A blank line (the end of the file among them) carries no text.
        if (regel.trimmed().isEmpty()) continue;
        auto v = LeesTekstregel(regel);
        Uitvoeren(QStringLiteral("insert into TALEN (ID,BASIS,SOORT,NE,EN,DU,TR) values (0,?,'',?,?,?,'')"),
                  {v[0], v[1], v[2], v[3]});
        ++n;
    }
    return n;
}

} // namespace modTeksten
