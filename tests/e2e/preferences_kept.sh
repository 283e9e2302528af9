#!/usr/bin/env bash
# A preference changed in the preferences dialog and accepted is kept: the
# program started again shows it ticked, and Cancel drops an edit.
source "$(dirname "$0")/lib.sh"
startx

clickat() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
body=460x480+0+110
# The "Display Military Time?" box on "Profile Preferences - General".
box=16x16+24+161
openpreferences() {
  grab "$win" plain "$body"
  clickat 32 13 # File
  waitchange "$win" plain menu "$body" || fail "$1: the File menu did not open"
  clickat 50 222 # Preferences
  waitchange "$win" menu preferences "$body" || fail "$1: the preferences did not open"
}

startorganiser first
openpreferences first
grab "$win" unticked "$box"
clickat 32 169 # Display Military Time?
waitchange "$win" unticked ticked "$box" || fail "the box did not tick"
grab "$win" edited "$body"
clickat 305 463 # Apply
waitchange "$win" edited accepted "$body" || fail "Apply did not close the preferences"

# Quit with Yes to the save question.
grab "$win" before "$body"
clickat 442 14
waitchange "$win" before prompt "$body" || fail "the exit button asked nothing"
clickat 265 203
waitexit "$pid" || fail "the program did not end"

startorganiser second
openpreferences second
grab "$win" kept "$box"
samepicture ticked kept || fail "the preference was not kept"
# An edit that is cancelled is dropped.
clickat 32 169
waitchange "$win" kept unticking "$box" || fail "the box did not untick"
grab "$win" edited "$body"
clickat 155 463 # Cancel
waitchange "$win" edited cancelled "$body" || fail "Cancel did not close the preferences"
openpreferences third
grab "$win" stillticked "$box"
samepicture ticked stillticked || fail "Cancel did not drop the edit"
echo "the accepted preference was kept, the cancelled edit dropped"
