#!/usr/bin/env bash
# A session without a notification area: the minimise button minimises the
# window normally (it is never hidden where no tray icon could bring it back).
source "$(dirname "$0")/lib.sh"
startx

"$programdir/Orvane" &
pid=$!
pids+=("$pid")
win=$(waitwindow Orvane 30) || fail "main window never mapped"
sleep 0.5
xdotool mousemove --window "$win" 416 14 click 1
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended"
# Without a window manager a minimise request leaves the window mapped; a
# window hidden to a tray would be unmapped.
xwininfo -id "$win" | grep -q 'Map State: IsViewable' || fail "the window was hidden with no tray to bring it back"
echo "minimised without a tray"
