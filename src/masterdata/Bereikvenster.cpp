/*
 * Builds the range dialogs that ask for a from- and a to-project number and then open a list
 * window with that range. The constructor lays out label and field pairs in twips, converted with
 * NaarPixels, but only fields 1 and 2 are shown. An event filter on those two fields and on the
 * cancel button handles focus, Enter, Escape and the clearing of a field on the first key.
 * Annuleren restores the start values, Verlaten completes a field that was left, and OK completes
 * both fields, stores the range text in LijstBereik, creates the registered list window and closes
 * the dialog's frame. The two subclasses differ only in how they turn the two numbers into range
 * text.
 */
#include "masterdata/Bereikvenster.h"

#include "core/Globalen.h"
#include "core/MDIKnikkaarten.h"
#include "core/Opmaak.h"
#include "core/Register.h"
#include "core/Twips.h"
#include "masterdata/Rooster.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using kk::Twips::NaarPixels;
using namespace modKnikkaarten;

namespace kk::stamtabellen {

namespace {
// This is the top of the button row in twips, and the dialog height is derived from it.
constexpr int Knoppenboven = 1200;
// The dialog width in twips. The fixed width is this value minus 90.
constexpr int Breedte = 4620;
}

Bereikvenster::Bereikvenster(const QString& naam, const QString& titel, const QString& lijst, bool onderdelen,
                             QWidget* ouder)
    : kk::Kindvenster(naam, titel, ouder), lijstvenster(lijst)
{
    // Index 0 is empty so that labels[k] matches field k, counted from 1 like Tekst and Label.
    const char* labels[] = {"", "Van project", "T/m project", "Van onderdeel", "T/m onderdeel"};
    const int aantal = onderdelen ? 4 : 2;
    // Slot 0 stays nullptr. Veld(k) uses at(), so an index past aantal throws std::out_of_range.
    Tekst.assign(aantal + 1, nullptr);
    Label.assign(aantal + 1, nullptr);
    for (int k = 1; k <= aantal; ++k) {
        // Rows are 360 twips apart, starting at 120: field 1 sits at 120, field 2 at 480, and
        // field 4 at 1200.
        int y = 120 + (k - 1) * 360;
        Label[k] = new QLabel(QString::fromLatin1(labels[k]), this);
        Label[k]->setObjectName(QStringLiteral("Label_%1").arg(k));
        Label[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label[k]->setGeometry(NaarPixels(120), NaarPixels(y), NaarPixels(1695), NaarPixels(285));
        Tekst[k] = new QLineEdit(this);
        Tekst[k]->setObjectName(QStringLiteral("Tekst_%1").arg(k));
        Tekst[k]->setGeometry(NaarPixels(1920), NaarPixels(y), NaarPixels(1215), NaarPixels(285));
        Tekst[k]->installEventFilter(this);
        // The part fields belong to the design only: the range is one of projects.
        if (k > 2) {
            Label[k]->hide();
            Tekst[k]->hide();
            Tekst[k]->setFocusPolicy(Qt::NoFocus);
        }
    }
    cmdCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->installEventFilter(this);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdDummy = new QPushButton(QStringLiteral("&dummy"), this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    cmdDummy->setFocusPolicy(Qt::NoFocus);
    cmdDummy->hide();
    connect(cmdCancel, &QPushButton::clicked, this, &Bereikvenster::Annuleren);
    connect(cmdOK, &QPushButton::clicked, this, &Bereikvenster::OK);
    cmdCancel->setGeometry(NaarPixels(1920), NaarPixels(Knoppenboven), NaarPixels(975), NaarPixels(345));
    cmdOK->setGeometry(NaarPixels(1920 + 1035), NaarPixels(Knoppenboven), NaarPixels(975), NaarPixels(345));
    // The tab order runs Annuleren, from-field, to-field, OK. Tabbing onto Annuleren resets both
    // fields through the event filter.
    setTabOrder(cmdCancel, Tekst[1]);
    setTabOrder(Tekst[1], Tekst[2]);
    setTabOrder(Tekst[2], cmdOK);
    // Width is 4620 - 90 = 4530 twips, and height is 1200 + 900 - 345 = 1755 twips.
    setFixedSize(NaarPixels(Breedte - 90), NaarPixels(Knoppenboven + 900 - 345));
}

void Bereikvenster::Geladen()
{
    VasteRand(this);
    // Every load starts from the start values, with the focus on the from-field.
    Annuleren();
}

void Bereikvenster::Annuleren()
{
    Tekst[1]->setText(Beginwaarde(1));
    Tekst[2]->setText(Beginwaarde(2));
    Tekst[1]->setFocus(Qt::OtherFocusReason);
    // When getypt is false, the next typed character replaces the whole field.
    getypt = false;
}

QString Bereikvenster::Beginwaarde(int k) const
{
    // With a project number width of 5, the fields start as 0000 and 9999. A width of 0 or 1 gives
    // empty fields.
    const int breedte = std::max(0, Parameter::Projectnummerbreedte() - 1);
    return QString(breedte, k == 1 ? '0' : '9');
}

// The field index is ignored: both fields are completed to the project number width.
QString Bereikvenster::Aanvullen(int, const QString& tekst) const { return NormaliseerNummer(tekst, Parameter::Projectnummerbreedte()); }

void Bereikvenster::Verlaten(int k)
{
    Tekst[k]->setText(Aanvullen(k, Tekst[k]->text()));
}

void Bereikvenster::OK()
{
    // A field still holding the focus (OK by its access key) is completed as if left.
    Verlaten(1);
    // Both fields are completed before reading them, so the range is built from completed numbers.
    Verlaten(2);
    // The range text goes into the shared LijstBereik, which the masterdata list windows read
    // while they load.
    LijstBereik = Bereik(Tekst[1]->text(), Tekst[2]->text());
    // If MaakScherm returns null, no window opens, but the dialog below still closes.
    QWidget* lijst = kk::Register::MaakScherm(lijstvenster);
    if (lijst) {
        // Inside the main window the list becomes its child; without a main window it is shown on
        // its own.
        if (auto* hoofd = MDIKnikkaarten::Instantie()) hoofd->ToonKind(lijst);
        else lijst->show();
    }
    // Through the frame: inside the main window the frame would stay behind empty.
    Kader(this)->close();
}

bool Bereikvenster::eventFilter(QObject* o, QEvent* e)
{
    // Cancel only reacts to focus-in: reaching it by tab or by click resets the fields first, and
    // the event still passes on.
    if (o == cmdCancel) {
        if (e->type() == QEvent::FocusIn) Annuleren();
        return false;
    }
    // Events of any other watched object pass through untouched.
    int k = o == Tekst[1] ? 1 : o == Tekst[2] ? 2 : 0;
    if (k == 0) return false;
    switch (e->type()) {
    case QEvent::FocusIn:
        getypt = false;
        break;
    case QEvent::FocusOut: {
        auto reden = static_cast<QFocusEvent*>(e)->reason();
        // Losing focus to another window or to a popup does not count as leaving, so switching
        // away does not complete a half-typed number.
        if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason) Verlaten(k);
        break;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            // Enter toggles between the two fields instead of pressing a button, and the event is
            // consumed.
            Tekst[k == 1 ? 2 : 1]->setFocus(Qt::OtherFocusReason);
            getypt = false;
            return true;
        }
        if (ke->key() == Qt::Key_Escape) {
            cmdCancel->click();
            return true;
        }
        // A lone Alt press is swallowed.
        if (IsLosseAlttoets(ke)) return true;
        const bool teken = IsTypToets(ke);
        // The first character typed after entering a field clears it, so typing replaces the start
        // value; later keys edit normally.
        if (teken && !getypt) Tekst[k]->clear();
        if (teken) getypt = true;
        break;
    }
    default:
        break;
    }
    return false;
}

void Bereikvenster::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        cmdCancel->click();
        return;
    }
    // Keys other than Escape go to the base window's handling.
    kk::Kindvenster::keyPressEvent(e);
}

} // namespace kk::stamtabellen

using namespace kk::stamtabellen;

frmProjectenlijst::frmProjectenlijst(QWidget* ouder)
    : Bereikvenster(QStringLiteral("frmProjectenlijst"), QStringLiteral("Projecten lijst"),
                    QStringLiteral("frmLijstProjecten"), false, ouder)
{
}

QString frmProjectenlijst::Bereik(const QString& van, const QString& tm) const { return Bereik10(van, tm); }

frmKnikkaartenlijst::frmKnikkaartenlijst(QWidget* ouder)
    : Bereikvenster(QStringLiteral("frmKnikkaartenlijst"), QStringLiteral("Knikkaarten lijst"),
                    QStringLiteral("frmLijstKnikkaarten"), true, ouder)
{
}

// The schedule dialog builds its range with Projectbereik and the project number width, while the
// projects dialog uses Bereik10.
QString frmKnikkaartenlijst::Bereik(const QString& van, const QString& tm) const
{
    return Projectbereik(van, tm, Parameter::Projectnummerbreedte());
}
