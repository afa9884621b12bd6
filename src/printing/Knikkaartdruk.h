#pragma once
// One run of the bending-schedule print: the schedules of a part in a number range, their
// posts row by row with a drawing each, page heads, page breaks and the totals block, as one
// job on the printer of role "Lijsten". The dialog frmKnikkaart collects what it needs.

#include "core/Posttabel.h"
#include "core/Paginaloop.h"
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

// What the draft draws as the schedule print does.
// The texts of a row, each kept left of the first of the column rules to its right.
void DrukRijteksten(const QList<Plaatstekst>& teksten, const QList<int>& regels);
// The totals block at the foot of the last page: its frame, its rules and its entries.
void DrukTotaalblok(const QList<Plaatstekst>& teksten);
void TekenStukken(const QList<Tekenstuk>& stukken);

class Knikkaartdruk {
public:
    // The totals belong to the dialog that starts the run.
    Knikkaartdruk(const Drukgegevens& gegevens, Totalen& totalen);

    // Asks the copies, selects the schedules and prints them. A failed statement is reported
    // and ends the run; the pages printed so far still go out.
    void Printen();
    // Closes the page's table and prints the totals block, then clears the totals.
    void Printtotaal();

private:
    void Post(const kk::knikkaart::Post& post);
    void Kop();
    void SluitTabel(int y);
    void Tekst(const Plaatstekst& t);

    Drukgegevens g;
    Totalen& totalen;
    int kopieen = 1;
    bool bruto = false;
    QString lijstdatum;
    int eenheid = 1;
    kk::Paginaloop bladen;      // y: the top of the next row
    Kaart kaart;                // the schedule being printed
};

} // namespace kk::knikkaart
