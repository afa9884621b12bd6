/*
 * Builds and runs the label print dialog for the schedules of one part: a number range, the paper
 * format, the language and, for companies that have it, the machine. The constructor lays out the
 * controls and, when the company's label variant is compact, hides the machine row and shrinks the
 * window. Geladen and cmdCancel_Click reset the range, and the Verlaten and Aanvaard overrides
 * keep the bounds to digits of the right width. Uitvoeren reads the language, and Printen gathers
 * the choices into Labelgegevens for one Labelsdruk run.
 */
#include "printing/frmLabels.h"

#include "core/Afdrukken.h"
#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Twips.h"
#include "printing/Knikkaartberekening.h"
#include "printing/Labelsdruk.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kk::Twips::NaarPixels;
using kk::Twips::Plaats;
namespace kn = kk::knikkaart;
namespace kl = kk::labels;

namespace {

// The machine row stands inside the dialog, above the buttons; a company without it gets the
// dialog 300 twips lower with the buttons where the row was.
constexpr int Machineboven = 2220;
// Top of the buttons while the machine row shows; compact moves them up by Zonderrij to 2400.
constexpr int Knoppenboven = 2700;
// Full height in twips; cmdDummy sits 300 below it, outside the window.
constexpr int Hoogte = 3165;
constexpr int Zonderrij = 300;

} // namespace

frmLabels::frmLabels(const Labelcontext& context, QWidget* ouder, const kl::Labelvarianten& varianten)
    : kk::Bereikvenster(QStringLiteral("frmLabels"), QStringLiteral("Knikkaarten labels"), ouder), context(context),
      varianten(varianten)
{
    lblWat = new QLabel(this);
    lblWat->setObjectName(QStringLiteral("Wat"));
    lblWat->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblWat->setGeometry(Plaats(0, 120, 3600, 285));

    auto label = [this](const char* naam, const char* tekst, int links, int boven, int breedte) {
        auto* l = new QLabel(QString::fromUtf8(tekst), this);
        l->setObjectName(QString::fromLatin1(naam));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(Plaats(links, boven, breedte, 285));
        return l;
    };
    // Both range boxes share the left edge 1440 and the width 615 twips.
    auto vak = [this](int index, int boven) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Tekst_%1").arg(index));
        t->setGeometry(Plaats(1440, boven, 615, 285));
        Tekst[index] = t;
    };
    lblVan = label("lblVan", "Van knikkaart", 0, 480, 1380);
    vak(1, 480);
    lblTot = label("lblTot", "T/m knikkaart", 0, 840, 1380);
    vak(2, 840);
    Label1 = label("Label1", "Papier formaat", 0, 1200, 1380);
    cFormaat = new QComboBox(this);
    cFormaat->setObjectName(QStringLiteral("cFormaat"));
    cFormaat->setEditable(true);
    // Editable but NoInsert: a typed text never becomes an item, and Printen treats it as no
    // choice.
    cFormaat->setInsertPolicy(QComboBox::NoInsert);
    cFormaat->setGeometry(Plaats(1440, 1200, 1095, 300));

    auto* groep = new QButtonGroup(this);
    const char* talen[] = {"Nederlands", "Deutsch"};
    const int plaats[2][2] = {{360, 1680}, {555, 1920}};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(talen[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setGeometry(Plaats(plaats[i][0], plaats[i][1], 1500, 240));
        groep->addButton(Option1[i], i);
    }
    Option1[0]->setChecked(true);

    lblMachine = label("lblMachine", "Machine", 0, Machineboven, 1380);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setGeometry(Plaats(1440, Machineboven, 2160, 300));

    cmdCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Plaats(1440, Knoppenboven, 975, 300));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Plaats(2520, Knoppenboven, 975, 300));
    // The Enter key's button lies outside the window; Enter reaches it through the shortcut.
    cmdDummy = new QPushButton(this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    cmdDummy->setGeometry(Plaats(360, Hoogte + 300, 100, 100));
    cmdDummy->setFocusPolicy(Qt::NoFocus);

    setTabOrder(cmdCancel, Tekst[1]);
    setTabOrder(Tekst[1], Tekst[2]);
    setTabOrder(Tekst[2], cFormaat);
    setTabOrder(cFormaat, Option1[0]);
    setTabOrder(Option1[0], Combo1);
    setTabOrder(Combo1, cmdOK);

    connect(cmdCancel, &QPushButton::clicked, this, &frmLabels::cmdCancel_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmLabels::cmdOK_Click);
    connect(cmdDummy, &QPushButton::clicked, this, &frmLabels::cmdDummy_Click);
    ZetVakken(Tekst, cmdCancel, {1, 2}, Toetsen::Afdruk, true, {}, cmdDummy);

    // The load step of the form; the handed-over members are not there yet.
    Combo1->addItems({QStringLiteral("0 - Alles"), QStringLiteral("A - Beugelautomaat"), QStringLiteral("M - Buigmachine")});
    Combo1->setCurrentIndex(0);
    // Compact depends on the company number and the variants handed in.
    Compact = kl::IsCompact(modKnikkaarten::Firmanummer, varianten);
    int hoogte = Hoogte;
    if (Compact) {
        Combo1->setVisible(false);
        lblMachine->setVisible(false);
        // Example: compact gives 3165 - 300 = 2865 twips of height, with the buttons at 2400.
        hoogte -= Zonderrij;
        cmdCancel->move(cmdCancel->x(), NaarPixels(Knoppenboven - Zonderrij));
        // OK takes Annuleren's new pixel y, so both buttons stay level.
        cmdOK->move(cmdOK->x(), cmdCancel->y());
    }
    setFixedSize(NaarPixels(3735), NaarPixels(hoogte));
    cFormaat->addItems({QStringLiteral("1 X 3"), QStringLiteral("2 X 4")});
    // 2 X 4 is the default format.
    cFormaat->setCurrentIndex(1);
    if (modKnikkaarten::Taalcode == QLatin1String("DU")) Option1[1]->setChecked(true);
}

void frmLabels::Geladen()
{
    lblWat->setText(context.wat);
    cmdCancel->setFocus();
    cmdCancel_Click();
}

void frmLabels::cmdCancel_Click()
{
    const int b = kn::Bereikbreedte(modKnikkaarten::Parameter::Knikkaartnummerbreedte());
    Tekst[1]->setText(QStringLiteral("1").rightJustified(b, QLatin1Char('0')));
    Tekst[2]->setText(QString(b, QLatin1Char('9')));
    // Only the range resets; format, language and machine keep their choice.
    NaarVak(1);
}

void frmLabels::cmdDummy_Click() { VolgendVak(); }

void frmLabels::cmdOK_Click() { OK(); }

void frmLabels::Uitvoeren()
{
    Duits = Option1[1]->isChecked();
    Kader(this)->hide();
    Printen();
}

void frmLabels::Printen()
{
    // Printen hides the dialog itself too, so it hides it even when called without Uitvoeren.
    Kader(this)->hide();
    kl::Labelgegevens g;
    // Read before the job selects the label printer.
    g.poort = kl::Printerpoort(modAlgemeen::Printer().apparaat);
    g.onderdeelID = context.onderdeelID;
    g.post = context.posttabel;
    g.prnaam = context.prnaam;
    g.odnaam = context.odnaam;
    g.van = Tekst[1]->text();
    g.tm = Tekst[2]->text();
    // Only an entry chosen from the list counts; a typed text is the format of eight or no filter.
    auto gekozen = [](const QComboBox* c) {
        const int i = c->currentIndex();
        // Example: with item 1 selected and its text edited to "A5", the text no longer matches
        // the item and the result is -1.
        return i >= 0 && c->currentText() == c->itemText(i) ? i : -1;
    };
    // Only item 0 gives 1 X 3; item 1, a typed text or no selection all give 2 X 4.
    g.formaat = gekozen(cFormaat) == 0 ? kl::Formaat::EenXDrie : kl::Formaat::TweeXVier;
    // Item 0, "0 - Alles", and typed texts leave machine unset, while items 1 and 2 pass their
    // first letter, A or M; a compact company never sets it.
    if (!Compact && gekozen(Combo1) > 0) g.machine = Combo1->currentText().left(1);
    g.duits = Duits;
    g.compact = Compact;
    // Whether labels carry the drawing number also depends on the company and the variants.
    g.tekeningnummer = kl::MetTekeningnummer(modKnikkaarten::Firmanummer, varianten);
    kl::Labelsdruk(g).Printen();
}

void frmLabels::Verlaten(int index)
{
    QLineEdit* t = Tekst[index];
    // Both bounds are brought to the range width on leaving the box.
    t->setText(kn::Bereikgrens(t->text(), kn::Bereikbreedte(modKnikkaarten::Parameter::Knikkaartnummerbreedte())));
}

// Every box in this dialog takes digits only.
bool frmLabels::Aanvaard(int, const QString& tekst) { return IsCijfer(tekst); }
