// The profile lock on the default skin: the padlock with and without a
// password, the unlock window's password test and the wait after repeated
// wrong tries, the idle lock driven by the test clock, and the password
// change's rules.
#include "billsmade.h"
#include "clickon.h"
#include "eventloopwait.h"
#include "realskin.h"
#include "testfolder.h"

#include "bills/billengine.h"
#include "bills/billforms.h"
#include "bills/bills.h"
#include "bills/transactionlist.h"
#include "organiser/reminderdispatch.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderpopupcommands.h"
#include "organiser/reminderslots.h"
#include "platform/editbox.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/system.h"
#include "platform/volumes.h"
#include "profiles/fileselectorwindow.h"
#include "profiles/password.h"
#include "profiles/profilelock.h"
#include "profiles/profilesaving.h"
#include "profiles/profileshost.h"
#include "profiles/removabledrives.h"
#include "shell/keyboard.h"
#include "shell/maininput.h"
#include "shell/menucommands.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "skin/deferredactionids.h"
#include "skin/formids.h"
#include "skin/hittest.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include "programstart.h"
#include "skinload.h"

#include <filesystem>
#include <functional>

namespace
{

bool shown(const char *name)
{
    const std::int16_t element = findskinelement(name);
    return element >= 0 && skinelements[element].shown == 1;
}

bool searchdisabled()
{
    const std::int16_t field = findtextfield("search");
    return field >= 0 && textfields[field].disabled == 1;
}

// The unlock window's OK with the text typed into its password field.
void unlockwith(const std::string &typed)
{
    editedtextfield = noid; // typed and committed
    settextfieldtext("unlockprogrampassword", typed);
    pressedelementname = "unlockprogramok";
    unlockprogramformimageMouseUp(mousebutton::left, 0, 0);
}

std::string textitemtext(const char *name)
{
    const std::int16_t item = findtextitem(name);
    return item >= 0 ? textitems[item].text : std::string();
}

// The windows the lock's commands show modally, made as the program makes them.
void makelockwindows()
{
    for (const form::id window : {form::mainwindow, form::unlock, form::fileselector})
        if (!formexists(window)) {
            createform(window, "test",
                       window == form::unlock         ? unlockformhandlers()
                       : window == form::fileselector ? fileselectorhandlers()
                                                      : formhandlers{});
            if (window != form::mainwindow)
                createeditbox(window, {});
        }
}

// The file selector as a press opens it: once it shows, in its modal run,
// its mode is noted, `inside` answers what comes over it, and its Cancel
// closes it (unless `inside` already did).
struct selectorwatch {
    bool watching = false;
    std::string mode;
    std::function<void()> inside;
};
selectorwatch watchedselector;

void watchselector()
{
    if (!watchedselector.watching)
        return;
    if (!formvisible(form::fileselector)) {
        runlater(watchselector, 10);
        return;
    }
    watchedselector.watching = false;
    watchedselector.mode = textitemtext("fileselectortitle");
    if (watchedselector.inside)
        watchedselector.inside();
    if (formvisible(form::fileselector))
        closefileselector();
}

// The selector's mode that the press opened, "" when it opened none.
std::string selectoropenedby(const std::function<void()> &press, std::function<void()> inside = {})
{
    watchedselector = {true, "", std::move(inside)};
    runlater(watchselector, 10);
    press();
    watchedselector.watching = false;
    return watchedselector.mode;
}

// Deferred action 5 as the 100 ms timer runs it, and the unlock window
// answered inside its modal run: a wrong password first when asked, then the
// password, or Cancel when none is given.
void answerunlock(bool wrongfirst, const char *password)
{
    ASSERT_EQ(deferredactions[deferredaction::unlockwindow].active, 1) << "the unlock window is asked for";
    deferredactions[deferredaction::unlockwindow].active = 0;
    openunlockwindow();
    bool answered = false;
    runlater([&] {
        answered = true;
        ASSERT_TRUE(formvisible(form::unlock));
        if (wrongfirst) {
            unlockwith("wrong");
            ASSERT_EQ(mywindows[mywindowid::unlockmessage].visible, 1);
            pressedelementname = "unlockprogramgeneralmessageok";
            unlockprogramformimageMouseUp(mousebutton::left, 0, 0);
            EXPECT_EQ(programlocked, 1) << "a wrong password leaves the profile locked";
            EXPECT_EQ(promptid, prompt::none) << "and asks no exit question";
        }
        if (password) {
            unlockwith(password);
        } else {
            pressedelementname = "unlockprogramcancel";
            unlockprogramformimageMouseUp(mousebutton::left, 0, 0);
        }
    });
    ASSERT_TRUE(waitwhileeventsrun([&] { return answered && !formvisible(form::unlock); }));
}

// The locked File menu opened by a press on "file", and its item with that
// caption pressed.
void chooselockeditem(const char *caption)
{
    const formhandlers handlers = mainformhandlers();
    const auto press = [&](int x, int y) {
        handlers.move(x, y);
        handlers.press(mousebutton::left, x, y);
        handlers.release(mousebutton::left, x, y);
    };
    const mywindow &menu = mywindows[mywindowid::lockedfileoptions];
    const auto file = pixelofelement("file");
    ASSERT_TRUE(file);
    press(file->x, file->y);
    ASSERT_EQ(openmywindow, mywindowid::lockedfileoptions);
    int index = 0;
    while (index < menu.itemcount && menu.items[index] != caption)
        ++index;
    ASSERT_LT(index, menu.itemcount);
    const int height = skinsettings[skinline::menuitemheight].number;
    const int gap = skinsettings[skinline::menuitemgap].number;
    press(menu.x + menu.width / 2, menu.y + menu.firstitemy + (height + gap) * index + height / 2);
}

} // namespace

class profilelock : public realskin
{
  protected:
    void SetUp() override
    {
        realskin::SetUp();
        openmywindow = noid;
        disarmalldeferredactions();
    }
};

TEST_F(profilelock, withoutapasswordthepadlocktogglesthelockwithoutawindow)
{
    ASSERT_FALSE(profilehaspassword());
    ASSERT_EQ(programlocked, 0);
    clickon("lockprogram");
    EXPECT_EQ(programlocked, 1);
    EXPECT_FALSE(shown("edit"));
    EXPECT_FALSE(shown("saveprofile"));
    EXPECT_TRUE(searchdisabled());
    EXPECT_EQ(skinelements[findskinelement("lockprogram")].image, imageslot::unlockprogram);
    EXPECT_EQ(titlebarprofiletext().find(" (LOCKED)") != std::string::npos, true);

    clickon("lockprogram");
    EXPECT_EQ(programlocked, 0);
    EXPECT_TRUE(shown("edit"));
    EXPECT_TRUE(shown("saveprofile"));
    EXPECT_FALSE(searchdisabled());
    EXPECT_EQ(skinelements[findskinelement("lockprogram")].image, imageslot::lockprogram);
    EXPECT_EQ(deferredactions[deferredaction::unlockwindow].active, 0);
}

// Locked, the window takes nothing below its locked band, whatever size
// another program gave it: a press on a daily row there opens no editor; the
// padlock in the band still unlocks.
TEST_F(profilelock, alockedwindowtakesnopressbelowitsband)
{
    const formhandlers handlers = mainformhandlers();
    const auto row = [&] {
        handlers.press(mousebutton::left, 200, 474); // a row of the daily list
        handlers.release(mousebutton::left, 200, 474);
    };
    clickon("lockprogram");
    ASSERT_EQ(programlocked, 1);
    row();
    EXPECT_EQ(openmywindow, noid) << "a row opened under the lock";
    const auto padlock = pixelofelement("lockprogram");
    ASSERT_TRUE(padlock);
    ASSERT_LT(padlock->y, lockedwindowheight);
    handlers.press(mousebutton::left, padlock->x, padlock->y);
    handlers.release(mousebutton::left, padlock->x, padlock->y);
    EXPECT_EQ(programlocked, 0);
    // Unlocked, the same press opens the row's editor.
    row();
    EXPECT_NE(openmywindow, noid);
}

// Locked, the File menu hangs below the locked band: the window grows to
// its foot while it is open, so that each item shows and answers its press
// (with a password the unlock request: "New Profile" and "Load Profile" open
// the file selector at once, "Exit" waits for the unlock), and goes back once
// it closes.
TEST_F(profilelock, eachitemofthelockedfilemenushowsandanswersitspress)
{
    makelockwindows();
    std::vector<std::string> opened;
    setdesktopopener([&opened](const std::string &url) {
        opened.push_back(url);
        return true;
    });
    ASSERT_TRUE(setprofilepassword("pw"));
    const formhandlers handlers = mainformhandlers();
    const auto press = [&](int x, int y) {
        handlers.move(x, y);
        handlers.press(mousebutton::left, x, y);
        handlers.release(mousebutton::left, x, y);
    };
    const struct {
        const char *caption;
        bool unlockasked;
        const char *mode; // the file selector opened by the press, "" for none
        std::size_t pagesopened;
        prompt::id prompted;
    } items[] = {
        {"New Profile", true, newprofiletitle, 0, prompt::none},
        {"Load Profile", true, loadprofiletitle, 0, prompt::none},
        {"Donate", false, "", 1, prompt::none},
        {"Exit", true, "", 0, prompt::none},
    };
    const mywindow &menu = mywindows[mywindowid::lockedfileoptions];
    for (const auto &item : items) {
        SCOPED_TRACE(item.caption);
        enterlockedstate();
        disarmalldeferredactions();
        opened.clear();
        promptid = prompt::none;
        const int band = formheight(form::mainwindow);
        const auto file = pixelofelement("file");
        ASSERT_TRUE(file);
        press(file->x, file->y);
        ASSERT_EQ(openmywindow, mywindowid::lockedfileoptions);
        ASSERT_EQ(menu.itemcount, 4);
        ASSERT_GT(menu.y + menu.height, band) << "the menu hangs below the locked bars";
        EXPECT_GE(formheight(form::mainwindow), menu.y + menu.height) << "the whole menu shows";
        int index = 0;
        while (index < menu.itemcount && menu.items[index] != item.caption)
            ++index;
        ASSERT_LT(index, menu.itemcount);
        const int height = skinsettings[skinline::menuitemheight].number;
        const int gap = skinsettings[skinline::menuitemgap].number;
        const int y = menu.y + menu.firstitemy + (height + gap) * index + height / 2;
        EXPECT_EQ(selectoropenedby([&] { press(menu.x + menu.width / 2, y); }), item.mode);
        EXPECT_EQ(menu.visible, 0);
        EXPECT_EQ(formheight(form::mainwindow), band) << "the window goes back to the bars";
        EXPECT_EQ(programlocked, 1);
        EXPECT_EQ(deferredactions[deferredaction::unlockwindow].active, item.unlockasked ? 1 : 0);
        EXPECT_EQ(opened.size(), item.pagesopened);
        EXPECT_EQ(promptid, item.prompted);
    }
    setdesktopopener(nullptr);
    clearprofilepassword();
}

// Locked, "New Profile" and "Load Profile" of the File menu ask for the
// unlock and open the file selector at once, the unlock window over it: its
// password opens the profile, its Cancel (after a wrong password or not)
// leaves it locked, and either way the selector stays open to load or make a
// profile. "Exit" waits for the unlock: with the password it asks its
// question, and Cancel drops it, also at a later unlock by the padlock.
// Without a password every item goes on at once, the profile opened. The
// windows run modally, as in the program.
TEST_F(profilelock, thelockedmenusnewandloadgoontotheselectorandexitwaitsfortheunlock)
{
    makelockwindows();
    const std::filesystem::path folder = maketestfolder("lockedfilemenu");
    profilefolder = folder.string();
    const struct {
        const char *caption;
        bool password;
        bool wrongfirst;
        bool cancel;      // the unlock window's Cancel in place of the password
        const char *mode; // the selector's mode, "" for none
        prompt::id prompted;
    } items[] = {
        {"New Profile", true, false, false, newprofiletitle, prompt::none},
        {"Load Profile", true, true, false, loadprofiletitle, prompt::none},
        {"Exit", true, true, false, "", prompt::saveprofile},
        {"New Profile", true, true, true, newprofiletitle, prompt::none},
        {"Load Profile", true, false, true, loadprofiletitle, prompt::none},
        {"Exit", true, false, true, "", prompt::none},
        {"New Profile", false, false, false, newprofiletitle, prompt::none},
        {"Load Profile", false, false, false, loadprofiletitle, prompt::none},
        {"Exit", false, false, false, "", prompt::saveprofile},
    };
    for (const auto &item : items) {
        SCOPED_TRACE(std::string(item.caption) + (item.password ? " with a password" : " without one") +
                     (item.wrongfirst ? ", a wrong one first" : "") + (item.cancel ? ", cancelled" : ""));
        if (item.password)
            ASSERT_TRUE(setprofilepassword("pw"));
        else
            clearprofilepassword();
        enterlockedstate();
        disarmalldeferredactions();
        promptid = prompt::none;
        const bool opens = item.password && !item.cancel;
        if (*item.mode != '\0') {
            const auto overselector = [&] {
                if (item.password) {
                    EXPECT_EQ(programlocked, 1) << "the selector opens before the unlock";
                    answerunlock(item.wrongfirst, item.cancel ? nullptr : "pw");
                } else {
                    EXPECT_EQ(deferredactions[deferredaction::unlockwindow].active, 0);
                }
                EXPECT_TRUE(formvisible(form::fileselector)) << "the selector stays for a profile to load or make";
                EXPECT_EQ(programlocked, opens || !item.password ? 0 : 1);
            };
            EXPECT_EQ(selectoropenedby([&] { chooselockeditem(item.caption); }, overselector), item.mode);
        } else if (!item.password) {
            chooselockeditem(item.caption);
            EXPECT_EQ(deferredactions[deferredaction::unlockwindow].active, 0);
        } else {
            chooselockeditem(item.caption);
            EXPECT_EQ(programlocked, 1);
            EXPECT_EQ(promptid, prompt::none) << "the question waits for the unlock";
            answerunlock(item.wrongfirst, item.cancel ? nullptr : "pw");
            if (item.cancel) {
                EXPECT_EQ(promptid, prompt::none);
                // Unlocked later by the padlock, the profile opens with nothing chosen before.
                clickon("lockprogram");
                answerunlock(false, "pw");
                EXPECT_EQ(programlocked, 0);
                EXPECT_EQ(promptid, prompt::none);
                continue;
            }
        }
        EXPECT_EQ(programlocked, opens || !item.password ? 0 : 1);
        EXPECT_EQ(promptid, item.prompted);
        EXPECT_FALSE(formvisible(form::fileselector));
        if (openmywindow != noid)
            hidemywindow(openmywindow);
        openmywindow = noid;
        promptid = prompt::none;
    }
    EXPECT_EQ(mywindows[mywindowid::lockedfileoptions].visible, 0);
    for (const form::id window : {form::unlock, form::fileselector})
        hideform(window);
    clearprofilepassword();
    std::filesystem::remove_all(folder);
}

// A person who shares the computer reaches their own profile from the other's
// locked one: "Load Profile", Cancel at the unlock window, their profile
// chosen in the selector. The locked profile is saved first, with what it
// held unsaved, and the profile loaded is locked by its own password.
TEST_F(profilelock, fromalockedprofilethesharerloadstheirownlockedbytheirownpassword)
{
    makelockwindows();
    const std::filesystem::path folder = maketestfolder("lockedswitch");
    profilefolder = folder.string();
    datafolder = folder.string();
    tempprofileactive = 0;
    void (*const savedreload)() = profileshost.reloadprofile;
    profileshost.reloadprofile = [] { reloadskinandprofile(); };
    lastcheckstamp = {2026, 5, 15, 930};

    activeprofilefile = "theirs.pro";
    activedatafile = "theirs.d26";
    ASSERT_TRUE(setprofilepassword("their own"));
    ASSERT_TRUE(saveactiveprofilefiles());
    activeprofilefile = "mine.pro";
    activedatafile = "mine.d26";
    ASSERT_TRUE(setprofilepassword("mine"));
    ASSERT_TRUE(saveactiveprofilefiles());
    // Typed before the lock and not yet saved.
    const std::int16_t today = finddayrecord(15, 5);
    ASSERT_TRUE(setreminderattime(0, today, 1000, "Standup"));
    const auto saved = [&] {
        return readwholefile((folder / "mine.d26").string()).value_or("").find(encodefiletext("Standup")) !=
               std::string::npos;
    };
    ASSERT_FALSE(saved());
    enterlockedstate();
    disarmalldeferredactions();

    const std::string mode = selectoropenedby([] { chooselockeditem("Load Profile"); },
                                              [] {
                                                  answerunlock(false, nullptr);
                                                  settextfieldtext("filename", "theirs.pro");
                                                  pressedelementname = "acceptfileselector";
                                                  fileselectorformimageMouseUp(mousebutton::left, 0, 0);
                                              });
    EXPECT_EQ(mode, loadprofiletitle);
    EXPECT_TRUE(saved()) << "the locked profile was saved before the switch";
    EXPECT_EQ(activeprofilefile, "theirs.pro");
    EXPECT_EQ(programlocked, 1) << "locked by its own password";
    EXPECT_EQ(deferredactions[deferredaction::unlockwindow].active, 1);
    EXPECT_FALSE(checkprofilepassword("mine"));
    EXPECT_TRUE(checkprofilepassword("their own"));
    answerunlock(false, "their own");
    EXPECT_EQ(programlocked, 0);

    profileshost.reloadprofile = savedreload;
    clearprofilepassword();
    std::filesystem::remove_all(folder);
}

TEST_F(profilelock, withapasswordtheunlockwindowwaitsforthepassword)
{
    ASSERT_TRUE(setprofilepassword("Secret 1"));
    clickon("lockprogram");
    ASSERT_EQ(programlocked, 1);
    // The views cannot be reached while locked; the padlock can.
    EXPECT_FALSE(pixelofelement("dailyview"));
    clickon("lockprogram");
    EXPECT_EQ(programlocked, 1);
    EXPECT_EQ(deferredactions[deferredaction::unlockwindow].active, 1);

    openunlockwindow();
    unlockwith("secret 1"); // letter case counts
    EXPECT_EQ(programlocked, 1);
    EXPECT_EQ(mywindows[mywindowid::unlockmessage].visible, 1);
    EXPECT_EQ(textitemtext("unlockprogramgeneralmessage"), incorrectpasswordtext);

    pressedelementname = "unlockprogramgeneralmessageok";
    unlockprogramformimageMouseUp(mousebutton::left, 0, 0);
    EXPECT_EQ(mywindows[mywindowid::unlockmessage].visible, 0);
    EXPECT_EQ(textfieldtext("unlockprogrampassword"), "");

    unlockwith("Secret 1");
    EXPECT_EQ(programlocked, 0);
    EXPECT_EQ(textfieldtext("unlockprogrampassword"), "") << "the typed password stays in the field";
    EXPECT_EQ(deferredactions[deferredaction::duereminders].active, 1);
}

TEST_F(profilelock, afterthreewrongtriesinaroweachfurthertrywaitstwoseconds)
{
    // Without a password only the empty text opens: the count is the same
    // as with one, without the cost of the hash.
    ASSERT_FALSE(profilehaspassword());
    enterlockedstate();
    const struct {
        const char *typed;
        bool opens;
        int waitafter;
    } tries[] = {
        {"wrong", false, 0}, {"wrong", false, 0}, {"wrong", false, unlocktrywaitms}, {"wrong", false, unlocktrywaitms},
        {"", true, 0},       {"wrong", false, 0},
    };
    for (const auto &attempt : tries) {
        EXPECT_EQ(tryunlockpassword(attempt.typed), attempt.opens) << attempt.typed;
        EXPECT_EQ(unlocktrydelay(), attempt.waitafter) << int(wrongunlocktries);
    }
}

TEST_F(profilelock, aloadlocksaprofilewithapasswordandleavesoneswithoutunlocked)
{
    enterlockedstate();
    lockonload = 1;
    lockprofileafterload();
    EXPECT_EQ(programlocked, 0) << "a profile without a password opens at once";

    ASSERT_TRUE(setprofilepassword("pw"));
    lockonload = 1;
    lockprofileafterload();
    EXPECT_EQ(programlocked, 1);
    EXPECT_EQ(deferredactions[deferredaction::unlockwindow].active, 1);

    // A skin change clears the word: the state stays as it was.
    leavelockedstate();
    disarmalldeferredactions();
    lockonload = 0;
    lockprofileafterload();
    EXPECT_EQ(programlocked, 0);
    EXPECT_EQ(lockonload, 1);
}

TEST_F(profilelock, theidlelockcomesatthechosenwholeminuteandactivitydelaysit)
{
    profileoptions.autolockprofileafterinactivity = 1;
    profileoptions.autolockinactivitydelay = 30;
    // Each tick counts one idle second; the minute processing looks at them.
    const auto tickat = [this](int hour, int minute, int second) {
        clock = {2026, 6, 15, hour, minute, second, 0};
        timeupdatertimerTimer();
    };
    tickat(9, 58, 58);
    inactivityseconds = 29 * 60 + 57;
    tickat(9, 58, 59);
    tickat(9, 59, 0); // a minute processed at 29:59 of idleness
    EXPECT_EQ(inactivityseconds, 29 * 60 + 59);
    EXPECT_EQ(programlocked, 0);

    // A key starts the count again.
    mainformhandlers().keytyped({Qt::Key_A, "a"});
    EXPECT_EQ(inactivityseconds, 0);
    tickat(9, 59, 1);
    EXPECT_EQ(programlocked, 0);

    inactivityseconds = 29 * 60 + 57;
    tickat(9, 59, 58);
    tickat(9, 59, 59);
    EXPECT_EQ(programlocked, 0) << "no minute processed yet";
    tickat(10, 0, 0); // 30:00
    EXPECT_EQ(programlocked, 1);
    EXPECT_EQ(deferredactions[deferredaction::unlockwindow].active, 0) << "the idle lock opens no window";
}

TEST_F(profilelock, theidlelockdropsanopenpreferencewindowsedits)
{
    profileoptions.autolockprofileafterinactivity = 1;
    profileoptions.autolockinactivitydelay = 1;
    processmenuitem(mywindowid::fileoptions, 0, "Preferences");
    ASSERT_EQ(openmywindow, mywindowid::generalpreferences);
    skinelements[findskinelement("keeporvaneontop")].state = 1;
    EXPECT_FALSE(autolockifidle(59));
    EXPECT_TRUE(autolockifidle(60));
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(mywindows[mywindowid::generalpreferences].visible, 0);
    EXPECT_EQ(skinelements[findskinelement("keeporvaneontop")].state, 0);
    EXPECT_EQ(profileoptions.keeporvaneontop, 0);
    EXPECT_FALSE(autolockifidle(3600)) << "a locked profile is not locked again";
}

// Show and Paid on a pop-up lead to their item while the profile is locked
// too: with a password the unlock window is asked for and the user lands
// there once unlocked; without one the lock ends at once. Nothing typed under
// the lock reaches the payment.
TEST_F(profilelock, showandpaidonapopupwhilelockedaskfortheunlockandleadthere)
{
    const std::int16_t record = finddayrecord(15, 5);
    ASSERT_NE(record, nodayrecord);
    daytable[record].daily[2] = dailyreminder{.time = 930, .text = "Dentist"};
    bill &power = billtable[0];
    power.inuse = 1;
    power.name = "Power";
    power.billtype = payasyougobill;
    power.currentbalance = 50 * moneyscale;
    power.duedate = {15, 5, 2026};
    struct lockcase {
        const char *word;
        bool password;
        std::int16_t kind;
        view::id view;
        mywindowid::id box;
    };
    const lockcase cases[] = {
        {"reminderpopupshoworvane", true, dailyreminderkind, view::daily, noid},
        {"reminderpopupshoworvane", false, dailyreminderkind, view::daily, noid},
        {"reminderpopuppaidbill", true, billreminderkind, view::transactions, mywindowid::transactioneditor},
        {"reminderpopuppaidbill", false, billreminderkind, view::transactions, mywindowid::transactioneditor},
    };
    for (const lockcase &c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.password ? " with a password" : " without one"));
        if (c.password)
            ASSERT_TRUE(setprofilepassword("Secret 1"));
        else
            clearprofilepassword();
        hidemainviewelements(currentview);
        currentview = view::todos;
        showmainview(view::todos);
        disarmalldeferredactions();
        enterlockedstate();
        reminderpopup &entry = reminderlog[3];
        entry = reminderpopup{.kind = c.kind,
                              .item = std::int16_t(c.kind == billreminderkind ? 0 : 2),
                              .day = 15,
                              .month = 5,
                              .time = std::int16_t(c.kind == dailyreminderkind ? 930 : 0),
                              .state = reminderurgent,
                              .text = c.kind == dailyreminderkind ? "Dentist" : "Power $50",
                              .inuse = 1,
                              .active = 1};
        choosepopupentry(3);
        currentpopupcopy = entry;
        popupstarted();
        reminderpopupcommand(c.word);

        EXPECT_EQ(programlocked, c.password ? 1 : 0);
        EXPECT_EQ(deferredactions[deferredaction::unlockwindow].active, c.password ? 1 : 0);
        EXPECT_EQ(currentview, c.view) << "where the button leads";
        EXPECT_EQ(openmywindow, c.box);
        if (c.box == mywindowid::transactioneditor) {
            EXPECT_EQ(editedtextfield == noid, c.password) << "the amount takes typing only when unlocked";
            // The balance in its shortest form, as the pop-up's Paid gives it.
            EXPECT_EQ(textfieldtext("transactionpaymentamount"), "50");
        }
        if (openmywindow != noid)
            hidemywindow(openmywindow);
        openmywindow = noid;
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
        leavelockedstate();
        clearreminderlog();
    }
}

TEST_F(profilelock, thepasswordchangeasksforthecurrentpasswordbyitsrules)
{
    // The rules are the same with or without a password; without one the
    // current password is the empty text, and no hash slows the table down.
    ASSERT_FALSE(profilehaspassword());
    profileoptions.hint = "a hint";
    struct changecase {
        const char *current, *newpassword, *confirmation, *hint, *refusal;
    };
    const changecase cases[] = {
        {"guess", "new", "new", "a hint", "Incorrect Current Password"},
        {"", "new", "neu", "a hint", "Confirmation Password is different from New Password"},
        {"", "new", "new", "a hint", ""},
        {"guess", "", "", "other hint", "Incorrect Current Password"},
        {"", "", "guess", "other hint", "Please Confirm Current Password"},
        {"", "", "", "other hint", ""},
        {"guess", "", "guess", "a hint", "Must Confirm Current Password to clear it"},
        {"guess", "", "", "a hint", ""},
    };
    for (const changecase &c : cases) {
        openpasswordupdate();
        EXPECT_EQ(textfieldtext("updatepasswordcurrentpassword"), "") << "the current password is typed, never filled";
        EXPECT_EQ(textfieldtext("updatepasswordhint"), "a hint");
        settextfieldtext("updatepasswordcurrentpassword", c.current);
        settextfieldtext("updatepasswordnewpassword", c.newpassword);
        settextfieldtext("updatepasswordconfirmpassword", c.confirmation);
        settextfieldtext("updatepasswordhint", c.hint);
        EXPECT_EQ(validatepasswordchange(), c.refusal) << c.current << "/" << c.newpassword << "/" << c.confirmation;
    }
}

// A refused change is told in the emphasis colour, bold; the message's OK
// puts the text's own look back and returns to the password window.
TEST_F(profilelock, arefusedpasswordchangeishighlightedandokputsthelookback)
{
    const std::int16_t item = findtextitem("generalmessage");
    ASSERT_GE(item, 0);
    const std::uint32_t colour = textitems[item].colour;
    const std::uint8_t style = textitems[item].fontstyle;
    ASSERT_NE(colour, skinsettings[skinline::emphasiscolour].colour) << "the highlight must be seen";
    openpasswordupdate();
    settextfieldtext("updatepasswordnewpassword", "new");
    settextfieldtext("updatepasswordconfirmpassword", "neu");
    clickon("acceptpasswordupdate");
    ASSERT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(textitemtext("generalmessage"), "Confirmation Password is different from New Password");
    EXPECT_EQ(textitems[item].colour, skinsettings[skinline::emphasiscolour].colour);
    EXPECT_EQ(textitems[item].fontstyle, fontbold);
    clickon("generalmessagewindowok");
    EXPECT_EQ(openmywindow, mywindowid::password);
    EXPECT_EQ(textitems[item].colour, colour);
    EXPECT_EQ(textitems[item].fontstyle, style);
}

TEST_F(profilelock, anacceptedpasswordchangetakeseffectforthenextunlock)
{
    openpasswordupdate();
    settextfieldtext("updatepasswordnewpassword", "fresh");
    settextfieldtext("updatepasswordconfirmpassword", "fresh");
    settextfieldtext("updatepasswordhint", "new hint");
    pressedelementname = "acceptpasswordupdate";
    clickon("acceptpasswordupdate");
    EXPECT_TRUE(checkprofilepassword("fresh"));
    EXPECT_EQ(profileoptions.hint, "new hint");
    EXPECT_EQ(optionsbackup.password, profileoptions.password) << "a later Cancel keeps the new password";
    EXPECT_EQ(openmywindow, mywindowid::generalpreferences);
    EXPECT_EQ(textfieldtext("updatepasswordnewpassword"), "") << "password fields are emptied on close";

    // Clearing: the current password confirmed, the hint unchanged.
    openpasswordupdate();
    settextfieldtext("updatepasswordconfirmpassword", "fresh");
    clickon("acceptpasswordupdate");
    EXPECT_FALSE(profilehaspassword());
}

TEST_F(profilelock, enteranswerstheincorrectpasswordmessageandescleaveslocked)
{
    ASSERT_TRUE(setprofilepassword("Secret 1"));
    clickon("lockprogram");
    ASSERT_EQ(programlocked, 1);
    for (const std::uint16_t key : {keyenter, keyescape}) {
        openunlockwindow();
        unlockwith("guess");
        ASSERT_EQ(mywindows[mywindowid::unlockmessage].visible, 1);
        // With the message up the password box is put away: the key reaches the window.
        unlockFormKeyDown(key);
        EXPECT_EQ(mywindows[mywindowid::unlockmessage].visible, 0) << key;
        EXPECT_EQ(editedtextfield, findtextfield("unlockprogrampassword")) << "the password is asked for again";
        EXPECT_EQ(programlocked, 1);
    }
    // Esc without a message is the window's Cancel, in its password box or on the window.
    unlockeditboxKeyDown(keyescape);
    EXPECT_EQ(editedtextfield, noid);
    EXPECT_EQ(programlocked, 1);
    openunlockwindow();
    parkeditbox(form::unlock);
    unlockFormKeyDown(keyescape);
    EXPECT_EQ(programlocked, 1);
    EXPECT_EQ(textfieldtext("unlockprogrampassword"), "");
}

namespace
{

// A card at 30 % from 1 January, first paid on the 2nd, made as the New Bill
// editor makes it, then charged as a file brings a charge: the slot, or -1.
std::int16_t newcard(const char *name, money charged)
{
    newbillform form;
    form.name = name;
    form.amount = "500.00";
    form.receivedyear = form.paymentyear = "2026";
    form.creditlimit = "2000.00";
    form.interestrate = "30";
    form.payasyougo = 0;
    form.regular = form.monthly = form.compound = form.percent = 1;
    form.received = {1, 0};
    form.payment = {2, 0};
    const billdate today{std::int16_t(currentdate.todayday), std::int16_t(currentdate.todaymonth),
                         std::int16_t(currentdate.todayyear)};
    const std::int16_t slot = newbillfromform(form, today);
    if (slot < 0)
        return -1;
    transaction charge;
    billengineresult result;
    charge.date = {1, 0, 2026};
    charge.transactiontype = interestchargetransaction;
    charge.amount = charged;
    charge.details = "Up";
    return storebilltransaction(billtable[slot], charge, today, result) == storeoutcome::stored ? slot : -1;
}

// The bill's list filled with small charges of January, leaving so many
// slots free: the next replay finds the list almost full.
void fillentries(bill &record, int free)
{
    for (int slot = 0; countfreetransactionslots(record) > free && slot < transactioncount; ++slot) {
        if (!record.transactions[slot].details.empty())
            continue;
        transaction &entry = record.transactions[slot];
        entry.date = {std::int16_t(1 + slot % 28), 0, 2026};
        entry.transactiontype = interestchargetransaction;
        entry.amount = moneyscale;
        entry.details = "Cup " + std::to_string(slot);
    }
    sortbilltransactions(record);
}

bool barsanswer()
{
    for (const char *name : {"lockprogram", "file", "minimiseprogram", "exitprogram"}) {
        const auto at = pixelofelement(name);
        std::string hit;
        if (at)
            getskinelementat(form::mainwindow, at->x, at->y, 0, hit);
        if (hit != name)
            return false;
    }
    return true;
}

std::string openboxtitle()
{
    return openmywindow == noid ? std::string("<none>") : mywindows[openmywindow].title;
}

} // namespace

// What the program raises by itself while the profile is locked would stand
// under the locked bars, unseen, and take every press. Each box waits: the
// padlock, File, minimise and close answer meanwhile, and the unlock
// window's Cancel leaves it waiting. Once the password opens the profile, it
// opens at the next second (not over a box the user opened first), is
// answered as ever, and nothing more comes; a new day's greeting comes too.
TEST_F(profilelock, aboxraisedbyitselfwhilelockedwaitsfortheunlock)
{
    const std::filesystem::path folder = maketestfolder("lockedboxes");
    datafolder = profilefolder = folder.string();
    static std::vector<mountedvolume> volumes;
    volumes = {{"/", "root", false}};
    setvolumesource([] { return volumes; });
    recordvolumes();
    setdesktopopener([](const std::string &) { return false; });
    // One second's tick on 31 January (day 31) or 1 February (day 1).
    const auto tick = [this](int day, int hour, int minute, int second = 0) {
        clock = {2026, day == 31 ? 1 : 2, day, hour, minute, second, 0};
        timeupdatertimerTimer();
    };
    const struct {
        const char *what;
        std::function<void()> prepare; // before the lock
        std::function<void()> raise;   // under it
        std::string title;
        prompt::id question;
    } boxes[] = {
        {"a new day's bill past what money holds", [] { ASSERT_GE(newcard("Edge", 899999999999500 * moneyscale), 0); },
         [&tick] { tick(1, 0, 0); }, "\"Edge\" stays as it was", prompt::none},
        {"a new day's bill list almost full",
         [] {
             const std::int16_t card = newcard("Cups", 100 * moneyscale);
             ASSERT_GE(card, 0);
             fillentries(billtable[card], 30);
         },
         [&tick] { tick(1, 0, 0); }, "Transaction Limit Almost Reached", prompt::purgetransactions},
        {"the autosave's refused write",
         [&folder] {
             ASSERT_TRUE(writefileatomic((folder / "home.pro").string(), "1.11\r\n"));
             tempprofileactive = 0;
             activeprofilefile = "home.pro";
             activedatafile = "home.d26";
             profileoptions.autosaveprofile = 1;
             profileoptions.autosaveinterval = 5;
         },
         [&tick] {
             autosaveseconds = 600;
             setfilewritesfail(true);
             tick(31, 23, 59);
             setfilewritesfail(false);
         },
         savefailedtitle, prompt::none},
        {"a drive put in with a profile",
         [&folder] { std::filesystem::create_directories(folder / "stick" / "orvane"); },
         [&folder, &tick] {
             ASSERT_TRUE(writefileatomic((folder / "stick" / "orvane" / "away.pro").string(), "x"));
             volumes.push_back({(folder / "stick").string(), "STICK", true});
             tick(31, 23, 58, 30);
         },
         removablemediatitle, prompt::removabledriveprofile},
        {"the desktop's late answer", [] {}, [&folder] { locatefolder(folder.string()); }, locateerrortitle,
         prompt::none},
    };
    ASSERT_TRUE(setprofilepassword("Secret 1"));
    for (const auto &box : boxes) {
        SCOPED_TRACE(box.what);
        clearbills();
        tempprofileactive = 1;
        profileoptions.autosaveprofile = 0;
        clock = {2026, 1, 31, 23, 58, 0, 0};
        startminuteprocessing();
        ASSERT_NO_FATAL_FAILURE(box.prepare());
        clickon("lockprogram");
        ASSERT_EQ(programlocked, 1);
        box.raise();
        tick(1, 0, 1);
        EXPECT_EQ(openmywindow, noid) << "under the bars: " << openboxtitle();
        EXPECT_TRUE(barsanswer());
        clickon("file");
        EXPECT_EQ(openmywindow, mywindowid::lockedfileoptions);
        FormKeyDown(keyescape);
        EXPECT_EQ(openmywindow, noid);
        // The padlock asks for the password; Cancel leaves the box waiting.
        clickon("lockprogram");
        EXPECT_EQ(deferredactions[deferredaction::unlockwindow].active, 1);
        disarmalldeferredactions();
        pressedelementname = "unlockprogramcancel";
        unlockprogramformimageMouseUp(mousebutton::left, 0, 0);
        tick(1, 0, 2);
        EXPECT_EQ(openmywindow, noid) << openboxtitle();
        EXPECT_TRUE(barsanswer());

        unlockwith("Secret 1");
        ASSERT_EQ(programlocked, 0);
        // A box the user opens first is left alone.
        clickon("file");
        ASSERT_EQ(openmywindow, mywindowid::fileoptions);
        tick(1, 0, 2, 10);
        EXPECT_EQ(openmywindow, mywindowid::fileoptions);
        FormKeyDown(keyescape);
        tick(1, 0, 2, 11);
        EXPECT_EQ(openboxtitle().substr(0, box.title.size()), box.title);
        if (box.question == prompt::none) {
            EXPECT_EQ(openmywindow, mywindowid::generalmessage);
            FormKeyDown(keyenter);
        } else {
            EXPECT_EQ(openmywindow, mywindowid::prompt);
            EXPECT_EQ(promptid, box.question);
            clickon("promptwindowno");
        }
        EXPECT_EQ(openmywindow, noid);
        tick(1, 0, 2, 12);
        EXPECT_EQ(openmywindow, noid) << "more came: " << openboxtitle();
        EXPECT_FALSE(boxeswaiting());
        EXPECT_EQ(deferredactions[deferredaction::newdaygreeting].active, 1) << "the new day's greeting comes too";
        disarmalldeferredactions();
        newdaygreetingpending = 0;
    }
    clearprofilepassword();
    clearbills();
    tempprofileactive = 1;
    profileoptions.autosaveprofile = 0;
    setdesktopopener(nullptr);
    setvolumesource(nullptr);
    std::filesystem::remove_all(folder);
}

// A message or question standing alone in the main window when the lock
// comes (the new year's setup locks over a new day's message, a profile
// loaded locks by its password) waits with the boxes raised under the lock:
// once unlocked, the question comes first, as it was raised, then the
// message that stood over it. A skin applied keeps what waits; another
// profile loaded forgets it, which was the last profile's to read.
TEST_F(profilelock, aboxstandingwhenthelockcomeswaitstooandaloadedprofileforgetsit)
{
    startminuteprocessing();
    const auto tick = [this](int second) {
        clock.second = second;
        timeupdatertimerTimer();
    };
    showpromptmessage("Transaction Limit Almost Reached (377/400)", "Save & Purge old transactions now?",
                      prompt::purgetransactions);
    showgeneralmessage("\"Edge\" stays as it was", "A new day would take its balance beyond what can be kept", 1);
    enterlockedstate();
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(mywindows[mywindowid::prompt].visible, 0);
    EXPECT_EQ(mywindows[mywindowid::generalmessage].visible, 0);
    EXPECT_TRUE(barsanswer());
    tick(1);
    EXPECT_EQ(openmywindow, noid);
    leavelockedstate();
    tick(2);
    EXPECT_EQ(openboxtitle(), "Transaction Limit Almost Reached (377/400)");
    EXPECT_EQ(promptid, prompt::purgetransactions);
    clickon("promptwindowno");
    tick(3);
    EXPECT_EQ(openboxtitle(), "\"Edge\" stays as it was");
    FormKeyDown(keyenter);
    tick(4);
    EXPECT_EQ(openmywindow, noid);

    enterlockedstate();
    showgeneralmessage(savefailedtitle, "The profile could not be saved", 1);
    ASSERT_TRUE(boxeswaiting());
    lockonload = 0; // as a skin applied leaves it
    reloadskinandprofile();
    EXPECT_TRUE(boxeswaiting()) << "a skin applied drops what waits";
    enterlockedstate();
    lockonload = 1;
    reloadskinandprofile();
    EXPECT_FALSE(boxeswaiting()) << "another profile was told the last one's message";
    tick(5);
    EXPECT_EQ(openmywindow, noid);
}
