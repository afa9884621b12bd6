#include "Commitbreuk.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "core/Opslag.h"
#include "schema/Buitenbestand.h"
#include "schema/Codepagina.h"
#include "shapes/Staafgereedschap.h"
#include "shapes/frmStaaf.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kk;
using namespace kk::vormen;
using namespace modKnikkaarten;

namespace {
const QString GraadStaafgereedschap = QStringLiteral("\u00B0");

// A record of the current layout whose fields are told apart: twelve characters of
// coordinates, the five label positions, then the rest up to 70.
QString Record(const QString& labels, QChar rest = u'r')
{
    return QStringLiteral("123456789012") + labels + QString(70 - 12 - 30, rest);
}

// A record of the older layout: fourteen three-digit coordinates with separators, a blank and
// 27 further characters.
QString OudRecord(int begin)
{
    QStringList c;
    for (int i = 0; i < 14; ++i) c << QStringLiteral("%1").arg(begin + i, 3, 10, QLatin1Char('0'));
    return c.join(u',') + u' ' + QStringLiteral("+90") + GraadStaafgereedschap + QString(21, u' ') + QStringLiteral("JN");
}
QString NieuwRecord(int begin)
{
    QString c;
    for (int i = 0; i < 14; ++i) c += QStringLiteral("%1").arg(begin + i, 3, 10, QLatin1Char('0'));
    return c + u' ' + QStringLiteral("+90") + GraadStaafgereedschap + QString(21, u' ') + QStringLiteral("JN");
}

QStringList Catalogus()
{
    QStringList rijen;
    for (const auto& r : Verbinding.Vraag("select ID, NUMID, DEEL1, DEEL2, DEEL3, DEEL4 from STAAF order by ID").rijen) {
        QStringList v;
        for (const QVariant& x : r) v << VariantTekst(x);
        rijen << v.join(u'|');
    }
    return rijen;
}

void Vul(const QList<Staafregel>& regels)
{
    Uitvoeren("delete from STAAF");
    for (const Staafregel& s : regels) {
        const QString t = s.figuur;
        Uitvoeren("insert into STAAF (ID, NUMID, DEEL1, DEEL2, DEEL3, DEEL4) values (?,?,?,?,?,?)",
                  {s.id, s.nummer, t.mid(0, 210), t.mid(210, 210), t.mid(420, 210), t.mid(630, 70)});
    }
}

void Schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhoud);
}

// A shape of ten records whose third column ends in blanks, so that the columns only come
// back in place when each is filled to its width.
QString VolleVorm()
{
    QString t;
    for (int k = 1; k <= 10; ++k) t += Record(QStringLiteral("%1").arg(k, 30, 10, QLatin1Char('0')));
    t.replace(625, 5, QString(5, u' '));
    return t;
}

const QList<Staafregel> Begin{
    {3, "001", Record("111222333444555666777888999000") + Record("abcdefghijklmnopqrstuvwxyz0123")},
    {7, "002", NieuwRecord(5) + NieuwRecord(30)},
    {12, "010", VolleVorm()},
};

// A line as the save writes it: the shape filled to 700 characters.
QString HeleRegel(const Staafregel& r)
{
    return SchrijfStaafregel({r.id, r.nummer, r.figuur.leftJustified(700)});
}

QByteArray Bytes(const QStringList& regels, bool utf8)
{
    const QString t = regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return utf8 ? t.toUtf8() : modCodepagina::NaarWindows1252(t);
}

// Catalogue files in Windows-1252 whose pair of letters is also a character of UTF-8 (a capital
// accented letter, "ß" or "Ø" before a byte 0x80-0xBF), in UTF-8, and of both: the lines each
// means, or the refusal.
void Tekensetrijen()
{
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<QStringList>("regels");  // as the file means them; empty when refused
    QTest::addColumn<QString>("melding");
    const std::pair<const char*, const char*> paren[] = {
        {"d8 bd", "\xD8\xBD"}, {"c9 b0", "\xC9\xB0"}, {"c4 a9", "\xC4\xA9"},
        {"df 96", "\xDF\x96"}, {"df 93", "\xDF\x93"}, {"d8 a0", "\xD8\xA0"},
    };
    for (const auto& [naam, bytes] : paren) {
        const QString paar = modCodepagina::VanWindows1252(QByteArrayView(bytes));
        const QString a = HeleRegel({1, "001", Record(paar + QString(28, u'l'))});
        const QString b = HeleRegel({2, "002", Record(QString(30, u'2')) + Record(QString(30, u'3'))});
        const QString c = HeleRegel({3, "003", Record(QString(30, u'4'))});
        const QString graden = HeleRegel({2, "002", NieuwRecord(5) + NieuwRecord(30)});  // "°": an accent of its own
        auto rij = [naam](const char* wat, const QStringList& regels) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(naam), QLatin1String(wat))))
                << Bytes(regels, false) << regels << QString();
        };
        rij("alleen het paar", {a, b, c});
        rij("met andere accenten", {a, graden, c});
        rij("alleen het paar, opgevuld met blanco's", {a + "   ", b + "   ", c + "   "});
        rij("het paar in het nummer", {HeleRegel({1, "0" + paar, Record(QString(30, u'1'))}), b, c});
        rij("regels tot het laatste record",
            {SchrijfStaafregel({1, "001", Record(paar + QString(28, u'l'))}), SchrijfStaafregel({3, "003", Record(QString(30, u'4'))})});
        rij("een regel", {a});
        QTest::newRow(qPrintable(QStringLiteral("%1: met een afgekapte regel").arg(QLatin1String(naam))))
            << Bytes({a, b, c.left(92)}, false) << QStringList()
            << "Regel 3: de regel heeft 92 van de 722 tekens die elke andere regel heeft";
        QTest::newRow(qPrintable(QStringLiteral("%1: met een regel in UTF-8").arg(QLatin1String(naam))))
            << modCodepagina::NaarWindows1252(a + "\r\n") + graden.toUtf8() + "\r\n" + modCodepagina::NaarWindows1252(c + "\r\n")
            << QStringList()
            << "Regel 1: deze regel past alleen als Windows-1252-tekst, regel 2 past alleen als UTF-8-tekst: het "
               "bestand mengt twee tekensets";
    }
    // The save's own file: UTF-8, its degree signs of two bytes, and a UTF-8 "Ø½" in a shape.
    const QStringList utf8 = {HeleRegel({1, "001", Record(QStringLiteral("\u00D8\u00BD") + QString(28, u'l'))}),
                              HeleRegel({2, "002", NieuwRecord(5) + NieuwRecord(30)}), HeleRegel({3, "003", NieuwRecord(7)})};
    QTest::newRow("UTF-8") << Bytes(utf8, true) << utf8 << QString();
    QTest::newRow("UTF-8, opgevuld met blanco's") << Bytes({utf8[0] + "  ", utf8[1] + "  ", utf8[2] + "  "}, true)
                                                  << QStringList{utf8[0] + "  ", utf8[1] + "  ", utf8[2] + "  "} << QString();
    QTest::newRow("UTF-8 met een losse byte")
        << utf8[0].toUtf8() + "\r\n" + modCodepagina::NaarWindows1252(utf8[1] + "\r\n") + utf8[2].toUtf8() << QStringList()
        << "Regel 2: deze regel is geen UTF-8-tekst, maar regel 1 wel: het bestand mengt twee tekensets";
    const QByteArray heel = Bytes(utf8, true);
    QTest::newRow("UTF-8 afgekapt in een teken") << heel.left(heel.lastIndexOf("\xC2\xB0") + 1) << QStringList()
                                                 << "Regel 3: het bestand houdt op midden in een UTF-8-teken; het is afgekapt";
    // Shapes without segments in a file whose lines end where their text does: a number of
    // Windows-1252 pairs, or of UTF-8 characters, fits both readings, and nothing else in the
    // file tells which; a number that one reading leaves blank has the other.
    const QString eerste = SchrijfStaafregel({1, "001", Record(QString(30, u'1'))});
    const QString refusal = QStringLiteral("Regel 2: deze regel past als UTF-8-tekst en als Windows-1252-tekst, met andere velden");
    for (const char* nummer : {"\u00C3\u00A9", "\u00E2\u20AC\u201D"})
        QTest::newRow(qPrintable(QStringLiteral("zonder vorm, Windows-1252 \"%1\" als nummer").arg(QString::fromUtf8(nummer))))
            << Bytes({eerste, QStringLiteral("         2") + QString::fromUtf8(nummer)}, false) << QStringList() << refusal;
    // Filled to their width as the save writes them, the lines tell no more: read as UTF-8 the
    // pair's line is a character short of every other, as a UTF-8 line filled by characters is
    // a byte longer read as Windows-1252.
    for (const char* nummer : {"\u00C3\u00A9", "\u00E2\u20AC\u201D"}) {
        const QStringList heel = {HeleRegel({1, "001", Record(QString(30, u'1'))}), HeleRegel({2, QString::fromUtf8(nummer), {}})};
        QTest::newRow(qPrintable(QStringLiteral("zonder vorm, Windows-1252 \"%1\" als nummer, hele regels").arg(QString::fromUtf8(nummer))))
            << Bytes(heel, false) << QStringList() << refusal;
    }
    const QStringList hardeSpatie = {eerste, QStringLiteral("         2\u00C2\u00A0")};
    QTest::newRow("zonder vorm, Windows-1252 \"Â\" en een harde spatie als nummer") << Bytes(hardeSpatie, false) << hardeSpatie
                                                                                   << QString();
    for (const char* nummer : {"X\U0001F600", "\u00E9", "\u2014"})
        QTest::newRow(qPrintable(QStringLiteral("zonder vorm, UTF-8 \"%1\" als nummer").arg(QString::fromUtf8(nummer))))
            << Bytes({eerste, QStringLiteral("         2") + QString::fromUtf8(nummer)}, true) << QStringList() << refusal;
    // Lines as the save writes them: a number of a character outside the basic plane, the
    // lines filled by characters.
    const QStringList buiten = {HeleRegel({1, "001", Record(QString(30, u'1'))}), HeleRegel({2, QStringLiteral("X\U0001F600"), {}}),
                                HeleRegel({3, QStringLiteral("\U0001F600\u00E9"), Record(QString(30, u'3'))})};
    QTest::newRow("UTF-8, hele regels, nummers buiten het basisvlak") << Bytes(buiten, true) << buiten << QString();
}
} // namespace

class TstStaafgereedschap : public QObject {
    Q_OBJECT
    NepDialogen dialogen;
    std::unique_ptr<Testdatabase> db;

private slots:
    void initTestCase()
    {
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<Testdatabase>("vormen_gereedschap", QStringList{"STAAF", "TALEN", "WAARDES"});
        QVERIFY(db->ok());
    }
    void cleanupTestCase() { db.reset(); }

    // ---- label swap ----

    void omdraaien_data()
    {
        QTest::addColumn<QString>("figuur");
        QTest::addColumn<QString>("verwacht");
        const QString a = Record("111222333444555666777888999000");
        const QString b = Record("222111444333666555888777000999");
        QTest::newRow("een record") << a << b.leftJustified(700);
        QTest::newRow("twee records") << a + a << (b + b).leftJustified(700);
        QTest::newRow("stuk na het laatste record blijft") << a + "12345" << (b + "12345").leftJustified(700);
        QTest::newRow("korter dan een record") << QStringLiteral("123456789012111222") << QStringLiteral("123456789012111222").leftJustified(700);
        QTest::newRow("leeg") << QString() << QString(700, u' ');
    }
    void omdraaien()
    {
        QFETCH(QString, figuur);
        QFETCH(QString, verwacht);
        QCOMPARE(Omdraaien(figuur), verwacht);
        QCOMPARE(Draaiom("abcdef"), QStringLiteral("defabc"));
        // Swapping twice gives a shape of whole records back, filled to its stored length.
        if (figuur.size() % 70 == 0) QCOMPARE(Omdraaien(Omdraaien(figuur)), figuur.leftJustified(700));
    }

    // The catalogue tools write every shape at once: one whose COMMIT loses its answer says what
    // the server holds; one broken before it says at once that nothing changed. Swapped again
    // after an outcome nobody could tell, the labels are looked for first, not turned back.
    void gereedschapNaBreuk_data()
    {
        QTest::addColumn<QString>("werk");
        QTest::addColumn<bool>("uitgevoerd");
        for (const char* werk : {"omdraaien", "terughalen"})
            for (bool uitgevoerd : {true, false})
                QTest::addRow("%s, %s", werk, uitgevoerd ? "antwoord verloren" : "niet verzonden") << QString(werk)
                                                                                                   << uitgevoerd;
    }
    void gereedschapNaBreuk()
    {
        QFETCH(QString, werk);
        QFETCH(bool, uitgevoerd);
        Vul(Begin);
        QTemporaryDir map;
        const QString pad = map.filePath("STAAF.TXT");
        QByteArray inhoud;
        for (int i = 1; i <= 5; ++i)
            inhoud += SchrijfStaafregel({i, QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), NieuwRecord(i)}).toUtf8() + "\r\n";
        Schrijf(pad, inhoud);
        const QStringList voor = Catalogus();
        QStringList na;
        if (werk == "omdraaien") {
            std::optional<Openstaand<int>> geen;
            DraaiAlleLabels(Verbinding, geen);
            na = Catalogus();
            DraaiAlleLabels(Verbinding, geen);
        } else {
            HaalStavenTerug(Verbinding, pad);
            na = Catalogus();
            Vul(Begin);
        }
        std::optional<Openstaand<int>> onbeslist;
        Opslaguitkomst u;
        {
            Sessiebreuk breuk(Verbinding, db->Verbindingstekst(), "COMMIT", uitgevoerd);
            u = werk == "omdraaien" ? Opslaguitkomst(DraaiAlleLabels(Verbinding, onbeslist))
                                    : Opslaguitkomst(HaalStavenTerug(Verbinding, pad));
            QVERIFY(breuk.gebroken);
        }
        QCOMPARE(u.stand, uitgevoerd ? Opslagstand::Bewaard : Opslagstand::NietBewaard);
        QCOMPARE(u.naBreuk, uitgevoerd);
        QVERIFY(!onbeslist);
        QCOMPARE(Catalogus(), uitgevoerd ? na : voor);
    }

    void labelsOmdraaienInDeCatalogus()
    {
        Vul(Begin);
        std::optional<Openstaand<int>> onbeslist;
        QCOMPARE(DraaiAlleLabels(Verbinding, onbeslist).waarde, 3);
        const auto r = Verbinding.Vraag("select DEEL1 from STAAF where ID = 3").rijen;
        QCOMPARE(VariantTekst(r.first().value(0)),
                 Record("222111444333666555888777000999") + Record("defabcjklghipqrmnovwxstu123yz0"));
        QCOMPARE(DraaiAlleLabels(Verbinding, onbeslist).waarde, 3);
        Vul(Begin);
        const QStringList voor = Catalogus();
        DraaiAlleLabels(Verbinding, onbeslist);
        DraaiAlleLabels(Verbinding, onbeslist);
        QCOMPARE(Catalogus(), voor);
    }

    // ---- older layout ----

    void oudeLayout_data()
    {
        QTest::addColumn<QString>("oud");
        QTest::addColumn<QString>("nieuw");  // empty: left as it is
        QTest::newRow("een record") << OudRecord(1) << (NieuwRecord(1) + QString(70, u' '));
        QTest::newRow("twee records") << OudRecord(1) + OudRecord(100)
                                      << (NieuwRecord(1) + NieuwRecord(100) + QString(70, u' '));
        QTest::newRow("punten blijven") << QStringLiteral("1.5/2 ") + QString(27, u'x')
                                        << (QStringLiteral("1.52 ") + QString(27, u'x') + QString(70, u' '));
        QString elf, tien;
        for (int k = 0; k < 11; ++k) elf += OudRecord(k);
        for (int k = 0; k < 10; ++k) tien += NieuwRecord(k);
        QTest::newRow("ten hoogste 700 tekens") << elf << tien;
        QTest::newRow("geen blanco na de coordinaten") << QStringLiteral("001,002,003") << QString();
    }
    void oudeLayout()
    {
        QFETCH(QString, oud);
        QFETCH(QString, nieuw);
        const auto uit = ZetOudeLayoutOm(oud);
        if (nieuw.isEmpty()) {
            QVERIFY(!uit);
        } else {
            QVERIFY(uit);
            QCOMPARE(*uit, nieuw);
        }
    }

    void oudeStavenOmzetten()
    {
        const QString goed = Record("111222333444555666777888999000");
        Vul({{1, "001", OudRecord(1) + OudRecord(20)}, {2, "002", goed}, {3, "003", "001,002,003"}, {4, "004", ""}});
        const auto uitkomst = ZetOudeStavenOm(Verbinding).waarde;
        QCOMPARE(uitkomst.omgezet, 1);
        QCOMPARE(uitkomst.overgeslagen, 1);
        const auto r = Verbinding.Vraag("select ID, concat(DEEL1, DEEL2, DEEL3, DEEL4) from STAAF order by ID").rijen;
        QCOMPARE(VariantTekst(r[0][1]), NieuwRecord(1) + NieuwRecord(20));
        QCOMPARE(VariantTekst(r[1][1]), goed);
        QCOMPARE(VariantTekst(r[2][1]), QStringLiteral("001,002,003"));
        QCOMPARE(VariantTekst(r[3][1]), QString());
        // A second run finds nothing left of the older layout.
        QCOMPARE(ZetOudeStavenOm(Verbinding).waarde.omgezet, 0);
    }

    // ---- segment list ----

    void segmentlijst_data()
    {
        QTest::addColumn<QString>("figuur");
        QTest::addColumn<QStringList>("lijst");
        const QString r = QString(42, u'A') + QString(25, u'B') + QStringLiteral("CCC");
        const QString regel = QString(42, u'A') + u'-' + QString(25, u'B') + QStringLiteral("-CCC");
        QTest::newRow("leeg") << QString() << QStringList();
        QTest::newRow("een") << r << QStringList{"01: " + regel};
        QTest::newRow("tien") << r.repeated(10) << [&] {
            QStringList l;
            for (int k = 1; k <= 10; ++k) l << QStringLiteral("%1: ").arg(k, 2, 10, QLatin1Char('0')) + regel;
            return l;
        }();
        QTest::newRow("afgerond naar beneden") << r + QString(30, u'x') << QStringList{"01: " + regel};
        QTest::newRow("afgerond naar boven") << r + QString(40, u'x')
                                              << QStringList{"01: " + regel, "02: " + QString(40, u'x') + "--"};
    }
    void segmentlijst()
    {
        QFETCH(QString, figuur);
        QFETCH(QStringList, lijst);
        QCOMPARE(Segmentlijst(figuur), lijst);
    }

    // ---- the file ----

    void staafregels_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("foutregel");  // 0: good; -1: refused without a line
        QTest::addColumn<int>("aantal");
        const QString a = SchrijfStaafregel({1, "001", Record(QString(30, u'1'))});
        const QString b = SchrijfStaafregel({2, "002", Record(QString(30, u'2')) + NieuwRecord(5)});
        QTest::newRow("CR LF") << a + "\r\n" + b + "\r\n" << 0 << 2;
        QTest::newRow("LF, geen laatste regeleinde") << a + "\n" + b << 0 << 2;
        QTest::newRow("CR") << a + "\r" + b + "\r" << 0 << 2;
        QTest::newRow("CR, geen laatste regeleinde") << a + "\r" + b << 0 << 2;
        QTest::newRow("lege regels tellen niet") << "\r\n" + a + "\r\n\r\n" + b << 0 << 2;
        QTest::newRow("zonder vorm") << SchrijfStaafregel({5, "005", ""}) << 0 << 1;
        QTest::newRow("ID geen getal") << a + "\r\n" + "       12x002         vorm" << 2 << 0;
        QTest::newRow("ID leeg") << QStringLiteral("          001         vorm") << 1 << 0;
        QTest::newRow("ID nul") << SchrijfStaafregel({0, "001", "vorm"}) << 1 << 0;
        QTest::newRow("ID negatief") << QStringLiteral("        -1001         vorm") << 1 << 0;
        QTest::newRow("ID te groot") << SchrijfStaafregel({2147483648LL, "001", "vorm"}) << 1 << 0;
        QTest::newRow("nummer ontbreekt") << a + "\r\n" + "         3" << 2 << 0;
        QTest::newRow("ID dubbel") << a + "\r\n" + b + "\r\n" + SchrijfStaafregel({1, "003", ""}) << 3 << 0;
        QTest::newRow("vorm te lang") << SchrijfStaafregel({1, "001", QString(701, u'x')}) << 1 << 0;
        QTest::newRow("vorm van 700 met blanco's erachter") << SchrijfStaafregel({1, "001", QString(700, u'x') + "   "}) << 0 << 1;
        // A shape is whole records of 70: a cut last line, or a record short of its end.
        QTest::newRow("laatste regel afgekapt") << a + "\r\n" + b.left(22 + 82) << 2 << 0;
        QTest::newRow("laatste regel afgekapt, met regeleinde") << a + "\r\n" + b.left(22 + 82) + "\r\n" << 2 << 0;
        QTest::newRow("vorm van 69") << SchrijfStaafregel({1, "001", QString(69, u'x')}) << 1 << 0;
        // A control character stored in a shape is none of its fields.
        QString nul = b;
        nul[40] = QChar(0);
        QTest::newRow("NUL in een vorm") << a + "\r\n" + nul << 2 << 0;
        QTest::newRow("tab in een vorm") << QString(a).replace(30, 1, u'\t') << 1 << 0;
        QTest::newRow("stuurteken 0x81 in een vorm") << QString(a).replace(30, 1, QChar(0x81)) << 1 << 0;
        QTest::newRow("leeg bestand") << QString() << -1 << 0;
        QTest::newRow("alleen regeleinden") << QStringLiteral("\r\n\r\n") << -1 << 0;
        QTest::newRow("regels van blanco's") << a + "\r\n      \r\n" + b + "\r\n" + QString(30, u' ') << 0 << 2;
        // Lines as the save writes them, each shape filled to 700: where every other line is
        // whole, a shorter one was cut, also on a record boundary or before its shape.
        auto heel = [](qint64 id, const QString& figuur) { return SchrijfStaafregel({id, "00" + QString::number(id), figuur.leftJustified(700)}); };
        const QString h1 = heel(1, Record(QString(30, u'1'))), h2 = heel(2, Record(QString(30, u'2')));
        const QString h3 = heel(3, Record(QString(30, u'3')) + NieuwRecord(5));
        QTest::newRow("hele regels") << h1 + "\r\n" + h2 + "\r\n" + h3 + "\r\n" << 0 << 3;
        for (int lengte : {721, 22 + 70, 22, 13, 12, 11})
            QTest::newRow(qPrintable(QStringLiteral("hele regels, de laatste afgekapt tot %1").arg(lengte)))
                << h1 + "\r\n" + h2 + "\r\n" + h3.left(lengte) << 3 << 0;
        QTest::newRow("hele regels, de middelste afgekapt") << h1 + "\r\n" + h3.left(92) + "\r\n" + h2 << 2 << 0;
        QTest::newRow("een hele regel en een korte") << h1 + "\r\n" + b << 2 << 0;
        // One line alone has no other to be measured by.
        QTest::newRow("een regel, afgekapt op een recordgrens") << h3.left(92) << 0 << 1;
        // The ID is digits with blanks around them; a no-break space is no blank.
        QTest::newRow("ID met harde spaties") << QString(9, QChar(0xA0)) + "4" + QStringLiteral("004") << 1 << 0;
        QTest::newRow("ID met een harde spatie erachter") << QString(8, u' ') + "4" + QChar(0xA0) + QStringLiteral("004") << 1 << 0;
        // Positions count characters: a number of one character outside the basic plane takes
        // one position of the twelve, and the shape after it stands in place.
        QTest::newRow("nummer met een teken buiten het basisvlak")
            << heel(1, Record(QString(30, u'1'))) + "\r\n" + QString(9, u' ') + "2" + QStringLiteral("X\U0001F600") + QString(10, u' ')
                   + Record(QString(30, u'2')).leftJustified(700)
            << 0 << 2;
    }
    void staafregels()
    {
        QFETCH(QString, tekst);
        QFETCH(int, foutregel);
        QFETCH(int, aantal);
        const Staafinhoud inhoud = LeesStaafregels(schema::LeesBuitenbestand(tekst.toUtf8()).regels);
        QCOMPARE(inhoud.Goed(), foutregel == 0);
        QCOMPARE(inhoud.foutregel, std::max(foutregel, 0));
        QCOMPARE(inhoud.regels.size(), aantal);
        if (foutregel > 0) QVERIFY2(inhoud.fout.startsWith(QStringLiteral("Regel %1: ").arg(foutregel)), qPrintable(inhoud.fout));
        if (foutregel != 0) QVERIFY(!inhoud.fout.isEmpty());
    }

    void regelIndeling()
    {
        const Staafregel r{42, "007", NieuwRecord(5)};
        const QString regel = SchrijfStaafregel(r);
        QCOMPARE(regel, QStringLiteral("        42007         ") + NieuwRecord(5));
        QCOMPARE(LeesStaafregels({regel}).regels, QList<Staafregel>{r});
    }

    void bewarenEnTerughalen()
    {
        Vul(Begin);
        const QStringList voor = Catalogus();
        QTemporaryDir map;
        const QString pad = map.filePath("STAAF.TXT");
        int aantal = 0;
        QVERIFY(BewaarStaven(Verbinding, pad, &aantal));
        QCOMPARE(aantal, 3);
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhoud = f.readAll();
        f.close();
        // Every line whole, its shape filled to 700, so that a cut line shows.
        QVERIFY(inhoud.startsWith(SchrijfStaafregel({Begin[0].id, Begin[0].nummer, Begin[0].figuur.leftJustified(700)}).toUtf8() + "\r\n"));
        QCOMPARE(inhoud.count("\r\n"), 3);
        for (const QByteArray& regel : inhoud.split('\n').mid(0, 3)) QCOMPARE(QString::fromUtf8(regel).size(), 722 + 1);

        // The catalogue changes; the restore brings it back whole, with its IDs.
        Uitvoeren("delete from STAAF where ID = 7");
        Uitvoeren("update STAAF set DEEL1 = 'anders' where ID = 3");
        Uitvoeren("insert into STAAF (ID, NUMID, DEEL1) values (20, '020', 'nieuw')");
        const auto r = HaalStavenTerug(Verbinding, pad).waarde;
        QCOMPARE(int(r.fout), int(Terughaalfout::Geen));
        QCOMPARE(r.aantal, 3);
        QCOMPARE(Catalogus(), voor);
        QVERIFY(!Verbinding.InTransactie());

        // What the restore wrote saves to the same file again.
        const QString tweede = map.filePath("tweede.txt");
        QVERIFY(BewaarStaven(Verbinding, tweede));
        QFile g(tweede);
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), inhoud);
    }

    void slechtBestandLaatCatalogusStaan_data()
    {
        QTest::addColumn<QByteArray>("inhoud");  // empty with bestaat false: no file
        QTest::addColumn<bool>("bestaat");
        QTest::addColumn<QString>("melding");
        const QString vorm = Record(QString(30, u'v'));
        const QByteArray a = SchrijfStaafregel({1, "001", vorm}).toUtf8() + "\r\n";
        QTest::newRow("slechte laatste regel") << a + a.mid(0, 9) + "x002\r\n" << true << "Regel 2: ";
        QTest::newRow("dubbel ID") << a + a << true << "Regel 2: ";
        // Numbers are one shape when the server holds them equal, as STAAF's collation compares.
        auto regels = [](const QList<Staafregel>& r) {
            QByteArray b;
            for (const Staafregel& x : r) b += SchrijfStaafregel(x).toUtf8() + "\r\n";
            return b;
        };
        QTest::newRow("nummer dubbel") << a + regels({{3, "001", ""}}) << true << "Regel 2: het nummer 001 staat er al eerder in";
        QTest::newRow("nummer dubbel in andere letters")
            << a + SchrijfStaafregel({2, "V1", vorm}).toUtf8() + "\r\n" + SchrijfStaafregel({3, "v1", vorm}).toUtf8()
            << true << "Regel 3: het nummer v1 staat er al eerder in";
        QTest::newRow("nummer met accent")
            << regels({{9, "1\u00C91", vorm}, {2, "002", ""}, {4, "003", ""}, {1, "1E1", vorm}}) << true
            << "Regel 4: het nummer 1E1 staat er al eerder in";
        QTest::newRow("S en sz, de eerste dubbele telt")
            << regels({{5, "S", vorm}, {6, "T", ""}, {7, "\u00DF", vorm}, {8, "t", ""}}) << true
            << "Regel 3: het nummer \u00DF staat er al eerder in";
        QTest::newRow("leeg bestand") << QByteArray() << true << "Het bestand bevat geen staafsymbolen";
        // The last line cut (a failed copy): shape 077 with 82 of its 140 characters.
        const QByteArray twee = SchrijfStaafregel({77, "077", NieuwRecord(5) + NieuwRecord(30)}).toUtf8();
        QTest::newRow("laatste regel afgekapt") << a + twee.left(22 + 83) << true
                                                << "Regel 2: het vormfiguur heeft 82 tekens, geen veelvoud van 70";
        QByteArray nul = twee;
        nul[60] = '\0';
        QTest::newRow("NUL in een vorm") << a + nul + "\r\n" << true << "Regel 2: teken 61 is een stuurteken (code 0)";
        QTest::newRow("UTF-8-kenmerk voor Windows-1252")
            << "\xEF\xBB\xBF" + a + modCodepagina::NaarWindows1252(QString::fromUtf8(twee)) << true
            << "Regel 2: het bestand begint als UTF-8-tekst, maar deze regel is geen UTF-8";
        // The save's lines are whole: the last one cut on a record boundary, before the shape,
        // inside the number.
        auto heel = [](const Staafregel& r) {
            return SchrijfStaafregel({r.id, r.nummer, r.figuur.leftJustified(700)});
        };
        const QByteArray h1 = heel({1, "001", vorm}).toUtf8() + "\r\n";
        const QString h2 = heel({77, "077", NieuwRecord(5) + NieuwRecord(30)});
        for (int lengte : {22 + 70, 22, 13, 12, 11})
            QTest::newRow(qPrintable(QStringLiteral("hele regels, de laatste afgekapt tot %1").arg(lengte)))
                << h1 + h2.left(lengte).toUtf8() << true
                << QStringLiteral("Regel 2: de regel heeft %1 van de 722 tekens die elke andere regel heeft").arg(lengte);
        // A file of two character sets, and two files in one.
        QTest::newRow("UTF-8 met een regel in Windows-1252")
            << h2.toUtf8() + "\r\n" + modCodepagina::NaarWindows1252(heel({78, "078", NieuwRecord(7)})) + "\r\n" << true
            << "Regel 2: deze regel is geen UTF-8-tekst, maar regel 1 wel: het bestand mengt twee tekensets";
        QTest::newRow("Ctrl-Z tussen twee bestanden") << h1 + "\x1A" + h2.toUtf8() << true
                                                      << "Regel 2: er staat een Ctrl-Z (het einde van een bestand) midden in";
        QTest::newRow("geen bestand") << QByteArray() << false << "Bestand kan niet worden geopend";
    }
    void slechtBestandLaatCatalogusStaan()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, bestaat);
        QFETCH(QString, melding);
        Vul(Begin);
        const QStringList voor = Catalogus();
        QTemporaryDir map;
        const QString pad = map.filePath("STAAF.TXT");
        if (bestaat) Schrijf(pad, inhoud);
        const auto r = HaalStavenTerug(Verbinding, pad).waarde;
        QVERIFY(r.fout != Terughaalfout::Geen);
        QVERIFY2(r.melding.startsWith(melding), qPrintable(r.melding));
        QCOMPARE(Catalogus(), voor);
    }

    // A file is read in the character set under which its lines have the length of the save's
    // lines; a refused one leaves the catalogue as it was, an accepted one restores every shape
    // as the file means it.
    void tekensets_data() { Tekensetrijen(); }
    void tekensets()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QStringList, regels);
        QFETCH(QString, melding);
        QStringList verwacht;
        if (melding.isEmpty()) {
            const Staafinhoud waarheid = LeesStaafregels(regels);
            QVERIFY2(waarheid.Goed(), qPrintable(waarheid.fout));
            Vul(waarheid.regels);
            verwacht = Catalogus();
        }
        Vul(Begin);
        const QStringList voor = Catalogus();
        QTemporaryDir map;
        const QString pad = map.filePath("STAAF.TXT");
        Schrijf(pad, inhoud);
        const auto r = HaalStavenTerug(Verbinding, pad).waarde;
        if (!melding.isEmpty()) {
            QVERIFY(r.fout != Terughaalfout::Geen);
            QVERIFY2(r.melding.startsWith(melding), qPrintable(r.melding));
            QCOMPARE(Catalogus(), voor);
            return;
        }
        QVERIFY2(r.fout == Terughaalfout::Geen, qPrintable(r.melding));
        QCOMPARE(r.aantal, int(regels.size()));
        QCOMPARE(Catalogus(), verwacht);
    }

    // A file with CR alone at its line ends restores every shape.
    void terughalenMetCR()
    {
        Vul(Begin);
        QTemporaryDir map;
        const QString pad = map.filePath("STAAF.TXT");
        QVERIFY(BewaarStaven(Verbinding, pad));
        const QStringList voor = Catalogus();
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray inhoud = f.readAll();
        f.close();
        inhoud.replace("\r\n", "\r");
        Schrijf(pad, inhoud);
        Uitvoeren("delete from STAAF where ID = 7");
        const auto r = HaalStavenTerug(Verbinding, pad).waarde;
        QCOMPARE(int(r.fout), int(Terughaalfout::Geen));
        QCOMPARE(r.aantal, 3);
        QCOMPARE(Catalogus(), voor);
    }

    // The file saved again by an editor: in UTF-8 with a byte-order mark, or in the shop's
    // Windows code page, with a Ctrl-Z at its end; the degree signs of the angles come back.
    void terughalenInAndereCodering_data()
    {
        QTest::addColumn<QByteArray>("bom");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QByteArray>("eind");
        QTest::newRow("UTF-8 met kenmerk") << QByteArray("\xEF\xBB\xBF") << false << QByteArray();
        QTest::newRow("UTF-8 met Ctrl-Z") << QByteArray() << false << QByteArray("\x1A");
        QTest::newRow("Windows-1252") << QByteArray() << true << QByteArray();
        QTest::newRow("Windows-1252 met Ctrl-Z") << QByteArray() << true << QByteArray("\x1A");
        QTest::newRow("regel van blanco's aan het eind") << QByteArray() << false << QByteArray("          \r\n");
    }
    void terughalenInAndereCodering()
    {
        QFETCH(QByteArray, bom);
        QFETCH(bool, windows);
        QFETCH(QByteArray, eind);
        Vul(Begin);
        QTemporaryDir map;
        const QString pad = map.filePath("STAAF.TXT");
        QVERIFY(BewaarStaven(Verbinding, pad));
        const QStringList voor = Catalogus();
        QVERIFY(voor.join(u' ').contains(GraadStaafgereedschap));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray inhoud = f.readAll();
        f.close();
        if (windows) inhoud = modCodepagina::NaarWindows1252(QString::fromUtf8(inhoud));
        Schrijf(pad, bom + inhoud + eind);
        Uitvoeren("delete from STAAF where ID = 7");
        const auto r = HaalStavenTerug(Verbinding, pad).waarde;
        QVERIFY2(r.fout == Terughaalfout::Geen, qPrintable(r.melding));
        QCOMPARE(r.aantal, 3);
        QCOMPARE(Catalogus(), voor);
    }

    void foutHalverwegeLaatOudeCatalogus()
    {
        Vul(Begin);
        const QStringList voor = Catalogus();
        QTemporaryDir map;
        const QString pad = map.filePath("STAAF.TXT");
        QByteArray inhoud;
        for (int i = 1; i <= 5; ++i)
            inhoud += SchrijfStaafregel({i, QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), NieuwRecord(i)}).toUtf8() + "\r\n";
        Schrijf(pad, inhoud);
        // The server refuses the fourth shape: the first batches are in by then.
        Uitvoeren("alter table STAAF add constraint STAAF_STOP check (NUMID <> '004')");
        const auto geweigerd = HaalStavenTerug(Verbinding, pad, 2);
        const bool fout = geweigerd.stand == Opslagstand::NietBewaard && geweigerd.fout
                          && geweigerd.fout->melding.contains("STAAF_STOP");
        Uitvoeren("alter table STAAF drop constraint STAAF_STOP");
        QVERIFY(fout);
        QCOMPARE(Catalogus(), voor);
        QVERIFY(!Verbinding.InTransactie());
        // Without the refusal the same file replaces the catalogue.
        QCOMPARE(HaalStavenTerug(Verbinding, pad, 2).waarde.aantal, 5);
        QCOMPARE(Verbinding.Vraag("select count(*) from STAAF").rijen.first().value(0).toInt(), 5);
    }

    void ontbrekendeCatalogusWordtGemaakt()
    {
        Vul(Begin);
        QTemporaryDir map;
        const QString pad = map.filePath("STAAF.TXT");
        QVERIFY(BewaarStaven(Verbinding, pad));
        const QStringList voor = Catalogus();
        Uitvoeren("drop table STAAF");
        QCOMPARE(HaalStavenTerug(Verbinding, pad).waarde.aantal, 3);
        QCOMPARE(Catalogus(), voor);
    }

    // ---- verloop label and coordinate boxes ----

    void verloopplaats_data()
    {
        QTest::addColumn<int>("positie");
        QTest::addColumn<QPointF>("plaats");
        const QList<QPointF> p{{400, 715}, {1000, 715}, {1600, 715}, {1600, 1000},
                               {1600, 1285}, {1000, 1285}, {400, 1285}, {400, 1000}};
        for (int i = 1; i <= 8; ++i) QTest::addRow("positie %d", i) << i << p[i - 1];
    }
    void verloopplaats()
    {
        QFETCH(int, positie);
        QFETCH(QPointF, plaats);
        QCOMPARE(Verloopplaats(QPointF(1000, 1000), positie), plaats);
    }

    void positie_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("segment");
        QTest::addColumn<bool>("eind");
        QTest::addColumn<bool>("isX");
        QTest::addColumn<double>("waarde");
        QTest::addColumn<QString>("terug");
        QTest::newRow("X1 van 1") << 1 << "500" << 1 << false << true << 500.0 << " 500";
        QTest::newRow("X1 te klein") << 10 << "50" << 10 << false << true << 120.0 << " 120";
        QTest::newRow("Y1 te groot") << 11 << "3000" << 1 << false << false << 2880.0 << " 2880";
        QTest::newRow("Y1 te klein") << 20 << "-5" << 10 << false << false << 180.0 << " 180";
        QTest::newRow("X2 geen getal") << 25 << "abc" << 5 << true << true << 120.0 << " 120";
        QTest::newRow("X2 te groot") << 21 << "9999" << 1 << true << true << 5880.0 << " 5880";
        QTest::newRow("Y2 met komma") << 40 << "1234,5" << 10 << true << false << 1234.0 << " 1234";
        QTest::newRow("element 0 zet niets") << 0 << "7" << 0 << false << true << 7.0 << " 7";
    }
    void positie()
    {
        QFETCH(int, index);
        QFETCH(QString, tekst);
        const Positie p = LeesPositie(index, tekst);
        QTEST(p.segment, "segment");
        if (p.segment) {
            QTEST(p.eind, "eind");
            QTEST(p.isX, "isX");
        }
        QTEST(p.waarde, "waarde");
        QTEST(p.tekst, "terug");
    }

    // ---- on the form ----

    void formulier()
    {
        Vul(Begin);
        QTemporaryDir map;
        const QString werkmap = QDir::currentPath();
        QDir::setCurrent(map.path());
        auto* f = new frmStaaf;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // The tools are out of sight.
        QVERIFY(!f->Gereedschap->isVisible());
        QVERIFY(f->frmCheckit->geometry().top() >= f->height());
        QVERIFY(!f->txtPositie[0]->isVisible());

        // The first shape is shown; its segment list.
        f->cmdCheckit_Click();
        QCOMPARE(f->Lijst->count(), 2);
        QCOMPARE(f->Lijst->item(0)->text(), Segmentlijst(Begin[0].figuur).first());
        QCOMPARE(f->Lijst->currentRow(), 0);

        // The verloop label of the selected segment beside its length label.
        const QPointF lengte = f->Model().Label(1, Labelsoort::Lengte);
        f->PlaatsVerloop(5);
        QCOMPARE(f->Model().Label(1, Labelsoort::Verloop), lengte + QPointF(600, 285));

        f->txtPositie[0]->setText("abc");
        f->txtPositie_LostFocus(0);
        QCOMPARE(f->txtPositie[0]->text(), QStringLiteral(" 0"));

        dialogen.berichten.clear();
        f->cmdVeilig->click();
        QCOMPARE(dialogen.berichten, QStringList{"Gereed"});
        QVERIFY(QFile::exists(map.filePath("STAAF.TXT")));
        const QStringList voor = Catalogus();
        Uitvoeren("delete from STAAF where ID = 3");
        f->cmdTerug->click();
        QCOMPARE(dialogen.berichten, QStringList({"Gereed", "Gereed"}));
        QCOMPARE(Catalogus(), voor);

        // A press on the label "Vormfiguur" swaps nothing.
        f->lblFiguur_MouseDown(1);
        QCOMPARE(Catalogus(), voor);
        f->close();
        QDir::setCurrent(werkmap);
    }
};

KK_TESTSUITE(tst_staafgereedschap, TstStaafgereedschap, Widgets)
#include "tst_staafgereedschap.moc"
