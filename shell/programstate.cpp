#include "shell/programstate.h"

#include "bills/billsstate.h"
#include "calculator/calculatorstate.h"
#include "organiser/organiserstate.h"
#include "platform/platformstate.h"
#include "profiles/profilesstate.h"
#include "shell/countdown.h"
#include "shell/datepicking.h"
#include "shell/deferredactions.h"
#include "shell/listrefill.h"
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
#include "skin/viewids.h"

#include <algorithm>
#include <iterator>

void resetshellstate()
{
    firstshowpending = 0;
    firstskinload = 0;
    std::fill(std::begin(skinreloadsaved), std::end(skinreloadsaved), std::uint8_t(0));
    startuperrortext.clear();

    resettimeprocessingstate();
    resetreminderpopupsstate();
    resetlistrefillstate();
    resetnewdaywindowsstate();
    resetdatepickstate();

    selectedmonth = 0;
    currentview = view::daily;
    returnview = view::daily;
    contactsubview = noid;
    billlistmode = view::currentbills;

    std::fill(std::begin(deferredactions), std::end(deferredactions), deferredactiontimer{});
    flashrow = 0;
    flashcount = 0;
    copyhintphase = 0;
    for (std::uint8_t *word : {&reminderwaitingwhilelocked, &reminderwaitinginquietmode, &reminderblinkphase,
                               &quietmodeblinkphase, &quietmode, &quietmodecopy})
        *word = 0;
    countdowntimer = countdownstate{};

    pointerposition = pointerpoint{};
    windowdragging = 0;
    dragorigin = dragpoint{};
    resetskinchooserstate();
    clearabouttext();
    aboutinfovisible = 0;
    aboutmode = 0;
    typedkeybuffer.clear();
    // The main picture is empty by now, so a repaint that was held is dropped, not drawn.
    releasemainrepaints();
    programended = 0;
}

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
