/*
 * Checks the fixed-width record texts of the kinds that are not bars. It covers how a stored shape
 * code maps to a kind and which masks and window patterns each kind gets. It also covers building
 * records from values, reading them back into display fields, and restoring a record the server
 * trimmed. Each case compares exact strings, so the blanks and decimal commas in the expected
 * texts are part of what is tested.
 */
#include "Testprogramma.h"

#include "editor/Postrecords.h"

#include <QtTest>

using namespace kk::editor;

class TstPostrecords : public QObject {
    Q_OBJECT
private slots:
    void soortVanCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("soort");
        // Numeric codes map to bar kind 9 except "0", "998" and "999"; "00" does not count as "0",
        // and letter kinds keep their code.
        QTest::newRow("5") << "5" << "9";
        QTest::newRow("05") << "05" << "9";
        QTest::newRow("0 spiral") << "0" << "0";
        QTest::newRow("00 shape") << "00" << "9";
        QTest::newRow("998") << "998" << "K";
        QTest::newRow("999") << "999" << "H";
        QTest::newRow("blank") << "" << "9";
        QTest::newRow("D") << "D" << "D";
        QTest::newRow("N") << "N" << "N";
        QTest::newRow("P") << "P" << "P";
        QTest::newRow("S") << "S" << "S";
    }
    void soortVanCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, soort);
        QCOMPARE(SoortVanCode(code), soort);
    }

    void getoondeSoort()
    {
        QCOMPARE(GetoondeSoort(""), QString("9"));
        QCOMPARE(GetoondeSoort("3"), QString("9"));
        QCOMPARE(GetoondeSoort("0"), QString("0"));
        QCOMPARE(GetoondeSoort("K"), QString("K"));
        QCOMPARE(GetoondeSoort("D"), QString("D"));
    }

    void maskers_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("weergave");
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<QString>("raam");
        // Each mask has one character per field, 17 in all, and with the second argument true a
        // final "1" is added; Raampatroon has six places, and D or an empty kind sets none of
        // them.
        QTest::newRow("9") << "9" << "10101110000001111" << "10101120000001111" << "100000";
        QTest::newRow("0") << "0" << "10101110000001111" << "10101120000001111" << "000010";
        QTest::newRow("H") << "H" << "10101110000001111" << "10101120000001111" << "000100";
        QTest::newRow("K") << "K" << "10101110000001111" << "10101120000001111" << "000001";
        QTest::newRow("N") << "N" << "10001100000001111" << "10101110000001111" << "010000";
        QTest::newRow("P") << "P" << "10011000000001111" << "10011000000001111" << "010000";
        QTest::newRow("S") << "S" << "10001000000001111" << "10101000000001111" << "001000";
        QTest::newRow("C") << "C" << "10001000000001111" << "10101000000001111" << "001000";
        QTest::newRow("D") << "D" << "10011000000001111" << "10011000000001111" << "000000";
        QTest::newRow("empty") << "" << "" << "" << "000000";
    }
    void maskers()
    {
        QFETCH(QString, soort);
        QFETCH(QString, weergave);
        QFETCH(QString, invoer);
        QFETCH(QString, raam);
        QCOMPARE(Weergavemasker(soort, false), weergave);
        QCOMPARE(Invoermasker(soort, false), invoer);
        QCOMPARE(Raampatroon(soort), raam);
        if (!weergave.isEmpty()) {
            QCOMPARE(Weergavemasker(soort, false).size(), 17);
            QCOMPARE(Weergavemasker(soort, true), weergave + "1");
            QCOMPARE(Invoermasker(soort, true), invoer + "1");
            QCOMPARE(weergave.at(1), QChar('0'));  // the kind of a stored post stays
        }
    }

    void records_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("verwacht");
        // Each field after the kind letter is right-aligned to 5 places: diameter, turns, pitch,
        // then length in mm.
        QTest::newRow("spiral 30 cm, 12 turns") << Spiraalrecord(300, 12, 0, 11310) << "S  300   12    011310";
        QTest::newRow("half circle") << Halvecirkelrecord(500) << "H  500";
        QTest::newRow("quarter circle") << Kwartcirkelrecord(1200, 450) << "K 1200  450";
        // The type and the two bar descriptions sit in 10-wide columns after nine blanks, followed
        // by length, width and weight 6 wide; eenheid 10 writes the mm values as cm with one
        // decimal, and eenheid 1 as whole mm.
        QTest::newRow("mesh, cm") << Netrecord("Q188A", "8-150", "8-150", 5000, 2150, 32.5, 10)
                                  << "N         Q188A     8-150     8-150      500,0 215,0 32,50";
        QTest::newRow("mesh, mm") << Netrecord("Q188A", "8-150", "8-150", 5000, 2150, 32.5, 1)
                                  << "N         Q188A     8-150     8-150       5000  2150 32,50";
        // Fitted mesh sizes arrive as text and are written with one decimal; no weight field
        // follows them.
        QTest::newRow("fitted mesh") << Pasnetrecord("Q18", "8-150", "6-200", "250", "120,5", 10)
                                     << "P         Q18       8-150     6-200      250,0 120,5";
        QTest::newRow("support") << Supportrecord("H23", 600, 2.5) << " H23 6002,50";
        // The older layout's narrower fields are moved into the wide columns, its values are kept
        // as written, and no weight is added.
        QTest::newRow("older mesh") << OudNetrecordOmzetten("Q1888-150   6-200   500  215  ", "N")
                                    << "N         Q188      8-150     6-200      500   215  ";
    }
    void records()
    {
        QFETCH(QString, record);
        QFETCH(QString, verwacht);
        QCOMPARE(record, verwacht);
    }

    void recordsLezen()
    {
        // Reading back with eenheid 10 divides the mm by 10 into 5-wide text: 300 gives 30, 50
        // gives 5 and 11310 gives 1131; with eenheid 1 the mm stay as they are.
        Spiraalvelden s = Spiralen(Spiraalrecord(300, 12, 50, 11310), 10);
        QCOMPARE(s.diameter, QString("   30"));
        QCOMPARE(s.windingen, QString("   12"));
        QCOMPARE(s.spoed, QString("    5"));
        QCOMPARE(s.lengte, QString(" 1131"));
        QCOMPARE(Halvecircels(Halvecirkelrecord(500), 10), QString("   50"));
        Kwartvelden k = Kwartcircels(Kwartcirkelrecord(1200, 450), 1);
        QCOMPARE(k.lengte, QString(" 1200"));
        QCOMPARE(k.radius, QString("  450"));
        Netvelden n = Netten(Netrecord("Q188A", "8-150", "8-150", 5000, 2150, 32.5, 10));
        // Mesh fields come back exactly as stored, blanks and comma included.
        QCOMPARE(n.type, QString("Q188A     "));
        QCOMPARE(n.lengte, QString(" 500,0"));
        QCOMPARE(n.gewicht, QString(" 32,50"));
        // A converted older record has no weight field.
        Netvelden oud = Netten(OudNetrecordOmzetten("Q1888-150   6-200   500  215  ", "N"));
        QCOMPARE(oud.hoofd.trimmed(), QString("8-150"));
        QCOMPARE(oud.gewicht, QString());
        // A record shorter than a field reads as empty fields and zeros.
        QCOMPARE(Spiralen("S", 1).lengte, QString("    0"));
    }

    void geladenRecord()
    {
        // The server trims the leading blank of the right-aligned type.
        QString geladen = QString(" H23 6002,50").trimmed();
        // GeladenRecord puts the leading blank back on a support record, gives an empty sundry
        // record 36 blanks, and passes a spiral record through unchanged.
        QCOMPARE(GeladenRecord(geladen, "S"), QString(" H23 6002,50"));
        QCOMPARE(GeladenRecord("", "D"), QString(36, ' '));
        QCOMPARE(GeladenRecord("S  300", "0"), QString("S  300"));
        QCOMPARE(Liggerlabel("C", "H23"), QString("CONS:H23"));
        QCOMPARE(Liggerlabel("S", "H23"), QString("SUPP:H23"));
    }
};

KK_TESTSUITE(tst_editor_postrecords, TstPostrecords, Widgets)
#include "tst_postrecords.moc"
