#include "printing/Registratie.h"

#include "core/Register.h"

namespace kk::afdrukken {

void Registreer()
{
}

} // namespace kk::afdrukken
