#include "shell/skinchooser.h"

std::uint8_t skinpreviewmode = 0;
taglinelook previewtagline;
