#!/usr/bin/env bash
# A due reminder sounds through the sound player program, never inside the
# organiser: the pop-up maps, the organiser starts the player on the profile's
# sound with the file's path as its argument, the player ends by itself (the
# sound played, or at once on a machine without audio output), the organiser
# reaps it, and the organiser never maps the audio libraries. The program
# folder is this build's, with a player that notes its start and its end
# before and after running the real one.
source "$(dirname "$0")/lib.sh"
startx

notingplayer

# The first start shows its welcome window: start once and leave with Yes,
# so that the second start is an ordinary one.
export ORVANE_CLOCK=2026-06-15T07:30:00
startorganiser "the first start"
leave

export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser
remindersounds 8 10 "Ring the bell"

# The profile's sound for a reminder, given to the player as its own argument.
[ "$(sed -n 1p "$notes.started")" = runbyorvane ] || fail "the player was started as: $(cat "$notes.started")"
[ "$(sed -n 2p "$notes.started")" = "$programdir/Sounds/messenger.wav" ] ||
  fail "the player was given $(sed -n 2p "$notes.started")"
[ "$(wc -l <"$notes.started")" -eq 2 ] || fail "the player was given more: $(cat "$notes.started")"

# It ends by itself: played (0) or no audio output here (3).
waituntil ended || fail "the sound player did not end by itself"
status=$(cat "$notes.ended")
[ "$status" = 0 ] || [ "$status" = 3 ] || fail "the sound player ended with status $status"
# Reaped: no child of the organiser is left but the pop-up program.
onlypopup() { [ -z "$(ps --ppid "$pid" -o comm= | grep -v '^Popup$' || true)" ]; }
waituntil onlypopup || fail "the organiser left children behind: $(ps --ppid "$pid" -o pid=,stat=,comm=)"
! grep -qE 'libQt6Multimedia|libpulse' "/proc/$pid/maps" || fail "the organiser mapped the audio libraries"

answerpopup "the reminder"
leave
echo "the reminder sounded through the player, which ended and was reaped"
