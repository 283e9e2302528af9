/*
 * Puts each platform part back to its starting state in turn: the pending quit and queued actions
 * first, then timers, sources and remembered results. The empty values handed to the setters stand
 * for the defaults the header names, such as the system clock.
 */
#include "platform/platformstate.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/popupprocess.h"
#include "platform/soundplayer.h"
#include "platform/system.h"
#include "platform/textorder.h"
#include "platform/timers.h"
#include "platform/volumes.h"

void resetplatformstate()
{
    // First, so that what the loop still runs finds the state it was queued for.
    forgetquitrequest();
    forgetlateractions();
    for (programtimer timer : {programtimer::timeupdater, programtimer::countdown, programtimer::generalpurpose})
        enabletimer(timer, false);
    setclocksource({});
    setdesktopopener({});
    setfilewritesfail(false);
    resetsoundplayerstate();
    clearlastsystemmessage();
    resetpopuplinkstate();
    resetsystemstate();
    forgetmountedvolumes();
    setuserorderlocale({});
}
