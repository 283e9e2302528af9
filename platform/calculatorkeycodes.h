// The keys the calculator window answers, as the virtual key codes its key
// map uses (arrows 37 and 39, digits 48-57, keypad operators 106-111, Enter
// 13, Delete 46), from the platform's own key codes.
#pragma once

// The virtual key code of a key typed on the calculator window; 0 for a key
// the calculator gives no meaning. The digits and operators of the main rows
// and of the keypad give the same codes.
int calculatorvirtualkeycode(int platformkey);
