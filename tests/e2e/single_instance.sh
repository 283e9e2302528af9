#!/usr/bin/env bash
# The organiser starts and maps its main window; a second start hands over to
# the first and ends at once with status 0, and the first stays.
source "$(dirname "$0")/lib.sh"
startx

"$programdir/Orvane" &
first=$!
pids+=("$first")
waitwindow Orvane 30 >/dev/null || fail "main window never mapped"

start=$(date +%s%N)
"$programdir/Orvane" &
second=$!
waitexit "$second" 5 || fail "second start did not end"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$exitstatus" -eq 0 ] || fail "second start ended with status $exitstatus"
[ "$elapsed" -lt 1000 ] || fail "second start took ${elapsed} ms"
kill -0 "$first" 2>/dev/null || fail "first copy ended"
[ "$(xdotool search --onlyvisible --name '^Orvane$' | wc -l)" -eq 1 ] || fail "more than one main window"

[ -d "$HOME/.local/share" ] || true
echo "second start handed over in ${elapsed} ms"
