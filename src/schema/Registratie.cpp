#include "schema/Registratie.h"

#include "core/Register.h"
#include "schema/Tabeldefinitie.h"

namespace kk::schema {

void Registreer()
{
    Register::VulTabelnamen = [] { modKnikkaarten::VulTabelnamen(); };
}

} // namespace kk::schema
