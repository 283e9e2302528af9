// The rows of the organiser's day, search, log and to-do lists: a daily
// reminder's time and text, a general reminder, a search result with its match
// highlighted, a log entry with its state, a to-do item or folder.
#pragma once

// Lays out "dailyreminders", "generalreminders", "searchresults",
// "reminderlogs" and "todos" through the toolkit's list row table.
void registerorganiserrows();
