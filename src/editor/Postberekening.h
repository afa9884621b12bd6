#pragma once
// Lengths, cut lengths and weights of one post, apart from the screen.

#include <QString>
#include <array>

namespace modKnikkaarten {

// Weight in kg of `aantal` straight bars of the given diameter (mm) and length (cm). A zero
// specific weight becomes 0.008, also in the caller's variable.
double BerekenGewicht(int diameter, double lengte, double& soortgewicht, int aantal);
// Length deduction of one bend, in centimetres.
double BerekenBuigkorrektie(int hoek, double doorn, double korrektie);

} // namespace modKnikkaarten

namespace kk::editor {

inline constexpr double Pi = 3.14159265358979;
inline constexpr double HalfPi = 1.570796326794895;
inline constexpr double KwartPi = 0.7853981633974475;
inline constexpr double StandaardSoortgewicht = 0.008;
inline constexpr double Spiraalfactor = 1.045;

// Number of taper steps of a count text: the factor after "*" (or the whole count), less 1.
int Verlopen(const QString& aantal);
// The DIAMETER key of a diameter field: its whole text without blanks, right-aligned in 2
// characters. Never a piece of the text: "1412" is looked up as "1412", not as "12".
QString DiameterSleutel(const QString& diameterveld);
// The table the type box of a post kind is looked up in: "DIAMETER" for a shaped bar, "NET",
// "SUPPORT" or "CONSTRUCTIE"; empty for the kinds whose type is not looked up.
QString Typetabel(const QString& soort);
// The key of the type box's look-up in that table: the whole text the post will store.
QString Typesleutel(const QString& tabel, const QString& tekst);
// The diameter of a diameter field as a whole number.
int Diameterwaarde(const QString& diameterveld);
// The kinds whose diameter is typed but not looked up in DIAMETER: spiral, half and quarter
// circle.
bool DiameterZonderTabel(const QString& soort);
// A diameter such a post can be weighed by: digits only, blanks around them aside, above 0.
// Letters, signs, a decimal comma or nothing at all would weigh the post as nothing.
bool IsGeheleDiameter(const QString& diameterveld);

// What the computation reads from the post on the screen.
struct Postgegevens {
    QString soort;          // PostSoort
    QString vormfiguur;     // shape string or short record
    QString aantal;         // box 405
    QString diameter;       // box 403
    QString soortgewicht;   // box 17, with a decimal comma
    double doorn = 0;       // mandrel of the diameter look-up
    double korrektie = 0;   // correction of the diameter look-up
    int eenheid = 1;        // length unit: 1 mm, 10 cm
    bool duits = false;
    // Shape grid cells per segment 1 to 10, in display units.
    std::array<QString, 11> lengteCel, verloopCel, hoekCel;
    QString eenheidsgewicht;   // box 404
    QString lengteveld;        // box 409
    QString spiraalDiameter;   // box 701
    QString spiraalSpoed;      // box 703
    QString spiraalWindingen;  // box 704
    QString halveCirkel;       // box 710
    QString kwartLengte;       // box 720
};

struct Postwaardes {
    double egewicht = 0, lengte = 0, klengte = 0, klengte2 = 0, bgewicht = 0, ngewicht = 0;
    bool metOpmerking = false;  // a tapered shaped bar replaces the remark
    QString opmerking;
};

Postwaardes BerekenPost(const Postgegevens& post);

// The taper remark of a tapered bar whose longest and shortest pieces differ by `verschil` mm.
QString Verloopopmerking(double verschil, int stappen, int eenheid, bool duits);

// The six results as the post fields show them.
struct Posttekst {
    QString egewicht, lengte, klengte, klengte2, bgewicht, ngewicht;  // boxes 404, 409 to 413
};
Posttekst ToonWaardes(const Postwaardes& w, int eenheid);
// The display mask of the length fields 409 to 411.
QString Lengtemasker(int eenheid);

} // namespace kk::editor
