/*
 * Defines the one host table, whose entries start as the header's do-nothing defaults.
 */
#include "profiles/profileshost.h"

profileshostset profileshost;
