#include "platform/forms.h"
#include "qtapp.h"

#include <gtest/gtest.h>

namespace
{

TEST(Forms, ComingBackFromMinimisedReportsARestore)
{
    ensureqtapplication();
    int restores = 0;
    formhandlers handlers;
    handlers.restored = [&restores] { ++restores; };
    createform(0, "Orvane", handlers);
    setformgeometry(0, 10, 10, 200, 100);
    showform(0);
    minimiseform(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(restores, 0);
    restoreform(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(restores, 1);
    hideform(0);
}

} // namespace
