/*
 * Checks the fixed-width record of one shape segment (Figuurdeel, 70 characters) and the shape
 * built from up to ten such records (Vormfiguur, 700 characters). The expected texts fix the
 * record layout. It holds four 3-digit point fields in units of 10 twips, then ten 3-digit label
 * fields, four 5-character value fields from position 42, a 5-character angle text at 62 and three
 * flag characters from 67. Other cases cover rounding and clamping on write, lenient reading, and
 * the split of the storage text into columns of 210, 210, 210 and 70 characters. A last case makes
 * the round trip through a database table.
 */
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "shapes/Vormfiguur.h"

#include <QtTest>

using namespace kk;

namespace {
// A single QChar here, so the angle field counts it as one of its five characters.
const QString GraadVormfiguur = QStringLiteral("\u00B0");

// The default first segment of the catalogue editor.
Segmentgegevens Standaardsegment()
{
    // Coordinates are in twips; the record stores them divided by 10, so x1 = 200 becomes "020".
    Segmentgegevens s;
    s.x1 = 200; s.y1 = 1700; s.x2 = 3200; s.y2 = 1700;
    // Left and top positions of five labels; the record interleaves them as left, top pairs,
    // giving "010020" for the first.
    s.labelLinks = {100, 100, 100, 100, 100};
    s.labelBoven = {200, 500, 800, 1100, 1400};
    s.hoektekst = "+90" + GraadVormfiguur;
    return s;
}

// A record with its label positions in order and the given flags.
Figuurdeel DeelVormfiguur(int n, QChar cirkel = u'N', QChar hulp = u'N')
{
    Segmentgegevens s;
    // The points differ for each n, so the records of a shape can still be told apart after a
    // round trip.
    s.x1 = 100 * n; s.y1 = 100; s.x2 = 100 * n + 50; s.y2 = 200;
    s.cirkel = cirkel == u'J';
    // Circle position and diameter; cirkelAlsLaatsteDeel shows they replace the point fields once
    // cirkel is set.
    s.cirkelLinks = 100; s.cirkelBoven = 100; s.cirkelDiameter = 300;
    s.hulpmaten = hulp == u'J';
    s.hoektekst = "+45" + GraadVormfiguur;
    return SchrijfCatalogusdeel(s);
}
} // namespace

class TstVormfiguur : public QObject {
    Q_OBJECT

private slots:
    void standaardsegmentExact()
    {
        Figuurdeel d = SchrijfCatalogusdeel(Standaardsegment());
        // Traced layout: "020170320170" are the points, then the five left/top label pairs, 20
        // blanks for the four empty values, "+90°" padded to five with a blank, and the flags
        // "NNN".
        QString verwacht = "020170320170" "010020010050010080010110010140" + QString(20, u' ') + "+90" + GraadVormfiguur + " NNN";
        QCOMPARE(d.Tekst(), verwacht);
        QCOMPARE(d.Tekst().size(), 70);
        QCOMPARE(d.X1(), 200);
        QCOMPARE(d.Y2(), 1700);
        // HorizontaalBoven is the last label field: "140" reads back as 1400 twips.
        QCOMPARE(d.Twips(Veld::HorizontaalBoven), 1400);
        QCOMPARE(d.Hoek(), 90.0);
        QVERIFY(d.IsRechteHoek());
        QVERIFY(!d.IsCirkel());

        // A post of 500 mm with auxiliary dimensions allowed.
        d.ZetWaarde(Veld::Lengte, 500);
        d.ZetVlag(Veld::Hulpmaten, u'J');
        // Lengte is the first value field, positions 42 to 46, right-aligned; Hulpmaten is the
        // flag at 67, and neither write touches the points and labels before 42.
        QCOMPARE(d.Tekst().mid(42, 5), QStringLiteral("  500"));
        QCOMPARE(d.Tekst().at(67), QChar(u'J'));
        QCOMPARE(d.Tekst().left(42), verwacht.left(42));
    }

    void coordinaten_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<QString>("veld");
        QTest::addColumn<int>("terug");
        // ZetTwips divides by 10 and rounds half up: 1215 → 121.5 → "122", read back as 1220; 1205
        // → "121".
        QTest::newRow("1215 rondt op") << 1215.0 << "122" << 1220;
        QTest::newRow("1214 rondt af") << 1214.0 << "121" << 1210;
        QTest::newRow("1205 helft omhoog") << 1205.0 << "121" << 1210;
        QTest::newRow("nul") << 0.0 << "000" << 0;
        QTest::newRow("6000 rand") << 6000.0 << "600" << 6000;
        QTest::newRow("9990 grootste") << 9990.0 << "999" << 9990;
        // Clamped to 0..999 units: 9995 → 999.5 would round to 1000 and is stored as "999"; any
        // negative, such as -650, becomes "000".
        QTest::newRow("9995 begrensd") << 9995.0 << "999" << 9990;
        QTest::newRow("cirkel 12000 begrensd") << 12000.0 << "999" << 9990;
        QTest::newRow("-4 rondt naar 0") << -4.0 << "000" << 0;
        QTest::newRow("label links van vlak") << -650.0 << "000" << 0;
        QTest::newRow("ongerond") << 1234.56 << "123" << 1230;
    }
    void coordinaten()
    {
        QFETCH(double, twips);
        QFETCH(QString, veld);
        QFETCH(int, terug);
        // X1 and Y2 are point fields, LengteLinks and HorizontaalBoven the first and last label
        // fields; the right 28 characters checked below are the values, the angle and the flags,
        // all past these fields.
        for (Veld v : {Veld::X1, Veld::Y2, Veld::LengteLinks, Veld::HorizontaalBoven}) {
            Figuurdeel d;
            d.ZetTwips(v, twips);
            QCOMPARE(d.Veldtekst(v), veld);
            QCOMPARE(d.Twips(v), terug);
            QCOMPARE(d.Tekst().size(), 70);
            // No other field moved.
            QCOMPARE(d.Tekst().right(28), Figuurdeel().Tekst().right(28));
        }
    }

    void hoektekst_data()
    {
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<QString>("opgeslagen");
        QTest::addColumn<double>("hoek");
        QTest::addColumn<bool>("recht");
        // The angle field is five characters, left-aligned and blank-padded: "+90°" gets one
        // trailing blank, "-135°" fills it exactly, and "+22.5°" loses its degree sign.
        QTest::newRow("+90") << "+90" + GraadVormfiguur << "+90" + GraadVormfiguur + " " << 90.0 << true;
        QTest::newRow("-90") << "-90" + GraadVormfiguur << "-90" + GraadVormfiguur + " " << -90.0 << true;
        QTest::newRow("-135 vult veld") << "-135" + GraadVormfiguur << "-135" + GraadVormfiguur << -135.0 << false;
        QTest::newRow("+22.5 zonder graadteken") << "+22.5" + GraadVormfiguur << "+22.5" << 22.5 << false;
        // Hoek parses the number as it stands, and IsRechteHoek holds only for ±90 in these rows,
        // so 900 is not a right angle.
        QTest::newRow("+900 geen rechte hoek") << "+900" + GraadVormfiguur << "+900" + GraadVormfiguur << 900.0 << false;
        QTest::newRow("+45") << "+45" + GraadVormfiguur << "+45" + GraadVormfiguur + " " << 45.0 << false;
        // A null text stores five blanks and reads as 0.
        QTest::newRow("leeg") << QString() << "     " << 0.0 << false;
        QTest::newRow("beginwaarde 1") << "1" << "1    " << 1.0 << false;
    }
    void hoektekst()
    {
        QFETCH(QString, invoer);
        QFETCH(QString, opgeslagen);
        QFETCH(double, hoek);
        QFETCH(bool, recht);
        Segmentgegevens s = Standaardsegment();
        s.hoektekst = invoer;
        Figuurdeel d = SchrijfCatalogusdeel(s);
        QCOMPARE(d.Hoektekst(), opgeslagen);
        QCOMPARE(d.Tekst().mid(62, 5), opgeslagen);
        QCOMPARE(d.Hoek(), hoek);
        QCOMPARE(d.IsRechteHoek(), recht);
        QCOMPARE(d.Tekst().size(), 70);
        // Even a six-character input never spills into the flags.
        QCOMPARE(d.Tekst().right(3), QStringLiteral("NNN"));
    }

    void waarden_data()
    {
        QTest::addColumn<QString>("veldtekst");
        QTest::addColumn<double>("gelezen");
        // Waarde reads the 5-character field leniently: blanks and non-numbers give 0, a comma
        // ends the number, and leading zeros and inner blanks are ignored ("1 2  " → 12).
        QTest::newRow("blanco") << "     " << 0.0;
        QTest::newRow("rechts uitgelijnd") << "  500" << 500.0;
        QTest::newRow("legacy komma") << "123,4" << 123.0;
        QTest::newRow("legacy verloop") << " 0250" << 250.0;
        QTest::newRow("negatief") << "  -12" << -12.0;
        QTest::newRow("geen getal") << "abcde" << 0.0;
        QTest::newRow("spatie midden") << "1 2  " << 12.0;
    }
    void waarden()
    {
        QFETCH(QString, veldtekst);
        QFETCH(double, gelezen);
        Figuurdeel d;
        d.ZetVeldtekst(Veld::Verloop, veldtekst);
        QCOMPARE(d.Waarde(Veld::Verloop), gelezen);
        // ZetVeldtekst stores the raw text, and reading does not normalise it.
        QCOMPARE(d.Veldtekst(Veld::Verloop), veldtekst);
    }

    void waardeSchrijven_data()
    {
        QTest::addColumn<double>("mm");
        QTest::addColumn<QString>("veld");
        QTest::newRow("500") << 500.0 << "  500";
        QTest::newRow("0") << 0.0 << "    0";
        // ZetWaarde rounds half away from zero and right-aligns in five characters: 12.5 → "
        // 13", -12.5 → "  -13".
        QTest::newRow("12.5 weg van nul") << 12.5 << "   13";
        QTest::newRow("-12.5 weg van nul") << -12.5 << "  -13";
        QTest::newRow("99999") << 99999.0 << "99999";
        // Clamped to what fits in five characters: 99999 at the top, -9999 at the bottom because
        // the sign takes one.
        QTest::newRow("123456 begrensd") << 123456.0 << "99999";
        QTest::newRow("-12345 begrensd") << -12345.0 << "-9999";
    }
    void waardeSchrijven()
    {
        QFETCH(double, mm);
        QFETCH(QString, veld);
        Figuurdeel d = SchrijfCatalogusdeel(Standaardsegment());
        QString voor = d.Tekst();
        d.ZetWaarde(Veld::Horizontaal, mm);
        QCOMPARE(d.Veldtekst(Veld::Horizontaal), veld);
        // Horizontaal occupies positions 57 to 61; everything before and after must be unchanged.
        QCOMPARE(d.Tekst().left(57), voor.left(57));
        QCOMPARE(d.Tekst().mid(62), voor.mid(62));
    }

    void beschadigdeVelden()
    {
        // A short, partly non-numeric text is padded with blanks to 70 characters rather than
        // rejected.
        Figuurdeel d(QStringLiteral("ab1 12xyz"));
        QCOMPARE(d.Tekst().size(), 70);
        QCOMPARE(d.Eenheden(Veld::X1), 0);   // "ab1"
        QCOMPARE(d.Eenheden(Veld::Y1), 12);  // " 12"
        QCOMPARE(d.Eenheden(Veld::X2), 0);   // "xyz"
        QCOMPARE(d.Eenheden(Veld::Y2), 0);   // blanks
        QCOMPARE(d.Vlag(Veld::Verloopvlag), QChar(u' '));
        // Writing one field leaves the damaged rest as it was.
        d.ZetEenheden(Veld::X2, 55);
        // Only "055" at positions 6 to 8 is written; "ab1", " 12" and the blank Y2 stay as they
        // were.
        QCOMPARE(d.Tekst().left(12), QStringLiteral("ab1 12055   "));
    }

    void aantalDelen_data()
    {
        QTest::addColumn<int>("lengte");
        QTest::addColumn<int>("aantal");
        // AantalDelen divides the length by 70 and rounds half to even: 35 → 0.5 → 0, 105 → 1.5 →
        // 2, 175 → 2.5 → 2, and 139 → 1.99 → 2.
        QTest::newRow("leeg") << 0 << 0;
        QTest::newRow("34") << 34 << 0;
        QTest::newRow("35 half naar even") << 35 << 0;
        QTest::newRow("70") << 70 << 1;
        QTest::newRow("105 half naar even") << 105 << 2;
        QTest::newRow("139") << 139 << 2;
        QTest::newRow("175 half naar even") << 175 << 2;
        QTest::newRow("700") << 700 << 10;
    }
    void aantalDelen()
    {
        QFETCH(int, lengte);
        QFETCH(int, aantal);
        // A text of digits, so only its length matters.
        QCOMPARE(Vormfiguur(QString(lengte, u'1')).AantalDelen(), aantal);
    }

    void verdelingOverKolommen_data()
    {
        QTest::addColumn<int>("delen");
        QTest::newRow("leeg") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("3") << 3;
        QTest::newRow("4") << 4;
        QTest::newRow("9") << 9;
        QTest::newRow("10") << 10;
    }
    void verdelingOverKolommen()
    {
        QFETCH(int, delen);
        QList<Figuurdeel> lijst;
        // Only the last record is a circle, so the round trip also carries one.
        for (int k = 1; k <= delen; ++k) lijst << DeelVormfiguur(k, k == delen ? u'J' : u'N');
        Vormfiguur v = Vormfiguur::UitDelen(lijst);
        QCOMPARE(v.AantalDelen(), delen);
        // Opslagtekst is always padded to ten records, whatever the count.
        QCOMPARE(v.Opslagtekst().size(), 700);
        auto k = v.Kolommen();
        // The first three columns hold three records each and the fourth holds one, so no record
        // is split across columns.
        QCOMPARE(k[0].size(), 210);
        QCOMPARE(k[1].size(), 210);
        QCOMPARE(k[2].size(), 210);
        QCOMPARE(k[3].size(), 70);
        QCOMPARE(k[0] + k[1] + k[2] + k[3], v.Opslagtekst());
        // Columns beyond the records are blank; every record boundary is a column boundary.
        QCOMPARE(k[1].trimmed().isEmpty(), delen <= 3);
        QCOMPARE(k[3].trimmed().isEmpty(), delen < 10);
        // As the server returns them: trailing blanks dropped; the join is the records exactly.
        Vormfiguur terug = Vormfiguur::UitKolommen(ZonderBlancoRechts(k[0]), ZonderBlancoRechts(k[1]),
                                                   ZonderBlancoRechts(k[2]), ZonderBlancoRechts(k[3]));
        // Each record ends in a flag letter, never a blank, so stripping trailing blanks removes
        // only the padding and the join is exactly 70 characters per record.
        QCOMPARE(terug.Tekst().size(), 70 * delen);
        QCOMPARE(terug, v);
        for (int i = 1; i <= delen; ++i) QCOMPARE(terug.Deel(i), lijst[i - 1]);
    }

    void deelVervangen()
    {
        Vormfiguur v = Vormfiguur::UitDelen({DeelVormfiguur(1), DeelVormfiguur(2)});
        Figuurdeel d = v.Deel(2);
        d.ZetWaarde(Veld::Lengte, 1000);
        d.ZetVlag(Veld::Verloopvlag, u'J');
        // ZetDeel replaces in place: record 1 and the count stay the same.
        v.ZetDeel(2, d);
        QCOMPARE(v.Deel(2).Waarde(Veld::Lengte), 1000.0);
        QCOMPARE(v.Deel(1), DeelVormfiguur(1));
        QCOMPARE(v.AantalDelen(), 2);
        // Writing past the end grows the shape and fills the gap with blank records.
        v.ZetDeel(4, DeelVormfiguur(4));
        QCOMPARE(v.AantalDelen(), 4);
        QCOMPARE(v.Deel(4), DeelVormfiguur(4));
        QCOMPARE(v.Deel(3).Tekst(), QString(70, u' '));
        // Position 11 lies beyond the ten records and is ignored.
        v.ZetDeel(11, DeelVormfiguur(1));
        QCOMPARE(v.AantalDelen(), 4);
    }

    void cirkelAlsLaatsteDeel()
    {
        // Record 2 is a circle with left and top at 100 and a diameter of 300.
        Vormfiguur v = Vormfiguur::UitDelen({DeelVormfiguur(1), DeelVormfiguur(2, u'J', u'N')});
        Figuurdeel c = v.Deel(2);
        QVERIFY(c.IsCirkel());
        QCOMPARE(c.Tekst().right(3), QStringLiteral("NJN"));
        // For a circle the point fields hold the circle: X1 and Y1 hold its left and top instead
        // of 200 and 100, and X2 and Y2 both hold the diameter.
        QCOMPARE(c.X1(), 100);
        QCOMPARE(c.Y1(), 100);
        QCOMPARE(c.X2(), 300);
        QCOMPARE(c.Y2(), c.X2());
        // When loaded from the 700-character storage text, the blank trailing records are dropped,
        // leaving two records and 140 characters.
        Vormfiguur geladen(v.Opslagtekst());
        QCOMPARE(geladen.Tekst().size(), 140);
    }

    // Through the server: the degree sign is two bytes there and one character here.
    void doorDeDatabase()
    {
        kk::Recordset antwoord;
        // Sets the check file the program looks for, placed in the temporary folder.
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        Testdatabase db("vormen_figuur", {"STAAF"});
        QVERIFY(db.ok());
        using namespace modKnikkaarten;
        for (int n : {3, 10}) {
            QList<Figuurdeel> lijst;
            // The last record gets auxiliary dimensions, which are checked after the round trip.
            for (int k = 1; k <= n; ++k) lijst << DeelVormfiguur(k, u'N', k == n ? u'J' : u'N');
            Vormfiguur v = Vormfiguur::UitDelen(lijst);
            auto k = v.Kolommen();
            Uitvoeren("insert into STAAF (NUMID, DEEL1, DEEL2, DEEL3, DEEL4) values (?,?,?,?,?)",
                      {QString::number(n), k[0], k[1], k[2], k[3]});
        }
        // CHAR_LENGTH counts characters rather than bytes, so the degree sign counts once and the
        // total is 70 per record; the loop below expects the n = 3 row first.
        antwoord.Open(Verbinding, "select NUMID, DEEL1, DEEL2, DEEL3, DEEL4, "
                                   "CHAR_LENGTH(concat(DEEL1,DEEL2,DEEL3,DEEL4)) from STAAF order by ID");
        QCOMPARE(antwoord.RecordCount(), 2);
        for (int n : {3, 10}) {
            Vormfiguur v = Vormfiguur::UitKolommen(antwoord.Tekst(1), antwoord.Tekst(2), antwoord.Tekst(3),
                                                   antwoord.Tekst(4));
            QCOMPARE(v.AantalDelen(), n);
            QCOMPARE(v.Tekst().size(), 70 * n);
            QCOMPARE(antwoord.Getal(5), 70.0 * n);
            QCOMPARE(v.Deel(n).Hoektekst(), "+45" + GraadVormfiguur + " ");
            QCOMPARE(v.Deel(n).Vlag(Veld::Hulpmaten), QChar(u'J'));
            antwoord.MoveNext();
        }
        antwoord.Close();
    }

private:
    // Drops only trailing blanks, as the server does; leading blanks belong to the first field.
    static QString ZonderBlancoRechts(QString s)
    {
        while (s.endsWith(u' ')) s.chop(1);
        return s;
    }
};

KK_TESTSUITE(tst_vormfiguur, TstVormfiguur, Widgets)
#include "tst_vormfiguur.moc"

