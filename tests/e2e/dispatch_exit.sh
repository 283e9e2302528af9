#!/usr/bin/env bash
# Ways out: the exit button and the File menu's "Exit" ask whether to save;
# Yes and No both end the program; SIGTERM, SIGHUP and SIGINT end it through
# the session-end save with status 0. Each takes the pop-up program's socket
# with it: none is left in the runtime folder.
source "$(dirname "$0")/lib.sh"
startx

# The window's body below the clock, which changes by itself every minute.
body=460x480+0+110
# The pop-up program's socket, there once the program has started it hidden.
popupsocket() { [ -S "$XDG_RUNTIME_DIR/orvane-popup-$pid.socket" ]; }
start() {
  startorganiser
  waituntil popupsocket || fail "the pop-up program's socket was never made"
  grab "$win" daily "$body" || fail "no picture of the main window"
}
clickat() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
}
# The exit button, and the question it asks.
askexit() {
  clickat 442 14
  waitchange "$win" daily "$1" "$body" || fail "the exit button asked nothing"
  kill -0 "$pid" 2>/dev/null || fail "the exit button ended the program without asking"
}
endsafter() {
  waitexit "$pid" || fail "$1: the program did not end"
  [ "$exitstatus" -eq 0 ] || fail "$1: ended with status $exitstatus"
  local left
  left=$(find "$XDG_RUNTIME_DIR" -name 'orvane-popup-*' -printf '%f ')
  [ -z "$left" ] || fail "$1: the pop-up's socket was left behind: $left"
}

# The exit button, then Yes.
start
askexit prompt
clickat 265 203
endsafter "exit with Yes"

# The File menu's "Exit", then No.
start
clickat 33 13
waitchange "$win" daily menu "$body" || fail "the File menu did not open"
xdotool mousemove --window "$win" 80 403
waitchange "$win" menu highlighted "$body" || fail "the File menu's Exit was not highlighted"
clickat 80 403
waitsame "$win" prompt prompt2 "$body" || fail "the File menu's Exit did not ask what the exit button asks"
kill -0 "$pid" 2>/dev/null || fail "the File menu's Exit ended the program without asking"
clickat 195 203
endsafter "exit with No"

# The end of the session, by each signal, also while the question is open.
for signal in TERM HUP INT; do
  start
  askexit question
  kill -s "$signal" "$pid"
  endsafter "SIG$signal"
done
[ ! -s "$HOME/.local/share/Quillory/Orvane Standard Edition/ErrorLog.txt" ] || fail "an error was logged"
echo "every way out ended the program"
