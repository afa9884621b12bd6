// A database whose text table an earlier version filled gets this version's texts when the
// program starts: in every language, without changing a text that is there, without adding a
// text twice, also when two workstations start at once. The messages of a print without a
// printer, of a weight statement without a selection, of a print folder that cannot be written
// and of a range the wrong way round then read in the user's language.
#include "Afdrukopzet.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "app/Schermen.h"
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/MDIKnikkaarten.h"
#include "core/Runwaarden.h"
#include "core/Vertaal.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "schema/Begintekst.h"
#include "schema/Tabeldefinitie.h"
#include "schema/Upgrade049.h"
#include "shapes/Staaflijst.h"
#include "shapes/frmStaaflijst.h"
#include "waybills/frmSpecs.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace modKnikkaarten;

namespace {

// The texts this version added to the file, and the messages it first put in the user's
// language: a database of an earlier version lacks them.
const QStringList Nieuwesleutels = {
    "Er is geen printer geïnstalleerd.", "De afdruk is bewaard als:", "De afdrukken zijn bewaard als:",
    "Er is geen printer beschikbaar",    "Er is niets geselecteerd",  "Er kan niet worden afgedrukt op",
    "Van is groter dan t/m",
};

QList<Tekstregel> Bestand()
{
    bool ok = false;
    const auto teksten = LeesTekstbestand(KK_TEKSTBESTAND, &ok);
    return ok ? teksten : QList<Tekstregel>();
}

// The file's text of a key in a language.
QString Bestandstekst(const QString& basis, const QString& taal, const QString& soort = QStringLiteral("txt"))
{
    for (const Tekstregel& t : Bestand())
        if (t.basis == basis && t.soort == soort)
            return taal == QLatin1String("NE") ? t.ne : taal == QLatin1String("EN") ? t.en : t.du;
    return QString();
}

// A row as "BASIS|SOORT|NE|EN|DU".
Tekstregel Rijtekst(const QString& r)
{
    const QStringList v = r.split('|');
    return {v.value(0), v.value(1), v.value(2), v.value(3), v.value(4)};
}

QStringList TalenRijen()
{
    QStringList uit;
    for (const auto& rij : Verbinding.Vraag("select BASIS, SOORT, NE, EN, DU from TALEN order by ID").rijen) {
        QStringList v;
        for (const QVariant& w : rij) v << kk::VariantTekst(w);
        uit << v.join('|');
    }
    return uit;
}

qlonglong Getal(const QString& opdracht, const kk::Parameters& p = {})
{
    return Verbinding.Vraag(opdracht, p).rijen.value(0).value(0).toLongLong();
}

// Keys with more than one row of a kind, as the server compares keys.
qlonglong Dubbele()
{
    return Getal("select count(*) from (select BASIS, SOORT from TALEN group by BASIS, SOORT having count(*) > 1) d");
}

// The statements this connection has sent so far, the asking itself not counted.
qlonglong Opdrachten()
{
    static qlonglong gevraagd = 0;
    return Verbinding.Vraag("show session status like 'Questions'").rijen.value(0).value(1).toLongLong() - ++gevraagd;
}

// The text table as a workstation of an earlier version left it: the file of that version, and
// what that version's screens looked up itself, stored as the look-up stores a new key. The
// shop changed the German of the file menu, and gave the print's note a German text of its own.
void VulEerdereVersie()
{
    QList<Tekstregel> oud;
    for (const Tekstregel& t : Bestand())
        if (!Nieuwesleutels.contains(t.basis)) oud << t;
    Uitvoeren("delete from TALEN");
    LaadTeksten(oud);
    TekstenVernieuwen();
    const QString taal = Taalcode;
    Taalcode = QStringLiteral("DU");
    for (const char* sleutel : {"Er is geen printer geïnstalleerd.", "De afdruk is bewaard als:"})
        Vertaal(QString::fromUtf8(sleutel), "txt", QString::fromUtf8(sleutel));
    // The catalogue list's note asked without its Dutch text.
    Vertaal("Er is geen printer beschikbaar", "txt", QString());
    Taalcode = taal;
    Uitvoeren("update TALEN set DU='&Ablage' where BASIS='menuBestand' and SOORT='mnu'");
    Uitvoeren("update TALEN set DU='Gespeichert unter:' where BASIS='De afdruk is bewaard als:' and SOORT='txt'");
}

// A database as version 0.4.9 left it, as far as the upgrade reads it.
void Maak049()
{
    VulTabelnamen();
    for (int i = 1; i <= 15; ++i) {
        QString t = Tabelnamen[i];
        MaakTabel(t);
    }
    for (const char* o : {
             "rename table BEDRIJFSNAAM to BEDRIJF",
             "alter table DIAMETER drop MINVRD, drop MINVRDR, drop VOORRAAD, drop GVOORRAAD, drop VOORRAADR, drop GVOORRAADR",
             "drop table NET",
             "create table NET (ID int(10) default 0, NUMID Char(5) default '', OMSCH Char(20) default '', HOOFD Char(8) "
             "default '', VERDEEL Char(8) default '', LENGTE Decimal(4,0) default 0, BREED Decimal(4,0) default 0, "
             "GEWICHT Decimal(6,2) default 0, GROEP Char(1) default '')",
             "alter table PROJECT modify GELEV_GW Decimal(8,2) default 0",
             "alter table SUPPORT modify LENGTE Decimal(4,0) default 0, drop MINVRD, drop VOORRAAD, drop GVOORRAAD",
             "alter table VRACHTBRIEF drop KOSTEN, drop GEWICHT, modify BEWERKING Decimal(1,0) default 0 after RIT, "
             "modify KOPID int(10) default 0 after BEWERKING",
             "update VERSIE set VERSIE='0.4.9'",
         })
        Verbinding.Uitvoeren(QString::fromUtf8(o));
}

// The program's own start, in the language of "Taal.ini", until its main window has been
// activated once (which translates its menus and opens the editor).
int Start(const QString& map, const QString& database, const QString& taal)
{
    modAlgemeen::ZetProgrammaMap(map);
    for (auto [bestand, regel] : {std::pair{modAlgemeen::Instellingenbestand(), database + "@" + kk::Testdatabase::Server()},
                                  std::pair{QDir(map).filePath("Taal.ini"), taal}}) {
        QFile f(bestand);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
        f.write((regel + "\r\n").toUtf8());
    }
    QTimer kijk;
    kijk.setInterval(0);
    QObject::connect(&kijk, &QTimer::timeout, [] {
        MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie();
        if (!hoofd || !hoofd->isVisible()) return;
        if (hoofd->IsGeactiveerd()) QCoreApplication::exit(0);
        else QApplication::setActiveWindow(hoofd);
    });
    QTimer nood;
    nood.setSingleShot(true);
    nood.setInterval(120000);
    QObject::connect(&nood, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    kijk.start();
    nood.start();
    return Main(QString());
}

// Ends the program as far as its windows go; the connection stays, for the test to look.
void Stop()
{
    if (MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie()) {
        hoofd->SluitKinderen();
        delete hoofd;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class Venster>
Venster* Open(const char* naam)
{
    MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie();
    return hoofd ? qobject_cast<Venster*>(hoofd->OpenScherm(QString::fromLatin1(naam))) : nullptr;
}

} // namespace

class TstTekstenAanvullen : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        kk::ZetAfdrukbegin(QDir::temp().filePath("kk-geen-check.it"));
        kk::RegistreerSchermen();
        for (const QString& sleutel : Nieuwesleutels)
            for (const char* taal : {"NE", "EN", "DU"})
                QVERIFY2(!Bestandstekst(sleutel, QString::fromLatin1(taal)).isEmpty(), qPrintable(sleutel + " " + taal));
    }
    void cleanup()
    {
        Stop();
        db.reset();
        kk::vormen::ZetAfdrukbegin({});
        kk::HerstelAfdrukopzet();
        qunsetenv("KNIKKAARTEN_AFDRUKMAP");
        dialogen.berichten.clear();
    }

    // One text of the file against the rows a database holds of its key: what the table holds
    // afterwards, and that doing it again changes nothing and asks one statement.
    void aanvullen_data()
    {
        QTest::addColumn<QStringList>("voor");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("na");
        QTest::addColumn<int>("toegevoegd");
        QTest::addColumn<int>("aangevuld");
        const QString k = QStringLiteral("K|txt|Kijk|Look|Schau");
        QTest::newRow("ontbreekt") << QStringList{"A|txt|Ander||"} << k << QStringList{"A|txt|Ander||", k} << 1 << 0;
        QTest::newRow("door het opzoeken bewaard met Nederlands")
            << QStringList{"K|txt|Kijk||"} << k << QStringList{k} << 0 << 1;
        QTest::newRow("door het opzoeken bewaard zonder Nederlands")
            << QStringList{"K|txt|||"} << k << QStringList{k} << 0 << 1;
        QTest::newRow("eigen teksten van de werkplaats")
            << QStringList{"K|txt|Zie|See|Sieh"} << k << QStringList{"K|txt|Zie|See|Sieh"} << 0 << 0;
        QTest::newRow("eigen Duits, Engels leeg")
            << QStringList{"K|txt|Zie||Sieh"} << k << QStringList{"K|txt|Zie|Look|Sieh"} << 0 << 1;
        QTest::newRow("een blanco telt als leeg")
            << QStringList{"K|txt| | |Sieh"} << k << QStringList{"K|txt|Kijk|Look|Sieh"} << 0 << 1;
        // The look-up finds a key whatever its case and trailing blanks, and so does this.
        QTest::newRow("sleutel in andere letters")
            << QStringList{"k|TXT|Zie||"} << k << QStringList{"k|TXT|Zie|Look|Schau"} << 0 << 1;
        QTest::newRow("sleutel met blanco's in het bestand")
            << QStringList{"K|txt|Zie||"} << QStringLiteral("  K  |txt|Kijk|Look|Schau") << QStringList{"K|txt|Zie|Look|Schau"}
            << 0 << 1;
        // A text of the set-up's texts tab has no kind and is never looked up.
        QTest::newRow("zelfde sleutel zonder soort")
            << QStringList{"K||Zie|See|Sieh"} << k << QStringList{"K||Zie|See|Sieh", k} << 1 << 0;
        QTest::newRow("twee rijen van een sleutel")
            << QStringList{"K|txt|Zie||", "K|txt|||Sieh"} << k << QStringList{"K|txt|Zie|Look|Schau", "K|txt|Kijk|Look|Sieh"}
            << 0 << 2;
        const QString lang = QString(60, QChar('L'));
        QTest::newRow("sleutel langer dan 50")
            << QStringList{} << lang + "|txt|Lang|Long|Lang" << QStringList{lang.left(50) + "|txt|Lang|Long|Lang"} << 1 << 0;
        QTest::newRow("tekst langer dan zijn kolom")
            << QStringList{"K|txt|Kijk||"} << "K|txt|Kijk|" + QString(55, QChar('e')) + "|Schau"
            << QStringList{"K|txt|Kijk|" + QString(50, QChar('e')) + "|Schau"} << 0 << 1;
    }
    void aanvullen()
    {
        QFETCH(QStringList, voor);
        QFETCH(QString, tekst);
        QFETCH(QStringList, na);
        QFETCH(int, toegevoegd);
        QFETCH(int, aangevuld);
        db = std::make_unique<kk::Testdatabase>("app_teksten_aanvullen", QStringList{"Talen"});
        QVERIFY(db->ok());
        for (const QString& r : voor) {
            const Tekstregel t = Rijtekst(r);
            Uitvoeren("insert into TALEN (BASIS, SOORT, NE, EN, DU, TR) values (?, ?, ?, ?, ?, '')",
                      {t.basis, t.soort, t.ne, t.en, t.du});
        }
        int gevuld = -1;
        QCOMPARE(LaadTeksten({Rijtekst(tekst)}, &gevuld), toegevoegd);
        QCOMPARE(gevuld, aangevuld);
        QCOMPARE(TalenRijen(), na);

        // The next start finds nothing to do: one statement, nothing written.
        const qlonglong eerder = Opdrachten();
        QCOMPARE(LaadTeksten({Rijtekst(tekst)}, &gevuld), 0);
        QCOMPARE(gevuld, 0);
        QCOMPARE(Opdrachten() - eerder, 1);
        QCOMPARE(TalenRijen(), na);
    }

    // A database of an earlier version, and one of version 0.4.9 after its upgrade, started
    // in each language: the messages read in that language, the shop's own texts stay, and a
    // second start adds nothing.
    void startMetTekstenVanEerder_data()
    {
        QTest::addColumn<QString>("taal");
        QTest::addColumn<bool>("upgrade");
        QTest::addColumn<QString>("bewaard");
        for (const char* taal : {"DU", "EN", "NE"}) {
            // The German note is the shop's own; the others the file's, filled in at the start.
            const QString bewaard = QString::fromLatin1(taal) == "DU" ? QStringLiteral("Gespeichert unter:")
                                                                       : Bestandstekst("De afdruk is bewaard als:", taal);
            QTest::addRow("%s, eerdere versie", taal) << QString::fromLatin1(taal) << false << bewaard;
            if (QString::fromLatin1(taal) != "NE")
                QTest::addRow("%s, 0.4.9 na de upgrade", taal) << QString::fromLatin1(taal) << true << bewaard;
        }
    }
    void startMetTekstenVanEerder()
    {
        QFETCH(QString, taal);
        QFETCH(bool, upgrade);
        QFETCH(QString, bewaard);
        db = std::make_unique<kk::Testdatabase>("app_teksten_start");
        QVERIFY(db->ok());
        if (upgrade) Maak049();
        else {
            VulTabelnamen();
            for (int i = 1; i <= 15; ++i) {
                QString t = Tabelnamen[i];
                MaakTabel(t);
            }
        }
        VulEerdereVersie();
        if (upgrade) {
            const modUpgrade::Uitkomst u = modUpgrade::Upgrade049();
            QVERIFY2(u.gelukt, qPrintable(u.melding));
        }
        const qlonglong eerdereRijen = Getal("select count(*) from TALEN");
        Verbinden(false);

        QTemporaryDir map;
        QCOMPARE(Start(map.path(), db->Naam(), taal), 0);
        QCOMPARE(Taalcode, taal);
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('\n')));
        QCOMPARE(Dubbele(), 0);
        // The keys stored by the look-up are filled, not added again.
        QCOMPARE(Getal("select count(*) from TALEN"), eerdereRijen + Nieuwesleutels.size() - 3);
        // The shop's file menu, in its own German, on the menu bar the start translated.
        auto* bestand = MDIKnikkaarten::Instantie()->findChild<QMenu*>("menuBestand");
        QVERIFY(bestand);
        QCOMPARE(bestand->title(), taal == "DU" ? QStringLiteral("&Ablage") : Bestandstekst("menuBestand", taal, "mnu"));

        // The messages.
        kk::ZetPrinters({}, QString(), {"", "", "", "", ""});
        QTemporaryDir afdrukken;
        qputenv("KNIKKAARTEN_AFDRUKMAP", afdrukken.path().toUtf8());
        const QString pdf = afdrukken.filePath("Afdruk.pdf");
        kk::Afdrukken::MeldBestand(pdf);

        auto* specs = Open<frmSpecs>("frmSpecs");
        QVERIFY(specs);
        specs->cmdPrinten->click();

        QFile blokkade(afdrukken.filePath("bestand"));
        QVERIFY(blokkade.open(QIODevice::WriteOnly));
        blokkade.close();
        qputenv("KNIKKAARTEN_AFDRUKMAP", afdrukken.filePath("bestand/map").toUtf8());
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        modAlgemeen::PrintOpdracht(true, modAlgemeen::rolLijsten, 1);
        modAlgemeen::PrintTekst(0, 0, "x", 0);
        modAlgemeen::PrintOpdracht(false, 0, 0);

        auto* lijst = Open<frmStaaflijst>("frmStaaflijst");
        QVERIFY(lijst);
        lijst->Tekst[1]->setText("009");
        lijst->Tekst[2]->setText("007");
        lijst->cmdOK->click();
        kk::vormen::ZetAfdrukbegin([](qint16, qint16) { return std::unique_ptr<kk::Afdrukvlak>(); });
        lijst->Tekst[1]->setText("001");
        lijst->cmdOK->click();

        auto tekst = [&](const char* sleutel) { return Bestandstekst(QString::fromUtf8(sleutel), taal); };
        const QStringList verwacht = {
            tekst("Er is geen printer geïnstalleerd.") + " " + bewaard + "\n" + pdf,
            tekst("Er is niets geselecteerd"),
            tekst("Er kan niet worden afgedrukt op") + " " + afdrukken.filePath("bestand/map"),
            tekst("Van is groter dan t/m"),
            tekst("Er is geen printer beschikbaar"),
        };
        QCOMPARE(dialogen.berichten.size(), verwacht.size());
        for (int i = 0; i < verwacht.size(); ++i) {
            const QString& b = dialogen.berichten[i];
            QVERIFY2(!b.contains("*--") && !b.contains("--*"), qPrintable(b));
            if (taal != "NE")
                for (const QString& nl : Nieuwesleutels) QVERIFY2(!b.contains(nl), qPrintable(b));
            QVERIFY2(b.startsWith(verwacht[i]), qPrintable(b + " / " + verwacht[i]));
        }
        dialogen.berichten.clear();

        // A second start adds nothing and changes nothing.
        const QStringList rijen = TalenRijen();
        Stop();
        QCOMPARE(Start(map.path(), db->Naam(), taal), 0);
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('\n')));
        QCOMPARE(TalenRijen(), rijen);
    }

    // Another workstation adds a text, as the start adds it, while this one looks: this one
    // waits until the other is done and then finds the text there, also where the server reads
    // committed rows only.
    void tweeWerkplekkenTegelijk_data()
    {
        QTest::addColumn<QString>("lezen");
        QTest::newRow("herhaalbaar lezen") << QString("REPEATABLE READ");
        QTest::newRow("vastgelegd lezen") << QString("READ COMMITTED");
    }
    void tweeWerkplekkenTegelijk()
    {
        QFETCH(QString, lezen);
        db = std::make_unique<kk::Testdatabase>("app_teksten_tegelijk", QStringList{"Talen"});
        QVERIFY(db->ok());
        Uitvoeren("SET SESSION TRANSACTION ISOLATION LEVEL " + lezen);
        const qlonglong sessie = Getal("select connection_id()");
        kk::DbVerbinding ander;
        ander.Open(db->Verbindingstekst(), {Sessiemodus(), "SET SESSION TRANSACTION ISOLATION LEVEL " + lezen});
        ander.Uitvoeren("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ");
        ander.BeginTransactie();
        ander.Uitvoeren("insert into TALEN (BASIS, SOORT, NE, EN, DU, TR) select 'K', 'txt', 'Kijk', 'Look', 'Schau', '' "
                        "from DUAL where not exists (select 1 from TALEN where BASIS='K' and SOORT='txt')");

        // The other workstation commits once this one's insert waits for it, or once this one
        // is done without waiting.
        std::atomic<bool> klaar = false;
        bool gewacht = false;
        QString fout;
        std::thread werkplek([&] {
            try {
                while (!klaar) {
                    const auto a = ander.Vraag("select count(*) from information_schema.PROCESSLIST where ID=? and INFO "
                                               "like 'insert into TALEN%'",
                                               {sessie});
                    if (a.rijen.value(0).value(0).toLongLong() > 0) {
                        gewacht = true;
                        break;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                ander.Commit();
            } catch (const kk::DbFout& f) {
                fout = f.melding;
            }
        });
        int toegevoegd = -1;
        try {
            toegevoegd = LaadTeksten({Rijtekst("K|txt|Kijk|Look|Schau")});
        } catch (const kk::DbFout& f) {
            qWarning("%s", qPrintable(f.melding));
        }
        klaar = true;
        werkplek.join();
        Uitvoeren("SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ");
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        QVERIFY(gewacht);
        QCOMPARE(toegevoegd, 0);
        QCOMPARE(TalenRijen(), QStringList{"K|txt|Kijk|Look|Schau"});
    }
};

KK_TESTSUITE(tst_teksten_aanvullen, TstTekstenAanvullen, Widgets)
#include "tst_teksten_aanvullen.moc"
