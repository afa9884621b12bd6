/*
 * Gives the range dialogs their shared box handling. ZetVakken stores the boxes, the cancel button
 * and the Enter round, and makes this object the event filter of each, so that eventFilter sees
 * their focus and key events. Entering a box stores its text as its last number. Leaving a box
 * puts that number back when the text is not one, lets the dialog complete it through Verlaten,
 * and then stores the result. OK does the same for every box, refuses a from greater than to, and
 * only then calls Uitvoeren.
 */
#include "core/Bereikvenster.h"

#include "core/Dialogen.h"
#include "core/Vertaal.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace kk {

Bereikvenster::Bereikvenster(const QString& naam, const QString& titel, QWidget* ouder) : Kindvenster(naam, titel, ouder) {}

void Bereikvenster::ZetVakken(std::span<QLineEdit* const> v, QAbstractButton* annuleren, QList<int> ronde, Toetsen t,
                              bool controle, QList<int> vrijeToetsen, QAbstractButton* enterknop)
{
    vakken.assign(v.begin(), v.end());
    // One slot per box, so laatste[k] can be used wherever Vak(k) has found box k.
    laatste.assign(vakken.size(), QString());
    annuleerknop = annuleren;
    rondgang = std::move(ronde);
    toetsen = t;
    vanTm = controle;
    vrij = std::move(vrijeToetsen);
    for (QLineEdit* vak : vakken)
        if (vak) vak->installEventFilter(this);
    if (annuleerknop) annuleerknop->installEventFilter(this);
    const Knopenter knop = t == Toetsen::Afdruk ? Knopenter::Klikt : t == Toetsen::Lijst ? Knopenter::Niets : Knopenter::Gewoon;
    EnterEnEscape(
        this,
        [this, enterknop] {
            // With an Enter button, Enter is its click; without one, Enter moves on through the
            // round.
            if (enterknop) enterknop->click();
            else VolgendVak();
        },
        [this] { Annuleren(); }, knop);
}

QLineEdit* Bereikvenster::Vak(int k) const { return k >= 0 && k < int(vakken.size()) ? vakken[k] : nullptr; }

int Bereikvenster::Nummer(const QObject* o) const
{
    for (int k = 0; k < int(vakken.size()); ++k)
        if (vakken[k] && vakken[k] == o) return k;
    return -1;
}

bool Bereikvenster::Aanvaard(int, const QString&) { return true; }

bool Bereikvenster::IsCijfer(const QString& teken)
{
    return teken.size() == 1 && teken.at(0) >= u'0' && teken.at(0) <= u'9';
}

bool Bereikvenster::IsCijfertekst(const QString& tekst)
{
    const QString t = tekst.trimmed();
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Only boxes 1 and 2 are checked: "12a" in box 1 fails, so Herstel puts back laatste[1], while any
// text passes in box 3.
bool Bereikvenster::IsGetal(int k, const QString& tekst) const { return (k != 1 && k != 2) || IsCijfertekst(tekst); }

void Bereikvenster::Onthoud(int k)
{
    if (QLineEdit* vak = Vak(k); vak && IsGetal(k, vak->text())) laatste[k] = vak->text();
}

void Bereikvenster::Herstel(int k)
{
    if (QLineEdit* vak = Vak(k); vak && !IsGetal(k, vak->text())) vak->setText(laatste[k]);
}

void Bereikvenster::Verlaat(int k)
{
    Herstel(k);
    Verlaten(k);
    // Storing after Verlaten makes the completed text the number a later bad entry falls back to.
    Onthoud(k);
}

bool Bereikvenster::Typt(Toetsen t, const QKeyEvent* toets)
{
    return t == Toetsen::Lijst ? IsTypToets(toets) : IsTekstToets(toets);
}

void Bereikvenster::NaarVak(int k)
{
    QLineEdit* vak = Vak(k);
    if (!vak) return;
    vak->setFocus(Qt::OtherFocusReason);
    // Also where no focus event comes, as in a window that is not active.
    huidig = k;
    eerste.Binnen();
    Onthoud(k);
}

void Bereikvenster::VolgendVak()
{
    if (rondgang.isEmpty()) return;
    // With round {1,2,3} and huidig 3, the index is 2 and (2+1)%3 gives box 1. If huidig is not in
    // the round, indexOf returns -1, so the first box of the round follows.
    const int volgend = rondgang[(rondgang.indexOf(huidig) + 1) % rondgang.size()];
    // A box that still has the focus is completed by its leaving.
    QLineEdit* vak = Vak(huidig);
    // A box without the focus gets no FocusOut, so it is completed here.
    if (!vak || !vak->hasFocus()) Verlaat(huidig);
    NaarVak(volgend);
}

void Bereikvenster::Voltooien()
{
    for (int k : rondgang) Verlaat(k);
}

void Bereikvenster::OK()
{
    // Also for a dialog that completes its boxes its own way, and for boxes outside the round.
    for (int k = 0; k < int(vakken.size()); ++k) Herstel(k);
    Voltooien();
    // The comparison is on text, not on numbers: "9" against "10" compares '9' with '1', so from 9
    // to 10 is refused.
    if (vanTm && Vak(1) && Vak(2) && QString::compare(Vak(1)->text(), Vak(2)->text()) > 0) {
        MsgBox(modKnikkaarten::Vertaalmelding(QStringLiteral("Van is groter dan t/m")));
        NaarVak(1);
        return;
    }
    Uitvoeren();
}

bool Bereikvenster::eventFilter(QObject* o, QEvent* e)
{
    if (annuleerknop && o == annuleerknop) {
        // The event still goes on to Kindvenster after the restart.
        if (e->type() == QEvent::FocusIn) Annuleren();
        return Kindvenster::eventFilter(o, e);
    }
    const int k = Nummer(o);
    if (k < 0) return Kindvenster::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::FocusIn:
        huidig = k;
        eerste.Binnen();
        Onthoud(k);
        break;
    case QEvent::FocusOut: {
        // The list dialogs and the batch leave a box only for another control of the window.
        const auto reden = static_cast<QFocusEvent*>(e)->reason();
        if (toetsen == Toetsen::Afdruk || (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason))
            Verlaat(k);
        break;
    }
    case QEvent::KeyPress: {
        auto* toets = static_cast<QKeyEvent*>(e);
        if (toetsen == Toetsen::Afdruk) {
            // Only typed characters pass through the dialog; moving about stays free.
            if (toets->key() == Qt::Key_Tab || toets->key() == Qt::Key_Backtab || vrij.contains(toets->key())) return false;
            if (toets->text().isEmpty()) return false;
            // Returning true swallows the key, so a refused character never reaches the box.
            if (!Typt(toetsen, toets) || !Aanvaard(k, toets->text())) return true;
            eerste.Typt(vakken[k]);
            return false;
        }
        if (toetsen == Toetsen::Lijst && IsLosseAlttoets(toets)) return true;
        // Here a refused character still reaches the box, but eerste is not told, so the box keeps
        // its text.
        if (Typt(toetsen, toets) && Aanvaard(k, toets->text())) eerste.Typt(vakken[k]);
        break;
    }
    default:
        break;
    }
    return false;
}

Lijstbereik Bereik10(const QString& van, const QString& tm)
{
    return {van.left(10).trimmed(), tm.left(10).trimmed()};
}

Lijstbereik Projectbereik(const QString& van, const QString& tm, int breedte)
{
    // A negative width counts as 0. Texts are cut or padded to it: with width 4, "AB" becomes "AB
    // " and "ABCDEF" becomes "ABCD".
    breedte = std::max(breedte, 0);
    return {van.leftJustified(breedte, ' ', true), tm.leftJustified(breedte, ' ', true)};
}

} // namespace kk
