#pragma once
// The upgrade of a database of version 0.4.9: the company table's name, the stock columns, the
// lengths of meshes and shaped bars from centimetres to millimetres (also inside the shape
// strings), the other posts' lengths cleared, duplicate mesh rows removed, columns widened and
// moved, and the version written.
//
// The server ends a transaction at every change of a table, so every table the upgrade changes
// (the company table, the master tables' columns, the converted lengths, VERSIE) is built under
// another name and swapped in by one rename, which the server does whole or not at all. A
// database that still reads "0.4.9" is therefore as it was, and a run that stopped is done again
// from the start.

#include <QList>
#include <QtGlobal>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace modUpgrade {

// A five-character value field of a segment record from centimetres to millimetres: five blanks
// stay, any other field is read as a number, multiplied by 10 and right-aligned in five
// characters ("  125" becomes " 1250", "12.5 " becomes "  125").
QString Aanpas(const QString& veld);

// A shape string of a post of the kind (only "9" is converted) with every segment's length,
// verloop and auxiliary values converted; 700 characters. figuur becomes its trimmed form.
QString Aanpost(const QString& soort, QString& figuur);

// The one statement that brings a table with these columns (names and types in order) to the
// program's definition of tabel, adding missing columns and changing or moving the others;
// empty when the table matches. No column is dropped. It alters naam, or tabel when naam is
// empty.
QString Aanpassing(const QString& tabel, const QList<std::pair<QString, QString>>& velden, const QString& naam = {});

// Why the database is not a 0.4.9 database in the shape the upgrade expects; nothing when it
// is. Throws kk::DbFout.
std::optional<QString> Controleer();

// The version the upgrade writes, as the table creation writes it.
QString Nieuweversie();

// The next key a table gives, from its SHOW CREATE TABLE (the AUTO_INCREMENT table option); none
// when the text has none (a table without a counter, or one that has given no key yet). The
// server reads it from the table itself, where information_schema.TABLES may show a cached one.
std::optional<qlonglong> Sleutelteller(const QString& aanmaak);

struct Uitkomst {
    bool gelukt = false;
    QString melding;  // why nothing was changed
};
// The whole upgrade; status gets the step in progress. One run at a time on a database: while
// another workstation imports or upgrades it, the run is refused. A connection that breaks
// stops it (it does not go on on a new session without its lock and tables); the run then ends
// the sessions that broke (one may still be swapping), and says in words what state the database
// is in, or counts as done when the swap went through before the answer was lost. The swap of
// thousands of post tables is one statement on a session of its own that waits for it as long
// as it may take (kk::schema::Wisselen); the old tables go after it in bounded steps. Throws kk::DbFout when the server refuses a statement, the database as it
// was before the run.
Uitkomst Upgrade049(const std::function<void(const QString&)>& status = {});

} // namespace modUpgrade
