#include "core/Database.h"
#include "masterdata/Onderhoudsscherm.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Pictogrammen.h"
#include "core/Tekens.h"
#include "core/Twips.h"
#include "core/Kindvenster.h"
#include "core/Opslag.h"
#include "core/modKnikkaarten.h"
#include "core/Vertaal.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using kk::Twips::NaarPixels;
using kk::Twips::Plaats;
using namespace modKnikkaarten;

namespace kk::stamtabellen {

namespace {

// A message in the user's language; its Dutch key when the texts cannot be read.
QString Schermtekst(const QString& sleutel)
{
    try {
        return Vertaal(sleutel, QStringLiteral("txt"), sleutel);
    } catch (const kk::DbFout&) {
        return sleutel;
    }
}

constexpr int Boxlinks = 1920;
constexpr int Rijboven = 120;
constexpr int Rijafstand = 360;

} // namespace

struct Onderhoudsscherm::Onbeslist {
    std::optional<kk::Openstaand<Bewaring>> opslag;
    std::optional<kk::Openstaand<bool>> verwijderen;
};

Onderhoudsscherm::~Onderhoudsscherm() = default;

Onderhoudsscherm::Onderhoudsscherm(const Stamtabel& beschrijving, QWidget* ouder)
    : kk::Kindvenster(beschrijving.formnaam, beschrijving.titel, ouder), t(beschrijving), velden(beschrijving.velden),
      onbeslist(std::make_unique<Onbeslist>())
{
    const int n = int(velden.size());
    const int breedte = t.breedte - 90;
    int hoogte = t.hoogte - 345;

    Tekst.assign(n + 1, nullptr);
    Labels.assign(n + 1, nullptr);
    for (int k = 1; k <= n; ++k) {
        const Veld& v = velden[k - 1];
        int y = Rijboven + (k - 1) * Rijafstand;
        auto* label = new QLabel(v.label, this);
        label->setObjectName(v.labelNaam.isEmpty() ? QStringLiteral("lblVeld%1").arg(k) : v.labelNaam);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(Plaats(120, y, 1695, 285));
        Labels[k] = label;
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Tekst_%1").arg(k));
        box->setGeometry(Plaats(Boxlinks, y, v.breedte, 285));
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { Wijziging(); });
        Tekst[k] = box;
    }

    Koers = new QFrame(this);
    Koers->setObjectName(QStringLiteral("Koers"));
    const QRect koersvlak = Plaats(breedte - 2340 - 60, 0, 2340, 450);
    Koers->setGeometry(koersvlak);
    const kk::Knopbeeld beelden[] = {kk::Knopbeeld::Eerste, kk::Knopbeeld::Vorige, kk::Knopbeeld::Volgende,
                                     kk::Knopbeeld::Laatste, kk::Knopbeeld::Nieuw, kk::Knopbeeld::Verwijderen,
                                     kk::Knopbeeld::Zoeken};
    const char* tips[] = {"Eerste", "Vorige", "Volgende", "Laatste", "Nieuw", "Verwijderen", "Zoeken"};
    for (int i = 0; i < 7; ++i) {
        auto* knop = new QToolButton(Koers);
        kk::ZetKnopbeeld(knop, beelden[i], QString::fromLatin1(tips[i]));
        knop->setFocusPolicy(Qt::NoFocus);
        knop->setGeometry(Plaats(60 + i * 320, 75, 300, 300));
        if (i < 4) {
            knop->setObjectName(QStringLiteral("Richting_%1").arg(i));
            connect(knop, &QToolButton::clicked, this, [this, i] { Navigeren(kk::Richting(i)); });
            Richting.push_back(knop);
        }
    }
    auto knoppen = Koers->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    cmdNew = knoppen.at(4);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    connect(cmdNew, &QToolButton::clicked, this, &Onderhoudsscherm::Nieuw);
    cmdDelete = knoppen.at(5);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    connect(cmdDelete, &QToolButton::clicked, this, &Onderhoudsscherm::Verwijderen);
    cmdZoeken = knoppen.at(6);
    cmdZoeken->setObjectName(QStringLiteral("cmdZoeken"));
    connect(cmdZoeken, &QToolButton::clicked, this, &Onderhoudsscherm::Zoekopen);

    // The search frame lies exactly over the tool bar and takes its place while open.
    Zoeken = new QFrame(this);
    Zoeken->setObjectName(QStringLiteral("Zoeken"));
    Zoeken->setGeometry(koersvlak);
    lblZoeken = new QLabel(QStringLiteral("Op te zoeken"), Zoeken);
    lblZoeken->setObjectName(QStringLiteral("lblZoeken"));
    lblZoeken->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblZoeken->setGeometry(Plaats(0, 75, 1080, 285));
    txtZoeken = new QLineEdit(Zoeken);
    txtZoeken->setObjectName(QStringLiteral("txtZoeken"));
    txtZoeken->setGeometry(Plaats(1140, 75, 1140, 285));
    txtZoeken->installEventFilter(this);
    Zoeken->hide();

    int knoppenboven = Rijboven + n * Rijafstand;
    cmdCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->installEventFilter(this);
    connect(cmdCancel, &QPushButton::clicked, this, &Onderhoudsscherm::Annuleren);
    // Enter goes on to the next box from anywhere in the window, a button included.
    kk::EnterEnEscape(
        this, [this] { Volgendveld(); },
        [this] {
            if (cmdCancel->isEnabled()) cmdCancel->click();
        },
        kk::Knopenter::Gewoon);
    connect(cmdOK, &QPushButton::clicked, this, &Onderhoudsscherm::Bewaren);
    // Enter reaches it through the boxes; it has no place on the screen.
    cmdDummy = new QPushButton(QStringLiteral("ok"), this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    cmdDummy->setFocusPolicy(Qt::NoFocus);
    cmdDummy->hide();

    if (!Parameter::Voorraadvelden()) {
        for (int k = 1; k <= n; ++k) {
            if (!velden[k - 1].voorraad) continue;
            Tekst[k]->hide();
            Tekst[k]->setFocusPolicy(Qt::NoFocus);
            Labels[k]->hide();
        }
        knoppenboven -= t.voorraadHoogte;
        hoogte -= t.voorraadHoogte;
    }
    cmdCancel->setGeometry(Plaats(Boxlinks, knoppenboven, 975, 250));
    cmdOK->setGeometry(Plaats(Boxlinks + 975 + 60, knoppenboven, 975, 250));
    hoogte = std::max(hoogte, knoppenboven + 250 + 120);

    setTabOrder(cmdCancel, cmdOK);
    QWidget* vorige = cmdOK;
    for (int k = 1; k <= n; ++k) {
        setTabOrder(vorige, Tekst[k]);
        vorige = Tekst[k];
    }
    setTabOrder(vorige, txtZoeken);

    setFixedSize(NaarPixels(breedte), NaarPixels(hoogte));
}

bool Onderhoudsscherm::Bewerkt() const { return Koers->isHidden(); }

void Onderhoudsscherm::Geladen()
{
    VasteRand(this);
    // Opening shows the record of the empty number: the first one.
    Annuleren();
}

bool Onderhoudsscherm::Sluiten()
{
    if (t.weigertSluiten && Bewerkt()) return false;
    // The box that loses the focus as the window goes is not left by the user: no checks then.
    sluitend = true;
    return true;
}

void Onderhoudsscherm::Wijziging()
{
    if (bezig) return;
    Koers->hide();
    cmdOK->setEnabled(true);
    cmdCancel->setEnabled(true);
}

void Onderhoudsscherm::ZetFocus(int k)
{
    Tekst[k]->setFocus(Qt::OtherFocusReason);
    huidigVeld = k;
    eerste.Binnen();
}

void Onderhoudsscherm::Navigeren(kk::Richting richting)
{
    std::optional<kk::Rij> rij;
    try {
        rij = Navigeer(t, richting, huidigNummer);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    const int n = int(velden.size());
    // Another record: what was left unknown of this one is the user's to check, as told.
    if (nieuwRecord || !rij || rij->Veld(QStringLiteral("ID")).toDouble() != huidigID) VergeetOnbeslist();
    bezig = true;
    if (rij) {
        huidigID = rij->Veld(QStringLiteral("ID")).toDouble();
        for (int k = 1; k <= n; ++k) {
            Tekst[k]->setText(Toonwaarde(velden[k - 1], rij->Veld(velden[k - 1].kolom)));
            Tekst[k]->setEnabled(true);
        }
        huidigNummer = Tekst[1]->text();
    } else {
        huidigID = 0;
        for (int k = 1; k <= n; ++k) {
            Tekst[k]->setText(QString());
            Tekst[k]->setEnabled(false);
        }
        huidigNummer.clear();
    }
    nieuwRecord = false;
    for (int k = 1; k <= n; ++k)
        if (velden[k - 1].IsGetal()) Tekst[k]->setText(OpmakenHeel(Tekst[k]->text(), velden[k - 1].masker));
    bezig = false;
    eerste.Binnen();
    Zoeken->hide();
    Koers->show();
    cmdOK->setEnabled(false);
    cmdCancel->setEnabled(false);
    if (t.focusNaLaden && rij) ZetFocus(1);
}

void Onderhoudsscherm::Annuleren() { Navigeren(kk::Richting::Exact); }

void Onderhoudsscherm::Nieuw()
{
    for (int k = 1; k < int(Tekst.size()); ++k) {
        Tekst[k]->setEnabled(true);
        Tekst[k]->setText(QStringLiteral(" "));
        // The caret before the blank: what is typed comes first, and a one-character box keeps
        // the typed character rather than the blank.
        Tekst[k]->setCursorPosition(0);
    }
    huidigID = 0;
    nieuwRecord = true;
    VergeetOnbeslist();
    Wijziging();
    ZetFocus(1);
}

void Onderhoudsscherm::Verlaten(int k)
{
    if (bezig || sluitend) return;
    Vervolledig(k);
    if (k == 1) Uniek(1, false);
}

void Onderhoudsscherm::Vervolledig(int k)
{
    QLineEdit* box = Tekst[k];
    const QString oud = box->text();
    const QString nieuw = NaVerlaten(velden[k - 1], oud);
    // Only trailing blanks added is no change: the server keeps none of them. Blanks taken
    // away are, or the box would show a number the saved record does not have.
    if (nieuw != oud && !(nieuw.startsWith(oud) && nieuw.mid(oud.size()).trimmed().isEmpty())) box->setText(nieuw);
}

bool Onderhoudsscherm::Uniek(int k, bool bijBewaren)
{
    QString nummer = Tekst[k]->text();
    if (!nieuwRecord && nummer == huidigNummer) return true;
    // The number may be taken by this record's own first save, which is looked for at OK.
    if (nieuwRecord && onbeslist->opslag && !bijBewaren) return true;
    bool bezet = false;
    try {
        bezet = NummerBezet(t.tabel, nummer, huidigID);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return !bijBewaren;
    }
    if (!bezet) return true;
    Geweigerd(k);
    return false;
}

void Onderhoudsscherm::Geweigerd(int k)
{
    kk::MsgBox(QStringLiteral("Reeds aanwezig"), kk::Knoppen::OK, kk::Pictogram::Geen, windowTitle());
    if (!nieuwRecord) {
        bezig = true;  // getting its own number back is no new change
        Tekst[k]->setText(huidigNummer);
        bezig = false;
    }
    ZetFocus(k);
}

void Onderhoudsscherm::Bewaren()
{
    const int n = int(velden.size());
    // A box still holding the focus (OK pressed by its access key) is completed as if left.
    for (int k = 1; k <= n; ++k) Vervolledig(k);
    // This record's last save, not known yet, may hold the number: the save looks for it first,
    // and checks the number itself.
    if (!onbeslist->opslag && !Uniek(1, true)) return;

    QStringList teksten;
    for (int k = 1; k <= n; ++k) teksten << Tekst[k]->text();
    const kk::Opslag<Bewaring> u = BewaarRecord(t, teksten, huidigID, nieuwRecord,
                                                nieuwRecord || teksten[0] != huidigNummer, Verbinding, onbeslist->opslag);
    MeldOpslag(u, windowTitle());
    // Not stored, or not known yet: what was typed stays.
    if (!u.Bewaard()) return;
    switch (u.waarde.uitkomst) {
    case Bewaaruitkomst::Bezet:
        // Another workstation took the number after the check on leaving the box.
        Geweigerd(1);
        return;
    case Bewaaruitkomst::Verdwenen:
        kk::MsgBox(Schermtekst(t.verdwenen), kk::Knoppen::OK, kk::Pictogram::Waarschuwing, windowTitle());
        return;
    case Bewaaruitkomst::Bewaard:
        break;
    }
    // Stored, also when that was found after a break: the record as the server holds it.
    huidigID = u.waarde.id;
    huidigNummer = u.waarde.nummer;
    Annuleren();
}

void Onderhoudsscherm::Verwijderen()
{
    if (huidigID <= 0) return;
    if (kk::MsgBox(QStringLiteral("Verwijderen"), kk::Knoppen::JaNee, kk::Pictogram::Vraag, windowTitle()) != kk::vbJa)
        return;
    const kk::Opslag<bool> u = Verwijder(t.tabel, huidigID, onbeslist->verwijderen);
    MeldOpslag(u, windowTitle());
    if (!u.Bewaard()) return;
    Navigeren(kk::Richting::Volgende);
}

void Onderhoudsscherm::VergeetOnbeslist()
{
    *onbeslist = Onbeslist{};
}

void Onderhoudsscherm::Zoekopen()
{
    Zoeken->show();
    Koers->hide();
    txtZoeken->clear();
    huidigVeld = 99;
    txtZoeken->setFocus(Qt::OtherFocusReason);
    for (int k = 1; k < int(Tekst.size()); ++k) Tekst[k]->setEnabled(false);
}

void Onderhoudsscherm::Zoeken_uitvoeren()
{
    huidigNummer = txtZoeken->text();
    Zoeken->hide();
    huidigVeld = 0;
    Navigeren(kk::Richting::Exact);
    if (huidigID > 0) ZetFocus(1);
}

void Onderhoudsscherm::Volgendveld()
{
    if (huidigVeld == 99) {
        Zoeken_uitvoeren();
        return;
    }
    const int n = int(velden.size());
    int k = huidigVeld;
    for (int i = 0; i < n; ++i) {
        k = k % n + 1;
        QLineEdit* box = Tekst[k];
        if (box->focusPolicy() != Qt::NoFocus && box->isEnabled() && !box->isHidden()) {
            ZetFocus(k);
            return;
        }
    }
}

bool Onderhoudsscherm::eventFilter(QObject* o, QEvent* e)
{
    if (o == cmdCancel) {
        // Reaching Annuleren, also by Tab, drops the change as its click does.
        if (e->type() == QEvent::FocusIn && !bezig) Annuleren();
        return false;
    }
    if (o == txtZoeken) {
        if (e->type() == QEvent::FocusIn) {
            txtZoeken->clear();
            huidigVeld = 99;
        } else if (e->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (IsLosseAlttoets(ke)) return true;
            QString tx = ke->text();
            if (kk::IsTekstToets(ke) && tx.size() == 1 && tx[0] >= 'a' && tx[0] <= 'z') {
                txtZoeken->insert(tx.toUpper());
                return true;
            }
        }
        return false;
    }
    int k = 0;
    for (int i = 1; i < int(Tekst.size()); ++i)
        if (Tekst[i] == o) k = i;
    if (k == 0) return false;
    switch (e->type()) {
    case QEvent::FocusIn:
        huidigVeld = k;
        eerste.Binnen();
        break;
    case QEvent::FocusOut: {
        auto reden = static_cast<QFocusEvent*>(e)->reason();
        // Another window taking the focus, or a menu, is no leaving of the box; nor is another
        // child window of the main window, which takes the focus with an ordinary reason. The
        // new focus widget is already known while the old one hears of its loss.
        QWidget* nieuw = QApplication::focusWidget();
        bool binnen = nieuw && (nieuw == this || isAncestorOf(nieuw));
        if (binnen && reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason) Verlaten(k);
        break;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (IsLosseAlttoets(ke)) return true;
        if (!IsTypToets(ke)) break;
        const QString tx = ke->text();
        const Veld& v = velden[k - 1];
        eerste.Typt(Tekst[k], v.eersteToetsWist);
        if (v.hoofdletters && tx.size() == 1 && tx[0] >= 'a' && tx[0] <= 'z') {
            Tekst[k]->insert(tx.toUpper());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}


} // namespace kk::stamtabellen

frmDiameter::frmDiameter(QWidget* ouder) : Onderhoudsscherm(kk::stamtabellen::Diameters(), ouder) {}
frmNet::frmNet(QWidget* ouder) : Onderhoudsscherm(kk::stamtabellen::Netten(), ouder) {}
frmSupport::frmSupport(QWidget* ouder) : Onderhoudsscherm(kk::stamtabellen::Supporten(), ouder) {}
