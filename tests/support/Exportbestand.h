#pragma once
// Legacy export files ("Exports.txt") made to measure, for the import's tests and its benchmark.
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>

namespace kk::exportbestand {

// A line of the kind and length, blank but for the texts at their positions (from 1).
QString Regel(char soort, int lengte, std::initializer_list<std::pair<int, QString>> velden);
// A catalogue segment record: every character its letter but the fields the import fills.
QString Segment(char teken);

QString Project(const QString& nummer);
QString Onderdeel(const QString& nummer);
QString Knikkaart(const QString& nummer);
// A post of one of five kinds: a shaped bar of shape 001, a mesh, a support, a construction
// item, a sundry.
QString Post(int nr, int soort);

// A file of projects, each with one part, ten schedules and its posts spread over them, in
// Windows-1252; the code of the last post replaced when asked.
QByteArray Bestand(int projecten, int postenPerProject, const QString& laatsteCode = QString());

} // namespace kk::exportbestand
