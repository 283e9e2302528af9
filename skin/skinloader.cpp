#include "skin/skinloader.h"

#include "platform/forms.h"
#include "platform/timers.h"
#include "profiles/profileprefs.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "shell/timeprocessing.h"
#include "shell/views.h"

std::uint8_t paintingsuspended = 0;
std::int16_t currentskinindex = 0;
canvas programformimage;
canvas splashscreenformimage;

namespace
{
// Until the skin's own window pieces are read, the windows keep these sizes.
constexpr int plainmainwidth = 800;
constexpr int splashwidth = 400;
constexpr int splashheight = 324;
} // namespace

void createskinbitmaps()
{
    programformimage = canvas(plainmainwidth, mainwindowheight);
    splashscreenformimage = canvas(splashwidth, splashheight);
}

void loadskinresources()
{
    startuperrortext.clear();
    setformsize(7, splashscreenformimage.width(), splashscreenformimage.height());
}

void loadskin()
{
    if (!startuperrortext.empty())
        return;
    loadprofilepreferences();
    loadprofiledata();

    setformsize(0, programformimage.width(), programformimage.height());
    currentview = 1;
    showmainview(1);

    paintingsuspended = 0;
    setbusycursor(false);
    refreshmainwindow();
    if (firstskinload) {
        firstskinload = 0;
        enabletimer(programtimer::timeupdater, true);
    }
    timeupdatepending = 1;
}

void releaseskinresources()
{
    programformimage = canvas();
    splashscreenformimage = canvas();
}
