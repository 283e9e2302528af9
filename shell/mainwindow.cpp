#include "shell/mainwindow.h"

#include "platform/forms.h"
#include "shell/startup.h"
#include "skin/skinloader.h"

#include <QImage>

std::int16_t selectedday = 0;
std::uint16_t selectedmonth = 0;

namespace
{

// Window titles; the main window's names the program in the taskbar.
struct formdefinition {
    int form;
    const char *title;
};

// Created in this order, main window first so it is the application's main form.
constexpr formdefinition programforms[] = {
    {0, "Orvane"}, {1, "Calculator"}, {3, "New Day"},      {4, "Select File"},
    {5, "Unlock"}, {6, "New Year"},   {7, "About Orvane"}, {8, "Event Manager"},
};

const QImage *pictureof(const canvas &picture)
{
    return picture.empty() ? nullptr : &picture.image();
}

} // namespace

void createprogramwindows()
{
    for (const formdefinition &definition : programforms)
        createform(definition.form, definition.title, {});
    setformpicture(0, [] { return pictureof(programformimage); });
    setformpicture(7, [] { return pictureof(splashscreenformimage); });
    firstshowpending = 1;
}

void refreshmainwindow()
{
    if (paintingsuspended)
        return;
    // The skin's window pieces are drawn here once the skin is read; until then a plain ground.
    programformimage.fill(makecolour(0x2b, 0x30, 0x3b));
    repaintform(0);
}
