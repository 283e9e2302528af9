// An entry put straight into a bill's list, as a profile's file holds it:
// whatever the editor would let through, in the first free slot, neither
// sorted nor replayed.
#pragma once

#include "bills/bills.h"
#include "bills/transactionlist.h"

#include <string_view>

inline void placebillentry(bill &record, const billdate &date, std::int16_t type, money amount,
                           std::string_view details)
{
    transaction entry;
    entry.date = date;
    entry.transactiontype = type;
    entry.amount = amount;
    entry.details = details;
    record.transactions[firstfreetransactionslot(record)] = entry;
}
