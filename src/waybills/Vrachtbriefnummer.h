#pragma once
#include <QDate>
#include <QString>

namespace modKnikkaarten {
// A typed waybill number completed to its ten digits: a sequence alone gets this month in front,
// "month/sequence" this year, and a number above 9999 stands as typed, padded with zeros.
QString NormaliseerVrachtbriefnummer(const QString& tekst);
// The same on a given day.
QString NormaliseerVrachtbriefnummer(const QString& tekst, const QDate& vandaag);
}

namespace kk::vrachtbrieven {
// Whether a typed text is one the completion above reads as typed: up to ten digits with
// blanks around them or none, or a month (two digits, or six as yyyymm) and a sequence of up
// to four digits around one "/". Anything else (a letter, a sign) it would turn into another
// number.
bool IsVrachtbriefinvoer(const QString& tekst);

// The schedules registered for subsequent deliveries as a derived table of (ID, KKID): the
// waybill's ID and the schedule's. A VRACHTBRIEFREGEL row holds the schedule's ID as text with a
// leading blank, and the same schedule may stand on two rows.
QString Geregistreerdekaarten();
}
