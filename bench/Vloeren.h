#pragma once
// The floors: each action's work done as plainly as it can be, on the same data, to measure
// the program against. Statements are set-based; screens are built without looking up a text.

#include <QString>
#include <QStringList>

class QWidget;

namespace bank {

// Connection, start-up values and the first project read in a few statements, the main window
// and the editor in it built and shown without their load (no texts, no place, no browsing).
// Returns the main window.
QWidget* VloerOpstart();
// The editor built with the first project's fields and shown in the main window without its
// load. Returns the editor (its frame closes with it).
QWidget* VloerEditor();
// The schedule list of every project: one select with the waybill states joined, the lines in
// order, a grid of them shown in the main window. Returns the grid.
QWidget* VloerLijst();
// Project 1's weights as the recalculation computes them, in one update per post kind and one
// for the schedules' sums, in one transaction. Netto: schedules sum net weights.
void VloerHerberekenen(const QString& soortgewicht, bool netto);
// Project bron with its parts, schedules and posts under the number: one statement per table.
// Returns the new project's ID.
double VloerKopieer(double bron, const QString& nummer);
// The project with its parts, schedules and post table, one statement per table.
void VloerVerwijder(double project);
// Reads the column lists the copy names; run once before the copy is measured.
void VloerVoorbereiden();
// The schedule print of one part on a PDF: the schedules and all their posts in two selects,
// the same pages from the print's own layout drawn straight onto the file, each picture once.
struct Printkop {
    QString prnaam, odnaam, oanaam;
    QString van = QStringLiteral("0001"), tm = QStringLiteral("9999");
};
void VloerPrint(double onderdeel, const QString& bestand, const Printkop& kop);
// The three totals lists of a project over every one of its schedules, in German, one after
// the other in one PDF file: the project, the schedules and the posts each in one select per
// list, the pages of the lists' own layout drawn straight onto the file. Returns the pages
// drawn.
int VloerStaten(double project, const QString& bestand, const QString& netto);

} // namespace bank
