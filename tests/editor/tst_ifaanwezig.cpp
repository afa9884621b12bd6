// The editor's look-up of a key in a table: the master tables load their data, any other table
// only answers whether the row is there, and neither the table's name nor the key can change
// the statement.
#include "Editortest.h"
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "core/modKnikkaarten.h"
#include "editor/Postrecords.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"

#include <QPointer>
#include <QtTest>

using namespace modKnikkaarten;

class TstIfAanwezig : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;
    QPointer<frmAlgemeen> scherm;

private slots:
    void initTestCase()
    {
        kk::ZetEditorbegin();
        db = std::make_unique<kk::Testdatabase>("editor_ifaanwezig", kk::Editortabellen());
        QVERIFY(db->ok());
        Uitvoeren("insert into SUPPORT (NUMID, LENGTE, GEWICHT) values ('H23', 600, 2.5)");
        Uitvoeren("insert into ONDERDEEL (NUMID, OMSCHRIJVING) values ('03', 'Fundering')");
        scherm = kk::OpenEditor();
        QVERIFY(scherm);
    }
    void cleanupTestCase()
    {
        delete scherm;
        db.reset();
        kk::Klok::Terug();
    }

    void andereTabel()
    {
        QVERIFY(scherm->IfAanwezig("SUPPORT", "H23"));
        const QString support = scherm->Stand().Vormfiguur;
        QCOMPARE(support, kk::editor::Supportrecord("H23", 600, 2.5));
        // A row of any other table answers True and loads nothing.
        QVERIFY(scherm->IfAanwezig("ONDERDEEL", "03"));
        QCOMPARE(scherm->Stand().Vormfiguur, support);
        QVERIFY(!scherm->IfAanwezig("ONDERDEEL", "04"));
        QVERIFY(dialogen.berichten.isEmpty());
    }

    void nietsVerandertDeOpdracht_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("sleutel");
        QTest::newRow("voorwaarde in de naam") << "ONDERDEEL where 1=1 or NUMID" << "x";
        QTest::newRow("aanhalingsteken in de naam") << "ONDERDEEL` where 1=1 or `NUMID" << "x";
        QTest::newRow("commentaar in de naam") << "ONDERDEEL#" << "x";
        QTest::newRow("lege naam") << "" << "03";
        QTest::newRow("voorwaarde in de sleutel") << "ONDERDEEL" << "x' or '1'='1";
    }
    void nietsVerandertDeOpdracht()
    {
        QFETCH(QString, tabel);
        QFETCH(QString, sleutel);
        QVERIFY(!scherm->IfAanwezig(tabel, sleutel));
        QVERIFY2(dialogen.berichten.isEmpty(), qPrintable(dialogen.berichten.join('|')));
    }
};

KK_TESTSUITE(tst_editor_ifaanwezig, TstIfAanwezig, Widgets)
#include "tst_ifaanwezig.moc"
