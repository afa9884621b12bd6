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

// What the save makes of a box's text before it writes the record.
enum class Bewaarregel {
    Geen,              // written as it stands
    Datum,             // checked as a date
    Tonen,             // laid out as the screen lays it out when the box is left
    GeenCijfers,       // the default when it holds no digit
    GeenCijfersOfNul,  // the default when it holds no digit, or only the zeros of its mask
    Blank,             // the default when it holds nothing but blanks
    Nul,               // the default when its number is 0
    JaNee,             // "J" for a "J" or "j", otherwise "N"
    AlleenJa,          // "J" stays, anything else becomes "N"
    Nee,               // always "N"
};

struct Veldbeschrijving {
    int box = 0;                  // the Tekst index: level * 100 + the field's place in its level
    const char* kolom = nullptr;  // the column the box shows
    Waardevorm vorm = Waardevorm::Geen;
    int kolomlengte = 0;          // the save's cut of a text
    int lengte = 0;               // the longest text the box keeps; 0 no limit
    QString masker;               // the display mask; empty none
    int links = 0, boven = 0, breedte = 0;  // twips within the level's frame
    const char* label = nullptr;  // the caption beside the box; none when null
    int labelLinks = 0, labelBreedte = 1695;
    bool geteld = true;           // among the level's shown fields, loaded with the record
    bool verborgen = false;       // emptied and hidden with its label
    bool rechts = false;          // numbers stand right-aligned
    Bewaarregel bewaar = Bewaarregel::Geen;
    const char* standaard = nullptr;  // the text the rule puts in
};

// The boxes by the column they show, from the tables below: the screen names its boxes so.
namespace Projectvak {
inline constexpr int NUMID = 1, OMSCHRY = 2, AANNEME = 3, STARTPR = 11, EINDEPR = 12, AFLPOST = 14, GESCHGW = 16,
                     SOORTGW = 17, NETTOJN = 18, MAKERID = 19, GELEV_GW = 30;
}
namespace Onderdeelvak {
inline constexpr int NUMID = 101, OMSCHRIJVING = 102, AANVANG = 103, LOOPTIJD = 104, GESCHAT = 105;
}
namespace Tekeningvak {
inline constexpr int NUMID = 201, BINNEN = 204, TEKEN = 205;
}
namespace Knikkaartvak {
inline constexpr int NUMID = 301, OMSCHRIJVING = 302, TEKENING = 303, MAKER = 304, CDATUM = 305, LDATUM = 306,
                     PRELAS = 307, AANTAL = 308;
}
namespace Postvak {
inline constexpr int NUMID = 401, NUMMER = 402, DIAMETER = 403, EGEWICHT = 404, AANTAL = 405, KNIPBEW = 406,
                     BUIGBEW = 407, BUIGD = 408, LENGTE = 409, KLENGTE = 410, KLENGTE2 = 411, BGEWICHT = 412,
                     NGEWICHT = 413, KLEUR = 414, HULPWAP = 415, BESTEMMING = 416, OPMERKING = 417, LAS = 418;
// The boxes of the sub-frames, which show the post's shape string.
inline constexpr int Nettype = 420, Hoofdwapening = 421, Verdeelwapening = 422, Netlengte = 423, Netbreedte = 424;
inline constexpr int Spiraaldiameter = 701, Spiraallengte = 702, Spiraalspoed = 703, Windingen = 704;
inline constexpr int Halvecirkel = 710, Kwartlengte = 720, Kwartradius = 721;
// The shape grid: four value cells per segment (length, taper, two auxiliary dimensions) for
// ten segments, then the ten angles.
inline constexpr int EersteCel = 501, LaatsteMaatcel = 540, EersteHoek = 541, LaatsteCel = 550;
inline constexpr int Maatcel(int segment, int rij) { return EersteCel + 4 * (segment - 1) + rij - 1; }
inline constexpr int Hoekcel(int segment) { return EersteHoek + segment - 1; }
}

// What Enter acts on while the search box or the copy box of a level has the focus.
inline constexpr int Zoekvak = 99, Kopieervak = 199;

// The first box of a level: its record's number.
inline constexpr int Nummervak(int niveau) { return niveau * 100 + 1; }

// What the descriptions depend on: the project number's width, the display unit and welding.
struct Veldinstellingen {
    int projectnummer = 5;  // ParameterW1(0)
    int eenheid = 10;       // ParameterW1(9)
    bool lassen = false;    // MetLassen
};

// The fields of a level (0 project, 1 part, 2 drawing, 3 schedule, 4 post) in their order: the
// tab order of the screen and the order of the save's assignments.
std::vector<Veldbeschrijving> Niveauvelden(int niveau, const Veldinstellingen& instellingen);

// The sub-frames of the post level and the boxes each shows.
enum class Deelraam { Net, Halvecirkel, Spiraal, Kwartcirkel };
std::vector<Veldbeschrijving> Deelraamvelden(Deelraam raam, const Veldinstellingen& instellingen);

// The box of the post field at a position of the post's masks (from 1), and back; 0 outside.
int Maskervak(int positie);
int Maskerpositie(int box);

// The text the save writes for a box (see Bewaarregel); Tonen is the screen's own and leaves
// the text as it is.
QString Bewaartekst(const Veldbeschrijving& veld, const QString& tekst);

// The number of shown, loaded fields of a level (the boxes level*100+1 onwards).
int AantalGetelde(int niveau, const Veldinstellingen& instellingen);

} // namespace kk::editor
