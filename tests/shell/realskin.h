// The main window as the program builds it: the generated default skin
// "RUrov" loaded from the build's program folder on a temporary profile, with
// the clock standing at a chosen moment and an empty year built for it.
#pragma once

#include "organiser/daytable.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/timers.h"
#include "profiles/profileprefs.h"
#include "qtapp.h"
#include "shell/deferredactions.h"
#include "shell/mainwindow.h"
#include "shell/skinload.h"
#include "shell/startup.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"
#include "skin/viewids.h"

#include <gtest/gtest.h>

#include <filesystem>

class realskin : public ::testing::Test
{
  protected:
    datetime clock{2026, 6, 15, 9, 30, 0, 0}; // Monday 15 June 2026

    void SetUp() override
    {
        ensureqtapplication();
        setsystemmessagesheadless(true);
        const std::filesystem::path skin = std::filesystem::path(ORVANE_PROGRAM_DIR) / "Skins" / "RUrov";
        ASSERT_TRUE(std::filesystem::is_directory(skin)) << "the generated default skin is missing: " << skin;
        setclocksource([this] { return clock; });
        readcurrenttime();
        readcurrentdate();

        programfolder = ORVANE_PROGRAM_DIR;
        exefilename = "Orvane";
        tempprofileactive = 1;
        scanskinfolders();
        ASSERT_EQ(startuperrortext, "");
        releaseskinresources();
        resetskintables();
        clearprofiledata();
        createskinbitmaps();
        firstskinload = 1;
        paintingsuspended = 1;
        loadskinresources();
        loadskin();
        ASSERT_EQ(startuperrortext, "");
        ASSERT_EQ(paintingsuspended, 0);
        selectedday = finddayrecord(currentdate.todayday, currentdate.todaymonth);
    }
};
