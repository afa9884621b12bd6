#pragma once
// What the waybill list shows, apart from any window: its column specs, the range fields'
// completion and the rows of a range.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kk::vrachtbrieven {

// The six specs; the captions are shown as they stand.
QStringList Vrachtbriefkolommen();

// A range field completed when it is left: a waybill number, where a whole month (a sequence of
// 0000) stands for its first number in the from-field (veld 1) and its last in the to-field.
QString Vrachtbriefgrens(int veld, const QString& tekst);
QString Vrachtbriefgrens(int veld, const QString& tekst, const QDate& vandaag);

// The list statement; its parameters are the from- and to-number, three times. The weight of
// each waybill, the sum of its schedules (a subsequent delivery's: those registered for it),
// comes along in the same select.
QString Vrachtbrievenopdracht();
// The shown cells of the waybills from van to tm whose project exists, in number order.
// Throws kk::DbFout.
QList<QStringList> Vrachtbriefrijen(const QString& van, const QString& tm);

} // namespace kk::vrachtbrieven
