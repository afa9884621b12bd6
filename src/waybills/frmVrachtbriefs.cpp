/*
 * Asks for the range of waybills to print, as a from and to waybill number and a four-digit
 * customer number, and prints it with PrintVrachtbrieven. For each of the three fields it keeps
 * the last accepted text in Aanvaarde. Leaving a field normalizes its text through Aanvaard and
 * falls back to the accepted text when that fails. Field 3 also looks up the customer's name.
 * Annuleren puts Printbereik back into the fields, or a default for the current month when it is
 * empty. Voltooien accepts all three fields before Uitvoeren stores the new Printbereik, prints it
 * and closes the window.
 */
#include "waybills/frmVrachtbriefs.h"
#include "waybills/Vrachtbriefnummer.h"

#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/Tekens.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>

using kk::Twips::NaarPixels;

using namespace kk::vrachtbrieven;

frmVrachtbriefs::frmVrachtbriefs(QWidget* ouder)
    : kk::Bereikvenster(QStringLiteral("frmVrachtbriefs"), QStringLiteral("Printen vrachtbrieven"), ouder),
      opties(Standaardopties())
{
    // Makes a right-aligned caption placed in twips; the three fixed captions are not kept.
    auto label = [&](const QString& naam, const QString& tekst, int x, int y, int b, int h) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(naam);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        kk::Twips::Plaats(l, x, y, b, h);
        return l;
    };
    label(QStringLiteral("Label_0"), QStringLiteral("Van vrachtbrief"), 0, 120, 1245, 255);
    label(QStringLiteral("Label_1"), QStringLiteral("T/m vrachtbrief"), 0, 480, 1245, 255);
    label(QStringLiteral("lblKlantnr"), QStringLiteral("Klantnummer"), 2760, 120, 1200, 255);
    // Labels[3] shows the customer name that Verlaten fills in for field 3.
    Labels[3] = new QLabel(this);
    Labels[3]->setObjectName(QStringLiteral("Labels_3"));
    kk::Twips::Plaats(Labels[3], 5040, 120, 4005, 255);
    // Tekst[0] is placed at y -500, above the visible area; only fields 1 to 3 are read or
    // written.
    const int plaats[4][4] = {{0, -500, 735, 285}, {1440, 120, 1095, 285}, {1440, 480, 1095, 285}, {4200, 120, 615, 285}};
    for (int k = 0; k < 4; ++k) {
        Tekst[k] = new QLineEdit(this);
        Tekst[k]->setObjectName(QStringLiteral("Tekst_%1").arg(k));
        kk::Twips::Plaats(Tekst[k], plaats[k][0], plaats[k][1], plaats[k][2], plaats[k][3]);
    }
    // Ten characters for each waybill number, four for the customer.
    kk::BeperkTekens(Tekst[1], 10);
    kk::BeperkTekens(Tekst[2], 10);
    kk::BeperkTekens(Tekst[3], 4);
    cmdAnnuleren = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    kk::Twips::Plaats(cmdAnnuleren, 360, 960, 975, 300);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    kk::Twips::Plaats(cmdOK, 1440, 960, 975, 300);
    // Enter moves between the range fields; the button itself lies outside the window, hidden,
    // so that no Tab lands on what no one sees.
    cmdDummy = new QPushButton(QStringLiteral("dummy"), this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    kk::Twips::Plaats(cmdDummy, 2880, 1080, 975, 300);
    cmdDummy->hide();
    ZetVakken(Tekst, cmdAnnuleren, {1, 2}, Toetsen::Batch, false);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &frmVrachtbriefs::Annuleren);
    connect(cmdOK, &QPushButton::clicked, this, &frmVrachtbriefs::OK);
    setTabOrder(cmdAnnuleren, Tekst[1]);
    setTabOrder(Tekst[1], Tekst[2]);
    setTabOrder(Tekst[2], cmdOK);
    setTabOrder(cmdOK, cmdDummy);
    setTabOrder(cmdDummy, Tekst[0]);
    setTabOrder(Tekst[0], Tekst[3]);
    setFixedSize(NaarPixels(2835), NaarPixels(1335));
}

void frmVrachtbriefs::Geladen()
{
    // CustomizeWindowHint drops every title-bar hint not listed, so the frame keeps its title,
    // system menu and close button but loses minimize and maximize.
    if (auto* kader = qobject_cast<QMdiSubWindow*>(parentWidget()))
        kader->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint);
    cmdAnnuleren->setFocus(Qt::OtherFocusReason);
    // Offscreen or before the window is active the focus event may not come.
    Annuleren();
}

void frmVrachtbriefs::Annuleren()
{
    // With no earlier range the default is the current month: its yyyyMM followed by 0000 up to
    // the same followed by 9999, for customer 0.
    if (!Printbereik) {
        const QString jaarmaand = kk::Klok::Vandaag().toString(QStringLiteral("yyyyMM"));
        Printbereik = Batchbereik{jaarmaand + QStringLiteral("0000"), jaarmaand + QStringLiteral("9999"), 0};
    }
    Aanvaarde[1] = Printbereik->van;
    Aanvaarde[2] = Printbereik->tm;
    // The customer number is shown through the 0000 mask.
    Aanvaarde[3] = modAlgemeen::MaskerTekst(Printbereik->klant, QStringLiteral("0000"));
    for (int k = 1; k <= 3; ++k) Tekst[k]->setText(Aanvaarde[k]);
    NaarVak(1);
}

// *tekst always gets the normalized text, even when it is rejected. Fields 1 and 2 pass only as a
// valid waybill number, and every other field is checked as a customer, which must be exactly four
// digits.
bool frmVrachtbriefs::Aanvaard(int k, QString* tekst) const
{
    static const QRegularExpression klant(QStringLiteral("^[0-9]{4}$"));
    if (k == 1 || k == 2) {
        *tekst = modKnikkaarten::NormaliseerVrachtbriefnummer(Tekst[k]->text());
        return IsVrachtbriefnummer(*tekst);
    }
    *tekst = modAlgemeen::Opmaken(Tekst[k]->text(), QStringLiteral("0000"));
    return klant.match(*tekst).hasMatch();
}

bool frmVrachtbriefs::IsGetal(int k, const QString& tekst) const
{
    // Fields 1 and 2 use the waybill input check, field 3 accepts at most four digits after
    // trimming, and any other field passes.
    if (k == 1 || k == 2) return IsVrachtbriefinvoer(tekst);
    return k != 3 || (IsCijfertekst(tekst) && tekst.trimmed().size() <= 4);
}

void frmVrachtbriefs::Verlaten(int k)
{
    // Only fields 1 to 3 are kept.
    if (k < 1 || k > 3) return;
    // What makes no number (a sign, an exponent, too many digits) gives the field back the
    // number it held.
    QString tekst;
    // The field always ends showing Aanvaarde[k], either the newly accepted text or the one it
    // held before.
    if (Aanvaard(k, &tekst)) Aanvaarde[k] = tekst;
    Tekst[k]->setText(Aanvaarde[k]);
    if (k == 3) {
        QString naam;
        try {
            // The name is looked up with the text the field now shows, so a rejected entry looks
            // up the previous customer again.
            naam = modAlgemeen::KlantNaam(Tekst[3]->text());
        } catch (const kk::DbFout&) {
            // A shop without customers: the number still filters, the name stays empty.
        }
        Labels[3]->setText(naam);
    }
}

void frmVrachtbriefs::Voltooien()
{
    for (int k = 1; k <= 3; ++k) {
        QString tekst;
        // A focused field goes through Verlaten, which rewrites it and refreshes the name. The
        // other fields only update Aanvaarde and keep their visible text.
        if (Tekst[k]->hasFocus()) Verlaten(k);
        else if (Aanvaard(k, &tekst)) Aanvaarde[k] = tekst;
    }
}

void frmVrachtbriefs::Uitvoeren()
{
    // The customer is stored as an int, so 0000 becomes 0.
    Printbereik = Batchbereik{Aanvaarde[1], Aanvaarde[2], Aanvaarde[3].toInt()};
    Batchuitslag u = PrintVrachtbrieven(modKnikkaarten::Verbinding, *Printbereik, opties);
    // A message is shown only when there is one: as a warning when the selection succeeded,
    // otherwise as an error.
    if (!u.melding.isEmpty())
        kk::MsgBox(u.melding, kk::Knoppen::OK, u.selectieGelukt ? kk::Pictogram::Waarschuwing : kk::Pictogram::Fout);
    // The window's frame is closed after every run, whether a message was shown or not.
    Kader(this)->close();
}
