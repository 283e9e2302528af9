#!/usr/bin/env bash
# Started at session start ("/runbywinstartup"), the organiser waits five
# seconds before its main window comes, without freezing: meanwhile a second
# start is still answered. In any other position or case the switch is ignored.
source "$(dirname "$0")/lib.sh"
startx

start=$(date +%s%N)
"$programdir/Orvane" /runbywinstartup &
first=$!
pids+=("$first")
sleep 1
"$programdir/Orvane" &
second=$!
waitexit "$second" 3 || fail "the waiting organiser did not answer a second start"
waitwindow Orvane 30 >/dev/null || fail "main window never mapped"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed" -ge 4900 ] || fail "main window came after ${elapsed} ms, before the wait ended"
kill "$first"; waitexit "$first" 5 || fail "organiser did not end"

for args in "-x /runbywinstartup" "/RunByWinStartup"; do
  start=$(date +%s%N)
  # shellcheck disable=SC2086
  "$programdir/Orvane" $args &
  program=$!
  pids+=("$program")
  waitwindow Orvane 30 >/dev/null || fail "main window never mapped ($args)"
  elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
  [ "$elapsed" -lt 4500 ] || fail "waited with arguments '$args' (${elapsed} ms)"
  kill "$program"; waitexit "$program" 5 || fail "organiser did not end"
done
echo "waited only for /runbywinstartup as the first argument"
