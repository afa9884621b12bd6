#pragma once
// The fields of the editor's levels, each described once: its box, its column, how the save
// writes it, how long it may be, its display mask, its place and its caption. The screen builds
// its boxes, fills its per-field tables, loads and saves from these tables, so a new field is one
// row here.

#include <QString>
#include <vector>

namespace kk::editor {

// How the save writes a box's text.
enum class Waardevorm {
    Geen,        // not written by the save
    Tekst,       // T: between the quotes, cut to the column
    VrijeTekst,  // T(S): a free text, its backslashes dropped, then as T
    Datum,       // D: "dd-mm-yyyy" written "yyyy-mm-dd"
    Getal,       // N: a shown number with a decimal point, unquoted
    Lengte,      // L: a length in display units, written in millimetres
};

struct Veldbeschrijving {
    int box = 0;                  // the Tekst index: level * 100 + column position
    const char* kolom = nullptr;  // the column the box shows
    Waardevorm vorm = Waardevorm::Geen;
    int kolomlengte = 0;          // the save's cut of a text
    int lengte = 0;               // the longest text the box keeps; 0 no limit
    QString masker;               // the display mask; empty none
    int links = 0, boven = 0, breedte = 0;  // twips within the level's frame
    const char* label = nullptr;  // the caption beside the box; none when null
    int labelLinks = 0, labelBreedte = 1695;
    bool geteld = true;           // among the level's shown fields, loaded by column position
    bool verborgen = false;       // emptied and hidden with its label
    bool rechts = false;          // numbers stand right-aligned
};

// What the descriptions depend on: the project number's width, the display unit and welding.
struct Veldinstellingen {
    int projectnummer = 5;  // ParameterW1(0)
    int eenheid = 10;       // ParameterW1(9)
    bool lassen = false;    // MetLassen
};

// The fields of a level (0 project, 1 part, 2 drawing, 3 schedule, 4 post) in their order: the
// tab order of the screen and the order of the save's assignments.
std::vector<Veldbeschrijving> Niveauvelden(int niveau, const Veldinstellingen& instellingen);

// The number of shown, loaded fields of a level (the boxes level*100+1 onwards).
int AantalGetelde(int niveau, const Veldinstellingen& instellingen);

} // namespace kk::editor
