#include "bills/transactionarchive.h"

#include "bills/transactiontext.h"
#include "platform/files.h"
#include "skin/elementactions.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textcode.h"
#include "skin/textfields.h"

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

void settextitem(std::string_view name, const std::string &text)
{
    if (const std::int16_t item = findtextitem(name); item >= 0)
        textitems[item].text = text;
}

} // namespace

transactionfileowner transactionfileownerof(const std::string &filename, std::string_view profilefile)
{
    const std::optional<std::string> contents = readtransactionfiletext(filename);
    if (!contents)
        return transactionfileowner::unreadable;
    const std::vector<std::string_view> lines = splitfilelines(*contents);
    std::string owner;
    if (lines.empty() || !decodefiletext(lines.front(), owner))
        return transactionfileowner::unreadable;
    return owner == profilefile ? transactionfileowner::thisprofile : transactionfileowner::otherprofile;
}

bool istransactionfileforprofile(const std::string &filename, std::string_view profilefile)
{
    return transactionfileownerof(filename, profilefile) == transactionfileowner::thisprofile;
}

bool readtransactionfile(std::string_view contents)
{
    purgedtransactiontable.reset();
    transactionfirstdate.clear();
    transactionlastdate.clear();
    std::vector<std::string_view> lines = splitfilelines(contents);
    // Blank lines after the last entry belong to no entry.
    while (lines.size() > headerlines && lines.back().empty())
        lines.pop_back();
    if (lines.size() < headerlines)
        return false;
    transactionfirstdate = lines[1];
    transactionlastdate = lines[2];
    std::string scratch;
    int defaulted = 0; // values out of range take their defaults; the entry still shows
    std::size_t next = headerlines;
    int filled = 0;
    // The table holds 400 entries and the writer never writes more: reading
    // stops there, and whatever follows is not shown.
    while (filled < transactioncount && next < lines.size()) {
        if (lines.size() - next < std::size_t(transactionlinecount))
            return false; // cut short inside an entry
        const std::string_view five[transactionlinecount] = {lines[next], lines[next + 1], lines[next + 2],
                                                             lines[next + 3], lines[next + 4]};
        next += transactionlinecount;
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
    const bool read = contents && readtransactionfile(*contents);
    if (!contents)
        purgedtransactiontable.reset();
    const bool billshown = selectedrecord < billcount && billtable[selectedrecord].inuse;
    settextitem("purgedtransactionsbill", billshown ? billtable[selectedrecord].name : std::string());
    settextitem("purgedtransactionsdate", transactionfirstdate + " to " + transactionlastdate);
    return read;
}

void registertransactionarchive()
{
    addreleaseaction(
        {"purgedtransactionsok", releaserule::always, [] { hidemywindow(mywindowid::purgedtransactions); }});
}

void resettransactionarchive()
{
    transactionfolder.clear();
    transactionfirstdate.clear();
    transactionlastdate.clear();
}
