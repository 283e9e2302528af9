/*
 * Declares the layout of the three preference pages and the password window in three passes: the
 * windows' boxes, then their areas, then their tab and Cancel/Apply buttons. Each area is a framed
 * grid addressed by column and line, into which captions, fields, check boxes, options and push
 * buttons are placed in order. Areas on one page follow one another through stacked(), and all
 * fields of one window share a single Tab group. The element names given here are the keys the
 * preferences window code uses to fill and read the controls, so renaming one here means renaming
 * it there too.
 */
#include "profiles/preferencesdefinitions.h"

#include "platform/canvas.h"
#include "profiles/editions.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/windowlayout.h"

#include <string>

using namespace mainparts;

namespace
{

// Tab groups: the fields of one box form one Tab cycle.
constexpr std::int32_t passwordtab = 2;
constexpr std::int32_t globaltab = 3;
constexpr std::int32_t reminderpreferencestab = 4;
constexpr std::int32_t generalpreferencestab = 5;

// The desktop edition adds the "Run program on startup" line, so its page is 20 taller;
// definepreferencesboxes sizes the global window from this.
int globalpreferencesheight()
{
    return isdesktopedition() ? 180 : 160;
}

void defineglobalpreferencesarea()
{
    const bool desktop = isdesktopedition();
    // Two columns, and two lines or three: the third line exists only on the desktop, for the
    // start-up switch.
    const areawriter area = formarea(mywindowid::globalpreferences, "globalpreferencesglobal", 10, 30, 2,
                                     desktop ? 3 : 2, 360, 10, globaltab);
    area.run("Global Preferences", fontbold);
    area.caption("Startup profile to use", 0, 0);
    // showpreferencesinwindow fills this field from startupprofilefile, and Apply reads it back.
    area.field("startupprofile", "", 0, 0, plainfield(140, 25, 0));
    area.push("selectstartupprofile", "Select", 0, 0);
    area.push("locatestartupprofile", "Locate", 0, 0);
    int line = 1;
    // Running at start-up is an option of the desktop edition only.
    if (desktop) {
        area.check("runonstartup", 0, line);
        area.caption("Run program on startup?", 0, line);
        ++line;
    }
    area.check("minimisetotray", 0, line);
    area.caption("Minimise to System Tray?", 0, line);
}

void definereminderpreferencesareas()
{
    // One kind of reminder (Daily, General or Bills), shown as caption, number field and unit in
    // one column.
    struct perkind {
        const char *caption;
        const char *field;
        const char *text;
        const char *unit;
    };
    // One framed area with a single line holding three kinds; minimum is the lowest number its
    // fields accept.
    struct warningrow {
        const char *area;
        const char *heading;
        std::int32_t minimum;
        perkind kinds[3];
    };
    // Pre-event warnings accept 0, while snooze delays need at least 1; both stop at 99.
    const warningrow rows[] = {
        {"profilepreferencesreminders1",
         "Reminder Pre-event Warning",
         0,
         {{"Daily", "dailypreevent", "15", "mins"},
          {"General", "generalpreevent", "7", "days"},
          {"Bills", "billspreevent", "14", "days"}}},
        {"profilepreferencesreminders2",
         "Reminder Snooze Delay",
         1,
         {{"Daily", "dailysnoozedelay", "5", "mins"},
          {"General", "generalsnoozedelay", "1", "days"},
          {"Bills", "billssnoozedelay", "1", "days"}}},
    };
    // Top of the first area. After each area, the next one starts wherever stacked() reports, so
    // the areas stack down the page.
    int y = 50;
    for (const warningrow &row : rows) {
        const areawriter area =
            formarea(mywindowid::reminderpreferences, row.area, 10, y, 3, 1, 155, 10, reminderpreferencestab);
        area.run(row.heading, fontbold);
        for (int column = 0; column < 3; ++column) {
            area.caption(row.kinds[column].caption, column, 0);
            // The field names match numbercontrols in the preferences window, which overwrites
            // these starting texts with the profile's values whenever the page is shown.
            area.field(row.kinds[column].field, row.kinds[column].text, column, 0, numberfield(25, 2, row.minimum, 99));
            area.caption(row.kinds[column].unit, column, 0);
        }
        y = stacked();
    }

    // The days before an event that priority reminders begin; accepts 1 to 99.
    const areawriter priority = formarea(mywindowid::reminderpreferences, "profilepreferencesreminders3", 10, stacked(),
                                         3, 1, 155, 10, reminderpreferencestab);
    priority.run("Priority Reminders", fontbold);
    priority.caption("Show once per day starting", 0, 0);
    priority.field("priorityreminderpreevent", "3", 0, 0, numberfield(25, 2, 1, 99));
    priority.caption("days prior to event", 0, 0);

    // Five columns on one line: two switches, then the "Special Events" caption and its Select
    // button, which opens the event selector over this page.
    const areawriter special = formarea(mywindowid::reminderpreferences, "profilepreferencesreminders4", 10, stacked(),
                                        5, 1, 135, 5, reminderpreferencestab);
    special.run("Special Day Reminders", fontbold);
    special.check("showcontactbirthdays", 0, 0);
    special.caption("Contact Birthdays", 0, 0);
    special.check("showsevendaybillreminders", 1, 0);
    special.caption("7-Day Bill Update", 1, 0);
    special.caption("Special Events", 2, 0);
    special.push("selectspecialevents", "Select", 2, 0);

    const areawriter random = formarea(mywindowid::reminderpreferences, "profilepreferencesreminders5", 10, stacked(),
                                       4, 2, 100, 5, reminderpreferencestab);
    random.run("Random Reminders", fontbold);
    const char *const sources[4][2] = {{"usegeneralasrandom", "General"},
                                       {"usebillsasrandom", "Bills"},
                                       {"usetodosasrandom", "ToDos"},
                                       {"usepersonalcontactsasrandom", "Birthdays"}};
    // The order matches randomfrequencyboxes in the preferences window: the box in column k stands
    // for randomfrequency k, from 0 never to 3 often.
    const char *const frequencies[4][2] = {{"genrandomnever", "Never"},
                                           {"genrandomrarely", "Rarely"},
                                           {"genrandomsometimes", "Sometimes"},
                                           {"genrandomoften", "Often"}};
    for (int column = 0; column < 4; ++column) {
        random.check(sources[column][0], column, 0);
        random.caption(sources[column][1], column, 0);
    }
    for (int column = 0; column < 4; ++column) {
        random.check(frequencies[column][0], column, 1);
        random.caption(frequencies[column][1], column, 1);
    }

    const areawriter sounds = formarea(mywindowid::reminderpreferences, "profilepreferencesreminders6", 10, stacked(),
                                       3, 5, 117, 5, reminderpreferencestab);
    // The heading is assembled from runs in order, with the repeat switch and the delay field set
    // into its text between the brackets.
    sounds.run("Reminder Sounds ", fontbold);
    sounds.run("(");
    sounds.headingcheck("repeatremindersound");
    sounds.run("Repeat sounds every ");
    sounds.headingfield("remindersounddelay", "10", numberfield(25, 2, 1, 99));
    sounds.run(" minutes?)");
    struct sound {
        const char *caption;
        const char *kind;
        const char *file;
    };
    // Each kind makes three element names: "normal" yields the switch playnormalsound, the field
    // normalsound and the button selectnormalsound. The first two are the names flagcontrols and
    // soundcontrols look up. The file texts only show until the profile's sound names are written
    // in.
    const sound soundrows[] = {{"Normal", "normal", "normalreminder1"},
                               {"Urgent", "urgent", "urgentreminder1"},
                               {"High Priority", "highpriority", "highpriorityreminder1"},
                               {"Random", "random", "randomreminder1"},
                               {"Timer", "timer", "timerreminder1"}};
    // Captions and switches of all five lines first, then the fields, then the buttons.
    for (int line = 0; line < 5; ++line) {
        sounds.caption(soundrows[line].caption, 0, line);
        sounds.check(std::string("play") + soundrows[line].kind + "sound", 0, line, 1);
    }
    for (int line = 0; line < 5; ++line)
        sounds.field(std::string(soundrows[line].kind) + "sound", soundrows[line].file, 1, line,
                     plainfield(155, 25, 0));
    for (int line = 0; line < 5; ++line)
        sounds.push(std::string("select") + soundrows[line].kind + "sound", "Select", 2, line,
                    imageslot::largerectangle, 1);
}

void definegeneralpreferencesareas()
{
    // Seventeen lines: the frame also encloses the search and password frames set into it.
    const areawriter general = formarea(mywindowid::generalpreferences, "profilepreferencesgeneral", 10, 50, 2, 17, 50,
                                        5, generalpreferencestab);
    general.run("General", fontbold);
    general.check("showremindersiflocked", 0, 0);
    general.caption("Show reminders if program is locked?", 0, 0);
    general.check("switchtogeneralview", 0, 1);
    general.caption("Switch to General View on new day?", 0, 1);
    general.check("autosaveprofile", 0, 2);
    general.caption("Autosave profile data every", 0, 2);
    // Idle minutes before an autosave, from 1 to 60.
    general.field("autosaveinterval", "60", 0, 2, numberfield(25, 2, 1, 60));
    general.caption("mins inactivity?", 0, 2);
    general.check("displaymilitarytime", 0, 3);
    general.caption("Display Military Time?", 0, 3);
    general.check("autolockprogramatusertime", 0, 4);
    general.caption("Autolock profile at", 0, 4);
    // Holds only an hour from 1 to 12; the AM/PM button beside it completes it. The preferences
    // window turns 5 with PM into the stored 1700.
    general.field("autolocktime", "5", 0, 4, numberfield(25, 2, 1, 12));
    general.push("autolockampm", "PM", 0, 4, imageslot::smallrectangle);
    general.caption("?", 0, 4);
    general.check("autolockprofileafterinactivity", 0, 5);
    general.caption("Autolock profile after", 0, 5);
    general.field("autolockinactivitydelay", "30", 0, 5, numberfield(25, 2, 1, 60));
    general.caption("mins inactivity?", 0, 5);
    general.check("deletetodoitemonfirstclick", 0, 6);
    general.caption("Delete ToDo items on first click?", 0, 6);
    general.check("keeporvaneontop", 0, 7);
    general.caption("Keep Orvane on top?", 0, 7);
    general.check("drawwindowshadows", 0, 8);
    general.caption("Draw window shadows?", 0, 8);

    // A fixed position inside the general frame. Its two options are made to exclude each other by
    // the searchresultspair press action, not by this layout.
    const areawriter search = formarea(mywindowid::generalpreferences, "profilepreferencesgeneralsearch", 20, 255, 1, 3,
                                       50, 5, generalpreferencestab);
    search.run("Search Results", fontbold);
    search.option("showallsearchresults", 0, 0);
    search.caption("Show All", 0, 0);
    search.option("shownumsearchresults", 0, 1);
    search.caption("Show only the first", 0, 1);
    // Accepts 1 to 499. Since 499 is showallsearchresults, typing 499 means the same as "Show
    // All".
    search.field("maxsearchresults", "100", 0, 1, numberfield(40, 4, 1, 499));
    search.caption("found", 0, 1);
    search.check("showfullcontactinfo", 0, 2);
    search.caption("Show full Contact info on hyperlink?", 0, 2);

    // Placed below the search frame by stacked(). Its Update button belongs to this window's Tab
    // group.
    const areawriter password = formarea(mywindowid::generalpreferences, "profilepreferencesgeneralpassword", 20,
                                         stacked(), 1, 1, 50, 5, generalpreferencestab);
    password.run("Profile Password", fontbold);
    password.push("updatepassword", "Update", 0, 0);
}

void definepasswordarea()
{
    const areawriter area = formarea(mywindowid::password, "updatepassword", 10, 10, 2, 6, 125, 10, passwordtab);
    area.run("Password", fontbold);
    area.caption("Profile Name", 0, 0);
    // showpreferencesinwindow writes the active profile's file name here and the stored hint into
    // the hint field.
    area.field("updatepasswordprofilename", "", 1, 0, plainfield(200, 25, 0));
    area.caption("Current Password", 0, 1);
    area.field("updatepasswordcurrentpassword", "", 1, 1, plainfield(200, 25));
    area.caption("New Password", 0, 2);
    area.field("updatepasswordnewpassword", "", 1, 2, plainfield(200, 25));
    area.caption("Confirm Password", 0, 3);
    area.field("updatepasswordconfirmpassword", "", 1, 3, plainfield(200, 25));
    area.caption("Password Hint (eg \"My birthplace & time\")", 0, 4);
    area.field("updatepasswordhint", "", 0, 5, plainfield(325, 40));
}

} // namespace

void definepreferencesboxes()
{
    // Only the global window's height depends on the edition; the other windows have fixed sizes.
    definecentredmywindow(mywindowid::globalpreferences, "Global Preferences", 450, globalpreferencesheight(), 5);
    definecentredmywindow(mywindowid::reminderpreferences, "Profile Preferences - Reminders", 450, 560, 5);
    definecentredmywindow(mywindowid::generalpreferences, "Profile Preferences - General", 450, 480, 5);
    definecentredmywindow(mywindowid::password, "Update Profile Password", 365, 220, 150);
}

void definepreferencesareas()
{
    defineglobalpreferencesarea();
    definereminderpreferencesareas();
    definegeneralpreferencesareas();
    definepasswordarea();
}

void definepreferencesbuttons()
{
    // Both rows of tabs, Global/Profile and Gen/Rem, are placed relative to the window's top
    // height.
    const int htop = mywindowtopheight();
    addtab(mywindowid::globalpreferences, "globalpreferencesglobal", "Global", 0, htop + 5, toggleoption);
    addtab(mywindowid::globalpreferences, "globalpreferencesprofile", "Profile", 1, htop + 5, toggleoption);
    // Cancel and Apply sit 30 above the window's bottom. Escape is tied to Cancel so that it takes
    // the restoring path.
    addpair(mywindowid::globalpreferences, "cancelglobalpreferences", "Cancel", "acceptglobalpreferences", "Apply",
            mywindowbottom(mywindowid::globalpreferences, 30));
    setescapebutton(mywindowid::globalpreferences, "cancelglobalpreferences");

    // Both profile pages carry the global/profile row and a second row for their two pages.
    struct profilepage {
        mywindowid::id id;
        const char *prefix;
        const char *cancel;
        const char *accept;
    };
    const profilepage pages[] = {
        {mywindowid::reminderpreferences, "profilepreferencesreminders", "cancelprofilepreferencesreminders",
         "acceptprofilepreferencesreminders"},
        {mywindowid::generalpreferences, "profilepreferencesgeneral", "cancelprofilepreferencesgeneral",
         "acceptprofilepreferencesgeneral"},
    };
    // Builds the tab names from the page prefix: "profilepreferencesgeneral" + "reminders" gives
    // profilepreferencesgeneralreminders, the name that registerpreferenceactions binds to
    // toreminders.
    for (const profilepage &page : pages) {
        const std::string prefix = page.prefix;
        addtab(page.id, prefix + "global", "Global", 0, htop + 5, toggleoption);
        addtab(page.id, prefix + "profile", "Profile", 1, htop + 5, toggleoption);
        // The second row reuses columns 0 and 1 at a fixed height of 55, just above the areas,
        // which start at 50.
        addtab(page.id, prefix + "general", "Gen", 0, 55, toggleoption);
        addtab(page.id, prefix + "reminders", "Rem", 1, 55, toggleoption);
        addpair(page.id, page.cancel, "Cancel", page.accept, "Apply", mywindowbottom(page.id, 30));
        setescapebutton(page.id, page.cancel);
    }

    // The password window's pair sits above the bottom by the height of a large rectangle image
    // plus 10, not by a fixed 30.
    addpair(mywindowid::password, "cancelpasswordupdate", "Cancel", "acceptpasswordupdate", "OK",
            mywindowbottom(mywindowid::password, imageh(imageslot::largerectangle) + 10));
    setescapebutton(mywindowid::password, "cancelpasswordupdate");
}
