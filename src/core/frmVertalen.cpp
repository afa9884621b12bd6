/*
 * Shows the texts of one kind, chosen in cmbSoort, in a grid of five columns: base key, Dutch,
 * English, German and a hidden ID. Geladen builds the columns from their descriptions, sizes the
 * window to the grid and lists the first kind. VulGrid refills the grid from
 * modKnikkaarten::Vertaalregels. Clicking a language cell opens the Raam frame to edit that one
 * text, which cmdOK_Click stores through Bewaar. Clicking the key cell writes one text into all
 * three languages at once. TekstID, TekstRij and Taalkolom carry the clicked cell from Grid_Click
 * to the save.
 */
#include "core/Database.h"
#include "core/frmVertalen.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Tekens.h"
#include "core/Twips.h"
#include "core/Vertaal.h"
#include "core/Vertaalbeheer.h"
#include "core/modKnikkaarten.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

using kk::Twips::NaarPixels;
using kk::Twips::Plaats;

namespace {

// A grid column: alignment digit, width in twips in four digits, header text.
struct Kolom {
    Qt::Alignment uitlijning;
    int breedte;
    QString kop;
};

// Reads a description such as "13000Basis". A first character "7" means right-aligned and anything
// else left; the next four characters give the width in twips, here 3000; the rest, "Basis", is
// the header.
Kolom LeesKolom(const QString& omschrijving)
{
    Qt::Alignment h = omschrijving.left(1) == QLatin1String("7") ? Qt::AlignRight : Qt::AlignLeft;
    return {h | Qt::AlignVCenter, omschrijving.mid(1, 4).toInt(), omschrijving.mid(5)};
}

// Grid position and height in twips; Geladen also derives the window size from them.
const int GridLinks = 120;
const int GridBoven = 1080;
const int GridHoogte = 5400;

} // namespace

frmVertalen::frmVertalen(QWidget* ouder)
    : kk::Kindvenster(QStringLiteral("frmVertalen"), QStringLiteral("Vertalen"), ouder)
{
    frmSoort = new QGroupBox(this);
    frmSoort->setObjectName(QStringLiteral("frmSoort"));
    frmSoort->setGeometry(Plaats(120, 60, 4215, 900));
    Label1 = new QLabel(QStringLiteral("Soort"), frmSoort);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Plaats(240, 360, 855, 285));
    cmbSoort = new QComboBox(frmSoort);
    cmbSoort->setObjectName(QStringLiteral("cmbSoort"));
    cmbSoort->setGeometry(Plaats(1200, 300, 1815, 360));

    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::NoSelection);
    Grid->verticalHeader()->setDefaultSectionSize(NaarPixels(255));
    Grid->verticalHeader()->setFixedWidth(NaarPixels(370));

    Raam = new QGroupBox(this);
    Raam->setObjectName(QStringLiteral("Raam"));
    Raam->setGeometry(Plaats(1560, 2040, 7935, 2295));
    Raam->hide();
    Label4 = new QLabel(QStringLiteral("Basis"), Raam);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(Plaats(240, 300, 1335, 285));
    txtBasis = new QLineEdit(Raam);
    txtBasis->setObjectName(QStringLiteral("txtBasis"));
    txtBasis->setGeometry(Plaats(1680, 240, 5895, 345));
    txtBasis->setEnabled(false);
    lblNederlands = new QLabel(QStringLiteral("Nederlands"), Raam);
    lblNederlands->setObjectName(QStringLiteral("lblNederlands"));
    lblNederlands->setGeometry(Plaats(240, 780, 1335, 285));
    txtNederlands = new QLineEdit(Raam);
    txtNederlands->setObjectName(QStringLiteral("txtNederlands"));
    txtNederlands->setGeometry(Plaats(1680, 720, 5895, 345));
    lblTaal = new QLabel(QStringLiteral("Taal"), Raam);
    lblTaal->setObjectName(QStringLiteral("lblTaal"));
    lblTaal->setGeometry(Plaats(240, 1260, 1335, 285));
    txtBewerken = new QLineEdit(Raam);
    txtBewerken->setObjectName(QStringLiteral("txtBewerken"));
    txtBewerken->setGeometry(Plaats(1680, 1200, 5895, 345));
    kk::BeperkTekens(txtBewerken, 50);  // the width of the language columns
    cmdOK = new QPushButton(QStringLiteral("OK"), Raam);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Plaats(4800, 1740, 1335, 375));
    cmdAnnuleren = new QPushButton(QStringLiteral("Annuleren"), Raam);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    cmdAnnuleren->setGeometry(Plaats(6240, 1740, 1335, 375));

    cmdDefault = new QPushButton(QStringLiteral("Dummy"), this);
    cmdDefault->setObjectName(QStringLiteral("cmdDefault"));
    cmdDefault->setGeometry(Plaats(4560, 360, 1095, 375));

    // activated comes only from a user's choice, which is why Geladen lists the first kind itself;
    // a negative index is ignored.
    connect(cmbSoort, &QComboBox::activated, this, [this](int i) {
        if (i >= 0) VulGrid(cmbSoort->itemText(i));
    });
    connect(Grid, &QTableWidget::cellClicked, this, &frmVertalen::Grid_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmVertalen::cmdOK_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &frmVertalen::cmdAnnuleren_Click);
    kk::EnterEnEscape(this, [this] { cmdOK_Click(); }, [this] { cmdAnnuleren_Click(); });
}

void frmVertalen::Geladen()
{
    using modKnikkaarten::Vertaal;
    cmdDefault->hide();
    QStringList kolommen;
    try {
        // Each language column is 3000 twips wide, left-aligned and headed by its word in the
        // current language. A failed look-up is reported and leaves the grid without columns.
        for (const char* woord : {"Basis", "Nederlands", "Engels", "Duits"})
            kolommen << QStringLiteral("13000") + Vertaal(QString::fromLatin1(woord), QStringLiteral("txt"), QString());
    } catch (const kk::DbFout& f) {
        modKnikkaarten::MeldFout(f);
        return;
    }
    // The ID column is right-aligned with width 0, so it is hidden, and it has a blank header.
    kolommen << QStringLiteral("70000 ");

    Grid->setColumnCount(int(kolommen.size()));
    // Starts with the 370-twip row header; adding four columns of 3000 twips and the hidden one
    // gives a grid 12370 twips wide.
    int breedte = 370;
    for (int k = 0; k < kolommen.size(); ++k) {
        Kolom kol = LeesKolom(kolommen[k]);
        auto* kop = new QTableWidgetItem(kol.kop);
        kop->setTextAlignment(kol.uitlijning);
        Grid->setHorizontalHeaderItem(k, kop);
        Grid->setColumnWidth(k, NaarPixels(kol.breedte));
        Grid->setColumnHidden(k, kol.breedte == 0);
        breedte += kol.breedte;
    }
    // Forty-nine empty rows stand until VulGrid sets the count to the records of a kind; when
    // there is no kind they stay.
    Grid->setRowCount(49);
    Grid->setGeometry(Plaats(GridLinks, GridBoven, breedte, GridHoogte));
    QWidget* kader = Kader(this);
    // The difference between frame and form is the frame's border, added back after the resize so
    // the frame still fits. Example: the form becomes 2×120 + 12370 + 120 = 12730 by 1080 + 5400 +
    // 600 = 7080 twips.
    QSize rand = kader->size() - size();
    resize(NaarPixels(2 * GridLinks + breedte + 120), NaarPixels(GridBoven + GridHoogte + 600));
    if (kader != this) kader->resize(size() + rand);

    try {
        cmbSoort->addItems(modKnikkaarten::Tekstsoorten());
    } catch (const kk::DbFout& f) {
        modKnikkaarten::MeldFout(f);
        return;
    }
    if (cmbSoort->count() > 0) {
        cmbSoort->setCurrentIndex(0);
        VulGrid(cmbSoort->itemText(0));
    }
}

void frmVertalen::VulGrid(const QString& soort)
{
    QList<modKnikkaarten::Vertaalregel> regels;
    try {
        regels = modKnikkaarten::Vertaalregels(soort);
    } catch (const kk::DbFout& f) {
        modKnikkaarten::MeldFout(f);
        return;
    }
    // When the read above fails, the grid keeps the previous kind's rows.
    Grid->clearContents();
    // Row numbers of the old list mean nothing in the new one. With TekstRij at -1, a later
    // cmdOK_Click stores its text but writes no cell.
    TekstRij = -1;
    Grid->setRowCount(int(regels.size()));
    for (int rij = 0; rij < regels.size(); ++rij) {
        const auto& r = regels[rij];
        // The order follows the columns; the ID lands in hidden column 4, where Grid_Click reads
        // the record's key.
        const QString teksten[] = {r.basis, r.ne, r.en, r.du, QString::number(r.id)};
        for (int k = 0; k < 5 && k < Grid->columnCount(); ++k) {
            auto* cel = new QTableWidgetItem(teksten[k]);
            cel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            Grid->setItem(rij, k, cel);
        }
    }
}

namespace {
QString Cel(QTableWidget* grid, int rij, int kolom)
{
    // An empty text for a cell that never got an item.
    QTableWidgetItem* i = grid->item(rij, kolom);
    return i ? i->text() : QString();
}
void ZetCel(QTableWidget* grid, int rij, int kolom, const QString& tekst)
{
    QTableWidgetItem* i = grid->item(rij, kolom);
    // Creates the item when the cell has none, so any cell can be written.
    if (!i) grid->setItem(rij, kolom, i = new QTableWidgetItem);
    i->setText(tekst);
}
}

void frmVertalen::Grid_Click(int rij, int kolom)
{
    if (rij < 0 || rij >= Grid->rowCount() || kolom < 0 || kolom > 4) return;
    const QString id = Cel(Grid, rij, 4);
    // Rows without an ID, such as the empty rows before a kind is listed, ignore clicks.
    if (id.isEmpty()) return;
    TekstID = id.toLongLong();
    Taalkolom = kolom;
    TekstRij = rij;
    // Columns 1 to 3: the frame shows the base key and the Dutch text for reference, and puts the
    // clicked language's text in the edit field. For the Dutch column, the last two fields hold
    // the same text.
    if (kolom >= 1 && kolom <= 3) {
        static const char* talen[] = {"Nederlands", "Engels", "Duits"};
        lblTaal->setText(QString::fromLatin1(talen[kolom - 1]));
        txtBasis->setText(Cel(Grid, rij, 0));
        txtNederlands->setText(Cel(Grid, rij, 1));
        txtBewerken->setText(Cel(Grid, rij, kolom));
        Raam->show();
        Raam->raise();
        txtBewerken->setFocus();
        return;
    }
    if (kolom == 0) {
        // Example: a Dutch text "Klant" is stored in all three languages; when the Dutch cell is
        // empty, the key itself is used.
        QString waarde = Cel(Grid, rij, 1);
        if (waarde.isEmpty()) waarde = Cel(Grid, rij, 0);
        if (!Bewaar(0, waarde)) return;
        for (int k = 1; k <= 3; ++k) ZetCel(Grid, rij, k, waarde);
        // Moves the current cell from the clicked key cell to the ID column of the same row.
        Grid->setCurrentCell(rij, 4);
    }
}

bool frmVertalen::Bewaar(int taalkolom, const QString& tekst)
{
    // The pending save held in onbeslist goes along with every save of this form.
    const auto uitkomst = modKnikkaarten::BewaarVertaling(onbeslist, TekstID, taalkolom, tekst);
    // The screen texts are refreshed before the outcome is shown, whether or not the save went
    // through.
    modKnikkaarten::TekstenVernieuwen();
    modKnikkaarten::MeldOpslag(uitkomst, windowTitle());
    if (!uitkomst.Bewaard()) return false;
    // A save that ran but found no row for TekstID counts as not stored and shows that the text no
    // longer exists.
    if (!uitkomst.waarde.gevonden) {
        kk::MsgBox(modKnikkaarten::Vertaalmelding(QStringLiteral("Tekst bestaat niet meer")),
                   kk::Knoppen::OK, kk::Pictogram::Geen, windowTitle());
        return false;
    }
    return true;
}

void frmVertalen::cmdOK_Click()
{
    // With the key cell clicked last there is no language to write into: the frame stays.
    if (Raam->isHidden() || Taalkolom < 1 || Taalkolom > 3) return;
    // Cut by kk::KnipTekens to the same 50 that limits the edit field, before it is stored.
    const QString tekst = kk::KnipTekens(txtBewerken->text(), 50);
    // Not stored, or not known: the typed text stays in the frame.
    if (!Bewaar(Taalkolom, tekst)) return;
    // The grid shows the stored text without reading the kind again.
    if (TekstRij >= 0 && TekstRij < Grid->rowCount()) ZetCel(Grid, TekstRij, Taalkolom, tekst);
    cmdAnnuleren_Click();
}

void frmVertalen::cmdAnnuleren_Click()
{
    if (!Raam->isHidden()) Raam->hide();
    // Back to the ID column of the current row, so no language cell stays current.
    if (int rij = Grid->currentRow(); rij >= 0) Grid->setCurrentCell(rij, 4);
    Grid->setFocus();
}
