#include "printing/Registratie.h"

namespace kk::afdrukken {

void Registreer()
{
    // The schedule print is made by the editor with the part it prints: no screen of this
    // folder opens without its context.
}

} // namespace kk::afdrukken
