/*
 * Two recorders implement drawing interfaces by appending one line of text to their log for each
 * call, so a test can compare the exact sequence and twip numbers a drawing produces. Vlakrecorder
 * takes the print-surface role: it reads the pen width and dash style from the surface's own
 * state, and it supplies fixed text metrics and page size in place of real ones. Doelrecorder
 * takes the drawing-target role, where each call carries its own pen.
 */
#pragma once
// Records what a shape drawing does, as lines of text with exact twip positions: on a print
// surface (with the pen and font in force) and on a plain drawing target.

#include "core/Afdrukvlak.h"
#include "shapes/Vormtekening.h"

#include <QStringList>

namespace kk::test {

// Up to ten significant digits in 'g' form: 1215 prints as "1215" and 2.5 as "2.5", with no
// trailing zeros to upset comparisons.
inline QString G(double v) { return QString::number(v, 'g', 10); }

class Vlakrecorder : public Afdrukvlak {
public:
    QStringList log;
    void Tekst(const QString& t) override
    {
        // The position is logged before it moves. After a text at (0, 0), the next one is logged
        // at (0, 200).
        log << QStringLiteral("tekst %1 %2 %3 %4").arg(G(huidigeX), G(huidigeY), G(letter.grootte), t);
        huidigeX = 0;
        huidigeY += 200;
    }
    void Lijn(double x1, double y1, double x2, double y2) override
    {
        // The pen comes from the surface's current state. " streep" is appended only for the
        // dashed style.
        log << QStringLiteral("lijn %1 %2 %3 %4 pen %5%6").arg(G(x1), G(y1), G(x2), G(y2)).arg(lijndikte)
                   .arg(lijnstijl == Lijnstijl::Streep ? QStringLiteral(" streep") : QString());
    }
    void Vak(double x1, double y1, double x2, double y2) override
    {
        log << QStringLiteral("vak %1 %2 %3 %4 pen %5").arg(G(x1), G(y1), G(x2), G(y2)).arg(lijndikte);
    }
    // Only the centre and the radius are logged. The last three arguments are ignored.
    void Cirkel(double x, double y, double r, double, double, double) override
    {
        log << QStringLiteral("cirkel %1 %2 %3 pen %4").arg(G(x), G(y), G(r)).arg(lijndikte);
    }
    void Plaatje(const QImage&, double x, double y, double b, double h) override
    {
        log << QStringLiteral("plaatje %1 %2 %3 %4").arg(G(x), G(y), G(b), G(h));
    }
    void NieuwePagina() override
    {
        log << QStringLiteral("pagina");
        // Keeps the base class's page counter in step with the logged page breaks.
        ++pagina;
    }
    void Einde() override { log << QStringLiteral("einde"); }
    // Fixed metrics make positions derived from text size predictable. "abc" is 300 wide, and
    // every text is 200 high.
    double TekstBreedte(const QString& t) const override { return 100.0 * double(t.size()); }
    double TekstHoogte(const QString&) const override { return 200; }
    double Breedte() const override { return 11000; }
    double Hoogte() const override { return 16000; }
};

class Doelrecorder : public vormen::Tekendoel {
public:
    QStringList log;
    // Here the pen arrives with each call, so the logged width and style belong to that call
    // alone.
    void Lijn(double x1, double y1, double x2, double y2, const vormen::Pen& pen) override
    {
        log << QStringLiteral("lijn %1 %2 %3 %4 pen %5%6").arg(G(x1), G(y1), G(x2), G(y2)).arg(pen.breedte)
                   .arg(pen.stijl == Lijnstijl::Streep ? QStringLiteral(" streep") : QString());
    }
    void Cirkel(double x, double y, double r, const vormen::Pen& pen) override
    {
        log << QStringLiteral("cirkel %1 %2 %3 pen %4").arg(G(x), G(y), G(r)).arg(pen.breedte);
    }
    void Tekst(double x, double y, const QString& t) override
    {
        log << QStringLiteral("tekst %1 %2 %3").arg(G(x), G(y), t);
    }
    void TekstMidden(double x, double y, const QString& t) override
    {
        log << QStringLiteral("midden %1 %2 %3").arg(G(x), G(y), t);
    }
    void Labelvak(double x, double y, double b, double h, const QString& t) override
    {
        log << QStringLiteral("vak %1 %2 %3 %4 %5").arg(G(x), G(y), G(b), G(h), t);
    }
};

} // namespace kk::test
