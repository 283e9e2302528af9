// The rows of the bills' lists: a bill's name, balance and dates, and a
// transaction's amount, date, running balance and details (or a statement
// line) in the bill's own list and in the purged transactions'.
#pragma once

// Lays out "bills", "billtransactions" and "purgedtransactions" through the
// toolkit's list row table.
void registerbillrows();
