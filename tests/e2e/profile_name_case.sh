#!/usr/bin/env bash
# A profile whose file name has capitals is loaded by its own name: File,
# Load Profile, a double click on "Work.pro" opens it (the title names it),
# and its save at the exit writes "Work.pro" anew (a new file in its place),
# never a "work.pro" beside it.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-12-14T09:00:00
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"

startorganiser first
cp "$profiles/myprofile.pro" "$profiles/Work.pro"
cp "$profiles/myprofile.d26" "$profiles/Work.d26"
name=100x20+300+2 # the open profile's name in the title bar
grab "$win" firstname "$name"
body=460x480+0+110
grab "$win" plain "$body"
clickat 32 13
waitchange "$win" plain menu "$body" || fail "the File menu did not open"
clickat 50 78 # Load Profile
selector=$(waitwindow "Select File") || fail "Load Profile opened no window"
waitdrawn "$selector" || fail "the file selector was never drawn"
selectorgone() { ! xdotool search --onlyvisible --name "^Select File\$" >/dev/null 2>&1; }
# The file rows in order of their bytes: "Work.pro" comes first.
xdotool mousemove --window "$selector" 235 67 click --repeat 2 --delay 80 1
waituntil selectorgone || fail "the double click on Work.pro did not load it"
waitchange "$win" firstname workname "$name" || fail "the main window does not name Work"
before=$(stat -c %i "$profiles/Work.pro")
leave
[ "$(stat -c %i "$profiles/Work.pro")" != "$before" ] || fail "the exit's save did not write Work.pro"
[ ! -e "$profiles/work.pro" ] || fail "a work.pro was written beside Work.pro"
echo "Work.pro was loaded by its own name and saved under it"
