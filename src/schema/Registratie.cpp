/*
 * Connects this folder to the core at start-up: Registreer fills the core registry's hooks with
 * lambdas that fill the table names, open the set-up form, complete the tables and load the start
 * texts, gives the set-up form its upgrade and import handlers, and registers the
 * frmBestandencheck screen by name.
 */
#include "schema/Registratie.h"

#include "core/Register.h"
#include "core/Globalen.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Begintekst.h"
#include "schema/Tabeldefinitie.h"
#include "schema/Tabelslot.h"
#include "schema/frmBestandencheck.h"
#include "schema/Importscherm.h"
#include "schema/Upgradescherm.h"
#include "schema/frmSetup.h"

namespace kk::schema {

void Registreer()
{
    Register::VulTabelnamen = [] { modKnikkaarten::VulTabelnamen(); };
    Register::OpenSetup = [] { return frmSetup::Openen(); };
    frmSetup::Upgrade049 = UpgradeVanuitSetup;
    frmSetup::Import = ImportVanuitSetup;
    Register::TabellenAanvullen = [] { TabellenBijStart(modKnikkaarten::Verbinding); };
    Register::TekstenAanvullen = [] { modKnikkaarten::BegintekstenLaden(); };
    Register::ZetScherm(QStringLiteral("frmBestandencheck"), [] { return new frmBestandencheck; });
}

} // namespace kk::schema
