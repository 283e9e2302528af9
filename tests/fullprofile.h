// A profile with every table the data file holds filled to capacity, every
// saved field away from its default, and a copy of those tables to compare a
// reload against. Shared by the data file's tests and its benchmark.
#pragma once

#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "organiser/todos.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fullprofile
{

// Every saved field of a bill, listed here apart from the file's own lists so
// that a field the file forgets shows up as a difference.
inline constexpr std::uint8_t bill::*billflags[] = {
    &bill::inuse,
    &bill::reserved1,
    &bill::reserved2,
    &bill::reminded,
    &bill::advancewarning,
    &bill::simpleinterest,
    &bill::minpaymentaspercent,
    &bill::ifp,
    &bill::ifpendlogged,
    &bill::payinginterest,
    &bill::snapApayinginterest,
    &bill::ifpactive,
    &bill::snapAifpactive,
    &bill::snapBpayinginterest,
    &bill::snapBifpactive,
    &bill::snapAifpendlogged,
    &bill::snapBifpendlogged,
};
// Every saved date of a bill. fillbills gives each date its own seed, and firstdifference compares
// dates with samedate, field by field.
inline constexpr billdate bill::*billdates[] = {
    &bill::receiveddate,       &bill::duedate,          &bill::firstpaymentdate,    &bill::paymentdate,
    &bill::initialpaymentdate, &bill::ifpexpirydate,    &bill::oldestpermitteddate, &bill::expectedrepaymentdate,
    &bill::snapAdate,          &bill::snapApaymentdate, &bill::snapBdate,           &bill::snapBpaymentdate,
    &bill::lastmisseddate,
};
// Every saved 16-bit counter of a bill. fillbills sets each one to its seed % 400, so the values
// run from 0 to 399.
inline constexpr std::int16_t bill::*billcounters[] = {
    &bill::numrepaymentsmade,
    &bill::numrepaymentstomake,
    &bill::numrepaymentsremaining,
    &bill::numrepaymentsshouldhavemade,
    &bill::nummissedrepayments,
    &bill::numpartialrepayments,
    &bill::snapAnumrepaymentsremaining,
    &bill::snapAnummissedrepayments,
    &bill::snapAnumpartialrepayments,
    &bill::snapAnumrepaymentsmade,
    &bill::snapAnumrepaymentsshouldhavemade,
    &bill::snapBnumrepaymentsremaining,
    &bill::snapBnumrepaymentsmade,
    &bill::snapBnumrepaymentsshouldhavemade,
    &bill::snapBnummissedrepayments,
    &bill::snapBnumpartialrepayments,
};
// Every saved money field of a bill, rates, percentages and periods included. Each is filled from
// sampleamount, so some fields are unset and some are negative.
inline constexpr money bill::*billamounts[] = {
    &bill::currentbalance,
    &bill::amount,
    &bill::originalbalance,
    &bill::snapBbalance,
    &bill::interestrate,
    &bill::interestpaid,
    &bill::feesandchargestodate,
    &bill::interestratio,
    &bill::snapAinterestratio,
    &bill::snapBinterestratio,
    &bill::originalprinciple,
    &bill::interestonprinciple,
    &bill::initialinterestrate,
    &bill::snapAinterestrate,
    &bill::snapBinterestrate,
    &bill::creditlimit,
    &bill::minpaymentpercent,
    &bill::fixedpayment,
    &bill::repaymentstodate,
    &bill::repaymentperiod,
    &bill::repaymentperiodcopy,
    &bill::arrears,
    &bill::reservedmoney,
    &bill::paymentdue,
    &bill::openingbalance,
    &bill::regularfeesandcharges,
    &bill::snapAbalance,
    &bill::snapAarrears,
    &bill::snapArepaymentstodate,
    &bill::snapAinterestpaid,
    &bill::snapAfeesandchargestodate,
    &bill::snapBarrears,
    &bill::snapBrepaymentstodate,
    &bill::snapBinterestpaid,
    &bill::snapBfeesandchargestodate,
    &bill::snapBminpaymentpercent,
    &bill::snapBpaymentdue,
    &bill::snapBregularfeesandcharges,
    &bill::snapAminpaymentpercent,
    &bill::snapApaymentdue,
    &bill::snapAregularfeesandcharges,
    &bill::snapArepaymentperiod,
    &bill::snapAfixedpayment,
    &bill::snapBrepaymentperiod,
    &bill::snapBfixedpayment,
};
// The eight text fields of a personal contact. Filling and comparing both walk this list, and a
// field's place in it becomes the second number of its sample text.
inline constexpr tabletext personalcontact::*personaltexts[] = {
    &personalcontact::firstname, &personalcontact::surname,     &personalcontact::address, &personalcontact::homephone,
    &personalcontact::workphone, &personalcontact::mobilephone, &personalcontact::email,   &personalcontact::comments,
};
// The fourteen text fields of a business contact, walked in list order the same way as the
// personal ones.
inline constexpr tabletext businesscontact::*businesstexts[] = {
    &businesscontact::companyname,   &businesscontact::address,        &businesscontact::phone,
    &businesscontact::fax,           &businesscontact::email,          &businesscontact::contact1name,
    &businesscontact::contact1phone, &businesscontact::contact1mobile, &businesscontact::contact1email,
    &businesscontact::contact2name,  &businesscontact::contact2phone,  &businesscontact::contact2mobile,
    &businesscontact::contact2email, &businesscontact::comments,
};

// A text with a comma, a non-ASCII letter and, every seventh, a line break.
inline std::string sampletext(const char *kind, int a, int b)
{
    // For example, sampletext("bill", 3, 0) gives "bill 3/0, Zoë".
    std::string text = std::string(kind) + " " + std::to_string(a) + "/" + std::to_string(b) + ", Zoë";
    // The break is added when a + b is a multiple of 7, and 0 counts. So ("daily", 3, 4) and every
    // (0, 0) pair get "\r\nsecond line" appended.
    if ((a + b) % 7 == 0)
        text += "\r\nsecond line";
    return text;
}

// The day runs from 1 to 28, so the date is real in every month. The month runs from 0 to 11 and
// the year from 2000 to 2030. For example, seed 40 gives day 13, month 4, year 2009.
inline billdate sampledate(int seed)
{
    return {std::int16_t(1 + seed % 28), std::int16_t(seed % 12), std::int16_t(2000 + seed % 31)};
}

// An amount with up to four decimals, of either sign, now and then unset.
inline money sampleamount(int seed)
{
    // Seeds 0, 11, 22 and so on give moneyunset, so the unset value is written and read back too.
    if (seed % 11 == 0)
        return moneyunset;
    const money magnitude = money(seed) * 7919 % 99999999 * 37 + seed % 10;
    return seed % 3 == 0 ? -magnitude : magnitude;
}

// Each table at capacity, one at a time (the table memory benchmark weighs
// them apart); the day table keeps its invariants (the 24 hour rows in use,
// time order), as the program keeps them.
inline void filldays()
{
    for (int index = 0; index < daytablesize; ++index) {
        day &record = daytable[index];
        // Every hour and half hour, and a quarter past 00 and 01: 50 times in order.
        std::vector<int> times;
        // Reading times[slotindex] below requires dailyslotcount to be no larger than the 50
        // entries built here.
        for (int hour = 0; hour < 24; ++hour) {
            times.push_back(hour * 100);
            if (hour < 2)
                times.push_back(hour * 100 + 15);
            times.push_back(hour * 100 + 30);
        }
        for (int slotindex = 0; slotindex < dailyslotcount; ++slotindex) {
            dailyreminder &slot = record.daily[slotindex];
            // The seed is index * 50 + slot, so it stays distinct across days while there are at
            // most 50 daily slots. Different moduli for each flag mix their combinations.
            const int seed = index * 50 + slotindex;
            slot.time = std::int16_t(times[std::size_t(slotindex)]);
            slot.enabled = seed % 2;
            slot.reminded = seed % 3 == 0;
            slot.highpriority = seed % 5 == 0;
            slot.reserved1 = seed % 7 == 0;
            slot.reserved2 = seed % 11 == 0;
            slot.reserved3 = seed % 13 == 0;
            // The mark is -1 on every fourth seed and 1 otherwise, so both signs are saved.
            slot.mark = seed % 4 == 0 ? -1 : 1;
            slot.text = sampletext("daily", index, slotindex);
        }
        for (int slotindex = 0; slotindex < generalslotcount; ++slotindex) {
            generalreminder &slot = record.general[slotindex];
            // A stride of 30 keeps seeds distinct across days while there are at most 30 general
            // slots.
            const int seed = index * 30 + slotindex;
            // Every general slot is marked in use, so each day's general list is full.
            slot.inuse = 1;
            slot.reminded = seed % 3 == 0;
            slot.highpriority = seed % 5 == 0;
            slot.reserved2 = seed % 7 == 0;
            slot.reserved3 = seed % 11 == 0;
            slot.specialevent = seed % 4 == 0;
            slot.mark = seed % 2 == 0 ? -1 : 3;
            slot.text = sampletext("general", index, slotindex);
        }
    }
}

inline void filltodos()
{
    for (int index = 0; index < todocount; ++index) {
        todoitem &item = todotable[index];
        item.resetflag = index % 2;
        item.isfolder = index % 10 == 0;
        // Only folders at multiples of 20 are open. Folders at 10, 30, 50 and so on stay closed,
        // so both states are saved.
        item.folderopen = item.isfolder && index % 20 == 0;
        item.crossedoff = index % 3 == 0;
        item.crossedmark = index % 4 == 0;
        item.highlighted = index % 5 == 0;
        // Every sixth item, the first included, has deletepressed set to 1.
        item.deletepressed = std::int16_t(index % 6 == 0);
        item.text = sampletext(item.isfolder ? "folder" : "todo", index, 0);
        // A non-folder item names the folder row at or below it. For example, item 23 names
        // "folder 20/0, Zoë", which is the text of folder item 20. Folders themselves get an empty
        // folder field.
        item.folder = item.isfolder ? "" : "folder " + std::to_string(index / 10 * 10) + "/0, Zoë";
    }
}

inline void fillcontacts()
{
    for (int index = 0; index < personalcontactcount; ++index) {
        personalcontact &contact = personalcontacttable[index];
        // The field counter makes each text of a contact differ by its place in personaltexts.
        int field = 0;
        for (tabletext personalcontact::*text : personaltexts)
            contact.*text = sampletext("personal", index, field++);
        // The day runs from 1 to 28 and the month from 0 to 11. Every fifth contact gets birth
        // year 0; the others get 1930 + index.
        contact.birthday = std::int16_t(1 + index % 28);
        contact.birthmonth = std::int16_t(index % 12);
        contact.birthyear = std::int16_t(index % 5 == 0 ? 0 : 1930 + index);
        // deletemark alternates, so both marked and unmarked contacts are saved.
        contact.deletemark = std::int16_t(index % 2);
    }
    for (int index = 0; index < businesscontactcount; ++index) {
        businesscontact &contact = businesscontacttable[index];
        int field = 0;
        for (tabletext businesscontact::*text : businesstexts)
            contact.*text = sampletext("business", index, field++);
        // As with personal contacts, deletemark alternates between 0 and 1.
        contact.deletemark = std::int16_t(index % 2);
    }
}

inline void fillbills()
{
    for (int index = 0; index < billcount; ++index) {
        bill &record = billtable[index];
        // A single seed runs on through the flags (17), dates (13), counters (16) and amounts
        // (45). That is 91 seeds per bill, fewer than the stride of 1000, so no two bills share a
        // seed.
        int seed = index * 1000;
        for (std::uint8_t bill::*flag : billflags)
            record.*flag = (seed++ % 3) != 0;
        // inuse is the first flag, and its seed is index * 1000. That seed is a multiple of 3
        // whenever index is, so those bills would be left unused without this line.
        record.inuse = 1;
        for (billdate bill::*date : billdates)
            record.*date = sampledate(seed++);
        for (std::int16_t bill::*counter : billcounters)
            record.*counter = std::int16_t(seed++ % 400);
        for (money bill::*amount : billamounts)
            record.*amount = sampleamount(seed++);
        record.billtype = std::int16_t(index % 2);
        // The payment frequency cycles through 7, 14, 31 and 93 by row.
        record.paymentfrequency = std::int16_t(std::vector<int>{7, 14, 31, 93}[std::size_t(index % 4)]);
        record.name = sampletext("bill", index, 0);
        for (int slot = 0; slot < transactioncount; ++slot) {
            transaction &entry = record.transactions[slot];
            // tseed is unique for each transaction across all bills.
            const int tseed = index * transactioncount + slot;
            entry.date = sampledate(tseed);
            // Only odd seeds get a second date. Even seeds keep a value-initialised billdate, so
            // both cases are saved.
            entry.seconddate = tseed % 2 ? sampledate(tseed + 5) : billdate{};
            entry.transactiontype = std::int16_t(tseed % 11);
            // Amount and running balance come from adjacent seeds, so they differ, and either one
            // may be unset.
            entry.amount = sampleamount(tseed);
            entry.runningbalance = sampleamount(tseed + 1);
            entry.generated = tseed % 2;
            entry.details = sampletext("transaction", index, slot);
        }
    }
}

inline void fillpacks()
{
    // Each installed pack gets a distinct name.
    for (int index = 0; index < installedeventpackcount; ++index)
        installedeventpacks[std::size_t(index)] = "pack" + std::to_string(index) + ".evt";
}

// Every table at capacity.
inline void fill()
{
    // The fillers never set a day's dayofmonth, month or weekday, so those keep whatever
    // clearprofiledata leaves. firstdifference still compares them.
    clearprofiledata();
    filldays();
    filltodos();
    fillcontacts();
    fillbills();
    fillpacks();
}

// Plain vector copies of the global tables. A snapshot taken after fill() survives the tables
// being cleared and reloaded.
struct tables {
    std::vector<day> days;
    std::vector<todoitem> todos;
    std::vector<bill> bills;
    std::vector<personalcontact> personal;
    std::vector<businesscontact> business;
    std::vector<std::string> packs;
};

// Take the copy after fill() and before the save. Compare it with a second copy taken after the
// reload.
inline tables copy()
{
    tables saved;
    saved.days.assign(daytable.begin(), daytable.end());
    saved.todos.assign(todotable.begin(), todotable.end());
    saved.bills.assign(billtable.begin(), billtable.end());
    saved.personal.assign(personalcontacttable.begin(), personalcontacttable.end());
    saved.business.assign(businesscontacttable.begin(), businesscontacttable.end());
    saved.packs.assign(installedeventpacks.begin(), installedeventpacks.end());
    return saved;
}

// Compares only day, month and year.
inline bool samedate(const billdate &a, const billdate &b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

// The first saved field in which the two copies differ; empty when none does.
inline std::string firstdifference(const tables &a, const tables &b)
{
    // For example, at("bill date", 4, 20) gives "bill date 4/20". The second number defaults to 0
    // for labels that need only a row.
    const auto at = [](const char *what, std::size_t i, std::size_t j = 0) {
        return std::string(what) + " " + std::to_string(i) + "/" + std::to_string(j);
    };
    // Every loop runs to the size of a and indexes b with the same row. This needs b to be at
    // least as long, which holds when both come from copy().
    for (std::size_t i = 0; i < a.days.size(); ++i) {
        for (std::size_t s = 0; s < dailyslotcount; ++s) {
            const dailyreminder &x = a.days[i].daily[s], &y = b.days[i].daily[s];
            if (x.enabled != y.enabled || x.reminded != y.reminded || x.highpriority != y.highpriority ||
                x.reserved1 != y.reserved1 || x.reserved2 != y.reserved2 || x.reserved3 != y.reserved3 ||
                x.time != y.time || x.mark != y.mark || x.text != y.text)
                return at("daily slot", i, s);
        }
        for (std::size_t s = 0; s < generalslotcount; ++s) {
            const generalreminder &x = a.days[i].general[s], &y = b.days[i].general[s];
            if (x.inuse != y.inuse || x.reminded != y.reminded || x.highpriority != y.highpriority ||
                x.reserved2 != y.reserved2 || x.reserved3 != y.reserved3 || x.specialevent != y.specialevent ||
                x.mark != y.mark || x.text != y.text)
                return at("general slot", i, s);
        }
        // These day fields are not set by filldays, but they are still compared, so a reload must
        // keep them as well.
        if (a.days[i].dayofmonth != b.days[i].dayofmonth || a.days[i].month != b.days[i].month ||
            a.days[i].weekday != b.days[i].weekday)
            return at("day", i);
    }
    for (std::size_t i = 0; i < a.todos.size(); ++i) {
        const todoitem &x = a.todos[i], &y = b.todos[i];
        if (x.resetflag != y.resetflag || x.crossedoff != y.crossedoff || x.crossedmark != y.crossedmark ||
            x.isfolder != y.isfolder || x.folderopen != y.folderopen || x.highlighted != y.highlighted ||
            x.deletepressed != y.deletepressed || x.text != y.text || x.folder != y.folder)
            return at("to-do", i);
    }
    for (std::size_t i = 0; i < a.personal.size(); ++i) {
        const personalcontact &x = a.personal[i], &y = b.personal[i];
        for (tabletext personalcontact::*text : personaltexts)
            if (x.*text != y.*text)
                return at("personal contact", i);
        if (x.birthday != y.birthday || x.birthmonth != y.birthmonth || x.birthyear != y.birthyear ||
            x.deletemark != y.deletemark)
            return at("personal contact birthday", i);
    }
    for (std::size_t i = 0; i < a.business.size(); ++i) {
        const businesscontact &x = a.business[i], &y = b.business[i];
        for (tabletext businesscontact::*text : businesstexts)
            if (x.*text != y.*text)
                return at("business contact", i);
        if (x.deletemark != y.deletemark)
            return at("business contact mark", i);
    }
    for (std::size_t i = 0; i < a.bills.size(); ++i) {
        const bill &x = a.bills[i], &y = b.bills[i];
        // field is not reset between the four lists, so the number in the message names one field.
        // Flags are 0 to 16, dates 17 to 29, counters 30 to 45 and amounts 46 to 90. For example,
        // "bill amount 2/46" is bill 2's currentbalance.
        std::size_t field = 0;
        for (std::uint8_t bill::*flag : billflags) {
            if (x.*flag != y.*flag)
                return at("bill flag", i, field);
            ++field;
        }
        for (billdate bill::*date : billdates) {
            if (!samedate(x.*date, y.*date))
                return at("bill date", i, field);
            ++field;
        }
        for (std::int16_t bill::*counter : billcounters) {
            if (x.*counter != y.*counter)
                return at("bill counter", i, field);
            ++field;
        }
        for (money bill::*amount : billamounts) {
            if (x.*amount != y.*amount)
                return at("bill amount", i, field);
            ++field;
        }
        // These three fields are not in any list and are compared directly, under the label
        // "bill".
        if (x.billtype != y.billtype || x.paymentfrequency != y.paymentfrequency || x.name != y.name)
            return at("bill", i);
        for (std::size_t t = 0; t < transactioncount; ++t) {
            const transaction &p = x.transactions[t], &q = y.transactions[t];
            if (!samedate(p.date, q.date) || !samedate(p.seconddate, q.seconddate) ||
                p.transactiontype != q.transactiontype || p.amount != q.amount ||
                p.runningbalance != q.runningbalance || p.details != q.details || p.generated != q.generated)
                return at("transaction", i, t);
        }
    }
    // The packs are compared as whole vectors. A changed entry or a changed count gives only this
    // label, with no index.
    if (a.packs != b.packs)
        return "installed event packs";
    // An empty result means no saved field differs, so a test can compare it with "".
    return {};
}

} // namespace fullprofile
