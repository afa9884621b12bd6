#pragma once
// Printer roles, the print job and the print primitives. Every print of the program begins
// with PrintOpdracht(true, role, copies), draws through the primitives (or on Printer()
// directly: new page, orientation, font), and ends with PrintOpdracht(false, 0, 0).
// Positions and sizes are twips from the top left corner of the printable area.

#include "core/Afdrukvlak.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

namespace modAlgemeen {

enum Printerrol : qint16 {
    rolStandaard = 0,      // "Windows default": the printer current at start; never assigned
    rolLijsten = 1,        // schedules, totals lists, shape list, list print, screen print
    rolVrachtbrieven = 2,
    rolLabels = 3,
    rolFacturen = 4,
};
inline constexpr int AantalPrinterrollen = 5;

// "Windows default", "Lijsten", "Vrachtbrieven", "Labels", "Facturen".
QString Printerrolnaam(int rol);
// The key of a role under section "Printers": "Printer" for role 0, "Printer1".."Printer4".
QString Printersleutel(int rol);

// The printer every print draws on. Outside a job it holds the current printer's device name
// and settings.
kk::Afdrukvlak& Printer();
// The device names of the installed printers, in the platform's order.
QStringList GeinstalleerdePrinters();

// Makes the installed printer with exactly this device name current. When there is none the
// name becomes role 0's printer name and that one is tried; when that is missing too, the
// current printer stays.
void KiesPrinter(QString& naam);

// begin: saves the current printer and its settings, selects the role's printer and sets
// Courier New 11, bold as OpmaakZQW, portrait and the copies (at least 1).
// !begin: ends the document and restores the saved printer and settings; rol and kopieen unused.
void PrintOpdracht(bool begin, qint16 rol, qint16 kopieen);

// The text with its top left corner at (x, y); a size above 0 first sets the font size, which
// then stays for the following texts.
void PrintTekst(int x, int y, const QString& tekst, int grootte = 0);
// The same, for a text that must stay left of rechts (a column's rule): when it would reach it,
// the text alone prints in the largest smaller size that fits (its blanks at the end not
// counted), and the size in force stays.
void PrintTekstBinnen(int x, int y, const QString& tekst, int rechts, int grootte = 0);
// One character at a time at a pitch of 130 (breed) or 80 (smal) twips.
void PrintBreed(int x, int y, const QString& tekst);
void PrintSmal(int x, int y, const QString& tekst);
// A line; x2 = 0 stands for x1 and y2 = 0 for y1; pen 0 stands for 2. Mode 1 draws the outline
// of the rectangle with corners (x1, y1) and (x2, y2), its inside left transparent.
void PrintLijn(int x1, int y1, int x2, int y2, int pen = 0, int modus = 0);
void PrintCirkel(int x, int y, int straal, int pen = 0);
// The picture with its top left corner at (x, y), scale times its own size in hundredths of a
// millimetre taken as twips.
void PrintPlaatje(const QImage& plaatje, int x, int y, double schaal = 1);

} // namespace modAlgemeen

namespace kk::Afdrukken {

// The folder where jobs go as PDF files when no printer is installed:
// $KNIKKAARTEN_AFDRUKMAP, or "Knikkaarten-afdrukken" in the home folder.
QString Afdrukmap();
// True while a job runs (between PrintOpdracht begin and end).
bool OpdrachtLoopt();

// Tells the user that no printer is installed and where a job's pages went as a file; within a
// print run the message waits for the run's end.
void MeldBestand(const QString& bestand);

// One print of several jobs (the totals lists of one click): while it lives, the files of jobs
// that went to a file because no printer is installed are named in one message when it ends,
// not in one message per job. Runs may nest; the outermost one tells.
class Afdrukreeks {
public:
    Afdrukreeks();
    ~Afdrukreeks();
    Afdrukreeks(const Afdrukreeks&) = delete;
    Afdrukreeks& operator=(const Afdrukreeks&) = delete;
};

// Begins a job on the printer of a role (PrintOpdracht) and gives a surface that draws on the
// printer and ends the job when it is destroyed: for prints that hold their job as an object.
std::unique_ptr<Afdrukvlak> BeginOpdracht(qint16 rol, qint16 kopieen);

// For tests: while set, Printer() is this surface (not owned); nullptr returns to the real
// printer. A job begun on it also ends on it.
void ZetVlak(Afdrukvlak* vlak);
// For tests: the installed printers and the system's default printer, in place of the
// platform's; WisPrinterlijst() returns to the platform's.
void ZetPrinterlijst(const QStringList& namen, const QString& standaard);
void WisPrinterlijst();
QString StandaardPrinter();
// Starts looking up the system's default printer on a thread of its own; the next
// StandaardPrinter() takes that answer. The print system takes tens of milliseconds to answer,
// which the start-up spends building the main window and connecting meanwhile. An answer not
// taken is waited for as the application ends, a few seconds at most.
void ZoekStandaardPrinter();

} // namespace kk::Afdrukken
