#!/usr/bin/env bash
# First start in an empty home: the global preferences, the first profile and
# the tutorial's copies appear, readable by the user only, and the program
# opens "myprofile", and the program starts with the desktop (its autostart
# entry), its window centred on the screen and the profile keeping that
# place. Quitting with Yes and starting again opens the same profile; a
# start-up profile that is gone gives the temporary profile, whose end of the
# session writes its data file only.
source "$(dirname "$0")/lib.sh"
startx

data="$XDG_DATA_HOME/Quillory/Orvane Standard Edition"
documents="$HOME/Documents/Quillory/Orvane Standard Edition"
profiles="$documents/Profiles"
# The profile's name in the title bar, right of the clock and left of the buttons.
name=130x24+270+2

start() {
  startorganiser "$1"
  grab "$win" "$1" "$name" || fail "$1: no picture of the main window"
}
quitwithyes() {
  grab "$win" before 460x480+0+110
  xdotool mousemove --window "$win" 442 14 click 1
  waitchange "$win" before prompt 460x480+0+110 || fail "$1: the exit button asked nothing"
  xdotool mousemove --window "$win" 265 203 click 1
  waitexit "$pid" || fail "$1: the program did not end"
  [ "$exitstatus" -eq 0 ] || fail "$1: ended with status $exitstatus"
}
mode() { stat -c %a "$1"; }

start first
# Centred on the screen (1280 by 1024) at its own size, and the first profile
# keeps that place: its preferences' last two lines.
centred() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$X" -eq $((1280 / 2 - WIDTH / 2)) ] && [ "$Y" -eq $((1024 / 2 - HEIGHT / 2)) ]
}
waituntil centred || fail "the first run's window is not centred: $(xdotool getwindowgeometry "$win" | tr -s '\n ' ' ')"
placesaved() { [ "$(tail -n 2 "$profiles/myprofile.pro" | tr -d '\r' | tr '\n' ' ')" = "$X $Y " ]; }
waituntil placesaved || fail "the first profile keeps $(tail -n 2 "$profiles/myprofile.pro" | tr -d '\r' | tr '\n' ' '), not $X $Y"
for file in "$data/Globalprefs.dat" "$profiles/myprofile.pro" "$profiles/tutorial.pro"; do
  [ -f "$file" ] || fail "the first run did not create $file"
  [ "$(mode "$file")" = 600 ] || fail "$file is $(mode "$file"), not 600"
done
# The data files come with the data writer: the shipped tutorial's tells.
if [ -f "$programdir/Profiles/tutorial.dxx" ]; then
  year=$(date +%y)
  for file in "$profiles/myprofile.d$year" "$profiles/tutorial.d$year"; do
    [ -f "$file" ] || fail "the first run did not create $file"
    [ "$(mode "$file")" = 600 ] || fail "$file is $(mode "$file"), not 600"
  done
fi
for folder in "$XDG_DATA_HOME/Quillory" "$data" "$data/Popup" "$HOME/Documents/Quillory" "$documents" "$profiles"; do
  [ "$(mode "$folder")" = 700 ] || fail "$folder is $(mode "$folder"), not 700"
done
# Every file the program made, the instance's lock included, is the user's alone.
[ -f "$XDG_RUNTIME_DIR/orvane.lock" ] || fail "no instance lock in the runtime folder"
others=$(find "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/Quillory" "$HOME/Documents/Quillory" -type f ! -perm 600)
[ -z "$others" ] || fail "files readable by others: $others"
[ "$(tr -d '\r' <"$data/Globalprefs.dat" | sed -n 4p)" = myprofile.pro ] ||
  fail "the global preferences do not name myprofile.pro"
[ "$(tr -d '\r' <"$data/Globalprefs.dat" | sed -n 1p)" = TRUE ] || fail "the first run left run at start-up off"
grep -qxF "Exec=\"$(realpath "$programdir")/Orvane\" /runbywinstartup" "$XDG_CONFIG_HOME/autostart/Orvane.desktop" ||
  fail "the first run wrote no autostart entry starting $(realpath "$programdir")/Orvane"
cp "$data/Globalprefs.dat" "$work/globalprefs"
quitwithyes "first start"

start second
samepicture first second || fail "the second start did not open myprofile"
[ ! -e "$profiles/myprofile1.pro" ] || fail "the second start ran the first run again"
cmp -s "$data/Globalprefs.dat" "$work/globalprefs" || fail "the global preferences changed"
[ "$(mode "$profiles/myprofile.pro")" = 600 ] || fail "the saved profile is $(mode "$profiles/myprofile.pro")"
quitwithyes "second start"

# The start-up profile is gone: the temporary profile, whose end of the
# session saves its data file, as any save of it does, and not its preferences.
mkdir "$work/away"
mv "$profiles"/myprofile.* "$work/away/"
start temporary
samepicture first temporary && fail "the temporary profile shows the start-up profile's name"
kill -TERM "$pid"
waitexit "$pid" || fail "the temporary profile did not end on SIGTERM"
[ "$(ls "$profiles" | grep -v '^tutorial\.' | tr '\n' ' ')" = "tempprofile.d$(date +%y) " ] ||
  fail "the temporary profile wrote: $(ls "$profiles")"
! grep -q "storage\|failed" "$data/ErrorLog.txt" 2>/dev/null || fail "a save failed: $(cat "$data/ErrorLog.txt")"
echo "the first run created the profile; later starts opened it"
