/*
 * Checks a live table's columns against the definition the program would create for it. Velden
 * asks the server for each column's name and type. LiveKolommen and DefinitieKolommen turn each
 * side into fixed-width lines of one form: the name in 20 characters and the type in 30, upper
 * case. Vergelijk matches the two sides position by position and lists the differences and both
 * sides only when it finds one.
 */
#include "core/Database.h"
#include "schema/Tabelcheck.h"

#include "core/Globalen.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Tabeldefinitie.h"

#include <QRegularExpression>

using namespace modKnikkaarten;

namespace modTabelcheck {

namespace {

// Cuts or pads to exactly breedte characters, so on every line the type starts at character 20.
QString Vast(const QString& t, int breedte) { return t.left(breedte).leftJustified(breedte, ' '); }

const QString& Ontbrekend()
{
    // Fills an empty position, so a column that one side lacks never equals the other side's
    // column.
    static const QString r = Vast(QStringLiteral("missing ...."), 20) + QStringLiteral("---------------");
    return r;
}

void Voegtoe(Kolomlijst& lijst, const QString& regel)
{
    // Only the first MaxKolommen lines are kept, but aantal keeps counting, so Vergelijk still
    // knows how many columns there were.
    if (lijst.aantal < MaxKolommen) lijst.regels[lijst.aantal] = regel;
    ++lijst.aantal;
}

// Whether a live column is the defined one. A server that shows an integer's type without its
// display width (MySQL from 8.0.19 on: "int" for "int(10)") shows all it knows of it.
bool ZelfdeKolom(const QString& live, const QString& definitie)
{
    if (live == definitie) return true;
    static const QRegularExpression breedte(QStringLiteral("^((TINY|SMALL|MEDIUM|BIG)?INT)\\(\\d+\\)"));
    // The name part must match exactly. The defined type must then begin with an integer width
    // such as INT(10), and with that width removed it must equal a live type that has no
    // parenthesis: a defined INT(10) matches a live INT.
    if (live.left(20) != definitie.left(20)) return false;
    const QString soort = definitie.mid(20).trimmed(), liveSoort = live.mid(20).trimmed();
    return !liveSoort.contains(QLatin1Char('(')) && breedte.match(soort).hasMatch()
           && QString(soort).replace(breedte, QStringLiteral("\\1")) == liveSoort;
}

// A table name from the server, quoted so that no name can bend the statement.
QString Tabelnaam(const QString& naam)
{
    // Each backtick inside the name is doubled, so a`b becomes `a``b`.
    QString n = naam;
    return '`' + n.replace('`', QStringLiteral("``")) + '`';
}

} // namespace

QString Kolomregel(const QString& naam, const QString& type)
{
    return Vast(naam.toUpper(), 20) + Vast(type.toUpper(), 30);
}

Kolomlijst LiveKolommen(const QList<std::pair<QString, QString>>& velden)
{
    Kolomlijst lijst;
    for (const auto& [naam, type] : velden) {
        QString regel = Kolomregel(naam, type);
        QString soort = regel.mid(20).trimmed();
        // Live DATETIME and DATE become DATE(), and TEXT becomes TEXT(), the forms the definition
        // side gets from its own replacements.
        if (soort == QLatin1String("DATETIME") || soort == QLatin1String("DATE"))
            regel = regel.left(20) + Vast(QStringLiteral("DATE()"), 30);
        else if (soort == QLatin1String("TEXT"))
            regel = regel.left(20) + Vast(QStringLiteral("TEXT()"), 30);
        Voegtoe(lijst, regel);
    }
    return lijst;
}

Kolomlijst DefinitieKolommen(const QString& definitie)
{
    Kolomlijst lijst;
    if (definitie.isEmpty()) return lijst;
    qsizetype open = definitie.indexOf('(');
    if (open < 0) return lijst;
    // Takes the text between the first parenthesis and the last character and adds a comma, so
    // every column ends in one.
    QString t = (definitie.mid(open + 1, definitie.size() - open - 2) + ",").toUpper();
    t.replace(QLatin1String("TEXT,"), QLatin1String("TEXT(),"));
    t.replace(QLatin1String("DATE DEFAULT '0000-00-00'"), QLatin1String("DATE()"));
    t.replace(QLatin1String("INT UNSIGNED AUTO_INCREMENT NOT NULL PRIMARY KEY"), QLatin1String("INT(10)"));
    while (!t.isEmpty()) {
        qsizetype blank = t.indexOf(' ');
        if (blank < 0) break;  // a column without a type: nothing more to read
        // The type ends at the next closing parenthesis, or at the last letter of DATETIME when
        // that comes first, or at the next comma when no parenthesis is left. For NAAM CHAR(5)
        // DEFAULT '', the blank is at 4, the end at 11 and the type is CHAR(5).
        qsizetype einde = t.indexOf(')');
        if (einde >= 0) {
            qsizetype dt = t.indexOf(QLatin1String("DATETIME"));
            if (dt >= 0 && dt < einde) einde = dt + 7;
        } else {
            einde = t.indexOf(',');
        }
        if (einde < blank) einde = blank;
        Voegtoe(lijst, Kolomregel(t.left(blank), t.mid(blank + 1, einde - blank)));
        // The search starts at the type's end, so it skips the comma inside DECIMAL(10,2); the
        // added final comma ends the loop.
        qsizetype komma = t.indexOf(',', einde);
        if (komma < 0 || komma == t.size() - 1) break;
        t = t.mid(komma + 1);
    }
    return lijst;
}

Uitkomst Vergelijk(Kolomlijst live, Kolomlijst definitie)
{
    Uitkomst u;
    // Position 0 is never compared; this pass only decides whether any position differs.
    for (int p = 1; p < MaxKolommen; ++p) {
        if (live.regels[p].isEmpty()) live.regels[p] = Ontbrekend();
        if (definitie.regels[p].isEmpty()) definitie.regels[p] = Ontbrekend();
        if (!ZelfdeKolom(live.regels[p], definitie.regels[p])) u.afwijkend = true;
    }
    if (!u.afwijkend) return u;
    int tot = std::min(std::max(live.aantal, definitie.aantal), MaxKolommen);
    for (int p = 1; p < tot; ++p) {
        const QString& l = live.regels[p];
        const QString& d = definitie.regels[p];
        QString nr = QString::number(p).rightJustified(2, ' ');
        if (!ZelfdeKolom(l, d)) u.fouten << nr + "  " + l.left(15) + l.mid(20, 15) + d.mid(20, 15);
        u.database << nr + " " + l;
        u.definitie << nr + " " + d;
    }
    return u;
}

QStringList Tabellen() { return kk::schema::Databasetabellen(Verbinding); }

QList<std::pair<QString, QString>> Velden(const QString& tabel)
{
    kk::Recordset r;
    r.Open(Verbinding, "show fields from " + Tabelnaam(tabel));
    QList<std::pair<QString, QString>> velden;
    const int naam = r.Kolomindex(QStringLiteral("Field")), type = r.Kolomindex(QStringLiteral("Type"));
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) velden.append({r.Tekst(naam), r.Tekst(type)});
    return velden;
}

Uitkomst ControleerTabel(const QString& tabel)
{
    // A copy, because TabelDefinitie turns its argument to upper case; the server is still asked
    // for the table by the name as given.
    QString naam = tabel;
    QString definitie = TabelDefinitie(naam);
    // The tables the program makes for the waybills and the stock are checked against its own
    // definitions of them too; only a table that no part of the program defines has none.
    if (definitie.isEmpty()) definitie = kk::schema::AanvullendeDefinitie(tabel);
    return Vergelijk(LiveKolommen(Velden(tabel)), DefinitieKolommen(definitie));
}

} // namespace modTabelcheck
