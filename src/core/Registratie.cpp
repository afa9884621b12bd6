#include "core/Registratie.h"

#include "core/Register.h"

namespace kk::kern {

void Registreer()
{
}

} // namespace kk::kern
