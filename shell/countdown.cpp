/*
 * The single countdown state that the title bar's readout counts down.
 */
#include "shell/countdown.h"

countdownstate countdowntimer;
