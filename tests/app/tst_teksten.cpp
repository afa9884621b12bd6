// Every text the program's screens look up must be in the text file that a new database is
// loaded with, in Dutch, English and German.
#include "NepDialogen.h"
#include "Testdatabase.h"
#include "app/Schermen.h"
#include "core/MDIKnikkaarten.h"
#include "core/Register.h"
#include "core/Vertaal.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "schema/Begintekst.h"
#include "schema/Tabeldefinitie.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QtTest>

using namespace modKnikkaarten;

class TstTeksten : public QObject {
    Q_OBJECT
    kk::NepDialogen dialogen;
    std::unique_ptr<kk::Testdatabase> db;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        modAlgemeen::ZetTestbestand(QDir::temp().filePath("kk-geen-check.it"));
        kk::RegistreerSchermen();
        QStringList tabellen;
        VulTabelnamen();
        for (int i = 1; i <= 15; ++i) tabellen << Tabelnamen[i];
        db = std::make_unique<kk::Testdatabase>("app_teksten", tabellen);
        QVERIFY(db->ok());
        LeesParameters();
    }
    void cleanupTestCase() { db.reset(); }

    void tekstbestandIsLeesbaar()
    {
        bool ok = false;
        int regel = 0;
        LeesTekstbestand(KK_TEKSTBESTAND, &ok, &regel);
        QVERIFY2(ok, qPrintable(QStringLiteral("regel %1").arg(regel)));
    }

    void elkeSchermtekstStaatInHetBestand()
    {
        QSet<QString> gevraagd;
        ZetVertaalWaarnemer([&](const QString& basis, const QString& soort) { gevraagd.insert(basis + '\t' + soort); });
        {
            MDIKnikkaarten hoofd;
            hoofd.show();
            QApplication::setActiveWindow(&hoofd);
            QTRY_VERIFY(hoofd.IsGeactiveerd());
            for (const QString& naam : kk::Register::Schermnamen()) {
                QWidget* w = hoofd.OpenScherm(naam);
                QVERIFY2(w, qPrintable(naam));
                QCoreApplication::processEvents();
            }
            // Windows that refuse to close are taken down with the main window.
            for (QMdiSubWindow* sub : hoofd.Vensters()->subWindowList()) delete sub;
        }
        ZetVertaalWaarnemer({});

        QHash<QString, Tekstregel> bestand;
        bool ok = false;
        for (const auto& t : LeesTekstbestand(KK_TEKSTBESTAND, &ok)) bestand.insert(t.basis + '\t' + t.soort, t);
        QStringList ontbreekt, onvolledig;
        for (const QString& sleutel : gevraagd) {
            auto it = bestand.constFind(sleutel);
            if (it == bestand.constEnd()) ontbreekt << sleutel;
            else if (it->ne.isEmpty() || it->en.isEmpty() || it->du.isEmpty()) onvolledig << sleutel;
        }
        ontbreekt.sort();
        onvolledig.sort();
        // With KK_TEKSTEN_UIT set, the missing texts are written there as lines of the file,
        // with the Dutch text the screens passed, for a translator to complete.
        if (QString uit = qEnvironmentVariable("KK_TEKSTEN_UIT"); !uit.isEmpty()) {
            QFile f(uit);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (const QString& sleutel : ontbreekt + onvolledig) {
                kk::Recordset r;
                r.Open(Verbinding, "select NE from TALEN where BASIS=? and SOORT=? order by ID",
                       {sleutel.section('\t', 0, 0), sleutel.section('\t', 1, 1)});
                QString ne = r.Eof() ? QString() : r.Tekst(0);
                if (ne.isEmpty() && bestand.contains(sleutel)) ne = bestand.value(sleutel).ne;
                f.write((sleutel + '\t' + ne + "\t\t\n").toUtf8());
            }
        }
        if (!ontbreekt.isEmpty()) qWarning().noquote() << "Ontbreekt:\n" + ontbreekt.join('\n');
        if (!onvolledig.isEmpty()) qWarning().noquote() << "Onvolledig:\n" + onvolledig.join('\n');
        QVERIFY(!gevraagd.isEmpty());
        QVERIFY(ontbreekt.isEmpty());
        QVERIFY(onvolledig.isEmpty());
    }
};

QTEST_MAIN(TstTeksten)
#include "tst_teksten.moc"
