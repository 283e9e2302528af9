#!/usr/bin/env bash
# Started at session start ("/runbywinstartup"), the organiser says it waits
# five seconds, shows its main window only once it says the wait is over, and
# meanwhile a second start is still answered. In any other position or case
# the switch is ignored: it never says it waits.
source "$(dirname "$0")/lib.sh"
startx

waiting="Orvane: started with the session: waiting 5000 ms before the main window shows"
over="Orvane: the wait at session start is over"

"$programdir/Orvane" /runbywinstartup 2>"$work/first.err" &
first=$!
pids+=("$first")
waituntil grep -qxF "$waiting" "$work/first.err" || fail "it never said it waits"
"$programdir/Orvane" &
second=$!
waitexit "$second" || fail "the waiting organiser did not answer a second start"
[ "$exitstatus" -eq 0 ] || fail "the second start ended with status $exitstatus"
# The line comes before the window: seen with the window, it must be there.
waitwindow Orvane >/dev/null || fail "main window never mapped"
grep -qxF "$over" "$work/first.err" || fail "the main window came before the wait was over"
kill "$first"
waitexit "$first" || fail "organiser did not end"

for args in "-x /runbywinstartup" "/RunByWinStartup"; do
  # shellcheck disable=SC2086
  "$programdir/Orvane" $args 2>"$work/other.err" &
  program=$!
  pids+=("$program")
  waitwindow Orvane >/dev/null || fail "main window never mapped ($args)"
  ! grep -q "waiting" "$work/other.err" || fail "waited with arguments '$args'"
  kill "$program"
  waitexit "$program" || fail "organiser did not end ($args)"
done
echo "waited only for /runbywinstartup as the first argument"
