#!/usr/bin/env bash
# A pop-up comes up on top without taking the keyboard: a long text typed
# into the daily add line while a reminder falls due reaches the field whole,
# keys sent to whatever has the focus (no window named), and is stored and
# saved as typed; the pop-up's buttons still answer the pointer.
source "$(dirname "$0")/lib.sh"
startx

startwindowmanager --config-file /dev/null

# An ordinary start; a reminder at 8:10, which falls due on the next minute.
export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser
waituntil popupthere || fail "the pop-up program was not started"
addreminder 8 10 "Water the plants"
list=400x300+30+265
grab "$win" beforetyping "$list"

# A second reminder typed at 9:30 while the first one pops up: half the text,
# the minute turns and the pop-up maps on top, then the rest of it.
typeover 195 218 9
typeover 244 218 30
typeover 190 238 "Buy milk and"
stepclock 60
waitpopup
[ "$(focused)" != "$popup" ] || fail "the pop-up took the keyboard"
xdotool type --delay 50 " bread and eggs for the weekend"
xdotool key Return
waitchange "$win" beforetyping typed "$list" || fail "Enter added nothing once the pop-up had come up"
popupshown || fail "the pop-up went away while the text was typed"

# The pop-up's buttons still answer the pointer.
xdotool mousemove --window "$popup" 413 93 click 1 # OK
waituntil popupclosed || fail "OK did not close the pop-up"
kill -TERM "$pid"
waitexit "$pid" || fail "the program did not end"
[ "$exitstatus" -eq 0 ] || fail "ended with status $exitstatus"
expect 1 d26 "Buy milk and bread and eggs for the weekend" "the text typed while the reminder popped up"
echo "the pop-ups came up without taking the keys: every character reached the field"
