/*
 * Converts one transaction to and from the five text lines of the file layout.
 * appendtransactionlines writes the fields in the same order that readtransactionlines reads them
 * back, and reading checks each date and the type, so a bad value falls back to a default instead
 * of failing the read.
 */
#include "bills/transactiontext.h"

#include "bills/moneytext.h"
#include "skin/dates.h"
#include "skin/textcode.h"

bool validbilldate(long long day, long long month, long long year)
{
    // The all -1 unset date and the all-zero empty date pass as they are.
    if ((day == -1 && month == -1 && year == -1) || (day == 0 && month == 0 && year == 0))
        return true;
    // Checked as long long before the int16_t casts in checkedbilldate, so a value too large is
    // rejected rather than wrapped.
    return year >= 1 && year <= 9999 && month >= 0 && month <= 11 && day >= 1 &&
           day <= daysinmonth(int(month), int(year));
}

billdate checkedbilldate(const long long *values, const billdate &fallback, int &defaulted)
{
    if (validbilldate(values[0], values[1], values[2]))
        return {std::int16_t(values[0]), std::int16_t(values[1]), std::int16_t(values[2])};
    ++defaulted;
    return fallback;
}

bool readtransactionlines(const std::string_view (&lines)[transactionlinecount], transaction &entry,
                          std::string &scratch, int &defaulted)
{
    long long words[7];
    // On a false return, the fields read before the failure stay written into entry.
    if (!decodefiletext(lines[0], entry.details))
        return false;
    if (!readcodedamount(lines[1], entry.amount, moneyunset, scratch, defaulted) ||
        !readcodedamount(lines[2], entry.runningbalance, moneyunset, scratch, defaulted) ||
        !integerwords(lines[4], words, 7))
        return false;
    // Any text but exactly TRUE reads as not generated.
    entry.generated = lines[3] == "TRUE" ? 1 : 0;
    const transaction fresh;
    entry.date = checkedbilldate(words, fresh.date, defaulted);
    entry.seconddate = checkedbilldate(words + 3, fresh.seconddate, defaulted);
    // Types from -1 to duetransaction are kept; any other takes the default-built entry's type.
    if (words[6] >= -1 && words[6] <= duetransaction) {
        entry.transactiontype = std::int16_t(words[6]);
    } else {
        entry.transactiontype = fresh.transactiontype;
        ++defaulted;
    }
    return true;
}

void appendtransactionlines(std::string &text, const transaction &entry)
{
    const auto line = [&text](std::string_view value) {
        text += value;
        text += "\r\n";
    };
    line(encodefiletext(entry.details));
    line(encodefiletext(moneyplaintext(entry.amount)));
    line(encodefiletext(moneyplaintext(entry.runningbalance)));
    line(entry.generated ? "TRUE" : "FALSE");
    // Written as day, month and year for each date, then the type, separated by spaces, for
    // example 15 2 2008 -1 -1 -1 0.
    const int words[7] = {entry.date.day,         entry.date.month,      entry.date.year,      entry.seconddate.day,
                          entry.seconddate.month, entry.seconddate.year, entry.transactiontype};
    std::string numbers;
    for (int word : words) {
        if (!numbers.empty())
            numbers += ' ';
        numbers += std::to_string(word);
    }
    line(numbers);
}
