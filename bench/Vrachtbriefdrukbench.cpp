// The batch of waybills: 500 printed to PDF and 100 written as workbooks, beside floors that
// read the same waybills in a few selects and draw the same pages, or write the same sheets,
// straight onto the files.
#include "Banken.h"
#include "Meting.h"
#include "Werkboeklezer.h"

#include "core/Database.h"
#include "core/Globalen.h"
#include "core/modKnikkaarten.h"
#include "waybills/Vrachtbriefdruk.h"
#include "waybills/frmVrachtbriefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <quazip.h>
#include <quazipfile.h>

namespace bank {

namespace {

using modKnikkaarten::Verbinding;

// With this prefix, Nummer(7) gives "2090010007": the month prefix followed by the index padded to
// four digits.
const QString Maand = QStringLiteral("209001");
QString Nummer(int i) { return Maand + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')); }

// 500 waybills on project 1, two of its schedules each; every tenth a subsequent delivery that
// lists its schedules in VRACHTBRIEFREGEL.
void VulDrukbank()
{
    // Waybills with IDs 900001 to 900500, dated over 28 days. Every tenth gets BEWERKING 9 and the
    // others seq % 4, so seq 20 gives 9 and seq 7 gives 3.
    Verbinding.Uitvoeren(QStringLiteral(
        "insert into VRACHTBRIEF (ID,NUMID,KOPID,DATUM,AFLADR,AFLPST,AFLPL,GEWICHT,BEWERKING,VERVOER) "
        "select 900000 + seq,concat('%1',lpad(seq,4,'0')),1,date '2090-01-01' + interval (seq % 28) day,"
        "concat('Kade ',seq),'1234 AB','Rotterdam',0,if(seq % 10 = 0,9,seq % 4),1 from seq_1_to_500").arg(Maand));
    // Schedules 1 to 1000 go two to each waybill: IDs 1 and 2 to waybill 1. IDs 19 and 20 belong
    // to waybill 10, a tenth, so their VRNR stays empty. The weight is ID × 1.5.
    Verbinding.Uitvoeren(QStringLiteral(
        "update KNIKKAART set GEWICHT=ID * 1.5,VRNR=if((1 + (ID - 1) div 2) % 10 = 0,'',"
        "concat('%1',lpad(1 + (ID - 1) div 2,4,'0'))) where ID <= 1000").arg(Maand));
    // The tenths list their schedules here instead: schedule 19 gives row ID 900010 with NUMID '
    // 19', which LeesBrieven trims and casts back to 19.
    Verbinding.Uitvoeren(QStringLiteral(
        "insert into VRACHTBRIEFREGEL (ID,NUMID) select 900000 + 1 + (ID - 1) div 2,concat(' ',ID) from KNIKKAART "
        "where ID <= 1000 and (1 + (ID - 1) div 2) % 10 = 0"));
    Verbinding.Uitvoeren(QStringLiteral("COMMIT"));
}

// Undoes VulDrukbank; schedules 1 to 1000 end with an empty VRNR and weight 0.
void Wis()
{
    Verbinding.Uitvoeren(QStringLiteral("delete from VRACHTBRIEFREGEL where ID > 900000"));
    Verbinding.Uitvoeren(QStringLiteral("delete from VRACHTBRIEF where ID > 900000"));
    Verbinding.Uitvoeren(QStringLiteral("update KNIKKAART set VRNR='',GEWICHT=0 where ID <= 1000"));
    Verbinding.Uitvoeren(QStringLiteral("COMMIT"));
}

// What the floors read: the waybills with their projects, and their schedules with parts.
struct Brief {
    QString numid, datum, afladr, aflpst, aflpl, prnum, omschry, aanneme, uitvoer;
    QString netto;
    struct Kaart {
        qlonglong id;
        QString tekst, deel;
        double gewicht;
        // Weight sums per post kind, indexed as in LeesBrieven's case: 1 for N, 2 for S, 3 for D,
        // 0 for any other kind.
        double kind[4] = {0, 0, 0, 0};
    };
    QList<Kaart> kaarten;
};

// Reads the waybills numbered from Nummer(1) to tm with one header select and one schedule select.
// When soorten is set, a third select adds the post weights by kind.
QList<Brief> LeesBrieven(const QString& tm, bool soorten)
{
    QList<Brief> brieven;
    // Maps a schedule ID to every (waybill index, card index) where it appears, so the per-kind
    // weights reach each listing of that schedule.
    QHash<qlonglong, QList<std::pair<qsizetype, qsizetype>>> kaartplek;
    const auto a = Verbinding.Vraag(QStringLiteral(
        "select v.NUMID,date_format(v.DATUM,'%d-%m-%Y'),v.AFLADR,v.AFLPST,v.AFLPL,p.NUMID,p.OMSCHRY,p.AANNEME,p.UITVOER,"
        "p.NETTOJN,v.ID from VRACHTBRIEF v left join PROJECT p on p.ID=v.KOPID where v.NUMID between ? and ? order by v.NUMID"),
        {Nummer(1), tm});
    // Maps a waybill's database ID to its index in brieven, for placing schedule rows.
    QHash<qlonglong, qsizetype> perID;
    for (const auto& r : a.rijen) {
        Brief b;
        b.numid = r.value(0).toString();
        b.datum = r.value(1).toString();
        b.afladr = r.value(2).toString().trimmed();
        b.aflpst = r.value(3).toString().trimmed();
        b.aflpl = r.value(4).toString().trimmed();
        b.prnum = r.value(5).toString().trimmed();
        b.omschry = r.value(6).toString().trimmed();
        b.aanneme = r.value(7).toString().trimmed();
        b.uitvoer = r.value(8).toString().trimmed();
        b.netto = r.value(9).toString();
        perID.insert(r.value(10).toLongLong(), brieven.size());
        brieven << b;
    }
    // Waybills with BEWERKING 9 take their schedules from VRACHTBRIEFREGEL, all others by VRNR.
    // Ordering by waybill ID, part text and schedule text keeps each waybill's schedules grouped
    // by part.
    const auto k = Verbinding.Vraag(QStringLiteral(
        "select v.ID,k.ID,concat(k.NUMID,' ',k.OMSCHRIJVING),concat(o.NUMID,' ',o.OMSCHRIJVING),k.GEWICHT "
        "from VRACHTBRIEF v join VRACHTBRIEFREGEL r on r.ID=v.ID and v.BEWERKING=9 "
        "join KNIKKAART k on k.ID=cast(trim(r.NUMID) as unsigned) join ONDERDEEL o on o.ID=k.ONDID "
        "where v.NUMID between ? and ? "
        "union all select v.ID,k.ID,concat(k.NUMID,' ',k.OMSCHRIJVING),concat(o.NUMID,' ',o.OMSCHRIJVING),k.GEWICHT "
        "from VRACHTBRIEF v join KNIKKAART k on k.VRNR=v.NUMID and v.BEWERKING<>9 join ONDERDEEL o on o.ID=k.ONDID "
        "where v.NUMID between ? and ? order by 1,4,3"),
        {Nummer(1), tm, Nummer(1), tm});
    for (const auto& r : k.rijen) {
        // Schedule rows of a waybill not among the headers are skipped.
        const qsizetype i = perID.value(r.value(0).toLongLong(), -1);
        if (i < 0) continue;
        brieven[i].kaarten << Brief::Kaart{r.value(1).toLongLong(), r.value(2).toString(), r.value(3).toString(),
                                           r.value(4).toDouble()};
        kaartplek[r.value(1).toLongLong()] << std::pair{i, brieven[i].kaarten.size() - 1};
    }
    if (soorten) {
        // Every waybill here is on project 1, whose flag asks for gross weights.
        const auto p = Verbinding.Vraag(QStringLiteral(
            "select KKID,case SOORT when 'N' then 1 when 'S' then 2 when 'D' then 3 else 0 end,sum(BGEWICHT) from %1 "
            "where KKID <= 1000 group by 1,2").arg(modKnikkaarten::Posttabelnaam(1)));
        for (const auto& r : p.rijen)
            for (const auto& [b, kk] : kaartplek.value(r.value(0).toLongLong()))
                brieven[b].kaarten[kk].kind[r.value(1).toInt()] += r.value(2).toDouble();
    }
    return brieven;
}

QString Bedrag(double g)
{
    // Three decimals with a decimal comma: 12.5 gives "12,500".
    QString s = QString::number(g, 'f', 3);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// The boxed batch layout drawn straight onto a PDF, one page per waybill, positions in twips.
void VloerPdf(const QString& pad)
{
    const QList<Brief> brieven = LeesBrieven(Nummer(500), false);
    QPdfWriter pdf(pad);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(1440);
    QPainter p(&pdf);
    QFont letter(QStringLiteral("Courier New"));
    letter.setBold(true);
    // drawText takes a baseline, so adding the font's ascent puts the top of the text at y.
    auto tekst = [&](int x, int y, const QString& t, int grootte) {
        letter.setPointSize(grootte);
        p.setFont(letter);
        p.drawText(x, y + p.fontMetrics().ascent(), t);
    };
    p.setPen(QPen(Qt::black, 5));
    // Draws a label box 2000 wide and a box up to the x-coordinate rechts, both starting at 1000
    // and 250 high, with the label and the value written inside.
    auto hoofd = [&](int rechts, int y, const QString& a, const QString& b) {
        tekst(1050, y + 50, a, 8);
        tekst(3050, y + 50, b, 8);
        p.drawRect(1000, y, 2000, 250);
        p.drawRect(1000, y, rechts - 1000, 250);
    };
    bool eerste = true;
    for (const Brief& b : brieven) {
        if (!eerste) pdf.newPage();
        eerste = false;
        tekst(3000, 3000, modKnikkaarten::Firmanaam, 20);
        tekst(5000, 4000, QStringLiteral("Vrachtbrief"), 20);
        const QString plaats = b.aflpst.isEmpty() ? b.aflpl : b.aflpst + QStringLiteral("  ") + b.aflpl;
        const std::pair<const char*, QString> vakken[] = {{"Leverdatum", b.datum}, {"Vrachtnummer", b.numid},
            {"Opdrachtgever", b.aanneme}, {"Adres", b.afladr}, {"Plaats", plaats}, {"Projectnummer", b.prnum.left(6)},
            {"Omschrijving", b.omschry}};
        int y = 5000;
        for (const auto& [titel, waarde] : vakken) {
            // Titles over 11 characters, "Adres" and "Plaats" get boxes reaching 7000, the rest
            // 4100. "Leverdatum" (10 characters) stops at 4100, while "Vrachtnummer" (12) reaches
            // 7000.
            hoofd(QByteArray(titel).size() > 11 || QByteArray(titel) == "Adres" || QByteArray(titel) == "Plaats" ? 7000 : 4100,
                  y, QString::fromLatin1(titel), waarde);
            y += 250;
        }
        y += 250;
        const int boven = y;
        tekst(1050, y + 50, QStringLiteral("Onderdeel"), 8);
        tekst(5050, y + 50, QStringLiteral("Knikkaart"), 8);
        tekst(10250, y + 50, QStringLiteral("Gewicht"), 8);
        y += 350;
        // A waybill without schedules gets only its header and column titles: no table, total or
        // footer.
        if (b.kaarten.isEmpty()) continue;
        double totaal = 0;
        QString vorig;
        for (const auto& k : b.kaarten) {
            if (k.deel != vorig) tekst(1050, y, k.deel, 8);
            tekst(5050, y, k.tekst, 8);
            tekst(9850, y, Bedrag(k.gewicht), 8);
            vorig = k.deel;
            totaal += k.gewicht;
            y += 250;
        }
        p.drawLine(1000, boven + 250, 11000, boven + 250);
        p.drawLine(1000, y, 11000, y);
        y += 50;
        p.drawLine(5000, boven, 5000, y + 250);
        p.drawLine(9800, boven, 9800, y + 250);
        // The table's frame runs from the column titles down past the total row.
        p.drawRect(1000, boven, 10000, y + 250 - boven);
        tekst(1050, y, QStringLiteral("Totaal levering"), 8);
        tekst(9850, y, Bedrag(totaal), 8);
        const std::pair<int, const char*> voet[] = {{0, "Uitvoerder"}, {250, "Handtekening"}, {750, "Transportkosten"},
            {1000, "Vertrek ZQW"}, {1250, "Aankomst werkplaats"}, {1500, "Vertrek werkplaats"}, {1750, "Aankomst ZQW"},
            {2000, "Bijzonderheden"}};
        // The footer boxes sit 6750 below the table's top. Only the first box carries a value, the
        // executor's name, and the one at 750 the cost text; the rest stay empty.
        for (const auto& [dy, titel] : voet)
            hoofd(7000, boven + 6750 + dy, QString::fromLatin1(titel),
                  dy == 0 ? b.uitvoer : dy == 750 ? QStringLiteral("€ 50,00 per uur") : QString());
    }
}

// The same sheets written straight into copies of the template: its parts as they are, the
// sheet's data rows put together as text.
void VloerWerkboeken(const QString& sjabloon, const QString& map)
{
    // Reads the first 100 waybills with their post weights by kind, for columns C to F.
    const QList<Brief> brieven = LeesBrieven(Nummer(100), true);
    const kk::Zipdelen delen = kk::LeesZip(sjabloon);
    const QByteArray blad = delen.at(QStringLiteral("xl/worksheets/sheet1.xml"));
    // The data rows go between the end of "<sheetData>" (11 characters) and the start of
    // "</sheetData>", replacing whatever lay between them in the template.
    const qsizetype begin = blad.indexOf("<sheetData>") + 11, eind = blad.indexOf("</sheetData>");
    for (const Brief& b : brieven) {
        if (b.kaarten.isEmpty()) continue;
        QByteArray rijen;
        // Double values become numeric cells written with 17 significant digits; any other value
        // becomes an inline string, HTML-escaped.
        auto rij = [&](int r, const QList<std::pair<char, QVariant>>& cellen) {
            rijen += "<row r=\"" + QByteArray::number(r) + "\">";
            for (const auto& [kolom, w] : cellen) {
                const QByteArray ref = QByteArray(1, kolom) + QByteArray::number(r);
                if (w.typeId() == QMetaType::Double)
                    rijen += "<c r=\"" + ref + "\"><v>" + QByteArray::number(w.toDouble(), 'g', 17) + "</v></c>";
                else
                    rijen += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + w.toString().toHtmlEscaped().toUtf8()
                        + "</t></is></c>";
            }
            rijen += "</row>";
        };
        rij(1, {{'A', modKnikkaarten::Firmanaam}});
        const QString plaats = b.aflpst.isEmpty() ? b.aflpl : b.aflpst + QStringLiteral("  ") + b.aflpl;
        const QString kop[] = {b.datum, b.numid, b.aanneme, b.afladr, plaats, b.prnum.left(6), b.omschry};
        // The seven header values go into column B, rows 6 to 12.
        for (int i = 0; i < 7; ++i) rij(6 + i, {{'B', kop[i]}});
        int r = 16;
        double totaal[5] = {0, 0, 0, 0, 0};
        QString vorig;
        for (const auto& k : b.kaarten) {
            // Columns C to F hold the four kind weights and G the schedule's weight; each is added
            // to its column's total.
            const double w[5] = {k.kind[0], k.kind[1], k.kind[2], k.kind[3], k.gewicht};
            QList<std::pair<char, QVariant>> cellen{{'A', k.deel == vorig ? QString() : k.deel}, {'B', k.tekst}};
            for (int s = 0; s < 5; ++s) {
                cellen.append({char('C' + s), w[s]});
                totaal[s] += w[s];
            }
            rij(r++, cellen);
            vorig = k.deel;
        }
        QList<std::pair<char, QVariant>> slot{{'A', QStringLiteral("Totaal levering")}};
        for (int s = 0; s < 5; ++s) slot.append({char('C' + s), totaal[s]});
        rij(r, slot);
        // Every part of the template is copied unchanged except the sheet, which gets the new
        // rows.
        kk::Zipdelen uit = delen;
        uit[QStringLiteral("xl/worksheets/sheet1.xml")] = blad.left(begin) + rijen + blad.mid(eind);
        kk::SchrijfZip(QDir(map).filePath(QStringLiteral("Vr") + b.numid + QStringLiteral(".xlsx")), uit);
    }
}

// Counts page objects in the raw file. The lookahead keeps "/Pages" from matching. Returns 0 when
// the file cannot be opened.
int PdfPaginas(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(f.readAll()).count(pagina));
}

QString NieuwstePdf(const QString& map)
{
    // Sorted by modification time with the newest first; empty when no PDF exists.
    const QFileInfoList l = QDir(map).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    return l.isEmpty() ? QString() : l.first().filePath();
}

void Leeg(const QString& map, const QString& patroon)
{
    for (const QFileInfo& f : QDir(map).entryInfoList({patroon}, QDir::Files)) QFile::remove(f.filePath());
}

} // namespace

QList<Regel> Vrachtbriefdrukbench(Teller& teller, const QString& programmamap, const QString& afdrukmap)
{
    Regel batch{QStringLiteral("Batch print of 500 waybills to PDF"), {}, {}, {}};
    Regel boeken{QStringLiteral("Batch of 100 waybills as workbooks"), {}, {}, {}};
    try {
        VulDrukbank();
    } catch (const kk::DbFout& f) {
        batch.opmerking = boeken.opmerking = QStringLiteral("filling failed: ") + f.melding;
        return {batch, boeken};
    }
    using namespace kk::vrachtbrieven;
    kk::vrachtbrieven::Batchuitslag u;
    // Leeg is the reset, so each of the three batch prints starts with no PDF in the print folder.
    batch.programma = Meet(teller, 3, [&] { u = PrintVrachtbrieven(Verbinding, Batchbereik{Nummer(1), Nummer(500), 0}, {}); },
                           [&] { Leeg(afdrukmap, QStringLiteral("*.pdf")); });
    const int paginas = PdfPaginas(NieuwstePdf(afdrukmap));
    const QString vloerpdf = QDir(programmamap).filePath(QStringLiteral("vloer-batch.pdf"));
    // The floor has no reset; each run overwrites the same file.
    batch.vloer = Meet(teller, 3, [&] { VloerPdf(vloerpdf); });
    batch.opmerking = QStringLiteral("%1 done, %2 pages; the floor's PDF %3 pages. ")
                          .arg(u.gedaan.size()).arg(paginas).arg(PdfPaginas(vloerpdf));

    const QString excel = QDir(programmamap).filePath(QStringLiteral("Excel"));
    const QString vloermap = QDir(programmamap).filePath(QStringLiteral("vloer-werkboeken"));
    QDir().mkpath(excel);
    QDir().mkpath(vloermap);
    const QString sjabloon = QDir(excel).filePath(QStringLiteral("Vrachtbrief.xlsx"));
    // The template is made before either workbook measure, and the floor copies its parts.
    kk::MaakSjabloon(sjabloon);
    Batchopties opties;
    opties.excelmap = excel;
    opties.nieuwWerkblad = NieuwWerkboek;
    opties.toon = [](const QString&) { return true; };
    boeken.programma = Meet(teller, 3, [&] { u = PrintVrachtbrieven(Verbinding, Batchbereik{Nummer(1), Nummer(100), 0}, opties); },
                            [&] { Leeg(excel, QStringLiteral("Vr2*.xlsx")); });
    // Counts the workbooks the program wrote, by the "Vr2" prefix of their file names.
    const int geschreven = int(QDir(excel).entryList({QStringLiteral("Vr2*.xlsx")}).size());
    boeken.vloer = Meet(teller, 3, [&] { VloerWerkboeken(sjabloon, vloermap); }, [&] { Leeg(vloermap, QStringLiteral("*.xlsx")); });
    // The message is cut to 120 characters with newlines made spaces, to keep the note on one
    // line.
    boeken.opmerking = QStringLiteral("%1 files, the floor %2. %3")
                           .arg(geschreven).arg(QDir(vloermap).entryList({QStringLiteral("*.xlsx")}).size())
                           .arg(u.melding.left(120).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // A failed cleanup is ignored, so the measured rows are still returned.
    try {
        Wis();
    } catch (const kk::DbFout&) {
    }
    return {batch, boeken};
}

} // namespace bank
