#!/usr/bin/env bash
# Globalprefs.dat a link into a folder others can write to, which is read but
# never written, and the start-up profile's preferences file damaged text.
# The first start tells the unreadable preferences and goes on as
# myprofile-recovered; its save cannot name that profile in the global
# preferences, which is told once and logged. Each later start goes on with
# the recovered profile the last run saved, not a new copy of the old files,
# also once the preferences file has become a named pipe: a reminder added in
# each of three runs is there at the fourth start. A preference applied
# saves the profile and tells only that the global preferences were not.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-06-15T09:00:00
data="$XDG_DATA_HOME/Quillory/Orvane Standard Edition"
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
body=460x480+0+110
list=400x300+30+265
messagebox=400x75+30+150

startorganiser "first start"
leave
shared=$work/shared
mkdir -m 777 "$shared"
mv "$data/Globalprefs.dat" "$shared/Globalprefs.dat"
ln -s "$shared/Globalprefs.dat" "$data/Globalprefs.dat"
cp "$shared/Globalprefs.dat" "$work/globalprefs"
printf 'garbage\r\nnot a profile\r\n' >"$profiles/myprofile.pro"
cp "$profiles/myprofile.pro" "$work/damaged"
refusals() { grep -c "Unable to save the global preferences" "$data/ErrorLog.txt" 2>/dev/null || true; }

startpastcriticalbox "the damaged preferences"
addreminder 10 15 "First errand"
filemenu 96 # Save Profile
# Told by the next tick of the clock, in a box over the window as it was.
boxshown() {
  grab "$win" told "$body" && ! samepicture plain told && ! samepicture menu told &&
    grab "$win" toldnext "$body" && samepicture told toldnext
}
waituntil boxshown || fail "the refused write was not told"
grab "$win" refusedbox "$messagebox"
[ "$(refusals)" -eq 1 ] || fail "the refused write was logged $(refusals) times, not once"
clickat 230 203 # the box's OK
waitsame "$win" plain answered "$body" || fail "the box's OK did not close it"
leave

startorganiser "the second start"
waitsame "$win" added shown "$list" || fail "the second start did not open the recovered profile the last run saved"
# "Display Military Time?" ticked and applied: the profile is saved, and only
# the global preferences are told as not saved, in the box the first run told.
grab "$win" plain "$body"
clickat 32 13 # File
waitchange "$win" plain menu "$body" || fail "the File menu did not open"
clickat 50 222 # Preferences
waitchange "$win" menu preferences "$body" || fail "the preferences did not open"
grab "$win" unticked 16x16+24+161
clickat 32 169 # Display Military Time?
waitchange "$win" unticked ticked 16x16+24+161 || fail "the box did not tick"
logged=$(refusals)
clickat 305 463 # Apply
waitsame "$win" refusedbox applied "$messagebox" || fail "Apply told something else than the refused global preferences"
[ "$(sed -n 6p "$profiles/myprofile-recovered.pro")" = $'TRUE\r' ] || fail "Apply did not save the profile"
[ "$(refusals)" -eq $((logged + 1)) ] || fail "the refused write at Apply was not logged"
clickat 230 203 # the box's OK
waitchange "$win" applied answered "$messagebox" || fail "the box's OK did not close it"
addreminder 10 30 "Second errand"
leave

pipewithwriter "$profiles/myprofile.pro"
startorganiser "the third start"
waitsame "$win" added shown "$list" || fail "the third start did not open the recovered profile the last run saved"
addreminder 10 45 "Third errand"
leave

startorganiser "the last start"
waitsame "$win" added shown "$list" || fail "the last start does not show the three reminders"
leave
for text in "First errand" "Second errand" "Third errand"; do
  grep -q "$(code "$text")" "$profiles/myprofile-recovered.d26" || fail "$text is not in the recovered profile"
done
ls "$profiles" | grep -q "recovered2" && fail "a second copy was recovered: $(ls "$profiles")"
cmp -s "$shared/Globalprefs.dat" "$work/globalprefs" || fail "the global preferences in the shared folder changed"
pipeleftalone "$profiles/myprofile.pro" || fail "the program opened or changed the pipe"
echo "Globalprefs.dat unwritable: told once a run, a preference applied told as such, and each start went on" \
  "with the recovered profile the last run saved"
