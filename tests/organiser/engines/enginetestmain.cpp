// The organiser's engine tests: no window, no profile, no shell linked.
#include "enginetestmain.h"
#include "bills/billsstate.h"
#include "organiser/organiserstate.h"
#include "platform/platformstate.h"
#include "skin/skinstate.h"

int main(int argc, char **argv)
{
    return runenginetests(argc, argv, [] {
        resetplatformstate();
        resetskinstate();
        resetorganiserstate();
        resetbillsstate();
    });
}
