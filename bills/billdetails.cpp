/*
 * Turns a bill record into the texts of its details pages, and supplies the date and span texts
 * the bills show. billdetails reads the record once and pairs each element name with its text. On
 * a pay-as-you-go bill the regular-payment fields become "N/A", so both kinds fill the same names.
 * formatduration first counts whole calendar months with addmonths, then the days left, comparing
 * minute counts from datetominutes. Months run 0 to 11 throughout, as the modulo in addmonths and
 * the month >= 0 test in isset show.
 */
#include "bills/billdetails.h"

#include "skin/dates.h"

#include <cmath>

namespace
{

// Shown wherever a row has no meaning for this bill, or its count or date is unset.
constexpr const char *notapplicable = "N/A";

std::string dollars(money amount)
{
    return "$" + formatmoney(amount);
}

std::string datetext(const billdate &date)
{
    return formatordinaldate(date.day, date.month, date.year, false);
}

bool isset(const billdate &date)
{
    // A date missing its year or day counts as unset, so an all-zero billdate is unset. The month
    // starts at 0, so January passes the test.
    return date.year > 0 && date.month >= 0 && date.day > 0;
}

// The same day of the month some months on, clamped to that month's last day.
billdate addmonths(const billdate &date, int months)
{
    // Months run 0 to 11, so the sum carries whole years. For 31st Jan 2008 (month 0) plus 13, the
    // total is 13, giving year 2009 and month 1. February 2009 has 28 days, so the day is clamped
    // to 28. It is only called with 0 or more months, where / and % carry correctly.
    const int total = date.month + months;
    const int year = date.year + total / 12;
    const int month = total % 12;
    const int last = daysinmonth(month, year);
    return {std::int16_t(date.day > last ? last : date.day), std::int16_t(month), std::int16_t(year)};
}

// Midnight of the date, so two dates compare and subtract in whole days' worth of minutes.
double minutesof(const billdate &date)
{
    return datetominutes(date.year, date.month, date.day, 0);
}

} // namespace

std::string formatordinaldate(int day, int month, int year, bool longmonth)
{
    std::string name;
    // getmonthname takes 1 for the full name and 0 for the short one.
    getmonthname(std::int16_t(month), longmonth ? 1 : 0, name);
    return std::to_string(day) + ordinalsuffix(day) + " " + name + " " + std::to_string(year);
}

double roundupperiod(double value, double tolerance)
{
    // nearbyint gives the nearest whole number, so the difference is positive only when the value
    // lies just under it. 2.9995 with a tolerance of 0.001 gives 0.0005, so 3 is returned. 2.4
    // gives -0.4 and is returned as it is. An exact whole number gives 0 and is kept.
    const double difference = std::nearbyint(value) - value;
    return difference > 0 && difference <= tolerance ? std::trunc(value) + 1 : value;
}

std::string formatduration(const billdate &from, const billdate &to)
{
    // Unset dates, or a target on or before the start, give the empty text. The remaining-period
    // row therefore shows nothing once the expected repayment date has passed.
    if (!isset(from) || !isset(to) || minutesof(to) <= minutesof(from))
        return {};
    // Whole calendar months first, then the days left.
    int months = (to.year - from.year) * 12 + (to.month - from.month);
    // The count from years and months alone overshoots when the target's day comes before the
    // start's. From 20th Jan 2008 to 5th Mar 2009 it first gives 14, but 20th Mar 2009 lies past
    // the target. So 13 months are kept, reaching 20th Feb 2009.
    while (months > 0 && minutesof(addmonths(from, months)) > minutesof(to))
        --months;
    const billdate reached = addmonths(from, months);
    // The remainder is rounded to the nearest whole day; in the example, 20th Feb to 5th Mar 2009
    // gives 13.
    const int days = int(std::lround((minutesof(to) - minutesof(reached)) / minutesperday));
    // 13 months split into 1 year and 1 month, so the example reads "1 year  1 month 13 days".
    const int years = months / 12;
    months %= 12;
    // Only a month or a day counted once leads with a blank, so the two
    // blanks of "1 year  1 month 4 days" are meant.
    std::string text;
    if (years > 0)
        text += years == 1 ? "1 year " : std::to_string(years) + " years ";
    if (months > 0)
        text += months == 1 ? " 1 month " : std::to_string(months) + " months ";
    if (days > 0)
        text += days == 1 ? " 1 day" : std::to_string(days) + " days";
    return text;
}

billdetailtexts billdetails(const bill &record, const billdate &today)
{
    billdetailtexts page;
    // The interest caption and the original-principle row depend on simple interest, which counts
    // only on a regular-payment bill. Any bill type other than regular payments takes the
    // pay-as-you-go rows below.
    const bool regular = record.billtype == regularpaymentsbill;
    const bool simple = regular && record.simpleinterest;
    page.interestcaption = simple ? "Interest Paid To Date:" : "Interest Charges To Date:";
    auto &items = page.items;
    items.emplace_back("billinfodetails", record.name);
    items.emplace_back("billinfobilltype", regular ? "Regular Payments" : "Pay-As-You-Go");
    items.emplace_back("billinfoopeningbalance", dollars(record.openingbalance));
    items.emplace_back("billinfocurrentbalance", dollars(record.currentbalance));
    items.emplace_back("billinfooriginalbalance", dollars(record.originalbalance));
    items.emplace_back("billinfooriginalprinciple", simple ? dollars(record.originalprinciple) : notapplicable);
    items.emplace_back("billinfocreditlimit", regular ? dollars(record.creditlimit) : notapplicable);
    items.emplace_back("billinforeceiveddate", datetext(record.receiveddate));
    if (regular) {
        // No date of a missed payment: nothing was missed.
        const std::string asat = isset(record.lastmisseddate) ? datetext(record.lastmisseddate) : notapplicable;
        items.emplace_back("billinfoarrears", dollars(record.arrears) + " (as at " + asat + ")");
        items.emplace_back("billinfointeresttype", record.simpleinterest ? "Simple" : "Compound");
        // The rate is held in the money type, so it is formatted as an amount and given a percent
        // sign.
        items.emplace_back("billinfointerestrate", formatmoney(record.interestrate) + "%");
        items.emplace_back("billinfopayinginterest", record.payinginterest ? "Yes" : "No");
        items.emplace_back("billinfoifp", record.ifp ? "Yes" : "No");
        // The expired row shows whether the end of the interest-free period has been logged; it
        // does not compare dates.
        items.emplace_back("billinfoifpexpired", record.ifpendlogged ? "Yes" : "No");
        items.emplace_back("billinfoifpexpirydate", record.ifp ? datetext(record.ifpexpirydate) : notapplicable);
        items.emplace_back("billinfointerestpaid", dollars(record.interestpaid));
        items.emplace_back("billinfointerestonprinciple",
                           record.simpleinterest ? dollars(record.interestonprinciple) : notapplicable);
        items.emplace_back("billinforegularfeesandcharges", dollars(record.regularfeesandcharges));
        items.emplace_back("billinfofeesandchargestodate", dollars(record.feesandchargestodate));
        items.emplace_back("billinfominpaymenttype", record.minpaymentaspercent ? "% Of Balance" : "Fixed Amount");
        // moneyunset in the repayment period marks a bill built without a fixed period. For such a
        // bill the fixed-period row reads "No" and the period rows after it read "N/A".
        const bool period = record.repaymentperiod != moneyunset;
        items.emplace_back("billinfofixedrepaymentperiod", period ? "Yes" : "No");
        items.emplace_back("billinforepaymentperiod",
                           period ? formatmoney(record.repaymentperiod) + " years" : notapplicable);
        // Counted from today. Once the expected date is reached, formatduration gives an empty
        // text rather than "N/A".
        items.emplace_back("billinforemainingperiod",
                           period ? formatduration(today, record.expectedrepaymentdate) : notapplicable);
        items.emplace_back("billinfoexpectedrepaymentdate",
                           period ? datetext(record.expectedrepaymentdate) : notapplicable);
        items.emplace_back("billinfonumrepaymentstomake",
                           period ? std::to_string(record.numrepaymentstomake) : notapplicable);
        // The frequency codes are the ones buildnewbill stores from the form's ticks. Any other
        // value, such as the -1 of a bill without a frequency, reads "N/A".
        const char *frequency = record.paymentfrequency == 7    ? "Weekly"
                                : record.paymentfrequency == 14 ? "Fortnightly"
                                : record.paymentfrequency == 31 ? "Monthly"
                                : record.paymentfrequency == 93 ? "Quarterly"
                                                                : notapplicable;
        items.emplace_back("billinfopaymentfrequency", frequency);
        items.emplace_back("billinfonumrepaymentsshouldhavemade", std::to_string(record.numrepaymentsshouldhavemade));
        items.emplace_back("billinfonumpartialrepayments", std::to_string(record.numpartialrepayments));
        items.emplace_back("billinfonummissedrepayments", std::to_string(record.nummissedrepayments));
        // -1 is what buildnewbill stores for a bill without a fixed period.
        items.emplace_back("billinfonumrepaymentsremaining", record.numrepaymentsremaining == -1
                                                                 ? std::string(notapplicable)
                                                                 : std::to_string(record.numrepaymentsremaining));
        // A regular bill shows its next payment date here; the pay-as-you-go branch shows its due
        // date instead.
        items.emplace_back("billinfoduedate", datetext(record.paymentdate));
    } else {
        items.emplace_back("billinfoarrears", dollars(record.arrears));
        items.emplace_back("billinfominpaymenttype", "User Amount");
        // This branch fills the same element names as the regular one, so each text item gets a
        // text whichever kind the bill is.
        for (const char *item : {"billinfointeresttype",
                                 "billinfointerestrate",
                                 "billinfopayinginterest",
                                 "billinfoifp",
                                 "billinfoifpexpired",
                                 "billinfoifpexpirydate",
                                 "billinfointerestpaid",
                                 "billinfointerestonprinciple",
                                 "billinforegularfeesandcharges",
                                 "billinfofeesandchargestodate",
                                 "billinfofixedrepaymentperiod",
                                 "billinforepaymentperiod",
                                 "billinforemainingperiod",
                                 "billinfoexpectedrepaymentdate",
                                 "billinfopaymentfrequency",
                                 "billinfonumrepaymentsshouldhavemade",
                                 "billinfonumpartialrepayments",
                                 "billinfonumrepaymentsremaining",
                                 "billinfonummissedrepayments",
                                 "billinfonumrepaymentstomake"})
            items.emplace_back(item, notapplicable);
        // The due date the payments and extensions have moved it to.
        items.emplace_back("billinfoduedate", datetext(record.duedate));
    }
    // These rows apply to both kinds and close the list.
    items.emplace_back("billinfonumrepaymentsmade", std::to_string(record.numrepaymentsmade));
    items.emplace_back("billinforepaymentstodate", dollars(record.repaymentstodate));
    return page;
}
