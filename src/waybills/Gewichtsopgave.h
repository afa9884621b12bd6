#pragma once
// The weight statement per waybill, apart from its window: the rows it offers, the weight
// classes of a waybill's posts, and the landscape print of the selected waybills.

#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <map>

namespace kk::vrachtbrieven {

// The hidden key of a row: the number left-aligned in 50, the waybill's ID and its project's ID
// in ten digits each, then the project's net flag (absent when the project row is missing).
QString Opgavesleutel(const QString& nummer, double id, double kopid, const QVariant& nettojn);

struct Opgaverij {
    QString sleutel, project, datum, gewicht;
};
// The waybills dated 1 January 2010 or later, in number order. Throws kk::DbFout.
QString Opgaveopdracht();
QList<Opgaverij> Opgaverijen();

// A shown number ("1.234,50") in the form a number is read in ("1234.50").
QString lW2S(const QString& getoond);
// The total of shown weights as the window shows it: two decimals, thousands points, in 10.
QString Selectietotaal(const QStringList& getoondeGewichten);

// Sixteen classes: 0 other kinds, 1-12 shaped bars of 8 to 40 mm, 13 meshes, 14 supports,
// 15 every post.
using Gewichtsklassen = std::array<double, 16>;
// The class a post adds to besides 15; -1 for a shaped bar of another diameter.
int Gewichtsklasse(const QString& soort, const QString& diameter);
// The headings of classes 1 to 15, three characters each.
QString Klassekoppen();

// The classes of each of these waybills (keys as Opgavesleutel), by waybill number: the
// posts of the schedules that carry the number (of a subsequent delivery, the schedules
// registered for it), read from the table of the waybill's project,
// with gross weights for a project whose flag is "N" and net weights otherwise. Two selects
// however many waybills and projects: the schedules, then the posts of every table in one.
// Throws kk::DbFout.
std::map<QString, Gewichtsklassen> TelGewichten(const QStringList& sleutels);

// An amount as it prints: the mask's layout right-aligned to the mask's length, a negative
// amount without its sign and with "-" after it.
QString Bedragtekst(double bedrag, const QString& masker);

// Prints the lines of these waybills, in this order, with their classes and a totals line on
// the printer of role "Lijsten", in landscape.
void PrintGewichtsopgave(const QString& titel, const QStringList& sleutels,
                       const std::map<QString, Gewichtsklassen>& klassen);

} // namespace kk::vrachtbrieven
