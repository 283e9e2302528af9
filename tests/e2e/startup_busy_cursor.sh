#!/usr/bin/env bash
# While the program starts, the pointer over its splash says it is busy from
# the moment the splash shows: the first cursor of the program's the pointer
# takes is the busy one, never the plain pointer first. Once the main window
# is up (and the first start's welcome left) it is the plain pointer again.
# Started with the session ("/runbywinstartup"), it says busy from the
# splash's first moment through the five seconds' wait, not only once the
# wait is over. The pointer stands in the middle of the screen, where the
# splash shows, and the cursor's names are watched throughout.
source "$(dirname "$0")/lib.sh"
startx
cursorwatch=${ORVANE_E2E_CURSORWATCH:-$(dirname "$0")/../../build-test/tests/cursorwatch}

read -r screenwidth screenheight < <(xdotool getdisplaygeometry)
xdotool mousemove $((screenwidth / 2)) $((screenheight / 2))
# watchcursors NAME: the cursor's names into $work/NAME until $work/NAME.stop exists.
watchcursors() {
  "$cursorwatch" "$work/$1.stop" >"$work/$1" &
  watcher=$!
  pids+=("$watcher")
  watching() { [ -s "$work/$1" ]; }
  waituntil watching "$1" || fail "the cursor watch did not start"
}
watchcursors cursors
said() { tr '\n' ' ' <"$work/$1"; }
# firstnamed NAME: the first cursor in $work/NAME that is not the server's own.
firstnamed() { awk '$0 != "-" { print; exit }' "$work/$1"; }

export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser
# The pointer back over the main window, which stands in the middle too.
xdotool mousemove $((screenwidth / 2)) $((screenheight / 2))
plainpointer() { [ "$(tail -1 "$work/cursors")" != wait ]; }
waituntil plainpointer || fail "the pointer still says busy after the start: $(said cursors)"
touch "$work/cursors.stop"
waitexit "$watcher" || fail "the cursor watch did not stop"
grep -qx wait "$work/cursors" || fail "the pointer never said busy during the start: $(said cursors)"
[ "$(firstnamed cursors)" = wait ] || fail "the splash showed another pointer before the busy one: $(said cursors)"
leave

waiting="Orvane: started with the session: waiting 5000 ms before the main window shows"
over="Orvane: the wait at session start is over"
# The pointer where the splash will show, and the watch started only once the
# last program's windows are gone: its busy pointer at the exit, still turning
# when the watch starts, would be taken for the server's own.
xdotool mousemove $((screenwidth / 2)) $((screenheight / 2))
nowindows() { ! xdotool search --onlyvisible --name Orvane >/dev/null 2>&1; }
waituntil nowindows || fail "the first program's windows stayed after it ended"
watchcursors sessioncursors
"$programdir/Orvane" /runbywinstartup 2>"$work/session.err" &
pid=$!
pids+=("$pid")
waituntil grep -qxF "$waiting" "$work/session.err" || fail "it never said it waits"
busyorover() { [ "$(tail -1 "$work/sessioncursors")" = wait ] || grep -qxF "$over" "$work/session.err"; }
waituntil busyorover || fail "the pointer never said busy at the start with the session: $(said sessioncursors)"
! grep -qxF "$over" "$work/session.err" || fail "the pointer did not say busy during the wait: $(said sessioncursors)"
[ "$(firstnamed sessioncursors)" = wait ] ||
  fail "the splash showed another pointer before the busy one at the start with the session: $(said sessioncursors)"
# What the pointer said is looked at until the program says the wait is over.
# A look kept is one taken before it said so: the look taken as it says so
# may already hold the plain pointer of the start that follows.
lookuntilover() {
  cp "$work/sessioncursors" "$work/look"
  grep -qxF "$over" "$work/session.err" && return 0
  mv "$work/look" "$work/whilewaiting"
  return 1
}
waituntil lookuntilover || fail "the wait never ended"
! sed -n '/^wait$/,$p' "$work/whilewaiting" | grep -vx wait >/dev/null ||
  fail "the pointer stopped saying busy during the wait: $(said whilewaiting)"
# startorganiser's own look for the main window, which sets $win.
waituntil maindrawn || fail "main window never drawn after the wait"
xdotool mousemove $((screenwidth / 2)) $((screenheight / 2))
plainagain() { [ "$(tail -1 "$work/sessioncursors")" != wait ]; }
waituntil plainagain || fail "the pointer still says busy after the wait: $(said sessioncursors)"
touch "$work/sessioncursors.stop"
waitexit "$watcher" || fail "the cursor watch did not stop"
leave
