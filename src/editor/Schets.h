#pragma once
// The sketch of a shaped post: where its segments, projection lines and dimension cells go,
// and which cells the Enter key visits. Coordinates are twips inside the 6000 x 3000 frame.

#include <QLine>
#include <QRect>
#include <QString>
#include <array>

namespace kk::editor {

struct Schetscel {
    bool zichtbaar = false;
    QPoint plaats;  // top left, twips
    QString tekst;
};

struct Schetsdeel {
    bool zichtbaar = false;  // the segment exists (i <= N)
    bool cirkel = false;
    QLine lijn;              // Line1(i)
    QRect cirkelvak;         // Shape1(i)
    QLine verticaal;         // Line1(10 + i)
    QLine horizontaal;       // Line1(20 + i)
    bool hulplijnen = false; // projection lines shown
    std::array<Schetscel, 4> cellen;  // length, taper, first and second auxiliary dimension
    Schetscel hoek;          // the angle after the segment
    bool hoekUit = false;    // a right angle: the cell is disabled
};

struct Schets {
    int aantal = 0;                   // segments drawn (at most 10)
    std::array<Schetsdeel, 11> delen; // 1 to 10
    QString masker;                   // StaafMasker: 50 cells and the end mark
};

// The cell place and text of a label field: left and top in units of 10 twips in characters
// 1-6, the text from character 7.
Schetscel TekstTonen(const QString& tekst);

// Every angle cell the shape shows is visited, on the first drawing of an editor as on any
// later one, except a right angle (+90 or -90 degrees), which the shape fixes: that cell is
// disabled and passed over.
Schets Staven(const QString& vormfiguur);

} // namespace kk::editor
