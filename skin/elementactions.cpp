/*
 * Five registration tables live here: press actions, release actions, tick refusals, menu closings
 * and menu commands. Each is an array with a count, filled by appending and read by index or by
 * lookup. An append returns false for an invalid or duplicate entry. Running out of room stops the
 * program through registrationtablefull.
 */
#include "skin/elementactions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace
{

pressaction pressactions[maxpressactions];
int pressentries = 0;
releaseaction releaseactions[maxreleaseactions];
int releaseentries = 0;
menuclosing menuclosings[maxmenuclosings];
int menuclosingentries = 0;
tickrefusal tickrefusals[maxtickrefusals];
int tickrefusalentries = 0;

template <typename entrytype, int capacity>
bool addentry(entrytype (&table)[capacity], int &count, const entrytype &entry, const char *tablename)
{
    // Empty names are refused before the capacity test, so a full table never aborts for them. The
    // full test runs before the duplicate scan, so a duplicate offered to a full table aborts
    // instead of returning false.
    if (!entry.name || !*entry.name)
        return false;
    if (count >= capacity)
        registrationtablefull(tablename);
    for (int index = 0; index < count; ++index)
        if (std::string_view(table[index].name) == entry.name)
            return false;
    // Only the name's pointer is stored, so the string must outlive the table.
    table[count++] = entry;
    return true;
}

} // namespace

bool addpressaction(const pressaction &entry)
{
    return addentry(pressactions, pressentries, entry, "press actions");
}

bool addreleaseaction(const releaseaction &entry)
{
    return addentry(releaseactions, releaseentries, entry, "release actions");
}

bool addtickrefusal(const tickrefusal &entry)
{
    // An entry without a rule is refused before it reaches the table.
    return entry.refused && addentry(tickrefusals, tickrefusalentries, entry, "tick refusals");
}

bool tickrefused(std::string_view name)
{
    // The rule runs on every call, so it may tell the user why each time it refuses.
    for (int index = 0; index < tickrefusalentries; ++index)
        if (name == tickrefusals[index].name)
            return tickrefusals[index].refused();
    return false;
}

int pressactioncount()
{
    return pressentries;
}

const pressaction &pressactionat(int entry)
{
    return pressactions[entry];
}

int releaseactioncount()
{
    return releaseentries;
}

const releaseaction &releaseactionat(int entry)
{
    return releaseactions[entry];
}

bool addmenuclosing(const menuclosing &entry)
{
    // Ranges are inclusive: first == last covers one mywindow.
    if (!entry.close || entry.first > entry.last)
        return false;
    if (menuclosingentries >= maxmenuclosings)
        registrationtablefull("menu closings");
    for (int index = 0; index < menuclosingentries; ++index)
        if (entry.first <= menuclosings[index].last && menuclosings[index].first <= entry.last)
            return false;
    menuclosings[menuclosingentries++] = entry;
    return true;
}

const menuclosing *findmenuclosing(mywindowid::id id)
{
    for (int index = 0; index < menuclosingentries; ++index)
        if (id >= menuclosings[index].first && id <= menuclosings[index].last)
            return &menuclosings[index];
    return nullptr;
}

namespace
{

menucommand menucommands[maxmenucommands];
int menucommandentries = 0;

} // namespace

bool addmenucommand(const menucommand &entry)
{
    if (!entry.caption || !*entry.caption || !entry.command)
        return false;
    if (menucommandentries >= maxmenucommands)
        registrationtablefull("menu commands");
    for (int index = 0; index < menucommandentries; ++index) {
        const menucommand &held = menucommands[index];
        // The same caption under another menu or context is a separate entry. An anymenucontext
        // entry does not block one for a specific context.
        if (held.menu == entry.menu && held.context == entry.context && std::string_view(held.caption) == entry.caption)
            return false;
    }
    menucommands[menucommandentries++] = entry;
    return true;
}

int menucommandcount()
{
    return menucommandentries;
}

const menucommand &menucommandat(int entry)
{
    return menucommands[entry];
}

void registrationtablefull(const char *table)
{
    std::fprintf(stderr, "Orvane: the table of %s is full: raise its size\n", table);
    std::abort();
}

bool menucaptionmatches(const menucommand &entry, std::string_view caption)
{
    // A null caption compares as empty.
    const std::string_view own = entry.caption ? entry.caption : "";
    if (caption == own)
        return true;
    // An odd number of apostrophes means the caption ends inside a quote. For example, "Delete All
    // Matches For '" matches "Delete All Matches For 'Rent'", which is longer, starts with it and
    // ends with a quote.
    const bool openquote = std::count(own.begin(), own.end(), '\'') % 2 == 1;
    return openquote && caption.size() > own.size() && caption.starts_with(own) && caption.ends_with('\'');
}
