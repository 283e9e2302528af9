// The main of every test program: each test, in whatever order and however
// many run in one process, starts from the program as it stands before its
// first skin load.
#include "platform/messagebox.h"
#include "shell/programhooks.h"
#include "shell/programstate.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// Before each test is made, so its fixture's set-up already starts from the reset.
class programstatereset : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        resetprogramstate();
    }
};

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // A first run writes the desktop's autostart entry. A test that runs one
    // points XDG_CONFIG_HOME at its own folder; any other finds no folder it
    // could write to here, never the user's own configuration.
    setenv("XDG_CONFIG_HOME", "/nonexistent/orvane-tests/config", 1);
    // The hooks the program's start-up registers, so the toolkit draws, hit-tests
    // and logs as it does in the program; the reset leaves them in place.
    registerprogramhooks();
    // No test may wait on a modal box that nobody will close.
    setsystemmessagesheadless(true);
    ::testing::UnitTest::GetInstance()->listeners().Append(new programstatereset);
    return RUN_ALL_TESTS();
}
