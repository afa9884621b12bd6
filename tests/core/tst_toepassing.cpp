// The application's last catch: a failure that escapes a slot or an event handler is said through
// the program's dialogs, logged without the statement, and the program runs on.
#include "NepDialogen.h"
#include "Testprogramma.h"
#include "core/Database.h"
#include "core/Kindvenster.h"
#include "core/Toepassing.h"
#include "core/modKnikkaarten.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {

QStringList gelogd;

void Logger(QtMsgType soort, const QMessageLogContext&, const QString& tekst)
{
    if (soort == QtWarningMsg) gelogd << tekst;
}

kk::DbFout Fout(bool verbroken)
{
    kk::DbFout f(verbroken ? QStringLiteral("Lost connection to server during query")
                           : QStringLiteral("Duplicate entry 'geheim' for key 'NUMID'"),
                 QStringLiteral("insert into KLANT (NAAM) values ('geheim')"));
    f.sqlstate = verbroken ? QStringLiteral("08S01") : QStringLiteral("23000");
    f.foutnummer = verbroken ? 2013 : 1062;
    f.verbindingVerloren = verbroken;
    return f;
}

} // namespace

class TstToepassing : public QObject {
    Q_OBJECT
    // Answers as NepDialogen does, and does what `tijdens` holds while its message shows.
    struct Meldingen : kk::NepDialogen {
        std::function<void()> tijdens;
        int Bericht(const QString& tekst, kk::Knoppen k, kk::Pictogram p, const QString& t) override
        {
            const int a = kk::NepDialogen::Bericht(tekst, k, p, t);
            if (tijdens) std::exchange(tijdens, nullptr)();
            return a;
        }
    };
    Meldingen dialogen;

private slots:
    void vangt_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<bool>("timer");    // from a timer, else from a click
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("log");   // what the log line holds
        const QString geweigerd = QStringLiteral("De database weigert de opdracht:\nDuplicate entry 'geheim' for key 'NUMID'");
        const QString anders = QStringLiteral("De handeling is afgebroken door een fout:\nkapot");
        QTest::newRow("link broken, click") << "verbroken" << false << modKnikkaarten::Verbroken() << "SQLSTATE 08S01, fout 2013, verbinding verbroken";
        QTest::newRow("link broken, timer") << "verbroken" << true << modKnikkaarten::Verbroken() << "SQLSTATE 08S01, fout 2013, verbinding verbroken";
        QTest::newRow("refused, click") << "geweigerd" << false << geweigerd << "SQLSTATE 23000, fout 1062";
        QTest::newRow("other, click") << "anders" << false << anders << "kapot";
        QTest::newRow("other, timer") << "anders" << true << anders << "kapot";
    }
    void vangt()
    {
        QFETCH(QString, soort);
        QFETCH(bool, timer);
        QFETCH(QString, melding);
        QFETCH(QString, log);
        QVERIFY(qobject_cast<kk::Toepassing*>(QCoreApplication::instance()));
        dialogen.berichten.clear();
        std::function<void()> gooi = [soort] {
            if (soort == "anders") throw std::runtime_error("kapot");
            throw Fout(soort == "verbroken");
        };
        QPushButton knop(QStringLiteral("OK"));
        knop.setObjectName(QStringLiteral("cmdOK"));
        int daarna = 0;
        QObject::connect(&knop, &QPushButton::clicked, &knop, [&] {
            if (dialogen.berichten.isEmpty()) gooi();
            else ++daarna;
        });
        knop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&knop));

        gelogd.clear();
        const QtMessageHandler vorige = qInstallMessageHandler(Logger);
        if (timer) {
            QTimer::singleShot(0, &knop, gooi);
            QTRY_VERIFY(!dialogen.berichten.isEmpty());
        } else {
            QTest::mouseClick(&knop, Qt::LeftButton);
        }
        qInstallMessageHandler(vorige);
        QCOMPARE(dialogen.berichten, QStringList{melding});
        QVERIFY2(gelogd.size() == 1, qPrintable(gelogd.join('|')));
        QVERIFY2(gelogd[0].contains("opgevangen") && gelogd[0].contains(log), qPrintable(gelogd[0]));
        // The statement and the server's text stay out of the log: they may hold what was typed.
        if (soort != "anders") QVERIFY2(!gelogd[0].contains("geheim"), qPrintable(gelogd[0]));
        if (!timer) QVERIFY2(gelogd[0].contains("QPushButton cmdOK"), qPrintable(gelogd[0]));

        // The program runs on: the next click is handled.
        QTest::mouseClick(&knop, Qt::LeftButton);
        QCOMPARE(daarna, 1);
        QCOMPARE(dialogen.berichten.size(), 1);
    }

    // A failure met while the message of the one before shows is logged, not shown over it.
    void eenMeldingTegelijk()
    {
        dialogen.berichten.clear();
        QPushButton eerste, tweede;
        QObject::connect(&eerste, &QPushButton::clicked, &eerste, [] { throw Fout(true); });
        QObject::connect(&tweede, &QPushButton::clicked, &tweede, [] { throw std::runtime_error("tweede"); });
        eerste.show();
        tweede.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tweede));
        dialogen.tijdens = [&tweede] { QTest::mouseClick(&tweede, Qt::LeftButton); };
        gelogd.clear();
        const QtMessageHandler vorige = qInstallMessageHandler(Logger);
        QTest::mouseClick(&eerste, Qt::LeftButton);
        qInstallMessageHandler(vorige);
        QCOMPARE(dialogen.berichten, QStringList{modKnikkaarten::Verbroken()});
        QCOMPARE(gelogd.size(), 2);
        QVERIFY2(gelogd[1].contains("tweede"), qPrintable(gelogd[1]));
    }

    // A screen that cannot read what it first shows says so itself, as it opens, and stays.
    void eersteLezingVanEenScherm()
    {
        struct Scherm : kk::Kindvenster {
            Scherm() : kk::Kindvenster(QStringLiteral("frmProef"), QStringLiteral("Proef")) {}
            void Geladen() override { throw Fout(true); }
        };
        dialogen.berichten.clear();
        gelogd.clear();
        const QtMessageHandler vorige = qInstallMessageHandler(Logger);
        auto* scherm = new Scherm;
        scherm->show();
        qInstallMessageHandler(vorige);
        QVERIFY(QTest::qWaitForWindowExposed(scherm));
        // Its place is not read either here: the suite has no database.
        QVERIFY2(dialogen.berichten.contains(modKnikkaarten::Verbroken()), qPrintable(dialogen.berichten.join('|')));
        QVERIFY2(gelogd.filter("opgevangen").isEmpty(), qPrintable(gelogd.join('|')));
        QVERIFY(scherm->isVisible());
        delete scherm;
    }
};

KK_TESTSUITE(tst_toepassing, TstToepassing, Widgets)
#include "tst_toepassing.moc"
