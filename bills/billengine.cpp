/*
 * Keeps a bill's stored state in step with its transactions. runbillengine picks the pay-as-you-go
 * or the regular replay, and only a replay that fits writes the balance back. Storing or deleting
 * an entry changes the list first, then replays, and takes the change back when the replay
 * overflows. The rest works on the global bill table: finding a bill by its identity, and moving
 * records with their transaction blocks. It also closes the table over a removed slot, reporting
 * where every bill went.
 */
#include "bills/billengine.h"

#include "bills/billsort.h"
#include "bills/payasyougo.h"

#include <algorithm>
#include <utility>

billengineresult runbillengine(bill &record, const billdate &today)
{
    billengineresult result;
    // Any type other than pay-as-you-go goes to the regular replay.
    if (record.billtype == payasyougobill) {
        const billreplay replay = calculatepayasyougobill(record, today);
        if (replay.overflow) {
            result.overflow = true;
            // On overflow the result carries the unchanged current balance and the limit stays
            // none; nothing is written to the record here.
            result.balance = record.currentbalance;
            return result;
        }
        result.balance = replay.balance;
    } else {
        regularreplay replay = replayregularbill(record, today);
        if (replay.overflow) {
            result.overflow = true;
            result.balance = record.currentbalance;
            return result;
        }
        result.balance = replay.balance;
        result.events = std::move(replay.events);
    }
    record.currentbalance = result.balance;
    // Brought up to today: a later day's replay that does not fit is news again.
    record.overflowtold = 0;
    // The limit rule is worked out from the record after its balance has been updated.
    result.limit = transactionlimitrule(record);
    return result;
}

storeoutcome storebilltransaction(bill &record, transaction entry, const billdate &today, billengineresult &result)
{
    // A full list is refused before the payment is trimmed or anything is written.
    const int slot = firstfreetransactionslot(record);
    if (slot < 0)
        return storeoutcome::listfull;
    if (entry.transactiontype == paymenttransaction) {
        // A payment larger than the balance is cut to it: 80.00 against a balance of 50.00 is
        // stored as 50.00. A balance at 0 or in credit leaves a payment of 0 or less, which is
        // refused as nopayment.
        if (entry.amount > record.currentbalance)
            entry.amount = record.currentbalance;
        if (entry.amount <= 0)
            return storeoutcome::nopayment;
    }
    // The flags are cleared and the running balance is left unset; the replay works the balance
    // out.
    entry.generated = 0;
    entry.runningbalance = moneyunset;
    entry.pressed = 0;
    // The copy is taken before the move, so the entry can be found by its content after the sort
    // has placed it.
    const transaction kept = entry;
    // At the end of the list before the sort, so that it stands below the
    // entries already there of its date; a replay takes the entries of one
    // date from the bottom of the list up.
    compactbilltransactions(record);
    // Compaction can move the free slot, so the free slot is looked up again rather than reusing
    // the one found above.
    record.transactions[firstfreetransactionslot(record)] = std::move(entry);
    sortbilltransactions(record);
    result = runbillengine(record, today);
    if (result.overflow) {
        // The entry is taken out again; one the same as it is the same entry.
        const int stored = findtransaction(record, kept, -1);
        if (stored >= 0)
            movebilltransactions(record, stored, removetransactionslot);
        return storeoutcome::overflow;
    }
    return storeoutcome::stored;
}

bool deletebilltransaction(bill &record, int slot, const billdate &today, billengineresult &result)
{
    // A slot with empty details is free. Such a slot, or one out of range, is refused without a
    // replay.
    if (slot < 0 || slot >= transactioncount || record.transactions[slot].details.empty())
        return false;
    // The entry is kept aside so an overflowing replay can put it back.
    transaction removed = std::move(record.transactions[slot]);
    clearbilltransaction(record.transactions[slot]);
    movebilltransactions(record, slot, removetransactionslot);
    result = runbillengine(record, today);
    if (!result.overflow)
        return true;
    // Reopening the same slot shifts the later entries back up and restores the list's order from
    // before the delete.
    movebilltransactions(record, slot, opentransactionslot);
    record.transactions[slot] = std::move(removed);
    return false;
}

billidentity identifybill(const bill &record)
{
    return {record.name.str(), record.receiveddate, record.billtype, record.originalbalance};
}

std::int16_t findbill(const billidentity &identity, std::int16_t hint)
{
    // No name, or a table not yet built, finds nothing.
    if (identity.name.empty() || !billtable.built())
        return -1;
    const auto matches = [&identity](const bill &record) {
        return record.inuse && record.name == identity.name && record.billtype == identity.billtype &&
               record.originalbalance == identity.originalbalance &&
               record.receiveddate.day == identity.receiveddate.day &&
               record.receiveddate.month == identity.receiveddate.month &&
               record.receiveddate.year == identity.receiveddate.year;
    };
    // The hint is tried first, so a bill that has not moved is found without a scan. Otherwise the
    // first match from slot 0 wins, so duplicates resolve to the lowest slot.
    if (hint >= 0 && hint < billcount && matches(billtable[hint]))
        return hint;
    for (std::int16_t index = 0; index < billcount; ++index)
        if (matches(billtable[index]))
            return index;
    return -1;
}

// A bill's transactions move as one block with it, never slot by slot: the
// bill left free holds none, nor their memory.
void movebill(bill &to, bill &from)
{
    to.transactions = std::move(from.transactions);
    from.transactions.clear();
    static_cast<billheader &>(to) = std::move(static_cast<billheader &>(from));
}

void swapbills(bill &a, bill &b)
{
    std::swap(a.transactions, b.transactions);
    std::swap(static_cast<billheader &>(a), static_cast<billheader &>(b));
}

void deletebillrecord(std::int16_t k)
{
    if (k < 0 || k >= billcount)
        return;
    // Each later bill moves down one slot, its block of transactions with it. movebill has already
    // taken the last slot's transactions, and that slot is then reset to free.
    for (std::int16_t index = k; index < billcount - 1; ++index)
        movebill(billtable[index], billtable[index + 1]);
    resetbillrecord(billcount - 1);
}

void removebill(std::int16_t k, std::int16_t (&newindex)[billcount])
{
    for (std::int16_t index = 0; index < billcount; ++index)
        newindex[index] = index < k ? index : index == k ? -1 : std::int16_t(index - 1);
    if (k < 0 || k >= billcount)
        return;
    // The slot is reset first and then closed over, as deletebillrecord expects.
    resetbillrecord(k);
    deletebillrecord(k);
}

void removeandsortbill(std::int16_t k, std::int16_t mode, std::int16_t (&newindex)[billcount])
{
    std::int16_t sorted[billcount];
    removebill(k, newindex);
    sortbillrecords(mode, sorted);
    // sorted maps a slot after the removal to its slot after the sort, so each remaining bill ends
    // at sorted[newindex[old]]. The removed bill's -1 is left as it is.
    for (std::int16_t &slot : newindex)
        if (slot >= 0)
            slot = sorted[slot];
}

void clearpaidbills()
{
    // Reset slots stay where they are; nothing moves, so the other bills keep their indices.
    for (std::int16_t index = 0; index < billcount; ++index)
        if (billtable[index].currentbalance == 0)
            resetbillrecord(index);
}

void clearunpaidbills()
{
    for (std::int16_t index = 0; index < billcount; ++index)
        if (billtable[index].currentbalance > 0)
            resetbillrecord(index);
}
