#include "masterdata/Registratie.h"

#include "core/Register.h"

namespace kk::stamtabellen {

void Registreer()
{
}

} // namespace kk::stamtabellen
