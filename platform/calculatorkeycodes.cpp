#include "platform/calculatorkeycodes.h"

#include <Qt>

int calculatorvirtualkeycode(int platformkey)
{
    if (platformkey >= Qt::Key_0 && platformkey <= Qt::Key_9)
        return 48 + (platformkey - Qt::Key_0);
    struct keypair {
        int platform;
        int virtualkey;
    };
    static constexpr keypair pairs[] = {
        {Qt::Key_Left, 37},      {Qt::Key_Right, 39},  {Qt::Key_Plus, 107},   {Qt::Key_Minus, 109},
        {Qt::Key_Asterisk, 106}, {Qt::Key_Slash, 111}, {Qt::Key_Period, 110}, {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},     {Qt::Key_Delete, 46},
    };
    for (const keypair &pair : pairs)
        if (pair.platform == platformkey)
            return pair.virtualkey;
    return 0;
}
