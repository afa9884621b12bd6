#include "core/Database.h"
#include "schema/Tabeldefinitie.h"

#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QHash>
#include <QMap>

namespace modKnikkaarten {

namespace {

// Column order is part of the data model: screens read columns by position.
const QHash<QString, QStringList>& Definities()
{
    static const QHash<QString, QStringList> d = {
    {QStringLiteral("BEDRIJFSNAAM"), {
        QStringLiteral("NAAM Char(50) default ''"),
        QStringLiteral("ADRES Char(50) default ''"),
        QStringLiteral("PLAATS Char(50) default ''"),
        QStringLiteral("TELEF Char(15) default ''"),
        QStringLiteral("FAX Char(15) default ''"),
        QStringLiteral("NUMMER Char(5) default ''"),
    }},
    {QStringLiteral("KNIKKAART"), {
        QStringLiteral("ID int(10) not null auto_increment primary key"),
        QStringLiteral("NUMID Char(5) default ''"),
        QStringLiteral("OMSCHRIJVING Char(50) default ''"),
        QStringLiteral("TEKENING Char(14) default ''"),
        QStringLiteral("MAKER Char(2) default ''"),
        QStringLiteral("CDATUM Char(8) default ''"),
        QStringLiteral("LDATUM Char(8) default ''"),
        QStringLiteral("PRELAS Char(1) default ''"),
        QStringLiteral("AANTAL Decimal(3,0) default 0"),
        QStringLiteral("VOORSTEL Decimal(1,0) default 0"),
        QStringLiteral("GEWICHT Decimal(12,2) default 0"),
        QStringLiteral("VRACHT Decimal(12,2) default 0"),
        QStringLiteral("VRNR Char(10) default ''"),
        QStringLiteral("NOTA Decimal(12,2) default 0"),
        QStringLiteral("ONDID int(10) default 0"),
        QStringLiteral("BONNR int(10) default 0"),
    }},
    {QStringLiteral("DIAMETER"), {
        QStringLiteral("ID int(10) not null auto_increment primary key"),
        QStringLiteral("NUMID Char(2) default ''"),
        QStringLiteral("KNIP Char(1) default ''"),
        QStringLiteral("BEUGEL Char(1) default ''"),
        QStringLiteral("DOORN Char(3) default ''"),
        QStringLiteral("KORR Decimal(6,2) default 0"),
        QStringLiteral("OMSCH Char(10) default ''"),
        QStringLiteral("MINVRD Decimal(6,0) default 0"),
        QStringLiteral("MINVRDR Decimal(6,0) default 0"),
        QStringLiteral("VOORRAAD Decimal(10,2) default 0"),
        QStringLiteral("GVOORRAAD Decimal(10,2) default 0"),
        QStringLiteral("VOORRAADR Decimal(10,2) default 0"),
        QStringLiteral("GVOORRAADR Decimal(10,2) default 0"),
    }},
    {QStringLiteral("LOGBOEK"), {
        QStringLiteral("ID INT UNSIGNED AUTO_INCREMENT NOT NULL PRIMARY KEY"),
        QStringLiteral("tijdstip Char(20) default ''"),
        QStringLiteral("numid Char(20) default ''"),
        QStringLiteral("aktie text"),
    }},
    {QStringLiteral("NET"), {
        QStringLiteral("ID int(10) not null auto_increment primary key"),
        QStringLiteral("NUMID Char(5) default ''"),
        QStringLiteral("OMSCH Char(20) default ''"),
        QStringLiteral("HOOFD Char(8) default ''"),
        QStringLiteral("VERDEEL Char(8) default ''"),
        QStringLiteral("LENGTE Decimal(5,0) default 0"),
        QStringLiteral("BREED Decimal(5,0) default 0"),
        QStringLiteral("GEWICHT Decimal(6,2) default 0"),
        QStringLiteral("GROEP Char(1) default ''"),
        QStringLiteral("MINVRD Decimal(5,0) default 0"),
        QStringLiteral("VOORRAAD Decimal(5,0) default 0"),
        QStringLiteral("GVOORRAAD Decimal(5,0) default 0"),
    }},
    {QStringLiteral("ONDERDEEL"), {
        QStringLiteral("ID int(10) not null auto_increment primary key"),
        QStringLiteral("NUMID char(2) default ''"),
        QStringLiteral("OMSCHRIJVING char(50) default ''"),
        QStringLiteral("AANVANG Date default '0000-00-00'"),
        QStringLiteral("LOOPTIJD Decimal(2,0) default 0"),
        QStringLiteral("GESCHAT Decimal(5,0) default 0"),
        QStringLiteral("KGSPR Decimal(4,2) default 0"),
        QStringLiteral("TONPR Decimal(8,2) default 0"),
        QStringLiteral("TOTPR Decimal(8,2) default 0"),
        QStringLiteral("GELEVERD Decimal(5,0) default 0"),
        QStringLiteral("KOPID int(10) default 0"),
    }},
    {QStringLiteral("PARAMETER"), {
        QStringLiteral("ID int(10) not null auto_increment primary key"),
        QStringLiteral("NUMID Char(10) default ''"),
        QStringLiteral("W1 Decimal(10,0) default 0"),
        QStringLiteral("W2 Decimal(10,2) default 0"),
    }},
    {QStringLiteral("PROJECT"), {
        QStringLiteral("ID int(10) not null auto_increment primary key"),
        QStringLiteral("NUMID Char(10) default ''"),
        QStringLiteral("OMSCHRY Char(50) default ''"),
        QStringLiteral("AANNEME Char(50) default ''"),
        QStringLiteral("TELAANN Char(20) default ''"),
        QStringLiteral("FAXAANN Char(20) default ''"),
        QStringLiteral("CONAANN Char(50) default ''"),
        QStringLiteral("UITVOER Char(50) default ''"),
        QStringLiteral("TELUITV Char(20) default ''"),
        QStringLiteral("CONSTRU Char(50) default ''"),
        QStringLiteral("TELCONS Char(20) default ''"),
        QStringLiteral("STARTPR Date default '0000-00-00'"),
        QStringLiteral("EINDEPR Date default '0000-00-00'"),
        QStringLiteral("AFLADRE Char(50) default ''"),
        QStringLiteral("AFLPOST Char(15) default ''"),
        QStringLiteral("AFLPLAA Char(50) default ''"),
        QStringLiteral("GESCHGW Decimal(5,0) default 0"),
        QStringLiteral("SOORTGW Char(8) default ''"),
        QStringLiteral("NETTOJN Char(1) default ''"),
        QStringLiteral("MAKERID Char(2) default ''"),
        QStringLiteral("REFEREN Char(9) default ''"),
        QStringLiteral("VRYTXT1 Char(60) default ''"),
        QStringLiteral("VRYTXT2 Char(60) default ''"),
        QStringLiteral("KGSPR Decimal(4,2) default 0"),
        QStringLiteral("TONPR Decimal(8,2) default 0"),
        QStringLiteral("TOTPR Decimal(8,2) default 0"),
        QStringLiteral("KLANT int(10) default 0"),
        QStringLiteral("BTWKODE Char(1) default ''"),
        QStringLiteral("BTWPERC Decimal(5,2) default 0"),
        QStringLiteral("LOONPER Decimal(5,2) default 0"),
        QStringLiteral("GELEV_GW Decimal(12,2) default 0"),
    }},
    {QStringLiteral("STAAF"), {
        QStringLiteral("ID int(10) not null auto_increment primary key"),
        QStringLiteral("NUMID char(12) default ''"),
        QStringLiteral("DEEL1 char(210) default ''"),
        QStringLiteral("DEEL2 char(210) default ''"),
        QStringLiteral("DEEL3 char(210) default ''"),
        QStringLiteral("DEEL4 char(70) default ''"),
    }},
    {QStringLiteral("SUPPORT"), {
        QStringLiteral("ID int(10) not null auto_increment primary key"),
        QStringLiteral("NUMID char(10) default ''"),
        QStringLiteral("LENGTE Decimal(5,0) default 0"),
        QStringLiteral("GEWICHT Decimal(4,2) default 0"),
        QStringLiteral("MINVRD Decimal(5,0) default 0"),
        QStringLiteral("VOORRAAD Decimal(5,0) default 0"),
        QStringLiteral("GVOORRAAD Decimal(5,0) default 0"),
    }},
    {QStringLiteral("TALEN"), {
        QStringLiteral("ID int(10) not null auto_increment primary key"),
        QStringLiteral("BASIS Char(50) default ''"),
        QStringLiteral("SOORT Char(3) default ''"),
        QStringLiteral("NE Char(50) default ''"),
        QStringLiteral("EN Char(50) default ''"),
        QStringLiteral("DU Char(50) default ''"),
        QStringLiteral("TR Char(50) default ''"),
    }},
    {QStringLiteral("TEKENING"), {
        QStringLiteral("ID int(10) not null auto_increment primary key"),
        QStringLiteral("NUMID char(12) default ''"),
        QStringLiteral("REVISIE char(1) default ''"),
        QStringLiteral("OMSCHRIJVING char(20) default ''"),
        QStringLiteral("BINNEN Date default '0000-00-00'"),
        QStringLiteral("TEKEN Date default '0000-00-00'"),
        QStringLiteral("KOPID int(10) default 0"),
    }},
    {QStringLiteral("VERSIE"), {
        QStringLiteral("VERSIE Char(8) default ''"),
    }},
    {QStringLiteral("VRACHTBRIEF"), {
        QStringLiteral("ID int(10) not null auto_increment primary key"),
        QStringLiteral("NUMID Char(10) default ''"),
        QStringLiteral("KOPID int(10) default 0"),
        QStringLiteral("DATUM Date default '0000-00-00'"),
        QStringLiteral("AFLADR Char(50) default ''"),
        QStringLiteral("AFLPST Char(15) default ''"),
        QStringLiteral("AFLPL Char(50) default ''"),
        QStringLiteral("KOSTEN Decimal(6,2) default 0"),
        QStringLiteral("OPM1 Char(40) default ''"),
        QStringLiteral("OPM2 Char(40) default ''"),
        QStringLiteral("OPM3 Char(60) default ''"),
        QStringLiteral("OPM4 Char(60) default ''"),
        QStringLiteral("GEWICHT Decimal(10,2) default 0"),
        QStringLiteral("NOTANR Char(6) default ''"),
        QStringLiteral("BEWERKING Decimal(1,0) default 0"),
        QStringLiteral("VERVOER Decimal(1,0) default 0"),
        QStringLiteral("KMS Decimal(4,0) default 0"),
        QStringLiteral("RIT Decimal(1,0) default 0"),
    }},
    {QStringLiteral("WAARDES"), {
        QStringLiteral("ID int(10) not null auto_increment primary key"),
        QStringLiteral("SCHERM Char(50) default ''"),
        QStringLiteral("INHOUD Char(50) default ''"),
    }},
    {QStringLiteral("P0"), {
        QStringLiteral("ID int(10) not null auto_increment primary key"),
        QStringLiteral("NUMID Char(5) default ''"),
        QStringLiteral("NUMMER Char(3) default ''"),
        QStringLiteral("DIAMETER Char(10) default ''"),
        QStringLiteral("EGEWICHT Decimal(10,2) default 0"),
        QStringLiteral("AANTAL Char(8) default ''"),
        QStringLiteral("KNIPBEW Char(1) default ''"),
        QStringLiteral("BUIGBEW Char(1) default ''"),
        QStringLiteral("BUIGD Char(3) default ''"),
        QStringLiteral("LENGTE Decimal(6,0) default 0"),
        QStringLiteral("KLENGTE Decimal(6,0) default 0"),
        QStringLiteral("KLENGTE2 Decimal(6,0) default 0"),
        QStringLiteral("BGEWICHT Decimal(10,2) default 0"),
        QStringLiteral("NGEWICHT Decimal(10,2) default 0"),
        QStringLiteral("KLEUR Char(3) default ''"),
        QStringLiteral("HULPWAP Char(1) default ''"),
        QStringLiteral("BESTEMMING Char(35) default ''"),
        QStringLiteral("OPMERKING Char(35) default ''"),
        QStringLiteral("DEEL1 char(210) default ''"),
        QStringLiteral("DEEL2 char(210) default ''"),
        QStringLiteral("DEEL3 char(210) default ''"),
        QStringLiteral("DEEL4 char(70) default ''"),
        QStringLiteral("SOORT Char(1) default ''"),
        QStringLiteral("LAS Char(1) default ''"),
        QStringLiteral("LDIAMETER Char(10) default ''"),
        QStringLiteral("KKID int(10) default 0"),
    }},
    };
    return d;
}

QString Sleutel(const QString& naam)
{
    if (Definities().contains(naam) && naam != QLatin1String("P0")) return naam;
    if (naam.startsWith(QLatin1String("P0"))) return QStringLiteral("P0");
    return QString();
}

QString Parameterrijen()
{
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
    return !s.isEmpty() && (s != QLatin1String("P0") || IsPosttabel(naam));
}

} // namespace

void VulTabelnamen()
{
    static const char* namen[] = {"Bedrijfsnaam", "Knikkaart", "Diameter", "Logboek", "Net",
                                  "Onderdeel", "Parameter", "Project", "Staaf", "Support",
                                  "Talen", "Tekening", "Versie", "Vrachtbrief", "Waardes"};
    for (auto& t : Tabelnamen) t.clear();
    for (int i = 0; i < 15; ++i) Tabelnamen[i + 1] = QString::fromLatin1(namen[i]);
}

QStringList Kolomdefinities(const QString& naam)
{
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
    if (ServerModus) Uitvoeren("Drop TABLE IF EXISTS " + naam);
    if (naam == QLatin1String("PROJECT")) {
        kk::Recordset r;
        r.Open(Verbinding, QStringLiteral("show tables like 'P000%'"));
        QStringList posttabellen;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            if (IsPosttabel(r.Tekst(0))) posttabellen << r.Tekst(0);
        r.Close();
        // Every project's post table goes with the projects, in one statement.
        if (!posttabellen.isEmpty()) Uitvoeren("drop table " + posttabellen.join(','));
    }
    // The look-up indexes go in with the columns, so a table never exists without them.
    QString opdracht = definitie;
    const QStringList indexen = Indexkolommen(naam);
    if (ServerModus && !indexen.isEmpty()) {
        QStringList sleutels;
        for (const QString& k : indexen) sleutels << "KEY " + Indexnaam(k) + " (" + k + ")";
        opdracht.chop(1);
        opdracht += "," + sleutels.join(',') + ")";
    }
    UitvoerenOfHerhalen(opdracht, "Drop table " + naam);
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
    for (const QString& definitie : Kolomdefinities(naam)) {
        QString kolom = definitie.section(' ', 0, 0).toUpper();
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
    r.Open(Verbinding, "select upper(c.TABLE_NAME), upper(c.COLUMN_NAME), exists(select 1 from "
                       "information_schema.STATISTICS s where s.TABLE_SCHEMA=c.TABLE_SCHEMA and "
                       "s.TABLE_NAME=c.TABLE_NAME and s.COLUMN_NAME=c.COLUMN_NAME and s.SEQ_IN_INDEX=1) "
                       "from information_schema.COLUMNS c join information_schema.TABLES t on "
                       "t.TABLE_SCHEMA=c.TABLE_SCHEMA and t.TABLE_NAME=c.TABLE_NAME and t.TABLE_TYPE='BASE TABLE' "
                       "where c.TABLE_SCHEMA=database() and upper(c.COLUMN_NAME) in (" + namen.join(',') + ") "
                       "order by c.TABLE_NAME, c.ORDINAL_POSITION");
    QMap<QString, QStringList> ontbrekend;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        const QString tabel = r.Tekst(0), kolom = r.Tekst(1);
        if (r.Getal(2) == 0 && IsBekendeTabel(tabel) && Indexkolommen(tabel).contains(kolom))
            ontbrekend[tabel] << "ADD INDEX " + Indexnaam(kolom) + " (" + kolom + ")";
    }
    r.Close();
    int toegevoegd = 0;
    for (auto it = ontbrekend.cbegin(); it != ontbrekend.cend(); ++it) {
        Uitvoeren("ALTER TABLE " + it.key() + " " + it.value().join(','));
        toegevoegd += int(it.value().size());
    }
    return toegevoegd;
}

void UitvoerenOfHerhalen(const QString& opdracht, const QString& herstel)
{
    try {
        Uitvoeren(opdracht);
    } catch (const kk::DbFout&) {
        if (herstel.isEmpty()) return;
        Uitvoeren(herstel);
        Uitvoeren(opdracht);
    }
}

QString AccessDefinitie(const QString& definitie)
{
    QString t = definitie.toUpper();
    t.replace(QLatin1String("CHAR"), QLatin1String("TEXT"));
    for (qsizetype i = t.indexOf(QLatin1String("DECIMAL")); i >= 0; i = t.indexOf(QLatin1String("DECIMAL"))) {
        qsizetype sluit = t.indexOf(')', i);
        if (sluit < 0) break;
        t.replace(i, sluit - i + 1, QStringLiteral("DOUBLE"));
    }
    return t;
}

} // namespace modKnikkaarten
