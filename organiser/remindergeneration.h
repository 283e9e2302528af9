// Due-reminder generation: turns what has become due in the day table and the
// bills into entries of the reminder log (daily reminders shortly before
// their time, general reminders days before their date, advance warnings,
// bill notices, the monthly support message). It pops nothing up.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

struct billdate;

// What one run reads of the clock and the profile.
struct remindergenerationinput {
    int year = 1970;
    int month = 0; // 0-11
    int day = 1;   // 1-31
    int hhmm = 0;
    // Minute count (true calendar) of the last moment already handled:
    // nothing due before it is generated, so a restart neither repeats nor
    // skips a reminder.
    double since = 0;
    // Minute count of the profile's last-check stamp: a daily reminder due
    // since it and not yet reminded is raised however long ago its minute
    // passed (an alarm ticked on after its time comes at once, overdue).
    // Infinity: no stamp, since alone bounds them.
    double stamp = std::numeric_limits<double>::infinity();
    int dailylead = 15;                   // minutes before a daily reminder its entry is queued
    int generallead = 7;                  // days before a general reminder
    int billlead = 7;                     // days before a bill's date
    int prioritylead = 3;                 // days ahead of a high-priority reminder's advance warning
    std::uint8_t weeklybillreminders = 0; // this run raises the weekly reminder of overdue bills
    unsigned supportdraw = 0;             // picks the support message's wording (any number)
};

// Limits of pending (not done) entries per kind; one day's reminders may pass them.
constexpr int pendingdailylimit = 500;
constexpr int pendinggenerallimit = 125;
constexpr int pendingbilllimit = 125;

// What the generation keeps from one run to the next, given up whole by
// resetremindergenerationstate.
struct remindergenerationstate {
    std::uint8_t downloadreminderpending = 0; // 1: the next run queues the event-pack reminder
    // A reminder that fell due while its kind's limit (or the whole log) was
    // full is held back, not dropped: the runs after look back to this minute
    // count (0: nothing held back) until there is room, however far the
    // handled moment has moved on meanwhile. Kept in the preferences file
    // with the moment handled.
    double generationheldbackfrom = 0;
    // The day the month's support message was raised (day-count of the true
    // calendar, 0: none): once a day, however it leaves the log.
    long long supportmessageraised = 0;
};
extern remindergenerationstate remindergenerationkept;
void resetremindergenerationstate();

// The names the program uses, into remindergenerationkept.
extern std::uint8_t &downloadreminderpending;
extern double &generationheldbackfrom;
extern long long &supportmessageraised;

// Queues what fell due since input.since. It does not repaint: the minute's
// processing that calls it repaints the main window once, at its end.
void generatereminderlogentries(const remindergenerationinput &input);

// Where the generation goes on from when the clock reads now (minute count,
// true calendar) and the minute handled last was handled. A clock that went
// back (set back by hand, corrected, a machine resumed, the autumn's repeated
// hour; or a profile last processed later than now) goes on from now: what
// was shown stays shown and what waits in the log still waits, so no
// reminder comes twice, and one ahead of the new time (or edited or added
// after the step) falls due at its minute. A snooze counts real minutes: its
// end moves back with the clock.
struct clockfollowing {
    double since = 0;      // what the generation goes on from
    bool wentback = false; // the clock is behind handled
    int snoozesmoved = 0;  // snoozes whose end moved back
};
clockfollowing followclock(double handled, double now);

// The handled moment the preferences file keeps: the held-back moment when
// one is earlier, so that a restart looks back to it.
double keptprocessedminute(double processed);

// What a bill's replay found, in the log: a payment date missed (the bill's
// notice of that day gives way to it) and the end of its interest-free
// period. Each stands in the log once: one already there, answered or not,
// is left as it is, so a replay of the same day or a restart adds nothing.
// Neither is an advance warning: the new day's clearing of today's warnings
// leaves them in the log.
void logmissedpayment(std::int16_t bill, const billdate &date, std::string_view text);
void loginterestfreeend(std::int16_t bill, std::string_view name);
// A regular bill's waiting notice stands only for its next payment date:
// one of a date its replay has passed (met, or become a missed payment) or
// moved away from goes. Answered entries stay in the log, as does the one
// a pop-up shows now.
void dropstalebillnotices(std::int16_t bill, const billdate &paymentdate);
