#include "bills/transactionarchive.h"

#include "bills/billdetails.h"
#include "bills/billengine.h"
#include "bills/billshost.h"
#include "bills/billwindows.h"
#include "bills/payasyougo.h"
#include "bills/transactionlist.h"
#include "bills/transactiontext.h"
#include "platform/files.h"
#include "platform/popupmessages.h"
#include "skin/dates.h"
#include "skin/elementactions.h"
#include "skin/errorlog.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textcode.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

std::string transactionfolder;
std::string transactionfirstdate;
std::string transactionlastdate;

namespace
{

constexpr std::size_t headerlines = 3;

std::optional<std::string> readtransactionfiletext(const std::string &filename)
{
    // Names come from the folder listing or from typing: only a file inside
    // the chosen folder is read.
    if (filename.empty() || filename.find_first_of("/\\") != std::string::npos || filename.front() == '.' ||
        transactionfolder.empty())
        return std::nullopt;
    return readwholefile(transactionfolder + "/" + filename, transactionfilelimit);
}

int datekey(const billdate &date)
{
    return date.year * 10000 + date.month * 100 + date.day;
}

bool realdate(const billdate &date)
{
    return date.year > 0 && date.month >= 0 && date.day > 0;
}

billdate nextday(const billdate &date)
{
    return {adddaystodate(date.day, date.month, date.year, 1, 0), adddaystodate(date.day, date.month, date.year, 1, 1),
            adddaystodate(date.day, date.month, date.year, 1, 2)};
}

std::string datetext(const billdate &date)
{
    return formatordinaldate(date.day, date.month, date.year, false);
}

// Which used slots the archive takes, chosen by their dates: the bill's
// replay must be able to start after every one of them.
std::vector<int> oldentries(const bill &record, billdate &boundary)
{
    std::vector<int> taken;
    if (record.billtype == regularpaymentsbill) {
        // The last statement is the state the next replay starts from; the
        // entries up to it are in that state. Its own lines stay behind.
        bool statement = false;
        for (const transaction &entry : record.transactions)
            statement = statement || (!entry.details.empty() && entry.transactiontype == statementtransaction);
        boundary = record.snapBdate;
        if (!statement || !realdate(boundary))
            return taken;
        for (int slot = 0; slot < transactioncount; ++slot) {
            const transaction &entry = record.transactions[slot];
            if (entry.details.empty() || datekey(entry.date) > datekey(boundary))
                continue;
            if (entry.transactiontype == statementtransaction && datekey(entry.date) == datekey(boundary))
                continue;
            taken.push_back(slot);
        }
    } else {
        // Everything before the day of the newest entry; that day stays.
        const transaction &newest = record.transactions[0];
        boundary = newest.date;
        if (newest.details.empty())
            return taken;
        for (int slot = 1; slot < transactioncount; ++slot) {
            const transaction &entry = record.transactions[slot];
            if (!entry.details.empty() && datekey(entry.date) < datekey(boundary))
                taken.push_back(slot);
        }
    }
    return taken;
}

// A pay-as-you-go replay restarts from the state the taken entries left: the
// balance, payments and due date before the first entry kept.
void startpayasyougoafter(bill &record, const std::vector<int> &taken, const billdate &today)
{
    const auto before = std::make_unique<bill>();
    static_cast<billheader &>(*before) = record;
    int slot = 0;
    for (int index : taken)
        before->transactions[slot++] = record.transactions[index];
    const billreplay replay = calculatepayasyougobill(*before, today);
    record.snapAbalance = replay.balance;
    record.snapArepaymentstodate = before->repaymentstodate;
    record.snapAnumrepaymentsmade = before->numrepaymentsmade;
    record.snapApaymentdate = before->duedate;
    record.snapAarrears = record.arrears;
    record.snapAinterestpaid = record.interestpaid;
    record.snapAfeesandchargestodate = record.feesandchargestodate;
}

void startregularatstatement(bill &record)
{
    record.snapAdate = record.snapBdate;
    record.snapApaymentdate = record.snapBpaymentdate;
    record.snapAnumrepaymentsremaining = record.snapBnumrepaymentsremaining;
    record.snapAnummissedrepayments = record.snapBnummissedrepayments;
    record.snapAnumpartialrepayments = record.snapBnumpartialrepayments;
    record.snapAnumrepaymentsmade = record.snapBnumrepaymentsmade;
    record.snapAnumrepaymentsshouldhavemade = record.snapBnumrepaymentsshouldhavemade;
    record.snapAbalance = record.snapBbalance;
    record.snapAarrears = record.snapBarrears;
    record.snapArepaymentstodate = record.snapBrepaymentstodate;
    record.snapAinterestpaid = record.snapBinterestpaid;
    record.snapAfeesandchargestodate = record.snapBfeesandchargestodate;
    record.snapAinterestratio = record.snapBinterestratio;
    record.snapAinterestrate = record.snapBinterestrate;
    record.snapAminpaymentpercent = record.snapBminpaymentpercent;
    record.snapApaymentdue = record.snapBpaymentdue;
    record.snapAregularfeesandcharges = record.snapBregularfeesandcharges;
    record.snapArepaymentperiod = record.snapBrepaymentperiod;
    record.snapAfixedpayment = record.snapBfixedpayment;
    record.snapApayinginterest = record.snapBpayinginterest;
    record.snapAifpactive = record.snapBifpactive;
    record.snapAifpendlogged = record.snapBifpendlogged;
}

// Writes the text under the first name of the series that is free. A file
// already there with the same text is this archive, written before, but
// only a plain file of the user's with no other name: a link, a second name
// of a file (a hard link) or another user's file holds no entry for us,
// whatever it says, and the entries would otherwise be freed with their
// only copy in a place others can change. Anything at a name (a pipe, a
// folder, a link) is left as it is and the next name taken.
archiveoutcome writenewfile(const std::string &folder, std::string_view profilefile, const bill &record,
                            const std::string &firstdate, const std::string &lastdate, const std::string &text,
                            std::string &written, int &error)
{
    // What an archive killed half-way left behind goes first.
    removestalesavecopies(folder, [](const std::string &name) {
        return name.size() > 4 && name.compare(name.size() - 4, 4, transactionfileextension) == 0;
    });
    constexpr int copies = 1000;
    for (int copy = 1; copy <= copies; ++copy) {
        const std::string name = archivefilename(profilefile, record.name, firstdate, lastdate, copy);
        const std::string path = joinpath(folder, name);
        if (nameinuse(path)) {
            const std::optional<std::string> there = readownfile(path, transactionfilelimit);
            if (!there || *there != text)
                continue;
            written = name;
            return archiveoutcome::archived;
        }
        newfileoutcome outcome = writenewfileatomic(path, text, &error);
        // One more try, as a busy disk may refuse a first write.
        if (outcome == newfileoutcome::failed)
            outcome = writenewfileatomic(path, text, &error);
        if (outcome == newfileoutcome::failed)
            return archiveoutcome::writefailed;
        // Something took the name meanwhile: the next one.
        if (outcome == newfileoutcome::taken)
            continue;
        written = name;
        return archiveoutcome::archived;
    }
    error = EEXIST;
    return archiveoutcome::writefailed;
}

// The profile's part of an archive's name: its file name without ".pro".
std::string profilenamepart(std::string_view profilefile)
{
    return safefilenamepart(profilefile.substr(0, profilefile.size() >= 4 ? profilefile.size() - 4 : 0));
}

// The next lines of the text, as many as there are places for; false when it
// ends first.
template <std::size_t count>
bool nextfilelines(std::string_view text, std::size_t &at, std::string_view (&lines)[count])
{
    for (std::string_view &line : lines) {
        const std::optional<std::string_view> read = nextfileline(text, at);
        if (!read)
            return false;
        line = *read;
    }
    return true;
}

void settextitem(std::string_view name, const std::string &text)
{
    if (const std::int16_t item = findtextitem(name); item >= 0)
        textitems[item].text = text;
}

} // namespace

std::string safefilenamepart(std::string_view text)
{
    std::string safe(text);
    for (std::size_t index = 0; index < safe.size(); ++index) {
        const unsigned char c = static_cast<unsigned char>(safe[index]);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
            safe[index] = '_';
        else if (c == '.' && index + 1 < safe.size() && safe[index + 1] == '.')
            safe[index] = '_';
    }
    if (!safe.empty() && safe.front() == '.')
        safe.front() = '_';
    return safe;
}

std::string archivefilename(std::string_view profilefile, std::string_view billname, std::string_view firstdate,
                            std::string_view lastdate, int copy)
{
    std::string profilepart = profilenamepart(profilefile);
    std::string billpart = safefilenamepart(billname);
    std::string dates = archivenamemarker;
    dates += firstdate;
    dates += '-';
    dates += lastdate;
    // A long profile name (a profile's own files take up to 255 bytes) would
    // leave no archive room: the two names are cut, the profile's first, so
    // that every name of the series fits, its last copy number included.
    // Shorter names stay whole. The file's first line names the profile in
    // full; the name only helps the user find it.
    constexpr std::string_view lastcopy = " (1000)";
    const std::size_t fixed = 1 + dates.size() + lastcopy.size() + std::string_view(transactionfileextension).size();
    const std::size_t room = longestarchivename > fixed ? longestarchivename - fixed : 0;
    if (profilepart.size() + billpart.size() > room) {
        const std::size_t billroom =
            std::min(billpart.size(), std::max(room / 2, room - std::min(room, profilepart.size())));
        billpart.resize(cuttowholecharacters(billpart, billroom).size());
        profilepart.resize(cuttowholecharacters(profilepart, room - billroom).size());
    }
    std::string name = profilepart + ' ' + billpart + dates;
    if (copy > 1)
        name += " (" + std::to_string(copy) + ")";
    return name + transactionfileextension;
}

std::string archivebillname(std::string_view filename, std::string_view profilefile, std::int16_t chosen)
{
    std::string_view stem = filename;
    const std::string_view extension = transactionfileextension;
    if (stem.ends_with(extension))
        stem.remove_suffix(extension.size());
    // The dates, and a copy's number, follow the last " Old Transactions ".
    const std::size_t marker = stem.rfind(archivenamemarker);
    if (marker == std::string_view::npos)
        return std::string(stem);
    std::string_view part = stem.substr(0, marker);
    const std::string prefix = profilenamepart(profilefile) + " ";
    if (part.starts_with(prefix))
        part.remove_prefix(prefix.size());
    // Two bills may make one file name; the one chosen goes first.
    const auto named = [part](std::int16_t index) {
        return index >= 0 && index < billcount && billtable[index].inuse && !billtable[index].name.empty() &&
               safefilenamepart(billtable[index].name) == part;
    };
    if (named(chosen))
        return billtable[chosen].name.str();
    for (std::int16_t index = 0; index < billcount; ++index)
        if (named(index))
            return billtable[index].name.str();
    return std::string(part);
}

archiveresult archivebilltransactions(bill &record, const std::string &folder, std::string_view profilefile,
                                      const billdate &today)
{
    archiveresult result;
    billdate boundary;
    const std::vector<int> taken = oldentries(record, boundary);
    if (taken.empty())
        return result;

    // The span the file covers: from where the replay started.
    const billdate &oldest = record.transactions[taken.back()].date;
    const billdate first =
        realdate(record.snapAdate) && datekey(record.snapAdate) <= datekey(oldest) ? record.snapAdate : oldest;
    // The newest statement of a regular bill, the newest entry of a
    // pay-as-you-go bill: the file holds up to that day.
    const billdate &last = boundary;
    std::string text = encodefiletext(profilefile);
    text += "\r\n" + datetext(first) + "\r\n" + datetext(last) + "\r\n";
    // The file holds the bill's whole list as it stood, newest first: what
    // the archive takes and what stays, so that the viewer shows the entries
    // beside the ones the bill keeps.
    for (const transaction &entry : record.transactions)
        if (!entry.details.empty())
            appendtransactionlines(text, entry);
    if (folder.empty() || writenewfile(folder, profilefile, record, datetext(first), datetext(last), text,
                                       result.filename, result.error) != archiveoutcome::archived) {
        result.outcome = archiveoutcome::writefailed;
        result.filename.clear();
        return result;
    }

    // On disk: now the entries may leave the bill.
    if (record.billtype == regularpaymentsbill) {
        startregularatstatement(record);
        record.oldestpermitteddate = nextday(boundary);
    } else {
        startpayasyougoafter(record, taken, today);
        // The day kept is replayed whole, so entries of that day may still come.
        record.snapAdate = boundary;
        record.oldestpermitteddate = boundary;
    }
    for (int slot : taken)
        clearbilltransaction(record.transactions[slot]);
    compactbilltransactions(record);
    record.keepinfolines = 1;
    result.outcome = archiveoutcome::archived;
    result.freed = int(taken.size());
    return result;
}

const char *archivefailuretext(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return archivenoroomtext;
    case EACCES:
    case EPERM:
    case EROFS:
        return archivenotallowedtext;
    default:
        return archivefailedtext;
    }
}

bool archiveoldtransactions(std::int16_t index)
{
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    if (index < 0 || index >= billcount || !billtable[index].inuse)
        return false;
    if (billshost.tutorialprofile()) {
        // Its entries would come back with the unwritten profile, beside their file.
        showgeneralmessage(archivetitle, tutorialarchivetext, 1);
        return false;
    }
    bill &record = billtable[index];
    const billdate today = billshost.today();
    const archiveresult result =
        archivebilltransactions(record, billshost.profilefolder(), billshost.profilefile(), today);
    switch (result.outcome) {
    case archiveoutcome::nothingtoarchive:
        showgeneralmessage(archivetitle, nothingtoarchivetext, 1);
        return false;
    case archiveoutcome::writefailed:
        writeerrorlog("Unable to archive the old transactions of " + record.name + " in " + billshost.profilefolder() +
                      (result.error != 0 ? std::string(": ") + std::strerror(result.error) : std::string()));
        showgeneralmessage(archivetitle, archivefailuretext(result.error), 1);
        return false;
    case archiveoutcome::archived:
        break;
    }
    runbillengine(record, today);
    billshost.clearundopoints();
    billshost.refreshlist("bills");
    billshost.refreshlist("billtransactions");
    return true;
}

void archiveselectedbill(std::uint16_t view)
{
    if ((view != view::bills && view != view::transactions) || openmywindow != noid || selectedrecord >= billcount ||
        !billtable[selectedrecord].inuse)
        return;
    archivebilltransactionsnow(std::int16_t(selectedrecord));
}

transactionfileowner transactionfileownerof(const std::string &filename, std::string_view profilefile)
{
    const std::optional<std::string> contents = readtransactionfiletext(filename);
    if (!contents)
        return transactionfileowner::unreadable;
    std::size_t at = 0;
    const std::optional<std::string_view> first = nextfileline(*contents, at);
    std::string owner;
    if (!first || !decodefiletext(*first, owner))
        return transactionfileowner::unreadable;
    return owner == profilefile ? transactionfileowner::thisprofile : transactionfileowner::otherprofile;
}

bool istransactionfileforprofile(const std::string &filename, std::string_view profilefile)
{
    return transactionfileownerof(filename, profilefile) == transactionfileowner::thisprofile;
}

bool readtransactionfile(std::string_view contents, int *outofrange)
{
    purgedtransactiontable.reset();
    transactionfirstdate.clear();
    transactionlastdate.clear();
    // Line by line, holding none but the entry's five: the file's size is
    // what reading it costs, whatever its lines are.
    std::size_t at = 0;
    std::string_view header[headerlines];
    if (!nextfilelines(contents, at, header))
        return false;
    transactionfirstdate = header[1];
    transactionlastdate = header[2];
    std::string scratch;
    int ignored = 0;
    // Values out of range take their defaults; the entry still shows.
    int &defaulted = outofrange ? *outofrange : ignored;
    int filled = 0;
    // The table holds 400 entries and the writer never writes more: reading
    // stops there, and whatever follows is not shown.
    std::size_t content = 0; // the first byte from `at` on that ends no line, once looked for
    while (filled < transactioncount) {
        // Blank lines after the last entry belong to no entry.
        if (content < at)
            content = contents.find_first_not_of("\r\n", at);
        if (content == std::string_view::npos)
            return true;
        std::string_view five[transactionlinecount];
        if (!nextfilelines(contents, at, five))
            return false; // cut short inside an entry
        transaction read;
        if (!readtransactionlines(five, read, scratch, defaulted))
            return false;
        // Only used entries are written; one without details would show as a gap.
        if (!read.details.empty())
            purgedtransactiontable[std::size_t(filled++)] = std::move(read);
    }
    return true;
}

bool loadtransactionfile(const std::string &filename)
{
    const std::optional<std::string> contents = readtransactionfiletext(filename);
    int defaulted = 0;
    const bool read = contents && readtransactionfile(*contents, &defaulted);
    if (!contents)
        purgedtransactiontable.reset();
    if (defaulted > 0)
        writeerrorlog("Old transactions: " + std::to_string(defaulted) + " values out of range took their defaults");
    settextitem("purgedtransactionsbill",
                archivebillname(filename, billshost.profilefile(), selectedrecord < billcount ? selectedrecord : -1));
    settextitem("purgedtransactionsdate", transactionfirstdate + " to " + transactionlastdate);
    return read;
}

void registertransactionarchive()
{
    showlistarrowswith("purgedtransactions", mywindowid::purgedtransactions);
    addreleaseaction(
        {"purgedtransactionsok", releaserule::always, [] { hidemywindow(mywindowid::purgedtransactions); }});
}

void resettransactionarchive()
{
    transactionfolder.clear();
    transactionfirstdate.clear();
    transactionlastdate.clear();
}
