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
// whole copy or no project at all.

#include "core/Posttabel.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace modKopieren {

// Columns of the copy that take another value than the source's: column name and value.
using Vervangingen = QList<QPair<QString, QVariant>>;

// Copies one row of a table into the target table (empty: the source table) and returns the
// new row's ID (modKnikkaarten::NieuwID with False); 0 when the source row does not exist.
// Both tables are PROJECT, ONDERDEEL, KNIKKAART or a post table ("P" and eight digits).
// Throws kk::DbFout.
double KopieerF(double id, const QString& brontabel, const QString& doeltabel = QString(),
                const Vervangingen& vervangingen = {});

// The copies themselves; each returns the ID of the new row, or 0 when the source no longer
// exists (nothing is then copied). Throw kk::DbFout; the copy is then undone as above.
// posttabel: the current project's post table.
double KopieerKK(double knikkaartID, double onderdeelID, const QString& nummer, const kk::Posttabel& posttabel);
double KopieerOD(double onderdeelID, const QString& nummer, const kk::Posttabel& posttabel);
// The new project's post table is modKnikkaarten::Posttabelnaam of the returned ID. A copy whose
// commit lost its answer is looked up: found, its ID is returned with naBreuk set; not found,
// it is thrown with nietOpgeslagen; while nobody can tell, its post table stays.
double KopieerPR(double projectID, const QString& nummer, bool* naBreuk = nullptr);

// The typed number completed for the level: parts with the mask "00" ("3" -> "03"), projects
// and schedules with modKnikkaarten::NormaliseerNummer and ParameterW1(0) or ParameterW1(3).
QString VolledigNummer(int niveau, const QString& getypt);
// True when the number is taken where the copy would go: among all projects (level 0), the
// parts of the project (1), the schedules of the part (3). Throws kk::DbFout.
bool NummerAanwezig(int niveau, const QString& nummer, double projectID, double onderdeelID);

enum class Kopieeruitkomst {
    Gekopieerd,      // the copy exists; show it
    NummerAanwezig,  // "Nummer reeds aanwezig" was shown; nothing copied
    BronVerdwenen,   // the record shown no longer exists; nothing copied
    Fout             // a statement failed and was reported; nothing of the copy is left
};
struct Kopieerresultaat {
    Kopieeruitkomst uitkomst = Kopieeruitkomst::Fout;
    QString nummer;     // the completed number
    double id = 0;      // the copy's ID
    QString posttabel;  // a project copy: its new post table
};

// Enter in the copy box of a level (0 project, 1 part, 3 schedule): completes the number,
// checks that it is free (else shows "Nummer reeds aanwezig" through kk::MsgBox), makes the
// copy and reports a failed statement through modKnikkaarten::MeldFout.
//
// The editor then:
//   Gekopieerd      puts the completed number into the copy box, hides the copy frame, sets
//                   HuidigNummer to it and loads it by exact navigation (level * 10 + 4);
//   NummerAanwezig  empties the copy box, which keeps the focus;
//   BronVerdwenen,
//   Fout            hides the copy frame and runs Annuleren.
Kopieerresultaat KopieerNaar(int niveau, const QString& getypt, double projectID, double onderdeelID,
                             double knikkaartID, const kk::Posttabel& posttabel);

} // namespace modKopieren
