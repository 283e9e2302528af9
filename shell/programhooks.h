// The one place the program's hooks are set: each feature's registration
// (its toolkit hooks, its windows and dispatch entries) and the shell's own.
// The start-up calls it first; so do the test and benchmark programs.
#pragma once

void registerprogramhooks();
