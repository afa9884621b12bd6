#pragma once
// Deleting a record of the editor with everything below it: a post; a schedule with its posts;
// a part with its schedules and their posts; a project with its parts, their schedules and its
// whole post table. Nothing else is touched: drawings, waybills, vouchers, planned weights and
// the change log stay as they are.
//
// Each level's rows go in one statement per table, children before their parent, and the
// whole deletion is one transaction: a statement that fails leaves everything as it was. A
// project's posts go with its post table, which is dropped after the rows are gone (dropping
// a table ends a transaction on this server).

#include "core/Posttabel.h"

#include <QString>

namespace modVerwijderen {

// The cascade steps. They throw kk::DbFout when a statement fails, and kk::DbFout as well when
// the post table's name is not "P" and eight digits (nothing is then deleted).
void Verwijder_Post(double id, const kk::Posttabel& posttabel);
void Verwijder_Knikkaart(double id, const kk::Posttabel& posttabel);
void Verwijder_Onderdeel(double id, const kk::Posttabel& posttabel);
// The project's own post table ("P" and its ID in eight digits) is dropped last, once the rows
// are gone; a project whose post table is already gone, or cannot be dropped, is deleted all
// the same.
void Verwijder_Project(double id);

enum class Verwijderuitkomst {
    Niets,       // no record shown (ID 0, also a new record not yet saved) or a level without deletion
    Geweigerd,   // the user answered anything but Yes: nothing deleted
    Verwijderd,  // the record and everything below it are gone
    Fout         // a statement failed, or the connection broke and the record may still be there;
                 // it was reported, and a record that is still there is whole
};

// What the right mouse button on a delete button does once it is known to be the right button:
// asks "Verwijderen" (Yes/No, titled with the editor's caption) through kk::MsgBox and deletes
// the record of the level (0 project, 1 part, 3 schedule, 4 post) with the cascade, through
// kk::Bewaar: after a break, its commit's mark tells what went in. A failure or a break
// is reported through modKnikkaarten::MeldOpslag. Deleted again, a record already gone deletes
// nothing, so nothing is kept to look for.
//
// The editor then shows the next record of the level (the loader with level * 10 + 2, with
// HuidigNummer still the deleted number) after Verwijderd and after Fout; after Niets and
// Geweigerd it leaves the screen as it is.
Verwijderuitkomst Verwijderen(int niveau, double huidigID, const kk::Posttabel& posttabel,
                              const QString& titel);

} // namespace modVerwijderen
