#!/usr/bin/env bash
# Ways out: the exit button and the File menu's "Exit" ask whether to save;
# Yes and No both end the program; SIGTERM, SIGHUP and SIGINT end it through
# the session-end save with status 0.
source "$(dirname "$0")/lib.sh"
startx

start() {
  "$programdir/Orvane" &
  pid=$!
  pids+=("$pid")
  win=$(waitwindow Orvane 30) || fail "main window never mapped"
  sleep 0.5
}
clickat() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
  sleep 0.4
}
endsafter() {
  waitexit "$pid" "$1" || fail "$2: the program did not end"
  [ "$exitstatus" -eq 0 ] || fail "$2: ended with status $exitstatus"
}

# The exit button, then Yes.
start
clickat 442 14
kill -0 "$pid" 2>/dev/null || fail "the exit button ended the program without asking"
import -window "$win" "$work/prompt.png"
clickat 265 203
endsafter 5 "exit with Yes"

# The File menu's "Exit", then No.
start
clickat 33 13
xdotool mousemove --window "$win" 80 403
sleep 0.3
clickat 80 403
kill -0 "$pid" 2>/dev/null || fail "the File menu's Exit ended the program without asking"
import -window "$win" "$work/prompt2.png"
pixels=$(compare -metric AE "$work/prompt.png" "$work/prompt2.png" null: 2>&1 || true)
# The clock may have turned a minute; the prompt itself must be the same.
[ "${pixels%% *}" -lt 2000 ] || fail "the File menu's Exit asked something else ($pixels pixels differ)"
clickat 195 203
endsafter 5 "exit with No"

# The end of the session, by each signal, also while the question is open.
for signal in TERM HUP INT; do
  start
  clickat 442 14
  kill -s "$signal" "$pid"
  endsafter 5 "SIG$signal"
done
[ ! -s "$HOME/.local/share/Quillory/Orvane Standard Edition/ErrorLog.txt" ] || fail "an error was logged"
echo "every way out ended the program"
