// The one reset every test starts from: after a real skin load and a session's
// worth of changes in every folder, the program stands as before its first load.
#include "shell/programstate.h"

#include "bills/bills.h"
#include "calculator/equation.h"
#include "organiser/contacts.h"
#include "organiser/countdown.h"
#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "organiser/todos.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/timers.h"
#include "profiles/profileprefs.h"
#include "realskin.h"
#include "shell/deferredactions.h"
#include "shell/startup.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "skin/deferredactionids.h"
#include "skin/formpictures.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textfields.h"
#include "skin/viewids.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string>

namespace
{

// Adds nothing to realskin, so each test starts after its SetUp has really loaded the skin; the
// reset is then checked against tables a real load filled, not against tables that were empty all
// along.
class programstate : public realskin
{
};

// True when every record passes the test; an empty table passes, since std::all_of returns true on
// an empty range.
template <typename table, typename test> bool alldefault(const table &records, test isdefault)
{
    return std::all_of(records.begin(), records.end(), isdefault);
}

TEST_F(programstate, aresetputseveryfolderbackasbeforethefirstload)
{
    // Asserted first, so the test cannot pass merely because the load left the skin tables empty
    // and there was nothing to reset.
    ASSERT_GE(findskinelement("exitprogram"), 0) << "the load defined the main window";
    const std::int16_t list = findlistbox("dailyreminders");
    ASSERT_GE(list, 0);
    // Gives the list box a count and built rows, which the "list boxes free and empty" check later
    // needs to see cleared.
    addlistitem(list, 0, "09:00 dentist");
    showmywindow(mywindowid::skinchooser);
    openmywindow = mywindowid::skinchooser;
    // Together with the open window just set, this dirties window fields that the "mywindows as
    // never defined" check looks at one by one.
    mywindows[mywindowid::skinchooser].bitmapsstale = 1;
    daytable[0].daily[0].text = "dentist";
    todotable[0].text = "milk";
    personalcontacttable[0].firstname = "Ann";
    billtable[0].name = "rent";
    billtable[0].snapAbalance = 500; // freeing a bill keeps it; the reset does not
    reminderlog[0].inuse = 1;
    reminderlog[0].text = "dentist";
    calcresulttext = "42";
    calcmemory[0] = "7";
    profileoptions.drawwindowshadows = 0;
    programlocked = 1;
    currentview = view::contacts;
    quietmode = 1;
    countdowntimer.minutes = 3;
    // These lines dirty state kept outside the data tables: an armed deferred action, a running
    // timer, a remembered message box, failing file writes and a requested quit.
    scheduledeferredaction(deferredaction::completestartup, 500);
    enabletimer(programtimer::countdown, true);
    showsystemmessage("test", "a box");
    setfilewritesfail(true);
    quitapplication(0);
    // The fixture's clock source returns this member, so currentdatetime would report 1990 unless
    // the reset stops reading from it.
    clock.year = 1990;

    // Every line above must run before this call; each one sets something that one of the checks
    // below expects the reset to undo.
    resetprogramstate();

    // Each condition is evaluated into a labelled entry, so one pass can report every broken part
    // of the reset by name.
    const struct {
        const char *what;
        bool holds;
    } checks[] = {
        {"skin elements free",
         alldefault(skinelements, [](const skinelement &e) { return !e.inuse && e.name.empty(); })},
        {"mywindows as never defined", alldefault(mywindows,
                                                  [](const mywindow &m) {
                                                      // Width zero and selecteditem noid are the
                                                      // never-defined values; a field that kept a value
                                                      // from the skin load fails the check here.
                                                      return !m.defined && !m.visible && m.width == 0 &&
                                                             m.frame.empty() && m.icon.empty() && !m.bitmapsstale &&
                                                             m.selecteditem == noid && m.title.empty();
                                                  })},
        {"text fields free",
         alldefault(textfields, [](const textfield &f) { return f.name.empty() && f.tabgroup == 0; })},
        {"text items free", alldefault(textitems, [](const textitem &i) { return i.name.empty(); })},
        {"text areas free", alldefault(textareas, [](const textarea &a) { return !a.inuse && a.name.empty(); })},
        {"list boxes free and empty",
         alldefault(listboxes, [](const listbox &l) { return !l.inuse && l.count == 0 && !l.rows.built(); })},
        {"no mywindow open", openmywindow == noid && previousmywindow == noid},
        {"skin values empty",
         skinsettings[skinline::fontname].text.empty() && skinsettings[skinline::commonfontheight].number == 0},
        {"no skin images", skinimagelist.count() == 0 && skinimagesizes[imageslot::tickbox].width == 0},
        {"no window pictures", programformimage.empty() && calculatorformimage.empty() && skinbitmaps.mainview.empty()},
        {"painting not suspended", paintingsuspended == 0},
        {"no year built", daytable[0].daily[0].text.empty() && monthlengths[0] == 0},
        {"no to-dos or contacts", todotable[0].text.empty() && personalcontacttable[0].firstname.empty()},
        {"bills as never used", billtable[0].name.empty() && billtable[0].snapAbalance == 0},
        {"reminder log empty", !reminderlog[0].inuse && reminderlog[0].text.empty()},
        {"calculator cleared", calcresulttext == "0" && calcmemory[0].empty()},
        {"profile options default", profileoptions.drawwindowshadows == 1 && programlocked == 0},
        {"start-up words empty", programfolder.empty() && skincount == 0 && startuperrortext.empty()},
        {"first view", currentview == view::daily && contactsubview == noid && billlistmode == view::currentbills},
        {"no quiet mode or countdown", quietmode == 0 && countdowntimer.minutes == 0},
        {"no deferred action armed", !deferredactions[deferredaction::completestartup].active &&
                                         deferredactions[deferredaction::completestartup].period == 0},
        {"timers stopped", !timerenabled(programtimer::timeupdater) && !timerenabled(programtimer::countdown) &&
                               !timerenabled(programtimer::generalpurpose)},
        {"system clock", currentdatetime().year != 1990},
        {"no box remembered", lastsystemmessage().empty()},
    };
    // EXPECT rather than ASSERT, so one failed check does not hide the ones after it.
    for (const auto &check : checks)
        EXPECT_TRUE(check.holds) << check.what;

    // File writes work again.
    const std::filesystem::path folder = maketestfolder("programstate");
    // File writes were set to fail before the reset, so this write succeeds only if the reset
    // cleared that setting.
    EXPECT_TRUE(writefileatomic((folder / "write").string(), "x"));
    // The temporary folder is removed even when the write check fails, because an EXPECT does not
    // end the test.
    std::filesystem::remove_all(folder);

    // The quit is forgotten: an event loop runs until it is told to end.
    QEventLoop loop;
    // A zero-delay single shot fires only once exec has started running the loop, and ends the
    // loop with 7.
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    // A return value of 7 shows the loop ran until the timer ended it, and was not ended by the
    // quitapplication(0) requested before the reset.
    EXPECT_EQ(loop.exec(), 7);
}

} // namespace
