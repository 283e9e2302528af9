/*
 * Reorders billtable in place by one of eight sort modes and reports where each bill went. Odd
 * modes ascend and even ones descend. Modes 1-2 sort on received date, 3-4 on due or next payment
 * date, 5-6 on balance and 7-8 on name. Each run of named slots is stable-sorted on its own as a
 * list of slot numbers. The resulting permutation is then carried out with swapbills, and newindex
 * gets its inverse.
 */
#include "bills/billsort.h"

#include "bills/billengine.h"
#include "platform/textorder.h"

#include <algorithm>
#include <string_view>

namespace
{

long long datekey(const billdate &date)
{
    // For example, 15 March 2024 (month 2) gives 20240215. Month and day stay below 100, so the
    // key orders like the date. An unset date gives -10101, which comes before every set date.
    return date.year * 10000LL + date.month * 100LL + date.day;
}

long long billkey(const bill &record, std::int16_t mode)
{
    switch (mode) {
    case 1:
    case 2:
        return datekey(record.receiveddate);
    case 3:
    case 4:
        return datekey(record.billtype == regularpaymentsbill ? record.paymentdate : record.duedate);
    default:
        // Modes 5 and 6 use the balance, where an unset balance (-10000) sorts below zero.
        return record.currentbalance;
    }
}

} // namespace

void sortbillrecords(std::int16_t mode, std::int16_t (&newindex)[billcount])
{
    for (std::int16_t index = 0; index < billcount; ++index)
        newindex[index] = index;
    // newindex is filled with the identity first, so a caller that passes it on sees no bill move
    // when nothing is sorted.
    if (mode < 1 || mode > 8 || !billtable.built())
        return;
    const bool descending = mode % 2 == 0;
    const bool byname = mode >= 7;
    // order[new slot] = old slot, sorted run by run of named bills.
    std::int16_t order[billcount];
    long long keys[billcount];
    for (std::int16_t index = 0; index < billcount; ++index) {
        order[index] = index;
        // Keys are computed once, by old slot; the comparator indexes them by the old slot numbers
        // that order holds.
        keys[index] = byname ? 0 : billkey(billtable[index], mode);
    }
    const auto before = [&](std::int16_t a, std::int16_t b) {
        if (byname) {
            const int order = comparetextforuser(billtable[a].name, billtable[b].name);
            return descending ? order > 0 : order < 0;
        }
        return descending ? keys[a] > keys[b] : keys[a] < keys[b];
    };
    int start = 0;
    // Empty-named slots split the table into runs. With named slots 0-2, an empty slot 3 and named
    // 4-5, slots 0-2 and 4-5 are sorted apart and slot 3 stays where it is.
    while (start < billcount) {
        while (start < billcount && billtable[start].name.empty())
            ++start;
        int end = start;
        while (end < billcount && !billtable[end].name.empty())
            ++end;
        std::stable_sort(order + start, order + end, before);
        start = end;
    }
    // order maps new slot to old, and this inverts it: newindex[old] = new.
    for (std::int16_t slot = 0; slot < billcount; ++slot)
        newindex[order[slot]] = slot;
    // Each cycle of the permutation is walked with swaps, every bill moved once.
    std::int16_t place[billcount];  // place[old slot] = where that bill is now
    std::int16_t holder[billcount]; // holder[slot] = the old slot of the bill it holds
    for (std::int16_t index = 0; index < billcount; ++index)
        place[index] = holder[index] = index;
    // For each target slot, the wanted bill is found where earlier swaps left it, and place and
    // holder are updated for both bills moved. With order {2,0,1}, slot 0 swaps with 2, then slot
    // 1 swaps with 2, and slot 2 already holds bill 1: two swaps.
    for (std::int16_t slot = 0; slot < billcount; ++slot) {
        const std::int16_t wanted = order[slot];
        const std::int16_t from = place[wanted];
        if (from == slot)
            continue;
        swapbills(billtable[slot], billtable[from]);
        const std::int16_t displaced = holder[slot];
        holder[from] = displaced;
        place[displaced] = from;
        holder[slot] = wanted;
        place[wanted] = slot;
    }
}
