#pragma once
// The waybill benches, each in a file of its own; main runs them in its table.

#include "Meting.h"

#include <QList>
#include <QString>

namespace bank {

QList<Regel> Vrachtbriefdrukbench(Teller& teller, const QString& programmamap, const QString& afdrukmap);
QList<Regel> Vrachtbriefbewaren(Teller& teller);
QList<Regel> Voorraadregels(Teller& teller);
QList<Regel> Gewichtsopgavebench(Teller& teller, const QString& programmamap, const QString& afdrukmap);

} // namespace bank
