#pragma once
// The totals lists apart from the printer and the screen: the weight of a schedule per list
// kind (the selection grid), the buckets a post counts in for each list, the columns of each
// list, the three levels of weights (schedule row, part subtotal, running total) and the
// schedule selection typed as text. Nothing here draws or opens a window; the database is
// only read by the functions that say so.

#include <QHash>
#include <QList>
#include <QString>
#include <array>

namespace kk::staten {

// The post columns the totals read: kind, auxiliary flag, the weight (net or gross as the list
// asks), bend code, weld flag, cut code and diameter or type.
struct Staatpost {
    QString soort, hulpwap, buigbew, las, knipbew, diameter;
    double gewicht = 0;
};

// ---- the selection grid -----------------------------------------------------------------

// Weights per list kind of one schedule, elements 4 to 9: cut list, cut list of the stirrup
// automat, cut list of the bending machine, weld list, meshes, supports. A post may count in
// several elements at once.
using Soortgewichten = std::array<double, 11>;
Soortgewichten TelSoorten(const QList<Staatpost>& posten);

// The schedule text of the grid: number padded to the number width plus one, description,
// the whole cut or padded to 100 characters, then the ID with a leading blank.
QString Kaarttekst(const QString& numid, const QString& omschrijving, qlonglong id, int nummerbreedte);
// The ID behind the hundredth character; 0 when there is none.
qlonglong KaartID(const QString& kaarttekst);
// Characters 1 to 100, trimmed: what the list prints for the schedule.
QString Kaartnaam(const QString& kaarttekst);

// Reads the kind, auxiliary flag, weight, bend code, weld flag and cut code of a schedule's
// posts. An empty flag is read from the project first and handed back. A table name that is
// no post table reads nothing. Throws kk::DbFout.
QList<Staatpost> LeesSoortposten(double projectID, double kaartID, QString& netto);
// The same for every schedule of the project at once, by schedule ID.
QHash<qlonglong, QList<Staatpost>> LeesSoortpostenPerKaart(double projectID, QString& netto);

// One schedule of the grid with its part, as the project holds them.
struct Gridkaart {
    QString deelnummer, deelomschrijving;
    qlonglong id = 0;
    QString numid, omschrijving;
    double gewicht = 0;  // KNIKKAART.GEWICHT
};
// Every schedule of the project, by part number and schedule number. Throws kk::DbFout.
QList<Gridkaart> LeesGridkaarten(double projectID);

// ---- the lists ---------------------------------------------------------------------------

enum Staatsoort { Totaalstaat = 0, Diameterstaat = 1, Nettenstaat = 2 };

inline constexpr int AantalEmmers = 26;
// Bucket 1 is where the diameter list puts what it does not show; it is neither printed nor
// totalled.
inline constexpr int Restemmer = 1;

// The bucket a post counts in for a list; nettypes holds the twelve mesh types at 1 to 12.
int Emmer(Staatsoort soort, const Staatpost& post, const std::array<QString, 13>& nettypes);
// The bucket that holds the sum of a schedule's other buckets.
int Totaalemmer(Staatsoort soort);

// The value columns of a list: where their rules and values stand, their captions and the
// bucket each shows (-1: a column without values).
struct Kolommen {
    int aantal = 0;
    int start = 4500;         // the first column's rule stands 100 further
    int breedte = 880;
    int rechts = 0;           // the table's right edge
    QString koppen;           // ten characters a column
    std::array<int, 14> emmer{};
    bool liggend = false;

    int Regel(int c) const { return start + 100 + breedte * c; }
    int Tekst(int c) const { return start + 150 + breedte * c; }
    QString Kop(int c) const { return koppen.mid(10 * c, 10); }
};
Kolommen KolommenVan(Staatsoort soort, bool duits, const std::array<QString, 13>& nettypes);
// The older list: the totals list's six columns, 1000 twips apart, to the right edge 10600.
Kolommen OudeKolommen();

// The rows a page holds before it is closed: 65 in portrait, 43 in landscape.
inline int Regelgrens(Staatsoort soort) { return soort == Totaalstaat ? 64 : 42; }

// The three levels of a list: 0 the schedule row, 1 the part's subtotal, 2 the running total.
class Gewichten {
public:
    // Counts a schedule's posts into level 0 and sets its total bucket.
    void Tel(Staatsoort soort, const QList<Staatpost>& posten, const std::array<QString, 13>& nettypes);
    // The values a row of the given level prints, column by column (empty where a column has
    // no values). Level -1 reads the subtotal without rolling it up. Levels 0 and 1 roll what
    // they print into the next level and clear it.
    QList<QString> Rij(const Kolommen& k, int niveau);
    double Waarde(int niveau, int emmer) const { return w[niveau][emmer]; }
    void Wis();

private:
    std::array<std::array<double, AantalEmmers>, 3> w{};
};

// A weight as the lists print it: "######0.00", right-aligned in ten characters.
QString Lijstgetal(double waarde);
// A weight as the selection grid shows it: "#####0.00", right-aligned in nine characters.
QString Gridgetal(double waarde);

// ---- the older list ----------------------------------------------------------------------

// The selection mask of a typed schedule selection: 9999 characters, position n "1" when
// schedule n is selected. Empty selects all. Numbers are separated by "," and a "-" between
// two numbers selects the range between them; an open "-" runs from 1 or to 9999. Numbers
// outside 1 to 9999 select nothing.
QString Vultekens(const QString& selectie);
// Is the schedule with this number selected by the mask?
bool Geselecteerd(const QString& masker, const QString& numid);

} // namespace kk::staten

namespace modKnikkaarten {

// One schedule's weights per list kind, written by TelGewichten.
inline kk::staten::Soortgewichten Staatgewichten{};
// Fills Staatgewichten for one schedule; an empty flag is read from the project and handed
// back. Throws kk::DbFout.
void TelGewichten(double projectID, double kaartID, QString& netto);

} // namespace modKnikkaarten
