// The option menus' own clipboard (not the system's): Copy and Cut put the
// whole record of a daily or general reminder or a to-do aside, Paste makes
// it again on the selected day or in the to-do list; and the bulk deletes of
// the daily and general views (this day, this month, this year).
#pragma once

#include "organiser/daytable.h"
#include "organiser/todos.h"
#include "platform/typedid.h"

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view cantcopyspecialeventtext = "Can't copy a Special Event";
inline constexpr std::string_view cantcutspecialeventtext = "Can't cut a Special Event";
inline constexpr std::string_view cantcuttodofoldertext = "Can't cut a ToDo folder";
inline constexpr std::string_view todoexiststext = "ToDo item already exists";

// The kinds a copy holds; the same numbers as the option menus' contexts.
namespace clipkind
{
constexpr std::uint16_t none = noid;
constexpr std::uint16_t daily = 1;
constexpr std::uint16_t general = 3;
constexpr std::uint16_t todo = 4;
} // namespace clipkind

// One copy of each kind; kind says which one Paste uses. A copy of one kind
// leaves the other two as they were; a paste leaves the clipboard as it is.
struct itemclipboardrecord {
    std::uint16_t kind = clipkind::none;
    dailyreminder daily;
    generalreminder general;
    todoitem todo;
};
extern itemclipboardrecord itemclipboard;

// What a paste would do or did: stored, refused (a duplicate, letter case
// ignored, or a full day or table), or nothing to paste.
enum class pastechange : std::uint8_t { stored, exists, full, nothing };
// Whether the clipboard's item of kind would be pasted onto day (a daily
// reminder at time; the to-dos ignore both); nothing changes.
pastechange pasteroom(std::uint16_t kind, std::int16_t day, std::int16_t time);
// Pastes it where pasteroom allows: a daily reminder at time (replacing the
// one there, with its pending log entry), a general reminder onto the day, a
// to-do into folder; the day or the list is put in order.
pastechange pasteclipboard(std::uint16_t kind, std::int16_t day, std::int16_t time, const std::string &folder);

// "Copy": kind 1 or 3 slot index of selectedday, kind 4 to-do record index.
// A special event and (for Cut) a to-do folder are refused with a message.
// The list of that kind loses its selected row and is rebuilt. No undo point.
void copyitem(std::uint16_t kind, std::uint16_t index);
// "Cut": the same copy, then the item is taken away under its undo point.
void cutitem(std::uint16_t kind, std::uint16_t index);
// "Paste" (row -1) and "Paste Here" (row = the pressed daily slot): the
// clipboard's item onto selectedday, or into the to-do list: into the folder
// the menu's row (selectedrecord) is or lies in, else the top level. A duplicate (general, to-do; letter case ignored)
// or a full day or table is refused with a message and takes no undo point.
void pasteitem(std::uint16_t kind, std::int16_t row);

// "Delete All This Day" of the daily and the general view.
void deletealldailyremindersofday();
void deleteallgeneralremindersofday();
// "Delete All This Month" (the selected day's month) and "Delete All This
// Year". Special events survive every one of them. One undo point each.
void deletedailyremindersofmonth();
void deletealldailyreminders();
void deletegeneralremindersofmonth();
void deleteallgeneralreminders();
