// What the reminders did, kept apart from what the user typed: the reminders
// answered since the profile's data file was last written (their reminded
// marks, which only that file holds) and the reminder log. Both go into one
// small file beside the profile each time the user answers, snoozes or
// dismisses a reminder, so that a crash neither repeats an answered reminder
// nor loses a snooze, while "No" to saving the profile still drops the edits.
#pragma once

#include "skin/fixedtable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr int answeredmarkcount = 1000;

// One reminder marked reminded since the data file was written, named by what
// it is rather than by its slot: the slots on disk may stand in another order.
struct answeredmark {
    std::int16_t kind = -1; // daily, general or bill; -1 free
    std::int16_t month = -1;
    std::int16_t day = -1;
    std::int16_t time = 0; // HHMM of a daily reminder
    std::string text;      // the reminder's text; a bill's name
};

extern fixedtable<answeredmark, answeredmarkcount> answeredmarks;

// The reminder an entry of the log names was marked reminded. When the table
// is full, the oldest mark makes room (a thousand answers without one save).
void noteansweredmark(std::int16_t kind, std::int16_t month, std::int16_t day, std::int16_t time,
                      std::string_view text);
// The data file now holds every reminded mark: none is owed any more.
void clearansweredmarks();

// The file's text: the day table's year, the marks, then the log in the
// format of formatreminderlog. Among the marks stand records that earlier
// versions pass over (they know no such kind of reminder): the alerted list
// in full, the bills by their places as the log names them, and, when given,
// the profile's progress, a text its owner writes and reads (what the minute
// processing has handled, which is kept with the log it speaks of).
// Without marks, the text of a state that goes with a data file holding them.
void formatreminderstate(std::string &text, std::string_view progress = {}, bool marks = true);
// The progress record's text of a state's text, read without taking anything
// from it; nothing when it has none or cannot be read so far.
std::optional<std::string> progressofreminderstate(std::string_view text);
// Reads the file's text over the profile just loaded: the marks of the same
// year set the reminded flags of the reminders they name (and stay owed),
// then the log is read as readreminderlog reads it, and the alerted list as
// it was written (a file without it: the warnings in the log count as
// raised today). An entry that names a bill names the bill of that name
// where the bills read put it, whatever place the log was written for (a
// data file written, or not, since); one whose bill is not there leaves. The progress record's text goes into progress
// (empty when the file has none). False when the text cannot be read; the marks and entries before the fault stay.
bool readreminderstate(std::string_view text, std::string *progress = nullptr);

// What the log keeps beside its entries that its own file ("Reminderlog.tmp")
// has no place for: the alerted list, and what the entries wait as (the one
// chosen to pop up next, those snoozing or closed for later, by their places
// among the entries in use). Carried in memory where the log crosses a
// reload in that file, and put back once the log is read from it.
struct carriedlogstate {
    std::string alerted;
    std::string popups;
};
carriedlogstate carrylogstate();
void putbacklogstate(const carriedlogstate &carried);

void resetreminderstatestate();
