// Everything the bills keep, put back as it is when the program starts.
#pragma once

// Every bill slot a default record (snapshots included, which freeing a bill
// keeps), no archived transactions loaded, no purge question pending.
void resetbillsstate();
