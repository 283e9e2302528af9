/*
 * Puts every part of the toolkit's kept state back as it is at start-up. The part tables go first,
 * then each feature's own state, then the skin values and pictures, and last the loader's words,
 * the hit test and the error log. Each step only resets and builds nothing.
 */
#include "skin/skinstate.h"

#include "skin/errorlog.h"
#include "skin/formpictures.h"
#include "skin/hittest.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/listrowlayout.h"
#include "skin/messageboxes.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/versiontest.h"

void resetskinstate()
{
    // Tables not built yet are left unbuilt: they hold only defaults.
    skinelements.reset();
    mywindows.reset();
    textfields.reset();
    textitems.reset();
    textareas.reset();
    areacaptions.reset();
    listboxes.reset();
    resettextareasstate();
    resetversionteststate();

    resetskinelementsstate();
    resetmessageboxesstate();
    resettextentrystate();
    resetlistpressesstate();
    resetlistrowlayoutstate();

    // The skin values are replaced whole: skinsettings, the image sizes, the image list and the
    // shared bitmaps all go back to their defaults.
    resetskinvaluesstate();
    resetformpicturesstate();

    resetskinloaderstate();
    resethitteststate();
    reseterrorlogstate();
}
