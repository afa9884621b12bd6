#include "NepDialogen.h"
#include "Testdatabase.h"
#include "core/Klok.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QtTest>

using namespace modKnikkaarten;

class TstDatabase : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        db = std::make_unique<kk::Testdatabase>(
            "database", QStringList{"LOGBOEK", "WAARDES", "VRACHTBRIEF", "PROJECT", "TALEN", "DIAMETER"});
        QVERIFY(db->ok());
    }
    void cleanupTestCase() { db.reset(); }

    void tekstKomtOngeschondenTerug()
    {
        const QString tekst = QString::fromUtf8("a'b\"c\\dØüR°ŘśÙ");
        double id = NieuwID("TALEN", true);
        Uitvoeren("update TALEN set NE='" + Letterlijk(tekst) + "', EN=\"" + Letterlijk(tekst) + "\", DU=? where ID=" +
                      QString::number(qlonglong(id)),
                  {tekst});
        Resultaat.Open(Verbinding, "select NE, EN, DU, CHAR_LENGTH(NE) from TALEN where ID=" + QString::number(qlonglong(id)));
        QCOMPARE(Resultaat.Tekst(0), tekst);
        QCOMPARE(Resultaat.Tekst(1), tekst);
        QCOMPARE(Resultaat.Tekst(2), tekst);
        QCOMPARE(Resultaat.Getal(3), double(tekst.size()));
        // Through the program's own escaping the backslash is dropped, the rest stays.
        Uitvoeren("update TALEN set TR='" + SqlTekst(tekst, true) + "' where ID=" + QString::number(qlonglong(id)));
        Resultaat.Open(Verbinding, "select TR from TALEN where ID=" + QString::number(qlonglong(id)));
        QCOMPARE(Resultaat.Tekst(0), QString::fromUtf8("a'b\"cdØüR°ŘśÙ"));
        Resultaat.Close();
    }
};

QTEST_MAIN(TstDatabase)
#include "tst_database.moc"
