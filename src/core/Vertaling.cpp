#include "core/modAlgemeen.h"

namespace modAlgemeen {
void VertaalScherm(QWidget*) {}
}
