/*
 * Builds and runs the older totals-list dialog. Two two-digit part fields bound a range, a third
 * field takes a typed selection of schedules, and OK prints the old totals list over what the
 * database returns for them. The Bereikvenster base drives the fields: Geladen resets them,
 * Verlaten pads the part numbers when a field is left, Aanvaard filters typed characters, and
 * Uitvoeren hides the window, prints and then closes it. The project ID is parsed from the
 * context's text, and a database error while reading is reported and ends the run without
 * printing.
 */
#include "printing/frmTotaalstaat.h"

#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Tekens.h"
#include "core/Twips.h"
#include "core/Opmaak.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "printing/Staatdruk.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace modKnikkaarten;
using kk::Twips::NaarPixels;
using kk::Twips::Plaats;
namespace ks = kk::staten;

frmTotaalstaat::frmTotaalstaat(const Oudestaatcontext& c, QWidget* ouder)
    : Bereikvenster(QStringLiteral("frmTotaalstaat"), QStringLiteral("Staten printen"), ouder), context(c)
{
    setFixedSize(NaarPixels(4200), NaarPixels(2700));
    Wat = new QLabel(this);
    Wat->setObjectName(QStringLiteral("Wat"));
    Wat->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Wat->setGeometry(Plaats(0, 120, 4200, 285));

    auto label = [this](const char* naam, const char* tekst, int boven) {
        auto* l = new QLabel(QString::fromLatin1(tekst), this);
        l->setObjectName(QString::fromLatin1(naam));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(Plaats(120, boven, 1700, 285));
        return l;
    };
    // Index 0 stays unused in both tables so that index i lines up with Tekst[i] in the loop
    // below.
    const int boven[] = {0, 540, 900, 1260};
    const int breedte[] = {0, 375, 375, 2100};
    label("lblVan", "Van onderdeel", boven[1]);
    label("lblTot", "T/m onderdeel", boven[2]);
    lblKnikkaarten = label("lblKnikkaarten", "KK selektie", boven[3]);
    for (int i = 1; i <= 3; ++i) {
        Tekst[i] = new QLineEdit(this);
        Tekst[i]->setObjectName(QStringLiteral("Tekst_%1").arg(i));
        Tekst[i]->setGeometry(Plaats(1920, boven[i], breedte[i], 285));
    }
    kk::BeperkTekens(Tekst[1], 2);
    kk::BeperkTekens(Tekst[2], 2);

    // Only the totals list prints: the choice lies disabled outside the window.
    auto* groep = new QButtonGroup(this);
    const char* opties[] = {"Totaalstaat", "Diameterstaat"};
    for (int i = 0; i < 2; ++i) {
        Optie[i] = new QRadioButton(QString::fromLatin1(opties[i]), this);
        Optie[i]->setObjectName(QStringLiteral("Optie_%1").arg(i));
        Optie[i]->setGeometry(Plaats(4500, 300 * i, 1500, 240));
        Optie[i]->setEnabled(false);
        groep->addButton(Optie[i], i);
    }
    Optie[0]->setChecked(true);

    cmdCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Plaats(1680, 1920, 975, 300));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Plaats(2760, 1920, 975, 300));
    cmdDummy = new QPushButton(this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    // The Enter button sits below the window's 2700-twip height and takes no focus, so it is never
    // seen; ZetVakken is handed it as the Enter control.
    cmdDummy->setGeometry(Plaats(360, 2880, 100, 100));
    cmdDummy->setFocusPolicy(Qt::NoFocus);

    setTabOrder(cmdCancel, Tekst[1]);
    setTabOrder(Tekst[1], Tekst[2]);
    setTabOrder(Tekst[2], Tekst[3]);
    setTabOrder(Tekst[3], cmdOK);

    connect(cmdCancel, &QPushButton::clicked, this, &frmTotaalstaat::cmdCancel_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmTotaalstaat::cmdOK_Click);
    connect(cmdDummy, &QPushButton::clicked, this, &frmTotaalstaat::cmdDummy_Click);
    ZetVakken(Tekst, cmdCancel, {1, 2, 3}, Toetsen::Afdruk, true, {Qt::Key_Delete}, cmdDummy);
}

void frmTotaalstaat::Geladen()
{
    Wat->setText(context.wat);
    cmdCancel->setFocus();
    // Resetting here makes every showing start from the full range 01 to 99 with an empty
    // selection.
    cmdCancel_Click();
}

void frmTotaalstaat::cmdCancel_Click()
{
    Tekst[1]->setText(QStringLiteral("01"));
    Tekst[2]->setText(QStringLiteral("99"));
    Tekst[3]->clear();
    Optie[0]->setChecked(true);
    // Annuleren also ends here, so cancelling resets the fields and returns to the first one
    // instead of closing the dialog.
    NaarVak(1);
}

void frmTotaalstaat::cmdDummy_Click() { VolgendVak(); }

void frmTotaalstaat::cmdOK_Click() { OK(); }

void frmTotaalstaat::Uitvoeren()
{
    // The frame is hidden before printing so the dialog is off screen during the run, and it is
    // closed only afterwards.
    Kader(this)->hide();
    Printen();
    Kader(this)->close();
}

void frmTotaalstaat::Printen()
{
    const QString masker = ks::Vultekens(Tekst[3]->text());
    const double projectID = modAlgemeen::Val(context.projekt);
    ks::Staatproject project;
    QList<ks::Staatonderdeel> onderdelen;
    try {
        project = ks::LeesStaatproject(projectID);
        // An empty numid means no project was read, and the run ends without a message.
        if (project.numid.isEmpty()) return;
        onderdelen = ks::LeesOudeStaat(projectID, Tekst[1]->text(), Tekst[2]->text(), masker);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    // Printing stands outside the try, so only the reads report a DbFout through MeldFout here.
    ks::Staatdruk::Oud(kk::Posttabel::VanProject(projectID), project).DrukOud(onderdelen);
}

void frmTotaalstaat::Verlaten(int index)
{
    // The schedule selection keeps its text exactly as typed.
    if (index == 3) return;
    // Part numbers are rounded, floored at zero and padded to two digits: "5" becomes "05", while
    // "123" stays "123" because rightJustified never cuts.
    const double n = std::nearbyint(modAlgemeen::Val(Tekst[index]->text()));
    Tekst[index]->setText(QString::number(qint64(std::max(0.0, n))).rightJustified(2, QLatin1Char('0')));
}

bool frmTotaalstaat::Aanvaard(int index, const QString& tekst)
{
    // The selection of schedules also takes the separators of its ranges.
    return IsCijfer(tekst) || (index == 3 && (tekst == QLatin1String(",") || tekst == QLatin1String("-")));
}
