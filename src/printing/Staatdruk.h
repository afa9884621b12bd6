#pragma once
// The printing of one totals list: one row per schedule with its weights per column, the
// schedules grouped by part, each part on pages of its own and closed by its subtotal and the
// running total, as one job on the printer of role "Lijsten". The older list prints the same
// table over parts and a typed schedule selection, in Dutch only.

#include "core/Posttabel.h"
#include "core/Paginaloop.h"
#include "printing/Staatberekening.h"

#include <QList>
#include <QString>

namespace kk::staten {

struct Staatproject {
    QString numid, omschrijving, aannemer;
    QString netto;  // NETTOJN
};

// One schedule row of a list, with the part it belongs to.
struct Staatregel {
    QString onderdeelnummer, onderdeelomschrijving;
    QString kaartnaam;  // number and description as printed
    qlonglong kaartID = 0;
    QString tekening;   // the older list's head shows the drawing of the page's first schedule
};

struct Staatonderdeel {
    QString numid, omschrijving;
    QList<Staatregel> kaarten;  // the selected schedules, in number order
};

// Reads a schedule's posts for a list: gross weights when bruto, only meshes for the mesh list.
// A table name that is no post table reads nothing. Throws kk::DbFout.
QList<Staatpost> LeesStaatposten(const Posttabel& posttabel, qlonglong kaartID, bool bruto, bool alleenNetten);
// The same for every schedule of the table at once, by schedule ID.
QHash<qlonglong, QList<Staatpost>> LeesStaatpostenPerKaart(const Posttabel& posttabel, bool bruto, bool alleenNetten);

// The head of a list: the project's number, description, contractor and net flag; an empty
// number when the project is gone. Throws kk::DbFout.
Staatproject LeesStaatproject(double projectID);
// The older list's rows: the project's parts numbered van to tm, each with its schedules that
// the selection mask (Vultekens) selects, in number order. Throws kk::DbFout.
QList<Staatonderdeel> LeesOudeStaat(double projectID, const QString& van, const QString& tm, const QString& masker);

class Staatdruk {
public:
    // titel: the list's title in the head; netto: the project's net flag.
    Staatdruk(Staatsoort soort, bool duits, const QString& titel, const QString& netto, const Posttabel& posttabel,
              const Staatproject& project);
    // The older list: the totals list in Dutch over gross weights, with its own head.
    static Staatdruk Oud(const Posttabel& posttabel, const Staatproject& project);

    // Prints the rows, in the order given; a new part begins on a new page. A failed read is
    // reported; the pages printed so far still go out.
    void Druk(const QList<Staatregel>& regels);
    // The older list: every part with selected schedules, closed by its subtotal and total.
    void DrukOud(const QList<Staatonderdeel>& onderdelen);

private:
    // The pages of a run; the head shows the part of the row that regel points at.
    void Bladen(kk::Paginaloop& bladen, const Staatregel* const& regel);
    void Kop(const Staatregel& regel, int blad);
    void Printgewichten(int y, int niveau);
    // Closes the table under its first |regels| rows.
    void Printtotaal(bool metTotaal, int regels);
    void Schemarij(const Staatregel& regel, kk::Paginaloop& bladen);
    void Einde(const kk::Paginaloop& bladen);

    Staatsoort soort;
    bool duits;
    bool oud = false;
    bool bruto;
    QString titel;
    Posttabel posttabel;
    Staatproject project;
    Kolommen kolommen;
    Gewichten gewichten;
    QHash<qlonglong, QList<Staatpost>> posten;  // read once for the whole list
    QString datum, tijd;
};

} // namespace kk::staten
