#pragma once
// The comparison of a live table's columns with the definition the program would create.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

namespace modTabelcheck {

inline constexpr int MaxKolommen = 100;  // positions 0 to 99

// One column as both sides write it: the name in 20 characters and the type in 30, upper case.
QString Kolomregel(const QString& naam, const QString& type);

struct Kolomlijst {
    std::array<QString, MaxKolommen> regels;
    int aantal = 0;  // the number of columns found, also beyond the hundred held
};

// The live side from the name and type of every column, in order; dates and texts are written
// as the definition side writes them.
Kolomlijst LiveKolommen(const QList<std::pair<QString, QString>>& velden);
// The definition side from a definition text ("Create table NAME(...)"); none for an empty text.
Kolomlijst DefinitieKolommen(const QString& definitie);

struct Uitkomst {
    bool afwijkend = false;
    QStringList fouten;     // one line for every differing column
    QStringList database;   // every live column from position 1 on
    QStringList definitie;  // every defined column from position 1 on
};
// Compares positions 1 to 99; the first column of each side is not compared.
Uitkomst Vergelijk(Kolomlijst live, Kolomlijst definitie);

// ---- the server ----------------------------------------------------------------------------

// The tables of the current database, in the server's order. Throws kk::DbFout.
QStringList Tabellen();
// The name and type of every column of a table. Throws kk::DbFout.
QList<std::pair<QString, QString>> Velden(const QString& tabel);
// Compares a live table with its definition (the definition text of the table, empty when it
// has none). Throws kk::DbFout.
Uitkomst ControleerTabel(const QString& tabel);

} // namespace modTabelcheck
