#include "calculator/converterwindow.h"

#include "calculator/calcdisplay.h"
#include "calculator/calculatorwindow.h"
#include "calculator/converter.h"
#include "platform/forms.h"
#include "skin/elementactions.h"
#include "skin/skinelements.h"

namespace
{

constexpr std::uint16_t firstconvertermenu = 23;
constexpr std::uint16_t lastconvertermenu = 47;

// "Insert": the converter's last result goes to the calculator, which opens
// first when it is not showing.
void insertintocalculator(std::int16_t)
{
    if (!formvisible(calculatorformid))
        opencalculatorwindow();
    insertconverterresult();
}

// A unit menu of the converter's current group opens over the converter,
// which it brings back when it closes.
void openconverterunitmenu(std::uint16_t firstmenu)
{
    const std::uint16_t menu = std::uint16_t(firstmenu + convertercurrentgroup());
    previousmywindow = openmywindow;
    hidemywindow(openmywindow);
    openmywindow = menu;
    showmywindow(menu);
}

void convertfrom(std::int16_t)
{
    openconverterunitmenu(converterfrommenu);
}

void convertto(std::int16_t)
{
    openconverterunitmenu(convertertomenu);
}

// "Group": the converter's group menu opens over the converter, which it
// brings back when it closes.
void categoryselect()
{
    previousmywindow = openmywindow;
    hidemywindow(openmywindow);
    openmywindow = convertergroupmenu;
    showmywindow(convertergroupmenu);
}

void closeconverterwindow()
{
    hidemywindow(openmywindow);
    openmywindow = noid;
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

void closeconvertermenu(std::uint16_t id)
{
    hidemywindow(id);
    openmywindow = converterwindow;
    showmywindow(converterwindow);
}

bool chooseconvertermenuitem()
{
    if (openmywindow >= firstconvertermenu && openmywindow <= lastconvertermenu) {
        if (openmywindow == convertergroupmenu)
            selectconvertergroup(highlightedmywindowitem);
        else
            selectconverterunit(openmywindow, highlightedmywindowitem);
        const std::uint16_t back = previousmywindow == noid ? converterwindow : previousmywindow;
        hidemywindow(openmywindow);
        previousmywindow = noid;
        openmywindow = back;
        showmywindow(back);
        return true;
    }
    return false;
}
