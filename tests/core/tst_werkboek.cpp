// Workbooks from a template: the cells land on the active sheet as texts and numbers, the
// template's formats, captions and other sheets stay, and a failed save leaves the old file.
// The results are read back with openpyxl, a reader that shares no code with ours.
#include "Testprogramma.h"
#include "Werkboeklezer.h"
#include "core/Werkboek.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <optional>

namespace {

using Onderdelen = kk::Zipdelen;
using kk::LeesMetOpenpyxl;
using kk::LeesZip;
using kk::SchrijfZip;

const char* Inhoudstypen = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/><Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>)";

const char* Hoofdrelaties = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";

// The sheets are listed in the other order than their files, so that only following the
// relationships finds the right one.
QByteArray Boek(const QString& actief)
{
    return QString::fromUtf8(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><bookViews><workbookView xWindow="0" yWindow="0" windowWidth="16000" windowHeight="9000"%1/></bookViews><sheets><sheet name="Vrachtbrief" sheetId="1" r:id="rId7"/><sheet name="Voorwaarden" sheetId="2" r:id="rId3"/></sheets></workbook>)")
        .arg(actief.isEmpty() ? QString() : QStringLiteral(" activeTab=\"%1\"").arg(actief))
        .toUtf8();
}

const char* Boekrelaties = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/><Relationship Id="rId8" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";

// Style 1 is a number with two decimals and a thousands separator.
const char* Stijlen = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts count="1"><numFmt numFmtId="164" formatCode="#,##0.00"/></numFmts><fonts count="2"><font><sz val="11"/><name val="Calibri"/></font><font><b/><sz val="11"/><name val="Calibri"/></font></fonts><fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills><borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders><cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs><cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/><xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/><xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/></cellXfs></styleSheet>)";

const char* Gedeeld = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="6" uniqueCount="6"><si><t>Datum</t></si><si><t>Vrachtbrief</t></si><si><t>Project</t></si><si><t>Omschrijving</t></si><si><t>Staal</t></si><si><t>Leveringsvoorwaarden</t></si></sst>)";

// The waybill sheet: captions in column A as shared strings, a formatted empty cell C16 in a row
// with a span hint, an old value in B7, a caption in H16 after the cells written, a merge after
// the cell data.
const char* Vrachtbriefblad = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" xmlns:x14ac="http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac" mc:Ignorable="x14ac"><dimension ref="A6:H16"/><sheetViews><sheetView tabSelected="1" workbookViewId="0"/></sheetViews><sheetFormatPr defaultRowHeight="15" x14ac:dyDescent="0.25"/><cols><col min="1" max="1" width="30" customWidth="1"/></cols><sheetData><row r="6" spans="1:2"><c r="A6" s="2" t="s"><v>0</v></c></row><row r="7" spans="1:2"><c r="A7" s="2" t="s"><v>1</v></c><c r="B7" t="s"><v>4</v></c></row><row r="8"><c r="A8" s="2" t="s"><v>2</v></c></row><row r="15"><c r="B15" s="2" t="s"><v>3</v></c><c r="C15" s="2" t="s"><v>4</v></c></row><row r="16" spans="3:8" x14ac:dyDescent="0.25"><c r="C16" s="1"/><c r="H16" t="s"><v>4</v></c></row></sheetData><mergeCells count="1"><mergeCell ref="A3:C3"/></mergeCells><pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/></worksheet>)";

const char* Voorwaardenblad = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><dimension ref="A1:B2"/><sheetData><row r="1"><c r="A1" t="s"><v>5</v></c></row><row r="2"><c r="A2"><v>42</v></c><c r="B2"><f>A2*2</f><v>84</v></c></row></sheetData></worksheet>)";

Onderdelen Sjabloon(const QString& actief)
{
    return {
        {"[Content_Types].xml", Inhoudstypen},
        {"_rels/.rels", Hoofdrelaties},
        {"xl/workbook.xml", Boek(actief)},
        {"xl/_rels/workbook.xml.rels", Boekrelaties},
        {"xl/styles.xml", Stijlen},
        {"xl/sharedStrings.xml", Gedeeld},
        {"xl/worksheets/sheet2.xml", Vrachtbriefblad},
        {"xl/worksheets/sheet1.xml", Voorwaardenblad},
    };
}

QJsonArray CelWerkboek(const QJsonObject& blad, const char* naam)
{
    return blad.value(naam).toArray();
}

struct Vrachtbrief {
    QString nummer, project, omschrijving;
    double staal, netten;
};

void Vul(kk::Werkboek& wb, const Vrachtbrief& v)
{
    wb.ZetTekst(1, 1, QStringLiteral("Buigcentrale Ø & Zn <BV>"));
    wb.ZetTekst(6, 2, QStringLiteral("15-03-2021"));
    wb.ZetTekst(7, 2, v.nummer);
    wb.ZetTekst(8, 2, v.project + ' ' + v.omschrijving);
    wb.ZetTekst(12, 2, QStringLiteral("  twee blanks ervoor\x01"));
    wb.ZetGetal(16, 3, v.staal, 2);
    wb.ZetGetal(16, 7, v.staal + v.netten, 2);
    wb.ZetGetal(16, 4, v.netten, 2);
    wb.ZetTekst(17, 1, QStringLiteral("Totaal levering"));
    wb.ZetGetal(17, 3, v.staal, 2);
}

} // namespace

class TstWerkboek : public QObject {
    Q_OBJECT
    QTemporaryDir map;

    // Saves the sound template, with its number in B7, as the workbook uit: the bytes written,
    // none when it could not.
    QByteArray Voorgaand(const QString& sjabloonnaam, const QString& uit, const QString& nummer)
    {
        const QString sjabloon = map.filePath(sjabloonnaam);
        if (!SchrijfZip(sjabloon, Sjabloon({}))) return {};
        {
            kk::Werkboek wb;
            if (!wb.Open(sjabloon)) return {};
            wb.ZetTekst(7, 2, nummer);
            if (!wb.BewaarAls(uit)) return {};
        }
        return Inhoud(uit);
    }

    // A template whose part is cut short by that many bytes; its path, empty when not written.
    QString Stuk(const QString& naam, const QString& onderdeel, int weg)
    {
        Onderdelen stuk = Sjabloon({});
        stuk[onderdeel].chop(weg);
        const QString pad = map.filePath(naam);
        return SchrijfZip(pad, stuk) ? pad : QString();
    }

    // Opens the template at pad in wb, puts the number in B7 and saves it over uit: what the save
    // reported when it refused, none when the template did not open or the save went through.
    static std::optional<QString> Overschrijven(kk::Werkboek& wb, const QString& pad, const QString& uit,
                                                const QString& nummer)
    {
        if (!wb.Open(pad)) return std::nullopt;
        wb.ZetTekst(7, 2, nummer);
        QString fout;
        if (wb.BewaarAls(uit, &fout)) return std::nullopt;
        return fout;
    }

    // Saves the sound template as the workbook uit with the number voor, then in wb saves over it
    // from a template whose part is cut short by that many bytes, with the number na: that save
    // is refused, with what it reported in melding, and the old file stays byte for byte.
    void BeschadigdWeigert(kk::Werkboek& wb, const QString& uit, const QString& onderdeel, int weg, const QString& voor,
                           const QString& na, QString& melding)
    {
        const QString naam = QFileInfo(uit).completeBaseName();
        const QByteArray eerder = Voorgaand(naam + "-goed.xlsx", uit, voor);
        QVERIFY(!eerder.isEmpty());
        const QString stukpad = Stuk(naam + "-stuk.xlsx", onderdeel, weg);
        QVERIFY(!stukpad.isEmpty());
        const auto geweigerd = Overschrijven(wb, stukpad, uit, na);
        QVERIFY(geweigerd);
        melding = *geweigerd;
        QCOMPARE(Inhoud(uit), eerder);
    }

    static QByteArray Inhoud(const QString& pad)
    {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { QVERIFY(map.isValid()); }

    void vult_het_actieve_blad_van_twee_vrachtbrieven_data()
    {
        QTest::addColumn<QString>("actief");
        QTest::addColumn<QString>("vrachtblad");
        QTest::addColumn<QString>("anderblad");
        QTest::newRow("eerste blad zonder activeTab") << "" << "Vrachtbrief" << "Voorwaarden";
        QTest::newRow("tweede blad actief") << "1" << "Voorwaarden" << "Vrachtbrief";
    }
    void vult_het_actieve_blad_van_twee_vrachtbrieven()
    {
        QFETCH(QString, actief);
        QFETCH(QString, vrachtblad);
        QFETCH(QString, anderblad);
        const QString sjabloon = map.filePath("Vrachtbrief" + actief + ".xlsx");
        const Onderdelen origineel = Sjabloon(actief);
        QVERIFY(SchrijfZip(sjabloon, origineel));
        const QJsonObject voor = LeesMetOpenpyxl(sjabloon);
        QVERIFY2(!voor.isEmpty(), "openpyxl leest het sjabloon niet");

        const Vrachtbrief vrachtbrieven[] = {
            {"2021030001", "0000000123", "Kantoor Ø12", 1234.5, 10},
            {"2021030002", "0000000456", "Brug", 0.25, 0},
        };
        for (const auto& v : vrachtbrieven) {
            kk::Werkboek wb;
            QString fout;
            QVERIFY2(wb.Open(sjabloon, &fout), qPrintable(fout));
            Vul(wb, v);
            const QString uit = map.filePath("Vr" + v.nummer + actief + ".xlsx");
            // The second run over the same name replaces the first one's workbook.
            for (int keer = 0; keer < 2; ++keer)
                QVERIFY2(wb.BewaarAls(uit, &fout), qPrintable(fout));

            const QJsonObject na = LeesMetOpenpyxl(uit);
            QCOMPARE(na.value("_actief").toString(), vrachtblad);
            const QJsonObject blad = na.value(vrachtblad).toObject();
            QCOMPARE(CelWerkboek(blad, "A1"), (QJsonArray{"s", "Buigcentrale Ø & Zn <BV>", "General"}));
            QCOMPARE(CelWerkboek(blad, "B7"), (QJsonArray{"s", v.nummer, "General"}));
            QCOMPARE(CelWerkboek(blad, "B8")[1].toString(), v.project + ' ' + v.omschrijving);
            QCOMPARE(CelWerkboek(blad, "B12")[1].toString(), QString("  twee blanks ervoor"));
            QCOMPARE(CelWerkboek(blad, "C16")[0].toString(), QString("n"));
            QCOMPARE(CelWerkboek(blad, "C16")[1].toDouble(), v.staal);
            QCOMPARE(CelWerkboek(blad, "D16")[1].toDouble(), v.netten);
            QCOMPARE(CelWerkboek(blad, "G16")[1].toDouble(), v.staal + v.netten);
            QCOMPARE(CelWerkboek(blad, "A17"), (QJsonArray{"s", "Totaal levering", "General"}));
            QCOMPARE(CelWerkboek(blad, "C17")[0].toString(), QString("n"));
            if (vrachtblad == "Vrachtbrief") {
                // The template's number format stays on its cell; its captions stay where they were.
                QCOMPARE(CelWerkboek(blad, "C16")[2].toString(), QString("#,##0.00"));
                for (const char* c : {"A6", "A7", "A8", "B15", "C15", "H16"})
                    QCOMPARE(CelWerkboek(blad, c), CelWerkboek(voor.value(vrachtblad).toObject(), c));
            }
            // The other sheet is as the template had it, formula and all.
            QCOMPARE(na.value(anderblad).toObject(), voor.value(anderblad).toObject());

            // Every part but the active sheet is byte for byte the template's.
            const Onderdelen geschreven = LeesZip(uit);
            QCOMPARE(geschreven.size(), origineel.size());
            const QString bladpad = vrachtblad == "Vrachtbrief" ? "xl/worksheets/sheet2.xml"
                                                                : "xl/worksheets/sheet1.xml";
            for (const auto& [naam, inhoud] : origineel)
                if (naam != bladpad)
                    QVERIFY2(geschreven.at(naam) == inhoud, qPrintable(naam));
        }
    }

    // A number goes into its cell as the decimal it is shown as: no binary noise of a sum, no
    // "-0", more decimals rounded off.
    void getallen_op_hun_decimalen_data()
    {
        QTest::addColumn<double>("getal");
        QTest::addColumn<int>("decimalen");
        QTest::addColumn<QString>("cel");  // the value as the reader gets it, shortest form
        QTest::newRow("som van drie gewichten") << 10.0 + 15.92 + 191.36 << 3 << "217.28";
        QTest::newRow("som van twee") << 0.1 + 0.2 << 2 << "0.3";
        QTest::newRow("afgerond") << 12.3456 << 2 << "12.35";
        QTest::newRow("geen decimalen") << 1234.6 << 0 << "1235";
        QTest::newRow("klein negatief") << -0.0004 << 3 << "0";
        QTest::newRow("negatief") << -(10.0 + 15.92 + 191.36) << 3 << "-217.28";
        QTest::newRow("te groot om te ronden") << 1e300 << 2 << "1e+300";
    }
    void getallen_op_hun_decimalen()
    {
        QFETCH(double, getal);
        QFETCH(int, decimalen);
        QFETCH(QString, cel);
        const QString sjabloon = map.filePath("decimalen.xlsx");
        QVERIFY(SchrijfZip(sjabloon, Sjabloon({})));
        kk::Werkboek wb;
        QVERIFY(wb.Open(sjabloon));
        wb.ZetGetal(16, 7, getal, decimalen);
        const QString uit = map.filePath("Vr-decimalen.xlsx");
        QString fout;
        QVERIFY2(wb.BewaarAls(uit, &fout), qPrintable(fout));
        const QJsonArray waarde = CelWerkboek(LeesMetOpenpyxl(uit).value("Vrachtbrief").toObject(), "G16");
        QCOMPARE(waarde[0].toString(), QString("n"));
        QCOMPARE(QString::number(waarde[1].toDouble(), 'g', QLocale::FloatingPointShortest), cel);
    }

    void open_meldt_wat_geen_werkboek_is()
    {
        const QString tekst = map.filePath("tekst.xlsx");
        QFile f(tekst);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("geen zip");
        f.close();
        Onderdelen zonderBoek = Sjabloon({});
        zonderBoek.erase("xl/workbook.xml");
        const QString kaal = map.filePath("kaal.xlsx");
        QVERIFY(SchrijfZip(kaal, zonderBoek));
        Onderdelen zonderBlad = Sjabloon({});
        zonderBlad.erase("xl/worksheets/sheet2.xml");
        const QString bladloos = map.filePath("bladloos.xlsx");
        QVERIFY(SchrijfZip(bladloos, zonderBlad));

        for (const QString& pad : {map.filePath("ontbreekt.xlsx"), tekst, kaal, bladloos}) {
            kk::Werkboek wb;
            QString fout;
            QVERIFY2(!wb.Open(pad, &fout), qPrintable(pad));
            QVERIFY(!fout.isEmpty());
            wb.ZetTekst(1, 1, "x");
            QVERIFY(!wb.BewaarAls(map.filePath("nooit.xlsx"), &fout));
            QVERIFY(!QFile::exists(map.filePath("nooit.xlsx")));
        }
    }

    void een_mislukte_bewaring_laat_het_oude_werkboek_staan()
    {
        // A sheet that breaks off halfway cannot be rewritten: nothing replaces the old file.
        kk::Werkboek wb;
        QString melding;
        BeschadigdWeigert(wb, map.filePath("Vr2021030009.xlsx"), "xl/worksheets/sheet2.xml", 40, "2021030009",
                          "2021030010", melding);
        if (QTest::currentTestFailed()) return;
        QVERIFY(!melding.isEmpty());

        // Nor does a folder that is not there leave anything behind.
        QString fout;
        QVERIFY(!wb.BewaarAls(map.filePath("geen/map/Vr.xlsx"), &fout));
        QVERIFY(!fout.isEmpty());
        QCOMPARE(QDir(map.path()).entryList({"*.xlsx.*", "*~"}, QDir::Files), QStringList());
    }

    void een_halve_tekenhelft_komt_niet_in_het_werkboek()
    {
        const QString sjabloon = map.filePath("helft.xlsx");
        QVERIFY(SchrijfZip(sjabloon, Sjabloon({})));
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        kk::Werkboek wb;
        QVERIFY(wb.Open(sjabloon));
        wb.ZetTekst(9, 2, QStringLiteral("Kade 7 ") + emoji.at(0));  // a high half alone
        wb.ZetTekst(10, 2, emoji.at(1) + QStringLiteral("Amsterdam"));  // a low half alone
        wb.ZetTekst(12, 2, QStringLiteral("Heel ") + emoji);
        wb.ZetTekst(13, 2, QStringLiteral("x") + QChar(0xFFFF));
        const QString uit = map.filePath("Vr-helft.xlsx");
        QString fout;
        QVERIFY2(wb.BewaarAls(uit, &fout), qPrintable(fout));
        const QJsonObject blad = LeesMetOpenpyxl(uit).value("Vrachtbrief").toObject();
        QVERIFY2(!blad.isEmpty(), "openpyxl leest het werkboek niet");
        QCOMPARE(CelWerkboek(blad, "B9")[1].toString(), QString("Kade 7 "));
        QCOMPARE(CelWerkboek(blad, "B10")[1].toString(), QString("Amsterdam"));
        QCOMPARE(CelWerkboek(blad, "B12")[1].toString(), QString("Heel ") + emoji);
        QCOMPARE(CelWerkboek(blad, "B13")[1].toString(), QString("x"));
    }

    void een_beschadigd_onderdeel_vervangt_het_oude_werkboek_niet()
    {
        // The template's styles break off: the sheet itself is fine, the workbook is not.
        const QString uit = map.filePath("Vr2021030011.xlsx");
        kk::Werkboek wb;
        QString melding;
        BeschadigdWeigert(wb, uit, "xl/styles.xml", 30, "2021030011", "2021030012", melding);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(melding.contains("styles.xml"), qPrintable(melding));
        QCOMPARE(LeesMetOpenpyxl(uit).value("Vrachtbrief").toObject().value("B7").toArray().at(1).toString(),
                 QString("2021030011"));
    }

    void tonen_gaat_door_de_toner()
    {
        QStringList getoond;
        bool antwoord = false;
        const auto vorige = kk::ZetWerkboektoner([&](const QString& pad) {
            getoond << pad;
            return antwoord;
        });
        QVERIFY(!kk::ToonWerkboek("/tmp/a.xlsx"));
        antwoord = true;
        QVERIFY(kk::ToonWerkboek("/tmp/b.xlsx"));
        QCOMPARE(getoond, (QStringList{"/tmp/a.xlsx", "/tmp/b.xlsx"}));
        kk::ZetWerkboektoner(vorige);
    }
};

KK_TESTSUITE(tst_werkboek, TstWerkboek, Console)
#include "tst_werkboek.moc"
