/*
 * Holds the main window's selection and puts it back to nothing chosen.
 */
#include "organiser/selection.h"

std::int16_t selectedday = 0;
std::int16_t selectedtime = 0;
std::uint8_t dailyrownotonhour = 0;

void resetselection()
{
    selectedday = 0;
    selectedrecord = 0;
    selectedtime = 0;
    dailyrownotonhour = 0;
}
