/*
 * Tests the machine export of bending schedules: first the pure formatting helpers in bf2d, then
 * the frmMachine form over a test database with two schedules of part 7 and one of part 8.
 * initTestCase fills the database once, and each form test opens a fresh form through Open. Rows
 * are picked by simulated mouse clicks through Klik, and Selectie reads the selection back. The
 * file-writing tests answer the save dialog through the dialogen fake: an empty name cancels, and
 * a path chooses where the output goes.
 */
#include "NepDialogen.h"
#include "Schermbesturing.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/MDIKnikkaarten.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "shapes/BF2D.h"
#include "shapes/frmMachine.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace kk;
using namespace modKnikkaarten;

namespace {
// The degree sign is appended to angle texts so that Geometrie is shown to drop it.
const QString Graad = QStringLiteral("\u00B0");

// A shape of segments with the given lengths and the angle after each.
Vormfiguur VormMachine(const QList<std::pair<int, QString>>& delen)
{
    QList<Figuurdeel> lijst;
    for (auto [lengte, hoek] : delen) {
        Figuurdeel d;
        d.ZetWaarde(Veld::Lengte, lengte);
        d.ZetHoektekst(hoek);
        lijst << d;
    }
    return Vormfiguur::UitDelen(lijst);
}
} // namespace

class TstMachine : public QObject {
    Q_OBJECT
    NepDialogen dialogen;

private slots:
    // Numbers lose a leading zero before the point and trailing zeros after it. 0.1 + 0.2, which
    // is not exactly 0.3 as a double, must still come out as ".3".
    void getaltekst_data()
    {
        QTest::addColumn<double>("waarde");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("gewicht onder 1") << 0.75 << ".75";
        QTest::newRow("nul achter punt weg") << 12.50 << "12.5";
        QTest::newRow("nul") << 0.0 << "0";
        QTest::newRow("lengte") << 2350.0 << "2350";
        QTest::newRow("negatief") << -90.0 << "-90";
        QTest::newRow("negatief onder 1") << -0.5 << "-.5";
        QTest::newRow("decimaal uit database") << 0.1 + 0.2 << ".3";
        QTest::newRow("22.5") << 22.5 << "22.5";
        QTest::newRow("groot") << 12345678.25 << "12345678.25";
    }
    void getaltekst()
    {
        QFETCH(double, waarde);
        QFETCH(QString, tekst);
        QCOMPARE(bf2d::Getaltekst(waarde), tekst);
    }

    // Each segment gives "l<length>@w<angle>@". The sign "+" and the degree sign drop out, and the
    // last angle is always written as 0, whatever the shape says. A null shape gives nothing,
    // while a blank part still gives "l0@w0@".
    void geometrie_data()
    {
        QTest::addColumn<QString>("vorm");
        QTest::addColumn<QString>("geometrie");
        QTest::newRow("twee delen") << VormMachine({{1000, "-90" + Graad}, {500, "+45" + Graad}}).Tekst()
                                    << "l1000@w-90@l500@w0@";
        QTest::newRow("een deel") << VormMachine({{750, "+90" + Graad}}).Tekst() << "l750@w0@";
        QTest::newRow("22.5 graden") << VormMachine({{100, "+22.5"}, {200, ""}}).Tekst() << "l100@w22.5@l200@w0@";
        QTest::newRow("lege vorm") << QString() << "";
        QTest::newRow("blanco lengte") << QString(Figuurdeel().Tekst()) << "l0@w0@";
    }
    void geometrie()
    {
        QFETCH(QString, vorm);
        QFETCH(QString, geometrie);
        QCOMPARE(bf2d::Geometrie(Vormfiguur(vorm)), geometrie);
    }

    // Consistent with 96 minus the character sum mod 32: 40 'd' (100 each) sum to 4000, and 4000
    // mod 32 = 0 gives 96. One 'e' more makes 4001, which gives 95.
    void checksom()
    {
        // Sums of 4000 and 4001 leave 0 and 1 and give 96 and 95.
        QCOMPARE(bf2d::CheckSom(QString(40, u'd')), QString(40, u'd') + "96");
        QCOMPARE(bf2d::CheckSom(QString(39, u'd') + u'e'), QString(39, u'd') + "e95");
        // Always two digits between 65 and 96.
        for (int i = 0; i < 32; ++i) {
            QString r = bf2d::CheckSom(QStringLiteral("BF2D@") + QString(i, u'a') + u'C');
            int som = r.right(2).toInt();
            QVERIFY(som >= 65 && som <= 96);
        }
    }

    // The widths cut each caption to its leading number: "00012 Projectnaam" at width 5 gives
    // "00012" and "01    Deel" at width 2 gives "01". The post's count "3*4" becomes n12, the
    // diameter " 8" loses its space, and the empty mandrel leaves "s@" empty.
    void record()
    {
        bf2d::Kopgegevens k;
        k.project = "00012 Projectnaam";
        k.onderdeel = "01    Deel";
        k.knikkaart = "00001 Kolommen";
        k.projectbreedte = 5;
        k.onderdeelbreedte = 2;
        k.knikkaartbreedte = 5;
        QString kop = bf2d::Kop(k);
        QCOMPARE(kop, QStringLiteral("BF2D@Hj00012@r01@i00001@"));
        bf2d::Post p{"0001", 2350, "3*4", 0.75, " 8", "", VormMachine({{1000, "-90" + Graad}, {500, "+90" + Graad}})};
        QCOMPARE(bf2d::Regel(kop, p),
                 QByteArray("BF2D@Hj00012@r01@i00001@p0001@l2350@n12@e.75@d8@gFEB500@s@v@G@l1000@w-90@l500@w0@C95@\r\n"));
        // Without segments the checksum follows "G@" at once.
        p.figuur = Vormfiguur();
        QVERIFY(bf2d::Regel(kop, p).contains("v@G@C"));
    }

    // ---- the form, over a part filled by the test ----

    void initTestCase()
    {
        // The database is created once for all form tests, so later tests see the changes earlier
        // ones make.
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<Testdatabase>("vormen_machine", QStringList{"KNIKKAART", "PROJECT", "WAARDES", "P00000001", "TALEN"});
        QVERIFY(db->ok());
        // These match the widths 5, 2 and 5 that record gives Kop by hand; the form gets them from
        // here instead.
        ParameterW1[0] = 5;
        ParameterW1[1] = 2;
        ParameterW1[3] = 5;
        ParameterW1[4] = 5;
        auto kk = [](int id, const QString& nr, const QString& oms, int ond) {
            Uitvoeren("insert into KNIKKAART (ID, NUMID, OMSCHRIJVING, ONDID) values (?,?,?,?)", {id, nr, oms, ond});
        };
        // Cards 1 and 2 belong to part 7, which the form opens; card 3 is in part 8 and must not
        // appear.
        kk(1, "00001", "Kolommen", 7);
        kk(2, "00002", "Balken", 7);
        kk(3, "00003", "Ander deel", 8);
        auto post = [](int id, const QString& nr, int kkid, const QString& soort, const QString& aantal, double lengte,
                       double gewicht, const QString& diameter, const QString& doorn, const Vormfiguur& v) {
            // The shape is stored over the four DEEL columns through Kolommen.
            auto d = v.Kolommen();
            Uitvoeren("insert into P00000001 (ID, NUMID, NUMMER, DIAMETER, AANTAL, BUIGD, LENGTE, BGEWICHT, DEEL1, DEEL2, "
                      "DEEL3, DEEL4, SOORT, KKID) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                      {id, nr, "012", diameter, aantal, doorn, lengte, gewicht, d[0], d[1], d[2], d[3], soort, kkid});
        };
        Vormfiguur twee = VormMachine({{1000, "-90" + Graad}, {500, "+90" + Graad}});
        post(11, "0001", 1, "9", "3*4", 2350, 0.75, " 8", "", twee);
        post(12, "0002", 1, "9", "5", 1000, 12.5, "12", "48", VormMachine({{1000, "+90" + Graad}}));
        post(13, "0003", 1, "9", "1", 500, 1, "10", "", VormMachine({{500, ""}}));
        // Post 14 is of kind "N" without segments. Together with card 3 it is left out of the
        // grid, which is why four rows are expected.
        post(14, "0004", 1, "N", "1", 0, 0, "Q188A", "", Vormfiguur());
        post(21, "0001", 2, "9", "2", 300, 2, "16", "", Vormfiguur());
        post(31, "0001", 3, "9", "2", 300, 2, "16", "", twee);
    }
    void cleanupTestCase() { db.reset(); }

    void gridEnSelectie()
    {
        frmMachine* f = Open();
        // Rows 1 to 3 are posts 11 to 13 of card 1, with the card name only on the first; row 4 is
        // post 21 of card 2.
        QCOMPARE(f->AantalRijen(), 4);
        QCOMPARE(f->Grid->item(0, 0)->text(), QStringLiteral("00001 Kolommen"));
        QCOMPARE(f->Grid->item(1, 0)->text(), QString());
        QCOMPARE(f->Grid->item(2, 0)->text(), QString());
        QCOMPARE(f->Grid->item(3, 0)->text(), QStringLiteral("00002 Balken"));
        QCOMPARE(f->Grid->item(0, 1)->text(), QStringLiteral("0001  "));
        // Column 2 joins the bar number and the diameter after a diameter sign, and column 1 pads
        // the post number.
        QCOMPARE(f->Grid->item(0, 2)->text(), QStringLiteral("012 \u00D8 8"));
        QCOMPARE(f->Grid->item(0, 3)->text(), QStringLiteral("3*4"));

        Klik(f, 1, 0, Qt::LeftButton);  // the schedule's first row: its whole block
        QCOMPARE(Selectie(f), QList<bool>({true, true, true, false}));
        Klik(f, 1, 0, Qt::RightButton);
        QCOMPARE(Selectie(f), QList<bool>({false, false, false, false}));
        Klik(f, 2, 2, Qt::LeftButton);  // one post row
        QCOMPARE(Selectie(f), QList<bool>({false, true, false, false}));
        Klik(f, 3, 0, Qt::LeftButton);  // column 0 of a further row: that row alone
        QCOMPARE(Selectie(f), QList<bool>({false, true, true, false}));
        Klik(f, 0, 1, Qt::LeftButton);  // header: all
        QCOMPARE(Selectie(f), QList<bool>({true, true, true, true}));
        Klik(f, 0, 3, Qt::RightButton);
        QCOMPARE(Selectie(f), QList<bool>({false, false, false, false}));

        Klik(f, 2, 1, Qt::LeftButton);
        // Cancel refills the grid, so the selection is cleared along with it.
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);  // refills: the selection is gone
        QCOMPARE(Selectie(f), QList<bool>({false, false, false, false}));
        f->close();
    }

    // The project, part and post table come with the form; only its own captions are keys of
    // the translation.
    void overdrachtNietVertaald()
    {
        // The form is given the project and part captions as they are, so they must be shown
        // unchanged and never added to TALEN as translation keys; the ids 1 and 7 must not be
        // added either.
        frmMachine* f = Open();
        QCOMPARE(f->PRNAAM->text(), QStringLiteral("00012 Projectnaam"));
        QCOMPARE(f->ODNAAM->text(), QStringLiteral("01    Deel"));
        QCOMPARE(f->AantalRijen(), 4);
        QStringList sleutels;
        for (const auto& r : Verbinding.Vraag("select BASIS from TALEN").rijen) sleutels << r.at(0).toString();
        QVERIFY2(sleutels.contains("cmdCancel"), qPrintable(sleutels.join('|')));
        for (const QString& s : sleutels)
            for (const char* waarde : {"Projectnaam", "Deel", "P00000001"}) QVERIFY2(!s.contains(waarde), qPrintable(s));
        QVERIFY(!sleutels.contains("1"));
        QVERIFY(!sleutels.contains("7"));
        f->close();
    }

    void bestandSchrijven()
    {
        frmMachine* f = Open();
        // Clicking column 1 of each row selects all four rows one by one.
        Klik(f, 1, 1, Qt::LeftButton);
        Klik(f, 2, 1, Qt::LeftButton);
        Klik(f, 4, 1, Qt::LeftButton);
        Klik(f, 3, 1, Qt::LeftButton);
        // The changes come after the grid was filled: writing reads the posts again, so 13 is
        // skipped and 12 is written with count 7.
        Uitvoeren("delete from P00000001 where ID=13");  // gone since the grid was filled: skipped
        Uitvoeren("update P00000001 set AANTAL='7' where ID=12");  // changed since: its current values

        QPointer<frmMachine> blijft(f);
        dialogen.bestand.clear();  // cancelled: nothing written, the form stays
        // With the empty dialog answer the form stays open and keeps all four rows selected.
        QTest::mouseClick(f->cmdOpbouwen, Qt::LeftButton);
        QVERIFY(blijft);
        QCOMPARE(Selectie(f), QList<bool>({true, true, true, true}));

        QTemporaryDir map;
        dialogen.bestand = map.filePath("machine");  // the default extension is added
        QTest::mouseClick(f->cmdOpbouwen, Qt::LeftButton);
        // A successful write closes and deletes the form, which the QPointer observes.
        QTRY_VERIFY(!blijft);
        QFile uit(map.filePath("machine.txt"));
        QVERIFY(uit.open(QIODevice::ReadOnly));
        QByteArray verwacht =
            "BF2D@Hj00012@r01@i00001@p0001@l2350@n12@e.75@d8@gFEB500@s@v@G@l1000@w-90@l500@w0@C95@\r\n";
        // For lines whose checksum is not written out by hand, CheckSom computes it from the text
        // up to "C". Post 12's single angle is written as w0 like every last angle, and its
        // mandrel 48 fills "s".
        QString tweede = bf2d::CheckSom("BF2D@Hj00012@r01@i00001@p0002@l1000@n7@e12.5@d12@gFEB500@s48@v@G@l1000@w0@C");
        verwacht += tweede.toLatin1() + "@\r\n";
        verwacht += bf2d::CheckSom("BF2D@Hj00012@r01@i00002@p0001@l300@n2@e2@d16@gFEB500@s@v@G@C").toLatin1() + "@\r\n";
        QCOMPARE(uit.readAll(), verwacht);
    }

    void nietsGeselecteerd()
    {
        QTemporaryDir map;
        // A file with content already exists, to show that writing with nothing selected truncates
        // it to empty.
        QFile oud(map.filePath("leeg.txt"));
        QVERIFY(oud.open(QIODevice::WriteOnly));
        oud.write("oud\r\n");
        oud.close();
        frmMachine* f = Open();
        QPointer<frmMachine> blijft(f);
        dialogen.bestand = map.filePath("leeg.txt");
        QTest::mouseClick(f->cmdOpbouwen, Qt::LeftButton);
        QTRY_VERIFY(!blijft);
        QCOMPARE(QFileInfo(map.filePath("leeg.txt")).size(), 0);
    }

    void inHoofdvensterSluitMetKader()
    {
        // Written from inside the main window, the form goes with its frame: no empty frame stays.
        MDIKnikkaarten hoofd;
        QTemporaryDir map;
        // Not shown on its own; ToonKind places it in the main window's MDI area instead.
        frmMachine* f = Open(false);
        hoofd.ToonKind(f);
        QPointer<frmMachine> blijft(f);
        dialogen.bestand = map.filePath("kader.txt");
        QTest::mouseClick(f->cmdOpbouwen, Qt::LeftButton);
        QTRY_VERIFY(!blijft);
        // After the form closes, its subwindow must not stay behind as an empty visible frame.
        QCOMPARE(kk::ZichtbareKaders(hoofd.findChild<QMdiArea*>()), QStringList());
    }

private:
    std::unique_ptr<Testdatabase> db;

    // Opens the form on project 1, part 7 and post table P00000001, with the captions it shows.
    // The form is heap-allocated and is either closed by the test or closes itself after writing.
    frmMachine* Open(bool tonen = true)
    {
        auto* f = new frmMachine({1, 7, "P00000001", "00012 Projectnaam", "01    Deel"});
        if (tonen) f->show();
        return f;
    }
    // Row 0 stands for the horizontal header: the click lands 5 pixels into the column's section,
    // halfway down. Any other row r is model row r - 1, clicked at its cell's centre.
    static void Klik(frmMachine* f, int rij, int kolom, Qt::MouseButton knop)
    {
        if (rij == 0) {
            QHeaderView* h = f->Grid->horizontalHeader();
            QTest::mouseClick(h->viewport(), knop, {}, QPoint(h->sectionViewportPosition(kolom) + 5, h->height() / 2));
        } else {
            QRect r = f->Grid->visualRect(f->Grid->model()->index(rij - 1, kolom));
            QTest::mouseClick(f->Grid->viewport(), knop, {}, r.center());
        }
    }
    // Rows are 1-based, as IsGeselecteerd expects; the result has one entry per grid row.
    static QList<bool> Selectie(frmMachine* f)
    {
        QList<bool> s;
        for (int r = 1; r <= f->AantalRijen(); ++r) s << f->IsGeselecteerd(r);
        return s;
    }
};

KK_TESTSUITE(tst_machine, TstMachine, Widgets)
#include "tst_machine.moc"
