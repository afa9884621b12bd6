// A post typed at the keyboard of a fresh editor: the diameter of a spiral, half circle or
// quarter circle, which no table checks, the angle cells of a shape the editor draws for the
// first time, and a post whose code and type were left with Tab or a click.
#include "Afdrukrecorder.h"
#include "Editortest.h"
#include "NepDialogen.h"
#include "Schermbesturing.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/modKnikkaarten.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"
#include "printing/Knikkaartdruk.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace modKnikkaarten;
using kk::Focus;
using kk::Invoer;

namespace {

const QString Diametermelding = QStringLiteral("Diameter moet een geheel getal boven 0 zijn");

// A catalogue segment: coordinates, label places, lengths in mm, the angle after it, no flags.
QString SegmentPosten(const QString& coord, const QString& hoek, const QString& lengte = QString())
{
    return coord + "010020" "010050" "010080" "010110" "010140" + lengte.rightJustified(5, ' ') + QString(15, ' ')
           + hoek.leftJustified(5, ' ') + "NNN";
}

double GetalPosten(const QString& opdracht, const kk::Parameters& p = {})
{
    kk::Recordset r;
    r.Open(Verbinding, opdracht, p);
    return r.Eof() ? -1 : r.Getal(0);
}

QString TekstPosten(const QString& opdracht, const kk::Parameters& p = {})
{
    kk::Recordset r;
    r.Open(Verbinding, opdracht, p);
    return r.Eof() ? QStringLiteral("<geen>") : r.Tekst(0);
}

void ZetFiguur(const QString& tabel, const QString& numid, QString figuur, const QString& extra = QString(),
               const kk::Parameters& waarden = {})
{
    figuur = figuur.leftJustified(700, ' ');
    kk::Parameters p = waarden;
    p.insert(p.begin(), numid);
    for (int i = 0; i < 4; ++i) p.push_back(figuur.mid(210 * i, i < 3 ? 210 : 70));
    Uitvoeren("insert into " + tabel + " (NUMID" + extra + ", DEEL1, DEEL2, DEEL3, DEEL4) values (?"
                  + QString(", ?").repeated(int(waarden.size())) + ", ?, ?, ?, ?)",
              p);
}

} // namespace

class TstEditorposten : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    QPointer<frmAlgemeen> scherm;

    QString T(int i) const { return kk::Tekstbox(scherm, i)->text(); }
    int Veld() const
    {
        auto* w = Focus();
        return w && w->objectName().startsWith("Tekst_") ? w->objectName().mid(6).toInt() : -1;
    }
    QPushButton* OK() const { return kk::Deel<QPushButton>(scherm, "cmdOK"); }
    // A new editor, down to the posts of schedule 0001 of part 01 of project 0001, a new post begun.
    void NieuwePost()
    {
        delete scherm;
        scherm = kk::OpenEditor();
        kk::Tekstbox(scherm, 1)->setFocus();
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Home, Qt::Key_Down, Qt::Key_Home, Qt::Key_Down})
            QTest::keyClick(Focus(), k, Qt::ControlModifier);
        QCOMPARE(scherm->Stand().Niveau, qint16(4));
        kk::Deel<QToolButton>(scherm, "cmdNew", 4)->click();
        QCOMPARE(Veld(), 402);
    }
    QString Post(const QString& kolom, const QString& numid)
    {
        return TekstPosten("select " + kolom + " from P00000001 where NUMID=?", {numid});
    }
    // The focus taken to a box by Tab, or by a click on it, leaving the box that had it.
    void NaarVeld(int veld, bool muis)
    {
        if (muis) QTest::mouseClick(kk::Tekstbox(scherm, veld), Qt::LeftButton);
        for (int stap = 0; !muis && stap < 3 && Veld() != veld; ++stap) QTest::keyClick(Focus(), Qt::Key_Tab);
        QCOMPARE(Veld(), veld);
    }
    // A new post typed without Enter: its code, its type and a count of 3, each box left with
    // Tab or a click, then saved with a click on OK.
    void ZonderEnter(const QString& code, const QString& type, bool muis)
    {
        NieuwePost();
        Invoer(code);
        NaarVeld(403, muis);
        Invoer(type);
        NaarVeld(405, muis);
        Invoer("3");
        QTest::mouseClick(OK(), Qt::LeftButton);
    }
    // From the cut code the fields of the shaped bar's mask, then OK.
    void BewaarVanafKnipcode()
    {
        QCOMPARE(Veld(), 406);
        Invoer("\n\n\n\n\n");
        QCOMPARE(Focus(), static_cast<QWidget*>(OK()));
        Invoer("\n");
        QVERIFY(dialogen.berichten.isEmpty());
    }

private slots:
    void initTestCase()
    {
        kk::ZetEditorbegin();
        db = std::make_unique<kk::Testdatabase>("editor_posten", kk::Editortabellen() << "P00000001");
        QVERIFY(db->ok());
        kk::MaakBonEnWeken();
        Uitvoeren("insert into DIAMETER (NUMID, BEUGEL, DOORN, KORR, OMSCH) values ('12', 'A', '40', 10, 'Staal 12')");
        // An L bent by 1 degree, and a U of two open angles.
        ZetFiguur("STAAF", "011", SegmentPosten("020170320170", QString::fromUtf8("+1°")) + SegmentPosten("320170320020", ""));
        Uitvoeren("insert into NET (NUMID, HOOFD, VERDEEL, LENGTE, BREED, GEWICHT) values "
                  "('Q188A', '8-150', '8-150', 5000, 2150, 32.5)");
        Uitvoeren("insert into SUPPORT (NUMID, LENGTE, GEWICHT) values ('H23', 600, 2.5)");
        // An L of 1000 and 500 mm.
        ZetFiguur("STAAF", "013",
                  SegmentPosten("020170320170", QString::fromUtf8("+90°"), "1000") + SegmentPosten("320170320020", "", "500"));
        ZetFiguur("STAAF", "012",
                  SegmentPosten("020020020170", QString::fromUtf8("+45°")) + SegmentPosten("020170320170", QString::fromUtf8("+45°"))
                      + SegmentPosten("320170320020", ""));
    }
    void init()
    {
        for (const char* t : {"PROJECT", "ONDERDEEL", "KNIKKAART", "P00000001", "LOGBOEK"}) {
            Uitvoeren(QString("delete from ") + t);
            Uitvoeren(QString("alter table ") + t + " auto_increment=1");
        }
        Uitvoeren("insert into PROJECT (ID, NUMID, OMSCHRY, STARTPR) values (1, '0001', 'Brug', '2024-02-01')");
        Uitvoeren("insert into ONDERDEEL (NUMID, OMSCHRIJVING, KOPID) values ('01', 'Fundering', 1)");
        Uitvoeren("insert into KNIKKAART (NUMID, OMSCHRIJVING, CDATUM, LDATUM, ONDID) values "
                  "('0001', 'Poeren', '01-03-24', '05-03-24', 1)");
        dialogen.berichten.clear();
    }
    void cleanup()
    {
        delete scherm;
        dialogen.berichten.clear();
    }
    void cleanupTestCase()
    {
        db.reset();
        kk::Klok::Terug();
    }

    // A diameter that is not a whole number above 0 is refused by Enter in its box: the message,
    // the focus stays, and the next key starts a new diameter.
    void boogdiameterBijEnter_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("diameter");
        for (const char* code : {"999", "998", "0"})
            for (const char* d : {"AB", "1x", "", "0", "-5"})
                QTest::newRow(qPrintable(QStringLiteral("%1 '%2'").arg(code, d))) << QString(code) << QString(d);
    }
    void boogdiameterBijEnter()
    {
        QFETCH(QString, code);
        QFETCH(QString, diameter);
        NieuwePost();
        Invoer(code + "\n");
        QCOMPARE(Veld(), 403);
        Invoer(diameter + "\n");
        QCOMPARE(dialogen.berichten, QStringList{Diametermelding});
        QCOMPARE(Veld(), 403);
        Invoer("1");
        QCOMPARE(T(403), QString("1"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
        QCOMPARE(GetalPosten("select count(*) from P00000001"), 0.0);
    }

    // Saved without Enter in the box, by a click on OK or by its shortcut, after the post was
    // entered whole with a good diameter: refused, and nothing is written.
    void boogdiameterBijHetBewaren_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("maten");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<bool>("muis");
        const std::pair<const char*, const char*> soorten[] = {{"999", "60\n"}, {"998", "60\n20\n"}, {"0", "30\n12\n"}};
        for (auto [code, maten] : soorten)
            for (const char* d : {"AB", "1x", "", "0", "-5"})
                for (bool muis : {true, false})
                    QTest::newRow(qPrintable(QStringLiteral("%1 '%2' %3").arg(code, d, muis ? "muis" : "Alt+O")))
                        << QString(code) << QString(maten) << QString(d) << muis;
    }
    void boogdiameterBijHetBewaren()
    {
        QFETCH(QString, code);
        QFETCH(QString, maten);
        QFETCH(QString, diameter);
        QFETCH(bool, muis);
        NieuwePost();
        Invoer(code + "\n12\n3\n" + maten);
        QCOMPARE(Veld(), 406);
        QVERIFY(dialogen.berichten.isEmpty());
        QTest::mouseClick(kk::Tekstbox(scherm, 403), Qt::LeftButton);
        QCOMPARE(Veld(), 403);
        // The first key replaces the diameter; an empty one is wiped out with Backspace.
        if (diameter.isEmpty()) QTest::keyClick(Focus(), Qt::Key_Backspace);
        else Invoer(diameter);
        QCOMPARE(T(403), diameter.toUpper());
        if (muis) QTest::mouseClick(OK(), Qt::LeftButton);
        else kk::AltO(scherm);
        QCOMPARE(GetalPosten("select count(*) from P00000001"), 0.0);
        QCOMPARE(GetalPosten("select count(*) from LOGBOEK"), 0.0);
        QCOMPARE(dialogen.berichten, QStringList{Diametermelding});
        QVERIFY(scherm->IsBewerken());
        QCOMPARE(Veld(), 403);
        // Put right, the post is saved.
        dialogen.berichten.clear();
        Invoer("12");
        QTest::mouseClick(OK(), Qt::LeftButton);
        QVERIFY(dialogen.berichten.isEmpty());
        QCOMPARE(Post("DIAMETER", "0001"), QString("12"));
    }

    // The diameter of a half circle stays unchecked against DIAMETER: 14, which the table lacks,
    // is stored with the weight it gives, by Enter as by a click on OK.
    void boogdiameterBuitenDeTabel_data()
    {
        QTest::addColumn<bool>("muis");
        QTest::newRow("Enter") << false;
        QTest::newRow("muis") << true;
    }
    void boogdiameterBuitenDeTabel()
    {
        QFETCH(bool, muis);
        NieuwePost();
        Invoer(QString("999\n14\n3\n60") + (muis ? "" : "\n"));
        if (muis) {
            QTest::mouseClick(OK(), Qt::LeftButton);
        } else {
            QCOMPARE(Veld(), 406);
            Invoer("\n\n\n\n\n\n");
        }
        QVERIFY(dialogen.berichten.isEmpty());
        // Half of a circle of 600 mm: 942 mm; 3 bars of diameter 14 weigh 1.232 kg/m x 0.942 m each.
        QCOMPARE(Post("concat(SOORT, '|', DIAMETER, '|', DEEL1, '|', LENGTE, '|', BGEWICHT, '|', NGEWICHT)", "0001"),
                 QString("H|14|H  600|940|3.48|3.48"));
    }

    // The first shaped post of a fresh editor visits the angle its shape leaves open: what is
    // typed there is the post's angle, and the cut code keeps what the grid's end proposes.
    void hoekBijDeEersteTekening_data()
    {
        QTest::addColumn<QString>("hoek");
        QTest::addColumn<QString>("cel");
        QTest::addColumn<QString>("klengte");
        QTest::newRow("90") << "90" << QString::fromUtf8("+90°") << "1990";
        QTest::newRow("-135") << "-135" << QString::fromUtf8("-135°") << "1980";
        QTest::newRow("the catalogue's 1") << "" << QString::fromUtf8("+1°") << "2000";
    }
    void hoekBijDeEersteTekening()
    {
        QFETCH(QString, hoek);
        QFETCH(QString, cel);
        QFETCH(QString, klengte);
        NieuwePost();
        Invoer("11\n12\n1\n100\n");
        QCOMPARE(Veld(), 505);
        Invoer("100\n");
        QCOMPARE(Veld(), 541);
        Invoer(hoek + "\n");
        QCOMPARE(T(541), cel);
        QCOMPARE(T(406), QString("N"));
        BewaarVanafKnipcode();
        QCOMPARE(Post("concat(KNIPBEW, '|', BUIGBEW, '|', LENGTE, '|', KLENGTE)", "0001"), "N|A|2000|" + klengte);
        QCOMPARE(Post("substring(DEEL1, 63, 5)", "0001"), cel.leftJustified(5, ' '));
    }

    // A shape with more open angles than any drawn before in the editor: after an L, a U has
    // both its angles visited.
    void meerHoekenDanTevoren()
    {
        ZetFiguur("P00000001", "0001",
                  SegmentPosten("020170320170", QString::fromUtf8("+45°"), "1000") + SegmentPosten("320170320020", "", "1000"),
                  ", NUMMER, DIAMETER, AANTAL, SOORT, KKID", {QString("011"), QString("12"), QString("1"), QString("9"), 1});
        NieuwePost();
        QVERIFY(kk::Tekstbox(scherm, 541)->isEnabled());  // the L on screen has had its angle shown
        Invoer("12\n12\n1\n100\n100\n100\n");
        QCOMPARE(Veld(), 541);
        Invoer("30\n");
        QCOMPARE(Veld(), 542);
        Invoer("60\n");
        BewaarVanafKnipcode();
        QCOMPARE(Post("concat(substring(DEEL1, 63, 5), '|', substring(DEEL1, 133, 5))", "0002"),
                 QString::fromUtf8("+30° |+60° "));
    }

    // A post whose code and type were left with Tab or a click is stored as Enter stores it: its
    // kind from the code, its shape from the catalogue, its type as its table has it, and the
    // weight that comes of them. The same post typed with Enter is the yardstick.
    void zonderEnterBewaard_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("muis");
        QTest::addColumn<QString>("post");
        // 3 bars of 1500 mm at 0.905 kg/m (the default 0.008 kg/cm3); net, the bend's 12.9 mm
        // less each.
        const QString staaf = "9|013|12|1500|4.07|4.04|" + QString::fromUtf8("+90° ");
        for (bool muis : {false, true}) {
            const char* hoe = muis ? "click" : "Tab";
            QTest::addRow("shaped bar, %s", hoe) << "13" << "12" << muis << staaf;
            QTest::addRow("mesh, %s", hoe) << "n" << "q188a" << muis << "N|N|Q188A|0|97.50|97.50|";
            QTest::addRow("support, %s", hoe) << "s" << "h23" << muis << "S|S|H23|600|7.50|7.50|";
        }
    }
    void zonderEnterBewaard()
    {
        QFETCH(QString, code);
        QFETCH(QString, type);
        QFETCH(bool, muis);
        QFETCH(QString, post);
        const QString kolommen = "concat(SOORT, '|', NUMMER, '|', DIAMETER, '|', LENGTE, '|', BGEWICHT, '|', NGEWICHT, '|', "
                                 "if(SOORT='9', substring(DEEL1, 63, 5), ''))";
        ZonderEnter(code, type, muis);
        QCOMPARE(dialogen.berichten, QStringList());
        QCOMPARE(Post(kolommen, "0001"), post);
        // The yardstick: the post typed with Enter, its shaped bar through its grid.
        Invoer(code + "\n" + type + "\n3\n");
        if (code == "13") {
            // The grid's cells as the catalogue fills them, up to the cut code.
            for (int stap = 0; stap < 5 && Veld() != 406; ++stap) Invoer("\n");
            BewaarVanafKnipcode();
        } else {
            QTest::mouseClick(OK(), Qt::LeftButton);
        }
        QCOMPARE(dialogen.berichten, QStringList());
        QCOMPARE(Post(kolommen, "0002"), post);
    }

    // An unknown shape, diameter, mesh or support left with Tab or a click is refused by the
    // save with the message of Enter, the focus in its box and nothing written; put right, the
    // post is stored with its kind.
    void zonderEnterGeweigerd_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("muis");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<int>("veld");
        QTest::addColumn<QString>("goed");
        QTest::addColumn<QString>("post");
        for (bool muis : {false, true}) {
            const char* hoe = muis ? "click" : "Tab";
            QTest::addRow("shape, %s", hoe) << "7" << "12" << muis << "007 is niet aanwezig!" << 402 << "13" << "9|013|12";
            QTest::addRow("diameter, %s", hoe) << "13" << "14" << muis << "14 is niet aanwezig!" << 403 << "12" << "9|013|12";
            QTest::addRow("mesh, %s", hoe) << "n" << "q999" << muis << "Q999 is niet aanwezig!" << 403 << "Q188A"
                                           << "N|N|Q188A";
            QTest::addRow("support, %s", hoe) << "s" << "h99" << muis << "H99 is niet aanwezig!" << 403 << "h23"
                                              << "S|S|H23";
        }
    }
    void zonderEnterGeweigerd()
    {
        QFETCH(QString, code);
        QFETCH(QString, type);
        QFETCH(bool, muis);
        QFETCH(QString, melding);
        QFETCH(int, veld);
        QFETCH(QString, goed);
        QFETCH(QString, post);
        ZonderEnter(code, type, muis);
        QCOMPARE(dialogen.berichten, QStringList{melding});
        QCOMPARE(GetalPosten("select count(*) from P00000001"), 0.0);
        QCOMPARE(GetalPosten("select count(*) from LOGBOEK"), 0.0);
        QVERIFY(scherm->IsBewerken());
        QCOMPARE(Veld(), veld);
        // Refused twice alike: the refusal decided nothing.
        dialogen.berichten.clear();
        QTest::mouseClick(OK(), Qt::LeftButton);
        QCOMPARE(dialogen.berichten, QStringList{melding});
        QCOMPARE(GetalPosten("select count(*) from P00000001"), 0.0);
        QCOMPARE(Veld(), veld);
        // The next key replaces the refused value.
        dialogen.berichten.clear();
        Invoer(goed);
        QTest::mouseClick(OK(), Qt::LeftButton);
        QCOMPARE(dialogen.berichten, QStringList());
        QCOMPARE(Post("concat(SOORT, '|', NUMMER, '|', DIAMETER)", "0001"), post);
        QVERIFY(GetalPosten("select NGEWICHT from P00000001") > 0);
    }

    // A post typed with Tab stands on the schedule print with its weight.
    void zonderEnterGedrukt()
    {
        ZonderEnter("13", "12", false);
        QCOMPARE(dialogen.berichten, QStringList());
        kk::Afdrukrecorder rec(QStringLiteral("Standaard"));
        kk::knikkaart::Drukgegevens g;
        g.onderdeelID = 1;
        g.post = QStringLiteral("P00000001");
        g.netto = QStringLiteral("N");
        kk::knikkaart::Totalen totalen;
        kk::knikkaart::Knikkaartdruk(g, totalen).Printen();
        QCOMPARE(rec.Opdrachten(), 1);
        const QStringList regels = rec.Tekstregels();
        for (const char* s : {"3150,2670:1", "3650,2670:       3", "4550,2670:12", "5050,2670: 150", "5550,2670:     4,07"})
            QVERIFY2(regels.contains(s), qPrintable(s + QStringLiteral(" in ") + regels.join(" / ")));
    }
};

KK_TESTSUITE(tst_editor_posten, TstEditorposten, Widgets)
#include "tst_editorposten.moc"
