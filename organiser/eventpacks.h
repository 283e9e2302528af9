// The special-event packs installed in the profile: their names, gap-free in
// the order they were installed. Saved with the profile's data.
#pragma once

#include "skin/fixedtable.h"

#include <string>

constexpr int installedeventpackcount = 1000;

extern fixedtable<std::string, installedeventpackcount> installedeventpacks;

// Every slot empty.
void clearinstalledevents();
