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

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace modKnikkaarten;

namespace {

// The hourglass while a recalculation runs.
struct Zandloper {
    Zandloper() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Zandloper() { QApplication::restoreOverrideCursor(); }
};

QString Nummernaam(const QString& nummer, int breedte, const QString& naam)
{
    return (nummer + QString(breedte, ' ')).left(breedte) + naam;
}

} // namespace

void frmAlgemeen::Herberekenen(double& soortgewicht)
{
    if (ProjectID == 0) return;
    Zandloper z;
    try {
        kk::editor::HerberekenProject(Verbinding, ProjectID, Niveautabellen[4], Nettogewichten(T(18)),
                                      Parameter::PlanningAan(), soortgewicht);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
}

void frmAlgemeen::Herberekenp()
{
    Zandloper z;
    try {
        kk::editor::HerberekenPlanning();
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
}

void frmAlgemeen::Herberekendh() {}

void frmAlgemeen::Labels_MouseDown(int index, Qt::MouseButton knop)
{
    if (knop != Qt::RightButton) return;
    if (index == 13) {
        if (kk::MsgBox(QStringLiteral("Herberekenen"), kk::Knoppen::JaNee, kk::Pictogram::Vraag, windowTitle()) != kk::vbJa)
            return;
        double s = kk::editor::KommaWaarde(T(17));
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
    if (knop != Qt::RightButton || index == 2) return;
    const auto uitkomst = modVerwijderen::Verwijderen(index, HuidigID, Niveautabellen[4], windowTitle());
    if (uitkomst == modVerwijderen::Verwijderuitkomst::Verwijderd || uitkomst == modVerwijderen::Verwijderuitkomst::Fout)
        Richting_Click(index * 10 + 2);
}

void frmAlgemeen::cmdKopie_Click(int index)
{
    if (index == 11) {
        // The machine file of the part; its button is never shown.
        auto* m = new frmMachine({qint64(ProjectID), qint64(OnderdeelID), Niveautabellen[4], Nummernaam(T(1), 6, T(2)),
                                  Nummernaam(T(101), 6, T(102))});
        m->setWindowIcon(windowIcon());
        if (MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie()) hoofd->ToonKind(m);
        else m->show();
        return;
    }
    if (index != 0 && index != 1 && index != 3) return;
    Kopieer[index]->setVisible(true);
    Kopieer[index]->raise();
    Koers[index]->setVisible(false);
    for (int i = index * 100 + 1; i <= index * 100 + AantalVelden[index]; ++i) Tekst(i)->setEnabled(false);
    // Escape leaves the copy box through Annuleren.
    cmdCancel->setEnabled(true);
    txtKopieer[index]->setFocus();
    HuidigVeld = 199;
    txtKopieer[index]->clear();
}

void frmAlgemeen::Kopieren()
{
    const int n = Niveau;
    if (n != 0 && n != 1 && n != 3) return;
    const modKopieren::Kopieerresultaat r =
        modKopieren::KopieerNaar(n, txtKopieer[n]->text(), ProjectID, OnderdeelID, KnikkaartID, Niveautabellen[4]);
    switch (r.uitkomst) {
    case modKopieren::Kopieeruitkomst::Gekopieerd:
        txtKopieer[n]->setText(r.nummer);
        Kopieer[n]->setVisible(false);
        HuidigNummer = r.nummer;
        Richting_Click(n * 10 + 4);
        break;
    case modKopieren::Kopieeruitkomst::NummerAanwezig:
        txtKopieer[n]->clear();
        txtKopieer[n]->setFocus();
        break;
    default:
        Kopieer[n]->setVisible(false);
        cmdCancel_Click();
        break;
    }
}

void frmAlgemeen::cmdPrint_Click(int index)
{
    // Each click opens a print dialog of its own with the context of this moment.
    if (index == 5) {
        cmdPrint[5]->setEnabled(false);
        kk::klad::Kladknikkaart({KnikkaartID, Niveautabellen[4], T(1), T(2), T(3), T(101), T(102), T(301), T(302), T(303),
                                 T(304), Veldformaat[409], Veldformaat[412]});
        cmdPrint[5]->setEnabled(true);
        return;
    }
    kk::Kindvenster* f = nullptr;
    if (index == 0) {
        f = new frmTotaalstaat2({windowTitle(), QStringLiteral(" %1").arg(qlonglong(ProjectID)), T(18)});
    } else if (index == 4) {
        f = new frmKnikkaart({windowTitle(), qint64(OnderdeelID), Niveautabellen[4], Nummernaam(T(1), 6, T(2)),
                              Nummernaam(T(101), 6, T(102)), T(3), T(18)});
    } else if (index == 41) {
        const int w = Parameter::Projectnummerbreedte() + 1;
        f = new frmLabels({windowTitle(), qint64(OnderdeelID), Niveautabellen[4], Nummernaam(T(1), w, T(2)),
                           Nummernaam(T(101), w, T(102)), Nummernaam(T(301), w, T(302))});
    }
    if (!f) return;
    f->setWindowIcon(windowIcon());
    if (MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie()) hoofd->ToonKind(f);
    else f->show();
}
