#pragma once
// The print surface: the one "printer" every print of the program draws on, in twips from the
// top left corner of the printable area, x to the right and y downwards.
//
// Two implementations: one that paints on a real printer (QPainter on a QPrinter, or a PDF
// file where no printer is installed), and a recorder that tests read.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace kk {

// The state a print sets before it draws: font, pen, colours and the current position.
struct Lettertype {
    QString naam = QStringLiteral("Courier New");
    double grootte = 11;  // points
    bool vet = false;
    bool cursief = false;
    bool onderstreept = false;
    bool doorgestreept = false;
    bool operator==(const Lettertype&) const = default;
};

enum class Lijnstijl { Doorgetrokken = 0, Streep = 1, Punt = 2, StreepPunt = 3, StreepPuntPunt = 4 };

class Afdrukvlak {
public:
    virtual ~Afdrukvlak() = default;

    // Device and job settings.
    QString apparaat;            // device name of the printer
    int kopieen = 1;
    bool staand = true;          // portrait

    // Drawing state.
    Lettertype letter;
    int lijndikte = 1;           // pen width in pixels of the device (1 = thinnest)
    Lijnstijl lijnstijl = Lijnstijl::Doorgetrokken;
    bool vullen = false;         // fill closed figures with vulkleur
    QColor vulkleur = Qt::black;
    QColor tekenkleur = Qt::black;
    double huidigeX = 0, huidigeY = 0;  // print position, twips

    // Prints the text with its top left corner at the print position in the current font;
    // afterwards the position is at the start of the next line (huidigeX 0, huidigeY one
    // line lower).
    virtual void Tekst(const QString& tekst) = 0;
    virtual void Lijn(double x1, double y1, double x2, double y2) = 0;
    // Rectangle outline (filled when vullen).
    virtual void Vak(double x1, double y1, double x2, double y2) = 0;
    // A circle, or an arc from beginhoek to eindhoek (radians, counter-clockwise from 3 o'clock;
    // both 0 for the whole circle). aspect = height / width of an ellipse.
    virtual void Cirkel(double x, double y, double straal, double beginhoek = 0, double eindhoek = 0,
                        double aspect = 1) = 0;
    // A picture scaled into the rectangle (x, y, breedte, hoogte).
    virtual void Plaatje(const QImage& plaatje, double x, double y, double breedte, double hoogte) = 0;
    virtual void NieuwePagina() = 0;
    // Ends the document: the pages go to the printer. A job that drew nothing sends no page.
    virtual void Einde() = 0;

    virtual double TekstBreedte(const QString& tekst) const = 0;  // twips, current font
    virtual double TekstHoogte(const QString& tekst) const = 0;   // twips, current font
    virtual double Breedte() const = 0;  // printable width, twips
    virtual double Hoogte() const = 0;   // printable height, twips
    // The whole sheet, twips: what the lists compare a window's width with. An A4 sheet unless
    // the surface knows its paper.
    virtual double PaginaBreedte() const { return staand ? 11906 : 16838; }
    virtual double PaginaHoogte() const { return staand ? 16838 : 11906; }
    int Pagina() const { return pagina; }

protected:
    int pagina = 1;
};

} // namespace kk
