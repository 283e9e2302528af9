#!/usr/bin/env bash
# The start-up profile's preferences file a named pipe, and Globalprefs.dat
# a link into a folder others can write to, which is read but never written.
# The first start tells the unreadable preferences and goes on as
# myprofile-recovered; its save cannot name that profile in the global
# preferences, which is told once and logged. Each later start goes on with
# the recovered profile the last run saved, not a new copy of the old files:
# a reminder added in each of three runs is there at the fourth start.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-06-15T09:00:00
data="$XDG_DATA_HOME/Quillory/Orvane Standard Edition"
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
body=460x480+0+110
list=400x300+30+265

startorganiser "first start"
leave
shared=$work/shared
mkdir -m 777 "$shared"
mv "$data/Globalprefs.dat" "$shared/Globalprefs.dat"
ln -s "$shared/Globalprefs.dat" "$data/Globalprefs.dat"
cp "$shared/Globalprefs.dat" "$work/globalprefs"
pipewithwriter "$profiles/myprofile.pro"
refusals() { grep -c "Unable to save the global preferences" "$data/ErrorLog.txt" 2>/dev/null || true; }

startpastcriticalbox "the unreadable preferences"
addreminder 10 15 "First errand"
filemenu 96 # Save Profile
# Told by the next tick of the clock, in a box over the window as it was.
boxshown() {
  grab "$win" told "$body" && ! samepicture plain told && ! samepicture menu told &&
    grab "$win" toldnext "$body" && samepicture told toldnext
}
waituntil boxshown || fail "the refused write was not told"
[ "$(refusals)" -eq 1 ] || fail "the refused write was logged $(refusals) times, not once"
clickat 230 203 # the box's OK
waitsame "$win" plain answered "$body" || fail "the box's OK did not close it"
leave

for round in second third; do
  startorganiser "the $round start"
  waitsame "$win" added shown "$list" || fail "the $round start did not open the recovered profile the last run saved"
  case $round in
    second) addreminder 10 30 "Second errand" ;;
    third) addreminder 10 45 "Third errand" ;;
  esac
  leave
done

startorganiser "the last start"
waitsame "$win" added shown "$list" || fail "the last start does not show the three reminders"
leave
for text in "First errand" "Second errand" "Third errand"; do
  grep -q "$(code "$text")" "$profiles/myprofile-recovered.d26" || fail "$text is not in the recovered profile"
done
ls "$profiles" | grep -q "recovered2" && fail "a second copy was recovered: $(ls "$profiles")"
cmp -s "$shared/Globalprefs.dat" "$work/globalprefs" || fail "the global preferences in the shared folder changed"
pipeleftalone "$profiles/myprofile.pro" || fail "the program opened or changed the pipe"
echo "Globalprefs.dat unwritable: told once, and each start went on with the recovered profile the last run saved"
