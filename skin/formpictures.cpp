#include "skin/formpictures.h"

#include "platform/forms.h"
#include "skin/formids.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"

canvas calculatorformimage;
canvas newdaygreetingformimage;
canvas fileselectorformimage;
canvas unlockprogramformimage;
canvas newyearsetupformimage;
canvas eventselectorformimage;

canvas *formpicture(std::uint16_t formid)
{
    switch (formid) {
    case 0:
        return &programformimage;
    case 1:
        return &calculatorformimage;
    case 3:
        return &newdaygreetingformimage;
    case 4:
        return &fileselectorformimage;
    case 5:
        return &unlockprogramformimage;
    case 6:
        return &newyearsetupformimage;
    case 7:
        return &splashscreenformimage;
    case 8:
        return &eventselectorformimage;
    default:
        return nullptr;
    }
}

int formcentringwidth(std::uint16_t formid)
{
    if (formid == form::reminderpopup)
        return skinbitmaps.reminderpopuppicture.width();
    const canvas *picture = formpicture(formid);
    if (!picture)
        return 0;
    const int windowwidth = formexists(formid) ? formwidth(formid) : 0;
    return windowwidth > 0 ? windowwidth : picture->width();
}
