#include "shapes/Registratie.h"

#include "core/Register.h"

namespace kk::vormen {

void Registreer()
{
}

} // namespace kk::vormen
