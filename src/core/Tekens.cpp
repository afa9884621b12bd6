/*
 * Counts, cuts and limits texts by characters rather than UTF-16 units, and sorts key presses into
 * typing and shortcuts. AantalTekens and KnipTekens step over a surrogate pair as one character,
 * and the limit, validator and padding build on them. BeperkTekens keeps a limit as a Tekenlimiet
 * child of the box plus a property that TekenLimiet reads back.
 */
#include "core/Tekens.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QValidator>

namespace kk {

int AantalTekens(const QString& tekst)
{
    int n = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        // An emoji followed by "a" is three units but two characters; a lone surrogate counts as
        // one.
        if (tekst[i].isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) ++i;
        ++n;
    }
    return n;
}

QString KnipTekens(const QString& tekst, int n)
{
    if (n <= 0) return QString();
    qsizetype i = 0;
    // With n = 1 on that same text, i stops at 2, after the whole pair.
    for (int teller = 0; i < tekst.size() && teller < n; ++teller) {
        if (tekst[i].isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) ++i;
        ++i;
    }
    return tekst.left(i);
}

namespace {

const char* const Limietnaam = "kkTekenLimiet";

// Keeps a box at its limit in characters. A validator sees typing, pasting and insert() alike;
// setText() bypasses it, so a text set by code is cut when it changes.
class Tekenlimiet : public QValidator {
public:
    Tekenlimiet(int n, QLineEdit* box) : QValidator(box), limiet(n), box(box) {}

    State validate(QString& tekst, int& pos) const override
    {
        if (AantalTekens(tekst) <= limiet) return Acceptable;
        // What was typed or pasted beyond the limit is dropped from where it went in, as a
        // maxLength box does; the text before the cursor keeps what still fits.
        const QString voor = tekst.left(pos), na = tekst.mid(pos);
        // Limit 5, "abcd" with "XYZ" pasted at 2 (cursor then at 5): voor "abXYZ", na "cd", ruimte
        // 3, giving "abXcd" with the cursor at 3.
        const int ruimte = limiet - AantalTekens(na);
        // Text after the cursor that alone exceeds the limit cannot be trimmed here, so the edit
        // is refused.
        if (ruimte < 0) return Invalid;
        const QString kort = KnipTekens(voor, ruimte);
        tekst = kort + na;
        pos = int(kort.size());
        return Acceptable;
    }

    void fixup(QString& tekst) const override { tekst = KnipTekens(tekst, limiet); }

    int limiet;
    QPointer<QLineEdit> box;
};

} // namespace

void BeperkTekens(QLineEdit* box, int n)
{
    if (!box) return;
    // A unit limit of the box would cut a pair before the validator sees it.
    box->setMaxLength(32767);
    // An earlier limit is removed first, so a second call replaces it instead of stacking
    // validators.
    if (auto* oud = box->findChild<Tekenlimiet*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (box->validator() == oud) box->setValidator(nullptr);
        delete oud;
    }
    box->setProperty(Limietnaam, n > 0 ? n : 0);
    if (n <= 0) return;
    auto* v = new Tekenlimiet(n, box);
    box->setValidator(v);
    // Catches setText, which skips the validator: an overlong text is cut, the cursor kept where
    // it was or at the new end.
    QObject::connect(box, &QLineEdit::textChanged, v, [v](const QString& tekst) {
        if (!v->box || AantalTekens(tekst) <= v->limiet) return;
        const int pos = v->box->cursorPosition();
        v->box->setText(KnipTekens(tekst, v->limiet));
        v->box->setCursorPosition(std::min<int>(pos, int(v->box->text().size())));
    });
    if (AantalTekens(box->text()) > n) box->setText(KnipTekens(box->text(), n));
}

int TekenLimiet(const QLineEdit* box)
{
    return box ? box->property(Limietnaam).toInt() : 0;
}

bool IsTekstToets(const QKeyEvent* toets)
{
    if (!toets) return false;
    const QString tekst = toets->text();
    if (tekst.isEmpty()) return false;
    for (QChar c : tekst)
        if (c.category() == QChar::Other_Control || c.unicode() == 0x7F) return false;
    bool drukbaar = true;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        char32_t u = tekst[i].unicode();
        if (tekst[i].isHighSurrogate() && i + 1 < tekst.size()) {
            u = QChar::surrogateToUcs4(tekst[i], tekst[i + 1]);
            ++i;
        }
        if (!QChar::isPrint(u)) drukbaar = false;
    }
    if (!drukbaar) return false;
    const Qt::KeyboardModifiers m = toets->modifiers();
    if (m & Qt::GroupSwitchModifier) return true;
    const bool alt = m & Qt::AltModifier, ctrl = m & Qt::ControlModifier;
    if (alt && ctrl) return true;  // AltGr
    return !alt && !ctrl;
}

bool IsTypToets(const QKeyEvent* toets)
{
    // A plain Backspace is accepted here before IsTekstToets, whose checks turn away keys without
    // printable text.
    if (toets->key() == Qt::Key_Backspace) return !(toets->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    return IsTekstToets(toets);
}

bool IsLosseAlttoets(const QKeyEvent* toets)
{
    const auto mods = toets->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    return mods == Qt::AltModifier && !toets->text().isEmpty();
}

void Eerstetoets::Typt(QLineEdit* box, bool wissen)
{
    // Only the first key since Binnen clears; later keys, or wissen false, leave the text.
    if (wissen && !getypt) box->clear();
    getypt = true;
}

void EnterEnEscape(QWidget* venster, std::function<void()> enter, std::function<void()> escape, Knopenter knop)
{
    for (auto toets : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* s = new QShortcut(QKeySequence(toets), venster, venster, [venster, enter, knop] {
            // A focused button with Niets swallows Enter; with Gewoon, or no button focused, enter
            // runs.
            if (auto* k = qobject_cast<QPushButton*>(venster->focusWidget()); k && knop != Knopenter::Gewoon) {
                if (knop == Knopenter::Klikt) k->click();
            } else {
                enter();
            }
        });
        // The shortcuts fire only while the focus is inside venster, so each window keeps its own
        // Enter and Escape.
        s->setContext(Qt::WidgetWithChildrenShortcut);
    }
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), venster, venster, std::move(escape));
    esc->setContext(Qt::WidgetWithChildrenShortcut);
}

QString LaatsteTekens(const QString& tekst, int n)
{
    const QList<uint> tekens = tekst.toUcs4();
    // n at or above the character count gives the text whole; a negative n gives an empty text.
    if (n >= tekens.size()) return tekst;
    n = std::max(0, n);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(tekens.constData() + tekens.size() - n), n);
}

QString Vakbreedte(const QString& tekst, int n)
{
    const QString deel = KnipTekens(tekst, n);
    // "ab" with n 4 gives "ab" and two blanks; "abcdef" gives "abcd".
    return deel + QString(std::max(0, n - AantalTekens(deel)), ' ');
}

} // namespace kk
