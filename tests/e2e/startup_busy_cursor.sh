#!/usr/bin/env bash
# While the program starts, the pointer over its splash says it is busy; once
# the main window is up (and the first start's welcome left) it is the plain
# pointer again. The pointer stands in the middle of the screen, where the
# splash shows, and the cursor's names are watched throughout.
source "$(dirname "$0")/lib.sh"
startx
cursorwatch=${ORVANE_E2E_CURSORWATCH:-$(dirname "$0")/../../build-test/tests/cursorwatch}

read -r screenwidth screenheight < <(xdotool getdisplaygeometry)
xdotool mousemove $((screenwidth / 2)) $((screenheight / 2))
"$cursorwatch" "$work/stopwatch" >"$work/cursors" &
watcher=$!
pids+=("$watcher")
watching() { [ -s "$work/cursors" ]; }
waituntil watching || fail "the cursor watch did not start"

export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser
# The pointer back over the main window, which stands in the middle too.
xdotool mousemove $((screenwidth / 2)) $((screenheight / 2))
plainpointer() { [ "$(tail -1 "$work/cursors")" != wait ]; }
waituntil plainpointer || fail "the pointer still says busy after the start: $(tr '\n' ' ' <"$work/cursors")"
touch "$work/stopwatch"
waitexit "$watcher" || fail "the cursor watch did not stop"
grep -qx wait "$work/cursors" || fail "the pointer never said busy during the start: $(tr '\n' ' ' <"$work/cursors")"
leave
