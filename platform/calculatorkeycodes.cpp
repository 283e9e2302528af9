#include "platform/calculatorkeycodes.h"

#include <Qt>

namespace
{

bool printable(int character)
{
    return character >= 0x20 && character < 0x7f;
}

} // namespace

calculatorkeystroke calculatorkeystrokeof(int platformkey, std::string_view text, bool keypad)
{
    calculatorkeystroke stroke;
    // The character decides, whatever key and layout typed it: "(" is Shift+9
    // on one keyboard and a key of its own on another.
    if (text.size() == 1 && printable((unsigned char)text[0]))
        stroke.typed = text[0];
    else if (text.empty() && printable(platformkey))
        stroke.typed = char(platformkey);
    struct keypair {
        int platform;
        int virtualkey;
    };
    static constexpr keypair pairs[] = {
        {Qt::Key_Left, 37}, {Qt::Key_Right, 39}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Delete, 46},
    };
    for (const keypair &pair : pairs)
        if (pair.platform == platformkey)
            stroke.virtualkey = pair.virtualkey;
    // The keypad's decimal key is the point whether its layout types "." or ",".
    if (keypad && (platformkey == Qt::Key_Period || platformkey == Qt::Key_Comma))
        stroke.virtualkey = 110;
    return stroke;
}
