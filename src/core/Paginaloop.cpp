/*
 * Decides when a print's page turns: Plaats, Volgende and GaVerder call NieuwBlad, which begins
 * the job or turns the page, then draws the head.
 */
#include "core/Paginaloop.h"

#include "core/Afdrukken.h"

namespace kk {

void Paginaloop::Plaats(double hoogte)
{
    if (!open) return NieuwBlad();
    if (!Vol(y, hoogte, onder, kopOnder)) return;
    if (voet) voet();
    NieuwBlad();
}

void Paginaloop::Volgende()
{
    if (open && voet) voet();
    NieuwBlad();
}

void Paginaloop::GaVerder(double positie)
{
    begonnen = open = true;
    kopOnder = 0;
    y = positie;
}

void Paginaloop::NieuwBlad()
{
    if (!begonnen) {
        begonnen = true;
        if (opdracht) opdracht();
    } else {
        (vlak ? *vlak : modAlgemeen::Printer()).NieuwePagina();
    }
    open = true;
    ++blad;
    y = boven;
    if (kop) kop(blad);
    // Vol treats any y at or above this as an empty page, so an oversized piece still goes here.
    kopOnder = y;
}

} // namespace kk
