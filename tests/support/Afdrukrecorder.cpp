/*
 * Records printing instead of printing: each drawing call becomes an Element holding the page,
 * font, pen, fill, device, copies and orientation current at that moment, so tests can read back
 * what a print produced. Built with alsPrinter, the recorder registers itself with Afdrukken as
 * the surface. Einde closes a job, and with KK_AFDRUKOPNAME set the new elements of each job are
 * appended to a file. Kruisingen checks the recording, per job and page, for texts crossed by
 * lines, boxes or circles and for texts that overlap or run into each other.
 */
#include "Afdrukrecorder.h"

#include "core/Afdrukken.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QTest>
#include <QTextStream>
#include <QLineF>
#include <cmath>
#include <map>
#include <memory>

namespace kk {

namespace {
// Declared ahead because the text measures and Kader use it.
const QFontMetricsF& Maat(const Lettertype& l);
}

Afdrukrecorder::Afdrukrecorder(const QString& standaard, bool alsPrinter_) : alsPrinter(alsPrinter_)
{
    apparaat = standaard;
    if (alsPrinter) Afdrukken::ZetVlak(this);
}

namespace {

// With KK_AFDRUKOPNAME set to a folder, every recording is added to a file per test suite (named
// by the application, which a suite's program names after the suite), so that the prints of two
// builds can be compared line by line.
void SchrijfOpname(const QList<Afdrukrecorder::Element>& alle, qsizetype& opgenomen)
{
    if (opgenomen > alle.size()) opgenomen = 0;  // the test emptied the list
    const auto elementen = alle.mid(opgenomen);
    // Everything counts as written before the folder is checked, so setting the variable later
    // does not dump older elements.
    opgenomen = alle.size();
    const QString map = qEnvironmentVariable("KK_AFDRUKOPNAME");
    if (map.isEmpty() || elementen.isEmpty()) return;
    QDir().mkpath(map);
    // One file per application, appended to rather than replaced; each job's block starts with a
    // header naming the test function and data row.
    QFile f(QDir(map).filePath(QCoreApplication::applicationName() + QStringLiteral(".txt")));
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    QTextStream o(&f);
    const char* functie = QTest::currentTestFunction();
    const char* regel = QTest::currentDataTag();
    o << "== " << (functie ? functie : "") << ' ' << (regel ? regel : "") << '\n';
    for (const auto& e : elementen) {
        o << int(e.soort) << ' ' << e.pagina << ' ' << e.x << ' ' << e.y << ' ' << e.x2 << ' ' << e.y2 << ' '
          << e.straal << " [" << e.tekst << "] " << e.letter.naam << ' ' << e.letter.grootte << ' '
          << e.letter.vet << e.letter.cursief << e.letter.onderstreept << e.letter.doorgestreept << ' '
          << e.lijndikte << ' ' << e.vullen << ' ' << e.plaatjesmaat.width() << 'x' << e.plaatjesmaat.height()
          << ' ' << e.apparaat << ' ' << e.kopieen << ' ' << e.staand << ' ' << e.paginas << '\n';
    }
}

} // namespace

Afdrukrecorder::~Afdrukrecorder()
{
    // Writes what was recorded since the last Einde, and clears the registration only if the
    // printer still is this recorder, so one registered later is left in place.
    SchrijfOpname(elementen, opgenomen);
    if (alsPrinter && &modAlgemeen::Printer() == this) Afdrukken::ZetVlak(nullptr);
}

Afdrukrecorder::Element Afdrukrecorder::Nieuw(Soort soort) const
{
    // A snapshot of the current state, so later state changes do not alter elements already
    // recorded.
    Element e;
    e.soort = soort;
    e.pagina = pagina;
    e.letter = letter;
    e.lijndikte = lijndikte;
    e.vullen = vullen;
    e.apparaat = apparaat;
    e.kopieen = kopieen;
    e.staand = staand;
    return e;
}

void Afdrukrecorder::Voeg(Element e)
{
    // Page breaks and job ends do not count as drawing; Einde uses this to report zero pages for
    // an empty job.
    if (e.soort != Soort::NieuwePagina && e.soort != Soort::Einde) getekend = true;
    elementen << e;
}

void Afdrukrecorder::Tekst(const QString& tekst)
{
    Element e = Nieuw(Soort::Tekst);
    e.x = huidigeX;
    e.y = huidigeY;
    e.tekst = tekst;
    Voeg(e);
    // Moves down by one line and back to the left margin for the next text; with estimated
    // measures a size-10 text moves down 200.
    huidigeY += TekstHoogte(tekst);
    huidigeX = 0;
}

void Afdrukrecorder::Lijn(double x1, double y1, double x2, double y2)
{
    Element e = Nieuw(Soort::Lijn);
    e.x = x1, e.y = y1, e.x2 = x2, e.y2 = y2;
    Voeg(e);
    // The current position follows the end point, so a following Tekst starts there.
    huidigeX = x2, huidigeY = y2;
}

void Afdrukrecorder::Vak(double x1, double y1, double x2, double y2)
{
    Element e = Nieuw(Soort::Vak);
    e.x = x1, e.y = y1, e.x2 = x2, e.y2 = y2;
    Voeg(e);
    huidigeX = x2, huidigeY = y2;
}

// The last three arguments are not recorded; the position moves to the centre.
void Afdrukrecorder::Cirkel(double x, double y, double straal, double, double, double)
{
    Element e = Nieuw(Soort::Cirkel);
    e.x = x, e.y = y, e.straal = straal;
    Voeg(e);
    huidigeX = x, huidigeY = y;
}

// Drawing a picture does not move the current position.
void Afdrukrecorder::Plaatje(const QImage& plaatje, double x, double y, double breedte, double hoogte)
{
    Element e = Nieuw(Soort::Plaatje);
    e.x = x, e.y = y, e.x2 = x + breedte, e.y2 = y + hoogte;
    e.plaatjesmaat = plaatje.size();
    Voeg(e);
}

void Afdrukrecorder::NieuwePagina()
{
    // The break element carries the page it ends; elements after it get the next number.
    Voeg(Nieuw(Soort::NieuwePagina));
    ++pagina;
    huidigeX = huidigeY = 0;
}

void Afdrukrecorder::Einde()
{
    Element e = Nieuw(Soort::Einde);
    // A job that drew nothing reports 0 pages; otherwise it reports the page count reached.
    e.paginas = getekend ? pagina : 0;
    Voeg(e);
    SchrijfOpname(elementen, opgenomen);
    getekend = false;
    // Reset so the next job starts on page 1 at the origin.
    pagina = 1;
    huidigeX = huidigeY = 0;
}

double Afdrukrecorder::TekstBreedte(const QString& tekst) const
{
    // Without real metrics the estimate is 12 twips per character per point: "abc" at size 10 is
    // 360 wide, and a line is 200 high.
    return echteMaat ? Maat(letter).horizontalAdvance(tekst) : tekst.size() * letter.grootte * 12;
}
double Afdrukrecorder::TekstHoogte(const QString&) const
{
    return echteMaat ? Maat(letter).height() : letter.grootte * 20;
}
// The printable area and the A4 page in twips, swapped for landscape.
double Afdrukrecorder::Breedte() const { return staand ? 11000 : 16000; }
double Afdrukrecorder::Hoogte() const { return staand ? 16000 : 11000; }
double Afdrukrecorder::PaginaBreedte() const { return staand ? 11906 : 16838; }
double Afdrukrecorder::PaginaHoogte() const { return staand ? 16838 : 11906; }

QList<Afdrukrecorder::Element> Afdrukrecorder::Van(Soort soort) const
{
    QList<Element> r;
    for (const Element& e : elementen)
        if (e.soort == soort) r << e;
    return r;
}

QStringList Afdrukrecorder::Tekstregels() const
{
    QStringList r;
    for (const Element& e : Teksten()) r << QStringLiteral("%1,%2:%3").arg(e.x).arg(e.y).arg(e.tekst);
    return r;
}

// The pointer points into elementen and holds only while the list is unchanged; it is null when no
// text matches exactly.
const Afdrukrecorder::Element* Afdrukrecorder::ZoekTekst(const QString& tekst) const
{
    for (const Element& e : elementen)
        if (e.soort == Soort::Tekst && e.tekst == tekst) return &e;
    return nullptr;
}

namespace {

// The font as the printer surface makes it, at one pixel per twip and without hinting, so
// that its measures are twips.
const QFontMetricsF& Maat(const Lettertype& l)
{
    // Each metrics object lives on the heap, so returned references stay valid as the cache grows;
    // lookup is linear and the cache lasts for the process.
    static std::vector<std::pair<Lettertype, std::unique_ptr<QFontMetricsF>>> bekend;
    for (const auto& [letter, maat] : bekend)
        if (letter == l) return *maat;
    QFont f(l.naam);
    f.setStyleHint(QFont::TypeWriter);
    f.setBold(l.vet);
    f.setItalic(l.cursief);
    // Points to twips at 20 each, so size 10 → 200 pixels; a size of 0 or less uses 11, and the
    // result is at least 1.
    f.setPixelSize(std::max(1, int(std::lround((l.grootte > 0 ? l.grootte : 11) * 20))));
    f.setHintingPreference(QFont::PreferNoHinting);
    bekend.emplace_back(l, std::make_unique<QFontMetricsF>(f));
    return *bekend.back().second;
}

// Does the segment pass through the inside of the rectangle? Clipped against the open
// rectangle, so that a segment along a side or ending on it does not count.
bool DoorBinnen(const QLineF& lijn, const QRectF& r)
{
    // Liang–Barsky clipping: t0 and t1 bound the part of the segment inside, and each side narrows
    // them.
    double t0 = 0, t1 = 1;
    const double dx = lijn.dx(), dy = lijn.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {lijn.x1() - r.left(), r.right() - lijn.x1(), lijn.y1() - r.top(), r.bottom() - lijn.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // Parallel to this side: lying outside it or on it means the segment never enters the
            // open interior, e.g. a line along the top edge has q = 0.
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        // Equal bounds leave at most a single point inside, which does not count.
        if (t0 >= t1) return false;
    }
    return true;
}

bool CirkelDoor(double cx, double cy, double straal, const QRectF& r)
{
    // The point of the rectangle nearest the centre; below it, the distance to the farthest
    // corner.
    const double nx = std::clamp(cx, r.left(), r.right()), ny = std::clamp(cy, r.top(), r.bottom());
    const double dichtst = std::hypot(cx - nx, cy - ny);
    const double verst = std::hypot(std::max(std::fabs(cx - r.left()), std::fabs(cx - r.right())),
                                    std::max(std::fabs(cy - r.top()), std::fabs(cy - r.bottom())));
    // True unless the rectangle lies wholly outside or wholly inside the circle: r 100 at (0, 0)
    // with the box 50..60 × 0..10 gives 50 and 60.8, both under 100, so there is no crossing.
    return dichtst < straal && verst > straal;
}

// The room of one blank typed after a text, in its font.
double Spatie(const Afdrukrecorder::Element& links)
{
    return Maat(links.letter).horizontalAdvance(QStringLiteral(" "));
}

// Does b go on where a ends, in a's font on a's line: one text printed in pieces? Either b
// starts where a's advance ends, or both are single characters at a pitch that leaves less
// than a blank between them, as an amount or a label printed a character at a time.
bool Vervolg(const Afdrukrecorder::Element& a, const Afdrukrecorder::Element& b)
{
    // A different font, or lines half a twip or more apart, are never one text.
    if (a.letter != b.letter || std::fabs(a.y - b.y) >= 0.5) return false;
    const double eind = a.x + Maat(a.letter).horizontalAdvance(a.tekst);
    if (std::fabs(eind - b.x) < 0.5) return true;
    // Single characters drawn one at a time at a fixed pitch count as one text when each starts
    // after the previous one and before its end plus a blank.
    return a.tekst.size() == 1 && b.tekst.size() == 1 && b.x > a.x && b.x < eind + Spatie(a);
}

QString Noem(const Afdrukrecorder::Element& e)
{
    using Soort = Afdrukrecorder::Soort;
    switch (e.soort) {
    case Soort::Tekst: return QStringLiteral("\"%1\" (%2,%3 size %4)").arg(e.tekst).arg(e.x).arg(e.y).arg(e.letter.grootte);
    case Soort::Lijn: return QStringLiteral("line %1,%2-%3,%4").arg(e.x).arg(e.y).arg(e.x2).arg(e.y2);
    case Soort::Vak: return QStringLiteral("box %1,%2-%3,%4").arg(e.x).arg(e.y).arg(e.x2).arg(e.y2);
    case Soort::Cirkel: return QStringLiteral("circle %1,%2 r %3").arg(e.x).arg(e.y).arg(e.straal);
    default: return QString();
    }
}

} // namespace

QRectF Afdrukrecorder::Kader(const Element& e)
{
    const QString t = e.tekst;
    int begin = 0, eind = int(t.size());
    while (begin < eind && t.at(begin).isSpace()) ++begin;
    while (eind > begin && t.at(eind - 1).isSpace()) --eind;
    // An all-blank text has no box and is skipped by the checks.
    if (begin == eind) return {};
    const QFontMetricsF& m = Maat(e.letter);
    const double links = e.x + m.horizontalAdvance(t.left(begin));
    const double breedte = m.horizontalAdvance(t.mid(begin, eind - begin));
    // The top is at e.y and the height is ascent plus descent; leading blanks shift the left edge.
    return QRectF(links, e.y, breedte, m.ascent() + m.descent());
}

QStringList Afdrukrecorder::Kruisingen() const
{
    struct Stuk {
        const Element* e;
        int opdracht;
    };
    QList<Stuk> teksten, figuren;
    int opdracht = 0;
    for (const Element& e : elementen) {
        // Each Einde starts a new job, so the same page number in two jobs is a different sheet.
        if (e.soort == Soort::Einde) ++opdracht;
        else if (e.soort == Soort::Tekst) teksten << Stuk{&e, opdracht};
        else if (e.soort == Soort::Lijn || e.soort == Soort::Vak || e.soort == Soort::Cirkel) figuren << Stuk{&e, opdracht};
    }
    auto zelfdeBlad = [](const Stuk& a, const Stuk& b) { return a.opdracht == b.opdracht && a.e->pagina == b.e->pagina; };
    QStringList r;
    for (int i = 0; i < teksten.size(); ++i) {
        const QRectF k = Kader(*teksten[i].e);
        if (k.isEmpty()) continue;
        for (const Stuk& f : figuren) {
            if (!zelfdeBlad(teksten[i], f)) continue;
            const Element& e = *f.e;
            bool kruist = false;
            if (e.soort == Soort::Lijn) {
                kruist = DoorBinnen(QLineF(e.x, e.y, e.x2, e.y2), k);
            } else if (e.soort == Soort::Vak) {
                // A box crosses a text only by one of its sides, so a text wholly inside a box is
                // not reported.
                const QRectF v = QRectF(QPointF(e.x, e.y), QPointF(e.x2, e.y2)).normalized();
                for (const QLineF& zijde : {QLineF(v.topLeft(), v.topRight()), QLineF(v.topRight(), v.bottomRight()),
                                            QLineF(v.bottomRight(), v.bottomLeft()), QLineF(v.bottomLeft(), v.topLeft())})
                    kruist = kruist || DoorBinnen(zijde, k);
            } else {
                kruist = CirkelDoor(e.x, e.y, e.straal, k);
            }
            if (kruist) r << QStringLiteral("page %1: %2 crosses %3").arg(e.pagina).arg(Noem(*teksten[i].e), Noem(e));
        }
        // Each pair of texts is compared once.
        for (int j = i + 1; j < teksten.size(); ++j) {
            if (!zelfdeBlad(teksten[i], teksten[j])) continue;
            const QRectF ander = Kader(*teksten[j].e);
            if (ander.isEmpty()) continue;
            const QRectF samen = k.intersected(ander);
            // Only a positive area counts; texts that merely share an edge fall through to the
            // touch check.
            if (samen.width() > 0 && samen.height() > 0) {
                r << QStringLiteral("page %1: %2 overlaps %3")
                         .arg(teksten[i].e->pagina)
                         .arg(Noem(*teksten[i].e), Noem(*teksten[j].e));
                continue;
            }
            // Two texts on one line with less than a blank between them read as one word.
            const bool iLinks = k.left() <= ander.left();
            const Element& links = *(iLinks ? teksten[i] : teksten[j]).e;
            const Element& rechts = *(iLinks ? teksten[j] : teksten[i]).e;
            const QRectF& l = iLinks ? k : ander;
            const QRectF& rr = iLinks ? ander : k;
            const double gelijk = std::min(l.bottom(), rr.bottom()) - std::max(l.top(), rr.top());
            const double tussen = rr.left() - l.right();
            // Touching needs a vertical overlap of at least half the smaller height, a gap from 0
            // up to one blank of the left text's font, and that the two are not one text printed
            // in pieces.
            if (gelijk >= std::min(l.height(), rr.height()) / 2 && tussen >= 0 && tussen < Spatie(links)
                && !Vervolg(links, rechts))
                r << QStringLiteral("page %1: %2 touches %3").arg(links.pagina).arg(Noem(links), Noem(rechts));
        }
    }
    // Empty when the recording has no clashes.
    return r;
}

} // namespace kk
