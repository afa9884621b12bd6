#include "printing/Registratie.h"

#include "core/Register.h"
#include "printing/frmKnikkaart.h"

namespace kk::drukwerk {

void Registreer()
{
    // The schedule print is made by the editor with the part it prints: no screen of this
    // folder opens without its context.
}

} // namespace kk::drukwerk
