#pragma once
// Field entry of the editor apart from the screen: which keys a box takes and how, what the
// cells of the shape grid and the spiral and arc boxes write into the post's shape string, and
// the cut and bend codes proposed for a new shaped bar.

#include "editor/Editorvelden.h"

#include <QChar>
#include <QString>
#include <array>

namespace kk::editor {

inline constexpr char16_t Terugtoets = 8;  // Backspace as a typed character

// What the editor holds when a key arrives.
struct Toetsstand {
    bool getypt = false;       // a key was typed since the box got the focus
    bool vergrendeld = false;  // the schedule has an executor's voucher
    bool vrachtSlot = false;   // the schedule's waybill is past "created"
    QString prelas;            // box Knikkaartvak::PRELAS
};

struct Toetsuitkomst {
    bool geweigerd = false;
    QChar teken;               // the key as it goes into the box
    bool legen = false;        // the box is emptied before the key is taken
    bool getypt = true;        // Getypt after the key
};

// The key filter of box `index`; Backspace is Terugtoets. The shape grid's "+" and "/" are the
// screen's own step and do not come here.
Toetsuitkomst Toetsfilter(int index, QChar teken, const Toetsstand& stand);
// True when the box takes no key at all in this state (a locked schedule or waybill).
bool NeemtGeenToetsen(int index, const Toetsstand& stand);
// The J/N boxes: only "J" or "N" ever stands in them.
bool IsJaNeeveld(int index);

// ---- the shape grid ----------------------------------------------------------------------

// Segment (1 to 10) and row (1 length, 2 taper, 3 and 4 auxiliary dimensions) of a value cell
// Postvak::EersteCel to LaatsteMaatcel.
inline int CelSegment(int index) { return (index - Postvak::EersteCel) / 4 + 1; }
inline int CelRij(int index) { return (index - Postvak::EersteCel) % 4 + 1; }
// A cell's number in millimetres as the segment record holds it: right-aligned in 5.
QString CelMillimeters(const QString& celtekst, int eenheid);
// The shape string with a field of segment k replaced; a segment the string does not reach is
// left alone.
QString ZetFiguurveld(const QString& vormfiguur, int segment, int van, const QString& waarde);
// What a length cell shows once it is left: the number in 5 characters with a decimal comma;
// a number too wide for that stays as it was typed.
QString LengteCelTonen(const QString& celtekst);
// The length of a segment given by its two auxiliary dimensions, as its length cell shows it.
QString SchuineLengte(const QString& eerste, const QString& tweede);

// The records the spiral and arc boxes make, from their texts in display units.
QString SpiraalUitVelden(const QString& diameter, const QString& windingen, const QString& spoed,
                         const QString& lengte, int eenheid);
QString HalvecirkelUitVeld(const QString& diameter, int eenheid);
QString KwartcirkelUitVelden(const QString& lengte, const QString& radius, int eenheid);

// The cut (character 1) and bend code (character 2) proposed at the end of the shape grid of a
// new shaped bar; the rest of the processing code stays. lengteCel[k]: length cell of
// segment k as shown.
QString AutomatischeCodes(const QString& bewerkingscode, const QString& vormfiguur, const QString& diameter,
                          const std::array<QString, 11>& lengteCel, int eenheid);

} // namespace kk::editor
