#include "waybills/Registratie.h"

#include "core/Register.h"

namespace kk::vrachtbrieven {

void Registreer()
{
}

} // namespace kk::vrachtbrieven
