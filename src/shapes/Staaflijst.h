#pragma once
// The shape list: the catalogue shapes of a range of numbers, ten to a page, each drawn to
// scale in its box with its number and placeholder labels.

#include "core/Afdrukvlak.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

namespace kk::vormen {

struct Staaflijstteksten {
    QString titel;    // "Staafsymbolen lijst"
    QString datum;    // "Datum"
    QString blad;     // "Blad"
    QString firma;    // the company name
    QDate vandaag;
};

// The top left corner of the k-th box of a page (1 to 10).
QPointF Vakplaats(int k);

// Prints the shapes from `van` through `tot` (shape numbers compared as texts) on the surface:
// the page heads and the boxes. Pages follow one another with the surface's new page; the job
// itself is begun and ended by the caller. The number of shapes printed. Throws kk::DbFout.
int DrukStaaflijst(Afdrukvlak& vlak, const QString& van, const QString& tot, const Staaflijstteksten& teksten);

// A print job on the printer of a role with a number of copies: the surface to draw on, ended
// (its pages sent) when the job is destroyed. Empty when no printer can take the job.
using Afdrukbegin = std::function<std::unique_ptr<Afdrukvlak>(qint16 rol, qint16 kopieen)>;
// Set by the program to the print job of its printer roles; tests put a recorder there.
void ZetAfdrukbegin(Afdrukbegin begin);
std::unique_ptr<Afdrukvlak> BeginAfdruk(qint16 rol, qint16 kopieen);

} // namespace kk::vormen
