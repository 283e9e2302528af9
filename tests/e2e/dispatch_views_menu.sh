#!/usr/bin/env bash
# Real clicks and keys on the main window: the toolbar switches views, the File
# menu opens and closes on Esc and on a press outside it, and the title band
# drags the window.
source "$(dirname "$0")/lib.sh"
startx

"$programdir/Orvane" &
pid=$!
pids+=("$pid")
win=$(waitwindow Orvane 30) || fail "main window never mapped"
sleep 0.5

# The window's body below the clock, which changes by itself every minute.
body() {
  import -window "$win" -crop 460x480+0+110 +repage "$work/$1.png"
}
differs() {
  local pixels
  pixels=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
  [ "${pixels%% *}" != "0" ]
}
clickat() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
  sleep 0.4
}

body daily
clickat 58 91 # the general reminders view
body general
differs daily general || fail "the general view button changed nothing"
clickat 23 91 # back to the daily view
body dailyagain
differs daily dailyagain && fail "the daily view did not come back"

# The File menu over the body, closed by Esc.
clickat 33 13
body menu
differs daily menu || fail "the File menu did not open"
xdotool mousemove --window "$win" 80 151 # over "Locate Skins"
sleep 0.3
body highlighted
differs menu highlighted || fail "the item under the pointer was not highlighted"
xdotool key --window "$win" Escape
sleep 0.4
body closed
differs daily closed && fail "Esc did not close the File menu"

# Opened again and closed by a press outside it, which chooses nothing.
clickat 33 13
clickat 300 500
body outside
differs daily outside && fail "a press outside did not close the File menu"

# The title band drags the window.
before=$(xdotool getwindowgeometry "$win" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
xdotool mousemove --window "$win" 300 10 mousedown 1
sleep 0.2
for step in 1 2 3 4 5; do
  xdotool mousemove_relative -- 20 20
  sleep 0.1
done
xdotool mouseup 1
sleep 0.4
after=$(xdotool getwindowgeometry "$win" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
read -r x0 y0 <<<"$before"
read -r x1 y1 <<<"$after"
[ $((x1 - x0)) -ge 80 ] && [ $((y1 - y0)) -ge 80 ] || fail "drag moved the window from $before to $after"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "views, menu and drag answered"
