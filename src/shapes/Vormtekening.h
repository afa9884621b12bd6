#pragma once
// The one drawing of a bar shape. The catalogue canvas, the browser tiles, the shape list,
// the post sketch, the schedule print and the bundle labels all draw the same segments; they
// differ only in the choices gathered in Tekeninstellingen: scale and offset, rounding, where
// the labels come from, which angles are shown, the pens and how a circle's size is read.
// A picture draws on a Tekendoel: the print surface, or a widget through QPainter.

#include "core/Afdrukvlak.h"
#include "shapes/Vormfiguur.h"

#include <QList>
#include <QString>
#include <functional>

class QPainter;

namespace kk::vormen {

struct Pen {
    int breedte = 1;  // line width in device pixels, as the printer's and the form's pens
    Lijnstijl stijl = Lijnstijl::Doorgetrokken;
    bool operator==(const Pen&) const = default;
};

// Where a picture is drawn, in twips.
class Tekendoel {
public:
    virtual ~Tekendoel() = default;
    virtual void Lijn(double x1, double y1, double x2, double y2, const Pen& pen) = 0;
    virtual void Cirkel(double middenX, double middenY, double straal, const Pen& pen) = 0;
    // Text with its top left corner at (x, y), in the font in force.
    virtual void Tekst(double x, double y, const QString& tekst) = 0;
    // Text centred on x, its top at y.
    virtual void TekstMidden(double x, double y, const QString& tekst) = 0;
    // A label's text at the top left corner of its box, hoogte twips high: a font taller than
    // the box draws this text in the largest smaller size that fits, so that the text stays
    // off the bar the box was placed beside. A target that knows no font draws it as Tekst.
    virtual void TekstIn(double x, double y, const QString& tekst, double hoogte)
    {
        (void)hoogte;
        Tekst(x, y, tekst);
    }
    // A label box: its outline and its text centred in it.
    virtual void Labelvak(double x, double y, double breedte, double hoogte, const QString& tekst) = 0;
};

// Draws on a print surface as the print primitives do: the pen width is set for one line or
// circle and restored, a text is placed at the print position in the size in force.
class AfdrukvlakDoel : public Tekendoel {
public:
    explicit AfdrukvlakDoel(Afdrukvlak& vlak) : vlak(vlak) {}
    void Lijn(double x1, double y1, double x2, double y2, const Pen& pen) override;
    void Cirkel(double middenX, double middenY, double straal, const Pen& pen) override;
    void Tekst(double x, double y, const QString& tekst) override;
    void TekstMidden(double x, double y, const QString& tekst) override;
    void TekstIn(double x, double y, const QString& tekst, double hoogte) override;
    void Labelvak(double x, double y, double breedte, double hoogte, const QString& tekst) override;

private:
    Afdrukvlak& vlak;
};

// Draws on a widget or image: twips become device units by `schaal` (device units per twip),
// pen widths stay in device pixels.
class PainterDoel : public Tekendoel {
public:
    PainterDoel(QPainter& p, double schaal) : p(p), schaal(schaal) {}
    void Lijn(double x1, double y1, double x2, double y2, const Pen& pen) override;
    void Cirkel(double middenX, double middenY, double straal, const Pen& pen) override;
    void Tekst(double x, double y, const QString& tekst) override;
    void TekstMidden(double x, double y, const QString& tekst) override;
    void TekstIn(double x, double y, const QString& tekst, double hoogte) override;
    void Labelvak(double x, double y, double breedte, double hoogte, const QString& tekst) override;

private:
    void ZetPen(const Pen& pen);
    QPainter& p;
    double schaal;
};

enum class Afronding { Geen, HalfEven, HalfOp };
enum class Labelbron { Geen, Plaatshouders, Waarden };
enum class Labelstijl { Tekst, Breed, Vak };  // Breed: one character every 130 twips
enum class Verloop { Nooit, BijVlag, Altijd };

struct Tekeninstellingen {
    // Placement: a coordinate v (units of 10 twips on the catalogue's 6000 x 3000 area) lands at
    // links + rond(v * eenheid * factor) across and boven + rond((v * eenheid - topverschuiving)
    // * factor) down.
    double eenheid = 10;
    double factor = 1;
    double links = 0, boven = 0;
    double topverschuiving = 0;
    Afronding afronding = Afronding::Geen;

    // Circles: the test of character 69, the field that holds the diameter, and the radius in
    // twips from that diameter (empty: half the scaled diameter, rounded as above).
    bool cirkelAlsNietN = false;  // false: "J" is a circle; true: anything but "N" is one
    Veld diameterveld = Veld::X2;
    std::function<double(double diameter)> straal;
    bool maatlijnOnderCirkel = false;  // a dimension line with ticks 75 twips below the circle
    bool straalAlsY2 = false;          // after a circle, Y2 reads as the radius (the labels)

    // Auxiliary dimensions are drawn when character 68 equals this flag (none when null).
    QChar hulpmatenvlag = u'J';

    Labelbron labels = Labelbron::Plaatshouders;
    Labelstijl labelstijl = Labelstijl::Tekst;
    double vakBreedte = 600, vakHoogte = 285;  // label boxes, twips of the canvas
    // The text of a value field (five characters) on a label; empty: the field trimmed.
    std::function<QString(const QString&)> waardetekst;
    Verloop verloop = Verloop::Nooit;
    bool hoekAlsTekst = true;       // the angle label shows the stored angle text
    bool hoekBijCirkel = true;      // also after a circle segment
    bool hoekZonder90 = false;      // no label for a bend of plus or minus 90 degrees
    bool hoekZonderBlanco = false;  // the angle text trimmed

    Pen staaf{25}, hulplijn{5}, maatlijn{5};

    // The pictures of the program.
    static Tekeninstellingen Canvas();                       // the catalogue editor, full size
    static Tekeninstellingen Staaflijst(double x, double y); // a box of the shape list
    static Tekeninstellingen Tegel(double x, double y, double factor);  // a browser tile
    // A post on the schedule print; top is the shape's top offset (Omvang).
    static Tekeninstellingen Knikkaart(double rijboven, double top);
    static Tekeninstellingen Label(double x0, double y0);    // a bundle label figure
    static Tekeninstellingen Schets();                       // the post sketch, full size
};

// The radii of the schedule print and the labels, from the diameter in units.
double StraalKnikkaart(double diameter);
double StraalLabel(double diameter);

// One segment as drawn: coordinates in units, what shows, and its labels in drawing order.
struct Segmentbeeld {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool lijn = true;
    bool cirkel = false;
    double cirkelLinks = 0, cirkelBoven = 0, diameter = 0;
    bool hulplijnen = false;
    struct Label {
        double links = 0, boven = 0;
        QString tekst;
        bool operator==(const Label&) const = default;
    };
    QList<Label> labels;
};

// The segment k of n as a picture reads it.
Segmentbeeld Beeld(const Figuurdeel& deel, int k, int n, const Tekeninstellingen& inst);

// Draws one segment or a whole shape.
void Teken(Tekendoel& doel, const Segmentbeeld& beeld, const Tekeninstellingen& inst);
void Teken(Tekendoel& doel, const Vormfiguur& figuur, const Tekeninstellingen& inst);

// The placement of one coordinate (units) across and down.
double PlaatsX(double v, const Tekeninstellingen& inst);
double PlaatsY(double v, const Tekeninstellingen& inst);
double Rond(double x, Afronding a);

// The vertical extent of a post's shape in canvas twips, as the schedule print counts it.
struct Omvang {
    double boven = 3000, onder = 0;
};
Omvang VerticaleOmvang(const Vormfiguur& figuur);

// The placeholder letter of segment k: "a" for 1 up to "j" for 10.
QString Letter(int k);

} // namespace kk::vormen
