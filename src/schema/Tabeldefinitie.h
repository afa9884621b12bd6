#pragma once
// The definition of every table the program keeps on the server, and their creation.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <span>

namespace kk { class DbVerbinding; }

namespace kk::schema {
// The tables of the database by the names the server gives them (lower case on a server that
// keeps names so); with begin, only those whose name begins so (letters and digits). Throws
// kk::DbFout.
QStringList Databasetabellen(kk::DbVerbinding& verbinding, const QString& begin = {});

// The stretches of the shape text that DEEL1 to DEEL4 hold, each cut to its column's width.
std::array<QString, 4> Figuurkolommen(const QString& figuur);
// The shape text from DEEL1 to DEEL4 as the server gives them back. The server drops a column's
// blanks at its end, so each column is filled to its width again: the next one begins where it
// was written, and the text is whole (Figuurtekstlengte characters, blanks at its end included).
// Every reader of the four columns joins them here.
QString FiguurUitKolommen(const QString& deel1, const QString& deel2, const QString& deel3, const QString& deel4);
// The same from a row of an answer; delen: the places of DEEL1 to DEEL4 in the row.
QString FiguurUitKolommen(const QList<QVariant>& rij, const std::array<int, 4>& delen);
// The same join in a select: an expression of DEEL1 to DEEL4, each filled to its width, a NULL
// read as empty.
QString FiguurUitKolommenSql();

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

// Executes a statement; when the server refuses it, runs the recovery statement and tries once
// more. Without a recovery statement a refusal is passed over. A lost connection is no refusal:
// it is thrown as it came (verbindingVerloren or geenVerbinding).
void UitvoerenOfHerhalen(const QString& opdracht, const QString& herstel);

// A definition text in the form of a desktop database.
QString AccessDefinitie(const QString& definitie);

// The column definitions of a table, in order; empty when it has none.
QStringList Kolomdefinities(const QString& naam);

} // namespace modKnikkaarten
