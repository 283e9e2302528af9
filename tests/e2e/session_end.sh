#!/usr/bin/env bash
# The end of the session whatever the clock did: SIGTERM with the test clock
# just past midnight (the new day's greeting open), and again with the clock
# put back an hour over that midnight, saves what was not saved and ends the
# program at once. And the program ends when its display goes away, and its
# pop-up program with it.
source "$(dirname "$0")/lib.sh"
startx

profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
# termends WHEN: SIGTERM ends the program with status 0.
termends() {
  kill -TERM "$pid"
  waitexit "$pid" || fail "$1: the program did not end after SIGTERM"
  [ "$exitstatus" -eq 0 ] || fail "$1: ended with status $exitstatus"
}
greeted() { waitwindow "New Day" >/dev/null || fail "$1: no greeting"; }

ORVANE_CLOCK=2026-06-15T08:00:00 startorganiser "first start"
leave

# A reminder at 9 pm, not saved, and the clock over midnight.
export ORVANE_CLOCK=2026-06-15T23:59:30
startorganiser "before midnight"
addreminder 9 00 "Water the plants"
stepclock 40
greeted "past midnight"
termends "past midnight"
# Read from the file itself: a pipe into "grep -q" may end the writer early,
# and under pipefail that reads as a failure.
grep -q '^2100 ' "$profiles/myprofile.d26" || fail "the reminder added was not saved by SIGTERM"

# Started again past midnight, the clock is put back an hour over it.
startorganiser "past midnight again"
pressok "New Day"
stepclock -3600
greeted "put back"
termends "put back"

# The display goes away under a running program.
startorganiser "last"
waituntil popupthere || fail "the pop-up program was not started hidden"
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
xvfb=
waitexit "$pid" || fail "the program outlived its display"
waituntil popupgone || fail "the pop-up program outlived the organiser"
echo "SIGTERM saved and ended the program with the clock moved over midnight; the lost display ended it"
