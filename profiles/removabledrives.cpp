#include "profiles/removabledrives.h"

std::string volumenametable[volumenamecount];
