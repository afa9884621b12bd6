// The first-use tool makes the tables through a connection that may break and be made anew; the
// new session must have the program's session mode as the first had, or a server whose own mode
// refuses zero-date defaults refuses the tables that follow.
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "app/Eerstegebruik.h"
#include "core/Database.h"
#include "core/Installatie.h"
#include "core/modKnikkaarten.h"

#include <QtTest>

namespace {

// What the session mode sets, as the server reports it for the connection's session.
QStringList Sessiestand(kk::DbVerbinding& v)
{
    const auto a = v.Vraag(QStringLiteral("select @@SESSION.sql_mode as M, @@SESSION.innodb_lock_wait_timeout as I, "
                                          "@@SESSION.lock_wait_timeout as L"));
    const auto& rij = a.rijen.value(0);
    return {rij.value(0).toString(), rij.value(1).toString(), rij.value(2).toString()};
}

} // namespace

class TstEerstegebruik : public QObject {
    Q_OBJECT

private slots:
    void herverbondenZelfdeModus()
    {
        kk::Testdatabase db(QStringLiteral("eerstegebruik"));
        QVERIFY(db.ok());
        kk::Eerstegebruikopties o;
        o.database = db.Naam();
        o.server = kk::Testdatabase::Server();
        kk::OpenProgrammaverbinding(kk::Installatie::Lees(), o);
        kk::DbVerbinding& v = modKnikkaarten::Verbinding;

        const QStringList eerst = Sessiestand(v);
        QCOMPARE(eerst.value(1), QString::number(modKnikkaarten::Slotwachttijd));
        QVERIFY2(!eerst.value(0).contains(QLatin1String("NO_ZERO_DATE")), qPrintable(eerst.value(0)));

        // The session goes as the server's time-out or a restart ends it; a read is sent again
        // on a new session.
        const QString id = v.Vraag(QStringLiteral("select connection_id()")).rijen.value(0).value(0).toString();
        kk::DbVerbinding ander;
        ander.Open(db.Verbindingstekst());
        ander.Uitvoeren("KILL CONNECTION " + id);
        QCOMPARE(v.Vraag(QStringLiteral("select 1")).rijen.value(0).value(0).toInt(), 1);
        QVERIFY(v.Vraag(QStringLiteral("select connection_id()")).rijen.value(0).value(0).toString() != id);

        QCOMPARE(Sessiestand(v), eerst);
    }
};

KK_TESTSUITE(tst_eerstegebruik, TstEerstegebruik, Console)
#include "tst_eerstegebruik.moc"
