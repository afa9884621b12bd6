#pragma once
// What the translation editor frmVertalen reads of TALEN, and its saves.

#include "core/Opslag.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace modKnikkaarten {

// One key of the translation editor: its texts and the row the saves write to.
struct Vertaalregel {
    QString basis, ne, en, du;
    qlonglong id = 0;
};

// The kinds of text TALEN holds, in order. Throws kk::DbFout.
QStringList Tekstsoorten();
// The keys of one kind in order, each from the oldest of its rows: of several rows with one key
// that is the one the look-up reads. Throws kk::DbFout.
QList<Vertaalregel> Vertaalregels(const QString& soort);

// What a save of the editor wrote: one text into a language column of a row.
struct Vertaalopslag {
    qlonglong id = 0;
    int taalkolom = 0;  // 1 NE, 2 EN, 3 DU; 0 all three
    QString tekst;      // cut to the 50 characters of the columns
    bool gevonden = true;  // false: another workstation deleted the row, nothing was written
    bool operator==(const Vertaalopslag&) const = default;
};
// Writes the text into the language column 1 (NE), 2 (EN) or 3 (DU) of the row, or with 0 into
// all three; any other column writes nothing. Through kk::Bewaar: after a lost answer it looks
// for the mark of its commit. A pending save (onbeslist) of another row, column or
// text is not looked for: this one is written. Defined with the translation (core/Vertaling.cpp),
// whose kept texts follow it.
kk::Opslag<Vertaalopslag> BewaarVertaling(std::optional<kk::Openstaand<Vertaalopslag>>& onbeslist, qlonglong id,
                                           int taalkolom, const QString& tekst);

} // namespace modKnikkaarten
