#include "shell/splash.h"

#include "platform/forms.h"

std::string aboutinfo[aboutinfolines];
std::uint8_t aboutmode = 0;

void drawaboutwindow()
{
    repaintform(7);
}
