/*
 * Fills the diameter, mesh, project and schedule list windows when they load, writing rows from
 * the lijsten functions into the grid from row 1 on, with row 0 left for the captions. Each
 * Geladen first runs the base Lijstvenster::Geladen, then sets the width and the translated
 * captions, and then reads. The project and schedule windows read the range they were constructed
 * with. The schedule window also keeps its sorted lines in a hidden list widget and colours each
 * grid row by its waybill state.
 */
#include "core/Database.h"
#include "lists/frmLijsten.h"

#include "core/Globalen.h"
#include "core/Opmaak.h"
#include "core/modKnikkaarten.h"
#include "lists/Lijsten.h"
#include "core/Bereikvenster.h"

#include <QListWidget>
#include <QTableWidget>

using namespace modKnikkaarten;
using namespace kk::lijsten;

namespace {

// Fills the grid from row 1 with the rows a plain function reads.
template <class Lezen> void Vul(kk::Lijstvenster* venster, Lezen lezen)
{
    QList<QStringList> rijen;
    try {
        // The read runs inside the try, so a kk::DbFout is reported and the function returns
        // before the row count changes.
        rijen = lezen();
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    // The grid gets one row more than there are data rows, for the caption row. For example, 5
    // diameters give 6 grid rows.
    venster->ZetAantalRijen(int(rijen.size()) + 1);
    for (int r = 0; r < rijen.size(); ++r)
        for (int k = 0; k < rijen[r].size(); ++k) venster->ZetTekst(r + 1, k, rijen[r][k]);
}

} // namespace

frmLijstDiameters::frmLijstDiameters(QWidget* ouder)
    : kk::Lijstvenster(QStringLiteral("frmLijstDiameters"), QStringLiteral("Diameterlijst"), ouder)
{
}

void frmLijstDiameters::Geladen()
{
    kk::Lijstvenster::Geladen();
    ZetVensterBreedte(11900);
    // mid(0, n) keeps the first n specs: all 10, or only 6 when the stock columns are left out.
    ZetVertaaldeKolommen(Diameterkolommen().mid(0, AantalDiameterkolommen()));
    // Diameterrijen is passed as a plain function, and Vul calls it with no arguments.
    Vul(this, Diameterrijen);
}

frmLijstNetten::frmLijstNetten(QWidget* ouder)
    : kk::Lijstvenster(QStringLiteral("frmLijstNetten"), QStringLiteral("Nettenlijst"), ouder)
{
}

void frmLijstNetten::Geladen()
{
    kk::Lijstvenster::Geladen();
    ZetVensterBreedte(11900);
    ZetVertaaldeKolommen(Netkolommen().mid(0, AantalNetkolommen()));
    Vul(this, Netrijen);
}

frmLijstProjecten::frmLijstProjecten(const kk::Lijstbereik& bereik, QWidget* ouder)
    : kk::Lijstvenster(QStringLiteral("frmLijstProjecten"), QStringLiteral("Projectenlijst"), ouder), bereik(bereik)
{
}

void frmLijstProjecten::Geladen()
{
    kk::Lijstvenster::Geladen();
    // The range is the one given at construction. A window opened by name gets the empty default
    // range.
    const auto& [van, tm] = bereik;
    ZetVensterBreedte(11000);
    ZetVertaaldeKolommen(Projectkolommen());
    // The grid is sized before the read, so a failed read still shows the caption row and one
    // empty row.
    ZetAantalRijen(2);
    QList<QStringList> rijen;
    try {
        rijen = Projectrijen(van, tm);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    // A range without projects keeps its one empty row.
    if (!rijen.isEmpty()) ZetAantalRijen(int(rijen.size()) + 1);
    for (int r = 0; r < rijen.size(); ++r)
        for (int k = 0; k < 3; ++k) ZetTekst(r + 1, k, rijen[r][k]);
}

frmLijstKnikkaarten::frmLijstKnikkaarten(const kk::Lijstbereik& bereik, QWidget* ouder)
    : kk::Lijstvenster(QStringLiteral("frmLijstKnikkaarten"), QStringLiteral("Knikkaarten lijst"), ouder), bereik(bereik)
{
    // The widget is created in the constructor so that Geladen can clear and refill it.
    Lijst = new QListWidget(this);
    Lijst->setObjectName(QStringLiteral("Lijst"));
    Lijst->hide();
}

void frmLijstKnikkaarten::Geladen()
{
    kk::Lijstvenster::Geladen();
    const auto& [van, tm] = bereik;
    ZetVensterBreedte(11900);
    QStringList regels;
    try {
        // The lines come back already sorted, so the hidden list and the grid follow the same text
        // order.
        regels = Knikkaartregels(van, tm);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
    Lijst->clear();
    Lijst->addItems(regels);

    // Only the first four of the eight specs become grid columns.
    ZetVertaaldeKolommen(Knikkaartkolommen().mid(0, 4));
    // A project and a part are named only on their first row.
    const QList<Knikkaartrij> rijen = Knikkaartrijen(regels);
    QList<QStringList> teksten;
    QList<QColor> kleuren;
    teksten.reserve(rijen.size());
    kleuren.reserve(rijen.size());
    for (const Knikkaartrij& r : rijen) {
        teksten << QStringList{r.project, r.onderdeel, r.knikkaart, r.gewicht};
        // A state without a colour of its own (a subsequent delivery) stays white.
        kleuren << (r.status >= 0 && r.status <= 2 ? kk::VbKleur(Bewerkingskleuren[r.status]) : QColor(Qt::white));
    }
    // teksten and kleuren are built in step, one entry per schedule row, and handed to VulRijen
    // together.
    VulRijen(teksten, kleuren);
}

// std::max keeps the current cell off caption row 0, and off -1 when no row is current, while the
// column follows the click.
void frmLijstKnikkaarten::KopGeklikt(int kolom) { Grid->setCurrentCell(std::max(1, Grid->currentRow()), kolom); }
