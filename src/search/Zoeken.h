#pragma once
// The searches of the project search window and the key look-up form, apart from the windows:
// their statements, their lines and what they find.

#include <QList>
#include <QString>
#include <QStringList>

namespace kk::zoeken {

// ---- project search --------------------------------------------------------------------
// The PROJECT column of each search choice, in the order of the drop-down list.
QString Zoekkolom(int index);
// The six captions of the search choices.
QStringList Zoekkeuzes();
// One line of the list: the first field in the project-number width plus 2, the second in 50,
// two blanks and, when shown, the third field as it is.
QString Zoekregel(const QString& eerste, const QString& tweede, const QString& derde, bool metDerde);
// The search statement; its one parameter is the LIKE pattern of Zoekpatroon.
QString Zoekopdracht(int index);
QString Zoekpatroon(const QString& tekst);
// The result lines of a search for the text in the column of the choice, in number order.
// Throws kk::DbFout.
QStringList Zoekresultaat(int index, const QString& tekst);

// ---- key look-up -----------------------------------------------------------------------
// True for a table the look-up may search: the texts, or a table of the program's own with the
// columns NUMID and OMSCHRIJVING.
bool IsZoekbareTabel(const QString& tabel);
// The language column of the text search for Vertaaltaal.
QString Taalkolom(int vertaaltaal);
// The search statement; with a search text it has two parameters, the same LIKE pattern twice.
QString Opzoekopdracht(const QString& tabel, int vertaaltaal, bool metTekst);
QStringList Opzoekkolommen(const QString& tabel);
// The two shown columns of every row that holds the text (every row for an empty text), each
// without its backslashes; the text's own backslashes are dropped. Throws kk::DbFout.
QList<QStringList> Opzoeken(const QString& tabel, int vertaaltaal, const QString& tekst);

} // namespace kk::zoeken
