// The main of the bills' engine tests: each test starts from the bills as
// they are when the program starts. Nothing above the bills is linked.
#include "bills/billsstate.h"

#include <gtest/gtest.h>

namespace
{

class billsstatereset : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        resetbillsstate();
    }
};

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new billsstatereset);
    return RUN_ALL_TESTS();
}
