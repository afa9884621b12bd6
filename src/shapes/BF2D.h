#pragma once
// The BVBS "BF2D" record of a bent bar, one line of a bending-machine file per post.

#include "core/Posttabel.h"
#include "shapes/Vormfiguur.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace kk { class DbVerbinding; }

namespace kk::bf2d {

// A number as the machine reads it: no blanks, no leading zeros, no zero before the point
// below 1, no trailing zeros after it, a minus sign before a negative value (0.75 gives .75,
// 12.50 gives 12.5, 0 gives 0, -90 gives -90).
QString Getaltekst(double waarde);

// The head of the records of one schedule: "BF2D@", "H", then the project, part and schedule
// numbers with their keys. Each number is the first `breedte` characters of its text, trimmed.
struct Kopgegevens {
    QString project;     // the project number and description ("PRNAAM")
    QString onderdeel;   // the part number and description ("ODNAAM")
    QString knikkaart;   // the schedule number and description (its first grid row)
    int projectbreedte = 5, onderdeelbreedte = 2, knikkaartbreedte = 5;
};
QString Kop(const Kopgegevens& k);

// What a record takes of one post.
struct Post {
    QString postnummer;     // already cut to its width and trimmed
    double lengte = 0;      // mm
    QString aantal;         // the count text as stored
    double brutogewicht = 0;  // kg
    QString diameter;       // as stored
    QString buigdoorn;      // as stored
    Vormfiguur figuur;
};

// The geometry block: "l" length "@" "w" angle "@" for every segment; the last angle is 0.
QString Geometrie(const Vormfiguur& figuur);

// The record from "BF2D" through "C", without the checksum.
QString RecordZonderSom(const QString& kop, const Post& post);

// The record followed by its two checksum digits: 96 less the sum of its single-byte codes
// modulo 32, written "00".
QString CheckSom(const QString& record);

// The whole line: the record, its checksum, "@", carriage return and line feed, single-byte.
QByteArray Regel(const QString& kop, const Post& post);

// One grid row of the machine-file form: a shaped-bar post of the part with its schedule.
struct Machinerij {
    QString knikkaart;  // the schedule's number, a blank and its description
    qint64 postID = 0;
    QString postnummer;  // NUMID as stored
    QString vorm;        // the shape number NUMMER
    QString diameter;
    QString aantal;
};

// The shaped-bar posts of a part from the project's post table, by schedule number and post
// number. Nothing for a name that is no post table. Throws DbFout.
QList<Machinerij> LeesMachinerijen(DbVerbinding& verbinding, const Posttabel& posttabel, qint64 onderdeelID);

// The post of that ID as a record takes it, its number trimmed; none when it is gone. Throws
// DbFout.
std::optional<Post> LeesMachinepost(DbVerbinding& verbinding, const Posttabel& posttabel, qint64 postID);

} // namespace kk::bf2d
