#include "settings/Cwezel.h"

// The panel's level tree is the only instantiation; compiling it here checks the template.
template class CWezel<int>;
