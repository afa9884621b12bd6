// Field entry of the editor: the key filter of the boxes, what leaving a box writes, and the
// Enter steps of the code field, the type field and the end of the shape grid.
#include "editor/frmAlgemeen/frmAlgemeen.h"
#include "core/modAlgemeen.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Opmaak.h"
#include "core/Tekens.h"
#include "editor/Getallen.h"
#include "editor/Invoerregels.h"
#include "editor/Postberekening.h"
#include "editor/Postrecords.h"
#include "shapes/Vormfiguur.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

using namespace modKnikkaarten;
using namespace kk::editor;

namespace {

// Keys that move, select or copy without changing the text.
bool Verandertniets(QKeyEvent* k)
{
    // Toets lets these keys through even in boxes that refuse text, so moving, selecting and
    // copying still work there.
    if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::SelectAll)) return true;
    switch (k->key()) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Home: case Qt::Key_End:
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Return:
    case Qt::Key_Enter: case Qt::Key_Escape: case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt:
    case Qt::Key_Meta: case Qt::Key_AltGr: case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

} // namespace

// A snapshot of the editor state that the key filter decides on; vrachtSlot is set when the
// caption of Vracht1label ends with an asterisk.
kk::editor::Toetsstand frmAlgemeen::Toetsstand() const
{
    kk::editor::Toetsstand s;
    s.getypt = Getypt;
    s.vergrendeld = Vergrendeld;
    s.vrachtSlot = Vracht1label->text().endsWith('*');
    s.prelas = Tekst(Knikkaartvak::PRELAS)->text();
    return s;
}

// Passes the first character of teken through Toetsfilter and applies the outcome to the box. A
// refusal changes nothing, legen empties the box before the character, and the back-key code
// deletes before the cursor. Any other outcome inserts the filtered character, which may differ
// from the typed one. Getypt takes the filter's verdict each time, and teken must not be empty.
void frmAlgemeen::NeemToets(int index, const QString& teken)
{
    QLineEdit* t = Tekst(index);
    const kk::editor::Toetsuitkomst u = kk::editor::Toetsfilter(index, teken[0], Toetsstand());
    if (u.geweigerd) return;
    if (u.legen) t->clear();
    if (u.teken.unicode() == kk::editor::Terugtoets) t->backspace();
    // A character outside the basic plane is two units and no rule of the filter changes it.
    else t->insert(teken.size() == 1 ? QString(u.teken) : teken);
    Getypt = u.getypt;
}

// Key handler of the boxes: true means the key is used up, false leaves it to QLineEdit. Paste is
// handled first, then the plain back key, then printable characters, and the locked-box check
// comes last, so every typed character passes through NeemToets.
bool frmAlgemeen::Toets(int index, QKeyEvent* k)
{
    const kk::editor::Toetsstand stand = Toetsstand();
    // A box that takes no keys, or only J and N, is changed by no other key either.
    const bool slot = kk::editor::NeemtGeenToetsen(index, stand) || kk::editor::IsJaNeeveld(index);
    if (k->matches(QKeySequence::Paste)) {
        Plakken(index, QApplication::clipboard()->text());
        return true;
    }
    const QString tekst = k->text();
    const bool enkel = kk::AantalTekens(tekst) == 1;
    // A typed character is one printable character (code 32 or above, not 127) or the back-key
    // code, and it must come from a key that produces text.
    const bool teken = enkel && (tekst[0].unicode() >= 32 || tekst[0].unicode() == kk::editor::Terugtoets)
                       && tekst[0].unicode() != 127 && kk::IsTekstToets(k);
    if (k->key() == Qt::Key_Backspace && k->modifiers() == Qt::NoModifier) {
        NeemToets(index, QString(QChar(kk::editor::Terugtoets)));
        return true;
    }
    // A command key the form has no use for still puts no letter into the box.
    if (!tekst.isEmpty() && !kk::IsTekstToets(k) && (k->modifiers() & Qt::AltModifier)) return true;
    if (teken) {
        // In the measure cells of a bar grid (CelSoort 1), '+' and '/' are commands; when
        // Staaftoets refuses one, it is typed like any other character.
        if (index >= Postvak::EersteCel && index <= Postvak::LaatsteMaatcel && CelSoort == 1 && Staaftoets(index, tekst[0]))
            return true;
        NeemToets(index, tekst);
        return true;
    }
    // A locked box swallows editing keys such as Delete but lets through the keys that change
    // nothing; every other key goes on to QLineEdit.
    if (slot && !Verandertniets(k)) return true;
    return false;
}

// Feeds pasted text into the box one character at a time through NeemToets, so it meets the same
// filter as typing. Control characters and DEL are dropped, so 12, a line break and 3 arrive as
// the keys 1, 2 and 3.
void frmAlgemeen::Plakken(int index, const QString& tekst)
{
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c.unicode() < 32 || c.unicode() == 127) continue;
        // A surrogate pair goes in as the one character it is.
        const bool paar = c.isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate();
        NeemToets(index, tekst.mid(i, paar ? 2 : 1));
        if (paar) ++i;
    }
}

// Shows Qt's standard menu of the box with its paste action rerouted through Plakken. For locked
// boxes, cut, delete, undo and redo are turned off. The actions are found by the object names Qt
// gives them.
void frmAlgemeen::Contextmenu(int index, const QPoint& plaats)
{
    QLineEdit* t = Tekst(index);
    QMenu* menu = t->createStandardContextMenu();
    const bool slot = kk::editor::NeemtGeenToetsen(index, Toetsstand()) || kk::editor::IsJaNeeveld(index);
    for (QAction* a : menu->actions()) {
        const QString naam = a->objectName();
        if (naam == QLatin1String("edit-paste")) {
            // Pasted text passes the key filter like typed text.
            disconnect(a, nullptr, nullptr, nullptr);
            connect(a, &QAction::triggered, this, [this, index] { Plakken(index, QApplication::clipboard()->text()); });
        } else if (slot && (naam == QLatin1String("edit-cut") || naam == QLatin1String("edit-delete")
                            || naam == QLatin1String("edit-undo") || naam == QLatin1String("edit-redo"))) {
            a->setEnabled(false);
        }
    }
    // popup returns at once, so the menu is left to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(t->mapToGlobal(plaats));
}

// Handles '+' and '/' in a measure cell; true means the key was a command and is not typed. p is
// the end of the segment's record in Vormfiguur (segment times Figuurdeel::Lengte), and the two
// flag characters sit at p-3 and p-1, counted from 0. A string shorter than p refuses both
// commands.
bool frmAlgemeen::Staaftoets(int index, QChar teken)
{
    if (teken != '+' && teken != '/') return false;
    const int p = kk::editor::CelSegment(index) * kk::Figuurdeel::Lengte;
    if (Vormfiguur.size() < p) return false;
    // '+' sets the flag at p-3 to 'j' and opens the cells at index+2 and index+3. It is refused
    // when that flag is 'N' or the one at p-1 is already 'J'.
    if (teken == '+') {
        // Auxiliary dimensions: only where the shape allows them and the segment is not tapered.
        if (Vormfiguur[p - 3] == 'N' || Vormfiguur[p - 1] == 'J') return false;
        Vormfiguur[p - 3] = 'j';
        for (int i : {index + 2, index + 3}) {
            Tekst(i)->setVisible(true);
            Tekst(i)->setEnabled(true);
            StaafMasker[i - Postvak::EersteCel] = '1';
        }
    } else {
        // '/' opens the cell at index+1 and sets p-1 to 'J'. It is refused once '+' has set 'j',
        // so the two commands exclude each other within a segment.
        if (Vormfiguur[p - 3] == 'j') return false;
        Tekst(index + 1)->setVisible(true);
        Tekst(index + 1)->setEnabled(true);
        StaafMasker[index + 1 - Postvak::EersteCel] = '1';
        Vormfiguur[p - 1] = 'J';
    }
    // Marks the form changed and runs the Enter step, as if Enter had been pressed after the
    // command.
    Gewijzigd();
    cmdDummy_Click();
    return true;
}

// Runs when a box loses focus: it formats the box with Tonen and writes the value into Vormfiguur
// or into a dependent box.
void frmAlgemeen::Verlaten(int index)
{
    // The list of post kinds belongs to the code field's focus, also when a load takes it away.
    if (index == Postvak::NUMMER) Soorten->setVisible(false);
    if (Laden) return;  // the box belongs to the record being replaced
    Tonen(index);
    const int u = Parameter::Lengteeenheid();
    // A PRELAS of N sets AANTAL to "  1", keeping its two leading blanks.
    if (index == Knikkaartvak::PRELAS) {
        if (T(Knikkaartvak::PRELAS) == QLatin1String("N")) ZetTekst(Knikkaartvak::AANTAL, QStringLiteral("  1"));
    } else if (index >= Postvak::EersteCel && index <= Postvak::LaatsteMaatcel) {
        // The cells of one segment are consecutive boxes, rows 1 to 4, and row r is stored at
        // field 38 + 5r of segment k: 43, 48, 53 or 58. The value is in millimetres, converted
        // from the current unit.
        const int k = kk::editor::CelSegment(index), r = kk::editor::CelRij(index);
        Vormfiguur = kk::editor::ZetFiguurveld(Vormfiguur, k, 38 + 5 * r, kk::editor::CelMillimeters(T(index), u));
        if (r == 1) ZetTekst(index, kk::editor::LengteCelTonen(T(index)));
        // Leaving row 4 recomputes the length in row 1 (index - 3) from rows 3 and 4. It then
        // stores that length again at field 43 as the length times the unit, formatted "####0",
        // replacing what the row-1 write put there.
        if (r == 4) {
            const int lengtecel = index - 3;
            ZetTekst(lengtecel, kk::editor::SchuineLengte(T(index - 1), T(index)));
            Vormfiguur = kk::editor::ZetFiguurveld(Vormfiguur, k, 43,
                                                   modAlgemeen::Opmaken(kk::editor::Puntgetal(modAlgemeen::Val(T(lengtecel)) * u),
                                                                        QStringLiteral("####0")));
        }
    } else if (index >= Postvak::EersteHoek && index <= Postvak::LaatsteCel) {
        // Angle cells are numbered per segment from EersteHoek, and the first five characters of
        // the text go to field 63.
        ZetTekst(index, HoekTekst(T(index)));
        Vormfiguur = kk::editor::ZetFiguurveld(Vormfiguur, index - Postvak::EersteHoek + 1, 63, kk::editor::Links(T(index), 5));
    } else if (index >= Postvak::Spiraaldiameter && index <= Postvak::Windingen) {
        Vormfiguur = kk::editor::SpiraalUitVelden(T(Postvak::Spiraaldiameter), T(Postvak::Windingen), T(Postvak::Spiraalspoed),
                                                  T(Postvak::Spiraallengte), u);
    } else if (index == Postvak::Halvecirkel) {
        Vormfiguur = kk::editor::HalvecirkelUitVeld(T(Postvak::Halvecirkel), u);
    } else if (index == Postvak::Kwartlengte || index == Postvak::Kwartradius) {
        Vormfiguur = kk::editor::KwartcirkelUitVelden(T(Postvak::Kwartlengte), T(Postvak::Kwartradius), u);
    }
}

// positie is 1-based, and a value below 1 counts as 1. The result is the box of the first '1' at
// or after that position, or 0 when none is left.
int frmAlgemeen::VolgendeInMasker(int positie) const
{
    for (int i = std::max(positie, 1); i <= VeldMasker.size(); ++i)
        if (VeldMasker[i - 1] == '1') return Maskervak(i);
    return 0;
}

// Enter step of the code field: derives the post kind from the code, sets CodeTabel and opens the
// boxes the kind needs, then returns the box to go to next. On a failed lookup or an unknown code
// it returns NUMMER and leaves VeldMasker as it was.
int frmAlgemeen::CodeStap()
{
    const QString code = T(Postvak::NUMMER);
    PostSoort = kk::editor::SoortVanCode(code);
    int doel = Postvak::NUMMER;
    if (PostSoort == QLatin1String("9")) {
        CodeTabel = QStringLiteral("STAAF");
        // A bar code is looked up in STAAF formatted with the pattern "000"; when it is missing,
        // Getypt is cleared and the code box is reopened and focused.
        if (!IfAanwezig(QStringLiteral("STAAF"), modAlgemeen::Opmaken(code, QStringLiteral("000")))) {
            Getypt = false;
            Tekst(Postvak::NUMMER)->setEnabled(true);
            Tekst(Postvak::NUMMER)->setFocus();
            return Postvak::NUMMER;
        }
        Tekst(Postvak::DIAMETER)->setEnabled(true);
        ZetTekst(Postvak::KNIPBEW, QStringLiteral("J"));
        ZetTekst(Postvak::LAS, T(Knikkaartvak::PRELAS));
        doel = Postvak::DIAMETER;
    } else if (PostSoort == QLatin1String("0") || PostSoort == QLatin1String("H") || PostSoort == QLatin1String("K")) {
        CodeTabel.clear();
        ZetTekst(Postvak::KNIPBEW, QStringLiteral("J"));
        ZetTekst(Postvak::LAS, T(Knikkaartvak::PRELAS));
        doel = Postvak::DIAMETER;
    } else if (PostSoort == QLatin1String("N")) {
        CodeTabel = QStringLiteral("NET");
        for (int i = Postvak::Nettype; i <= Postvak::Netbreedte; ++i) {
            ZetTekst(i, QString());
            Tekst(i)->setEnabled(false);
        }
        Tekst(Postvak::DIAMETER)->setEnabled(true);
        doel = Postvak::DIAMETER;
    } else if (PostSoort == QLatin1String("P")) {
        CodeTabel.clear();
        for (int i = Postvak::Nettype; i <= Postvak::Netbreedte; ++i) {
            ZetTekst(i, QString());
            Tekst(i)->setEnabled(true);
        }
        // Pasnetten are typed by hand: all mesh boxes are opened, and the step goes to the mesh
        // type rather than the diameter.
        doel = Postvak::Nettype;
    } else if (PostSoort == QLatin1String("S") || PostSoort == QLatin1String("C")) {
        CodeTabel = PostSoort == QLatin1String("S") ? QStringLiteral("SUPPORT") : QStringLiteral("CONSTRUCTIE");
        lblLigger->clear();
        Tekst(Postvak::DIAMETER)->setEnabled(true);
        doel = Postvak::DIAMETER;
    } else if (PostSoort == QLatin1String("D")) {
        CodeTabel.clear();
        Tekst(Postvak::EGEWICHT)->setEnabled(true);
        doel = Postvak::EGEWICHT;
    } else {
        return Postvak::NUMMER;
    }
    // Mask and frames are set only for a recognised kind, and only then is the code counted as
    // checked.
    VeldMasker = kk::editor::Invoermasker(PostSoort, MetLassen);
    Weergave();
    codeOngecontroleerd = false;
    return doel;
}

// Looks the DIAMETER box up as a type key in tabel. On failure the box is reopened and focused and
// false is returned, leaving typeOngecontroleerd set.
bool frmAlgemeen::TypeGevonden(const QString& tabel)
{
    QString gevonden;
    if (!IfAanwezig(tabel, kk::editor::Typesleutel(tabel, T(Postvak::DIAMETER)), &gevonden)) {
        Getypt = false;
        Tekst(Postvak::DIAMETER)->setEnabled(true);
        Tekst(Postvak::DIAMETER)->setFocus();
        return false;
    }
    // The server finds a key whatever its case or trailing blanks: the post stores the table's.
    ZetTekst(Postvak::DIAMETER, gevonden.trimmed());
    typeOngecontroleerd = false;
    return true;
}

// Only kinds whose diameter has no table are checked, and the diameter must be a whole number
// above 0; any other kind passes.
bool frmAlgemeen::DiameterGeldig()
{
    if (!kk::editor::DiameterZonderTabel(PostSoort) || kk::editor::IsGeheleDiameter(T(Postvak::DIAMETER))) return true;
    kk::MsgBox(Melding(QStringLiteral("Diameter moet een geheel getal boven 0 zijn")), kk::Knoppen::OK, kk::Pictogram::Geen,
               windowTitle());
    Getypt = false;
    Tekst(Postvak::DIAMETER)->setEnabled(true);
    Tekst(Postvak::DIAMETER)->setFocus();
    return false;
}

// Enter step of the diameter box, which holds a type for S, C and N, and returns the box to go to.
// A kind that fails returns DIAMETER, whose box the failing check has already reopened.
int frmAlgemeen::TypeStap()
{
    if (PostSoort == QLatin1String("9")) {
        // An existing post whose diameter was not changed is not looked up again.
        if ((NieuwRecord || Getypt || typeOngecontroleerd) && !TypeGevonden(QStringLiteral("DIAMETER")))
            return Postvak::DIAMETER;
    } else if (PostSoort == QLatin1String("S") || PostSoort == QLatin1String("C")) {
        // Supports and constructions compute their values right after the lookup and show the
        // found type in lblLigger.
        if (!TypeGevonden(CodeTabel)) return Postvak::DIAMETER;
        BepalenWaardes();
        Weergave();
        lblLigger->setText(kk::editor::Liggerlabel(PostSoort, T(Postvak::DIAMETER).trimmed()));
    } else if (PostSoort == QLatin1String("N")) {
        if (!TypeGevonden(QStringLiteral("NET"))) return Postvak::DIAMETER;
        // Nets show their frames first; then Netten fills the mesh boxes from the Vormfiguur the
        // lookup set.
        Weergave();
        Netten();
    } else if (!DiameterGeldig()) {
        return Postvak::DIAMETER;
    }
    // Goes to the first open box from EGEWICHT's mask position on, which is EGEWICHT itself when
    // its mask character is '1'.
    return VolgendeInMasker(Maskerpositie(Postvak::EGEWICHT));
}

// Enter step after the last grid cell.
void frmAlgemeen::EindeStaafraster()
{
    // Only new bar posts get their codes made from the shape, the diameter and the ten lengths;
    // existing posts keep theirs. lengtes[0] stays empty.
    if (PostSoort == QLatin1String("9") && NieuwRecord) {
        std::array<QString, 11> lengtes;
        for (int k = 1; k <= 10; ++k) lengtes[k] = T(Postvak::Maatcel(k, 1));
        Bewerkingscode = kk::editor::AutomatischeCodes(Bewerkingscode, Vormfiguur, T(Postvak::DIAMETER), lengtes,
                                                       Parameter::Lengteeenheid());
    }
    // This runs only while the form holds changes. The code is padded to five characters and split
    // 1-1-3, e.g. "JN032" gives KNIPBEW J, BUIGBEW N and BUIGD 032.
    if (cmdOK->isEnabled()) {
        const QString code = Bewerkingscode.leftJustified(5, ' ');
        ZetTekst(Postvak::KNIPBEW, code.mid(0, 1));
        ZetTekst(Postvak::BUIGBEW, code.mid(1, 1));
        ZetTekst(Postvak::BUIGD, code.mid(2, 3));
        // The result boxes are set to 0 before the computation because BepalenWaardes reads
        // EGEWICHT and LENGTE as inputs.
        for (int i : {Postvak::EGEWICHT, Postvak::LENGTE, Postvak::KLENGTE, Postvak::KLENGTE2, Postvak::BGEWICHT,
                      Postvak::NGEWICHT}) {
            ZetTekst(i, QStringLiteral("0"));
            Tonen(i);
        }
        BepalenWaardes();
    }
}
