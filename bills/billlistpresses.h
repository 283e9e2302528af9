// The bills' answers to a press on a row of their lists: a bill row arms its
// opening (its transactions) or offers its option menu, a transaction row
// offers its own.
#pragma once

#include "skin/listpresses.h"

#include <cstdint>

// The transaction slot whose option menu is open.
extern std::uint16_t pressedtransactionrow;

optionmenu billoptionmenu();
optionmenu transactionoptionmenu();

// The release after a press on a bill's pay icon opens its quick payment;
// after one on a transaction's delete icon, asks before deleting it.
void releasebillpayicon();
void releasetransactiondeleteicon();

// Adds the bills' lists to the toolkit's row-press table.
void registerbilllistpresses();
