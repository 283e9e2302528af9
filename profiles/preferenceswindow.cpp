/*
 * Runs the preference pages. On opening, it backs up the profile's options, the start-up choices
 * and the installed event packs, then writes the live values into the controls. Apply reads the
 * controls back into the live records and saves the files; Cancel and the other ways of closing
 * copy the backup back instead. Three tables of member pointers pair each control's element name
 * with its options field, so filling and reading walk the same lists. The backup must be taken
 * before the controls are filled and again after each accept, because every restore returns to it.
 */
#include "profiles/preferenceswindow.h"

#include "organiser/eventpacks.h"
#include "organiser/eventselector.h"
#include "organiser/repeatwindow.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/system.h"
#include "profiles/autostart.h"
#include "profiles/editions.h"
#include "profiles/globalprefs.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/profileshost.h"
#include "skin/elementactions.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"

#include <charconv>
#include <utility>

// Holds what survives while the pages are open: the backup and the autostart failure flag.
// preferencesbackup and autostartfailed are references into it.
preferenceswindowstate preferenceswindowkept;
preferencesbackupset &preferencesbackup = preferenceswindowkept.preferencesbackup;

void resetpreferenceswindowstate()
{
    // Assigns a fresh state into the same object, so the reference aliases see the reset values
    // without being rebound.
    preferenceswindowkept = preferenceswindowstate{};
}

namespace
{

// Pairs a check box's element name with the options flag it shows. The same row serves both for
// filling the box and for reading it back.
struct flagcontrol {
    const char *name;
    std::uint8_t options::*flag;
};

// Lists the 22 flags of options. A new flag needs a row here and a check box of the same name in
// the preference definitions.
constexpr flagcontrol flagcontrols[] = {
    {"showcontactbirthdays", &options::showcontactbirthdays},
    {"showsevendaybillreminders", &options::showsevendaybillreminders},
    {"usegeneralasrandom", &options::usegeneralasrandom},
    {"usebillsasrandom", &options::usebillsasrandom},
    {"usetodosasrandom", &options::usetodosasrandom},
    {"usepersonalcontactsasrandom", &options::usepersonalcontactsasrandom},
    {"repeatremindersound", &options::repeatremindersound},
    {"playnormalsound", &options::playnormalsound},
    {"playurgentsound", &options::playurgentsound},
    {"playhighprioritysound", &options::playhighprioritysound},
    {"playrandomsound", &options::playrandomsound},
    {"playtimersound", &options::playtimersound},
    {"showremindersiflocked", &options::showremindersiflocked},
    {"switchtogeneralview", &options::switchtogeneralview},
    {"autosaveprofile", &options::autosaveprofile},
    {"displaymilitarytime", &options::displaymilitarytime},
    {"autolockprogramatusertime", &options::autolockprogramatusertime},
    {"autolockprofileafterinactivity", &options::autolockprofileafterinactivity},
    {"deletetodoitemonfirstclick", &options::deletetodoitemonfirstclick},
    {"keeporvaneontop", &options::keeporvaneontop},
    {"drawwindowshadows", &options::drawwindowshadows},
    {"showfullcontactinfo", &options::showfullcontactinfo},
};

// Only numbers whose field holds the stored value unchanged. autolocktime, maxsearchresults and
// randomfrequency are converted separately.
struct numbercontrol {
    const char *name;
    std::int16_t options::*number;
};

constexpr numbercontrol numbercontrols[] = {
    {"dailypreevent", &options::dailypreevent},
    {"generalpreevent", &options::generalpreevent},
    {"billspreevent", &options::billspreevent},
    {"dailysnoozedelay", &options::dailysnoozedelay},
    {"generalsnoozedelay", &options::generalsnoozedelay},
    {"billssnoozedelay", &options::billssnoozedelay},
    {"priorityreminderpreevent", &options::priorityreminderpreevent},
    {"remindersounddelay", &options::remindersounddelay},
    {"autosaveinterval", &options::autosaveinterval},
    {"autolockinactivitydelay", &options::autolockinactivitydelay},
};

struct soundcontrol {
    const char *name;
    std::string options::*sound;
};

constexpr soundcontrol soundcontrols[] = {
    {"normalsound", &options::normalsound},
    {"urgentsound", &options::urgentsound},
    {"highprioritysound", &options::highprioritysound},
    {"randomsound", &options::randomsound},
    {"timersound", &options::timersound},
};

// Index k matches the randomfrequency value k, so box 2 ("Sometimes") stands for 2.
constexpr const char *randomfrequencyboxes[] = {"genrandomnever", "genrandomrarely", "genrandomsometimes",
                                                "genrandomoften"};

bool &autostartfailed = preferenceswindowkept.autostartfailed;

// The password window is left out, so preferenceswindowopen does not count it.
constexpr std::uint16_t preferencepages[] = {mywindowid::globalpreferences, mywindowid::reminderpreferences,
                                             mywindowid::generalpreferences};

void setticked(const char *name, bool ticked)
{
    // A name with no element is ignored. runonstartup, for instance, is defined only in the
    // desktop edition.
    if (const std::int16_t element = findskinelement(name); element >= 0)
        skinelements[element].state = ticked ? 1 : 0;
}

bool ticked(const char *name)
{
    // An absent element reads as unticked.
    const std::int16_t element = findskinelement(name);
    return element >= 0 && skinelements[element].state != 0;
}

void setcaption(const char *name, const std::string &caption)
{
    if (const std::int16_t element = findskinelement(name); element >= 0)
        skinelements[element].caption = caption;
}

std::string caption(const char *name)
{
    const std::int16_t element = findskinelement(name);
    // An absent element reads as an empty caption.
    return element >= 0 ? skinelements[element].caption : std::string();
}

// A number field's value; the field's bounds were checked when it was typed.
bool fieldnumber(const char *name, std::int16_t &value)
{
    const std::string text = textfieldtext(name);
    int parsed = 0;
    // Fails on empty text, on trailing characters ("12a"), on a minus sign and on anything above
    // 32767. On failure value is left untouched, so the caller's option keeps its old number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < 0 || parsed > 32767)
        return false;
    value = std::int16_t(parsed);
    return true;
}

void setstates(std::initializer_list<std::pair<const char *, int>> states)
{
    for (const auto &[name, state] : states)
        setticked(name, state != 0);
}

// Hides whichever page is showing before the new one is recorded as open, so only one page is
// visible at a time.
void switchpage(mywindowid::id page)
{
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    openmywindow = page;
    showmywindow(page);
}

// The pressed element is not needed; the target page is fixed.
void toglobal(std::int16_t)
{
    setstates({{"globalpreferencesglobal", 1}, {"globalpreferencesprofile", 0}});
    switchpage(mywindowid::globalpreferences);
}

void togeneral(std::int16_t)
{
    setstates({{"profilepreferencesgeneralglobal", 0},
               {"profilepreferencesgeneralprofile", 1},
               {"profilepreferencesgeneralreminders", 0},
               {"profilepreferencesgeneralgeneral", 1}});
    switchpage(mywindowid::generalpreferences);
}

void toreminders(std::int16_t)
{
    setstates({{"profilepreferencesremindersglobal", 0},
               {"profilepreferencesremindersprofile", 1},
               {"profilepreferencesremindersreminders", 1},
               {"profilepreferencesremindersgeneral", 0}});
    switchpage(mywindowid::reminderpreferences);
}

void searchresultspair(std::int16_t element)
{
    // Both options share this action; the pressed element decides which one is ticked. Pressing
    // shownumsearchresults unticks showallsearchresults.
    const bool all = findskinelement("showallsearchresults") == element;
    setticked("showallsearchresults", all);
    setticked("shownumsearchresults", !all);
}

// Copies the whole options record, the start-up profile and the installed event packs. The AM/PM
// caption is copied too, because that choice lives only in the button until it is applied.
void takebackup()
{
    optionsbackup = profileoptions;
    preferencesbackup.startupprofilefolder = startupprofilefolder;
    preferencesbackup.startupprofilefile = startupprofilefile;
    preferencesbackup.autolockampm = caption("autolockampm");
    preferencesbackup.installedeventpacks.clear();
    for (const std::string &pack : installedeventpacks)
        preferencesbackup.installedeventpacks.push_back(pack);
}

// Leaves no page open and no previous window recorded.
void closeopenpage()
{
    previousmywindow = noid;
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    openmywindow = noid;
}

void releasecancel()
{
    cancelpreferences();
    profileshost.refreshmainwindow();
}

// "Select" beside "Special Events": the event manager over the page, which
// comes back when it closes; the packs chosen count once the page's OK is pressed.
void releaseselectspecialevents()
{
    ignoreprofileskin = 0;
    // Opens the event selector over the page that is currently open.
    openeventselectorover(openmywindow);
    profileshost.refreshmainwindow();
}

// "Locate" beside the start-up profile: its folder in the file manager.
void releaselocatestartupprofile()
{
    locatefolder(startupprofilefolder);
}

void releaseaccept()
{
    acceptpreferences();
    profileshost.refreshmainwindow();
}

} // namespace

void showpreferencesinwindow()
{
    settextfieldtext("startupprofile", startupprofilefile);
    if (isdesktopedition())
        setticked("runonstartup", runonstartuppreference != 0);
    setticked("minimisetotray", minimisetotray != 0);
    for (const flagcontrol &control : flagcontrols)
        setticked(control.name, profileoptions.*control.flag != 0);
    // The stored value 499 ticks "Show All" and puts 499 in the count field.
    const bool all = profileoptions.maxsearchresults == showallsearchresults;
    setticked("showallsearchresults", all);
    setticked("shownumsearchresults", !all);
    settextfieldtext("maxsearchresults", std::to_string(all ? showallsearchresults : profileoptions.maxsearchresults));
    for (const numbercontrol &control : numbercontrols)
        settextfieldtext(control.name, std::to_string(profileoptions.*control.number));
    for (int k = 0; k < 4; ++k)
        setticked(randomfrequencyboxes[k], profileoptions.randomfrequency == k);
    for (const soundcontrol &control : soundcontrols)
        settextfieldtext(control.name, profileoptions.*control.sound);
    settextfieldtext("updatepasswordprofilename", activeprofilefile);
    settextfieldtext("updatepasswordhint", profileoptions.hint);
    // Splits HHMM into a 12-hour display: 1700 gives hour 17, shown as 5 with PM.
    const int hour = profileoptions.autolocktime / 100;
    settextfieldtext("autolocktime", std::to_string(hour > 12 ? hour - 12 : hour));
    setcaption("autolockampm", hour > 12 ? "PM" : "AM");
    // The search's scope and the log's filters are the user's choices and stay
    // as they were left; the Advanced Copy window starts again from its defaults.
    resetrepeatwindow();
    resetignorewindow();
}

// Each value that fails its check (a bad number, an out-of-range hour or count, a sound name that
// is not plain) leaves the live option as it was.
void applypreferencesfromwindow()
{
    startupprofilefile = textfieldtext("startupprofile");
    if (isdesktopedition()) {
        // A failed write leaves the option off: the entry is not there.
        if (ticked("runonstartup")) {
            // A failed write sets the option back to 0 and raises autostartfailed, which
            // acceptpreferences reports once.
            runonstartuppreference = setrunonstartup(joinpath(programfolder, "Orvane")) ? 1 : 0;
            autostartfailed = runonstartuppreference == 0;
        } else {
            clearrunonstartup();
            runonstartuppreference = 0;
        }
    }
    minimisetotray = ticked("minimisetotray") ? 1 : 0;
    for (const flagcontrol &control : flagcontrols)
        profileoptions.*control.flag = ticked(control.name) ? 1 : 0;
    for (const numbercontrol &control : numbercontrols)
        fieldnumber(control.name, profileoptions.*control.number);
    // When several boxes are ticked, the last one wins; when none is, the old frequency stays.
    for (int k = 0; k < 4; ++k)
        if (ticked(randomfrequencyboxes[k]))
            profileoptions.randomfrequency = std::int16_t(k);
    for (const soundcontrol &control : soundcontrols) {
        // Only plain names inside the "Sounds" folder are taken.
        const std::string name = textfieldtext(control.name);
        if (isplainfilename(name))
            profileoptions.*control.sound = name;
    }
    std::int16_t hour = 0;
    // Any caption other than "AM" counts as PM: 5 with PM gives (5 + 12) * 100 = 1700, and 5 with
    // AM gives 500.
    if (fieldnumber("autolocktime", hour) && hour >= 1 && hour <= 12)
        profileoptions.autolocktime = std::int16_t((hour + (caption("autolockampm") == "AM" ? 0 : 12)) * 100);
    std::int16_t maximum = 0;
    // "Show All" overrides whatever the count field holds. Otherwise a count from 1 to 499 is
    // taken, and an unparsable or out-of-range count keeps the old one.
    if (ticked("showallsearchresults"))
        profileoptions.maxsearchresults = showallsearchresults;
    else if (fieldnumber("maxsearchresults", maximum) && maximum >= 1 && maximum <= showallsearchresults)
        profileoptions.maxsearchresults = maximum;
}

// The backup comes first, so that a later cancel returns to exactly the values shown now. The
// pages always open on the general page.
void openpreferences()
{
    takebackup();
    showpreferencesinwindow();
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    openmywindow = mywindowid::generalpreferences;
    // Marks the general page's Profile and Gen tabs and clears the reminder and global tabs. This
    // matches what togeneral sets when the user switches pages.
    setstates({{"profilepreferencesgeneralreminders", 0},
               {"profilepreferencesgeneralgeneral", 1},
               {"profilepreferencesgeneralprofile", 1},
               {"globalpreferencesglobal", 0},
               {"globalpreferencesprofile", 0}});
    showmywindow(mywindowid::generalpreferences);
}

bool preferenceswindowopen()
{
    // A page counts as open when it is recorded as open or when it is still visible.
    for (std::uint16_t page : preferencepages)
        if (openmywindow == page || mywindows[page].visible)
            return true;
    return false;
}

void restorepreferences(bool eventpacks)
{
    // The password and hint are stored at once by their own window, in both records.
    profileoptions = optionsbackup;
    startupprofilefolder = preferencesbackup.startupprofilefolder;
    startupprofilefile = preferencesbackup.startupprofilefile;
    setcaption("autolockampm", preferencesbackup.autolockampm);
    // The packs are cleared and refilled in backup order. Backup entries beyond
    // installedeventpackcount slots are dropped.
    if (eventpacks) {
        clearinstalledevents();
        std::size_t slot = 0;
        for (const std::string &pack : preferencesbackup.installedeventpacks)
            if (slot < installedeventpackcount)
                installedeventpacks[slot++] = pack;
    }
    showpreferencesinwindow();
}

void droppreferenceedits(bool eventpacks)
{
    // Does nothing when no preference page is open, so it is safe to call on any profile switch
    // path.
    if (!preferenceswindowopen())
        return;
    restorepreferences(eventpacks);
    closeopenpage();
}

void acceptpreferences()
{
    // When profile storage is not ready, the edits are dropped and the page is not closed.
    if (!profilestorageready(savepath::acceptpreferences)) {
        restorepreferences(false);
        return;
    }
    previousmywindow = noid;
    applypreferencesfromwindow();
    applyprofilenamingrule();
    // A recovered profile's first save writes its data file first, so that
    // its preferences, and the global preferences naming it, never stand alone.
    bool saved = !recoveredprofileunsaved || saveprofiledata(activedatafile);
    // The profile preferences are written only when recoveredprofileunsaved reads false at this
    // point; otherwise saved turns false. For a profile that is not recovered, saved starts true
    // and takes this save's result.
    saved = !recoveredprofileunsaved && saveprofilepreferences(activeprofilefile) && saved;
    // Re-read after applyprofilenamingrule, because the next check compares it with the active
    // profile file.
    startupprofilefile = textfieldtext("startupprofile");
    // Nor is a recovered profile whose files could not be written named.
    const bool unnamed = recoveredprofileunsaved && startupprofilefile == activeprofilefile;
    // A skipped global save counts as written, so no refusal message is shown for it.
    const bool globalwritten = unnamed || saveglobalpreferences();
    // The data file is written again in every case, and its failure also marks the accept as
    // unsaved.
    saved = saveprofiledata(activedatafile) && saved;
    // Each file is told for what it is: the profile saved and the global
    // preferences not is no failed save of the profile.
    if (!globalwritten)
        globalpreferencesrefused("Unable to save the global preferences", saved);
    // A fresh backup, so that a later cancel returns to the accepted values rather than to those
    // from before the page opened.
    takebackup();
    profileshost.rebuildautomaticreminders();
    // Audio is marked unavailable after a failure, so the error is not shown again on later
    // accepts.
    if (!audiounavailable && !openprofilesounds()) {
        showsystemmessage(criticalerrortitle, "Error loading Profile Audio Resources.");
        audiounavailable = 1;
    }
    profileshost.applywindowstyle();
    showpreferencesinwindow();
    closeopenpage();
    // Reads and clears the flag in one step, so each failed autostart write is reported once.
    if (std::exchange(autostartfailed, false))
        showgeneralmessage(autostartfailedtext, autostartfailedmessage, 1);
    // The choices stay in force; the files keep the old ones until a save succeeds.
    if (!saved)
        reportsavefailure(savepath::acceptpreferences);
}

void cancelpreferences()
{
    // Cancel also puts back the event packs, which the Special Events selector may have changed.
    restorepreferences(true);
    closeopenpage();
}

void closepreferences()
{
    // Closing without Cancel restores the options but keeps the event packs as they are.
    restorepreferences(false);
    closeopenpage();
}

void registerpreferenceactions()
{
    // Binds the generated tab names to page switches: each page's Global tab goes to the global
    // page, and its Profile or Gen tab goes to the general page.
    for (const char *name : {"profilepreferencesremindersglobal", "profilepreferencesgeneralglobal"})
        addpressaction({name, nullptr, pressrule::always, toglobal});
    for (const char *name : {"globalpreferencesprofile", "profilepreferencesremindersgeneral"})
        addpressaction({name, nullptr, pressrule::always, togeneral});
    addpressaction({"profilepreferencesgeneralreminders", nullptr, pressrule::always, toreminders});
    // Both search options call the same action, which ticks the pressed one and clears the other.
    addpressaction({"showallsearchresults", nullptr, pressrule::always, searchresultspair});
    addpressaction({"shownumsearchresults", nullptr, pressrule::always, searchresultspair});
    for (const char *name :
         {"acceptglobalpreferences", "acceptprofilepreferencesreminders", "acceptprofilepreferencesgeneral"})
        addreleaseaction({name, releaserule::always, releaseaccept});
    for (const char *name :
         {"cancelglobalpreferences", "cancelprofilepreferencesreminders", "cancelprofilepreferencesgeneral"})
        addreleaseaction({name, releaserule::always, releasecancel});
    addreleaseaction({"selectspecialevents", releaserule::always, releaseselectspecialevents});
    addreleaseaction({"locatestartupprofile", releaserule::unclosed, releaselocatestartupprofile});
}
