// Bills made as the New Bill editor makes them, and what a test counts of
// their rows and of the reminder log's entries.
#pragma once

#include "bills/billengine.h"
#include "bills/billforms.h"
#include "bills/bills.h"
#include "organiser/reminderlog.h"

#include <cstdint>
#include <string_view>

// The bill the form makes, on the day given, in the first free slot: the
// slot, or -1 when none is free or the form is refused.
inline std::int16_t newbillfromform(const newbillform &form, const billdate &today)
{
    bill made;
    billengineresult result;
    const std::int16_t slot = firstfreebillslot();
    if (slot < 0 || !addnewbill(form, made, today, result))
        return -1;
    movebill(billtable[slot], made);
    return slot;
}

// The bill's rows whose details begin so.
inline int countrows(const bill &record, std::string_view prefix)
{
    int count = 0;
    for (const transaction &entry : record.transactions)
        count += !entry.details.empty() && entry.details.starts_with(prefix);
    return count;
}

// The reminder log's entries in use whose text begins so.
inline int countlogged(std::string_view prefix)
{
    int count = 0;
    for (const reminderpopup &entry : reminderlog)
        count += entry.inuse && entry.text.starts_with(prefix);
    return count;
}
