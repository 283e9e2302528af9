/*
 * Keeps the registered date pick targets in a fixed table, one entry per purpose. Registering,
 * lookup and indexed access all search or read only the first targetcount entries.
 */
#include "skin/datepicks.h"

namespace
{

datepicktarget targets[maxdatepicktargets];
int targetcount = 0;

} // namespace

void adddatepicktarget(const datepicktarget &target)
{
    for (int entry = 0; entry < targetcount; ++entry)
        if (targets[entry].purpose == target.purpose) {
            targets[entry] = target;
            return;
        }
    // Only a purpose not yet registered reaches this check, so registering the same purpose again
    // never fills the table.
    if (targetcount == maxdatepicktargets)
        registrationtablefull("date pick targets");
    targets[targetcount++] = target;
}

const datepicktarget *datepicktargetof(std::uint16_t purpose)
{
    for (int entry = 0; entry < targetcount; ++entry)
        if (targets[entry].purpose == purpose)
            return &targets[entry];
    return nullptr;
}

int datepicktargetcount()
{
    return targetcount;
}

const datepicktarget &datepicktargetat(int entry)
{
    return targets[entry];
}
