/*
 * Defines the single shared connection that Globalen.h declares extern.
 */
#include "core/Globalen.h"

#include "core/Database.h"

namespace modKnikkaarten {

kk::DbVerbinding Verbinding;

} // namespace modKnikkaarten
