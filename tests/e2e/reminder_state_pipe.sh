#!/usr/bin/env bash
# The file that keeps what the profile's reminders did made a named pipe,
# which no one writes to. The start tells it once, in the critical box, and
# goes on as myprofile-recovered beside it; one reminder answered with OK and
# another snoozed are kept there, with no second word to the user. Exit with
# Yes saves the profile there, and the next start opens it: the snoozed
# reminder comes back once its snooze is over, the answered one does not.
# The pipe is a pipe throughout, never opened by the program.
source "$(dirname "$0")/lib.sh"
startx
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
data="$XDG_DATA_HOME/Quillory/Orvane Standard Edition"

# The first start's welcome window holds pop-ups back: start once and quit
# with Yes, so that the later starts are ordinary ones.
ORVANE_CLOCK=2026-06-15T07:30:00 startorganiser "first start"
leave

# Two reminders, at 8:50 and 8:55, saved with Yes on the way out.
ORVANE_CLOCK=2026-06-15T08:00:40 startorganiser "adding"
addreminder 8 50 "Water the plants"
addreminder 8 55 "Call the bank"
leave

pipewithwriter "$profiles/myprofile.rlg"

# 8:39:40: at 8:40 both fall inside the fifteen minutes' warning.
ORVANE_CLOCK=2026-06-15T08:39:40 startpastcriticalbox "the reminders' state that is no file"

# The first pop-up is answered with OK, the second snoozed for the daily five minutes.
waitpopup
grab "$popup" answered
xdotool mousemove --window "$popup" 413 93 click 1 # OK
waituntil popupclosed || fail "OK did not close the first pop-up"
waitpopup
grab "$popup" snoozed
samepicture answered snoozed && fail "the second pop-up showed the first reminder again"
state="$profiles/myprofile-recovered.rlg"
[ -f "$state" ] || fail "the answer was not kept beside the pipe"
before=$(md5sum <"$state")
xdotool mousemove --window "$popup" 37 93 click 1 # Snooze
waituntil popupclosed || fail "Snooze did not close the second pop-up"
changed() { [ "$(md5sum <"$state")" != "$before" ]; }
waituntil changed || fail "the snooze was not kept beside the pipe"
# The exit asks first whether to show the snoozing reminder: No, then Yes to saving.
leavesnoozing
told=$(grep -c "is no plain file" "$data/ErrorLog.txt" || true)
[ "$told" -eq 1 ] || fail "the pipe was met $told times, not once"
grep -qx "myprofile-recovered.pro"$'\r' "$data/Globalprefs.dat" || fail "the start-up profile is not the recovered one"

# 8:46: the snooze is over. The recovered profile opens with nothing to
# tell, and the snoozed reminder pops up; the answered one stays answered.
ORVANE_CLOCK=2026-06-15T08:46:00 startorganiser "the next start"
waitpopup
grab "$popup" after
samepicture answered after && fail "the reminder answered with OK popped up again"
samepicture snoozed after || fail "the pop-up after the snooze is not the snoozed reminder"
xdotool mousemove --window "$popup" 413 93 click 1
waituntil popupclosed || fail "OK did not close the snoozed reminder"
leave
pipeleftalone "$profiles/myprofile.rlg" || fail "the program opened or changed the pipe"
echo "a pipe in place of the reminders' state: told once, kept as myprofile-recovered, which the next start opened with its snooze"
