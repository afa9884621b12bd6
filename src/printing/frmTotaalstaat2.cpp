/*
 * Shows every bending schedule of a project in a grid with its weight and six list columns, lets
 * the mouse grey rows as a selection, keeps totals of the selected rows and of all rows
 * underneath, and prints the ticked lists over the selected schedules. VulGrid rereads the
 * database whenever the cancel button gains focus or is clicked, so either clears the selection.
 * GridMuisKlik greys or clears rows, and Telgewichten recomputes both totals rows from the grid's
 * displayed text. PrintStaat turns the grey rows back into part and schedule keys for Staatdruk.
 */
#include "printing/frmTotaalstaat2.h"

#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Twips.h"
#include "core/Vertaal.h"
#include "core/Opmaak.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "printing/Overzichtdruk.h"
#include "printing/Staatdruk.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>

using namespace modKnikkaarten;
using kk::Twips::NaarPixels;
namespace ks = kk::staten;

namespace {


// The captions double as translation keys, and each default width is in twips.
const std::array<const char*, 9> Koppen{"Onderdeel", "Knikkaart", "Gewicht",  "Knipstaat", "Knipst.BA",
                                        "Knipst.BM", "Lasstaat",  "Netten",   "Supporten"};
const std::array<int, 9> Breedtes{2000, 2000, 900, 900, 900, 900, 900, 900, 900};

// A DbFout from Vertaal leaves the untranslated key as the caption.
QString Tekst(const char* sleutel)
{
    const QString s = QString::fromLatin1(sleutel);
    try {
        return Vertaal(s, QStringLiteral("txt"), QString());
    } catch (const kk::DbFout&) {
        return s;
    }
}

QTableWidgetItem* Cel(const QString& tekst, int kolom)
{
    auto* c = new QTableWidgetItem(tekst);
    // Columns 0 and 1 hold the part and schedule text and sit left; the number columns sit right.
    c->setTextAlignment((kolom < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return c;
}

// The columns' widths in twips: each at least as wide as its caption needs in the header's font,
// so that a longer translation widens its column instead of being cut.
std::array<int, 9> Kolombreedtes(const QStringList& koppen)
{
    std::array<int, 9> b = Breedtes;
    QHeaderView kop(Qt::Horizontal);
    const QFontMetrics maat(kop.font());
    const int marge = kop.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &kop);
    // Each column needs its caption's width plus the header margin on both sides plus 4 pixels. A
    // 120-pixel caption with a 4-pixel margin needs 132 pixels, converted to twips, and that
    // replaces the default only if it is wider.
    for (int k = 0; k < 9; ++k)
        b[k] = std::max(b[k], kk::Twips::VanPixels(maat.horizontalAdvance(koppen.value(k)) + 2 * marge + 4));
    return b;
}

int Som(const std::array<int, 9>& b)
{
    int s = 0;
    for (int x : b) s += x;
    return s;
}

} // namespace

frmTotaalstaat2::frmTotaalstaat2(const Totaalstaatcontext& c, QWidget* ouder)
    : Kindvenster(QStringLiteral("frmTotaalstaat2"), QStringLiteral("Printen staten"), ouder), context(c)
{
    QStringList koppen;
    for (const char* k : Koppen) koppen << Tekst(k);
    const std::array<int, 9> breedtes = Kolombreedtes(koppen);
    const int breedte = Som(breedtes);
    // The window, the grid and the totals grid each take the summed column width plus their own
    // margin (555, 415 and 130 twips), so wider captions widen the whole screen.
    setFixedSize(NaarPixels(breedte + 555), NaarPixels(6105));

    wat = new QLabel(this);
    wat->setObjectName(QStringLiteral("wat"));
    wat->setGeometry(0, NaarPixels(60), NaarPixels(5400), NaarPixels(285));

    const char* lijsten[] = {"Totaalstaat", "Diameterstaat", "Nettenstaat"};
    for (int i = 0; i < 3; ++i) {
        chkLijst[i] = new QCheckBox(QString::fromLatin1(lijsten[i]), this);
        chkLijst[i]->setObjectName(QStringLiteral("chkLijst_%1").arg(i));
        chkLijst[i]->setGeometry(NaarPixels(5520), NaarPixels(240 * i), NaarPixels(2400), NaarPixels(240));
    }

    Grid = new kk::Selectierooster(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setGeometry(0, NaarPixels(1200), NaarPixels(breedte + 415), NaarPixels(3735));
    Grid->setColumnCount(9);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::NoSelection);
    Grid->setFocusPolicy(Qt::NoFocus);
    Grid->verticalHeader()->hide();
    // The schedule's ID behind its text must never wrap into view.
    Grid->setWordWrap(false);
    Grid->setTextElideMode(Qt::ElideNone);
    Grid->setHorizontalHeaderLabels(koppen);
    for (int k = 0; k < 9; ++k) Grid->setColumnWidth(k, NaarPixels(breedtes[k]));
    Grid->ZetMuisklik([this](int rij, int kolom, Qt::MouseButton knop) { GridMuisKlik(rij, kolom, knop); });

    Gridtotalen = new QTableWidget(2, 9, this);
    Gridtotalen->setObjectName(QStringLiteral("Gridtotalen"));
    Gridtotalen->setGeometry(0, NaarPixels(4920), NaarPixels(breedte + 130), NaarPixels(685));
    Gridtotalen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Gridtotalen->setSelectionMode(QAbstractItemView::NoSelection);
    Gridtotalen->setFocusPolicy(Qt::NoFocus);
    Gridtotalen->verticalHeader()->hide();
    Gridtotalen->horizontalHeader()->hide();
    // The totals stand under the columns of the grid: its first column spans the grid's first two.
    for (int k = 0; k < 9; ++k) {
        Gridtotalen->setColumnWidth(k, k == 0 ? Grid->columnWidth(0) + Grid->columnWidth(1) : k == 1 ? 0 : Grid->columnWidth(k));
        // Hiding the zero-width column 1 keeps columns 2 to 8 aligned under the grid's own
        // columns.
        if (k == 1) Gridtotalen->setColumnHidden(k, true);
    }
    // Row 0 holds the totals of the selected rows and row 1 the totals of all rows; both start at
    // zero until Telgewichten rewrites them.
    Gridtotalen->setItem(0, 0, Cel(Tekst("Geselecteerd"), 0));
    Gridtotalen->setItem(1, 0, Cel(Tekst("Totaal"), 0));
    for (int r = 0; r < 2; ++r) {
        Gridtotalen->setRowHeight(r, NaarPixels(300));
        for (int k = 2; k < 9; ++k) Gridtotalen->setItem(r, k, Cel(ks::Gridgetal(0), k));
    }

    auto* groep = new QButtonGroup(this);
    const char* talen[] = {"Nederlands", "Deutsch"};
    const int plaats[] = {2400, 3720};
    for (int i = 0; i < 2; ++i) {
        Printtaalknop[i] = new QRadioButton(QString::fromLatin1(talen[i]), this);
        Printtaalknop[i]->setObjectName(QStringLiteral("Printtaal_%1").arg(i));
        Printtaalknop[i]->setGeometry(NaarPixels(plaats[i]), NaarPixels(5640), NaarPixels(1300), NaarPixels(300));
        groep->addButton(Printtaalknop[i], i);
    }
    // German is checked to match Printtaal's initial value of 1; a click stores the button's id, 0
    // or 1, in Printtaal.
    Printtaalknop[1]->setChecked(true);
    connect(groep, &QButtonGroup::idClicked, this, [this](int i) { Printtaal = i; });

    const int schermbreedte = breedte + 555;
    // The print button stands 2100 twips in from the right edge, with cancel 1000 twips to its
    // left and the hidden button 1000 twips to its right.
    const int printen = schermbreedte - 1100 - 1000;
    cmdAnnuleren = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    cmdAnnuleren->setGeometry(NaarPixels(printen - 1000), NaarPixels(5640), NaarPixels(975), NaarPixels(300));
    cmdAnnuleren->installEventFilter(this);
    cmdPrinten = new QPushButton(QStringLiteral("&Printen"), this);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdPrinten->setGeometry(NaarPixels(printen), NaarPixels(5640), NaarPixels(975), NaarPixels(300));
    cmdPrinten->setEnabled(false);
    // Its overview has no way in: the button stays out of sight.
    cmdKBBAL = new QPushButton(QStringLiteral("&K-B-BA-L"), this);
    cmdKBBAL->setObjectName(QStringLiteral("cmdKBBAL"));
    cmdKBBAL->setGeometry(NaarPixels(printen + 1000), NaarPixels(5640), NaarPixels(975), NaarPixels(300));
    cmdKBBAL->setVisible(false);
    cmdKBBAL->setEnabled(false);

    setTabOrder(cmdAnnuleren, cmdPrinten);
    // Cancel and Escape both refill the grid rather than close the screen, which drops the
    // selection.
    connect(cmdAnnuleren, &QPushButton::clicked, this, &frmTotaalstaat2::VulGrid);
    connect(cmdPrinten, &QPushButton::clicked, this, &frmTotaalstaat2::cmdPrinten_Click);
    connect(cmdKBBAL, &QPushButton::clicked, this, &frmTotaalstaat2::cmdKBBAL_Click);
    connect(new QShortcut(Qt::Key_Escape, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut), &QShortcut::activated,
            cmdAnnuleren, &QPushButton::click);
}

void frmTotaalstaat2::Geladen()
{
    wat->setText(context.wat);
    // Showing the screen gives "&Annuleren" the focus, and its focus fills the grid.
    cmdAnnuleren->setFocus();
    // When the focus does not land on cancel, the grid is filled here instead so that it is not
    // left empty.
    if (!cmdAnnuleren->hasFocus()) VulGrid();
}

double frmTotaalstaat2::ProjectID() const
{
    return modAlgemeen::Val(context.projekt);
}

bool frmTotaalstaat2::eventFilter(QObject* o, QEvent* e)
{
    if (o == cmdAnnuleren && e->type() == QEvent::FocusIn) {
        VulGrid();
    }
    return Kindvenster::eventFilter(o, e);
}

void frmTotaalstaat2::mousePressEvent(QMouseEvent* e)
{
    // A press beside the controls lets the totals grid give or take ten twips.
    const bool breder = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The width goes to twips, gains or loses 10, and returns to pixels. For example, 10000 twips
    // becomes 9990 on a plain press, or 10010 with Shift, Ctrl or Alt held.
    const int breedte = kk::Twips::VanPixels(Gridtotalen->width()) + (breder ? 10 : -10);
    Gridtotalen->resize(std::max(0, NaarPixels(breedte)), Gridtotalen->height());
    Kindvenster::mousePressEvent(e);
}

void frmTotaalstaat2::VulGrid()
{
    // Dropping every row first discards the old items and, with them, every grey mark.
    Grid->setRowCount(0);
    QList<ks::Gridkaart> rijen;
    QString netto = context.netto;
    QList<ks::Soortgewichten> gewichten;
    try {
        rijen = ks::LeesGridkaarten(ProjectID());
        // The posts of every schedule in one read, weighed schedule by schedule.
        const auto posten = ks::LeesSoortpostenPerKaart(ProjectID(), netto);
        for (const auto& rij : rijen) gewichten << ks::TelSoorten(posten.value(rij.id));
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        // On a failed read the grid stays empty, and recounting sets the totals to zero and
        // disables printing.
        Telgewichten();
        return;
    }
    Grid->setRowCount(int(rijen.size()));
    QString vorige;
    for (int r = 0; r < rijen.size(); ++r) {
        const auto& rij = rijen[r];
        const QString deel = rij.deelnummer + QLatin1Char(' ') + rij.deelomschrijving;
        // The part text appears only on the first row of each part; GridMuisKlik and PrintStaat
        // rely on the blank cells below it to find a part's rows.
        Grid->setItem(r, 0, Cel(r == 0 || deel != vorige ? deel : QString(), 0));
        vorige = deel;
        Grid->setItem(r, 1, Cel(ks::Kaarttekst(rij.numid, rij.omschrijving, rij.id, Parameter::Knikkaartnummerbreedte()), 1));
        Grid->setItem(r, 2, Cel(ks::Gridgetal(rij.gewicht), 2));
        // Grid columns 3 to 8 take TelSoorten's entries 4 to 9, so column 3 reads index 4.
        for (int k = 3; k < 9; ++k) Grid->setItem(r, k, Cel(ks::Gridgetal(gewichten[r][k + 1]), k));
    }
    Telgewichten();
}

int frmTotaalstaat2::AantalRijen() const { return Grid->rowCount(); }

void frmTotaalstaat2::KleurRij(int rij, bool grijs) { Grid->ZetGeselecteerd(rij - 1, grijs); }

// Rows are counted from 1 here; a row counts as selected when its column 1 cell is grey.
bool frmTotaalstaat2::IsGeselecteerd(int rij) const { return Grid->IsGrijs(rij - 1, 1); }

void frmTotaalstaat2::GridMuisKlik(int rij, int kolom, Qt::MouseButton knop)
{
    const int laatste = AantalRijen();
    int van = rij, tot = rij;
    // A click on the header covers every row. A click in column 0 on a row that shows a part
    // extends over the following rows whose part cell is blank. With rows "01 Wand", "", "", "02
    // Vloer", a click on row 1 in column 0 greys rows 1 to 3.
    if (rij == 0) {
        van = 1;
        tot = laatste;
    } else if (kolom == 0 && Grid->item(rij - 1, 0) && !Grid->item(rij - 1, 0)->text().isEmpty()) {
        while (tot < laatste && (!Grid->item(tot, 0) || Grid->item(tot, 0)->text().isEmpty())) ++tot;
    }
    // The right button clears the grey and any other button sets it; the bounds keep the rows
    // between 1 and the last row.
    for (int r = std::max(van, 1); r <= tot && r <= laatste; ++r) KleurRij(r, knop != Qt::RightButton);
    Telgewichten();
}

void frmTotaalstaat2::Telgewichten()
{
    std::array<double, 9> alle{}, gekozen{};
    int geselecteerd = 0;
    for (int r = 0; r < Grid->rowCount(); ++r) {
        for (int k = 2; k < 9; ++k) {
            const QTableWidgetItem* i = Grid->item(r, k);
            if (!i) continue;
            // The totals are summed from the grid's displayed text through KommaWaarde.
            const double w = modAlgemeen::KommaWaarde(i->text());
            alle[k] += w;
            if (kk::Selectierooster::IsGrijs(i)) {
                gekozen[k] += w;
                // This counts grey cells, not rows; only whether the count is above zero is used.
                ++geselecteerd;
            }
        }
    }
    for (int k = 2; k < 9; ++k) {
        Gridtotalen->item(0, k)->setText(ks::Gridgetal(gekozen[k]));
        Gridtotalen->item(1, k)->setText(ks::Gridgetal(alle[k]));
    }
    cmdPrinten->setEnabled(geselecteerd > 0);
    cmdKBBAL->setEnabled(geselecteerd > 0);
}

void frmTotaalstaat2::cmdPrinten_Click()
{
    const kk::Afdrukken::Afdrukreeks reeks;
    // The Staatsoort values from Totaalstaat to Nettenstaat also serve as indexes into chkLijst.
    for (int s = ks::Totaalstaat; s <= ks::Nettenstaat; ++s) {
        if (!chkLijst[s]->isChecked()) continue;
        QString titel = chkLijst[s]->text();
        // Each "&" not followed by another "&" is removed, so "Netten&staat" gives "Nettenstaat"
        // and "&&" leaves "&".
        titel.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        // A false return stops the remaining lists; the screen closes either way.
        if (!PrintStaat(ks::Staatsoort(s), titel)) break;
    }
    Kader(this)->close();
}

void frmTotaalstaat2::cmdKBBAL_Click()
{
    auto tekst = [](const QTableWidget* g, int r, int k) { return g->item(r, k) ? g->item(r, k)->text() : QString(); };
    QList<kk::overzicht::Overzichtrij> rijen;
    for (int r = 0; r < Grid->rowCount(); ++r) {
        // Each row carries its part and schedule text, columns 2 to 6 as shown and its grey state.
        kk::overzicht::Overzichtrij rij{tekst(Grid, r, 0), tekst(Grid, r, 1), {}, IsGeselecteerd(r + 1)};
        for (int k = 0; k < 5; ++k) rij.waarden[k] = tekst(Grid, r, k + 2);
        rijen << rij;
    }
    std::array<QString, 5> totalen;
    for (int k = 0; k < 5; ++k) totalen[k] = tekst(Gridtotalen, 0, k + 2);
    kk::overzicht::DrukOverzicht(wat->text(), rijen, totalen);
}

bool frmTotaalstaat2::PrintStaat(ks::Staatsoort soort, const QString& titel)
{
    ks::Staatproject project;
    QString netto = context.netto;
    try {
        project = ks::LeesStaatproject(ProjectID());
        // The grid read an empty flag from the project: the lists weigh the same way.
        if (netto.isEmpty()) netto = project.netto;
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return false;
    }
    if (project.numid.isEmpty()) return false;

    QList<ks::Staatregel> regels;
    QString deelnummer, deelomschrijving;
    for (int r = 0; r < Grid->rowCount(); ++r) {
        const QString deel = Grid->item(r, 0) ? Grid->item(r, 0)->text() : QString();
        if (!deel.isEmpty()) {
            // The last part text seen carries down to the blank rows below it, even when that
            // part's own row is not selected. The split takes two characters as the part number,
            // so "03 Vloer" gives "03" and "Vloer".
            deelnummer = deel.left(2);
            deelomschrijving = deel.mid(3);
        }
        if (!IsGeselecteerd(r + 1)) continue;
        const QString tekst = Grid->item(r, 1)->text();
        regels << ks::Staatregel{deelnummer, deelomschrijving, ks::Kaartnaam(tekst), ks::KaartID(tekst), QString()};
    }
    // A Printtaal of 1 selects German.
    ks::Staatdruk(soort, Printtaal == 1, titel, netto, kk::Posttabel::VanProject(ProjectID()), project).Druk(regels);
    return true;
}
