#pragma once
// What the translation editor frmVertalen reads of TALEN; its saves are BewaarVertaling
// (core/Vertaal.h).

#include <QList>
#include <QString>
#include <QStringList>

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

} // namespace modKnikkaarten
