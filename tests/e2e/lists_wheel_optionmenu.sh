#!/usr/bin/env bash
# Real wheel turns and a right press on the daily list: a right press on a row
# opens its option menu at the pointer and Esc closes it; the wheel scrolls the
# list up from its end and back down to it.
source "$(dirname "$0")/lib.sh"
startx

startorganiser

# The daily list and its slider, below the clock; the body without the clock;
# and a strip above the list's first row where only the option menu can appear.
list=420x310+10+260
body=460x480+0+110
menustrip=100x16+145+240

# Wheel the list to its end, then open the menu on its first visible row: once
# the menu shows, the wheel turns before it have been taken.
xdotool mousemove --window "$win" 150 400 click --repeat 10 5
grab "$win" nomenu "$menustrip" || fail "no picture of the main window"
xdotool mousemove --window "$win" 150 276 click 3
waitchange "$win" nomenu menu "$menustrip" || fail "a right press on a row opened no option menu"
grab "$win" withmenu "$body"
xdotool key --window "$win" Escape
waitchange "$win" withmenu closed "$body" || fail "Esc did not close the option menu"
waitsame "$win" nomenu menugone "$menustrip" || fail "the option menu left its picture behind"
grab "$win" bottom "$list"

xdotool mousemove --window "$win" 150 400 click 4
waitchange "$win" bottom scrolled "$list" || fail "the wheel did not scroll the daily list up from its end"
xdotool mousemove --window "$win" 150 400 click 5
waitsame "$win" bottom back "$list" || fail "the wheel did not scroll the daily list back to its end"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "option menu and wheel answered"
