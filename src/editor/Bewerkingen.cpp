// What the editor does beside entering records: the recalculations started from the labels of
// the project, the cascaded deletion, copying and the hand-over to the print forms.
#include "editor/frmAlgemeen.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/MDIKnikkaarten.h"
#include "core/modKnikkaarten.h"
#include "editor/Getallen.h"
#include "editor/Kopieren.h"
#include "editor/Recordopslag.h"
#include "editor/Postrecords.h"
#include "editor/Verwijderen.h"
#include "editor/Weekgewicht.h"
#include "printing/frmKnikkaart.h"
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
    // The wait cursor is pushed when the object is built and popped in its destructor. A return or
    // an exception out of the recalculation therefore still puts the cursor back.
    Zandloper() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Zandloper() { QApplication::restoreOverrideCursor(); }
};

QString Nummernaam(const QString& nummer, int breedte, const QString& naam)
{
    // Pads the number with spaces to the given width and cuts it to that width before the name
    // follows. For example, "12", width 6 and "Brug" give "12    Brug", and "12345678" with "Brug"
    // gives "123456Brug".
    return (nummer + QString(breedte, ' ')).left(breedte) + naam;
}

} // namespace

// Walks three levels deep: every part of the project, every schedule of each part, and every post
// of each schedule in the project's post table. Each post is rewritten from the assignments
// Herberekentoewijzingen builds out of soortgewicht. After each schedule's posts are done, that
// schedule's weight is stored.
void frmAlgemeen::Herberekenen(double& soortgewicht)
{
    const QString posttabel = Niveautabellen[4];
    // Does nothing without a loaded project or when the post table name fails IsPosttabel, because
    // that name is joined into every statement below.
    if (ProjectID == 0 || !IsPosttabel(posttabel)) return;
    // Both flags are read once for the whole run. Netto holds only for an exact "J" in box 18, and
    // planning holds when parameter 11 is 1.
    const bool netto = T(18) == QLatin1String("J");
    const bool planning = ParameterW1[11] == 1;
    // Vormfiguur is copied here and put back at the end, so the screen's post keeps its figure
    // whatever the look-ups in the loop leave in the member.
    const QString figuur = Vormfiguur;
    Zandloper z;
    try {
        kk::Recordset delen;
        delen.Open(Verbinding, QStringLiteral("select ID from ONDERDEEL where KOPID=") + kk::editor::Blankgetal(ProjectID));
        for (delen.MoveFirst(); !delen.Eof(); delen.MoveNext()) {
            kk::Recordset staten;
            staten.Open(Verbinding, QStringLiteral("select ID,GEWICHT,LDATUM from KNIKKAART where ONDID=")
                                        + kk::editor::Blankgetal(delen.Getal(0)));
            for (staten.MoveFirst(); !staten.Eof(); staten.MoveNext()) {
                const double kkid = staten.Getal(0);
                kk::Recordset posten;
                posten.Open(Verbinding, QStringLiteral("select ID,DIAMETER,AANTAL,LENGTE,KLENGTE,SOORT,EGEWICHT,KLENGTE2 from ")
                                            + posttabel + QStringLiteral(" where KKID=") + kk::editor::Blankgetal(kkid));
                for (posten.MoveFirst(); !posten.Eof(); posten.MoveNext()) {
                    kk::editor::Herberekenpost p;
                    // A stored post without a kind is a shaped bar, as the editor shows it.
                    p.soort = kk::editor::GetoondeSoort(posten.Tekst(5));
                    p.diameter = posten.Tekst(1);
                    p.aantal = posten.Tekst(2);
                    p.lengte = posten.Getal(3);
                    p.klengte = posten.Getal(4);
                    p.egewicht = posten.Getal(6);
                    p.klengte2 = posten.Getal(7);
                    std::optional<QString> record;
                    const QString tabel = kk::editor::Codetabel(p.soort);
                    // The post's record is passed only when its kind is not "9", the kind has a
                    // code table, and the trimmed diameter is present in that table. Otherwise no
                    // record is passed.
                    if (p.soort != QLatin1String("9") && !tabel.isEmpty() && IfAanwezig(tabel, p.diameter.trimmed()))
                        record = Vormfiguur;
                    const QString toewijzingen = kk::editor::Herberekentoewijzingen(p, soortgewicht, record, Aanhaling);
                    // An empty assignment list means nothing in this post changes, so no UPDATE is
                    // sent for it.
                    if (toewijzingen.isEmpty()) continue;
                    Uitvoeren(QStringLiteral("update ") + posttabel + QStringLiteral(" set ") + toewijzingen
                              + QStringLiteral(" where ID=") + kk::editor::Blankgetal(posten.Getal(0)));
                }
                // The old weight and the trimmed delivery date come from the schedule row, which
                // was read before its posts were updated.
                kk::editor::BewaarKnikkaartgewicht(posttabel, kkid, netto, staten.Getal(1), staten.Tekst(2).trimmed(),
                                                   planning);
            }
        }
    } catch (const kk::DbFout& f) {
        // The walk stops at the first refused statement. Statements that already ran are not
        // undone here, and the cursor returns when z leaves scope.
        MeldFout(f);
    }
    Vormfiguur = figuur;
}

void frmAlgemeen::Herberekenp()
{
    Zandloper z;
    try {
        // The recalculation runs under the wait cursor. A refusal is reported here and not passed
        // on.
        kk::editor::HerberekenPlanning();
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
}

void frmAlgemeen::Labels_MouseDown(int index, Qt::MouseButton knop)
{
    // Only a right click acts. Label 13 recalculates the project, label 66 recalculates the
    // planning, and label 0 shows the current level number.
    if (knop != Qt::RightButton) return;
    if (index == 13) {
        if (kk::MsgBox(QStringLiteral("Herberekenen"), kk::Knoppen::JaNee, kk::Pictogram::Vraag, windowTitle()) != kk::vbJa)
            return;
        // The specific weight is taken from box 17 as typed, with its decimal comma.
        double s = kk::editor::KommaWaarde(T(17));
        Herberekenen(s);
    } else if (index == 66) {
        // The planning recalculation is offered only when planning is on (parameter 11 equals 1).
        // Otherwise nothing is asked.
        if (ParameterW1[11] != 1) return;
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
    // Button 2 and any non-right click are ignored.
    if (knop != Qt::RightButton || index == 2) return;
    const auto uitkomst = modVerwijderen::Verwijderen(index, HuidigID, Niveautabellen[4], windowTitle());
    // Only a deletion or a failure moves the screen on, through Richting_Click with index*10+2;
    // index 3 gives 32. Any other outcome leaves the screen as it is.
    if (uitkomst == modVerwijderen::Verwijderuitkomst::Verwijderd || uitkomst == modVerwijderen::Verwijderuitkomst::Fout)
        Richting_Click(index * 10 + 2);
}

void frmAlgemeen::cmdKopie_Click(int index)
{
    if (index == 11) {
        // The machine file of the part; its button is never shown.
        auto* m = new frmMachine;
        m->setWindowIcon(windowIcon());
        // The IDs are written with a leading space, for example " 15".
        m->Project->setText(QStringLiteral(" ") + QString::number(qlonglong(ProjectID)));
        m->Onderdeel->setText(QStringLiteral(" ") + QString::number(qlonglong(OnderdeelID)));
        m->Post->setText(Niveautabellen[4]);
        m->PRNAAM->setText(Nummernaam(T(1), 6, T(2)));
        m->ODNAAM->setText(Nummernaam(T(101), 6, T(102)));
        // The form is shown as a child of the main window when one exists, and as a window of its
        // own otherwise.
        if (MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie()) hoofd->ToonKind(m);
        else m->show();
        return;
    }
    // Only levels 0, 1 and 3 have a copy box.
    if (index != 0 && index != 1 && index != 3) return;
    Kopieer[index]->setVisible(true);
    Kopieer[index]->raise();
    Koers[index]->setVisible(false);
    // Disables the level's fields from index*100+1 up to AantalVelden[index] of them. For example,
    // index 1 with 8 fields gives boxes 101 to 108.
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
    // The copy acts on the level shown now, not on a button index.
    if (n != 0 && n != 1 && n != 3) return;
    const modKopieren::Kopieerresultaat r =
        modKopieren::KopieerNaar(n, txtKopieer[n]->text(), ProjectID, OnderdeelID, KnikkaartID, Niveautabellen[4]);
    switch (r.uitkomst) {
    // On success the new number is shown and becomes the current one, and the screen moves through
    // Richting_Click(n*10+4); level 3 gives 34.
    case modKopieren::Kopieeruitkomst::Gekopieerd:
        txtKopieer[n]->setText(r.nummer);
        Kopieer[n]->setVisible(false);
        HuidigNummer = r.nummer;
        Richting_Click(n * 10 + 4);
        break;
    // A number that already exists clears the box so another can be typed.
    case modKopieren::Kopieeruitkomst::NummerAanwezig:
        txtKopieer[n]->clear();
        txtKopieer[n]->setFocus();
        break;
    // Any other outcome closes the copy box and cancels back to the record.
    default:
        Kopieer[n]->setVisible(false);
        cmdCancel_Click();
        break;
    }
}

void frmAlgemeen::cmdPrint_Click(int index)
{
    // Each click opens a print dialog of its own with the context of this moment.
    if (index != 4) return;
    // The print form gets the part's ID in projekt and the project and part as number-plus-name
    // texts of width 6.
    auto* f = new frmKnikkaart;
    f->Wat = windowTitle();
    f->setWindowIcon(windowIcon());
    f->projekt = QStringLiteral(" ") + QString::number(qlonglong(OnderdeelID));
    f->Post = Niveautabellen[4];
    f->PRNAAM = Nummernaam(T(1), 6, T(2));
    f->ODNAAM = Nummernaam(T(101), 6, T(102));
    f->OANAAM = T(3);
    f->NETTO = T(18);
    if (MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie()) hoofd->ToonKind(f);
    else f->show();
}
