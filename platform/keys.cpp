/*
 * Looks up the few platform keys the handlers compare in a small table, in order; Return and
 * keypad Enter both give 13, and any other key gives 0.
 */
#include "platform/keys.h"

#include <Qt>

int virtualkeycode(int platformkey)
{
    struct keypair {
        int platform;
        int virtualkey;
    };
    static constexpr keypair pairs[] = {
        {Qt::Key_Escape, 27}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
        {Qt::Key_Tab, 9},     {Qt::Key_Shift, 16},  {Qt::Key_F1, 112},
        {Qt::Key_Up, 38},     {Qt::Key_Down, 40},
    };
    for (const keypair &pair : pairs)
        if (pair.platform == platformkey)
            return pair.virtualkey;
    return 0;
}
