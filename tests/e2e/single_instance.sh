#!/usr/bin/env bash
# The organiser starts and maps its main window; a second start hands over to
# the first without opening the display, ends with status 0, and the first
# comes to the front and stays. The hand-over socket goes with the first.
# A runtime folder that others may write to is not used: another user's copy
# there does not stop ours.
source "$(dirname "$0")/lib.sh"
startx

"$programdir/Orvane" &
first=$!
pids+=("$first")
win=$(waitwindow Orvane) || fail "main window never mapped"
waitdrawn "$win" || fail "main window never drawn"
socket=$XDG_RUNTIME_DIR/orvane.socket
[ -S "$socket" ] || fail "the first start does not listen at $socket"

# A window of another program over the main window: the hand-over must raise
# the main window above it.
xmessage -geometry +0+0 "over the organiser" &
pids+=("$!")
cover=$(waitwindow xmessage) || fail "no window to cover the organiser"
# above WINDOW OTHER: the window is stacked above the other (the server lists the top first).
above() {
  local order
  order=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p')
  [ "$(grep -n -x "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1)" -lt \
    "$(grep -n -x "$(printf '0x%x' "$2")" <<<"$order" | cut -d: -f1)" ]
}
above "$cover" "$win" || fail "the other window did not open above the organiser"

# Without a display a start that made the application would fail at once.
env -u DISPLAY "$programdir/Orvane" &
second=$!
waitexit "$second" || fail "second start did not end"
[ "$exitstatus" -eq 0 ] || fail "second start ended with status $exitstatus"
waituntil above "$win" "$cover" || fail "the first copy did not come to the front"
kill -0 "$first" 2>/dev/null || fail "first copy ended"
[ "$(xdotool search --onlyvisible --name '^Orvane$' | wc -l)" -eq 1 ] || fail "more than one main window"

kill "$first"
waitexit "$first" || fail "the first copy did not end"
[ ! -e "$socket" ] || fail "the socket was left behind"
[ ! -e "$XDG_RUNTIME_DIR/orvane.lock" ] || fail "the lock was left behind"

# A runtime folder everyone may write to, as "/tmp" is: an earlier start there
# (standing for another user's, with its own home and temp folders) and ours
# each keep to a folder of their own, so both run.
shared=$work/shared
mkdir -m 1777 "$shared"
mainwindows() { [ "$(xdotool search --onlyvisible --name '^Orvane$' | wc -l)" -eq "$1" ]; }
running=0
for user in other ours; do
  mkdir -p "$work/$user/home" "$work/$user/tmp"
  XDG_RUNTIME_DIR=$shared HOME=$work/$user/home TMPDIR=$work/$user/tmp \
    XDG_DATA_HOME=$work/$user/home/.local/share XDG_CONFIG_HOME=$work/$user/home/.config \
    "$programdir/Orvane" &
  pids+=("$!")
  running=$((running + 1))
  waituntil mainwindows "$running" || fail "the start as '$user' did not map its window"
  [ -z "$(ls -A "$shared")" ] || fail "a start put $(ls -A "$shared") in a folder others may write to"
  [ -S "$work/$user/tmp/orvane-$(id -u)/orvane.socket" ] || fail "the start as '$user' does not listen in its own folder"
done
echo "second start handed over without the display; a shared runtime folder was passed over"
