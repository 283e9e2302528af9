#!/usr/bin/env bash
# Locked, the File menu hangs below the locked band: the window grows to the
# menu's foot while it is open, showing nothing else below the band, and goes
# back to the band once Esc closes it. Its items answer their press: "Load
# Profile" opens the profile (which has no password) and the file selector
# at once; "Exit", the last item, below the band, opens the profile and asks
# the exit question.
source "$(dirname "$0")/lib.sh"
startx

startorganiser

height() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$HEIGHT" = "$1" ]
}
taller() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$HEIGHT" -gt 110 ] && [ "$HEIGHT" -lt 600 ]
}

clickat 437 50 # the padlock
waituntil height 110 || fail "the padlock did not lock the profile"

clickat 33 13 # File
waituntil taller || fail "the locked File menu did not grow the window ($(xdotool getwindowgeometry "$win" | tr -s '\n ' ' '))"
# The menu's last rows, below the band, are drawn, not the plain ground.
colours() { identify -format %k "$work/menufoot.ppm" 2>/dev/null || echo 0; }
drawn() { grab "$win" menufoot 140x$((HEIGHT - 110))+10+110 && [ "$(colours)" -gt 1 ]; }
waituntil drawn || fail "the File menu's foot is not drawn below the band"
# Beside it, below the band, nothing of the window shows: the plain ground.
grab "$win" besidemenu 280x$((HEIGHT - 110))+170+110 || fail "no picture beside the menu"
[ "$(identify -format %k "$work/besidemenu.ppm")" = 1 ] || fail "the window shows beside the menu below the band"
xdotool key --window "$win" Escape
waituntil height 110 || fail "Esc did not close the locked File menu"

clickat 33 13
waituntil taller || fail "the locked File menu did not open again"
clickat 80 78 # "Load Profile"
selector=$(waitwindow "Select File") || fail "\"Load Profile\" opened no file selector"
waituntil height 600 || fail "\"Load Profile\" left the profile without a password locked"
waitdrawn "$selector" || fail "the file selector was never drawn"
xdotool mousemove --window "$selector" 140 262 click 1 # Cancel
selectorgone() { ! xdotool search --onlyvisible --name '^Select File$' >/dev/null 2>&1; }
waituntil selectorgone || fail "the file selector's Cancel did not close it"

clickat 437 50 # the padlock
waituntil height 110 || fail "the padlock did not lock the profile again"
clickat 33 13
waituntil taller || fail "the locked File menu did not open again"
clickat 80 115 # "Exit"
waituntil height 600 || fail "\"Exit\" below the band did not answer"
clickat 265 203 # Yes: save
waitexit "$pid" || fail "the program did not end"
[ "$exitstatus" -eq 0 ] || fail "ended with status $exitstatus"
echo "the locked File menu showed whole and its items answered"
