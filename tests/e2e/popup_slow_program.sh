#!/usr/bin/env bash
# A pop-up program slow to start, as on a loaded machine: the first one takes
# 40 seconds before it runs, far past the 10 seconds a pop-up waits for its
# "ready". The reminder it should have shown is not lost: the failure is
# logged, the reminder waits in the log and pops up once the program is
# there; the next reminder pops up after it; each pops up once.
source "$(dirname "$0")/lib.sh"
startx

# The program folder as built, with a stand-in pop-up program that sleeps
# once (when told to by the file slowonce) before it runs the real one.
slowdir=$work/slow
cp -rl "$programdir" "$slowdir" 2>/dev/null || cp -r "$programdir" "$slowdir"
rm "$slowdir/Popup/Popup"
cat >"$slowdir/Popup/Popup" <<EOF
#!/bin/sh
if [ -e '$work/slowonce' ]; then rm -f '$work/slowonce'; sleep 40; fi
exec '$programdir/Popup/Popup' "\$@"
EOF
chmod 700 "$slowdir/Popup/Popup"
realprogramdir=$programdir
programdir=$slowdir

datafolder="$HOME/.local/share/Quillory/Orvane Standard Edition"
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
# The first start's welcome window holds pop-ups back: start once and leave.
ORVANE_CLOCK=2027-06-15T07:30:00 startorganiser "first start"
programdir=$realprogramdir leave

# Two reminders, at 8:01 and 8:03, saved on the way out.
ORVANE_CLOCK=2027-06-15T07:40:00 startorganiser "adding"
adddaily() {
  local list=400x300+30+265
  grab "$win" beforeadd "$list"
  typeover 195 218 8
  typeover 244 218 "$1"
  clickat 190 238
  xdotool type --delay 50 "$2"
  xdotool key Return
  waitchange "$win" beforeadd added "$list" || fail "Enter added nothing to today's list"
}
adddaily 01 "Water the plants"
adddaily 03 "Call the bank"
programdir=$realprogramdir leave

# Started 20 seconds before the first is due, with the slow program: the
# program started ahead of the first pop-up is the slow one. Both reminders
# are within a daily reminder's quarter of an hour ahead, so both are due at
# once: the first pops up when the program is there, the second on its OK.
touch "$work/slowonce"
ORVANE_CLOCK=2027-06-15T08:00:40 startorganiser "slow pop-up program"
answerpopup "the reminder the slow program was late for" next
cp "$work/popupasked.ppm" "$work/first.ppm"
slept() { [ ! -e "$work/slowonce" ]; }
slept || fail "the slow stand-in was never started"
grep -q "Popup program did not answer" "$datafolder/ErrorLog.txt" ||
  fail "the pop-up did not wait for the slow program: $(cat "$datafolder/ErrorLog.txt" 2>/dev/null)"

answerpopup "the second reminder"
cp "$work/popupasked.ppm" "$work/second.ppm"
samepicture first second && fail "the second pop-up showed the first reminder again"

nomorepopups "after the two"
programdir=$realprogramdir leave
# Both are saved as reminded (the fourth line of a daily record).
remindedcount=$(awk '/^CATEGORY=DAILY/{on=1;next} /^END/{on=0} on' "$profiles/myprofile.d27" | tr -d '\r' |
  awk 'NR%10==4' | grep -c TRUE || true)
[ "$remindedcount" -eq 2 ] || fail "$remindedcount of the two reminders are saved as reminded"
echo "the reminder the slow pop-up program was late for popped up once it was there, and the next after it"
