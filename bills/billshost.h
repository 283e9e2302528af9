// What the bills ask of the program that hosts them; the shell fills it in at
// start-up (registerprogramhooks). Each starts as doing nothing.
#pragma once

#include "bills/bills.h"

#include <cstdint>
#include <string>
#include <string_view>

struct billshostset {
    void (*refreshmainwindow)() = [] {};
    void (*refreshlist)(std::string_view name) = [](std::string_view) {};
    // Records the tables as Undo's point under the name the Edit menu shows.
    void (*saveundosnapshot)(std::string_view name) = [](std::string_view) {};
    billdate (*today)() = [] { return billdate{1, 0, 2000}; };
    // The profile's bill sort (1-8) and its change.
    std::int16_t (*billsort)() = [] { return std::int16_t(3); };
    void (*setbillsort)(std::int16_t mode) = [](std::int16_t) {};
    // The bills moved: what names a bill by its slot follows (newindex[old
    // slot] is the new one, -1 for a bill that is gone).
    void (*followbills)(const std::int16_t *newindex, int count) = [](const std::int16_t *, int) {};
    // Archives the bill's old transactions to their file; true when they were
    // written and freed, false when nothing was archived.
    bool (*archiveoldtransactions)(std::int16_t bill) = [](std::int16_t) { return false; };
    // The open profile's folder and file name ("myprofile.pro"), where and
    // under whose name old transactions are archived.
    std::string (*profilefolder)() = [] { return std::string(); };
    std::string (*profilefile)() = [] { return std::string(); };
    // The tutorial profile is never written, nor archived from.
    bool (*tutorialprofile)() = [] { return false; };
    // Forgets Undo and Redo: once entries are archived, no undo may bring
    // them back beside their file.
    void (*clearundopoints)() = [] {};
    // Notes in the reminder log that the bill's old transactions were archived.
    void (*logarchived)(std::int16_t bill) = [](std::int16_t) {};
    // What a replay found, into the reminder log, where it pops up: a payment
    // date missed (the text says which bill and what was due) and the end of
    // an interest-free period. A second report of the same stands once.
    void (*logmissedpayment)(std::int16_t bill, const billdate &date,
                             std::string_view text) = [](std::int16_t, const billdate &, std::string_view) {};
    void (*loginterestfreeend)(std::int16_t bill) = [](std::int16_t) {};
    // A regular bill was replayed: its notices of payment dates now passed go.
    void (*settlenotices)(std::int16_t bill) = [](std::int16_t) {};
    // A payment the pop-up's Paid led to was stored: it reaches the disk now.
    void (*keeppayment)() = [] {};
    // The bills view (view 11) shown, and the view to return to.
    void (*showbillsview)() = [] {};
};

extern billshostset billshost;
