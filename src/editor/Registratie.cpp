#include "editor/Registratie.h"

#include "core/Register.h"

namespace kk::editor {

void Registreer()
{
}

} // namespace kk::editor
