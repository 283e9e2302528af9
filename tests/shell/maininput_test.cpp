#include "realskin.h"
#include "skinload.h"

#include "shell/deferredactions.h"
#include "shell/maininput.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include <Qt>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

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
        // The reset leaves the windows' widgets as they stand: a box another
        // test left open over a field would take the keys held here.
        parkeditbox(form::mainwindow);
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
            handlers.keytyped({Qt::Key_Escape, ""});
        click(handlers, "file");
        if (escapelast)
            handlers.keytyped({Qt::Key_Escape, ""});
        EXPECT_EQ(openmywindow, noid) << "nothing acts while the input is held";
        releasemaininput();
        EXPECT_EQ(openmywindow, escapelast ? noid : mywindowid::fileoptions);
    }
    // Let through, the input acts at once again.
    openmywindow = noid;
    click(handlers, "file");
    EXPECT_EQ(openmywindow, mywindowid::fileoptions);
}

// A key held behind a held press on a text field is typed into the field that
// press opened, as it would have been had the press acted when it came; a key
// held before the press is the window's, as it was when it came.
TEST_F(maininput, akeyheldafterapressonafieldistypedintothatfield)
{
    if (!formexists(form::mainwindow))
        createform(form::mainwindow, "Orvane", mainformhandlers());
    createeditbox(form::mainwindow, maineditboxhandlers());
    const formhandlers handlers = mainformhandlers();
    struct held {
        std::string_view field;
        std::string_view before; // typed before the press
        std::string_view after;  // typed after it
    };
    // The field's first text is selected when it opens, so that the typing replaces it.
    for (const held &input : {held{"search", "", "x"}, held{"search", "", "xyz"}, held{"search", "q", "x"},
                              held{"dailyremindertext2", "", "ab"}}) {
        SCOPED_TRACE(std::string(input.field) + ": \"" + std::string(input.before) + "\", press, \"" +
                     std::string(input.after) + "\"");
        const int index = findtextfield(input.field);
        ASSERT_GE(index, 0);
        const textfield &field = textfields[index];
        ASSERT_EQ(field.text, field.initialtext);
        const auto type = [&](std::string_view letters) {
            for (const char letter : letters)
                handlers.keytyped({Qt::Key_A + (letter - 'a'), std::string(1, letter)});
        };
        holdmaininput();
        type(input.before);
        const int x = field.x + 5;
        const int y = field.y + 5;
        handlers.move(x, y);
        handlers.press(mousebutton::left, x, y);
        handlers.release(mousebutton::left, x, y);
        type(input.after);
        EXPECT_EQ(editedtextfield, noid) << "nothing acts while the input is held";
        releasemaininput();
        EXPECT_EQ(editedtextfield, index);
        EXPECT_EQ(editboxtext(form::mainwindow), input.after);
        // Left as it was for the next case.
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
    }
}

} // namespace
