#include "profiles/profiledata.h"

#include "bills/bills.h"
#include "bills/billsort.h"
#include "bills/moneytext.h"
#include "bills/transactiontext.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "organiser/organisermenus.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/startuptimeline.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "profiles/profilereadahead.h"
#include "profiles/profilesaving.h"
#include "skin/dates.h"
#include "skin/errorlog.h"
#include "skin/messageboxes.h"
#include "skin/textcode.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{

constexpr const char *datafileunreadable = "Error loading Profile Data - reverting to default profile";
constexpr const char *savefailed = "Save profile data failed";
// The shipped tutorial's data, in the program folder's "Profiles"; it serves
// whatever year the tutorial is opened in.
constexpr const char *shippedtutorialdatafile = "tutorial.dxx";
// A full profile with long texts is tens of megabytes; anything far larger is not one.
constexpr std::uint64_t maxdatafilesize = 256u << 20;

constexpr const char *dailymarker = "CATEGORY=DAILY REMINDERS";
constexpr const char *generalmarker = "CATEGORY=GENERAL REMINDERS";
constexpr const char *todomarker = "CATEGORY=TODOS";
constexpr const char *billmarker = "CATEGORY=BILLS";
constexpr const char *personalmarker = "CATEGORY=PERSONAL CONTACTS";
constexpr const char *businessmarker = "CATEGORY=BUSINESS CONTACTS";
constexpr const char *packmarker = "CATEGORY=INSTALLED EVENTS";
constexpr std::string_view sectionend = "END";
constexpr std::string_view transactionsend = "END TRANSACTIONS";

// The bill record's fields in file order.
constexpr std::uint8_t bill::*billflags[] = {
    &bill::inuse,          &bill::reserved1,           &bill::reminded, &bill::advancewarning, &bill::reserved2,
    &bill::simpleinterest, &bill::minpaymentaspercent, &bill::ifp,      &bill::ifpendlogged,   &bill::payinginterest,
    &bill::ifpactive,
};
constexpr money bill::*billamounts[] = {
    &bill::amount,
    &bill::originalbalance,
    &bill::currentbalance,
    &bill::creditlimit,
    &bill::interestrate,
    &bill::interestratio,
    &bill::interestpaid,
    &bill::initialinterestrate,
    &bill::repaymentperiod,
    &bill::repaymentperiodcopy,
    &bill::minpaymentpercent,
    &bill::fixedpayment,
    &bill::paymentdue,
    &bill::openingbalance,
    &bill::regularfeesandcharges,
    &bill::feesandchargestodate,
    &bill::originalprinciple,
    &bill::interestonprinciple,
    &bill::repaymentstodate,
    &bill::arrears,
    &bill::reservedmoney,
};

// One entry of a numbers line: a date (three numbers: day, month, year) or one number.
struct billword {
    billdate bill::*date = nullptr;
    std::int16_t bill::*number = nullptr;
};
constexpr billword dateword(billdate bill::*date)
{
    return {date, nullptr};
}
constexpr billword numberword(std::int16_t bill::*number)
{
    return {nullptr, number};
}

constexpr billword billwords[] = {
    numberword(&bill::billtype),
    dateword(&bill::receiveddate),
    dateword(&bill::duedate),
    dateword(&bill::firstpaymentdate),
    dateword(&bill::paymentdate),
    dateword(&bill::initialpaymentdate),
    dateword(&bill::ifpexpirydate),
    dateword(&bill::oldestpermitteddate),
    numberword(&bill::numrepaymentsmade),
    numberword(&bill::numrepaymentstomake),
    numberword(&bill::numrepaymentsremaining),
    numberword(&bill::numrepaymentsshouldhavemade),
    numberword(&bill::nummissedrepayments),
    numberword(&bill::numpartialrepayments),
    dateword(&bill::expectedrepaymentdate),
    dateword(&bill::lastmisseddate),
    numberword(&bill::paymentfrequency),
};

// The two state snapshots: flags, amounts and a numbers line each.
struct billsnapshot {
    std::uint8_t bill::*flags[3];
    money bill::*amounts[12];
    billword words[7];
};
constexpr billsnapshot billsnapshots[2] = {
    {{&bill::snapApayinginterest, &bill::snapAifpactive, &bill::snapAifpendlogged},
     {&bill::snapAbalance, &bill::snapAarrears, &bill::snapAinterestratio, &bill::snapAfixedpayment,
      &bill::snapAminpaymentpercent, &bill::snapApaymentdue, &bill::snapAregularfeesandcharges,
      &bill::snapAinterestrate, &bill::snapArepaymentstodate, &bill::snapAinterestpaid,
      &bill::snapAfeesandchargestodate, &bill::snapArepaymentperiod},
     {dateword(&bill::snapAdate), dateword(&bill::snapApaymentdate), numberword(&bill::snapAnumrepaymentsremaining),
      numberword(&bill::snapAnumrepaymentsmade), numberword(&bill::snapAnummissedrepayments),
      numberword(&bill::snapAnumpartialrepayments), numberword(&bill::snapAnumrepaymentsshouldhavemade)}},
    {{&bill::snapBpayinginterest, &bill::snapBifpactive, &bill::snapBifpendlogged},
     {&bill::snapBbalance, &bill::snapBarrears, &bill::snapBinterestratio, &bill::snapBfixedpayment,
      &bill::snapBminpaymentpercent, &bill::snapBpaymentdue, &bill::snapBregularfeesandcharges,
      &bill::snapBinterestrate, &bill::snapBrepaymentstodate, &bill::snapBinterestpaid,
      &bill::snapBfeesandchargestodate, &bill::snapBrepaymentperiod},
     {dateword(&bill::snapBdate), dateword(&bill::snapBpaymentdate), numberword(&bill::snapBnumrepaymentsremaining),
      numberword(&bill::snapBnumrepaymentsmade), numberword(&bill::snapBnummissedrepayments),
      numberword(&bill::snapBnumpartialrepayments), numberword(&bill::snapBnumrepaymentsshouldhavemade)}},
};

// The dates the tutorial moves into the current year.
constexpr billdate bill::*tutorialbilldates[] = {
    &bill::receiveddate,       &bill::duedate,          &bill::firstpaymentdate,    &bill::paymentdate,
    &bill::initialpaymentdate, &bill::ifpexpirydate,    &bill::oldestpermitteddate, &bill::lastmisseddate,
    &bill::snapAdate,          &bill::snapApaymentdate, &bill::snapBdate,           &bill::snapBpaymentdate,
};

constexpr tabletext personalcontact::*personaltexts[] = {
    &personalcontact::firstname, &personalcontact::surname,     &personalcontact::address, &personalcontact::homephone,
    &personalcontact::workphone, &personalcontact::mobilephone, &personalcontact::email,   &personalcontact::comments,
};
// The fax comes last, after the texts every older file has.
constexpr tabletext businesscontact::*businesstexts[] = {
    &businesscontact::companyname,    &businesscontact::address,
    &businesscontact::phone,          &businesscontact::email,
    &businesscontact::contact1name,   &businesscontact::contact1phone,
    &businesscontact::contact1mobile, &businesscontact::contact1email,
    &businesscontact::contact2name,   &businesscontact::contact2phone,
    &businesscontact::contact2mobile, &businesscontact::contact2email,
    &businesscontact::comments,       &businesscontact::fax,
};
static_assert(businesstexts[std::size(businesstexts) - 1] == &businesscontact::fax);

const bill &freshbill()
{
    static const bill record;
    return record;
}

// The bills section's lines, folded one by one into a number that tells
// one version of the bills from another: a line's bytes eight at a time,
// then its length, so that neither its line ends nor where the reader's
// pieces fell change it.
constexpr std::uint64_t billsfoldstart = 0x6a09e667f3bcc908ull;

std::uint64_t foldline(std::uint64_t folded, std::string_view line)
{
    constexpr std::uint64_t multiplier = 0x9e3779b97f4a7c15ull;
    const auto word = [](const char *bytes, std::size_t count) {
        std::uint64_t value = 0;
        for (std::size_t index = 0; index < count; ++index)
            value |= std::uint64_t(std::uint8_t(bytes[index])) << (8 * index);
        return value;
    };
    std::size_t at = 0;
    for (; at + 8 <= line.size(); at += 8) {
        folded = (folded ^ word(line.data() + at, 8)) * multiplier;
        folded ^= folded >> 29;
    }
    folded = (folded ^ word(line.data() + at, line.size() - at) ^ (std::uint64_t(line.size()) << 56)) * multiplier;
    return folded ^ (folded >> 32);
}

// ---- Writing ----

void addline(std::string &text, std::string_view line)
{
    text += line;
    text += "\r\n";
}

void addnumber(std::string &text, long long value)
{
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, written.ptr);
}

void addnumberline(std::string &text, long long value)
{
    addnumber(text, value);
    text += "\r\n";
}

void addflag(std::string &text, std::uint8_t flag)
{
    addline(text, flag ? "TRUE" : "FALSE");
}

void addencoded(std::string &text, std::string_view value, std::string &scratch)
{
    encodefiletext(value, scratch);
    addline(text, scratch);
}

void addmoney(std::string &text, money amount, std::string &scratch)
{
    addencoded(text, moneyplaintext(amount), scratch);
}

template <std::size_t N> void addwords(std::string &text, const bill &record, const billword (&words)[N])
{
    bool first = true;
    const auto add = [&](std::int16_t value) {
        if (!first)
            text += ' ';
        first = false;
        addnumber(text, value);
    };
    for (const billword &word : words) {
        if (word.date) {
            const billdate &date = record.*word.date;
            add(date.day);
            add(date.month);
            add(date.year);
        } else {
            add(record.*word.number);
        }
    }
    text += "\r\n";
}

void addtransaction(std::string &text, int index, const transaction &entry, std::string &scratch)
{
    addnumberline(text, index);
    addencoded(text, entry.details, scratch);
    addmoney(text, entry.amount, scratch);
    addmoney(text, entry.runningbalance, scratch);
    addflag(text, entry.generated);
    for (const std::int16_t value : {entry.date.day, entry.date.month, entry.date.year, entry.seconddate.day,
                                     entry.seconddate.month, entry.seconddate.year}) {
        addnumber(text, value);
        text += ' ';
    }
    addnumberline(text, entry.transactiontype);
}

void addbill(std::string &text, int index, const bill &record, std::string &scratch)
{
    addnumberline(text, index);
    for (std::uint8_t bill::*flag : billflags)
        addflag(text, record.*flag);
    addencoded(text, record.name, scratch);
    for (money bill::*amount : billamounts)
        addmoney(text, record.*amount, scratch);
    addwords(text, record, billwords);
    for (const billsnapshot &snapshot : billsnapshots) {
        for (std::uint8_t bill::*flag : snapshot.flags)
            addflag(text, record.*flag);
        for (money bill::*amount : snapshot.amounts)
            addmoney(text, record.*amount, scratch);
        addwords(text, record, snapshot.words);
    }
    for (int slot = 0; slot < transactioncount; ++slot)
        if (!record.transactions[slot].details.empty())
            addtransaction(text, slot, record.transactions[slot], scratch);
    addline(text, transactionsend);
}

// ---- Reading ----

// The CRs and LFs of the 16 bytes at bytes, one bit each from the lowest.
unsigned linebreaksof16(const char *bytes)
{
#if defined(__SSE2__)
    const __m128i piece = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
    return unsigned(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(piece, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(piece, _mm_set1_epi8('\n')))));
#else
    unsigned breaks = 0;
    for (int index = 0; index < 16; ++index)
        breaks |= unsigned(bytes[index] == '\r' || bytes[index] == '\n') << index;
    return breaks;
#endif
}

// The first CR or LF at or after from, or the text's size. Finding the ends
// of a data file's lines was most of its reading: a file of megabytes is
// hundreds of thousands of short lines. Where the processor has them, sixteen
// bytes are looked at in one step (never a byte past the text); the rest, or
// all of it elsewhere, in a plain scan (find_first_of looks each character
// up in its set, which costs more than the whole rest of reading a line).
std::size_t findlinebreak(std::string_view text, std::size_t from)
{
    const char *const bytes = text.data();
    const std::size_t size = text.size();
#if defined(__SSE2__)
    for (; from + 16 <= size; from += 16)
        if (const unsigned breaks = linebreaksof16(bytes + from); breaks != 0)
            return from + std::size_t(std::countr_zero(breaks));
#endif
    while (from < size && bytes[from] != '\r' && bytes[from] != '\n')
        ++from;
    return from;
}

// The CRs and LFs of the 64 bytes at bytes, one bit each from the lowest.
std::uint64_t linebreaksof64(const char *bytes)
{
    std::uint64_t breaks = 0;
    for (int piece = 0; piece < 4; ++piece)
        breaks |= std::uint64_t(linebreaksof16(bytes + piece * 16)) << (piece * 16);
    return breaks;
}

// Reads a file's lines one at a time: ended by CR LF, LF or a lone CR; a file
// ended by a line break has no empty line after its last one. The text is
// either given whole or read from the file a piece at a time into a buffer
// that is used again and again: a whole data file read at once would be
// megabytes of fresh memory, which the system must clear page by page before
// the file is copied into it, and that costs more than reading it.
struct datareader {
    std::string_view text; // what is at hand: the whole text, or the buffer's bytes read so far
    std::size_t position = 0;
    bool tutorial = false;
    int skipped = 0;   // records that could not be placed
    int defaulted = 0; // values out of range that took their defaults
    std::string scratch;

    // Reading a file piece by piece: its descriptor, the buffer, how much of
    // the file is read, whether the file is read to its end, and whether it
    // failed (a read failed, or the file grew past the limit).
    int file = -1;
    std::string *buffer = nullptr;
    std::uint64_t total = 0;
    bool ended = true;
    bool failed = false;
    // Where the record being read started, kept through a refill; how many refills so far.
    std::size_t keep = std::string_view::npos;
    unsigned refills = 0;

    // The tables the records go into.
    profiletables *into = nullptr;

    // The line breaks of the 64 bytes of the text from breaksfrom on, one
    // bit each: a data file's lines are a few dozen bytes, so that each scan
    // serves several of them. Known only while the text stays where it is.
    bool breaksknown = false;
    std::size_t breaksfrom = 0;
    std::uint64_t breaks = 0;

    // The first CR or LF at or after from, or the text's size.
    std::size_t nextbreak(std::size_t from)
    {
        for (;;) {
            if (breaksknown && from >= breaksfrom && from - breaksfrom < 64) {
                const std::uint64_t ahead = breaks >> (from - breaksfrom);
                if (ahead != 0)
                    return from + std::size_t(std::countr_zero(ahead));
                from = breaksfrom + 64;
            }
            // The last bytes of the text, fewer than 64, are scanned as they come.
            if (text.size() - std::min(from, text.size()) < 64)
                return findlinebreak(text, from);
            breaksfrom = from;
            breaks = linebreaksof64(text.data() + from);
            breaksknown = true;
        }
    }

    // More of the file: the bytes from the record's start (or the next line)
    // on move to the buffer's front, which grows only for a record longer
    // than the buffer, and the file's next piece follows them.
    void more()
    {
        if (ended)
            return;
        const std::size_t from = std::min(keep, position);
        const std::size_t kept = text.size() - from;
        if (from > 0)
            std::memmove(buffer->data(), buffer->data() + from, kept);
        position -= from;
        if (keep != std::string_view::npos)
            keep -= from;
        if (kept == buffer->size())
            buffer->resize(buffer->size() * 2);
        const std::optional<std::size_t> got = readfilepiece(file, buffer->data() + kept, buffer->size() - kept);
        const std::size_t added = got.value_or(0);
        total += added;
        failed = failed || !got || total > maxdatafilesize;
        ended = added == 0 || failed;
        text = std::string_view(buffer->data(), kept + added);
        breaksknown = false;
        ++refills;
    }

    // While the bills section is read its lines are folded (foldline), each
    // once: lines read together are folded once all of them are read.
    bool folding = false;
    std::uint64_t folded = billsfoldstart;

    bool line(std::string_view &result)
    {
        if (!nextline(result))
            return false;
        if (folding)
            folded = foldline(folded, result);
        return true;
    }

    bool nextline(std::string_view &result)
    {
        // Nearly every line: its break among the 64 bytes already looked at,
        // or the next few 64, with a byte after it. The rest, near the end of
        // the text at hand, read a piece more.
        std::size_t from = position;
        for (int window = 0; window < 4; ++window) {
            if (!breaksknown || from < breaksfrom || from - breaksfrom >= 64) {
                if (text.size() - std::min(from, text.size()) < 64)
                    break;
                breaksfrom = from;
                breaks = linebreaksof64(text.data() + from);
                breaksknown = true;
            }
            if (const std::uint64_t ahead = breaks >> (from - breaksfrom); ahead != 0) {
                const std::size_t end = from + std::size_t(std::countr_zero(ahead));
                if (end + 1 >= text.size())
                    break;
                result = std::string_view(text.data() + position, end - position);
                position = end + 1 + std::size_t(text[end] == '\r' && text[end + 1] == '\n');
                return true;
            }
            from = breaksfrom + 64;
        }
        return linefound(result);
    }

    bool linefound(std::string_view &result)
    {
        std::size_t end = position;
        for (;;) {
            end = nextbreak(end);
            // Whole once its break is at hand with the byte after it (a CR
            // may be the first half of a CR LF), or at the end of the file.
            if (end + 1 < text.size() || (end < text.size() && text[end] == '\n') || ended)
                break;
            const std::size_t scanned = end - position;
            more();
            end = position + scanned;
        }
        if (position >= text.size())
            return false;
        if (end == text.size()) {
            result = text.substr(position);
            position = text.size();
            return true;
        }
        result = text.substr(position, end - position);
        position = end + 1;
        if (text[end] == '\r' && position < text.size() && text[position] == '\n')
            ++position;
        return true;
    }

    // count lines read together: a refill while they are read moves the
    // bytes under the earlier ones, so they are read again from the start.
    bool lines(std::string_view *results, int count)
    {
        const std::size_t start = position;
        keep = start;
        for (;;) {
            const unsigned before = refills;
            bool whole = true;
            for (int index = 0; index < count && whole; ++index)
                whole = nextline(results[index]);
            if (refills == before || !whole) {
                keep = std::string_view::npos;
                if (whole && folding)
                    for (int index = 0; index < count; ++index)
                        folded = foldline(folded, results[index]);
                return whole;
            }
            position = keep;
        }
    }

    bool flag(std::uint8_t &value)
    {
        std::string_view read;
        if (!line(read))
            return false;
        value = read == "TRUE" ? 1 : 0;
        return true;
    }

    bool encoded(std::string &value)
    {
        std::string_view read;
        return line(read) && decodefiletext(read, value);
    }

    bool encoded(tabletext &value)
    {
        std::string_view read;
        return line(read) && decodefiletext(read, value);
    }

    bool amount(money &value, money fallback)
    {
        std::string_view read;
        return line(read) && readcodedamount(read, value, fallback, scratch, defaulted);
    }

    // count blank-separated integers; fewer, or a word that is not an
    // integer, makes the line unreadable. A value too large for any field
    // reads as one that every range check refuses. Further words are ignored.
    bool numbers(long long *values, int count)
    {
        std::string_view read;
        if (!line(read))
            return false;
        return integerwords(read, values, count);
    }

    bool number(long long &value)
    {
        return numbers(&value, 1);
    }

    // A 16-bit field: the value when it lies in lowest..highest, else the default.
    std::int16_t checked(long long value, long long lowest, long long highest, std::int16_t fallback)
    {
        if (value >= lowest && value <= highest)
            return std::int16_t(value);
        ++defaulted;
        return fallback;
    }
};

constexpr long long int16lowest = std::numeric_limits<std::int16_t>::min();
constexpr long long int16highest = std::numeric_limits<std::int16_t>::max();

bool validhhmm(long long hhmm)
{
    return hhmm >= 0 && hhmm <= 2359 && hhmm % 100 < 60;
}

billdate checkeddate(datareader &reader, const long long *values, const billdate &fallback)
{
    return checkedbilldate(values, fallback, reader.defaulted);
}

std::int16_t checkedbillnumber(datareader &reader, std::int16_t bill::*number, long long value)
{
    const std::int16_t fallback = freshbill().*number;
    if (number == &bill::billtype)
        return reader.checked(value, payasyougobill - 1, regularpaymentsbill, fallback);
    if (number == &bill::paymentfrequency) {
        for (const long long days : {-1, 7, 14, 31, 93})
            if (value == days)
                return std::int16_t(value);
        ++reader.defaulted;
        return fallback;
    }
    // The repayment counters: -1 unset, else a count.
    return reader.checked(value, -1, int16highest, fallback);
}

template <std::size_t N> bool readwords(datareader &reader, bill &record, const billword (&words)[N])
{
    int count = 0;
    for (const billword &word : words)
        count += word.date ? 3 : 1;
    long long values[std::size(billwords) * 3];
    if (!reader.numbers(values, count))
        return false;
    const long long *next = values;
    for (const billword &word : words) {
        if (word.date) {
            record.*word.date = checkeddate(reader, next, freshbill().*word.date);
            next += 3;
        } else {
            record.*word.number = checkedbillnumber(reader, word.number, *next++);
        }
    }
    return true;
}

// The tutorial's dates move into the current year; 29 February becomes the
// 28th when the year has none.
void moveintoyear(billdate &date, int year)
{
    if (date.month < 0 || date.month > 11 || date.day < 1)
        return;
    date.year = std::int16_t(year);
    date.day = std::min<std::int16_t>(date.day, daysinmonth(date.month, year));
}

bool readtransaction(datareader &reader, long long index, bill &record)
{
    transaction entry;
    std::string_view lines[transactionlinecount];
    if (!reader.lines(lines, transactionlinecount))
        return false;
    if (!readtransactionlines(lines, entry, reader.scratch, reader.defaulted))
        return false;
    if (index < 0 || index >= transactioncount || entry.details.empty()) {
        ++reader.skipped;
        return true;
    }
    if (reader.tutorial) {
        const int year = currentdatetime().year;
        moveintoyear(entry.date, year);
        moveintoyear(entry.seconddate, year);
    }
    record.transactions[index] = std::move(entry);
    return true;
}

bool readbill(datareader &reader, long long index, std::unique_ptr<bill> &discarded)
{
    const bool placed = index >= 0 && index < billcount;
    if (!placed && !discarded)
        discarded = std::make_unique<bill>();
    bill &record = placed ? reader.into->bills[std::size_t(index)] : *discarded;
    for (std::uint8_t bill::*flag : billflags)
        if (!reader.flag(record.*flag))
            return false;
    if (!reader.encoded(record.name))
        return false;
    for (money bill::*amount : billamounts)
        if (!reader.amount(record.*amount, freshbill().*amount))
            return false;
    if (!readwords(reader, record, billwords))
        return false;
    for (const billsnapshot &snapshot : billsnapshots) {
        for (std::uint8_t bill::*flag : snapshot.flags)
            if (!reader.flag(record.*flag))
                return false;
        for (money bill::*amount : snapshot.amounts)
            if (!reader.amount(record.*amount, freshbill().*amount))
                return false;
        if (!readwords(reader, record, snapshot.words))
            return false;
    }
    std::string_view line;
    if (!reader.line(line))
        return false;
    while (line != transactionsend) {
        long long slot = 0;
        if (!integerwords(line, &slot, 1) || !readtransaction(reader, slot, record) || !reader.line(line))
            return false;
    }
    if (!placed) {
        ++reader.skipped;
        return true;
    }
    if (reader.tutorial && !record.name.empty()) {
        record.reserved1 = 1;
        record.reminded = 0;
        const int year = currentdatetime().year;
        for (billdate bill::*date : tutorialbilldates)
            moveintoyear(record.*date, year);
    }
    return true;
}

bool readdaily(datareader &reader, long long dayindex, std::vector<std::uint64_t> &loaded)
{
    dailyreminder slot;
    long long slotindex = 0, words[2];
    if (!reader.number(slotindex) || !reader.flag(slot.enabled) || !reader.flag(slot.reminded) ||
        !reader.flag(slot.highpriority) || !reader.flag(slot.reserved1) || !reader.flag(slot.reserved2) ||
        !reader.flag(slot.reserved3) || !reader.numbers(words, 2) || !reader.encoded(slot.text))
        return false;
    // The time is the slot's key: a record without a time of day has no place.
    if (dayindex < 0 || dayindex >= daytablesize || slotindex < 0 || slotindex >= dailyslotcount ||
        !validhhmm(words[0])) {
        ++reader.skipped;
        return true;
    }
    slot.time = std::int16_t(words[0]);
    slot.mark = reader.checked(words[1], int16lowest, int16highest, -1);
    if (reader.tutorial && !slot.text.empty()) {
        slot.enabled = 1;
        slot.reminded = 0;
        slot.reserved3 = 0;
    }
    reader.into->days[std::size_t(dayindex)].daily[slotindex] = std::move(slot);
    loaded[std::size_t(dayindex)] |= std::uint64_t(1) << slotindex;
    return true;
}

// The daily slots of a day the file spoke of, put back in the shape every
// day keeps: at most one slot a time, the 24 hour rows present, time order
// with the free slots last. The file lists only the slots in use, so an empty
// hour row that a reminder had moved up a slot is not in it and comes back here.
void settledailyslots(day &record, std::uint64_t loaded, datareader &reader)
{
    // A day as the program writes it is in that shape already: its slots the
    // first ones, in time order, the hour rows among them (or no room left).
    const int count = std::popcount(loaded);
    if (loaded == (std::uint64_t(1) << count) - 1) {
        bool settled = true;
        std::uint32_t hours = 0;
        for (int index = 0; index < count && settled; ++index) {
            const std::int16_t time = record.daily[index].time;
            settled = index == 0 || record.daily[index - 1].time < time;
            if (time % 100 == 0)
                hours |= std::uint32_t(1) << (time / 100);
        }
        if (settled && (count == dailyslotcount || hours == (std::uint32_t(1) << hourrowcount) - 1)) {
            for (int index = count; index < dailyslotcount; ++index)
                record.daily[index] = dailyreminder{};
            return;
        }
    }
    std::vector<dailyreminder> slots;
    slots.reserve(dailyslotcount + hourrowcount);
    for (int index = 0; index < dailyslotcount; ++index)
        if (loaded >> index & 1)
            slots.push_back(std::move(record.daily[index]));
    std::stable_sort(slots.begin(), slots.end(),
                     [](const dailyreminder &a, const dailyreminder &b) { return a.time < b.time; });
    const auto duplicate = std::unique(slots.begin(), slots.end(),
                                       [](const dailyreminder &a, const dailyreminder &b) { return a.time == b.time; });
    reader.skipped += int(slots.end() - duplicate);
    slots.erase(duplicate, slots.end());
    const std::size_t used = slots.size();
    for (int hour = 0; hour < hourrowcount && slots.size() < dailyslotcount; ++hour) {
        const std::int16_t time = std::int16_t(hour * 100);
        if (std::none_of(slots.begin(), slots.begin() + std::ptrdiff_t(used),
                         [time](const dailyreminder &slot) { return slot.time == time; })) {
            dailyreminder row;
            row.time = time;
            slots.push_back(std::move(row));
        }
    }
    std::stable_sort(slots.begin(), slots.end(),
                     [](const dailyreminder &a, const dailyreminder &b) { return a.time < b.time; });
    for (int index = 0; index < dailyslotcount; ++index)
        record.daily[index] = index < int(slots.size()) ? std::move(slots[std::size_t(index)]) : dailyreminder{};
}

bool readgeneral(datareader &reader, long long dayindex)
{
    generalreminder slot;
    long long slotindex = 0, mark = 0;
    if (!reader.number(slotindex) || !reader.flag(slot.inuse) || !reader.flag(slot.reminded) ||
        !reader.flag(slot.highpriority) || !reader.flag(slot.reserved2) || !reader.flag(slot.reserved3) ||
        !reader.flag(slot.specialevent) || !reader.encoded(slot.text) || !reader.number(mark))
        return false;
    // A slot is used exactly when it has a text: a record without one holds nothing.
    if (dayindex < 0 || dayindex >= daytablesize || slotindex < 0 || slotindex >= generalslotcount ||
        slot.text.empty()) {
        ++reader.skipped;
        return true;
    }
    slot.mark = reader.checked(mark, int16lowest, int16highest, -1);
    if (reader.tutorial) {
        slot.inuse = 1;
        slot.reminded = 0;
    }
    reader.into->days[std::size_t(dayindex)].general[slotindex] = std::move(slot);
    return true;
}

bool hasuserreminder(const day &record)
{
    return std::any_of(std::begin(record.daily), std::end(record.daily),
                       [](const dailyreminder &slot) { return !slot.text.empty(); }) ||
           std::any_of(std::begin(record.general), std::end(record.general),
                       [](const generalreminder &slot) { return !slot.text.empty() && !slot.specialevent; });
}

// Moves the reminders of one day to another: the daily slots whole, the
// general slots the user made (packs and birthdays are laid again later).
void movedayreminders(day &from, day &to)
{
    std::swap(from.daily, to.daily);
    int free = 0;
    for (generalreminder &slot : from.general) {
        if (slot.text.empty() || slot.specialevent)
            continue;
        while (free < generalslotcount && !to.general[free].text.empty())
            ++free;
        if (free < generalslotcount)
            to.general[free] = std::move(slot);
        emptygeneralslot(slot);
    }
}

// The tutorial's sample week is laid into the week of today, weekday for
// weekday, so that a user exploring it finds a working week around today
// rather than a week long past whose reminders would all fall due at once.
// Days of the week that lie outside the year are left out.
void laytutorialweekintothisweek()
{
    int first = 0;
    while (first < daytablesize && !hasuserreminder(daytable[first]))
        ++first;
    const datetime now = currentdatetime();
    const std::int16_t today = finddayrecord(now.day, now.month - 1);
    if (first == daytablesize || today == nodayrecord)
        return;
    const int shift = (today - daytable[today].weekday) - (first - daytable[first].weekday);
    if (shift == 0)
        return;
    int lastday = daytablesize - 1;
    while (lastday > 0 && daytable[lastday].month > 11)
        --lastday;
    // Walked against the shift, so a day is emptied before anything lands on it.
    for (int step = 0; step < daytablesize; ++step) {
        const int from = shift > 0 ? daytablesize - 1 - step : step;
        if (!hasuserreminder(daytable[from]))
            continue;
        const int to = from + shift;
        if (to >= 0 && to <= lastday) {
            movedayreminders(daytable[from], daytable[to]);
            continue;
        }
        for (int slot = 0; slot < dailyslotcount; ++slot) {
            emptydailyslot(daytable[from].daily[slot]);
            if (slot < hourrowcount)
                daytable[from].daily[slot].time = std::int16_t(slot * 100);
        }
        for (generalreminder &slot : daytable[from].general)
            if (!slot.specialevent)
                emptygeneralslot(slot);
    }
}

bool readtodo(datareader &reader, long long index)
{
    todoitem item;
    long long pressed = 0;
    std::string_view folder;
    if (!reader.flag(item.resetflag) || !reader.encoded(item.text) || !reader.flag(item.crossedoff) ||
        !reader.flag(item.crossedmark) || !reader.flag(item.isfolder) || !reader.flag(item.folderopen) ||
        !reader.flag(item.highlighted) || !reader.number(pressed) || !reader.line(folder))
        return false;
    if (index < 0 || index >= todocount || item.text.empty()) {
        ++reader.skipped;
        return true;
    }
    item.deletepressed = reader.checked(pressed, 0, 1, 0);
    item.folder = folder;
    reader.into->todos[std::size_t(index)] = std::move(item);
    return true;
}

bool readpersonal(datareader &reader, long long index)
{
    personalcontact contact;
    long long words[4];
    for (tabletext personalcontact::*text : personaltexts)
        if (!reader.encoded(contact.*text))
            return false;
    if (!reader.numbers(words, 4))
        return false;
    if (index < 0 || index >= personalcontactcount || contact.firstname.empty()) {
        ++reader.skipped;
        return true;
    }
    const personalcontact fresh;
    contact.birthyear = reader.checked(words[2], 0, 9999, fresh.birthyear);
    // Without a year a birthday may be 29 February.
    const int monthlength =
        words[1] >= 0 && words[1] <= 11
            ? (contact.birthyear > 0 ? daysinmonth(int(words[1]), contact.birthyear) : daysinmonth(int(words[1]), 2000))
            : 0;
    if (monthlength > 0 && words[0] >= 1 && words[0] <= monthlength) {
        contact.birthday = std::int16_t(words[0]);
        contact.birthmonth = std::int16_t(words[1]);
    } else {
        ++reader.defaulted;
    }
    contact.deletemark = reader.checked(words[3], 0, 1, fresh.deletemark);
    reader.into->personal[std::size_t(index)] = std::move(contact);
    return true;
}

// A business contact's line after its comments: its fax's text code (empty,
// or digits in whole groups of three) where the record has 14 texts, as
// this program writes it; in a record of 13 texts, without the fax, it is
// already the mark after the texts (0 or 1), which no text code can be.
bool faxtextcode(std::string_view line)
{
    return line.size() % 3 == 0 && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool readbusiness(datareader &reader, long long index)
{
    businesscontact contact;
    for (std::size_t text = 0; text + 1 < std::size(businesstexts); ++text)
        if (!reader.encoded(contact.*businesstexts[text]))
            return false;
    std::string_view after;
    long long mark = 0;
    if (!reader.line(after))
        return false;
    if (faxtextcode(after)) {
        if (!decodefiletext(after, reader.scratch) || !reader.number(mark))
            return false;
        contact.fax = reader.scratch;
    } else if (!integerwords(after, &mark, 1)) {
        return false;
    }
    if (index < 0 || index >= businesscontactcount || contact.companyname.empty()) {
        ++reader.skipped;
        return true;
    }
    contact.deletemark = reader.checked(mark, 0, 1, 0);
    reader.into->business[std::size_t(index)] = std::move(contact);
    return true;
}

// One section of numbered records up to its "END": the marker, then records
// each starting with its index line.
template <typename readrecord> bool readsection(datareader &reader, readrecord read)
{
    std::string_view line;
    if (!reader.line(line) || !reader.line(line))
        return false;
    while (line != sectionend) {
        long long index = 0;
        if (!integerwords(line, &index, 1) || !read(index) || !reader.line(line))
            return false;
    }
    return true;
}

// The last section runs to the end of the file; a file without it has no packs.
void readpacks(datareader &reader)
{
    std::string_view line;
    if (!reader.line(line))
        return;
    int next = 0;
    std::string name;
    while (reader.line(line)) {
        if (line.empty())
            continue;
        // A name is used as a file name in the packs' folder: never a path.
        if (next >= installedeventpackcount || !decodefiletext(line, name) || !isplainfilename(name)) {
            ++reader.skipped;
            continue;
        }
        reader.into->packs[std::size_t(next++)] = name;
    }
}

// What the program does with a data file it cannot read: the tables empty, the
// user told, and a damaged file kept as it is, the profile going on under a
// name beside it.
void revertprofiledata(bool damagedfile)
{
    clearprofiledata();
    if (daytableyear != lastcheckstamp.year)
        clearcalendarforyear(lastcheckstamp.year);

    // The data file's year stays the profile's, so its preferences name it again.
    const std::string yeardigits = twoyeardigits(lastcheckstamp.year);
    const std::string stem = profilestem(activedatafile);
    if (!istutorialprofile(activeprofilefile))
        activeprofileunread = 1;
    if (!istutorialprofile(activeprofilefile) && (damagedfile || !folderexists(profilefolder))) {
        const std::string recovered = goonunderrecoveredname(stem, yeardigits);
        if (recovered.empty())
            writeerrorlog("Profile data unreadable - " + activedatafile + " will not be saved");
        else
            writeerrorlog("Profile data unreadable - " + activedatafile + " kept, the profile goes on as " + recovered);
    }
    activedatafile = profilestem(activeprofilefile) + ".d" + yeardigits;
    startupprofilefolder = profilefolder;
    startupprofilefile = activeprofilefile;
    programlocked = 0;
}

} // namespace

namespace
{

void addbillsection(std::string &text, std::string &scratch)
{
    addline(text, billmarker);
    // An unbuilt table holds no bill: the 3 MB are not built to find that out.
    if (billtable.built())
        for (int index = 0; index < billcount; ++index)
            if (billtable[index].inuse)
                addbill(text, index, billtable[index], scratch);
    addline(text, sectionend);
}

// The lines of a section as written, folded as the reader folds them.
std::uint64_t foldlines(std::string_view section)
{
    std::uint64_t folded = billsfoldstart;
    std::size_t at = 0;
    while (const std::optional<std::string_view> line = nextfileline(section, at))
        folded = foldline(folded, *line);
    return folded;
}

// The data file's text; the bills' lines folded into billsfolded.
void formatdata(std::string &text, std::uint64_t &billsfolded)
{
    std::string scratch;
    text.clear();
    text.reserve(1u << 16);

    addline(text, dailymarker);
    for (int index = 0; index < daytablesize; ++index)
        for (int slotindex = 0; slotindex < dailyslotcount; ++slotindex) {
            const dailyreminder &slot = daytable[index].daily[slotindex];
            if (slot.text.empty() && !slot.enabled)
                continue;
            addnumberline(text, index);
            addnumberline(text, slotindex);
            for (const std::uint8_t flag :
                 {slot.enabled, slot.reminded, slot.highpriority, slot.reserved1, slot.reserved2, slot.reserved3})
                addflag(text, flag);
            addnumber(text, slot.time);
            text += ' ';
            addnumberline(text, slot.mark);
            addencoded(text, slot.text, scratch);
        }
    addline(text, sectionend);

    addline(text, generalmarker);
    for (int index = 0; index < daytablesize; ++index)
        for (int slotindex = 0; slotindex < generalslotcount; ++slotindex) {
            const generalreminder &slot = daytable[index].general[slotindex];
            if (slot.text.empty())
                continue;
            addnumberline(text, index);
            addnumberline(text, slotindex);
            for (const std::uint8_t flag :
                 {slot.inuse, slot.reminded, slot.highpriority, slot.reserved2, slot.reserved3, slot.specialevent})
                addflag(text, flag);
            addencoded(text, slot.text, scratch);
            addnumberline(text, slot.mark);
        }
    addline(text, sectionend);

    addline(text, todomarker);
    for (int index = 0; index < todocount; ++index) {
        const todoitem &item = todotable[index];
        if (item.text.empty())
            continue;
        addnumberline(text, index);
        addflag(text, item.resetflag);
        addencoded(text, item.text, scratch);
        for (const std::uint8_t flag :
             {item.crossedoff, item.crossedmark, item.isfolder, item.folderopen, item.highlighted})
            addflag(text, flag);
        addnumberline(text, item.deletepressed);
        addline(text, item.folder);
    }
    addline(text, sectionend);

    const std::size_t billsfrom = text.size();
    addbillsection(text, scratch);
    billsfolded = foldlines(std::string_view(text).substr(billsfrom));

    addline(text, personalmarker);
    for (int index = 0; index < personalcontactcount; ++index) {
        const personalcontact &contact = personalcontacttable[index];
        if (contact.firstname.empty())
            continue;
        addnumberline(text, index);
        for (tabletext personalcontact::*field : personaltexts)
            addencoded(text, contact.*field, scratch);
        for (const std::int16_t value : {contact.birthday, contact.birthmonth, contact.birthyear}) {
            addnumber(text, value);
            text += ' ';
        }
        addnumberline(text, contact.deletemark);
    }
    addline(text, sectionend);

    addline(text, businessmarker);
    for (int index = 0; index < businesscontactcount; ++index) {
        const businesscontact &contact = businesscontacttable[index];
        if (contact.companyname.empty())
            continue;
        addnumberline(text, index);
        for (tabletext businesscontact::*field : businesstexts)
            addencoded(text, contact.*field, scratch);
        addnumberline(text, contact.deletemark);
    }
    addline(text, sectionend);

    addline(text, packmarker);
    for (const std::string &name : installedeventpacks)
        if (!name.empty())
            addencoded(text, name, scratch);
}

} // namespace

void formatprofiledata(std::string &text)
{
    std::uint64_t billsfolded = 0;
    formatdata(text, billsfolded);
}

namespace
{

// A number that tells one version of the bills from another, folded from
// the fields the data file keeps of them (the writer's own lists, and a
// transaction's fields as addtransaction writes them) rather than from their
// text: a thousandth of the time making the text takes.
struct billsdigester {
    std::uint64_t folded = billsfoldstart;

    void add(std::uint64_t value)
    {
        folded = (folded ^ value) * 0x9e3779b97f4a7c15ull;
        folded ^= folded >> 29;
    }
    void add(std::string_view text)
    {
        add(text.size());
        folded = foldline(folded, text);
    }
    void add(const billdate &date)
    {
        add(std::uint64_t(std::uint16_t(date.day)) | std::uint64_t(std::uint16_t(date.month)) << 16 |
            std::uint64_t(std::uint16_t(date.year)) << 32);
    }
    template <std::size_t N> void add(const bill &record, const billword (&words)[N])
    {
        for (const billword &word : words)
            if (word.date)
                add(record.*word.date);
            else
                add(std::uint64_t(std::uint16_t(record.*word.number)));
    }
};

} // namespace

std::uint64_t billsdigest()
{
    return billsdigest(billtable);
}

std::uint64_t billsdigest(const fixedtable<bill, billcount> &bills)
{
    billsdigester digest;
    if (!bills.built())
        return digest.folded;
    for (int index = 0; index < billcount; ++index) {
        const bill &record = bills[index];
        if (!record.inuse)
            continue;
        digest.add(std::uint64_t(index));
        for (std::uint8_t bill::*flag : billflags)
            digest.add(std::uint64_t(record.*flag));
        digest.add(std::string_view(record.name));
        for (money bill::*amount : billamounts)
            digest.add(std::uint64_t(record.*amount));
        digest.add(record, billwords);
        for (const billsnapshot &snapshot : billsnapshots) {
            for (std::uint8_t bill::*flag : snapshot.flags)
                digest.add(std::uint64_t(record.*flag));
            for (money bill::*amount : snapshot.amounts)
                digest.add(std::uint64_t(record.*amount));
            digest.add(record, snapshot.words);
        }
        for (int slot = 0; slot < transactioncount; ++slot) {
            const transaction &entry = record.transactions[slot];
            if (entry.details.empty())
                continue;
            digest.add(std::uint64_t(slot));
            digest.add(std::string_view(entry.details));
            digest.add(std::uint64_t(entry.amount));
            digest.add(std::uint64_t(entry.runningbalance));
            digest.add(std::uint64_t(entry.generated));
            digest.add(entry.date);
            digest.add(entry.seconddate);
            digest.add(std::uint64_t(std::uint16_t(entry.transactiontype)));
        }
    }
    return digest.folded;
}

namespace
{

// The read of a data file's text into the emptied tables, from the reader's
// text or its file. What it skipped or defaulted is left in the reader.
bool readintotables(datareader &reader)
{
    const bool tutorial = reader.tutorial;
    std::vector<std::uint64_t> loaded(daytablesize, 0);
    std::unique_ptr<bill> discarded;

    const auto readbills = [&] {
        reader.folding = true;
        const bool read = readsection(reader, [&](long long index) { return readbill(reader, index, discarded); });
        reader.folding = false;
        return read;
    };
    const bool readable = readsection(reader, [&](long long index) { return readdaily(reader, index, loaded); }) &&
                          readsection(reader, [&](long long index) { return readgeneral(reader, index); }) &&
                          readsection(reader, [&](long long index) { return readtodo(reader, index); }) &&
                          readbills() &&
                          readsection(reader, [&](long long index) { return readpersonal(reader, index); }) &&
                          readsection(reader, [&](long long index) { return readbusiness(reader, index); });
    if (!readable)
        return false;
    readpacks(reader);
    // A file whose reading failed half-way is not read, whatever it held so far.
    if (reader.failed)
        return false;
    for (int index = 0; index < daytablesize; ++index)
        if (loaded[std::size_t(index)] != 0)
            settledailyslots(reader.into->days[index], loaded[std::size_t(index)], reader);
    // The tutorial is read only into the program's own tables: its week is
    // laid by the dates of the year they hold.
    if (tutorial)
        laytutorialweekintothisweek();
    return true;
}

// The size of the pieces a data file is read in.
constexpr std::size_t datafilepiece = std::size_t(1) << 18;

// Reads the data file at path into the emptied tables.
profiledatafileread readdatafile(const std::string &path, bool tutorial, profiletables &into)
{
    profiledatafileread answer;
    const int file = openregularfile(path, maxdatafilesize);
    answer.opened = file >= 0;
    if (!answer.opened)
        return answer;
    const std::optional<fileversion> opened = openfileversion(file);
    std::string buffer(datafilepiece, '\0');
    datareader reader;
    reader.tutorial = tutorial;
    reader.file = file;
    reader.buffer = &buffer;
    reader.text = std::string_view(buffer.data(), 0);
    reader.ended = false;
    reader.into = &into;
    answer.readable = readintotables(reader);
    answer.billsfolded = reader.folded;
    answer.skipped = reader.skipped;
    answer.defaulted = reader.defaulted;
    // Known only when the file stayed the same version from its open to the end of its read.
    if (opened && openfileversion(file) == opened)
        answer.version = opened;
    closeregularfile(file);
    return answer;
}

// Anything under the name that could not be read stays as it is, and the
// profile goes on beside it; nothing there is a missing file.
bool keptunread(const profiledatafileread &read, const std::string &path)
{
    return !read.readable && (read.opened || nameinuse(path));
}

} // namespace

profiletables programprofiletables()
{
    return {daytable, todotable, billtable, personalcontacttable, businesscontacttable, installedeventpacks};
}

separateprofiletables::separateprofiletables()
{
    for (day &record : days)
        emptyday(record);
}

profiletables separateprofiletables::view()
{
    return {days, todos, bills, personalcontacts, businesscontacts, packs};
}

profiledatafileread readprofiledatafile(const std::string &path, profiletables &into)
{
    return readdatafile(path, false, into);
}

bool datafilekeptunread(const std::string &path)
{
    const auto tables = std::make_unique<separateprofiletables>();
    profiletables into = tables->view();
    return keptunread(readdatafile(path, false, into), path);
}

void logprofiledatatrouble(int skipped, int defaulted)
{
    if (skipped > 0)
        writeerrorlog("Profile data: " + std::to_string(skipped) + " records could not be placed and were skipped");
    if (defaulted > 0)
        writeerrorlog("Profile data: " + std::to_string(defaulted) + " values out of range took their defaults");
}

bool parseprofiledata(std::string_view text, bool tutorial)
{
    profiletables tables = programprofiletables();
    datareader reader;
    reader.text = text;
    reader.tutorial = tutorial;
    reader.into = &tables;
    const bool readable = readintotables(reader);
    if (readable)
        logprofiledatatrouble(reader.skipped, reader.defaulted);
    return readable;
}

profilewrite writeprofiledata(const std::string &filename, void (*beforewrite)(std::uint64_t billsfolded))
{
    if (activeprofilereadonly)
        return profilewrite::readonly;
    if (istutorialprofile(activeprofilefile))
        return profilewrite::tutorial;
    if (!isplainfilename(filename) || istutorialprofile(filename)) {
        writeerrorlog(savefailed);
        return profilewrite::refused;
    }
    // Kept between saves: a full profile's text is megabytes, and memory taken
    // afresh for each save costs more than making the text. Its contents
    // matter only within this call.
    static std::string text;
    std::uint64_t folded = 0;
    formatdata(text, folded);
    if (beforewrite)
        beforewrite(folded);
    if (!writefileatomic(joinpath(profilefolder, filename), text)) {
        writeerrorlog(savefailed);
        return profilewrite::failed;
    }
    if (filename == activedatafile) {
        // A recovered profile's data file is there: its preferences may follow.
        recoveredprofileunsaved = 0;
        profilesavingkept.billsondiskknown = true;
        profilesavingkept.billsondisk = folded;
        profilesavingkept.billsdigestondisk = billsdigest();
    }
    return profilewrite::written;
}

bool saveprofiledata(const std::string &filename)
{
    const profilewrite written = writeprofiledata(filename);
    if (written == profilewrite::tutorial)
        showgeneralmessage("Attention!", "Tutorial overwrite not permitted", 1);
    return written != profilewrite::refused && written != profilewrite::failed;
}

void loadprofiledata()
{
    const profiledataload read = readprofiledata();
    if (read.result == profiledataread::missing || read.result == profiledataread::damaged)
        showsystemmessage(criticalerrortitle, datafileunreadable);
}

profiledataload readprofiledata()
{
    // What the temporary profile saved is its own again; until it saved
    // something it has no data file, and reads nothing.
    if (tempprofileactive && (!isplainfilename(activedatafile) || !fileexists(joinpath(profilefolder, activedatafile))))
        return {profiledataread::temporary, {}};
    // Whatever the load brings, an undo must not bring back the tables of the
    // profile shown before.
    clearundopoints();
    profileloaderrortext.clear();
    const bool tutorial = istutorialprofile(activeprofilefile);
    // The data file is the stamp's year's: its days go into that year's
    // calendar, whatever year the clock is in (a leap year's 31 December is
    // no spare record, nor 1 March the second, in another year's).
    if (daytableyear != lastcheckstamp.year)
        clearcalendarforyear(lastcheckstamp.year);

    bool damagedfile = false;
    bool readable = false;
    profiledatafileread read;
    if (isplainfilename(activedatafile)) {
        const std::string path = joinpath(profilefolder, activedatafile);
        // The start may have read this very file ahead, while it was busy elsewhere.
        readable = takeprofilereadahead(path, tutorial, read);
        if (!readable) {
            profiletables tables = programprofiletables();
            read = readdatafile(path, tutorial, tables);
            readable = read.readable;
            if (readable) {
                logprofiledatatrouble(read.skipped, read.defaulted);
                // As read, before they are put in order.
                read.billsdigest = billsdigest();
            }
            damagedfile = keptunread(read, path);
        }
    }
    // The tutorial's bills are moved into the year it is opened in: no file holds them so.
    profilesavingkept.billsondiskknown = readable && !tutorial;
    profilesavingkept.billsondisk = read.billsfolded;
    profilesavingkept.billsdigestondisk = read.billsdigest;
    if (!readable && tutorial) {
        // The tutorial is never written, so its data of any year is the shipped one.
        clearprofiledata();
        const std::optional<std::string> shipped =
            readwholefile(joinpath(joinpath(programfolder, "Profiles"), shippedtutorialdatafile), maxdatafilesize);
        readable = shipped && parseprofiledata(*shipped, true);
    }
    if (!readable) {
        profiledataload answer{damagedfile ? profiledataread::damaged : profiledataread::missing, activedatafile};
        revertprofiledata(damagedfile);
        return answer;
    }
    const profiledataload answer{profiledataread::loaded, activedatafile};
    // A profile going on under a recovered name (its preferences were
    // unreadable) saves its data beside that name, so that the next start
    // finds what was read here; the old data file stays as it was.
    if (!tutorial && profilestem(activedatafile) != profilestem(activeprofilefile) && activedatafile.size() >= 4)
        activedatafile = profilestem(activeprofilefile) + activedatafile.substr(activedatafile.size() - 4);

    // Put in order after a load.
    std::int16_t billslots[billcount];
    sortbillrecords(profileoptions.billsort, billslots);
    sortpersonalcontacts(profileoptions.personalsort);
    sortbusinesscontacts(profileoptions.businesssort);
    markstartup("contacts sorted");
    // The generated general reminders (the packs' and the birthdays) are
    // rebuilt around the installed packs by the caller once the profile is in
    // (rebuildgeneratedreminders).
    return answer;
}
