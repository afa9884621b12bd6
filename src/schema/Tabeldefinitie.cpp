/*
 * Gives every table the program keeps its create text and creates the table. The column
 * definitions come from the schema's column descriptions through Kolomdefinitie and are kept in
 * one hash by table name; Sleutel maps every name that begins with P0 to the shared post-table
 * entry. MaakTabel drops a table and creates it with its look-up indexes and initial rows, while
 * IndexenAanvullen adds the missing indexes to tables that already exist. The shape helpers split
 * and join the four DEEL columns at fixed widths.
 */
#include "core/Database.h"
#include "schema/Tabeldefinitie.h"

#include "core/Bladeren.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "schema/Kolommen.h"

#include <QHash>
#include <QMap>

namespace modKnikkaarten {

namespace {

// Every standard table's column definitions, made once from the description of its columns.
const QHash<QString, QStringList>& Definities()
{
    // Built on first use and then kept, keyed by each name as Standaardtabellen writes it.
    static const QHash<QString, QStringList> d = [] {
        QHash<QString, QStringList> uit;
        for (const kk::schema::Tabel& t : kk::schema::Standaardtabellen)
            uit.insert(QString::fromLatin1(t.naam.data(), qsizetype(t.naam.size())), kk::schema::Kolomdefinities(t.kolommen));
        return uit;
    }();
    return d;
}

QString Sleutel(const QString& naam)
{
    // An exact standard name is its own key. Any name beginning with P0, such as P00001234, gets
    // the shared P0 key, and any other name gets no key.
    if (Definities().contains(naam) && naam != QLatin1String("P0")) return naam;
    if (naam.startsWith(QLatin1String("P0"))) return QStringLiteral("P0");
    return QString();
}

QString Parameterrijen()
{
    // Fourteen rows, NUMID "00" to "13", each with a first and last value of 0 and its W1 from
    // this table: i = 2 gives (0,'02',8,0).
    static const int w1[14] = {5, 2, 8, 5, 5, 0, 0, 0, 0, 10, 0, 0, 0, 0};
    QStringList rijen;
    for (int i = 0; i < 14; ++i)
        rijen << QStringLiteral("(0,'%1',%2,0)").arg(i, 2, 10, QChar('0')).arg(w1[i]);
    return QStringLiteral("insert into PARAMETER values ") + rijen.join(',');
}

// The columns rows are found by: a parent's ID, a number, a text's key, a screen's name.
const QStringList& Zoekkolommen()
{
    static const QStringList k = {QStringLiteral("NUMID"), QStringLiteral("KOPID"), QStringLiteral("ONDID"),
                                  QStringLiteral("KKID"),  QStringLiteral("VRNR"),  QStringLiteral("BASIS"),
                                  QStringLiteral("SCHERM")};
    return k;
}

QString Indexnaam(const QString& kolom) { return QStringLiteral("ix_") + kolom; }

// The name of a table that may reach a statement: a standard table or a post table.
bool IsBekendeTabel(const QString& naam)
{
    QString s = Sleutel(naam);
    // A standard name passes by its key alone; a P0 key also needs IsPosttabel to accept the whole
    // name.
    return !s.isEmpty() && (s != QLatin1String("P0") || IsPosttabel(naam));
}

} // namespace

void VulTabelnamen()
{
    // Slot 0 stays empty; the other slots fill in the order of Standaardtabellen, with PARAMETER
    // shown as Parameter.
    for (auto& t : Tabelnamen) t.clear();
    // The set-up's list shows the names with a capital only; the post tables have no name there.
    std::size_t i = 1;
    for (const kk::schema::Tabel& t : kk::schema::Standaardtabellen) {
        if (t.naam == "P0") continue;
        const QString naam = QString::fromLatin1(t.naam.data(), qsizetype(t.naam.size()));
        Tabelnamen[i++] = naam.left(1) + naam.mid(1).toLower();
    }
}

QStringList Kolomdefinities(const QString& naam)
{
    // The name is made upper case first, so a name the server gives in lower case still finds its
    // definition.
    QString s = Sleutel(naam.toUpper());
    return s.isEmpty() ? QStringList() : Definities().value(s);
}

QString TabelDefinitie(QString& naam)
{
    naam = naam.toUpper();
    QStringList kolommen = Kolomdefinities(naam);
    if (kolommen.isEmpty()) return QString();
    QString tekst = "Create table " + naam + "(" + kolommen.join(',') + ")";
    return ServerModus ? tekst : AccessDefinitie(tekst);
}

QString MaakTabel(QString& naam)
{
    QString definitie = TabelDefinitie(naam);
    // A post table's name comes from data: only "P" and eight digits may reach a statement.
    if (definitie.isEmpty() || !IsBekendeTabel(naam)) return QString();
    // Only on the server is the old table dropped first, so the create starts from no table.
    if (ServerModus) Uitvoeren("Drop TABLE IF EXISTS " + naam);
    if (naam == QLatin1String("PROJECT")) {
        QStringList posttabellen;
        // Lists the tables whose name begins with P000, and keeps only those that IsPosttabel
        // accepts.
        for (const QString& t : kk::schema::Databasetabellen(Verbinding, QStringLiteral("P000")))
            if (IsPosttabel(t)) posttabellen << t;
        // Every project's post table goes with the projects, in one statement.
        if (!posttabellen.isEmpty()) Uitvoeren("drop table if exists " + posttabellen.join(','));
    }
    // The look-up indexes go in with the columns, so a table never exists without them.
    QString opdracht = definitie;
    const QStringList indexen = Indexkolommen(naam);
    if (ServerModus && !indexen.isEmpty()) {
        QStringList sleutels;
        for (const QString& k : indexen) sleutels << "KEY " + Indexnaam(k) + " (" + k + ")";
        // The closing parenthesis is removed so that the keys go inside it: ...default 0) becomes
        // ...default 0,KEY ix_NUMID (NUMID)).
        opdracht.chop(1);
        opdracht += "," + sleutels.join(',') + ")";
    }
    // If the server refuses the create, the table is dropped and the create is tried once more.
    UitvoerenOfHerhalen(opdracht, "Drop table if exists " + naam);
    if (naam == QLatin1String("PARAMETER")) {
        Uitvoeren(Parameterrijen());
    } else if (naam == QLatin1String("VERSIE")) {
        Uitvoeren("Insert into VERSIE (VERSIE) values ('" + modAlgemeen::VersieVoorDatabase() + "')");
    }
    return definitie;
}

QStringList Indexkolommen(const QString& naam)
{
    QStringList uit;
    // The log's numid names the screen that wrote the line: nothing looks lines up by it.
    if (naam.toUpper() == QLatin1String("LOGBOEK")) return uit;
    const QString sleutel = Sleutel(naam.toUpper());
    // A post table's name reaches P0's columns through its key. The columns that Zoekkolommen
    // names are kept in the table's own column order.
    const kk::schema::Tabel* tabel = kk::schema::ZoekTabel(sleutel.toStdString());
    if (sleutel.isEmpty() || !tabel) return uit;
    for (const kk::schema::Kolom& k : tabel->kolommen) {
        const QString kolom = QString::fromLatin1(k.naam.data(), qsizetype(k.naam.size())).toUpper();
        if (Zoekkolommen().contains(kolom)) uit << kolom;
    }
    return uit;
}

int IndexenAanvullen()
{
    // Every look-up column of the database and whether an index begins with it, in one answer.
    QStringList namen;
    for (const QString& k : Zoekkolommen()) namen << "'" + k + "'";
    kk::Recordset r;
    // Returns one row for each look-up column of a base table in the current database, leaving
    // views out; GEINDEXEERD is true when some index has that column first.
    r.Open(Verbinding, "select upper(c.TABLE_NAME) as TABEL, upper(c.COLUMN_NAME) as KOLOM, exists(select 1 from "
                       "information_schema.STATISTICS s where s.TABLE_SCHEMA=c.TABLE_SCHEMA and "
                       "s.TABLE_NAME=c.TABLE_NAME and s.COLUMN_NAME=c.COLUMN_NAME and s.SEQ_IN_INDEX=1) as GEINDEXEERD "
                       "from information_schema.COLUMNS c join information_schema.TABLES t on "
                       "t.TABLE_SCHEMA=c.TABLE_SCHEMA and t.TABLE_NAME=c.TABLE_NAME and t.TABLE_TYPE='BASE TABLE' "
                       "where c.TABLE_SCHEMA=database() and upper(c.COLUMN_NAME) in (" + namen.join(',') + ") "
                       "order by c.TABLE_NAME, c.ORDINAL_POSITION");
    QMap<QString, QStringList> ontbrekend;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        const QString tabel = r.Tekst(QStringLiteral("TABEL")), kolom = r.Tekst(QStringLiteral("KOLOM"));
        // An index is wanted only when no index leads with the column, the table is one that may
        // reach a statement, and its definition marks the column for an index.
        if (r.Getal(QStringLiteral("GEINDEXEERD")) == 0 && IsBekendeTabel(tabel) && Indexkolommen(tabel).contains(kolom))
            ontbrekend[tabel] << "ADD INDEX " + Indexnaam(kolom) + " (" + kolom + ")";
    }
    r.Close();
    int toegevoegd = 0;
    for (auto it = ontbrekend.cbegin(); it != ontbrekend.cend(); ++it) {
        // One ALTER per table adds all of that table's missing indexes together; the count is of
        // indexes, not of tables.
        Uitvoeren("ALTER TABLE " + it.key() + " " + it.value().join(','));
        toegevoegd += int(it.value().size());
    }
    return toegevoegd;
}

void UitvoerenOfHerhalen(const QString& opdracht, const QString& herstel)
{
    try {
        Uitvoeren(opdracht);
    } catch (const kk::DbFout& f) {
        // A statement that met a lost connection was not refused: what it did is unknown, and
        // the connection's own words say so.
        if (f.verbindingVerloren || f.geenVerbinding) throw;
        // Without a recovery statement the refusal is ignored and the call returns normally.
        if (herstel.isEmpty()) return;
        // A failure of the recovery statement or of the second try is not caught here.
        Uitvoeren(herstel);
        Uitvoeren(opdracht);
    }
}

QString AccessDefinitie(const QString& definitie)
{
    QString t = definitie.toUpper();
    // The text is made upper case first, so Char and char both become TEXT, and so does the CHAR
    // inside VARCHAR.
    t.replace(QLatin1String("CHAR"), QLatin1String("TEXT"));
    // Each DECIMAL(...) is replaced whole, so the next search from the start finds the following
    // one: DECIMAL(10,2) DEFAULT 0 becomes DOUBLE DEFAULT 0. A DECIMAL with no closing parenthesis
    // after it ends the loop.
    for (qsizetype i = t.indexOf(QLatin1String("DECIMAL")); i >= 0; i = t.indexOf(QLatin1String("DECIMAL"))) {
        qsizetype sluit = t.indexOf(')', i);
        if (sluit < 0) break;
        t.replace(i, sluit - i + 1, QStringLiteral("DOUBLE"));
    }
    return t;
}

} // namespace modKnikkaarten

namespace kk::schema {

QStringList Databasetabellen(kk::DbVerbinding& verbinding, const QString& begin)
{
    // The beginning stands in the statement's pattern: only a plain name may.
    if (!begin.isEmpty() && !kk::IsNaam(begin)) throw kk::DbFout(QStringLiteral("Ongeldige naam: ") + begin, QString());
    QString opdracht = QStringLiteral("show tables");
    // With begin P000 the statement is show tables like 'P000%'.
    if (!begin.isEmpty()) opdracht += QStringLiteral(" like '") + begin + QStringLiteral("%'");
    // The one column of "show tables" is named after the database.
    constexpr int Tabelnaam = 0;
    QStringList namen;
    for (const auto& rij : verbinding.Vraag(opdracht).rijen) namen << rij.value(Tabelnaam).toString();
    return namen;
}

std::array<QString, 4> Figuurkolommen(const QString& figuur)
{
    std::array<QString, 4> delen;
    qsizetype begin = 0;
    for (std::size_t i = 0; i < delen.size(); ++i) {
        // Takes consecutive stretches of Figuurkolombreedte characters; a short text gives short
        // or empty parts toward its end.
        delen[i] = figuur.mid(begin, Figuurkolombreedte[i]);
        begin += Figuurkolombreedte[i];
    }
    return delen;
}

QString FiguurUitKolommen(const QString& deel1, const QString& deel2, const QString& deel3, const QString& deel4)
{
    const QString* delen[] = {&deel1, &deel2, &deel3, &deel4};
    QString figuur;
    figuur.reserve(Figuurtekstlengte);
    for (std::size_t i = 0; i < std::size(delen); ++i)
        figuur += delen[i]->leftJustified(Figuurkolombreedte[i], QLatin1Char(' '), true);
    return figuur;
}

QString FiguurUitKolommen(const QList<QVariant>& rij, const std::array<int, 4>& delen)
{
    return FiguurUitKolommen(kk::VariantTekst(rij.value(delen[0])), kk::VariantTekst(rij.value(delen[1])),
                             kk::VariantTekst(rij.value(delen[2])), kk::VariantTekst(rij.value(delen[3])));
}

QString FiguurUitKolommenSql()
{
    QStringList delen;
    for (std::size_t i = 0; i < std::size(Figuurkolombreedte); ++i)
        delen << QStringLiteral("RPAD(COALESCE(DEEL%1,''),%2,' ')").arg(i + 1).arg(Figuurkolombreedte[i]);
    return QStringLiteral("CONCAT(") + delen.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString Kolomdefinitie(const Kolom& k)
{
    QString soort;
    switch (k.soort) {
    case Kolomsoort::Sleutel: soort = QStringLiteral("int(%1) not null auto_increment primary key").arg(k.breedte); break;
    // The table check's DefinitieKolommen turns this exact text into INT(10).
    case Kolomsoort::Logsleutel: soort = QStringLiteral("INT UNSIGNED AUTO_INCREMENT NOT NULL PRIMARY KEY"); break;
    case Kolomsoort::Verwijzing: soort = QStringLiteral("int(%1) not null default 0").arg(k.breedte); break;
    case Kolomsoort::Geheel: soort = QStringLiteral("int(%1) default 0").arg(k.breedte); break;
    case Kolomsoort::Tekst:
        // kleinChar only chooses the case of the word; the table check and AccessDefinitie both
        // work in upper case.
        soort = QStringLiteral("%1(%2) default ''").arg(k.kleinChar ? QStringLiteral("char") : QStringLiteral("Char")).arg(k.breedte);
        break;
    case Kolomsoort::Getal: soort = QStringLiteral("Decimal(%1,%2) default 0").arg(k.breedte).arg(k.decimalen); break;
    // The table check rewrites this exact text to DATE().
    case Kolomsoort::Datum: soort = QStringLiteral("Date default '0000-00-00'"); break;
    // Once upper-cased and followed by a comma, this becomes TEXT, which the table check rewrites
    // to TEXT().
    case Kolomsoort::Memo: soort = QStringLiteral("text"); break;
    case Kolomsoort::Tekensleutel: soort = QStringLiteral("Char(%1) not null primary key").arg(k.breedte); break;
    }
    return QString::fromLatin1(k.naam.data(), qsizetype(k.naam.size())) + QLatin1Char(' ') + soort;
}

QStringList Kolomdefinities(std::span<const Kolom> kolommen)
{
    QStringList uit;
    for (const Kolom& k : kolommen) uit << Kolomdefinitie(k);
    return uit;
}

} // namespace kk::schema
