/*
 * Edits one waybill at a time. Header boxes are built from the Vrachtbriefvelden table, a grid
 * lists the project's knikkaarten with the waybill's own rows grey, and a second page, raam2,
 * shows deviations per post. Navigeren finds a stored waybill and Laden fills the boxes under the
 * bezig flag, so its own writes are not edits; Nieuw starts an empty one. Bewaren, Verwijderen,
 * Gereed and Afwijkingen_bewaren pass their work to a store call with its Onbeslist slot, report
 * through MeldOpslag and reload when the stored state may differ. vrachtStatus decides which boxes
 * take typing and which state buttons are on.
 */
#include "core/Database.h"
#include "waybills/frmVrachtbrief.h"

#include "waybills/Vrachtbriefdruk.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/Opslag.h"
#include "core/Pictogrammen.h"
#include "core/Tekens.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "waybills/Voorraad.h"
#include "waybills/Vrachtbriefafwijkingen.h"
#include "waybills/Vrachtbriefdruk.h"
#include "waybills/Vrachtbriefnummer.h"
#include "waybills/Vrachtbriefopslag.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

using kk::Twips::NaarPixels;
using kk::Twips::Plaats;
using namespace modKnikkaarten;
using namespace kk::vrachtbrieven;

namespace {

// Marks the deviation cell being typed in Grid2; Cel_verlaten resets it to the default brush.
const QColor Lichtgrijs(192, 192, 192);
// Left edge, in twips, of every header box; Passend keeps the labels at least 3 pixels short of
// it.
constexpr int Boxlinks = 1920;

// Status 9 adds " nalevering" to the title; every other status gives the plain title.
QString Titel(int status)
{
    return QStringLiteral("Onderhoud vrachtbrieven") + (status == 9 ? QStringLiteral(" nalevering") : QString());
}

// The state a state button leads to.
int NieuweStatus(int knop)
{
    // Button 0 leads to state 1 and button 1 to state 2; buttons 2 and 3 lead back to 0. Gereed
    // uses this only when this press itself stored the change.
    switch (knop) {
    case 0: return 1;
    case 1: return 2;
    default: return 0;
    }
}

} // namespace

// One slot per kind of store call, each handed to every call of that kind so that a write whose
// outcome is still unknown can be looked for. VergeetOnbeslist empties all of them.
struct frmVrachtbrief::Onbeslist {
    std::optional<kk::Openstaand<Opslaguitslag>> opslag;
    std::optional<kk::Openstaand<Boekingsuitslag>> status;
    std::optional<kk::Openstaand<Boekingsuitslag>> afwijkingen;
    std::optional<kk::Openstaand<Verwijderuitkomst>> verwijderen;
};

frmVrachtbrief::~frmVrachtbrief() = default;

frmVrachtbrief::frmVrachtbrief(QWidget* ouder)
    : kk::Kindvenster(QStringLiteral("frmVrachtbrief"), QStringLiteral("Onderhoud vrachtbrieven"), ouder),
      onbeslist(std::make_unique<Onbeslist>())
{
    setObjectName(QStringLiteral("frmVrachtbrief"));
    // The field table depends on the project number width, so it is read before any box is built.
    velden = Vrachtbriefvelden(Parameter::Projectnummerbreedte());

    raam1 = new QFrame(this);
    raam1->setObjectName(QStringLiteral("raam1"));
    // raam1 holds the header and the card grid. raam2, hidden until Afwijking, holds Grid2;
    // Afwijking shows one of the two at a time.
    raam1->setGeometry(Plaats(0, 0, 7335, 7500));
    raam2 = new QFrame(this);
    raam2->setObjectName(QStringLiteral("raam2"));
    raam2->setGeometry(Plaats(0, -120, 7335, 8055));
    raam2->hide();

    // Slot 0 stays null so that Tekst[k] is field k of the table; every loop over the boxes starts
    // at 1, and velden[k - 1] belongs to Tekst[k].
    Tekst.assign(velden.size() + 1, nullptr);
    for (const auto& v : velden) {
        auto* label = new QLabel(QString::fromUtf8(v.label), raam1);
        label->setObjectName(QStringLiteral("lblTekst%1").arg(v.index));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(Plaats(v.labelLinks, v.boven, v.labelBreedte, v.labelHoogte));
        auto* box = new QLineEdit(raam1);
        box->setObjectName(QStringLiteral("Tekst_%1").arg(v.index));
        box->setGeometry(Plaats(Boxlinks, v.boven, v.breedte, v.hoogte));
        box->installEventFilter(this);
        // Every text change, typed or set by code, reaches Wijziging; bezig keeps the writes of
        // Laden and Leegmaken from counting as edits.
        connect(box, &QLineEdit::textChanged, this, [this] { Wijziging(); });
        Tekst[v.index] = box;
    }
    Project = new QLabel(raam1);
    Project->setObjectName(QStringLiteral("Project"));
    Project->setGeometry(Plaats(3240, 480, 4095, 240));

    const bool voorraad = Parameter::VoorraadAan();
    Koers = new QFrame(raam1);
    Koers->setObjectName(QStringLiteral("Koers"));
    // With stock booking off, the bar ends at 2730 twips, before the state buttons that start at
    // 2760.
    const QRect koersvlak = Plaats(3240, 0, voorraad ? 3990 : 2730, 450);
    Koers->setGeometry(koersvlak);
    auto knop = [this](int plaats, kk::Knopbeeld beeld, const QString& tip, const QString& naam) {
        auto* k = new QToolButton(Koers);
        kk::ZetKnopbeeld(k, beeld, tip);
        k->setObjectName(naam);
        k->setFocusPolicy(Qt::NoFocus);
        // Slot plaats lies 60 + plaats * 300 twips in: the arrows take slots 0 to 3, then new,
        // after-delivery, delete, search and print take slots 4 to 8.
        k->setGeometry(Plaats(60 + plaats * 300, 75, 300, 300));
        return k;
    };
    const kk::Knopbeeld richtingen[] = {kk::Knopbeeld::Eerste, kk::Knopbeeld::Vorige, kk::Knopbeeld::Volgende,
                                        kk::Knopbeeld::Laatste};
    const char* richtingtips[] = {"Eerste", "Vorige", "Volgende", "Laatste"};
    for (int i = 0; i < 4; ++i) {
        Richting[i] = knop(i, richtingen[i], QString::fromLatin1(richtingtips[i]), QStringLiteral("Richting_%1").arg(i));
        // Button i passes kk::Richting(i), so the first four values of that enum are taken in the
        // order first, previous, next, last.
        connect(Richting[i], &QToolButton::clicked, this, [this, i] { Navigeren(kk::Richting(i)); });
    }
    cmdNew[0] = knop(4, kk::Knopbeeld::Nieuw, QStringLiteral("Normale vrachtbrief"), QStringLiteral("cmdNew_0"));
    cmdNew[1] = knop(5, kk::Knopbeeld::Nieuw, QStringLiteral("Nalevering"), QStringLiteral("cmdNew_1"));
    for (int i = 0; i < 2; ++i) connect(cmdNew[i], &QToolButton::clicked, this, [this, i] { Nieuw(i); });
    cmdDelete = knop(6, kk::Knopbeeld::Verwijderen, QStringLiteral("Verwijderen"), QStringLiteral("cmdDelete"));
    connect(cmdDelete, &QToolButton::clicked, this, &frmVrachtbrief::Verwijderen);
    cmdZoeken = knop(7, kk::Knopbeeld::Zoeken, QStringLiteral("Zoeken"), QStringLiteral("cmdZoeken"));
    connect(cmdZoeken, &QToolButton::clicked, this, &frmVrachtbrief::Zoekopen);
    cmdPrint = knop(8, kk::Knopbeeld::Afdrukken, QStringLiteral("Printen vrachtbrief"), QStringLiteral("cmdPrint"));
    connect(cmdPrint, &QToolButton::clicked, this, &frmVrachtbrief::Printen);
    const char* gereed[] = {"G", "L", "H", "T"};
    const char* gereedtips[] = {"Gereedmelden vrachtbrief", "Leveren vrachtbrief", "Herstellen gereedmelden",
                                "Terugzetten naar aangemaakt"};
    for (int i = 0; i < 4; ++i) {
        auto* k = new QToolButton(Koers);
        k->setObjectName(QStringLiteral("cmdGereed_%1").arg(i));
        k->setText(QString::fromLatin1(gereed[i]));
        k->setToolTip(QString::fromLatin1(gereedtips[i]));
        k->setFocusPolicy(Qt::NoFocus);
        k->setGeometry(Plaats(2760 + i * 300, 75, 300, 300));
        // State buttons start disabled; ZetKnoppen turns on those the current status allows.
        k->setEnabled(false);
        connect(k, &QToolButton::clicked, this, [this, i] { Gereed(i); });
        cmdGereed[i] = k;
    }
    cmdGereed[0]->setVisible(voorraad);

    // The search frame lies on the tool bar and takes its place while open.
    Zoeken = new QFrame(raam1);
    Zoeken->setObjectName(QStringLiteral("Zoeken"));
    // Lies on the same place as the tool bar: Zoekopen shows it and hides Koers, and Laden hides
    // it again.
    Zoeken->setGeometry(Plaats(3240, 0, 3180, 450));
    lblZoeken = new QLabel(QStringLiteral("Op te zoeken"), Zoeken);
    lblZoeken->setObjectName(QStringLiteral("lblZoeken"));
    lblZoeken->setGeometry(Plaats(60, 150, 1250, 240));
    txtZoeken = new QLineEdit(Zoeken);
    txtZoeken->setObjectName(QStringLiteral("txtZoeken"));
    // eventFilter upper-cases the letters typed here, and Enter in it runs Zoeken_uitvoeren
    // through huidigVeld 99.
    txtZoeken->setToolTip(QStringLiteral("JJJJMM/VVVV"));
    txtZoeken->setGeometry(Plaats(1600, 120, 1335, 285));
    txtZoeken->installEventFilter(this);
    Zoeken->hide();

    Grid = new kk::Selectierooster(raam1);
    Grid->setColumnCount(3);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setGeometry(Plaats(0, 4200, 7065, 3255));
    Grid->setHorizontalHeaderLabels({QStringLiteral("Onderdeel"), QStringLiteral("Knikkaart"), QStringLiteral("Gewicht")});
    Grid->setColumnWidth(0, NaarPixels(2900));
    Grid->setColumnWidth(1, NaarPixels(2900));
    Grid->setColumnWidth(2, NaarPixels(900));
    Grid->verticalHeader()->hide();
    Grid->setWordWrap(false);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::NoSelection);
    // The grid's focus events and the presses on its rows and header are handled in eventFilter.
    Grid->installEventFilter(this);
    Grid->viewport()->installEventFilter(this);
    Grid->horizontalHeader()->viewport()->installEventFilter(this);

    Grid2 = new QTableWidget(0, 10, raam2);
    Grid2->setObjectName(QStringLiteral("Grid2"));
    Grid2->setGeometry(Plaats(0, 240, 10815, 7365));
    Grid2->verticalHeader()->hide();
    Grid2->setWordWrap(false);
    Grid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid2->setSelectionMode(QAbstractItemView::NoSelection);
    Grid2->installEventFilter(this);
    // Qt gives the new cell first and the old one second. The old cell is left before the new one
    // is entered, and entering is skipped when leaving moved the current cell, as Celcontrole does
    // for a rejected code. vullend silences this while the code moves the cell itself.
    connect(Grid2, &QTableWidget::currentCellChanged, this, [this](int r, int k, int vr, int vk) {
        if (vullend) return;
        Cel_verlaten(vr, vk);
        if (Grid2->currentRow() == r && Grid2->currentColumn() == k) Cel_binnen(r, k);
    });

    lblGewicht = new QLabel(this);
    lblGewicht->setObjectName(QStringLiteral("lblGewicht"));
    lblGewicht->setGeometry(Plaats(0, 7560, 3255, 255));
    // Its figures are aligned with blanks: they only line up in a fixed-pitch font.
    QFont vast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // One point smaller than the window font.
    vast.setPointSizeF(font().pointSizeF() - 1);
    lblGewicht->setFont(vast);
    cmdAfwijking = new QPushButton(QStringLiteral("Afwijkingen"), this);
    cmdAfwijking->setObjectName(QStringLiteral("cmdAfwijking"));
    cmdAfwijking->setGeometry(Plaats(3480, 7560, 975, 250));
    cmdAfwijking->hide();
    connect(cmdAfwijking, &QPushButton::clicked, this, &frmVrachtbrief::Afwijking);
    cmdCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Plaats(4680, 7560, 975, 250));
    connect(cmdCancel, &QPushButton::clicked, this, &frmVrachtbrief::Annuleren);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Plaats(5880, 7560, 975, 250));
    connect(cmdOK, &QPushButton::clicked, this, &frmVrachtbrief::Bewaren);
    // Enter reaches it through the boxes; it has no place on the screen.
    cmdDummy = new QPushButton(QStringLiteral("ok"), this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    cmdDummy->setFocusPolicy(Qt::NoFocus);
    cmdDummy->hide();
    // Holds the number of the waybill last loaded or saved; Annuleren reloads from it.
    txtNummer = new QLineEdit(this);
    txtNummer->setObjectName(QStringLiteral("txtNummer"));
    txtNummer->setFocusPolicy(Qt::NoFocus);
    txtNummer->hide();

    // Tab runs from Annuleren to OK, then through the header boxes in field order, then to the
    // grid.
    setTabOrder(cmdCancel, cmdOK);
    QWidget* vorige = cmdOK;
    for (std::size_t k = 1; k < Tekst.size(); ++k) {
        setTabOrder(vorige, Tekst[k]);
        vorige = Tekst[k];
    }
    setTabOrder(vorige, Grid);

    setFixedSize(NaarPixels(7440 - 90), cmdOK->geometry().bottom() + NaarPixels(120));
    // Starts with OK and Annuleren on; Laden turns them off.
    lWissel(true);
}

void frmVrachtbrief::Passend()
{
    // Captions and figures in this desktop's font can be wider than the twips gave them: a label
    // grows into the free margin left of it (and up to its box), the weight column and the
    // selection label to their text, and the buttons beside that label close up to the right.
    const int boxlinks = NaarPixels(Boxlinks);
    for (const auto& v : velden) {
        auto* label = raam1->findChild<QLabel*>(QStringLiteral("lblTekst%1").arg(v.index));
        if (!label) continue;
        const QRect g = label->geometry();
        const int nodig = label->fontMetrics().horizontalAdvance(label->text()) + 4;
        if (nodig <= g.width()) continue;
        // The label's right edge stays, or moves right to fit, but never comes closer than 3
        // pixels to the boxes; the left edge then moves left, not below 0. For example, right edge
        // at 100 and 120 needed gives rechts 120 (boxes far enough), a left edge at 0 and a width
        // of 120.
        const int rechts = std::min(boxlinks - 3, std::max(g.right() + 1, nodig));
        label->setGeometry(std::max(0, rechts - nodig), g.y(), rechts - std::max(0, rechts - nodig), g.height());
    }
    Grid->setTextElideMode(Qt::ElideNone);
    Grid2->setTextElideMode(Qt::ElideNone);
    // Ten digits plus 8 pixels. Whatever the weight column gains is taken from the Knikkaart
    // column, so the grid keeps its width.
    const int cijfers = Grid->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 8;
    const int extra = cijfers - Grid->columnWidth(2);
    if (extra > 0) {
        Grid->setColumnWidth(2, cijfers);
        Grid->setColumnWidth(1, Grid->columnWidth(1) - extra);
    }
    // Sized for totals of eight whole digits on both sides of the label.
    const int tekst = lblGewicht->fontMetrics().horizontalAdvance(Selectielabel(99999999.99, 99999999.99)) + 4;
    lblGewicht->resize(std::max(lblGewicht->width(), tekst), lblGewicht->height());
    // When the label would come within 8 pixels of Afwijkingen, OK, Annuleren and Afwijkingen are
    // packed from the right edge leftwards in that order, 6 pixels apart.
    if (lblGewicht->geometry().right() + 8 > cmdAfwijking->x()) {
        int x = width() - 4;
        for (QPushButton* k : {cmdOK, cmdCancel, cmdAfwijking}) {
            x -= k->width();
            k->move(x, k->y());
            x -= 6;
        }
    }
}

void frmVrachtbrief::Geladen()
{
    // The MDI frame keeps only its title, system menu and close button; CustomizeWindowHint drops
    // the other frame buttons.
    if (auto* kader = qobject_cast<QMdiSubWindow*>(parentWidget()))
        kader->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint);
    // After the captions are translated: the label shows weights, no caption.
    Passend();
    Telgewichten();
    // Loads the waybill numbered in txtNummer through Navigeren; on the first load that number is
    // empty.
    Annuleren();
}

bool frmVrachtbrief::Sluiten()
{
    // The box that loses the focus as the window goes is not left by the user: no checks then.
    sluitend = true;
    // Closing is never refused here.
    return true;
}

// true while the screen holds edits (OK and Annuleren on, Afwijkingen off); false after a clean
// load.
void frmVrachtbrief::lWissel(bool hoe)
{
    cmdOK->setEnabled(hoe);
    cmdCancel->setEnabled(hoe);
    cmdAfwijking->setEnabled(!hoe);
}

// The first real edit hides the tool bar until the next Laden shows it again.
void frmVrachtbrief::Wijziging()
{
    if (bezig) return;
    Koers->hide();
    lWissel(true);
}

// huidigVeld is also set here, not only on FocusIn, because Enter reads it straight after.
void frmVrachtbrief::ZetFocus(int k)
{
    Tekst[k]->setFocus(Qt::OtherFocusReason);
    huidigVeld = k;
    eerste.Binnen();
}

void frmVrachtbrief::Annuleren()
{
    // Outside deviation mode, the edits are dropped by loading txtNummer's waybill again. For a
    // new, unsaved waybill that is the last stored one.
    if (afwijkingsmodus) {
        // The view is read afresh: what was typed in it goes, the waybill stays as it is.
        afwijkingsmodus = false;
        // Afwijking toggles the mode, so with the flag cleared first it turns it on again and
        // rereads the rows.
        Afwijking();
        return;
    }
    Project->clear();
    huidigNummer = txtNummer->text();
    Navigeren(kk::Richting::Exact);
}

void frmVrachtbrief::Navigeren(kk::Richting richting)
{
    std::optional<kk::Rij> rij;
    try {
        // A read error leaves the screen as it is.
        rij = ZoekVrachtbrief(Verbinding, richting, huidigNummer);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    if (rij) {
        try {
            Laden(*rij);
        } catch (const kk::DbFout& f) {
            // Laden raised bezig; it is lowered again so later typing counts as an edit.
            bezig = false;
            MeldFout(f);
        }
        return;
    }
    // An exact number that is gone, while a waybill was shown, is reported and the next one taken.
    // When nothing is found, the screen becomes a new normal waybill.
    if (richting == kk::Richting::Exact && huidigID != 0 && !huidigNummer.isEmpty()) {
        kk::MsgBox(QStringLiteral("Vrachtbrief ") + huidigNummer + QStringLiteral(" is niet aanwezig"), kk::Knoppen::OK,
                   kk::Pictogram::Geen, windowTitle());
        Navigeren(kk::Richting::Volgende);
        return;
    }
    Leegmaken();
    Nieuw(0);
}

void frmVrachtbrief::Herladen()
{
    // Another workstation was first: the waybill of this number as it stands now, or the next
    // one when it is gone; the user has been told already.
    std::optional<kk::Rij> rij;
    try {
        rij = ZoekVrachtbrief(Verbinding, kk::Richting::Exact, huidigNummer);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    if (!rij) {
        Navigeren(kk::Richting::Volgende);
        return;
    }
    try {
        Laden(*rij);
    } catch (const kk::DbFout& f) {
        bezig = false;
        MeldFout(f);
    }
}

// Clears the boxes under bezig so no edit is signalled; the disabled boxes take no typing until
// Laden or Nieuw turns them on.
void frmVrachtbrief::Leegmaken()
{
    huidigID = 0;
    bezig = true;
    for (std::size_t k = 1; k < Tekst.size(); ++k) {
        Tekst[k]->clear();
        Tekst[k]->setEnabled(false);
    }
    bezig = false;
    Grid->setRowCount(0);
    huidigNummer.clear();
    vrachtStatus = 0;
}

void frmVrachtbrief::Laden(const kk::Rij& rij)
{
    // Another waybill: what was left unknown of this one is the user's to check, as told.
    if (rij.Getal(QStringLiteral("ID")) != huidigID || nieuwRecord) VergeetOnbeslist();
    bezig = true;
    huidigID = rij.Getal(QStringLiteral("ID"));
    projectID = rij.Getal(QStringLiteral("KOPID"));
    for (std::size_t k = 1; k < Tekst.size(); ++k) {
        QString waarde;
        // Field 2 shows the project number looked up from KOPID, with its name beside it. Field 3
        // shows DATUM as dd-MM-yyyy, or nothing when it is missing or invalid. Every other field
        // shows its own column.
        if (k == 2) {
            waarde = modAlgemeen::NummerVanID(QStringLiteral("PROJECT"), projectID);
            Project->setText(modAlgemeen::ProjectNaam(waarde));
        } else if (k == 3) {
            const QVariant d = rij.Veld(QStringLiteral("DATUM"));
            if (d.canConvert<QDate>() && d.toDate().isValid()) waarde = d.toDate().toString(QStringLiteral("dd-MM-yyyy"));
        } else {
            waarde = SqlTekst(rij.Tekst(QString::fromLatin1(velden[k - 1].kolom)), false);
        }
        Tekst[k]->setText(waarde);
        Tekst[k]->setEnabled(true);
    }
    huidigNummer = Tekst[1]->text();
    txtNummer->setText(huidigNummer);
    nieuwRecord = false;
    vrachtStatus = int(rij.Getal(QStringLiteral("BEWERKING")));
    for (std::size_t k = 1; k < Tekst.size(); ++k) {
        const auto& v = velden[k - 1];
        // A second pass checks the date and applies each field's mask. Fields 1 and 2 stay
        // disabled, so number and project do not change on a stored waybill.
        if (k == 3) Tekst[k]->setText(modAlgemeen::ControleerDatum(Tekst[k]->text(), false));
        if (!v.masker.isEmpty()) Tekst[k]->setText(modAlgemeen::Opmaken(Tekst[k]->text(), v.masker));
        Tekst[k]->setEnabled(k > 2);
    }
    bezig = false;
    eerste.Binnen();
    // stand keeps the loaded state: Bewaren sends it as geladen, Verwijderen sends it too, and
    // Gereed keeps its status in step.
    stand = StandVan(rij, Eigenkaarten(Verbinding, huidigID, huidigNummer, vrachtStatus));
    VulGrid();
    Zoeken->hide();
    Koers->show();
    // Must follow VulGrid, whose Telgewichten turns the buttons on again.
    lWissel(false);
    setWindowTitle(Titel(vrachtStatus));
    // Only with stock booking, and never for status 9.
    if (VoorraadBoeken) cmdAfwijking->setVisible(vrachtStatus != 9);
}

void frmVrachtbrief::Nieuw(int soort)
{
    // soort 0 makes a normal waybill (status 0) and soort 1 one with status 9. Field 7 starts at
    // 50 in its mask.
    Tekst[1]->setText(QStringLiteral("Nieuw .."));
    for (std::size_t k = 2; k < Tekst.size(); ++k) {
        Tekst[k]->setEnabled(true);
        Tekst[k]->setText(k == 7 ? modAlgemeen::Opmaken(QStringLiteral("50"), velden[6].masker) : QString());
    }
    Project->clear();
    huidigID = 0;
    Grid->setRowCount(0);
    Telgewichten();
    // nieuwRecord makes Bewaren send ID 0 and makes the next Laden forget the unknown writes.
    nieuwRecord = true;
    VergeetOnbeslist();
    vrachtStatus = soort == 1 ? 9 : 0;
    setWindowTitle(Titel(vrachtStatus));
    // While box 2 is enabled, eventFilter sends every focus back to it until Zoekop finds the
    // project.
    ZetFocus(2);
}

void frmVrachtbrief::Verlaten(int k)
{
    if (bezig || sluitend) return;
    const QString oud = Tekst[k]->text();
    // Only a text that changed is written back.
    const QString nieuw = NaVerlaten(velden[k - 1], oud);
    if (nieuw != oud) Tekst[k]->setText(nieuw);
}

void frmVrachtbrief::Enter()
{
    if (afwijkingsmodus) return;
    // huidigVeld 99 is the search box and 2 the project box; Enter runs their lookup instead of
    // moving on.
    if (huidigVeld == 99) {
        Zoeken_uitvoeren();
        return;
    }
    if (huidigVeld == 2) {
        Zoekop();
        return;
    }
    if (huidigVeld == 3) {
        // The date is completed first. A date outside Datumvenster's range around today keeps the
        // focus in the box, and the sign of the result picks the future or past message.
        const QString datum = modAlgemeen::ControleerDatum(Tekst[3]->text(), false);
        Tekst[3]->setText(datum);
        eerste.Binnen();
        const int venster =
            Datumvenster(QDate::fromString(datum, QStringLiteral("dd-MM-yyyy")), kk::Klok::Vandaag());
        if (venster != 0) {
            kk::MsgBox(venster > 0 ? QStringLiteral("Leverdatum is te ver in de toekomst")
                                   : QStringLiteral("Leverdatum is te ver in het verleden"),
                       kk::Knoppen::OK, kk::Pictogram::Geen, windowTitle());
            ZetFocus(3);
            return;
        }
    }
    // After the last box, Enter goes to the grid, otherwise to the next box when it is enabled.
    // After a search huidigVeld is 0, and box 1 stays disabled after Laden, so nothing moves.
    const int volgende = huidigVeld + 1;
    if (volgende > int(Tekst.size()) - 1) {
        Grid->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (volgende >= 1 && Tekst[volgende]->isEnabled()) ZetFocus(volgende);
}

void frmVrachtbrief::Zoekop()
{
    // The typed number is padded to the configured width before the lookup.
    Tekst[2]->setText(NormaliseerNummer(Tekst[2]->text(), Parameter::Projectnummerbreedte()));
    std::optional<Vrachtbriefproject> project;
    try {
        project = ZoekProject(Verbinding, Tekst[2]->text());
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    // An unknown project clears projectID and keeps the focus in box 2.
    if (!project) {
        projectID = 0;
        eerste.Binnen();
        ZetFocus(2);
        return;
    }
    Project->setText(project->omschrijving);
    projectID = project->id;
    // Address, postcode and place of the project fill boxes 4 to 6, replacing what was typed.
    Tekst[4]->setText(SqlTekst(project->afleveradres, false));
    Tekst[5]->setText(SqlTekst(project->postkode, false));
    Tekst[6]->setText(SqlTekst(project->plaats, false));
    VulGrid();
    // Disabling box 2 ends the rule in eventFilter that pins the focus to it.
    Tekst[2]->setEnabled(false);
    Grid->setFocus(Qt::OtherFocusReason);
    ZetFocus(3);
}

void frmVrachtbrief::Zoekopen()
{
    Zoeken->show();
    Koers->hide();
    // Every box is disabled while searching. huidigVeld 99 routes Enter to Zoeken_uitvoeren.
    for (std::size_t k = 1; k < Tekst.size(); ++k) Tekst[k]->setEnabled(false);
    txtZoeken->clear();
    huidigVeld = 99;
    txtZoeken->setFocus(Qt::OtherFocusReason);
}

void frmVrachtbrief::Zoeken_uitvoeren()
{
    huidigNummer = NormaliseerVrachtbriefnummer(txtZoeken->text());
    Zoeken->hide();
    huidigVeld = 0;
    // A load or a new waybill from Navigeren turns the boxes back on.
    Navigeren(kk::Richting::Exact);
}

void frmVrachtbrief::ZetRijkleur(int rij, bool grijs) { Grid->ZetGeselecteerd(rij, grijs); }

// Rows count from 0 here; the grey state is read from column 1, the Knikkaart column.
bool frmVrachtbrief::RijGrijs(int rij) const { return Grid->IsGrijs(rij, 1); }

void frmVrachtbrief::VulGrid()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Grid->setRowCount(0);
    QList<Gridregel> regels;
    bool gevonden = false;
    try {
        // When gevonden is false, projectID is cleared, so a project that cannot be found is not
        // kept.
        regels = LeesGridregels(Verbinding, projectID, vrachtStatus, huidigID, huidigNummer, Parameter::Knikkaartnummerbreedte(), &gevonden);
    } catch (const kk::DbFout& f) {
        // The wait cursor is lifted for the message and set again, so the single restore at the
        // end stays balanced.
        QApplication::restoreOverrideCursor();
        MeldFout(f);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    if (!gevonden) projectID = 0;
    // Every cell is made whole before the grid holds it, and the grid is drawn once at the end.
    Grid->setUpdatesEnabled(false);
    Grid->setRowCount(int(regels.size()));
    for (int r = 0; r < regels.size(); ++r) {
        const Gridregel& g = regels[r];
        const QString teksten[] = {g.onderdeel, g.knikkaart, g.gewicht};
        for (int k = 0; k < 3; ++k) {
            auto* cel = new QTableWidgetItem(teksten[k]);
            cel->setTextAlignment((k == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            // Each row starts grey or not as its geselecteerd flag says.
            cel->setBackground(kk::Selectierooster::Kleur(g.geselecteerd));
            Grid->setItem(r, k, cel);
        }
    }
    Grid->setUpdatesEnabled(true);
    Telgewichten();
    // The first row becomes current in the Knikkaart column. While box 2 is still enabled, the
    // grid's FocusIn sends the focus straight back there.
    if (Grid->rowCount() > 0) {
        Grid->setCurrentCell(0, 1);
        Grid->setFocus(Qt::OtherFocusReason);
    }
    ZetKnoppen();
    QApplication::restoreOverrideCursor();
}

void frmVrachtbrief::ZetKnoppen()
{
    // Without stock booking all four stay off. With it, G is on for status 0, L and H for status
    // 1, and T for status 2; status 9 gets none.
    for (int i = 0; i < 4; ++i) {
        bool aan = false;
        if (VoorraadBoeken) {
            switch (i) {
            case 0: aan = vrachtStatus == 0; break;
            case 1: case 2: aan = vrachtStatus == 1; break;
            case 3: aan = vrachtStatus == 2; break;
            }
        }
        cmdGereed[i]->setEnabled(aan);
    }
}

void frmVrachtbrief::Telgewichten()
{
    // Gewichten[0] holds each row's weight in turn, [1] the grey total and [2] the overall total.
    // A missing weight cell is read as an empty text.
    Gewichten = {0, 0, 0};
    for (int r = 0; r < Grid->rowCount(); ++r) {
        const QTableWidgetItem* cel = Grid->item(r, 2);
        Gewichten[0] = modAlgemeen::Val(WisselDecimaalteken(cel ? cel->text().trimmed() : QString()));
        Gewichten[2] += Gewichten[0];
        if (RijGrijs(r)) Gewichten[1] += Gewichten[0];
    }
    lblGewicht->setText(Selectielabel(Gewichten[1], Gewichten[2]));
    // Recounting marks the screen as changed; Laden turns that back afterwards.
    lWissel(true);
}

void frmVrachtbrief::Selecteren(int rij, int kolom, bool koprij, bool rechts)
{
    if (!VoorraadBoeken) return;
    // On a waybill other than status 9 whose G button is shown but disabled, which is any status
    // but 0, the rows cannot be changed.
    if (vrachtStatus != 9 && !cmdGereed[0]->isHidden() && !cmdGereed[0]->isEnabled()) return;
    Koers->hide();
    lWissel(true);
    const int n = Grid->rowCount();
    if (n == 0) return;
    int van = 0, tot = n - 1;
    // A header click takes every row. A click in the Onderdeel column of a row that names a part
    // also takes the following rows with an empty Onderdeel, up to the next named one; with parts
    // named on rows 0 and 3, a click on row 0 colours rows 0 to 2.
    if (!koprij) {
        if (rij < 0 || rij >= n) return;
        van = tot = rij;
        const QTableWidgetItem* deel = Grid->item(rij, 0);
        if (kolom == 0 && deel && !deel->text().isEmpty()) {
            while (tot + 1 < n && (!Grid->item(tot + 1, 0) || Grid->item(tot + 1, 0)->text().isEmpty())) ++tot;
        }
    }
    // Left button greys the rows, right button clears them.
    for (int r = van; r <= tot; ++r) ZetRijkleur(r, !rechts);
    Telgewichten();
}

void frmVrachtbrief::Bewaren()
{
    if (afwijkingsmodus) {
        Afwijkingen_bewaren();
        return;
    }
    // A box still holding the focus is completed as if it were left.
    for (std::size_t k = 2; k < Tekst.size(); ++k)
        if (Tekst[k]->isEnabled()) Verlaten(int(k));
    // The test reads the shown selection label, not the rows.
    if (NietsGeselecteerd(lblGewicht->text())) {
        kk::MsgBox(QStringLiteral("Er is niet geselecteerd"), kk::Knoppen::OK, kk::Pictogram::Geen, windowTitle());
        return;
    }
    Vrachtbriefopdracht o;
    o.huidigID = nieuwRecord ? 0 : huidigID;
    o.status = vrachtStatus;
    o.geladen = stand;
    for (std::size_t k = 1; k < Tekst.size(); ++k) o.velden[k] = Tekst[k]->text();
    for (int r = 0; r < Grid->rowCount(); ++r) {
        // Grey rows go to geselecteerd and the others to vrij, by the id taken from the Knikkaart
        // text.
        const qlonglong id = KnikkaartIDtekst(Grid->item(r, 1)->text()).toLongLong();
        (RijGrijs(r) ? o.geselecteerd : o.vrij) << id;
    }
    o.geselecteerdGewicht = Gewichten[1];
    o.datumsVerplaatsen = Parameter::DatumsVerplaatsen();
    const kk::Opslag<Opslaguitslag> u = BewaarVrachtbrief(Verbinding, o, onbeslist->opslag);
    MeldOpslag(u, windowTitle());
    // Not stored, or not known yet: what was typed stays; saved again, an unknown save is looked
    // for first.
    if (!u.Bewaard()) return;
    switch (u.waarde.uitkomst) {
    // The cards taken by another waybill are named, and the grid is reread to show them as they
    // now stand.
    case Vrachtbriefuitkomst::Bezet:
        kk::MsgBox(QStringLiteral("Deze knikkaarten staan inmiddels op een andere vrachtbrief: ") + u.waarde.bezet.join(QStringLiteral(", ")),
                   kk::Knoppen::OK, kk::Pictogram::Waarschuwing, windowTitle());
        VulGrid();
        return;
    case Vrachtbriefuitkomst::Verdwenen:
        kk::MsgBox(QStringLiteral("Vrachtbrief ") + u.waarde.nummer + QStringLiteral(" is niet aanwezig"), kk::Knoppen::OK,
                   kk::Pictogram::Waarschuwing, windowTitle());
        return;
    // Changed elsewhere since the load: the current state is loaded and what was typed is lost.
    case Vrachtbriefuitkomst::Gewijzigd:
        kk::MsgBox(Opslagmelding(u.waarde.uitkomst), kk::Knoppen::OK, kk::Pictogram::Waarschuwing, windowTitle());
        Herladen();
        return;
    case Vrachtbriefuitkomst::Vastgelopen:
        // Nothing was written; what was typed stays for another try.
        kk::MsgBox(Opslagmelding(u.waarde.uitkomst), kk::Knoppen::OK, kk::Pictogram::Waarschuwing, windowTitle());
        return;
    case Vrachtbriefuitkomst::Bewaard:
        break;
    }
    // Stored, also when that was found after a break: the waybill as the server holds it.
    huidigNummer = u.waarde.nummer;
    // Annuleren then loads the waybill by this number.
    txtNummer->setText(u.waarde.nummer);
    Annuleren();
}

void frmVrachtbrief::Verwijderen()
{
    // Only a stored waybill, and only after a yes.
    if (huidigID <= 0) return;
    if (kk::MsgBox(QStringLiteral("Verwijderen"), kk::Knoppen::JaNee, kk::Pictogram::Vraag, windowTitle()) != kk::vbJa)
        return;
    const kk::Opslag<Verwijderuitkomst> u = VerwijderVrachtbrief(Verbinding, stand, onbeslist->verwijderen);
    MeldOpslag(u, windowTitle());
    if (!u.Bewaard()) return;
    if (u.waarde == Verwijderuitkomst::Verwijderd) {
        Navigeren(kk::Richting::Volgende);
        return;
    }
    kk::MsgBox(Verwijdermelding(u.waarde), kk::Knoppen::OK, kk::Pictogram::Waarschuwing, windowTitle());
    // Every outcome but Vastgelopen reloads the state as it now stands.
    if (u.waarde != Verwijderuitkomst::Vastgelopen) Herladen();
}

void frmVrachtbrief::Gereed(int index)
{
    if (huidigID == 0) return;
    // Disabled at once so it cannot be pressed again during the call; ZetKnoppen sets the buttons
    // again when nothing was stored.
    cmdGereed[index]->setEnabled(false);
    const kk::Opslag<Boekingsuitslag> u = WijzigStatus(Verbinding, int(huidigID), index, vrachtStatus, onbeslist->status);
    MeldOpslag(u, windowTitle());
    if (!u.Bewaard()) {
        // Nothing of it is stored, or nobody can tell yet: the screen stays as it was, and a press
        // again looks first for one that is not known.
        ZetKnoppen();
        return;
    }
    if (!u.waarde.gelukt) {
        if (!u.waarde.melding.isEmpty())
            kk::MsgBox(u.waarde.melding, kk::Knoppen::OK, kk::Pictogram::Waarschuwing, windowTitle());
        // The waybill as it stands now, which may be another workstation's doing.
        Navigeren(kk::Richting::Exact);
        return;
    }
    if (u.naBreuk) {
        // Found stored after a break, perhaps by an earlier press: the waybill as it stands.
        Navigeren(kk::Richting::Exact);
    } else {
        // Stored by this press: the status follows the button, stand is kept in step, and the grid
        // is reread under the new status.
        vrachtStatus = NieuweStatus(index);
        stand.status = vrachtStatus;
        VulGrid();
        // After VulGrid, whose recount turned the buttons on.
        lWissel(false);
    }
    if (u.waarde.voorraadFout)
        kk::MsgBox(QStringLiteral("Er zijn fouten ontstaan in de voorraad"), kk::Knoppen::OK, kk::Pictogram::Geen,
                   windowTitle());
}

void frmVrachtbrief::Printen()
{
    // The tool bar is only there while a stored waybill is browsed; the print reads that one.
    if (huidigID == 0) return;
    // OpmaakZQW chooses between the two print layouts.
    if (OpmaakZQW) PrintenMaarZQW();
    else PrintenMaar();
}

void frmVrachtbrief::PrintenMaarZQW()
{
    kk::vrachtbrieven::PrintenMaarZQW(Verbinding, Tekst[1]->text(), qlonglong(huidigID), vrachtStatus);
}

void frmVrachtbrief::PrintenMaar()
{
    kk::vrachtbrieven::PrintenMaar(Verbinding, Tekst[1]->text(), qlonglong(huidigID), vrachtStatus);
}

void frmVrachtbrief::PrintKop(const QString& sP)
{
    kk::vrachtbrieven::PrintKop(sP);
}

void frmVrachtbrief::Afwijking()
{
    // raam1 is shown when the mode was on, then the flag flips. On entering the mode the rows are
    // read; after a read error the page shows an empty grid.
    raam1->setVisible(afwijkingsmodus);
    afwijkingsmodus = !afwijkingsmodus;
    raam2->setVisible(afwijkingsmodus);
    if (!afwijkingsmodus) return;
    bool netto = false;
    QList<Afwijkingsrij> rijen;
    try {
        netto = IsNetto(Verbinding, Tekst[2]->text());
        rijen = LeesAfwijkingsrijen(Verbinding, Tekst[1]->text(), projectID, netto);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
    lWissel(false);
    vullend = true;
    // Hidden and under vullend while rebuilt, so no cell change starts a check.
    Grid2->hide();
    Grid2->clear();
    Grid2->setRowCount(0);
    Grid2->setColumnCount(10);
    Grid2->setHorizontalHeaderLabels({QStringLiteral("Onderdeel"), QStringLiteral("Knikkaart"), QStringLiteral("Post"),
                                      QStringLiteral("Soort"), QStringLiteral("Orgineel"), QStringLiteral("Afwijking"),
                                      QString(), QString(), QString(), QString()});
    // Columns 6 to 9 are hidden. They hold the weight, the count and the old code for
    // Afwijkingen_bewaren, and column 9 stays empty.
    const int breedtes[] = {1900, 1900, 600, 600, 800, 800, 0, 0, 0, 0};
    for (int k = 0; k < 10; ++k) {
        Grid2->setColumnWidth(k, NaarPixels(breedtes[k]));
        Grid2->setColumnHidden(k, breedtes[k] == 0);
    }
    Grid2->setRowCount(int(rijen.size()));
    for (int r = 0; r < rijen.size(); ++r) {
        const Afwijkingsrij& a = rijen[r];
        const QString cellen[] = {a.onderdeel, a.knikkaart, a.post, a.soort, a.origineel, a.afwijking,
                                  a.gewicht, a.aantal, a.oud, QString()};
        for (int k = 0; k < 10; ++k) {
            auto* cel = new QTableWidgetItem(cellen[k]);
            cel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            Grid2->setItem(r, k, cel);
        }
    }
    // No current cell, so the first click enters a cell through currentCellChanged.
    Grid2->setCurrentCell(-1, -1);
    Grid2->show();
    vullend = false;
    celGetypt = false;
    celBewerkbaar = false;
    celRij = celKolom = -1;
}

void frmVrachtbrief::Cel_binnen(int rij, int kolom)
{
    celGetypt = false;
    celBewerkbaar = false;
    celRij = rij;
    celKolom = kolom;
    // Only column 5 of a row whose Soort is neither H nor R can be typed. The cell turns light
    // grey, and its text is kept for Escape.
    if (rij < 0 || kolom != 5) return;
    const QString soort = Grid2->item(rij, 3) ? Grid2->item(rij, 3)->text() : QString();
    if (soort == QLatin1String("H") || soort == QLatin1String("R")) return;
    QTableWidgetItem* cel = Grid2->item(rij, 5);
    cel->setBackground(Lichtgrijs);
    celTekstOud = cel->text();
    celBewerkbaar = true;
}

bool frmVrachtbrief::Celcontrole(int rij)
{
    QTableWidgetItem* cel = Grid2->item(rij, 5);
    const QString code = cel ? cel->text().trimmed() : QString();
    // An empty code is accepted. Any other code must be known to Afwijkingbestaat for the row's
    // soort, and a read error rejects it.
    if (code.isEmpty()) return true;
    const QString soort = Grid2->item(rij, 3) ? Grid2->item(rij, 3)->text() : QString();
    bool bestaat = false;
    try {
        bestaat = Afwijkingbestaat(Verbinding, soort, code);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return false;
    }
    if (bestaat) return true;
    kk::MsgBox(QStringLiteral("Niet aanwezig"), kk::Knoppen::OK, kk::Pictogram::Geen, windowTitle());
    // The rejected cell becomes current again under vullend, so no new leave is triggered, and is
    // entered again.
    vullend = true;
    Grid2->setCurrentCell(rij, 5);
    vullend = false;
    Cel_binnen(rij, 5);
    Grid2->setFocus(Qt::OtherFocusReason);
    return false;
}

void frmVrachtbrief::Cel_verlaten(int rij, int kolom)
{
    // Clears the grey of the cell that was left; a code in column 5 is checked only while the
    // deviation page is shown.
    if (rij < 0 || kolom < 0 || rij >= Grid2->rowCount()) return;
    if (QTableWidgetItem* cel = Grid2->item(rij, kolom)) cel->setBackground(QBrush());
    if (kolom != 5 || !Grid2->isVisible() || !afwijkingsmodus) return;
    Celcontrole(rij);
}

bool frmVrachtbrief::Celtoets(QKeyEvent* ke)
{
    const bool terug = ke->key() == Qt::Key_Backspace;
    const bool escape = ke->key() == Qt::Key_Escape;
    const bool teken = kk::IsTekstToets(ke);
    // Only Backspace, Escape and text keys are handled; all others go on to the table. In a cell
    // that cannot be typed, text and Backspace are swallowed and Escape passes.
    if (!terug && !escape && !teken) return false;
    if (!celBewerkbaar) return teken || terug;
    QTableWidgetItem* cel = Grid2->item(celRij, 5);
    if (!cel) return true;
    // The first key empties the cell and marks the screen changed. Escape brings back the old
    // text, so the next key empties it again.
    if (!celGetypt) {
        cel->setText(QString());
        celGetypt = true;
        lWissel(true);
    }
    if (terug) {
        const QString t = cel->text();
        // Backspace on one character or none leaves an empty text.
        cel->setText(t.size() < 2 ? QString() : t.left(t.size() - 1));
    } else if (escape) {
        cel->setText(celTekstOud);
        celGetypt = false;
    } else {
        cel->setText(cel->text() + ke->text().toUpper());
    }
    return true;
}

void frmVrachtbrief::Afwijkingen_bewaren()
{
    // Every changed code is checked, also one typed and saved without leaving its cell.
    QList<Afwijkingsregel> regels;
    for (int r = 0; r < Grid2->rowCount(); ++r) {
        auto tekst = [this, r](int k) { return Grid2->item(r, k) ? Grid2->item(r, k)->text() : QString(); };
        // A row whose code in column 5 equals the old code in column 8 is unchanged and not sent.
        // The first rejected code stops the whole save.
        if (tekst(8) == tekst(5)) continue;
        if (!Celcontrole(r)) return;
        Afwijkingsregel a;
        // The post id is read from the Post column's text.
        a.postID = PostIDuitKolom(tekst(2));
        a.soort = tekst(3);
        a.origineel = tekst(4);
        a.nieuw = tekst(5).trimmed();
        a.oud = tekst(8);
        a.gewicht = tekst(6);
        a.aantal = tekst(7);
        regels << a;
    }
    const kk::Opslag<Boekingsuitslag> u =
        BewaarAfwijkingen(Verbinding, int(huidigID), kk::Posttabel::VanProject(projectID), vrachtStatus, regels,
                          onbeslist->afwijkingen);
    MeldOpslag(u, windowTitle());
    // Not stored, or not known yet: the view stays as typed.
    if (!u.Bewaard()) return;
    if (!u.waarde.gelukt) {
        kk::MsgBox(u.waarde.melding, kk::Knoppen::OK, kk::Pictogram::Waarschuwing, windowTitle());
        // The post it concerns becomes the current cell, its typed code kept.
        for (int r = 0; u.waarde.postID != 0 && r < Grid2->rowCount(); ++r) {
            if (!Grid2->item(r, 2) || PostIDuitKolom(Grid2->item(r, 2)->text()) != u.waarde.postID) continue;
            vullend = true;
            Grid2->setCurrentCell(r, 5);
            vullend = false;
            Cel_binnen(r, 5);
            Grid2->setFocus(Qt::OtherFocusReason);
            break;
        }
        return;
    }
    // The view read afresh shows what is stored.
    Annuleren();
}

void frmVrachtbrief::VergeetOnbeslist()
{
    *onbeslist = Onbeslist{};
}

bool frmVrachtbrief::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grid) {
        // While box 2 is open on the main page, focus that comes to the grid goes back to it; the
        // grid still receives the event.
        if (e->type() == QEvent::FocusIn && Tekst[2]->isEnabled() && !afwijkingsmodus) ZetFocus(2);
        return false;
    }
    if (o == Grid->viewport() || o == Grid->horizontalHeader()->viewport()) {
        // Presses and double clicks on rows or header are taken over. A header click selects or
        // clears every row.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            auto* me = static_cast<QMouseEvent*>(e);
            const bool rechts = me->button() == Qt::RightButton;
            if (o == Grid->viewport()) {
                const QPoint p = me->position().toPoint();
                Selecteren(Grid->rowAt(p.y()), Grid->columnAt(p.x()), false, rechts);
            } else {
                Selecteren(-1, -1, true, rechts);
            }
            return true;
        }
        return false;
    }
    if (o == Grid2) {
        if (e->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(e);
            // Enter in Grid2 is swallowed, so it starts no save.
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) return true;
            return Celtoets(ke);
        }
        return false;
    }
    if (o == txtZoeken) {
        if (e->type() == QEvent::FocusIn) {
            // Every entry empties the search box.
            txtZoeken->clear();
            huidigVeld = 99;
        } else if (e->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (Venstertoets(ke)) return true;
            const QString tx = ke->text();
            // Only single letters a to z are upper-cased; all other keys go through as typed.
            if (kk::IsTekstToets(ke) && tx.size() == 1 && tx[0] >= 'a' && tx[0] <= 'z') {
                txtZoeken->insert(tx.toUpper());
                return true;
            }
        }
        return false;
    }
    // Any other watched object is looked up among the header boxes; k stays 0 when it is none of
    // them.
    int k = 0;
    for (std::size_t i = 1; i < Tekst.size(); ++i)
        if (Tekst[i] == o) k = int(i);
    if (k == 0) return false;
    switch (e->type()) {
    case QEvent::FocusIn:
        huidigVeld = k;
        eerste.Binnen();
        // While the project of a new waybill is not known, nothing but its box takes the focus.
        if (k != 2 && Tekst[2]->isEnabled()) ZetFocus(2);
        break;
    case QEvent::FocusOut: {
        const auto reden = static_cast<QFocusEvent*>(e)->reason();
        // Another window or a menu taking the focus is no leaving of the box.
        QWidget* nieuw = QApplication::focusWidget();
        const bool binnen = nieuw && (nieuw == this || isAncestorOf(nieuw));
        if (binnen && reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason) Verlaten(k);
        break;
    }
    case QEvent::KeyPress:
        return Veldtoets(k, static_cast<QKeyEvent*>(e));
    default:
        break;
    }
    return false;
}

bool frmVrachtbrief::Veldtoets(int k, QKeyEvent* ke)
{
    if (Venstertoets(ke)) return true;
    // A double quote is never accepted.
    if (ke->text() == QLatin1String("\"")) return true;
    if (!kk::IsTypToets(ke)) {
        // Deleting and pasting change the text as typing does.
        if (ke->matches(QKeySequence::Paste) || ke->matches(QKeySequence::Cut) || ke->key() == Qt::Key_Delete)
            return !(vrachtStatus == 0 || vrachtStatus == 9 || (vrachtStatus == 1 && k == 3));
        return false;
    }
    // Every box takes typing for status 0 and 9; for status 1 only the date box (3) does.
    // Otherwise the key is swallowed.
    const bool open = vrachtStatus == 0 || vrachtStatus == 9 || (vrachtStatus == 1 && k == 3);
    if (!open) return true;
    // Gets the field's eersteToetsWist flag, the rule that the first key after entering empties
    // the box.
    eerste.Typt(Tekst[k], velden[k - 1].eersteToetsWist);
    return false;
}

bool frmVrachtbrief::Venstertoets(QKeyEvent* ke)
{
    // Enter always runs Enter. Escape clicks Annuleren only while it is enabled. Both keys are
    // consumed either way.
    if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
        Enter();
        return true;
    }
    if (ke->key() == Qt::Key_Escape) {
        if (cmdCancel->isEnabled()) cmdCancel->click();
        return true;
    }
    return false;
}

void frmVrachtbrief::keyPressEvent(QKeyEvent* e)
{
    // Keys that reach the window itself get the same Enter and Escape handling as the boxes.
    if (!Venstertoets(e)) kk::Kindvenster::keyPressEvent(e);
}
