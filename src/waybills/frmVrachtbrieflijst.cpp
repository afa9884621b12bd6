/*
 * The range dialog lays out its two waybill-number fields in twips and gives its base class the
 * rules for them: how the range is made, what each field starts with, how a partial entry is
 * completed and what counts as number input. MaakLijst turns an accepted range into a
 * frmLijstVrachtbrieven. That list, once loaded, asks for the rows of its range and writes them
 * into the grid from row 1 on, or reports the database error and keeps its one empty row.
 */
#include "core/Database.h"
#include "waybills/frmVrachtbrieflijst.h"

#include "core/Globalen.h"
#include "core/Twips.h"
#include "core/modKnikkaarten.h"
#include "core/Bereikvenster.h"
#include "waybills/Vrachtbrieflijst.h"
#include "waybills/Vrachtbriefnummer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using kk::Twips::NaarPixels;
using namespace kk::vrachtbrieven;

frmVrachtbrieflijst::frmVrachtbrieflijst(QWidget* ouder)
    : Lijstbereikvenster(QStringLiteral("frmVrachtbrieflijst"), QStringLiteral("Vrachtbrieven lijst"), false, ouder)
{
    // labels[0] is empty so that k can index Label and Tekst directly; the two rows sit 360 twips
    // apart, at y 360 and 720.
    const char* labels[] = {"", "Van vrachtbrief", "T/m vrachtbrief"};
    for (int k = 1; k <= 2; ++k) {
        const int y = k * 360;
        Label[k]->setText(QString::fromLatin1(labels[k]));
        Label[k]->setGeometry(NaarPixels(60), NaarPixels(y), NaarPixels(1320), NaarPixels(285));
        Tekst[k]->setGeometry(NaarPixels(1440), NaarPixels(y), NaarPixels(1455), NaarPixels(285));
        Tekst[k]->setToolTip(QStringLiteral("JJJJMM/VVVV"));
    }
    cmdCancel->setGeometry(NaarPixels(360), NaarPixels(1200), NaarPixels(1215), NaarPixels(345));
    cmdOK->setGeometry(NaarPixels(1680), NaarPixels(1200), NaarPixels(1215), NaarPixels(345));
    // The size is fixed in twips like the layout, 3000 by 1755.
    setFixedSize(NaarPixels(3090 - 90), NaarPixels(1200 + 900 - 345));
}

kk::Lijstbereik frmVrachtbrieflijst::Bereik(const QString& van, const QString& tm) const { return kk::Bereik10(van, tm); }

QWidget* frmVrachtbrieflijst::MaakLijst(const kk::Lijstbereik& bereik) const { return new frmLijstVrachtbrieven(bereik); }

QString frmVrachtbrieflijst::Beginwaarde(int k) const
{
    // Field 1 starts from the normalized form of 1 and field 2 from that of 9999.
    return modKnikkaarten::NormaliseerVrachtbriefnummer(k == 1 ? QStringLiteral("1") : QStringLiteral("9999"));
}

QString frmVrachtbrieflijst::Aanvullen(int k, const QString& tekst) const { return Vrachtbriefgrens(k, tekst); }

bool frmVrachtbrieflijst::IsNummervorm(const QString& tekst) const { return IsVrachtbriefinvoer(tekst); }

frmLijstVrachtbrieven::frmLijstVrachtbrieven(const kk::Lijstbereik& bereik, QWidget* ouder)
    : kk::Lijstvenster(QStringLiteral("frmLijstVrachtbrieven"), QStringLiteral("Vrachtbrieven lijst"), ouder), bereik(bereik)
{
}

void frmLijstVrachtbrieven::Geladen()
{
    kk::Lijstvenster::Geladen();
    // This list's captions are its own in every language, its title included.
    setWindowTitle(QStringLiteral("Vrachtbrieven lijst"));
    const auto& [van, tm] = bereik;
    ZetVensterBreedte(11900);
    ZetKolommen(Vrachtbriefkolommen());
    // Two rows are set before the query, so a failed query still leaves one empty row below row 0.
    ZetAantalRijen(2);
    QList<QStringList> rijen;
    try {
        // A kk::DbFout from the query is reported and ends the load with the grid left as it is.
        rijen = Vrachtbriefrijen(van, tm);
    } catch (const kk::DbFout& f) {
        modKnikkaarten::MeldFout(f);
        return;
    }
    // A range without waybills keeps its one empty row.
    if (!rijen.isEmpty()) ZetAantalRijen(int(rijen.size()) + 1);
    for (int r = 0; r < rijen.size(); ++r)
        for (int k = 0; k < rijen[r].size(); ++k) ZetTekst(r + 1, k, rijen[r][k]);
}

// std::max keeps the current cell off row 0; with no current row (-1) the chosen column is entered
// on row 1.
void frmLijstVrachtbrieven::KopGeklikt(int kolom) { Grid->setCurrentCell(std::max(1, Grid->currentRow()), kolom); }
