#pragma once
// Texts counted in characters as the user sees them. QString counts UTF-16 units, in which a
// character outside the basic plane (an emoji, a rare CJK sign) takes two; limits and cuts by
// units would split such a character and store half of it.

#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;
class QLineEdit;

namespace kk {

// The number of characters (code points) of the text; a surrogate pair counts once.
int AantalTekens(const QString& tekst);

// The first n characters of the text; a character is never cut in half.
QString KnipTekens(const QString& tekst, int n);

// Limits the box to n characters, whether typed, pasted or inserted by code. Replaces
// QLineEdit::setMaxLength, which counts UTF-16 units.
void BeperkTekens(QLineEdit* box, int n);
// The limit BeperkTekens set on the box, or 0 when it has none.
int TekenLimiet(const QLineEdit* box);

// True when the key types text: a printable character pressed without Alt or Ctrl (Alt+O is a
// shortcut, never the letter "o"). AltGr counts as text: platforms report it as Alt+Ctrl
// together or as the group switch, and it composes "@", "€" and friends.
bool IsTekstToets(const QKeyEvent* toets);

// A key that changes a box's text as typing does: a typed character (IsTekstToets) or a plain
// Backspace.
bool IsTypToets(const QKeyEvent* toets);
// An access key whose button is off or missing: the box must not take its letter.
bool IsLosseAlttoets(const QKeyEvent* toets);

// The rule of the program's boxes that the first key typed after a box got the focus replaces
// what it held: the box is emptied before that key goes in.
class Eerstetoets {
public:
    // The box got the focus.
    void Binnen() { getypt = false; }
    // A key is about to type into the box: the first since Binnen empties it, when wissen says so.
    void Typt(QLineEdit* box, bool wissen = true);
    bool Getypt() const { return getypt; }

private:
    bool getypt = false;
};

// What Enter does while a button has the focus.
enum class Knopenter {
    Klikt,   // the button is clicked
    Niets,   // nothing happens
    Gewoon,  // enter runs, as anywhere else in the window
};

// Enter and Escape anywhere in the window: Enter runs enter (a button with the focus as knop
// says), Escape runs escape.
void EnterEnEscape(QWidget* venster, std::function<void()> enter, std::function<void()> escape,
                   Knopenter knop = Knopenter::Klikt);

// The last n characters of the text.
QString LaatsteTekens(const QString& tekst, int n);

// The first n characters of the text (a character outside the basic plane is never cut in
// half), filled with blanks to n characters.
QString Vakbreedte(const QString& tekst, int n);

} // namespace kk
