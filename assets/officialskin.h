// The two fixed texts of the official-skin test: the filler that completes a
// skin name to eight characters and the word its code is mixed with. The
// program's test and the skins we issue must use the same two texts, so both
// take them from here.
#pragma once

#include <string_view>

// Both exactly 8 characters of plain ASCII.
constexpr std::string_view officialskinfiller = "Quillory";
constexpr std::string_view officialskinmixingword = "Nacabcab";
