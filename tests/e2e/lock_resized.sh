#!/usr/bin/env bash
# A locked window made larger by another program shows and takes nothing but
# its locked band: below it lies the plain ground, a press on a reminder's
# row opens no editor, typing changes nothing, and once unlocked the list is
# as it was before the lock.
source "$(dirname "$0")/lib.sh"
startx

# Monday 15 June 2026, 08:00.
export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser

clickat() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
height() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$HEIGHT" = "$1" ]
}
# The daily list: its rows from 12:00 am to 2:00 pm.
list=400x300+30+265

# A reminder at 9:30, whose row an intruder would open.
addreminder 9 30 "Dentist visit"

clickat 437 50 # the padlock
waituntil height 110 || fail "the padlock did not lock the profile"

# Another program makes the window as large as an open one.
xdotool windowsize "$win" 460 600
waituntil height 600 || fail "the window could not be resized from outside"
below=460x490+0+110
colours() { identify -format %k "$work/below.ppm" 2>/dev/null || echo "no picture"; }
plain() {
  grab "$win" below "$below" && [ "$(colours)" = 1 ]
}
waituntil plain || fail "the locked window shows what lies below its locked band" \
  "($(xdotool getwindowgeometry "$win" | tr -s '\n ' ' '), $(colours) colours below the band)"

# The 9:30 row is pressed, something typed and Enter: nothing opens or changes.
clickat 200 474
xdotool type --delay 50 "changed under the lock"
xdotool key Return
clickat 200 300 # and a press on another row
plain || fail "a press below the locked band opened something"
grab "$win" lockedband 460x110+0+0
kill -0 "$pid" 2>/dev/null || fail "the program ended"

# Unlocked (no password is set): the list shows the reminder as it was added.
clickat 437 50
waitsame "$win" added unlocked "$list" || fail "the list changed while the window was locked"
echo "the resized locked window showed and took nothing below its band"
