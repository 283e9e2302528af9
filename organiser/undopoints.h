// Undo points: every edit of the reminders, to-dos, contacts or bills records
// one, under the name the Edit menu shows, before it changes anything. For
// now only the name of the last point is kept; the copies of the tables join
// it with undo and redo.
#pragma once

#include <string>
#include <string_view>

extern std::string lastundoname; // empty: no undo point yet

void saveundosnapshot(std::string_view name);
