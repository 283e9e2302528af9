// The profile lock on the default skin: the padlock with and without a
// password, the unlock window's password test and the wait after repeated
// wrong tries, the idle lock driven by the test clock, and the password
// change's rules.
#include "realskin.h"

#include "profiles/password.h"
#include "profiles/profilelock.h"
#include "shell/maininput.h"
#include "shell/menucommands.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "skin/deferredactionids.h"
#include "skin/hittest.h"
#include "skin/mywindowids.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include "skinload.h"

namespace
{

void clickon(const char *name)
{
    const auto at = pixelofelement(name);
    ASSERT_TRUE(at) << "no pixel of " << name;
    programformimageMouseDown(mousebutton::left, at->x, at->y);
    programformimageMouseUp(mousebutton::left, at->x, at->y);
}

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
    editedtextfield = 0xFFFF; // typed and committed
    settextfieldtext("unlockprogrampassword", typed);
    pressedelementname = "unlockprogramok";
    unlockprogramformimageMouseUp(mousebutton::left, 0, 0);
}

std::string textitemtext(const char *name)
{
    const std::int16_t item = findtextitem(name);
    return item >= 0 ? textitems[item].text : std::string();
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
    ASSERT_TRUE(setprofilepassword("right"));
    enterlockedstate();
    const struct {
        const char *typed;
        bool opens;
        int waitafter;
    } tries[] = {
        {"wrong", false, 0}, {"wrong", false, 0}, {"wrong", false, unlocktrywaitms},
        {"wrong", false, unlocktrywaitms}, {"right", true, 0}, {"wrong", false, 0},
    };
    for (const auto &attempt : tries) {
        EXPECT_EQ(tryunlockpassword(attempt.typed), attempt.opens) << attempt.typed;
        EXPECT_EQ(unlocktrydelay(), attempt.waitafter) << wrongunlocktries;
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
    clock = {2026, 6, 15, 9, 30, 0, 0};
    timeupdatertimerTimer();
    inactivityseconds = 0;
    const auto tick = [this] {
        clock.second += 1;
        if (clock.second == 60) {
            clock.second = 0;
            clock.minute += 1;
        }
        if (clock.minute == 60) {
            clock.minute = 0;
            clock.hour += 1;
        }
        timeupdatertimerTimer();
    };
    // 29:59 of idleness: still open.
    for (int second = 0; second < 29 * 60 + 59; ++second)
        tick();
    EXPECT_EQ(programlocked, 0) << inactivityseconds;
    // A key starts the count again.
    mainformhandlers().keydown('A', false, false);
    EXPECT_EQ(inactivityseconds, 0);
    for (int second = 0; second < 29 * 60 + 59; ++second)
        tick();
    EXPECT_EQ(programlocked, 0);
    // Whole minutes are counted at the minute processing: 30:00 locks at the
    // first minute that sees it.
    for (int second = 0; second < 61 && !programlocked; ++second)
        tick();
    EXPECT_EQ(programlocked, 1);
    EXPECT_GE(inactivityseconds, 30 * 60);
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

TEST_F(profilelock, thepasswordchangeasksforthecurrentpasswordbyitsrules)
{
    ASSERT_TRUE(setprofilepassword("old"));
    profileoptions.hint = "a hint";
    struct changecase {
        const char *current, *newpassword, *confirmation, *hint, *refusal;
    };
    const changecase cases[] = {
        {"", "new", "new", "a hint", "Incorrect Current Password"},
        {"old", "new", "neu", "a hint", "Confirmation Password is different from New Password"},
        {"old", "new", "new", "a hint", ""},
        {"bad", "", "old", "other hint", "Incorrect Current Password"},
        {"old", "", "", "other hint", "Please Confirm Current Password"},
        {"old", "", "old", "other hint", ""},
        {"", "", "", "a hint", "Must Confirm Current Password to clear it"},
        {"", "", "old", "a hint", ""},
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
