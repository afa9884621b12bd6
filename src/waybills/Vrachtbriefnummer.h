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
