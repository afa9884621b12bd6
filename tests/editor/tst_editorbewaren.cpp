// Saving from the editor when the database is not as the screen last saw it: a record another
// workstation deleted, a number another workstation took, a save cut short between its steps,
// and a record that could not be read back after a failure.
#include "Commitbreuk.h"
#include "Commitgevallen.h"
#include "Editortest.h"
#include "NepDialogen.h"
#include "Slotwacht.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "Tussenstation.h"
#include "core/Database.h"
#include "core/Installatie.h"
#include "core/modKnikkaarten.h"
#include "editor/Recordopslag.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace modKnikkaarten;

namespace {

double Getal(const QString& opdracht, const kk::Parameters& p = {})
{
    kk::Recordset r;
    r.Open(Verbinding, opdracht, p);
    return r.Eof() ? -1 : r.Getal(0);
}

bool TabelBestaat(const QString& naam)
{
    return Getal("select count(*) from information_schema.tables where table_schema=database() and table_name=?",
                 {naam})
           > 0;
}

// The level's table and the statement that gives the ID of the record the test works on.
struct Niveaudoel {
    QString tabel;
    QString rij;
};

Niveaudoel Doel(int niveau)
{
    switch (niveau) {
    case 0: return {"PROJECT", "select ID from PROJECT where NUMID='0002'"};
    case 1: return {"ONDERDEEL", "select ID from ONDERDEEL where KOPID=1 and NUMID='02'"};
    case 3: return {"KNIKKAART", "select ID from KNIKKAART where ONDID=1 and NUMID='0002'"};
    default: return {"P00000001", "select ID from P00000001 where KKID=1 and NUMID='0002'"};
    }
}

} // namespace

class TstEditorbewaren : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    QPointer<frmAlgemeen> scherm;

    QString T(int i) const { return kk::Tekstbox(scherm, i)->text(); }
    void Ctrl(int veld, Qt::Key toets) { QTest::keyClick(kk::Tekstbox(scherm, veld), toets, Qt::ControlModifier); }
    void Typ(int veld, const QString& tekst)
    {
        QLineEdit* t = kk::Tekstbox(scherm, veld);
        t->setFocus();
        t->selectAll();
        for (QChar c : tekst) QTest::sendKeyEvent(QTest::Click, t, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void OK() { QTest::mouseClick(kk::Deel<QPushButton>(scherm, "cmdOK"), Qt::LeftButton); }
    // From the first project to record 0002 (02 for parts) of the level.
    void NaarNiveau(int niveau)
    {
        delete scherm;
        scherm = kk::OpenEditorOp(niveau);
        QCOMPARE(int(scherm->Stand().Niveau), niveau);
        const int nummer = niveau * 100 + 1;
        Ctrl(nummer, Qt::Key_Home);
        Ctrl(nummer, Qt::Key_Right);
    }

private slots:
    void initTestCase()
    {
        kk::ZetEditorbegin();
        db = std::make_unique<kk::Testdatabase>("editor_bewaren", kk::Editortabellen() << "P00000001");
        QVERIFY(db->ok());
        kk::MaakBonEnWeken();
        Uitvoeren("insert into DIAMETER (NUMID, BEUGEL, DOORN, KORR, OMSCH) values ('10', 'A', '40', 10, 'Staal 10')");
    }
    void init()
    {
        // Every test begins on the same records: project 1 with two parts, part 1 with two
        // schedules, schedule 1 with two posts.
        for (const char* t : {"PROJECT", "ONDERDEEL", "KNIKKAART", "P00000001", "LOGBOEK"}) {
            Uitvoeren(QString("delete from ") + t);
            Uitvoeren(QString("alter table ") + t + " auto_increment=1");
        }
        Uitvoeren("insert into PROJECT (ID, NUMID, OMSCHRY, STARTPR) values (1, '0001', 'Brug', '2024-02-01'), "
                  "(2, '0002', 'Tunnel', '2024-02-01')");
        Uitvoeren("insert into ONDERDEEL (NUMID, OMSCHRIJVING, KOPID) values ('01', 'Fundering', 1), ('02', 'Wanden', 1)");
        Uitvoeren("insert into KNIKKAART (NUMID, OMSCHRIJVING, CDATUM, LDATUM, ONDID) values "
                  "('0001', 'Poeren', '01-03-24', '05-03-24', 1), ('0002', 'Balken', '01-03-24', '05-03-24', 1)");
        Uitvoeren("insert into P00000001 (NUMID, NUMMER, DIAMETER, AANTAL, SOORT, KKID) values "
                  "('0001', 'D', '', '1', 'D', 1), ('0002', 'D', '', '1', 'D', 1)");
        dialogen.berichten.clear();
    }
    void cleanup()
    {
        Verbinding.proefonderbreking = nullptr;
        kk::editor::ZetOpslagonderbreking({});
        delete scherm;
    }
    void cleanupTestCase()
    {
        delete scherm;
        db.reset();
        kk::Klok::Terug();
    }

    // Another workstation deleted the record while it was shown: the save says so, keeps what
    // was typed and logs no change, at every level.
    void verwijderdDoorEenAnder_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("veld");
        QTest::addColumn<QString>("melding");
        QTest::newRow("project") << 0 << 2 << "Project bestaat niet meer";
        QTest::newRow("part") << 1 << 102 << "Onderdeel bestaat niet meer";
        QTest::newRow("schedule") << 3 << 302 << "Knikkaart bestaat niet meer";
        QTest::newRow("post") << 4 << 414 << "Post bestaat niet meer";
    }
    void verwijderdDoorEenAnder()
    {
        QFETCH(int, niveau);
        QFETCH(int, veld);
        QFETCH(QString, melding);
        NaarNiveau(niveau);
        const Niveaudoel doel = Doel(niveau);
        const double id = Getal(doel.rij);
        QCOMPARE(scherm->Stand().HuidigID, id);

        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        ander.Uitvoeren("delete from " + doel.tabel + " where ID=" + QString::number(qlonglong(id)));

        Typ(veld, "XY");
        OK();
        QCOMPARE(dialogen.berichten, QStringList{melding});
        QCOMPARE(T(veld), QString("XY"));
        QVERIFY(scherm->IsBewerken());
        QCOMPARE(scherm->Stand().HuidigID, id);
        QCOMPARE(Getal("select count(*) from LOGBOEK"), 0.0);
        QCOMPARE(Getal("select count(*) from " + doel.tabel + " where ID=" + QString::number(qlonglong(id))), 0.0);
    }

    // Both workstations press New and get the same number; the second save is refused.
    void nummerIntussenGenomen_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("insert");  // what the other workstation saved meanwhile
        QTest::newRow("project") << 0 << "0003" << "insert into PROJECT (NUMID) values ('0003')";
        QTest::newRow("part") << 1 << "03" << "insert into ONDERDEEL (NUMID, KOPID) values ('03', 1)";
        QTest::newRow("schedule") << 3 << "0003" << "insert into KNIKKAART (NUMID, ONDID) values ('0003', 1)";
    }
    void nummerIntussenGenomen()
    {
        QFETCH(int, niveau);
        QFETCH(QString, nummer);
        QFETCH(QString, insert);
        NaarNiveau(niveau);
        const QString tabel = Doel(niveau).tabel;
        kk::Deel<QToolButton>(scherm, "cmdNew", niveau)->click();
        QCOMPARE(T(niveau * 100 + 1), nummer);

        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        ander.Uitvoeren(insert);
        const double rijen = Getal("select count(*) from " + tabel);

        Typ(niveau * 100 + 2, "Nieuw");
        OK();
        QCOMPARE(dialogen.berichten, QStringList{"Nummer reeds aanwezig"});
        QCOMPARE(T(niveau * 100 + 1), nummer);
        QCOMPARE(T(niveau * 100 + 2), QString("Nieuw"));
        QVERIFY(scherm->IsBewerken());
        QVERIFY(scherm->Stand().NieuwRecord);
        QCOMPARE(Getal("select count(*) from " + tabel), rijen);
        QCOMPARE(Getal("select count(*) from LOGBOEK"), 0.0);

        // Under a number of its own the record is saved.
        Typ(niveau * 100 + 1, "9");
        OK();
        QCOMPARE(dialogen.berichten.size(), 1);
        QCOMPARE(Getal("select count(*) from " + tabel), rijen + 1);
        QVERIFY(!scherm->IsBewerken());
        QCOMPARE(T(niveau * 100 + 2), QString("Nieuw"));
    }

    // A shown record renumbered to a number another record at its level carries.
    void hernummerdNaarEenBezetNummer()
    {
        NaarNiveau(1);
        QCOMPARE(T(101), QString("02"));
        Typ(101, "1");
        OK();
        QCOMPARE(dialogen.berichten, QStringList{"Nummer reeds aanwezig"});
        QCOMPARE(Getal("select count(*) from ONDERDEEL where NUMID='02'"), 1.0);
        // Its own number is no obstacle to a change of another field.
        QTest::keyClick(kk::Tekstbox(scherm, 101), Qt::Key_Escape);
        Typ(102, "Muren");
        OK();
        QCOMPARE(dialogen.berichten.size(), 1);
        QCOMPARE(Getal("select count(*) from ONDERDEEL where NUMID='02' and OMSCHRIJVING='Muren'"), 1.0);
    }

    // The connection is lost at each point between the steps of a new record's save: nothing of
    // it stays, neither a row, nor a line in the log, nor a post table.
    void onderbrokenOpslag_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("stap");
        const char* stappen[] = {"after the blank row", "after the update", "after the log line"};
        for (int niveau : {0, 1, 4})
            for (int stap = 0; stap < 3; ++stap)
                QTest::addRow("level %d, %s", niveau, stappen[stap]) << niveau << stap;
    }
    void onderbrokenOpslag()
    {
        QFETCH(int, niveau);
        QFETCH(int, stap);
        NaarNiveau(niveau);
        const QString tabel = Doel(niveau).tabel;
        const double rijen = Getal("select count(*) from " + tabel);
        const double volgende = Getal("select max(ID) + 1 from PROJECT");
        kk::Deel<QToolButton>(scherm, "cmdNew", niveau)->click();
        Typ(niveau * 100 + 2, niveau == 4 ? "D" : "Nieuw");
        kk::editor::ZetOpslagonderbreking([stap](kk::editor::Opslagstap s) {
            if (int(s) != stap) return;
            Verbinding.Close();
            throw kk::DbFout("Connection not open", QString());
        });
        OK();
        kk::editor::ZetOpslagonderbreking({});
        QVERIFY(Verbinden(true));
        QCOMPARE(dialogen.berichten.size(), 1);
        QCOMPARE(Getal("select count(*) from " + tabel), rijen);
        QCOMPARE(Getal("select count(*) from LOGBOEK"), 0.0);
        QVERIFY(!TabelBestaat(Posttabelnaam(volgende)));
        // The typed record is still there and saves once the connection is back.
        QVERIFY(scherm->IsBewerken());
        QCOMPARE(T(niveau * 100 + 2), niveau == 4 ? QString("D") : QString("Nieuw"));
        OK();
        QCOMPARE(dialogen.berichten.size(), 1);
        QCOMPARE(Getal("select count(*) from " + tabel), rijen + 1);
        QCOMPARE(Getal("select count(*) from LOGBOEK"), 1.0);
        if (niveau == 0) QVERIFY(TabelBestaat(Posttabelnaam(Getal("select max(ID) from PROJECT"))));
    }

    // The connection breaks as the save is committed: before the commit reached the server, or
    // after the server carried it out and before its answer came, and then while the look at the
    // log breaks too, so that nobody can tell yet. What the log holds tells the two apart; the
    // user is told which, a record that was stored is shown as stored, one that was not stays on
    // the screen as typed, and saving again stores no record twice.
    void commitZonderAntwoord_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<bool>("nieuw");
        QTest::addColumn<bool>("bereikt");
        QTest::addColumn<bool>("nazichtBreekt");
        for (int niveau : {0, 1, 3, 4})
            for (bool nieuw : {true, false})
                for (bool bereikt : {true, false})
                    for (bool nazichtBreekt : {false, true})
                        QTest::addRow("level %d, %s, %s%s", niveau, nieuw ? "new" : "shown", bereikt ? "committed" : "not sent",
                                      nazichtBreekt ? ", look breaks" : "")
                            << niveau << nieuw << bereikt << nazichtBreekt;
    }
    void commitZonderAntwoord()
    {
        QFETCH(int, niveau);
        QFETCH(bool, nieuw);
        QFETCH(bool, bereikt);
        QFETCH(bool, nazichtBreekt);
        NaarNiveau(niveau);
        const QString tabel = Doel(niveau).tabel;
        const double rijen = Getal("select count(*) from " + tabel);
        const int veld = nieuw || niveau < 4 ? niveau * 100 + 2 : 414;
        const QString tekst = niveau == 4 && nieuw ? QString("D") : QString("XY");
        if (nieuw) kk::Deel<QToolButton>(scherm, "cmdNew", niveau)->click();
        Typ(veld, tekst);
        const QString nummer = T(niveau * 100 + 1);

        {
            kk::Commitbreuk breuk(Verbinding, db->Verbindingstekst(), bereikt,
                                  nazichtBreekt ? kk::Merknazicht() : QString());
            OK();
            QVERIFY(breuk.Gebroken());
        }
        const double nieuweRijen = nieuw ? 1 : 0;
        QCOMPARE(Getal("select count(*) from " + tabel), rijen + (bereikt ? nieuweRijen : 0));
        QCOMPARE(Getal("select count(*) from LOGBOEK"), bereikt ? 1.0 : 0.0);
        // Stored: shown as stored (a new post goes on to the next one). Not stored, or not known
        // yet: the record stays as typed, and is saved again.
        auto toontOpgeslagen = [&] {
            QCOMPARE(dialogen.berichten, QStringList{VerbrokenWelOpgeslagen()});
            QCOMPARE(Getal("select count(*) from " + tabel), rijen + nieuweRijen);
            QCOMPARE(Getal("select count(*) from LOGBOEK"), 1.0);
            if (niveau == 4 && nieuw) {
                QVERIFY(scherm->Stand().NieuwRecord);
                return;
            }
            QVERIFY(!scherm->IsBewerken());
            QCOMPARE(T(veld), tekst);
            QCOMPARE(T(niveau * 100 + 1), nummer);
            if (nieuw) QCOMPARE(scherm->Stand().HuidigID, Getal("select max(ID) from " + tabel));
        };
        if (bereikt && !nazichtBreekt) {
            toontOpgeslagen();
            return;
        }
        QCOMPARE(dialogen.berichten, QStringList{bereikt ? Verbroken() : VerbrokenNietOpgeslagen()});
        QVERIFY(scherm->IsBewerken());
        QCOMPARE(T(veld), tekst);
        dialogen.berichten.clear();
        OK();
        if (bereikt) {
            // Saved again, the first save is looked for before anything is written.
            toontOpgeslagen();
            return;
        }
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(Getal("select count(*) from " + tabel), rijen + nieuweRijen);
        QCOMPARE(Getal("select count(*) from LOGBOEK"), 1.0);
    }

    // A save whose outcome stayed unknown, the record typed over before it is saved again: what
    // was typed since is stored on the record the first save made, never as a second record.
    void getyptNaOnbekend_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<bool>("nieuw");
        for (int niveau : {0, 1, 3, 4})
            for (bool nieuw : {true, false}) QTest::addRow("level %d, %s", niveau, nieuw ? "new" : "shown") << niveau << nieuw;
    }
    void getyptNaOnbekend()
    {
        QFETCH(int, niveau);
        QFETCH(bool, nieuw);
        NaarNiveau(niveau);
        const QString tabel = Doel(niveau).tabel;
        const double rijen = Getal("select count(*) from " + tabel);
        const int veld = nieuw || niveau < 4 ? niveau * 100 + 2 : 414;
        if (nieuw) kk::Deel<QToolButton>(scherm, "cmdNew", niveau)->click();
        Typ(veld, niveau == 4 && nieuw ? QString("D") : QString("XY"));
        {
            kk::Commitbreuk breuk(Verbinding, db->Verbindingstekst(), true, kk::Merknazicht());
            OK();
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(dialogen.berichten, QStringList{Verbroken()});
        dialogen.berichten.clear();
        Typ(niveau == 4 ? 414 : veld, "ZW");
        OK();
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(Getal("select count(*) from " + tabel), rijen + (nieuw ? 1 : 0));
        // The second save's change is stored and logged: its statement holds the typed text.
        QCOMPARE(Getal("select count(*) from LOGBOEK"), 2.0);
        QCOMPARE(Getal("select count(*) from LOGBOEK where aktie like '%ZW%'"), 1.0);
        if (nieuw && niveau < 4) QCOMPARE(scherm->Stand().HuidigID, Getal("select max(ID) from " + tabel));
    }

    // A schedule moved to another delivery date takes its planned weight along in the same
    // transaction: broken at its commit, the weight is booked exactly when the change is stored,
    // and saved again it is booked once.
    void leverdatumNaBreuk_data() { kk::Commitgevallen(); }
    void leverdatumNaBreuk()
    {
        QFETCH(bool, bereikt);
        QFETCH(bool, nazichtBreekt);
        Uitvoeren("delete from WEKEN");
        Uitvoeren("insert into WEKEN (NUMID, GEWICHT) values ('2024-03-05', 0), ('2024-03-20', 0)");
        Uitvoeren("update KNIKKAART set GEWICHT=10 where ID=2");
        NaarNiveau(3);
        Typ(306, "20");
        auto weken = [] {
            return QString::number(Getal("select GEWICHT from WEKEN where NUMID='2024-03-05'")) + '|'
                   + QString::number(Getal("select GEWICHT from WEKEN where NUMID='2024-03-20'"));
        };
        {
            kk::Commitbreuk breuk(Verbinding, db->Verbindingstekst(), bereikt,
                                  nazichtBreekt ? kk::Merknazicht() : QString());
            OK();
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(weken(), bereikt ? QString("-10|10") : QString("0|0"));
        if (!bereikt || nazichtBreekt) {
            QCOMPARE(dialogen.berichten, QStringList{bereikt ? Verbroken() : VerbrokenNietOpgeslagen()});
            QCOMPARE(T(306), QString("20-03-24"));
            dialogen.berichten.clear();
            OK();
        }
        QCOMPARE(dialogen.berichten, bereikt ? QStringList{VerbrokenWelOpgeslagen()} : QStringList());
        QCOMPARE(weken(), QString("-10|10"));
        QCOMPARE(Getal("select count(*) from KNIKKAART where ID=2 and LDATUM='20-03-24'"), 1.0);
        QVERIFY(!scherm->IsBewerken());
        QCOMPARE(scherm->Stand().OudeLeverdatum, QString("20-03-24"));
    }

    // Another workstation saved the schedule's weight after this screen loaded it, and booked its
    // change on the old date: the move takes along the weight the row holds, not the one shown.
    void leverdatumNaAndereWerkplek()
    {
        Uitvoeren("delete from WEKEN");
        Uitvoeren("insert into WEKEN (NUMID, GEWICHT) values ('2024-03-05', 10), ('2024-03-20', 0)");
        Uitvoeren("update KNIKKAART set GEWICHT=10 where ID=2");
        NaarNiveau(3);
        Typ(306, "20");
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());
        ander.Uitvoeren("update KNIKKAART set GEWICHT=17 where ID=2");
        ander.Uitvoeren("update WEKEN set GEWICHT=17 where NUMID='2024-03-05'");
        OK();
        QCOMPARE(dialogen.berichten, QStringList());
        QCOMPARE(QString::number(Getal("select GEWICHT from WEKEN where NUMID='2024-03-05'")) + '|'
                     + QString::number(Getal("select GEWICHT from WEKEN where NUMID='2024-03-20'")),
                 QString("0|17"));
        QCOMPARE(Getal("select count(*) from KNIKKAART where ID=2 and LDATUM='20-03-24'"), 1.0);
    }

    // A schedule moved to another delivery date while another workstation holds the planned
    // weight of the new date: the lock wait that times out fails the whole save, in the server's
    // words, and the old date keeps its weight too. Saved again once the lock is gone, the move is
    // stored and booked once.
    void leverdatumOnderSlot()
    {
        Uitvoeren("delete from WEKEN");
        Uitvoeren("insert into WEKEN (NUMID, GEWICHT) values ('2024-03-05', 0), ('2024-03-20', 0)");
        Uitvoeren("update KNIKKAART set GEWICHT=10 where ID=2");
        NaarNiveau(3);
        Typ(306, "20");
        auto stand = [] {
            return QString::number(Getal("select GEWICHT from WEKEN where NUMID='2024-03-05'")) + '|'
                   + QString::number(Getal("select GEWICHT from WEKEN where NUMID='2024-03-20'")) + '|'
                   + QString::number(Getal("select count(*) from KNIKKAART where ID=2 and LDATUM='20-03-24'"));
        };
        {
            kk::DbVerbinding ander;
            ander.Open(db->Verbindingstekst());
            kk::Slotwacht wacht(Verbinding, ander, "WEKEN where NUMID='2024-03-20'");
            OK();
        }
        // The tests after this one wait as long as the program does.
        QCOMPARE(Getal("select @@session.innodb_lock_wait_timeout"), double(Slotwachttijd));
        QCOMPARE(kk::GeenSlotweigering(dialogen.berichten), QString());
        QCOMPARE(stand(), QString("0|0|0"));
        QCOMPARE(T(306), QString("20-03-24"));
        dialogen.berichten.clear();
        OK();
        QCOMPARE(dialogen.berichten, QStringList());
        QCOMPARE(stand(), QString("-10|10|1"));
        QVERIFY(!scherm->IsBewerken());
    }

    // The connection breaks before the save's transaction stands: at the number's lock, at the
    // check that the number is free, or at the transaction's start. Nothing can have been
    // written, and the user is told so; saved again, the record is stored once.
    void breukVoorDeTransactie_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("opdracht");
        for (int niveau : {0, 1, 3})
            for (const char* opdracht : {"select GET_LOCK(", "select ID from ", "START TRANSACTION"})
                QTest::addRow("level %d, %s", niveau, opdracht) << niveau << QString(opdracht);
    }
    void breukVoorDeTransactie()
    {
        QFETCH(int, niveau);
        QFETCH(QString, opdracht);
        NaarNiveau(niveau);
        const QString tabel = Doel(niveau).tabel;
        const double rijen = Getal("select count(*) from " + tabel);
        kk::Deel<QToolButton>(scherm, "cmdNew", niveau)->click();
        Typ(niveau * 100 + 2, "Nieuw");
        {
            kk::Antwoordbreuk breuk(Verbinding, opdracht);
            OK();
            QVERIFY(breuk.Gebroken());
        }
        QCOMPARE(dialogen.berichten, QStringList{VerbrokenNietOpgeslagen()});
        QVERIFY(scherm->IsBewerken());
        QCOMPARE(T(niveau * 100 + 2), QString("Nieuw"));
        QCOMPARE(Getal("select count(*) from " + tabel), rijen);

        dialogen.berichten.clear();
        OK();
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
        QCOMPARE(Getal("select count(*) from " + tabel), rijen + 1);
        QVERIFY(!scherm->IsBewerken());
    }

    // A new project whose row is stored and whose post table cannot be made now, not even on a
    // second try: the user is told the project is stored, and the table comes when its parts are
    // opened.
    void posttabelNietGemaakt()
    {
        NaarNiveau(0);
        kk::Deel<QToolButton>(scherm, "cmdNew", 0)->click();
        Typ(2, "Nieuw");
        int pogingen = 0;
        Verbinding.proefonderbreking = [&](const QString& o, bool uitgevoerd) {
            if (uitgevoerd || !o.startsWith(QLatin1String("Create table P"))) return false;
            ++pogingen;
            return true;
        };
        OK();
        Verbinding.proefonderbreking = nullptr;
        QCOMPARE(pogingen, 2);
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY2(dialogen.berichten[0].startsWith("Het project is opgeslagen."), qPrintable(dialogen.berichten[0]));
        QVERIFY(!dialogen.berichten[0].contains("misschien"));
        const double id = Getal("select ID from PROJECT where NUMID='0003'");
        QVERIFY(id > 0);
        QVERIFY(!TabelBestaat(Posttabelnaam(id)));
        QVERIFY(!scherm->IsBewerken());
        Ctrl(1, Qt::Key_Down);
        QVERIFY(TabelBestaat(Posttabelnaam(id)));
        QCOMPARE(dialogen.berichten.size(), 1);
        Uitvoeren("drop table " + Posttabelnaam(id));
    }

    // The link goes silent at the commit of a new schedule, the server keeping the session with
    // its transaction and the number's lock: the screen shows the program busy, the save gives up
    // after the wait for an answer, the old session is ended at once (the number free for another
    // workstation), and the message says what is stored.
    void stilleVerbinding_data()
    {
        QTest::addColumn<bool>("na");
        QTest::newRow("commit never arrived") << false;
        QTest::newRow("commit carried out, answer withheld") << true;
    }
    void stilleVerbinding()
    {
        QFETCH(bool, na);
        const kk::Installatie inst = kk::Installatie::Lees();
        if (!kk::Breuktestmogelijk()) return;
        NaarNiveau(3);
        const double rijen = Getal("select count(*) from KNIKKAART");
        kk::Deel<QToolButton>(scherm, "cmdNew", 3)->click();
        Typ(302, "Nieuw");
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst());

        kk::Tussenstation station(inst.poort, "COMMIT", na ? kk::Tussenstation::Breuk::StilNa : kk::Tussenstation::Breuk::StilVoor);
        QVERIFY(station.Poort() > 0);
        const QString tekst = station.Verbindingstekst(db->Naam());
        QVERIFY(!tekst.isEmpty());
        Verbinding.Open(tekst, {Sessiemodus()});
        const QString oud = Verbinding.Vraag("select connection_id()").rijen.value(0).value(0).toString();
        auto wacht = [] {
            const QCursor* c = QGuiApplication::overrideCursor();
            return c && c->shape() == Qt::WaitCursor;
        };
        bool bezig = false;
        Verbinding.proefonderbreking = [&](const QString& o, bool uitgevoerd) {
            if (!uitgevoerd && o == QLatin1String("COMMIT")) bezig = wacht();
            return false;
        };
        OK();
        Verbinding.proefonderbreking = nullptr;
        QCOMPARE(station.Gebroken(), 1);
        QVERIFY(bezig);
        QVERIFY(!wacht());
        QCOMPARE(ander.Vraag("select count(*) from information_schema.processlist where ID=?", {oud}).rijen.value(0).value(0).toInt(),
                 0);
        QCOMPARE(ander.Vraag("select GET_LOCK(concat('kk.', md5(concat(database(), '.knikkaarten.KNIKKAART'))), 0)").rijen.value(0).value(0).toInt(), 1);
        ander.Vraag("select RELEASE_LOCK(concat('kk.', md5(concat(database(), '.knikkaarten.KNIKKAART'))))");
        QCOMPARE(dialogen.berichten, QStringList{na ? VerbrokenWelOpgeslagen() : VerbrokenNietOpgeslagen()});
        QCOMPARE(Getal("select count(*) from KNIKKAART"), rijen + (na ? 1 : 0));
        QCOMPARE(scherm->IsBewerken(), !na);
        QCOMPARE(T(302), QString("Nieuw"));
        // Back on the link of every other test before the relay goes.
        QVERIFY(Verbinden(true));
        if (!na) {
            dialogen.berichten.clear();
            OK();
            QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
            QCOMPARE(Getal("select count(*) from KNIKKAART"), rijen + 1);
        }
    }

    // A project whose row was committed but whose post table was never made gets it when its
    // parts are opened.
    void ontbrekendePosttabel()
    {
        Uitvoeren("insert into PROJECT (ID, NUMID, OMSCHRY) values (7, '0007', 'Half')");
        QVERIFY(!TabelBestaat("P00000007"));
        delete scherm;
        scherm = kk::OpenEditor();
        Ctrl(1, Qt::Key_End);
        QCOMPARE(T(1), QString("0007"));
        Ctrl(1, Qt::Key_Down);
        QCOMPARE(scherm->Stand().Niveau, qint16(1));
        QVERIFY(TabelBestaat("P00000007"));
        QVERIFY(dialogen.berichten.isEmpty());
        Uitvoeren("drop table P00000007");
    }

    // A box of 50 characters takes 49 and an emoji whole, and the save stores them so.
    void tekenbuitenHetBasisvlak()
    {
        NaarNiveau(0);
        const QString tekst = QString(49, 'a') + QString::fromUtf8("\xF0\x9F\x98\x80");
        QLineEdit* box = kk::Tekstbox(scherm, 2);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString(49, 'a'));
        // The emoji arrives as one key, as an input method sends it.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, tekst.right(2), Qt::NoModifier);
        QCOMPARE(T(2), tekst);
        OK();
        QVERIFY(dialogen.berichten.isEmpty());
        kk::Recordset r;
        r.Open(Verbinding, "select OMSCHRY from PROJECT where NUMID='0002'");
        QCOMPARE(r.Tekst(0), tekst);
        QCOMPARE(T(2), tekst);
    }

    // After a failed save the record cannot be read back either: Annuleren keeps what was typed
    // and the edit goes on, until the record can be read again.
    void annulerenNaEenMislukking()
    {
        NaarNiveau(0);
        Typ(2, "Viaduct");
        Uitvoeren("rename table PROJECT to PROJECT_WEG");
        OK();
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY(dialogen.berichten[0].startsWith("De database weigert de opdracht:"));
        QTest::keyClick(kk::Tekstbox(scherm, 2), Qt::Key_Escape);
        QCOMPARE(dialogen.berichten.size(), 2);
        QCOMPARE(T(1), QString("0002"));
        QCOMPARE(T(2), QString("Viaduct"));
        QVERIFY(scherm->IsBewerken());
        QVERIFY(kk::Deel<QPushButton>(scherm, "cmdOK")->isEnabled());
        Uitvoeren("rename table PROJECT_WEG to PROJECT");
        QTest::keyClick(kk::Tekstbox(scherm, 2), Qt::Key_Escape);
        QCOMPARE(dialogen.berichten.size(), 2);
        QCOMPARE(T(2), QString("Tunnel"));
        QVERIFY(!scherm->IsBewerken());
    }
};

KK_TESTSUITE(tst_editor_bewaren, TstEditorbewaren, Widgets)
#include "tst_editorbewaren.moc"
