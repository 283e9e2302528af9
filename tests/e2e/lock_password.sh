#!/usr/bin/env bash
# A password set through the preferences' "Update Profile Password", the
# padlock locks the profile (the window shrinks to its title and tool bars),
# two wrong passwords are refused with "Incorrect Password" and the right one
# opens the profile again. Then the locked File menu's items that go into the
# profile wait for the unlock window: "Exit" cancelled there asks nothing,
# not even at the next unlock, and with the password it asks its question
# (put away by Esc); "Load Profile" opens the file selector once
# the right password (after a wrong one) has opened the profile; "New
# Profile" cancelled opens nothing, and with the password it makes the new
# profile from the name typed.
source "$(dirname "$0")/lib.sh"
startx

profiles="$HOME/Documents/Quillory/Orvane Standard Edition/Profiles"
startorganiser

clickat() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
body=460x480+0+110
height() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$HEIGHT" = "$1" ]
}
passwordline() { tr -d '\r' <"$profiles/myprofile.pro" | sed -n 2p; }
[ -z "$(passwordline)" ] || fail "the first profile already has a password"

grab "$win" plain "$body"
clickat 32 13 # File
waitchange "$win" plain menu "$body" || fail "the File menu did not open"
clickat 50 222 # Preferences
waitchange "$win" menu preferences "$body" || fail "the preferences did not open"
clickat 59 416 # Update, under "Profile Password"
waitchange "$win" preferences update "$body" || fail "the password window did not open"
clickat 290 256 # New Password
xdotool type --delay 30 "s3cret"
clickat 290 276 # Confirm Password
xdotool type --delay 30 "s3cret"
clickat 230 316 # the hint
xdotool type --delay 30 "the usual"
grab "$win" typed "$body"
clickat 304 351 # OK
waitchange "$win" typed accepted "$body" || fail "OK did not close the password window"
hashed() { passwordline | grep -q .; }
waituntil hashed || fail "the new password was not saved"
! grep -q "s3cret" "$profiles/myprofile.pro" || fail "the password was written in clear"
clickat 155 463 # Cancel of the preferences: the password stays
waitchange "$win" accepted closed "$body" || fail "the preferences did not close"

clickat 437 50 # the padlock
waituntil height 110 || fail "the padlock did not lock the profile"
clickat 437 50
unlock=$(waitwindow Unlock) || fail "the unlock window did not open"
waitdrawn "$unlock" || fail "the unlock window was never drawn"
grab "$unlock" asking

for try in first second; do
  xdotool type --delay 30 "wrong"
  xdotool key Return
  waitchange "$unlock" asking refused || fail "the $try wrong password was not refused"
  height 110 || fail "the $try wrong password opened the profile"
  xdotool mousemove --window "$unlock" 162 78 click 1 # Ok of "Incorrect Password"
  waitsame "$unlock" asking again || fail "the message did not close after the $try try"
done

xdotool type --delay 30 "s3cret"
xdotool key Return
waituntil height 600 || fail "the right password did not open the profile"
gone() { [ -z "$(xdotool search --onlyvisible --name '^Unlock$' 2>/dev/null)" ]; }
waituntil gone || fail "the unlock window stayed"
kill -0 "$pid" 2>/dev/null || fail "the program ended"

taller() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$HEIGHT" -gt 110 ] && [ "$HEIGHT" -lt 600 ]
}
# lockedmenu Y: the padlock locks the profile, the locked File menu opens and
# its item at that height is chosen; the unlock window shows, drawn.
lockedmenu() {
  clickat 437 50
  waituntil height 110 || fail "the padlock did not lock the profile"
  clickat 33 13
  waituntil taller || fail "the locked File menu did not open"
  clickat 80 "$1"
  unlock=$(waitwindow Unlock) || fail "the locked File menu's item at $1 did not ask for the password"
  waitdrawn "$unlock" || fail "the unlock window was never drawn"
}
cancelunlock() {
  xdotool mousemove --window "$unlock" 112 125 click 1 # Cancel
  waituntil gone || fail "Cancel did not close the unlock window"
  height 110 || fail "Cancel opened the profile"
}
selectorshown() { xdotool search --onlyvisible --name '^Select File$' >/dev/null 2>&1; }
selectorgone() { ! selectorshown; }

grab "$win" open "$body"
lockedmenu 115 # Exit
cancelunlock
kill -0 "$pid" 2>/dev/null || fail "Exit cancelled at the unlock window ended the program"
clickat 437 50
unlock=$(waitwindow Unlock) || fail "the padlock did not ask for the password"
xdotool type --delay 30 "s3cret"
xdotool key Return
waituntil height 600 || fail "the right password did not open the profile"
waitsame "$win" open reopened "$body" || fail "the profile opened with something over it (the exit question?)"
lockedmenu 115 # Exit
xdotool type --delay 30 "s3cret"
xdotool key Return
waituntil height 600 || fail "the right password did not open the profile"
waitchange "$win" open asked "$body" || fail "Exit did not ask its question once the profile was open"
xdotool key --window "$win" Escape # the question's Cancel: the program goes on
waitsame "$win" open reopened "$body" || fail "Esc did not put the exit question away"
kill -0 "$pid" 2>/dev/null || fail "the exit question's Esc ended the program"

lockedmenu 78 # Load Profile
grab "$unlock" asking
xdotool type --delay 30 "wrong"
xdotool key Return
waitchange "$unlock" asking refused || fail "the wrong password was not refused"
selectorshown && fail "a wrong password opened the file selector"
xdotool mousemove --window "$unlock" 162 78 click 1 # Ok of "Incorrect Password"
waitsame "$unlock" asking again || fail "the message did not close"
xdotool type --delay 30 "s3cret"
xdotool key Return
waituntil height 600 || fail "the right password did not open the profile"
selector=$(waitwindow "Select File") || fail "Load Profile did not go on to the file selector after the unlock"
waitdrawn "$selector" || fail "the file selector was never drawn"
xdotool mousemove --window "$selector" 140 262 click 1 # Cancel
waituntil selectorgone || fail "the file selector's Cancel did not close it"

lockedmenu 60 # New Profile
cancelunlock
selectorshown && fail "New Profile opened the file selector over the locked profile"
clickat 33 13
waituntil taller || fail "the locked File menu did not open again"
clickat 80 60 # New Profile
unlock=$(waitwindow Unlock) || fail "New Profile did not ask for the password again"
xdotool type --delay 30 "s3cret"
xdotool key Return
waituntil height 600 || fail "the right password did not open the profile"
selector=$(waitwindow "Select File") || fail "New Profile did not go on to the file selector after the unlock"
waitdrawn "$selector" || fail "the file selector was never drawn"
typeselectorname "$selector" fresh
waituntil selectorgone || fail "Enter did not make the new profile"
made() { [ -f "$profiles/fresh.pro" ]; }
waituntil made || fail "New Profile after the unlock wrote no fresh.pro"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "password set, locked, two wrong tries refused, unlocked; the locked menu's items went on after the unlock only"
