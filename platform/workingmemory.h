#pragma once

// The organiser keeps its tables and pictures in memory for its whole run, so
// it asks the system for that memory in large pages from the start: a start-up
// that fills several megabytes page by page spends much of its time in the
// kernel otherwise. Called first thing in main.
void reserveworkingmemory();
