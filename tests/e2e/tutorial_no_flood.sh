#!/usr/bin/env bash
# The tutorial profile loaded late on a Sunday in June: its sample week is laid
# into this week, all of it past by now, and none of its samples falls due
# in the past, so nothing pops up when it opens nor when the next minutes are
# processed, and no greeting counts them as urgent.
source "$(dirname "$0")/lib.sh"
startx
# Sunday 21 June 2026, 21:30:40, after the week's last sample (20:00): the
# minute turns 20 seconds after the start.
export ORVANE_CLOCK=2026-06-21T21:30:40

clickat() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
body=460x480+0+110

# The first start made the profiles; quit with Yes so that the tutorial is
# loaded on an ordinary start.
startorganiser "first start"
grab "$win" beforeexit "$body"
clickat "$win" 442 14
waitchange "$win" beforeexit prompt "$body" || fail "the exit button asked nothing"
clickat "$win" 265 203
waitexit "$pid" || fail "the first start did not end"

startorganiser
popupshown() { xdotool search --onlyvisible --name '^popup$' >/dev/null 2>&1; }
# The new-day greeting counts the urgent reminders a flood would bring.
greetingshown() { xdotool search --onlyvisible --name '^New Day$' >/dev/null 2>&1; }
selectorgone() { ! xdotool search --onlyvisible --name "^Select File\$" >/dev/null 2>&1; }

# File, Load Profile; in "Profiles" the second file row is tutorial.pro.
grab "$win" plain "$body"
clickat "$win" 32 13
waitchange "$win" plain menu "$body" || fail "the File menu did not open"
clickat "$win" 50 78
selector=$(waitwindow "Select File") || fail "Load Profile opened no window"
waitdrawn "$selector" || fail "the file selector was never drawn"
name=100x20+300+2 # the open profile's name in the title bar
grab "$win" firstname "$name"
xdotool mousemove --window "$selector" 235 82 click --repeat 2 --delay 80 1
waituntil selectorgone || fail "the double click did not load the tutorial"
waitchange "$win" firstname tutorialname "$name" || fail "the main window does not name the tutorial"

# The next minute is processed (the clock readout turns); no sample popped
# up on the way, as every one of them would have, laid in January.
clock=130x40+20+25
hangseconds=90 # a minute of the clock, and then some
grab "$win" clockbefore "$clock"
waitchange "$win" clockbefore clockafter "$clock" || fail "the clock did not turn"
greetingshown && fail "a greeting counted the past samples as urgent"
popupshown && fail "a sample reminder of the past popped up"
# Its dispatch runs right after the minute: a pop-up would map within it.
waitchange "$win" clockafter clocknext "$clock" || fail "the clock did not turn again"
popupshown && fail "a sample reminder of the past popped up"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "the tutorial opened in June with no pop-up of its past samples"
