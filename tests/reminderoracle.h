// The reminder soak's oracle: every reminder due while it existed is raised
// exactly once, no later than the first minute the program ran at or after
// its due moment. Reminders are told apart by their text (the soak gives each
// a text of its own) and their due moment, a minute count on the true
// calendar. The dispatch reports an answered entry through reminderpoppedup;
// the soak reports what it did to the calendar.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct reminderoracle {
    struct occurrence {
        bool required = false; // it existed from before its due minute was handled
        bool exists = true;
        int pops = 0;
        double firstseen = -1; // the minute it was first found in the log
        double deadline = -1;  // the first minute handled at or after it was due
    };
    std::map<std::pair<std::string, double>, occurrence> occurrences;
    long reminders = 0, restarts = 0, generated = 0, pops = 0, doubles = 0, losses = 0, late = 0, strays = 0;
    std::vector<std::string> lost; // the texts of the reminders lost, to trace them

    // A reminder now exists. Required when its due moment (or, for a general
    // one, its day) is after the minute handled last.
    void added(const std::string &text, double due, bool required)
    {
        occurrence &found = occurrences[{text, due}];
        found = occurrence{};
        found.required = required;
        ++reminders;
    }
    // Deleted or moved away before it was due: nothing is owed for it.
    void removed(const std::string &text, double due)
    {
        if (auto at = occurrences.find({text, due}); at != occurrences.end())
            at->second.exists = false;
    }
    // The clock went back: what is due after it (rearm moment) may be raised again.
    template <typename rearmed> void clockback(rearmed again)
    {
        for (auto &[key, found] : occurrences)
            if (found.exists && again(key.first, key.second)) {
                found.required = true;
                found.pops = 0;
                found.firstseen = -1;
                found.deadline = -1;
            }
    }
    // The minute processing of minute `now` handled every due moment up to it.
    void handled(double now)
    {
        for (auto &[key, found] : occurrences)
            if (found.deadline < 0 && key.second <= now)
                found.deadline = now;
    }
    // The reminder's entry is in the log at minute `now`.
    void seen(const std::string &text, double due, double now)
    {
        auto at = occurrences.find({text, due});
        if (at == occurrences.end() || at->second.firstseen >= 0)
            return;
        at->second.firstseen = now;
        ++generated;
        if (at->second.required && now > due && at->second.deadline >= 0 && now > at->second.deadline)
            ++late;
    }
    // The pop-up of its entry was answered: the hook the dispatch calls.
    void reminderpoppedup(const std::string &text, double due)
    {
        ++pops;
        auto at = occurrences.find({text, due});
        if (at == occurrences.end()) {
            ++strays;
            return;
        }
        if (++at->second.pops == 2)
            ++doubles;
    }
    // At the end: every required reminder that still existed and came due popped up.
    void finish()
    {
        for (const auto &[key, found] : occurrences)
            if (found.required && found.exists && found.deadline >= 0 && found.pops == 0) {
                ++losses;
                lost.push_back(key.first + " due " + std::to_string(key.second) + " deadline " +
                               std::to_string(found.deadline));
            }
    }
};
