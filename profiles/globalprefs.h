// The global preferences, read once at start-up: the start-up profile.
#pragma once

// Resets the preferences and points the profile folders at the documents
// folder; the start-up then loads the skin's resources and shows the splash.
void loadglobalpreferences();
