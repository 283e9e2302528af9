// The global preferences, read once at start-up: the start-up profile.
#pragma once

void loadglobalpreferences();
