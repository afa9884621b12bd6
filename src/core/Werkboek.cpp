/*
 * Fills cells of an existing .xlsx workbook and writes it out again. Open reads every zip entry
 * into memory and follows the package and workbook relationships to the active sheet; ZetTekst and
 * ZetGetal collect values by row and column; BewaarAls rebuilds the zip, rewriting only the active
 * sheet's XML through HerschrijfBlad and copying every other entry as read. The new package is
 * reopened and parsed by Pakketfout before QSaveFile replaces the target. Open must succeed before
 * BewaarAls can write; ToonWerkboek hands a path to a replaceable shower, by default the desktop's
 * program.
 */
#include "core/Werkboek.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <climits>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace kk {

namespace {

// One zip entry as read: its header, kept so BewaarAls writes the entry under the same name and
// method, and its uncompressed bytes.
struct Onderdeel {
    QuaZipFileInfo64 info;
    QByteArray inhoud;
};

// A value to set: a number when isGetal, otherwise text, written as an inline string.
struct Celwaarde {
    bool isGetal = false;
    QString tekst;
    double getal = 0;
};

// A 1-based column number to letters, base 26 without a zero digit: 1 gives A, 26 Z, 27 AA, 28 AB.
// Each step takes (kolom-1)%26 as the letter in front; 0 or less gives an empty string.
QString Kolomletters(int kolom)
{
    QString s;
    while (kolom > 0) {
        const int rest = (kolom - 1) % 26;
        s.prepend(QChar('A' + rest));
        kolom = (kolom - 1) / 26;
    }
    return s;
}

// "AB12" -> (12, 28); (0, 0) when the reference cannot be read.
std::pair<int, int> LeesCelnaam(QStringView ref)
{
    // Letters build the column the inverse way, case ignored: "AB" is 1*26+2 = 28. Without
    // letters, or without a number after them, the result is (0, 0).
    int kolom = 0, i = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        kolom = kolom * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    bool ok = false;
    const int rij = ref.mid(i).toInt(&ok);
    if (!ok || kolom == 0)
        return {0, 0};
    return {rij, kolom};
}

// A relationship target is relative to the folder of the part that owns it, unless it starts at
// the package root.
QString Doelpad(const QString& bronmap, const QString& doel)
{
    // E.g. source folder "xl/" and target "worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml";
    // "../x.xml" from "xl/" gives "x.xml"; a ".." above the root is dropped.
    QString pad = doel.startsWith('/') ? doel.mid(1) : bronmap + doel;
    QStringList delen;
    for (const QString& deel : pad.split('/', Qt::SkipEmptyParts)) {
        if (deel == QLatin1String(".."))
        {
            if (!delen.isEmpty())
                delen.removeLast();
        } else if (deel != QLatin1String("."))
            delen << deel;
    }
    return delen.join('/');
}

// The Target of a Relationship in a .rels part: by Id when one is given, otherwise the first whose
// Type ends with typeEinde. Both empty, or no match, give an empty string.
QString Relatiedoel(const QByteArray& rels, const QString& id, const QString& typeEinde)
{
    if (id.isEmpty() && typeEinde.isEmpty())
        return {};
    QXmlStreamReader r(rels);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.name() != QLatin1String("Relationship"))
            continue;
        const auto a = r.attributes();
        if ((!id.isEmpty() && a.value("Id") == id)
            || (id.isEmpty() && a.value("Type").endsWith(typeEinde)))
            return a.value("Target").toString();
    }
    return {};
}

// The folder of a part with its trailing slash; empty for a part at the root.
QString Mapvan(const QString& pad)
{
    const int i = pad.lastIndexOf('/');
    return i < 0 ? QString() : pad.left(i + 1);
}

// The relationships part of a part: "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; a root
// part gives "_rels/" plus its name, since lastIndexOf then returns -1.
QString Relsvan(const QString& pad)
{
    const int i = pad.lastIndexOf('/');
    return pad.left(i + 1) + QStringLiteral("_rels/") + pad.mid(i + 1) + QStringLiteral(".rels");
}

// The writer copies names as the template spelled them (prefixes and namespace declarations
// included), so that a part comes out as the template's program wrote it, less the cells set.
void SchrijfStart(QXmlStreamWriter& w, const QXmlStreamReader& r, const QString& ref = {})
{
    w.writeStartElement(r.qualifiedName().toString());
    for (const auto& n : r.namespaceDeclarations())
        w.writeAttribute(n.prefix().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + n.prefix().toString(),
                         n.namespaceUri().toString());
    for (const auto& a : r.attributes()) {
        // Only a ref attribute without a namespace is replaced, and only when a ref is passed, as
        // HerschrijfBlad does for the dimension element.
        if (a.namespaceUri().isEmpty() && a.name() == QLatin1String("ref") && !ref.isEmpty())
            w.writeAttribute(a.qualifiedName().toString(), ref);
        // A row's span of columns is a hint that the cells written would make wrong.
        else if (!(r.name() == QLatin1String("row") && a.namespaceUri().isEmpty() && a.name() == QLatin1String("spans")))
            w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
    }
}

// Start elements go through SchrijfStart so prefixes and declarations stay as written; the
// document start and end are left out because the caller writes its own declaration and closing.
void SchrijfToken(QXmlStreamWriter& w, const QXmlStreamReader& r)
{
    if (r.isStartElement())
        SchrijfStart(w, r);
    else if (r.isEndElement())
        w.writeEndElement();
    else if (!r.isStartDocument() && !r.isEndDocument())
        w.writeCurrentToken(r);
}

// The text without what cannot stand in XML at all: control characters other than tab and line
// breaks, half of a character outside the basic plane without its other half, U+FFFE and
// U+FFFF. A file holding any of them is no workbook any program opens.
QString XmlTekst(const QString& tekst)
{
    QString uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        // A valid surrogate pair is copied whole before the isSurrogate check, so only a lone half
        // falls out.
        if (c.isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
            uit += c;
            uit += tekst[++i];
            continue;
        }
        if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) continue;
        if (c.unicode() < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
        uit += c;
    }
    return uit;
}

// vv is the prefix of the sheet's own namespace as the template wrote it ("" or "x:").
void SchrijfCel(QXmlStreamWriter& w, const QString& vv, int rij, int kolom, const Celwaarde& waarde,
                const QString& stijl)
{
    // E.g. row 3, column 2 gives a cell with r="B3".
    w.writeStartElement(vv + QStringLiteral("c"));
    w.writeAttribute(QStringLiteral("r"), Kolomletters(kolom) + QString::number(rij));
    if (!stijl.isEmpty())
        w.writeAttribute(QStringLiteral("s"), stijl);
    if (waarde.isGetal) {
        // The shortest form that reads back as the same double, so no digits are lost or added.
        w.writeTextElement(vv + QStringLiteral("v"), QString::number(waarde.getal, 'g', QLocale::FloatingPointShortest));
    } else {
        // Text goes inline rather than into the shared strings part, so no other part needs to
        // change; xml:space="preserve" keeps leading and trailing blanks.
        w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        w.writeStartElement(vv + QStringLiteral("is"));
        w.writeStartElement(vv + QStringLiteral("t"));
        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        w.writeCharacters(XmlTekst(waarde.tekst));
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
}

// Copies the element the reader stands on, with everything in it, to the writer.
void KopieerElement(QXmlStreamReader& r, QXmlStreamWriter& w)
{
    // Depth counts from the current start element; the copy stops on its matching end, leaving the
    // reader there, so the caller's next readNext moves past it.
    int diepte = 0;
    do {
        SchrijfToken(w, r);
        if (r.isStartElement())
            ++diepte;
        else if (r.isEndElement() && --diepte == 0)
            return;
        r.readNext();
    } while (!r.atEnd() && !r.hasError());
}

using Cellen = std::map<std::pair<int, int>, Celwaarde>;

// The used range with the cells written in it, so that readers that trust it see them.
QString Bereikmet(QStringView ref, const Cellen& cellen)
{
    // With no cells set the ref stays as it was.
    if (cellen.empty())
        return ref.toString();
    const auto hoeken = ref.split(u':');
    auto [r1, k1] = LeesCelnaam(hoeken.value(0));
    auto [r2, k2] = hoeken.size() > 1 ? LeesCelnaam(hoeken.value(1)) : std::pair{r1, k1};
    // An unreadable ref starts as an empty range, so only the cells set decide it.
    if (r1 == 0) {
        r1 = k1 = INT_MAX;
        r2 = k2 = 0;
    }
    // E.g. ref "A1:C5" with a cell set at row 8, column 4 becomes "A1:D8".
    for (const auto& [plek, waarde] : cellen) {
        r1 = std::min(r1, plek.first);
        r2 = std::max(r2, plek.first);
        k1 = std::min(k1, plek.second);
        k2 = std::max(k2, plek.second);
    }
    return Kolomletters(k1) + QString::number(r1) + ':' + Kolomletters(k2) + QString::number(r2);
}

// Rewrites the sheet with the cells set: an existing cell keeps its style and loses its old value
// (and formula); new cells and rows go in their order. Everything else passes through.
bool HerschrijfBlad(const QByteArray& blad, const Cellen& cellen, QByteArray* uit, QString* fout)
{
    // Cells by row, then column, both ascending; entries are removed as they are written, so what
    // remains at the end of sheetData are rows past the last existing one.
    std::map<int, std::map<int, const Celwaarde*>> teDoen; // by row, then column
    for (const auto& [plek, waarde] : cellen)
        teDoen[plek.first][plek.second] = &waarde;

    QXmlStreamReader r(blad);
    QBuffer buf(uit);
    buf.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&buf);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    QString vv;

    // Writes as new rows every pending row numbered below grens, so a row missing from the sheet
    // goes in before the first existing row with a higher number.
    auto schrijfRijenTot = [&](int grens) {
        while (!teDoen.empty() && teDoen.begin()->first < grens) {
            const int rij = teDoen.begin()->first;
            w.writeStartElement(vv + QStringLiteral("row"));
            w.writeAttribute(QStringLiteral("r"), QString::number(rij));
            for (const auto& [kolom, waarde] : teDoen.begin()->second)
                SchrijfCel(w, vv, rij, kolom, *waarde, {});
            w.writeEndElement();
            teDoen.erase(teDoen.begin());
        }
    };

    bool inSheetData = false, sheetDataGezien = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError())
            break;
        if (r.isStartElement() && r.name() == QLatin1String("dimension")) {
            SchrijfStart(w, r, Bereikmet(r.attributes().value("ref"), cellen));
            continue;
        }
        if (r.isStartElement() && r.name() == QLatin1String("sheetData")) {
            inSheetData = sheetDataGezien = true;
            // The prefix of sheetData is used for every element written, so new rows and cells
            // land in the sheet's namespace whether it is the default one or a prefixed one.
            vv = r.prefix().isEmpty() ? QString() : r.prefix().toString() + ':';
            SchrijfToken(w, r);
            continue;
        }
        if (r.isEndElement() && r.name() == QLatin1String("sheetData")) {
            schrijfRijenTot(INT_MAX);
            inSheetData = false;
            SchrijfToken(w, r);
            continue;
        }
        if (!inSheetData || !r.isStartElement() || r.name() != QLatin1String("row")) {
            SchrijfToken(w, r);
            continue;
        }
        // A row without a readable r counts as 0: no pending row comes before it and none matches
        // it, so it is copied unchanged.
        const auto rijAttrs = r.attributes();
        const int rij = rijAttrs.value("r").toInt();
        schrijfRijenTot(rij);
        auto gevonden = teDoen.find(rij);
        if (gevonden == teDoen.end()) {
            KopieerElement(r, w);
            continue;
        }
        // The row's pending cells are taken out; cells already in the row are matched by column,
        // and new ones go in before the first existing cell with a higher column.
        std::map<int, const Celwaarde*> rest = std::move(gevonden->second);
        teDoen.erase(gevonden);
        // A row's own style is what the spreadsheet program gives a new cell in it.
        const QString rijstijl = rijAttrs.value("customFormat") == QLatin1String("1")
            ? rijAttrs.value("s").toString() : QString();
        auto schrijfRestTot = [&](int grens) {
            while (!rest.empty() && rest.begin()->first < grens) {
                SchrijfCel(w, vv, rij, rest.begin()->first, *rest.begin()->second, rijstijl);
                rest.erase(rest.begin());
            }
        };
        // The row element keeps its attributes except spans; its children follow one by one.
        SchrijfStart(w, r);
        while (!r.atEnd()) {
            r.readNext();
            // An end element here is the row's own, because every child element is consumed whole
            // by KopieerElement or skipCurrentElement.
            if (r.hasError() || r.isEndElement())
                break;
            if (!r.isStartElement()) {
                SchrijfToken(w, r);
                continue;
            }
            if (r.name() != QLatin1String("c")) {
                // A child that is no cell ends the cells, so every pending cell goes in before it.
                schrijfRestTot(INT_MAX);
                KopieerElement(r, w);
                continue;
            }
            const auto celAttrs = r.attributes();
            // A cell without a readable r gives column 0, which no pending cell has, so it is
            // copied as it is.
            const int kolom = LeesCelnaam(celAttrs.value("r")).second;
            schrijfRestTot(kolom);
            auto hier = rest.find(kolom);
            if (hier == rest.end()) {
                KopieerElement(r, w);
                continue;
            }
            // The existing cell keeps its style s; its old contents, value and formula alike, are
            // dropped by skipping the rest of the element.
            SchrijfCel(w, vv, rij, kolom, *hier->second, celAttrs.value("s").toString());
            rest.erase(hier);
            r.skipCurrentElement();
        }
        schrijfRestTot(INT_MAX);
        w.writeEndElement();
    }
    w.writeEndDocument();
    // After a read error the buffer holds only part of the sheet, and BewaarAls stops with this
    // reason.
    if (r.hasError()) {
        if (fout)
            *fout = QStringLiteral("Het werkblad is onleesbaar: %1").arg(r.errorString());
        return false;
    }
    // A sheet without sheetData would take none of the cells set, so it is refused.
    if (!sheetDataGezien) {
        if (fout)
            *fout = QStringLiteral("Het werkblad heeft geen celgegevens.");
        return false;
    }
    return true;
}

// Reads the package back as a spreadsheet program would: every part there and whole, every XML
// part well-formed. Empty when it is; otherwise what is wrong.
QString Pakketfout(const QByteArray& zipdata, const std::vector<Onderdeel>& verwacht)
{
    // QBuffer needs a non-const array, hence the copy.
    QByteArray kopie = zipdata;
    QBuffer buf(&kopie);
    QuaZip zip(&buf);
    if (!zip.open(QuaZip::mdUnzip))
        return QStringLiteral("het werkboek is geen leesbaar zip-bestand");
    size_t gelezen = 0;
    for (bool meer = zip.goToFirstFile(); meer; meer = zip.goToNextFile()) {
        const QString naam = zip.getCurrentFileName();
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("%1 is niet te lezen").arg(naam);
        const QByteArray inhoud = f.readAll();
        f.close();
        // An error left after reading and closing the entry marks it as damaged.
        if (f.getZipError() != UNZ_OK)
            return QStringLiteral("%1 is beschadigd").arg(naam);
        ++gelezen;
        // Only parts named .xml or .rels are parsed; any other entry need only be readable.
        const QString klein = naam.toLower();
        if (!klein.endsWith(QLatin1String(".xml")) && !klein.endsWith(QLatin1String(".rels")))
            continue;
        QXmlStreamReader r(inhoud);
        while (!r.atEnd())
            r.readNext();
        if (r.hasError())
            return QStringLiteral("%1 is geen geldige XML: %2").arg(naam, r.errorString());
    }
    // The number of entries read must equal the number of parts written, so an entry lost from the
    // archive counts as an incomplete workbook.
    if (zip.getZipError() != UNZ_OK || gelezen != verwacht.size())
        return QStringLiteral("het werkboek is onvolledig");
    return {};
}

} // namespace

// The state of a Werkboek: every entry in archive order, the path of the active sheet (empty until
// Open succeeds), and the cells set, keyed by (row, column).
struct Werkboek::Inhoud {
    std::vector<Onderdeel> onderdelen;
    QString bladpad;
    Cellen cellen;
};

Werkboek::Werkboek() : d(std::make_unique<Inhoud>()) {}
Werkboek::~Werkboek() = default;
Werkboek::Werkboek(Werkboek&&) noexcept = default;
Werkboek& Werkboek::operator=(Werkboek&&) noexcept = default;

bool Werkboek::Open(const QString& pad, QString* fout)
{
    // Each Open starts afresh and discards cells set before; every failure goes through mislukt,
    // which leaves an empty Inhoud, so BewaarAls then refuses.
    d = std::make_unique<Inhoud>();
    auto mislukt = [&](const QString& reden) {
        if (fout)
            *fout = reden;
        d = std::make_unique<Inhoud>();
        return false;
    };
    if (!QFileInfo::exists(pad))
        return mislukt(QStringLiteral("Het werkboek %1 bestaat niet.").arg(pad));
    QuaZip zip(pad);
    if (!zip.open(QuaZip::mdUnzip))
        return mislukt(QStringLiteral("%1 is geen werkboek dat te lezen is.").arg(pad));
    for (bool meer = zip.goToFirstFile(); meer; meer = zip.goToNextFile()) {
        Onderdeel o;
        // Every entry is read whole into memory; a single unreadable entry fails the whole Open.
        if (!zip.getCurrentFileInfo(&o.info))
            return mislukt(QStringLiteral("%1 is beschadigd.").arg(pad));
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::ReadOnly))
            return mislukt(QStringLiteral("%1 is beschadigd.").arg(pad));
        o.inhoud = f.readAll();
        f.close();
        if (f.getZipError() != UNZ_OK)
            return mislukt(QStringLiteral("%1 is beschadigd.").arg(pad));
        d->onderdelen.push_back(std::move(o));
    }
    if (zip.getZipError() != UNZ_OK)
        return mislukt(QStringLiteral("%1 is beschadigd.").arg(pad));
    zip.close();

    auto zoek = [&](const QString& naam) -> const QByteArray* {
        for (const auto& o : d->onderdelen)
            if (o.info.name == naam)
                return &o.inhoud;
        return nullptr;
    };
    const QByteArray* hoofdrels = zoek(QStringLiteral("_rels/.rels"));
    // The main part is the target of the package relationship whose type ends in
    // "/officeDocument"; without one, "xl/workbook.xml" is assumed.
    QString boekpad = hoofdrels ? Doelpad({}, Relatiedoel(*hoofdrels, {}, QStringLiteral("/officeDocument")))
                                : QString();
    if (boekpad.isEmpty())
        boekpad = QStringLiteral("xl/workbook.xml");
    const QByteArray* boek = zoek(boekpad);
    const QByteArray* boekrels = zoek(Relsvan(boekpad));
    if (!boek || !boekrels)
        return mislukt(QStringLiteral("%1 is geen werkboek (.xlsx).").arg(pad));

    // The active sheet is the one the workbook view names, counted over every sheet.
    int actief = 0;
    QStringList bladIds;
    QXmlStreamReader r(*boek);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        // activeTab counts every sheet in workbook order; without it the index stays 0, the first
        // sheet.
        if (r.name() == QLatin1String("workbookView") && r.attributes().hasAttribute("activeTab"))
            actief = r.attributes().value("activeTab").toInt();
        else if (r.name() == QLatin1String("sheet")) {
            // The relationship's ID, in the transitional or the strict namespace alike.
            QString id;
            for (const auto& a : r.attributes())
                if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
                    id = a.value().toString();
            bladIds << id;
        }
    }
    if (r.hasError() || bladIds.isEmpty())
        return mislukt(QStringLiteral("%1 is geen werkboek (.xlsx).").arg(pad));
    // An activeTab out of range falls back to the first sheet.
    if (actief < 0 || actief >= bladIds.size())
        actief = 0;
    const QString doel = Relatiedoel(*boekrels, bladIds[actief], {});
    // The sheet's target is relative to the workbook's folder; a sheet ID with no relationship
    // gives an empty target, refused next.
    d->bladpad = Doelpad(Mapvan(boekpad), doel);
    if (doel.isEmpty() || !zoek(d->bladpad))
        return mislukt(QStringLiteral("%1: het actieve werkblad ontbreekt.").arg(pad));
    return true;
}

void Werkboek::ZetTekst(int rij, int kolom, const QString& tekst)
{
    // Rows and columns start at 1; lower ones are ignored. Setting a cell again replaces its
    // earlier value.
    if (rij < 1 || kolom < 1)
        return;
    Celwaarde w;
    w.tekst = tekst;
    d->cellen[{rij, kolom}] = w;
}

// E.g. 217.28000000000003 with two decimals becomes the text "217.28" and reads back as the double
// nearest 217.28. A negative decimalen, more than 15, or a value of 1e15 or more keeps the value
// as given.
void Werkboek::ZetGetal(int rij, int kolom, double getal, int decimalen)
{
    if (rij < 1 || kolom < 1)
        return;
    Celwaarde w;
    w.isGetal = true;
    // A sheet cannot hold infinity or "not a number".
    w.getal = std::isfinite(getal) ? getal : 0.0;
    // A sum of weights of two decimals carries the noise of binary fractions (217.28000000000003),
    // which the sheet would keep and show in any wider format: the value goes in as the decimal
    // it stands for. Beyond 15 digits a double holds no decimals to round.
    if (decimalen >= 0 && decimalen <= 15 && std::abs(w.getal) < 1e15)
        w.getal = QString::number(w.getal, 'f', decimalen).toDouble();
    // A small negative amount rounds to zero, not to "-0".
    if (w.getal == 0)
        w.getal = 0.0;
    // Cells are only collected here; the sheet itself changes in BewaarAls.
    d->cellen[{rij, kolom}] = w;
}

bool Werkboek::BewaarAls(const QString& pad, QString* fout)
{
    auto mislukt = [&](const QString& reden) {
        if (fout)
            *fout = reden;
        return false;
    };
    // bladpad is set only by an Open that succeeded.
    if (d->bladpad.isEmpty())
        return mislukt(QStringLiteral("Er is geen werkboek geopend."));

    // The package is built in memory so that nothing reaches the disk before it has been checked.
    QByteArray zipdata;
    {
        QBuffer buf(&zipdata);
        QuaZip zip(&buf);
        if (!zip.open(QuaZip::mdCreate))
            return mislukt(QStringLiteral("Het werkboek kan niet worden samengesteld."));
        for (const auto& o : d->onderdelen) {
            // Every other entry keeps its bytes as read; only the active sheet is rebuilt, with
            // all cells set.
            QByteArray inhoud = o.inhoud;
            if (o.info.name == d->bladpad) {
                QString reden;
                inhoud.clear();
                if (!HerschrijfBlad(o.inhoud, d->cellen, &inhoud, &reden))
                    return mislukt(reden);
            }
            QuaZipNewInfo info(o.info);
            // The size comes from the new bytes, since the rewritten sheet differs in length from
            // the header Open read.
            info.uncompressedSize = static_cast<quint64>(inhoud.size());
            QuaZipFile f(&zip);
            // A stored entry (method 0) stays stored; any other method is written as deflate.
            const int methode = o.info.method == 0 ? 0 : Z_DEFLATED;
            if (!f.open(QIODevice::WriteOnly, info, nullptr, 0, methode, Z_DEFAULT_COMPRESSION)
                || f.write(inhoud) != inhoud.size()) {
                return mislukt(QStringLiteral("Het werkboek kan niet worden samengesteld."));
            }
            f.close();
            if (f.getZipError() != ZIP_OK)
                return mislukt(QStringLiteral("Het werkboek kan niet worden samengesteld."));
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return mislukt(QStringLiteral("Het werkboek kan niet worden samengesteld."));
    }

    // A workbook that no program could open never replaces a file, good or not.
    const QString fout2 = Pakketfout(zipdata, d->onderdelen);
    if (!fout2.isEmpty())
        return mislukt(QStringLiteral("%1 is niet geschreven: %2.").arg(pad, fout2));

    // Written beside the old file and renamed over it only when complete.
    QSaveFile uit(pad);
    if (!uit.open(QIODevice::WriteOnly))
        return mislukt(QStringLiteral("%1 kan niet worden geschreven: %2").arg(pad, uit.errorString()));
    if (uit.write(zipdata) != zipdata.size()) {
        const QString reden = uit.errorString();
        // cancelWriting discards the half-written file, so the old file stays as it was.
        uit.cancelWriting();
        return mislukt(QStringLiteral("%1 kan niet worden geschreven: %2").arg(pad, reden));
    }
    // commit puts the complete file in place of the target; when it fails, the target is left as
    // it was.
    if (!uit.commit())
        return mislukt(QStringLiteral("%1 kan niet worden geschreven: %2").arg(pad, uit.errorString()));
    return true;
}

namespace {

// Hands the file to the desktop's program for its type. On Unix other than macOS, with xdg-mime
// and xdg-open both found, the default program for the file's MIME type is asked first, waiting up
// to ten seconds; no answer gives false. Elsewhere QDesktopServices opens the file's URL.
bool ToonMetBureaublad(const QString& pad)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // xdg-open starts even where no program takes the file, so ask first which one would.
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgMime.isEmpty() && !xdgOpen.isEmpty()) {
        const QString soort = QMimeDatabase().mimeTypeForFile(pad).name();
        QProcess vraag;
        vraag.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), soort});
        if (!vraag.waitForFinished(10000) || vraag.exitCode() != 0
            || vraag.readAllStandardOutput().trimmed().isEmpty())
            return false;
        // Started detached, so the program outlives this call and its exit is not waited for.
        return QProcess::startDetached(xdgOpen, {pad});
    }
#endif
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pad));
}

Werkboektoner& HuidigeToner()
{
    // One shower for the whole program, made on first use.
    static Werkboektoner toner = ToonMetBureaublad;
    return toner;
}

} // namespace

Werkboektoner ZetWerkboektoner(Werkboektoner toner)
{
    // Returns the shower in place before; an empty function puts back the desktop one, so
    // ToonWerkboek always has one to call.
    return std::exchange(HuidigeToner(), toner ? std::move(toner) : Werkboektoner(ToonMetBureaublad));
}

bool ToonWerkboek(const QString& pad)
{
    // The answer is the shower's own: true when it handed the file to a program.
    return HuidigeToner()(pad);
}

} // namespace kk
