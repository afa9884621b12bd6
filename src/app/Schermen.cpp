/*
 * Gathers the registration functions of nine subsystems behind one call and runs them in a fixed
 * order, starting with the core.
 */
#include "app/Schermen.h"

#include "core/Registratie.h"
#include "editor/Registratie.h"
#include "lists/Registratie.h"
#include "masterdata/Registratie.h"
#include "printing/Registratie.h"
#include "schema/Registratie.h"
#include "search/Registratie.h"
#include "shapes/Registratie.h"
#include "waybills/Registratie.h"

namespace kk {

void RegistreerSchermen()
{
    // Each call runs once, in the order written; none of them is skipped.
    kern::Registreer();
    schema::Registreer();
    vormen::Registreer();
    drukwerk::Registreer();
    editor::Registreer();
    vrachtbrieven::Registreer();
    stamtabellen::Registreer();
    lijsten::Registreer();
    zoeken::Registreer();
}

} // namespace kk
