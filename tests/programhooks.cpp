// Every test program runs with the hooks the program's start-up registers, so
// that the toolkit draws, hit-tests and logs as it does in the program.
#include "shell/programhooks.h"

#include <gtest/gtest.h>

namespace
{

class programhooksenvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        registerprogramhooks();
    }
};

const ::testing::Environment *const environment = ::testing::AddGlobalTestEnvironment(new programhooksenvironment);

} // namespace
