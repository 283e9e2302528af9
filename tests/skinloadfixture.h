// A test fixture with the generated default skin loaded as the start-up loads
// it (see skinload.h); every test starts from a fresh load.
#pragma once

#include "qtapp.h"
#include "skinload.h"

#include <gtest/gtest.h>

#include <filesystem>

class loadedskin : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ensureqtapplication();
        ASSERT_TRUE(std::filesystem::is_directory(std::filesystem::path(ORVANE_PROGRAM_DIR) / "Skins" / "RUrov"))
            << "the generated default skin is missing (the build draws it)";
        ASSERT_TRUE(loadprogramskin(ORVANE_PROGRAM_DIR)) << startuperrortext;
    }
};
