// The program's web host: every page the program opens in the browser (the
// download page, ...) is an https address on this one host.
#pragma once

#include <string>

inline constexpr const char *programwebhost = "orvane.quillory.com";

// The https address of a page on the program's web host.
inline std::string programwebpage(const std::string &page)
{
    return std::string("https://") + programwebhost + "/" + page;
}
