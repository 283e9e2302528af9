/*
 * Defines the one shared hook set the organiser calls, each hook starting as its do-nothing
 * default.
 */
#include "organiser/organiserhost.h"

organiserhostset organiserhost;
