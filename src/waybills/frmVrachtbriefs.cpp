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
    : kk::Kindvenster(QStringLiteral("frmVrachtbriefs"), QStringLiteral("Printen vrachtbrieven"), ouder),
      opties(Standaardopties())
{
    auto geometrie = [](QWidget* w, int x, int y, int b, int h) {
        w->setGeometry(NaarPixels(x), NaarPixels(y), NaarPixels(b), NaarPixels(h));
    };
    auto label = [&](const QString& naam, const QString& tekst, int x, int y, int b, int h) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(naam);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        geometrie(l, x, y, b, h);
        return l;
    };
    label(QStringLiteral("Label_0"), QStringLiteral("Van vrachtbrief"), 0, 120, 1245, 255);
    label(QStringLiteral("Label_1"), QStringLiteral("T/m vrachtbrief"), 0, 480, 1245, 255);
    label(QStringLiteral("lblKlantnr"), QStringLiteral("Klantnummer"), 2760, 120, 1200, 255);
    Labels[3] = new QLabel(this);
    Labels[3]->setObjectName(QStringLiteral("Labels_3"));
    geometrie(Labels[3], 5040, 120, 4005, 255);
    const int plaats[4][4] = {{0, -500, 735, 285}, {1440, 120, 1095, 285}, {1440, 480, 1095, 285}, {4200, 120, 615, 285}};
    for (int k = 0; k < 4; ++k) {
        Tekst[k] = new QLineEdit(this);
        Tekst[k]->setObjectName(QStringLiteral("Tekst_%1").arg(k));
        geometrie(Tekst[k], plaats[k][0], plaats[k][1], plaats[k][2], plaats[k][3]);
        Tekst[k]->installEventFilter(this);
    }
    kk::BeperkTekens(Tekst[1], 10);
    kk::BeperkTekens(Tekst[2], 10);
    kk::BeperkTekens(Tekst[3], 4);
    cmdAnnuleren = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    geometrie(cmdAnnuleren, 360, 960, 975, 300);
    cmdAnnuleren->installEventFilter(this);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    geometrie(cmdOK, 1440, 960, 975, 300);
    // Enter moves between the range fields; the button itself lies outside the window.
    cmdDummy = new QPushButton(QStringLiteral("dummy"), this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    geometrie(cmdDummy, 2880, 1080, 975, 300);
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
    if (auto* kader = qobject_cast<QMdiSubWindow*>(parentWidget()))
        kader->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint);
    cmdAnnuleren->setFocus(Qt::OtherFocusReason);
    // Offscreen or before the window is active the focus event may not come.
    Annuleren();
}

void frmVrachtbriefs::Annuleren()
{
    if (!Printbereik) {
        const QString jaarmaand = kk::Klok::Vandaag().toString(QStringLiteral("yyyyMM"));
        Printbereik = Batchbereik{jaarmaand + QStringLiteral("0000"), jaarmaand + QStringLiteral("9999"), 0};
    }
    Aanvaarde[1] = Printbereik->van;
    Aanvaarde[2] = Printbereik->tm;
    Aanvaarde[3] = modAlgemeen::MaskerTekst(Printbereik->klant, QStringLiteral("0000"));
    for (int k = 1; k <= 3; ++k) Tekst[k]->setText(Aanvaarde[k]);
    Tekst[1]->setFocus(Qt::OtherFocusReason);
    HuidigVeld = 1;
    Getypt = false;
}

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

void frmVrachtbriefs::Verlaten(int k)
{
    if (k < 1 || k > 3) return;
    // What makes no number (a sign, an exponent, too many digits) gives the field back the
    // number it held.
    QString tekst;
    if (Aanvaard(k, &tekst)) Aanvaarde[k] = tekst;
    Tekst[k]->setText(Aanvaarde[k]);
    if (k == 3) {
        QString naam;
        try {
            naam = modAlgemeen::KlantNaam(Tekst[3]->text());
        } catch (const kk::DbFout&) {
            // A shop without customers: the number still filters, the name stays empty.
        }
        Labels[3]->setText(naam);
    }
}

void frmVrachtbriefs::OK()
{
    // A field that still has the focus (OK by its access key) is completed as if it was left;
    // a text put in by code is taken as typed.
    for (int k = 1; k <= 3; ++k) {
        QString tekst;
        if (Tekst[k]->hasFocus()) Verlaten(k);
        else if (Aanvaard(k, &tekst)) Aanvaarde[k] = tekst;
    }
    Printbereik = Batchbereik{Aanvaarde[1], Aanvaarde[2], Aanvaarde[3].toInt()};
    Batchuitslag u = PrintVrachtbrieven(modKnikkaarten::Verbinding, *Printbereik, opties);
    if (!u.melding.isEmpty())
        kk::MsgBox(u.melding, kk::Knoppen::OK, u.selectieGelukt ? kk::Pictogram::Waarschuwing : kk::Pictogram::Fout);
    Kader(this)->close();
}

bool frmVrachtbriefs::eventFilter(QObject* o, QEvent* e)
{
    if (o == cmdAnnuleren) {
        if (e->type() == QEvent::FocusIn) Annuleren();
        return false;
    }
    int k = -1;
    for (int i = 0; i < 4; ++i)
        if (o == Tekst[i]) k = i;
    if (k < 0) return false;
    switch (e->type()) {
    case QEvent::FocusIn:
        HuidigVeld = k;
        Getypt = false;
        break;
    case QEvent::FocusOut: {
        auto reden = static_cast<QFocusEvent*>(e)->reason();
        if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason) Verlaten(k);
        break;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            HuidigVeld = HuidigVeld + 1 > 2 ? 1 : HuidigVeld + 1;
            Tekst[HuidigVeld]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (ke->key() == Qt::Key_Escape) {
            Annuleren();
            return true;
        }
        if (k >= 1 && kk::IsTekstToets(ke)) {
            if (!Getypt) Tekst[k]->clear();
            Getypt = true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void frmVrachtbriefs::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        Annuleren();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        HuidigVeld = HuidigVeld + 1 > 2 ? 1 : HuidigVeld + 1;
        Tekst[HuidigVeld]->setFocus(Qt::OtherFocusReason);
        return;
    }
    kk::Kindvenster::keyPressEvent(e);
}
