#!/usr/bin/env bash
# The File menu's profile commands: Save Profile As writes the open profile
# under a typed name, in a sub-folder reached by a double click in the folder
# list, and keeps it open under it; Load Profile goes back up to the first
# profile's folder, where Down takes the first file's name, and a double
# click on its row brings it back; both profiles' files stay.
source "$(dirname "$0")/lib.sh"
startx
export ORVANE_CLOCK=2026-12-14T09:00:00
profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
mkdir -p "$profiles/travel"

startorganiser
clickat() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
body=460x480+0+110
name=100x20+300+2 # the open profile's name in the title bar
grab "$win" firstname "$name"
filemenu() {
  grab "$win" plain "$body"
  clickat "$win" 32 13
  waitchange "$win" plain menu "$body" || fail "the File menu did not open"
  clickat "$win" 50 "$1"
}
selectorgone() { ! xdotool search --onlyvisible --name "^Select File\$" >/dev/null 2>&1; }
# The folder list's rows, 15 pixels apart: Home, Documents, Quillory,
# "Orvane Standard Edition", Profiles, then its sub-folder "travel".
folderrow() { echo $((67 + 15 * $1)); }
filerowx=235
lists=330x160+38+60

# Save Profile As "Second" into "travel": the name is typed over the open profile's name.
filemenu 114
selector=$(waitwindow "Select File") || fail "Save Profile As opened no window"
waitdrawn "$selector" || fail "the file selector was never drawn"
grab "$selector" profilesfolder "$lists"
xdotool mousemove --window "$selector" 60 "$(folderrow 5)" click --repeat 2 --delay 80 1
waitchange "$selector" profilesfolder travelfolder "$lists" || fail "the double click did not open the sub-folder"
typeselectorname "$selector" Second
waituntil selectorgone || fail "Enter did not save the profile under the new name"
waitchange "$win" firstname secondname "$name" || fail "the main window does not name the new profile"
for file in travel/second.pro travel/second.d26 myprofile.pro; do
  [ -e "$profiles/$file" ] || fail "$file is missing after Save Profile As"
done
[ -e "$profiles/second.pro" ] && fail "second.pro was saved beside the first profile, not in travel"

# Load Profile opens on "travel"; a double click on "Profiles" goes back up,
# where the first file row is myprofile.pro; a double click loads it.
filemenu 78
selector=$(waitwindow "Select File") || fail "Load Profile opened no window"
waitdrawn "$selector" || fail "the file selector was never drawn"
grab "$selector" intravel "$lists"
xdotool mousemove --window "$selector" 60 "$(folderrow 4)" click --repeat 2 --delay 80 1
waitchange "$selector" intravel backup "$lists" || fail "the double click did not go back up"
# The name is still the open profile's, not listed here; Down takes the first row.
namefield=344x18+38+230
grab "$selector" beforedown "$namefield"
xdotool key --window "$selector" Down
waitchange "$selector" beforedown afterdown "$namefield" || fail "Down did not put the first file's name into the name field"
xdotool mousemove --window "$selector" "$filerowx" 67 click --repeat 2 --delay 80 1
waituntil selectorgone || fail "the double click did not load the profile"

# The first profile is open again, and each kept its own files.
waitsame "$win" firstname nameafter "$name" || fail "the main window does not name the first profile again"
for file in travel/second.pro travel/second.d26 myprofile.pro; do
  [ -e "$profiles/$file" ] || fail "$file is missing after Load Profile"
done
echo "Save Profile As wrote travel/second.pro and kept it open; Load Profile brought myprofile.pro back"
