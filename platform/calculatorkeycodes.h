// What a key typed on the calculator window gives the calculator: the
// character it types, and for the keys that type none it reads, the virtual
// key codes of its key map (arrows 37 and 39, Enter 13, Delete 46, the
// keypad's decimal key 110).
#pragma once

#include <string_view>

struct calculatorkeystroke {
    // The character the key types (its text, or the key's own character where
    // the event carries none); 0 for none, or one outside plain ASCII.
    char typed = 0;
    // The key map's code of a key that types nothing the calculator reads; 0 for none.
    int virtualkey = 0;
};

// The stroke of a key with the platform's key code and the text it types;
// keypad is set for a key of the numeric keypad.
calculatorkeystroke calculatorkeystrokeof(int platformkey, std::string_view text, bool keypad);
