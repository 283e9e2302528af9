// The definitions of the Advanced Copy and Delete window's two tabs (copy and
// ignore) and their Specific Dates pickers on the main window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

void definerepeatareas(std::uint16_t mywindowid, const std::string &word, std::int32_t tabgroup,
                       std::string_view rangearea);
void defineusingarea();
void definedatepickerarea(std::uint16_t mywindowid, const std::string &word, std::string_view heading);
