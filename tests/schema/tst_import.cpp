// The import of the old program's export file: the fields at their positions, the rules of the
// records, and on the server a large file, a refused file and an import that was killed.
#include "Commitbreuk.h"
#include "Exportbestand.h"
#include "Kindproces.h"
#include "NepDialogen.h"
#include "Testdatabase.h"

#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/modKnikkaarten.h"
#include "core/Opmaak.h"
#include "schema/Kolommen.h"
#include "schema/Buitenbestand.h"
#include "schema/Codepagina.h"
#include "schema/Import.h"
#include "schema/Tabeldefinitie.h"
#include "schema/frmSetup.h"
#include "schema/Importscherm.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Registratie.h"
#include "schema/Tabelslot.h"
#include "core/Register.h"
#include "core/Database.h"
#include "core/Toepassing.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace modKnikkaarten;
using modImport::Record;
using modImport::Soort;
using kk::exportbestand::Postwaarden;

namespace {

using namespace kk::exportbestand;

QString TienDelen();

modImport::Catalogus Catalogus()
{
    return {{QStringLiteral("012"), Segment('a') + Segment('b') + Segment('c')},
            {QStringLiteral("001"), Segment('x') + Segment('y')}, {QStringLiteral("010"), TienDelen()}};
}

QString Schrijf(const QTemporaryDir& map, const QString& naam, const QByteArray& inhoud)
{
    QFile f(map.filePath(naam));
    if (!f.open(QIODevice::WriteOnly)) return QString();
    f.write(inhoud);
    return f.fileName();
}

int Getal(const QString& opdracht)
{
    return Verbinding.Vraag(opdracht).rijen.value(0).value(0).toInt();
}

// The tables an import leaves under its own names.
int Importrestanten()
{
    return Getal(QStringLiteral("select count(*) from information_schema.TABLES where TABLE_SCHEMA=database() "
                                "and TABLE_NAME like 'imp%'"));
}

bool TabelslotVrij() { return Getal(QStringLiteral("select IS_FREE_LOCK(CONCAT('kk-tabellen-', MD5(DATABASE())))")) == 1; }

// What an import broken off before its swap says.
QString Gestopt()
{
    return QStringLiteral("De verbinding met de database is tijdens het importeren verbroken. De import is gestopt; "
                          "wat de import al had aangemaakt is verwijderd en de projecten zijn gebleven zoals ze waren.");
}

using kk::Tabellen;

// What a failed or stopped import must leave as it was: the tables and every row of them.
QStringList Vingerafdruk()
{
    QStringList uit;
    for (const QString& t : Tabellen())
        if (!t.startsWith(QLatin1String("IMPN_")) && !t.startsWith(QLatin1String("IMPO_"))) uit << t;
    const auto a = Verbinding.Vraag(QStringLiteral("CHECKSUM TABLE ") + uit.join(QLatin1Char(',')));
    for (const auto& rij : a.rijen) uit << rij.value(0).toString() + QLatin1Char('=') + rij.value(1).toString();
    return uit;
}

// The posts of every post table.
int Posten()
{
    QStringList delen;
    for (const QString& t : Tabellen())
        if (IsPosttabel(t)) delen << QStringLiteral("select count(*) n from ") + t;
    if (delen.isEmpty()) return 0;
    return Getal(QStringLiteral("select sum(n) from (") + delen.join(QStringLiteral(" union all ")) + QStringLiteral(") x"));
}

// A project, a part and a schedule: what a post needs above it.
QStringList Boven()
{
    return {Project(QStringLiteral("0001")), Onderdeel(QStringLiteral("01")), Knikkaart(QStringLiteral("0001"))};
}

const Record* Eerste(const QList<Record>& r, Soort soort, int n = 0)
{
    for (const Record& x : r)
        if (x.soort == soort && n-- == 0) return &x;
    return nullptr;
}

// ---- character sets ------------------------------------------------------------------------

// Two Windows-1252 characters that are also one character of UTF-8: a capital accented letter,
// "ß" or "Ø" before a byte 0x80-0xBF.
const std::pair<const char*, const char*> Tweeslachtig[] = {
    {"d8 bd", "\xD8\xBD"}, {"c9 b0", "\xC9\xB0"}, {"c4 a9", "\xC4\xA9"},
    {"df 96", "\xDF\x96"}, {"df 93", "\xDF\x93"}, {"d8 a0", "\xD8\xA0"},
};

// A small file of two projects: the fields around a text hold numbers, so that a text read one
// character short or long shifts them.
QStringList Tekensetregels()
{
    QStringList r = {Project(QStringLiteral("0001")), Onderdeel(QStringLiteral("01")), Knikkaart(QStringLiteral("0001")),
                     Post(1, 1), Post(2, 2), Post(3, 0), Project(QStringLiteral("0002")), Onderdeel(QStringLiteral("01")),
                     Knikkaart(QStringLiteral("0001")), Post(4, 3)};
    for (int i : {3, 4, 5, 9}) {
        r[i].replace(186, 20, QStringLiteral("Beugel Noord").leftJustified(20));
        r[i].replace(207, 20, QStringLiteral("Let op").leftJustified(20));
        r[i].replace(228, 4, QStringLiteral("1035"));
    }
    r[0].replace(260, 8, QStringLiteral("   12345"));
    return r;
}

// The lines with the text put in at a position (from 1), the characters there making way.
QStringList Met(QStringList regels, int regel, int pos, const QString& tekst)
{
    regels[regel - 1].replace(pos - 1, tekst.size(), tekst);
    return regels;
}

QStringList Opgevuld(QStringList regels, int blanco)
{
    for (QString& r : regels) r += QString(blanco, u' ');
    return regels;
}

QStringList Breed(QStringList regels, int breedte)
{
    for (QString& r : regels) r = r.leftJustified(breedte);
    return regels;
}

// The columns of every row the import wrote, table by table in the order of the file: texts
// without the blanks at their end (as CHAR holds them), numbers as numbers, dates as yyyy-mm-dd.
QStringList Geschreven(const QList<Record>& records)
{
    QStringList uit;
    QHash<QString, int> gelezen;  // rows of a table already compared
    for (const Record& r : records) {
        const QString tabel = r.soort == Soort::Project     ? QStringLiteral("PROJECT")
                              : r.soort == Soort::Onderdeel ? QStringLiteral("ONDERDEEL")
                              : r.soort == Soort::Knikkaart ? QStringLiteral("KNIKKAART")
                                                            : Posttabelnaam(double(r.project));
        QStringList kolommen;
        for (const auto& v : r.velden) kolommen << v.kolom;
        const auto a = Verbinding.Vraag(QStringLiteral("select %1 from %2 order by ID limit 1 offset %3")
                                            .arg(kolommen.join(u','), tabel)
                                            .arg(gelezen[tabel]++));
        QStringList rij{tabel};
        for (int k = 0; k < kolommen.size(); ++k) {
            const QVariant w = a.rijen.value(0).value(k);
            QString t = w.typeId() == QMetaType::QDate ? w.toDate().toString(Qt::ISODate)
                        : w.typeId() == QMetaType::Double ? QString::number(w.toDouble())
                                                          : w.toString();
            while (t.endsWith(u' ')) t.chop(1);
            rij << kolommen[k] + u'=' + t;
        }
        uit << rij.join(u'|');
    }
    return uit;
}

// The same columns as the records give them.
QStringList Verwacht(const QList<Record>& records)
{
    QStringList uit;
    for (const Record& r : records) {
        QStringList rij{r.soort == Soort::Project     ? QStringLiteral("PROJECT")
                        : r.soort == Soort::Onderdeel ? QStringLiteral("ONDERDEEL")
                        : r.soort == Soort::Knikkaart ? QStringLiteral("KNIKKAART")
                                                      : Posttabelnaam(double(r.project))};
        for (const auto& v : r.velden) {
            QString t = v.tekst ? v.waarde : QString::number(v.waarde.toDouble());
            while (t.endsWith(u' ')) t.chop(1);
            rij << v.kolom + u'=' + t;
        }
        uit << rij.join(u'|');
    }
    return uit;
}

// The lines, each with as many blanks after it as vulling gives for it (none past its end).
QStringList Ongelijk(QStringList regels, const QList<int>& vulling)
{
    for (qsizetype i = 0; i < regels.size() && i < vulling.size(); ++i) regels[i] += QString(vulling[i], u' ');
    return regels;
}

// Files whose lines of one kind have different blanks after them, as an editor or a copy through
// another tool leaves them: each read as it means, or refused naming the line where nothing in
// the file tells its character set. The posts' numbers fill their fields, so that a field read a
// character off is another number (LENGTE 103 for 1035).
void Ongelijkerijen()
{
    QStringList basis = Tekensetregels();
    for (int i : {3, 4, 5, 9}) {
        basis[i].replace(233, 4, QStringLiteral(" 105"));
        basis[i].replace(238, 4, QStringLiteral("  12"));
        basis[i].replace(243, 11, QStringLiteral("     101.01"));
    }
    basis[1].replace(34, 2, QStringLiteral("12"));
    const QList<int> posten010 = {0, 0, 0, 0, 1, 0};     // the posts padded 0/1/0
    const QList<int> posten011 = {0, 0, 0, 0, 1, 1};     // the posts padded 0/1/1
    auto utf8 = [](const char* wat, const QStringList& regels) {
        QTest::newRow(qPrintable(QStringLiteral("ongelijk opgevuld, UTF-8: %1").arg(QString::fromUtf8(wat))))
            << (regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8() << regels << QString();
    };
    auto w1252 = [](const char* wat, const QStringList& regels) {
        QTest::newRow(qPrintable(QStringLiteral("ongelijk opgevuld, Windows-1252: %1").arg(QString::fromUtf8(wat))))
            << modCodepagina::NaarWindows1252(regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")) << regels << QString();
    };
    for (const char* teken : {"\u0142", "\u0151", "\u03A9", "\u0416"}) {
        const QString maat = QStringLiteral("Maat ") + QString::fromUtf8(teken) + QStringLiteral(" 3");
        utf8(qPrintable(QStringLiteral("\"%1\" in de opmerking van de opgevulde post").arg(maat)), Ongelijk(Met(basis, 5, 208, maat), posten010));
        utf8(qPrintable(QStringLiteral("\"%1\" in elke post").arg(maat)),
             Ongelijk(Met(Met(Met(basis, 4, 208, maat), 5, 208, maat), 6, 208, maat), posten010));
        utf8(qPrintable(QStringLiteral("\"%1\", elke regel op haar breedte").arg(maat)), Met(basis, 5, 208, maat));
    }
    // Three bytes for one character: read as Windows-1252, the numbers after it shift two places.
    for (const char* teken : {"\u2265", "\u2192", "\u221A", "\u2300", "\u2713"})
        utf8(qPrintable(QStringLiteral("\"%1\" in een opmerking").arg(QString::fromUtf8(teken))),
             Ongelijk(Met(basis, 5, 208, QStringLiteral("Maat ") + QString::fromUtf8(teken) + QStringLiteral(" 3")), posten010));
    // Windows-1252: "Â" and a no-break space are one UTF-8 character, so are "Ø½" and "Ã©".
    w1252("\"Â\" en een harde spatie in de opgevulde post", Ongelijk(Met(basis, 5, 208, QStringLiteral("Maat \u00C2\u00A0 3")), posten011));
    w1252("\"Ø½\" en \"Ã©\", elk in een opgevulde post",
          Ongelijk(Met(Met(basis, 5, 208, QStringLiteral("Maat \u00D8\u00BD")), 6, 187, QStringLiteral("Caf\u00C3\u00A9")), posten011));
    for (const char* paar : {"\u00D8\u00BD", "\u00C9\u00B0", "\u00DF\u201C"}) {
        const QString deel = QStringLiteral("Deel ") + QString::fromUtf8(paar);
        w1252(qPrintable(QStringLiteral("\"%1\" in een onderdeel, alleen dat opgevuld").arg(QString::fromUtf8(paar))),
              Ongelijk(Met(basis, 2, 5, deel), {0, 1}));
        w1252(qPrintable(QStringLiteral("\"%1\" in een onderdeel, de posten ongelijk").arg(QString::fromUtf8(paar))),
              Ongelijk(Met(basis, 2, 5, deel), {0, 1, 0, 0, 1, 1}));
    }
    // A byte that begins a UTF-8 character but has none after it, and a pair: Windows-1252 both.
    w1252("een losse \"É\" en \"Ø½\" in een opgevulde post",
          Ongelijk(Met(Met(basis, 4, 208, QStringLiteral("\u00C9tage")), 5, 208, QStringLiteral("Maat \u00D8\u00BD")), posten011));
    w1252("een losse \"Ã\" en \"Ã©\" in een opgevulde post",
          Ongelijk(Met(Met(basis, 4, 187, QStringLiteral("\u00C3 bis")), 5, 187, QStringLiteral("Caf\u00C3\u00A9")), posten011));
    // Nothing tells them apart: the characters stand in a schedule's last field, the blanks
    // after the lines differ from line to line.
    const QStringList maker = Ongelijk(Met(basis, 3, 50, QStringLiteral("\u00D8\u00BD")), {0, 0, 1, 0, 1, 0});
    QTest::newRow("ongelijk opgevuld, Windows-1252: \"Ø½\" als maker van een knikkaart")
        << modCodepagina::NaarWindows1252(maker.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")) << QStringList()
        << "Regel 3: deze regel past als UTF-8-tekst en als Windows-1252-tekst, met andere velden (als UTF-8 \"\u063D\", als "
           "Windows-1252 \"\u00D8\u00BD\"), en geen regel";
    const QStringList makerU = Ongelijk(Met(basis, 3, 50, QStringLiteral("\u0142 ")), {0, 0, 1, 0, 1, 0});
    QTest::newRow("ongelijk opgevuld, UTF-8: \"ł\" als maker van een knikkaart")
        << (makerU.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8() << QStringList()
        << "Regel 3: deze regel past als UTF-8-tekst en als Windows-1252-tekst, met andere velden (als UTF-8 \"\u0142\", als "
           "Windows-1252 \"\u00C5\u201A\"), en geen regel";
}

// Files in Windows-1252 that hold such a pair, in UTF-8, and of both: the lines each is read as,
// or the refusal. With alleParen false, the Windows-1252 files of the first pair only.
void Tekensetrijen(bool alleParen)
{
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<QStringList>("regels");  // as the file means them; empty when refused
    QTest::addColumn<QString>("melding");
    const QStringList basis = Tekensetregels();
    const QString accent = QStringLiteral("Caf\u00E9 \u00E4 \u00D8 \u00D7 \u00DF");
    for (const auto& [naam, bytes] : Tweeslachtig) {
        if (!alleParen && naam != Tweeslachtig[0].first) continue;
        const QString paar = modCodepagina::VanWindows1252(QByteArrayView(bytes));
        const QString beugel = QStringLiteral("Beugel ") + paar + QStringLiteral("\" Noord");
        auto rij = [naam](const char* wat, const QStringList& regels) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(naam), QLatin1String(wat))))
                << modCodepagina::NaarWindows1252(regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")) << regels << QString();
        };
        const QStringList inPost = Met(basis, 4, 187, beugel);
        const QStringList inProject = Met(basis, 1, 7, QStringLiteral("Werk ") + paar + QStringLiteral(" Maas"));
        const QStringList metAccenten = Met(Met(inPost, 5, 187, accent), 7, 7, accent);
        rij("alleen het paar, in een post", inPost);
        rij("alleen het paar, in een project", inProject);
        rij("alleen het paar, in een onderdeel, een knikkaart en een post",
            Met(Met(Met(basis, 2, 5, QStringLiteral("Deel ") + paar), 3, 7, QStringLiteral("Staat ") + paar), 10, 208, paar));
        rij("met andere accenten", metAccenten);
        rij("het paar twee keer op een regel", Met(inPost, 4, 208, paar + paar));
        rij("alleen het paar, opgevuld met blanco's", Opgevuld(inPost, 3));
        rij("alleen het paar, opgevuld met een blanco", Opgevuld(inPost, 1));
        // Every line as wide proves nothing: a file padded to one width in bytes mirrors one padded
        // to one width in characters. The line is shown as each reading gives it.
        QTest::newRow(qPrintable(QStringLiteral("%1: alleen het paar, alle regels even breed").arg(QLatin1String(naam))))
            << modCodepagina::NaarWindows1252(Breed(inProject, 400).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
            << QStringList()
            << QStringLiteral("Regel 1: deze regel past als UTF-8-tekst en als Windows-1252-tekst, met andere velden (als UTF-8 "
                              "\"P0001 Werk %1 Maas\", als Windows-1252 \"P0001 Werk %2 Maas\"), en geen regel van het bestand "
                              "zegt welke van de twee het is; sla het bestand op als UTF-8 met kenmerk (BOM)")
                   .arg(QString::fromUtf8(bytes), paar);
        rij("met andere accenten, opgevuld", Opgevuld(metAccenten, 2));
        // One line alone, whose fields read in both: no other line tells which it means.
        QTest::newRow(qPrintable(QStringLiteral("%1: een projectregel, opgevuld").arg(QLatin1String(naam))))
            << modCodepagina::NaarWindows1252(Opgevuld(inProject.mid(0, 1), 20).join(QString()) + QStringLiteral("\r\n"))
            << QStringList() << "Regel 1: deze regel past als UTF-8-tekst en als Windows-1252-tekst, met andere velden";
        // Cut for real: the cut line is named, not the line with the pair.
        QStringList afgekapt = inPost;
        afgekapt[8].chop(10);
        QTest::newRow(qPrintable(QStringLiteral("%1: met een afgekapte regel").arg(QLatin1String(naam))))
            << modCodepagina::NaarWindows1252(afgekapt.join(QStringLiteral("\r\n"))) << QStringList()
            << "Regel 9: de regel heeft 41 van de 51 tekens van een knikkaart; het bestand is afgekapt";
        // A file of both: the pair fits only in Windows-1252; the UTF-8 accent keeps the project's
        // contractor at its field's start only in UTF-8 (read as Windows-1252 it begins with the
        // description's blanks); every byte is valid UTF-8.
        const QStringList beide = Met(Met(inPost, 7, 7, accent), 7, 38, QStringLiteral("Aannemer"));
        QByteArray b;
        for (int i = 0; i < beide.size(); ++i)
            b += (i == 6 ? beide[i].toUtf8() : modCodepagina::NaarWindows1252(beide[i])) + "\r\n";
        QTest::newRow(qPrintable(QStringLiteral("%1: met een regel in UTF-8").arg(QLatin1String(naam))))
            << b << QStringList()
            << "Regel 4: deze regel past alleen als Windows-1252-tekst, regel 7 past als beide, maar houdt haar velden op "
               "hun plaats als UTF-8-tekst en niet als Windows-1252-tekst: het bestand mengt twee tekensets";
    }
    // UTF-8, with a UTF-8 "Ø½" among its accents.
    const QStringList utf8 = Met(Met(basis, 4, 187, QStringLiteral("Beugel \u00D8\u00BD\" Noord")), 7, 7, accent);
    auto alsUtf8 = [](const QStringList& r) { return (r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(); };
    QTest::newRow("UTF-8") << alsUtf8(utf8) << utf8 << QString();
    QTest::newRow("UTF-8, opgevuld met blanco's") << alsUtf8(Opgevuld(utf8, 3)) << Opgevuld(utf8, 3) << QString();
    QTest::newRow("UTF-8, opgevuld met een blanco") << alsUtf8(Opgevuld(utf8, 1)) << Opgevuld(utf8, 1) << QString();
    QTest::newRow("UTF-8, een projectregel, opgevuld")
        << alsUtf8(Opgevuld(utf8.mid(6, 1), 20)) << QStringList()
        << "Regel 1: deze regel past als UTF-8-tekst en als Windows-1252-tekst, met andere velden";
    // A UTF-8 file with one byte of Windows-1252 in one line.
    auto metLos = [](const QStringList& r, int regel) {
        QByteArray b;
        for (int i = 0; i < r.size(); ++i)
            b += (i + 1 == regel ? modCodepagina::NaarWindows1252(QString(r[i]).replace(QStringLiteral("e"), QStringLiteral("\u00E9")))
                                 : r[i].toUtf8())
                 + "\r\n";
        return b;
    };
    QTest::newRow("UTF-8 met een losse byte") << metLos(utf8, 5) << QStringList()
                                              << "Regel 5: deze regel is geen UTF-8-tekst, maar regel 4 wel: het bestand mengt";
    QTest::newRow("UTF-8 met een losse byte, opgevuld")
        << metLos(Opgevuld(utf8, 3), 5) << QStringList() << "Regel 5: deze regel is geen UTF-8-tekst, maar regel 4 wel: het bestand mengt";
    QTest::newRow("UTF-8 met een losse byte voor de eerste UTF-8-regel")
        << metLos(utf8, 2) << QStringList() << "Regel 2: deze regel is geen UTF-8-tekst, maar regel 4 wel: het bestand mengt";
    // The mark decides, without a second reading: the line read as UTF-8 is a character short.
    QTest::newRow("UTF-8-kenmerk voor Windows-1252 met het paar")
        << "\xEF\xBB\xBF" + modCodepagina::NaarWindows1252(Met(basis, 4, 187, QStringLiteral("Beugel \u00D8\u00BD\" Noord")).join(QStringLiteral("\r\n")))
        << QStringList()
        << "Regel 4: de regel heeft 290 van de 291 tekens van een post";
    const QByteArray heel = alsUtf8(utf8);
    QTest::newRow("UTF-8 afgekapt in een teken") << heel.left(heel.indexOf("\xC3\x97") + 1) << QStringList()
                                                 << "Regel 7: het bestand houdt op midden in een UTF-8-teken; het is afgekapt";
    Ongelijkerijen();
}

// ---- numbers -------------------------------------------------------------------------------

// A number field of the file as the record layouts give it, with the form of its values.
struct Getalveld {
    char record = 'S';
    QChar code;     // posts: the first character of the code ('0': the shaped bar of shape 010)
    QString naam;   // as a refusal names the field
    int pos = 0, breedte = 0;
    enum Vorm {
        Recordnummer,  // a project's, part's or schedule's number: digits, above 0
        Postnummer,    // digits, stored in four
        Geheel,        // digits (unit weight halves, mesh and segment lengths, tenths)
        Verloop,       // digits with a decimal point
        Hoek,          // a sign and digits
        Kolom          // a column's number: a sign, digits, a decimal point
    } vorm = Kolom;
    QString kolom;  // Kolom: the column
    bool negatief = true;  // Kolom: whether a value below 0 is one

    Getalveld(char record, QChar code, const QString& naam, int pos, int breedte, Vorm vorm, const QString& kolom = {},
              bool negatief = true)
        : record(record), code(code), naam(naam), pos(pos), breedte(breedte), vorm(vorm), kolom(kolom), negatief(negatief)
    {
    }
};

// Every number field of every record kind; posts of every kind, a shaped bar with ten segments.
QList<Getalveld> Getalvelden()
{
    using G = Getalveld;
    QList<G> v = {
        {'P', {}, "NUMID", 2, 4, G::Recordnummer},
        {'P', {}, "GESCHGW", 261, 8, G::Kolom, "GESCHGW"},
        {'P', {}, "GELEV_GW", 355, 8, G::Kolom, "GELEV_GW"},
        {'O', {}, "NUMID", 2, 2, G::Recordnummer},
        {'O', {}, "LOOPTIJD", 35, 2, G::Kolom, "LOOPTIJD"},
        {'O', {}, "GESCHAT", 38, 5, G::Kolom, "GESCHAT"},
        {'O', {}, "GELEVERD", 44, 5, G::Kolom, "GELEVERD"},
        {'B', {}, "NUMID", 2, 4, G::Recordnummer},
    };
    for (QChar code : {u'0', u'N', u'P', u'C', u'S', u'D'}) {
        v << G{'S', code, "NUMID", 2, 4, G::Postnummer} << G{'S', code, "LENGTE", 229, 4, G::Kolom, "LENGTE", false}
          << G{'S', code, "KLENGTE", 234, 4, G::Kolom, "KLENGTE", false}
          << G{'S', code, "KLENGTE2", 239, 4, G::Kolom, "KLENGTE2", false}
          << G{'S', code, "BGEWICHT", 244, 11, G::Kolom, "BGEWICHT"};
        if (code != u'0')
            v << G{'S', code, "EGEWICHT, hele kilogrammen", 27, 4, G::Geheel} << G{'S', code, "EGEWICHT, honderdsten", 31, 4, G::Geheel};
        if (code == u'N' || code == u'P')
            v << G{'S', code, "de lengte van het net", 147, 3, G::Geheel} << G{'S', code, "de tienden van die lengte", 150, 1, G::Geheel}
              << G{'S', code, "de breedte van het net", 151, 3, G::Geheel}
              << G{'S', code, "de tienden van die breedte", 154, 1, G::Geheel};
        if (code == u'0')
            for (int k = 1; k <= 10; ++k) {
                const int b = 15 + 12 * k;
                v << G{'S', code, QStringLiteral("de lengte van deel %1").arg(k), b, 4, G::Geheel}
                  << G{'S', code, QStringLiteral("de tienden van de lengte van deel %1").arg(k), 281 + k, 1, G::Geheel}
                  << G{'S', code, QStringLiteral("het verloop van deel %1").arg(k), b + 4, 4, G::Verloop}
                  << G{'S', code, QStringLiteral("de hoek na deel %1").arg(k), b + 8, 3, G::Hoek};
            }
    }
    return v;
}

// A post of the kind with a valid number in every number field.
QString Getalpost(QChar code)
{
    QString r = Regel('S', 291, {{2, QStringLiteral("   1")}, {229, QStringLiteral(" 150")}, {234, QStringLiteral(" 148")},
                                 {244, QStringLiteral("      12.50")}});
    auto zet = [&r](int pos, const QString& t) { r.replace(pos - 1, t.size(), t); };
    if (code == u'0') {
        zet(9, QStringLiteral("010"));
        zet(13, QStringLiteral("  12"));
        for (int k = 1; k <= 10; ++k) {
            zet(15 + 12 * k, QStringLiteral(" 100   0 90"));
            zet(281 + k, QStringLiteral("5"));
        }
    } else if (code == u'N' || code == u'P') {
        zet(9, QString(code));
        zet(13, QStringLiteral("Q131"));
        zet(27, QStringLiteral("  12  50"));
        zet(147, QStringLiteral("50052150"));
        zet(256, QStringLiteral("8-150"));
        zet(269, QStringLiteral("6-200"));
    } else {
        zet(9, QString(code));
        zet(13, QStringLiteral("SUP1"));
        zet(27, QStringLiteral("   1  25"));
    }
    return r;
}

// The shaped bar's shape: ten segments.
QString TienDelen()
{
    QString s;
    for (int k = 0; k < 10; ++k) s += Segment(char('a' + k));
    return s;
}

// A file of a project, a part, a schedule and a post, with the value put into the field.
QStringList Getalbestand(const Getalveld& v, const QString& waarde)
{
    QStringList r = {Project(QStringLiteral("0001")), Onderdeel(QStringLiteral("01")), Knikkaart(QStringLiteral("0001")),
                     Getalpost(v.record == 'S' ? v.code : QChar(u'D'))};
    const int regel = QByteArrayView("POBS").indexOf(v.record);
    r[regel].replace(v.pos - 1, v.breedte, waarde.rightJustified(v.breedte));
    return r;
}

// Values a number field may meet: the forms some reader takes for a number and another reader
// for another (or for none), numbers their column cannot hold exactly, numbers that are no
// number of a record, and plain ones. Each goes into every field it fits, right-aligned.
const char* const Getalwaarden[] = {
    " 1 2", " 1,5", "0x10", "inf", "nan", "NaN", "&H10", " 12-", "1E9", "1e2", "12.7", "1.005", "   0", "-001", "abc ",
    "00", "-1", "x1", "1 2", "1,5", "0x1", "&H1", "12-", "+12", "--1", "1.2.", " .5", "5.", "-0", "12.0", "1.50", "9999",
    " \t1", "1,", "x", "-", ".", ",", "+", "7",
};

QString Veldnaam(const Getalveld& v)
{
    return v.breedte > 1 ? QStringLiteral("%1 (positie %2-%3)").arg(v.naam).arg(v.pos).arg(v.pos + v.breedte - 1)
                         : QStringLiteral("%1 (positie %2)").arg(v.naam).arg(v.pos);
}

// The value the field holds by the file's one form, none when it holds no number of it or one
// that the place it goes to cannot hold exactly.
std::optional<double> Getalwaarde(const Getalveld& v, const QString& veld)
{
    static const QRegularExpression cijfers(QStringLiteral("^ *([0-9]*) *$"));
    static const QRegularExpression verloop(QStringLiteral("^ *([0-9]+\\.?[0-9]*|\\.[0-9]+)? *$"));
    static const QRegularExpression hoek(QStringLiteral("^ *([-+]?[0-9]+)? *$"));
    static const QRegularExpression getal(QStringLiteral("^ *(([-+]?)([0-9]*)\\.?([0-9]*))? *$"));
    switch (v.vorm) {
    case Getalveld::Recordnummer: {
        const auto m = cijfers.match(veld);
        if (!m.hasMatch() || m.captured(1).isEmpty() || m.captured(1).toInt() == 0) return std::nullopt;
        return m.captured(1).toDouble();
    }
    case Getalveld::Postnummer:
    case Getalveld::Geheel: {
        const auto m = cijfers.match(veld);
        if (!m.hasMatch()) return std::nullopt;
        const double w = m.captured(1).toDouble();
        // A segment's length and tenths go into five characters with a comma: 999,9 or 9999.
        if (v.naam.startsWith(QLatin1String("de lengte van deel")) && w >= 1000) return std::nullopt;
        return w;
    }
    case Getalveld::Verloop: {
        const auto m = verloop.match(veld);
        if (!m.hasMatch()) return std::nullopt;
        return m.captured(1).toDouble();
    }
    case Getalveld::Hoek: {
        const auto m = hoek.match(veld);
        if (!m.hasMatch()) return std::nullopt;
        return m.captured(1).toDouble();
    }
    case Getalveld::Kolom: {
        const auto m = getal.match(veld);
        if (!m.hasMatch()) return std::nullopt;
        QString voor = m.captured(3), na = m.captured(4);
        if (!m.captured(1).isEmpty() && voor.isEmpty() && na.isEmpty()) return std::nullopt;
        const double w = (m.captured(2) == QLatin1String("-") ? -1 : 1) * (voor + u'.' + na).toDouble();
        if (w < 0 && !v.negatief) return std::nullopt;
        while (voor.startsWith(u'0')) voor.remove(0, 1);
        while (na.endsWith(u'0')) na.chop(1);
        const kk::schema::Kolom k = *kk::schema::ZoekKolom(v.record == 'S' ? "P0" : v.record == 'P' ? "PROJECT" : "ONDERDEEL",
                                                           v.kolom.toStdString());
        if (na.size() > k.decimalen || voor.size() > k.breedte - k.decimalen) return std::nullopt;
        return w;
    }
    }
    return std::nullopt;
}

// The value the import stored for the field, read from the columns of its row (kolom gives a
// column's value as text).
double Opgeslagen(const Getalveld& v, const std::function<QString(const QString&)>& kolom)
{
    if (v.vorm == Getalveld::Kolom) return kolom(v.kolom).toDouble();
    if (v.vorm == Getalveld::Recordnummer || v.vorm == Getalveld::Postnummer) return kolom(QStringLiteral("NUMID")).toDouble();
    if (v.naam.startsWith(QLatin1String("EGEWICHT"))) {
        // The other half as the post has it: 12,50 for a mesh, 1,25 for an item.
        const double ander = v.code == u'N' || v.code == u'P' ? (v.pos == 27 ? 0.5 : 12) : (v.pos == 27 ? 0.25 : 1);
        return (kolom(QStringLiteral("EGEWICHT")).toDouble() - ander) * (v.pos == 27 ? 1 : 100);
    }
    QString figuur;
    for (const char* d : {"DEEL1", "DEEL2", "DEEL3", "DEEL4"})
        figuur += kolom(QString::fromLatin1(d)).leftJustified(kk::schema::Tekstbreedte("P0", d));
    if (v.code == u'N' || v.code == u'P') {
        const double w = modAlgemeen::KommaWaarde(figuur.mid(v.pos < 151 ? 20 : 25, 5));
        // The whole part or the tenths, the other as the post has it (500,5 and 215,0).
        if (v.breedte == 1) return std::round((w - std::floor(w)) * 10);
        return std::floor(w);
    }
    const int k = v.pos > 281 ? v.pos - 281 : (v.pos - 15) / 12;
    const QString deel = figuur.mid((k - 1) * 70, 70);
    if (v.vorm == Getalveld::Verloop) return modAlgemeen::Val(deel.mid(47, 5));
    if (v.vorm == Getalveld::Hoek)
        return (deel.mid(62, 1) == QLatin1String("-") ? -1 : 1) * modAlgemeen::AlleenCijfers(deel.mid(62, 5)).toDouble();
    const double w = modAlgemeen::KommaWaarde(deel.mid(42, 5));
    return v.breedte == 1 ? std::round((w - std::floor(w)) * 10) : std::floor(w);
}

struct Getalrij {
    Getalveld veld;
    QString waarde;  // as it stands in the field
    std::optional<double> getal;  // none: the file is refused
};

// The one table: every value in every field it fits.
const QList<Getalrij>& Getalrijen()
{
    static QList<Getalrij> uit;
    if (!uit.isEmpty()) return uit;
    for (const Getalveld& v : Getalvelden()) {
        QSet<QString> velden;
        for (const char* w : Getalwaarden) {
            const QString waarde = QString::fromLatin1(w);
            if (waarde.size() > v.breedte) continue;
            QString veld = waarde.rightJustified(v.breedte);
            // " 1,5" and "1,5" are one field once right-aligned: the second goes in left-aligned,
            // a case of its own.
            if (velden.contains(veld)) veld = waarde.leftJustified(v.breedte);
            if (velden.contains(veld)) continue;
            velden.insert(veld);
            uit.append({v, veld, Getalwaarde(v, veld)});
        }
    }
    return uit;
}

} // namespace

class TstImport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        VulTabelnamen();
        kk::Klok::Zet(QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
    }

    void projectvelden()
    {
        const QString r = Regel('P', 362, {{2, QStringLiteral("0012")}, {7, QStringLiteral(" Werk aan de Maas")},
                                           {38, QStringLiteral("Aannemer BV")}, {59, QStringLiteral("010-1234567")},
                                           {72, QStringLiteral("010-7654321")}, {85, QStringLiteral("Jan")},
                                           {106, QStringLiteral("Uitvoerder")}, {127, QStringLiteral("06-1111")},
                                           {140, QStringLiteral("Constructeur")}, {161, QStringLiteral("06-2222")},
                                           {174, QStringLiteral("01-02-03")}, {183, QStringLiteral("  -  -  ")},
                                           {192, QStringLiteral("Kade 1")}, {233, QStringLiteral("1234AB")},
                                           {240, QStringLiteral("Rotterdam")}, {261, QStringLiteral("   12345")},
                                           {270, QStringLiteral("7850")}, {279, QStringLiteral("J")},
                                           {281, QStringLiteral("PK")}, {284, QStringLiteral("REF-9")},
                                           {294, QStringLiteral("Vrij een")}, {334, QStringLiteral("Vrij twee")},
                                           {355, QStringLiteral("  123.45")}});
        const auto in = modImport::Lees({r}, {});
        QVERIFY(!in.fout);
        QCOMPARE(in.records.size(), 1);
        const Record& p = in.records[0];
        const std::pair<const char*, QString> verwacht[] = {
            {"ID", "1"},
            {"NUMID", "0012"},
            {"OMSCHRY", QStringLiteral(" Werk aan de Maas").leftJustified(30)},
            {"AANNEME", QStringLiteral("Aannemer BV").leftJustified(20)},
            {"TELAANN", "010-1234567 "},
            {"FAXAANN", "010-7654321 "},
            {"CONAANN", QStringLiteral("Jan").leftJustified(20)},
            {"UITVOER", QStringLiteral("Uitvoerder").leftJustified(20)},
            {"TELUITV", QStringLiteral("06-1111").leftJustified(12)},
            {"CONSTRU", QStringLiteral("Constructeur").leftJustified(20)},
            {"TELCONS", QStringLiteral("06-2222").leftJustified(12)},
            {"STARTPR", "2003-02-01"},
            {"EINDEPR", "2000-01-01"},
            {"AFLADRE", QStringLiteral("Kade 1").leftJustified(40)},
            {"AFLPOST", "1234 AB"},
            {"AFLPLAA", QStringLiteral("Rotterdam").leftJustified(20)},
            {"GESCHGW", "12345"},
            {"SOORTGW", "7850    "},
            {"NETTOJN", "J"},
            {"MAKERID", "PK"},
            {"REFEREN", "REF-9    "},
            {"VRYTXT1", QStringLiteral("Vrij een").leftJustified(40)},
            {"VRYTXT2", QStringLiteral("Vrij twee").leftJustified(20)},
            {"GELEV_GW", "123.45"},
            {"KGSPR", "0"}, {"TONPR", "0"}, {"TOTPR", "0"}, {"KLANT", "0"},
            {"BTWKODE", "2"}, {"BTWPERC", "0"}, {"LOONPER", "0"},
        };
        for (const auto& [kolom, waarde] : verwacht) QCOMPARE(p.Waarde(QString::fromLatin1(kolom)), waarde);
        QCOMPARE(p.velden.size(), qsizetype(std::size(verwacht)));
    }

    // A record whose line ends inside it was cut: its last fields would be stored as other
    // values (a weight of 12.50 as 1, a length without its tenths), its number as 0 (a cut "B"
    // would leave its posts to the schedule before it), so the file is refused whatever the
    // number says. A line that goes on past its record with more than blanks lost a line end.
    // Lines of no record kind are not read.
    void afgekapteRegels_data()
    {
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<int>("foutregel");  // 0: taken
        QTest::addColumn<QString>("fout");
        const QString p = Project(QStringLiteral("0001"));
        const QString post = Post(1, 2);  // weight "      12.50" in 244-254
        const QString staaf = Post(5, 0);  // tenths of the segments from 282
        QTest::newRow("project") << QStringList{p.left(100)} << 1 << "de regel heeft 100 van de 362 tekens van een project";
        QTest::newRow("onderdeel") << QStringList{p, Onderdeel(QStringLiteral("01")).chopped(1)} << 2
                                   << "de regel heeft 47 van de 48 tekens van een onderdeel";
        QTest::newRow("knikkaart") << QStringList{p, Knikkaart(QStringLiteral("0001")).left(50)} << 2
                                   << "de regel heeft 50 van de 51 tekens van een knikkaart";
        const QString o = Onderdeel(QStringLiteral("01")), b = Knikkaart(QStringLiteral("0001"));
        QTest::newRow("post in het gewicht") << QStringList{p, o, b, post, post.chopped(41)} << 5
                                             << "de regel heeft 250 van de 291 tekens van een post";
        QTest::newRow("post in de tienden") << QStringList{p, staaf.chopped(9)} << 2
                                            << "de regel heeft 282 van de 291 tekens van een post";
        for (const char* kort : {"B", "B0", "B00", "B000", "B0001", "O", "O0", "P", "P0001", "S", "S0001"})
            QTest::newRow(kort) << QStringList{p, o, b, post, QString::fromLatin1(kort), post} << 5
                                << QStringLiteral("de regel heeft %1 van de ").arg(qstrlen(kort));
        QTest::newRow("knikkaart 0 afgekapt") << QStringList{p, o, Knikkaart(QStringLiteral("0000")).left(5)} << 3
                                              << "de regel heeft 5 van de 51 tekens van een knikkaart";
        QTest::newRow("project met tekst erachter") << QStringList{p + QStringLiteral("  extra")} << 1
                                                    << "na de 362 tekens van een project staat nog \"extra\"";
        QTest::newRow("post en post") << QStringList{p, o, b, post + Post(2, 3)} << 4
                                      << "na de 291 tekens van een post staat nog \"S   2 ";
        QTest::newRow("post en knikkaart") << QStringList{p, o, b, post + Knikkaart(QStringLiteral("0002")), post} << 4
                                           << "na de 291 tekens van een post staat nog \"B0002 Staat 0002\"";
        QTest::newRow("overgeslagen record met tekst erachter") << QStringList{p, Onderdeel(QStringLiteral("00")) + "x"} << 2
                                                                << "na de 48 tekens van een onderdeel staat nog \"x\"";
        QTest::newRow("blanco's erachter") << QStringList{p + "  ", o + " ", b + QString(300, u' '), post + "   "} << 0 << "";
        QTest::newRow("overgeslagen regels")
            << QStringList{QStringLiteral("s kort"), QStringLiteral("p0001"), QString(), QStringLiteral(" P0001"),
                           QStringLiteral("X"), p, o, b, post}
            << 0 << "";
    }
    void afgekapteRegels()
    {
        QFETCH(QStringList, regels);
        QFETCH(int, foutregel);
        QFETCH(QString, fout);
        const auto in = modImport::Lees(regels, Catalogus());
        if (foutregel == 0) {
            QVERIFY2(!in.fout, qPrintable(in.fout ? in.fout->tekst : QString()));
            return;
        }
        QVERIFY(in.fout);
        QCOMPARE(in.fout->regel, foutregel);
        QVERIFY2(in.fout->tekst.startsWith(fout), qPrintable(in.fout->tekst));
        QVERIFY(in.records.isEmpty());
    }

    void onderdeelEnStaatvelden()
    {
        const QStringList regels = {
            Project(QStringLiteral("0001")),
            Regel('O', 48, {{2, QStringLiteral("03")}, {5, QStringLiteral("Fundering")}, {26, QStringLiteral("15-06-99")},
                            {35, QStringLiteral("12")}, {38, QStringLiteral("  500")}, {44, QStringLiteral("  250")}}),
            Regel('B', 51, {{2, QStringLiteral("0045")}, {7, QStringLiteral("Poeren")}, {38, QStringLiteral("TEK-001-A")},
                            {50, QStringLiteral("JV")}}),
        };
        const auto in = modImport::Lees(regels, {});
        QVERIFY(!in.fout);
        const Record* o = Eerste(in.records, Soort::Onderdeel);
        const Record* b = Eerste(in.records, Soort::Knikkaart);
        QVERIFY(o && b);
        const std::pair<const char*, QString> deel[] = {
            {"ID", "1"}, {"NUMID", "03"}, {"OMSCHRIJVING", QStringLiteral("Fundering").leftJustified(20)},
            {"AANVANG", "1999-06-15"}, {"LOOPTIJD", "12"}, {"GESCHAT", "500"}, {"GELEVERD", "250"},
            {"KGSPR", "0"}, {"TONPR", "0"}, {"TOTPR", "0"}, {"KOPID", "1"},
        };
        for (const auto& [kolom, waarde] : deel) QCOMPARE(o->Waarde(QString::fromLatin1(kolom)), waarde);
        const std::pair<const char*, QString> staat[] = {
            {"ID", "1"}, {"NUMID", "0045"}, {"OMSCHRIJVING", QStringLiteral("Poeren").leftJustified(30)},
            {"TEKENING", "TEK-001-A  "}, {"MAKER", "JV"}, {"CDATUM", ""}, {"LDATUM", ""}, {"PRELAS", "N"},
            {"AANTAL", "0"}, {"VOORSTEL", "0"}, {"GEWICHT", "0"}, {"VRACHT", "0"}, {"VRNR", ""}, {"NOTA", "0"},
            {"ONDID", "1"}, {"BONNR", "0"},
        };
        for (const auto& [kolom, waarde] : staat) QCOMPARE(b->Waarde(QString::fromLatin1(kolom)), waarde);
    }

    // Which records are taken and where each one belongs.
    void volgorde()
    {
        const QStringList regels = {
            Project(QStringLiteral("0007")),
            Onderdeel(QStringLiteral("01")),
            Knikkaart(QStringLiteral("0003")),  // belongs to part 01
            QString(),
            QStringLiteral("p0008 kleine letter"),
            QStringLiteral("X 0000"),
            Post(2, 3),                      // to project 0007, schedule 0003
            Project(QStringLiteral("  12")),
            Onderdeel(QStringLiteral(" 2")),
            Knikkaart(QStringLiteral("1   ")),
            Post(3, 4),                      // to the second project, schedule 1
        };
        const auto in = modImport::Lees(regels, {});
        QVERIFY2(!in.fout, qPrintable(in.fout ? in.fout->tekst : QString()));
        QCOMPARE(in.projecten, (QList<qlonglong>{1, 2}));
        QCOMPARE(in.posten, 2);
        QList<Soort> soorten;
        for (const Record& r : in.records) soorten << r.soort;
        QCOMPARE(soorten, (QList<Soort>{Soort::Project, Soort::Onderdeel, Soort::Knikkaart, Soort::Post, Soort::Project,
                                        Soort::Onderdeel, Soort::Knikkaart, Soort::Post}));
        QCOMPARE(in.records[2].Waarde("ONDID"), QStringLiteral("1"));
        QCOMPARE(in.records[2].regel, 3);
        QCOMPARE(in.records[3].project, qlonglong(1));
        QCOMPARE(in.records[3].Waarde("KKID"), QStringLiteral("1"));
        QCOMPARE(in.records[5].Waarde("KOPID"), QStringLiteral("2"));
        QCOMPARE(in.records[6].Waarde("ONDID"), QStringLiteral("2"));
        QCOMPARE(in.records[7].project, qlonglong(2));
        QCOMPARE(in.records[7].Waarde("KKID"), QStringLiteral("2"));
    }

    // A record under another project's or part's record: the line of its own parent is
    // missing, and the file is refused instead of hanging it under the wrong one.
    void ouders_data()
    {
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<int>("foutregel");
        QTest::addColumn<QString>("fout");
        const QString p1 = Project(QStringLiteral("0001")), p2 = Project(QStringLiteral("0002"));
        const QString o = Onderdeel(QStringLiteral("01")), b = Knikkaart(QStringLiteral("0001")), s = Post(1, 2);
        QTest::newRow("onderdeel voor het eerste project") << QStringList{o, p1} << 1 << "er staat geen project boven dit onderdeel";
        QTest::newRow("knikkaart voor het eerste project") << QStringList{b, p1} << 1 << "er staat geen project boven deze knikkaart";
        QTest::newRow("post voor het eerste project") << QStringList{s, p1} << 1 << "er staat geen project boven deze post";
        QTest::newRow("knikkaart voor het onderdeel") << QStringList{p1, b, o} << 2
                                                      << "er staat geen onderdeel boven deze knikkaart sinds project 0001 (regel 1)";
        QTest::newRow("knikkaart onder het onderdeel van een vorig project")
            << QStringList{p1, o, b, s, p2, b} << 6 << "er staat geen onderdeel boven deze knikkaart sinds project 0002 (regel 5)";
        QTest::newRow("post voor de knikkaart") << QStringList{p1, o, s, b} << 3
                                                << "er staat geen knikkaart boven deze post sinds onderdeel 01 (regel 2)";
        QTest::newRow("post onder een knikkaart van een vorig project")
            << QStringList{p1, o, b, s, p2, s} << 6 << "er staat geen knikkaart boven deze post sinds project 0002 (regel 5)";
        QTest::newRow("post onder een knikkaart van een vorig onderdeel")
            << QStringList{p1, o, b, s, Onderdeel(QStringLiteral("02")), s} << 6
            << "er staat geen knikkaart boven deze post sinds onderdeel 02 (regel 5)";
    }
    void ouders()
    {
        QFETCH(QStringList, regels);
        QFETCH(int, foutregel);
        QFETCH(QString, fout);
        const auto in = modImport::Lees(regels, {});
        QVERIFY(in.fout);
        QCOMPARE(in.fout->regel, foutregel);
        QVERIFY2(in.fout->tekst.startsWith(fout), qPrintable(in.fout->tekst));
        QVERIFY(in.records.isEmpty());
    }

    void datums_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("datum");
        QTest::newRow("streepjes zonder cijfers") << "  -  -  " << "2000-01-01";
        QTest::newRow("acht blanco") << "        " << "2026-03-04";
        QTest::newRow("datum") << "24-12-98" << "1998-12-24";
        QTest::newRow("geen datum") << "31-02-03" << "2026-03-04";
    }
    void datums()
    {
        QFETCH(QString, veld);
        QFETCH(QString, datum);
        QCOMPARE(modImport::sDatum(veld), datum);
    }

    void postvelden()
    {
        const QString r = Regel('S', 291, {{2, QStringLiteral(" 7  ")}, {7, QStringLiteral("H")}, {9, QStringLiteral("S12")},
                                           {13, QStringLiteral("SUP1")}, {21, QStringLiteral("  2*3")},
                                           {27, QStringLiteral("   1")}, {31, QStringLiteral("  25")},
                                           {174, QStringLiteral("KB")}, {177, QStringLiteral("32")}, {183, QStringLiteral("ROD")},
                                           {187, QStringLiteral("Kelder")}, {208, QStringLiteral("Let op")},
                                           {229, QStringLiteral(" 150")}, {234, QStringLiteral(" 148")},
                                           {239, QStringLiteral("  12")}, {244, QStringLiteral("    1234.56")}});
        const auto in = modImport::Lees(Boven() << r, {});
        QVERIFY(!in.fout);
        const Record* s = Eerste(in.records, Soort::Post);
        QVERIFY(s);
        const QString record = QStringLiteral("SUP1 1501,25").leftJustified(700);
        const std::pair<const char*, QString> verwacht[] = {
            {"NUMID", "0007"}, {"HULPWAP", "J"}, {"NUMMER", "S12"}, {"DIAMETER", "SUP1"}, {"AANTAL", "  2*3"},
            {"EGEWICHT", "1.25"}, {"NGEWICHT", "0"}, {"KNIPBEW", "K"}, {"BUIGBEW", "B"}, {"BUIGD", "32 "},
            {"KLEUR", "ROD"}, {"BESTEMMING", QStringLiteral("Kelder").leftJustified(20)},
            {"OPMERKING", QStringLiteral("Let op").leftJustified(20)}, {"LENGTE", "150"}, {"KLENGTE", "148"},
            {"KLENGTE2", "12"}, {"BGEWICHT", "1234.56"}, {"SOORT", "S"}, {"LAS", "N"}, {"KKID", "1"},
            {"DEEL1", record.mid(0, 210)}, {"DEEL2", record.mid(210, 210)}, {"DEEL3", record.mid(420, 210)},
            {"DEEL4", record.mid(630)},
        };
        for (const auto& [kolom, waarde] : verwacht) QCOMPARE(s->Waarde(QString::fromLatin1(kolom)), waarde);
        QCOMPARE(s->nummer, QStringLiteral(" 7  "));
    }

    // The short records of meshes and items, from the post's own positions.
    void korteRecords_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("gewicht");
        const QString net = Regel('S', 291, {{9, QStringLiteral("N")}, {13, QStringLiteral("Q131")}, {27, QStringLiteral("  12  50")},
                                             {147, QStringLiteral("50052150")}, {256, QStringLiteral("8-150")},
                                             {269, QStringLiteral("6-200")}, {229, QStringLiteral(" 999")}});
        QTest::newRow("net") << net << "N" << "Q1318-150   6-200   500,5215,0 12,50" << "12.50";
        QString pas = net;
        pas[8] = QLatin1Char('P');
        QTest::newRow("pasnet") << pas << "P" << "Q1318-150   6-200   500,5215,0 12,50" << "12.50";
        const QString constructie = Regel('S', 291, {{9, QStringLiteral("C")}, {13, QStringLiteral("K20")},
                                                     {27, QStringLiteral("  12  50")}, {229, QStringLiteral("2400")}});
        QTest::newRow("constructie: het eerste cijfer valt weg") << constructie << "C" << "K20 24002,50" << "12.50";
        const QString divers = Regel('S', 291, {{9, QStringLiteral("D")}, {13, QStringLiteral("ZAK")}, {229, QStringLiteral("   5")}});
        QTest::newRow("divers zonder gewicht") << divers << "D" << "ZAK    50,00" << "0.00";
    }
    void korteRecords()
    {
        QFETCH(QString, regel);
        QFETCH(QString, soort);
        QFETCH(QString, record);
        QFETCH(QString, gewicht);
        const auto in = modImport::Lees(Boven() << regel, {});
        QVERIFY(!in.fout);
        const Record* s = Eerste(in.records, Soort::Post);
        QVERIFY(s);
        QCOMPARE(s->Waarde("SOORT"), soort);
        QCOMPARE(s->Waarde("DEEL1"), record.leftJustified(210));
        QCOMPARE(s->Waarde("EGEWICHT"), gewicht);
    }

    // A shaped bar: the catalogue's three segments with the file's first three blocks.
    void vormfiguur()
    {
        const QString r = Regel('S', 291, {{9, QStringLiteral("012")},
                                           {27, QStringLiteral("  12   0 90 ")}, {39, QStringLiteral(" 123    -45 ")},
                                           {51, QStringLiteral("  50  20135 ")}, {63, QStringLiteral("9999999999 ")},
                                           {282, QStringLiteral("5407")}});
        const auto in = modImport::Lees(Boven() << r, Catalogus());
        QVERIFY(!in.fout);
        const Record* s = Eerste(in.records, Soort::Post);
        QVERIFY(s);
        auto segment = [](char teken, const QString& lengte, const QString& verloop, const QString& hoek, QChar vlag) {
            QString t = Segment(teken);
            t.replace(42, 5, lengte);
            t.replace(47, 5, verloop);
            t.replace(62, 5, hoek);
            t[69] = vlag;
            return t;
        };
        const QString graad = QString(QChar(0x00B0));
        const QString figuur = segment('a', QStringLiteral(" 12,5"), QStringLiteral("    0"), "+90" + graad + " ", QLatin1Char('N')) +
                               segment('b', QStringLiteral("123,4"), QStringLiteral("     "), "-45" + graad + " ", QLatin1Char('J')) +
                               segment('c', QStringLiteral("   50"), QStringLiteral("   20"), "+135" + graad, QLatin1Char('J'));
        QCOMPARE(s->Waarde("DEEL1"), figuur);
        QCOMPARE(s->Waarde("DEEL2"), QString(210, QLatin1Char(' ')));
        QCOMPARE(s->Waarde("DEEL4"), QString(70, QLatin1Char(' ')));
        QCOMPARE(s->Waarde("SOORT"), QStringLiteral("9"));
        QCOMPARE(s->Waarde("EGEWICHT"), QStringLiteral("0.00"));
    }

    void fouten_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QString>("fout");
        QTest::newRow("onbekende vorm") << Regel('S', 291, {{9, QStringLiteral("099")}}) << "Vormteken 099 niet aanwezig";
        QTest::newRow("kleine letter is een vorm") << Regel('S', 291, {{9, QStringLiteral("n")}}) << "Vormteken n   niet aanwezig";
        QTest::newRow("letters in een lengte") << Regel('S', 291, {{9, QStringLiteral("D")}, {229, QStringLiteral("12a4")}}) << "LENGTE";
        QTest::newRow("gewicht te groot") << Regel('P', 362, {{2, QStringLiteral("0002")}, {261, QStringLiteral("  123456")}})
                                          << "GESCHGW";
        QTest::newRow("looptijd geen getal") << Regel('O', 48, {{2, QStringLiteral("02")}, {35, QStringLiteral("1-")}}) << "LOOPTIJD";
    }
    void fouten()
    {
        QFETCH(QString, regel);
        QFETCH(QString, fout);
        const QStringList regels = Boven() << regel << Project(QStringLiteral("0002"));
        const auto in = modImport::Lees(regels, Catalogus());
        QVERIFY(in.fout);
        QCOMPARE(in.fout->regel, 4);
        QVERIFY2(in.fout->tekst.contains(fout), qPrintable(in.fout->tekst));
        QVERIFY(in.records.isEmpty());
    }

    // Lengths below 0. (Two projects with one number are found on the server: bestandsfouten.)
    void fouten2_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QString>("fout");
        QTest::newRow("negatieve lengte") << Regel('S', 291, {{9, QStringLiteral("D")}, {229, QStringLiteral(" -12")}})
                                          << "LENGTE (positie 229-232) is negatief";
        QTest::newRow("negatieve knipmaat") << Regel('S', 291, {{9, QStringLiteral("D")}, {234, QStringLiteral("  -1")}})
                                            << "KLENGTE (positie 234-237) is negatief";
        QTest::newRow("negatieve kortste knipmaat") << Regel('S', 291, {{9, QStringLiteral("S")}, {239, QStringLiteral("-5  ")}})
                                                    << "KLENGTE2 (positie 239-242) is negatief";
    }
    void fouten2()
    {
        QFETCH(QString, regel);
        QFETCH(QString, fout);
        const auto in = modImport::Lees(Boven() << regel, Catalogus());
        QVERIFY(in.fout);
        QCOMPARE(in.fout->regel, 4);
        QVERIFY2(in.fout->tekst.contains(fout), qPrintable(in.fout->tekst));
        // A length of 0 written with a sign, and other numbers below 0, stay as they were.
        QVERIFY(!modImport::Lees(Boven() << Regel('S', 291, {{9, QStringLiteral("D")}, {229, QStringLiteral("  -0")}}), {}).fout);
    }

    // One reader gives the lines of an outside file, decoded: lines end in CR LF, LF or CR
    // alone; a Ctrl-Z at the end and a byte-order mark at the start are no text; decomposed
    // accents are composed, so that a position is one character.
    void regeleinden_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("regels");
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("gemengd, geen laatste regeleinde") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("lege regels") << QByteArray("a\r\n\r\nb\r\r\n") << QStringList{"a", "", "b", ""};
        QTest::newRow("leeg") << QByteArray() << QStringList{};
        QTest::newRow("Ctrl-Z achter de laatste regel") << QByteArray("a\r\nb\x1A") << QStringList{"a", "b"};
        QTest::newRow("Ctrl-Z en regeleinden na de laatste regel") << QByteArray("a\r\nb\r\n\x1A\x1A\r\n")
                                                                 << QStringList{"a", "b", ""};
        QTest::newRow("kenmerk") << QByteArray("\xEF\xBB\xBF" "a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("Windows-1252") << QByteArray("\x80 \x8A \x8C \xE9\r\n") << QStringList{"\u20AC \u0160 \u0152 \u00E9"};
        QTest::newRow("UTF-8") << QByteArray("\xE2\x82\xAC \xC5\xA0\r\n") << QStringList{"\u20AC \u0160"};
        QTest::newRow("ontbonden accenten") << QString("Geba\u0308ude Cafe\u0301\r\n").toUtf8() << QStringList{"Geb\u00E4ude Caf\u00E9"};
        // Only a letter with its accents is composed: an OHM SIGN stays one, not an OMEGA.
        QTest::newRow("ontbonden accent en een ohmteken") << QString("10 \u2126 Cafe\u0301\r\n").toUtf8()
                                                           << QStringList{"10 \u2126 Caf\u00E9"};
        // The bytes of a byte-order mark inside a line of Windows-1252 are its text "ï»¿".
        QTest::newRow("Windows-1252 met \"ï»¿\" in een regel") << QByteArray("Caf\xE9\r\nzie \xEF\xBB\xBF hier\r\n")
                                                              << QStringList{"Caf\u00E9", "zie \u00EF\u00BB\u00BF hier"};
    }
    void regeleinden()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, regels);
        const kk::schema::Buitenbestand b = kk::schema::LeesBuitenbestand(bytes);
        QVERIFY2(b.Gelezen(), qPrintable(b.fout));
        QCOMPARE(b.regels, regels);
    }

    // One strict reading of every number field of every record kind: each value of one table in
    // each field it fits is stored exactly where it is a number of the file's one form that its
    // place holds, and otherwise refuses the file, naming the line, the field and its positions.
    void getallen_data()
    {
        QTest::addColumn<int>("rij");
        const QList<Getalrij>& rijen = Getalrijen();
        for (int i = 0; i < rijen.size(); ++i) {
            const Getalrij& r = rijen[i];
            QTest::newRow(qPrintable(QStringLiteral("%1%2 %3 \"%4\"")
                                         .arg(QString(QLatin1Char(r.veld.record)), r.veld.record == 'S' ? QString(r.veld.code) : QString(),
                                              Veldnaam(r.veld), QString(r.waarde).replace(u'\t', QStringLiteral("\\t")))))
                << i;
        }
    }
    void getallen()
    {
        QFETCH(int, rij);
        const Getalrij& r = Getalrijen()[rij];
        const auto in = modImport::Lees(Getalbestand(r.veld, r.waarde), Catalogus());
        const int regel = int(QByteArrayView("POBS").indexOf(r.veld.record)) + 1;
        if (!r.getal) {
            QVERIFY2(in.fout, "not refused");
            QCOMPARE(in.fout->regel, regel);
            QVERIFY2(in.fout->tekst.startsWith(Veldnaam(r.veld)) && in.fout->tekst.contains(r.waarde), qPrintable(in.fout->tekst));
            QVERIFY(in.records.isEmpty());
            return;
        }
        QVERIFY2(!in.fout, qPrintable(in.fout ? in.fout->tekst : QString()));
        const Record& record = in.records.at(regel - 1);
        const double opgeslagen = Opgeslagen(r.veld, [&record](const QString& k) { return record.Waarde(k); });
        QVERIFY2(qAbs(opgeslagen - *r.getal) < 1e-9, qPrintable(QStringLiteral("%1 for %2").arg(opgeslagen).arg(*r.getal)));
    }

    // A Windows-1252 file whose pair of letters is also a character of UTF-8 is read in the
    // character set under which its lines have their lengths; a UTF-8 file as UTF-8; a file of
    // both is refused, and a cut file as cut.
    void tekensets_data() { Tekensetrijen(true); }
    void tekensets()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QStringList, regels);
        QFETCH(QString, melding);
        const kk::schema::Buitenbestand b = kk::schema::LeesBuitenbestand(inhoud, modImport::Recordmaat);
        if (!b.Gelezen()) {
            QVERIFY2(!melding.isEmpty() && b.fout.startsWith(melding), qPrintable(b.fout));
            return;
        }
        const auto in = modImport::Lees(b.regels, Catalogus());
        if (!melding.isEmpty()) {
            QVERIFY2(in.fout, "not refused");
            const QString fout = QStringLiteral("Regel %1: %2").arg(in.fout->regel).arg(in.fout->tekst);
            QVERIFY2(fout.startsWith(melding), qPrintable(fout));
            return;
        }
        QCOMPARE(b.regels, regels);
        QVERIFY2(!in.fout, qPrintable(in.fout ? in.fout->tekst : QString()));
    }

    // The status shows the numbers of the record being imported, at most once per interval.
    void voortgang()
    {
        qint64 nu = 0;
        QStringList getoond;
        modImport::Voortgang v([&](const QString& t) { getoond << t; }, 100, [&] { return nu; });
        const QStringList regels = {Project(QStringLiteral("0012")), Onderdeel(QStringLiteral("03")), Knikkaart(QStringLiteral("0045")),
                                    Regel('S', 291, {{2, QStringLiteral("0007")}, {9, QStringLiteral("D")}}),
                                    Project(QStringLiteral("0013")), Onderdeel(QStringLiteral("04")), Knikkaart(QStringLiteral("0046")),
                                    Regel('S', 291, {{2, QStringLiteral("0008")}, {9, QStringLiteral("D")}})};
        const auto in = modImport::Lees(regels, {});
        QVERIFY(!in.fout);
        const qint64 momenten[] = {0, 40, 99, 100, 150, 180, 199, 250};
        const QString teksten[] = {"0012", "0012-03", "0012-03-0045", "0012-03-0045-0007", "0013", "0013-04", "0013-04-0046",
                                   "0013-04-0046-0008"};
        for (int i = 0; i < in.records.size(); ++i) {
            nu = momenten[i];
            v.Bij(in.records[i]);
            QCOMPARE(v.Tekst(), teksten[i]);
        }
        QCOMPARE(getoond, (QStringList{"0012", "0012-03-0045-0007", "0013-04-0046-0008"}));
    }

    // The statements hold the file's texts escaped, and never span two post tables.
    void opdrachten()
    {
        const QStringList regels = QStringList{Project(QStringLiteral("0001")), Onderdeel(QStringLiteral("01")),
                                               Knikkaart(QStringLiteral("0001")), Post(1, 2), Post(2, 3),
                                               Project(QStringLiteral("0002")), Onderdeel(QStringLiteral("01")),
                                               Knikkaart(QStringLiteral("0001")), Post(3, 4)};
        const QStringList o = modImport::Invoegopdrachten(regels, {}, [](const QString& t) { return "N_" + t; });
        QCOMPARE(o.size(), 5);
        QVERIFY(o[0].startsWith("INSERT INTO N_P00000001 (NUMID,"));
        QVERIFY(o[0].contains(QStringLiteral("'Vloer \\'A\\' \\\\ \\\"B\\\"")));
        QVERIFY(o[1].startsWith("INSERT INTO N_PROJECT (ID,NUMID,"));
        QVERIFY(o[1].contains("),("));
        QVERIFY(o[2].startsWith("INSERT INTO N_ONDERDEEL "));
        QVERIFY(o[3].startsWith("INSERT INTO N_KNIKKAART "));
        QVERIFY(o[4].startsWith("INSERT INTO N_P00000002 "));
    }

    // ---- on the server -----------------------------------------------------------------------

    void serverOpzetten()
    {
        db = std::make_unique<kk::Testdatabase>(QStringLiteral("import"),
                                                QStringList{"PROJECT", "ONDERDEEL", "KNIKKAART", "STAAF", "VERSIE"});
        QVERIFY(db->ok());
        for (const auto& [nummer, vorm] : Catalogus().asKeyValueRange())
            Verbinding.Uitvoeren(QStringLiteral("insert into STAAF (NUMID,DEEL1,DEEL2,DEEL3,DEEL4) values (?,?,?,?,?)"),
                                 {nummer, vorm.mid(0, 210), vorm.mid(210, 210), vorm.mid(420, 210), vorm.mid(630)});
        // The shop's projects before the import: one whose post table the file also has, one it has not.
        Verbinding.Uitvoeren(QStringLiteral("insert into PROJECT (ID,NUMID,OMSCHRY) values (1,'0001','Oud'),(777,'0777','Oud 777')"));
        Verbinding.Uitvoeren(QStringLiteral("insert into ONDERDEEL (ID,NUMID,KOPID) values (1,'01',1)"));
        Verbinding.Uitvoeren(QStringLiteral("insert into KNIKKAART (ID,NUMID,ONDID) values (1,'0001',1)"));
        for (QString t : {QStringLiteral("P00000001"), QStringLiteral("P00000777")}) {
            MaakTabel(t);
            Verbinding.Uitvoeren("insert into " + t + " (NUMID,SOORT,LENGTE,KKID) values ('0001','D',10,1)");
        }
        QVERIFY(map.isValid());
        groot = Schrijf(map, QStringLiteral("groot.txt"), Bestand(GrootProjecten, GrootPosten));
        QVERIFY(!groot.isEmpty());
    }

    // A file that does not pass leaves every table as it was, even when only its last line is wrong.
    void geweigerd()
    {
        const QStringList voor = Vingerafdruk();
        const QString fout = Schrijf(map, QStringLiteral("fout.txt"), Bestand(GrootProjecten, GrootPosten, QStringLiteral("777")));
        const auto u = modImport::Importeer(fout);
        QVERIFY(!u.gelukt);
        const int laatste = GrootProjecten * (1 + 1 + 10 + GrootPosten);
        QCOMPARE(u.melding, QStringLiteral("Regel %1: Vormteken 777 niet aanwezig").arg(laatste));
        QCOMPARE(Vingerafdruk(), voor);
        QCOMPARE(modImport::Importeer(map.filePath("bestaat-niet.txt")).gelukt, false);
        QCOMPARE(Vingerafdruk(), voor);
    }

    // A file that holds no record, a damaged one, or one with projects that the server would not
    // keep apart, is refused; the database stays as it was and nothing the import built is left.
    void bestandsfouten_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("melding");
        const QString geen = QStringLiteral("Het bestand bevat geen project, onderdeel, knikkaart of post: ");
        QTest::newRow("0 bytes") << QByteArray() << geen;
        QTest::newRow("lege regels") << QByteArray("\r\n\r\n   \r\n\n") << geen;
        QTest::newRow("ander bestand") << QByteArray("Geachte klant,\r\nHierbij de offerte.\r\nMet vriendelijke groet\r\n") << geen;
        // A line that begins with a record's letter is that record, cut short.
        QTest::newRow("ander bestand met een B vooraan")
            << QByteArray("Beste klant,\r\nHierbij de offerte.\r\n") << "Regel 1: de regel heeft 12 van de 51 tekens van een knikkaart";
        QTest::newRow("alleen overgeslagen regels") << Windows1252({QStringLiteral("p0001"), QStringLiteral("X")}) << geen;
        const QByteArray p = modCodepagina::NaarWindows1252(Project(QStringLiteral("0001")) + "\r\n");
        QTest::newRow("projectnummer dubbel") << p + modCodepagina::NaarWindows1252(Onderdeel(QStringLiteral("01")) + "\r\n") + p
                                              << "Regel 3: projectnummer 0001 staat ook op regel 1";
        auto projecten = [](const QStringList& nummers) {
            QString t;
            for (const QString& n : nummers)
                t += Project(n) + "\r\n" + Onderdeel(QStringLiteral("01")) + "\r\n" + Knikkaart(QStringLiteral("0001")) + "\r\n";
            return modCodepagina::NaarWindows1252(t);
        };
        // A project number is a number: letters, which the server's collation would hold equal
        // in another case or without their accent, are no number.
        QTest::newRow("projectnummer met letters")
            << projecten({"0002", "A1  ", "a1"}) << "Regel 4: NUMID (positie 2-5) is geen nummer boven 0: \"A1  \"";
        QTest::newRow("projectnummer met accent")
            << projecten({"0002", "00\u00C41", "0003", "00A1"}) << "Regel 4: NUMID (positie 2-5) is geen nummer boven 0: \"00\u00C41\"";
        // Damaged files: NUL bytes after a good line, a last record cut short.
        QTest::newRow("NUL-tekens") << p + QByteArray(300, '\0')
                                    << "Het bestand is geen exportbestand (het bevat NUL-tekens, het eerste op regel 2): ";
        QByteArray kort = Bestand(2, 20);
        kort.chop(2 + 41);
        QTest::newRow("laatste post afgekapt") << kort << "Regel 64: de regel heeft 250 van de 291 tekens van een post";
        kort.chop(9);
        QTest::newRow("laatste post afgekapt, met regeleinde")
            << kort + "\r\n" << "Regel 64: de regel heeft 241 van de 291 tekens van een post";
        QTest::newRow("negatieve lengte")
            << Windows1252(Boven() << Regel('S', 291, {{9, QStringLiteral("D")}, {229, QStringLiteral("-150")}}))
            << "Regel 4: LENGTE (positie 229-232) is negatief: \"-150\"";

        // A good file of 3 projects, damaged in one place: each is refused, naming the line.
        const QStringList goed = Bestandsregels(3, 20);  // 32 lines a project
        auto met = [&goed](const std::function<void(QStringList&)>& wijzig) {
            QStringList r = goed;
            wijzig(r);
            return Windows1252(r);
        };
        // Line 6 is schedule 0002 of project 0001, line 34 the part of project 0002.
        QCOMPARE(goed[5].left(5), QStringLiteral("B0002"));
        QCOMPARE(goed[33].left(3), QStringLiteral("O01"));
        for (const char* kort : {"B", "B0", "B00", "B000"})
            QTest::newRow(qPrintable(QStringLiteral("knikkaart afgekapt tot %1").arg(QLatin1String(kort))))
                << met([kort](QStringList& r) { r[5] = QString::fromLatin1(kort); })
                << QStringLiteral("Regel 6: de regel heeft %1 van de 51 tekens van een knikkaart; het bestand is afgekapt of "
                                  "beschadigd").arg(qstrlen(kort));
        for (const char* kort : {"O", "O0"})
            QTest::newRow(qPrintable(QStringLiteral("onderdeel afgekapt tot %1").arg(QLatin1String(kort))))
                << met([kort](QStringList& r) { r[33] = QString::fromLatin1(kort); })
                << QStringLiteral("Regel 34: de regel heeft %1 van de 48 tekens van een onderdeel").arg(qstrlen(kort));
        QTest::newRow("post en post op een regel") << met([](QStringList& r) { r[3] += r[4]; r.removeAt(4); })
                                                   << "Regel 4: na de 291 tekens van een post staat nog \"S   2 ";
        QTest::newRow("post en knikkaart op een regel") << met([](QStringList& r) { r[4] += r[5]; r.removeAt(5); })
                                                        << "Regel 5: na de 291 tekens van een post staat nog \"B0002 Staat 0002\"";
        QTest::newRow("tekst achter een post") << met([](QStringList& r) { r[4] += "   x"; })
                                               << "Regel 5: na de 291 tekens van een post staat nog \"x\"";
        QTest::newRow("onderdeel voor het project") << met([](QStringList& r) { r.move(1, 0); })
                                                    << "Regel 1: er staat geen project boven dit onderdeel";
        QTest::newRow("knikkaart voor het onderdeel") << met([](QStringList& r) { r.move(33, 34); })
                                                      << "Regel 34: er staat geen onderdeel boven deze knikkaart sinds project 0002";
        QTest::newRow("post voor de knikkaart") << met([](QStringList& r) { r.move(2, 3); })
                                                << "Regel 3: er staat geen knikkaart boven deze post sinds onderdeel 01";
        QTest::newRow("post voor het eerste project") << met([](QStringList& r) { r.prepend(r[3]); })
                                                      << "Regel 1: er staat geen project boven deze post";
        // A byte-order mark before bytes that are no UTF-8 (a Windows-1252 accent).
        QTest::newRow("UTF-8-kenmerk voor Windows-1252")
            << QByteArray("\xEF\xBB\xBF") + met([](QStringList& r) { r[39].replace(186, 7, QStringLiteral("Geb\u00E4ude")); })
            << "Regel 40: het bestand begint als UTF-8-tekst, maar deze regel is geen UTF-8";

        // Two character sets in one file: read as either, the lines of the other would shift
        // their fields. Line 4 and line 40 hold an accent, each in its own code.
        QStringList accenten = goed;
        accenten[3].replace(186, 7, QStringLiteral("Geb\u00E4ude"));
        accenten[39].replace(186, 7, QStringLiteral("Geb\u00E4ude"));
        // Each line in UTF-8 or, when windows says so, in Windows-1252.
        auto gemengd = [&accenten](const std::function<bool(int)>& windows) {
            QByteArray b;
            for (int i = 0; i < accenten.size(); ++i)
                b += (windows(i + 1) ? modCodepagina::NaarWindows1252(accenten[i]) : accenten[i].toUtf8()) + "\r\n";
            return b;
        };
        QTest::newRow("UTF-8 met een regel in Windows-1252")
            << gemengd([](int regel) { return regel == 40; })
            << "Regel 40: deze regel is geen UTF-8-tekst, maar regel 4 wel: het bestand mengt twee tekensets";
        QTest::newRow("Windows-1252 met een regel in UTF-8")
            << gemengd([](int regel) { return regel != 40; })
            << "Regel 4: deze regel is geen UTF-8-tekst, maar regel 40 wel: het bestand mengt twee tekensets";
        // A UTF-8 file cut inside its last accent.
        QStringList laatste = accenten;
        laatste.last().replace(186, 7, QStringLiteral("Geb\u00E4ude"));
        const QByteArray heel = Utf8(laatste);
        QTest::newRow("UTF-8 afgekapt in het laatste accent")
            << heel.left(heel.lastIndexOf("\xC3\xA4") + 1) << "Regel 96: het bestand houdt op midden in een UTF-8-teken";
        // An accent that goes with no letter: after a blank it cannot be composed.
        QTest::newRow("los accentteken")
            << [&] { QStringList r = goed; r[3].replace(186, 2, QStringLiteral(" \u0308")); return Utf8(r); }()
            << "Regel 4: teken 188 is een los accentteken (U+0308)";
        // Two files joined: the second one's first line is named.
        const QStringList eerste = goed.mid(0, 64), tweede = goed.mid(64);
        QTest::newRow("Ctrl-Z tussen twee bestanden") << Windows1252(eerste) + "\x1A" + Windows1252(tweede)
                                                      << "Regel 65: er staat een Ctrl-Z (het einde van een bestand) midden in";
        QTest::newRow("Ctrl-Z tussen twee bestanden zonder regeleinde")
            << Windows1252(eerste).chopped(2) + "\x1A" + Windows1252(tweede) << "Regel 64: er staat een Ctrl-Z";
        QTest::newRow("kenmerk tussen twee bestanden") << "\xEF\xBB\xBF" + Utf8(eerste) + "\xEF\xBB\xBF" + Utf8(tweede)
                                                       << "Regel 65: er staat een UTF-8-kenmerk (het begin van een bestand) midden in";
        QTest::newRow("kenmerk voor het tweede bestand alleen") << Utf8(eerste) + "\xEF\xBB\xBF" + Utf8(tweede)
                                                                << "Regel 65: er staat een UTF-8-kenmerk";
        QTest::newRow("kenmerk voor een tweede bestand in Windows-1252")
            << Windows1252(accenten.mid(0, 64)) + "\xEF\xBB\xBF" + Windows1252(tweede) << "Regel 65: er staat een UTF-8-kenmerk";
        // A file in two bytes a character: with its mark or without.
        QTest::newRow("UTF-16 met kenmerk")
            << [&] { const QString t = QChar(0xFEFF) + QString::fromUtf8(Utf8(accenten)); return QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2); }()
            << "Het bestand is opgeslagen als UTF-16";
        QTest::newRow("UTF-16 zonder kenmerk")
            << [&] { const QString t = QString::fromUtf8(Utf8(goed)); return QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2); }()
            << "Het bestand is opgeslagen als UTF-16";
        // Numbers the old program read as some number (" 1E9" as a thousand million): refused
        // while the file is read, naming the line and the field, before the server sees them.
        QCOMPARE(goed[3].mid(8, 1), QStringLiteral("N"));  // a mesh, with a unit weight
        QCOMPARE(goed[4].mid(8, 1), QStringLiteral("S"));  // a support, with a unit weight
        for (const char* nummer : {" 1E9", "9E99"})
            QTest::newRow(qPrintable(QStringLiteral("postnummer %1").arg(QLatin1String(nummer))))
                << met([nummer](QStringList& r) { r[4].replace(1, 4, QLatin1String(nummer)); })
                << QStringLiteral("Regel 5: NUMID (positie 2-5) is geen getal: \"%1\"").arg(QLatin1String(nummer));
        for (const char* gewicht : {"1E99", " 9E9"})
            for (int regel : {4, 5})
                QTest::newRow(qPrintable(QStringLiteral("eenheidsgewicht %1 op regel %2").arg(QLatin1String(gewicht)).arg(regel)))
                    << met([=](QStringList& r) { r[regel - 1].replace(26, 4, QLatin1String(gewicht)); })
                    << QStringLiteral("Regel %1: EGEWICHT, hele kilogrammen (positie 27-30) is geen getal: \"%2\"")
                           .arg(regel)
                           .arg(QLatin1String(gewicht));
    }
    void bestandsfouten()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, melding);
        const QStringList voor = Vingerafdruk();
        const QString pad = Schrijf(map, QStringLiteral("fout.txt"), inhoud);
        const auto u = modImport::Importeer(pad);
        QVERIFY(!u.gelukt);
        QVERIFY2(u.melding.startsWith(melding), qPrintable(u.melding));
        QVERIFY(!u.geenBestand);
        QCOMPARE(Vingerafdruk(), voor);
        QCOMPARE(Importrestanten(), 0);
    }

    // A good file imports exactly, whatever its line ends and whether an editor saved it again
    // in UTF-8: every post under the project and schedule the file has it, with the file's
    // number, length and weight, and the texts with their accents.
    void goedeBestanden_data()
    {
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<QByteArray>("inhoud");
        QStringList r = Bestandsregels(3, 20);
        int n = 0;
        for (QString& regel : r) {
            if (!regel.startsWith(QLatin1Char('S'))) continue;
            ++n;
            regel.replace(228, 4, QString::number(100 + n).rightJustified(4));
            regel.replace(243, 11, (QString::number(n) + QStringLiteral(".01")).rightJustified(11));
        }
        r[0].replace(6, 30, QStringLiteral("Caf\u00E9 \u20AC \u0160 \u0152 aan de Maas").leftJustified(30));
        r[0].replace(232, 6, QStringLiteral("1234AB"));
        r[0].replace(260, 8, QStringLiteral("   12345"));
        r[3].replace(186, 20, QStringLiteral("Geb\u00E4ude").leftJustified(20));
        const QByteArray cp = Windows1252(r);
        QTest::newRow("Windows-1252, CR LF") << r << cp;
        QTest::newRow("LF") << r << QByteArray(cp).replace("\r\n", "\n");
        QTest::newRow("CR") << r << QByteArray(cp).replace("\r\n", "\r");
        QTest::newRow("gemengde regeleinden") << r << [&cp] {
            QList<QByteArray> regels = cp.split('\n');
            const QByteArray einden[] = {"\r\n", "\n", "\r"};
            QByteArray b;
            for (qsizetype i = 0; i + 1 < regels.size(); ++i) b += regels[i].chopped(1) + einden[i % 3];
            return b;
        }();
        QTest::newRow("geen laatste regeleinde") << r << cp.chopped(2);
        QTest::newRow("Ctrl-Z na het laatste regeleinde") << r << cp + "\x1A";
        QTest::newRow("Ctrl-Z achter de laatste regel") << r << cp.chopped(2) + "\x1A";
        QTest::newRow("UTF-8") << r << Utf8(r);
        QTest::newRow("UTF-8 met kenmerk") << r << "\xEF\xBB\xBF" + Utf8(r);
        QTest::newRow("UTF-8, LF, Ctrl-Z") << r << Utf8(r).replace("\r\n", "\n") + "\x1A";
        QTest::newRow("Ctrl-Z en een regeleinde na de laatste regel") << r << cp + "\x1A\r\n";
        // An editor that writes "a" and U+0308 for "\u00E4": composed, the fields stay in place.
        QTest::newRow("UTF-8, ontbonden accenten")
            << r << (r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).normalized(QString::NormalizationForm_D).toUtf8();
        const QStringList zonder = Bestandsregels(3, 20);
        QTest::newRow("kenmerk voor een bestand zonder accenten") << zonder << "\xEF\xBB\xBF" + Windows1252(zonder);
        QStringList buiten = r;
        QString toren = QStringLiteral("Toren \U0001F3D7 hoog");  // 12 characters, 13 UTF-16 units
        toren += QString(20 - toren.toUcs4().size(), u' ');
        buiten[4].replace(186, 20, toren);
        QTest::newRow("UTF-8, teken buiten het basisvlak") << buiten << Utf8(buiten);
        // The bytes of a byte-order mark, inside a text of Windows-1252, are that text.
        QStringList kenmerktekst = r;
        kenmerktekst[3].replace(186, 20, QStringLiteral("Zie \u00EF\u00BB\u00BF hier").leftJustified(20));
        QTest::newRow("Windows-1252 met \"ï»¿\" in een tekst") << kenmerktekst << Windows1252(kenmerktekst);
    }
    void goedeBestanden()
    {
        QFETCH(QStringList, regels);
        QFETCH(QByteArray, inhoud);
        const auto u = modImport::Importeer(Schrijf(map, QStringLiteral("goed.txt"), inhoud));
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        QCOMPARE(u.records, 3 * (1 + 1 + 10 + 20));
        auto tekst = [](const Postwaarden& p) {
            return QStringList{p.project, p.knikkaart, p.nummer, QString::number(p.lengte), QString::number(p.gewicht)}.join(u'|');
        };
        QStringList verwacht, gelezen;
        for (const Postwaarden& p : Bestandsposten(regels)) verwacht << tekst(p);
        const auto projecten = Verbinding.Vraag("select ID from PROJECT order by ID");
        QCOMPARE(projecten.rijen.size(), 3);
        for (const auto& rij : projecten.rijen) {
            const qlonglong id = rij.value(0).toLongLong();
            const auto a = Verbinding.Vraag(
                "select p.NUMID, k.NUMID, s.NUMID, s.LENGTE, s.BGEWICHT from " + Posttabelnaam(double(id)) +
                " s join KNIKKAART k on k.ID = s.KKID join ONDERDEEL o on o.ID = k.ONDID join PROJECT p on p.ID = o.KOPID "
                "where p.ID = " + QString::number(id));
            for (const auto& x : a.rijen)
                gelezen << tekst({x.value(0).toString(), x.value(1).toString(), x.value(2).toString(), x.value(3).toDouble(),
                                  x.value(4).toDouble()});
        }
        QCOMPARE(Posten(), int(verwacht.size()));
        verwacht.sort();
        gelezen.sort();
        QCOMPARE(gelezen, verwacht);
        // The texts as the file has them.
        const auto p = Verbinding.Vraag("select OMSCHRY, AFLPOST, GESCHGW from PROJECT where NUMID = '0001'");
        QCOMPARE(p.rijen.value(0).value(0).toString(), regels[0].mid(6, 30).trimmed());
        QCOMPARE(p.rijen.value(0).value(1).toString(), (regels[0].mid(232, 4) + u' ' + regels[0].mid(236, 2)).trimmed());
        QCOMPARE(p.rijen.value(0).value(2).toDouble(), regels[0].mid(260, 8).toDouble());
        const auto b = Verbinding.Vraag("select BESTEMMING from P00000001 where NUMID in ('0001', '0002') order by NUMID");
        QCOMPARE(b.rijen.value(0).value(0).toString(), regels[3].mid(186, 20).trimmed());
        // Positions count characters: one outside the basic plane is one of them.
        const QList<uint> tweede = regels[4].toUcs4();
        QCOMPARE(b.rijen.value(1).value(0).toString(),
                 QString::fromUcs4(reinterpret_cast<const char32_t*>(tweede.constData()) + 186, 20).trimmed());
    }

    // The same files on the server: a refused one leaves every table as it was, an accepted one
    // stores every field as the file means it. The other pairs take the same way once read.
    void tekensetsOpDeServer_data() { Tekensetrijen(false); }
    void tekensetsOpDeServer()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QStringList, regels);
        QFETCH(QString, melding);
        const QStringList voor = Vingerafdruk();
        const auto u = modImport::Importeer(Schrijf(map, QStringLiteral("tekenset.txt"), inhoud));
        if (!melding.isEmpty()) {
            QVERIFY(!u.gelukt);
            QVERIFY2(u.melding.startsWith(melding), qPrintable(u.melding));
            QCOMPARE(Vingerafdruk(), voor);
            return;
        }
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        const auto in = modImport::Lees(regels, Catalogus());
        QVERIFY(!in.fout);
        QCOMPARE(u.records, int(in.records.size()));
        QCOMPARE(Geschreven(in.records), Verwacht(in.records));
        QCOMPARE(Getal(QStringLiteral("select count(*) from PROJECT")), int(in.projecten.size()));
    }

    // The same table on the server: every refused file leaves every table as it was, having sent
    // nothing but the look at the catalogue; the values that are numbers, all in one file, are
    // stored exactly.
    void getallenOpDeServer()
    {
        const QStringList voor = Vingerafdruk();
        QStringList verstuurd;
        Verbinding.proefonderbreking = [&verstuurd](const QString& o, bool uitgevoerd) {
            if (!uitgevoerd && !o.startsWith(QLatin1String("select NUMID,DEEL1,DEEL2,DEEL3,DEEL4 from STAAF"))) verstuurd << o;
            return false;
        };
        // The values that are numbers go into one file: a project of its own for each value of
        // a project's field, the parts, schedules and posts each under a project of their own.
        std::array<QStringList, 4> regels;  // by record kind: P, O, B, S
        std::array<QList<const Getalrij*>, 4> rijen;
        int geweigerd = 0;
        for (const Getalrij& r : Getalrijen()) {
            const QStringList bestand = Getalbestand(r.veld, r.waarde);
            const int i = int(QByteArrayView("POBS").indexOf(r.veld.record));
            if (r.getal) {
                QString regel = bestand[i];
                if (i == 0 && r.veld.pos != 2) regel.replace(1, 4, QString::number(2001 + rijen[0].size()));
                regels[i] << regel;
                rijen[i] << &r;
                continue;
            }
            ++geweigerd;
            const auto u = modImport::Importeer(Schrijf(map, QStringLiteral("getal.txt"), Windows1252(bestand)));
            QVERIFY(!u.gelukt);
            QVERIFY2(u.melding.startsWith(QStringLiteral("Regel %1: ").arg(i + 1) + Veldnaam(r.veld)), qPrintable(u.melding));
            QVERIFY2(verstuurd.isEmpty(), qPrintable(verstuurd.join(u'\n')));
        }
        Verbinding.proefonderbreking = nullptr;
        QCOMPARE(Vingerafdruk(), voor);
        QVERIFY(geweigerd > 0);

        const QStringList bestand = regels[0] + QStringList{Project(QStringLiteral("1000"))} + regels[1]
                                    + QStringList{Project(QStringLiteral("1001")), Onderdeel(QStringLiteral("01"))} + regels[2]
                                    + QStringList{Project(QStringLiteral("1002")), Onderdeel(QStringLiteral("01")),
                                                  Knikkaart(QStringLiteral("0001"))}
                                    + regels[3];
        const auto u = modImport::Importeer(Schrijf(map, QStringLiteral("getallen.txt"), Windows1252(bestand)));
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        const QString tabellen[] = {QStringLiteral("PROJECT"), QStringLiteral("ONDERDEEL"), QStringLiteral("KNIKKAART"),
                                    Posttabelnaam(double(rijen[0].size() + 3))};
        int gelezen = 0;
        for (int i = 0; i < 4; ++i) {
            const auto a = Verbinding.Vraag(QStringLiteral("select * from ") + tabellen[i] + QStringLiteral(" order by ID"));
            QVERIFY(a.rijen.size() >= rijen[i].size());
            for (int j = 0; j < rijen[i].size(); ++j) {
                const Getalrij& r = *rijen[i][j];
                const double opgeslagen = Opgeslagen(r.veld, [&](const QString& k) {
                    const QVariant w = a.rijen[j].value(a.Kolom(k));
                    return w.typeId() == QMetaType::Double ? QString::number(w.toDouble()) : w.toString();
                });
                QVERIFY2(qAbs(opgeslagen - *r.getal) < 1e-9, qPrintable(QStringLiteral("%1 \"%2\": %3 for %4")
                                                                            .arg(Veldnaam(r.veld), r.waarde)
                                                                            .arg(opgeslagen)
                                                                            .arg(*r.getal)));
                ++gelezen;
            }
        }
        QCOMPARE(gelezen, int(Getalrijen().size()) - geweigerd);
    }

    // While another workstation imports or upgrades, an import is refused in words.
    void bezet()
    {
        const QStringList voor = Vingerafdruk();
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        {
            kk::schema::Tabelslot slot(ander);
            QVERIFY(slot.Vast());
            const auto u = modImport::Importeer(Schrijf(map, QStringLiteral("bezet.txt"), Bestand(3, 30)));
            QVERIFY(!u.gelukt);
            QCOMPARE(u.melding, QString::fromUtf8(kk::schema::BezetMelding()));
            QCOMPARE(Vingerafdruk(), voor);
        }
        // Let go, the lock is there for the next one.
        kk::schema::Tabelslot slot(Verbinding);
        QVERIFY(slot.Vast());
    }

    // A statement the server refuses ends the import with the refusal; whatever the import had
    // made goes with it, and the old data stays. Another workstation makes the server refuse
    // the next statement of the import: a row while the rows go in, or the rename.
    void serverWeigert_data()
    {
        QTest::addColumn<QString>("voor");      // the statement it acts before
        QTest::addColumn<QString>("opdracht");  // what it does
        QTest::newRow("bij het schrijven") << "INSERT INTO IMPN_P00000002"
                                           << "ALTER TABLE IMPN_P00000002 ADD CONSTRAINT STOP_IMPORT CHECK (LENGTE < 0)";
        QTest::newRow("bij het hernoemen") << "RENAME TABLE" << "CREATE TABLE IMPO_ONDERDEEL (X int)";
    }
    void serverWeigert()
    {
        QFETCH(QString, voor);
        QFETCH(QString, opdracht);
        const QStringList vooraf = Vingerafdruk();
        const QString pad = Schrijf(map, QStringLiteral("klein.txt"), Bestand(3, 30));
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        bool gedaan = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool uitgevoerd) {
            if (!uitgevoerd && !gedaan && o.startsWith(voor)) {
                gedaan = true;
                ander.Uitvoeren(opdracht);
            }
            return false;
        };
        QString fout;
        try {
            modImport::Importeer(pad);
        } catch (const kk::DbFout& f) {
            fout = f.melding;
        }
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(gedaan);
        QVERIFY2(!fout.isEmpty(), "the refusal was not reported");
        QCOMPARE(Vingerafdruk(), vooraf);
        QCOMPARE(Importrestanten(), 0);
        QVERIFY(TabelslotVrij());
    }

    // An import killed while it writes leaves the old data, and its lock and its tables with the
    // server: nothing of its own clearing runs. The lock goes with its sessions; the next start
    // clears the tables. The process kills itself once the server has carried out its first
    // statement that writes rows, when every new table is there; or, of many projects, once the
    // session that makes their post tables has made the tenth.
    void afgebroken_data()
    {
        QTest::addColumn<int>("projecten");
        QTest::addColumn<QString>("doodNa");
        QTest::addColumn<int>("tabellen");  // the import's tables the kill leaves
        QTest::newRow("bij de rijen") << 3 << "INSERT INTO IMPN_" << 3 + 3;
        QTest::newRow("terwijl de posttabellen apart worden gemaakt") << 25 << "Create table IMPN_P00000010" << 3 + 10;
    }
    void afgebroken()
    {
        QFETCH(int, projecten);
        QFETCH(QString, doodNa);
        QFETCH(int, tabellen);
        const QStringList voor = Vingerafdruk();
        QProcess kind;
        kind.setProgram(QCoreApplication::applicationFilePath());
        kind.setArguments({QStringLiteral("--importeer"), db->Naam(), Schrijf(map, QStringLiteral("gedood.txt"), Bestand(projecten, 30)),
                           doodNa});
        kind.setProcessChannelMode(QProcess::MergedChannels);
        kind.start();
        QVERIFY(kind.waitForFinished(120000));
        QVERIFY2(kind.exitStatus() == QProcess::CrashExit,
                 qPrintable(QStringLiteral("the import was not killed, exit code %1:\n%2")
                                .arg(kind.exitCode())
                                .arg(QString::fromLocal8Bit(kind.readAll()))));
        const QString nieuw = QStringLiteral("select count(*) from information_schema.TABLES where TABLE_SCHEMA=database() "
                                             "and TABLE_NAME like 'impn!_%' escape '!'");
        QCOMPARE(Getal(nieuw), tabellen);
        QCOMPARE(Vingerafdruk(), voor);

        // The server lets the killed session's lock go once it has seen the session end, at once
        // as a rule; a lock still held after half a minute is a fault, not a slow server.
        QTRY_VERIFY2_WITH_TIMEOUT(TabelslotVrij(), "the killed import's lock is still held after 30 s", 30000);
        // The next start of the program clears what was left.
        kk::schema::Registreer();
        kk::Register::TabellenAanvullen();
        QCOMPARE(Getal(nieuw), 0);
        // The saves' marks' table, made with the database, is one of them.
        auto zonderAanvullend = [](const QStringList& vingerafdruk) {
            QStringList uit;
            for (const QString& t : vingerafdruk)
                if (!kk::schema::AanvullendeTabellen().contains(t.section(QLatin1Char('='), 0, 0).section(QLatin1Char('.'), -1).toUpper()))
                    uit << t;
            return uit;
        };
        QCOMPARE(zonderAanvullend(Vingerafdruk()), zonderAanvullend(voor));
    }

    // An import whose connection breaks (server restarted, connection killed) does not go on
    // on a new one without its lock: it stops, drops what it built and says so; the old data
    // stays. Broken while the tables are made, and while the rows go in; before the statement
    // is sent, and after the server carried it out with its answer lost.
    void verbindingVerbroken_data()
    {
        QTest::addColumn<QString>("opdracht");  // how the statement the break meets begins
        QTest::addColumn<int>("keer");          // which one of those, from 0
        QTest::addColumn<bool>("uitgevoerd");
        QTest::newRow("bij het aanmaken") << "Create table IMPN_" << 2 << false;
        QTest::newRow("bij het aanmaken, na de opdracht") << "Create table IMPN_" << 2 << true;
        QTest::newRow("bij het schrijven") << "INSERT INTO IMPN_" << 1 << false;
        QTest::newRow("bij het schrijven, na de opdracht") << "INSERT INTO IMPN_" << 1 << true;
    }
    void verbindingVerbroken()
    {
        QFETCH(QString, opdracht);
        QFETCH(int, keer);
        QFETCH(bool, uitgevoerd);
        const QStringList voor = Vingerafdruk();
        const QString bestand = Schrijf(map, QStringLiteral("verbroken.txt"), Bestand(3, 30));
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        const QString kill = QStringLiteral("KILL CONNECTION ") + QString::number(Getal(QStringLiteral("select connection_id()")));
        bool gebroken = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool na) {
            if (gebroken || na != uitgevoerd || !o.startsWith(opdracht) || keer-- > 0) return false;
            ander.Uitvoeren(kill);
            gebroken = true;
            return na;
        };
        const auto u = modImport::Importeer(bestand);
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(gebroken);
        QVERIFY(!u.gelukt);
        QCOMPARE(u.melding, Gestopt());
        QCOMPARE(Vingerafdruk(), voor);
        QCOMPARE(Importrestanten(), 0);
        QVERIFY(TabelslotVrij());
    }

    // A file of many projects: their post tables are made on a session of its own while the rows
    // go in. The import is whole; a break of either session, at a table being made or at the rows
    // of one made before, stops it as any break does: nothing changed, nothing left, the lock
    // free.
    void veleProjecten_data()
    {
        QTest::addColumn<QString>("opdracht");  // how the statement the break meets begins; empty: none
        QTest::addColumn<int>("keer");
        QTest::addColumn<bool>("uitgevoerd");
        QTest::newRow("heel") << QString() << 0 << false;
        QTest::newRow("bij het aanmaken apart") << "Create table IMPN_P0" << 5 << false;
        QTest::newRow("bij het aanmaken apart, na de opdracht") << "Create table IMPN_P0" << 5 << true;
        QTest::newRow("bij de laatste tabel, na de opdracht") << "Create table IMPN_P00000025" << 0 << true;
        QTest::newRow("bij het schrijven") << "INSERT INTO IMPN_P0" << 0 << false;
        QTest::newRow("bij het schrijven, na de opdracht") << "INSERT INTO IMPN_P0" << 2 << true;
    }
    void veleProjecten()
    {
        QFETCH(QString, opdracht);
        QFETCH(int, keer);
        QFETCH(bool, uitgevoerd);
        const QStringList voor = Vingerafdruk();
        const QString bestand = Schrijf(map, QStringLiteral("vele.txt"), Bestand(25, 20));
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        bool gebroken = false;
        QStringList aangemaakt;
        Verbinding.proefonderbreking = [&](const QString& o, bool na) {
            if (!na && o.startsWith(QLatin1String("Create table IMPN_P0"))) aangemaakt << o.mid(13, 14);
            if (opdracht.isEmpty() || gebroken || na != uitgevoerd || !o.startsWith(opdracht) || keer-- > 0) return false;
            kk::AlleSessiesVerbreken(ander);
            gebroken = true;
            return na;
        };
        const auto u = modImport::Importeer(bestand);
        Verbinding.proefonderbreking = nullptr;
        QCOMPARE(aangemaakt.value(0), QStringLiteral("IMPN_P00000001"));
        QCOMPARE(Importrestanten(), 0);
        QVERIFY(TabelslotVrij());
        if (opdracht.isEmpty()) {
            QVERIFY2(u.gelukt, qPrintable(u.melding));
            QCOMPARE(aangemaakt.size(), 25);
            QCOMPARE(Getal("select count(*) from PROJECT"), 25);
            QCOMPARE(Posten(), 25 * 20);
            QCOMPARE(Getal("select count(*) from P00000025"), 20);
            return;
        }
        QVERIFY(gebroken);
        QVERIFY(!u.gelukt);
        QCOMPARE(u.melding, Gestopt());
        QCOMPARE(Vingerafdruk(), voor);
    }

    // The connection breaks at each statement of an import of 3 projects onto 2 in turn, before it
    // is sent and after the server carried it out with its answer lost, the swap and the drop of
    // the old tables included. Every session of the database breaks, the import's own and that
    // of its swap alike. The import ends the sessions that broke, looks at what the server holds
    // and says it: done once the swap went through (the file's 3 projects in place), else the
    // 2 projects as they were; then no table is left under another name and the lock is free.
    // After the break nothing but reads is sent, and drops of the import's own tables under the
    // lock. A case that swapped puts the 2 projects back for the next one.
    void verbrokenOveral_data()
    {
        QTest::addColumn<int>("k");  // the statement, counted from 0
        QTest::addColumn<bool>("uitgevoerd");
        const QString twee = Schrijf(map, QStringLiteral("twee.txt"), Bestand(2, 3));
        const QString drie = Schrijf(map, QStringLiteral("drie.txt"), Bestand(3, 3));
        auto u = modImport::Importeer(drie);
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        overalNieuw = Vingerafdruk();
        u = modImport::Importeer(twee);
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        overalOud = Vingerafdruk();
        QStringList opdrachten;
        Verbinding.proefonderbreking = [&](const QString& o, bool uitgevoerd) {
            if (!uitgevoerd) opdrachten << o;
            return false;
        };
        u = modImport::Importeer(drie);
        Verbinding.proefonderbreking = nullptr;
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        u = modImport::Importeer(twee);
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        // The swap is one statement, and the old tables go after it.
        overalWissel = -1;
        for (int k = 0; k < opdrachten.size(); ++k)
            if (opdrachten[k].startsWith(QLatin1String("RENAME TABLE"))) {
                QCOMPARE(overalWissel, -1);
                overalWissel = k;
            }
        QVERIFY(overalWissel > 0);
        QVERIFY(opdrachten.mid(overalWissel).join('|').contains(QLatin1String("DROP TABLE IF EXISTS IMPO_")));
        // The catalogue is read before the lock, and read again on a new session after a break.
        int slot = 0;
        while (slot < opdrachten.size() && !opdrachten[slot].startsWith(QLatin1String("SELECT GET_LOCK"))) ++slot;
        QVERIFY(slot < overalWissel);
        for (const bool uitgevoerd : {false, true})
            for (int k = slot; k < opdrachten.size(); ++k)
                QTest::addRow("%s %d: %s", uitgevoerd ? "na" : "voor", k, qPrintable(opdrachten[k].left(50))) << k << uitgevoerd;
    }
    void verbrokenOveral()
    {
        QFETCH(int, k);
        QFETCH(bool, uitgevoerd);
        const QString drie = map.filePath(QStringLiteral("drie.txt"));
        if (Vingerafdruk() != overalOud) {
            const auto u = modImport::Importeer(map.filePath(QStringLiteral("twee.txt")));
            QVERIFY2(u.gelukt, qPrintable(u.melding));
            QCOMPARE(Vingerafdruk(), overalOud);
        }
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        modImport::Uitkomst u;
        QStringList daarna;
        {
            kk::Opdrachtbreuk breuk(Verbinding, k, uitgevoerd, [&ander] { kk::AlleSessiesVerbreken(ander); });
            u = modImport::Importeer(drie);
            QVERIFY(breuk.gebroken);
            daarna = breuk.daarna;
        }
        bool vast = false;
        for (const QString& o : std::as_const(daarna)) {
            vast = vast || o.startsWith(QLatin1String("SELECT GET_LOCK"));
            if (o.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) || o.startsWith(QLatin1String("SHOW"), Qt::CaseInsensitive) ||
                o.startsWith(QLatin1String("CHECKSUM")) || o.startsWith(QLatin1String("DO RELEASE_LOCK")))
                continue;
            const QString weg = QStringLiteral("DROP TABLE IF EXISTS ");
            QVERIFY2(vast && o.startsWith(weg), qPrintable(o));
            for (const QString& t : o.mid(weg.size()).split(','))
                QVERIFY2(t.startsWith("IMPN_") || t.startsWith("IMPO_"), qPrintable(o));
        }
        const bool nieuw = k > overalWissel || (uitgevoerd && k == overalWissel);
        QVERIFY2(u.gelukt == nieuw, qPrintable(u.melding));
        if (nieuw) {
            QCOMPARE(Vingerafdruk(), overalNieuw);
        } else {
            QCOMPARE(u.melding, Gestopt());
            QCOMPARE(Vingerafdruk(), overalOud);
        }
        QCOMPARE(Importrestanten(), 0);
        QVERIFY(TabelslotVrij());
    }

    // Broken around the swap while another workstation takes the lock as soon as the broken
    // session lets it go: the import cannot clear what it left. Where the other workstation's
    // import goes on at once, it drops the tables this one left and builds its own under the same
    // names, so that no name tells any more how far this one got. The import says it is done
    // when it is, by what the tables in use hold, and otherwise that it cannot tell yet; never
    // that the projects stayed as they were after its swap.
    void verbrokenBezet_data()
    {
        QTest::addColumn<QString>("opdracht");  // how the statement the break meets begins
        QTest::addColumn<bool>("uitgevoerd");
        QTest::addColumn<bool>("bouwt");        // the other workstation's import goes on
        QTest::addColumn<QString>("melding");   // empty: done, the file's projects in
        const QString verbroken = QStringLiteral("De verbinding met de database is tijdens het importeren verbroken. De import is gestopt");
        const QString oud = verbroken + QStringLiteral("; de projecten zijn gebleven zoals ze waren. Wat de import al had aangemaakt, "
                                                       "wordt opgeruimd door de volgende import of bij de volgende start.");
        const QString onbekend = verbroken + QStringLiteral(" terwijl de nieuwe tabellen in gebruik werden genomen, en de database laat "
                                                            "nog niet zien of dat is gebeurd. Controleer na de volgende start of de "
                                                            "projecten zijn ingelezen.");
        const struct {
            const char* naam;
            const char* opdracht;
            bool uitgevoerd;
            QString melding;
        } gevallen[] = {
            {"de rijen vastgelegd", "COMMIT", true, oud},
            {"voor de wissel", "RENAME TABLE", false, onbekend},
            {"na de wissel", "RENAME TABLE", true, QString()},
            {"voor het weggooien", "DROP TABLE IF EXISTS IMPO_", false, QString()},
            {"na het weggooien", "DROP TABLE IF EXISTS IMPO_", true, QString()},
        };
        for (const bool bouwt : {false, true})
            for (const auto& g : gevallen)
                QTest::addRow("%s%s", g.naam, bouwt ? ", de andere import bouwt" : "")
                    << QString::fromLatin1(g.opdracht) << g.uitgevoerd << bouwt << g.melding;
    }
    void verbrokenBezet()
    {
        QFETCH(QString, opdracht);
        QFETCH(bool, uitgevoerd);
        QFETCH(bool, bouwt);
        QFETCH(QString, melding);
        const QString twee = Schrijf(map, QStringLiteral("twee.txt"), Bestand(2, 3));
        const QString drie = Schrijf(map, QStringLiteral("drie.txt"), Bestand(3, 3));
        auto u = modImport::Importeer(twee);
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        const QStringList oud = Vingerafdruk();
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        bool gebroken = false;
        bool vast = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool na) {
            if (gebroken || na != uitgevoerd || !o.startsWith(opdracht)) return false;
            gebroken = true;
            // The server lets the lock go once it has ended the broken session.
            vast = kk::VerbreekEnNeemTabelslot(ander);
            if (vast && bouwt) {
                // As the other import begins: what was left goes, its own tables come.
                kk::schema::RestantenVerwijderen(ander);
                for (const QString t : {"PROJECT", "ONDERDEEL", "KNIKKAART"})
                    ander.Uitvoeren(modImport::Aanmaakopdracht(t, modImport::Nieuwnaam(t)));
            }
            return na;
        };
        u = modImport::Importeer(drie);
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(gebroken);
        QVERIFY(vast);
        if (melding.isEmpty()) {
            QVERIFY2(u.gelukt, qPrintable(u.melding));
            QCOMPARE(Getal("select count(*) from PROJECT"), 3);
        } else {
            QVERIFY(!u.gelukt);
            QCOMPARE(u.melding, melding);
            QCOMPARE(Vingerafdruk(), oud);
        }
        // The lock is the other workstation's; let go, what was left goes at the next start.
        ander.Uitvoeren("DO RELEASE_LOCK(CONCAT('kk-tabellen-', MD5(DATABASE())))");
        kk::schema::ResterendeTabellenOpruimen(Verbinding);
        QCOMPARE(Importrestanten(), 0);
    }

    // Broken once the old tables are dropped, and another workstation changes a project before
    // the import looks: no table's name tells any more, nor what the tables hold. The import
    // says so, and not that the projects stayed as they were.
    void verbrokenGewijzigd()
    {
        const QString twee = Schrijf(map, QStringLiteral("twee.txt"), Bestand(2, 3));
        const QString drie = Schrijf(map, QStringLiteral("drie.txt"), Bestand(3, 3));
        auto u = modImport::Importeer(twee);
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        bool gebroken = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool na) {
            if (gebroken || !na || !o.startsWith(QLatin1String("DROP TABLE IF EXISTS IMPO_"))) return false;
            kk::AlleSessiesVerbreken(ander);
            gebroken = true;
            ander.Uitvoeren("update PROJECT set OMSCHRY='Gewijzigd' where ID=3");
            return true;
        };
        u = modImport::Importeer(drie);
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(gebroken);
        QVERIFY(!u.gelukt);
        QCOMPARE(u.melding, QStringLiteral("De verbinding met de database is tijdens het importeren verbroken. De import is gestopt. "
                                           "De projecten zijn intussen op een andere werkplek vervangen of gewijzigd: of de projecten "
                                           "van het bestand zijn ingelezen, is niet meer te zien. Controleer de projecten."));
        QCOMPARE(Getal("select count(*) from PROJECT"), 3);
        QVERIFY(TabelslotVrij());
    }

    // A break at the release of the lock after the import went through: the import is done, and
    // the session that broke is ended before the import returns, so that the lock is free at
    // once, as another workstation sees it. Where the server keeps the session, the session still
    // holds the lock (a session of the test's own stands for it, counted as the one that broke).
    void verbrokenBijLoslaten_data()
    {
        QTest::addColumn<bool>("uitgevoerd");
        QTest::newRow("niet verzonden") << false;
        QTest::newRow("uitgevoerd, antwoord verloren, de sessie houdt het slot") << true;
    }
    void verbrokenBijLoslaten()
    {
        QFETCH(bool, uitgevoerd);
        const QString drie = Schrijf(map, QStringLiteral("drie.txt"), Bestand(3, 3));
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        kk::DbVerbinding houder;
        bool gebroken = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool na) {
            if (gebroken || na != uitgevoerd || !o.startsWith(QLatin1String("DO RELEASE_LOCK"))) return false;
            gebroken = true;
            if (na) {
                houder.Open(db->Verbindingstekst());
                houder.Vraag("select GET_LOCK(CONCAT('kk-tabellen-', MD5(DATABASE())), 0)");
                Verbinding.ProefVerlorenSessie(houder);
            }
            return true;
        };
        const auto u = modImport::Importeer(drie);
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(gebroken);
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        QCOMPARE(ander.Vraag("select IS_FREE_LOCK(CONCAT('kk-tabellen-', MD5(DATABASE())))").rijen.value(0).value(0).toInt(), 1);
        QCOMPARE(Getal("select count(*) from PROJECT"), 3);
    }

    // Another workstation holds the projects in a transaction when the swap begins, longer than a
    // workstation waits for another's lock (cut to a second here): the swap waits until the
    // server ends the other session for its silence, and the import is done.
    void wisselWachtOpAndereWerkplek()
    {
        const QString drie = Schrijf(map, QStringLiteral("drie.txt"), Bestand(3, 3));
        const QString kort = QStringLiteral("SET SESSION lock_wait_timeout=1, innodb_lock_wait_timeout=1");
        Verbinding.Open(db->Verbindingstekst(), {modKnikkaarten::Sessiemodus(), kort});
        const auto terug = qScopeGuard([this] { Verbinding.Open(db->Verbindingstekst(), {modKnikkaarten::Sessiemodus()}); });
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        bool gehouden = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool na) {
            if (gehouden || na || !o.startsWith(QLatin1String("RENAME TABLE"))) return false;
            gehouden = true;
            ander.Uitvoeren("SET SESSION wait_timeout=3");
            ander.BeginTransactie();
            ander.Vraag("SELECT COUNT(*) FROM PROJECT");
            return false;
        };
        modImport::Uitkomst u;
        try {
            u = modImport::Importeer(drie);
        } catch (const kk::DbFout& f) {
            u.melding = f.melding;
        }
        Verbinding.proefonderbreking = nullptr;
        QVERIFY(gehouden);
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        QCOMPARE(Getal("select count(*) from PROJECT"), 3);
        QCOMPARE(Importrestanten(), 0);
    }

    // Line ends of any kind: every record of the file is imported.
    void regeleindenOpDeServer_data()
    {
        QTest::addColumn<QByteArray>("einde");
        QTest::newRow("CR") << QByteArray("\r");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
    }
    void regeleindenOpDeServer()
    {
        QFETCH(QByteArray, einde);
        QByteArray inhoud = Bestand(3, 20);
        inhoud.replace("\r\n", einde);
        const auto u = modImport::Importeer(Schrijf(map, QStringLiteral("einden.txt"), inhoud));
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        QCOMPARE(u.records, 3 * (1 + 1 + 10 + 20));
        QCOMPARE(Getal("select count(*) from PROJECT"), 3);
        QCOMPARE(Getal("select count(*) from KNIKKAART"), 30);
        QCOMPARE(Posten(), 60);
    }

    // Two imports started at once: each one imports or is refused in words, never with a
    // message of the server, and the database ends with the file's records.
    void tweeTegelijk()
    {
        const QString klein = Schrijf(map, QStringLiteral("klein.txt"), Bestand(3, 30));
        for (int ronde = 0; ronde < 10; ++ronde) {
            const auto kinderen = kk::TweeTegelijk({QStringLiteral("--importeer"), db->Naam(), klein});
            QVERIFY(kinderen);
            int gelukt = 0;
            for (const auto& [code, uit] : *kinderen) {
                QVERIFY2(code == 0 || (code == 1 && uit == QString::fromUtf8(kk::schema::BezetMelding())),
                         qPrintable(QStringLiteral("ronde %1, uitgang %2: %3").arg(ronde).arg(code).arg(uit)));
                gelukt += code == 0;
            }
            QVERIFY(gelukt >= 1);
            QCOMPARE(Getal("select count(*) from PROJECT"), 3);
            QCOMPARE(Posten(), 90);
            QCOMPARE(Importrestanten(), 0);
        }
    }

    // A file that passed replaces projects, parts, schedules and post tables whole; a post table
    // whose rows fill more than one statement gets them all.
    void geheel()
    {
        int stukken = 0;
        Verbinding.proefonderbreking = [&stukken](const QString& o, bool uitgevoerd) {
            stukken += !uitgevoerd && o.startsWith(QLatin1String("INSERT INTO IMPN_P00000001 "));
            return false;
        };
        const auto u = modImport::Importeer(groot);
        Verbinding.proefonderbreking = nullptr;
        QVERIFY2(stukken >= 2, qPrintable(QString::number(stukken)));
        QVERIFY2(u.gelukt, qPrintable(u.melding));
        QCOMPARE(u.posten, GrootProjecten * GrootPosten);
        QCOMPARE(Getal("select count(*) from PROJECT"), GrootProjecten);
        QCOMPARE(Getal("select count(*) from ONDERDEEL"), GrootProjecten);
        QCOMPARE(Getal("select count(*) from KNIKKAART"), GrootProjecten * 10);
        QCOMPARE(Posten(), GrootProjecten * GrootPosten);
        QStringList rest;
        for (const QString& t : Tabellen())
            if (t.startsWith("IMP") || t == "P00000777") rest << t;
        QVERIFY2(rest.isEmpty(), qPrintable(rest.join(' ')));
        QCOMPARE(Getal("select count(*) from PROJECT where OMSCHRY like 'Oud%'"), 0);
        // Every post in its project's table and schedule.
        QCOMPARE(Getal(QStringLiteral("select count(*) from P%1 p join KNIKKAART k on k.ID=p.KKID join ONDERDEEL o on o.ID=k.ONDID "
                                      "where o.KOPID=%2")
                           .arg(GrootProjecten, 8, 10, QLatin1Char('0'))
                           .arg(GrootProjecten)),
                 GrootPosten);
        const auto a = Verbinding.Vraag("select BESTEMMING,DEEL1,SOORT,EGEWICHT from P00000001 where NUMID='0001'");
        QCOMPARE(a.rijen.size(), 1);
        QCOMPARE(a.rijen[0][0].toString(), QStringLiteral("Vloer 'A' \\ \"B\""));
        QCOMPARE(a.rijen[0][2].toString(), QStringLiteral("N"));
        QCOMPARE(a.rijen[0][3].toDouble(), 12.5);
        const auto staaf = Verbinding.Vraag("select DEEL1 from P00000001 where NUMID='0005'");
        QCOMPARE(staaf.rijen.value(0).value(0).toString().mid(42, 5), QStringLiteral("100,5"));
    }

    // The set-up form's right click reads "Exports.txt" of the current folder, with its code page.
    void scherm()
    {
        QTemporaryDir hier;
        const QString oud = QDir::currentPath();
        QDir::setCurrent(hier.path());
        QByteArray b = Windows1252(Boven());
        b[6] = char(0xD8);  // Ø
        Schrijf(hier, QStringLiteral("Exports.txt"), b);
        kk::NepDialogen dialogen;
        frmSetup::Import = kk::schema::ImportVanuitSetup;
        {
            frmSetup f;
            f.Importeren();
            QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
            QVERIFY(f.lblImport->isHidden());
        }
        QCOMPARE(Verbinding.Vraag("select OMSCHRY from PROJECT").rijen.value(0).value(0).toString(), QStringLiteral("Øroject 0001"));
        QCOMPARE(Tabellen().filter(QRegularExpression("^P0")), QStringList{"P00000001"});

        Schrijf(hier, QStringLiteral("Exports.txt"),
                Windows1252(Boven() << Regel('S', 291, {{2, QStringLiteral("0001")}, {9, QStringLiteral("099")}})));
        {
            frmSetup f;
            f.lblImport->show();
            f.Importeren();
            QCOMPARE(dialogen.berichten, QStringList{"Regel 4: Vormteken 099 niet aanwezig"});
            QVERIFY(!f.lblImport->isHidden());
        }

        // No file: where it was looked for, and that the set-up closes.
        QFile::remove(hier.filePath(QStringLiteral("Exports.txt")));
        dialogen.berichten.clear();
        {
            frmSetup f;
            f.lblImport->show();
            f.Importeren();
            QCOMPARE(dialogen.berichten,
                     QStringList{QStringLiteral("Exports.txt is niet gevonden in de map %1\nDe installatie wordt nu gesloten.")
                                     .arg(QDir::toNativeSeparators(QDir::current().absolutePath()))});
        }
        QDir::setCurrent(oud);
    }

    void cleanupTestCase() { db.reset(); }

private:
    std::unique_ptr<kk::Testdatabase> db;
    QTemporaryDir map;
    // The break cases of an import of 3 projects onto 2: every table before and after, and the
    // statement that swaps.
    QStringList overalOud, overalNieuw;
    int overalWissel = -1;
    // The large file: its projects' post tables take more than one statement's worth of rows each.
    static constexpr int GrootProjecten = 4, GrootPosten = 10000;
    QString groot;
};

// With "--importeer database file [statement]" the executable is an import that the test starts
// twice at once, or one that kills itself.
int main(int argc, char** argv)
{
    if ((argc == 4 || argc == 5) && QByteArray(argv[1]) == "--importeer") {
        const QString bestand = QString::fromLocal8Bit(argv[3]);
        // A fifth argument is how a statement begins: the process kills itself once the server
        // has carried out the first such statement.
        const QString doodNa = argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString();
        return kk::DraaiAlsKind(argc, argv, QString::fromLocal8Bit(argv[2]), [&] {
            if (!doodNa.isEmpty())
                Verbinding.proefonderbreking = [&](const QString& o, bool uitgevoerd) {
                    if (uitgevoerd && o.startsWith(doodNa)) std::raise(SIGKILL);
                    return false;
                };
            const auto u = modImport::Importeer(bestand);
            return std::pair{u.gelukt, u.melding};
        });
    }
    kk::Toepassing app(argc, argv);
    TstImport t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_import.moc"
