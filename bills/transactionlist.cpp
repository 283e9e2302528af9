/*
 * Keeps a bill's fixed array of transactioncount slots as one list, changed in place; a slot is
 * free exactly when its details text is empty. movebilltransactions does every shift, and
 * addgeneratedtransaction uses it to open room for a statement row, while compacting and sorting
 * only reorder. Clearing keeps a slot's pressed mark, the free count drives transactionlimitrule
 * and its title, and findtransaction finds an entry again by its content after slots have moved.
 */
#include "bills/transactionlist.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace
{

bool isfree(const transaction &entry)
{
    return entry.details.empty();
}

bool samedate(const billdate &a, const billdate &b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

// Orders dates as the calendar does: by year, then month, then day.
int datekey(const billdate &date)
{
    // Months run 0 to 11 and days stay below 100, so the fields never overlap: 15 March 2008
    // (month 2) gives 20080215. An unset date (-1, -1, -1) gives -10101, below every real date.
    return date.year * 10000 + date.month * 100 + date.day;
}

} // namespace

void clearbilltransaction(transaction &entry)
{
    const std::uint8_t pressed = entry.pressed;
    entry = transaction{};
    entry.pressed = pressed;
}

void movebilltransactions(bill &record, int slot, int mode)
{
    // An out-of-range slot changes nothing.
    if (slot < 0 || slot >= transactioncount)
        return;
    transaction *slots = record.transactions;
    if (mode == removetransactionslot) {
        std::move(slots + slot + 1, slots + transactioncount, slots + slot);
        // After the shift the last slot holds a moved-from copy, so it is freed.
        clearbilltransaction(slots[transactioncount - 1]);
    } else if (slot < transactioncount - 1) {
        // The last slot's entry is overwritten, which is why callers open a slot only while the
        // last is free; the opened slot holds a moved-from entry until the caller writes it, and
        // opening the last slot moves nothing.
        std::move_backward(slots + slot, slots + transactioncount - 1, slots + transactioncount);
    }
}

void compactbilltransactions(bill &record)
{
    // stable_partition keeps the used entries' relative order, so a newest-first list stays newest
    // first.
    transaction *end = std::stable_partition(std::begin(record.transactions), std::end(record.transactions),
                                             [](const transaction &entry) { return !isfree(entry); });
    for (transaction *entry = end; entry != record.transactions + transactioncount; ++entry)
        clearbilltransaction(*entry);
}

void sortbilltransactions(bill &record)
{
    transaction *slots = record.transactions;
    // Each run of used slots is sorted on its own: an entry never passes a free slot.
    int start = 0;
    while (start < transactioncount) {
        while (start < transactioncount && isfree(slots[start]))
            ++start;
        int end = start;
        while (end < transactioncount && !isfree(slots[end]))
            ++end;
        bool sorted = true;
        for (int i = start; i + 1 < end && sorted; ++i)
            sorted = datekey(slots[i].date) >= datekey(slots[i + 1].date);
        // Only an unordered run is sorted, and stable_sort keeps entries of one date in their
        // order.
        if (!sorted)
            std::stable_sort(slots + start, slots + end, [](const transaction &a, const transaction &b) {
                return datekey(a.date) > datekey(b.date);
            });
        start = end;
    }
}

void addgeneratedtransaction(bill &record, const billdate &date, std::string_view text, int mode)
{
    transaction row;
    row.date = date;
    row.transactiontype = mode == statementrow ? statementtransaction : noticetransaction;
    row.details = std::string(text);
    row.generated = 1;
    if (mode == statementrow) {
        for (int slot = 0; slot < transactioncount; ++slot) {
            const transaction &entry = record.transactions[slot];
            if (isfree(entry) || entry.transactiontype == statementtransaction || !samedate(entry.date, date))
                continue;
            // A statement row needs the last slot free to open room; otherwise it is dropped,
            // never put in a free slot further down.
            if (!isfree(record.transactions[transactioncount - 1]))
                return;
            movebilltransactions(record, slot, opentransactionslot);
            row.pressed = record.transactions[slot].pressed;
            record.transactions[slot] = std::move(row);
            return;
        }
    }
    // A notice, or a statement with no other entry of its date, takes the first free slot.
    const int slot = firstfreetransactionslot(record);
    if (slot < 0)
        return;
    row.pressed = record.transactions[slot].pressed;
    record.transactions[slot] = std::move(row);
}

int countfreetransactionslots(const bill &record)
{
    return int(std::count_if(std::begin(record.transactions), std::end(record.transactions), isfree));
}

int firstfreetransactionslot(const bill &record)
{
    for (int slot = 0; slot < transactioncount; ++slot)
        if (isfree(record.transactions[slot]))
            return slot;
    return -1;
}

transactionlimit transactionlimitrule(const bill &record)
{
    const int free = countfreetransactionslots(record);
    // Of 400 slots: 40 or more free (up to 360 used) asks nothing, 11 to 39 free asks, 10 or fewer
    // archives at once; 365 used leaves 35 free, so askpurge.
    if (free >= 40)
        return transactionlimit::none;
    return free > 10 ? transactionlimit::askpurge : transactionlimit::archivenow;
}

std::string transactionlimittitle(const bill &record)
{
    return "Transaction Limit Almost Reached (" + std::to_string(transactioncount - countfreetransactionslots(record)) +
           "/" + std::to_string(transactioncount) + ")";
}

bool sametransaction(const transaction &a, const transaction &b)
{
    return samedate(a.date, b.date) && samedate(a.seconddate, b.seconddate) && a.transactiontype == b.transactiontype &&
           a.amount == b.amount && a.details == b.details && a.generated == b.generated;
}

int findtransaction(const bill &record, const transaction &chosen, int hint)
{
    // A free chosen entry would match every free slot, so it matches none.
    if (chosen.details.empty())
        return -1;
    if (hint >= 0 && hint < transactioncount && sametransaction(record.transactions[hint], chosen))
        return hint;
    for (int slot = 0; slot < transactioncount; ++slot)
        if (sametransaction(record.transactions[slot], chosen))
            return slot;
    return -1;
}
