#!/usr/bin/env bash
# The very first start in an empty home: the welcome window ("About Orvane")
# shows its OK, which closes it and leaves the skin tip; a reminder added on
# that same first start then pops up at its minute, with no restart between.
source "$(dirname "$0")/lib.sh"
startx

# Monday 15 June 2026; the minute turns 20 seconds after the start, and a
# reminder at 8:10 is queued by the first minute after it was added.
export ORVANE_CLOCK=2026-06-15T08:00:40
startorganiser "first start"
clickat() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
body=460x480+0+110

welcome=$(waitwindow "About Orvane") || fail "the first start showed no welcome window"
waitdrawn "$welcome" || fail "the welcome window was never drawn"
eval "$(xdotool getwindowgeometry --shell "$welcome")"
# Its OK stands centred at its foot, the info button right of it.
grab "$win" beforeok "$body"
xdotool mousemove --window "$welcome" $((WIDTH / 2 - 12)) $((HEIGHT - 22)) click 1
closed() { [ -z "$(xdotool search --onlyvisible --name '^About Orvane$' 2>/dev/null)" ]; }
waituntil closed || fail "the welcome window's OK did not close it"
# The tip to choose a skin shows once in the main window; its OK closes it.
waitchange "$win" beforeok tip "$body" || fail "closing the welcome window showed no tip"
clickat 230 203 # the tip's Ok
waitsame "$win" beforeok ready "$body" || fail "the tip did not close"

# A reminder at 8:10 through the daily view's add line.
addreminder 8 10 "Water the plants"

# The pop-up maps by itself at the next minute: the welcome window held it
# back, or could not be closed at all, before.
answerpopup "the reminder"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "the first start's welcome window closed and its reminder popped up at its minute"
