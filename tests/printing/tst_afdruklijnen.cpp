// Every print of the program, made from a small but realistic set of data, with no text that
// crosses a line, a box, a circle or another text: measured in the font each text is drawn in.
#include "Afdrukopzet.h"
#include "Afdrukrecorder.h"
#include "NepDialogen.h"
#include "Proefkaart.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Lijstafdruk.h"
#include "core/Lijstvenster.h"
#include "core/Vertaal.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "printing/Kladknikkaart.h"
#include "printing/Knikkaartdruk.h"
#include "printing/Labelsdruk.h"
#include "printing/Staatdruk.h"
#include "printing/frmTotaalstaat2.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Begintekst.h"
#include "shapes/Machinegewichten.h"
#include "shapes/Staaflijst.h"
#include "shapes/Staafmodel.h"
#include "shapes/Vormfiguur.h"
#include "waybills/Gewichtsopgave.h"
#include "waybills/Vrachtbriefdruk.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <map>

using modKnikkaarten::Verbinding;
using Element = kk::Afdrukrecorder::Element;

namespace {

const QString Posttabel = QStringLiteral("P00000001");
const QString Vrachtnummer = QStringLiteral("2024030001");

void Sql(const QString& sql, const QList<QVariant>& waarden = {}) { Verbinding.Uitvoeren(sql, waarden); }

// A one-segment bar from canvas (20,100) to (580,100), its length label's box (600 by 285
// twips of the canvas) just above it at (290,71), as the catalogue editor shows it clear of the bar.
QString Staaf(const QString& lengte = QStringLiteral(" 5600"))
{
    return QStringLiteral("020100580100290071000000000000000000000000") + lengte.rightJustified(5)
        + QStringLiteral("                    NNN");
}

// A segment of a label's shape: the points, the five label places (length, taper, angle,
// vertical, horizontal), the four values, the angle and the flags.
QString Segment(const QString& punten, const QString& plaatsen, const QString& hoek, const QString& vlaggen,
                const QString& waarden)
{
    return punten + plaatsen + waarden + hoek.leftJustified(5, ' ') + vlaggen;
}

qlonglong KaartAfdruklijnen(const QString& numid, const QString& omschrijving, qlonglong onderdeel, double gewicht = 0,
                const QString& vrnr = QString())
{
    return kk::ZetKnikkaart({.numid = numid, .omschrijving = omschrijving, .onderdeel = onderdeel, .gewicht = gewicht,
                             .vrnr = vrnr, .voorstel = 2});
}

// Every post of these schedules is cut and bent, marked red, for the wall on axis A, with a
// remark, not welded.
void Zet(qlonglong kaart, kk::Proefpost p)
{
    p.nummer = QStringLiteral("001");
    p.knipbew = QStringLiteral("K");
    p.buigbew = QStringLiteral("B");
    p.klengte = p.lengte;
    p.kleur = QStringLiteral("RD");
    p.bestemming = QStringLiteral("Wand as A");
    p.opmerking = QStringLiteral("Verloop");
    p.las = QStringLiteral("N");
    kk::ZetPost(Posttabel, kaart, p);
}

// The posts of one schedule as a shop draws them: a shaped bar, a straight bar, a spiral, a
// support, a mesh, a fitted mesh and a sundry.
void Posten(qlonglong kaart)
{
    Zet(kaart, {"0001", "9", "12", "4", 2500, 8.88, 8.80, Staaf()});
    Zet(kaart, {"0002", "0", "10", "1", 9000, 5.79, 5.79, "S  300   12  100 9000"});
    Zet(kaart, {"0003", "S", "SUP1", "3", 0, 7.50, 7.50, "  12 600 2,50"});
    Zet(kaart, {"0004", "N", "Q188A", "2", 0, 24.60, 24.60, "N         Q188A     8-150     6-200        500   215 12,30"});
    Zet(kaart, {"0005", "P", "Q188A", "1", 0, 3, 3, "N         Q188A     8-150     6-200        500   215 12,30"});
    Zet(kaart, {"0006", "D", "", "1", 0, 1.00, 1.00, ""});
    Zet(kaart, {"0007", "9", "40", "12", 12000, 1185.60, 1180.00, Staaf("12000")});
    kk::Proefpost hulpwapening{"0008", "9", "8", "250", 1000, 98.75, 98.75, Staaf()};
    hulpwapening.hulpwap = QStringLiteral("J");
    Zet(kaart, hulpwapening);
}

kk::staten::Staatproject Brugproject() { return {"0001", "Brug over de Maas", "Bouwbedrijf De Vries", {}}; }

} // namespace

class TstAfdruklijnen : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    std::unique_ptr<kk::Afdrukrecorder> rec;
    QTemporaryDir map;
    std::map<QString, std::function<void()>> afdrukken;

    void Schema()
    {
        const qlonglong k = KaartAfdruklijnen("0001", "Poer met lange omschrijving", 7);
        Posten(k);
        dialogen.invoer.enqueue(QStringLiteral("1"));
        kk::knikkaart::Totalen t;
        kk::knikkaart::Knikkaartdruk(kk::Schemagegevens(Posttabel, "01234 Brug over de Maas", "Bouwbedrijf De Vries"), t)
            .Printen();
    }
    void Klad()
    {
        Posten(5);
        kk::klad::Kladknikkaart(kk::Kladgegevens(Posttabel, "Brug over de Maas", "Bouwbedrijf De Vries"));
    }
    void Labels()
    {
        const qlonglong k = KaartAfdruklijnen("0001", "Poer", 7);
        Posten(k);
        Zet(k, {"0010", "9", "16", "4*5", 1250, 8, 8,
                // A bar, a bend down with auxiliary dimensions and a tapered circle, each label's
                // box (600 by 285 twips of the canvas) beside its own part, clear of the lines.
                Segment("030100330100", "150060000000000000000000000000", "+90°", "NNN", " 1250               ")
                    + Segment("330100330250", "340160000000340200250120250200", "+135°", "jNN", "  500       200  300")
                    + Segment("420200420060", "430150490220000000000000000000", "-45°", "JNJ", "  700  600          ")});
        kk::labels::Labelgegevens g;
        g.onderdeelID = 7;
        g.post = Posttabel;
        g.prnaam = QStringLiteral("01234 Brug over de Maas");
        g.odnaam = QStringLiteral("01    Pijler");
        kk::labels::Labelsdruk(g).Printen();
    }
    void Staat(int soort)
    {
        using namespace kk::staten;
        Sql("insert into ONDERDEEL (ID, NUMID, OMSCHRIJVING, KOPID) values (8, '01', 'Poer', 1)");
        const qlonglong a = KaartAfdruklijnen("0001", "Wand", 8);
        Posten(a);
        const qlonglong b = KaartAfdruklijnen("0002", "Vloer", 8);
        Zet(b, {"0001", "9", "25", "40", 8000, 1233.25, 1230, Staaf()});
        Zet(b, {"0002", "N", "R524", "8", 0, 456.7, 450, "N         R524      8-150     6-200        500   215 12,30"});
        Zet(b, {"0003", "C", "K1", "1", 0, 5, 5, ""});
        Staatdruk(Staatsoort(soort), false, "Totaalstaat", "N", Posttabel, Brugproject())
            .Druk({{"01", "Poer", "0001 Wand", a, {}}, {"01", "Poer", "0002 Vloer", b, {}}});
    }
    void OudeStaat()
    {
        using namespace kk::staten;
        const qlonglong a = KaartAfdruklijnen("0001", "Wand", 8);
        Posten(a);
        Staatdruk::Oud(Posttabel, Brugproject())
            .DrukOud({{"01", "Poer", {{"01", "Poer", "0001 Wand", a, "T-12"}}}});
    }
    void Vrachtbrieven()
    {
        Sql("insert into PROJECT (ID,NUMID,OMSCHRY,AANNEME,UITVOER,TELUITV,KLANT,NETTOJN) values "
            "(1,'2024001234','Nieuwbouw school De Regenboog','Bouwbedrijf De Vries','Jan Jansen','06-12345678',0,'J')");
        Sql("insert into ONDERDEEL (ID,NUMID,OMSCHRIJVING,KOPID) values (1,'01','Fundering',1),(2,'02','Vloer',1)");
        Sql("insert into VRACHTBRIEF (ID,NUMID,KOPID,DATUM,AFLADR,AFLPST,AFLPL,KOSTEN,OPM1,OPM2,OPM3,OPM4,BEWERKING) "
            "values (1,?,1,'2024-03-05','Kade 7','1234 AB','Amsterdam',50,'Achterom lossen','Bellen bij aankomst',"
            "'Kraan aanwezig','Sleutel bij buren',0)",
            {Vrachtnummer});
        for (int i = 1; i <= 6; ++i) {
            const qlonglong k = KaartAfdruklijnen(QString("%1").arg(i, 5, 10, QChar('0')), QString("Kaart %1 met omschrijving").arg(i), i <= 3 ? 1 : 2,
                                      i * 1234.5, Vrachtnummer);
            Zet(k, {"0001", "9", QString::number(8 + 2 * i), "10", 2500, i * 1234.5, i * 1234.5, Staaf()});
            Zet(k, {"0002", "N", "Q188A", "2", 0, 24.6, 24.6, ""});
        }
    }
    void Vrachtbrief(bool geboxt)
    {
        Vrachtbrieven();
        modKnikkaarten::OpmaakZQW = geboxt;
        dialogen.invoer.enqueue(QStringLiteral("1"));
        kk::vrachtbrieven::PrintVrachtbrief(Verbinding, Vrachtnummer, 1, 0);
        modKnikkaarten::OpmaakZQW = true;
    }
    void Batch()
    {
        Vrachtbrieven();
        kk::vrachtbrieven::PrintVrachtbrieven(Verbinding, kk::vrachtbrieven::Batchbereik{QStringLiteral("2024030000"), QStringLiteral("2024039999"), 0}, {});
    }
    void Gewichtsopgave()
    {
        using namespace kk::vrachtbrieven;
        Vrachtbrieven();
        Sql("update VRACHTBRIEF set GEWICHT = 7407");
        Sql("insert into VRACHTBRIEF (ID,NUMID,KOPID,DATUM,GEWICHT,BEWERKING) values (2,'2024030002',1,'2024-03-06',0.5,0),"
            "(3,'2024030003',1,'2024-03-07',12.92,0)");
        // Class 0, which shares the first column with the number: a half circle of 12,92 on
        // one waybill, and a spiral as wide as an amount prints on another.
        Zet(KaartAfdruklijnen("00007", "Sparingen", 2, 12.92, "2024030003"), {"0001", "H", "10", "1", 3142, 12.92, 12.92, "H 2000"});
        Zet(KaartAfdruklijnen("00008", "Kolommen", 2, 123456.78, "2024030002"),
            {"0001", "0", "10", "1", 9000, 123456.78, 123456.78, "S  300   12  100 9000"});
        const QStringList sleutels{Opgavesleutel(Vrachtnummer, 1, 1, "J"), Opgavesleutel("2024030002", 2, 1, "J"),
                                   Opgavesleutel("2024030003", 3, 1, "J")};
        PrintGewichtsopgave(QStringLiteral("Gewichtsopgave per vrachtbrief"), sleutels, TelGewichten(sleutels));
    }
    void Lijst()
    {
        kk::Lijstvenster w(QStringLiteral("frmLijstVrachtbrieven"), QStringLiteral("Vrachtbrieven"));
        w.ZetKolommen({"11300Vrachtbrief", "11300Datum", "13000Project", "13000Afleveradres", "13000Afleverplaats",
                       "71000Gewicht"});
        w.VoegRijToe({"2024030001", "05-03-2024", "2024001234 Nieuwbouw school De Regenboog", "Kade 7",
                      "Amsterdam-Noord", "12345,50"});
        w.VoegRijToe({"2024030002", "06-03-2024", "2024001235 Brug", "Lange Voorhout 1234", "Den Haag", "7,00"});
        kk::LijstPrinten(&w);
    }
    void Vormenlijst()
    {
        // Shapes as the catalogue editor makes them: a zigzag of bars, each length dragged
        // beside its bar and each angle beside its bend, clear of the lines as the editor shows
        // them.
        using kk::vormen::Labelsoort;
        for (int n = 1; n <= 4; ++n) {
            kk::vormen::Staafmodel m;
            m.ZetAantal(n);
            m.ZetVerloopstand(1);  // the taper box, unused here, above its length box
            for (int k = 1; k <= n; ++k) {
                const bool stijgt = k % 2;
                const double x1 = 200 + 1400 * (k - 1), x2 = x1 + 1400, y2 = stijgt ? 1600 : 2800;
                m.ZetPunt(k, false, QPointF(x1, stijgt ? 2800 : 1600));
                m.ZetPunt(k, true, QPointF(x2, y2));
                m.ZetHoektekst(k, QStringLiteral("45"));
                const double midden = (x1 + x2) / 2;
                QVERIFY(m.Laat(k, Labelsoort::Lengte, QPointF(midden - 700, stijgt ? 1800 : 2300), {}));
                if (k < n) QVERIFY(m.Laat(k, Labelsoort::Hoek, QPointF(x2 - 300, stijgt ? 1200 : 2100), {}));
            }
            const auto c = m.Opslaan().Kolommen();
            Sql("insert into STAAF (NUMID, DEEL1, DEEL2, DEEL3, DEEL4) values (?,?,?,?,?)",
                {QString::asprintf("%03d", n), c[0], c[1], c[2], c[3]});
        }
        std::unique_ptr<kk::Afdrukvlak> echt = rec ? nullptr : kk::vormen::BeginAfdruk(1, 1);
        kk::vormen::DrukStaaflijst(rec ? *rec : *echt, "001", "999",
                                   {"Staafsymbolen lijst", "Datum", "Blad", "Buigcentrale Noord", QDate(2024, 3, 5)});
    }
    void Machinegewichten()
    {
        using namespace kk::machine;
        Gewichtenafdruk a;
        a.project = {"2024001234", "Nieuwbouw school De Regenboog", "Bouwbedrijf De Vries", true};
        a.firmaregel = modKnikkaarten::Firmaregel;
        a.moment = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
        const QStringList diameters{"6", "8", "10", "12", "16", "20", "25", "32", "40"};
        for (int i = 1; i <= 4; ++i) {
            a.regels.append({i < 4 ? "01" : "02", i < 4 ? "Begane grond" : "Kelder",
                             QStringLiteral("%1 Wand met een lange omschrijving").arg(i, 4, 10, QChar('0')), i});
            for (const QString& d : diameters) a.posten[i] << Gewichtpost{"9", "", d, 12345.6 * i};
            a.posten[i] << Gewichtpost{"N", "", "Q188A", 999.9} << Gewichtpost{"S", "", "SUP1", 88.8};
        }
        modAlgemeen::PrintOpdracht(true, modAlgemeen::rolLijsten, 1);
        Gewichtenlijst lijst;
        lijst.Druk(a);
        modAlgemeen::PrintOpdracht(false, 0, 0);
    }

private slots:
    void initTestCase()
    {
        kk::ZetAfdrukbegin(map.filePath("geen-check.it"));
        db = std::make_unique<kk::Testdatabase>("afdrukken_lijnen",
                                                QStringList{"PROJECT", "ONDERDEEL", "KNIKKAART", "VRACHTBRIEF", Posttabel,
                                                            "STAAF", "WAARDES", "TALEN"});
        QVERIFY(db->ok());
        kk::schema::AanvullendeTabellenMaken(Verbinding);
        modKnikkaarten::LaadTeksten(modKnikkaarten::LeesTekstbestand(KK_TEKSTBESTAND));
        modKnikkaarten::TekstenVernieuwen();
        modKnikkaarten::Taalcode = QStringLiteral("NE");
        kk::ZetNettypes();
        kk::ZetAfdrukopzet({.nu = QDateTime(QDate(2024, 3, 5), QTime(14, 7)),
                            .firmanaam = "Staalbuigcentrale Noord BV",
                            .firmaregel = "Staalbuigcentrale Noord BV - Industrieweg 1 - Stad",
                            .firmatelefoon = "010-1234567",
                            .firmaadres = "Industrieweg 1",
                            .firmaplaats = "Stad",
                            .firmanummer = "A0001"});
        modKnikkaarten::ParameterW1[0] = 5;
        modKnikkaarten::ParameterW1[3] = 5;
        modKnikkaarten::ParameterW1[9] = 10;
        modKnikkaarten::OpmaakZQW = true;
        afdrukken = {
            {"schedule", [this] { Schema(); }},
            {"draft", [this] { Klad(); }},
            {"labels", [this] { Labels(); }},
            {"totals list", [this] { Staat(0); }},
            {"diameter list", [this] { Staat(1); }},
            {"mesh list", [this] { Staat(2); }},
            {"older list", [this] { OudeStaat(); }},
            {"waybill boxed", [this] { Vrachtbrief(true); }},
            {"waybill plain", [this] { Vrachtbrief(false); }},
            {"waybill batch", [this] { Batch(); }},
            {"weight statement", [this] { Gewichtsopgave(); }},
            {"list print", [this] { Lijst(); }},
            {"shape list", [this] { Vormenlijst(); }},
            {"machine-file totals", [this] { Machinegewichten(); }},
        };
    }
    void cleanupTestCase()
    {
        kk::HerstelAfdrukopzet();
        db.reset();
    }
    void init()
    {
        for (const QString& t : {QStringLiteral("PROJECT"), QStringLiteral("ONDERDEEL"), QStringLiteral("KNIKKAART"),
                                 QStringLiteral("VRACHTBRIEF"), QStringLiteral("VRACHTBRIEFREGEL"), Posttabel,
                                 QStringLiteral("STAAF")})
            Sql("delete from " + t);
        dialogen.berichten.clear();
        dialogen.invoer.clear();
        rec = std::make_unique<kk::Afdrukrecorder>(QStringLiteral("Standaard"));
        rec->echteMaat = true;
    }
    void cleanup() { rec.reset(); }

    // The checker itself: what counts as a crossing and what does not.
    void kruisingen_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QLineF>("lijn");
        QTest::addColumn<bool>("kruist");
        // "Q188A" at 8 points from (1000,1000): 5 characters of 96 twips, 181 high.
        QTest::newRow("rule through the text") << "Q188A" << QLineF(1300, 900, 1300, 1300) << true;
        QTest::newRow("rule at its right edge") << "Q188A" << QLineF(-1, 900, -1, 1300) << false;
        QTest::newRow("rule before its blanks") << "Q188A   " << QLineF(1500, 900, 1500, 1300) << false;
        QTest::newRow("rule on its top edge") << "Q188A" << QLineF(900, 1000, 2000, 1000) << false;
        QTest::newRow("diagonal through it") << "Q188A" << QLineF(900, 900, 1600, 1300) << true;
        QTest::newRow("diagonal past it") << "Q188A" << QLineF(900, 800, 1600, 850) << false;
    }
    void kruisingen()
    {
        QFETCH(QString, tekst);
        QFETCH(QLineF, lijn);
        QFETCH(bool, kruist);
        rec->letter.grootte = 8;
        rec->huidigeX = 1000;
        rec->huidigeY = 1000;
        rec->Tekst(tekst);
        // -1: the text's own right edge.
        if (lijn.x1() < 0) lijn.setLine(1000 + rec->TekstBreedte(tekst), lijn.y1(), 1000 + rec->TekstBreedte(tekst), lijn.y2());
        rec->Lijn(lijn.x1(), lijn.y1(), lijn.x2(), lijn.y2());
        QCOMPARE(!rec->Kruisingen().isEmpty(), kruist);
        // Two texts side by side overlap when the first runs into the second.
        rec->Wis();
        rec->huidigeX = 1000, rec->huidigeY = 1000;
        rec->Tekst(QStringLiteral("Q188A"));
        rec->huidigeX = 1400, rec->huidigeY = 1100;
        rec->Tekst(QStringLiteral("X"));
        QCOMPARE(rec->Kruisingen().size(), 1);
        rec->Wis();
        rec->huidigeX = 1000, rec->huidigeY = 1000;
        rec->Tekst(QStringLiteral("Q188A"));
        rec->huidigeX = 1000 + rec->TekstBreedte(QStringLiteral("Q188A")), rec->huidigeY = 1000;
        rec->Tekst(QStringLiteral("X"));
        QVERIFY(rec->Kruisingen().isEmpty());
    }

    // Texts of two columns that touch on one line read as one: less than a blank of the left
    // one's font apart counts, one text printed in pieces does not.
    void aanraken_data()
    {
        QTest::addColumn<QString>("eerste");      // at 8 points from x 200; drawn first unless empty
        QTest::addColumn<QString>("tweede");
        QTest::addColumn<double>("grootte");     // of the second text, points
        QTest::addColumn<double>("spaties");     // from the first's advance to the second, in its blanks
        QTest::addColumn<double>("lager");       // the second's line below the first's, twips
        QTest::addColumn<bool>("raakt");
        QTest::newRow("half a blank apart") << "2024030001" << "12,92" << 8.0 << 0.5 << 0.0 << true;
        QTest::newRow("one blank apart") << "2024030001" << "12,92" << 8.0 << 1.0 << 0.0 << false;
        QTest::newRow("printed in pieces") << "2024030001" << "12,92" << 8.0 << 0.0 << 0.0 << false;
        QTest::newRow("smaller, straight after") << "2024030001" << "12,92" << 6.0 << 0.0 << 0.0 << true;
        QTest::newRow("smaller, its own blank apart") << "2024030001" << "12,92" << 6.0 << 0.75 << 0.0 << true;
        QTest::newRow("on the next line") << "2024030001" << "12,92" << 8.0 << 0.1 << 250.0 << false;
        QTest::newRow("a little lower") << "2024030001" << "12,92" << 8.0 << 0.1 << 40.0 << true;
        QTest::newRow("a trailing blank is room") << "202403000 " << "12,92" << 6.0 << 0.0 << 0.0 << false;
        QTest::newRow("drawn before, on the right") << "" << "12,92" << 8.0 << 0.5 << 0.0 << true;
        QTest::newRow("characters at a pitch") << "1" << "2" << 8.0 << 0.2 << 0.0 << false;
        QTest::newRow("characters of two sizes") << "1" << "2" << 6.0 << 0.2 << 0.0 << true;
    }
    void aanraken()
    {
        QFETCH(QString, eerste);
        QFETCH(QString, tweede);
        QFETCH(double, grootte);
        QFETCH(double, spaties);
        QFETCH(double, lager);
        QFETCH(bool, raakt);
        const QString links = eerste.isEmpty() ? QStringLiteral("2024030001") : eerste;
        rec->letter.grootte = 8;
        const double rechts = 200 + rec->TekstBreedte(links) + spaties * rec->TekstBreedte(QStringLiteral(" "));
        auto eersteTekst = [&] {
            rec->letter.grootte = 8;
            rec->huidigeX = 200, rec->huidigeY = 1250;
            rec->Tekst(links);
        };
        auto tweedeTekst = [&] {
            rec->letter.grootte = grootte;
            rec->huidigeX = rechts, rec->huidigeY = 1250 + lager;
            rec->Tekst(tweede);
        };
        if (eerste.isEmpty()) {
            tweedeTekst();
            eersteTekst();
        } else {
            eersteTekst();
            tweedeTekst();
        }
        const QStringList k = rec->Kruisingen();
        QVERIFY2(k.isEmpty() != raakt, qPrintable(k.join('\n')));
        if (raakt) QVERIFY2(k.first().contains("touches"), qPrintable(k.first()));
    }

    void afdruk_data()
    {
        QTest::addColumn<QString>("afdruk");
        for (const auto& [naam, maak] : afdrukken) QTest::newRow(qPrintable(naam)) << naam;
    }
    void afdruk()
    {
        QFETCH(QString, afdruk);
        afdrukken.at(afdruk)();
        QVERIFY2(!rec->Teksten().isEmpty(), qPrintable(dialogen.berichten.join('|')));
        const QStringList k = rec->Kruisingen();
        for (const QString& regel : k) qInfo().noquote() << regel;
        QStringList raakt = k.filter(QStringLiteral(" touches "));
        QStringList kruist = k;
        for (const QString& r : raakt) kruist.removeOne(r);
        QVERIFY2(kruist.isEmpty(), qPrintable(QString::number(kruist.size()) + " crossings:\n" + kruist.join('\n')));
        // Known texts that stand less than a blank from the next column's, left to the prints'
        // own layouts: a label and its ": value" at 950 twips from it (schedule and part headers
        // of the totals lists, the draft, the machine-file totals), the captions "Diam." and
        // "Lgt" (schedule print, draft), "Constr.wap" and "Hulpwap." (totals list), and the
        // seven-character figures of the machine-file totals in columns 650 twips apart.
        static const QStringList bekend{"totals list", "diameter list", "mesh list", "older list", "draft", "schedule",
                                        "machine-file totals"};
        if (bekend.contains(afdruk)) QEXPECT_FAIL("", "texts of two columns less than a blank apart", Continue);
        QVERIFY2(raakt.isEmpty(), qPrintable(QString::number(raakt.size()) + " touches:\n" + raakt.join('\n')));
        // To look at the prints themselves: the same print once more on the real surface, which
        // without a printer becomes a PDF file in the folder named.
        const QString pdfmap = qEnvironmentVariable("KK_AFDRUK_PDF");
        if (pdfmap.isEmpty()) return;
        init();
        rec.reset();
        const QString map = QDir(pdfmap).filePath(QString(afdruk).replace(' ', '-'));
        QDir().mkpath(map);
        qputenv("KNIKKAARTEN_AFDRUKMAP", map.toUtf8());
        kk::Afdrukken::ZetPrinterlijst({}, QString());
        afdrukken.at(afdruk)();
        kk::Afdrukken::ZetPrinterlijst({"Standaard"}, "Standaard");
        qunsetenv("KNIKKAARTEN_AFDRUKMAP");
    }

    // The totals-list screen shows its column captions whole, in every language.
    void schermkoppen_data()
    {
        QTest::addColumn<QString>("taal");
        QTest::newRow("Dutch") << "NE";
        QTest::newRow("English") << "EN";
        QTest::newRow("German") << "DU";
    }
    void schermkoppen()
    {
        QFETCH(QString, taal);
        modKnikkaarten::Taalcode = taal;
        modKnikkaarten::TekstenVernieuwen();
        auto* f = new frmTotaalstaat2({"Brug", " 1", "N"});
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QHeaderView* kop = f->Grid->horizontalHeader();
        const QFontMetrics maat(kop->font());
        const int marge = kop->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kop);
        for (int k = 0; k < f->Grid->columnCount(); ++k) {
            const QString tekst = f->Grid->horizontalHeaderItem(k)->text();
            QVERIFY2(maat.horizontalAdvance(tekst) + 2 * marge <= kop->sectionSize(k),
                     qPrintable(tekst + ": " + QString::number(kop->sectionSize(k))));
        }
        // The grid shows all its columns, and the totals stand under them.
        QVERIFY(kop->length() <= f->Grid->viewport()->width());
        for (int k = 2; k < 9; ++k) QCOMPARE(f->Gridtotalen->columnWidth(k), f->Grid->columnWidth(k));
        QCOMPARE(f->Gridtotalen->columnWidth(0), f->Grid->columnWidth(0) + f->Grid->columnWidth(1));
        f->close();
        modKnikkaarten::Taalcode = QStringLiteral("NE");
        modKnikkaarten::TekstenVernieuwen();
    }
};

KK_TESTSUITE(tst_afdruklijnen, TstAfdruklijnen, Widgets)
#include "tst_afdruklijnen.moc"
