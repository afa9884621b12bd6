#include "printing/Registratie.h"

#include "core/Register.h"
#include "printing/frmKnikkaart.h"

namespace kk::drukwerk {

void Registreer()
{
    kk::Register::ZetScherm(QStringLiteral("frmKnikkaart"), [] { return new frmKnikkaart; });
}

} // namespace kk::drukwerk
