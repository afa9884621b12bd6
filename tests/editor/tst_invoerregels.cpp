// Field entry and saving apart from the screen: key filters, the shape grid's writes, the
// automatic codes, the value forms of the save and the recalculation of a post.
#include "Testprogramma.h"

#include "core/Globalen.h"
#include "editor/Editorvelden.h"
#include "editor/Invoerregels.h"
#include "editor/Recordopslag.h"
#include "editor/Weekgewicht.h"

#include <QtTest>

using namespace kk::editor;

namespace {

// Keys typed into a box that got the focus holding `begin`, as the key filter lets them in.
QString Typ(int index, const QString& begin, const QString& toetsen, const Toetsstand& basis = {})
{
    QString tekst = begin;
    Toetsstand stand = basis;
    // Each call starts as if the box has just got the focus, so the filter treats the first key as
    // the first and may replace what the box shows, as in the count row where "5" plus "12" gives
    // "12".
    stand.getypt = false;
    for (QChar c : toetsen) {
        // '<' stands for Backspace here, so this helper can never type a literal '<'.
        const QChar teken = c == '<' ? QChar(Terugtoets) : c;
        const Toetsuitkomst u = Toetsfilter(index, teken, stand);
        // A refused key changes neither the text nor the typed state, so the next key is still
        // judged as if this one never came.
        if (u.geweigerd) continue;
        // Emptying comes before the key is added; this is how a first key replaces the shown
        // value, e.g. "  100" plus "6" gives "6".
        if (u.legen) tekst.clear();
        // QString::chop on an empty text does nothing, so a Backspace on an empty box leaves it
        // empty.
        if (u.teken.unicode() == Terugtoets) tekst.chop(1);
        else tekst += u.teken;
        // Carrying the filter's typed state forward lets later keys append, e.g. "60" into a
        // number box gives "6" and then "60".
        stand.getypt = u.getypt;
    }
    return tekst;
}

// A shape string of n segments of 70 blanks each; the shape tests below index into it as segment
// offset plus field position, so segment 2, field 43 starts at 70 + 42.
QString Segmenten(int n) { return QString(70 * n, ' '); }

// What "60" typed into a box gives, for every box of the screen that takes keys, by the value it
// shows. A box that shows a number, a date or a code gets the new value; only the free texts
// take the keys after what they hold.
struct Zestig {
    // The box number, the text it shows when it gets the focus, and what typing "60" into it must
    // leave.
    int box;
    QString getoond, uitkomst;
};
// Each box may appear only once: zestigInElkVak compares the sorted list of boxes with the sorted
// list the screen builds, so a duplicate or a missing row fails there.
std::vector<Zestig> ZestigInElkVak()
{
    std::vector<Zestig> t;
    // One row per box in the list, all sharing the shown and expected texts; fromUtf8 keeps the
    // degree sign and other non-ASCII text intact.
    const auto rij = [&t](std::initializer_list<int> vakken, const char* getoond, const char* uitkomst) {
        for (int b : vakken) t.push_back({b, QString::fromUtf8(getoond), QString::fromUtf8(uitkomst)});
    };
    // Numbers, shown formatted; the half and quarter circle and the mesh sizes show "0" on a new post.
    rij({1, 16, 17, 30, 101, 104, 105, 301, 308, 401, 404, 405, 408, 409, 410, 411, 412, 413, 423, 424, 701, 702,
         703, 704, 710, 720, 721},
        "    0", "60");
    // The size cells of the grid show a right-aligned number in five characters and are replaced
    // by the first key.
    for (int b = Postvak::EersteCel; b <= Postvak::LaatsteMaatcel; ++b) rij({b}, "  100", "60");
    // The remaining cells up to LaatsteCel hold angles, shown with sign and degree sign, and are
    // also replaced.
    for (int b = Postvak::EersteHoek; b <= Postvak::LaatsteCel; ++b) rij({b}, "+90° ", "60");
    // Dates with a four-digit year.
    rij({11, 12, 103}, "05-03-2024", "60");
    // Dates with a two-digit year.
    rij({305, 306}, "05-03-24", "60");
    // Codes: a shape number, a diameter, a maker, a postcode, the cut code.
    rij({402}, "005", "60");
    rij({403}, "12", "60");
    rij({19, 304}, "AB", "60");
    rij({14}, "1234AB", "60");
    rij({406}, "J", "60");
    // The bend code keeps the last key; the J/N boxes refuse digits.
    rij({407}, "A", "0");
    // J/N boxes refuse both digits, so the shown "J" stays.
    rij({18, 307, 415, 418}, "J", "J");
    // Free texts: names, descriptions, telephone numbers, references, the mesh's own texts.
    rij({2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 20, 21, 22, 102, 302, 303, 414, 416, 417, 420, 421, 422}, "Bouw",
        "Bouw60");
    return t;
}

} // namespace

class TstInvoer : public QObject {
    Q_OBJECT
private slots:
    // ParameterW1[9] is set before any test function runs, so every row below runs with it set to
    // 10.
    void initTestCase() { modKnikkaarten::ParameterW1[9] = 10; }

    void toetsfilter_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("toetsen");  // "<" is Backspace
        QTest::addColumn<QString>("uitkomst");
        // Row order matches the columns: box, text shown at focus, keys typed, text expected.
        QTest::newRow("count replaced by the first key") << 405 << "5" << "12" << "12";
        // Both a small and a capital x between two numbers become '*', giving a count of the form
        // "3*4".
        QTest::newRow("count 3 x 4") << 405 << "" << "3x4" << "3*4";
        QTest::newRow("count 3 X 4") << 405 << "" << "3X4" << "3*4";
        QTest::newRow("count refuses letters") << 405 << "5" << "a" << "5";
        // Backspace as the first key empties the box rather than removing one character from "12".
        QTest::newRow("count Backspace as first key empties") << 405 << "12" << "<" << "";
        QTest::newRow("code small d") << 402 << "005" << "d" << "D";
        QTest::newRow("code digits accumulate") << 402 << "" << "51" << "51";
        // A letter accepted in the code box replaces the digits typed before it, so "5n" gives
        // "N".
        QTest::newRow("code letter stands alone") << 402 << "" << "5n" << "N";
        // The refused 'x' leaves the box empty, so "9" is appended to nothing.
        QTest::newRow("code refuses other letters") << 402 << "" << "x9" << "9";
        QTest::newRow("J/N small j") << 18 << "N" << "j" << "J";
        QTest::newRow("J/N last letter only") << 307 << "" << "jN" << "N";
        QTest::newRow("J/N no Backspace") << 415 << "J" << "<" << "J";
        QTest::newRow("J/N refuses others") << 418 << "N" << "x1" << "N";
        // Like the J/N boxes, the bend code keeps only the last accepted key, made capital.
        QTest::newRow("bend code keeps one") << 407 << "M" << "ma" << "A";
        QTest::newRow("diameter in capitals") << 403 << "12" << "q188a" << "Q188A";
        QTest::newRow("postcode in capitals") << 14 << "" << "1234ab" << "1234AB";
        QTest::newRow("description appends") << 2 << "ab" << "c" << "abc";
        // The double quote is refused outright in a description; the letters around it are still
        // typed.
        QTest::newRow("description refuses the double quote") << 2 << "" << "a\"b" << "ab";
        // Apostrophe and backslash are allowed in the schedule description; escaping them is left
        // to the save.
        QTest::newRow("apostrophe and backslash typed") << 302 << "" << "O'B\\" << "O'B\\";
        QTest::newRow("project number replaced") << 1 << "0001" << "7" << "7";
        QTest::newRow("grid cell replaced") << 501 << "  100" << "12,5" << "12,5";
        QTest::newRow("angle replaced") << 541 << "+90° " << "45" << "45";
        QTest::newRow("turns replaced by the first key") << 704 << "12" << "3" << "3";
        QTest::newRow("Ø in a remark") << 417 << "" << "Ø12" << "Ø12";
    }
    void toetsfilter()
    {
        QFETCH(int, box);
        QFETCH(QString, begin);
        QFETCH(QString, toetsen);
        QFETCH(QString, uitkomst);
        QCOMPARE(Typ(box, begin, toetsen), uitkomst);
    }

    void zestigGetypt_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("getoond");
        QTest::addColumn<QString>("uitkomst");
        for (const Zestig& z : ZestigInElkVak())
            QTest::addRow("%d shows %s", z.box, qPrintable(z.getoond)) << z.box << z.getoond << z.uitkomst;
    }
    void zestigGetypt()
    {
        QFETCH(int, box);
        QFETCH(QString, getoond);
        QFETCH(QString, uitkomst);
        QCOMPARE(Typ(box, getoond, "60"), uitkomst);
    }
    // Every box the screen builds and shows has its row above, once: a new box needs a decision.
    void zestigInElkVak()
    {
        // lassen is switched on so the field lists are built with that setting active.
        Veldinstellingen s;
        s.lassen = true;
        std::vector<Veldbeschrijving> velden;
        for (int niveau : {0, 1, 3, 4})  // the drawing level is never reached
            for (const Veldbeschrijving& v : Niveauvelden(niveau, s)) velden.push_back(v);
        // All four sub-windows are collected, since each adds its own boxes to the screen.
        for (Deelraam r : {Deelraam::Net, Deelraam::Halvecirkel, Deelraam::Spiraal, Deelraam::Kwartcirkel})
            for (const Veldbeschrijving& v : Deelraamvelden(r, s)) velden.push_back(v);
        QList<int> vakken;
        for (const Veldbeschrijving& v : velden)
            if (!v.verborgen) vakken << v.box;
        // Grid cells are added by range, matching the two ranges the table adds for sizes and
        // angles.
        for (int b = Postvak::EersteCel; b <= Postvak::LaatsteCel; ++b) vakken << b;
        QList<int> inTabel;
        for (const Zestig& z : ZestigInElkVak()) inTabel << z.box;
        // Both lists are sorted so the comparison ignores order but still counts duplicates.
        std::sort(vakken.begin(), vakken.end());
        std::sort(inTabel.begin(), inTabel.end());
        QCOMPARE(inTabel, vakken);
    }

    void toetsenGeweigerd_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("vergrendeld");
        QTest::addColumn<bool>("vracht");
        QTest::addColumn<QString>("prelas");
        QTest::addColumn<bool>("geweigerd");
        // A locked schedule refuses keys in schedule, post and grid boxes but still lets the part
        // and project boxes be edited.
        QTest::newRow("locked schedule: schedule box") << 302 << true << false << "" << true;
        QTest::newRow("locked schedule: post box") << 405 << true << false << "" << true;
        QTest::newRow("locked schedule: grid cell") << 501 << true << false << "" << true;
        QTest::newRow("locked schedule: part box") << 102 << true << false << "" << false;
        QTest::newRow("locked schedule: project box") << 2 << true << false << "" << false;
        // A ready waybill refuses keys only in the post boxes; the schedule box stays open.
        QTest::newRow("waybill ready: post box") << 401 << false << true << "" << true;
        QTest::newRow("waybill ready: schedule box") << 302 << false << true << "" << false;
        // The schedule's count box takes keys only when pre-weld is J.
        QTest::newRow("count with pre-weld N") << 308 << false << false << "N" << true;
        QTest::newRow("count with pre-weld J") << 308 << false << false << "J" << false;
    }
    void toetsenGeweigerd()
    {
        QFETCH(int, box);
        QFETCH(bool, vergrendeld);
        QFETCH(bool, vracht);
        QFETCH(QString, prelas);
        QFETCH(bool, geweigerd);
        Toetsstand s;
        s.vergrendeld = vergrendeld;
        s.vrachtSlot = vracht;
        s.prelas = prelas;
        // '5' is used as a key every box would accept on its own, so any refusal comes from the
        // state set above.
        QCOMPARE(Toetsfilter(box, '5', s).geweigerd, geweigerd);
    }

    void raster()
    {
        // With the unit cm, 12,5 is 125 mm, right-aligned in 5.
        QCOMPARE(CelMillimeters("12,5", 10), QString("  125"));
        // Only the plain number before the '+' counts: 12 cm becomes 120 mm.
        QCOMPARE(CelMillimeters("12+", 10), QString("  120"));  // a "+" typed as text drops out
        QCOMPARE(CelMillimeters("", 10), QString("    0"));
        // 12505 fills the five places exactly, so no padding is added.
        QCOMPARE(CelMillimeters("1250,5", 10), QString("12505"));
        // The slanted length is the hypotenuse: the square root of 30² + 40² = 900 + 1600 is 50.
        QCOMPARE(SchuineLengte("30", "40"), QString("   50"));
        QCOMPARE(SchuineLengte("30,9", "40"), QString("   50"));  // a comma ends the plain number
        QCOMPARE(LengteCelTonen("12,5"), QString(" 12,5"));
        QCOMPARE(LengteCelTonen("150"), QString("  150"));
        QCOMPARE(LengteCelTonen("1250,5"), QString("1250,5"));  // too wide for five: as typed
        QString figuur = Segmenten(2);
        figuur = ZetFiguurveld(figuur, 2, 43, "  125");
        QCOMPARE(figuur.mid(70 + 42, 5), QString("  125"));
        // Writing to segment 3 of a two-segment shape returns the shape unchanged.
        QCOMPARE(ZetFiguurveld(figuur, 3, 43, "  999"), figuur);  // a segment the shape lacks
        // The spiral is "S" followed by four fields of five: 30 becomes 300 and 12 stays 12, so
        // only the first field takes the factor of 10.
        QCOMPARE(SpiraalUitVelden("30", "12", "    0", "    0", 10), QString("S  300   12    0    0"));
        QCOMPARE(HalvecirkelUitVeld("50", 10), QString("H  500"));
        // Both quarter-circle fields take the factor: 120 becomes 1200 and 45 becomes 450.
        QCOMPARE(KwartcirkelUitVelden("120", "45", 10), QString("K 1200  450"));
    }

    void automatischeCodes_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("lengtes");
        QTest::addColumn<QString>("code");
        // Each pair of rows sits on either side of where the code changes: for diameter 12,
        // lengths 100 and 150 give NA while 100 and 151 give JM.
        QTest::newRow("12, 100 + 150") << "12" << QStringList{"100", "150"} << "NA";
        QTest::newRow("12, 100 + 151") << "12" << QStringList{"100", "151"} << "JM";
        QTest::newRow("16, 50 210 50") << "16" << QStringList{"50", "210", "50"} << "JM";
        QTest::newRow("16, 50 200 50") << "16" << QStringList{"50", "200", "50"} << "NA";
        QTest::newRow("20 always M") << "20" << QStringList{"10", "10"} << "JM";
        QTest::newRow("straight bar") << "10" << QStringList{"600"} << "J ";
        QTest::newRow("straight bar, thick") << "25" << QStringList{"10"} << "J ";
        // 150,9 is read as 150, so the result matches the 100 + 150 row.
        QTest::newRow("a decimal comma ends the number") << "12" << QStringList{"100", "150,9"} << "NA";
    }
    void automatischeCodes()
    {
        QFETCH(QString, diameter);
        QFETCH(QStringList, lengtes);
        QFETCH(QString, code);
        // The cells are indexed 1 to 10; index 0 is never filled.
        std::array<QString, 11> cellen;
        // Unused cells hold their own number as text, so the code under test sees non-empty cells
        // beyond the shape and must go by the segment count passed with Segmenten.
        for (int k = 1; k <= 10; ++k) cellen[k] = QString::number(k);  // design texts of unused cells
        for (int k = 0; k < lengtes.size(); ++k) cellen[k + 1] = lengtes[k];
        const QString uit = AutomatischeCodes("JA40 Staal 12  ", Segmenten(int(lengtes.size())), diameter, cellen, 10);
        QCOMPARE(uit.left(2), code);
        // Only the first two characters of the record are replaced; the rest passes through
        // unchanged.
        QCOMPARE(uit.mid(2), QString("40 Staal 12  "));
    }

    void waardevormen()
    {
        QCOMPARE(GetalWaarde("0,007850"), QString("0.007850"));
        QCOMPARE(GetalWaarde("      1234,50"), QString("1234.50"));
        QCOMPARE(GetalWaarde(""), QString("0"));
        // The number stops at the first character that is not part of it, so the trailing text
        // never reaches the statement.
        QCOMPARE(GetalWaarde("12); drop table PROJECT"), QString("12"));
        QCOMPARE(GetalWaarde("abc"), QString("0"));
        // Lengths are multiplied by the factor and keep a leading blank: 123 × 10 gives " 1230".
        QCOMPARE(LengteWaarde("   123", 10), QString(" 1230"));
        QCOMPARE(LengteWaarde("   123", 1), QString(" 123"));
        QCOMPARE(Blankgetal(12), QString(" 12"));
        // Blankgetal gives a non-negative number a leading blank where a negative one has its
        // minus sign.
        QCOMPARE(Blankgetal(-3.5), QString("-3.5"));
        const QString q = "\"";
        // TekstWaarde puts a backslash before the double quote, apostrophe and backslash, then
        // wraps the text in the given quote, whichever quote that is.
        QCOMPARE(TekstWaarde("a\"b'c\\d", 50, q), QString("\"a\\\"b\\'c\\\\d\""));
        QCOMPARE(TekstWaarde("a\"b'c\\d", 50, "'"), QString("'a\\\"b\\'c\\\\d'"));
        // The free text escapes the apostrophe but drops the backslash, so "a\b" is saved as "ab".
        QCOMPARE(VrijeTekstWaarde("O'Neil a\\b", 50, q), QString("\"O\\'Neil ab\""));
        QCOMPARE(TekstWaarde("123456", 5, q), QString("\"12345\""));
        // Lengths count characters, so Ø fits in 5 as one character.
        QCOMPARE(TekstWaarde("Ø", 5, q), QString("\"Ø\""));
        // The German taper remark of 36 characters is cut to its column.
        const QString opmerking = QString::fromUtf8("Gestaphelung = 1234,5 cm in 12 Stäbe");
        QCOMPARE(opmerking.size(), 36);
        QCOMPARE(VrijeTekstWaarde(opmerking, 35, q), q + opmerking.left(35) + q);
        // The typed day-month-year date is saved as year-month-day.
        QCOMPARE(DatumWaarde("05-03-2024", q), QString("\"2024-03-05\""));
    }

    // Cuts count characters: one outside the basic plane is kept whole or left out whole.
    void tekenbuitenHetBasisvlak_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("lengte");
        QTest::addColumn<QString>("bewaard");
        // A single character outside the basic plane, two UTF-16 units long.
        const QString lach = QString::fromUtf8("\xF0\x9F\x98\x80");
        // 49 letters and the emoji make 50 characters, so all of it fits.
        QTest::newRow("49 a and an emoji in 50") << QString(49, 'a') + lach << 50 << QString(49, 'a') + lach;
        // The 51st character is the emoji; it is left out whole, never split into half a pair.
        QTest::newRow("50 a and an emoji in 50") << QString(50, 'a') + lach << 50 << QString(50, 'a');
        // "bar " plus the emoji is exactly five characters, so the cut falls just after it.
        QTest::newRow("emoji at the cut of 5") << "bar " + lach + " end" << 5 << "bar " + lach;
    }
    void tekenbuitenHetBasisvlak()
    {
        QFETCH(QString, tekst);
        QFETCH(int, lengte);
        QFETCH(QString, bewaard);
        QCOMPARE(TekstWaarde(tekst, lengte, "\""), "\"" + bewaard + "\"");
        QCOMPARE(VrijeTekstWaarde(tekst, lengte, "\""), "\"" + bewaard + "\"");
    }

    void opdrachten()
    {
        QHash<int, QString> v;
        // Boxes that were never set give an empty text, which the statements below save as "".
        const auto tekst = [&v](int i) { return v.value(i); };
        v[101] = "03";
        v[102] = "Kelder";
        v[103] = "05-03-2024";
        v[104] = " 4";
        v[105] = " 1200";
        // A head id of 0 leaves KOPID out; 12 adds KOPID=12 before the where clause.
        QCOMPARE(Onderdeelopdracht(tekst, 7, 0, "\""),
                 QString("Update ONDERDEEL set NUMID=\"03\",OMSCHRIJVING=\"Kelder\",AANVANG=\"2024-03-05\","
                         "LOOPTIJD=4,GESCHAT=1200 where ID=7"));
        QCOMPARE(Onderdeelopdracht(tekst, 7, 12, "\""),
                 QString("Update ONDERDEEL set NUMID=\"03\",OMSCHRIJVING=\"Kelder\",AANVANG=\"2024-03-05\","
                         "LOOPTIJD=4,GESCHAT=1200,KOPID=12 where ID=7"));
        v[301] = "0004";
        v[302] = "Poeren";
        v[305] = "12-03-24";
        v[307] = "N";
        v[308] = "1";
        // The short date "12-03-24" is saved as typed, while the part's long date was turned
        // around.
        QCOMPARE(Knikkaartopdracht(tekst, 1, 9, 3, "\""),
                 QString("Update KNIKKAART set NUMID=\"0004\",OMSCHRIJVING=\"Poeren\",TEKENING=\"\",MAKER=\"\","
                         "CDATUM=\"12-03-24\",LDATUM=\"\",PRELAS=\"N\",AANTAL=1,VOORSTEL= 1,ONDID=3 where ID=9"));
        v[409] = "   123";
        v[412] = "     26,64";
        // Two 70-character segments padded to 700 give ten segments for the DEEL columns.
        const QString figuur = Segmenten(2).leftJustified(700, ' ');
        const QString post = Postopdracht(tekst, figuur, "9", "P00000001", 5, 2, 10, "\"");
        QVERIFY(post.startsWith("Update P00000001 set NUMID=\"\",NUMMER=\"\",DIAMETER=\"\",EGEWICHT=0,AANTAL=\"\""));
        // 123 × 10 gives 1230; the empty KLENGTE box gives 0.
        QVERIFY(post.contains(",LENGTE= 1230,KLENGTE= 0,"));
        // The comma becomes a point and the blanks before 26,64 disappear.
        QVERIFY(post.contains(",BGEWICHT=26.64,"));
        // DEEL1 holds three segments, 3 × 70 = 210 blanks; 700 = 3 × 210 + 70 leaves 70 for DEEL4.
        QVERIFY(post.contains(",DEEL1 =\"" + QString(210, ' ') + "\",DEEL2 =\""));
        QVERIFY(post.contains(",DEEL4 =\"" + QString(70, ' ') + "\",SOORT=\"9\",KKID=2 where ID=5"));
    }

    void herberekenen_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("aantal");
        QTest::addColumn<double>("lengte");
        QTest::addColumn<double>("klengte");
        QTest::addColumn<double>("klengte2");
        QTest::addColumn<double>("egewicht");
        QTest::addColumn<QString>("record");  // "-" when not found
        QTest::addColumn<QString>("toewijzingen");
        // Diameter 10: 0.628 kg per metre with 0.008.
        QTest::newRow("shaped bar") << "9" << "2" << 2000.0 << 1987.0 << 0.0 << 0.0 << "-"
                                    << "BGEWICHT= 2.51, NGEWICHT= 2.5";
        // Longest 2500, shortest 1500: weighed by the mean cut length 2000, as the editor does.
        QTest::newRow("tapered bar") << "9" << "1*5" << 2000.0 << 2500.0 << 1500.0 << 0.0 << "-"
                                     << "BGEWICHT= 6.28, NGEWICHT= 6.28";
        // An empty result means no column is assigned for this kind.
        QTest::newRow("spiral keeps its weights") << "0" << "1" << 11310.0 << 0.0 << 0.0 << 0.0 << "-" << "";
        QTest::newRow("half circle") << "H" << "1" << 785.0 << 0.0 << 0.0 << 0.0 << "-" << "";
        QTest::newRow("sundry") << "D" << "3" << 0.0 << 0.0 << 0.0 << 1.25 << "-" << "BGEWICHT= 3.75, NGEWICHT= 3.75";
        // The found support record supplies the unit weight 2.5 and length 1200; two of them weigh
        // 5.
        QTest::newRow("support found") << "S" << "2" << 0.0 << 0.0 << 0.0 << 1.0 << " H2312002,50"
                                       << "EGEWICHT= 2.5, LENGTE= 1200, DEEL1=\" H2312002,50\", BGEWICHT= 5, NGEWICHT= 5";
        // Without a record the stored unit weight stays in use: 2 × 1.5 = 3.
        QTest::newRow("support gone") << "S" << "2" << 0.0 << 0.0 << 0.0 << 1.5 << "-"
                                      << "BGEWICHT= 3, NGEWICHT= 3";
        const QString net = "N         Q188A     8-150     8-150      500,0 215,0 32,50";
        // The mesh's unit weight 32,50 comes from the end of its record; two weigh 65.
        QTest::newRow("mesh found") << "N" << "2" << 0.0 << 0.0 << 0.0 << 0.0 << net
                                    << "EGEWICHT= 32.5, DEEL1=\"" + net + "\", BGEWICHT= 65, NGEWICHT= 65";
    }
    void herberekenen()
    {
        QFETCH(QString, soort);
        QFETCH(QString, aantal);
        QFETCH(double, lengte);
        QFETCH(double, klengte);
        QFETCH(double, klengte2);
        QFETCH(double, egewicht);
        QFETCH(QString, record);
        QFETCH(QString, toewijzingen);
        Herberekenpost p;
        p.soort = soort;
        p.diameter = "10";
        p.aantal = aantal;
        p.lengte = lengte;
        p.klengte = klengte;
        p.klengte2 = klengte2;
        p.egewicht = egewicht;
        double s = 0;
        // "-" in a row stands for a record that was not found and is passed as an empty optional.
        const auto r = record == "-" ? std::optional<QString>() : std::optional<QString>(record);
        QCOMPARE(Herberekentoewijzingen(p, s, r, "\""), toewijzingen);
        // Only the shaped-bar row sets the specific weight; every other kind leaves it at 0.
        QCOMPARE(s, soort == "9" ? 0.008 : 0.0);  // a zero specific weight becomes 0.008
    }
};

KK_TESTSUITE(tst_editor_invoer, TstInvoer, Geen)
#include "tst_invoerregels.moc"
