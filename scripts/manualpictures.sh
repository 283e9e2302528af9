#!/usr/bin/env bash
# Takes the user manual's pictures of the program at work: the real program of
# a build, driven under a private Xvfb as a user drives it, on the tutorial
# profile's week in January. Writes assets/manual/pictures/*.png, which the
# manual shows; run it again when a window the manual shows changes, and
# check the pictures in with the change.
# Usage: scripts/manualpictures.sh [BUILD_FOLDER]   (default: build, as ./run.sh builds it)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=$root/assets/manual/pictures
mkdir -p "$out"
# The end-to-end steps: a private X server, a fresh home, waiting for what is expected.
source "$root/tests/e2e/lib.sh" "$build/Orvane"
startx

clickat() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
body=460x480+0+110 # below the clock, which changes by itself
# keep WINDOW NAME [WxH+X+Y]: the window (or that part) as the manual's picture NAME.
keep() { import -window "$1" ${3:+-crop "$3" +repage} "$out/$2.png"; }
filemenu() {
  grab "$win" beforemenu "$body"
  clickat "$win" 33 13
  waitchange "$win" beforemenu menuopen "$body" || fail "the File menu did not open"
  clickat "$win" 80 "$1"
}
view() {
  grab "$win" beforeview "$body"
  clickat "$win" "$1" 91
  waitchange "$win" beforeview "$2" "$body" || fail "the $2 view did not show"
}

# The first start's welcome holds pop-ups back: start once and leave (Yes,
# save), so that the next start is an ordinary one.
export ORVANE_CLOCK=2026-01-13T09:58:00
startorganiser
grab "$win" first "$body"
clickat "$win" 442 14
waitchange "$win" first exitquestion "$body" || fail "the exit button asked nothing"
clickat "$win" 265 203
waitexit "$pid" || fail "the first start did not end"

# Tuesday 13 January: the tutorial's dentist call pops up at 10:00.
export ORVANE_CLOCK=2026-01-13T09:59:10
startorganiser

# File, Load Profile: the second profile of the folder is the tutorial.
grab "$win" myprofile "$body"
filemenu 78
selector=$(waitwindow "Select File") || fail "Load Profile opened no window"
waitdrawn "$selector" || fail "the file selector was never drawn"
xdotool mousemove --window "$selector" 235 82 click --repeat 2 --delay 80 1
selectorgone() { ! xdotool search --onlyvisible --name "^Select File\$" >/dev/null 2>&1; }
waituntil selectorgone || fail "the tutorial did not open"

# The tutorial opens in the day view on its own week, checked up to the
# moment it opens: no greeting.
hangseconds=150
popup=$(waitwindow popup) || fail "the reminder never popped up"
hangseconds=60
waitdrawn "$popup" || fail "the pop-up was never drawn"
keep "$popup" popup
keep "$win" daily
xdotool mousemove --window "$popup" 413 93 click 1 # OK
gone() { ! xdotool search --onlyvisible --name '^popup$' >/dev/null 2>&1; }
waituntil gone || fail "OK did not close the pop-up"

filemenu 205 # Reminder Logs
waitchange "$win" menuopen reminderlog "$body" || fail "the reminder log did not open"
keep "$win" reminderlog

view 93 monthly
keep "$win" calendar
view 127 todos
keep "$win" todos
view 197 contacts
keep "$win" contacts
view 162 bills
keep "$win" bills
view 23 dailyagain

# The calculator opens over the main window's top left corner: the screen is
# taken where the main window stands, as it shows the two.
clickat "$win" 234 88
calc=$(waitwindow Calculator) || fail "the calculator never opened"
waitdrawn "$calc" || fail "the calculator shows nothing"
eval "$(xdotool getwindowgeometry --shell "$win")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/calculator.png"
# Dragged aside by its title band, as a user makes room for the converter,
# which A2B opens in the main window; the converter is taken once it has
# converted.
calcleft() { xdotool getwindowgeometry "$calc" | sed -n 's/.*Position: \([0-9]*\),.*/\1/p'; }
leftbefore=$(calcleft)
xdotool mousemove --window "$calc" 100 8 mousedown 1 mousemove_relative 480 0 mouseup 1
moved() { [ "$(calcleft)" -gt $((leftbefore + 400)) ]; }
waituntil moved || fail "the calculator was not dragged aside"
grab "$win" noconverter "$body"
xdotool mousemove --window "$calc" 88 232 click 1
waitchange "$win" noconverter converter "$body" || fail "A2B did not open the converter"
clickat "$win" 200 126 # the amount: two and a half hours in minutes
xdotool key --window "$win" ctrl+a
xdotool type --window "$win" 2.5
clickat "$win" 416 126 # Go!
waitchange "$win" converter converted "$body" || fail "Go! converted nothing"
keep "$win" converter 454x149+3+50
clickat "$win" 229 178 # Close
waitchange "$win" converted noconverteragain "$body" || fail "Close did not close the converter"

# The lock: the window shrinks to its bars until the padlock opens it again.
xdotool mousemove --window "$calc" 190 12 click 1 # close the calculator
clickat "$win" 437 50
locked() { [ "$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: [0-9]*x//p')" -lt 600 ]; }
waituntil locked || fail "the padlock did not lock the profile"
waitdrawn "$win"
keep "$win" lock
clickat "$win" 437 50
unlocked() { ! locked; }
waituntil unlocked || fail "the padlock did not open the profile"

filemenu $((61 + 18 * 10)) # Skin Chooser
waitchange "$win" menuopen chooser "$body" || fail "the Skin Chooser did not open"
keep "$win" skinchooser
xdotool key --window "$win" Escape

# The next morning greets the tutorial's new day.
stepclock 86400
greeting=$(waitwindow "New Day") || fail "the tutorial's new day was not greeted"
waitdrawn "$greeting" || fail "the greeting was never drawn"
keep "$greeting" newday
echo "pictures written to $out"
