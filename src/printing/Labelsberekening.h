#pragma once
// The bundle labels apart from the printer: where a label stands on its sheet, the words and
// lines of a label in both languages, the company variants, and the figure of a post that is
// no shaped bar. Nothing here draws, opens a window or touches the database.

#include "printing/Knikkaartberekening.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace kk { class Recordset; }

namespace kk::labels {

using kk::knikkaart::Plaatstekst;
using kk::knikkaart::Tekenstuk;

// ---- the company variants ----------------------------------------------------------------

// Which companies get which label. Kept per installation (see Labelsinstellingen).
struct Labelvarianten {
    // A company whose number begins with one of these four-character prefixes gets the compact
    // label and a dialog without the machine filter.
    QStringList compactePrefixen{QStringLiteral("V863")};
    // A company with one of these numbers gets the drawing number in place of the creation date.
    QStringList tekeningnummerFirmas{QStringLiteral("V8635")};
};

// Both compare exactly, in the same case.
bool IsCompact(const QString& firmanummer, const Labelvarianten& v);
bool MetTekeningnummer(const QString& firmanummer, const Labelvarianten& v);

// ---- places on the sheet -----------------------------------------------------------------

enum class Formaat { EenXDrie, TweeXVier };

// Labels on one sheet: 3 or 8.
int LabelsPerBlad(Formaat f);

// The shift of a printer on the port "CPW2:": (290, 240); any other port (0, 0).
QPoint Poortverschuiving(const QString& poort);

// The top left corner of label n (1 to LabelsPerBlad) on a page of breedte x hoogte twips,
// worked out in floating point and rounded to a whole twip with a half to the even twip.
QPoint Labelplaats(int n, Formaat f, double breedte, double hoogte, QPoint verschuiving = {});

// ---- the lines of a label ----------------------------------------------------------------

struct Labelwoorden {
    QString proj, od, knkt, post, las;
    QString diam, aantal, lengte;
    QString opmerking, bestemming, bestemmingCompact;
    QString leverdatum, aanmaakdatum, tekening;
};
const Labelwoorden& WoordenVoor(bool duits);

// The post columns a label reads: those of the print and KLENGTE.
struct Labelpost {
    QString numid, diameter, aantal, bestemming, opmerking, figuur, soort, las;
    double klengte = 0;
};
Labelpost LeesLabelpost(const kk::Recordset& r, const kk::knikkaart::Postkolommen& k);

// The cut length as a label shows it: empty for 0, otherwise in the length unit in its shortest
// decimal form with a point (1234 with unit 10: "123.4").
QString Kniplengte(double klengte, int eenheid);

// Lines 1 and 2 (the project and the part line), fixed for a run; cut to 44 characters.
QString Projectregel(const QString& prnaam, bool duits);
QString Onderdeelregel(const QString& odnaam, bool duits);
// Line 3, per schedule: its number in a field of nummerbreedte characters and its description.
QString Knikkaartregel(const kk::knikkaart::Kaart& kaart, int nummerbreedte, bool duits);
// The last line, per schedule: delivery date and creation date, or the drawing number.
QString Datumregel(const kk::knikkaart::Kaart& kaart, bool duits, bool tekeningnummer);
// Line 6: diameter, count and cut length.
QString Maatregel(const Labelpost& post, int eenheid, bool duits);

// What a label's lines depend on besides the post.
struct Labelkop {
    QString regel1, regel2, regel3, datumregel;
    bool duits = false;
    bool compact = false;
    int eenheid = 1;
};

// The lines of one label whose origin is (x, y). The first carries the size 9, which then holds
// for the whole job; an empty weld line is left out.
QList<Plaatstekst> Labelregels(const Labelkop& kop, const Labelpost& post, int x, int y);

// ---- the figure ----------------------------------------------------------------------------

// The figure origin of a label at (x, y).
inline QPoint Figuuroorsprong(int x, int y) { return {x + 900, y + 900}; }

// The figure of a post that is no shaped bar, from the figure origin (x0, y0): the pictures of a
// spiral and the arcs with their values, the sketch of a mesh, the box of a support or
// construction item; nothing for a sundry. kind is the printed kind (Drukssoort).
QList<Tekenstuk> Figuurstukken(int x0, int y0, const QString& soort, const QString& figuur, const QString& diameter,
                               bool duits, int eenheid);

// The scale a label prints a picture at: the spiral an eighth, the arcs a quarter.
double Plaatjesschaal(const QString& naam);

} // namespace kk::labels
