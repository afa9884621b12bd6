// The editor's screen: its controls, their numbering and the tables it fills when it loads.
#include "editor/frmAlgemeen/frmAlgemeen.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Pictogrammen.h"
#include "core/Tekens.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "editor/Editorvelden.h"
#include "editor/Postberekening.h"
#include "editor/Postrecords.h"
#include "shapes/Vormfiguur.h"
#include "shapes/Vormtekening.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

using namespace modKnikkaarten;
using kk::Twips::NaarPixels;
using kk::Twips::Plaats;
using namespace kk::editor;

namespace {

// Makes a frame with the given object name. It fills its own background, so when laid over another
// frame it hides what is beneath; rand adds a box border.
QFrame* Raamwerk(QWidget* ouder, const QString& naam, bool rand = false)
{
    auto* f = new QFrame(ouder);
    f->setObjectName(naam);
    f->setFrameShape(rand ? QFrame::Box : QFrame::NoFrame);
    f->setAutoFillBackground(true);
    return f;
}

} // namespace

namespace kk::editor {

Schetsraam::Schetsraam(QWidget* ouder) : QFrame(ouder) { setAutoFillBackground(true); }

// Keeps the sketch and the shape string and asks for a repaint; the drawing itself happens in
// paintEvent.
void Schetsraam::Toon(const Schets& s, const QString& vormfiguur)
{
    schets = s;
    figuur = vormfiguur;
    update();
}

// Draws the frame first, then the shape from figuur; the scale 1 / PerPixel maps the twips of the
// drawing onto pixels.
void Schetsraam::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    kk::vormen::PainterDoel doel(p, 1.0 / kk::Twips::PerPixel);
    kk::vormen::Teken(doel, kk::Vormfiguur(figuur), kk::vormen::Tekeninstellingen::Schets());
}

Plaatje::Plaatje(Soort s, QWidget* ouder) : QWidget(ouder), soort(s) {}

// Draws a fixed symbol for the kind, 4 pixels in from each edge; the symbol does not depend on any
// post data.
void Plaatje::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    switch (soort) {
    case Spiraal: {
        // A coil of four and a half turns seen from the side.
        const int punten = 200;
        QPointF vorig;
        for (int i = 0; i <= punten; ++i) {
            // t runs over 4.5 turns of 2π in 200 steps. x moves from 10% to 90% of the width with
            // an 8% cosine wobble, and y swings 40% of the height about the middle.
            double t = 4.5 * 2 * 3.14159265358979 * i / punten;
            QPointF q(r.left() + r.width() * (0.1 + 0.8 * i / punten + 0.08 * std::cos(t)),
                      r.center().y() + r.height() * 0.4 * std::sin(t));
            if (i > 0) p.drawLine(vorig, q);
            vorig = q;
        }
        break;
    }
    case Halvecircel: {
        // drawArc takes sixteenths of a degree, so 0 to 180*16 is the upper half of an ellipse
        // centred at 0.9 of the height, and its two ends touch that height.
        QRectF c(r.left() + r.width() * 0.2, r.top() + r.height() * 0.1, r.width() * 0.6, r.height() * 1.6);
        p.drawArc(c, 0, 180 * 16);
        break;
    }
    case Kwartcircel: {
        // The ellipse is centred at 0.9 of the width and at the full height. Starting at 90° and
        // spanning a further 90°, the arc runs from its top point to its left end.
        QRectF c(r.left() + r.width() * 0.1, r.top() + r.height() * 0.3, r.width() * 1.6, r.height() * 1.4);
        p.drawArc(c, 90 * 16, 90 * 16);
        break;
    }
    case Netschets:
        // Eleven bars each way stand for the mesh.
        for (int i = 0; i <= 10; ++i) {
            double x = r.left() + r.width() * i / 10, y = r.top() + r.height() * i / 10;
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
            if (i < 10) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        }
        break;
    }
}

} // namespace kk::editor

// Fixed size is 11835 by 6720 twips. opgebouwd is set only after building and filling, so the
// texts set meanwhile do not mark the form as changed.
frmAlgemeen::frmAlgemeen(QWidget* ouder)
    : kk::Kindvenster(QStringLiteral("frmAlgemeen"), QStringLiteral("Onderhoud projecten"), ouder)
{
    setFixedSize(NaarPixels(11835), NaarPixels(6720));
    Opbouwen();
    VulTabellen();
    opgebouwd = true;
}

kk::editor::Editorstand frmAlgemeen::Stand() const { return *this; }

// Returns nullptr for an index with no box; in that case T gives an empty string and ZetTekst does
// nothing.
QLineEdit* frmAlgemeen::Tekst(int index) const
{
    auto it = Teksten.find(index);
    return it == Teksten.end() ? nullptr : it->second;
}

QString frmAlgemeen::T(int index) const
{
    QLineEdit* t = Tekst(index);
    return t ? t->text() : QString();
}

// An unchanged text is not set again, so textChanged does not fire and the form is not marked
// changed.
void frmAlgemeen::ZetTekst(int index, const QString& tekst)
{
    QLineEdit* t = Tekst(index);
    if (!t || t->text() == tekst) return;
    t->setText(tekst);
    // A value the program puts in a box shows from its beginning, and the box is at least as
    // wide as the value in its own font (a mesh type "Q188A" showed as ")188A"). The cells of
    // the shape grid keep the places and sizes the sketch gives them.
    if (t->hasFocus()) return;
    t->setCursorPosition(0);
    if (index >= Postvak::EersteCel && index <= Postvak::LaatsteCel) return;
    const QMargins m = t->textMargins() + t->contentsMargins();
    // Adds 8 pixels of slack over the text and margins; the box only grows and never shrinks back.
    const int nodig = t->fontMetrics().horizontalAdvance(tekst) + m.left() + m.right() + 8;
    if (t->width() < nodig) t->resize(nodig, t->height());
}

// Creates a box for index, places it in twips with a height of 300, routes its keys through this
// form's event filter and registers it in Teksten. A non-empty label is placed right-aligned at
// labelLinks and kept in Veldlabels.
QLineEdit* frmAlgemeen::MaakTekst(int index, QWidget* ouder, int links, int boven, int breedte, const QString& label,
                                  int labelLinks, int labelBreedte)
{
    auto* t = new QLineEdit(ouder);
    t->setObjectName(QStringLiteral("Tekst_%1").arg(index));
    Plaats(t, links, boven, breedte, 300);
    t->installEventFilter(this);
    // Any change marks the form changed. A change in the current field (HuidigVeld) also sets
    // veldVeranderd. For DIAMETER outside a load it also makes the type unchecked, so TypeStap
    // looks it up again.
    connect(t, &QLineEdit::textChanged, this, [this, index] {
        if (index == HuidigVeld) veldVeranderd = true;
        if (index == Postvak::DIAMETER && index == HuidigVeld && !Laden) typeOngecontroleerd = true;
        Gewijzigd();
    });
    // Text arrives only through the key filter: pasting takes it key by key, dropping not at all.
    t->setAcceptDrops(false);
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(t, &QLineEdit::customContextMenuRequested, this, [this, index](const QPoint& p) { Contextmenu(index, p); });
    Teksten[index] = t;
    if (!label.isEmpty()) {
        auto* l = new QLabel(label, ouder);
        // Keyed by its caption alone in the translation, like any single label.
        l->setObjectName(QStringLiteral("lblTekst%1").arg(index));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Plaats(l, labelLinks, boven, labelBreedte, 300);
        Veldlabels[index] = l;
    }
    return t;
}

// Builds the tool bar of one level: four browse buttons, new, delete and search, plus per-level
// buttons for down, up, print and copy, and the search and copy frames. None of the buttons takes
// focus, so Enter and Tab stay with the boxes.
void frmAlgemeen::BouwKoers(int niveau, QWidget* ouder, int links, int boven)
{
    // As wide as its buttons reach and transparent, so that it covers no field of the level.
    QFrame* k = Raamwerk(ouder, QStringLiteral("Koers_%1").arg(niveau));
    k->setAutoFillBackground(false);
    Plaats(k, links, boven, 3900, 450);
    Koers[niveau] = k;
    using kk::Knopbeeld;
    auto knop = [&](const QString& naam, int idx, int x, Knopbeeld beeld, const QString& tip) {
        auto* b = new QToolButton(k);
        b->setObjectName(QStringLiteral("%1_%2").arg(naam).arg(idx));
        kk::ZetKnopbeeld(b, beeld, tip);
        b->setFocusPolicy(Qt::NoFocus);
        Plaats(b, x, 120, 300, 300);
        return b;
    };
    const Knopbeeld pijl[4] = {Knopbeeld::Eerste, Knopbeeld::Vorige, Knopbeeld::Volgende, Knopbeeld::Laatste};
    const char* tip[4] = {"Naar de eerste", "Naar de vorige", "Naar de volgende", "Naar de laatste"};
    for (int k2 = 0; k2 < 4; ++k2) {
        // Browse buttons are numbered as level times ten plus direction, e.g. level 3 gives 30 to
        // 33, and they sit 300 twips apart starting at x 60.
        int idx = niveau * 10 + k2;
        Richting[idx] = knop(QStringLiteral("Richting"), idx, 60 + 300 * k2, pijl[k2], QString::fromLatin1(tip[k2]));
        connect(Richting[idx], &QToolButton::clicked, this, [this, idx] { Richting_Click(idx); });
    }
    cmdNew[niveau] = knop(QStringLiteral("cmdNew"), niveau, 1290, Knopbeeld::Nieuw, QStringLiteral("Nieuwe aanmaken"));
    connect(cmdNew[niveau], &QToolButton::clicked, this, [this, niveau] { cmdNew_Click(niveau); });
    cmdDelete[niveau] = knop(QStringLiteral("cmdDelete"), niveau, niveau == 1 ? 1560 : 1590, Knopbeeld::Verwijderen,
                             QStringLiteral("Verwijderen"));
    // The delete buttons act on the right mouse button only.
    cmdDelete[niveau]->installEventFilter(this);
    cmdZoeken[niveau] = knop(QStringLiteral("cmdZoeken"), niveau, 1890, Knopbeeld::Zoeken, QStringLiteral("Opzoeken"));
    // The drawing level has no search: its button stays disabled and unconnected.
    if (niveau == 2) cmdZoeken[niveau]->setEnabled(false);
    else connect(cmdZoeken[niveau], &QToolButton::clicked, this, [this, niveau] { cmdZoeken_Click(niveau); });
    auto omlaag = [&](int idx, int x, const char* t) {
        cmdRegels[idx] = knop(QStringLiteral("cmdRegels"), idx, x, Knopbeeld::Omlaag, QString::fromLatin1(t));
        connect(cmdRegels[idx], &QToolButton::clicked, this, [this, idx] { cmdRegels_Click(idx); });
    };
    auto omhoog = [&](int idx, const char* t) {
        cmdTerug[idx] = knop(QStringLiteral("cmdTerug"), idx, 2520, Knopbeeld::Omhoog, QString::fromLatin1(t));
        connect(cmdTerug[idx], &QToolButton::clicked, this, [this, idx] { cmdTerug_Click(idx); });
    };
    // Print buttons fill cmdPrint by index; index 41 gets the label picture and the others the
    // printer picture.
    auto uit = [&](std::array<QToolButton*, 42>& rij, const char* naam, int idx, int x, const char* t) {
        rij[idx] = knop(QString::fromLatin1(naam), idx, x, idx == 41 ? Knopbeeld::Etiketten : Knopbeeld::Afdrukken,
                        QString::fromLatin1(t));
        connect(rij[idx], &QToolButton::clicked, this, [this, idx] { cmdPrint_Click(idx); });
    };
    auto kopie = [&](int idx, int x, const char* t) {
        cmdKopie[idx] = knop(QStringLiteral("cmdKopie"), idx, x, idx == 11 ? Knopbeeld::Machinebestand : Knopbeeld::Kopieren,
                             QString::fromLatin1(t));
        connect(cmdKopie[idx], &QToolButton::clicked, this, [this, idx] { cmdKopie_Click(idx); });
    };
    // Down and up buttons are indexed by the level they lead to, as their tips show. The drawing
    // level's up button uses 10 because 0 is taken by level 1's.
    switch (niveau) {
    case 0:
        omlaag(1, 2220, "Naar de onderdelen");
        uit(cmdPrint, "cmdPrint", 0, 2520, "Printen staten");
        kopie(0, 3480, "Kopieren project");
        omlaag(2, 3120, "Naar de tekeningen");
        cmdRegels[2]->setVisible(false);
        break;
    case 1:
        omlaag(3, 2220, "Naar de knikkaarten");
        omhoog(0, "Terug naar de projecten");
        kopie(1, 2880, "Kopieren onderdeel");
        kopie(11, 3360, "Opbouw machine bestand");
        cmdKopie[11]->setVisible(false);
        break;
    case 2:
        cmdDelete[2]->setEnabled(false);
        omhoog(10, "Terug naar de projecten");
        break;
    case 3:
        omlaag(4, 2220, "Naar de posten");
        omhoog(1, "Terug naar de onderdelen");
        uit(cmdPrint, "cmdPrint", 4, 2880, "Printen knikkaart");
        uit(cmdPrint, "cmdPrint", 41, 3240, "Printen labels");
        kopie(3, 3600, "Kopieren knikkaart");
        break;
    case 4:
        omhoog(3, "Terug naar de knikkaarten");
        uit(cmdPrint, "cmdPrint", 5, 2880, "Printen kladknikkaart");
        cmdPrint[5]->setVisible(false);
        break;
    }
    // The search frame of the level covers its tool bar while a number is typed.
    if (niveau != 2) {
        // The search frame starts hidden at the tool bar's own place; VulTabellen later moves it
        // to the bar's position once more.
        QFrame* z = Raamwerk(ouder, QStringLiteral("Zoeken_%1").arg(niveau));
        Plaats(z, links, boven, 2340, 450);
        auto* l = new QLabel(QStringLiteral("Op te zoeken"), z);
        l->setObjectName(QStringLiteral("lblZoeken%1").arg(niveau));
        Plaats(l, 0, 120, 1500, 285);
        l->setVisible(false);
        auto* t = new QLineEdit(z);
        t->setObjectName(QStringLiteral("txtZoeken_%1").arg(niveau));
        Plaats(t, 1600, 120, 615, 285);
        t->installEventFilter(this);
        z->setVisible(false);
        Zoeken[niveau] = z;
        txtZoeken[niveau] = t;
    }
    // Copy frames exist only for projects, parts and schedules, and they sit on the right of the
    // window.
    if (niveau == 0 || niveau == 1 || niveau == 3) {
        QFrame* c = Raamwerk(ouder, QStringLiteral("Kopieer_%1").arg(niveau));
        Plaats(c, niveau == 3 ? 9480 : 9360, niveau == 3 ? 120 : 0, 2340, 450);
        auto* l = new QLabel(QStringLiteral("Kopieeren naar"), c);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Plaats(l, 120, 150, 1245, 240);
        auto* t = new QLineEdit(c);
        t->setObjectName(QStringLiteral("txtKopieer_%1").arg(niveau));
        Plaats(t, 1600, 120, 615, 285);
        t->installEventFilter(this);
        c->setVisible(false);
        Kopieer[niveau] = c;
        txtKopieer[niveau] = t;
    }
}

// The settings every field description depends on: project number width, the length unit as set,
// and MetLassen.
Veldinstellingen frmAlgemeen::Instellingen() const
{
    return {Parameter::Projectnummerbreedte(), Parameter::LengteeenheidZoalsIngesteld(), MetLassen};
}

// Makes one box per description; a null label means no caption, and rechts right-aligns the box.
void frmAlgemeen::BouwVelden(const std::vector<Veldbeschrijving>& velden, QWidget* ouder)
{
    for (const Veldbeschrijving& v : velden) {
        QLineEdit* t = MaakTekst(v.box, ouder, v.links, v.boven, v.breedte,
                                 v.label ? QString::fromUtf8(v.label) : QString(), v.labelLinks, v.labelBreedte);
        if (v.rechts) t->setAlignment(Qt::AlignRight);
    }
}

// Builds the project boxes on the form itself and gives their labels the fixed numbers used in
// Labels.
void frmAlgemeen::BouwProjectvelden()
{
    const auto velden = Niveauvelden(0, Instellingen());
    BouwVelden(velden, this);
    // The labels the program addresses by index; those of the hidden price, customer and VAT
    // fields in the order of the fields.
    Labels[0] = Veldlabels[Projectvak::NUMID];
    Labels[13] = Veldlabels[Projectvak::SOORTGW];
    Labels[66] = Veldlabels[Projectvak::GELEV_GW];
    // The hidden fields take these numbers in the order they are described, up to seven; any
    // further hidden field gets no number.
    const int prijslabels[] = {18, 53, 54, 37, 59, 58, 65};
    int p = 0;
    for (const Veldbeschrijving& v : velden)
        if (v.verborgen && p < 7) Labels[prijslabels[p++]] = Veldlabels[v.box];
    // Four extra hidden labels owned by the form; they are not kept in Labels.
    for (int i : {26, 27, 28, 66}) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label_%1").arg(i));
        l->setVisible(false);
    }
    // Each label is renamed after its Labels number, which replaces the lblTekst name MaakTekst
    // gave it.
    for (auto& [i, l] : Labels) l->setObjectName(QStringLiteral("Labels_%1").arg(i));
    // The right mouse button on these labels starts the recalculations.
    for (int i : {0, 13, 66}) Labels[i]->installEventFilter(this);
}

void frmAlgemeen::BouwOnderdeelvelden()
{
    const auto velden = Niveauvelden(1, Instellingen());
    BouwVelden(velden, Raam[1]);
    // The labels of the hidden price fields, in the order of the fields.
    const int prijslabels[] = {57, 56, 55};
    // Uses the same numbering as the project level, for up to three hidden fields of a part.
    int p = 0;
    for (const Veldbeschrijving& v : velden)
        if (v.verborgen && p < 3) Labels[prijslabels[p++]] = Veldlabels[v.box];
    for (int i : {55, 56, 57}) Labels[i]->setObjectName(QStringLiteral("Labels_%1").arg(i));
}

void frmAlgemeen::BouwTekeningvelden()
{
    BouwVelden(Niveauvelden(2, Instellingen()), Raam[2]);
}

void frmAlgemeen::BouwKnikkaartvelden()
{
    QFrame* r = Raam[3];
    BouwVelden(Niveauvelden(3, Instellingen()), r);
    cmbVoorstel = new QComboBox(r);
    cmbVoorstel->setObjectName(QStringLiteral("cmbVoorstel"));
    Plaats(cmbVoorstel, 1920, 3240, 2055, 300);
    cmbVoorstel->setVisible(false);
    // Only the first two phases may be chosen by hand. Choosing index 2 or 3 shows a message and
    // restores Fase with signals blocked, so the reset does not run this handler again. The form
    // is marked changed either way, and changes made during a load are ignored.
    connect(cmbVoorstel, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (Laden) return;
        if (i > 1) {
            kk::MsgBox(QStringLiteral("Fase niet toegestaan.\n(Wordt automatisch gewijzigd)"), kk::Knoppen::OK,
                       kk::Pictogram::Geen, windowTitle());
            QSignalBlocker b(cmbVoorstel);
            cmbVoorstel->setCurrentIndex(Fase);
        }
        Gewijzigd();
    });
    // A Vracht1label caption ending in '*' sets vrachtSlot in Toetsstand.
    Vrachtlabel = new QLabel(r);
    Vrachtlabel->setObjectName(QStringLiteral("Vrachtlabel"));
    Plaats(Vrachtlabel, 7200, 120, 4575, 240);
    Vracht1label = new QLabel(r);
    Vracht1label->setObjectName(QStringLiteral("Vracht1label"));
    Plaats(Vracht1label, 7200, 360, 4575, 240);
}

// Builds the post boxes, the shape grid and the six sub-frames inside level 4, all hidden until
// Weergave picks one.
void frmAlgemeen::BouwPostvelden()
{
    QFrame* r = Raam[4];
    const auto velden = Niveauvelden(4, Instellingen());
    BouwVelden(velden, r);
    // Only the number is open before a post is shown.
    for (const Veldbeschrijving& v : velden)
        if (v.box != Postvak::NUMID) Tekst(v.box)->setEnabled(false);

    // The shape grid: one column per segment, the angles below.
    StaafFrame = new kk::editor::Schetsraam(r);
    StaafFrame->setObjectName(QStringLiteral("StaafFrame"));
    Plaats(StaafFrame, 360, 840, 6000, 3000);
    // Each segment k is a column 600 twips wide at x 600 × (k − 1). Its rows sit at 240, 480, 720
    // and 960, and its angle cell at 1440. Design texts such as V3 or H3 label the cells before
    // any post is shown.
    for (int k = 1; k <= 10; ++k) {
        const QString ontwerp[4] = {QString::number(k), QStringLiteral("V%1").arg(k), QStringLiteral("1eH%1").arg(k),
                                    QStringLiteral("2eH%1").arg(k)};
        for (int rij = 0; rij < 4; ++rij) {
            QLineEdit* t = MaakTekst(Postvak::Maatcel(k, rij + 1), StaafFrame, 600 * (k - 1), 240 + 240 * rij, 600, QString(), 0);
            t->setText(ontwerp[rij]);
        }
        QLineEdit* h = MaakTekst(Postvak::Hoekcel(k), StaafFrame, 600 * (k - 1), 1440, 600, QString(), 0);
        h->setText(QStringLiteral("H%1").arg(k));
    }
    // All grid cells start hidden and disabled at 600 by 285 twips; Staven places, shows and
    // enables them per post.
    for (int i = Postvak::EersteCel; i <= Postvak::LaatsteCel; ++i) {
        Tekst(i)->resize(NaarPixels(600), NaarPixels(285));
        Tekst(i)->setAlignment(Qt::AlignCenter);
        Tekst(i)->setVisible(false);
        Tekst(i)->setEnabled(false);
    }

    // The net, half-circle, spiral and quarter-circle frames share the place 360,1320 and the size
    // 6000 by 2000, so only the one Weergave shows is seen.
    Netframe = Raamwerk(r, QStringLiteral("Netframe"));
    Plaats(Netframe, 360, 1320, 6000, 2000);
    BouwVelden(Deelraamvelden(Deelraam::Net, Instellingen()), Netframe);
    // Beside the mesh boxes, with room for the mesh to look like one.
    auto* netschets = new kk::editor::Plaatje(kk::editor::Plaatje::Netschets, Netframe);
    netschets->setObjectName(QStringLiteral("Netschets"));
    Plaats(netschets, 5040, 480, 900, 1020);

    Ligframe = Raamwerk(r, QStringLiteral("Ligframe"), true);
    Plaats(Ligframe, 1560, 1920, 3860, 800);
    lblLigger = new QLabel(Ligframe);
    lblLigger->setObjectName(QStringLiteral("lblLigger"));
    Plaats(lblLigger, 120, 60, 3600, 240);
    Label7 = new QLabel(Ligframe);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont koerier(QStringLiteral("Courier New"));
    koerier.setPointSizeF(15.75);
    Label7->setFont(koerier);
    Plaats(Label7, 120, 300, 3600, 450);

    Hcircel = Raamwerk(r, QStringLiteral("Hcircel"));
    Plaats(Hcircel, 360, 1320, 6000, 2000);
    BouwVelden(Deelraamvelden(Deelraam::Halvecirkel, Instellingen()), Hcircel);
    Plaats(new kk::editor::Plaatje(kk::editor::Plaatje::Halvecircel, Hcircel), 2700, 120, 2400, 1200);

    Helix = Raamwerk(r, QStringLiteral("Helix"));
    Plaats(Helix, 360, 1320, 6000, 2000);
    BouwVelden(Deelraamvelden(Deelraam::Spiraal, Instellingen()), Helix);
    // Length and pitch are computed, not typed.
    for (int i : {Postvak::Spiraallengte, Postvak::Spiraalspoed}) {
        Tekst(i)->setVisible(false);
        Tekst(i)->setEnabled(false);
        Veldlabels[i]->setVisible(false);
    }
    Plaats(new kk::editor::Plaatje(kk::editor::Plaatje::Spiraal, Helix), 2400, 240, 3000, 1500);

    Kcircel = Raamwerk(r, QStringLiteral("Kcircel"));
    Plaats(Kcircel, 360, 1320, 6000, 2000);
    BouwVelden(Deelraamvelden(Deelraam::Kwartcirkel, Instellingen()), Kcircel);
    Plaats(new kk::editor::Plaatje(kk::editor::Plaatje::Kwartcircel, Kcircel), 1200, 120, 2400, 1000);

    for (QWidget* w : {static_cast<QWidget*>(StaafFrame), static_cast<QWidget*>(Netframe), static_cast<QWidget*>(Ligframe),
                       static_cast<QWidget*>(Hcircel), static_cast<QWidget*>(Helix), static_cast<QWidget*>(Kcircel)})
        w->setVisible(false);

    // The list of post kinds starts hidden and disabled; Verlaten hides it again when the code
    // field is left.
    Soorten = new QListWidget(r);
    Soorten->setObjectName(QStringLiteral("Soorten"));
    QFont klein(QStringLiteral("Courier New"));
    klein.setPointSizeF(8.25);
    Soorten->setFont(klein);
    Plaats(Soorten, 2520, 480, 2775, 1950);
    Soorten->setVisible(false);
    Soorten->setEnabled(false);
}

// Creates all controls once. Widgets created earlier come earlier in the tab order, which is why
// the cancel button is made first and OK after the levels.
void frmAlgemeen::Opbouwen()
{
    Aanhaling = modKnikkaarten::Aanhaling.isEmpty() ? QStringLiteral("\"") : modKnikkaarten::Aanhaling;

    // Annuleren comes first in the tab order.
    cmdCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    Plaats(cmdCancel, 9120, 6360, 975, 250);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // Box 0 is a hidden box, so Teksten has an entry for index 0 as well.
    auto* tekst0 = new QLineEdit(this);
    tekst0->setObjectName(QStringLiteral("Tekst_0"));
    tekst0->setVisible(false);
    Teksten[0] = tekst0;

    BouwProjectvelden();
    BouwKoers(0, this, 3120, -60);

    // Level frames nest: parts (1) and drawings (2) lie on the form, schedules (3) inside parts,
    // and posts (4) inside schedules; all start hidden.
    for (int n = 1; n <= 4; ++n) {
        Raam[n] = Raamwerk(n == 1 || n == 2 ? static_cast<QWidget*>(this) : Raam[n == 4 ? 3 : 1],
                           QStringLiteral("Raam_%1").arg(n));
        Raam[n]->setVisible(false);
    }
    Plaats(Raam[1], 0, 840, 11835, 5880);
    Plaats(Raam[2], 0, 8000, 11835, 5880);  // below the visible area
    Plaats(Raam[3], 0, 720, 11835, 5160);
    Plaats(Raam[4], 0, 720, 11835, 4440);

    BouwOnderdeelvelden();
    BouwKoers(1, Raam[1], 3120, 0);
    BouwTekeningvelden();
    BouwKoers(2, Raam[2], 3120, 0);
    BouwKnikkaartvelden();
    BouwKoers(3, Raam[3], 3120, 0);
    BouwPostvelden();
    BouwKoers(4, Raam[4], 3120, -120);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    Plaats(cmdOK, 10440, 6360, 975, 250);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    cmdDummy = new QPushButton(QStringLiteral("ok"), this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    Plaats(cmdDummy, 10440, 7800, 975, 250);
    cmdDummy->setFocusPolicy(Qt::NoFocus);
    // It only carries the Enter key, which the editor presses itself; out of sight below the
    // window, so hidden.
    cmdDummy->hide();
    connect(cmdDummy, &QPushButton::clicked, this, [this] { cmdDummy_Click(); });
    // OK starts disabled; Gewijzigd enables it on the first change.
    cmdOK->setEnabled(false);

    Projectnummer = new QLineEdit(this);
    Projectnummer->setObjectName(QStringLiteral("Projectnummer"));
    // Placed above the window's top edge, out of sight.
    Plaats(Projectnummer, 7680, -500, 1575, 300);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Plaats(Label1, 11520, 0, 855, 240);
    Label1->installEventFilter(this);

    lblAantallen = new QLabel(this);
    lblAantallen->setObjectName(QStringLiteral("lblAantallen"));
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(9.75);
    lblAantallen->setFont(f);
    Plaats(lblAantallen, 9600, 480, 2200, 300);

    // Each lower level lies over the lower fields of its parent.
    for (int n = 1; n <= 4; ++n) Raam[n]->raise();
    // OK and Cancel are raised after the level frames, so no level frame covers them.
    cmdOK->raise();
    cmdCancel->raise();

    // Enter presses the invisible default button, Escape the cancel button; a focused push
    // button takes Enter itself.
    for (int toets : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        // With WidgetWithChildrenShortcut the keys act only while focus is inside this form.
        auto* s = new QShortcut(QKeySequence(toets), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, [this] {
            // A focused push button takes Enter only when it is enabled; a disabled one swallows
            // Enter rather than passing it on to cmdDummy.
            if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
                if (b->isEnabled()) b->click();
                return;
            }
            cmdDummy->click();
        });
    }
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] {
        if (cmdCancel->isEnabled()) cmdCancel->click();
    });
}

// Fills the lists and the per-box tables; it runs once, after Opbouwen.
void frmAlgemeen::VulTabellen()
{
    // The form's load, in its order; the position and captions follow when it is first shown.
    cmbVoorstel->addItems({QStringLiteral("Nog te leveren"), QStringLiteral("Levervoorstel"),
                           QStringLiteral("Vrachtbrief"), QStringLiteral("Factuur")});
    // Laden is set around the first selection so that the phase handler ignores it.
    Laden = true;
    cmbVoorstel->setCurrentIndex(0);
    Laden = false;
    DuitseUitvoer = modKnikkaarten::Taalcode == QLatin1String("DU") ? 1 : 0;

    Niveautabellen = {QStringLiteral("PROJECT"), QStringLiteral("ONDERDEEL"), QStringLiteral("TEKENING"),
                      QStringLiteral("KNIKKAART"), QStringLiteral("POST")};
    // The per-field tables come from the field descriptions of the levels.
    Veldlengte.fill(0);
    // Veldlengte and Veldformaat are indexed by box number. Sub-frame fields are entered first and
    // level fields after, so a box described in both keeps its level description.
    for (QString& f : Veldformaat) f.clear();
    for (Deelraam d : {Deelraam::Net, Deelraam::Halvecirkel, Deelraam::Spiraal, Deelraam::Kwartcirkel})
        for (const Veldbeschrijving& v : Deelraamvelden(d, Instellingen())) {
            Veldlengte[v.box] = qint16(v.lengte);
            Veldformaat[v.box] = v.masker;
        }
    for (int n = 0; n <= 4; ++n) {
        qint16 geteld = 0;
        for (const Veldbeschrijving& v : Niveauvelden(n, Instellingen())) {
            Veldlengte[v.box] = qint16(v.lengte);
            Veldformaat[v.box] = v.masker;
            // AantalVelden[n] counts, per level, the described fields marked geteld.
            if (v.geteld) ++geteld;
            if (v.verborgen) {
                Tekst(v.box)->clear();
                Tekst(v.box)->setVisible(false);
                Veldlabels[v.box]->setVisible(false);
            }
        }
        AantalVelden[n] = geteld;
    }
    // No box takes more characters than it keeps, counted as the user counts them.
    for (auto& [index, t] : Teksten)
        if (index > 0 && index < 1000 && Veldlengte[index] > 0) kk::BeperkTekens(t, Veldlengte[index]);

    // The weld box and its caption are shown only when MetLassen is on.
    Tekst(Postvak::LAS)->setVisible(MetLassen);
    Veldlabels[Postvak::LAS]->setVisible(MetLassen);
    Tekst(Projectvak::SOORTGW)->setEnabled(false);
    Tekst(Projectvak::NETTOJN)->setEnabled(false);

    Soorten->addItems({QStringLiteral("Kode Omschrijving"), QStringLiteral("  D  Diversen"),
                       QStringLiteral("  N  Netten"), QStringLiteral("  P  Pasnetten"),
                       QStringLiteral("  S  Supportliggers"), QStringLiteral("  0  Spiraal"),
                       QStringLiteral(" 998 Kwart circel"), QStringLiteral(" 999 Halve circel"),
                       QStringLiteral(" xxx Buigvorm")});
    // Allows 120 twips per character of the project number, at least one character: a width of 6
    // gives 720 twips.
    Tekst(Projectvak::NUMID)->resize(NaarPixels(std::max<int>(Parameter::Projectnummerbreedte(), 1) * 120),
                                     Tekst(Projectvak::NUMID)->height());
    // The search frames of levels 0, 1, 3 and 4 take their bar's place; level 2 has no search
    // frame.
    for (int n : {0, 1, 3, 4}) Zoeken[n]->move(Koers[n]->pos());
    // The editor was just built: nothing is being edited.
    for (QFrame* k : Koers)
        if (k) k->setVisible(true);
    cmdOK->setEnabled(false);
}

// Runs only on the first activation; later calls return at once.
void frmAlgemeen::Geladen()
{
    // The first activation: the sub-frames and level frames take their places, then Annuleren
    // shows the first project.
    if (!eersteActivering) return;
    eersteActivering = false;
    StaafFrame->move(NaarPixels(360), NaarPixels(840));
    Netframe->move(NaarPixels(360), NaarPixels(1320));
    Ligframe->move(NaarPixels(1560), NaarPixels(1920));
    Hcircel->move(NaarPixels(360), NaarPixels(1320));
    Helix->move(NaarPixels(360), NaarPixels(1320));
    Kcircel->move(Hcircel->pos());
    // Only x is reset here; Ramen then sets the y positions.
    for (int n = 1; n <= 4; ++n) Raam[n]->move(0, Raam[n]->y());
    Ramen();
    Label7->setText(QStringLiteral("|\\/\\/\\     \\/\\/\\/|"));
    modKnikkaarten::WachttijdNul();
    cmdCancel->setEnabled(true);
    cmdCancel->setFocus();
    cmdCancel_Click();
}

// Moves the level frames between two layouts. When ramenVerdeeld is false, parts go to 840 twips
// and the others to 720 within their parents, and the flag becomes true. When it is true, all four
// go to 0 and the flag becomes false.
void frmAlgemeen::Ramen()
{
    if (!ramenVerdeeld) {
        Raam[1]->move(0, NaarPixels(840));
        for (int n : {2, 3, 4}) Raam[n]->move(0, NaarPixels(720));
    } else {
        for (int n = 1; n <= 4; ++n) Raam[n]->move(0, 0);
    }
    ramenVerdeeld = !ramenVerdeeld;
}

// Empties every post box from NUMID to OPMERKING and every grid cell. Clearing a non-empty box
// emits textChanged like a typed change, subject to the checks in Gewijzigd.
void frmAlgemeen::Schonen()
{
    for (int i = Postvak::NUMID; i <= Postvak::OPMERKING; ++i) ZetTekst(i, QString());
    for (int i = Postvak::EersteCel; i <= Postvak::LaatsteCel; ++i) ZetTekst(i, QString());
}

// Editing is shown by the current level's tool bar being hidden: Gewijzigd hides it, and
// Label1_Click shows it again.
bool frmAlgemeen::IsBewerken() const { return Koers[Niveau]->isHidden(); }

void frmAlgemeen::Gewijzigd()
{
    if (!opgebouwd || stilTonen) return;  // the design texts of the form itself; a box left unchanged
    // Hiding the bar is what IsBewerken reads, and OK and Cancel are enabled along with it.
    Koers[Niveau]->setVisible(false);
    cmdOK->setEnabled(true);
    cmdCancel->setEnabled(true);
}

void frmAlgemeen::changeEvent(QEvent* e)
{
    kk::Kindvenster::changeEvent(e);
    // The wait time is reset each time the form becomes active, not only on the first activation.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) modKnikkaarten::WachttijdNul();
}

// Null and disabled widgets are left alone.
void frmAlgemeen::Focus(QWidget* w)
{
    if (w && w->isEnabled()) w->setFocus();
}

// Reads the editing state before booking weights, then books them if at the post level. It returns
// true only when nothing was being edited.
bool frmAlgemeen::Sluiten()
{
    const bool bewerken = IsBewerken();
    if (Niveau == 4) BepalenGewichten();
    return !bewerken;
}

// Shows the level's tool bar again, which ends the editing state IsBewerken reports. It then
// closes the surrounding frame window when the form sits in one, or the form itself otherwise.
void frmAlgemeen::Label1_Click()
{
    Koers[Niveau]->setVisible(true);
    if (QWidget* kader = Kindvenster::Kader(this); kader != this) kader->close();
    else close();
}

