#!/usr/bin/env bash
# The temporary profile keeps what the user saves on it: with the start-up
# profile gone the program warns and runs on "tempprofile"; a reminder added
# there and Exit > Yes write "tempprofile.pro" and its data file, and the next
# start, the start-up profile still gone, shows the reminder again.
source "$(dirname "$0")/lib.sh"
startx

# Monday 15 June 2026, 08:00.
export ORVANE_CLOCK=2026-06-15T08:00:00
data="$XDG_DATA_HOME/Quillory/Orvane Standard Edition"
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
body=460x480+0+110
list=400x300+30+265

# The first start makes the start-up profile, which then goes away.
startorganiser "first start"
leave
mkdir "$work/away"
mv "$profiles"/myprofile.* "$work/away/"
cp "$data/Globalprefs.dat" "$work/globalprefs"

# startwarned WHAT: a start on the temporary profile, whose warning shows
# over the main window until its OK closes it.
startwarned() {
  startorganiser "$1"
  grab "$win" warned "$body" || fail "$1: no picture of the main window"
  clickat 230 203 # the warning's OK
  waitchange "$win" warned ready "$body" || fail "$1: no warning, or its OK did not close it"
}

startwarned "the start without the start-up profile"
addreminder 9 30 "Temporary note"
leave
[ -f "$profiles/tempprofile.pro" ] || fail "Yes at the exit wrote no tempprofile.pro"
[ -f "$profiles/tempprofile.d26" ] || fail "Yes at the exit wrote no tempprofile.d26"
encoded=$(printf 'Temporary note' | od -An -tu1 | tr -s ' ' '\n' | grep -v '^$' | xargs printf '%03d')
grep -q "^$encoded" "$profiles/tempprofile.d26" || fail "the data file does not hold the reminder"
cmp -s "$data/Globalprefs.dat" "$work/globalprefs" || fail "the global preferences changed"

# The start-up profile is still gone: the temporary profile again, with the reminder.
startwarned "the next start"
waitsame "$win" added again "$list" || fail "the reminder saved on the temporary profile is gone"
! grep -q "storage\|failed" "$data/ErrorLog.txt" 2>/dev/null || fail "a save failed: $(cat "$data/ErrorLog.txt")"
echo "the temporary profile saved its reminder at the exit and showed it at the next start"
