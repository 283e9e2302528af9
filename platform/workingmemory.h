#pragma once

// The organiser keeps its tables and pictures in memory for its whole run, so
// it asks the system for that memory in large pages from the start: a start-up
// that fills several megabytes page by page spends much of its time in the
// kernel otherwise. Called first thing in main.
void reserveworkingmemory();

// Start-up reads more than the organiser keeps: the profile's data file whole,
// the skin's files, their decoded pictures. Once the start has settled, what
// was freed is handed back to the system (the reserve above keeps it
// otherwise), so that the organiser's resident memory is what it holds, not
// what it once held. Large passing work after the start (a pop-up's picture)
// hands its memory back the same way.
void releaseunusedmemory();
