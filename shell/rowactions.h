// What a release does for the row its press armed: the delete questions of
// the check columns, crossing to-dos off and on, a bill's quick payment, and
// opening a pressed row: its bill's transactions, its contact, or the item a
// search result or log entry names, jumped to and flashed.
#pragma once

#include <cstdint>
#include <string_view>

// Carries out the pending row action of a left release (rowaction in skin/listpresses.h).
void runpendingrowaction();
// Carries out the pending open action of a left release.
void runpendingopenaction();
// The right release on a to-do's check column takes its cross off.
void uncrosspressedtodo();

// Shows view v with list name scrolled to the row of record (its source
// index) and flashes that row (deferred action 14).
void jumptorecord(std::uint16_t view, std::string_view name, std::uint16_t record, bool flash);
