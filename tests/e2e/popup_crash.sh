#!/usr/bin/env bash
# A crash after one reminder was answered with OK and another snoozed: the
# program is killed (kill -9) right after the snooze, with nothing saved on
# the way out. Started again, the answered one does not pop up again and the
# snoozed one pops up when its snooze ends, not at once.
source "$(dirname "$0")/lib.sh"
startx

clickat() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
}
popupvisible() { xdotool search --onlyvisible --name '^popup$' >/dev/null 2>&1; }
popupgone() { ! popupvisible; }
exitwithyes() {
  grab "$win" before "$body"
  clickat 442 14
  waitchange "$win" before prompt "$body" || fail "$1: the exit button asked nothing"
  clickat 265 203
  waitexit "$pid" || fail "$1: the program did not end"
}
body=460x480+0+110
list=400x300+30+265

# The first start's welcome window holds pop-ups back: start once and quit
# with Yes, so that the later starts are ordinary ones.
ORVANE_CLOCK=2026-06-15T07:30:00 startorganiser "first start"
exitwithyes "first start"

# Two reminders, at 8:50 and 8:55, saved with Yes on the way out.
ORVANE_CLOCK=2026-06-15T08:00:40 startorganiser "adding"
# The hour and minutes keep the last reminder's values: emptied before typing.
typeinto() {
  clickat "$1" "$2"
  xdotool key --delay 30 End BackSpace BackSpace BackSpace
  xdotool type --delay 50 "$3"
}
adddaily() {
  grab "$win" beforeadd "$list"
  typeinto 195 218 "8" # the hour
  typeinto 244 218 "$1" # the minutes
  clickat 190 238 # the text
  xdotool type --delay 50 "$2"
  xdotool key Return
  waitchange "$win" beforeadd added "$list" || fail "Enter added nothing to today's list"
}
adddaily 50 "Water the plants"
adddaily 55 "Call the bank"
exitwithyes "adding"

# 8:39:40: at 8:40 both fall inside the fifteen minutes' warning. The first
# pop-up is answered with OK, the second snoozed for the daily five minutes.
ORVANE_CLOCK=2026-06-15T08:39:40 startorganiser "answering"
hangseconds=120
popup=$(waitwindow popup) || fail "the first pop-up never mapped"
hangseconds=60
waitdrawn "$popup" || fail "the first pop-up never drew its picture"
grab "$popup" answered
xdotool mousemove --window "$popup" 413 93 click 1
waituntil popupgone || fail "OK did not close the first pop-up"
popup=$(waitwindow popup) || fail "the second pop-up never mapped"
waitdrawn "$popup" || fail "the second pop-up never drew its picture"
grab "$popup" snoozed
samepicture answered snoozed && fail "the second pop-up showed the first reminder again"
state=$(find "$HOME/Documents" -name 'myprofile.rlg' | head -1)
[ -n "$state" ] || fail "the answer was not kept on disk"
before=$(md5sum <"$state")
xdotool mousemove --window "$popup" 37 93 click 1 # Snooze
waituntil popupgone || fail "Snooze did not close the second pop-up"
changed() { [ "$(md5sum <"$state")" != "$before" ]; }
waituntil changed || fail "the snooze was not kept on disk"
kill -KILL "$pid"
waitexit "$pid" || fail "the killed program did not end"

# Started again at 8:44:30, before the snooze ends at 8:45: nothing pops up
# at the start; the first pop-up is the snoozed reminder, once its time comes.
launched=$SECONDS
ORVANE_CLOCK=2026-06-15T08:44:30 startorganiser "after the crash"
hangseconds=120
popup=$(waitwindow popup) || fail "the snoozed reminder never came back"
hangseconds=60
waitdrawn "$popup" || fail "the pop-up never drew its picture"
waited=$((SECONDS - launched))
[ "$waited" -ge 20 ] || fail "a pop-up came $waited seconds after the start, before the snooze ended"
grab "$popup" after
samepicture answered after && fail "the reminder answered with OK popped up again"
samepicture snoozed after || fail "the pop-up after the snooze is not the snoozed reminder"
xdotool mousemove --window "$popup" 413 93 click 1
waituntil popupgone || fail "OK did not close the snoozed reminder"
exitwithyes "after the crash"
echo "after a crash the answered reminder stayed answered and the snooze ended at its time"
