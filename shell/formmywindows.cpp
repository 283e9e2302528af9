// The main window's mywindows laid out as forms on text areas: preferences,
// password, transaction and new-bill editors, bill information, repayment
// guide, purged transactions, contact editors, and the copy and ignore windows
// with their date pickers.
#include "profiles/editions.h"
#include "shell/mainwindowlayout.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textfields.h"

#include <string>

using namespace mainparts;

namespace
{

// Tab groups: the fields of one box form one Tab cycle.
constexpr std::int32_t passwordtab = 2;
// Each constant is passed as the last argument of formarea. The information, purged-transaction
// and date-picker areas pass 0 instead of one of these constants.
constexpr std::int32_t globaltab = 3;
constexpr std::int32_t reminderpreferencestab = 4;
constexpr std::int32_t generalpreferencestab = 5;
constexpr std::int32_t copytab = 7;
constexpr std::int32_t ignoretab = 8;
constexpr std::int32_t transactiontab = 16;
constexpr std::int32_t personaltab = 18;
constexpr std::int32_t businesstab = 19;
constexpr std::int32_t newbilltab = 20;
constexpr std::int32_t repaymentguidetab = 57;

// These abbreviations are the captions of the month switches in the copy and ignore windows.
// Lowercased, they also end those switches' names, for example "Jan" gives repeatforjan.
const char *const shortmonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Only ASCII capitals change and every other byte is kept. Because the text is taken by value, the
// caller's string stays as it is.
std::string lowercase(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

// Every area in this file belongs to the main window's form. noid fills the slot between the
// mywindow id and the area name.
areawriter formarea(mywindowid::id mywindowid, std::string_view name, int x, int y, int columns, int rows,
                    int columnwidth, int gap, std::int32_t tabgroup)
{
    return openarea(form::mainwindow, mywindowid, noid, name, x, y, columns, rows, columnwidth, gap, tabgroup);
}

// Makes limits for a whole-number field. The width and length are narrowed to 16 bits, so
// numberfield(25, 2, 1, 99) allows two characters with values from 1 to 99.
fieldlimits numberfield(int width, int maxlength, std::int32_t minimum, std::int32_t maximum)
{
    return {.width = std::int16_t(width), .maxlength = std::int16_t(maxlength), .minimum = minimum, .maximum = maximum};
}

// Decimal fields always have a minimum of 0 and the decimal flag set, so the money fields below
// accept 0.00 up to their maximum.
fieldlimits decimalfield(int width, int maxlength, std::int32_t maximum)
{
    return {.width = std::int16_t(width),
            .maxlength = std::int16_t(maxlength),
            .minimum = 0,
            .maximum = maximum,
            .decimal = 1};
}

// Callers pass enabled 0 for the startup profile, the five sound file names and the password
// window's profile name.
fieldlimits plainfield(int width, int maxlength, std::uint8_t enabled = 1)
{
    return {.width = std::int16_t(width), .maxlength = std::int16_t(maxlength), .enabled = enabled};
}

// Year fields allow four digits from 1900 to 2100.
fieldlimits yearfield()
{
    return numberfield(50, 4, 1900, 2100);
}

// The extra 20 pixels on the desktop edition make room for the run-on-startup line.
// defineglobalpreferencesarea adds a third row for that line under the same test, so the two must
// change together.
int globalpreferencesheight()
{
    return isdesktopedition() ? 180 : 160;
}

// -- Preferences ---------------------------------------------------------------

void defineglobalpreferencesarea()
{
    // The edition is checked once here, and the result sets both the area's row count and whether
    // the run-on-startup line exists.
    const bool desktop = isdesktopedition();
    const areawriter area = formarea(mywindowid::globalpreferences, "globalpreferencesglobal", 10, 30, 2,
                                     desktop ? 3 : 2, 360, 10, globaltab);
    area.run("Global Preferences", fontbold);
    area.caption("Startup profile to use", 0, 0);
    // The caption, the field and both buttons share column 0 and row 0, so they follow one another
    // along the first line.
    area.field("startupprofile", "", 0, 0, plainfield(140, 25, 0));
    area.push("selectstartupprofile", "Select", 0, 0);
    area.push("locatestartupprofile", "Locate", 0, 0);
    // This counter keeps the tray option directly below whatever came before it: row 2 on the
    // desktop edition and row 1 otherwise.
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
    struct perkind {
        const char *caption;
        const char *field;
        const char *text;
        const char *unit;
    };
    struct warningrow {
        const char *area;
        const char *heading;
        std::int32_t minimum;
        perkind kinds[3];
    };
    // Both warning rows are built from this table. The only difference apart from the names is the
    // minimum: a pre-event warning may be 0, while a snooze delay must be at least 1.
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
    // The first row starts at y 50, and y is then taken from stacked() after each row. The later
    // areas in this function start from stacked() too.
    int y = 50;
    for (const warningrow &row : rows) {
        const areawriter area =
            formarea(mywindowid::reminderpreferences, row.area, 10, y, 3, 1, 155, 10, reminderpreferencestab);
        area.run(row.heading, fontbold);
        for (int column = 0; column < 3; ++column) {
            area.caption(row.kinds[column].caption, column, 0);
            // Each field takes two digits, from the row's minimum up to 99.
            area.field(row.kinds[column].field, row.kinds[column].text, column, 0, numberfield(25, 2, row.minimum, 99));
            area.caption(row.kinds[column].unit, column, 0);
        }
        y = stacked();
    }

    const areawriter priority = formarea(mywindowid::reminderpreferences, "profilepreferencesreminders3", 10, stacked(),
                                         3, 1, 155, 10, reminderpreferencestab);
    priority.run("Priority Reminders", fontbold);
    priority.caption("Show once per day starting", 0, 0);
    priority.field("priorityreminderpreevent", "3", 0, 0, numberfield(25, 2, 1, 99));
    priority.caption("days prior to event", 0, 0);

    // This area is laid out with five columns but uses only the first three.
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
    // The four sources fill row 0 and the four frequencies fill row 1, each pair going into the
    // column of its index.
    const char *const sources[4][2] = {{"usegeneralasrandom", "General"},
                                       {"usebillsasrandom", "Bills"},
                                       {"usetodosasrandom", "ToDos"},
                                       {"usepersonalcontactsasrandom", "Birthdays"}};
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
    // The heading is built from runs with a switch and a field set into it, so it reads "Reminder
    // Sounds (", then the switch, then "Repeat sounds every", the 10 field and " minutes?)".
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
    const sound soundrows[] = {{"Normal", "normal", "normalreminder1"},
                               {"Urgent", "urgent", "urgentreminder1"},
                               {"High Priority", "highpriority", "highpriorityreminder1"},
                               {"Random", "random", "randomreminder1"},
                               {"Timer", "timer", "timerreminder1"}};
    // Captions and switches of all five lines first, then the fields, then the buttons.
    for (int line = 0; line < 5; ++line) {
        sounds.caption(soundrows[line].caption, 0, line);
        // The switch names follow the kind, for example playnormalsound or playhighprioritysound.
        sounds.check(std::string("play") + soundrows[line].kind + "sound", 0, line, 1);
    }
    // The file fields are named after the kind (for example normalsound), start with the default
    // sound's name and are created disabled.
    for (int line = 0; line < 5; ++line)
        sounds.field(std::string(soundrows[line].kind) + "sound", soundrows[line].file, 1, line,
                     plainfield(155, 25, 0));
    // The buttons are named after the kind (for example selectnormalsound), sit in column 2 and
    // use the large rectangle image.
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
    // Autosave takes 1 to 60 minutes and starts at 60.
    general.field("autosaveinterval", "60", 0, 2, numberfield(25, 2, 1, 60));
    general.caption("mins inactivity?", 0, 2);
    general.check("displaymilitarytime", 0, 3);
    general.caption("Display Military Time?", 0, 3);
    general.check("autolockprogramatusertime", 0, 4);
    general.caption("Autolock profile at", 0, 4);
    // The autolock hour is 1 to 12, and the push beside it starting as "PM" holds the half of the
    // day.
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

    // The search frame is placed at a fixed y of 255 inside the general frame, not after it with
    // stacked().
    const areawriter search = formarea(mywindowid::generalpreferences, "profilepreferencesgeneralsearch", 20, 255, 1, 3,
                                       50, 5, generalpreferencestab);
    search.run("Search Results", fontbold);
    // Two options choose between all results and a limit. The limit field takes up to four digits,
    // from 1 to 499.
    search.option("showallsearchresults", 0, 0);
    search.caption("Show All", 0, 0);
    search.option("shownumsearchresults", 0, 1);
    search.caption("Show only the first", 0, 1);
    search.field("maxsearchresults", "100", 0, 1, numberfield(40, 4, 1, 499));
    search.caption("found", 0, 1);
    search.check("showfullcontactinfo", 0, 2);
    search.caption("Show full Contact info on hyperlink?", 0, 2);

    // The password frame follows the search frame.
    const areawriter password = formarea(mywindowid::generalpreferences, "profilepreferencesgeneralpassword", 20,
                                         stacked(), 1, 1, 50, 5, generalpreferencestab);
    password.run("Profile Password", fontbold);
    password.push("updatepassword", "Update", 0, 0);
}

void definepasswordarea()
{
    // The captions go in column 0 and the fields in column 1, except the hint. The hint has its
    // caption on row 4 and a 325-wide field of its own on row 5, column 0.
    const areawriter area = formarea(mywindowid::password, "updatepassword", 10, 10, 2, 6, 125, 10, passwordtab);
    area.run("Password", fontbold);
    area.caption("Profile Name", 0, 0);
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

// -- Bills ---------------------------------------------------------------------

// Keeps a field that flowed past the right side of its area's frame inside it:
// frames in a mywindow keep the same distance from both sides of the box.
void keepinsideframe(std::string_view fieldname, std::string_view areaname)
{
    // Nothing moves if either name is unknown or if the area's mywindow id is out of range.
    const std::int16_t field = findtextfield(fieldname);
    const std::int16_t area = findtextarea(areaname);
    if (field < 0 || area < 0 || textareas[area].mywindowid >= mywindowcount)
        return;
    const mywindow &box = mywindows[textareas[area].mywindowid];
    // leftside is the frame's distance from the box's left edge, and rightside mirrors it from the
    // right edge. For example, a box at x 100, 300 wide, with an area at x 115 gives leftside 10
    // and rightside 289. A field at x 200 that is 100 wide ends at 300, beyond 289 - 4, so it
    // moves to x 185.
    const int leftside = textareas[area].x - 5 - box.x;
    const int rightside = box.width - leftside - 1;
    const int margin = 4;
    textfield &entry = textfields[field];
    if (entry.x + entry.width > rightside - margin)
        entry.x = std::int16_t(rightside - margin - entry.width);
}

void definetransactionareas()
{
    // The item colour is read once and used for every readout in the editor.
    const std::uint32_t itemcolour = skincolourline(skinline::itemcolour);
    // The 24-row outer frame encloses the 20-row type frame, and the seven kind frames sit inside
    // that type frame at x 35.
    const areawriter outer =
        formarea(mywindowid::transactioneditor, "transaction1", 15, 10, 1, 24, 600, 5, transactiontab);
    outer.run("Bill Name", fontbold);
    const areawriter kinds =
        formarea(mywindowid::transactioneditor, "transaction2", 25, 25, 1, 20, 233, 5, transactiontab);
    kinds.run("Type", fontbold);

    // Each kind frame begins with a heading option, so the kind of transaction is picked from the
    // frames' headings. The area is returned so that its lines can be filled in.
    auto kind = [](std::string_view name, int y, int rows, std::string_view option, std::string_view heading) {
        const areawriter area = formarea(mywindowid::transactioneditor, name, 35, y, 1, rows, 600, 5, transactiontab);
        area.headingoption(option);
        area.run(heading);
        return area;
    };
    const areawriter payment = kind("transaction3", 45, 1, "transactionpayment", "Payment");
    payment.caption("Amount $", 0, 0);
    // Money fields take up to eight characters, from 0 to 99999.
    payment.field("transactionpaymentamount", "0.00", 0, 0, decimalfield(100, 8, 99999));

    const areawriter charge = kind("transaction4", 95, 3, "transactioncharge", "Charge");
    charge.option("transactionchargewithinterest", 0, 0);
    charge.caption("Subject to interest", 0, 0);
    charge.option("transactionchargewithoutinterest", 0, 1);
    charge.caption("Flat fee", 0, 1);
    charge.caption("Amount $", 0, 2);
    charge.field("transactionchargeamount", "0.00", 0, 2, decimalfield(100, 8, 99999));

    const areawriter credit = kind("transaction5", 185, 1, "transactioncredit", "Credit");
    credit.caption("Amount $", 0, 0);
    credit.field("transactioncreditamount", "0.00", 0, 0, decimalfield(100, 8, 99999));

    const areawriter rate = kind("transaction6", 235, 1, "transactioninterestchange", "Interest Rate Change");
    rate.caption("New Rate", 0, 0);
    // Rates and percentages take up to five characters, from 0 to 100.
    rate.field("transactioninterestrate", "22.00", 0, 0, decimalfield(50, 5, 100));
    rate.caption("%", 0, 0);

    const areawriter duedate = kind("transaction7", 285, 1, "transactionpaymentdatechange", "Payment Due Date Change");
    duedate.text("transactionpaymentchangedate", "30th September", 0, 0, itemcolour);
    duedate.push("transactionnewpaymentdate", "Select", 0, 0);
    // The readout, the Select push and the year field flow along one line. The year field is the
    // last of them and can pass the frame's right side, which keepinsideframe corrects once it
    // exists.
    duedate.field("transactionpaymentchangeyear", currentyeartext(), 0, 0, yearfield());
    keepinsideframe("transactionpaymentchangeyear", "transaction7");

    const areawriter minimum = kind("transaction8", 335, 2, "transactionminpaymentchange", "Min Repayment Change");
    minimum.option("transactionminpaymentpercent", 0, 0);
    minimum.caption("New % of Balance", 0, 0);
    minimum.field("transactionminpaymentpercent", "0.00", 0, 0, decimalfield(50, 5, 100));
    minimum.caption("%", 0, 0);
    minimum.option("transactionminpaymentamount", 0, 1);
    minimum.caption("New Fixed Amount", 0, 1);
    minimum.field("transactionminpaymentamount", "0.00", 0, 1, decimalfield(70, 8, 99999));

    const areawriter period =
        kind("transaction9", 405, 1, "transactionrepaymentperiodchange", "Repayment Period Change");
    period.caption("New Period", 0, 0);
    period.field("transactionrepaymentperiodyears", "0.00", 0, 0, decimalfield(50, 5, 100));
    period.caption("years", 0, 0);

    // The "Made" push and the readout after it share the name transactiondate. They go on rows 21
    // and 22 of the type area, after the kind frames have been written.
    kinds.push("transactiondate", "Made", 0, 21);
    kinds.text("transactiondate", "30th September", 0, 21, itemcolour);
    kinds.field("transactionyear", currentyeartext(), 0, 21, yearfield(), 1);
    kinds.caption("Details", 0, 22);
    kinds.field("transactiondetails", "", 0, 22, plainfield(180, 25));
}

void definenewbillareas()
{
    const std::uint32_t itemcolour = skincolourline(skinline::itemcolour);
    // Every area of the new-bill window has one 600-wide column and uses the new-bill tab group.
    // Only the position, name and row count vary.
    auto area = [](std::string_view name, int x, int y, int rows) {
        return formarea(mywindowid::newbill, name, x, y, 1, rows, 600, 5, newbilltab);
    };
    // A date readout, its "Select" button and its year field, one after another.
    auto dateline = [&](const areawriter &in, int line, std::string_view readout, std::string_view button,
                        std::string_view year) {
        // The readout starts as "30th Jan", and the year field starts at the current year.
        in.text(readout, "30th Jan", 0, line, itemcolour);
        in.push(button, "Select", 0, line);
        in.field(year, currentyeartext(), 0, line, yearfield());
    };

    // The 24-row details frame encloses the pay-as-you-go and regular-payments frames below its
    // first three lines.
    const areawriter details = area("newbilltype", 15, 10, 24);
    details.run("Details", fontbold);
    details.caption("Name", 0, 0);
    details.field("newbillname", "New Bill", 0, 0, plainfield(335, 40));
    details.caption("Received:", 0, 1);
    dateline(details, 1, "newbillreceiveddate", "newbillselectreceiveddate", "newbillreceivedyear");
    details.caption("Opening/Current Balance $", 0, 2);
    details.field("newbillamount", "0.00", 0, 2, decimalfield(100, 8, 99999));

    const areawriter payasyougo = area("newbilltype2", 25, 90, 1);
    payasyougo.headingoption("newbillpayasyougo");
    payasyougo.run("Pay as you go (eg Electricity, Car Service, Layby)");
    payasyougo.caption("Due:", 0, 0);
    dateline(payasyougo, 0, "newbillduedate", "newbillselectduedate", "newbilldueyear");

    // The regular frame's rows 0 to 3 hold the frequencies. The interest frame, at y 245, sits
    // inside it, and rows 10 to 12 are written after it so that they fall below.
    const areawriter regular = area("newbilltype3", 25, 145, 17);
    regular.headingoption("newbillregularpayments");
    regular.run("Regular Payments (eg Credit Card, Bank Loan)");
    const char *const frequencies[4][2] = {{"newbillweeklypayments", "Weekly"},
                                           {"newbillfortnightlypayments", "Fortnightly"},
                                           {"newbillmonthlypayments", "Monthly"},
                                           {"newbillquarterlypayments", "Quarterly"}};
    for (int line = 0; line < 4; ++line) {
        regular.option(frequencies[line][0], 0, line);
        regular.caption(frequencies[line][1], 0, line);
    }

    const areawriter interest = area("newbilltype4", 35, 245, 4);
    interest.run("Interest Rate");
    interest.field("newbillinterestrate", "22.00", 0, 0, decimalfield(50, 5, 100));
    interest.caption("% p.a.", 0, 0);
    interest.option("newbillsimpleinterest", 0, 1);
    interest.caption("Simple Rate (eg Hire Purchase)", 0, 1);
    interest.option("newbillcompoundinterest", 0, 2);
    interest.caption("Compounded Rate (eg Credit Card, Charge Card)", 0, 2);
    interest.check("newbillinterestfreeperiod", 0, 3);
    interest.caption("% Free Period? Ends:", 0, 3);
    dateline(interest, 3, "newbillinterestfreedate", "newbillselectinterestfreedate", "newbillinterestfreeyear");

    // These lines are written only after the interest frame is defined, on rows 10 to 12 of the
    // regular frame.
    regular.caption("Credit Limit: $", 0, 10);
    regular.field("newbillcreditlimit", "0.00", 0, 10, decimalfield(100, 8, 99999));
    regular.caption("First/Next Payment:", 0, 11);
    dateline(regular, 11, "newbillpaymentdate", "newbillselectpaymentdate", "newbillpaymentyear");
    regular.check("newbillfixedrepaymentperiod", 0, 12);
    regular.caption("Fixed Repayment Period", 0, 12);
    regular.field("newbillrepaymentperiod", "0.00", 0, 12, decimalfield(50, 5, 100));
    regular.caption("years", 0, 12);

    const areawriter minimum = area("newbilltype5", 35, 430, 2);
    minimum.run("Min Regular Payment");
    minimum.run(" (Fees & Charges $");
    // The fees field is set into the heading line, between "(Fees & Charges $" and ")".
    minimum.headingfield("newbillregularfeesandcharges", "0.00", decimalfield(50, 6, 99999));
    minimum.run(")");
    // The option and the field next to it share the name newbillpaymentpercent, and the same holds
    // for the fixed-amount pair below.
    minimum.option("newbillpaymentpercent", 0, 0);
    minimum.field("newbillpaymentpercent", "2.00", 0, 0, decimalfield(50, 5, 100));
    minimum.caption("% of Balance", 0, 0);
    minimum.option("newbillpaymentfixedamount", 0, 1);
    minimum.field("newbillpaymentfixedamount", "0.00", 0, 1, decimalfield(50, 6, 99999));
    minimum.caption("Fixed Amount", 0, 1);
}

// One line of a read-only information page: its caption and the name of the readout beside it.
struct inforow {
    const char *caption;
    const char *item;
};

// The caption goes in column 0 and the readout in column 1 of each line. The readout starts as
// "New Bill", and no tab group is given. count must not exceed the length of rows, since the loop
// reads that many entries.
void defineinfoarea(mywindowid::id mywindowid, std::string_view name, int y, int columnwidth, std::string_view heading,
                    const inforow *rows, int count)
{
    const areawriter area = formarea(mywindowid, name, 15, y, 2, count, columnwidth, 5, 0);
    area.run(heading, fontbold);
    for (int line = 0; line < count; ++line) {
        area.caption(rows[line].caption, 0, line);
        area.text(rows[line].item, "New Bill", 1, line, skincolourline(skinline::itemcolour));
    }
}

void definebillinfoareas()
{
    const inforow details[] = {{"Bill:", "billinfodetails"},
                               {"Type:", "billinfobilltype"},
                               {"Opening Balance:", "billinfoopeningbalance"},
                               {"Current Balance:", "billinfocurrentbalance"},
                               {"Original Balance:", "billinfooriginalbalance"},
                               {"Original Principal:", "billinfooriginalprinciple"},
                               {"Credit Limit:", "billinfocreditlimit"},
                               {"Received Date:", "billinforeceiveddate"},
                               {"Arrears To Date:", "billinfoarrears"}};
    const inforow interest[] = {{"Interest Type:", "billinfointeresttype"},
                                {"Current Rate:", "billinfointerestrate"},
                                {"Paying % ATM?:", "billinfopayinginterest"},
                                {"Interest Free Period?:", "billinfoifp"},
                                {"IFP Expired?:", "billinfoifpexpired"},
                                {"IFP Expiry Date:", "billinfoifpexpirydate"},
                                {"Interest Paid To Date:", "billinfointerestpaid"},
                                {"Total Interest Payable:", "billinfointerestonprinciple"}};
    const inforow fees[] = {{"Regular Fees & Charges:", "billinforegularfeesandcharges"},
                            {"Fees & Charges To Date:", "billinfofeesandchargestodate"}};
    const inforow repayments[] = {{"Due By / Next Payment Due By:", "billinfoduedate"},
                                  {"Min Payment Type:", "billinfominpaymenttype"},
                                  {"Fixed Repayment Period?:", "billinfofixedrepaymentperiod"},
                                  {"Repayment Period:", "billinforepaymentperiod"},
                                  {"Remaining Period:", "billinforemainingperiod"},
                                  {"Expected Repayment Date:", "billinfoexpectedrepaymentdate"},
                                  {"Payment Frequency:", "billinfopaymentfrequency"},
                                  {"# Total Repayments:", "billinfonumrepaymentstomake"},
                                  {"# Repayments Made:", "billinfonumrepaymentsmade"},
                                  {"# Repayments Should Have Made:", "billinfonumrepaymentsshouldhavemade"},
                                  {"# Partial Repayments:", "billinfonumpartialrepayments"},
                                  {"# Missed Repayments:", "billinfonummissedrepayments"},
                                  {"# Repayments Remaining:", "billinfonumrepaymentsremaining"},
                                  {"Total Repayments To Date:", "billinforepaymentstodate"}};
    // The general page stacks three areas from y 30 with 170-wide columns. The repayments page is
    // a separate mywindow and has one area with 220-wide columns.
    defineinfoarea(mywindowid::billinfogeneral, "billinfodetails", 30, 170, "Details", details, 9);
    defineinfoarea(mywindowid::billinfogeneral, "billinfointerest", stacked(), 170, "Interest", interest, 8);
    defineinfoarea(mywindowid::billinfogeneral, "billinfofeesandcharges", stacked(), 170, "Fees & Charges", fees, 2);
    defineinfoarea(mywindowid::billinforepayments, "billinforepayments", 30, 220, "Repayments", repayments, 14);
}

// One half of the repayment guide: the mode's heading with its amount field,
// the nested frequency area, and the five result lines.
void defineguidehalf(std::string_view mode, std::string_view outername, int outery, std::string_view innername,
                     int innery, std::string_view headingtext, bool years, const char *const results[5])
{
    // Every name in a half is built from this prefix, for example repaymentguideamountselect,
    // repaymentguideamountgo or repaymentguideperiodstartyear.
    const std::string prefix = "repaymentguide" + std::string(mode);
    // The outer area has 11 rows. The nested frequency area covers its upper part, and the results
    // go on rows 6 to 10.
    const areawriter outer =
        formarea(mywindowid::repaymentguide, outername, 15, outery, 2, 11, 220, 5, repaymentguidetab);
    outer.headingoption(prefix + "select");
    outer.run(headingtext, fontbold);
    outer.headingfield(prefix, "0.00", decimalfield(50, 6, 99999));
    // Only the period half has a "years" unit after its field.
    if (years)
        outer.run("years", fontbold);
    outer.headingpush(prefix + "go", "Go!");

    const areawriter frequency =
        formarea(mywindowid::repaymentguide, innername, 25, innery, 1, 4, 600, 5, repaymentguidetab);
    frequency.run("Payment Freq");
    frequency.run("(Starting:");
    frequency.headingtext(prefix + "startdate", "31st Sep", 0, skincolourline(skinline::textcolour));
    // The start year starts at 2006 and allows 2000 to 2100, unlike yearfield, which starts at
    // 1900.
    frequency.headingfield(prefix + "startyear", "2006", numberfield(50, 4, 2000, 2100));
    // The push and the readout before it share the name prefix + startdate.
    frequency.headingpush(prefix + "startdate", "Select");
    frequency.run(")");
    const char *const frequencies[4][2] = {
        {"weeklypayments", "Weekly"},
        {"fortnightlypayments", "Fortnightly"},
        {"monthlypayments", "Monthly"},
        {"quarterlypayments", "Quarterly"},
    };
    for (int line = 0; line < 4; ++line) {
        frequency.option(prefix + frequencies[line][0], 0, line);
        frequency.caption(frequencies[line][1], 0, line);
    }

    // Only the first result caption depends on the mode. For a given amount the guide shows how
    // long repayment takes, and for a given period it shows the repayment amount needed.
    const char *const resultcaptions[5] = {years ? "Repayment amount required:" : "Will take:", "Total amount paid:",
                                           "Expected repayment date:", "Total interest paid:", "Total Fees & Charges:"};
    for (int line = 0; line < 5; ++line) {
        outer.caption(resultcaptions[line], 0, 6 + line);
        outer.text(results[line], "0.00", 1, 6 + line, skincolourline(skinline::itemcolour));
    }
}

void definerepaymentguideareas()
{
    const char *const amountresults[5] = {"repaymentguideamountperiod", "repaymentguideamounttotalrepayments",
                                          "repaymentguideamountrepaymentdate", "repaymentguideamounttotalinterest",
                                          "repaymentguideamountfeesandcharges"};
    const char *const periodresults[5] = {"repaymentguideperiodrepayments", "repaymentguideperiodtotalrepayments",
                                          "repaymentguideperiodrepaymentdate", "repaymentguideperiodtotalinterest",
                                          "repaymentguideperiodfeesandcharges"};
    // The amount half is at y 10 with its frequency area at 30, and the period half is at 265 with
    // its frequency area at 285. Both halves use the same window and tab group.
    defineguidehalf("amount", "repaymentguide", 10, "repaymentguide2", 30, "Making repayments of $", false,
                    amountresults);
    defineguidehalf("period", "repaymentguide3", 265, "repaymentguide4", 285, "To pay balance in", true, periodresults);
}

void definepurgedtransactionsarea()
{
    // The two readouts start as "New Bill" until they are filled.
    const areawriter area = formarea(mywindowid::purgedtransactions, "purge1", 15, 10, 2, 2, 100, 5, 0);
    area.run("Details", fontbold);
    area.caption("Bill:", 0, 0);
    area.text("purgedtransactionsbill", "New Bill", 1, 0, skincolourline(skinline::itemcolour));
    area.caption("Date Range:", 0, 1);
    area.text("purgedtransactionsdate", "New Bill", 1, 1, skincolourline(skinline::itemcolour));
}

// -- Contacts ------------------------------------------------------------------

void contactheading(const areawriter &area, std::string_view kind)
{
    // The two options share one heading line, the second placed 90 from the start. For the
    // personal window their names are personalselectpersonalcontact and
    // personalselectbusinesscontact.
    area.headingoption(std::string(kind) + "selectpersonalcontact");
    area.run("Personal", fontbold);
    area.headingoption(std::string(kind) + "selectbusinesscontact", 90);
    area.run("Business", fontbold);
}

void definecontactareas()
{
    // These four limits are shared by both contact windows.
    const fieldlimits name = plainfield(100, 20);
    const fieldlimits wide = plainfield(400, 50);
    const fieldlimits medium = plainfield(300, 50);
    const fieldlimits comments = plainfield(400, 60);

    // The window has four 100-wide columns, with captions in columns 0 and 2 and fields in columns
    // 1 and 3. The address and comments fields take a line of their own, starting in column 0.
    const areawriter personal =
        formarea(mywindowid::personalcontact, "personalcontact", 15, 10, 4, 9, 100, 5, personaltab);
    contactheading(personal, "personal");
    personal.caption("Name", 0, 0);
    personal.field("pname", "", 1, 0, name);
    personal.caption(" Surname", 2, 0);
    personal.field("psurname", "", 3, 0, name);
    personal.caption("Address", 0, 1);
    personal.field("paddress", "", 0, 2, wide);
    personal.caption("Home Phone", 0, 3);
    personal.field("phomephone", "", 1, 3, name);
    personal.caption(" Work Phone", 2, 3);
    personal.field("pworkphone", "", 3, 3, name);
    personal.caption("Mobile Phone", 0, 4);
    personal.field("pmobilephone", "", 1, 4, name);
    personal.caption("Birthday", 0, 5);
    // The birthday line runs from the day field (1 to 31) to the "st " suffix readout, then the
    // month readout, then its down-arrow push, then the year field. The month readout and the push
    // share the name birthmonth.
    personal.field("pbirthday", "", 1, 5, numberfield(30, 2, 1, 31));
    personal.text("birthdayth", "st ", 1, 5, skincolourline(skinline::itemcolour));
    personal.text("birthmonth", "September", 1, 5, skincolourline(skinline::itemcolour));
    personal.push("birthmonth", "", 1, 5, imageslot::downarrow);
    personal.field("pbirthyear", "", 1, 5, numberfield(60, 4, 1900, 2100));
    personal.caption("Email", 0, 6);
    personal.field("pemail", "", 1, 6, medium);
    personal.caption("Comments", 0, 7);
    personal.field("pcomments", "", 0, 8, comments);

    const areawriter business =
        formarea(mywindowid::businesscontact, "businesscontact", 15, 10, 4, 16, 100, 5, businesstab);
    contactheading(business, "business");
    business.caption("Company Name", 0, 0);
    business.field("bname", "", 0, 1, wide);
    business.caption("Address", 0, 2);
    business.field("baddress", "", 0, 3, wide);
    business.caption("Phone", 0, 4);
    business.field("bphone", "", 1, 4, name);
    business.caption(" Fax", 2, 4);
    business.field("bfax", "", 3, 4, name);
    business.caption("Email", 0, 5);
    business.field("bemail", "", 1, 5, medium);
    for (int person = 1; person <= 2; ++person) {
        const int line = 6 + (person - 1) * 4;
        const std::string prefix = "bcontact" + std::to_string(person);
        business.caption("Contact " + std::to_string(person), 0, line);
        business.caption("Name", 0, line + 1);
        business.field(prefix + "name", "", 1, line + 1, medium);
        business.caption("Phone", 0, line + 2);
        business.field(prefix + "phone", "", 1, line + 2, name);
        business.caption(" Mobile", 2, line + 2);
        business.field(prefix + "mobile", "", 3, line + 2, name);
        business.caption("Email", 0, line + 3);
        business.field(prefix + "email", "", 1, line + 3, medium);
    }
    business.caption("Comments", 0, 14);
    business.field("bcomments", "", 0, 15, comments);
}

// -- Copy and ignore windows ---------------------------------------------------

// The areas the copy window ("repeat") and the ignore window share; names
// differ only in their first word.
void definerepeatareas(mywindowid::id mywindowid, const std::string &word, std::int32_t tabgroup,
                       std::string_view rangearea)
{
    // word is "repeat" for the copy window and "ignore" for the ignore window. Only the range
    // area's name is passed in separately, as "range" or "ignorerange".
    const std::uint32_t itemcolour = skincolourline(skinline::itemcolour);
    const areawriter every = formarea(mywindowid, word + "every", 10, 25, 3, 4, 120, 5, tabgroup);
    every.headingoption(word + "everyselect");
    every.run("Every", fontbold);
    every.headingoption(word + "onlyselect");
    every.run("Only", fontbold);
    // The every-nth-day line: a switch, then a day field from 1 to 31, then its suffix readout.
    every.check(word + "ndaysselect", 0, 0);
    every.field(word + "ndays", "1", 0, 0, numberfield(25, 2, 1, 31));
    every.text(word + "ndaysth", "st", 0, 0, itemcolour);
    const char *const days[8][2] = {{"day", "Day"}, {"mon", "Mon"}, {"tue", "Tue"}, {"wed", "Wed"},
                                    {"thu", "Thu"}, {"fri", "Fri"}, {"sat", "Sat"}, {"sun", "Sun"}};
    for (int k = 0; k < 8; ++k) {
        const int line = 1 + k / 3, column = k % 3;
        every.check(word + days[k][0], column, line);
        every.caption(days[k][1], column, line);
    }
    every.push(word + "dayuncheckall", "None", 2, 3);
    every.push(word + "daycheckall", "All", 2, 3);

    const areawriter specific = formarea(mywindowid, word + "specific", 10, stacked(), 1, 1, 120, 5, tabgroup);
    specific.headingoption(word + "specificdatesselect");
    specific.run("Specific Dates", fontbold);
    specific.push(word + "datesselect", "Select", 0, 0);

    const areawriter of = formarea(mywindowid, word + "for", 10, stacked(), 4, 5, 120, 5, tabgroup);
    of.run("Of", fontbold);
    of.check(word + "forthisweek", 0, 0);
    of.caption("This Week", 0, 0);
    of.check(word + "forthisfortnight", 1, 0);
    of.caption("This Fortnight", 1, 0);
    of.check(word + "forthisyear", 2, 0);
    of.caption("Every Month This Year", 2, 0);
    for (int month = 0; month < 12; ++month) {
        const int line = 1 + month / 4, column = month % 4;
        // For the copy window, January gives the switch repeatforjan.
        of.check(word + "for" + lowercase(shortmonths[month]), column, line);
        of.caption(shortmonths[month], column, line);
    }
    of.push(word + "foruncheckall", "None", 0, 4);
    of.push(word + "forcheckall", "All", 0, 4);
    of.check(word + "startfromselectedday", 0, 4);
    of.caption("Start from selected day", 0, 4);

    // Both ends of the range are a day field from 1 to 31, a suffix readout and a month push that
    // starts as "Jan".
    const areawriter range = formarea(mywindowid, rangearea, 10, stacked(), 1, 1, 120, 10, tabgroup);
    range.headingoption(word + "rangeselect");
    range.run("Of Range", fontbold);
    range.caption("From", 0, 0);
    range.field(word + "fromday", "1", 0, 0, numberfield(25, 2, 1, 31));
    range.text(word + "fromdayth", "st", 0, 0, itemcolour);
    range.push(word + "frommonth", "Jan", 0, 0);
    range.caption("to", 0, 0);
    range.field(word + "today", "1", 0, 0, numberfield(25, 2, 1, 31));
    range.text(word + "todayth", "st", 0, 0, itemcolour);
    range.push(word + "tomonth", "Jan", 0, 0);
}

// This area exists only in the copy window. It starts at stacked(), so defineformareas must call
// it straight after the copy window's repeat areas for it to land under their range area.
void defineusingarea()
{
    const std::uint32_t itemcolour = skincolourline(skinline::itemcolour);
    const areawriter area = formarea(mywindowid::copy, "using", 10, stacked(), 1, 3, 120, 5, copytab);
    // The heading is a readout named usingordelete, followed by a switch placed 180 along the
    // heading line.
    area.headingtext("usingordelete", "Copy Daily Reminder using", fontbold, skincolourline(skinline::textcolour));
    area.headingcheck("matchingtext", 180);
    area.run("With matching text");
    area.option("usingthisreminder", 0, 0);
    area.caption("This reminder only", 0, 0);
    area.option("usingallreminders", 0, 1);
    area.caption("All reminders on this day", 0, 1);
    area.option("usingremindertimerange", 0, 2);
    area.caption("Reminders from", 0, 2);
    // The time-range line holds two time pushes, each followed by its AM or PM readout.
    area.push("repeatfromtime", "7:00", 0, 2);
    area.text("fromampm", "AM", 0, 2, itemcolour);
    area.caption("to", 0, 2);
    area.push("repeattotime", "7:00", 0, 2);
    area.text("toampm", "PM", 0, 2, itemcolour);
    area.caption("on this day", 0, 2);
}

void definedatepickerarea(mywindowid::id mywindowid, const std::string &word, std::string_view heading)
{
    const areawriter area = formarea(mywindowid, word + "dates", 10, 25, 6, 6, 50, 5, 0);
    area.run(heading, fontbold);
    for (int k = 0; k < 31; ++k) {
        area.check(word + "date" + std::to_string(k), k % 6, k / 6);
        area.caption(std::to_string(k + 1), k % 6, k / 6);
    }
}

} // namespace

void defineformmywindowrecords()
{
    // Every box is centred across the main window, while its y comes from the table.
    const int w = mainwidth();
    struct record {
        mywindowid::id id;
        const char *title;
        int width, height, y;
    };
    // The global preferences height follows the edition, so it matches the area's row count.
    const record records[] = {
        {mywindowid::globalpreferences, "Global Preferences", 450, globalpreferencesheight(), 5},
        {mywindowid::reminderpreferences, "Profile Preferences - Reminders", 450, 560, 5},
        {mywindowid::generalpreferences, "Profile Preferences - General", 450, 480, 5},
        {mywindowid::password, "Update Profile Password", 365, 220, 150},
        {mywindowid::transactioneditor, "New Transaction Details", 300, 575, 5},
        {mywindowid::newbill, "New Bill", 420, 580, 5},
        {mywindowid::billinfogeneral, "Detailed Bill Info - General", 400, 580, 5},
        {mywindowid::billinforepayments, "Detailed Bill Info - Repayments", 400, 400, 5},
        {mywindowid::repaymentguide, "Repayment Guide", 400, 580, 5},
        {mywindowid::purgedtransactions, "Purged Transactions History", 450, 465, 5},
        {mywindowid::personalcontact, "Personal Contact Details", 450, 280, 150},
        {mywindowid::businesscontact, "Business Contact Details", 450, 420, 150},
        {mywindowid::copy, "Copy Daily Reminder", 450, 555, 10},
        {mywindowid::ignore, "Ignore The Following", 450, 455, 10},
        {mywindowid::targetdates, "Select Target Dates", 350, 250, 60},
        {mywindowid::ignoredates, "Select Dates To Ignore", 350, 250, 60},
    };
    // Each record becomes a mywindow of the main window. defineformbuttons and keepinsideframe
    // read these boxes' heights and widths, so the records must be defined before the areas and
    // buttons.
    for (const record &box : records)
        definemywindow(box.id, form::mainwindow, box.title, centreoffset(std::int16_t(w), std::int16_t(box.width)),
                       box.y, box.width, box.height);
}

// The order of the calls matters because areas placed with stacked() follow the one written just
// before. defineusingarea has to come straight after the copy window's repeat areas.
void defineformareas()
{
    defineglobalpreferencesarea();
    definereminderpreferencesareas();
    definegeneralpreferencesareas();
    definepasswordarea();
    definetransactionareas();
    definenewbillareas();
    definebillinfoareas();
    definerepaymentguideareas();
    definepurgedtransactionsarea();
    definecontactareas();
    definerepeatareas(mywindowid::copy, "repeat", copytab, "range");
    defineusingarea();
    definerepeatareas(mywindowid::ignore, "ignore", ignoretab, "ignorerange");
    definedatepickerarea(mywindowid::targetdates, "repeat", "Include");
    definedatepickerarea(mywindowid::ignoredates, "ignore", "Ignore");
}

void defineformbuttons()
{
    // Every first-row tab sits 5 pixels below the box's top bar.
    const int htop = mywindowtopheight();
    // Gives a y that is the given distance above the box's bottom edge. For example, global
    // preferences on the desktop edition is 180 high, so its Cancel and Apply go at 150.
    auto bottom = [](std::uint16_t id, int above) { return mywindows[id].height - above; };

    // The tabs take places 0 and 1 of the same row.
    addtab(mywindowid::globalpreferences, "globalpreferencesglobal", "Global", 0, htop + 5, toggleoption);
    addtab(mywindowid::globalpreferences, "globalpreferencesprofile", "Profile", 1, htop + 5, toggleoption);
    addpair(mywindowid::globalpreferences, "cancelglobalpreferences", "Cancel", "acceptglobalpreferences", "Apply",
            bottom(mywindowid::globalpreferences, 30));
    // Escape acts as Cancel.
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
    for (const profilepage &page : pages) {
        const std::string prefix = page.prefix;
        addtab(page.id, prefix + "global", "Global", 0, htop + 5, toggleoption);
        addtab(page.id, prefix + "profile", "Profile", 1, htop + 5, toggleoption);
        // The second row of tabs is at a fixed y of 55, not measured from the top bar.
        addtab(page.id, prefix + "general", "Gen", 0, 55, toggleoption);
        addtab(page.id, prefix + "reminders", "Rem", 1, 55, toggleoption);
        addpair(page.id, page.cancel, "Cancel", page.accept, "Apply", bottom(page.id, 30));
        setescapebutton(page.id, page.cancel);
    }

    // The password buttons sit their own height plus 10 above the bottom edge.
    addpair(mywindowid::password, "cancelpasswordupdate", "Cancel", "acceptpasswordupdate", "OK",
            bottom(mywindowid::password, imageh(imageslot::largerectangle) + 10));
    addpair(mywindowid::transactioneditor, "canceltransaction", "Cancel", "accepttransaction", "Accept",
            bottom(mywindowid::transactioneditor, 25), 50);
    addpair(mywindowid::newbill, "cancelnewbill", "Cancel", "acceptnewbill", "OK", bottom(mywindowid::newbill, 25));
    setescapebutton(mywindowid::password, "cancelpasswordupdate");
    setescapebutton(mywindowid::transactioneditor, "canceltransaction");
    setescapebutton(mywindowid::newbill, "cancelnewbill");

    // The bill information pages switch with plain push buttons.
    const char *const infoprefixes[2] = {"billinfogeneral", "billinforepayments"};
    const mywindowid::id infoids[2] = {mywindowid::billinfogeneral, mywindowid::billinforepayments};
    // Each information page gets the same three tabs, named with the page's prefix, plus a centred
    // OK that also answers Escape.
    for (int page = 0; page < 2; ++page) {
        const std::string prefix = infoprefixes[page];
        addtab(infoids[page], prefix + "general", "GEN", 0, htop + 5, togglepush);
        addtab(infoids[page], prefix + "repayments", "REPAY", 1, htop + 5, togglepush);
        addtab(infoids[page], prefix + "repaymentguide", "GUIDE", 2, htop + 5, togglepush);
        addcentredpush(infoids[page], prefix + "ok", "OK", bottom(infoids[page], 30));
        setescapebutton(infoids[page], prefix + "ok");
    }

    addcentredpush(mywindowid::repaymentguide, "repaymentguideok", "OK", bottom(mywindowid::repaymentguide, 30));
    addcentredpush(mywindowid::purgedtransactions, "purgedtransactionsok", "OK",
                   bottom(mywindowid::purgedtransactions, 30));
    setescapebutton(mywindowid::repaymentguide, "repaymentguideok");
    setescapebutton(mywindowid::purgedtransactions, "purgedtransactionsok");
    addpair(mywindowid::personalcontact, "cancelpersonalcontactedit", "Cancel", "storepersonalcontact", "Add",
            bottom(mywindowid::personalcontact, 30));
    addpair(mywindowid::businesscontact, "cancelbusinesscontactedit", "Cancel", "storebusinesscontact", "Add",
            bottom(mywindowid::businesscontact, 30));
    setescapebutton(mywindowid::personalcontact, "cancelpersonalcontactedit");
    setescapebutton(mywindowid::businesscontact, "cancelbusinesscontactedit");

    addtab(mywindowid::copy, "repeatrepeat", "Copy", 0, htop + 5, toggleoption);
    addtab(mywindowid::copy, "repeatignore", "Ignore", 1, htop + 5, toggleoption);
    // The overwrite switch sits to the right of the Copy and Ignore tabs: 15 pixels in, plus two
    // large-rectangle widths, plus the tab gap.
    const int overwritex = 15 + 2 * imagew(imageslot::largerectangle) + ::tabgap;
    addskinelement(form::mainwindow, mywindowid::copy, "repeatoverwrite", anchorplain, std::int16_t(overwritex),
                   std::int16_t(htop + 5), imageslot::tickbox, noimage, 0, 0, togglecheck, "");
    // The caption starts 5 pixels past the tick box's width.
    addmywindowtext(mywindowid::copy, "overwriteexisting", "Overwrite Existing Reminders",
                    overwritex + skinnumberline(skinline::tickboxwidth) + 5, htop + 5, 0,
                    skincolourline(skinline::itemcolour));
    addpair(mywindowid::copy, "cancelrepeatwindow", "Cancel", "acceptrepeatwindow", "Go!",
            bottom(mywindowid::copy, 25));
    setescapebutton(mywindowid::copy, "cancelrepeatwindow");

    // The ignore window repeats the Copy and Ignore tabs under its own names.
    addtab(mywindowid::ignore, "ignorerepeat", "Copy", 0, htop + 5, toggleoption);
    addtab(mywindowid::ignore, "ignoreignore", "Ignore", 1, htop + 5, toggleoption);
    // The ignore window's second button clears its options, where the copy window's button
    // accepts.
    addpair(mywindowid::ignore, "cancelignorewindow", "Cancel", "clearallignoreoptions", "Clear",
            bottom(mywindowid::ignore, 25));
    setescapebutton(mywindowid::ignore, "cancelignorewindow");

    // The captions pair with the names by index, so entry 2 of each set is the OK button.
    const std::string_view pickercaptions[3] = {"None", "All", "OK"};
    const std::string_view copypicker[3] = {"selectnonerepeatdateswindow", "selectallrepeatdateswindow",
                                            "acceptselectrepeatdateswindow"};
    const std::string_view ignorepicker[3] = {"selectnoneignoredateswindow", "selectallignoredateswindow",
                                              "acceptselectignoredateswindow"};
    addtriple(mywindowid::targetdates, copypicker, pickercaptions, bottom(mywindowid::targetdates, 30));
    addtriple(mywindowid::ignoredates, ignorepicker, pickercaptions, bottom(mywindowid::ignoredates, 30));
    // The date pickers have no Cancel: their OK goes back to the tab that opened them.
    setescapebutton(mywindowid::targetdates, copypicker[2]);
    setescapebutton(mywindowid::ignoredates, ignorepicker[2]);
}
