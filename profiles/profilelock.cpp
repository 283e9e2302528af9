#include "profiles/profilelock.h"

#include "platform/editbox.h"
#include "platform/forms.h"
#include "platform/keys.h"
#include "profiles/fileselectorwindow.h"
#include "profiles/password.h"
#include "profiles/preferenceswindow.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "skin/drawelements.h"
#include "skin/drawmywindows.h"
#include "skin/drawtextareas.h"
#include "skin/drawtextfields.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/hittest.h"
#include "skin/imageslots.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/windowlayout.h"

#include <algorithm>
#include <utility>

namespace
{

// The lock's state, one instance that resetlockstate replaces whole.
struct profilelockstate {
    std::uint8_t wrongunlocktries = 0;
    canvas unlockbackground;
    // 1 from a skin load until the window's pictures are made, when it is first drawn.
    std::uint8_t unlockpicturesdue = 0;
    // 1 while a try waits out its delay; further presses of OK wait with it.
    std::uint8_t unlocktrypending = 0;
    // The command that asked for the unlock window and goes on once it has opened the profile.
    void (*commandafterunlock)() = nullptr;
};
profilelockstate profilelockkept;

} // namespace

std::uint8_t &wrongunlocktries = profilelockkept.wrongunlocktries;

namespace
{

constexpr int unlocktabgroup = 5;
constexpr int unlockbuttongap = 50;
constexpr int unlocktitlex = 10;
constexpr const char *unlockhead = "Profile: ";

// The elements of the main window that the lock hides and shows again.
constexpr const char *hiddenwhilelocked[] = {"edit", "saveprofile"};

canvas &unlockbackground = profilelockkept.unlockbackground;
std::uint8_t &unlockpicturesdue = profilelockkept.unlockpicturesdue;
std::uint8_t &unlocktrypending = profilelockkept.unlocktrypending;
auto &commandafterunlock = profilelockkept.commandafterunlock;

void setlockimages(std::int16_t image)
{
    if (const std::int16_t element = findskinelement("lockprogram"); element >= 0) {
        skinelements[element].image = image;
        skinelements[element].pressedimage = std::int16_t(image + 1);
    }
}

void setsearchdisabled(std::uint8_t disabled)
{
    if (const std::int16_t field = findtextfield("search"); field >= 0)
        textfields[field].disabled = disabled;
}

void setmainheight(int height)
{
    if (formexists(form::mainwindow))
        setformsize(form::mainwindow, formwidth(form::mainwindow), height);
}

void setfieldshown(const char *name, std::uint8_t shown)
{
    if (const std::int16_t field = findtextfield(name); field >= 0)
        textfields[field].shown = shown;
}

void startpasswordentry()
{
    const std::int16_t field = findtextfield("unlockprogrampassword");
    if (field < 0)
        return;
    textfields[field].text.clear();
    placeeditboxoverfield(std::uint16_t(field), 6, 0);
    seteditboxtext(form::unlock, "");
}

void wipeunlockfields()
{
    if (const std::int16_t field = findtextfield("unlockprogrampassword"); field >= 0)
        wipetext(textfields[field].text);
    if (formexists(form::unlock)) {
        std::string typed = editboxtext(form::unlock);
        wipetext(typed);
        seteditboxtext(form::unlock, "");
    }
}

void showunlockmessage(const char *text)
{
    setfieldshown("unlockprogrampassword", 0);
    setfieldshown("unlockprogrampasswordhint", 0);
    parkeditbox(form::unlock);
    if (const std::int16_t item = findtextitem("unlockprogramgeneralmessage"); item >= 0)
        textitems[item].text = text;
    showmywindow(mywindowid::unlockmessage);
}

void passwordtest()
{
    unlocktrypending = 0;
    const std::int16_t field = findtextfield("unlockprogrampassword");
    const std::string typed = field >= 0 ? textfields[field].text : std::string();
    if (tryunlockpassword(typed)) {
        closeunlockwindow();
        leavelockedstate();
        profileshost.refreshmainwindow();
        profileshost.scheduleduereminders();
        return;
    }
    showunlockmessage(incorrectpasswordtext);
    drawunlockprogramwindow();
}

// A try waits out the delay that repeated wrong tries earned.
void submitunlocktry()
{
    if (unlocktrypending)
        return;
    const int wait = unlocktrydelay();
    if (wait == 0) {
        passwordtest();
        return;
    }
    unlocktrypending = 1;
    parkeditbox(form::unlock);
    runlater(passwordtest, wait);
}

void lockprogrampress(std::int16_t)
{
    if (!programlocked) {
        enterlockedstate();
        profileshost.refreshmainwindow();
    } else {
        requestunlock();
    }
}

// "Update Profile Password".
void passwordfield(const char *name, const std::string &text)
{
    settextfieldtext(name, text);
}

void wipepasswordfields()
{
    for (const char *name :
         {"updatepasswordcurrentpassword", "updatepasswordnewpassword", "updatepasswordconfirmpassword"})
        if (const std::int16_t field = findtextfield(name); field >= 0)
            wipetext(textfields[field].text);
}

void cancelpasswordupdate()
{
    wipepasswordfields();
    hidemywindow(mywindowid::password);
    openmywindow = mywindowid::generalpreferences;
    showmywindow(mywindowid::generalpreferences);
    profileshost.refreshmainwindow();
}

void acceptpasswordupdate()
{
    const std::string refusal = validatepasswordchange();
    if (!refusal.empty()) {
        previousmywindow = mywindowid::password;
        showhighlightedmessage("Attention!", refusal, skinsettings[skinline::emphasiscolour].colour);
        profileshost.refreshmainwindow();
        return;
    }
    const std::string newpassword = textfieldtext("updatepasswordnewpassword");
    const std::string confirmation = textfieldtext("updatepasswordconfirmpassword");
    const std::string hint = textfieldtext("updatepasswordhint");
    // The password as the file holds it, to go back to when the new one
    // cannot be written: the profile never opens by a password its file lacks.
    std::string previous;
    const bool kept = passwordforfile(previous);
    const std::string previoushint = profileoptions.hint;
    bool stored = true;
    if (!newpassword.empty())
        stored = setprofilepassword(newpassword);
    else if (!confirmation.empty() && hint == profileoptions.hint)
        clearprofilepassword();
    if (stored) {
        profileoptions.hint = hint;
        optionsbackup.password = profileoptions.password;
        optionsbackup.hint = hint;
    }
    wipepasswordfields();
    hidemywindow(mywindowid::password);
    openmywindow = mywindowid::generalpreferences;
    showmywindow(mywindowid::generalpreferences);
    applyprofilenamingrule();
    // Storage out of reach (told and logged by the check): the change stays
    // in memory, and the next save that reaches the storage writes it. A
    // write that fails on reachable storage puts the old password back, the
    // one the file still holds, so that the profile never opens by a
    // password its file lacks.
    if (profilestorageready(savepath::passwordupdate) && !saveprofilepreferences(activeprofilefile)) {
        if (kept) {
            takestoredpassword(previous);
            profileoptions.hint = previoushint;
            optionsbackup.password = profileoptions.password;
            optionsbackup.hint = previoushint;
            showpreferencesinwindow();
        }
        reportsavefailure(savepath::passwordupdate);
    }
    wipetext(previous);
    profileshost.refreshmainwindow();
}

void updatepasswordrelease()
{
    openpasswordupdate();
    profileshost.refreshmainwindow();
}

// The locked File menu's items that open the file selector: the unlock is
// asked for, and the selector opens whatever its answer, so that a person
// sharing the computer reaches their own profile without the other's
// password. The unlock window comes over the selector; the profile left is
// saved first and the one loaded or made is locked by its own password.
void lockednewprofile()
{
    requestunlock();
    openfileselector(newprofiletitle);
}

void lockedloadprofile()
{
    requestunlock();
    openfileselector(loadprofiletitle);
}

} // namespace

int lockedbarsheight()
{
    const int bars = skinbitmaps.controlpanel.height();
    return bars > 0 ? bars : lockedwindowheight;
}

int lockedbandheight()
{
    // The locked File menu hangs below the bars: while it is open the band
    // reaches its foot, so that every item shows and takes its press.
    const mywindow &menu = mywindows[mywindowid::lockedfileoptions];
    if (programlocked && menu.visible)
        return std::max(lockedbarsheight(), menu.y + menu.height);
    return lockedbarsheight();
}

void fitlockedwindow()
{
    if (programlocked && formexists(form::mainwindow) && formheight(form::mainwindow) != lockedbandheight())
        setmainheight(lockedbandheight());
}

void enterlockedstate()
{
    // What the program told stands no more under the locked bars: it waits.
    waitstandingboxes();
    profileshost.closepopupforlock();
    profileshost.closecalculator();
    // A command chosen before this lock does not run at the next unlock.
    commandafterunlock = nullptr;
    setlockimages(imageslot::unlockprogram);
    programlocked = 1;
    setmainheight(lockedbandheight());
    for (const char *name : hiddenwhilelocked)
        hideskinelement(name);
    setsearchdisabled(1);
}

void leavelockedstate()
{
    setlockimages(imageslot::lockprogram);
    for (const char *name : hiddenwhilelocked)
        showskinelement(name);
    setsearchdisabled(0);
    profileshost.stopwaitingmarks();
    programlocked = 0;
    wrongunlocktries = 0;
    profileshost.resetidle();
    setmainheight(mainwindowheight);
    profileshost.settimeupdatepending();
}

void requestunlock()
{
    commandafterunlock = nullptr;
    if (!programlocked)
        return;
    if (profilehaspassword())
        profileshost.scheduleunlockwindow();
    else
        leavelockedstate();
}

bool unlockbeforecommand(void (*command)())
{
    requestunlock();
    if (!programlocked)
        return true;
    commandafterunlock = command;
    return false;
}

void unlockwindowended()
{
    void (*command)() = std::exchange(commandafterunlock, nullptr);
    if (!command || programlocked)
        return;
    command();
    // What the command opened in the main window (the exit question) shows now.
    profileshost.refreshmainwindow();
}

void lockprofileafterload()
{
    if (!profilehaspassword()) {
        leavelockedstate();
    } else if (lockonload) {
        enterlockedstate();
        profileshost.scheduleunlockwindow();
    }
    lockonload = 1;
}

bool autolockdue(int idleseconds)
{
    return !programlocked && profileoptions.autolockprofileafterinactivity != 0 &&
           idleseconds / 60 >= profileoptions.autolockinactivitydelay;
}

bool autolockifidle(int idleseconds)
{
    if (!autolockdue(idleseconds))
        return false;
    droppreferenceedits(false);
    wipepasswordfields();
    if (openmywindow != noid) {
        hidemywindow(openmywindow);
        openmywindow = noid;
    }
    closeunlockwindow();
    profileshost.closewindowsforlock();
    enterlockedstate();
    return true;
}

int unlocktrydelay()
{
    return wrongunlocktries >= freeunlocktries ? unlocktrywaitms : 0;
}

bool tryunlockpassword(const std::string &typed)
{
    if (checkprofilepassword(typed)) {
        wrongunlocktries = 0;
        return true;
    }
    if (wrongunlocktries < 255)
        ++wrongunlocktries;
    return false;
}

namespace
{

// The window's picture and its background from the skin's frame pieces. Most
// starts never show the window: made when it is first drawn, not at every
// skin load.
void buildunlockpictures()
{
    if (!std::exchange(unlockpicturesdue, std::uint8_t(0)))
        return;
    unlockprogramformimage = canvas(unlockwindowwidth, unlockwindowheight);
    unlockbackground = canvas(unlockwindowwidth, unlockwindowheight);
    canvas top, middle, bottom;
    const std::string folder = skinfolderpath(currentskinindex);
    if (!folder.empty() && readskinpicture(folder, "\\Window\\calcwindowtopsection.bmp", top) &&
        readskinpicture(folder, "\\Window\\calcwindowmidsection.bmp", middle) &&
        readskinpicture(folder, "\\Window\\calcwindowbotsection.bmp", bottom))
        composeframe(unlockbackground, top, middle, bottom);
    else
        unlockbackground.fillrect({0, 0, unlockwindowwidth, unlockwindowheight},
                                  mainparts::skincolourline(skinline::textcolour));
}

} // namespace

void buildunlockprogramwindow()
{
    using namespace mainparts;
    unlockprogramformimage = canvas();
    unlockbackground = canvas();
    unlockpicturesdue = 1;

    areawriter area = openarea(form::unlock, noid, noid, "unlockprogram", 10, 30, 2, 2, 75, 10, unlocktabgroup);
    area.fieldsshown = 0;
    area.run(unlockhead);
    area.caption("Password", 0, 0);
    area.field("unlockprogrampassword", "", 1, 0, fieldlimits{200, 25, -1, -1, 0, 1});
    area.caption("Hint", 0, 1);
    area.field("unlockprogrampasswordhint", "", 1, 1, fieldlimits{200, 40, -1, -1, 0, 0});

    const std::int16_t width = imagew(imageslot::largerectangle);
    const int y = unlockwindowheight - 25 - imageh(imageslot::largerectangle) / 2;
    const char *names[] = {"unlockprogramcancel", "unlockprogramok"};
    const char *captions[] = {"Cancel", "OK"};
    for (int k = 0; k < 2; ++k)
        addskinelement(form::unlock, noid, names[k], anchorplain,
                       centreditemposition(2, std::int16_t(k + 1), width, unlockbuttongap, unlockwindowwidth, 0),
                       std::int16_t(y), imageslot::largerectangle, noimage, 0, 1, togglepush, captions[k]);
}

void drawunlockprogramwindow()
{
    canvas &picture = unlockprogramformimage;
    if (paintingsuspended)
        return;
    buildunlockpictures();
    if (picture.empty())
        return;
    picture.draw(0, 0, unlockbackground);
    picture.font.name = skinsettings[skinline::fontname].text;
    drawformtextfields(form::unlock);
    picture.font.style = skinsettings[skinline::titlefontheight].style;
    picture.font.colour = skinsettings[skinline::titlecolour].colour;
    picture.font.height = skinsettings[skinline::titlefontheight].number;
    picture.textout(unlocktitlex, skinsettings[skinline::titley].number, "Unlock Profile");
    setlastareatextrun("unlockprogram", unlockhead + activeprofilefile + " ");
    if (const std::int16_t area = findtextarea("unlockprogram"); area >= 0)
        drawtextarea(area);
    drawmywindowelements(form::unlock, noid);
    if (mywindows[mywindowid::unlockmessage].visible)
        drawmywindow(mywindowid::unlockmessage);
    repaintform(form::unlock);
}

void openunlockwindow()
{
    // Asked for under a lock that ended before the window's turn came (a
    // profile without a password loaded meanwhile): there is nothing to unlock.
    if (!programlocked)
        return;
    settextfieldtext("unlockprogrampasswordhint", profileoptions.hint);
    setfieldshown("unlockprogrampasswordhint", 1);
    setfieldshown("unlockprogrampassword", 1);
    hidemywindow(mywindowid::unlockmessage);
    profileshost.refreshmainwindow();
    if (!formexists(form::unlock))
        return;
    setformsize(form::unlock, unlockwindowwidth, unlockwindowheight);
    moveforminside(form::unlock, formleft(form::mainwindow) + formwidth(form::mainwindow) / 2 - unlockwindowwidth / 2,
                   formtop(form::mainwindow) + 150);
    startpasswordentry();
    drawunlockprogramwindow();
    profileshost.showunlockmodal();
    focuseditbox(form::unlock);
}

void closeunlockwindow()
{
    wipeunlockfields();
    unlocktrypending = 0;
    if (editedtextfield != noid && editedtextfield < textfieldcount &&
        textfields[editedtextfield].formid == form::unlock)
        editedtextfield = noid;
    if (!formexists(form::unlock))
        return;
    parkeditbox(form::unlock);
    if (formvisible(form::unlock))
        hideform(form::unlock);
}

void unlockprogramformimageMouseDown(mousebutton button, std::int16_t x, std::int16_t y)
{
    if (button != mousebutton::left)
        return;
    pressedelementname.clear();
    if (!mywindows[mywindowid::unlockmessage].visible && !unlocktrypending)
        focusmaintextfield(form::unlock, x, y);
    getskinelementat(form::unlock, x, y, 0, pressedelementname);
    if (const std::int16_t element = findskinelement(pressedelementname);
        element >= 0 && skinelements[element].formid == form::unlock)
        skinelements[element].state = 1;
    drawunlockprogramwindow();
}

namespace
{

// The message's OK: the password is asked for again.
void dismissunlockmessage()
{
    hidemywindow(mywindowid::unlockmessage);
    setfieldshown("unlockprogrampassword", 1);
    setfieldshown("unlockprogrampasswordhint", 1);
    startpasswordentry();
    focuseditbox(form::unlock);
}

} // namespace

void unlockprogramformimageMouseUp(mousebutton, std::int16_t, std::int16_t)
{
    const std::string name = pressedelementname;
    if (const std::int16_t element = findskinelement(name);
        element >= 0 && skinelements[element].formid == form::unlock)
        skinelements[element].state = 0;
    if (name == "unlockprogramgeneralmessageok") {
        dismissunlockmessage();
    } else if (name == "unlockprogramcancel") {
        closeunlockwindow();
    } else if (name == "unlockprogramok") {
        commitedittextfield(0);
        submitunlocktry();
    }
    pressedelementname.clear();
    drawunlockprogramwindow();
}

void unlockeditboxKeyDown(std::uint16_t key)
{
    if (editedtextfield == noid || editedtextfield >= textfieldcount ||
        textfields[editedtextfield].formid != form::unlock)
        return;
    if (key == keyenter) {
        textfields[editedtextfield].text = editboxtext(form::unlock);
        parkeditbox(form::unlock);
        editedtextfield = noid;
        submitunlocktry();
    } else if (key == keyescape) {
        // As Cancel: the window closes and the profile stays locked.
        closeunlockwindow();
    }
}

void unlockFormKeyDown(std::uint16_t key)
{
    profileshost.resetidle();
    if (mywindows[mywindowid::unlockmessage].visible) {
        // Enter and Esc answer the message as its OK does.
        if (!okanswerofkey(mywindowid::unlockmessage, key).empty()) {
            dismissunlockmessage();
            drawunlockprogramwindow();
        }
        return;
    }
    if (key == keyescape && !unlocktrypending)
        closeunlockwindow();
}

formhandlers unlockformhandlers()
{
    formhandlers handlers;
    handlers.press = [](mousebutton button, int x, int y) {
        unlockprogramformimageMouseDown(button, std::int16_t(x), std::int16_t(y));
    };
    handlers.release = [](mousebutton button, int x, int y) {
        unlockprogramformimageMouseUp(button, std::int16_t(x), std::int16_t(y));
    };
    handlers.move = [](int, int) { profileshost.resetidle(); };
    handlers.keydown = [](int key, bool, bool) {
        if (const int code = virtualkeycode(key); code > 0)
            unlockFormKeyDown(std::uint16_t(code));
        else
            profileshost.resetidle();
    };
    handlers.closerequest = [] { closeunlockwindow(); };
    return handlers;
}

std::string validatepasswordchange()
{
    passwordchange typed{textfieldtext("updatepasswordcurrentpassword"), textfieldtext("updatepasswordnewpassword"),
                         textfieldtext("updatepasswordconfirmpassword"), textfieldtext("updatepasswordhint")};
    std::string refusal = checkpasswordchange(typed);
    for (std::string *text : {&typed.current, &typed.newpassword, &typed.confirmation})
        wipetext(*text);
    return refusal;
}

std::string checkpasswordchange(const passwordchange &typed)
{
    const std::string &current = typed.current;
    const std::string &newpassword = typed.newpassword;
    const std::string &confirmation = typed.confirmation;
    const std::string &hint = typed.hint;
    if (!newpassword.empty()) {
        if (!checkprofilepassword(current))
            return "Incorrect Current Password";
        if (confirmation != newpassword)
            return "Confirmation Password is different from New Password";
        return "";
    }
    if (hint != profileoptions.hint) {
        if (!checkprofilepassword(current))
            return "Incorrect Current Password";
        if (!checkprofilepassword(confirmation))
            return "Please Confirm Current Password";
        return "";
    }
    if (!checkprofilepassword(confirmation))
        return "Must Confirm Current Password to clear it";
    return "";
}

void openpasswordupdate()
{
    passwordfield("updatepasswordprofilename", activeprofilefile);
    // The current password is typed, never filled in: the record holds only its hash.
    passwordfield("updatepasswordcurrentpassword", "");
    passwordfield("updatepasswordnewpassword", "");
    passwordfield("updatepasswordconfirmpassword", "");
    passwordfield("updatepasswordhint", profileoptions.hint);
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    openmywindow = mywindowid::password;
    showmywindow(mywindowid::password);
}

void resetlockstate()
{
    profilelockkept = profilelockstate{};
}

void registerlockactions()
{
    addpressaction({"lockprogram", nullptr, pressrule::always, lockprogrampress});
    addreleaseaction({"updatepassword", releaserule::always, updatepasswordrelease});
    addreleaseaction({"cancelpasswordupdate", releaserule::always, cancelpasswordupdate});
    addreleaseaction({"acceptpasswordupdate", releaserule::always, acceptpasswordupdate});
    addmenucommand({mywindowid::lockedfileoptions, anymenucontext, "New Profile", lockednewprofile});
    addmenucommand({mywindowid::lockedfileoptions, anymenucontext, "Load Profile", lockedloadprofile});
}
