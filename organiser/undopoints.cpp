#include "organiser/undopoints.h"

std::string lastundoname;

void saveundosnapshot(std::string_view name)
{
    lastundoname = name;
}
