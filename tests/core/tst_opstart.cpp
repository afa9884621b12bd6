/*
 * Tests the program's startup. It checks how a command-line word picks the kind of start, how the
 * language and database@server settings files are parsed, how versions compare, when test mode is
 * on, and how Main ends for the version, local and failing starts. The in-process tests share the
 * temporary folder map as their program folder, along with the global state Main sets (Taalcode,
 * Verbinding and others), so each test removes the files it needs to be absent. The last test
 * instead starts the built program as a separate process in a folder of its own, and reads the
 * texts of its answered message boxes from the process output.
 */
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QProcess>
#include <QtTest>
#include <optional>
#include <unistd.h>

using namespace modKnikkaarten;

namespace {
// Writes inhoud over any earlier file at pad. A failing open is recorded by QVERIFY, which returns
// from this helper only, so the calling test goes on to its own checks.
void Schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}
}

// map outlives every test function, so files one test writes there are still present for the next
// test unless they are removed.
class TstOpstart : public QObject {
    Q_OBJECT
    QTemporaryDir map;

private slots:
    void initTestCase() { QVERIFY(map.isValid()); }

    // Keywords must be the whole line, in any case, so "setup " with a trailing blank is a normal
    // start. "access" is found anywhere in the line and in any case, as in "xxAcCeSsyy".
    void opdrachtregel_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<int>("soort");
        QTest::newRow("VERSIE") << "VERSIE" << int(Opstartsoort::Versie);
        QTest::newRow("versie") << "versie" << int(Opstartsoort::Versie);
        QTest::newRow("update") << "Update" << int(Opstartsoort::Update);
        QTest::newRow("setup") << "SETUP" << int(Opstartsoort::Setup);
        QTest::newRow("setup met blank") << "setup " << int(Opstartsoort::Normaal);
        QTest::newRow("access in woord") << "xxAcCeSsyy" << int(Opstartsoort::Lokaal);
        QTest::newRow("leeg") << "" << int(Opstartsoort::Normaal);
        QTest::newRow("iets anders") << "versie 2" << int(Opstartsoort::Normaal);
    }
    void opdrachtregel()
    {
        QFETCH(QString, regel);
        QFETCH(int, soort);
        QCOMPARE(int(KiesOpstart(regel)), soort);
    }

    // A line padded with blanks and ending in a line break, such as "  EN  \r\n", still gives
    // "EN", and later lines are ignored. The one-letter "E" and an empty file both fall back to
    // "DU".
    void taalcode_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("code");
        QTest::newRow("blanks om EN") << QByteArray("  EN  \r\nNE\r\n") << "EN";
        QTest::newRow("een letter") << QByteArray("E\n") << "DU";
        QTest::newRow("leeg") << QByteArray() << "DU";
        QTest::newRow("NE") << QByteArray("NE") << "NE";
    }
    void taalcode()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, code);
        QString pad = map.filePath("Taal.ini");
        Schrijf(pad, inhoud);
        QCOMPARE(LeesTaalcode(pad), code);
        // A file that does not exist gives the same fallback.
        QCOMPARE(LeesTaalcode(map.filePath("ontbreekt.ini")), QString("DU"));
    }

    // The text before the first '@' is the database, and everything after it, later '@' signs
    // included, is the server; the line end is dropped. A ten-character content like "abcd@efghi"
    // gives two empty strings, as does an empty file.
    void databaseServer_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("server");
        QTest::newRow("gewoon") << QByteArray("knikkaarten@server01\r\n") << "knikkaarten" << "server01";
        QTest::newRow("meer apenstaartjes") << QByteArray("db@host@extra.nl") << "db" << "host@extra.nl";
        QTest::newRow("tien tekens") << QByteArray("abcd@efghi") << "" << "";
        QTest::newRow("leeg") << QByteArray() << "" << "";
    }
    void databaseServer()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, database);
        QFETCH(QString, server);
        QString pad = map.filePath("Knikkaarten.ini");
        Schrijf(pad, inhoud);
        auto [db, srv] = LeesDatabaseServer(pad);
        QCOMPARE(db, database);
        QCOMPARE(srv, server);
    }

    // Parts are compared as numbers, from major down to patch, and the database counts as newer
    // only when strictly greater. For example, 2.10.0 beats 2.9.0 because 10 > 9, and a missing
    // third part counts as 0. A non-numeric first part gives false.
    void versievergelijking_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("nieuwer");
        QTest::newRow("gelijk") << "2.1.0" << 2 << 1 << false;
        QTest::newRow("2.10.0 na 2.9.0") << "2.10.0" << 2 << 9 << true;
        QTest::newRow("2.1 is 2.1.0") << "2.1" << 2 << 1 << false;
        QTest::newRow("0.4.9") << "0.4.9" << 2 << 1 << false;
        QTest::newRow("0.0.0") << "0.0.0" << 2 << 1 << false;
        QTest::newRow("3.0.0") << "3.0.0" << 2 << 1 << true;
        QTest::newRow("2.1.1") << "2.1.1" << 2 << 1 << true;
        QTest::newRow("geen cijfer") << "x.9.9" << 2 << 1 << false;
    }
    void versievergelijking()
    {
        QFETCH(QString, database);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, nieuwer);
        QCOMPARE(modAlgemeen::DatabaseIsNieuwer(database, major, minor, 0), nieuwer);
    }

    void programmaversie()
    {
        // The program version pads each part to two digits, while the form used for the database
        // has no padding.
        QCOMPARE(modAlgemeen::ProgrammaVersie(), QString("02.01.00"));
        QCOMPARE(modAlgemeen::VersieVoorDatabase(), QString("2.1.0"));
    }

    // Test mode needs the file's content to start with "OKE" in any case, so "OKEE ja" counts and
    // "OK" does not. A file named CHECK.IT is also found when check.it is the set path.
    void testmodus_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("aan");
        QTest::newRow("oke") << "check.it" << QByteArray("oke\n") << true;
        QTest::newRow("OKE tekst") << "check.it" << QByteArray("OKEE ja") << true;
        QTest::newRow("OK") << "check.it" << QByteArray("OK\n") << false;
        QTest::newRow("leeg") << "check.it" << QByteArray() << false;
        QTest::newRow("naam in hoofdletters") << "CHECK.IT" << QByteArray("Oke") << true;
    }
    void testmodus()
    {
        QFETCH(QString, naam);
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, aan);
        QTemporaryDir d;
        Schrijf(d.filePath(naam), inhoud);
        modAlgemeen::ZetTestbestand(d.filePath("check.it"));
        QCOMPARE(modAlgemeen::Testmodus(), aan);
        // Pointing at a file that is not there gives false, and this setting stays in place for
        // the tests that follow.
        modAlgemeen::ZetTestbestand(d.filePath("weg.it"));
        QCOMPARE(modAlgemeen::Testmodus(), false);
    }

    // A version start shows only the version and returns 0 before the language setting is used.
    // The language stays "DU" although Taal.ini says "EN", and the connection stays closed.
    void versieLeestNiets()
    {
        kk::NepDialogen d;
        modAlgemeen::ZetProgrammaMap(map.path());
        Schrijf(map.filePath("Taal.ini"), "EN\n");
        Taalcode = "DU";
        QCOMPARE(Main("VERSIE"), 0);
        QCOMPARE(d.berichten, QStringList{"Versie = 02.01.00"});
        QCOMPARE(Taalcode, QString("DU"));  // no file read
        QVERIFY(!Verbinding.IsOpen());
    }

    void lokaleModusEindigtMetMelding()
    {
        kk::NepDialogen d;
        // A local start ends with code 1 and one message naming ACCESS, without connecting.
        QCOMPARE(Main("access"), 1);
        QCOMPARE(d.berichten.size(), 1);
        QVERIFY(d.berichten[0].contains("ACCESS"));
        QVERIFY(!Verbinding.IsOpen());
    }

    void updateZonderUpdaterStartGewoon()
    {
        // Without updater.exe the start goes on; here without settings the connection fails.
        kk::NepDialogen d;
        modAlgemeen::ZetProgrammaMap(map.path());
        // Both settings files are removed, including any an earlier test left in map, so the
        // connection cannot be made.
        QFile::remove(map.filePath("Knikkaarten.ini"));
        QFile::remove(map.filePath("tst_opstart.ini"));
        QCOMPARE(Main("update"), 1);
        QCOMPARE(d.berichten, QStringList{"Verbinding kan niet worden gemaakt"});
        // Even a start that fails at the connection has already set the user level, the limit
        // clause and the quote character.
        QCOMPARE(Gebruikersniveau, qint16(11));
        QCOMPARE(Limiet, QString(" limit 1"));
        QCOMPARE(Aanhaling, QString("\""));
    }

    // Qt's own buttons speak the language of "Taal.ini" from the start; a missing file gives
    // German, as it gives the German texts.
    void qtKnoppenInDeTaalVanDeStart_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QStringList>("janee");
        QTest::addColumn<QStringList>("okannuleren");
        QTest::newRow("Nederlands") << QByteArray("NE\r\n") << QStringList{"Ja", "Nee"} << QStringList{"OK", "Annuleren"};
        QTest::newRow("Duits") << QByteArray("DU\r\n") << QStringList{"Ja", "Nein"} << QStringList{"OK", "Abbrechen"};
        QTest::newRow("Engels") << QByteArray("EN\r\n") << QStringList{"Yes", "No"} << QStringList{"OK", "Cancel"};
        QTest::newRow("geen bestand") << QByteArray() << QStringList{"Ja", "Nein"} << QStringList{"OK", "Abbrechen"};
    }
    void qtKnoppenInDeTaalVanDeStart()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QStringList, janee);
        QFETCH(QStringList, okannuleren);
        modAlgemeen::ZetProgrammaMap(map.path());
        // The file is removed first so a file from the previous row cannot leak in; the "geen
        // bestand" row then runs with no file at all.
        QFile::remove(map.filePath("Taal.ini"));
        if (!inhoud.isEmpty()) Schrijf(map.filePath("Taal.ini"), inhoud);
        QFile::remove(map.filePath("Knikkaarten.ini"));
        QFile::remove(map.filePath("tst_opstart.ini"));
        {
            // Without settings the start ends at the connection, after reading the language.
            kk::NepDialogen d;
            // The fake dialogs end with this block, before the button texts are read below.
            QCOMPARE(Main("update"), 1);
        }
        QCOMPARE(kk::EchteBerichtknoppen(kk::Knoppen::JaNee), janee);
        QCOMPARE(kk::EchteBerichtknoppen(kk::Knoppen::OKAnnuleren), okannuleren);
    }

    // The program itself, started as a user starts it, ends as soon as a start that fails has
    // said why: nothing it began meanwhile (the look-up of the default printer) may hold its end
    // up. Its message boxes are answered by a library loaded into it.
    void mislukteStartEindigt_data()
    {
        QTest::addColumn<bool>("metDatabase");
        QTest::addColumn<QStringList>("tabellen");
        QTest::addColumn<QString>("versie");
        QTest::addColumn<bool>("printsysteemStil");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("bericht");
        QTest::newRow("geen verbinding") << false << QStringList() << QString() << false << 1
                                         << "Verbinding kan niet worden gemaakt";
        // The start that fails before it needs the printer lets go of a print system that does
        // not answer.
        QTest::newRow("geen verbinding, printsysteem stil") << false << QStringList() << QString() << true << 1
                                                            << "Verbinding kan niet worden gemaakt";
        QTest::newRow("programma verouderd") << true << QStringList() << QString() << false << 1
                                             << "Programma is verouderd ..";
        QTest::newRow("database nieuwer") << true << QStringList{"BEDRIJFSNAAM", "VERSIE"} << "99.0.0" << false << 0
                                          << "Er moet een update komen";
    }
    void mislukteStartEindigt()
    {
        QFETCH(bool, metDatabase);
        QFETCH(bool, printsysteemStil);
        QFETCH(QStringList, tabellen);
        QFETCH(QString, versie);
        QFETCH(int, code);
        QFETCH(QString, bericht);
        // A folder of its own: the settings beside the program name its database, and the
        // updater a newer database starts is there.
        QTemporaryDir programmamap;
        QVERIFY(programmamap.isValid());
        const QString programma = programmamap.filePath("Knikkaarten");
        // A second name of the same file where the folders share a file system, else a copy.
        if (::link(KK_PROGRAMMA, QFile::encodeName(programma).constData()) != 0)
            QVERIFY(QFile::copy(QStringLiteral(KK_PROGRAMMA), programma));
        // The updater is a shell script that creates the file gestart in its working directory,
        // which the end of the test waits for.
        Schrijf(programmamap.filePath("updater.exe"), "#!/bin/sh\ntouch gestart\n");
        QVERIFY(QFile::setPermissions(programmamap.filePath("updater.exe"), QFile::ReadOwner | QFile::ExeOwner));
        // The test database exists only for the rows that ask for it, and it lives until the
        // optional goes out of scope at the end of the test.
        std::optional<kk::Testdatabase> db;
        if (metDatabase) {
            db.emplace("kern_opstart", tabellen);
            QVERIFY(db->ok());
            if (!versie.isEmpty()) Uitvoeren("update VERSIE set VERSIE=?", {versie});
            // The settings file uses the same database@server format that LeesDatabaseServer
            // parses.
            Schrijf(programmamap.filePath("Knikkaarten.ini"), (db->Naam() + "@" + kk::Testdatabase::Server() + "\n").toUtf8());
        }

        QProcess kind;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        const QString vooraf = omgeving.value("LD_PRELOAD");
        // The answering library goes first in LD_PRELOAD, and any libraries already listed follow
        // it after a colon.
        omgeving.insert("LD_PRELOAD", QStringLiteral(KK_BERICHTBEANTWOORDER) + (vooraf.isEmpty() ? "" : ":" + vooraf));
        // In the sanitizer build the sanitizer's library would otherwise have to load first.
        const QString asan = omgeving.value("ASAN_OPTIONS");
        omgeving.insert("ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "verify_asan_link_order=0");
        // This is set only for the row that checks a silent print system.
        if (printsysteemStil) omgeving.insert("KK_PRINTSYSTEEM_STIL", "1");
        // The user's own settings stay out of it.
        omgeving.insert("XDG_CONFIG_HOME", programmamap.filePath("config"));
        kind.setProcessEnvironment(omgeving);
        // The working directory is the program folder, so the updater's file gestart lands there.
        kind.setWorkingDirectory(programmamap.path());
        // Merged channels put everything the process prints into one stream, which is read with
        // readAll below.
        kind.setProcessChannelMode(QProcess::MergedChannels);
        kind.start(programma, {});
        QVERIFY2(kind.waitForStarted(30000), qPrintable(kind.errorString()));
        // A sound end takes a fraction of a second (a few beside a silent print system), a held
        // one never comes: the bound only keeps a busy machine from a false alarm.
        if (!kind.waitForFinished(30000)) {
            // A process that does not end is killed and awaited, so that its output so far can be
            // shown in the failure.
            kind.kill();
            kind.waitForFinished(30000);
            QFAIL(qPrintable("Het programma eindigde niet:\n" + QString::fromUtf8(kind.readAll())));
        }
        const QString uit = QString::fromUtf8(kind.readAll());
        QVERIFY2(kind.exitStatus() == QProcess::NormalExit, qPrintable(uit));
        QVERIFY2(kind.exitCode() == code, qPrintable(QString::number(kind.exitCode()) + ":\n" + uit));
        QStringList berichten;
        // mid(9) drops the prefix "Bericht: ", which is nine characters long. Every row expects
        // exactly one such line.
        for (const QString& regel : uit.split('\n'))
            if (regel.startsWith("Bericht: ")) berichten << regel.mid(9);
        QCOMPARE(berichten, QStringList{bericht});
        // Nothing torn down while in use, and no report of the sanitizer build (whose exit code
        // could pass for the program's own).
        for (const char* fout : {"QMutex", "Sanitizer", "runtime error"}) QVERIFY2(!uit.contains(fout), qPrintable(uit));
        // Only the newer-database row sets a version. The marker file is polled because the
        // updater may write it after the program itself has ended.
        if (!versie.isEmpty()) QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(programmamap.filePath("gestart")), 30000);
    }
};

KK_TESTSUITE(tst_opstart, TstOpstart, Widgets)
#include "tst_opstart.moc"
