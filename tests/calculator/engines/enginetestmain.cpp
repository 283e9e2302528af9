// The calculator's engine tests: the number, the equation and the functions,
// with no window of the shell linked.
#include "enginetestmain.h"
#include "bills/billsstate.h"
#include "calculator/calculatorstate.h"
#include "organiser/organiserstate.h"
#include "platform/platformstate.h"
#include "profiles/profilesstate.h"
#include "skin/skinstate.h"

int main(int argc, char **argv)
{
    return runenginetests(argc, argv, [] {
        resetplatformstate();
        resetskinstate();
        resetorganiserstate();
        resetprofilesstate();
        resetbillsstate();
        resetcalculatorstate();
    });
}
