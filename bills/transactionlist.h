// The operations that keep a bill's 400 transaction slots one list, newest
// first, the used slots before the free ones: storing the user's entry,
// opening, removing and freeing slots, sorting by date, the engines' rows,
// deleting an entry, and the rule that asks for old entries to be archived
// as the list fills. A slot is free when its details text is empty.
#pragma once

#include "bills/bills.h"

#include <cstdint>
#include <string>
#include <string_view>

// Mode 1 removes the slot (the later ones move up, the last becomes free);
// mode 0 opens it (the later ones move down; the caller overwrites it and
// opens a slot only while the last one is free).
constexpr int removetransactionslot = 1;
constexpr int opentransactionslot = 0;
void movebilltransactions(bill &record, int slot, int mode);
// Frees one slot in place (its pressed mark stays).
void clearbilltransaction(transaction &entry);
// The used entries to the front in their order, the free slots after them.
void compactbilltransactions(bill &record);
// Newest first by date (year, month, day); entries of one date keep their
// order and no entry moves past a free slot.
void sortbilltransactions(bill &record);
// An engine's row: mode 0 a notice, mode 1 a statement line, which stands
// just above the first other entry of its date. Left out when there is no room.
constexpr int noticerow = 0;
constexpr int statementrow = 1;
void addgeneratedtransaction(bill &record, const billdate &date, std::string_view text, int mode);
int countfreetransactionslots(const bill &record);
// The first free slot from slot 0; -1 when the list is full.
int firstfreetransactionslot(const bill &record);

// What the list's fill asks for once an engine has run: nothing below 361
// entries, a question whether to archive the old ones from 361 to 389, the
// archive at once from 390.
enum class transactionlimit : std::uint8_t { none, askpurge, archivenow };
transactionlimit transactionlimitrule(const bill &record);
// The question's title: "Transaction Limit Almost Reached (361/400)".
std::string transactionlimittitle(const bill &record);
constexpr const char *transactionlimitquestion = "Save & Purge old transactions now?";
constexpr const char *transactionlistfulltext = "Max limit reached";

// Two entries are the same when everything the user or an engine wrote
// matches (the running balance and the pressed mark aside).
bool sametransaction(const transaction &a, const transaction &b);
// The slot that holds the entry: the hinted one when it still does, else the
// first that does; -1 when none.
int findtransaction(const bill &record, const transaction &chosen, int hint);
