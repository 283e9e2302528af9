// Prints everything the replays of the reference cases leave in their bills:
// built twice, without and with the optimiser, the two outputs must be the
// same to the last digit, as the figures never pass through the processor's
// floating point.
#include "bills/reference/billreference.h"
#include "bills/regularbills.h"

#include <cstdio>
#include <memory>

int main()
{
    const auto record = std::make_unique<bill>();
    for (const referencecase &c : referencecases) {
        makebill(*record, c);
        const regularreplay replay = replayregularbill(*record, c.today);
        std::printf("%s: %lld %d %lld %lld %lld %lld %lld %d %d %d %d\n", c.name, (long long)replay.balance,
                    int(replay.overflow), (long long)record->arrears, (long long)record->interestpaid,
                    (long long)record->paymentdue, (long long)record->fixedpayment,
                    (long long)record->interestonprinciple, record->nummissedrepayments, record->numpartialrepayments,
                    record->numrepaymentsremaining, int(replay.events.size()));
        for (const transaction &entry : record->transactions)
            if (!entry.details.empty())
                std::printf("  %d/%d/%d %d %lld %lld %s\n", entry.date.day, entry.date.month, entry.date.year,
                            entry.transactiontype, (long long)entry.amount, (long long)entry.runningbalance,
                            entry.details.str().c_str());
    }
    for (const referencerate &rate : referencerates)
        std::printf("rate %lld %lld\n", (long long)rate.annual, (long long)dailyinterestrate(rate.annual));
    return 0;
}
