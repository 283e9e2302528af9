#!/usr/bin/env bash
# A quit signal while the start stands at one of its boxes (damaged
# preferences, a damaged data file, a profile skin that cannot be used, with
# and without a password, the new year's question, the unlock window), once or
# twice in a row, ends the program and leaves every file byte for byte as it
# was: nothing of the profile was the user's yet to save. Unlocked, the
# profile is the user's, and the signal saves it.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-06-15T09:00:00
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
ours=(.local/share/Quillory Documents/Quillory)

# The profile: one reminder, saved.
startorganiser "first start"
addreminder 9 30 "Renew the passport"
leave
expect 1 d26 "Renew the passport" "the first start"
mkdir "$work/pristine"
(cd "$HOME" && cp -a --parents "${ours[@]}" "$work/pristine/")

# files: every file and folder of ours, with its size, mode and contents.
files() (
  cd "$HOME"
  find "${ours[@]}" -printf '%p %s %m\n' | sort
  find "${ours[@]}" -type f -exec sha256sum {} + | sort
)
saved=$work/pristine/Documents/Quillory/Orvane\ Standard\ Edition/Profiles
# line N TEXT: line N of the profile's preferences holds TEXT, as the file writes it.
line() { sed -i "$1s/.*/$(code "$2")\r/" "$profiles/myprofile.pro"; }
# A hint that is not written as the file writes text: the file cannot be read.
damagepreferences() { sed -i '3s/.*/damaged\r/' "$profiles/myprofile.pro"; }
# A file cut short cannot be read.
damagedata() { head -c 300 "$saved/myprofile.d26" >"$profiles/myprofile.d26"; }
unusableskin() { line 4 Nowhere; }
password() { line 2 s3cret; }
unusableskinandpassword() {
  unusableskin
  password
}
nothing() { :; }

# startat SETUP CLOCK BOX: the profile as it was saved, changed by SETUP, is
# started on CLOCK (sets $pid) until the window BOX stands.
startat() {
  rm -rf "$HOME/.local/share/Quillory" "$HOME/Documents/Quillory"
  (cd "$work/pristine" && cp -a --parents "${ours[@]}" "$HOME/")
  "$1"
  ORVANE_CLOCK=$2 "$programdir/Orvane" &
  pid=$!
  pids+=("$pid")
  waitwindow "$3" >/dev/null || fail "$1: no \"$3\""
}

# signalled SETUP CLOCK BOX SIGNALS: while BOX stands, SIGNALS SIGTERMs in a
# row end the program, and every file of ours is as it was when the box came.
signalled() {
  local what="$1, $4 signal(s)"
  startat "$1" "$2" "$3"
  files >"$work/before"
  for _ in $(seq "$4"); do kill -TERM "$pid" 2>/dev/null || true; done
  waitexit "$pid" || fail "$what: the program did not end"
  [ "$exitstatus" -eq 0 ] || fail "$what: ended with status $exitstatus"
  files >"$work/after"
  diff "$work/before" "$work/after" >&2 || fail "$what: a file changed"
}

log="$HOME/.local/share/Quillory/Orvane Standard Edition/ErrorLog.txt"
for signals in 1 2; do
  signalled damagepreferences 2026-06-15T09:00:00 "Orvane Critical Error" "$signals"
  # The log tells where the profile goes on, and claims no save that was not made.
  grep -q "myprofile.pro kept, the profile goes on as myprofile-recovered.pro" "$log" ||
    fail "the log does not say where the profile goes on"
  ! grep -q "saved" "$log" || fail "the log claims a save that was not made: $(cat "$log")"
  signalled damagedata 2026-06-15T09:00:00 "Orvane Critical Error" "$signals"
  signalled unusableskin 2026-06-15T09:00:00 "Orvane Critical Error" "$signals"
  signalled unusableskinandpassword 2026-06-15T09:00:00 "Orvane Critical Error" "$signals"
  signalled nothing 2027-01-04T09:00:00 "New Year" "$signals"
  signalled password 2026-06-15T09:00:00 Unlock "$signals"
done
echo "a signal at each box of the start left every file as it was"

# Unlocked, the profile is the user's: the signal saves it, the old clear
# password now as its hash.
startat password 2026-06-15T09:00:00 Unlock
unlock=$(waitwindow Unlock)
waitdrawn "$unlock" || fail "the unlock window was never drawn"
xdotool windowfocus --sync "$unlock"
xdotool type --delay 30 "s3cret"
xdotool key Return
unlocked() { ! xdotool search --onlyvisible --name '^Unlock$' >/dev/null 2>&1; }
waituntil unlocked || fail "the right password did not open the profile"
kill -TERM "$pid"
waitexit "$pid" || fail "the program did not end after the unlock"
passwordline() { tr -d '\r' <"$profiles/myprofile.pro" | sed -n 2p; }
[ -n "$(passwordline)" ] && [ "$(passwordline)" != "$(code s3cret)" ] ||
  fail "the signal after the unlock did not save the profile"
expect 1 d26 "Renew the passport" "the save after the unlock"
echo "unlocked, the profile was saved by the signal"
