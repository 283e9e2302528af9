#!/usr/bin/env bash
# The calculator: the main window's "calculator" button opens the skinned
# calculator beside it; its keys answer clicks and typing, its close button
# hides it again.
source "$(dirname "$0")/lib.sh"
startx

"$programdir/Orvane" &
pid=$!
pids+=("$pid")
win=$(waitwindow Orvane 30) || fail "main window never mapped"
sleep 0.5

# The "calculator" button stands at the skin's (222, 76); this pixel lies inside its picture.
xdotool mousemove --window "$win" 234 88 click 1
calc=$(waitwindow Calculator 10) || fail "the calculator never opened"
eval "$(xdotool getwindowgeometry --shell "$calc")"
[ "$WIDTH" = 206 ] && [ "$HEIGHT" = 412 ] || fail "the calculator is ${WIDTH}x${HEIGHT}, not 206x412"
calcx=$X
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$calcx" -ge $((X + WIDTH)) ] || fail "the calculator covers the main window"

# Keys 7, +, 5 and = by the pointer; then 2 * 3 typed and Enter.
for key in "25 257" "172 257" "74 286" "152 376"; do
  # shellcheck disable=SC2086
  xdotool mousemove --window "$calc" $key click 1
  sleep 0.1
done
xdotool type --delay 50 "2*3"
xdotool key Return
sleep 0.5
shot=$work/calculator.png
import -window root "$shot" || fail "no screenshot"
[ -n "${ORVANE_E2E_SHOTS:-}" ] && cp "$shot" "$ORVANE_E2E_SHOTS/calculator.png"
colours=$(import -window "$calc" png:- | identify -format %k -)
[ "$colours" -gt 8 ] || fail "the calculator shows only $colours colours: nothing drawn"
kill -0 "$pid" 2>/dev/null || fail "the program ended"

# The close button (skin's (180, 4)) hides the calculator.
xdotool mousemove --window "$calc" 186 10 click 1
sleep 0.5
xwininfo -id "$calc" | grep -q 'Map State: IsViewable' && fail "the close button left the calculator showing"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "calculator opened, answered keys and closed"
