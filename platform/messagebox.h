// The system's own message box, used where no skinned window can speak yet
// (start-up failures, unreadable profile files).
#pragma once

#include <string>

// Shows a modal box with one OK button; returns when it is closed.
void showsystemmessage(const std::string &caption, const std::string &text);

// For tests and scenario runs: boxes are not shown but remembered.
void setsystemmessagesheadless(bool headless);
const std::string &lastsystemmessage();
// Forgets the remembered box, as in a run that has shown none.
void clearlastsystemmessage();
