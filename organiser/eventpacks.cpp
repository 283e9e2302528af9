#include "organiser/eventpacks.h"

constinit fixedtable<std::string, installedeventpackcount> installedeventpacks;

void clearinstalledevents()
{
    installedeventpacks.reset();
}
