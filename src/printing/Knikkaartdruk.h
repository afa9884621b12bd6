#pragma once
// One run of the bending-schedule print: the schedules of a part in a number range, their
// posts row by row with a drawing each, page heads, page breaks and the totals block, as one
// job on the printer of role "Lijsten". The dialog frmKnikkaart collects what it needs.

#include "core/Posttabel.h"
#include "printing/Knikkaartberekening.h"

#include <QString>

namespace kk::knikkaart {

// What the run needs of the dialog and of the editor's hand-over.
struct Drukgegevens {
    QString titel;    // the dialog's caption: the title of the copies box
    qint64 onderdeelID = 0;
    Posttabel post;   // the project's post table
    QString prnaam, odnaam, oanaam;
    QString netto;    // "N": the totals sum gross weights
    QString van = QStringLiteral("0001"), tm = QStringLiteral("9999");
    QString bladmodus = QStringLiteral("N");
    bool duits = false;
};

class Knikkaartdruk {
public:
    // The totals belong to the dialog that starts the run.
    Knikkaartdruk(const Drukgegevens& gegevens, Totalen& totalen);

    // Asks the copies, selects the schedules and prints them. A failed statement is reported
    // and ends the run; the pages printed so far still go out.
    void Printen();
    // Closes the page's table at y and prints the totals block, then clears the totals.
    void Printtotaal(int& y);

private:
    void Post(const kk::knikkaart::Post& post);
    void OpenPagina();
    void Kop();
    void SluitTabel(int y);
    void Teken(const QList<Tekenstuk>& stukken);
    void Tekst(const Plaatstekst& t);

    Drukgegevens g;
    Totalen& totalen;
    int kopieen = 1;
    bool bruto = false;
    QString lijstdatum;
    int eenheid = 1;
    int y = 0;
    int blad = 0;
    bool opdracht = false;
    bool paginaOpen = false;    // something stands on the current page
    bool nieuwePagina = false;  // the next row begins a new page
    Kaart kaart;                // the schedule being printed
};

} // namespace kk::knikkaart
