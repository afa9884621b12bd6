#pragma once
// What the list windows show, apart from any window: their column specs, the cells of a row,
// their statements, and the schedule line with its grouping.

#include "core/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kk::lijsten {

// ---- diameters and meshes ------------------------------------------------------------------
// The ten specs with their Dutch captions (translated when the window loads).
QStringList Diameterkolommen();
QStringList Netkolommen();
// The number of shown columns: 10, or without the stock columns 6 (diameters) and 8 (meshes).
int AantalDiameterkolommen();
int AantalNetkolommen();
// The mask of a mesh length in the length unit.
QString Netlengtemasker();
// The shown cells of every row of an answer holding DIAMETER's or NET's columns, read by name:
// DIAMETER's NUMID, KNIP, BEUGEL, DOORN, KORR, OMSCH, MINVRD, VOORRAAD, MINVRDR, VOORRAADR; NET's
// NUMID, OMSCH, HOOFD, VERDEEL, LENGTE, BREED, GEWICHT, GROEP, MINVRD, VOORRAAD.
QList<QStringList> Diametercellen(const DbVerbinding::Antwoord& a);
QList<QStringList> Netcellen(const DbVerbinding::Antwoord& a);
// The shown cells of every row of DIAMETER or NET in NUMID order. Throw kk::DbFout.
QList<QStringList> Diameterrijen();
QList<QStringList> Netrijen();

// ---- projects ------------------------------------------------------------------------------
QStringList Projectkolommen();
// The statement of the projects list; its two parameters are the from- and to-number.
QString Projectenopdracht();
// NUMID, OMSCHRY and AANNEME of the projects of the range, in number order. Throws kk::DbFout.
QList<QStringList> Projectrijen(const QString& van, const QString& tm);

// ---- schedules -----------------------------------------------------------------------------
// The eight specs; the list shows the first four.
QStringList Knikkaartkolommen();
// The statement of the schedule list; its two parameters are the from- and to-project. Its
// last column is the state of the schedule's waybill.
QString Knikkaartenopdracht();

struct Knikkaartgegevens {
    QString project, projectnaam, onderdeel, onderdeelnaam, knikkaart, knikkaartnaam;
    double gewicht = 0;
    QString vrachtbrief;
    double bon = 0;
    double nota = 0;
    int status = 0;  // the state of the schedule's waybill
};
// The fixed-position line of one schedule, its state digit last.
QString Knikkaartregel(const Knikkaartgegevens& k);
// Lines in ascending text order, as the list keeps them.
void SorteerRegels(QStringList& regels);
// The sorted lines of the schedules of the projects from van to tm, in one select.
// Throws kk::DbFout.
QStringList Knikkaartregels(const QString& van, const QString& tm);

struct Knikkaartrij {
    QString project, onderdeel, knikkaart, gewicht;
    int status = 0;
};
// The grid rows of sorted lines: a project and a part are named on their first row only.
QList<Knikkaartrij> Knikkaartrijen(const QStringList& gesorteerd);

} // namespace kk::lijsten
