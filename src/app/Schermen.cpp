#include "app/Schermen.h"

#include "core/Register.h"
#include "schema/Tabeldefinitie.h"

namespace kk {

void RegistreerSchermen()
{
    Register::VulTabelnamen = [] { modKnikkaarten::VulTabelnamen(); };
}

} // namespace kk
