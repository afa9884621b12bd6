#pragma once
// The shape string of a bar: up to ten segment records of 70 characters, stored over the
// columns DEEL1 to DEEL4 of STAAF and of every post table. This is its one reader and writer.
//
// Positions count characters, never bytes: the degree sign of an angle is one character here
// and two bytes in the database.

#include "core/Opmaak.h"
#include "schema/Kolommen.h"

#include <QList>
#include <QString>
#include <array>

namespace kk {

// Rounding with a half to the even neighbour (2.5 gives 2, 3.5 gives 4), as the prints round.
double RondEven(double x);
// Rounding with a half upwards (121.5 gives 122), as the catalogue editor writes coordinates.
double RondOp(double x);

// The fields of a segment record, in the order of the record.
enum class Veld {
    X1, Y1, X2, Y2,                  // start and end point (circle: left, top, diameter, diameter)
    LengteLinks, LengteBoven,        // length label
    VerloopLinks, VerloopBoven,      // verloop label
    HoekLinks, HoekBoven,            // angle label
    VerticaalLinks, VerticaalBoven,  // vertical auxiliary label "V="
    HorizontaalLinks, HorizontaalBoven, // horizontal auxiliary label "H="
    Lengte, Verloop, Verticaal, Horizontaal,  // values in millimetres, five characters
    Hoek,                            // angle text, five characters
    Hulpmaten,                       // "J", "N", or in a post "j"
    Cirkel,                          // "J" circle, "N" line
    Verloopvlag,                     // "J" or "N"
};

struct Veldplaats {
    int positie;  // first character, counted from 1
    int breedte;
};
Veldplaats Plaats(Veld veld);

// One segment record of 70 characters. It keeps the text itself, so reading and writing one
// field leaves every other character as it stood (a legacy value such as "123,4" stays).
class Figuurdeel {
public:
    static constexpr int Lengte = 70;
    static constexpr int MaxEenheden = 999;   // a three-digit field
    static constexpr int MaxWaarde = 99999;   // a five-character value
    static constexpr int MinWaarde = -9999;

    // A record of the default segment: all coordinates 000, values and angle blank, flags N.
    Figuurdeel();
    // The record text as it stands, filled with blanks or cut to 70 characters.
    explicit Figuurdeel(const QString& record);

    QString Tekst() const { return tekst; }
    bool operator==(const Figuurdeel&) const = default;

    // The raw characters of a field.
    QString Veldtekst(Veld veld) const;
    // Writes the characters of a field, filled with blanks on the right or cut to its width.
    void ZetVeldtekst(Veld veld, const QString& waarde);

    // A three-digit field read as its leading number (units of 10 twips), and in twips.
    int Eenheden(Veld veld) const;
    int Twips(Veld veld) const { return Eenheden(veld) * 10; }
    // Writes a three-digit field with leading zeros. A value outside 0 to 999 would widen the
    // field and shift every later field, so it is held to that range.
    void ZetEenheden(Veld veld, int eenheden);
    // Writes a three-digit field from twips: divided by 10, a half rounding up, held to 0-999.
    void ZetTwips(Veld veld, double twips);

    // A value field read as its leading number (millimetres; blanks read 0).
    double Waarde(Veld veld) const;
    // Writes a value in whole millimetres, right-aligned in five characters (mask "####0"), a
    // half rounding away from zero, held to -9999 to 99999 so that it keeps its width.
    void ZetWaarde(Veld veld, double millimeters);
    void WisWaarde(Veld veld) { ZetVeldtekst(veld, QString()); }

    // The angle text as stored (five characters) and its number, sign included (+90° reads 90).
    QString Hoektekst() const { return Veldtekst(Veld::Hoek); }
    double Hoek() const { return modAlgemeen::Val(Hoektekst()); }
    // Left-aligned, filled with blanks, cut to five characters (+22.5° is stored +22.5).
    void ZetHoektekst(const QString& hoek) { ZetVeldtekst(Veld::Hoek, hoek); }
    // Characters 64-66 read "90°": a bend of plus or minus 90 degrees.
    bool IsRechteHoek() const;

    QChar Vlag(Veld veld) const { return tekst.at(Plaats(veld).positie - 1); }
    void ZetVlag(Veld veld, QChar vlag);
    bool IsCirkel() const { return Vlag(Veld::Cirkel) == QLatin1Char('J'); }

    // Point coordinates in twips.
    int X1() const { return Twips(Veld::X1); }
    int Y1() const { return Twips(Veld::Y1); }
    int X2() const { return Twips(Veld::X2); }
    int Y2() const { return Twips(Veld::Y2); }

private:
    QString tekst;
};

// What a drawing gives for one segment, in twips, before it becomes a record.
struct Segmentgegevens {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line (for a circle: see cirkel)
    bool cirkel = false;
    double cirkelLinks = 0, cirkelBoven = 0, cirkelDiameter = 0;
    // Label boxes, top-left corners: length, verloop, angle, vertical and horizontal auxiliary.
    std::array<double, 5> labelLinks{}, labelBoven{};
    QString hoektekst;
    bool hulpmaten = false;  // the segment may carry auxiliary dimensions
};

// The record the catalogue editor writes for a drawn segment: coordinates rounded, values
// blank, the angle text, flags "J"/"N", verloop flag "N".
Figuurdeel SchrijfCatalogusdeel(const Segmentgegevens& s);

// The shape string: the records back to back.
class Vormfiguur {
public:
    static constexpr int Opslaglengte = schema::Figuurtekstlengte;
    static constexpr int MaxDelen = 10;

    Vormfiguur() = default;
    // A loaded text: blanks at both ends are dropped.
    explicit Vormfiguur(const QString& tekst);
    // The four columns as the database returns them, joined by schema::FiguurUitKolommen (each
    // filled to its width) and trimmed.
    static Vormfiguur UitKolommen(const QString& deel1, const QString& deel2, const QString& deel3,
                                  const QString& deel4);
    static Vormfiguur UitDelen(const QList<Figuurdeel>& delen);

    QString Tekst() const { return tekst; }
    bool IsLeeg() const { return tekst.isEmpty(); }
    bool operator==(const Vormfiguur&) const = default;

    // The length divided by 70, rounded to the nearest whole number (a half to even).
    int AantalDelen() const;
    // Record k (from 1): characters 70k-69 to 70k, filled with blanks when the text is short.
    Figuurdeel Deel(int k) const;
    QList<Figuurdeel> Delen() const;
    // Replaces record k (1 to 10); a record beyond the end is added after blank records.
    void ZetDeel(int k, const Figuurdeel& deel);

    // Exactly Opslaglengte characters: the text filled with blanks, or cut.
    QString Opslagtekst() const;
    // Characters 1-210, 211-420, 421-630 and 631-700 of the stored text, for DEEL1 to DEEL4.
    std::array<QString, 4> Kolommen() const;

private:
    QString tekst;
};

// The text between blanks at both ends removed (blanks only, as the database pads them).
QString ZonderBlanco(const QString& tekst);

} // namespace kk
