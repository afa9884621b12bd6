/*
 * Asks for a from and through range of shape numbers and prints the shape list for that range. The
 * constructor lays out two digit boxes, prefilled with 001 and 999, the Cancel and OK buttons and
 * a hidden button. The event filter keeps the boxes to digits and re-masks a box to three digits
 * when it loses focus. OK checks the order of the range and calls Printen, which closes the window
 * only after a print that did not fail. Cancel, or focus arriving on it, resets the range.
 */
#include "core/Database.h"
#include "shapes/frmStaaflijst.h"

#include "core/Tekens.h"
#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/Twips.h"
#include "core/Vertaal.h"
#include "core/modKnikkaarten.h"
#include "shapes/Staaflijst.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

using kk::Twips::NaarPixels;

frmStaaflijst::frmStaaflijst(QWidget* ouder) : Kindvenster(QStringLiteral("frmStaaflijst"), QStringLiteral("Printen symbolen"), ouder)
{
    setFixedSize(NaarPixels(4200), NaarPixels(1800));
    auto plaats = [](QWidget* w, const QString& naam, int x, int y, int b, int h) {
        w->setObjectName(naam);
        kk::Twips::Plaats(w, x, y, b, h);
    };
    lblVan = new QLabel(QStringLiteral("Van nummer"), this);
    plaats(lblVan, QStringLiteral("lblVan"), 120, 240, 1500, 285);
    lblTot = new QLabel(QStringLiteral("T/m nummer"), this);
    plaats(lblTot, QStringLiteral("lblTot"), 120, 600, 1500, 285);
    for (int i = 1; i <= 2; ++i) {
        Tekst[i] = new QLineEdit(this);
        plaats(Tekst[i], QStringLiteral("Tekst_%1").arg(i), 1800, 240 + 360 * (i - 1), 800, 285);
        Tekst[i]->installEventFilter(this);
    }
    cmdCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    plaats(cmdCancel, QStringLiteral("cmdCancel"), 1800, 1200, 1100, 330);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    plaats(cmdOK, QStringLiteral("cmdOK"), 3000, 1200, 1000, 330);
    // Takes the Enter key; it lies outside the window, hidden, so that no Tab lands on what no
    // one sees.
    cmdDummy = new QPushButton(this);
    plaats(cmdDummy, QStringLiteral("cmdDummy"), 9000, 9000, 100, 100);
    cmdDummy->hide();
    cmdCancel->installEventFilter(this);
    setTabOrder(cmdCancel, Tekst[1]);
    setTabOrder(Tekst[1], Tekst[2]);
    setTabOrder(Tekst[2], cmdOK);
    // Enter goes from one box to the other; "&Annuleren" is also the Escape button.
    kk::EnterEnEscape(this, [this] { Tekst[huidigVeld == 1 ? 2 : 1]->setFocus(); }, [this] { cmdCancel->click(); },
                      kk::Knopenter::Niets);
    connect(cmdCancel, &QPushButton::clicked, this, &frmStaaflijst::cmdCancel_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmStaaflijst::cmdOK_Click);
    Tekst[1]->setText(QStringLiteral("001"));
    Tekst[2]->setText(QStringLiteral("999"));
}

// Focus on Cancel triggers the reset through the event filter, so at load the defaults are set and
// focus moves on to the first box.
void frmStaaflijst::Geladen() { cmdCancel->setFocus(); }

bool frmStaaflijst::eventFilter(QObject* o, QEvent* e)
{
    // Cancel never keeps the focus: tabbing onto it resets both boxes and jumps to the first one,
    // which is next in the tab order.
    if (o == cmdCancel && e->type() == QEvent::FocusIn) {
        cmdCancel_Click();
        return false;
    }
    // Boxes are keyed 1 and 2, so the default 0 marks any other object and hands it to the base
    // filter.
    const int veld = Tekst.key(qobject_cast<QLineEdit*>(o), 0);
    if (!veld) return Kindvenster::eventFilter(o, e);
    if (e->type() == QEvent::FocusIn) {
        huidigVeld = veld;
        eerste.Binnen();
    } else if (e->type() == QEvent::FocusOut) {
        // Re-masking on leaving keeps both boxes at three digits, which OK's plain text comparison
        // relies on. For example, "010" sorts after "009".
        Tekst[veld]->setText(modAlgemeen::MaskerTekst(modAlgemeen::Val(Tekst[veld]->text()), QStringLiteral("000")));
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab and Backtab pass so that focus can still move; every other key must be a single
        // digit text key or it is consumed.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
        const QString t = k->text();
        if (!kk::IsTekstToets(k) || t.size() != 1 || t[0] < u'0' || t[0] > u'9') return true;  // digits only
        eerste.Typt(Tekst[veld]);
    }
    return Kindvenster::eventFilter(o, e);
}

void frmStaaflijst::cmdCancel_Click()
{
    Tekst[1]->setText(QStringLiteral("001"));
    Tekst[2]->setText(QStringLiteral("999"));
    Tekst[1]->setFocus();
}

void frmStaaflijst::cmdOK_Click()
{
    // This compares texts, not numbers, and orders correctly only because both boxes hold
    // three-digit masked values.
    if (Tekst[1]->text() > Tekst[2]->text()) {
        kk::MsgBox(modKnikkaarten::Vertaalmelding(QStringLiteral("Van is groter dan t/m")));
        Tekst[1]->setFocus();
        return;
    }
    Printen();
}

void frmStaaflijst::Printen()
{
    using namespace modKnikkaarten;
    kk::vormen::Staaflijstteksten t;
    // The headings are translated first, so a database failure stops the print before any surface
    // is opened.
    try {
        t.titel = Vertaal(QStringLiteral("Staafsymbolen lijst"), QStringLiteral("txt"), QString());
        t.datum = Vertaal(QStringLiteral("Datum"), QStringLiteral("txt"), QString());
        t.blad = Vertaal(QStringLiteral("Blad"), QStringLiteral("txt"), QString());
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    t.firma = Firmanaam;
    t.vandaag = kk::Klok::Vandaag();
    // A null surface means no printer is available for the list.
    std::unique_ptr<kk::Afdrukvlak> vlak = kk::vormen::BeginAfdruk(1, 1);
    if (!vlak) {
        kk::MsgBox(modKnikkaarten::Vertaalmelding(QStringLiteral("Er is geen printer beschikbaar")));
        return;
    }
    try {
        kk::vormen::DrukStaaflijst(*vlak, Tekst[1]->text(), Tekst[2]->text(), t);
    } catch (const kk::DbFout& f) {
        // The surface is dropped before the error is reported, just as on success it is dropped
        // before the window closes.
        vlak.reset();
        MeldFout(f);
        return;
    }
    vlak.reset();
    Kader(this)->close();
}
