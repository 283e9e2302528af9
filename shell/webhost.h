// The program's web host: every page the program opens in the browser (the
// download page, ...) is an https address on this one host.
#pragma once

#include "platform/system.h"

#include <functional>
#include <string>
#include <utility>

inline constexpr const char *programwebhost = "orvane.quillory.com";

// The https address of a page on the program's web host.
inline std::string programwebpage(const std::string &page)
{
    return std::string("https://") + programwebhost + "/" + page;
}

// Opens a page of the program's web host in the browser, through the
// desktop's opener; whennobrowser runs once the desktop has said it has none.
inline void openprogramwebpage(const std::string &page, std::function<void()> whennobrowser = {})
{
    openwebpage(programwebpage(page), std::move(whennobrowser));
}
