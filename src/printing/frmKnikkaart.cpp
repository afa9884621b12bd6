/*
 * Builds and runs the dialog that prints the bending schedules of one part over a typed number
 * range. The constructor lays the controls out in twips and fills the lists. Geladen and
 * cmdCancel_Click then reset the range to the widest span the number width allows. The Verlaten,
 * Aanvaard and Uitvoeren overrides handle leaving a box, typed keys and OK. Printen hands the
 * context, range, sheet mode and language to a Knikkaartdruk run that adds to the dialog's
 * Totalen, while Gewichtentellen and Printgewichten keep a three-row table of weights by kind.
 */
#include "core/Database.h"
#include "printing/frmKnikkaart.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Twips.h"
#include "core/Afdrukken.h"
#include "core/Opmaak.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "printing/Knikkaartdruk.h"
#include "printing/Staatdruk.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

using kk::Twips::NaarPixels;
using kk::Twips::Plaats;
namespace kn = kk::knikkaart;

namespace {
// The width a line edit needs to show the text whole: the text in the box's font, the two
// pixels QLineEdit keeps beside it on each side, the cursor, the text margins and the frame the
// style draws.
int Vakbreedte(const QLineEdit* vak, const QString& tekst)
{
    QStyleOptionFrame opt;
    opt.initFrom(vak);
    // A wide test rect lets the style report how much of it the frame and padding take; that
    // difference from the contents rect is the border on both sides together.
    opt.rect = QRect(0, 0, 1000, vak->height());
    opt.lineWidth = vak->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, vak);
    opt.state |= QStyle::State_Sunken;
    const int rand = opt.rect.width() - vak->style()->subElementRect(QStyle::SE_LineEditContents, &opt, vak).width();
    int tekens = 0;
    // The text is measured as its length in the widest digit: for "0001" this is the widest of
    // "0000" to "9999", so any bound of that length fits.
    for (QChar c : QStringLiteral("0123456789"))
        tekens = std::max(tekens, vak->fontMetrics().horizontalAdvance(QString(tekst.size(), c)));
    // The 2 * 2 are QLineEdit's two pixels on each side; the 1 is room for the cursor.
    return tekens + rand + vak->textMargins().left() + vak->textMargins().right() + 2 * 2 + 1;
}

} // namespace

frmKnikkaart::frmKnikkaart(const Knikkaartcontext& context, QWidget* ouder)
    : kk::Bereikvenster(QStringLiteral("frmKnikkaart"), QStringLiteral("Knikkaarten printen"), ouder), context(context)
{
    // The window is fixed at 3555 by 2670 twips, so controls placed lower than 2670 lie outside
    // it.
    setFixedSize(NaarPixels(3555), NaarPixels(2670));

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
    // vak stores each box at its index in Tekst, which leaves slot 0 empty.
    auto vak = [this](int index, int boven, int breedte) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Tekst_%1").arg(index));
        t->setGeometry(Plaats(2160, boven, breedte, 285));
        Tekst[index] = t;
    };
    lblVan = label("lblVan", "Van knikkaart", 720, 480, 1200);
    vak(1, 480, 495);
    lblTot = label("lblTot", "T/m knikkaart", 720, 840, 1200);
    vak(2, 840, 495);
    Label1 = label("Label1", "Meerde staten op 1 blad", 0, 1200, 1920);
    vak(3, 1200, 250);

    auto* groep = new QButtonGroup(this);
    const char* talen[] = {"Nederlands", "Deutsch"};
    // Left and top of each language button in twips; the second sits lower and further right.
    const int plaats[2][2] = {{1080, 1560}, {1275, 1800}};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(talen[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setGeometry(Plaats(plaats[i][0], plaats[i][1], 1500, 240));
        groep->addButton(Option1[i], i);
    }
    Option1[0]->setChecked(true);

    cmdCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Plaats(1200, 2160, 975, 300));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Plaats(2280, 2160, 975, 300));
    // The Enter key's button lies outside the window; Enter reaches it through the shortcut.
    cmdDummy = new QPushButton(this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    cmdDummy->setGeometry(Plaats(360, 2880, 100, 100));
    cmdDummy->setFocusPolicy(Qt::NoFocus);

    // The list kind and machine lists sit at 3300 twips, below the window's fixed height, and are
    // disabled; their selection and Machine's visibility are still kept.
    Lijstsoort = new QComboBox(this);
    Lijstsoort->setObjectName(QStringLiteral("Lijstsoort"));
    Lijstsoort->setGeometry(Plaats(0, 3300, 1500, 300));
    Lijstsoort->setEnabled(false);
    Machine = new QComboBox(this);
    Machine->setObjectName(QStringLiteral("Machine"));
    Machine->setGeometry(Plaats(1600, 3300, 1500, 300));
    Machine->setEnabled(false);

    // Tab runs from Annuleren through the two bounds to OK, then the sheet mode and the languages.
    setTabOrder(cmdCancel, Tekst[1]);
    setTabOrder(Tekst[1], Tekst[2]);
    setTabOrder(Tekst[2], cmdOK);
    setTabOrder(cmdOK, Tekst[3]);
    setTabOrder(Tekst[3], Option1[0]);

    connect(cmdCancel, &QPushButton::clicked, this, &frmKnikkaart::cmdCancel_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmKnikkaart::cmdOK_Click);
    connect(cmdDummy, &QPushButton::clicked, this, &frmKnikkaart::cmdDummy_Click);
    connect(Lijstsoort, &QComboBox::activated, this, &frmKnikkaart::Lijstsoort_Click);
    ZetVakken(Tekst, cmdCancel, {1, 2, 3}, Toetsen::Afdruk, true, {Qt::Key_Delete}, cmdDummy);

    // The load step of the form; the handed-over members are not there yet.
    Machine->addItems({QStringLiteral("- Rest"), QStringLiteral("A Beugelautomaat"), QStringLiteral("M Beugelmachine")});
    Machine->setCurrentIndex(0);
    // The German choice is made before the list is filled, since the first item's name follows the
    // selected language.
    if (modKnikkaarten::Taalcode == QLatin1String("DU")) Option1[1]->setChecked(true);
    Lijstsoort->addItem(Option1[1]->isChecked() ? QStringLiteral("Biegeliste") : QStringLiteral("Knikkaart"));
    Lijstsoort->addItem(QStringLiteral("Knipstaat"));
    // Lasstaat is listed only when welding is enabled.
    if (modKnikkaarten::MetLassen) Lijstsoort->addItem(QStringLiteral("Lasstaat"));
    // Index 1 and the call make Machine visible at the start; cmdCancel_Click later sets index 0,
    // which hides it again.
    Lijstsoort->setCurrentIndex(1);
    Lijstsoort_Click();
}

void frmKnikkaart::Geladen()
{
    lblWat->setText(context.wat);
    cmdCancel->setFocus();
    cmdCancel_Click();
}

void frmKnikkaart::cmdCancel_Click()
{
    // Example: for a width of 4 the range becomes 0001 to 9999, so every schedule of the part is
    // selected, and the sheet mode goes back to N.
    const int b = kn::Bereikbreedte(modKnikkaarten::Parameter::Knikkaartnummerbreedte());
    Tekst[1]->setText(QStringLiteral("1").rightJustified(b, QLatin1Char('0')));
    Tekst[2]->setText(QString(b, QLatin1Char('9')));
    Tekst[3]->setText(QStringLiteral("N"));
    // The boxes are resized here because the width they need follows the number width parameter.
    PasBereikvakkenAan();
    Lijstsoort->setCurrentIndex(0);
    Machine->setCurrentIndex(0);
    Lijstsoort_Click();
    NaarVak(1);
}

void frmKnikkaart::PasBereikvakkenAan()
{
    // The layout's width, unless the longest bound does not fit in it in the box's own font.
    const QString langste(kn::Bereikbreedte(modKnikkaarten::Parameter::Knikkaartnummerbreedte()), QLatin1Char('0'));
    for (int i : {1, 2}) {
        QLineEdit* vak = Tekst[i];
        // NaarPixels(495) is the layout width; a box grows beyond it when needed but never shrinks
        // below it.
        vak->resize(std::max(NaarPixels(495), Vakbreedte(vak, langste)), vak->height());
    }
}

void frmKnikkaart::cmdDummy_Click() { VolgendVak(); }

void frmKnikkaart::Lijstsoort_Click()
{
    // Machine shows only for the second list item, Knipstaat as loaded.
    Machine->setVisible(Lijstsoort->currentIndex() == 1);
}

void frmKnikkaart::cmdOK_Click() { OK(); }

void frmKnikkaart::Uitvoeren()
{
    // The language is read at OK, before the dialog hides, so the run prints in the chosen
    // language.
    Duits = Option1[1]->isChecked();
    Kader(this)->hide();
    Printen();
}

void frmKnikkaart::Printen()
{
    kn::Drukgegevens g;
    g.titel = windowTitle();
    g.onderdeelID = context.onderdeelID;
    g.post = context.posttabel;
    g.prnaam = context.prnaam;
    g.odnaam = context.odnaam;
    g.oanaam = context.oanaam;
    g.netto = context.netto;
    g.van = Tekst[1]->text();
    g.tm = Tekst[2]->text();
    g.bladmodus = Tekst[3]->text();
    g.duits = Duits;
    // Totalen is passed to each run, so the totals keep adding up over the runs of one dialog.
    kn::Knikkaartdruk run(g, Totalen);
    run.Printen();
}

void frmKnikkaart::Gewichtentellen(double knikkaartID)
{
    namespace ks = kk::staten;
    // The handed-over post table names the project's posts; the part ID this dialog also
    // holds would name another table.
    QList<ks::Staatpost> posten;
    try {
        // Gross weights of all posts, meshes included.
        posten = ks::LeesStaatposten(context.posttabel, qlonglong(knikkaartID), true, false);
    } catch (const kk::DbFout& f) {
        modKnikkaarten::MeldFout(f);
        return;
    }
    for (const ks::Staatpost& p : posten)
        Gewichten[0][ks::Emmer(ks::Totaalstaat, p, modKnikkaarten::Nettypes) - 20] += p.gewicht;
    // The sum in column 5 is rebuilt from the five kinds on every call, not added to.
    Gewichten[0][5] = 0;
    for (int k = 0; k < 5; ++k) Gewichten[0][5] += Gewichten[0][k];
}

void frmKnikkaart::Printgewichten(int y, int rij)
{
    for (int k = 0; k < 6; ++k) {
        // Column k prints at 5050 + 1000·k (10050 for the sum in column 5) with two decimals.
        modAlgemeen::PrintTekst(5050 + 1000 * k, y,
                                modAlgemeen::Opmaken(modAlgemeen::GetalTekst(Gewichten[rij][k]), QStringLiteral("######0.00")), 0);
        // Row 0 rolls into the subtotal and row 1 into the total, each cleared once printed; the
        // total in row 2 is never cleared here.
        if (rij == 0 || rij == 1) {
            Gewichten[rij + 1][k] += Gewichten[rij][k];
            Gewichten[rij][k] = 0;
        }
    }
}

void frmKnikkaart::Verlaten(int index)
{
    QLineEdit* t = Tekst[index];
    // The sheet mode is only uppercased; the bounds are brought to the range width by Bereikgrens.
    if (index == 3) t->setText(t->text().toUpper());
    else t->setText(kn::Bereikgrens(t->text(), kn::Bereikbreedte(modKnikkaarten::Parameter::Knikkaartnummerbreedte())));
}

bool frmKnikkaart::Aanvaard(int index, const QString& tekst)
{
    if (index == 3) {
        // The sheet mode is one letter: J or N takes the box's place, anything else goes nowhere.
        const QString letter = tekst.toUpper();
        if (letter == QLatin1String("J") || letter == QLatin1String("N")) Tekst[3]->setText(letter);
        return false;
    }
    // Range boxes accept only digits.
    return IsCijfer(tekst);
}
