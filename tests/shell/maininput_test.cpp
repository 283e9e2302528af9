#include "realskin.h"
#include "skinload.h"

#include "shell/deferredactions.h"
#include "shell/maininput.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"

#include <Qt>
#include <gtest/gtest.h>

namespace
{

class maininput : public realskin
{
  protected:
    void SetUp() override
    {
        realskin::SetUp();
        openmywindow = noid;
        disarmalldeferredactions();
    }

    // A left click on the middle of a shown element, through the window's own handlers.
    static void click(const formhandlers &handlers, std::string_view name)
    {
        const auto at = pixelofelement(name);
        ASSERT_TRUE(at.has_value()) << name;
        handlers.move(at->x, at->y);
        handlers.press(mousebutton::left, at->x, at->y);
        handlers.release(mousebutton::left, at->x, at->y);
    }
};

// What the user does while the start holds the main window's input (from its
// first picture to the first minute's processing) is not lost: nothing of it
// acts meanwhile, and all of it acts once let through, in the order it came.
TEST_F(maininput, whatcomeswhiletheinputisheldactsafterwardsinitsorder)
{
    const formhandlers handlers = mainformhandlers();
    for (const bool escapelast : {true, false}) {
        SCOPED_TRACE(escapelast ? "the menu opened, then Esc" : "Esc, then the menu opened");
        openmywindow = noid;
        holdmaininput();
        if (!escapelast)
            handlers.keydown(Qt::Key_Escape, false, false);
        click(handlers, "file");
        if (escapelast)
            handlers.keydown(Qt::Key_Escape, false, false);
        EXPECT_EQ(openmywindow, noid) << "nothing acts while the input is held";
        releasemaininput();
        EXPECT_EQ(openmywindow, escapelast ? noid : mywindowid::fileoptions);
    }
    // Let through, the input acts at once again.
    openmywindow = noid;
    click(handlers, "file");
    EXPECT_EQ(openmywindow, mywindowid::fileoptions);
}

} // namespace
