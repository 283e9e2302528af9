/*
 * Builds the main window's part tables and checks the result, first from skin values written by
 * hand and then from the default skin as start-up loads it. The fixture's SetUp writes the skin
 * line numbers, button image sizes, tabgap, canvases and program name that buildmainwindow reads,
 * so each test calls buildmainwindow and then inspects the global tables. The checks cover each
 * edition's totals, the places and captions of chosen parts, the sizes of the unit menus, tab
 * order, that every part stays inside the window and its mywindow, that a rebuild fills the same
 * slots, and that numbered families sit in consecutive slots. expecttotals, expecteverypartinside
 * and expectsameslotsafterreload are shared by both fixtures; the second fixture passes its loaded
 * skin's own view width and field height.
 */
#include "shell/mainwindowdefinition.h"

#include "organiser/daytable.h"
#include "platform/messagebox.h"
#include "platform/timers.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "qtapp.h"
#include "shell/deferredactions.h"
#include "shell/skinload.h"
#include "shell/startup.h"
#include "shell/viewheadings.h"
#include "skin/formids.h"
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

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

// The default skin's layout values (the lines the main window's definition reads).
struct skinnumber {
    int line;
    int value;
};
// SetUp writes each pair into skinsettings[line].number, cast to int16_t, so each value must fit
// that type; lines not listed keep whatever they held before.
constexpr skinnumber defaultskin[] = {
    {21, 8},   {22, 5},    {23, 14},   {24, 200}, {25, 30},   {26, 400}, {27, 6},    {34, 160},  {35, 18},
    {39, 14},  {40, 4},    {43, 4},    {44, 4},   {45, 4},    {63, 432}, {64, 4},    {65, 2},    {66, 406},
    {67, 424}, {68, 36},   {69, 8},    {70, 76},  {71, 43},   {72, 76},  {73, 78},   {74, 76},   {75, 257},
    {76, 76},  {80, 307},  {81, 51},   {82, 15},  {83, 120},  {84, 422}, {85, 120},  {86, 44},   {87, 118},
    {88, 4},   {89, 70},   {90, 116},  {91, 4},   {92, 20},   {94, 0},   {103, 302}, {104, 82},  {105, 402},
    {106, 82}, {107, 40},  {108, 140}, {109, 51}, {114, 113}, {115, 76}, {116, 148}, {117, 76},  {118, 222},
    {119, 76}, {129, 183}, {130, 76},  {132, 99}, {133, 14},  {134, 14}, {140, 181}, {142, 150},
};

// The fixed sizes of the button images, as every skin load writes them.
struct imagesizeentry {
    int image;
    int width, height;
};
// SetUp copies each size into its slot and into the slot after it, so only even slots are listed;
// for example, {4, 50, 17} makes slots 4 and 5 both 50 by 17.
constexpr imagesizeentry buttonsizes[] = {
    {0, 20, 20},  {2, 20, 20},  {4, 50, 17},  {6, 25, 17},  {8, 60, 60},  {12, 19, 17}, {14, 19, 17},
    {16, 50, 30}, {18, 30, 30}, {20, 30, 30}, {22, 30, 30}, {24, 30, 30}, {26, 30, 30}, {28, 30, 30},
    {30, 25, 25}, {32, 30, 30}, {34, 20, 20}, {36, 30, 30}, {38, 30, 30}, {40, 30, 30}, {42, 30, 30},
    {48, 20, 20}, {50, 30, 30}, {74, 20, 20}, {78, 60, 17},
};

// This is the width given to the main view and program form canvases in SetUp; right-aligned parts
// and every right edge in the inside checks are measured against it.
constexpr int standinwidth = 460;
// This is the height of the mywindow top section canvas; rows inside a mywindow start below it,
// for example top = topheight + firstitemy in the placement test.
constexpr int topheight = 28;
// This is the height of the edit box canvas, which the inside check uses for every field in place
// of a stored field height.
constexpr int standinfieldheight = 18;
// This is the program form's height; the main view canvas is 110 less, and the inside checks bound
// every bottom edge by the full height.
constexpr int windowheight = 600;

// Reads skin line n as SetUp or the loaded skin left it, so expected positions follow the skin in
// use instead of restating the table.
int line(int n)
{
    return skinsettings[n].number;
}

class mainwindowdefinition : public ::testing::Test
{
  protected:
    // Order matters here: the tick box size and tabgap read line values written by the first loop,
    // and tabgap also needs the largesquare image size from the button loop.
    void SetUp() override
    {
        ensureqtapplication();
        for (const skinnumber &value : defaultskin)
            skinsettings[value.line].number = std::int16_t(value.value);
        skinsettings[skinline::textcolour].colour = 0x524539;
        skinsettings[skinline::itemcolour].colour = 0x352A21;
        skinsettings[skinline::emphasiscolour].colour = 0xDB6F2F;
        for (const imagesizeentry &size : buttonsizes) {
            skinimagesizes[size.image] = {std::int16_t(size.width), std::int16_t(size.height)};
            skinimagesizes[size.image + 1] = skinimagesizes[size.image];
        }
        // The tick box image takes its size from two skin lines rather than from the fixed button
        // table.
        skinimagesizes[imageslot::tickbox] = {std::int16_t(line(skinline::tickboxwidth)),
                                              std::int16_t(line(skinline::tickboxheight))};
        // tabgap is the space between the end of the daily view's tab image and the general view's
        // x; the expected x of globalpreferencesprofile adds it after one large rectangle.
        tabgap = std::int16_t(line(skinline::generalviewx) -
                              (line(skinline::dailyviewx) + skinimagewidth(imageslot::largesquare)));
        skinbitmaps.mainview = canvas(standinwidth, windowheight - 110);
        skinbitmaps.mywindowtopsection = canvas(100, topheight);
        skinbitmaps.myeditbox = canvas(40, standinfieldheight);
        skinbitmaps.entrybackground1 = canvas(420, 20);
        skinbitmaps.entrybackground2 = canvas(420, 20);
        programformimage = canvas(standinwidth, windowheight);
        programformimage.font.name = "DejaVu Sans";
        splashscreenformimage = canvas(439, 493);
        // The program name selects the edition, and "Orvane" counts as the desktop one, as the
        // edition test shows.
        exefilename = "Orvane";
    }

    // Looks a part up by name; a missing name records a failure and returns slot 0, so the
    // caller's later checks still read a valid slot instead of index -1.
    static const skinelement &element(std::string_view name)
    {
        const std::int16_t index = findskinelement(name);
        EXPECT_GE(index, 0) << name;
        return skinelements[index < 0 ? 0 : index];
    }
};

// Sums the inuse flag of every element slot, whether or not the slot holds a main window part.
int countelements()
{
    int count = 0;
    for (const skinelement &element : skinelements)
        count += element.inuse;
    return count;
}

// Counts the entries of any fixed table that pass the given test; the tables mark a used entry in
// different ways (a name, a text or an inuse flag), hence the predicate.
template <typename record, std::size_t n, typename used> int countof(const fixedtable<record, n> &table, used inuse)
{
    int count = 0;
    for (const record &entry : table)
        count += inuse(entry) ? 1 : 0;
    return count;
}

// The totals of one build: elements with the lists' 20 scroll arrows; the
// portable edition lacks the start-up check box and its caption.
void expecttotals(bool desktop)
{
    // The desktop edition has one element and one area caption more than the portable one (the
    // start-up check box and its caption), and its globalpreferences window is 20 taller to hold
    // them.
    EXPECT_EQ(countelements(), desktop ? 452 : 451);
    EXPECT_EQ(countof(textfields, [](const textfield &f) { return !f.name.empty(); }), 95);
    EXPECT_EQ(countof(textitems, [](const textitem &t) { return !t.name.empty(); }), 87);
    EXPECT_EQ(countof(textareas, [](const textarea &a) { return a.inuse == 1; }), 54);
    EXPECT_EQ(countof(areacaptions, [](const areacaption &c) { return !c.text.empty(); }), desktop ? 292 : 291);
    EXPECT_EQ(countof(listboxes, [](const listbox &l) { return l.inuse == 1 && l.formid == form::mainwindow; }), 10);
    EXPECT_EQ(mywindows[mywindowid::globalpreferences].height, desktop ? 180 : 160);
    EXPECT_EQ(findskinelement("runonstartup") >= 0, desktop);
    // After a build, every mywindow except ids 8, 11 and 65 is defined, and none is visible yet.
    for (int id = 0; id < mywindowcount; ++id) {
        const bool expected = id != 8 && id != 11 && id != 65;
        EXPECT_EQ(mywindows[id].defined, expected ? 1 : 0) << "mywindow " << id;
        EXPECT_EQ(mywindows[id].visible, 0) << "mywindow " << id;
    }
}

// Both editions run in one test; clearparttables before each build keeps the first build's parts
// from adding to the second build's counts.
TEST_F(mainwindowdefinition, definesthestatedtotalsineachedition)
{
    for (const char *programname : {"Orvane", "OrvanePortable"}) {
        SCOPED_TRACE(programname);
        clearparttables();
        exefilename = programname;
        buildmainwindow();
        expecttotals(std::string(programname) == "Orvane");
    }
}

TEST_F(mainwindowdefinition, chosenpartssitwheretheirwindowsputthem)
{
    buildmainwindow();
    // top is where a mywindow's first row starts: below its top section by firstitemy.
    const int top = topheight + line(skinline::firstitemy);
    // w4 is the width of the large rectangle button image, which the expected places use to
    // right-align or centre buttons.
    const int w4 = skinimagewidth(imageslot::largerectangle);
    // Relative to the mywindow for parts inside one, else absolute.
    struct placement {
        const char *name;
        mywindowid::id mywindowid;
        view::id viewid;
        // An x of -1 skips the position check and leaves only the mywindow, view and caption
        // checks, as for parts whose place is not fixed here.
        int x, y;
        const char *caption;
    };
    // For example, newbill's right edge lies listleft in from the 460-wide view's right edge, and
    // sortbills and deletebill share one place 65 further left.
    const placement placements[] = {
        {"closeskinchooserwindow", mywindowid::skinchooser, noid, 220 - 20 - line(skinline::closeright),
         line(skinline::closetop), ""},
        {"partialselector0", mywindowid::dailyeditor, noid, 5, top, "0"},
        {"partialselector11", mywindowid::dailyeditor, noid, 5 + 11 * (25 + line(skinline::minutebuttongap)), top,
         "55"},
        {"promptwindowyes", mywindowid::prompt, noid, 400 - 140 - w4, 45, "Yes"},
        {"fileselectorpromptwindowyes", mywindowid::fileselectorprompt, noid, 400 - 60 - w4, 45, "Yes"},
        {"generalmessagewindowok", mywindowid::generalmessage, noid, 200 - w4 / 2, 45, "Ok"},
        {"acceptdailyedit", mywindowid::dailyeditor, noid, centreditemposition(2, 2, std::int16_t(w4), 100, 365, 0), 90,
         "OK"},
        {"globalpreferencesprofile", mywindowid::globalpreferences, noid, 10 + w4 + tabgap, topheight + 5, "Profile"},
        {"exitprogram", noid, noid, line(skinline::exitx), line(skinline::exity), ""},
        {"newbill", noid, noid, standinwidth - line(skinline::listleft) - w4, line(skinline::listbuttonsy), "New"},
        {"sortbills", noid, noid, standinwidth - line(skinline::listleft) - w4 - 65, line(skinline::listbuttonsy),
         "Sort"},
        {"deletebill", noid, noid, standinwidth - line(skinline::listleft) - w4 - 65, line(skinline::listbuttonsy),
         "Delete"},
        {"monthselector6", noid, noid, line(skinline::monthbuttonx),
         line(skinline::monthbuttony) + line(skinline::monthbuttongap) + 17, "Jul"},
        {"weekday6", noid, noid, line(skinline::weekstripx) + 6 * (50 + line(skinline::weekstripgap)),
         line(skinline::weekstripy), ""},
        {"adddailyreminder", noid, view::daily, -1, -1, "Add"},
        {"searchcontacts", noid, view::search, -1, -1, ""},
        {"showbillreminderlogs", noid, view::reminderlog, -1, -1, ""},
        {"repeatdate30", mywindowid::targetdates, noid, -1, -1, ""},
    };
    for (const placement &expected : placements) {
        SCOPED_TRACE(expected.name);
        const skinelement &part = element(expected.name);
        EXPECT_EQ(part.mywindowid, expected.mywindowid);
        EXPECT_EQ(part.viewid, expected.viewid);
        EXPECT_EQ(part.caption, expected.caption);
        // Parts store absolute positions, so the origin of the part's mywindow is subtracted
        // before comparing with the relative values above.
        const int originx = expected.mywindowid == noid ? 0 : mywindows[expected.mywindowid].x;
        const int originy = expected.mywindowid == noid ? 0 : mywindows[expected.mywindowid].y;
        if (expected.x != -1) {
            EXPECT_EQ(part.x - originx, expected.x);
            EXPECT_EQ(part.y - originy, expected.y);
        }
    }

    // The skin chooser's name, "by" and author lines, and the logo below them.
    const struct {
        const char *name;
        int y;
    } chooserlines[] = {{"skinname", top + 10}, {"by", top + 30}, {"skinauthor", top + 50}};
    // The three lines step down by 20 from top + 10; the logo follows at top + 54, and its x is
    // 15, that is (220 - 190) / 2.
    for (const auto &expected : chooserlines) {
        ASSERT_GE(findtextitem(expected.name), 0) << expected.name;
        const textitem &item = textitems[findtextitem(expected.name)];
        EXPECT_EQ(item.mywindowid, mywindowid::skinchooser) << expected.name;
        EXPECT_EQ(item.y, expected.y) << expected.name;
    }
    EXPECT_EQ(mywindows[mywindowid::skinchooser].icony, top + 54);
    EXPECT_EQ(mywindows[mywindowid::skinchooser].iconx, (220 - 190) / 2);
    // The reminder log's sort menu opens with its bottom edge on its button.
    EXPECT_EQ(mywindows[mywindowid::reminderlogsort].y, element("sortreminderlogs").y - 75);
    // The timer menu's four labels share a name; the first is "Specify".
    ASSERT_GE(findtextitem("UNDEFINED"), 0);
    EXPECT_EQ(textitems[findtextitem("UNDEFINED")].text, "Specify");
    // Names that stand for an option button and a field find each in its own table.
    for (const char *name : {"transactionminpaymentpercent", "newbillpaymentfixedamount"}) {
        EXPECT_EQ(element(name).togglekind, toggleoption) << name;
        EXPECT_GE(findtextfield(name), 0) << name;
    }
    // Fields of the views wait for their view; those of mywindows are drawn with them.
    EXPECT_EQ(textfields[findtextfield("dailyreminderdate")].viewid, view::daily);
    EXPECT_EQ(textfields[findtextfield("dailyreminderdate")].shown, 0);
    EXPECT_EQ(textfields[findtextfield("search")].shown, 0);
    EXPECT_EQ(textfields[findtextfield("pname")].shown, 1);
    // The start-up profile field is built disabled.
    EXPECT_EQ(textfields[findtextfield("startupprofile")].disabled, 1);
    EXPECT_EQ(listboxes[findlistbox("businesscontacts")].subview, view::businesscontacts);
    // The purged transactions list belongs to its own mywindow and is built with scroll mode 1.
    EXPECT_EQ(listboxes[findlistbox("purgedtransactions")].mywindowid, mywindowid::purgedtransactions);
    EXPECT_EQ(listboxes[findlistbox("purgedtransactions")].scrollmode, 1);
}

TEST_F(mainwindowdefinition, unitmenuslisteachgroupsunitsonce)
{
    buildmainwindow();
    // Each of the 12 converter groups has a from menu at id 24 + group and a to menu at id 36 +
    // group, and both menus list the same number of units.
    const int unitcounts[12] = {7, 21, 2, 10, 18, 14, 11, 6, 10, 7, 12, 9};
    // pitch is one menu row: an item's height plus the gap after it.
    const int pitch = line(skinline::menuitemheight) + line(skinline::menuitemgap);
    EXPECT_EQ(mywindows[mywindowid::convertergroup].itemcount, 12);
    for (int group = 0; group < 12; ++group) {
        for (int menu : {24 + group, 36 + group}) {
            SCOPED_TRACE(menu);
            EXPECT_EQ(mywindows[menu].itemcount, unitcounts[group]);
            // Height is the top section plus firstitemy plus one pitch per item and one more, less
            // 13; for example, group 0's 7 items give topheight + firstitemy + 8 * pitch - 13.
            EXPECT_EQ(mywindows[menu].height,
                      topheight + line(skinline::firstitemy) + (unitcounts[group] + 1) * pitch - 13);
            // Energy, Power and Coverage have the wider menus.
            const bool wide = group == 8 || group == 9 || group == 11;
            EXPECT_EQ(mywindows[menu].width, wide ? 155 : 140);
        }
    }
    // The from and to menus of a group list the same units, but the to menu's labels add the
    // unit's symbol.
    EXPECT_EQ(mywindows[mywindowid::firstconverterfrom + 8].items[5], "watt hours");
    EXPECT_EQ(mywindows[mywindowid::firstconverterto + 8].items[5], "watt hours (Wh)");
    EXPECT_EQ(mywindows[mywindowid::monthselector].items[11], "December");
}

TEST_F(mainwindowdefinition, tabwalkseachgroupinitsdefinitionorder)
{
    buildmainwindow();
    struct tabcycle {
        std::vector<const char *> names; // from the first, wrapping back to it
    };
    const tabcycle cycles[] = {
        {{"specifictimehours", "specifictimemins", "specifictimesecs"}},
        {{"dailyremindertext", "partialmins"}},
        // The disabled profile name is passed over.
        {{"updatepasswordcurrentpassword", "updatepasswordnewpassword", "updatepasswordconfirmpassword",
          "updatepasswordhint"}},
        // The year and details fields come last although they sit higher up.
        {{"transactionpaymentamount", "transactionchargeamount", "transactioncreditamount", "transactioninterestrate",
          "transactionpaymentchangeyear", "transactionminpaymentpercent", "transactionminpaymentamount",
          "transactionrepaymentperiodyears", "transactionyear", "transactiondetails"}},
        // The five sound fields are disabled.
        {{"dailypreevent", "generalpreevent", "billspreevent", "dailysnoozedelay", "generalsnoozedelay",
          "billssnoozedelay", "priorityreminderpreevent", "remindersounddelay"}},
        {{"repaymentguideamount", "repaymentguideamountstartyear", "repaymentguideperiod",
          "repaymentguideperiodstartyear"}},
        {{"dailyreminderdate", "dailyreminderhour", "dailyremindermin", "dailyremindertext2"}},
    };
    // nexttextfield is called once per name, so the last call must wrap back to the first name;
    // step % size turns that final step into index 0.
    for (const tabcycle &cycle : cycles) {
        SCOPED_TRACE(cycle.names.front());
        std::int16_t field = findtextfield(cycle.names.front());
        ASSERT_GE(field, 0);
        for (std::size_t step = 1; step <= cycle.names.size(); ++step) {
            field = nexttextfield(field);
            ASSERT_GE(field, 0);
            EXPECT_EQ(textfields[field].name, cycle.names[step % cycle.names.size()]);
        }
    }
}

// Every part of the main window lies inside the window, and every part of a
// mywindow inside that mywindow; the frames of one mywindow's areas nest or
// follow one another.
void expecteverypartinside(int mainviewwidth, int fieldheight)
{
    // Only ids below 65 are checked, and only mywindows that are defined on the main window form.
    for (int id = 0; id < 65; ++id) {
        const mywindow &box = mywindows[id];
        if (!box.defined || box.formid != form::mainwindow)
            continue;
        SCOPED_TRACE("mywindow " + std::to_string(id));
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + box.width, mainviewwidth);
        EXPECT_LE(box.y + box.height, windowheight);
    }
    for (const skinelement &part : skinelements) {
        // The never-opened id 8 and the day cells (placed when drawn) have no place yet.
        if (!part.inuse || part.formid != form::mainwindow || part.mywindowid == mywindowid::todoeditor || part.x == -1)
            continue;
        SCOPED_TRACE(part.name);
        // A part's extent comes from its image size, so parts that share an image share a width
        // and height.
        const int right = part.x + skinimagewidth(part.image);
        const int bottom = part.y + skinimageheight(part.image);
        EXPECT_GE(part.x, 0);
        EXPECT_GE(part.y, 0);
        EXPECT_LE(right, mainviewwidth);
        EXPECT_LE(bottom, windowheight);
        // A part inside a mywindow is stored absolute, so it is compared with the mywindow's
        // absolute box.
        if (part.mywindowid != noid) {
            const mywindow &box = mywindows[part.mywindowid];
            EXPECT_GE(part.x, box.x);
            EXPECT_LE(right, box.x + box.width);
            EXPECT_LE(bottom, box.y + box.height);
        }
    }
    for (const textfield &field : textfields) {
        if (field.name.empty() || field.formid != form::mainwindow)
            continue;
        SCOPED_TRACE(field.name);
        // Fields hold positions relative to their mywindow, unlike elements, so the origin is
        // added before comparing with the window.
        const int left = field.mywindowid == noid ? 0 : mywindows[field.mywindowid].x;
        const int top = field.mywindowid == noid ? 0 : mywindows[field.mywindowid].y;
        EXPECT_LE(top + field.y + fieldheight, windowheight);
        EXPECT_LE(left + field.x + field.width, mainviewwidth);
        if (field.mywindowid != noid) {
            // The relative position is also compared directly with the mywindow's own width and
            // height.
            EXPECT_LE(field.x + field.width, mywindows[field.mywindowid].width);
            EXPECT_LE(field.y + fieldheight, mywindows[field.mywindowid].height);
        }
    }
    for (const listbox &list : listboxes) {
        if (!list.inuse)
            continue;
        SCOPED_TRACE(list.name);
        const int top = list.mywindowid == noid ? 0 : mywindows[list.mywindowid].y;
        // A list is checked only against the window's bottom edge.
        EXPECT_LE(top + list.y + list.height, windowheight) << list.name;
    }
    // The frames of the areas in one mywindow either nest (set in and ending
    // inside the outer frame) or follow one another without touching.
    const int pitch = line(skinline::commonfontheight) + line(skinline::rowgap);
    // A frame's top line runs through the middle of its area's caption, half a font height below
    // area.y.
    auto frametop = [](const textarea &area) { return area.y + line(skinline::commonfontheight) / 2; };
    // A frame spans one pitch per row plus one more; for example, 3 rows end 4 pitches below the
    // frame's top.
    auto framebottom = [&](const textarea &area) { return frametop(area) + pitch * (area.rows + 1); };
    for (const textarea &upper : textareas) {
        if (!upper.inuse || upper.mywindowid == noid)
            continue;
        const mywindow &box = mywindows[upper.mywindowid];
        EXPECT_LE(framebottom(upper), box.y + box.height) << upper.name;
        for (const textarea &lower : textareas) {
            // Each pair is taken once, from the higher area to the lower one; areas at the same y
            // are not compared with each other.
            if (!lower.inuse || lower.mywindowid != upper.mywindowid || lower.y <= upper.y)
                continue;
            // A lower area counts as nested when it is set in to the right and ends no lower than
            // the upper one; any other lower area must start at or below the upper frame's bottom.
            const bool nested = lower.x > upper.x && framebottom(lower) <= framebottom(upper);
            if (!nested) {
                EXPECT_LE(framebottom(upper), frametop(lower)) << upper.name << " runs into " << lower.name;
            }
        }
    }
}

TEST_F(mainwindowdefinition, nothingliesoutsidethewindowortheboxitbelongsto)
{
    buildmainwindow();
    expecteverypartinside(standinwidth, standinfieldheight);
}

// Holds one text per slot of every part table, in table order, so that comparing two snapshots
// entry by entry finds any slot whose part moved, changed place or changed owner.
struct tablesnapshot {
    std::vector<std::string> entries;
};

tablesnapshot snapshot()
{
    tablesnapshot shot;
    // Every slot is recorded, used or not, so a part that lands in a different slot shows up as a
    // difference.
    for (const skinelement &part : skinelements)
        shot.entries.push_back(part.name + "@" + std::to_string(part.x) + "," + std::to_string(part.y) + "/" +
                               std::to_string(part.mywindowid) + "/" + std::to_string(part.viewid));
    for (const textfield &field : textfields)
        shot.entries.push_back(field.name + "@" + std::to_string(field.x) + "," + std::to_string(field.y) + "/" +
                               std::to_string(field.tabgroup));
    for (const textitem &item : textitems)
        shot.entries.push_back(item.name + "@" + std::to_string(item.x) + "," + std::to_string(item.y));
    for (const textarea &area : textareas)
        shot.entries.push_back(area.name + "@" + std::to_string(area.x) + "," + std::to_string(area.y));
    for (const areacaption &caption : areacaptions)
        shot.entries.push_back(caption.text + "@" + std::to_string(caption.x) + "," + std::to_string(caption.y));
    for (const listbox &list : listboxes)
        shot.entries.push_back(list.name + "@" + std::to_string(list.x) + "," + std::to_string(list.y));
    for (const mywindow &box : mywindows)
        shot.entries.push_back(box.title + "@" + std::to_string(box.x) + "," + std::to_string(box.y) + "/" +
                               std::to_string(box.itemcount) + "/" + std::to_string(box.defined));
    return shot;
}

void expectsameslotsafterreload()
{
    // The caller must have built once already; this function clears the tables, builds again and
    // requires every slot to read as before.
    const tablesnapshot first = snapshot();
    clearparttables();
    buildmainwindow();
    const tablesnapshot second = snapshot();
    // The sizes must match before the loop, so that indexing second with first's slot numbers
    // stays in range.
    ASSERT_EQ(first.entries.size(), second.entries.size());
    for (std::size_t slot = 0; slot < first.entries.size(); ++slot)
        EXPECT_EQ(first.entries[slot], second.entries[slot]) << "slot " << slot;
}

TEST_F(mainwindowdefinition, asecondbuildgivesthesameslots)
{
    buildmainwindow();
    expectsameslotsafterreload();
}

TEST_F(mainwindowdefinition, familiesandpickerslieinconsecutiveslots)
{
    buildmainwindow();
    struct family {
        const char *prefix;
        int count;
    };
    for (const family &run : {family{"weekday", 7}, family{"monthselector", 12}, family{"calendardayselector", 31},
                              family{"partialselector", 12}, family{"repeatdate", 31}, family{"ignoredate", 31}}) {
        // Each family must fill consecutive slots: the part named prefix plus k is found at the
        // slot of prefix0 plus k.
        const std::int16_t first = findskinelement(std::string(run.prefix) + "0");
        ASSERT_GE(first, 0) << run.prefix;
        for (int k = 1; k < run.count; ++k)
            EXPECT_EQ(findskinelement(std::string(run.prefix) + std::to_string(k)), first + k) << run.prefix << k;
    }
    // The date picker's last line holds day 31 alone, in the first column.
    EXPECT_EQ(element("repeatdate30").x, element("repeatdate0").x);
    // Day 31 sits five row pitches below day 1.
    EXPECT_EQ(element("repeatdate30").y,
              element("repeatdate0").y + 5 * (line(skinline::commonfontheight) + line(skinline::rowgap)));
}

TEST_F(mainwindowdefinition, everyheadingnamesalistofitsownview)
{
    buildmainwindow();
    // Every heading that names a list must find that list, and the list must belong to the
    // heading's own view.
    for (const viewheading &heading : viewheadings) {
        if (!heading.listname)
            continue;
        SCOPED_TRACE(heading.listname);
        const std::int16_t list = findlistbox(heading.listname);
        ASSERT_GE(list, 0);
        EXPECT_EQ(listboxes[list].viewid, heading.view);
    }
    // findviewheading picks a title from the view, a subview and a third view argument: for
    // contacts the subview decides, and for bills the third argument does; an unknown view gives
    // nullptr.
    EXPECT_STREQ(findviewheading(view::contacts, view::businesscontacts, view::currentbills)->title,
                 "Business Contacts");
    EXPECT_STREQ(findviewheading(view::bills, noid, view::paidbills)->title, "Paid Bills");
    EXPECT_STREQ(findviewheading(view::bills, noid, view::currentbills)->title, "Current Bills");
    EXPECT_EQ(findviewheading(view::id(9), noid, view::currentbills), nullptr);
}

// The same checks on the default skin as the real start-up loads it.
class mainwindowonthedefaultskin : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Follows start-up's order: scan the skin folders, then release and reset the old skin
        // state, clear profile data, create the bitmaps, and load resources and the skin with
        // painting suspended.
        ensureqtapplication();
        programfolder = ORVANE_PROGRAM_DIR;
        exefilename = "Orvane";
        profilefolder = std::filesystem::temp_directory_path().string();
        tempprofileactive = 1;
        scanskinfolders();
        // An error text here means the scan did not find the default skin under the program
        // folder, and nothing after it could load.
        ASSERT_EQ(startuperrortext, "") << "the generated default skin is missing under " << ORVANE_PROGRAM_DIR;
        releaseskinresources();
        resetskintables();
        clearprofiledata();
        createskinbitmaps();
        paintingsuspended = 1;
        loadskinresources();
        loadskin();
        ASSERT_EQ(startuperrortext, "");
        // Only the main window's parts, whatever else the load defined.
        clearparttables();
    }
};

// The loaded skin passes its own main view width and edit box height, so the inside check follows
// its real sizes rather than the hand-set ones.
TEST_F(mainwindowonthedefaultskin, fitsandkeepsitsslots)
{
    buildmainwindow();
    expecttotals(true);
    expecteverypartinside(skinbitmaps.mainview.width(), skinbitmaps.myeditbox.height());
    expectsameslotsafterreload();
}

} // namespace
