/*
 * The single hook table; every hook stays empty until registration sets it.
 */
#include "skin/hooks.h"

skinhookset skinhooks;
