/*
 * Text helpers the prints share: 1-based slices, blank-padded fields, numbers laid out by a mask,
 * and whole lengths in the chosen unit.
 */
#include "printing/Afdrukvelden.h"

#include "core/Eenheid.h"
#include "core/Opmaak.h"
#include "core/Tekens.h"

#include <algorithm>
#include <cmath>

namespace kk::afdruk {

// From 1, so van 1 starts at the first character.
QString Stuk(const QString& tekst, int van, int lengte) { return tekst.mid(van - 1, lengte); }

QString Links(const QString& tekst, int n)
{
    const QString kort = kk::KnipTekens(tekst, n);
    return kort + QString(std::max(0, n - kk::AantalTekens(kort)), u' ');
}

QString Masker(double waarde, const QString& masker)
{
    return modAlgemeen::Opmaken(modAlgemeen::GetalTekst(waarde), masker);
}

QString HeelInEenheid(const QString& veld, int eenheid)
{
    // trunc cuts toward zero, so -2.7 units print as -2.
    return Masker(std::trunc(modAlgemeen::Val(veld) / modKnikkaarten::Lengtedeler(eenheid)), QStringLiteral("####0"));
}

} // namespace kk::afdruk
