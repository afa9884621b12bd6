#pragma once
// Copying a project, part or schedule of the editor with everything below it under a new
// number: a project with its parts, schedules and posts into a post table of its own; a part
// with its schedules and posts within its project; a schedule with its posts within its part.
//
// A copy carries every column of its source except the number, the parent pointer and the
// columns of delivery and progress:
//   project                 NUMID = the new number, GELEV_GW = 0
//   part (part copy)        NUMID = the new number, GELEVERD = 0
//   part in a project copy  KOPID = the new project
//   schedule                ONDID = its new part (the current part for a schedule copy),
//                           CDATUM = today "dd-mm-yy", VRNR empty, BONNR 0, VOORSTEL 0,
//                           VRACHT 0; NUMID = the new number for a schedule copy, else the
//                           source's
//   post                    KKID = the new schedule
// Drawings are not copied; nothing is written to the change log or the planned weights.
//
// Values never pass through the program: the server copies the rows of each table in one
// insert from their source rows, the new values bound as parameters, whatever the number of
// rows. The copies get their IDs in the order of a copy row by row: parts by ID, the schedules
// of each part by ID, the posts of each schedule by ID.
//
// A copy is one transaction: when a statement fails, no part of the copy stays. A project copy
// creates its post table before the rows (the creation of a table ends a transaction on this
// server) under the ID the project will have; broken off at any point it leaves either the
// whole copy or no project at all. The number of a copy is checked and taken under the number
// reservation of its table, so that two workstations never copy to the same number.

#include "core/Opslag.h"
#include "core/Posttabel.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

namespace modKopieren {

// Columns of the copy that take another value than the source's: column name and value.
using Vervangingen = QList<QPair<QString, QVariant>>;

// Copies one row of a table into the target table (empty: the source table) and returns the
// new row's ID (modKnikkaarten::NieuwID with False); 0 when the source row does not exist.
// Both tables are PROJECT, ONDERDEEL, KNIKKAART or a post table ("P" and eight digits).
// Throws kk::DbFout.
double KopieerF(double id, const QString& brontabel, const QString& doeltabel = QString(),
                const Vervangingen& vervangingen = {});

enum class Kopieeruitkomst {
    Gekopieerd,      // the copy exists; show it
    NummerAanwezig,  // the number is taken where the copy would go; nothing copied
    BronVerdwenen,   // the record shown no longer exists; nothing copied
    Fout             // a statement failed or the connection broke, and it was reported; no copy
};

// What a copy answers: what became of it, the record copied (its level and ID) and the copy.
struct Kopie {
    Kopieeruitkomst uitkomst = Kopieeruitkomst::Gekopieerd;
    int niveau = 0;
    double bron = 0;
    double id = 0;      // the copy's ID
    QString nummer;     // the copy's number
};
using Onbeslistekopie = std::optional<kk::Openstaand<Kopie>>;

// The copies themselves, each through kk::Bewaar: under the number reservation of its table the
// number is checked to be free where the copy goes (else NummerAanwezig), then the record and
// everything below it are copied in one transaction (a source that is gone: BronVerdwenen). Its
// commit's mark is looked for after a break; a caller that keeps onbeslist has
// a copy tried again looked for first, so that it is never made twice. A table name that is not
// a post table's is refused before anything is sent. posttabel: the current project's.
kk::Opslag<Kopie> KopieerKK(double knikkaartID, double onderdeelID, const QString& nummer, const kk::Posttabel& posttabel,
                            Onbeslistekopie& onbeslist);
kk::Opslag<Kopie> KopieerOD(double onderdeelID, double projectID, const QString& nummer, const kk::Posttabel& posttabel,
                            Onbeslistekopie& onbeslist);
// The new project's post table is modKnikkaarten::Posttabelnaam of the copy's ID. It is made
// before the copy's transaction, and stays unless the copy is known not to be stored.
kk::Opslag<Kopie> KopieerPR(double projectID, const QString& nummer, Onbeslistekopie& onbeslist);

// The typed number completed for the level: parts with the mask "00" ("3" -> "03"), projects
// and schedules with modKnikkaarten::NormaliseerNummer and ParameterW1(0) or ParameterW1(3).
QString VolledigNummer(int niveau, const QString& getypt);
// True when the number is taken where the copy would go: among all projects (level 0), the
// parts of the project (1), the schedules of the part (3). Throws kk::DbFout.
bool NummerAanwezig(int niveau, const QString& nummer, double projectID, double onderdeelID);

struct Kopieerresultaat {
    Kopieeruitkomst uitkomst = Kopieeruitkomst::Fout;
    QString nummer;     // the completed number; the copy's own when it was found stored
    double id = 0;      // the copy's ID
    QString posttabel;  // a project copy: its new post table
};

// Enter in the copy box of a level (0 project, 1 part, 3 schedule): completes the number and
// makes the copy; then shows "Nummer reeds aanwezig" through kk::MsgBox for a taken number, and
// the outcome of a copy that broke off or failed through modKnikkaarten::MeldOpslag. onbeslist:
// the screen's copy whose outcome was unknown, looked for first.
//
// The editor then:
//   Gekopieerd      puts the number into the copy box, hides the copy frame, sets HuidigNummer
//                   to it and loads it by exact navigation (level * 10 + 4);
//   NummerAanwezig  empties the copy box, which keeps the focus;
//   BronVerdwenen,
//   Fout            hides the copy frame and runs Annuleren.
Kopieerresultaat KopieerNaar(int niveau, const QString& getypt, double projectID, double onderdeelID,
                             double knikkaartID, const kk::Posttabel& posttabel, Onbeslistekopie& onbeslist);
// The same for a caller that keeps no unknown copy.
Kopieerresultaat KopieerNaar(int niveau, const QString& getypt, double projectID, double onderdeelID,
                             double knikkaartID, const kk::Posttabel& posttabel);

} // namespace modKopieren
