#pragma once

// The organiser keeps its tables and pictures in memory for its whole run, so
// it asks the system for that memory in large pages from the start: a start-up
// that fills several megabytes page by page spends most of its time in the
// kernel otherwise. Called first thing in main; the fixed tables are advised
// before they are constructed, by the same file.
void reserveworkingmemory();
