// What a release does for the row its press armed: the features' answers to
// their check columns (organiser/rowreleases.h, bills/billlistpresses.h), and
// opening a pressed row: its bill's transactions, its contact, or the item a
// search result or log entry names, jumped to and flashed.
#pragma once
#include "organiser/reminderlog.h"
#include "skin/viewids.h"

#include <cstdint>
#include <string_view>

// A left release: the pending row action (rowaction in skin/listpresses.h),
// then the pending open action, which a to-do's check column keeps for itself.
void runpendingactions();
void runpendingrowaction();
void runpendingopenaction();

// Shows view v with list name scrolled to the row of record (its source
// index) and flashes that row (deferred action 14).
// Shows the item a log entry or search result names (kind 1, 3 or 11) at its
// day, its row flashed.
void jumptologitem(std::int16_t kind, std::int16_t record, std::int16_t dayofmonth, std::int16_t month);
// The same for a log entry; one kept over the New Year, which has no day
// left, shows in the reminder log with the row of the entry at index
// selected.
void jumptologentry(const reminderpopup &entry, std::uint16_t index);
void jumptorecord(view::id view, std::string_view name, std::uint16_t record, bool flash);
