#pragma once
// The weight totals of the machine-file form: the weight per diameter class, of auxiliary
// reinforcement, meshes, supports and sundries and the total, per schedule, with the subtotal
// of each part and an overall total, printed in landscape; and the selected weight of the
// form's grid. No control of the form starts them.

#include "core/Posttabel.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <array>
#include <optional>

namespace kk { class DbVerbinding; }

namespace kk::machine {

// Classes 8 to 20 are the diameters 6 to 40, then auxiliary reinforcement, meshes, supports,
// sundries and the total.
inline constexpr int EersteKlasse = 8;
inline constexpr int Hulpwapening = 21, Netten = 22, Supporten = 23, Diversen = 24, Totaal = 25;
inline constexpr int AantalKlassen = 26;
inline constexpr int Kolommen = Totaal - EersteKlasse + 1;

// The ten-character heading of a class.
QString Klassekop(int klasse);

struct Gewichtpost {
    QString soort, hulpwap, diameter;
    double gewicht = 0;
};
// The class of a post: the kind first, then the diameter text, and a post of auxiliary
// reinforcement goes there whatever its kind. -1 for a bar of another diameter than the
// thirteen: its weight counts only in the total.
int Klasse(const Gewichtpost& post);

// Row 0 the current schedule, row 1 the subtotal of the current part, row 2 the total.
using Gewichtrij = std::array<double, AantalKlassen>;
using Gewichtentabel = std::array<Gewichtrij, 3>;

// Adds the posts of one schedule to row 0 and sets its total.
void Gewichtentellen(Gewichtentabel& tabel, const QList<Gewichtpost>& posten);

// The posts of the schedules, by schedule ID, in one statement over the project's post table;
// the net or gross weight as the project's net flag says. Throws DbFout.
QMap<qint64, QList<Gewichtpost>> LeesGewichtposten(DbVerbinding& verbinding, qint64 projectID, bool netto,
                                                 const QList<qint64>& knikkaarten);

// The schedule and weight of the posts of the post table by their IDs, in one statement.
// Nothing for a name that is no post table. Throws DbFout.
struct Postgewicht {
    qint64 knikkaartID = 0;
    double gewicht = 0;
};
QMap<qint64, Postgewicht> LeesPostgewichten(DbVerbinding& verbinding, const Posttabel& posttabel, bool netto,
                                          const QList<qint64>& posten);

struct Projectgegevens {
    QString nummer, omschrijving, aannemer;
    bool netto = true;  // NETTOJN other than "N"
};
// None when the project is not there. Throws DbFout.
std::optional<Projectgegevens> LeesProject(DbVerbinding& verbinding, qint64 projectID);

// The selected weight of the grid: every row's weight counts in the total, a selected row's
// also in the selection.
struct Gewichtregel {
    double gewicht = 0;
    bool geselecteerd = false;
};
struct Telling {
    double totaal = 0, geselecteerd = 0;
    int aantal = 0;  // selected rows
};
Telling Telgewichten(const QList<Gewichtregel>& regels);
// "Geselecteer ", the selected weight, " van ", the total weight and "kg".
QString Selectietekst(const Telling& telling);

// One schedule line of the print, in the order of the grid.
struct Selectieregel {
    QString onderdeelnummer, onderdeelomschrijving;
    QString tekst;  // the schedule's number and description
    qint64 knikkaartID = 0;
};

struct Gewichtenafdruk {
    Projectgegevens project;
    QString firmaregel;
    QDateTime moment;
    QList<Selectieregel> regels;
    QMap<qint64, QList<Gewichtpost>> posten;  // by schedule ID
};

// The print itself, on the program's printer within a job the caller began: a page heading,
// one line per schedule, a part's subtotal and the running total at every change of part
// (which begins a new page), a carried subtotal where a page is full, and the final totals.
class Gewichtenlijst {
public:
    int oorsprong = 4000;  // x of the first class column
    int kolombreedte = 650;
    QString masker = QStringLiteral("####0.0");

    Gewichtentabel tabel{};
    int n = 0;        // lines in the current table
    int pagina = 0;

    void Druk(const Gewichtenafdruk& afdruk);

    // The values of row |rij| in the class columns at y; rows 0 and 1 roll into the next row.
    void Printgewichten(int y, int rij);
    // The rule below the lines, the subtotal (with alles rolled into the total, and the total
    // below it), the column rules and the box of the table.
    void Printtotaal(bool alles);

private:
    void Kop(const Gewichtenafdruk& afdruk, const Selectieregel& regel);
    int Einde() const { return oorsprong + Kolommen * kolombreedte; }
    QString Waarde(double w) const;
};

} // namespace kk::machine
