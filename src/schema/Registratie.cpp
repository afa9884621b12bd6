#include "schema/Registratie.h"

#include "core/Register.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Tabeldefinitie.h"
#include "schema/frmBestandencheck.h"
#include "schema/frmSetup.h"

namespace kk::schema {

void Registreer()
{
    Register::VulTabelnamen = [] { modKnikkaarten::VulTabelnamen(); };
    Register::OpenSetup = [] { return frmSetup::Openen(); };
    Register::TabellenAanvullen = [] { AanvullendeTabellenMaken(modKnikkaarten::Verbinding); };
    Register::ZetScherm(QStringLiteral("frmBestandencheck"), [] { return new frmBestandencheck; });
}

} // namespace kk::schema
