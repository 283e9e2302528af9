#!/usr/bin/env bash
# A session without a notification area: the minimise button minimises the
# window normally (it is never hidden where no tray icon could bring it back).
source "$(dirname "$0")/lib.sh"
startx

startorganiser
body=460x480+0+110 # below the clock, which changes by itself every minute
grab "$win" daily "$body" || fail "no picture of the main window"
xdotool mousemove --window "$win" 416 14 click 1
# A click after it that changes the view shows that the minimise was dealt
# with, and that the window is still there to be clicked.
xdotool mousemove --window "$win" 58 91 click 1
waitchange "$win" daily general "$body" || fail "the window did not answer after the minimise button"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
# Without a window manager a minimise request leaves the window mapped; a
# window hidden to a tray would be unmapped.
xwininfo -id "$win" | grep -q 'Map State: IsViewable' || fail "the window was hidden with no tray to bring it back"
echo "minimised without a tray"
