// The editor with its link to the database gone: every button, key and its closing ends in a
// message, and the program runs on. The events come in as a user's do, through the application,
// whose last catch would say an escaped failure too: it logs one, and that line fails the test,
// so that each button is seen to say its failure itself.
#include "Editortest.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Kindvenster.h"
#include "core/modKnikkaarten.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

double GetalVangnet(const QString& opdracht)
{
    kk::Recordset r;
    r.Open(Verbinding, opdracht);
    return r.Eof() ? -1 : r.Getal(0);
}

// The link down from the next statement on: none reaches the server, and sessions made anew meet
// the same.
void LinkWeg()
{
    Verbinding.proefonderbreking = [](const QString&, bool uitgevoerd) { return !uitgevoerd; };
}

// The link drops once a COMMIT has been carried out, its answer lost, and stays down: the save
// cannot tell whether it landed, nor can the look after it.
void LinkWegNaCommit()
{
    Verbinding.proefonderbreking = [weg = false](const QString& opdracht, bool uitgevoerd) mutable {
        if (weg) return true;
        if (uitgevoerd && opdracht.trimmed().startsWith(QLatin1String("COMMIT"), Qt::CaseInsensitive)) weg = true;
        return weg;
    };
}

} // namespace

class TstEditorvangnet : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    QPointer<frmAlgemeen> scherm;

    void Ctrl(int veld, Qt::Key toets) { QTest::keyClick(kk::Tekstbox(scherm, veld), toets, Qt::ControlModifier); }
    // Types as the keyboard does, into the box that has the focus.
    void Typ(QWidget* w, const QString& tekst)
    {
        for (QChar c : tekst) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // A new editor on record 0001 of project 1, then down to the level: its record 0001.
    void NaarNiveau(int niveau)
    {
        delete scherm;
        scherm = kk::OpenEditorOp(niveau);
        QCOMPARE(int(scherm->Stand().Niveau), niveau);
        QCOMPARE(scherm->Stand().HuidigNummer.trimmed(), QString(niveau == 1 ? "01" : "0001"));
    }
    QWidget* Knop(const QString& naam) const
    {
        QWidget* w = scherm->findChild<QWidget*>(naam);
        if (!w) qWarning("no control %s", qPrintable(naam));
        return w;
    }
    // One step of a handeling, "soort:doel[:tekst]":
    //   klik     a left click on the control
    //   rechts   a right button press on it (the delete buttons, the recalculation labels)
    //   typ      the text typed into the box Tekst_<doel>, which takes the focus first
    //   invoer   the text typed into the control that has the focus, then Enter
    //   ctrl     Ctrl and the arrow Up or Down in the box Tekst_<doel>: a level up or down
    //   sluit    the editor closed as its window's close button closes it
    void Stap(const QString& stap)
    {
        const QStringList d = stap.split(':');
        const QString soort = d.value(0);
        if (soort == "klik") {
            QWidget* w = Knop(d.value(1));
            QVERIFY(w && w->isVisible() && w->isEnabled());
            QTest::mouseClick(w, Qt::LeftButton);
        } else if (soort == "rechts") {
            QWidget* w = Knop(d.value(1));
            QVERIFY(w && w->isVisible());
            QTest::mousePress(w, Qt::RightButton);
            if (scherm && w) QTest::mouseRelease(w, Qt::RightButton);
        } else if (soort == "typ") {
            QLineEdit* t = kk::Tekstbox(scherm, d.value(1).toInt());
            QVERIFY(t && t->isEnabled());
            t->setFocus();
            t->selectAll();
            Typ(t, d.value(2));
        } else if (soort == "invoer") {
            QWidget* w = QApplication::focusWidget();
            QVERIFY(w);
            Typ(w, d.value(1));
            QTest::keyClick(w, Qt::Key_Return);
        } else if (soort == "ctrl") {
            Ctrl(d.value(1).toInt(), d.value(2) == "Up" ? Qt::Key_Up : Qt::Key_Down);
        } else if (soort == "sluit") {
            scherm->close();
        } else {
            QFAIL(qPrintable("unknown step " + stap));
        }
    }

private slots:
    void initTestCase()
    {
        kk::ZetEditorbegin();
        db = std::make_unique<kk::Testdatabase>("editor_vangnet", kk::Editortabellen() << "P00000001");
        QVERIFY(db->ok());
        kk::MaakBonEnWeken();
        Uitvoeren("insert into WEKEN (NUMID, GEWICHT) values ('2024-03-05', 0)");
        Uitvoeren("insert into DIAMETER (NUMID, BEUGEL, DOORN, KORR, OMSCH) values ('10', 'A', '40', 10, 'Staal 10')");
    }
    void init()
    {
        // Project 1 with two parts, part 1 with two schedules, schedule 1 with two posts whose
        // weights its stored weight does not hold yet: leaving the posts sums them.
        for (const char* t : {"PROJECT", "ONDERDEEL", "KNIKKAART", "P00000001", "LOGBOEK"}) {
            Uitvoeren(QString("delete from ") + t);
            Uitvoeren(QString("alter table ") + t + " auto_increment=1");
        }
        Uitvoeren("update WEKEN set GEWICHT=0");
        Uitvoeren("insert into PROJECT (ID, NUMID, OMSCHRY, STARTPR) values (1, '0001', 'Brug', '2024-02-01'), "
                  "(2, '0002', 'Tunnel', '2024-02-01')");
        Uitvoeren("insert into ONDERDEEL (NUMID, OMSCHRIJVING, KOPID) values ('01', 'Fundering', 1), ('02', 'Wanden', 1)");
        Uitvoeren("insert into KNIKKAART (NUMID, OMSCHRIJVING, CDATUM, LDATUM, ONDID, GEWICHT) values "
                  "('0001', 'Poeren', '01-03-24', '05-03-24', 1, 0), ('0002', 'Balken', '01-03-24', '05-03-24', 1, 0)");
        Uitvoeren("insert into P00000001 (NUMID, NUMMER, DIAMETER, AANTAL, SOORT, KKID, BGEWICHT, NGEWICHT) values "
                  "('0001', 'D', '', '1', 'D', 1, 5, 5), ('0002', 'D', '', '1', 'D', 1, 6, 6)");
        dialogen.berichten.clear();
        dialogen.antwoorden.clear();
        // A failure that reaches the application's last catch is one a button did not say itself.
        QTest::failOnWarning(QRegularExpression("opgevangen"));
    }
    void cleanup()
    {
        Verbinding.proefonderbreking = nullptr;
        delete scherm;
        // The print forms a button opened.
        QList<QPointer<QWidget>> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<kk::Kindvenster*>(w)) open << w;
        for (const QPointer<QWidget>& w : open) delete w.data();
    }
    void cleanupTestCase()
    {
        delete scherm;
        db.reset();
        kk::Klok::Terug();
    }

    // Each button of the editor, its keys' and its closing, with the link gone just before:
    // the failure is said and the program runs on.
    void knoppen_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QStringList>("voor");       // steps with the link up
        QTest::addColumn<QStringList>("handeling");  // steps with the link gone
        QTest::addColumn<QList<int>>("antwoorden");  // to the questions asked on the way
        const QList<int> geen, ja{kk::vbJa};
        // Saving each level's record.
        QTest::newRow("OK project") << 0 << QStringList{"typ:2:XY"} << QStringList{"klik:cmdOK"} << geen;
        QTest::newRow("OK part") << 1 << QStringList{"typ:102:XY"} << QStringList{"klik:cmdOK"} << geen;
        QTest::newRow("OK schedule") << 3 << QStringList{"typ:302:XY"} << QStringList{"klik:cmdOK"} << geen;
        QTest::newRow("OK post") << 4 << QStringList{"typ:414:XY"} << QStringList{"klik:cmdOK"} << geen;
        // Moving through the records of each level, and the keys that do it.
        QTest::newRow("next project") << 0 << QStringList{} << QStringList{"klik:Richting_2"} << geen;
        QTest::newRow("last part") << 1 << QStringList{} << QStringList{"klik:Richting_13"} << geen;
        QTest::newRow("previous schedule") << 3 << QStringList{} << QStringList{"klik:Richting_31"} << geen;
        QTest::newRow("first post") << 4 << QStringList{} << QStringList{"klik:Richting_40"} << geen;
        // Up and down between the levels.
        QTest::newRow("back to projects") << 1 << QStringList{} << QStringList{"klik:cmdTerug_0"} << geen;
        QTest::newRow("back to parts") << 3 << QStringList{} << QStringList{"klik:cmdTerug_1"} << geen;
        QTest::newRow("back to schedules") << 4 << QStringList{} << QStringList{"klik:cmdTerug_3"} << geen;
        QTest::newRow("down to parts") << 0 << QStringList{} << QStringList{"klik:cmdRegels_1"} << geen;
        QTest::newRow("down to schedules") << 1 << QStringList{} << QStringList{"klik:cmdRegels_3"} << geen;
        QTest::newRow("down to posts") << 3 << QStringList{} << QStringList{"klik:cmdRegels_4"} << geen;
        // The same by the keys of the number boxes.
        QTest::newRow("Ctrl+Up on posts") << 4 << QStringList{} << QStringList{"ctrl:401:Up"} << geen;
        QTest::newRow("Ctrl+Down on schedules") << 3 << QStringList{} << QStringList{"ctrl:301:Down"} << geen;
        // A post's code looked up in the catalogue as Enter leaves its box.
        QTest::newRow("code of a new post") << 4 << QStringList{"klik:cmdNew_4"} << QStringList{"invoer:5"} << geen;
        // New records: the proposed number is read.
        QTest::newRow("new project") << 0 << QStringList{} << QStringList{"klik:cmdNew_0"} << geen;
        QTest::newRow("new part") << 1 << QStringList{} << QStringList{"klik:cmdNew_1"} << geen;
        QTest::newRow("new schedule") << 3 << QStringList{} << QStringList{"klik:cmdNew_3"} << geen;
        QTest::newRow("new post") << 4 << QStringList{} << QStringList{"klik:cmdNew_4"} << geen;
        // Deleting, asked and answered Yes.
        QTest::newRow("delete project") << 0 << QStringList{} << QStringList{"rechts:cmdDelete_0"} << ja;
        QTest::newRow("delete part") << 1 << QStringList{} << QStringList{"rechts:cmdDelete_1"} << ja;
        QTest::newRow("delete schedule") << 3 << QStringList{} << QStringList{"rechts:cmdDelete_3"} << ja;
        QTest::newRow("delete post") << 4 << QStringList{} << QStringList{"rechts:cmdDelete_4"} << ja;
        // Copying to a new number, typed into the copy box and sent with Enter.
        QTest::newRow("copy project") << 0 << QStringList{"klik:cmdKopie_0"} << QStringList{"invoer:0009"} << geen;
        QTest::newRow("copy part") << 1 << QStringList{"klik:cmdKopie_1"} << QStringList{"invoer:09"} << geen;
        QTest::newRow("copy schedule") << 3 << QStringList{"klik:cmdKopie_3"} << QStringList{"invoer:0009"} << geen;
        // The recalculations of the project, asked and answered Yes.
        QTest::newRow("recalculate project") << 0 << QStringList{} << QStringList{"rechts:Labels_13"} << ja;
        QTest::newRow("recalculate planning") << 0 << QStringList{} << QStringList{"rechts:Labels_66"} << ja;
        // Cancelling an edit reads the record again; a search reads the number typed.
        QTest::newRow("cancel") << 3 << QStringList{"typ:302:XY"} << QStringList{"klik:cmdCancel"} << geen;
        QTest::newRow("search") << 3 << QStringList{"klik:cmdZoeken_3"} << QStringList{"invoer:2"} << geen;
        // The print forms the editor opens read what they show.
        QTest::newRow("print schedule") << 3 << QStringList{} << QStringList{"klik:cmdPrint_4"} << geen;
        QTest::newRow("print labels") << 3 << QStringList{} << QStringList{"klik:cmdPrint_41"} << geen;
        QTest::newRow("print totals") << 0 << QStringList{} << QStringList{"klik:cmdPrint_0"} << geen;
        // Closing the editor: from the posts their weights are summed first.
        QTest::newRow("close on projects") << 0 << QStringList{} << QStringList{"sluit"} << geen;
        QTest::newRow("close on posts") << 4 << QStringList{} << QStringList{"sluit"} << geen;
    }
    void knoppen()
    {
        QFETCH(int, niveau);
        QFETCH(QStringList, voor);
        QFETCH(QStringList, handeling);
        QFETCH(QList<int>, antwoorden);
        NaarNiveau(niveau);
        for (const QString& s : voor) {
            Stap(s);
            if (QTest::currentTestFailed()) return;
        }
        dialogen.berichten.clear();
        for (int a : antwoorden) dialogen.antwoorden.enqueue(a);
        LinkWeg();
        for (const QString& s : handeling) {
            Stap(s);
            if (QTest::currentTestFailed()) return;
        }
        // Said, and still running: a message came, and the program answers the next click.
        QVERIFY2(!dialogen.berichten.isEmpty(), "no message");
        Verbinding.proefonderbreking = nullptr;
        if (!scherm || !scherm->isVisible()) return;
        const int n = int(dialogen.berichten.size());
        QTest::keyClick(scherm, Qt::Key_Escape);
        QCOMPARE(dialogen.berichten.size(), n);
    }

    // A sum of the posts' weights whose outcome could not be told, with the link still down: the
    // way up and the closing, which sum again, say what they meet.
    void naOnbekendGewicht_data()
    {
        QTest::addColumn<QString>("handeling");
        QTest::newRow("back to schedules") << "klik:cmdTerug_3";
        QTest::newRow("close") << "sluit";
    }
    void naOnbekendGewicht()
    {
        QFETCH(QString, handeling);
        NaarNiveau(4);
        LinkWegNaCommit();
        Stap("klik:cmdTerug_3");
        QVERIFY(!dialogen.berichten.isEmpty());
        // The link stays down: the posts cannot be read, the screen goes down all the same.
        Stap("klik:cmdRegels_4");
        QCOMPARE(int(scherm->Stand().Niveau), 4);
        dialogen.berichten.clear();
        Stap(handeling);
        QVERIFY2(!dialogen.berichten.isEmpty(), "no message");
        // Back on line, the weight is what the posts weigh, booked once.
        Verbinding.proefonderbreking = nullptr;
        if (scherm && scherm->isVisible()) Stap("klik:cmdRegels_4");
        else NaarNiveau(4);
        Stap("klik:cmdTerug_3");
        QCOMPARE(GetalVangnet("select GEWICHT from KNIKKAART where ID=1"), 11.0);
        QCOMPARE(GetalVangnet("select GEWICHT from WEKEN where NUMID='2024-03-05'"), 11.0);
    }
};

KK_TESTSUITE(tst_editor_vangnet, TstEditorvangnet, Widgets)
#include "tst_editorvangnet.moc"
