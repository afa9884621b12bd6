#pragma once
// The base of the range dialogs: boxes numbered from 1 (from, to, and what a dialog adds), a
// cancel button that starts the dialog again when it gets the focus, Enter that goes on to the
// next box and Escape that starts again, the first key that replaces a box's text, and OK, which
// completes the boxes as if they were left and checks that from is not greater than to. A box
// left holding what its completion would not read as typed (a letter, a sign) gets back the
// number it held, however the text came in, typed or pasted.
//
// The dialogs keep three ways with their keys, which their users know:
// - the print dialogs let only typed characters into a box, each as the dialog accepts it; Alt,
//   Ctrl and control keys go nowhere, and a box left in any way is completed;
// - the list dialogs let every key through, but an access key without its button; Backspace
//   counts as typing; a box is completed when the focus goes elsewhere in the window;
// - the waybill batch lets every key through; only a typed character counts as typing, and
//   Enter moves on from a button too.

#include "core/Kindvenster.h"
#include "core/Tekens.h"

#include <QList>
#include <QString>
#include <span>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace kk {

// A range as a range dialog hands it to the list it opens.
struct Lijstbereik {
    QString van, tm;
    bool operator==(const Lijstbereik&) const = default;
};

class Bereikvenster : public Kindvenster {
    Q_OBJECT
public:
    enum class Toetsen { Afdruk, Lijst, Batch };

    // The defaults again; the cancel button's focus, its click and Escape.
    virtual void Annuleren() = 0;
    // OK: every box completed (Voltooien), the range checked where the dialog checks it, then
    // the dialog's work (Uitvoeren).
    void OK();

    // The number of the box that last had the focus.
    int HuidigVak() const { return huidig; }
    // Enter: the last box completed (by its leaving when it still has the focus), the next one of
    // the round gets the focus.
    void VolgendVak();

    // Whether a key of kind toetsen types into a box: Afdruk takes typed characters only (no
    // Alt, Ctrl or control key), Lijst and Batch any key, Lijst Backspace too.
    static bool Typt(Toetsen toetsen, const QKeyEvent* toets);
    // A typed character that is one of the digits 0 to 9.
    static bool IsCijfer(const QString& teken);
    // Digits only, blanks around them allowed; an empty text too, which completes to a default.
    static bool IsCijfertekst(const QString& tekst);

protected:
    Bereikvenster(const QString& naam, const QString& titel, QWidget* ouder = nullptr);

    // Hands the base its boxes: vakken[k] is box k (nullptr where there is none); the cancel
    // button; the boxes Enter goes through in turn; the keys of the Afdruk way that pass to a box
    // as they are (Tab always does); the button whose click Enter is, when Enter is no plain
    // move to the next box. With vanTm OK refuses a from greater than to.
    void ZetVakken(std::span<QLineEdit* const> vakken, QAbstractButton* annuleren, QList<int> rondgang,
                   Toetsen toetsen, bool vanTm, QList<int> vrij = {}, QAbstractButton* enterknop = nullptr);

    // Box k left: its text completed.
    virtual void Verlaten(int k) = 0;
    // Whether a typed character goes into box k. In the Afdruk way a refused one goes nowhere; in
    // the others it goes in without emptying the box.
    virtual bool Aanvaard(int k, const QString& teken);
    // OK's completing of the boxes: by default each box of the round as if it was left.
    virtual void Voltooien();
    // Whether box k may be completed from this text: one the completion reads as typed, and so
    // no other number. By default the from and to boxes (1 and 2) take digits
    // (IsCijfertekst), the others anything.
    virtual bool IsGetal(int k, const QString& tekst) const;
    // OK's work, once the range holds.
    virtual void Uitvoeren() = 0;

    // Box k gets the focus as if the user went there.
    void NaarVak(int k);
    QLineEdit* Vak(int k) const;

    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int Nummer(const QObject* o) const;
    // Box k left: what is no number first gives way to the box's last number, then the
    // dialog completes it.
    void Verlaat(int k);
    void Herstel(int k);
    void Onthoud(int k);

    std::vector<QLineEdit*> vakken;
    std::vector<QString> laatste;  // per box, the last number it held when entered or completed
    QAbstractButton* annuleerknop = nullptr;
    QList<int> rondgang;
    Toetsen toetsen = Toetsen::Lijst;
    bool vanTm = false;
    QList<int> vrij;
    int huidig = 1;
    Eerstetoets eerste;
};

// The range of the projects and waybill lists: from and to, each cut to 10 characters, without
// blanks around.
Lijstbereik Bereik10(const QString& van, const QString& tm);
// The range of the schedule list: from and to project, each cut to the width and filled with
// blanks to it.
Lijstbereik Projectbereik(const QString& van, const QString& tm, int breedte);

} // namespace kk
