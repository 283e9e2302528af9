#!/usr/bin/env bash
# Real clicks and keys on the main window: the toolbar switches views, the File
# menu opens and closes on Esc and on a press outside it, and the title band
# drags the window.
source "$(dirname "$0")/lib.sh"
startx

startorganiser

# The window's body below the clock, which changes by itself every minute.
body=460x480+0+110
clickat() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
}

grab "$win" daily "$body" || fail "no picture of the main window"
clickat 58 91 # the general reminders view
waitchange "$win" daily general "$body" || fail "the general view button changed nothing"
clickat 23 91 # back to the daily view
waitsame "$win" daily dailyagain "$body" || fail "the daily view did not come back"

# The File menu over the body, closed by Esc.
clickat 33 13
waitchange "$win" daily menu "$body" || fail "the File menu did not open"
xdotool mousemove --window "$win" 80 151 # over "Locate Skins"
waitchange "$win" menu highlighted "$body" || fail "the item under the pointer was not highlighted"
xdotool key --window "$win" Escape
waitsame "$win" daily closed "$body" || fail "Esc did not close the File menu"

# Opened again and closed by a press outside it, which chooses nothing.
clickat 33 13
waitchange "$win" daily menuagain "$body" || fail "the File menu did not open again"
clickat 300 500
waitsame "$win" daily outside "$body" || fail "a press outside did not close the File menu"

# The title band drags the window.
position() {
  xdotool getwindowgeometry "$win" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'
}
before=$(position)
read -r x0 y0 <<<"$before"
xdotool mousemove --window "$win" 300 10 mousedown 1
for _ in 1 2 3 4 5; do
  xdotool mousemove_relative -- 20 20
done
xdotool mouseup 1
moved() {
  local x1 y1
  read -r x1 y1 <<<"$(position)"
  [ $((x1 - x0)) -ge 80 ] && [ $((y1 - y0)) -ge 80 ]
}
waituntil moved || fail "drag moved the window from $before to $(position)"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "views, menu and drag answered"
