// The replays of a regular-payments bill (a loan or a card): from its
// snapshot A day by day up to today, with simple or compound interest,
// interest-free periods, payment dates, missed payments, fees and
// statements; and the replay of every such bill on a new day. Plain
// functions over the records: they write the bill and its generated rows
// and return what happened that the user should hear of, and show nothing.
#pragma once

#include "bills/bills.h"
#include "bills/transactionlist.h"

#include <cstdint>
#include <string>
#include <vector>

// Something a replay made that was not there before it: a payment date
// passed short of its payment, the end of an interest-free period, a
// statement. A replay over days already replayed (a later edit, the next
// day, a restart) finds its own rows of those days and reports them again
// never.
enum class billeventkind : std::uint8_t {
    missedpayment,     // amount: what the payment date left owing
    interestfreeended, // amount: the payment due from then on
    statementmade,     // amount: the closing balance; date: the period's last day
};
struct billevent {
    billeventkind kind = billeventkind::statementmade;
    billdate date;
    money amount = 0;
};

// What one replay found. With overflow set a sum went beyond what money holds
// and the bill was left exactly as it was.
struct regularreplay {
    money balance = 0; // what is owed at the end of today
    bool overflow = false;
    std::vector<billevent> events; // in date order
};

// Simple (add-on) interest: the whole interest is added once, and each
// payment is split into principal and interest by its share.
regularreplay calculatesimpleinterestbill(bill &record, const billdate &today);
// Compound interest accrued day by day on what is owed after the open
// period's payments; payments and flat charges reach the interest-bearing
// balance at the statement, made on the period's last day.
regularreplay calculatecompoundinterestbill(bill &record, const billdate &today);
// The engine of the bill's kind (simple or compound).
regularreplay replayregularbill(bill &record, const billdate &today);

// The text of the log entry of an event: "Missed Payment: <name> ($25.00)"
// for a missed payment, the bill's name for the end of an interest-free
// period, "Statement: <name> ($512.34)" for a statement.
std::string billeventlogtext(const bill &record, const billevent &event);

// The daily rate of an annual percentage in units of 1e-8 a day: the annual
// rate / 360, rounded to four significant digits and eight decimals (22 %
// gives 61110, that is 0.00061110).
std::int64_t dailyinterestrate(money annualpercent);

// Days since 1 March of year 0 on the real calendar, and back: dates compare
// and step as plain numbers.
int daynumber(const billdate &date);
billdate datefromnumber(int number);
// The same day of the month some months on, clamped to the month's last day
// (the anchor day comes back in a longer month).
billdate addmonths(const billdate &date, int months, int anchorday);
// The next payment date or period end after date: 7 or 14 days on, or one
// (31) or three (93) calendar months on at the anchor day, clamped to the
// month's last day.
billdate nextbillperiod(const billdate &date, std::int16_t paymentfrequency, int anchorday);
// The day a monthly or quarterly step of a date keeps: the original's when
// the date is that day clamped to a shorter month's end, else its own.
int billanchorday(const billdate &date, const billdate &original);
// A loan's year has 365 days, whatever the calendar's leap days; the days
// themselves are counted on the calendar.
constexpr int daysperloanyear = 365;
// The last day of a repayment period of so many years from the received
// date: so many years of 365 days later, to the nearest day (halves to even).
billdate repaymentenddate(const billdate &received, money years);
// The simple interest at an annual percentage on an amount for the years
// left, on that day, of a repayment period of so many years from the
// received date (none once the period has passed), rounded once, half to
// even; false when it does not fit. The replay adds it at the end of an
// interest-free period and the repayment guide does the same.
bool interestforyearsleft(money amount, money annualpercent, const billdate &received, money years, const billdate &day,
                          money &interest);

// The new day's replay of every regular bill in use, up to today: one replay
// catches up all the days since the last, however many. Each bill's balance
// is stored as its current balance and its list's limit rule run; the
// replays say what they found, bill by bill (a bill whose replay did not fit
// is left as it was, with overflow set).
struct newdaybillreplay {
    std::int16_t bill = -1;
    regularreplay replay;
    transactionlimit limit = transactionlimit::none;
};
std::vector<newdaybillreplay> replaybillsfornewday(const billdate &today);
