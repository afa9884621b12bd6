// The workbook check of the set-up form: a click on "Niet toewijzen" fills the program's own
// workbook and saves it beside it; without that workbook the user is told once.
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "Testprogramma.h"
#include "Werkboeklezer.h"

#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "schema/Tabeldefinitie.h"
#include "schema/frmSetup.h"

#include <QJsonArray>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class TstSetupWerkboek : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { modKnikkaarten::VulTabelnamen(); }

    void niet_toewijzen_schrijft_het_eigen_werkboek()
    {
        kk::Testdatabase db("setup_werkboek");
        QVERIFY(db.ok());
        QTemporaryDir map;
        QVERIFY(map.isValid());
        const QString vorige = modAlgemeen::ProgrammaMap();
        modAlgemeen::ZetProgrammaMap(map.path());
        const QString naam = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        kk::NepDialogen dialogen;
        frmSetup f;

        // No workbook yet: one message, nothing written.
        QTest::mouseClick(f.Label1, Qt::LeftButton);
        QCOMPARE(dialogen.berichten.size(), 1);
        QVERIFY(dialogen.berichten[0].contains(naam + ".xlsx"));
        QVERIFY(!QFile::exists(map.filePath(naam + "1.xlsx")));

        dialogen.berichten.clear();
        QVERIFY(kk::MaakSjabloon(map.filePath(naam + ".xlsx"), {{"A1", "Proef"}}));
        QTest::mouseClick(f.Label1, Qt::LeftButton);
        QCOMPARE(dialogen.berichten, QStringList());
        const QJsonObject boek = kk::LeesMetOpenpyxl(map.filePath(naam + "1.xlsx"));
        const QJsonObject blad = boek.value("Blad1").toObject();
        QCOMPARE(blad.value("G2").toArray()[1].toString(), QString("vandaag wel"));
        QCOMPARE(blad.value("A1").toArray()[1].toString(), QString("Proef"));
        QCOMPARE(boek.value("Blad2").toObject().value("A1").toArray()[1].toString(), QString("Blijft"));
        // The template itself is left as it was.
        QVERIFY(!kk::LeesMetOpenpyxl(map.filePath(naam + ".xlsx")).value("Blad1").toObject().contains("G2"));
        modAlgemeen::ZetProgrammaMap(vorige);
    }
};

KK_TESTSUITE(tst_setup_werkboek, TstSetupWerkboek, Widgets)
#include "tst_setup_werkboek.moc"
