/*
 * Writes and reads zip archives with QuaZip, builds a small two-sheet xlsx package on top of that,
 * and has openpyxl in a separate python3 process read a workbook back. SchrijfZip writes each
 * named part as its own entry. MaakSjabloon turns the captions into sheet XML and passes all six
 * package parts to SchrijfZip in one call. LeesMetOpenpyxl hands its script to Python and parses
 * what the script prints as JSON.
 */
#include "Werkboeklezer.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <quazip.h>
#include <quazipfile.h>

namespace kk {

bool SchrijfZip(const QString& pad, const Zipdelen& delen)
{
    QuaZip zip(pad);
    // Returns false at the first part that fails to open or is written short; parts already
    // written stay in the archive.
    if (!zip.open(QuaZip::mdCreate)) return false;
    for (const auto& [naam, inhoud] : delen) {
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(naam)) || f.write(inhoud) != inhoud.size()) return false;
        f.close();
    }
    zip.close();
    // The result is taken from the zip error after closing, so a failure while closing also gives
    // false.
    return zip.getZipError() == ZIP_OK;
}

Zipdelen LeesZip(const QString& pad)
{
    Zipdelen uit;
    QuaZip zip(pad);
    if (!zip.open(QuaZip::mdUnzip)) return uit;
    // goToFirstFile is false for an archive with no entries, so an empty or unopenable archive
    // gives an empty map.
    for (bool meer = zip.goToFirstFile(); meer; meer = zip.goToNextFile()) {
        QuaZipFile f(&zip);
        f.open(QIODevice::ReadOnly);
        // Entries are keyed by name, so a later entry with the same name replaces an earlier one.
        uit[zip.getCurrentFileName()] = f.readAll();
    }
    return uit;
}

bool MaakSjabloon(const QString& pad, const std::map<QString, QString>& kopjes)
{
    const QByteArray ns = "http://schemas.openxmlformats.org/";
    QByteArray rijen;
    // The std::map keeps rows in ascending number order, which sheetData needs. Within a row,
    // cells follow the order of kopjes, which is sorted by cell name as text.
    std::map<int, QByteArray> perRij;
    for (const auto& [cel, tekst] : kopjes) {
        int i = 0;
        while (i < cel.size() && cel[i].isLetter()) ++i;
        // Escaping keeps <, > and & in a caption from breaking the XML. Inline strings avoid a
        // sharedStrings part.
        QByteArray t = tekst.toHtmlEscaped().toUtf8();
        perRij[cel.mid(i).toInt()] += "<c r=\"" + cel.toUtf8() + "\" t=\"inlineStr\"><is><t>" + t + "</t></is></c>";
    }
    for (const auto& [rij, cellen] : perRij) rijen += "<row r=\"" + QByteArray::number(rij) + "\">" + cellen + "</row>";
    const QByteArray kop = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    const QByteArray ws = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
    return SchrijfZip(pad, {
        {"[Content_Types].xml", kop + "<Types xmlns=\"" + ns + "package/2006/content-types\">"
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
            "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" + ws + "\"/>"
            "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"" + ws + "\"/></Types>"},
        {"_rels/.rels", kop + "<Relationships xmlns=\"" + ns + "package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"" + ns + "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", kop + "<workbook xmlns=\"" + ns + "spreadsheetml/2006/main\" xmlns:r=\"" + ns + "officeDocument/2006/relationships\">"
            "<sheets><sheet name=\"Blad1\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Blad2\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", kop + "<Relationships xmlns=\"" + ns + "package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"" + ns + "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
            "<Relationship Id=\"rId2\" Type=\"" + ns + "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", kop + "<worksheet xmlns=\"" + ns + "spreadsheetml/2006/main\"><sheetData>" + rijen + "</sheetData></worksheet>"},
        {"xl/worksheets/sheet2.xml", kop + "<worksheet xmlns=\"" + ns + "spreadsheetml/2006/main\"><sheetData>"
            "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Blijft</t></is></c></row></sheetData></worksheet>"},
    });
}

QJsonObject LeesMetOpenpyxl(const QString& pad)
{
    // Prints one JSON object holding the active sheet's title, and for each sheet every non-empty
    // cell as [data type, value, number format].
    static const char* script = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
uit = {"_actief": wb.active.title}
for ws in wb.worksheets:
    cellen = {}
    for rij in ws.iter_rows():
        for c in rij:
            if c.value is not None:
                cellen[c.coordinate] = [c.data_type, c.value, c.number_format]
    uit[ws.title] = cellen
print(json.dumps(uit))
)";
    const auto uit = Python(script, {pad});
    // Gives an empty object when Python fails or its output is not a JSON object.
    return uit ? QJsonDocument::fromJson(*uit).object() : QJsonObject();
}

std::optional<QByteArray> Python(const QString& script, const QStringList& argumenten)
{
    QProcess p;
    // Uses /usr/bin/python3 when that file exists, otherwise python3 from PATH. With -c, the
    // arguments after the script arrive as sys.argv[1:].
    p.start(QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3", QStringList{"-c", script} + argumenten);
    // Waits at most 60 s. A timeout, a crash or a nonzero exit code logs stderr and returns no
    // output.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s", p.readAllStandardError().constData());
        return std::nullopt;
    }
    return p.readAllStandardOutput();
}

} // namespace kk
