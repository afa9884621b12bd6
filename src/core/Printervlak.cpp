#include "core/Printervlak.h"

#include "core/Afdrukken.h"
#include "core/Dialogen.h"
#include "core/Klok.h"
#include "core/Vertaal.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPrinter>
#include <cmath>
#include <memory>
#include <vector>

namespace kk {

namespace {

constexpr double TwipsPerPunt = 20;

QFont MaakFont(const Lettertype& l)
{
    QFont f(l.naam);
    f.setPointSizeF(l.grootte > 0 ? l.grootte : 11);
    f.setBold(l.vet);
    f.setItalic(l.cursief);
    f.setUnderline(l.onderstreept);
    f.setStrikeOut(l.doorgestreept);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

// A print uses a handful of fonts for thousands of texts: each font and its measure are made
// once and kept.
struct Fontmaat {
    Lettertype letter;
    QFont font;
    QFontMetricsF maat;  // at one pixel per twip, for measuring without a device
    // The lists measure every value to fit it in its column, and print the same few values
    // thousands of times: each text is measured once per font.
    mutable QHash<QString, double> breedtes;
};

const Fontmaat& Zoek(const Lettertype& l)
{
    static std::vector<std::unique_ptr<Fontmaat>> bekend;
    static const Fontmaat* laatste = nullptr;
    if (laatste && laatste->letter == l) return *laatste;
    for (const auto& f : bekend) {
        if (f->letter == l) {
            laatste = f.get();
            return *laatste;
        }
    }
    QFont font = MaakFont(l);
    QFont meet = font;
    meet.setPixelSize(std::max(1, int(std::lround((l.grootte > 0 ? l.grootte : 11) * TwipsPerPunt))));
    meet.setHintingPreference(QFont::PreferNoHinting);
    bekend.push_back(std::make_unique<Fontmaat>(Fontmaat{l, font, QFontMetricsF(meet), {}}));
    laatste = bekend.back().get();
    return *laatste;
}

const QFont& Font(const Lettertype& l) { return Zoek(l).font; }
const QFontMetricsF& Maat(const Lettertype& l) { return Zoek(l).maat; }

double GemetenBreedte(const Lettertype& l, const QString& tekst)
{
    const Fontmaat& f = Zoek(l);
    if (const auto i = f.breedtes.constFind(tekst); i != f.breedtes.cend()) return *i;
    if (f.breedtes.size() >= 10000) f.breedtes.clear();
    const double b = f.maat.horizontalAdvance(tekst);
    f.breedtes.insert(tekst, b);
    return b;
}

QString NieuwPdfbestand()
{
    QDir map(Afdrukken::Afdrukmap());
    map.mkpath(QStringLiteral("."));
    QString stam = QStringLiteral("Afdruk-") + Klok::Nu().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString pad = map.filePath(stam + ".pdf");
    for (int i = 2; QFileInfo::exists(pad); ++i) pad = map.filePath(stam + "-" + QString::number(i) + ".pdf");
    return pad;
}

} // namespace

Printervlak::Printervlak() { apparaat = Afdrukken::StandaardPrinter(); }

Printervlak::~Printervlak()
{
    if (painter.isActive()) painter.end();
}

std::unique_ptr<QPrinter> Printervlak::NieuwePrinter(bool voorPdf) const
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (voorPdf) {
        // A file has no paper of its own; the layouts are drawn for A4.
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setPageSize(QPageSize(QPageSize::A4));
        p->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    } else if (!apparaat.isEmpty()) {
        p->setPrinterName(apparaat);
    }
    p->setPageOrientation(staand ? QPageLayout::Portrait : QPageLayout::Landscape);
    return p;
}

bool Printervlak::Start()
{
    if (painter.isActive()) return true;
    if (mislukt) return false;
    bool pdf = modAlgemeen::GeinstalleerdePrinters().isEmpty();
    printer = NieuwePrinter(pdf);
    if (pdf) {
        pdfbestand = NieuwPdfbestand();
        printer->setOutputFileName(pdfbestand);
    }
    printer->setCopyCount(std::max(1, kopieen));
    printer->setDocName(QStringLiteral("Knikkaarten"));
    stijgingen.clear();
    blancos.clear();
    painterLetter.reset();
    if (!painter.begin(printer.get())) {
        mislukt = true;
        QString naam = pdf ? pdfbestand : apparaat;
        printer.reset();
        pdfbestand.clear();
        MsgBox(modKnikkaarten::Vertaalmelding(QStringLiteral("Er kan niet worden afgedrukt op")) + u' ' + naam + u'.',
               Knoppen::OK, Pictogram::Waarschuwing);
        return false;
    }
    for (; uitgesteldePaginas > 0; --uitgesteldePaginas) printer->newPage();
    return true;
}

double Printervlak::D(double twips) const
{
    return printer ? twips * printer->resolution() / 1440.0 : twips;
}

void Printervlak::Richt()
{
    // Binding a font to the device is the dear part of a text: only when the font changed.
    if (!painterLetter || !(*painterLetter == letter)) {
        painter.setFont(Font(letter));
        painterLetter = letter;
    }
    QPen pen(tekenkleur);
    // A pen width counts in dots of a 600 dpi printer, whatever the device.
    pen.setWidthF(std::max(1, lijndikte) * D(1440.0 / 600));
    switch (lijnstijl) {
    case Lijnstijl::Doorgetrokken: pen.setStyle(Qt::SolidLine); break;
    case Lijnstijl::Streep: pen.setStyle(Qt::DashLine); break;
    case Lijnstijl::Punt: pen.setStyle(Qt::DotLine); break;
    case Lijnstijl::StreepPunt: pen.setStyle(Qt::DashDotLine); break;
    case Lijnstijl::StreepPuntPunt: pen.setStyle(Qt::DashDotDotLine); break;
    }
    painter.setPen(pen);
    painter.setBrush(vullen ? QBrush(vulkleur) : Qt::NoBrush);
}

void Printervlak::Tekst(const QString& tekst)
{
    if (Start()) {
        // A text needs its font and colour only: the pen of lines (its width, its dashes) and
        // the brush stay as they are, so that texts between lines change no drawing state on
        // the device, which would write it anew into the page.
        if (!painterLetter || !(*painterLetter == letter)) {
            painter.setFont(Font(letter));
            painterLetter = letter;
        }
        if (painter.pen().color() != tekenkleur || painter.pen().style() == Qt::NoPen) painter.setPen(tekenkleur);
        // Blanks put no ink on the page, unless a line runs under or through them: the text is
        // drawn from its first character that does, where the blanks before it would end.
        qsizetype van = 0, tot = tekst.size();
        if (!letter.onderstreept && !letter.doorgestreept) {
            while (van < tot && tekst[van] == QLatin1Char(' ')) ++van;
            while (tot > van && tekst[tot - 1] == QLatin1Char(' ')) --tot;
        }
        if (tot > van) {
            const double x = D(huidigeX) + (van > 0 ? BlancoBreedte() * double(van) : 0.0);
            painter.drawText(QPointF(x, D(huidigeY) + Stijging()), van > 0 || tot < tekst.size() ? tekst.mid(van, tot - van) : tekst);
        }
    }
    huidigeY += TekstHoogte(tekst);
    huidigeX = 0;
}

double Printervlak::Stijging()
{
    // The ascent on the device, asked once per font of the job.
    for (const auto& [l, a] : stijgingen)
        if (l == letter) return a;
    const double a = QFontMetricsF(Font(letter), printer.get()).ascent();
    stijgingen.emplace_back(letter, a);
    return a;
}

double Printervlak::BlancoBreedte()
{
    for (const auto& [l, b] : blancos)
        if (l == letter) return b;
    const double b = QFontMetricsF(Font(letter), printer.get()).horizontalAdvance(QLatin1Char(' '));
    blancos.emplace_back(letter, b);
    return b;
}

void Printervlak::Lijn(double x1, double y1, double x2, double y2)
{
    if (!Start()) return;
    Richt();
    if (x1 == x2 && y1 == y2) painter.drawPoint(P(x1, y1));
    else painter.drawLine(P(x1, y1), P(x2, y2));
    huidigeX = x2;
    huidigeY = y2;
}

void Printervlak::Vak(double x1, double y1, double x2, double y2)
{
    if (!Start()) return;
    Richt();
    painter.drawRect(QRectF(P(x1, y1), P(x2, y2)).normalized());
    huidigeX = x2;
    huidigeY = y2;
}

void Printervlak::Cirkel(double x, double y, double straal, double beginhoek, double eindhoek, double aspect)
{
    if (!Start()) return;
    Richt();
    // The radius is the larger half-axis of an ellipse, as every print drawing it expects.
    double rx = straal, ry = straal * aspect;
    if (aspect > 1) {
        ry = straal;
        rx = straal / aspect;
    }
    QRectF r(P(x - rx, y - ry), P(x + rx, y + ry));
    if (beginhoek == 0 && eindhoek == 0) {
        painter.drawEllipse(r);
    } else {
        double van = std::fabs(beginhoek) * 180 / M_PI, tot = std::fabs(eindhoek) * 180 / M_PI;
        double boog = tot - van;
        if (boog <= 0) boog += 360;
        painter.drawArc(r, int(std::lround(van * 16)), int(std::lround(boog * 16)));
    }
    huidigeX = x;
    huidigeY = y;
}

void Printervlak::Plaatje(const QImage& plaatje, double x, double y, double breedte, double hoogte)
{
    if (plaatje.isNull() || !Start()) return;
    painter.drawImage(QRectF(P(x, y), P(x + breedte, y + hoogte)), plaatje);
}

void Printervlak::NieuwePagina()
{
    ++pagina;
    if (!painter.isActive()) {
        // Nothing drawn yet: the page comes when something is drawn, never on its own.
        ++uitgesteldePaginas;
        return;
    }
    printer->setPageOrientation(staand ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer->newPage();
    huidigeX = huidigeY = 0;
}

void Printervlak::Einde()
{
    QString bestand;
    if (painter.isActive()) {
        painter.end();
        bestand = pdfbestand;
    }
    printer.reset();
    stijgingen.clear();
    blancos.clear();
    painterLetter.reset();
    pdfbestand.clear();
    uitgesteldePaginas = 0;
    mislukt = false;
    pagina = 1;
    huidigeX = huidigeY = 0;
    if (!bestand.isEmpty()) Afdrukken::MeldBestand(bestand);
}

double Printervlak::TekstBreedte(const QString& tekst) const { return GemetenBreedte(letter, tekst); }

double Printervlak::TekstHoogte(const QString&) const { return Maat(letter).height(); }

QPageLayout Printervlak::Opmaak() const
{
    if (painter.isActive()) return printer->pageLayout();
    // Outside a job the layout of the current printer is asked once per device and orientation;
    // asking the printer system at every call would be slow.
    bool pdf = modAlgemeen::GeinstalleerdePrinters().isEmpty();
    QString sleutel = (pdf ? QStringLiteral("pdf:") : QStringLiteral("p:")) + apparaat + (staand ? "|s" : "|l");
    if (sleutel != opmaakSleutel || !opmaak.isValid()) {
        opmaak = NieuwePrinter(pdf)->pageLayout();
        opmaakSleutel = sleutel;
    }
    return opmaak;
}

double Printervlak::Breedte() const { return Opmaak().paintRect(QPageLayout::Point).width() * TwipsPerPunt; }
double Printervlak::Hoogte() const { return Opmaak().paintRect(QPageLayout::Point).height() * TwipsPerPunt; }
double Printervlak::PaginaBreedte() const { return Opmaak().fullRect(QPageLayout::Point).width() * TwipsPerPunt; }
double Printervlak::PaginaHoogte() const { return Opmaak().fullRect(QPageLayout::Point).height() * TwipsPerPunt; }

} // namespace kk
