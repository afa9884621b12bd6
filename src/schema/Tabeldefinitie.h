#pragma once
// The definition of every table the program keeps on the server, and their creation.

#include <QString>
#include <QStringList>
#include <span>

namespace kk::schema {
struct Kolom;
// A column's definition as a create statement holds it ("NAAM Char(5) default ''").
QString Kolomdefinitie(const Kolom& kolom);
QStringList Kolomdefinities(std::span<const Kolom> kolommen);
} // namespace kk::schema

namespace modKnikkaarten {

// Fills slots 1 to 15 of Tabelnamen.
void VulTabelnamen();

// The definition text of a table ("Create table NAME(...)"), empty when the name has none.
// Executes nothing. The caller's name becomes upper case.
QString TabelDefinitie(QString& naam);

// Creates the table (drop, create with its look-up indexes, initial rows) and gives its
// definition text; empty, with nothing executed, when the name has no definition or is no post
// table's name of "P" and eight digits. The caller's name becomes upper case. Throws
// kk::DbFout when creation fails.
QString MaakTabel(QString& naam);

// The columns of a table that get a plain index: those rows are looked up or joined by.
QStringList Indexkolommen(const QString& naam);

// Gives every standard table and post table of the database the look-up indexes it lacks; a
// column that already leads an index of any name counts as indexed. The number of indexes
// added. Throws kk::DbFout.
int IndexenAanvullen();

// Executes a statement; when it fails, runs the recovery statement and tries once more.
// Without a recovery statement a failure is passed over.
void UitvoerenOfHerhalen(const QString& opdracht, const QString& herstel);

// A definition text in the form of a desktop database.
QString AccessDefinitie(const QString& definitie);

// The column definitions of a table, in order; empty when it has none.
QStringList Kolomdefinities(const QString& naam);

} // namespace modKnikkaarten
