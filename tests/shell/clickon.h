// A left press and release on the middle of a shown element of the main
// window, as the user clicks it.
#pragma once

#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "skinload.h"

#include <gtest/gtest.h>

#include <string_view>

inline void clickon(std::string_view name)
{
    const auto at = pixelofelement(name);
    ASSERT_TRUE(at.has_value()) << "no pixel of " << name;
    programformimageMouseDown(mousebutton::left, at->x, at->y);
    programformimageMouseUp(mousebutton::left, at->x, at->y);
}
