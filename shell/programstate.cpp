/*
 * Puts the whole program back to its starting state: resetprogramstate calls each folder's own
 * reset, with platform first and shell last, and resetshellstate clears the start-up words before
 * resetting each shell unit's kept state. Only state is reset; registered hooks stay as they were
 * set.
 */
#include "shell/programstate.h"

#include "bills/billsstate.h"
#include "calculator/calculatorstate.h"
#include "organiser/organiserstate.h"
#include "platform/platformstate.h"
#include "profiles/profilesstate.h"
#include "shell/datepicking.h"
#include "shell/deferredactions.h"
#include "shell/listrefill.h"
#include "shell/maininput.h"
#include "shell/mainwindow.h"
#include "shell/newdaywindows.h"
#include "shell/pointermove.h"
#include "shell/pressdispatch.h"
#include "shell/reminderpopups.h"
#include "shell/skinchooser.h"
#include "shell/skinload.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"
#include "shell/waysout.h"
#include "skin/skinstate.h"

// The first-show and first-load flags are cleared and the start-up error text emptied, then each
// shell unit's kept state is reset.
void resetshellstate()
{
    firstshowpending = 0;
    firstskinload = 0;
    resetskinloadstate();
    startuperrortext.clear();

    resettimeprocessingstate();
    resetreminderpopupsstate();
    resetlistrefillstate();
    resetnewdaywindowsstate();
    resetdatepickstate();

    resetmainwindowstate();
    resetmaininputstate();
    resetviewsstate();

    resetdeferredactionsstate();

    resetpointermovestate();
    resetpressdispatchstate();
    resetskinchooserstate();
    resetsplashstate();
    resetwaysoutstate();
}

// Resets run from the lowest layer up, with the shell last.
void resetprogramstate()
{
    resetplatformstate();
    resetskinstate();
    resetorganiserstate();
    resetprofilesstate();
    resetbillsstate();
    resetcalculatorstate();
    resetshellstate();
}
