/*
 * Registers with the core registry a factory that makes a new frmAlgemeen.
 */
#include "editor/Registratie.h"

#include "core/Register.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"

namespace kk::editor {

void Registreer()
{
    kk::Register::ZetScherm(QStringLiteral("frmAlgemeen"), [] { return new frmAlgemeen; });
}

} // namespace kk::editor
