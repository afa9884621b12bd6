#pragma once
// Legacy export files ("Exports.txt") made to measure, for the import's tests and its benchmark.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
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

// The lines of a file of projects, each with one part, ten schedules and its posts spread over
// them.
QStringList Bestandsregels(int projecten, int postenPerProject);
// Lines as a file, each ended by CR LF, in Windows-1252 or in UTF-8 (without byte-order mark).
QByteArray Windows1252(const QStringList& regels);
QByteArray Utf8(const QStringList& regels);

// What the file says of a post: the numbers of its project and schedule, its own number as
// stored ("0007"), LENGTE and BGEWICHT.
struct Postwaarden {
    QString project, knikkaart, nummer;
    double lengte = 0, gewicht = 0;
    bool operator==(const Postwaarden&) const = default;
};
// Every post of the lines, under the last project and schedule above it.
QList<Postwaarden> Bestandsposten(const QStringList& regels);

// The file of Bestandsregels in Windows-1252; the code of the last post replaced when asked.
QByteArray Bestand(int projecten, int postenPerProject, const QString& laatsteCode = QString());

} // namespace kk::exportbestand
