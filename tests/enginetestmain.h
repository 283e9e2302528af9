// The main of a feature's engine tests, a program that links only the
// feature and the layers below it: each test starts from the reset the
// program passes (the states of those layers, in the program's order).
#pragma once

#include <gtest/gtest.h>

inline int runenginetests(int argc, char **argv, void (*reset)())
{
    class statereset : public ::testing::EmptyTestEventListener
    {
      public:
        explicit statereset(void (*resetfunction)()) : resetfunction(resetfunction) {}

      private:
        void OnTestStart(const ::testing::TestInfo &) override
        {
            resetfunction();
        }
        void (*resetfunction)();
    };
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new statereset(reset));
    return RUN_ALL_TESTS();
}
