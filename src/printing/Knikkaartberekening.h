#pragma once
// The bending-schedule print apart from the printer: its texts in both languages, the copies
// answer, the row of a post (kind, height, totals key, texts), the placing of a shape on the
// row, the totals per key and the entries of the totals block. Nothing here draws, opens a
// window or touches the database, so every rule can be checked directly.

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace kk { class Recordset; }

namespace kk::knikkaart {

// ---- texts -------------------------------------------------------------------------------

struct Teksten {
    QString kopieenVraag;
    QString titel;
    QString project, onderdeel, knikkaartEen, knikkaartReeks, aannemer;
    QString tekening, maker, lijstdatum, leverdatum, aanmaakdatum, blad;
    // Bestemming, Post, Aantal, Diam., Lgt, Gewicht, Opmerking.
    std::array<QString, 7> koppen;
    QString spiraalDiameter, spiraalWindingen;
    QString totaalKop;      // the heading of one column of the totals block
    QString totaal;
};
// The Dutch texts, or the German ones when duits is set.
const Teksten& TekstenVoor(bool duits);

// ---- the run -----------------------------------------------------------------------------

// The number of copies from the answer of the input box: rounded, a half to the even number;
// no answer, an empty or non-numeric one, 0 or a negative number give 1; above 10 gives 10.
int Kopieen(const std::optional<QString>& antwoord);

// The digits of a range bound: four, or more when the schedule numbers are longer (the editor
// writes them with ParameterW1(3) - 1 digits).
int Bereikbreedte(int kaartnummerbreedte);
// A range bound as the dialog leaves it: the number with at least that many digits ("12" ->
// "0012", "" -> "0000", "12345" stays with four).
QString Bereikgrens(const QString& tekst, int breedte = 4);
// True when the lower bound sorts after the upper one, character by character.
bool VanGroterDanTm(const QString& van, const QString& tm);

// The schedule columns the print reads: ID, NUMID, OMSCHRIJVING, TEKENING, MAKER, CDATUM and
// LDATUM, taken from the current row by name.
struct Kaart {
    double id = 0;
    QString numid, omschrijving, tekening, maker, cdatum, ldatum;
};
Kaart LeesKaart(const kk::Recordset& r);

// The post columns the print reads; figuur is DEEL1 to DEEL4 joined and trimmed.
struct Post {
    QString numid, diameter, aantal, knipbew, buigbew, kleur, bestemming, opmerking, figuur,
        soort, las;
    double lengte = 0, bgewicht = 0, ngewicht = 0;
};
// Where the post columns stand in an answer, found by their names once for all its rows (a
// print reads thousands of posts). A column the select left out reads as empty: KLENGTE and
// HULPWAP only the prints that show them select.
struct Postkolommen {
    explicit Postkolommen(const kk::Recordset& r);
    int numid, diameter, aantal, knipbew, buigbew, lengte, bgewicht, ngewicht, kleur, bestemming, opmerking;
    int deel1, deel2, deel3, deel4, soort, las;
    int klengte, hulpwap;
};
Post LeesPost(const kk::Recordset& r, const Postkolommen& k);

// The kind a post is printed as: any kind that sorts before "9" other than "0" is a shaped bar.
QString Drukssoort(const QString& soort);

// ---- shaped bars on the row --------------------------------------------------------------

inline constexpr double Schaal = 0.6667;

// Rounding to a whole number with a half to the even neighbour.
int RondEven(double x);

// The x offset of a canvas coordinate (3-character text, units of 10 twips); callers add 500.
int pLinks(const QString& v);
// The y offset within the row of a canvas coordinate for a shape of the given top offset;
// callers add the row's top.
int pBoven(const QString& v, int boven);

struct Vormmaat {
    int hoogte = 0;       // row height in twips
    int bovenmarge = 0;   // the shape's top offset (top of the extent less 100)
    bool leeg = true;     // no segment: the shape has no extent
};
// The extent of a shape string and the row height that follows from it. A shape without a
// segment gets the height of a sundry row and nothing to draw.
Vormmaat MaatVanVorm(const QString& figuur);

// ---- the row of a post -------------------------------------------------------------------

inline constexpr int TabelBoven = 2300;
inline constexpr int TabelRijen = 2600;    // top of the first row
inline constexpr int PaginaOnder = 14000;  // no row ends below this
inline constexpr int BlokBoven = 13800;    // top of the totals block
inline constexpr int Pen = 2;              // the rules
inline constexpr int Speling = 20;         // room left between a text and the rule after it
inline constexpr double Plaatjesschaal = 0.125;

// The height of the post's row: by kind, and for a shaped bar from its shape.
int Rijhoogte(const Post& post);

// The x of the column rules of the table.
QList<int> Kolomlijnen(bool metLassen);

struct Plaatstekst {
    int x = 0, y = 0;
    QString tekst;
    int grootte = 0;  // 0 keeps the size in force
    bool operator==(const Plaatstekst&) const = default;
};

// The texts of a post's row for a row whose top is y (printed at y + 70). The first always
// carries the size 8, also when its text is empty; other empty texts are left out.
QList<Plaatstekst> Rijteksten(const Post& post, int y, bool metLassen, int eenheid);

// The texts of the page head and of the heading row.
struct Kopgegevens {
    QString firmaregel, firmatelefoon;
    QString prnaam, odnaam, oanaam;
    QString bladmodus;  // the text of Tekst(3)
    QString van, tm;
    QString lijstdatum;
    int blad = 1;
};
QList<Plaatstekst> Kopteksten(const Kopgegevens& kop, const Kaart& kaart, bool duits);
QList<Plaatstekst> Kopregelteksten(bool duits, bool metLassen);

// ---- drawings ---------------------------------------------------------------------------

// One thing to draw, as the print primitives take it (twips, pen widths as they pass them).
struct Tekenstuk {
    enum Soort { Tekst, Lijn, Vak, Cirkel, Plaatje };
    Soort soort = Tekst;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // circles: centre and, in x2, the radius
    int pen = 2;
    // Texts: a size for this text alone (0: the size in force), and in x2 the rule it must stay
    // left of (0: none).
    double grootte = 0;
    QString tekst;  // texts: the text; pictures: "Spiraal", "Halvecircel" or "Kwartcircel"
    bool operator==(const Tekenstuk&) const = default;
};
Tekenstuk TekstStuk(int x, int y, const QString& tekst);
Tekenstuk LijnStuk(int x1, int y1, int x2, int y2, int pen);

// The drawing of a post that is no shaped bar, in its row whose top is y.
QList<Tekenstuk> Posttekening(const Post& post, int y, bool duits, int eenheid);

// The drawing of a shaped bar in its row whose top is y.
QList<Tekenstuk> Vormtekening(const QString& figuur, int y);

// ---- totals ------------------------------------------------------------------------------

inline constexpr int AantalSleutels = 131;
// The totals key of a post: the diameter for bars, spirals and arcs (0 when it is not a whole
// number from 1 to 99), 100 sundries, 101-112 the known mesh types, 126 other meshes, 127 fitted
// meshes, 128 supports, 129 construction items.
int Totaalsleutel(const Post& post, const std::array<QString, 13>& nettypes);
// The label of a key in the block; empty for a key that is never printed.
QString Sleutellabel(int sleutel, const std::array<QString, 13>& nettypes);

class Totalen {
public:
    // Adds a printed post: its weight (net or gross as the flag says) and, for a shaped bar,
    // its length in the length unit times its count on its key; its gross weight on the total.
    void Voeg(const Post& post, bool bruto, int eenheid, const std::array<QString, 13>& nettypes);
    void Wis();

    std::array<double, AantalSleutels> gewicht{};
    std::array<double, AantalSleutels> lengte{};
    double brutoTotaal = 0;
};

// The texts of the totals block (heading four times, entries, the "Totaal" line).
QList<Plaatstekst> Totaalteksten(const Totalen& t, bool duits, const std::array<QString, 13>& nettypes);

} // namespace kk::knikkaart
