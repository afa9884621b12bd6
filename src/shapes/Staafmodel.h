#pragma once
// The drawing of the catalogue editor without its window: ten segments with their lines,
// circles, label boxes, flags and angle texts, the number of segments shown, the selected
// segment, and the mouse, key and drag rules that change them. All positions in twips of the
// 6000 x 3000 drawing area.

#include "shapes/Vormfiguur.h"
#include "shapes/Vormtekening.h"

#include <QPointF>
#include <QRectF>
#include <array>

namespace kk::vormen {

// The five label boxes of a segment, in the order of the record.
enum class Labelsoort { Lengte = 0, Verloop = 1, Hoek = 2, Verticaal = 3, Horizontaal = 4 };

class Staafmodel {
public:
    static constexpr int Delen = 10;
    static constexpr double VakBreedte = 600, VakHoogte = 285;
    static constexpr double Breedte = 6000, Hoogte = 3000;

    struct Segment {
        QPointF begin, eind;                // the line
        QRectF cirkel{2000, 1000, 1000, 1000};  // the circle's bounding square
        std::array<QPointF, 5> labels;      // top-left corners, by Labelsoort
        bool hulpmaten = false;             // auxiliary-dimension box ticked
        bool isCirkel = false;              // circle box ticked
        QString hoektekst = QStringLiteral("1");
    };

    Staafmodel();

    // The default layout (the number of segments becomes 1; circles and angles keep theirs).
    void Aanvang();
    // Draws a shape string on the reset canvas.
    void Vervolg(const Vormfiguur& figuur);

    int Aantal() const { return aantal; }
    void ZetAantal(int n);  // 1 to 10
    int Gekozen() const { return gekozen; }
    void Kies(int k) { gekozen = std::clamp(k, 1, Delen); }
    void ZetVerloopstand(int p) { verloopstand = std::clamp(p, 1, 8); }
    bool Laden() const { return laden; }

    const Segment& Deel(int k) const { return segmenten[size_t(k - 1)]; }
    QPointF Label(int k, Labelsoort s) const { return Deel(k).labels[size_t(s)]; }

    // The two check boxes; ignored while a shape string is being drawn.
    void ZetHulpmaten(int k, bool aan);
    void ZetCirkel(int k, bool aan);
    // The angle text box: leaving it stores the angle text built from what was typed.
    void ZetHoektekst(int k, const QString& getypt);
    // Set directly by the maintenance tools: a label box's top-left corner, one end of a line.
    void ZetLabel(int k, Labelsoort s, QPointF linksboven) { D(k).labels[size_t(s)] = linksboven; }
    void ZetPunt(int k, bool eind, QPointF punt) { (eind ? D(k).eind : D(k).begin) = punt; }

    // What shows.
    bool Getoond(int k) const { return k >= 1 && k <= aantal; }
    bool LijnZichtbaar(int k) const { return Getoond(k) && !Deel(k).isCirkel; }
    bool CirkelZichtbaar(int k) const { return Getoond(k) && Deel(k).isCirkel; }
    bool HulpZichtbaar(int k) const { return Getoond(k) && Deel(k).hulpmaten; }
    bool HoekZichtbaar(int k) const { return Getoond(k) && k < aantal; }
    bool LabelZichtbaar(int k, Labelsoort s) const;

    // A press on the free drawing area at (x, y) with a mouse button, on the selected segment.
    void Klik(double x, double y, Qt::MouseButton knop);
    // Ctrl and an arrow: direction 0 up, 1 down, 2 left, 3 right.
    void Richting(int richting);

    // Label drag and drop. The visible label box at a point, topmost first: (segment, kind),
    // or segment 0 when there is none.
    std::pair<int, Labelsoort> LabelOp(QPointF punt) const;
    // A drop of the box at (x, y) minus the pointer's offset inside it. Returns false when the
    // box stays: a drop outside the area or on a label box.
    bool Laat(int k, Labelsoort s, QPointF punt, QPointF verschil);

    // The segments 1 to n as records, circles first taking their line from the circle.
    Vormfiguur Opslaan();

    // The visible parts of segment k for the one shape drawing, in units of 10 twips.
    Segmentbeeld Beeld(int k) const;

private:
    void Herplaats(int k);
    Segment& D(int k) { return segmenten[size_t(k - 1)]; }

    std::array<Segment, Delen> segmenten;
    int aantal = 1;
    int gekozen = 1;
    int verloopstand = 3;
    Qt::MouseButton knop = Qt::NoButton;
    bool laden = false;
};

} // namespace kk::vormen
