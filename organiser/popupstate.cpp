/*
 * Keeps the pop-up's chosen entry and running flag in one hidden record, which other code reads
 * only through two const references.
 */
#include "organiser/popupstate.h"

namespace
{

popupstate popup;

} // namespace

const std::uint16_t &currentpopupentry = popup.entry;
const std::uint8_t &popuprunning = popup.running;

void choosepopupentry(std::uint16_t index)
{
    popup.entry = index;
}

void forgetpopupentry()
{
    popup.entry = nopopupentry;
}

void popupstarted()
{
    popup.running = 1;
}

void popupstopped()
{
    popup.running = 0;
}

void resetpopupstate()
{
    popup = popupstate{};
}
