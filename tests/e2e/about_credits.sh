#!/usr/bin/env bash
# The File menu's About opens its window in the middle of the screen, wherever
# the main window stands; the credits sequence typed into it closes it, plays
# the profile's reminder sound through the sound player and shows the credits
# in the main window. The program folder is this build's, with a player that
# notes what it was given before running the real one.
source "$(dirname "$0")/lib.sh"
startx

notingplayer

export ORVANE_CLOCK=2026-06-15T08:00:00
startorganiser
body=460x480+0+110
rm -f "$notes.started"

# The main window to the screen's top left corner, away from its middle.
xdotool windowmove "$win" 0 0
atcorner() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$X" -eq 0 ] && [ "$Y" -eq 0 ]
}
waituntil atcorner || fail "the main window did not move to the corner"

# File, then About, the nineteenth item of the menu.
filemenu 384
about=$(waitwindow "About Orvane") || fail "About opened no window"
waitdrawn "$about" || fail "the about window was never drawn"
read -r screenwidth screenheight < <(xdotool getdisplaygeometry)
eval "$(xdotool getwindowgeometry --shell "$about")"
[ $((X - (screenwidth - WIDTH) / 2)) -ge -1 ] && [ $((X - (screenwidth - WIDTH) / 2)) -le 1 ] &&
  [ $((Y - (screenheight - HEIGHT) / 2)) -ge -1 ] && [ $((Y - (screenheight - HEIGHT) / 2)) -le 1 ] ||
  fail "the about window stands at $X,$Y, ${WIDTH}x$HEIGHT, not in the middle of the ${screenwidth}x$screenheight screen"
[ ! -e "$notes.started" ] || fail "a sound played before the credits were typed"

# The credits sequence, after a few other keys.
# A click on the logo, which is no button, gives the window the keys; the
# last key closes it, so the keys go where the focus is, not to the window.
xdotool mousemove --window "$about" 200 150 click 1
xdotool type --delay 50 xorvorv4ne7
aboutgone() { ! xdotool search --onlyvisible --name '^About Orvane$' >/dev/null 2>&1; }
waituntil aboutgone || fail "the credits sequence did not close the about window"
waitchange "$win" plain credits "$body" || fail "the main window shows no credits"
started() { [ -s "$notes.started" ]; }
waituntil started || fail "the credits played no sound"
[ "$(sed -n 2p "$notes.started")" = "$programdir/Sounds/messenger.wav" ] ||
  fail "the player was given $(sed -n 2p "$notes.started"), not the profile's reminder sound"

# The credits' OK leaves the main window as it was before the menu opened.
clickat 230 203
waitsame "$win" plain afterok "$body" || fail "OK did not close the credits"
leave
