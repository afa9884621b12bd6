/*
 * Tests how captions are translated through the TALEN table. Vertaal looks a key up by BASIS and
 * SOORT. When the key is unknown it adds a row holding only the Dutch text, and it returns the key
 * wrapped in "*--" and "--*" until the column of the current Taalcode holds a non-blank text.
 * LeesRij and ZetRij read and seed TALEN directly, and Opdrachten counts the server's statements
 * to show that the texts of a language are cached. ProefvensterVertaling checks which keys
 * VertaalScherm asks for, and the frmTaal tests check what a language choice writes to Taalcode
 * and Taal.ini. init empties TALEN before every test, while the database itself is made once in
 * initTestCase.
 */
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Kindvenster.h"
#include "core/Vertaal.h"
#include "core/frmTaal.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QtTest>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace modKnikkaarten;

namespace {

// The first TALEN row found for a key, with aantal holding the count of all matching rows so a
// test can see that no second row was added.
struct Rij {
    int aantal = 0;
    QString ne, en, du, tr, basis;
};

// Matches BASIS and SOORT exactly. The texts come from the row with the lowest ID and stay empty
// when nothing matches, so callers check aantal before trusting them.
Rij LeesRij(const QString& basis, const QString& soort)
{
    kk::Recordset r;
    r.Open(Verbinding, "select NE, EN, DU, TR, BASIS from TALEN where BASIS=? and SOORT=? order by ID", {basis, soort});
    Rij rij;
    rij.aantal = r.RecordCount();
    if (!r.Eof()) {
        rij.ne = r.Tekst(0);
        rij.en = r.Tekst(1);
        rij.du = r.Tekst(2);
        rij.tr = r.Tekst(3);
        rij.basis = r.Tekst(4);
    }
    return rij;
}

// Inserts a row without going through Vertaal, so the row exists before the first look-up. TR is
// always written empty.
void ZetRij(const QString& basis, const QString& soort, const QString& ne, const QString& en, const QString& du)
{
    Uitvoeren("insert into TALEN (BASIS, SOORT, NE, EN, DU, TR) values (?, ?, ?, ?, ?, '')", {basis, soort, ne, en, du});
}

using Paren = QList<QPair<QString, QString>>;

// The statements this connection has sent so far, the asking itself not counted.
int Opdrachten()
{
    // Every call adds one statement of its own to the session's Questions counter, so the running
    // count of calls is taken off. With the counter at 40 and later 45, the calls give 39 and 43,
    // and the difference of 4 is what the tests use.
    static int gevraagd = 0;
    kk::Recordset r;
    r.Open(Verbinding, "show session status like 'Questions'");
    return int(r.Getal(1)) - ++gevraagd;
}

// A small window with one control of every kind the translation knows, and some it leaves alone.
class ProefvensterVertaling : public kk::Kindvenster {
public:
    // okTekst lets a second window carry another caption under the same button name, to show that
    // equal names share one stored text.
    explicit ProefvensterVertaling(const QString& okTekst = QStringLiteral("OK"))
        : kk::Kindvenster(QStringLiteral("frmProef"), QStringLiteral("Proefscherm"))
    {
        // The separator has no name, and the expected keys hold only mnuBestand and mnuEinde, so
        // nothing is asked for it.
        auto* balk = new QMenuBar(this);
        auto* menu = balk->addMenu(QStringLiteral("&Bestand"));
        menu->setObjectName(QStringLiteral("mnuBestand"));
        menu->addAction(QStringLiteral("&Einde"))->setObjectName(QStringLiteral("mnuEinde"));
        menu->addSeparator();
        // Names the widget and returns it with its own type, so the group box can parent the radio
        // button.
        auto maak = [this](auto* w, const char* naam) {
            w->setObjectName(QString::fromLatin1(naam));
            return w;
        };
        maak(new QPushButton(okTekst, this), "cmdOK");
        // An empty caption: cmdLeeg is absent from the expected keys, so a button without text is
        // not looked up.
        maak(new QPushButton(QString(), this), "cmdLeeg");
        // The key asked for a label is its caption, not its object name; Kop_2 is asked for as
        // "Lengte_2", with the suffix of its name added.
        maak(new QLabel(QStringLiteral("Naam"), this), "Label1");
        maak(new QLabel(QStringLiteral("Lengte"), this), "Kop_2");
        // The group box and the line edit are expected to keep their texts untouched.
        auto* kader = maak(new QGroupBox(QStringLiteral("Kader"), this), "Frame1");
        maak(new QRadioButton(QStringLiteral("Engels"), kader), "optTaal_1");
        maak(new QCheckBox(QStringLiteral("Alles"), this), "chkAlles");
        maak(new QLineEdit(QStringLiteral("tekst"), this), "txtNaam");
    }
};

} // namespace

// dialogen's berichten list is checked to stay empty when the connection is gone. map serves as
// the program folder where frmTaal writes Taal.ini.
class TstVertaling : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    // Held by pointer so cleanupTestCase can drop the database before the test object itself goes.
    std::unique_ptr<kk::Testdatabase> db;
    QTemporaryDir map;

private slots:
    void initTestCase()
    {
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-taal-geen-check.it"));
        modAlgemeen::ZetProgrammaMap(map.path());
        // Only TALEN and WAARDES are set up for this suite.
        db = std::make_unique<kk::Testdatabase>("taal_vertaling", QStringList{"TALEN", "WAARDES"});
        QVERIFY(db->ok());
    }
    void cleanupTestCase()
    {
        // Removes any observer, so no callback that captured a finished test's locals stays
        // installed.
        ZetVertaalWaarnemer({});
        db.reset();
    }
    // Runs before every test and every data row, so a row one case adds never answers a look-up in
    // another.
    void init() { Uitvoeren("delete from TALEN"); }

    // Each row seeds at most one TALEN row, asks Vertaal once and then checks the single row
    // stored for the key.
    void vertaal_data()
    {
        QTest::addColumn<QString>("taalcode");
        QTest::addColumn<QStringList>("bestaand");  // SOORT, NE, EN, DU of a row already there
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("nederlands");
        QTest::addColumn<QString>("verwacht");
        QTest::addColumn<QString>("opgeslagen");  // BASIS of the row afterwards
        QTest::addColumn<QString>("ne");          // its Dutch text

        const QStringList geen;
        // An unknown key gives the wrapped key in any language, and the row gets the Dutch text
        // only.
        QTest::newRow("nieuw Nederlands") << "NE" << geen << "cmdOK" << "cmd" << "OK" << "*--cmdOK--*" << "cmdOK" << "OK";
        QTest::newRow("nieuw Duits") << "DU" << geen << "cmdOK" << "cmd" << "OK" << "*--cmdOK--*" << "cmdOK" << "OK";
        // A txt word has no Dutch text, so its row stores an empty NE.
        QTest::newRow("txt zonder Nederlands") << "NE" << geen << "Basis" << "txt" << "" << "*--Basis--*" << "Basis" << "";
        QTest::newRow("gevonden Engels") << "EN" << QStringList{"cmd", "Annuleren", "Cancel", "Abbrechen"}
                                         << "cmdAnnuleren" << "cmd" << "Annuleren" << "Cancel" << "cmdAnnuleren"
                                         << "Annuleren";
        QTest::newRow("gevonden Nederlands") << "NE" << QStringList{"lbl", "Naam", "", ""} << "Naam" << "lbl"
                                             << "Naam" << "Naam" << "Naam" << "Naam";
        // A stored text with surrounding spaces is returned trimmed.
        QTest::newRow("getrimd") << "DU" << QStringList{"tit", "Vertalen", "", "  Übersetzen "} << "Vertalen" << "tit"
                                 << "Vertalen" << QString::fromUtf8("Übersetzen") << "Vertalen" << "Vertalen";
        // A text of blanks counts as missing, so the wrapped key comes back.
        QTest::newRow("lege taal") << "DU" << QStringList{"cmd", "OK", "OK", "   "} << "cmdOK" << "cmd" << "OK"
                                   << "*--cmdOK--*" << "cmdOK" << "OK";
        // An existing lbl row does not answer a cmd look-up; a new cmd row is added beside it.
        QTest::newRow("andere soort is een andere sleutel") << "EN" << QStringList{"lbl", "OK", "OK", "OK"} << "cmdOK"
                                                            << "cmd" << "OK" << "*--cmdOK--*" << "cmdOK" << "OK";
        // A row with an empty SOORT does not answer a lbl look-up either.
        QTest::newRow("teksten van het tabblad zonder soort") << "EN" << QStringList{"", "Naam", "Name", "Name"}
                                                              << "Naam" << "lbl" << "Naam" << "*--Naam--*" << "Naam"
                                                              << "Naam";
        // The language code is read regardless of case.
        QTest::newRow("kleine letters in de taalcode") << "en" << QStringList{"cmd", "Ja", "Yes", "Ja"} << "cmdJa"
                                                       << "cmd" << "Ja" << "Yes" << "cmdJa" << "Ja";
        // The key is stored trimmed ("Aantal"), while the Dutch text and the wrapped return keep
        // the spaces as given.
        QTest::newRow("sleutel met spaties") << "NE" << geen << "  Aantal " << "lbl" << "  Aantal " << "*--  Aantal --*"
                                             << "Aantal" << "  Aantal";
        QTest::newRow("aanhalingstekens") << "NE" << geen << "Zeg \"ja\" of 'nee' \\" << "lbl" << "Zeg \"ja\" of 'nee' \\"
                                          << "*--Zeg \"ja\" of 'nee' \\--*" << "Zeg \"ja\" of 'nee' \\"
                                          << "Zeg \"ja\" of 'nee' \\";
        // 48 x's plus "yz-verder" is 57 characters. BASIS and NE are cut to the first 50, which
        // are 48 x's and "yz", while the return keeps the whole key.
        const QString lang = QString(48, 'x') + "yz-verder";
        QTest::newRow("lange sleutel") << "NE" << geen << lang << "lbl" << lang << "*--" + lang + "--*"
                                       << lang.left(50) << lang.left(50);
        // A code that is not one of the language columns reads DU, here "Ja!".
        QTest::newRow("onbekende taalcode leest Duits") << "EN' or 1=1 --" << QStringList{"cmd", "Ja", "Yes", "Ja!"}
                                                        << "cmdJa" << "cmd" << "Ja" << "Ja!" << "cmdJa" << "Ja";
    }
    void vertaal()
    {
        QFETCH(QString, taalcode);
        QFETCH(QStringList, bestaand);
        QFETCH(QString, basis);
        QFETCH(QString, soort);
        QFETCH(QString, nederlands);
        QFETCH(QString, verwacht);
        QFETCH(QString, opgeslagen);
        QFETCH(QString, ne);
        // Seeds under the trimmed key, the form Vertaal stores.
        if (!bestaand.isEmpty()) ZetRij(basis.trimmed(), bestaand[0], bestaand[1], bestaand[2], bestaand[3]);
        Taalcode = taalcode;
        // Taalcode is global state read by Vertaal, so each case sets it before the look-up.
        QCOMPARE(Vertaal(basis, soort, nederlands), verwacht);
        // Looks the row up by the stored form of the key, which can differ from the one asked for.
        Rij rij = LeesRij(opgeslagen, soort);
        QCOMPARE(rij.aantal, 1);
        QCOMPARE(rij.basis, opgeslagen);
        QCOMPARE(rij.ne, ne);
        if (bestaand.isEmpty()) {
            // A row Vertaal adds holds no text besides the Dutch one.
            QVERIFY(rij.en.isEmpty() && rij.du.isEmpty() && rij.tr.isEmpty());
            // The Dutch text shows from the next look-up on; a txt word has none.
            Taalcode = "NE";
            // From the second look-up on, NE returns the trimmed Dutch text ("  Aantal" gives
            // "Aantal"). A txt row without Dutch still gives the wrapped key.
            QCOMPARE(Vertaal(basis, soort, nederlands), ne.isEmpty() ? verwacht : ne.trimmed());
            QCOMPARE(LeesRij(opgeslagen, soort).aantal, 1);
        }
    }

    // Both keys cut to the same 50 k's, so b finds the row added for a. That row has no Dutch
    // text, so b's wrapped key comes back and no second row is added.
    void langeSleutelsDelenEenRij()
    {
        Taalcode = "NE";
        const QString a = QString(50, 'k') + "A", b = QString(50, 'k') + "B";
        Vertaal(a, "txt", "");
        QCOMPARE(Vertaal(b, "txt", ""), "*--" + b + "--*");
        QCOMPARE(LeesRij(QString(50, 'k'), "txt").aantal, 1);
    }

    // A new row answers with the wrapped key even under NE; its 60-character Dutch text is stored
    // cut to 50.
    void nederlandsLangerDanDeKolom()
    {
        Taalcode = "NE";
        const QString tekst = QString(60, 'n');
        QCOMPARE(Vertaal("lblLang", "lbl", tekst), "*--lblLang--*");
        QCOMPARE(LeesRij("lblLang", "lbl").ne, tekst.left(50));
    }

    // Only the four language columns are accepted, in either case. Any other name, including other
    // TALEN columns, a trailing space or a longer statement, falls back to DU.
    void taalkolom_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("kolom");
        for (const char* c : {"NE", "EN", "DU", "TR"}) QTest::newRow(c) << c << c;
        QTest::newRow("kleine letters") << "ne" << "NE";
        QTest::newRow("leeg") << "" << "DU";
        QTest::newRow("ID") << "ID" << "DU";
        QTest::newRow("BASIS") << "BASIS" << "DU";
        QTest::newRow("spatie") << "EN " << "DU";
        QTest::newRow("statement") << "NE from TALEN; drop table TALEN; select NE" << "DU";
    }
    void taalkolom()
    {
        QFETCH(QString, code);
        QFETCH(QString, kolom);
        QCOMPARE(Taalkolom(code), kolom);
    }

    // The observer records each BASIS and SOORT pair in the order asked: the menu first, then the
    // controls in creation order, and the window caption last with SOORT tit.
    void vertaalSchermSleutels()
    {
        Paren gevraagd;
        ZetVertaalWaarnemer([&](const QString& b, const QString& s) { gevraagd << qMakePair(b, s); });
        Taalcode = "EN";
        ProefvensterVertaling eerste;
        modAlgemeen::VertaalScherm(&eerste);
        ZetVertaalWaarnemer({});

        // Eight pairs, one for every control that is translated; cmdLeeg, Frame1 and txtNaam are
        // left out.
        const Paren verwacht{{"mnuBestand", "mnu"}, {"mnuEinde", "mnu"}, {"cmdOK", "cmd"},   {"Naam", "lbl"},
                             {"Lengte_2", "lbl"},   {"optTaal_1", "opt"}, {"chkAlles", "chk"}, {"Proefscherm", "tit"}};
        QCOMPARE(gevraagd, verwacht);
        // The new rows have no EN text, so every translated caption becomes its wrapped key.
        QCOMPARE(eerste.findChild<QPushButton*>("cmdOK")->text(), "*--cmdOK--*");
        QCOMPARE(eerste.findChild<QLabel*>("Kop_2")->text(), "*--Lengte_2--*");
        QCOMPARE(eerste.findChild<QAction*>("mnuEinde")->text(), "*--mnuEinde--*");
        QCOMPARE(eerste.findChild<QMenu*>("mnuBestand")->title(), "*--mnuBestand--*");
        QCOMPARE(eerste.windowTitle(), "*--Proefscherm--*");
        QCOMPARE(eerste.findChild<QGroupBox*>("Frame1")->title(), "Kader");
        QCOMPARE(eerste.findChild<QLineEdit*>("txtNaam")->text(), "tekst");
        // The Dutch text stored is the caption as shown, including an accelerator "&".
        QCOMPARE(LeesRij("Lengte_2", "lbl").ne, "Lengte");
        QCOMPARE(LeesRij("mnuBestand", "mnu").ne, "&Bestand");
        QCOMPARE(LeesRij("optTaal_1", "opt").ne, "Engels");
        kk::Recordset r;
        r.Open(Verbinding, "select count(*) from TALEN");
        // One row per key asked, so eight pairs give eight rows.
        QCOMPARE(int(r.Getal(0)), verwacht.size());

        // Equal names share one text: the caption of the window opened first stays the Dutch one.
        Uitvoeren("update TALEN set EN=concat('en:', NE)");
        // The button is captioned "Akkoord", but key cmdOK finds the row the first window stored
        // with "OK", so it shows "en:OK".
        ProefvensterVertaling tweede(QStringLiteral("Akkoord"));
        modAlgemeen::VertaalScherm(&tweede);
        QCOMPARE(tweede.findChild<QPushButton*>("cmdOK")->text(), "en:OK");
        QCOMPARE(tweede.findChild<QRadioButton*>("optTaal_1")->text(), "en:Engels");
        QCOMPARE(tweede.findChild<QMenu*>("mnuBestand")->title(), "en:&Bestand");
        QCOMPARE(tweede.windowTitle(), "en:Proefscherm");
        // The second window adds no second row for a name already known.
        QCOMPARE(LeesRij("cmdOK", "cmd").aantal, 1);
    }

    // Without a connection the captions stay as they were and no message is shown.
    void vertaalSchermZonderVerbinding()
    {
        Taalcode = "EN";
        Verbinden(false);
        ProefvensterVertaling venster;
        modAlgemeen::VertaalScherm(&venster);
        // Reconnects before the checks, so a failing check still leaves a connection for later
        // tests.
        QVERIFY(Verbinden(true));
        QCOMPARE(venster.findChild<QPushButton*>("cmdOK")->text(), "OK");
        QCOMPARE(venster.windowTitle(), "Proefscherm");
        QVERIFY(dialogen.berichten.isEmpty());
    }

    // The texts of a language are read once; looking a caption up again asks the server nothing.
    void tekstenWordenEenmaalGelezen()
    {
        ZetRij("cmdOK", "cmd", "OK", "Okay", "Gut");
        ZetRij("Naam", "lbl", "Naam", "Name", "Name");
        // A second row for the same key; the test expects "Name", the text of the first row.
        ZetRij("Naam", "lbl", "Naam", "tweede", "zweite");  // the first row of a key counts
        Taalcode = "EN";
        // The first EN look-up reads the language's texts, before the counter is taken.
        QCOMPARE(Vertaal("cmdOK", "cmd", "OK"), "Okay");
        const int voor = Opdrachten();
        QStringList gezien;
        for (int i = 0; i < 20; ++i) {
            // "naam " with "LBL" finds the Naam lbl row, so the look-up ignores case and
            // surrounding spaces. "Nieuw" is an unknown key.
            gezien << Vertaal("cmdOK", "cmd", "OK") << Vertaal("naam ", "LBL", "Naam") << Vertaal("Nieuw", "lbl", "Nieuw");
        }
        QCOMPARE(gezien.mid(0, 3), (QStringList{"Okay", "Name", "*--Nieuw--*"}));
        // Items 57 to 59 are the twentieth round, which gives the same texts as the first.
        QCOMPARE(gezien.mid(57, 3), (QStringList{"Okay", "Name", "*--Nieuw--*"}));
        // The new key is looked up and added once; nothing else reaches the server.
        QCOMPARE(Opdrachten() - voor, 2);
        QCOMPARE(LeesRij("Nieuw", "lbl").aantal, 1);

        // Another language is read once when it is first asked for.
        Taalcode = "DU";
        // The first DU look-up reads that language; the counter is taken only after it.
        QCOMPARE(Vertaal("cmdOK", "cmd", "OK"), "Gut");
        const int daarna = Opdrachten();
        QCOMPARE(Vertaal("Naam", "lbl", "Naam"), "Name");
        QCOMPARE(Vertaal("cmdOK", "cmd", "OK"), "Gut");
        QCOMPARE(Opdrachten() - daarna, 0);
    }

    // What this program writes to TALEN shows at once; a change by another workstation from the
    // next time the texts are read anew.
    void tekstenVernieuwen()
    {
        ZetRij("cmdOK", "cmd", "OK", "Okay", "Gut");
        Taalcode = "EN";
        QCOMPARE(Vertaal("cmdOK", "cmd", "OK"), "Okay");
        // A change through this program's own connection shows at the next look-up.
        Uitvoeren("update TALEN set EN='Fine' where BASIS='cmdOK'");
        QCOMPARE(Vertaal("cmdOK", "cmd", "OK"), "Fine");

        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        // A change through another connection stays unseen until TekstenVernieuwen; after it, the
        // blank EN counts as missing and the wrapped key comes back.
        ander.Uitvoeren("update TALEN set EN='  ' where BASIS='cmdOK'");
        QCOMPARE(Vertaal("cmdOK", "cmd", "OK"), "Fine");
        TekstenVernieuwen();
        QCOMPARE(Vertaal("cmdOK", "cmd", "OK"), "*--cmdOK--*");

        // A connection to another database keeps none of the texts of the one before.
        ander.Uitvoeren("update TALEN set EN='Again' where BASIS='cmdOK'");
        // Connecting anew drops the cached texts, so the value set through the other connection
        // shows.
        QVERIFY(Verbinden(true));
        QCOMPARE(Vertaal("cmdOK", "cmd", "OK"), "Again");
    }

    // VerloopTekst turns "Verloop = … stappen" into "Gestaphelung = … Stäbe" when duits is 1, and
    // back when it is 0. A text already in the asked language stays as it is.
    void verloopTekst_data()
    {
        QTest::addColumn<QString>("opmerking");
        QTest::addColumn<int>("duits");
        QTest::addColumn<QString>("verwacht");
        const QString nl = "Verloop = 25 mm in 6 stappen";
        const QString de = QString::fromUtf8("Gestaphelung = 25 mm in 6 Stäbe");
        QTest::newRow("naar Duits") << nl << 1 << de;
        QTest::newRow("naar Nederlands") << de << 0 << nl;
        QTest::newRow("al Nederlands") << nl << 0 << nl;
        QTest::newRow("al Duits") << de << 1 << de;
        QTest::newRow("cm") << "Verloop = 2,5 cm in 12 stappen" << 1 << QString::fromUtf8("Gestaphelung = 2,5 cm in 12 Stäbe");
        QTest::newRow("andere opmerking") << "Let op: verloop" << 1 << "Let op: verloop";
        // The match depends on case: capitals are left alone.
        QTest::newRow("hoofdletters tellen") << "VERLOOP = 5 mm in 2 stappen" << 1 << "VERLOOP = 5 mm in 2 stappen";
        // Without the closing word neither form matches, and the text comes back unchanged.
        QTest::newRow("zonder stappen") << "Verloop = 5 mm" << 1 << "Verloop = 5 mm";
        QTest::newRow("zonder Stäbe") << "Gestaphelung = 5 mm" << 0 << "Gestaphelung = 5 mm";
        QTest::newRow("leeg") << "" << 1 << "";
    }
    void verloopTekst()
    {
        QFETCH(QString, opmerking);
        QFETCH(int, duits);
        QFETCH(QString, verwacht);
        // duits is passed as qint16, the type VerloopTekst takes.
        QCOMPARE(VerloopTekst(opmerking, qint16(duits)), verwacht);
    }

    // Options 0, 1 and 2 stand for NE, EN and DU; TR has no option, so none is checked.
    void taaldialoog_data()
    {
        QTest::addColumn<QString>("taalcode");
        QTest::addColumn<int>("geselecteerd");  // -1: none
        QTest::addColumn<int>("klik");          // option clicked before OK, -1: none
        QTest::addColumn<QString>("geschreven");
        QTest::newRow("Engels naar Duits") << "EN" << 1 << 2 << "DU";
        QTest::newRow("Nederlands blijft") << "NE" << 0 << -1 << "NE";
        QTest::newRow("Duits naar Nederlands") << "DU" << 2 << 0 << "NE";
        // With none checked, OK keeps TR.
        QTest::newRow("TR blijft TR") << "TR" << -1 << -1 << "TR";
        QTest::newRow("TR naar Engels") << "TR" << -1 << 1 << "EN";
    }
    void taaldialoog()
    {
        QFETCH(QString, taalcode);
        QFETCH(int, geselecteerd);
        QFETCH(int, klik);
        QFETCH(QString, geschreven);
        const QString bestand = QDir(map.path()).filePath("Taal.ini");
        // Removes the file, so what is read later is only what the dialog wrote.
        QFile::remove(bestand);
        Taalcode = taalcode;
        // Guarded pointer: the dialog is expected to delete itself after OK, which QTRY_VERIFY
        // waits for.
        QPointer<frmTaal> dlg = new frmTaal;
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        QVERIFY(dlg->cmdDefault->isHidden());
        for (int i = 0; i < 3; ++i) QCOMPARE(dlg->optTaal[i]->isChecked(), i == geselecteerd);
        if (klik >= 0) {
            QTest::mouseClick(dlg->optTaal[klik], Qt::LeftButton);
            QVERIFY(dlg->optTaal[klik]->isChecked());
        }
        // Return on an option accepts the dialog, also when nothing was clicked.
        QTest::keyClick(dlg->optTaal[0], Qt::Key_Return);
        QTRY_VERIFY(dlg.isNull());
        QCOMPARE(Taalcode, geschreven);
        QFile f(bestand);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file holds the code followed by one newline.
        QCOMPARE(QString::fromUtf8(f.readAll()), geschreven + "\n");
        QCOMPARE(LeesTaalcode(bestand), geschreven);
        // The dialog's own option buttons are looked up by name and index.
        QCOMPARE(LeesRij("optTaal_1", "opt").aantal, 1);
    }

    // A language chosen while the program runs gives Qt's own buttons of that language to every
    // message box shown afterwards.
    void qtKnoppenVolgenDeTaalkeuze_data()
    {
        // eerder is the language before the choice, and klik the option chosen in the dialog.
        QTest::addColumn<QString>("eerder");
        QTest::addColumn<int>("klik");
        QTest::addColumn<QStringList>("janee");
        QTest::addColumn<QStringList>("janeeannuleren");
        QTest::newRow("Engels naar Nederlands") << "EN" << 0 << QStringList{"Ja", "Nee"} << QStringList{"Ja", "Nee", "Annuleren"};
        QTest::newRow("Nederlands naar Duits") << "NE" << 2 << QStringList{"Ja", "Nein"} << QStringList{"Ja", "Nein", "Abbrechen"};
        QTest::newRow("Duits naar Engels") << "DU" << 1 << QStringList{"Yes", "No"} << QStringList{"Yes", "No", "Cancel"};
    }
    void qtKnoppenVolgenDeTaalkeuze()
    {
        QFETCH(QString, eerder);
        QFETCH(int, klik);
        QFETCH(QStringList, janee);
        QFETCH(QStringList, janeeannuleren);
        Taalcode = eerder;
        // Loads Qt's own texts for the earlier language first, so any change seen comes from the
        // choice.
        LaadQtVertaling(eerder);
        QPointer<frmTaal> dlg = new frmTaal;
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        QTest::mouseClick(dlg->optTaal[klik], Qt::LeftButton);
        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        QTRY_VERIFY(dlg.isNull());
        // The buttons Qt makes for a message box must now be in the chosen language.
        QCOMPARE(kk::EchteBerichtknoppen(kk::Knoppen::JaNee), janee);
        QCOMPARE(kk::EchteBerichtknoppen(kk::Knoppen::JaNeeAnnuleren), janeeannuleren);
    }

    // Escape and Cancel must leave the choice, Taalcode and Taal.ini as they were, with the dialog
    // still shown.
    void taaldialoogAnnuleren()
    {
        const QString bestand = QDir(map.path()).filePath("Taal.ini");
        QFile::remove(bestand);
        Taalcode = "EN";
        frmTaal dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Option 0 is clicked, then Escape; the choice goes back to EN, option 1.
        QTest::mouseClick(dlg.optTaal[0], Qt::LeftButton);
        QTest::keyClick(dlg.optTaal[0], Qt::Key_Escape);
        QVERIFY(dlg.optTaal[1]->isChecked());
        // Enter on the focused cancel button cancels too.
        QTest::mouseClick(dlg.optTaal[2], Qt::LeftButton);
        dlg.cmdAnnuleren->setFocus();
        QTest::keyClick(dlg.cmdAnnuleren, Qt::Key_Return);
        // Cancel by Enter keeps the dialog open and resets the option to EN.
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.optTaal[1]->isChecked());
        QVERIFY(!dlg.optTaal[0]->isChecked());
        QCOMPARE(Taalcode, "EN");
        QVERIFY(!QFile::exists(bestand));
    }
};

KK_TESTSUITE(tst_vertaling, TstVertaling, Widgets)
#include "tst_vertaling.moc"
