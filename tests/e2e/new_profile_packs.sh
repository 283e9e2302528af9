#!/usr/bin/env bash
# A new profile starts with the default event pack: File > New Profile, a
# name typed and Enter open the new profile, whose data file names
# "International Days" and whose month view shows that pack's day.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-12-14T09:00:00
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"

startorganiser
body=460x480+0+110
name=100x20+300+2 # the open profile's name in the title bar
grab "$win" firstname "$name"

# File, New Profile: the name typed over the open profile's, then Enter.
filemenu 60
selector=$(waitwindow "Select File") || fail "New Profile opened no window"
waitdrawn "$selector" || fail "the file selector was never drawn"
typeselectorname "$selector" fresh
selectorgone() { ! xdotool search --onlyvisible --name "^Select File\$" >/dev/null 2>&1; }
waituntil selectorgone || fail "Enter did not make the new profile"
waitchange "$win" firstname freshname "$name" || fail "the main window does not name the new profile"

[ -f "$profiles/fresh.pro" ] || fail "the new profile has no preferences file"
encoded=$(printf 'International Days' | od -An -tu1 | tr -s ' ' '\n' | grep -v '^$' | xargs printf '%03d')
grep -q "^$encoded" "$profiles/fresh.d26" || fail "the new profile's data file names no International Days"

# The month view of December: 10 December is Human Rights Day, 17 December has no note.
grab "$win" daily 460x400+0+110
clickat 93 91
waitchange "$win" daily month 460x400+0+110 || fail "the month view did not open"
grab "$win" blankday 58x56+201+338
grab "$win" tenth 58x56+201+260
samepicture blankday tenth && fail "the new profile shows no International Days note on 10 December"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "a new profile started with International Days installed and on its calendar"
