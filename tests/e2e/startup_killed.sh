#!/usr/bin/env bash
# A start killed the moment its main window maps (a crash, a power cut). The
# window no longer waits for the save of the preferences a start in a new
# minute makes: the save follows it, so a kill can come before the save,
# during it or after it. Every time the preferences file is whole, the old or
# the new one; the next start opens the profile as it was (nothing recovered,
# no box), leaves no copy of a killed save behind, and its own save, made
# once its window is up, reaches the file.
source "$(dirname "$0")/lib.sh"
startx

export ORVANE_CLOCK=2026-06-15T08:00:05
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
prefs="$profiles/myprofile.pro"

startorganiser first
leave

# 56 lines, each ended by CR LF, the first the file's version ("1.11").
whole() {
  [ "$(wc -l <"$prefs")" -eq 56 ] && [ "$(grep -c $'\r$' "$prefs")" -eq 56 ] &&
    [ "$(head -1 "$prefs")" = $'049046049049\r' ]
}
for round in 1 2 3 4 5; do
  stepclock 60 # a new minute: the start saves
  "$programdir/Orvane" &
  pid=$!
  pids+=("$pid")
  waitwindow Orvane >/dev/null || fail "round $round: main window never mapped"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  whole || fail "round $round: the preferences file is not whole after a kill at the map"
done

stepclock 60
startorganiser "after the kills"
# The stamp's time (line 52) says when the profile was opened: 8:06 or later.
stamped() { [ "$(sed -n 52p "$prefs" | tr -d '\r')" -ge 806 ]; }
waituntil stamped || fail "the start's save never reached the preferences file"
whole || fail "the start's save left the preferences file broken"
[ -z "$(xdotool search --name 'Orvane Critical Error' 2>/dev/null)" ] || fail "the profile did not open as it was"
ls "$profiles" | grep -q recovered && fail "a profile was recovered after a kill"
ls -A "$profiles" | grep -qE '\.pro\.[A-Za-z]{6}$' && fail "a killed save left its copy"
leave
echo "five starts killed at the map left the preferences whole, and the next start saved them"
