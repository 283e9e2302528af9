// Which bills the bills' list holds in each of its modes, over the bill table
// alone: current bills owe something or pay regularly, paid ones are the
// others at a balance of exactly 0.
#include "bills/billrows.h"
#include "bills/bills.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(billrows, EachModeHoldsItsBillsInTableOrder)
{
    struct billcase {
        const char *name;
        std::int16_t type;
        money balance;
    };
    const billcase bills[] = {
        {"Owing", payasyougobill, 25 * moneyscale},
        {"Paid", payasyougobill, 0},
        {"Regular at nothing", regularpaymentsbill, 0},
        {"In credit", payasyougobill, -5 * moneyscale},
        {"Regular owing", regularpaymentsbill, 100 * moneyscale},
    };
    for (std::uint16_t index = 0; index < std::size(bills); ++index) {
        bill &record = billtable[index];
        record.inuse = 1;
        record.name = bills[index].name;
        record.billtype = bills[index].type;
        record.currentbalance = bills[index].balance;
    }
    billtable[6].name = "Not in use"; // a slot not in use is in no list

    std::uint16_t rows[billcount];
    const auto listed = [&](view::id mode) {
        const int count = billrows(mode, rows);
        return std::vector<std::uint16_t>(rows, rows + count);
    };
    EXPECT_EQ(listed(view::currentbills), (std::vector<std::uint16_t>{0, 2, 4}));
    EXPECT_EQ(listed(view::paidbills), (std::vector<std::uint16_t>{1}));
    EXPECT_EQ(listed(view::daily), std::vector<std::uint16_t>{}) << "another view lists no bill";
}

} // namespace
