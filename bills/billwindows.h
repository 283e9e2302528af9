// The bills' windows in the main window: the new-bill editor, the
// transaction editor and its quick payment, the delete questions of a bill
// and a transaction, the bill sort menu and the two pages of a bill's
// details. The work is done by the plain functions of bills/billforms,
// bills/billengine and bills/billsort; these read the windows' parts into
// them, say what they refused, and refill the lists.
#pragma once

#include "bills/moneymath.h"

#include <cstdint>
#include <string>

// The day and month each editor's dates were picked on: the new bill's
// received, due, payment and interest-free end dates; the transaction's date
// and its new payment date. The date pick writes them.
extern std::uint16_t newbilldates[8];
extern std::uint16_t transactiondates[4];

// The editors' parts back to their defaults (start-up, Cancel).
void resetnewbillform();
void resettransactioneditor();
// The pay icon of a bill's row: the transaction editor for a payment, for a
// bill that owes something or a regular bill, nothing for any other; the
// bill's balance its amount as amounttext writes it (two decimals; the
// pop-up's Paid gives the shortest form). With keptatonce, what the editor
// records is handed to billshost.keeppayment once stored (the pop-up's Paid).
void openquickpayment(std::uint16_t bill, std::string (*amounttext)(money) = moneyfieldtext, bool keptatonce = false);
// The delete questions, about the bill or entry chosen now; the answer acts
// on the one chosen, wherever it has moved meanwhile.
void askdeletetransaction(std::uint16_t bill, std::uint16_t slot);
void askdeletebill(std::uint16_t bill);
// Archives the bill's old transactions now (F1, the purge question's Yes)
// and notes it in the reminder log; nothing for a slot without a bill.
void archivebilltransactionsnow(std::int16_t bill);
// The table in the profile's sort order, what names bills following them.
void sortbills();
// The first minute of a new day: every regular-payment bill replayed once
// up to today, however many days were missed; what the replays found goes
// into the reminder log, the table is sorted again and the lists refilled.
// A bill whose replay would go beyond what money holds stays as it was; the
// message box and the error log say so once, until a later replay fits.
// Answers how many bills were replayed.
int runnewdaybillreplays();
// Buttons, option presses, menus and questions of the bills' windows.
void registerbillwindows();
void resetbillwindowsstate();
