// The waybill editor's rules that need no window and no database.
#include "Testprogramma.h"

#include "core/Klok.h"
#include "core/Opmaak.h"
#include "waybills/Vrachtbriefnummer.h"
#include "waybills/Vrachtbriefopslag.h"
#include "waybills/Vrachtbriefvelden.h"

#include <QtTest>

using namespace kk::vrachtbrieven;

class TstVrachtbriefregels : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs what is typed with the ten-digit number expected on 17 March 2021, made of
    // year, month and a four-digit sequence: "7" gives 2021 03 0007, and "2/15" takes month 02 and
    // sequence 0015. In "202012/3" the 2020 in front of the month is dropped and month 12 is kept.
    void nummer_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("nummer");
        QTest::newRow("volgnummer alleen") << "7" << "2021030007";
        QTest::newRow("maand en volgnummer") << "2/15" << "2021020015";
        QTest::newRow("jaar voor de maand telt niet") << "202012/3" << "2021120003";
        QTest::newRow("volledig nummer blijft") << "2021030012" << "2021030012";
        // Five digits no longer fit the sequence, so the typed number is padded with zeros to ten
        // digits instead of getting a year and month.
        QTest::newRow("boven 9999 aangevuld") << "12345" << "0000012345";
        QTest::newRow("leeg") << "" << "2021030000";
        QTest::newRow("grootste volgnummer") << "9999" << "2021039999";
        // Text that is no number gives sequence 0000 of the reference month, as the empty text
        // does; an empty month before the slash gives month 00.
        QTest::newRow("geen getal") << "abc" << "2021030000";
        QTest::newRow("maand leeg") << "/4" << "2021000004";
    }
    void nummer()
    {
        QFETCH(QString, getypt);
        QFETCH(QString, nummer);
        // The date argument fixes the reference month, so the rows do not depend on today's date.
        QCOMPARE(modKnikkaarten::NormaliseerVrachtbriefnummer(getypt, QDate(2021, 3, 17)), nummer);
    }

    // The expected labels put each weight right-aligned in an 11-character field after
    // "Geselecteerd" and after "van". Decimals take a comma, thousands a dot, with two decimals,
    // so 1234.5 becomes "   1.234,50".
    void label_data()
    {
        QTest::addColumn<double>("geselecteerd");
        QTest::addColumn<double>("totaal");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("niets");
        QTest::newRow("deel") << 19.75 << 30.0 << "Geselecteerd      19,75 van      30,00kg" << false;
        QTest::newRow("duizendtallen") << 1234.5 << 20000.0 << "Geselecteerd   1.234,50 van  20.000,00kg" << false;
        QTest::newRow("niets") << 0.0 << 30.0 << "Geselecteerd       0,00 van      30,00kg" << true;
        // 0.004 rounds to "0,00", and NietsGeselecteerd then reports nothing selected, because it
        // is given the label text, not the number.
        QTest::newRow("rondt af naar nul") << 0.004 << 0.004 << "Geselecteerd       0,00 van       0,00kg" << true;
        QTest::newRow("een cent") << 0.01 << 0.01 << "Geselecteerd       0,01 van       0,01kg" << false;
    }
    void label()
    {
        QFETCH(double, geselecteerd);
        QFETCH(double, totaal);
        QFETCH(QString, label);
        QFETCH(bool, niets);
        QCOMPARE(Selectielabel(geselecteerd, totaal), label);
        QCOMPARE(NietsGeselecteerd(Selectielabel(geselecteerd, totaal)), niets);
    }

    // Datumvenster gives 0 for a date from 7 days before to 360 days after today, 1 beyond that
    // window and -1 before it; the rows sit on both edges of each side.
    void datumvenster_data()
    {
        QTest::addColumn<int>("dagen");
        QTest::addColumn<int>("uitkomst");
        QTest::newRow("vandaag") << 0 << 0;
        QTest::newRow("plus 360") << 360 << 0;
        QTest::newRow("plus 361") << 361 << 1;
        QTest::newRow("min 7") << -7 << 0;
        QTest::newRow("min 8") << -8 << -1;
    }
    void datumvenster()
    {
        QFETCH(int, dagen);
        QFETCH(int, uitkomst);
        const QDate vandaag(2021, 3, 17);
        QCOMPARE(Datumvenster(vandaag.addDays(dagen), vandaag), uitkomst);
    }

    // Field numbers are 1-based. Leaving a field cuts remarks to 40 characters, addresses to 50
    // and the project to 5, and writes costs with two decimals right-aligned in 7 characters
    // ("12,5" becomes "  12,50"). A day alone, or nothing, is completed from the clock's month and
    // year.
    void verlaten_data()
    {
        QTest::addColumn<int>("veld");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("wordt");
        QTest::newRow("opmerking op 40") << 8 << QString(45, 'x') << QString(40, 'x');
        QTest::newRow("adres op 50") << 4 << QString(55, 'y') << QString(50, 'y');
        QTest::newRow("project op zijn breedte") << 2 << "1234567" << "12345";
        QTest::newRow("kosten") << 7 << "50" << "  50,00";
        QTest::newRow("kosten met komma") << 7 << "12,5" << "  12,50";
        QTest::newRow("datum dag") << 3 << "5" << "05-03-2021";
        QTest::newRow("datum leeg is vandaag") << 3 << "" << "17-03-2021";
    }
    void verlaten()
    {
        QFETCH(int, veld);
        QFETCH(QString, getypt);
        QFETCH(QString, wordt);
        // The clock is set so the date field completes to March 2021, and it is set back
        // afterwards so later tests see the real time.
        kk::Klok::Zet(QDateTime(QDate(2021, 3, 17), QTime(10, 0)));
        const auto velden = Vrachtbriefvelden(5);
        // Guards the lookup: list position veld - 1 must hold the field whose index is veld.
        QCOMPARE(velden[veld - 1].index, veld);
        QCOMPARE(NaVerlaten(velden[veld - 1], getypt), wordt);
        kk::Klok::Terug();
    }

    // KnikkaartIDtekst returns the text after the first 100 characters, without its blanks; text
    // that ends before that point gives an empty string.
    void knikkaartID()
    {
        QCOMPARE(KnikkaartIDtekst(QString(100, ' ') + " 123"), QStringLiteral("123"));
        QCOMPARE(KnikkaartIDtekst("kort"), QString());
    }
};

KK_TESTSUITE(tst_vrachtbriefregels, TstVrachtbriefregels, Console)
#include "tst_vrachtbriefregels.moc"
