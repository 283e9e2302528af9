// The keys the program's handlers compare, as the virtual key codes of the
// stored formats and tables (Esc 27, F1 112 ...), from the platform's own codes.
#pragma once

// The virtual key code of a key the platform reported; 0 for keys the
// program gives no meaning.
int virtualkeycode(int platformkey);
