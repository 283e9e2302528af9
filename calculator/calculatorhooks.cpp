#include "calculator/calculatorhooks.h"

#include "calculator/calckeys.h"
#include "calculator/converterwindow.h"
#include "calculator/equation.h"
#include "skin/hooks.h"

void registercalculatorhooks()
{
    skinhooks.choosingmemory = [] { return calcprompttext == "Select Memory"; };
    skinhooks.resultscreensuffix = [] { return calcoperatorsymbol(currentcalcequation().pendingoperation); };
    registerconvertermenuclosing();
}
