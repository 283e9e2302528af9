// The profiles' engine tests: no window of the shell, no calculator linked.
#include "enginetestmain.h"
#include "bills/billsstate.h"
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
    });
}
