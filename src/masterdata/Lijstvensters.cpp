/*
 * Fills the list windows of diameters, meshes, projects and schedules through the shared Opdracht,
 * Resultaat and Verbinding. Each Geladen runs the base load, sets the width and captions, opens
 * its statement on Resultaat, writes rows from grid row 1 and closes the result. The project and
 * schedule windows take their from- and to-number from LijstBereik, which a range dialog sets
 * before it creates the window. The schedule window builds each schedule's line itself, looking up
 * the waybill state per row. It then sorts the lines, fills the hidden list and colours the grid
 * rows.
 */
#include "masterdata/Lijstvensters.h"

#include "core/Globalen.h"
#include "core/Opmaak.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "masterdata/Lijsten.h"
#include "masterdata/Rooster.h"

#include <QListWidget>
#include <QTableWidget>

using namespace modKnikkaarten;
using namespace kk::stamtabellen;

namespace {

// Fills the grid from row 1 with the cells a row of the table gives.
template <class Cellen>
void VulUitTabel(kk::Lijstvenster* venster, const QString& opdracht, Cellen cellen)
{
    try {
        // Statement and result are both shared. A failed open is reported and returns before the
        // grid is sized.
        Opdracht = opdracht;
        Resultaat.Open(Verbinding, Opdracht);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    // The grid gets RecordCount rows plus the caption row, so 12 records give 13 rows.
    venster->ZetAantalRijen(Resultaat.RecordCount() + 1);
    int r = 1;
    for (Resultaat.MoveFirst(); !Resultaat.Eof(); Resultaat.MoveNext(), ++r) {
        QList<QVariant> rij;
        // Every column of the current record is copied by position into rij for cellen to read.
        for (int k = 0; k < Resultaat.Kolommen(); ++k) rij << Resultaat.Veld(k);
        const QStringList c = cellen(rij);
        for (int k = 0; k < c.size(); ++k) venster->ZetTekst(r, k, c[k]);
    }
    Resultaat.Close();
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
    ZetVertaaldeKolommen(Diameterkolommen().mid(0, AantalDiameterkolommen()));
    // Rows arrive in NUMID order, and Diametercellen turns each row's values into its shown cells.
    VulUitTabel(this, QStringLiteral("select * from DIAMETER order by NUMID"), Diametercellen);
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
    VulUitTabel(this, QStringLiteral("select * from NET order by NUMID"), Netcellen);
}

frmLijstProjecten::frmLijstProjecten(QWidget* ouder)
    : kk::Lijstvenster(QStringLiteral("frmLijstProjecten"), QStringLiteral("Projectenlijst"), ouder)
{
}

void frmLijstProjecten::Geladen()
{
    kk::Lijstvenster::Geladen();
    // The from- and to-number are read back from LijstBereik, as the range dialog left it.
    const auto [van, tm] = LeesBereik10(LijstBereik);
    ZetVensterBreedte(11000);
    ZetVertaaldeKolommen(Projectkolommen());
    ZetAantalRijen(2);
    try {
        Opdracht = Projectenopdracht();
        // The two numbers bind the statement's two parameters, from-number first.
        Resultaat.Open(Verbinding, Opdracht, {van, tm});
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    // With no records, the grid keeps the caption row and one empty row.
    if (Resultaat.RecordCount() > 0) ZetAantalRijen(Resultaat.RecordCount() + 1);
    int r = 1;
    for (Resultaat.MoveFirst(); !Resultaat.Eof(); Resultaat.MoveNext(), ++r)
        for (int k = 0; k < 3; ++k) ZetTekst(r, k, Resultaat.Tekst(k + 1));
    Resultaat.Close();
}

frmLijstKnikkaarten::frmLijstKnikkaarten(QWidget* ouder)
    : kk::Lijstvenster(QStringLiteral("frmLijstKnikkaarten"), QStringLiteral("Knikkaarten lijst"), ouder)
{
    Lijst = new QListWidget(this);
    Lijst->setObjectName(QStringLiteral("Lijst"));
    Lijst->hide();
}

void frmLijstKnikkaarten::Geladen()
{
    kk::Lijstvenster::Geladen();
    const auto [van, tm] = LeesProjectbereik(LijstBereik, ParameterW1[0]);
    ZetVensterBreedte(11900);
    QStringList regels;
    try {
        Opdracht = Knikkaartenopdracht();
        Resultaat.Open(Verbinding, Opdracht, {van, tm});
        // After one failed waybill lookup, no later row queries its waybill, so their state stays
        // 0.
        bool gemeld = false;
        for (Resultaat.MoveFirst(); !Resultaat.Eof(); Resultaat.MoveNext()) {
            Knikkaartgegevens k;
            // Fields are read by position 0 to 10, with 7 skipped, so the statement's column order
            // must match these indexes.
            k.knikkaart = Resultaat.Tekst(0);
            k.knikkaartnaam = Resultaat.Tekst(1);
            k.gewicht = Resultaat.Getal(2);
            k.onderdeel = Resultaat.Tekst(3);
            k.onderdeelnaam = Resultaat.Tekst(4);
            k.project = Resultaat.Tekst(5);
            k.projectnaam = Resultaat.Tekst(6);
            k.nota = Resultaat.Getal(8);
            k.bon = Resultaat.Getal(9);
            k.vrachtbrief = Resultaat.Tekst(10);
            // Only schedules with a waybill look up its BEWERKING; the others keep state 0.
            if (!k.vrachtbrief.isEmpty() && !gemeld) {
                try {
                    // The looked-up value is converted with Val and cast to int to give the state.
                    k.status = int(modAlgemeen::Val(
                        modAlgemeen::LeesVeld(QStringLiteral("VRACHTBRIEF"), QStringLiteral("BEWERKING"), k.vrachtbrief)));
                } catch (const kk::DbFout& f) {
                    // Reported once; the schedules then show without a waybill state.
                    MeldFout(f);
                    gemeld = true;
                }
            }
            regels << Knikkaartregel(k);
        }
        Resultaat.Close();
    } catch (const kk::DbFout& f) {
        // A failure in the select ends the reading. The lines gathered so far are still sorted and
        // shown.
        MeldFout(f);
    }
    // Sorting brings each project's and part's lines together, which the grouping in
    // Knikkaartrijen relies on.
    SorteerRegels(regels);
    Lijst->clear();
    Lijst->addItems(regels);

    ZetVertaaldeKolommen(Knikkaartkolommen().mid(0, 4));
    const QList<Knikkaartrij> rijen = Knikkaartrijen(regels);
    // One grid row per schedule row, plus the caption row.
    ZetAantalRijen(int(rijen.size()) + 1);
    for (int i = 0; i < rijen.size(); ++i) {
        const Knikkaartrij& r = rijen[i];
        ZetTekst(i + 1, 0, r.project);
        ZetTekst(i + 1, 1, r.onderdeel);
        ZetTekst(i + 1, 2, r.knikkaart);
        ZetTekst(i + 1, 3, r.gewicht);
        // A state without a colour of its own (a subsequent delivery) stays white.
        QColor kleur = r.status >= 0 && r.status <= 2 ? kk::VbKleur(Bewerkingskleuren[r.status]) : QColor(Qt::white);
        ZetRijkleur(i + 1, kleur);
    }
}

// std::max keeps the current cell off caption row 0, and off -1 when no row is current.
void frmLijstKnikkaarten::KopGeklikt(int kolom) { Grid->setCurrentCell(std::max(1, Grid->currentRow()), kolom); }
