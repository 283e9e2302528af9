#!/usr/bin/env bash
# The first start's pop-up (the first of a month asks for support) comes up
# beside the welcome's tip without taking the keyboard: Enter, sent to
# whatever has the focus as a user's key is, still answers the tip.
source "$(dirname "$0")/lib.sh"
startx

startwindowmanager --config-file /dev/null

# The first start on the first of a month: the welcome, then its tip, and
# the month's first pop-up beside them.
export ORVANE_CLOCK=2026-06-01T08:00:00
keepwelcome=1 startorganiser "first start"
body=460x480+0+110
welcome=$(waitwindow "About Orvane") || fail "the first start showed no welcome window"
waitdrawn "$welcome" || fail "the welcome window was never drawn"
eval "$(xdotool getwindowgeometry --shell "$welcome")"
xdotool mousemove --window "$welcome" $((WIDTH / 2 - 12)) $((HEIGHT - 22)) click 1
waituntil welcomegone || fail "the welcome window's OK did not close it"
# The tip waits in the main window, and the month's pop-up comes up beside it.
waitpopup
waitsteady "$win" tip "$body" || fail "the main window never stood still under the tip"
[ "$(focused)" != "$popup" ] || fail "the first start's pop-up took the keyboard"
# Enter, to whatever has the focus, answers the tip as its OK does.
xdotool key Return
waitchange "$win" tip ready "$body" || fail "Enter did not reach the tip once the pop-up had come up"
xdotool mousemove --window "$popup" 413 93 click 1 # OK
waituntil popupclosed || fail "OK did not close the first start's pop-up"
echo "the first start's pop-up left the keys to the tip"
