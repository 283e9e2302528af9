#include "profiles/removabledrives.h"

std::string drivelettertable[drivelettercount];
