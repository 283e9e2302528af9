// The main of the profiles' engine tests: each test starts from the program's
// tables as they are when it starts. Nothing above the profiles is linked: no
// window of the shell, no calculator.
#include "bills/billsstate.h"
#include "organiser/organiserstate.h"
#include "platform/platformstate.h"
#include "profiles/profilesstate.h"
#include "skin/skinstate.h"

#include <gtest/gtest.h>

namespace
{

class profilesstatereset : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        resetplatformstate();
        resetskinstate();
        resetorganiserstate();
        resetprofilesstate();
        resetbillsstate();
    }
};

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new profilesstatereset);
    return RUN_ALL_TESTS();
}
