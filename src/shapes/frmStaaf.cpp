/*
 * Maintains the bar-shape symbols stored in the database: one shape at a time is fetched by
 * number, drawn and edited on Frame1, then saved or deleted. The shared Staafmodel holds the
 * state. Every control writes its change into the model, and Toon copies the model back into the
 * controls with their signals blocked, so a redraw never triggers another edit. huidig, vorig and
 * getoondID hold the shown shape's number, the number before a search, and its row ID, and they
 * are passed to the lookups, saves and deletes. One event filter, installed on the form and its
 * children, handles Ctrl with the arrow keys and the fields whose first typed key replaces their
 * text.
 */
#include "core/Database.h"
#include "shapes/frmStaaf.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Opmaak.h"
#include "core/Pictogrammen.h"
#include "core/Tekens.h"
#include "core/Twips.h"
#include "core/modKnikkaarten.h"
#include "shapes/Staafcanvas.h"
#include "shapes/Staafcatalogus.h"
#include "shapes/Staafgereedschap.h"
#include "core/Vertaal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace modKnikkaarten;
using namespace kk::vormen;
using kk::Twips::NaarPixels;
using kk::Twips::Plaats;

namespace {

// Creates a child widget with an object name and a geometry already converted from twips.
template <class T>
T* Maak(QWidget* ouder, const QString& naam, QRect plaats)
{
    T* w = new T(ouder);
    w->setObjectName(naam);
    w->setGeometry(plaats);
    return w;
}

// A picture button of the program's one set: an icon and a tool tip, no caption.
QPushButton* Knop(QWidget* ouder, const QString& naam, int links, const QString& tip, kk::Knopbeeld beeld)
{
    // Every picture button sits in the top row, 300 twips square; only the left edge differs.
    auto* b = Maak<QPushButton>(ouder, naam, Plaats(links, 120, 300, 300));
    kk::ZetKnopbeeld(b, beeld, tip);
    // Tab-only focus means a mouse click leaves the focus in the field being edited;
    // cmdOpslaan_Click relies on this for the number box.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// A message in the user's language; in Dutch where the texts cannot be read.
QString Melding(const QString& nederlands)
{
    try {
        // Any database error from the lookup falls back to the Dutch text.
        return Vertaal(nederlands, QStringLiteral("txt"), nederlands);
    } catch (const kk::DbFout&) {
        return nederlands;
    }
}

} // namespace

frmStaaf::frmStaaf(QWidget* ouder) : Kindvenster(QStringLiteral("frmStaaf"), QStringLiteral("Onderhoud staafsymbolen"), ouder)
{
    setFixedSize(NaarPixels(8610), NaarPixels(4500));

    lblFiguur = Maak<QLabel>(this, QStringLiteral("lblFiguur"), Plaats(240, 120, 900, 285));
    lblFiguur->setText(QStringLiteral("Vormfiguur"));
    txtFiguur = Maak<QLineEdit>(this, QStringLiteral("txtFiguur"), Plaats(1200, 120, 615, 285));
    kk::BeperkTekens(txtFiguur, 12);  // the width of STAAF.NUMID
    cmdNew = Knop(this, QStringLiteral("cmdNew"), 2160, QStringLiteral("Nieuw vormfiguur"), kk::Knopbeeld::Nieuw);
    // Hidden, while its click handler stays connected.
    cmdNew->hide();
    cmdOpslaan = Knop(this, QStringLiteral("cmdOpslaan"), 2520, QStringLiteral("Opslaan"), kk::Knopbeeld::Opslaan);
    cmdZoeken = Knop(this, QStringLiteral("cmdZoeken"), 2880, QStringLiteral("Nummer opzoeken"), kk::Knopbeeld::Zoeken);
    const QString tips[] = {QStringLiteral("Eerste"), QStringLiteral("Vorige"), QStringLiteral("Volgende"), QStringLiteral("Laatste")};
    const kk::Knopbeeld tekens[] = {kk::Knopbeeld::Eerste, kk::Knopbeeld::Vorige, kk::Knopbeeld::Volgende,
                                    kk::Knopbeeld::Laatste};
    // Buttons 0 to 3 are first, previous, next and last. The index passes unchanged to
    // Richting_Click, which uses it as the Staafrichting.
    for (int i = 0; i < 4; ++i) {
        Richting[i] = Knop(this, QStringLiteral("Richting_%1").arg(i), 3240 + 360 * i, tips[i], tekens[i]);
        connect(Richting[i], &QPushButton::clicked, this, [this, i] { Richting_Click(i); });
    }
    cmdVerwijderen = Knop(this, QStringLiteral("cmdVerwijderen"), 4680, QStringLiteral("Nummer verwijderen"), kk::Knopbeeld::Verwijderen);

    // A search strip laid over the toolbar row, hidden until cmdZoeken_Click shows it.
    Zoeken = Maak<QFrame>(this, QStringLiteral("Zoeken"), Plaats(0, 0, 6060, 450));
    Zoeken->setAutoFillBackground(true);
    lblZoeken = Maak<QLabel>(Zoeken, QStringLiteral("lblZoeken"), Plaats(120, 120, 1400, 285));
    lblZoeken->setText(QStringLiteral("Op te zoeken"));
    lblZoeken->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtZoeken = Maak<QLineEdit>(Zoeken, QStringLiteral("txtZoeken"), Plaats(1600, 120, 615, 285));
    Zoeken->hide();

    Frame1 = new Staafcanvas(model, this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->move(NaarPixels(240), NaarPixels(480));

    VScroll1 = Maak<QScrollBar>(this, QStringLiteral("VScroll1"), Plaats(6360, 120, 135, 3375));
    VScroll1->setOrientation(Qt::Vertical);
    // The value is the shape's number of parts, from 1 to Staafmodel::Delen.
    VScroll1->setRange(1, Staafmodel::Delen);

    Frame3 = Maak<QGroupBox>(this, QStringLiteral("Frame3"), Plaats(6600, 0, 1935, 2775));
    Frame3->setTitle(QStringLiteral("Nr.   Hulpmaten      Circel"));
    // Each part k gets one row, 240 twips apart: its choice button, help-dimension box cHulp[k],
    // angle field Tekst[50+k] and circle box cHulp[10+k]. The offsets 10 and 50 keep the kinds
    // apart in the shared containers, so part 3 uses cHulp[3], cHulp[13] and Tekst[53].
    for (int k = 1; k <= Staafmodel::Delen; ++k) {
        const QString l = Letter(k);
        oAantal[k] = Maak<QRadioButton>(Frame3, QStringLiteral("oAantal_%1").arg(k), Plaats(120, 240 * k, 500, 240));
        oAantal[k]->setText(l + l);
        cHulp[k] = Maak<QCheckBox>(Frame3, QStringLiteral("cHulp_%1").arg(k), Plaats(720, 240 * k, 240, 240));
        Tekst[50 + k] = Maak<QLineEdit>(Frame3, QStringLiteral("Tekst_%1").arg(50 + k), Plaats(960, 240 * k, 600, 285));
        Tekst[50 + k]->setAlignment(Qt::AlignCenter);
        Tekst[50 + k]->setText(QStringLiteral("1"));
        // eventFilter recognises angle fields by a key above 50.
        Tekst[50 + k]->installEventFilter(this);
        cHulp[10 + k] = Maak<QCheckBox>(Frame3, QStringLiteral("cHulp_%1").arg(10 + k), Plaats(1620, 240 * k, 240, 240));
        // Choosing a part only changes the model's chosen part; nothing is redrawn here.
        connect(oAantal[k], &QRadioButton::clicked, this, [this, k] { model.Kies(k); });
        connect(cHulp[k], &QCheckBox::clicked, this, [this, k](bool aan) {
            model.ZetHulpmaten(k, aan);
            Toon();
        });
        connect(cHulp[10 + k], &QCheckBox::clicked, this, [this, k](bool aan) {
            model.ZetCirkel(k, aan);
            Toon();
        });
    }

    Frame4 = Maak<QGroupBox>(this, QStringLiteral("Frame4"), Plaats(6840, 2800, 1455, 1335));
    Frame4->setTitle(QStringLiteral("Pos v/d verloop"));
    Text1 = Maak<QLineEdit>(Frame4, QStringLiteral("Text1"), Plaats(480, 600, 525, 285));
    Text1->setEnabled(false);
    // Eight positions around the disabled Text1 in the middle, running clockwise from top centre
    // through top right, right, bottom right, bottom, bottom left and left to top left. Position
    // 3, the right-hand middle, is the default.
    const QPoint standen[] = {{600, 240}, {1080, 240}, {1080, 600}, {1080, 960}, {600, 960}, {120, 960}, {120, 600}, {120, 240}};
    for (int p = 1; p <= 8; ++p) {
        oRichting[p] = Maak<QRadioButton>(Frame4, QStringLiteral("oRichting_%1").arg(p),
                                          Plaats(standen[p - 1].x(), standen[p - 1].y(), 255, 255));
        connect(oRichting[p], &QRadioButton::clicked, this, [this, p] { model.ZetVerloopstand(p); });
    }
    oRichting[3]->setChecked(true);

    // The scroll value is the part count. Toon sets it back with signals blocked, so this handler
    // does not loop.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int n) {
        model.ZetAantal(n);
        Toon();
    });
    connect(Frame1, &Staafcanvas::Gewijzigd, this, &frmStaaf::Toon);
    connect(cmdOpslaan, &QPushButton::clicked, this, &frmStaaf::cmdOpslaan_Click);
    connect(cmdVerwijderen, &QPushButton::clicked, this, &frmStaaf::cmdVerwijderen_Click);
    connect(cmdZoeken, &QPushButton::clicked, this, &frmStaaf::cmdZoeken_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmStaaf::cmdNew_Click);
    connect(txtZoeken, &QLineEdit::returnPressed, this, &frmStaaf::ZoekenEnter);
    txtZoeken->installEventFilter(this);
    txtFiguur->installEventFilter(this);

    // A hidden toolbar whose three actions work on every stored shape, not on the shown one.
    Gereedschap = Maak<QFrame>(this, QStringLiteral("Gereedschap"), Plaats(5040, 0, 1100, 450));
    cmdPrint = Maak<QPushButton>(Gereedschap, QStringLiteral("cmdPrint"), Plaats(60, 60, 300, 300));
    cmdPrint->setToolTip(QStringLiteral("1e 5 symbolen uitprinten"));
    cmdVeilig = Maak<QPushButton>(Gereedschap, QStringLiteral("cmdVeilig"), Plaats(420, 60, 300, 300));
    cmdVeilig->setToolTip(QStringLiteral("Veiligstellen staven"));
    cmdTerug = Maak<QPushButton>(Gereedschap, QStringLiteral("cmdTerug"), Plaats(780, 60, 300, 300));
    cmdTerug->setToolTip(QStringLiteral("Terughalen staven"));
    connect(cmdPrint, &QPushButton::clicked, this, &frmStaaf::cmdPrint_Click);
    connect(cmdVeilig, &QPushButton::clicked, this, &frmStaaf::cmdVeilig_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &frmStaaf::cmdTerug_Click);
    Gereedschap->hide();

    // Placed at 4800 twips, below the 4500-twip window, so the list is out of sight.
    frmCheckit = Maak<QFrame>(this, QStringLiteral("frmCheckit"), Plaats(240, 4800, 8000, 3000));
    cmdCheckit = Maak<QPushButton>(frmCheckit, QStringLiteral("cmdCheckit"), Plaats(120, 120, 1000, 300));
    cmdCheckit->setText(QStringLiteral("Check-it"));
    // Below the window, out of reach of the mouse: hidden, so that no Tab lands on it either.
    cmdCheckit->hide();
    Lijst = Maak<QListWidget>(frmCheckit, QStringLiteral("Lijst"), Plaats(120, 480, 7700, 2400));
    QFont lijstletter(QStringLiteral("Courier New"));
    lijstletter.setPointSizeF(9.75);
    Lijst->setFont(lijstletter);
    connect(cmdCheckit, &QPushButton::clicked, this, &frmStaaf::cmdCheckit_Click);

    // Entry 0 of the position fields, also placed below the window and hidden.
    txtPositie[0] = Maak<QLineEdit>(this, QStringLiteral("txtPositie_0"), Plaats(240, 4800, 600, 285));
    txtPositie[0]->hide();

    // Ctrl and the arrows move a point wherever the focus is, as the form sees keys first.
    installEventFilter(this);
    // Only widgets that exist at this point get the filter; a widget created later would not react
    // to Ctrl with the arrows.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    // The model starts empty and is shown before any shape is loaded.
    model.Aanvang();
    Toon();
}

void frmStaaf::Geladen()
{
    // Loads the first stored shape, or the empty state when there is none, then resets the run
    // position to 3 and chooses part 1.
    Richting_Click(0);
    model.ZetVerloopstand(3);
    oRichting[3]->setChecked(true);
    model.Kies(1);
    Toon();
}

bool frmStaaf::eventFilter(QObject* o, QEvent* e)
{
    // ShortcutOverride is claimed too, so no shortcut can take Ctrl with an arrow first. Only
    // KeyPress moves the point, so one press moves it once.
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        static const QMap<int, int> pijlen{{Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Left, 2}, {Qt::Key_Right, 3}};
        // Keypad arrows count as well, since the keypad flag is ignored; Ctrl with Shift or Alt is
        // left alone.
        if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && pijlen.contains(k->key())) {
            if (e->type() == QEvent::KeyPress) {
                model.Richting(pijlen.value(k->key()));
                Toon();
            }
            e->accept();
            return true;
        }
    }
    if (auto* veld = qobject_cast<QLineEdit*>(o)) {
        // txtPositie.key returns -1 for a field that is not a position field.
        const int positie = txtPositie.key(veld, -1);
        if (positie >= 0) {
            if (e->type() == QEvent::FocusIn) {
                // Arming on focus means the first text key then clears the field, just as for the
                // number and angle fields.
                positieGewapend[veld] = true;
            } else if (e->type() == QEvent::KeyPress) {
                if (kk::IsTekstToets(static_cast<QKeyEvent*>(e)) && std::exchange(positieGewapend[veld], false))
                    veld->clear();
            } else if (e->type() == QEvent::FocusOut) {
                txtPositie_LostFocus(positie);
            }
            return Kindvenster::eventFilter(o, e);
        }
        // Tekst.key returns 0 for a field outside Tekst, so only angle fields (keys 51 and up) or
        // fields already tracked count here.
        const bool hoek = hoekGewapend.contains(veld) || Tekst.key(veld, 0) > 50;
        if (e->type() == QEvent::FocusIn) {
            // The search field is emptied each time it gets the focus.
            if (veld == txtZoeken) txtZoeken->clear();
            if (veld == txtFiguur) figuurGewapend = true;
            if (hoek) hoekGewapend[veld] = true;
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // The first key typed after the field got the focus replaces its text.
            if (kk::IsTekstToets(k)) {
                if (veld == txtFiguur && std::exchange(figuurGewapend, false)) txtFiguur->clear();
                // std::exchange disarms the field while testing it, so only the first key clears
                // the text.
                if (hoek && std::exchange(hoekGewapend[veld], false)) veld->clear();
            } else if ((k->modifiers() & Qt::AltModifier) && !k->text().isEmpty()) {
                // The box would type the letter of Alt and a key; it is a command, never text.
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            if (veld == txtFiguur) {
                VerlaatFiguur();
            } else if (hoek) {
                hoekGewapend[veld] = false;
                // Maps the field back to its part number: Tekst[53] belongs to part 3.
                const int k = Tekst.key(veld) - 50;
                model.ZetHoektekst(k, veld->text());
                // The field shows the text the model kept, which may differ from what was typed.
                veld->setText(model.Deel(k).hoektekst);
            }
        }
    }
    return Kindvenster::eventFilter(o, e);
}

void frmStaaf::Toon()
{
    for (int k = 1; k <= Staafmodel::Delen; ++k) {
        // Parts beyond the current count are hidden with all their controls; the angle field
        // follows its own rule from HoekZichtbaar.
        const bool getoond = model.Getoond(k);
        oAantal[k]->setVisible(getoond);
        cHulp[k]->setVisible(getoond);
        cHulp[10 + k]->setVisible(getoond);
        Tekst[50 + k]->setVisible(model.HoekZichtbaar(k));
        // Blocks the boxes' signals while they are set from the model.
        QSignalBlocker b1(cHulp[k]), b2(cHulp[10 + k]);
        cHulp[k]->setChecked(model.Deel(k).hulpmaten);
        cHulp[10 + k]->setChecked(model.Deel(k).isCirkel);
        // An angle field being edited keeps the user's text until it loses focus.
        if (!Tekst[50 + k]->hasFocus()) Tekst[50 + k]->setText(model.Deel(k).hoektekst);
    }
    // Checking the chosen part's button unchecks the others in Frame3.
    oAantal[model.Gekozen()]->setChecked(true);
    {
        // Blocked so that setting the value does not call ZetAantal and Toon again.
        QSignalBlocker b(VScroll1);
        VScroll1->setValue(model.Aantal());
    }
    // Repaints the canvas from the model.
    Frame1->update();
}

void frmStaaf::Aanvang()
{
    model.Aanvang();
    Toon();
}

void frmStaaf::Vervolg()
{
    // Vervolg builds on a model that Aanvang has just reset, so each load calls the two in that
    // order.
    model.Vervolg(figuur);
    Toon();
}

void frmStaaf::LeegToestand()
{
    txtFiguur->clear();
    // A getoondID of 0 marks that no stored row is shown.
    getoondID = 0;
    huidig.clear();
    figuur = kk::Vormfiguur();
    // The canvas stays hidden while the model is rebuilt and is shown once it holds the new shape.
    Frame1->hide();
    Aanvang();
    Vervolg();
    Frame1->show();
}

void frmStaaf::Richting_Click(int richting)
{
    std::optional<Staafrij> rij;
    try {
        // The lookup starts from huidig, with vorig as the number held before a search.
        rij = ZoekStaaf(Verbinding, Staafrichting(richting), huidig, vorig);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    // When no shape is found in that direction, the empty state is shown.
    if (!rij) {
        LeegToestand();
        return;
    }
    // Keeps the row's ID for a later save or delete.
    getoondID = double(rij->id);
    huidig = rij->nummer;
    txtFiguur->setText(huidig);
    figuur = rij->figuur;
    Frame1->hide();
    Aanvang();
    Vervolg();
    Frame1->show();
}

void frmStaaf::VerlaatFiguur()
{
    figuurGewapend = false;
    // The typed number is read as a value, formatted with the mask "000" and cut to 12 characters.
    txtFiguur->setText(kk::KnipTekens(modAlgemeen::MaskerTekst(modAlgemeen::Val(txtFiguur->text()), QStringLiteral("000")), 12));
}

void frmStaaf::cmdOpslaan_Click()
{
    // A click does not take the focus from the number box, so it has not been left yet.
    if (txtFiguur->isModified()) VerlaatFiguur();
    // The shape is saved under the number in the box, which may differ from huidig. The shown ID
    // and the old number tell SlaStaafOp which row was on screen.
    const QString nummer = kk::KnipTekens(txtFiguur->text(), 12);
    // The drawing is taken from the model and becomes the loaded figure.
    figuur = model.Opslaan();
    const auto uitkomst = SlaStaafOp(Verbinding, nummer, figuur, {qint64(getoondID), huidig, {}});
    MeldOpslag(uitkomst, windowTitle());
    // MeldOpslag has already reported any failure; only a stored result changes the shown row.
    if (uitkomst.Bewaard()) {
        if (uitkomst.waarde.uitkomst == Staafopslag::Verdwenen) {
            // Another workstation deleted it. The drawing stays; a second Save stores it anew.
            getoondID = 0;
            kk::MsgBox(Melding(QStringLiteral("Vormfiguur bestaat niet meer")), kk::Knoppen::OK, kk::Pictogram::Geen,
                       windowTitle());
            return;
        }
        getoondID = double(uitkomst.waarde.id);
        huidig = nummer;
        // Found stored after a break: the shape of that number is the one saved.
        if (uitkomst.naBreuk) {
            try {
                // Only the ID is taken from this lookup; the drawing on screen is kept.
                if (const auto rij = ZoekStaaf(Verbinding, Staafrichting::Exact, nummer)) getoondID = double(rij->id);
            } catch (const kk::DbFout& f) {
                MeldFout(f);
            }
        }
    }
    Toon();
}

void frmStaaf::cmdVerwijderen_Click()
{
    // The shown row is deleted only after the user answers Yes.
    if (kk::MsgBox(QStringLiteral("verwijderen"), kk::Knoppen::JaNee, kk::Pictogram::Geen, windowTitle()) != kk::vbJa) return;
    const auto uitkomst = VerwijderStaaf(Verbinding, qint64(getoondID));
    MeldOpslag(uitkomst, windowTitle());
    if (!uitkomst.Bewaard()) return;
    // Continues with direction 2, the "next" button, starting from the deleted number.
    Richting_Click(2);
}

void frmStaaf::cmdZoeken_Click()
{
    // The strip is laid over the top-left buttons and raised above them.
    Zoeken->move(0, 0);
    Zoeken->show();
    Zoeken->raise();
    txtZoeken->setFocus();
    txtZoeken->clear();
}

void frmStaaf::ZoekenEnter()
{
    // vorig keeps the shown number for the lookup. huidig becomes the search text in the "000"
    // format, and direction 4, which none of the four buttons sends, fetches it.
    vorig = huidig;
    huidig = modAlgemeen::Opmaken(txtZoeken->text(), QStringLiteral("000"));
    Zoeken->hide();
    Richting_Click(4);
}

void frmStaaf::cmdNew_Click()
{
    // Resets the model for a new shape and puts the cursor in the number box; nothing is stored
    // until Save.
    Aanvang();
    txtFiguur->setFocus();
}

void frmStaaf::cmdPrint_Click()
{
    // The click converts the stored shapes with ZetOudeStavenOm and reports the outcome.
    const auto uitkomst = ZetOudeStavenOm(Verbinding);
    MeldOpslag(uitkomst, windowTitle());
    // If the conversion skipped any shapes, their count is shown in a second message.
    if (uitkomst.Bewaard() && uitkomst.waarde.overgeslagen > 0)
        kk::MsgBox(QStringLiteral("Niet omgezet, geen blanco achter de coordinaten: %1").arg(uitkomst.waarde.overgeslagen),
                   kk::Knoppen::OK, kk::Pictogram::Geen, windowTitle());
}

void frmStaaf::cmdVeilig_Click()
{
    // Writes all stored shapes to the file that Staafbestand names. A false result from
    // BewaarStaven means the file failed; a database error is reported separately.
    const QString bestand = Staafbestand();
    try {
        if (!BewaarStaven(Verbinding, bestand)) {
            kk::MsgBox(QStringLiteral("Bestand kan niet worden geschreven: ") + bestand);
            return;
        }
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    kk::MsgBox(QStringLiteral("Gereed"));
}

void frmStaaf::cmdTerug_Click()
{
    const auto u = HaalStavenTerug(Verbinding, Staafbestand());
    MeldOpslag(u, windowTitle());
    if (!u.Bewaard()) return;
    // Terughaalfout::Geen means the restore had no error; otherwise the restore's own message is
    // shown.
    kk::MsgBox(u.waarde.fout == Terughaalfout::Geen ? QStringLiteral("Gereed") : u.waarde.melding);
}

void frmStaaf::cmdCheckit_Click()
{
    // The list is hidden while it is refilled with one line per segment of figuur, the last loaded
    // or saved shape, so unsaved edits on the canvas are not included.
    Lijst->hide();
    Lijst->clear();
    Lijst->addItems(Segmentlijst(figuur.Tekst()));
    // Puts the cursor on the first line, if there is one.
    if (Lijst->count() > 0) Lijst->setCurrentRow(0);
    Lijst->show();
}

void frmStaaf::lblFiguur_MouseDown(int knop)
{
    // Bound to a button value that no mouse gives: a press on the label does nothing.
    if (knop != 12) return;
    MeldOpslag(DraaiAlleLabels(Verbinding, labelsOnbeslist), windowTitle());
}

void frmStaaf::PlaatsVerloop(int positie)
{
    const int k = model.Gekozen();
    // The run label of the chosen part is placed from that part's length label and the given
    // position.
    model.ZetLabel(k, Labelsoort::Verloop, Verloopplaats(model.Label(k, Labelsoort::Lengte), positie));
    Toon();
}

void frmStaaf::txtPositie_LostFocus(int index)
{
    // An index without a field does nothing.
    QLineEdit* veld = txtPositie.value(index);
    if (!veld) return;
    positieGewapend[veld] = false;
    // LeesPositie turns the typed text into a part, begin or end point, axis and value, plus a
    // cleaned text that the field shows back.
    const Positie p = LeesPositie(index, veld->text());
    veld->setText(p.tekst);
    // Segment 0 means there is nothing to change.
    if (p.segment == 0) return;
    const auto& d = model.Deel(p.segment);
    // Only the typed axis of the begin or end point is replaced; the other coordinate keeps its
    // model value.
    QPointF punt = p.eind ? d.eind : d.begin;
    (p.isX ? punt.rx() : punt.ry()) = p.waarde;
    model.ZetPunt(p.segment, p.eind, punt);
    Toon();
}
