// The repayment guide's sums: how long regular repayments of an amount take
// to clear a bill and what they cost, and the least whole amount that clears
// it within a number of years. Each projection walks the bill day by day
// from its last statement (a bill without one yet from its creation, a
// pay-as-you-go bill from its balance now), replays every entry that
// statement does not hold, those of a new bill's received day included, as
// the bill's replay does, then pays the chosen amount at the chosen
// frequency from the chosen date. Plain functions of a bill; the window
// (bills/repaymentguidewindow) shows what they return.
#pragma once

#include "bills/bills.h"

#include <cstdint>
#include <string>

// A projection ends after this many years: whatever has not cleared the
// bill by then never does, as far as the guide says.
constexpr int guideyearlimit = 100;

struct guideprojection {
    money totalrepaid = 0;
    money totalinterest = 0;
    money totalfees = 0;
    bool paidoff = false;  // false: never, within the limit, or past what money holds
    bool overflow = false; // a sum on the way went beyond what money holds
    billdate payoff;       // the day the bill is cleared
};

// The projection of the bill's kind (pay-as-you-go, simple or compound
// interest) with the payment every frequency days (7, 14, 31 a month or 93)
// from start on.
guideprojection projectrepayments(const bill &record, money payment, std::int16_t frequency, const billdate &start);

struct guidesolution {
    guideprojection projection;
    bool found = false;
    bool overflow = false;   // not found: an amount tried went beyond what money holds
    std::int64_t amount = 0; // whole currency units
};
// The least whole amount whose projection clears the bill by today + years
// (a year counting 365 days). Found by halving between an amount that does
// not clear it and one that does.
guidesolution solverepaymentamount(const bill &record, money years, std::int16_t frequency, const billdate &start,
                                   const billdate &today);

// The guide's five result lines of one mode: the first is the time it takes
// (amount mode) or the amount required (period mode). With overflow set the
// figures went beyond what money holds: the five say "N/A" and the window
// tells why.
struct guidetexts {
    std::string first, totalpaid, date, interest, fees;
    bool overflow = false;
};
constexpr const char *guideoverflowtext = "The guide's sums for this bill go beyond what can be kept";
// "N/A" in all five: a zero amount or period.
guidetexts notapplicabletexts();
// What a projection says, against the totals the bill had before it: the
// ones at its last statement for a regular bill, its current ones for a
// pay-as-you-go bill. "Infinite" where it never clears the bill, but for the
// fees of a bill without a regular fee, which stay what they were.
guidetexts amounttexts(const bill &record, const guideprojection &projection, const billdate &today);
guidetexts periodtexts(const bill &record, const guidesolution &solution);
