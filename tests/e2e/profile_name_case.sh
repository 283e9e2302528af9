#!/usr/bin/env bash
# A name typed into the file selector and kept by Esc keeps its capitals:
# File, Save Profile As, "X.PRO" typed and Esc ends the typing, the selector
# staying open; a second Esc closes it as Cancel, saving nothing. Typed again
# and kept by Esc, OK saves it as "X.PRO.pro" (".pro" added, as the name does
# not end in it in small letters), never as "x.pro".
# A right press chooses a file's row as a left one does: File, Load Profile,
# a right press on "myprofile.pro" puts its name into the name field, and OK
# loads it (the title names it as at the start).
# A profile whose file name has capitals is loaded by its own name: File,
# Load Profile, a double click on "Work.pro" opens it (the title names it),
# and its save at the exit writes "Work.pro" anew (a new file in its place),
# never a "work.pro" beside it.
# A double click on the file list's down arrow is two presses: it scrolls two
# rows.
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
# filemenu Y WHAT: the File menu's item at that height opens the file selector ($selector).
filemenu() {
  grab "$win" plain "$body"
  clickat 32 13
  waitchange "$win" plain menu "$body" || fail "the File menu did not open"
  clickat 50 "$1"
  selector=$(waitwindow "Select File") || fail "$2 opened no window"
  waitdrawn "$selector" || fail "the file selector was never drawn"
}
selectorgone() { ! xdotool search --onlyvisible --name "^Select File\$" >/dev/null 2>&1; }
selectorshown() { ! selectorgone; }
namefield=344x18+38+230
# typeandescape: "X.PRO" typed over the name, and Esc; the window's own
# drawing of the field takes the edit box's place, the selector still open.
typeandescape() {
  grab "$selector" unfocused "$namefield"
  xdotool mousemove --window "$selector" 60 238 click 1
  waitchange "$selector" unfocused focused "$namefield" || fail "the name field did not take the keys"
  # Typed as a keyboard types (a key sent to the window drops its Shift).
  xdotool key ctrl+a
  xdotool type --delay 50 X.PRO
  waitsteady "$selector" typed "$namefield" || fail "the name field never stood still"
  xdotool key Escape
  # The field drawn anew, or the selector closed (which it must not).
  escanswered() { selectorgone || { grab "$selector" escaped "$namefield" && ! samepicture typed escaped; }; }
  waituntil escanswered || fail "Esc did not end the typing in the name field"
  selectorshown || fail "Esc in the name field closed the file selector"
}

filemenu 114 "Save Profile As"
typeandescape
xdotool key Escape
waituntil selectorgone || fail "a second Esc did not close the file selector"
ls "$profiles" | grep -qi '^x\.' && fail "Esc saved a profile"

filemenu 114 "Save Profile As"
typeandescape
eval "$(xdotool getwindowgeometry --shell "$selector")"
xdotool mousemove --window "$selector" $((WIDTH / 2 + 65)) $((HEIGHT - 30)) click 1 # OK
waituntil selectorgone || fail "OK did not save the name kept by Esc"
for file in X.PRO.pro X.PRO.d26; do
  [ -e "$profiles/$file" ] || fail "$file was not written: $(ls "$profiles" | tr '\n' ' ')"
done
[ ! -e "$profiles/x.pro" ] || fail "the name kept by Esc was put in small letters"
waitchange "$win" firstname xname "$name" || fail "the main window does not name X.PRO"

filemenu 78 "Load Profile"
# The file rows in order of their bytes: "Work.pro", "X.PRO.pro", "myprofile.pro".
grab "$selector" loadname "$namefield"
xdotool mousemove --window "$selector" 235 97 click 3
waitchange "$selector" loadname rightpressed "$namefield" || fail "a right press on myprofile.pro left the name field as it was"
eval "$(xdotool getwindowgeometry --shell "$selector")"
xdotool mousemove --window "$selector" $((WIDTH / 2 + 65)) $((HEIGHT - 30)) click 1 # OK
waituntil selectorgone || fail "OK did not load the profile a right press chose"
waitsame "$win" firstname rightloaded "$name" || fail "the right-pressed myprofile.pro was not loaded"

filemenu 78 "Load Profile"
# "Work.pro" comes first.
xdotool mousemove --window "$selector" 235 67 click --repeat 2 --delay 80 1
waituntil selectorgone || fail "the double click on Work.pro did not load it"
waitchange "$win" firstname workname "$name" || fail "the main window does not name Work"
# The second press of a quick double press is a press too: a double click on
# the file list's down arrow scrolls it two rows, so that one press on the up
# arrow then shows what one press on the down arrow showed.
for k in 01 02 03 04 05 06 07 08 09 10; do cp "$profiles/myprofile.pro" "$profiles/z$k.pro"; done
filemenu 78 "Load Profile"
files=150x155+213+60
grab "$selector" top "$files"
xdotool mousemove --window "$selector" 372 212 click 1 # the down arrow
waitchange "$selector" top onedown "$files" || fail "the file list's down arrow did not scroll it"
xdotool mousemove --window "$selector" 372 68 click 1 # the up arrow
waitsame "$selector" top backup "$files" || fail "the file list's up arrow did not scroll it back"
xdotool mousemove --window "$selector" 372 212 click --repeat 2 --delay 80 1
waitchange "$selector" top doubled "$files" || fail "the double click on the down arrow did not scroll"
xdotool mousemove --window "$selector" 372 68 click 1
waitsame "$selector" onedown twodownoneup "$files" || fail "a double click on the down arrow scrolled one row only"
xdotool key Escape
waituntil selectorgone || fail "Esc did not close the file selector"
rm -f "$profiles"/z??.pro
before=$(stat -c %i "$profiles/Work.pro")
leave
[ "$(stat -c %i "$profiles/Work.pro")" != "$before" ] || fail "the exit's save did not write Work.pro"
[ ! -e "$profiles/work.pro" ] || fail "a work.pro was written beside Work.pro"
echo "X.PRO kept by Esc was saved as X.PRO.pro; a right press chose myprofile.pro for OK; Work.pro was loaded by its own name and saved under it; a double click on the down arrow scrolled two rows"
