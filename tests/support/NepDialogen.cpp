#include "NepDialogen.h"
