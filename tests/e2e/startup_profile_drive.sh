#!/usr/bin/env bash
# The start-up profile on a drive: its files in the profiles folder are links
# into the drive's folder. With the drive taken out (its folder renamed
# away) the start warns that the start-up profile was not found and runs on
# "tempprofile", with no word of damaged preferences and no recovered copy;
# Exit with Yes saves the temporary profile and leaves Globalprefs.dat as it
# was. With the drive back, the next start opens the user's own profile, its
# reminder there.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-06-15T09:00:00
data="$XDG_DATA_HOME/Quillory/Orvane Standard Edition"
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
body=460x480+0+110
list=400x300+30+265

startorganiser "first start"
addreminder 10 30 "Take the train"
leave
cp "$work/added.ppm" "$work/ours.ppm"

# The profile's files live on the drive; the profiles folder links to them.
drive=$work/drive
mkdir -m 700 "$drive"
for file in myprofile.pro myprofile.d26 myprofile.rlg; do
  [ -e "$profiles/$file" ] || continue
  mv "$profiles/$file" "$drive/$file"
  ln -s "$drive/$file" "$profiles/$file"
done
cp "$data/Globalprefs.dat" "$work/globalprefs"

mv "$drive" "$work/away"
startorganiser "the start with the drive out"
grab "$win" warned "$body" || fail "no picture of the main window"
clickat 230 203 # the warning's OK
waitchange "$win" warned ready "$body" || fail "no warning, or its OK did not close it"
leave
[ -f "$profiles/tempprofile.pro" ] || fail "Yes at the exit wrote no tempprofile.pro"
cmp -s "$data/Globalprefs.dat" "$work/globalprefs" || fail "the global preferences changed: $(cat "$data/Globalprefs.dat")"
ls "$profiles" | grep -q recovered && fail "a recovered copy was made: $(ls "$profiles")"
! grep -qs "Profile preferences unreadable" "$data/ErrorLog.txt" || fail "the drive's absence was taken for damage"

mv "$work/away" "$drive"
startorganiser "the start with the drive back"
waitsame "$win" ours again "$list" || fail "the user's profile, with its reminder, did not open"
leave
cmp -s "$data/Globalprefs.dat" "$work/globalprefs" || fail "the global preferences changed"
grep -q "$(code "Take the train")" "$drive/myprofile.d26" || fail "the user's profile lost its reminder"
echo "the start-up profile's drive out: not found, the temporary profile; back: the user's own profile opened"
