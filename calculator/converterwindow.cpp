#include "calculator/converterwindow.h"

#include "calculator/calcdisplay.h"
#include "calculator/calculatorwindow.h"
#include "calculator/converter.h"
#include "platform/forms.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/windowlayout.h"

#include <algorithm>

using namespace mainparts;

namespace
{

// "Insert": the converter's last result goes to the calculator, which opens
// first when it is not showing.
void insertintocalculator(std::int16_t)
{
    if (!formvisible(form::calculator))
        opencalculatorwindow();
    insertconverterresult();
}

// A unit menu of the converter's current group opens over the converter,
// which it brings back when it closes.
void openconverterunitmenu(mywindowid::id firstmenu)
{
    const mywindowid::id menu = firstmenu + convertercurrentgroup();
    previousmywindow = openmywindow;
    hidemywindow(openmywindow);
    openmywindow = menu;
    showmywindow(menu);
}

void convertfrom(std::int16_t)
{
    openconverterunitmenu(mywindowid::firstconverterfrom);
}

void convertto(std::int16_t)
{
    openconverterunitmenu(mywindowid::firstconverterto);
}

// "Group": the converter's group menu opens over the converter, which it
// brings back when it closes.
void categoryselect()
{
    previousmywindow = openmywindow;
    hidemywindow(openmywindow);
    openmywindow = mywindowid::convertergroup;
    showmywindow(mywindowid::convertergroup);
}

void closeconverterwindow()
{
    hidemywindow(openmywindow);
    openmywindow = noid;
}

// Groups whose unit names are long get menus 15 pixels wider, moved 5 pixels left.
constexpr int narrowmenu = 140;
constexpr int widemenu = 155;

bool widegroup(int group)
{
    return group == 8 || group == 9 || group == 11; // Energy, Power, Coverage
}

// Item k of a unit menu stands for unit k of its group, so both menus of a
// group list the converter's units of that group, once each, in its order.
void defineunitmenus()
{
    const int rowpitch = skinnumberline(skinline::menuitemheight) + skinnumberline(skinline::menuitemgap);
    const int y = imageh(imageslot::largerectangle) + 115;
    for (int group = 0; group < convertergroupcount; ++group) {
        const char *fromnames[convertergroupunitcount];
        const char *tonames[convertergroupunitcount];
        int count = 0;
        for (const converterunit &unit : converterunits)
            if (unit.group == group && count < convertergroupunitcount) {
                fromnames[count] = unit.fromname;
                tonames[count] = unit.toname;
                ++count;
            }
        const int width = widegroup(group) ? widemenu : narrowmenu;
        const int shift = widegroup(group) ? 5 : 0;
        const int height = contentstop() + (count + 1) * rowpitch - 13;
        const mywindowid::id from = mywindowid::firstconverterfrom + group;
        const mywindowid::id to = mywindowid::firstconverterto + group;
        definemywindow(from, form::mainwindow, "Convert From", 230 - shift, y, width, height);
        setmywindowitems(from, fromnames, count);
        definemywindow(to, form::mainwindow, "Convert To", 303 - shift, y, width, height);
        setmywindowitems(to, tonames, count);
    }
}

// Esc on a unit or group menu, or a press outside it: the menu closes and the
// converter shows again.
void closeconvertermenu(mywindowid::id id)
{
    hidemywindow(id);
    openmywindow = mywindowid::converter;
    showmywindow(mywindowid::converter);
}

} // namespace

void registerconverterpressactions()
{
    addpressaction({"insert", nullptr, pressrule::always, insertintocalculator});
    addpressaction({"convertfrom", nullptr, pressrule::always, convertfrom});
    addpressaction({"convertto", nullptr, pressrule::always, convertto});
}

void registerconverterreleaseactions()
{
    addreleaseaction({"categoryselect", releaserule::always, categoryselect});
    addreleaseaction({"convert", releaserule::always, runconverterconversion});
    addreleaseaction({"cancelconverterwindow", releaserule::unclosed, closeconverterwindow});
}

void registerconvertermenuclosing()
{
    addmenuclosing({mywindowid::convertergroup, mywindowid::lastconverterto, closeconvertermenu});
}

bool chooseconvertermenuitem()
{
    if (openmywindow >= mywindowid::convertergroup && openmywindow <= mywindowid::lastconverterto) {
        if (openmywindow == mywindowid::convertergroup)
            selectconvertergroup(highlightedmywindowitem);
        else
            selectconverterunit(openmywindow, highlightedmywindowitem);
        const mywindowid::id back = previousmywindow == noid ? mywindowid::converter : previousmywindow;
        hidemywindow(openmywindow);
        previousmywindow = noid;
        openmywindow = back;
        showmywindow(back);
        return true;
    }
    return false;
}

void defineconvertermenus()
{
    definemywindow(mywindowid::convertergroup, form::mainwindow, "Select Group", 35, 112, 140, 265);
    setmywindowitems(mywindowid::convertergroup, convertergroupnames, convertergroupcount);
    defineunitmenus();
}

void defineconverterbox()
{
    definemywindow(mywindowid::converter, form::mainwindow, "Converter", centreoffset(std::int16_t(mainwidth()), 450),
                   50, 450, 150);
}

void defineconverterarea()
{
    const areawriter area =
        openarea(form::mainwindow, mywindowid::converter, noid, "converter", 10, 0, 2, 3, 120, 5, 6);
    const std::uint32_t itemcolour = skincolourline(skinline::itemcolour);
    area.run("Convert The Following", fontbold);
    area.push("categoryselect", "Group", 0, 0);
    area.text("categoryname", "Time", 1, 0, itemcolour);
    area.caption("Amount", 0, 1);
    fieldlimits amount = decimalfield(115, 12, converterlargestamount);
    amount.minimum = convertersmallestamount;
    area.field("converteramount", "1", 1, 1, amount);
    area.push("convertfrom", "hours", 1, 1);
    area.caption("to", 1, 1);
    area.push("convertto", "mins", 1, 1);
    area.push("convert", "Go!", 1, 1);
    area.caption("Result:", 0, 2);
    area.text("converterresult", "0.00", 1, 2, itemcolour, fontbold);
}

void defineconverterbuttons()
{
    const int w4 = imagew(imageslot::largerectangle);
    const int converterbottom = mywindows[mywindowid::converter].height - 30;
    addpush(mywindowid::converter, "cancelconverterwindow", "Close",
            centreditemposition(1, 1, std::int16_t(w4), 100, 450, 0), converterbottom);
    addpush(mywindowid::converter, "insert", "Insert", 387, converterbottom);
    setescapebutton(mywindowid::converter, "cancelconverterwindow");
}
