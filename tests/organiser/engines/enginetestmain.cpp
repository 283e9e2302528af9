// The main of the organiser's engine tests: each test starts from the
// organiser as it is when the program starts. Nothing above the organiser is
// linked: no window, no profile, no shell.
#include "bills/billsstate.h"
#include "organiser/organiserstate.h"
#include "platform/platformstate.h"
#include "skin/skinstate.h"

#include <gtest/gtest.h>

namespace
{

class organiserstatereset : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        resetplatformstate();
        resetskinstate();
        resetbillsstate();
        resetorganiserstate();
    }
};

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new organiserstatereset);
    return RUN_ALL_TESTS();
}
