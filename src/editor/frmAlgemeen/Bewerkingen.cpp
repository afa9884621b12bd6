// What the editor does beside entering records: the recalculations started from the labels of
// the project, the cascaded deletion, copying and the hand-over to the print forms.
#include "core/Database.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/MDIKnikkaarten.h"
#include "core/modKnikkaarten.h"
#include "editor/Getallen.h"
#include "editor/Herberekening.h"
#include "editor/Kopieren.h"
#include "editor/Recordopslag.h"
#include "editor/Postrecords.h"
#include "editor/Verwijderen.h"
#include "editor/Weekgewicht.h"
#include "printing/Kladknikkaart.h"
#include "printing/frmKnikkaart.h"
#include "printing/frmTotaalstaat2.h"
#include "printing/frmLabels.h"
#include "shapes/frmMachine.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace modKnikkaarten;
using namespace kk::editor;

namespace {

// Pads or cuts the number to breedte, then appends the name: "12", 6, "Hal" gives "12    Hal", and
// "1234567", 6, "Hal" gives "123456Hal".
QString Nummernaam(const QString& nummer, int breedte, const QString& naam)
{
    return (nummer + QString(breedte, ' ')).left(breedte) + naam;
}

} // namespace

void frmAlgemeen::Herberekenen(double& soortgewicht)
{
    // With no project loaded (ID 0) nothing is recalculated or reported. soortgewicht goes on by
    // reference, so the routine can change the caller's value.
    if (ProjectID == 0) return;
    MeldOpslag(kk::editor::Herbereken(ProjectID, Niveautabellen[4], Nettogewichten(T(Projectvak::NETTOJN)),
                                      Parameter::PlanningAan(), soortgewicht),
               windowTitle());
}

// Rebuilds every planned weight through HerberekenPlanning and reports its outcome under the
// window's caption.
void frmAlgemeen::Herberekenp() { MeldOpslag(kk::editor::HerberekenPlanning(), windowTitle()); }

void frmAlgemeen::Herberekendh() {}

void frmAlgemeen::Labels_MouseDown(int index, Qt::MouseButton knop)
{
    // Only the right button acts. Label 13 recalculates the project with the specific weight read
    // from its box, label 66 recalculates the planning and only with planning on, and label 0
    // shows the current level.
    if (knop != Qt::RightButton) return;
    if (index == 13) {
        if (kk::MsgBox(QStringLiteral("Herberekenen"), kk::Knoppen::JaNee, kk::Pictogram::Vraag, windowTitle()) != kk::vbJa)
            return;
        double s = kk::editor::KommaWaarde(T(Projectvak::SOORTGW));
        Herberekenen(s);
    } else if (index == 66) {
        if (!Parameter::PlanningAan()) return;
        if (kk::MsgBox(QStringLiteral("Planning herberekenen"), kk::Knoppen::JaNee, kk::Pictogram::Vraag, windowTitle())
            != kk::vbJa)
            return;
        Herberekenp();
    } else if (index == 0) {
        kk::MsgBox(QStringLiteral("Waarde =") + kk::editor::Blankgetal(Niveau), kk::Knoppen::OK, kk::Pictogram::Geen,
                   windowTitle());
    }
}

void frmAlgemeen::cmdDelete_MouseDown(int index, Qt::MouseButton knop)
{
    // Drawings (index 2) have no deletion. After Verwijderd or Fout the loader gets level * 10 + 2
    // (32 for a schedule) and shows the next record, since after Fout the record may be gone as
    // well.
    if (knop != Qt::RightButton || index == 2) return;
    const auto uitkomst = modVerwijderen::Verwijderen(index, HuidigID, Niveautabellen[4], windowTitle());
    if (uitkomst == modVerwijderen::Verwijderuitkomst::Verwijderd || uitkomst == modVerwijderen::Verwijderuitkomst::Fout)
        Richting_Click(index * 10 + 2);
}

void frmAlgemeen::cmdKopie_Click(int index)
{
    // Button 11 opens the machine form with the project's and the part's IDs, the post table and
    // their numbered names. It becomes a child of the main window when one exists, and otherwise
    // shows on its own.
    if (index == 11) {
        // The machine file of the part; its button is never shown.
        auto* m = new frmMachine({qint64(ProjectID), qint64(OnderdeelID), Niveautabellen[4],
                                  Nummernaam(T(Projectvak::NUMID), 6, T(Projectvak::OMSCHRY)),
                                  Nummernaam(T(Onderdeelvak::NUMID), 6, T(Onderdeelvak::OMSCHRIJVING))});
        m->setWindowIcon(windowIcon());
        if (MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie()) hoofd->ToonKind(m);
        else m->show();
        return;
    }
    // Only projects, parts and schedules are copied.
    if (index != 0 && index != 1 && index != 3) return;
    Kopieer[index]->setVisible(true);
    Kopieer[index]->raise();
    Koers[index]->setVisible(false);
    // The level's boxes, from its number box on (AantalVelden[index] of them), are disabled so
    // that only the copy box takes input.
    for (int i = Nummervak(index); i < Nummervak(index) + AantalVelden[index]; ++i) Tekst(i)->setEnabled(false);
    // Escape leaves the copy box through Annuleren.
    cmdCancel->setEnabled(true);
    txtKopieer[index]->setFocus();
    HuidigVeld = Kopieervak;
    txtKopieer[index]->clear();
}

void frmAlgemeen::Kopieren()
{
    const int n = Niveau;
    if (n != 0 && n != 1 && n != 3) return;
    const double bron = n == 0 ? ProjectID : n == 1 ? OnderdeelID : KnikkaartID;
    // A copy whose outcome was unknown is looked for when the same record is copied again.
    if (onbeslisteKopie && (onbeslisteKopie->waarde.niveau != n || onbeslisteKopie->waarde.bron != bron))
        onbeslisteKopie.reset();
    const modKopieren::Kopieerresultaat r = modKopieren::KopieerNaar(n, txtKopieer[n]->text(), ProjectID, OnderdeelID,
                                                                     KnikkaartID, Niveautabellen[4], onbeslisteKopie);
    switch (r.uitkomst) {
    // The copy is loaded by its new number through the loader with level * 10 + 4, for example 34
    // for a schedule.
    case modKopieren::Kopieeruitkomst::Gekopieerd:
        txtKopieer[n]->setText(r.nummer);
        Kopieer[n]->setVisible(false);
        HuidigNummer = r.nummer;
        Richting_Click(n * 10 + 4);
        break;
    // The number is taken: the box is cleared for another number and stays open.
    case modKopieren::Kopieeruitkomst::NummerAanwezig:
        txtKopieer[n]->clear();
        txtKopieer[n]->setFocus();
        break;
    default:
        // Any other outcome closes the copy box and cancels the edit.
        Kopieer[n]->setVisible(false);
        cmdCancel_Click();
        break;
    }
}

void frmAlgemeen::cmdPrint_Click(int index)
{
    // Each click opens a print dialog of its own with the context of this moment.
    if (index == 5) {
        // The button is disabled while the draft schedule is produced and enabled again after it
        // returns.
        cmdPrint[5]->setEnabled(false);
        kk::klad::Kladknikkaart({KnikkaartID, Niveautabellen[4], T(Projectvak::NUMID), T(Projectvak::OMSCHRY),
                                 T(Projectvak::AANNEME), T(Onderdeelvak::NUMID), T(Onderdeelvak::OMSCHRIJVING),
                                 T(Knikkaartvak::NUMID), T(Knikkaartvak::OMSCHRIJVING), T(Knikkaartvak::TEKENING),
                                 T(Knikkaartvak::MAKER), Veldformaat[Postvak::LENGTE], Veldformaat[Postvak::BGEWICHT]});
        cmdPrint[5]->setEnabled(true);
        return;
    }
    kk::Kindvenster* f = nullptr;
    // Index 0 opens the totals, 4 the schedule print and 41 the labels; any other index leaves f
    // null and opens nothing.
    if (index == 0) {
        f = new frmTotaalstaat2({windowTitle(), QStringLiteral(" %1").arg(qlonglong(ProjectID)), T(Projectvak::NETTOJN)});
    } else if (index == 4) {
        f = new frmKnikkaart({windowTitle(), qint64(OnderdeelID), Niveautabellen[4],
                              Nummernaam(T(Projectvak::NUMID), 6, T(Projectvak::OMSCHRY)),
                              Nummernaam(T(Onderdeelvak::NUMID), 6, T(Onderdeelvak::OMSCHRIJVING)), T(Projectvak::AANNEME),
                              T(Projectvak::NETTOJN)});
    } else if (index == 41) {
        // Labels pad each number to the project number width plus one, where the other forms use
        // 6.
        const int w = Parameter::Projectnummerbreedte() + 1;
        f = new frmLabels({windowTitle(), qint64(OnderdeelID), Niveautabellen[4],
                           Nummernaam(T(Projectvak::NUMID), w, T(Projectvak::OMSCHRY)),
                           Nummernaam(T(Onderdeelvak::NUMID), w, T(Onderdeelvak::OMSCHRIJVING)),
                           Nummernaam(T(Knikkaartvak::NUMID), w, T(Knikkaartvak::OMSCHRIJVING))});
    }
    if (!f) return;
    f->setWindowIcon(windowIcon());
    if (MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie()) hoofd->ToonKind(f);
    else f->show();
}
