/*
 * Lets the user pick Dutch, English or German as the screen language from three radio buttons in
 * one exclusive group. Geladen fills Taalcodes and marks the current modKnikkaarten::Taalcode
 * through cmdAnnuleren_Click. That method resets the marks without closing, and Escape runs it
 * too. OK takes the marked code, reloads the screen texts and the Qt translation, and writes the
 * code to Taal.ini in the program folder. It then closes the dialog through its frame, even when
 * the write fails.
 */
#include "core/frmTaal.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Twips.h"
#include "core/Vertaal.h"
#include "core/modAlgemeen.h"
#include "core/Tekens.h"

#include <QButtonGroup>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

using kk::Twips::NaarPixels;
using kk::Twips::Plaats;

frmTaal::frmTaal(QWidget* ouder) : kk::Kindvenster(QStringLiteral("frmTaal"), QStringLiteral("Taal selecteren"), ouder)
{
    setFixedSize(NaarPixels(3960), NaarPixels(1860));
    // A dialog of a fixed size: its frame offers neither minimise nor maximise.
    setProperty("kkVasteRand", true);
    groep = new QButtonGroup(this);
    const char* namen[] = {"Nederlands", "Engels", "Duits"};
    // Button ids 0 to 2 match the indexes of Taalcodes, which is how cmdOK_Click turns checkedId
    // into a code.
    for (int i = 0; i < 3; ++i) {
        optTaal[i] = new QRadioButton(QString::fromLatin1(namen[i]), this);
        optTaal[i]->setObjectName(QStringLiteral("optTaal_%1").arg(i));
        optTaal[i]->setGeometry(Plaats(240, 240 + i * 420, 1935, 300));
        groep->addButton(optTaal[i], i);
    }
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Plaats(2400, 240, 1335, 375));
    cmdAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    cmdAnnuleren->setGeometry(Plaats(2400, 720, 1335, 375));
    cmdDefault = new QPushButton(QStringLiteral("Default"), this);
    cmdDefault->setObjectName(QStringLiteral("cmdDefault"));
    cmdDefault->setGeometry(Plaats(2400, 1200, 1335, 375));

    connect(cmdOK, &QPushButton::clicked, this, &frmTaal::cmdOK_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &frmTaal::cmdAnnuleren_Click);
    kk::EnterEnEscape(this, [this] { cmdOK_Click(); }, [this] { cmdAnnuleren_Click(); });
}

void frmTaal::Geladen()
{
    cmdDefault->hide();
    // Filled before the first reset, so cmdAnnuleren_Click has codes to compare with the current
    // one.
    Taalcodes = {QStringLiteral("NE"), QStringLiteral("EN"), QStringLiteral("DU")};
    cmdAnnuleren_Click();
}

void frmTaal::cmdAnnuleren_Click()
{
    // A code the dialog does not offer leaves every option clear.
    groep->setExclusive(false);
    // In an exclusive group the checked button cannot be unchecked directly, so exclusivity is off
    // while all three are set and then turned back on.
    for (int i = 0; i < 3; ++i) optTaal[i]->setChecked(Taalcodes.value(i) == modKnikkaarten::Taalcode);
    groep->setExclusive(true);
}

void frmTaal::cmdOK_Click()
{
    // checkedId is -1 when no option is marked; the previous code then stays, and it is still
    // reloaded and written.
    int gekozen = groep->checkedId();
    if (gekozen >= 0 && gekozen < Taalcodes.size()) modKnikkaarten::Taalcode = Taalcodes[gekozen];
    // The texts of the chosen language are read at the next look-up.
    modKnikkaarten::TekstenVernieuwen();
    modKnikkaarten::LaadQtVertaling(modKnikkaarten::Taalcode);
    const QString bestand = QDir(modAlgemeen::ProgrammaMap()).filePath(QStringLiteral("Taal.ini"));
    // A failed write only warns; the chosen language is still in use for this session.
    if (!modKnikkaarten::SchrijfTaalbestand(bestand, modKnikkaarten::Taalcode))
        kk::MsgBox(QStringLiteral("De taalkeuze kan niet worden bewaard in ") + bestand, kk::Knoppen::OK,
                   kk::Pictogram::Waarschuwing);
    // Through the frame, so that a window inside the main window closes with its frame.
    Kader(this)->close();
}
