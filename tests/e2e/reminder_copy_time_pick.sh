#!/usr/bin/env bash
# The Advanced Copy window's start time picked from the daily list with real
# clicks: the window's "from" time button hides the window, a press on
# the 9:30 reminder's row takes its time, and the window comes back with the
# time on the button and its other choices as they were.
source "$(dirname "$0")/lib.sh"
startx

# Monday 15 June 2026, 08:00.
export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser

title=200x20+5+12
fromtime=50x20+145+500
choices=420x340+10+60

addreminder 9 30 "Team meeting"

# Its row's option menu: "Advanced Copy...".
grab "$win" beforemenu
clickat 200 474 3
waitchange "$win" beforemenu withmenu || fail "no option menu on the right press"
clickat 215 519 # "Advanced Copy..."
waitchange "$win" withmenu copywindow || fail "the Advanced Copy window did not open"
grab "$win" copytitle "$title"
grab "$win" sevenoclock "$fromtime"
grab "$win" copychoices "$choices"

# "Reminders from 7:00": the window makes way for the daily list.
clickat 170 510
waitchange "$win" copytitle picking "$title" || fail "the from time button left the window up"

# The 9:30 reminder's row gives its time; the window comes back.
clickat 200 474
waitsame "$win" copytitle backtitle "$title" || fail "the window did not come back after the row gave a time"
waitchange "$win" sevenoclock picked "$fromtime" || fail "the from time still shows 7:00"
waitsame "$win" copychoices choicesafter "$choices" || fail "the window's other choices changed"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "the Advanced Copy window's start time picked from a daily row"
