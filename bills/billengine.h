// What happens to a bill when its transactions change: the engine of its
// kind replays it and its balance is stored; the user's entry is stored or
// deleted; a bill is found again by what it is; a bill leaves the table.
// Plain functions over the records: they show nothing and say what happened.
#pragma once

#include "bills/bills.h"
#include "bills/regularbills.h"
#include "bills/transactionlist.h"

#include <cstdint>
#include <string>

constexpr const char *moneyoverflowtext = "That amount would take the bill's balance beyond what can be kept";
constexpr const char *nopaymenttext = "There is nothing to pay on this bill";

struct billengineresult {
    bool overflow = false; // a sum did not fit: nothing of the bill changed
    money balance = 0;
    transactionlimit limit = transactionlimit::none;
    std::vector<billevent> events; // a regular bill's, new in this replay
};

// Replays the bill with the engine of its kind and stores the balance as its
// current balance; then the list's limit rule. A replay that fits (the
// user's entry stored or deleted, a new bill, an archive) ends the told
// overflow: a later day's that does not fit is told again.
billengineresult runbillengine(bill &record, const billdate &today);

enum class storeoutcome : std::uint8_t {
    stored,
    listfull,  // no free slot: nothing changed
    nopayment, // a payment that the balance leaves at zero or below: nothing changed
    overflow,  // the replay would not fit: nothing changed
};
// Stores the user's entry: a payment above the balance is cut to the
// balance; the list is sorted (the entry below the others of its date) and
// the bill replayed.
storeoutcome storebilltransaction(bill &record, transaction entry, const billdate &today, billengineresult &result);
// Removes the entry of that slot and replays the bill; false (nothing
// changed) when the slot is free or the replay would not fit.
bool deletebilltransaction(bill &record, int slot, const billdate &today, billengineresult &result);

// What tells one bill from another when its slot may have moved.
struct billidentity {
    std::string name;
    billdate receiveddate;
    std::int16_t billtype = -1;
    money originalbalance = 0;
};
billidentity identifybill(const bill &record);
// The slot of the bill in use that matches: the hinted one when it does,
// else the first; -1 when none.
std::int16_t findbill(const billidentity &identity, std::int16_t hint);

// Closes the table over slot k: the later bills move down one slot and the
// last slot becomes free. The caller has reset slot k.
void deletebillrecord(std::int16_t k);
// The bill's slot freed and the table closed over it. newindex[old slot]
// gets each bill's new slot, -1 for the one removed.
void removebill(std::int16_t k, std::int16_t (&newindex)[billcount]);
// A bill's delete: slot k freed, the table closed over it and put in the
// sort's order (mode 1-8), as one move: newindex[old slot] gets each bill's
// new slot, -1 for the one removed, for what names bills to follow.
void removeandsortbill(std::int16_t k, std::int16_t mode, std::int16_t (&newindex)[billcount]);
// Frees every bill at a balance of exactly 0 (clearpaidbills) or above 0
// (clearunpaidbills); bills in credit stay. The table is not closed up.
void clearpaidbills();
void clearunpaidbills();
// Moves a whole bill record, its transactions as one block (nothing is
// copied); the record moved from is left without transactions.
void movebill(bill &to, bill &from);
void swapbills(bill &a, bill &b);
