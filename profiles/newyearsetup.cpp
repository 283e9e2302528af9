#include "profiles/newyearsetup.h"

#include "bills/bills.h"
#include "organiser/calendarnotes.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderstate.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/files.h"
#include "profiles/editions.h"
#include "profiles/profiledata.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "skin/drawtextitems.h"
#include "skin/errorlog.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/hittest.h"
#include "skin/hooks.h"
#include "skin/imageslots.h"
#include "skin/messageboxes.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textfields.h"
#include "skin/windowlayout.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string_view>

newyearsetuphostset newyearsetuphost;

namespace
{

constexpr int windowwidth = 360;
constexpr int areay = 105;
constexpr int titlex = 10;
constexpr int buttonbottomgap = 30;
constexpr const char *storagemessagetitle = "Unable to access profile storage device";
constexpr const char *storagemessagetext = "If stored on a flashdrive, ensure it is connected";

struct keepbox {
    const char *name;
    const char *caption;
    bool newyearkeepchoices::*choice;
};

// In window order, one line of the area each.
constexpr keepbox keepboxes[] = {
    {"keeppersonalcontacts", "Keep Personal Contact Entries", &newyearkeepchoices::personalcontacts},
    {"keepbusinesscontacts", "Keep Business Contact Entries", &newyearkeepchoices::businesscontacts},
    {"keeptodoitems", "Keep ToDo Items", &newyearkeepchoices::todoitems},
    {"keepcurrentbills", "Keep Current Bills", &newyearkeepchoices::currentbills},
    {"keeppaidbills", "Keep Paid Bills", &newyearkeepchoices::paidbills},
    {"keepprofilebackup", "Keep a backup of my profile", &newyearkeepchoices::profilebackup},
};

// Everything a purge changes, copied before it starts, so that a failed
// write puts the old year back whole.
struct purgerollback {
    undotableset tables;
    std::int16_t monthlengths[12] = {};
    std::int16_t daytableyear = 0;
    fixedtable<std::string, installedeventpackcount> packs;
    fixedtable<reminderpopup, reminderlogcount> log;
    std::array<alertedentry, alertedlistcount> alerted;
    std::int16_t pendingcounts[3] = {};
    fixedtable<std::array<calendarnote, calendarnotemonths>, calendarnotedays> notes;
    std::string profilefile;
    std::string datafile;
    std::uint8_t unwritten = 0;
    checkstamp stamp;
};

template <typename T, std::size_t N> void copytable(const fixedtable<T, N> &from, fixedtable<T, N> &to)
{
    std::copy(from.begin(), from.end(), to.begin());
}

void takerollback(purgerollback &copy)
{
    copytable(daytable, copy.tables.days);
    copytable(todotable, copy.tables.todos);
    copytable(billtable, copy.tables.bills);
    copytable(personalcontacttable, copy.tables.personalcontacts);
    copytable(businesscontacttable, copy.tables.businesscontacts);
    std::copy(std::begin(monthlengths), std::end(monthlengths), copy.monthlengths);
    copy.daytableyear = daytableyear;
    copytable(installedeventpacks, copy.packs);
    copytable(reminderlog, copy.log);
    std::copy(std::begin(alertedlist), std::end(alertedlist), copy.alerted.begin());
    copy.pendingcounts[0] = pendingdailycount;
    copy.pendingcounts[1] = pendinggeneralcount;
    copy.pendingcounts[2] = pendingbillcount;
    copytable(calendarnotetable, copy.notes);
    copy.profilefile = activeprofilefile;
    copy.datafile = activedatafile;
    copy.unwritten = activeprofileunwritten;
    copy.stamp = lastcheckstamp;
}

void putrollback(const purgerollback &copy)
{
    copytable(copy.tables.days, daytable);
    copytable(copy.tables.todos, todotable);
    copytable(copy.tables.bills, billtable);
    copytable(copy.tables.personalcontacts, personalcontacttable);
    copytable(copy.tables.businesscontacts, businesscontacttable);
    std::copy(std::begin(copy.monthlengths), std::end(copy.monthlengths), monthlengths);
    daytableyear = copy.daytableyear;
    copytable(copy.packs, installedeventpacks);
    copytable(copy.log, reminderlog);
    std::copy(copy.alerted.begin(), copy.alerted.end(), alertedlist);
    pendingdailycount = copy.pendingcounts[0];
    pendinggeneralcount = copy.pendingcounts[1];
    pendingbillcount = copy.pendingcounts[2];
    copytable(copy.notes, calendarnotetable);
    activeprofilefile = copy.profilefile;
    activedatafile = copy.datafile;
    activeprofileunwritten = copy.unwritten;
    lastcheckstamp = copy.stamp;
}

// Bills left in use move to the front, in their order; newindex[old slot]
// is where each stands now, -1 for a slot left empty.
void compactbills(std::int16_t (&newindex)[billcount])
{
    std::fill(std::begin(newindex), std::end(newindex), std::int16_t(-1));
    if (!billtable.built())
        return;
    std::int16_t kept = 0;
    for (std::int16_t index = 0; index < billcount; ++index)
        if (!billtable[index].name.empty())
            newindex[index] = kept++;
    std::stable_partition(billtable.begin(), billtable.end(), [](const bill &record) { return !record.name.empty(); });
}

void resetbillswhere(bool (*matches)(const bill &record))
{
    if (!billtable.built())
        return;
    for (std::int16_t index = 0; index < billcount; ++index)
        if (!billtable[index].name.empty() && matches(billtable[index]))
            resetbillrecord(index);
}

// The tables as the new year starts them: what was not kept is emptied, and
// every reminder and the packs are gone; of the log only what still waits for
// the user stays, to be shown once the setup is answered, a bill's notice
// naming its bill where the bill now stands, or gone with its bill.
void purgetables(const newyearkeepchoices &keep)
{
    if (!keep.personalcontacts)
        personalcontacttable.reset();
    if (!keep.businesscontacts)
        businesscontacttable.reset();
    if (!keep.todoitems)
        cleartodos();
    if (!keep.currentbills)
        resetbillswhere([](const bill &record) { return record.currentbalance > 0; });
    if (!keep.paidbills)
        resetbillswhere([](const bill &record) { return record.currentbalance == 0; });
    std::int16_t newindex[billcount];
    compactbills(newindex);
    followbills(newindex, billcount);
    // The new year's calendar; it also clears the undo points, which hold the old year's days.
    clearcalendar();
    clearcalendarnotes();
    clearinstalledevents();
    keepwaitingentriesovernewyear();
    emptyalertedlist();
    clearundopoints();
}

void tellstoragefailure()
{
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    showgeneralmessage(storagemessagetitle, storagemessagetext, 1);
    writeerrorlog(savepathlogline(savepath::newyearsetup));
    if (skinhooks.repaintmainwindow)
        skinhooks.repaintmainwindow();
}

void setstate(std::string_view name, std::uint16_t state)
{
    if (const std::int16_t element = findskinelement(name); element >= 0)
        skinelements[element].state = state;
}

int windowheight()
{
    // The area's frame reaches a line below its last line.
    return areay + textarealinepitch() * 8 + buttonbottomgap + skinimageheight(imageslot::largerectangle);
}

bool usescalculatorframe()
{
    return skinsettings[skinline::smallwindowsusecalculatorframe].flag != 0;
}

void composebackground(int height)
{
    canvas &background = skinbitmaps.newyearsetupbackground;
    background = canvas(windowwidth, height);
    if (usescalculatorframe())
        composeframe(background, skinbitmaps.calcwindowtopsection, skinbitmaps.calcwindowmidsection,
                     skinbitmaps.calcwindowbotsection);
    else
        composeframe(background, skinbitmaps.mywindowtopsection, skinbitmaps.mywindowmidsection,
                     skinbitmaps.mywindowbotsection);
}

// The background and picture are made the first time the window is drawn
// after a skin load, from that skin; most runs never open the window.
void makepictures()
{
    const canvas &frame = usescalculatorframe() ? skinbitmaps.calcwindowtopsection : skinbitmaps.mywindowtopsection;
    if (!newyearsetupformimage.empty() || frame.empty())
        return;
    const int height = windowheight();
    composebackground(height);
    newyearsetupformimage = canvas(windowwidth, height);
}

} // namespace

newyearkeepchoices newyearchoicesfromwindow()
{
    newyearkeepchoices keep;
    for (const keepbox &box : keepboxes) {
        const std::int16_t element = findskinelement(box.name);
        if (element >= 0)
            keep.*box.choice = skinelements[element].state != 0;
    }
    return keep;
}

newyearpurgeresult purgefornewyear(const newyearkeepchoices &keep, const datetime &now)
{
    // A clock set back, or a year already begun: the profile's data stays as it is.
    if (now.year <= lastcheckstamp.year)
        return newyearpurgeresult::notneeded;
    const checkstamp newstamp{std::int16_t(now.year), std::int16_t(now.month - 1), std::int16_t(now.day),
                              std::int16_t(now.hour * 100 + now.minute)};

    // Nothing of these is ever written: the tutorial stays as it was shipped.
    if (tempprofileactive || istutorialprofile(activeprofilefile)) {
        purgetables(keep);
        lastcheckstamp = newstamp;
        activedatafile = profilestem(activeprofilefile) + ".d" + twoyeardigits(now.year);
        newyearsetuphost.loadinstalledeventpacks();
        keepreminderstate();
        return newyearpurgeresult::purged;
    }

    if (!activeprofileaccessible())
        return newyearpurgeresult::failed;
    // Megabytes of tables: on the heap, for as long as the purge runs.
    const auto rollback = std::make_unique<purgerollback>();
    takerollback(*rollback);
    applyprofilenamingrule();
    const std::string olddatafile = activedatafile;
    const std::string stem = profilestem(olddatafile);

    bool written = true;
    if (keep.profilebackup)
        written = writeprofiledata(stem + ".b" + twoyeardigits(now.year)) == profilewrite::written;
    if (written) {
        purgetables(keep);
        lastcheckstamp = newstamp;
        // The preferences name the data file by the stamp's year: the data
        // file goes first, so that preferences never name a file not there.
        activedatafile = profilestem(activeprofilefile) + ".d" + twoyeardigits(now.year);
        written = writeprofiledata(activedatafile, stagereminderstate) == profilewrite::written &&
                  saveprofilepreferences(activeprofilefile);
    }
    if (!written) {
        unstagereminderstate();
        putrollback(*rollback);
        clearundopoints();
        return newyearpurgeresult::failed;
    }
    activeprofileunwritten = 0;
    // The new year's file holds no answer of the old year's; what waits is kept.
    clearansweredmarks();
    keepreminderstate();
    // Only now is the old year's file let go; failing that, it only stays behind.
    if (olddatafile != activedatafile && !removefile(joinpath(profilefolder, olddatafile)))
        writeerrorlog("New year setup - " + olddatafile + " could not be removed");
    if (keep.personalcontacts)
        newyearsetuphost.loadinstalledeventpacks();
    return newyearpurgeresult::purged;
}

void buildnewyearsetupwindow()
{
    const int height = windowheight();
    newyearsetupformimage = canvas();
    skinbitmaps.newyearsetupbackground = canvas();
    setformsize(form::newyearsetup, windowwidth, height);

    const std::uint32_t colour = skinsettings[skinline::itemcolour].colour;
    const std::int16_t fontheight = skinsettings[skinline::commonfontheight].number;
    addtextitem(form::newyearsetup, noid, "newyearsetupmessage1", "Happy New Year!", 0, 35, 1, 0, colour, fontbold,
                std::int16_t(fontheight * 2));
    addtextitem(form::newyearsetup, noid, "newyearsetupmessage2", "Orvane must now purge old reminders", 0, 75, 1, 0,
                colour, fontbold, fontheight);

    const mainparts::areawriter area =
        mainparts::openarea(form::newyearsetup, noid, noid, "newyearsetup", 20, areay, 1, 6, 300, 5, 0);
    area.run("Options", fontbold);
    int line = 0;
    for (const keepbox &box : keepboxes) {
        area.check(box.name, 0, line);
        area.caption(box.caption, 0, line);
        ++line;
    }
    const int buttonwidth = skinimagewidth(imageslot::largerectangle);
    addskinelement(form::newyearsetup, noid, "newyearsetupok", anchorplain,
                   std::int16_t((windowwidth - buttonwidth) / 2), std::int16_t(height - buttonbottomgap),
                   imageslot::largerectangle, 0, 0, 1, togglepush, "OK");
    resetnewyearsetupchoices();
}

void resetnewyearsetupchoices()
{
    const newyearkeepchoices defaults;
    for (const keepbox &box : keepboxes)
        setstate(box.name, defaults.*box.choice ? 1 : 0);
}

void drawnewyearsetupwindow()
{
    if (paintingsuspended)
        return;
    makepictures();
    canvas &picture = newyearsetupformimage;
    if (picture.empty())
        return;
    picture.draw(0, 0, skinbitmaps.newyearsetupbackground);
    drawsmallwindowtitle(picture, titlex, "New Year Setup");
    // Right-aligned where a date of the same form would end 10 pixels from the edge.
    drawsmallwindowtitle(picture, picture.width() - 10, "1st Jan " + std::to_string(currentdatetime().year), true);
    drawsmallwindowparts(form::newyearsetup);
    repaintform(form::newyearsetup);
}

void newyearsetupok()
{
    setbusycursor(true);
    leavenoplainfiles(savepath::newyearsetup);
    const newyearpurgeresult result = purgefornewyear(newyearchoicesfromwindow(), currentdatetime());
    // The storage away or a write failed: nothing was lost, and the setup is
    // offered again.
    if (result == newyearpurgeresult::failed)
        tellstoragefailure();
    hideform(form::newyearsetup);
    setbusycursor(false);
    newyearsetuphost.answered(result);
}

void newyearsetupformimageMouseDown(mousebutton button, int x, int y)
{
    pressedelementname.clear();
    if (button != mousebutton::left)
        return;
    getskinelementat(form::newyearsetup, std::int16_t(x), std::int16_t(y), 0, pressedelementname);
    const std::int16_t element = findskinelement(pressedelementname);
    if (pressedelementname.empty() || element < 0)
        return;
    skinelement &pressed = skinelements[element];
    if (pressed.togglekind == togglecheck)
        pressed.state = pressed.state ? 0 : 1;
    else
        pressed.state = 1;
    drawnewyearsetupwindow();
}

void newyearsetupformimageMouseUp(mousebutton, int, int)
{
    if (pressedelementname.empty())
        return;
    const std::string released = pressedelementname;
    pressedelementname.clear();
    const std::int16_t element = findskinelement(released);
    if (element >= 0 && skinelements[element].togglekind != togglecheck)
        skinelements[element].state = 0;
    drawnewyearsetupwindow();
    if (released == "newyearsetupok")
        newyearsetupok();
}

void newyearsetupformimageMouseMove(int, int)
{
    newyearsetuphost.pointermoved();
}

formhandlers newyearsetuphandlers()
{
    formhandlers handlers;
    handlers.show = [] { newyearsetuphost.playsetupsound(); };
    handlers.press = newyearsetupformimageMouseDown;
    handlers.move = newyearsetupformimageMouseMove;
    handlers.release = newyearsetupformimageMouseUp;
    // Closing the window asks nothing and purges nothing: the setup comes back.
    handlers.closerequest = [] {
        hideform(form::newyearsetup);
        newyearsetuphost.answered(newyearpurgeresult::failed);
    };
    return handlers;
}

void registernewyearsetupfont()
{
    settextitemfont(form::newyearsetup, [] {
        const std::string &name = skinsettings[skinline::fontname].text;
        return name == "MS Sans Serif" ? std::string("Microsoft Sans Serif") : name;
    });
}
