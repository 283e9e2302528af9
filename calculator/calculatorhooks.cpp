#include "calculator/calculatorhooks.h"

#include "calculator/calckeys.h"
#include "calculator/converterwindow.h"
#include "calculator/equation.h"
#include "skin/drawelements.h"
#include "skin/drawtextitems.h"
#include "skin/formids.h"
#include "skin/hittest.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"

void registercalculatorhooks()
{
    // The memory keys show the number stored, as much of it as fits: six characters.
    addshortcaptionrun("calcbuttonmem1", "calcbuttonmem3", 6);
    // The memory keys take the right button while a memory is being chosen.
    for (const char *key : {"calcbuttonmem1", "calcbuttonmem2", "calcbuttonmem3"})
        addrightbuttonelement(key, [] { return calcprompttext == "Select Memory"; });
    // The two screens end at their x; the result ends with the operation
    // waiting for its second number.
    addtextitemrule(form::calculator, "calcequationscreen", {.shown = nullptr, .endsatx = true});
    addtextitemrule(
        form::calculator, "calcresultscreen",
        {.shown = [](const canvas &,
                     std::string text) { return text + calcoperatorsymbol(currentcalcequation().pendingoperation); },
         .endsatx = true});
    registerconvertermenuclosing();
    // The converter's group and unit menus start on their first entry.
    for (int menu = mywindowid::convertergroup; menu <= mywindowid::lastconverterto; ++menu)
        setmywindowtraits(mywindowid::id(std::uint16_t(menu)), {.startitem = 0});
}
